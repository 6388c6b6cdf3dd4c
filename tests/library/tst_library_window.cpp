// The library window without its preview: the list of stored CVs and how it
// follows the data file, the files it writes (compared with what cvtool
// writes for the same CV), and the writes to the data file (import, delete)
// with the folder lock.
#include "library_fixture.h"

#include "export/page_designs.h"
#include "library/library_application.h"
#include "library/library_texts.h"
#include "platform/arabic_ui.h"
#include "store/cv_catalogue.h"
#include "store/folder_lock.h"
#include "store/shared_messages.h"
#include "support/link_swapper.h"
#include "support/lock_holder.h"
#include "support/long_cv.h"
#include "support/planted_files.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using libtest::completeRecord;
using libtest::LibraryFixture;
using libtest::nameOnlyRecord;
using libtest::readAll;
using libtest::writeAll;

namespace txt = cv::library::txt;

namespace {

QString importFile(LibraryFixture& f, const QByteArray& json) {
    const QString path = f.file(u"in.json"_s);
    writeAll(path, json);
    return path;
}

// One CV each: both complete, then one too short to store.
const QByteArray kMona =
    QStringLiteral(R"({"basics": {"name": "منى سالم", "email": "mona@example.com",
  "summary": "محاسبة قانونية بخبرة في التدقيق والميزانيات"},
  "education": [{"institution": "جامعة الملك عبدالعزيز", "area": "المحاسبة",
                 "studyType": "بكالوريوس"}],
  "languages": [{"language": "الإنجليزية", "fluency": "ممتاز"}]})")
        .toUtf8();
const QByteArray kKhaled =
    QStringLiteral(R"({"basics": {"name": "خالد يوسف", "email": "khaled@example.com",
  "summary": "معلم رياضيات للمرحلة الثانوية منذ عشر سنوات"},
  "education": [{"institution": "جامعة أم القرى", "area": "الرياضيات",
                 "studyType": "بكالوريوس"}],
  "languages": [{"language": "الإنجليزية", "fluency": "ممتاز"}]})")
        .toUtf8();
const QByteArray kShort = QStringLiteral(R"({"basics": {"name": "فهد سعد"}})").toUtf8();
const QByteArray kTwoCvs = '[' + kMona + ",\n" + kKhaled + ']';

// A style that puts icons on dialog buttons, as the desktop themes of GNOME
// and KDE do.
class IconsOnDialogButtons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

class TestLibraryWindow : public QObject {
    Q_OBJECT
private slots:
    void listShowsTheStoredCvs_data();
    void listShowsTheStoredCvs();
    void dataFileThatCannotBeReadIsNamed_data();
    void dataFileThatCannotBeReadIsNamed();
    void followsWritesOfAnotherProcess_data();
    void followsWritesOfAnotherProcess();
    void firstCvOfAFolderWithoutDataFileIsSeen();
    void selectionStaysOnTheSameCv();
    void reloadKeepsTheSelectedCv_data();
    void reloadKeepsTheSelectedCv();
    void reloadFollowsTheSelectedRecordFurtherOn();
    void listTakesClicksAndDrawsItsRows();
    void listLook();
    void sideButtonsTriggerTheirActions_data();
    void sideButtonsTriggerTheirActions();
    void pageActionsNeedAPage_data();
    void pageActionsNeedAPage();
    void savePageWritesWhatCvtoolWrites_data();
    void savePageWritesWhatCvtoolWrites();
    void saveDocumentWritesWhatCvtoolWrites_data();
    void saveDocumentWritesWhatCvtoolWrites();
    void saveRefusesTargetsThatAreNoFile_data();
    void saveRefusesTargetsThatAreNoFile();
    void savePdfReplacesALinkAtTheChosenName_data();
    void savePdfReplacesALinkAtTheChosenName();
    void writeThatFailsSaysWhy_data();
    void writeThatFailsSaysWhy();
    void noticeOpensTheFolderOfTheFile();
    void noticeWordsCanBeSelected();
    void unreadableDatabaseIsSaidOnce();
    void noticeSaysWhyTheFolderDidNotOpen_data();
    void noticeSaysWhyTheFolderDidNotOpen();
    void exportJsonWritesWhatCvtoolWrites_data();
    void exportJsonWritesWhatCvtoolWrites();
    void fullCvIsWhatTheLibraryDraws_data();
    void fullCvIsWhatTheLibraryDraws();
    void openInBrowserWritesThePageAndStartsTheOpener();
    void openInBrowserSaysWhetherTheBrowserStarted_data();
    void openInBrowserSaysWhetherTheBrowserStarted();
    void dialogsStartInDocumentsThenInTheLastFolder_data();
    void dialogsStartInDocumentsThenInTheLastFolder();
    void pdfFailureShowsOnlyTheHelpersReason_data();
    void pdfFailureShowsOnlyTheHelpersReason();
    void importAddsTheCvsAtTheEnd();
    void importRefusalChangesNothing_data();
    void importRefusalChangesNothing();
    void importRefusalIsWordedInArabic_data();
    void importRefusalIsWordedInArabic();
    void importNotesAreAListUnderTheStoredNumbers();
    void importNoteNamesEachLetterTheRecordLacks();
    void importTallyCountsASingleEntryOfTheFullCv();
    void pdfWithoutItsMakerSaysWhereItWasLookedFor();
    void importReadsOnlyAPlainFile_data();
    void importReadsOnlyAPlainFile();
    void writesWaitForTheFolderLock_data();
    void writesWaitForTheFolderLock();
    void lockTakenWhileAskingStillRefusesTheWrite_data();
    void lockTakenWhileAskingStillRefusesTheWrite();
    void startClearsWhatKilledPrintsLeft();
    void pdfHelperKnowsTheProgramFolder();
    void swappedLinkNeverReachesTheDataFile_data();
    void swappedLinkNeverReachesTheDataFile();
    void writeRefusalNamesTheHolder_data();
    void writeRefusalNamesTheHolder();
    void lockFileThatIsNoFileRefusesTheWrite_data();
    void lockFileThatIsNoFileRefusesTheWrite();
    void lockRefusalSaysHowTheFolderIsHeld_data();
    void lockRefusalSaysHowTheFolderIsHeld();
    void writesClearStrayCopies_data();
    void writesClearStrayCopies();
    void deleteLeavesTheOtherRecordsAsTheyWere_data();
    void deleteLeavesTheOtherRecordsAsTheyWere();
    void deleteOfACvChangedMeanwhileIsRefused();
    void deleteOfAFileThatCannotBeReadSaysWhy();
    void deleteQuestionOfTheRealBox_data();
    void deleteQuestionOfTheRealBox();
    void openEditorStartsTheEditorBesideTheLibrary();
    void noticeShowsItsLinesOneUnderAnother();
    void dialogButtonsHaveNoIconsAndOtherHintsStay();
    void applicationIsSetUpForTheLibrary();
    void windowFontDrawsEachTextInOneFace_data();
    void windowFontDrawsEachTextInOneFace();
    void everyControlIsNamedForKeyboardAndScreenReader();
    void windowRemembersItsSize();
    void windowFitsAScreenAtTwiceTheSize();
};

void TestLibraryWindow::listShowsTheStoredCvs_data() {
    QTest::addColumn<QByteArray>("dataFile");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<qsizetype>("selected");
    QTest::newRow("no data file") << QByteArray() << QStringList() << qsizetype(0);
    QTest::newRow("complete, complete, incomplete")
        << completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s) +
               nameOnlyRecord(u"فهد سعد"_s)
        << QStringList{u"1|أحمد علي|كاملة"_s, u"2|سارة خالد|كاملة"_s, u"3|فهد سعد|غير كاملة"_s}
        << qsizetype(1);
    QTest::newRow("no owner name, then bytes after the last record")
        << nameOnlyRecord(QString()) + QByteArray("tail") << QStringList{u"1|(بلا اسم)|غير كاملة"_s}
        << qsizetype(1);
}

void TestLibraryWindow::listShowsTheStoredCvs() {
    QFETCH(QByteArray, dataFile);
    QFETCH(QStringList, rows);
    QFETCH(qsizetype, selected);
    LibraryFixture f(dataFile);
    QCOMPARE(f.rows(), rows);
    QCOMPARE(f.window->selectedNumber(), selected);
    QVERIFY(f.messages.empty());
}

// Something other than a file at the data file's name: the window does not
// wait on it (a FIFO would block a read), lists nothing and says why.
void TestLibraryWindow::dataFileThatCannotBeReadIsNamed_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a FIFO") << true;
    QTest::newRow("a folder") << false;
}

void TestLibraryWindow::dataFileThatCannotBeReadIsNamed() {
    QFETCH(bool, fifo);
    QTemporaryDir dir;
    const QString path = cv::CvDataFile::pathInFolder(dir.path());
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir(dir.path()).mkdir(cv::CvDataFile::fileName()));
    cv::library::CvLibrary window(dir.path(), dir.path());
    QCOMPARE(window.findChild<QTreeWidget*>(u"cvList"_s)->topLevelItemCount(), 0);
    const QString shown = window.findChild<QLabel*>(u"previewPlaceholder"_s)->text();
    QVERIFY2(shown.startsWith(txt::kCannotReadStore) &&
                 shown.contains(QDir::toNativeSeparators(path)),
             qPrintable(shown));
    // What stands at the data file's name, in words.
    QVERIFY2(shown.contains(cv::msg::kDataFileNotAFile.toString() +
                            (fifo ? cv::msg::kKindFifo : cv::msg::kKindFolder).toString()),
             qPrintable(shown));
    QVERIFY(!window.findChild<QAction*>(u"deleteAction"_s)->isEnabled());
}

// Another program adds a CV: cvtool renames a new file over the old one; a
// program that writes in place appends to it.
void TestLibraryWindow::followsWritesOfAnotherProcess_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced by a rename (cvtool import-json)") << false;
    QTest::newRow("appended in place") << true;
}

void TestLibraryWindow::followsWritesOfAnotherProcess() {
    QFETCH(bool, inPlace);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s));
    f.window->selectNumber(2);
    if (inPlace) {
        const auto run = libtest::runProgram(u"/usr/bin/tee"_s, {u"-a"_s, f.dataPath()},
                                             completeRecord(u"نورة فهد"_s));
        QCOMPARE(run.status, 0);
    } else {
        const auto run = libtest::cvtool(f.folder(), {u"import-json"_s, importFile(f, kMona)});
        QCOMPARE(run.status, 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 3, 1000);
    QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    QVERIFY(f.rows().at(2).startsWith(inPlace ? u"3|نورة فهد|"_s : u"3|منى سالم|"_s));
    // The watch goes on after a rename: a second change is seen too.
    QVERIFY(writeAll(f.file(u"next"_s), readAll(f.dataPath()) + completeRecord(u"هند"_s)));
    QVERIFY(QFile::remove(f.dataPath()));
    QVERIFY(QFile::rename(f.file(u"next"_s), f.dataPath()));
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 4, 1000);
}

// The library was opened on a folder without a data file: the first CV that
// another program stores there shows.
void TestLibraryWindow::firstCvOfAFolderWithoutDataFileIsSeen() {
    LibraryFixture f;
    QCOMPARE(f.list()->topLevelItemCount(), 0);
    QCOMPARE(libtest::cvtool(f.folder(), {u"import-json"_s, importFile(f, kMona)}).status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 1, 2000);
    QCOMPARE(f.window->selectedNumber(), qsizetype(1));
    QCOMPARE(f.rows(), QStringList{u"1|منى سالم|كاملة"_s});
}

// When a CV before the selected one goes, the selection stays on the CV, at
// its new number; when the selected CV itself changes, on its number.
void TestLibraryWindow::selectionStaysOnTheSameCv() {
    const QByteArray a = completeRecord(u"أحمد علي"_s), b = completeRecord(u"سارة خالد"_s),
                     c = completeRecord(u"نورة فهد"_s);
    LibraryFixture f(a + b + c);
    f.window->selectNumber(3);
    const auto replace = [&](const QByteArray& bytes) {
        QSaveFile file(f.dataPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
    };
    replace(b + c);
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 2, 1000);
    QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    QVERIFY(f.rows().at(1).startsWith(u"2|نورة فهد"_s));
    // The editor saves the selected CV with a new name: the same place.
    replace(b + completeRecord(u"نورة فهد العتيبي"_s));
    QTRY_VERIFY_WITH_TIMEOUT(f.rows().at(1).startsWith(u"2|نورة فهد العتيبي"_s), 1000);
    QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    // The selected CV is gone and nothing stands at its number: the last.
    replace(b);
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 1, 1000);
    QCOMPARE(f.window->selectedNumber(), qsizetype(1));
}

// Another program removes CVs while the library shows the list: the CV that
// was selected stays selected, at its new number, so that the next Delete or
// Export acts on the person the user chose. Among CVs alike, the one nearest
// to its old place.
void TestLibraryWindow::reloadKeepsTheSelectedCv_data() {
    QTest::addColumn<QStringList>("owners");
    QTest::addColumn<qsizetype>("selected");
    QTest::addColumn<QString>("removed"); // the number cvtool deletes
    QTest::addColumn<qsizetype>("after");
    QTest::newRow("a CV before the selected one")
        << QStringList{u"أحمد علي"_s, u"سارة خالد"_s, u"نورة فهد"_s} << qsizetype(3) << u"1"_s
        << qsizetype(2);
    QTest::newRow("a CV after the selected one")
        << QStringList{u"أحمد علي"_s, u"سارة خالد"_s, u"نورة فهد"_s} << qsizetype(1) << u"2"_s
        << qsizetype(1);
    QTest::newRow("two CVs alike, the second selected")
        << QStringList{u"أحمد علي"_s, u"سارة خالد"_s, u"سارة خالد"_s} << qsizetype(3) << u"1"_s
        << qsizetype(2);
    QTest::newRow("three CVs alike, the last selected, the first removed")
        << QStringList{u"هند"_s, u"هند"_s, u"أحمد علي"_s, u"هند"_s} << qsizetype(4) << u"3"_s
        << qsizetype(3);
}

void TestLibraryWindow::reloadKeepsTheSelectedCv() {
    QFETCH(QStringList, owners);
    QFETCH(qsizetype, selected);
    QFETCH(QString, removed);
    QFETCH(qsizetype, after);
    QByteArray data;
    for (const QString& owner : owners)
        data += completeRecord(owner);
    LibraryFixture f(data);
    f.window->selectNumber(selected);
    const QString name = f.rows().at(int(selected - 1)).section(u'|', 1, 1);
    QCOMPARE(libtest::cvtool(f.folder(), {u"delete"_s, removed}).status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), int(owners.size() - 1), 2000);
    QCOMPARE(f.window->selectedNumber(), after);
    QCOMPARE(f.rows().at(int(after - 1)).section(u'|', 1, 1), name);
}

// The list is drawn and takes the user's clicks: the window watches its
// viewport only to start the preview after the first frame.
// A data file put in place by another program (a backup brought back) with
// the selected CV's record further on: the selection follows the record.
void TestLibraryWindow::reloadFollowsTheSelectedRecordFurtherOn() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s));
    f.window->selectNumber(1);
    QVERIFY(writeAll(f.dataPath(), completeRecord(u"منى سالم"_s) + completeRecord(u"خالد يوسف"_s) +
                                       completeRecord(u"أحمد علي"_s)));
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 3, 5000);
    QCOMPARE(f.window->selectedNumber(), qsizetype(3));
    QCOMPARE(f.rows().at(2).section(u'|', 1, 1), u"أحمد علي"_s);
}

void TestLibraryWindow::listTakesClicksAndDrawsItsRows() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTreeWidget* list = f.list();
    QCOMPARE(f.window->selectedNumber(), qsizetype(1));
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    QVERIFY(!second.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    // The first row, not selected now, draws its text in dark ink on the
    // light background.
    const QImage image = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    int dark = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

// The list's side keeps its width when the window grows, the rows have no
// branch indent, the focus frame spans the row and the state column keeps
// to its text; each row is a quarter line taller than the font, which keeps
// the marks above Arabic letters inside it.
void TestLibraryWindow::listLook() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    QTreeWidget* list = f.list();
    QVERIFY(!list->rootIsDecorated());
    QVERIFY(list->allColumnsShowFocus());
    QVERIFY(!list->header()->stretchLastSection());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::qWait(20);
    QCOMPARE(list->indentation() * int(list->rootIsDecorated()), 0);
    QCOMPARE(list->header()->sectionResizeMode(2), QHeaderView::ResizeToContents);
    // The list's caption stands above it.
    auto* caption = f.window->findChild<QLabel*>(u"listLabel"_s);
    QVERIFY(caption->geometry().bottom() < list->geometry().top());
    QCOMPARE(list->visualItemRect(list->topLevelItem(0)).height(),
             list->fontMetrics().height() * 5 / 4);
    // The window opens squeezed to the 800 pixels of the test screen, where
    // the side may give up a pixel or two; from its own width on, it keeps
    // it however wide the window grows.
    auto* side = f.window->findChild<QWidget*>(u"sidePanel"_s);
    f.window->resize(f.window->width() + 200, f.window->height());
    QTest::qWait(20);
    const int width = side->width();
    f.window->resize(f.window->width() + 400, f.window->height());
    QTest::qWait(20);
    QCOMPARE(side->width(), width);
}

// A click on a button of the side does what its action of the menu does.
void TestLibraryWindow::sideButtonsTriggerTheirActions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::newRow("save as PDF") << u"savePdfButton"_s << u"savePdfAction"_s;
    QTest::newRow("save the page") << u"savePageButton"_s << u"savePageAction"_s;
    QTest::newRow("print") << u"printButton"_s << u"printAction"_s;
    QTest::newRow("open in the browser") << u"openInBrowserButton"_s << u"openInBrowserAction"_s;
    QTest::newRow("import") << u"importJsonButton"_s << u"importJsonAction"_s;
    QTest::newRow("delete") << u"deleteButton"_s << u"deleteAction"_s;
}

void TestLibraryWindow::sideButtonsTriggerTheirActions() {
    QFETCH(QString, button);
    QFETCH(QString, action);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.confirmAnswer = false;
    QAction* triggered = f.action(action);
    // Print waits for the preview; its button follows the action.
    triggered->setEnabled(true);
    QSignalSpy spy(triggered, &QAction::triggered);
    auto* pushButton = f.window->findChild<QPushButton*>(button);
    QVERIFY(pushButton->isEnabled());
    pushButton->click();
    QCOMPARE(spy.size(), 1);
}

// The link at the chosen name is replaced by the PDF, as the page's own
// Save replaces it: a link that points at the data file or at a folder is
// no refusal, and the PDF helper is handed the name itself.
void TestLibraryWindow::savePdfReplacesALinkAtTheChosenName_data() {
    QTest::addColumn<QString>("linkTarget");
    QTest::newRow("a link to the data file") << u"CVDat.MRV"_s;
    QTest::newRow("a link to a folder") << u"sub"_s;
    QTest::newRow("a link to nothing") << u"missing.pdf"_s;
}

void TestLibraryWindow::savePdfReplacesALinkAtTheChosenName() {
    QFETCH(QString, linkTarget);
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data);
    QVERIFY(QDir(f.folder()).mkdir(u"sub"_s));
    const QString chosen = f.file(u"cv.pdf"_s);
    QVERIFY(QFile::link(linkTarget, chosen));
    // A helper that writes its arguments beside it and nothing else.
    const QString helper = f.helpers.filePath(u"cvtool-pdf"_s);
    const QString argsFile = f.helpers.filePath(u"args.txt"_s);
    QVERIFY(writeAll(helper, "#!/bin/sh\ncat >/dev/null\nprintf '%s\\n' \"$@\" > '" +
                                 QFile::encodeName(argsFile) + "'\n"));
    QVERIFY(QFile::setPermissions(helper, QFile::permissions(helper) | QFileDevice::ExeOwner));
    f.chosenFiles.push_back(chosen);
    QSignalSpy finished(f.window.get(), &cv::library::CvLibrary::pdfFinished);
    f.action(u"savePdfAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    QVERIFY(finished.wait(20'000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(QString::fromUtf8(readAll(argsFile)).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"--charset"_s, u"windows-1256"_s, u"--output"_s, chosen, u"--folder"_s,
                          f.folder()}));
    QCOMPARE(readAll(f.dataPath()), data);
}

// A write that the system refuses names the file and gives the system's
// reason, in one message, and shows no notice of a saved file.
void TestLibraryWindow::writeThatFailsSaysWhy_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("save the page") << u"savePageAction"_s;
    QTest::newRow("export this CV") << u"exportJsonAction"_s;
    QTest::newRow("export every CV") << u"exportAllJsonAction"_s;
}

void TestLibraryWindow::writeThatFailsSaysWhy() {
    QFETCH(QString, action);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    // A plain file where the target's folder should be.
    QVERIFY(writeAll(f.file(u"plain"_s), "not a folder"));
    const QString target = f.file(u"plain/out.HTM"_s);
    f.chosenFiles.push_back(target);
    f.action(action)->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages.at(0).icon, cv::MessageIcon::Error);
    const QStringList lines = f.lastMessage().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), u"تعذر حفظ الملف:"_s);
    QCOMPARE(lines.at(1), u"\u2066"_s + QDir::toNativeSeparators(target) + u"\u2069"_s);
    QVERIFY2(lines.at(2).contains(u"directory"_s, Qt::CaseInsensitive), qPrintable(lines.at(2)));
    QVERIFY(f.window->findChild<QFrame*>(u"noticeBar"_s)->isHidden());
}

// The notice's words can be selected, to be copied: a drag across the
// notice selects them.
void TestLibraryWindow::noticeWordsCanBeSelected() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.chosenFiles.push_back(f.file(u"out.json"_s));
    f.action(u"exportJsonAction"_s)->trigger();
    auto* text = f.window->findChild<QLabel*>(u"noticeText"_s);
    QCOMPARE(text->text(), u"حُفظ ملف JSON في:"_s);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(!text->hasSelectedText());
    const int middle = text->height() / 2;
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(text->width() - 2, middle));
    QTest::mouseMove(text, QPoint(1, middle));
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(1, middle));
    QCOMPARE(text->selectedText(), text->text());
}

// A database of full CVs that cannot be read is said in the notice when it
// is found so, not again at each later read of the list; nor does a
// database that reads again bring a notice.
void TestLibraryWindow::unreadableDatabaseIsSaidOnce() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    auto* text = f.window->findChild<QLabel*>(u"noticeText"_s);
    const auto storeOf = [](int count) {
        QByteArray data;
        for (int i = 1; i <= count; ++i)
            data += completeRecord(u"سيرة رقم %1"_s.arg(i));
        return data;
    };
    const QString database = f.file(u"CVDat.sqlite"_s);
    QVERIFY(writeAll(database, QByteArray(4096, 'Z')));
    QVERIFY(writeAll(f.dataPath(), storeOf(2)));
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 2, 5000);
    QCOMPARE(text->text(), u"قاعدة السير الكاملة CVDat.sqlite تالفة أو ليست من هذا البرنامج، "
                           u"فتُقرأ كل سيرة من سجلها وحده ولا يُكتب فوقها شيء."_s);

    // Another notice takes its place; the reads after it leave it there.
    f.chosenFiles.push_back(f.file(u"out.json"_s));
    f.action(u"exportJsonAction"_s)->trigger();
    const QString saved = u"حُفظ ملف JSON في:"_s;
    QCOMPARE(text->text(), saved);
    QVERIFY(writeAll(f.dataPath(), storeOf(3)));
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 3, 5000);
    QCOMPARE(text->text(), saved);
    QVERIFY(QFile::remove(database));
    QVERIFY(writeAll(f.dataPath(), storeOf(4)));
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 4, 5000);
    QCOMPARE(text->text(), saved);
}

// The notice's "open folder" button hands the written file's folder to the
// opener, and says nothing when it started.
void TestLibraryWindow::noticeOpensTheFolderOfTheFile() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    QVERIFY(QDir(f.folder()).mkdir(u"out"_s));
    f.chosenFiles.push_back(f.file(u"out/page.HTM"_s));
    f.action(u"exportJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    QCOMPARE(f.window->findChild<QLabel*>(u"noticeText"_s)->text(), u"حُفظ ملف JSON في:"_s);
    QCOMPARE(f.window->findChild<QLabel*>(u"noticePath"_s)->text(),
             QDir::toNativeSeparators(f.file(u"out/page.HTM"_s)));
    const QString opener = f.file(u"opener"_s);
    QVERIFY(writeAll(opener, "#!/bin/sh\n"));
    cv::setBrowserProgram(opener);
    auto* button = f.window->findChild<QPushButton*>(u"openFolderButton"_s);
    QVERIFY(!button->isHidden());
    button->click();
    cv::setBrowserProgram({});
    QCOMPARE(f.lastMessage(), QString());
    QCOMPARE(f.started.size(), size_t(1));
    QCOMPARE(f.started.at(0).program, opener);
    QCOMPARE(f.started.at(0).arguments, QStringList{f.file(u"out"_s)});
}

// When the folder cannot be opened the user is told why, with the opener's
// path, so that they can open it by hand.
void TestLibraryWindow::noticeSaysWhyTheFolderDidNotOpen_data() {
    QTest::addColumn<bool>("openerThere");
    QTest::addColumn<QString>("why");
    QTest::newRow("no opener") << false << u"لا يوجد برنامج لفتح الصفحات على هذا الجهاز:"_s;
    QTest::newRow("the opener does not start") << true << u"تعذر فتح المتصفح:"_s;
}

void TestLibraryWindow::noticeSaysWhyTheFolderDidNotOpen() {
    QFETCH(bool, openerThere);
    QFETCH(QString, why);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.chosenFiles.push_back(f.file(u"page.HTM"_s));
    f.action(u"exportJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    const QString opener = f.file(u"opener"_s);
    if (openerThere)
        QVERIFY(writeAll(opener, "#!/bin/sh\n"));
    f.startSucceeds = false;
    cv::setBrowserProgram(opener);
    f.window->findChild<QPushButton*>(u"openFolderButton"_s)->click();
    cv::setBrowserProgram({});
    QCOMPARE(f.lastMessage(), why + u"\n\u2066"_s + QDir::toNativeSeparators(opener) + u"\u2069"_s);
    QCOMPARE(f.started.size(), size_t(openerThere ? 1 : 0));
}

void TestLibraryWindow::pageActionsNeedAPage_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("pageActions");
    QTest::newRow("complete") << completeRecord(u"أحمد علي"_s) << true;
    QTest::newRow("incomplete") << nameOnlyRecord(u"أحمد علي"_s) << false;
    QTest::newRow("a name that names no file") << completeRecord(u"أحمد/علي"_s) << false;
}

void TestLibraryWindow::pageActionsNeedAPage() {
    QFETCH(QByteArray, record);
    QFETCH(bool, pageActions);
    LibraryFixture f(record);
    for (const QString& name : {u"savePdfAction"_s, u"saveDocxAction"_s, u"saveOdtAction"_s,
                                u"savePageAction"_s, u"openInBrowserAction"_s})
        QCOMPARE(f.action(name)->isEnabled(), pageActions);
    // Export and delete work on any stored CV.
    QVERIFY(f.action(u"exportJsonAction"_s)->isEnabled());
    QVERIFY(f.action(u"deleteAction"_s)->isEnabled());
    QVERIFY(f.window->findChild<QPushButton*>(u"deleteButton"_s)->isEnabled());
    QCOMPARE(f.window->findChild<QPushButton*>(u"savePageButton"_s)->isEnabled(), pageActions);
}

void TestLibraryWindow::savePageWritesWhatCvtoolWrites_data() {
    QTest::addColumn<int>("design");
    for (const cv::html::PageDesign& design : cv::html::pageDesigns())
        QTest::addRow("design %d", design.number) << design.number;
}

void TestLibraryWindow::savePageWritesWhatCvtoolWrites() {
    QFETCH(int, design);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s));
    f.window->selectNumber(2);
    f.window->selectDesign(design == 1 ? 2 : 1);
    f.window->selectDesign(design);
    QCOMPARE(f.window->selectedDesign(), design);
    const QString target = f.file(u"chosen.HTM"_s);
    f.chosenFiles.push_back(target);
    f.action(u"savePageAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    const auto expected = libtest::cvtool(
        f.folder(), {u"page"_s, u"2"_s, u"--design"_s, QString::number(design), u"-o"_s, u"-"_s});
    QCOMPARE(expected.status, 0);
    QCOMPARE(readAll(target), expected.out);
    // The dialog offered the name of the file cvtool writes without -o.
    const auto byDefault =
        libtest::cvtool(f.folder(), {u"page"_s, u"2"_s, u"--design"_s, QString::number(design)});
    QCOMPARE(QFileInfo(f.fileRequests.at(0).suggested).fileName(),
             QFileInfo(QString::fromUtf8(byDefault.out).trimmed()).fileName());
    // The path in a left-to-right line of its own under the Arabic words.
    QCOMPARE(f.window->findChild<QLabel*>(u"noticeText"_s)->text(), txt::kSavedPage.toString());
    auto* path = f.window->findChild<QLabel*>(u"noticePath"_s);
    QCOMPARE(path->text(), QDir::toNativeSeparators(target));
    QCOMPARE(path->layoutDirection(), Qt::LeftToRight);
    QVERIFY(!path->isHidden());
}

void TestLibraryWindow::saveDocumentWritesWhatCvtoolWrites_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("chosenDesign");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("design"); // of the document written
    QTest::addColumn<QString>("notice");
    QTest::newRow("Word, design 4")
        << u"saveDocxAction"_s << 4 << u"docx"_s << u"4"_s << txt::kSavedDocx.toString();
    QTest::newRow("OpenDocument, design 5")
        << u"saveOdtAction"_s << 5 << u"odt"_s << u"5"_s << txt::kSavedOdt.toString();
    QTest::newRow("Word, design 1 gives the Arabic document")
        << u"saveDocxAction"_s << 1 << u"docx"_s << u"4"_s << txt::kSavedDocx.toString();
}

void TestLibraryWindow::saveDocumentWritesWhatCvtoolWrites() {
    QFETCH(QString, action);
    QFETCH(int, chosenDesign);
    QFETCH(QString, command);
    QFETCH(QString, design);
    QFETCH(QString, notice);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s));
    f.window->selectNumber(2);
    f.window->selectDesign(chosenDesign);
    const QString target = f.file(u"chosen"_s);
    f.chosenFiles.push_back(target);
    f.action(action)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    // The dialog offered the name of the file cvtool writes without -o, and
    // the same CV gives the same bytes.
    const auto byDefault = libtest::cvtool(f.folder(), {command, u"2"_s, u"--design"_s, design});
    QCOMPARE(byDefault.status, 0);
    const QString cvtoolFile =
        QDir::fromNativeSeparators(QString::fromUtf8(byDefault.out).trimmed());
    QCOMPARE(QFileInfo(f.fileRequests.at(0).suggested).fileName(),
             QFileInfo(cvtoolFile).fileName());
    const QString written = target + u'.' + command; // the ending the dialog's name lacked
    QCOMPARE(readAll(written), readAll(cvtoolFile));
    QVERIFY(readAll(written).startsWith("PK\x03\x04"));
    QCOMPARE(f.window->findChild<QLabel*>(u"noticeText"_s)->text(), notice);
    QCOMPARE(f.window->findChild<QLabel*>(u"noticePath"_s)->text(),
             QDir::toNativeSeparators(written));
}

void TestLibraryWindow::saveRefusesTargetsThatAreNoFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder") << u"folder.HTM"_s << u"يوجد مجلد بهذا الاسم."_s;
    QTest::newRow("the data file") << u"CVDat.MRV"_s << u"هذا ملف البيانات الذي تُحفظ فيه السير."_s;
    QTest::newRow("the folder's lock file")
        << cv::FolderLock::fileName() << u"هذا ملف قفل المجلد."_s;
    QTest::newRow("a FIFO") << u"fifo.HTM"_s << u"ليس ملفاً عادياً."_s;
}

void TestLibraryWindow::saveRefusesTargetsThatAreNoFile() {
    QFETCH(QString, target);
    QFETCH(QString, why);
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data);
    QVERIFY(QDir(f.folder()).mkdir(u"folder.HTM"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(f.file(u"fifo.HTM"_s)).constData(), 0600), 0);
    const QStringList before = QDir(f.folder()).entryList(QDir::AllEntries | QDir::Hidden);
    f.chosenFiles.push_back(f.file(target));
    f.action(u"savePageAction"_s)->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QVERIFY(f.lastMessage().startsWith(txt::kNotAnOutput));
    QCOMPARE(f.lastMessage().section(u'\n', -1), why);
    QCOMPARE(readAll(f.dataPath()), data);
    QCOMPARE(QDir(f.folder()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestLibraryWindow::exportJsonWritesWhatCvtoolWrites_data() {
    QTest::addColumn<bool>("all");
    QTest::newRow("this CV") << false;
    QTest::newRow("every CV") << true;
}

void TestLibraryWindow::exportJsonWritesWhatCvtoolWrites() {
    QFETCH(bool, all);
    // The JSON export works on incomplete CVs too.
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + nameOnlyRecord(u"سارة خالد"_s));
    f.window->selectNumber(2);
    const QString target = f.file(u"out.json"_s);
    f.chosenFiles.push_back(target);
    f.action(all ? u"exportAllJsonAction"_s : u"exportJsonAction"_s)->trigger();
    const auto expected =
        libtest::cvtool(f.folder(), {u"export-json"_s, all ? u"--all"_s : u"2"_s});
    QCOMPARE(expected.status, 0);
    QCOMPARE(readAll(target), expected.out);
    QCOMPARE(QFileInfo(f.fileRequests.at(0).suggested).fileName(),
             all ? u"السير الذاتية.json"_s : u"سارة خالد.json"_s);
    QCOMPARE(f.lastMessage(), QString());
    QCOMPARE(f.window->findChild<QLabel*>(u"noticeText"_s)->text(), u"حُفظ ملف JSON في:"_s);
    QCOMPARE(f.window->findChild<QLabel*>(u"noticePath"_s)->text(),
             QDir::toNativeSeparators(target));
}

// A CV with a full CV is drawn, saved and exported whole, as cvtool draws
// and exports it: the library reads the same store.
void TestLibraryWindow::fullCvIsWhatTheLibraryDraws_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("command"); // cvtool's, writing to standard output
    QTest::newRow("the page of design 4")
        << u"savePageAction"_s << 4
        << QStringList{u"page"_s, u"2"_s, u"--design"_s, u"4"_s, u"-o"_s, u"-"_s};
    QTest::newRow("the page of design 5")
        << u"savePageAction"_s << 5
        << QStringList{u"page"_s, u"2"_s, u"--design"_s, u"5"_s, u"-o"_s, u"-"_s};
    QTest::newRow("the JSON export")
        << u"exportJsonAction"_s << 4 << QStringList{u"export-json"_s, u"2"_s};
}

void TestLibraryWindow::fullCvIsWhatTheLibraryDraws() {
    QFETCH(QString, action);
    QFETCH(int, design);
    QFETCH(QStringList, command);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    const QByteArray document = QJsonDocument(cvtest::longCvDocument()).toJson();
    const auto imported = libtest::cvtool(f.folder(), {u"import-json"_s, importFile(f, document)});
    QCOMPARE(imported.status, 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.list()->topLevelItemCount(), 2, 1000);
    f.window->selectNumber(2);
    f.window->selectDesign(design);
    const QString target = f.file(u"chosen.out"_s);
    f.chosenFiles.push_back(target);
    f.action(action)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    const auto expected = libtest::cvtool(f.folder(), command);
    QCOMPARE(expected.status, 0);
    QCOMPARE(readAll(target), expected.out);
    // The whole CV, not its record: a highlight of a later job is there.
    QVERIFY(expected.out.contains("Indexed four thousand public data sets"));
}

// The PDF helper's renderer logs to the same stream as the helper: a failed
// PDF shows the helper's own reason only, and the making message goes.
void TestLibraryWindow::pdfFailureShowsOnlyTheHelpersReason_data() {
    QTest::addColumn<QByteArray>("stderrText");
    QTest::addColumn<QStringList>("reasons");
    QTest::newRow("a reason among the renderer's log")
        << QByteArray("[1224/233906.1:ERROR:gpu_init.cc(523)] Passthrough is not supported\n"
                      "* no-sandbox\n* use-gl disabled\n"
                      "cvtool-pdf: cannot write /sys/cv.pdf: Permission denied\n"
                      "[1224/233906.2:WARNING:sandbox_linux.cc(400)] InitializeSandbox\n")
        << QStringList{u"\u2066cannot write /sys/cv.pdf: Permission denied\u2069"_s};
    QTest::newRow("two reason lines")
        << QByteArray("cvtool-pdf: first\nlog line\ncvtool-pdf: second\n")
        << QStringList{u"\u2066first\u2069"_s, u"\u2066second\u2069"_s};
    QTest::newRow("no reason of its own")
        << QByteArray("log line only\n") << QStringList{u"exit code 1"_s};
}

void TestLibraryWindow::pdfFailureShowsOnlyTheHelpersReason() {
    QFETCH(QByteArray, stderrText);
    QFETCH(QStringList, reasons);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    const QString helper = f.helpers.filePath(u"cvtool-pdf"_s);
    QVERIFY(writeAll(f.file(u"stderr.txt"_s), stderrText));
    QVERIFY(writeAll(helper, "#!/bin/sh\ncat >/dev/null\ncat '" +
                                 QFile::encodeName(f.file(u"stderr.txt"_s)) + "' >&2\nexit 1\n"));
    QVERIFY(QFile::setPermissions(helper, QFile::permissions(helper) | QFileDevice::ExeOwner));
    f.chosenFiles.push_back(f.file(u"cv.pdf"_s));
    QSignalSpy finished(f.window.get(), &cv::library::CvLibrary::pdfFinished);
    f.action(u"savePdfAction"_s)->trigger();
    QVERIFY(finished.wait(20'000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(f.lastMessage().split(u'\n'), QStringList{txt::kPdfFailed.toString()} + reasons);
    QVERIFY(f.window->findChild<QFrame*>(u"noticeBar"_s)->isHidden());
    QVERIFY(f.action(u"savePdfAction"_s)->isEnabled());
}

void TestLibraryWindow::openInBrowserWritesThePageAndStartsTheOpener() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    const QString opener = f.file(u"opener"_s);
    QVERIFY(writeAll(opener, "#!/bin/sh\n"));
    cv::setBrowserProgram(opener);
    f.window->selectDesign(2);
    f.action(u"openInBrowserAction"_s)->trigger();
    cv::setBrowserProgram({});
    QCOMPARE(f.lastMessage(), QString());
    const QString page = f.file(u"أحمد علي2.HTM"_s);
    QCOMPARE(f.started.size(), size_t(1));
    QCOMPARE(f.started.at(0).program, opener);
    QCOMPARE(f.started.at(0).arguments, QStringList{page});
    // cvtool's page with a policy as the first thing of its head: no
    // script, form or remote load in the user's browser.
    const auto expected =
        libtest::cvtool(f.folder(), {u"page"_s, u"1"_s, u"--design"_s, u"2"_s, u"-o"_s, u"-"_s});
    const QByteArray head = "<HTML><HEAD>";
    QVERIFY(expected.out.startsWith(head));
    QCOMPARE(readAll(page),
             head +
                 "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                 "style-src 'unsafe-inline'; img-src data:; font-src data:; form-action 'none'; "
                 "base-uri 'none'\">" +
                 expected.out.mid(head.size()));
}

void TestLibraryWindow::openInBrowserSaysWhetherTheBrowserStarted_data() {
    QTest::addColumn<bool>("openerExists");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("reason"); // the message's first line; empty: no message
    QTest::addColumn<bool>("folderButton");
    QTest::newRow("the opener starts")
        << true << true << u"فُتحت الصفحة في المتصفح، وهي محفوظة في:"_s << QString() << true;
    QTest::newRow("the opener does not start")
        << true << false << u"لم تُفتح الصفحة في المتصفح، وهي محفوظة في:"_s << u"تعذر فتح المتصفح:"_s
        << true;
    QTest::newRow("no opener on this machine")
        << false << true << u"لم تُفتح الصفحة في المتصفح، وهي محفوظة في:"_s
        << u"لا يوجد برنامج لفتح الصفحات على هذا الجهاز:"_s << false;
}

// The page is written either way; the window says it was opened only when
// the opener started, and otherwise that it was not, and where it is.
void TestLibraryWindow::openInBrowserSaysWhetherTheBrowserStarted() {
    QFETCH(bool, openerExists);
    QFETCH(bool, starts);
    QFETCH(QString, notice);
    QFETCH(QString, reason);
    QFETCH(bool, folderButton);
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    const QString opener = f.file(u"opener"_s);
    if (openerExists)
        QVERIFY(writeAll(opener, "#!/bin/sh\n"));
    f.startSucceeds = starts;
    cv::setBrowserProgram(opener);
    f.action(u"openInBrowserAction"_s)->trigger();
    cv::setBrowserProgram({});
    const QString page = f.file(u"أحمد علي1.HTM"_s);
    QVERIFY(readAll(page).startsWith("<HTML><HEAD><meta http-equiv=\"Content-Security-Policy\""));
    QCOMPARE(f.started.size(), size_t(openerExists ? 1 : 0));
    QCOMPARE(f.window->findChild<QLabel*>(u"noticeText"_s)->text(), notice);
    QCOMPARE(f.window->findChild<QLabel*>(u"noticePath"_s)->text(), QDir::toNativeSeparators(page));
    QCOMPARE(!f.window->findChild<QPushButton*>(u"openFolderButton"_s)->isHidden(), folderButton);
    if (reason.isEmpty()) {
        QVERIFY(f.messages.empty());
        return;
    }
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages.at(0).icon, cv::MessageIcon::Error);
    QCOMPARE(f.lastMessage().split(u'\n'),
             (QStringList{reason, QChar(0x2066) + QDir::toNativeSeparators(opener) + QChar(0x2069),
                          u"فلم تُفتح الصفحة، وهي محفوظة في:"_s,
                          QChar(0x2066) + QDir::toNativeSeparators(page) + QChar(0x2069)}));
}

void TestLibraryWindow::dialogsStartInDocumentsThenInTheLastFolder_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name"); // offered in the save dialog; empty for an open dialog
    QTest::addColumn<QString>("otherAction");  // a dialog of another kind
    QTest::addColumn<bool>("documentsFolder"); // whether the user has one
    QTest::newRow("page") << u"savePageAction"_s << u"أحمد علي1.HTM"_s << u"exportJsonAction"_s
                          << true;
    QTest::newRow("PDF") << u"savePdfAction"_s << u"أحمد علي1.pdf"_s << u"savePageAction"_s << true;
    QTest::newRow("Word") << u"saveDocxAction"_s << u"أحمد علي4.docx"_s << u"savePdfAction"_s
                          << true;
    QTest::newRow("OpenDocument") << u"saveOdtAction"_s << u"أحمد علي4.odt"_s
                                  << u"importJsonAction"_s << true;
    QTest::newRow("JSON of this CV")
        << u"exportJsonAction"_s << u"أحمد علي.json"_s << u"saveDocxAction"_s << true;
    QTest::newRow("JSON of every CV")
        << u"exportAllJsonAction"_s << u"السير الذاتية.json"_s << u"savePageAction"_s << true;
    QTest::newRow("import") << u"importJsonAction"_s << QString() << u"exportAllJsonAction"_s
                            << true;
    QTest::newRow("page, no documents folder")
        << u"savePageAction"_s << u"أحمد علي1.HTM"_s << u"savePdfAction"_s << false;
}

// The first dialog of a kind starts in the user's documents folder (the
// home folder when there is none), never in the program folder; once a
// file is chosen, the next dialog of that kind starts in its folder, and
// those of the other kinds stay where they were.
void TestLibraryWindow::dialogsStartInDocumentsThenInTheLastFolder() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, otherAction);
    QFETCH(bool, documentsFolder);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    const QString documents = home.path() + u"/Documents"_s;
    if (documentsFolder)
        QVERIFY(QDir().mkpath(documents));
    const QString start = documentsFolder ? documents : home.path();
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    // A PDF maker that takes the page and makes nothing.
    const QString helper = f.helpers.filePath(u"cvtool-pdf"_s);
    QVERIFY(writeAll(helper, "#!/bin/sh\ncat >/dev/null\n"));
    QVERIFY(QFile::setPermissions(helper, QFile::permissions(helper) | QFileDevice::ExeOwner));
    QSignalSpy pdfFinished(f.window.get(), &cv::library::CvLibrary::pdfFinished);
    // The action; a PDF that is being made is waited for.
    const auto ask = [&](const QString& which) {
        const bool choosing = !f.chosenFiles.empty();
        f.action(which)->trigger();
        return which != u"savePdfAction"_s || !choosing || pdfFinished.wait(20'000);
    };
    const QString chosenFolder = f.file(u"chosen"_s);
    QVERIFY(QDir().mkpath(chosenFolder));
    const QString chosen =
        name.isEmpty() ? chosenFolder + u"/in.json"_s : chosenFolder + u'/' + name;
    if (name.isEmpty())
        QVERIFY(writeAll(chosen, kMona));
    f.chosenFiles.push_back(chosen);
    QVERIFY(ask(action));
    QCOMPARE(f.fileRequests.size(), size_t(1));
    QCOMPARE(f.fileRequests.at(0).suggested, name.isEmpty() ? start : start + u'/' + name);
    // The same kind again: the chosen file's folder (the dialog cancelled).
    QVERIFY(ask(action));
    QCOMPARE(f.fileRequests.size(), size_t(2));
    QCOMPARE(f.fileRequests.at(1).suggested,
             name.isEmpty() ? chosenFolder : chosenFolder + u'/' + name);
    // Another kind: still where it started.
    QVERIFY(ask(otherAction));
    QCOMPARE(f.fileRequests.size(), size_t(3));
    const QString other = f.fileRequests.at(2).suggested;
    QVERIFY2(other == start || QFileInfo(other).path() == start, qPrintable(other));
    QVERIFY(f.messages.empty());
    // A folder that went meanwhile: back to the start.
    QVERIFY(QDir(chosenFolder).removeRecursively());
    QVERIFY(ask(action));
    QCOMPARE(f.fileRequests.size(), size_t(4));
    QCOMPARE(f.fileRequests.at(3).suggested, name.isEmpty() ? start : start + u'/' + name);
}

void TestLibraryWindow::importAddsTheCvsAtTheEnd() {
    const QByteArray before = completeRecord(u"أحمد علي"_s) + QByteArray("tail");
    LibraryFixture f(before);
    f.chosenFiles.push_back(importFile(f, kTwoCvs));
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    QCOMPARE(f.fileRequests.at(0).kind, cv::library::FileDialogKind::Open);
    QCOMPARE(f.list()->topLevelItemCount(), 3);
    QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    // Byte for byte what cvtool makes of the same file.
    QTemporaryDir other;
    QVERIFY(writeAll(cv::CvDataFile::pathInFolder(other.path()), before));
    QCOMPARE(libtest::cvtool(other.path(), {u"import-json"_s, f.file(u"in.json"_s)}).status, 0);
    QCOMPARE(readAll(f.dataPath()), readAll(cv::CvDataFile::pathInFolder(other.path())));
    QVERIFY(!QFile::exists(f.file(cv::FolderLock::fileName())));
}

void TestLibraryWindow::importRefusalChangesNothing_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray(R"({"basics": {"name": )") << 1 << QString();
    QTest::newRow("a number, not a CV") << QByteArray("42") << 1 << QString();
    QTest::newRow("a CV too short to store") << kShort << 1 << cv::msg::kSaveIncomplete.toString();
    QTest::newRow("the second of two CVs too short")
        << '[' + kMona + ',' + kShort + ']' << 1 << cv::msg::kSaveIncomplete.toString();
    QTest::newRow("more CVs than the file keeps")
        << kTwoCvs << cv::kMaxStoredCvs - 1 << cv::msg::kStoreFull.toString();
    // The room decides before a word on any CV of the file.
    QTest::newRow("a short CV beyond the room")
        << '[' + kMona + ',' + kShort + ']' << cv::kMaxStoredCvs - 1
        << cv::msg::kStoreFull.toString();
    QTest::newRow("a short CV into a full file")
        << kShort << cv::kMaxStoredCvs << cv::msg::kStoreFull.toString();
    QTest::newRow("a broken list into a full file")
        << QByteArray("[1, 2, 3]") << cv::kMaxStoredCvs << cv::msg::kStoreFull.toString();
}

void TestLibraryWindow::importRefusalChangesNothing() {
    QFETCH(QByteArray, json);
    QFETCH(int, stored);
    QFETCH(QString, reason);
    QByteArray data;
    for (int i = 0; i < stored; ++i)
        data += completeRecord(u"أحمد علي %1"_s.arg(i + 1));
    LibraryFixture f(data);
    f.chosenFiles.push_back(importFile(f, json));
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages.at(0).icon, cv::MessageIcon::Error);
    const QStringList lines = f.lastMessage().split(u'\n');
    QCOMPARE(lines.at(0), txt::kImportRefused.toString());
    // The reason follows: the shared Arabic refusal where there is one, and
    // the detail (for a broken file, where it breaks).
    QVERIFY2(lines.size() >= 2 && !lines.at(1).isEmpty(), qPrintable(f.lastMessage()));
    if (!reason.isEmpty())
        QCOMPARE(lines.at(1), reason);
    QCOMPARE(readAll(f.dataPath()), data);
    QCOMPARE(f.list()->topLevelItemCount(), stored);
}

// Every refusal of an import says why in Arabic, after the refusal shared
// with the editor where there is one; a broken file says where it breaks,
// a CV of the file is named by its place in the file.
void TestLibraryWindow::importRefusalIsWordedInArabic_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("lines"); // after kImportRefused
    QTest::newRow("broken on its second line")
        << QByteArray("{\"basics\": {\n  \"name\": \"منى سالم\",,\n}}") << 1
        << QStringList{txt::kJsonBroken.toString().arg(2).arg(22)};
    QTest::newRow("a number, not a CV")
        << QByteArray("42") << 1 << QStringList{txt::kJsonNotResume.toString()};
    QTest::newRow("an empty list")
        << QByteArray("[]") << 1 << QStringList{txt::kJsonNoCv.toString()};
    QByteArray twenty = "[";
    for (int i = 0; i < 20; ++i)
        twenty += (i ? "," : "") + kMona;
    twenty += ']';
    QTest::newRow("20 CVs into a file of 7")
        << twenty << 7
        << QStringList{cv::msg::kStoreFull.toString(),
                       txt::kJsonTooMany.toString().arg(u"7 سير"_s, u"20 سيرة"_s, u"25 سيرة"_s)};
    const QString shortWhy = txt::kJsonIncomplete.toString().arg(u"فهد سعد"_s.size());
    QTest::newRow("a CV too short to store")
        << kShort << 1
        << QStringList{cv::msg::kSaveIncomplete.toString(),
                       txt::kJsonCvRefused.toString().arg(1).arg(shortWhy)};
    QTest::newRow("the second of two CVs too short")
        << '[' + kMona + ',' + kShort + ']' << 1
        << QStringList{cv::msg::kSaveIncomplete.toString(),
                       txt::kJsonCvRefused.toString().arg(2).arg(shortWhy)};
    QTest::newRow("a number for a text")
        << QByteArray(R"([{"basics": {"name": "منى سالم", "phone": 966501234567}}])") << 1
        << QStringList{txt::kJsonCvRefused.toString().arg(1).arg(txt::kJsonNumberForText),
                       u"\u2066basics.phone\u2069"_s};
    QTest::newRow("not an object")
        << QByteArray("[" + kMona + ", 7]") << 1
        << QStringList{txt::kJsonCvRefused.toString().arg(2).arg(txt::kJsonNotAnObject)};
}

void TestLibraryWindow::importRefusalIsWordedInArabic() {
    QFETCH(QByteArray, json);
    QFETCH(int, stored);
    QFETCH(QStringList, lines);
    QByteArray data;
    for (int i = 0; i < stored; ++i)
        data += completeRecord(u"أحمد علي %1"_s.arg(i + 1));
    LibraryFixture f(data);
    f.chosenFiles.push_back(importFile(f, json));
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage().split(u'\n'), QStringList{txt::kImportRefused.toString()} + lines);
    QCOMPARE(readAll(f.dataPath()), data);
}

// What an import changed is listed one note a line, left to right, each
// under the number its CV has in the list after the import.
void TestLibraryWindow::importNotesAreAListUnderTheStoredNumbers() {
    QByteArray data;
    for (int i = 0; i < 4; ++i)
        data += completeRecord(u"أحمد علي %1"_s.arg(i + 1));
    LibraryFixture f(data);
    const QString longName = u"منى سالم عبدالله محمد الأحمد من مدينة جدة في المملكة العربية"_s;
    QVERIFY(longName.size() > 50);
    QByteArray json = kMona;
    json.replace("\"منى سالم\"", '"' + longName.toUtf8() + '"');
    f.chosenFiles.push_back(importFile(f, '[' + kKhaled + ',' + json + ']'));
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    auto* text = f.window->findChild<QLabel*>(u"noticeText"_s);
    auto* notes = f.window->findChild<QLabel*>(u"noticeNotes"_s);
    QVERIFY(text && notes);
    QCOMPARE(text->text(), txt::kImportedNotes.toString().arg(u"سيرتان"_s));
    QVERIFY(!notes->isHidden());
    QCOMPARE(notes->layoutDirection(), Qt::RightToLeft);
    // The first CV comes in whole: nothing is said of it. The second one's
    // tally first, in Arabic, then its notes: its name is kept whole in its
    // full CV, its record holds it cut at a word.
    const QStringList lines = notes->text().split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), u"السيرة 6: 3 حقلاً محفوظاً كاملاً في السجل، 1 مختصراً في السجل (كاملاً "
                          u"في السيرة الكاملة)"_s);
    QVERIFY2(lines.contains(u"السيرة 6: الاسم: محفوظ كاملاً في السيرة الكاملة، ويحمل السجل أول 44 "
                            u"حرفاً منه \u2066[basics.name]\u2069"_s),
             qPrintable(notes->text()));
    QCOMPARE(f.rows().at(5).section(u'|', 1, 1), u"منى سالم عبدالله محمد الأحمد من مدينة جدة في"_s);
}

// A named pipe chosen as the JSON file would block the window on reading.
// The letters a field holds beyond the record's code page are named one by
// one, a letter beyond the basic plane (two UTF-16 units) as one.
void TestLibraryWindow::importNoteNamesEachLetterTheRecordLacks() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    QByteArray json = kMona;
    json.replace("محاسبة قانونية", "محاسبة 王😀 قانونية");
    f.chosenFiles.push_back(importFile(f, json));
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    auto* notes = f.window->findChild<QLabel*>(u"noticeNotes"_s);
    QVERIFY(notes);
    QVERIFY2(notes->text().contains(u"لا يتسع السجل للحروف «\u2066王\u2069»، «\u2066😀\u2069»، "
                                    u"والسيرة الكاملة تحفظها"_s),
             qPrintable(notes->text()));
}

// One entry that only the full CV holds is counted in the CV's tally.
void TestLibraryWindow::importTallyCountsASingleEntryOfTheFullCv() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    QByteArray json = kMona;
    json.replace("\"languages\"", "\"projects\": [{\"name\": \"نظام فوترة\"}], \"languages\"");
    f.chosenFiles.push_back(importFile(f, json));
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    auto* notes = f.window->findChild<QLabel*>(u"noticeNotes"_s);
    QVERIFY(notes);
    QCOMPARE(notes->text(), u"السيرة 2: 4 حقلاً محفوظاً كاملاً في السجل، 1 عنصراً في السيرة الكاملة "
                            u"وحدها\nالسيرة 2: في السيرة الكاملة وحدها: \u2066projects\u2069"_s);
}

// Save as PDF with no cvtool-pdf beside the program: one error naming where
// it was looked for, and no file dialog.
void TestLibraryWindow::pdfWithoutItsMakerSaysWhereItWasLookedFor() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.action(u"savePdfAction"_s)->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages.at(0).icon, cv::MessageIcon::Error);
    QCOMPARE(f.lastMessage(),
             u"لا يوجد برنامج إنشاء ملفات PDF (cvtool-pdf) بجانب البرنامج:\n\u2066"_s +
                 QDir::toNativeSeparators(f.helpers.filePath(u"cvtool-pdf"_s)) + u"\u2069"_s);
    QVERIFY(f.fileRequests.empty());
}

void TestLibraryWindow::importReadsOnlyAPlainFile_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a FIFO") << true;
    QTest::newRow("a folder") << false;
}

void TestLibraryWindow::importReadsOnlyAPlainFile() {
    QFETCH(bool, fifo);
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data);
    const QString chosen = f.file(u"in.json"_s);
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
    else
        QVERIFY(QDir(f.folder()).mkdir(u"in.json"_s));
    f.chosenFiles.push_back(chosen);
    f.action(u"importJsonAction"_s)->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    // The path stands left to right in the Arabic text (an isolate).
    QCOMPARE(f.lastMessage(), txt::kCannotReadFile.toString() + u"\n\u2066"_s +
                                  QDir::toNativeSeparators(chosen) + u"\u2069\n"_s +
                                  (fifo ? txt::kTargetNotAFile : txt::kTargetIsFolder).toString());
    QCOMPARE(readAll(f.dataPath()), data);
}

void TestLibraryWindow::writesWaitForTheFolderLock_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("import") << u"importJsonAction"_s;
    QTest::newRow("delete") << u"deleteAction"_s;
}

void TestLibraryWindow::writesWaitForTheFolderLock() {
    QFETCH(QString, action);
    const QByteArray data = completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s);
    LibraryFixture f(data);
    const auto perform = [&] {
        f.messages.clear();
        if (action == u"importJsonAction"_s)
            f.chosenFiles.push_back(importFile(f, kTwoCvs));
        f.action(action)->trigger();
    };
    {
        cvtest::LockHolder editor(f.folder(), u"cv-designer"_s);
        QCOMPARE(editor.outcome(), u"Locked"_s);
        perform();
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.lastMessage(), cv::msg::kEditorOpen.toString());
        // Said before a file is picked or a question asked.
        QVERIFY(f.fileRequests.empty());
        QVERIFY(f.questions.isEmpty());
        QCOMPARE(readAll(f.dataPath()), data);
        QCOMPARE(f.list()->topLevelItemCount(), 2);
        // Reading goes on while the folder is held.
        QVERIFY(f.action(u"savePageAction"_s)->isEnabled());
        // The editor closes, and lets go of the folder.
        QVERIFY(editor.finish());
    }
    perform();
    QCOMPARE(f.lastMessage(), QString());
    QCOMPARE(f.list()->topLevelItemCount(), action == u"deleteAction"_s ? 1 : 4);
}

void TestLibraryWindow::lockTakenWhileAskingStillRefusesTheWrite_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("lead");
    QTest::newRow("import") << u"importJsonAction"_s
                            << u"لم يُستورد الملف، ولم يتغير شيء في ملف البيانات:"_s;
    QTest::newRow("delete") << u"deleteAction"_s
                            << u"لم تُحذف السيرة، ولم يتغير شيء في ملف البيانات:"_s;
}

// The folder was free when the action began, and another program took it
// while the file dialog or the question was open: the write, which checks
// under its own lock, is refused.
void TestLibraryWindow::lockTakenWhileAskingStillRefusesTheWrite() {
    QFETCH(QString, action);
    QFETCH(QString, lead);
    const QByteArray data = completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s);
    LibraryFixture f(data);
    if (action == u"importJsonAction"_s)
        f.chosenFiles.push_back(importFile(f, kTwoCvs));
    std::unique_ptr<cvtest::LockHolder> other;
    f.whileAsking = [&] { other = std::make_unique<cvtest::LockHolder>(f.folder(), u"cvtool"_s); };
    f.action(action)->trigger();
    QVERIFY(other);
    QCOMPARE(other->outcome(), u"Locked"_s);
    QCOMPARE(f.fileRequests.size() + size_t(f.questions.size()), size_t(1));
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.lastMessage(), lead + u"\nيعمل على هذا المجلد الآن برنامج آخر، ولا يكتب في ملف "
                                     u"البيانات إلا برنامج واحد في كل مرة:\n\u2066cvtool\u2069\n"
                                     u"أعد المحاولة بعد أن ينتهي. لم يتغير شيء."_s);
    QCOMPARE(readAll(f.dataPath()), data);
}

// A print killed on its way leaves a whole copy of the CV in the program's
// scratch folder: the next start of the library removes it, and leaves the
// work of a running process alone.
void TestLibraryWindow::startClearsWhatKilledPrintsLeft() {
    QStandardPaths::setTestModeEnabled(true);
    const QString scratch = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                            u"/cv-designer-tmp"_s;
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    const QString killed = scratch + u"/print-%1-0a1b2c"_s.arg(child);
    const QString running = scratch + u"/print-%1-3d4e5f"_s.arg(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkpath(killed));
    QVERIFY(QDir().mkpath(running));
    QVERIFY(writeAll(killed + u"/page.pdf"_s, "a whole CV"));
    QVERIFY(writeAll(running + u"/page.pdf"_s, "printing now"));
    {
        LibraryFixture f(completeRecord(u"أحمد علي"_s));
        QVERIFY(!QFileInfo::exists(killed));
        QCOMPARE(readAll(running + u"/page.pdf"_s), QByteArray("printing now"));
    }
    QVERIFY(QDir(running).removeRecursively());
}

// The PDF helper is told the program folder, whose data file and lock file
// it then never writes, whatever stands at the PDF's name by the time it
// writes.
void TestLibraryWindow::pdfHelperKnowsTheProgramFolder() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    const QString helper = f.helpers.filePath(u"cvtool-pdf"_s);
    const QString args = f.file(u"args.txt"_s);
    QVERIFY(writeAll(helper, "#!/bin/sh\ncat >/dev/null\nfor a in \"$@\"; do echo \"$a\"; done >'" +
                                 QFile::encodeName(args) + "'\nexit 1\n"));
    QVERIFY(QFile::setPermissions(helper, QFile::permissions(helper) | QFileDevice::ExeOwner));
    const QString pdf = f.file(u"cv.pdf"_s);
    f.chosenFiles.push_back(pdf);
    QSignalSpy finished(f.window.get(), &cv::library::CvLibrary::pdfFinished);
    f.action(u"savePdfAction"_s)->trigger();
    QVERIFY(finished.wait(20'000));
    QCOMPARE(QString::fromUtf8(readAll(args)).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"--charset"_s, u"windows-1256"_s, u"--output"_s, pdf, u"--folder"_s,
                          QFileInfo(f.folder()).absoluteFilePath()}));
}

void TestLibraryWindow::swappedLinkNeverReachesTheDataFile_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("save page") << u"savePageAction"_s << u"page.HTM"_s;
    QTest::newRow("export JSON") << u"exportJsonAction"_s << u"cv.json"_s;
}

// The attack on a result's name: a link to the data file swapped in and out
// at the chosen file while the library saves there, again and again. The
// data file never changes, and every save that was not refused is made.
void TestLibraryWindow::swappedLinkNeverReachesTheDataFile() {
    QFETCH(QString, action);
    QFETCH(QString, name);
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data);
    const QString out = f.file(name);
    int saved = 0;
    cvtest::LinkSwapper swapper(f.dataPath(), out);
    for (int i = 0; i < 400; ++i) {
        f.messages.clear();
        f.chosenFiles.push_back(out);
        f.action(action)->trigger();
        if (f.messages.empty())
            ++saved;
        if (readAll(f.dataPath()) != data)
            QFAIL(qPrintable(u"the data file was written at save %1"_s.arg(i + 1)));
    }
    swapper.stop();
    QVERIFY(swapper.swaps() > 0);
    QVERIFY(saved > 0);
}

void TestLibraryWindow::writeRefusalNamesTheHolder_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("holder"); // the name the lock records
    QTest::addColumn<QString>("named");  // how the message names it
    for (const QString& action : {u"importJsonAction"_s, u"deleteAction"_s}) {
        const QByteArray tag = action.toUtf8() + ": ";
        QTest::newRow(tag + "cvtool") << action << u"cvtool"_s << u"\u2066cvtool\u2069"_s;
        QTest::newRow(tag + "another library window")
            << action << u"cv-library"_s << u"مكتبة السير الذاتية"_s;
        QTest::newRow(tag + "a program of another name")
            << action << u"lock_holder"_s << u"\u2066lock_holder\u2069"_s;
    }
}

// A folder held by another program than the editor is refused with the
// name of the program that holds it, not as if the editor were open.
void TestLibraryWindow::writeRefusalNamesTheHolder() {
    QFETCH(QString, action);
    QFETCH(QString, holder);
    QFETCH(QString, named);
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data);
    if (action == u"importJsonAction"_s)
        f.chosenFiles.push_back(importFile(f, kTwoCvs));
    cvtest::LockHolder other(f.folder(), holder);
    QCOMPARE(other.outcome(), u"Locked"_s);
    f.action(action)->trigger();
    const QString lead = action == u"importJsonAction"_s
                             ? u"لا يمكن الاستيراد الآن، ولم يتغير شيء في ملف البيانات:"_s
                             : u"لم تُحذف السيرة، ولم يتغير شيء في ملف البيانات:"_s;
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.lastMessage(), lead +
                                  u"\nيعمل على هذا المجلد الآن برنامج آخر، ولا يكتب في ملف "
                                  u"البيانات إلا برنامج واحد في كل مرة:\n"_s +
                                  named + u"\nأعد المحاولة بعد أن ينتهي. لم يتغير شيء."_s);
    // Said before a file is picked or a question asked.
    QVERIFY(f.fileRequests.empty());
    QVERIFY(f.questions.isEmpty());
    QCOMPARE(readAll(f.dataPath()), data);
}

void TestLibraryWindow::lockFileThatIsNoFileRefusesTheWrite_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("kind"); // in the message
    for (const QString& action : {u"importJsonAction"_s, u"deleteAction"_s}) {
        const QByteArray tag = action.toUtf8() + ": ";
        QTest::newRow(tag + "named pipe") << action << u"named pipe"_s << u"أنبوب مسمى (FIFO)"_s;
        QTest::newRow(tag + "folder") << action << u"folder"_s << u"مجلد"_s;
    }
}

// Something other than a file at the lock file's name keeps every program
// from locking the folder: the library's writes refuse, saying so, never
// wait on a pipe there, and leave it and the data file alone.
void TestLibraryWindow::lockFileThatIsNoFileRefusesTheWrite() {
    QFETCH(QString, action);
    QFETCH(QString, what);
    QFETCH(QString, kind);
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data);
    const QString lockPath = f.file(cv::FolderLock::fileName());
    QVERIFY(cvtest::plantByName(what, lockPath));
    if (action == u"importJsonAction"_s)
        f.chosenFiles.push_back(importFile(f, kTwoCvs));
    {
        std::unique_ptr<cvtest::FifoWatch> watch;
        if (what == u"named pipe"_s)
            watch = std::make_unique<cvtest::FifoWatch>(lockPath);
        f.action(action)->trigger();
        if (watch)
            QVERIFY2(!watch->rescued(), "waited on the pipe");
    }
    const QString lead = action == u"importJsonAction"_s
                             ? u"لا يمكن الاستيراد الآن، ولم يتغير شيء في ملف البيانات:"_s
                             : u"لم تُحذف السيرة، ولم يتغير شيء في ملف البيانات:"_s;
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.lastMessage(),
             lead + u"\nفي مكان ملف القفل "_s + kind +
                 u" لا ملف عادي، فلا يمنع القفل أي برنامج من الكتابة في ملف "
                 u"البيانات مع غيره؛ لم يُكتب شيء. احذفه ثم أعد المحاولة:\n\u2066"_s +
                 QDir::toNativeSeparators(lockPath) + u"\u2069"_s);
    QCOMPARE(readAll(f.dataPath()), data);
    QVERIFY(cvtest::plantedStillStands(what, lockPath));
}

// A lock that no running editor holds is worded for what it is: a program
// starting this moment, one on another machine, or this machine's name under
// another machine id, each with what the user can do about it.
void TestLibraryWindow::lockRefusalSaysHowTheFolderIsHeld_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("lockFile");
    QTest::addColumn<QString>("kind"); // starting, other machine, other id
    const QByteArray otherId = "0123456789abcdef0123456789abcdef";
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    for (const QString& action : {u"importJsonAction"_s, u"deleteAction"_s}) {
        const QByteArray tag = action.toUtf8() + ": ";
        QTest::newRow(tag + "empty lock, made just now") << action << QByteArray() << u"starting"_s;
        QTest::newRow(tag + "another machine")
            << action << "4242\ncv-designer\nfar-host\n" + otherId + "\nboot\n"
            << u"other machine"_s;
        if (!QSysInfo::machineUniqueId().isEmpty())
            QTest::newRow(tag + "this machine's name, another machine id")
                << action << "4242\ncv-designer\n" + here + '\n' + otherId + "\nboot\n"
                << u"other id"_s;
    }
}

void TestLibraryWindow::lockRefusalSaysHowTheFolderIsHeld() {
    QFETCH(QString, action);
    QFETCH(QByteArray, lockFile);
    QFETCH(QString, kind);
    const QByteArray data = completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s);
    LibraryFixture f(data);
    if (action == u"importJsonAction"_s)
        f.chosenFiles.push_back(importFile(f, kTwoCvs));
    const QString lockPath = f.file(cv::FolderLock::fileName());
    QVERIFY(writeAll(lockPath, lockFile));
    f.action(action)->trigger();
    const QString lead =
        (action == u"importJsonAction"_s ? txt::kImportNotNow : txt::kDeleteRefused).toString();
    const auto isolated = [](const QString& text) {
        return QChar(0x2066) + QDir::toNativeSeparators(text) + QChar(0x2069);
    };
    QStringList expected{lead};
    if (kind == u"starting"_s)
        expected << cv::msg::kFolderStarting.toString() << isolated(f.folder());
    else if (kind == u"other machine"_s)
        expected << cv::msg::kFolderInUseOnMachine.toString() << isolated(u"far-host"_s)
                 << cv::msg::kRemoveLockFile.toString() << isolated(lockPath);
    else
        expected << cv::msg::kLockUnderAnotherMachineId.toString()
                 << isolated(QSysInfo::machineHostName())
                 << cv::msg::kRemoveLockIfNoneRuns.toString() << isolated(lockPath);
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.lastMessage().split(u'\n'), expected);
    QVERIFY(f.fileRequests.empty());
    QVERIFY(f.questions.isEmpty());
    QCOMPARE(readAll(f.dataPath()), data);
    QCOMPARE(readAll(lockPath), lockFile);
}

// A write that was killed before its rename leaves its temporary copy in the
// folder; the next write of the library, holding the folder, clears such
// copies out and no other file.
void TestLibraryWindow::writesClearStrayCopies_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("import") << u"importJsonAction"_s << true;
    QTest::newRow("delete") << u"deleteAction"_s << true;
    QTest::newRow("import refused as too many") << u"importJsonAction"_s << false;
}

void TestLibraryWindow::writesClearStrayCopies() {
    QFETCH(QString, action);
    QFETCH(bool, succeeds);
    const QByteArray data = completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s);
    LibraryFixture f(data);
    const QString stray = f.file(u".cv-designer-save-a8Xk2Q"_s);
    const QString backup = f.file(u"CVDat.MRV.backup"_s);
    const QString lookalike = f.file(u"cv-designer-save-a8Xk2Q"_s);
    QVERIFY(writeAll(stray, "half a file"));
    QVERIFY(writeAll(backup, data));
    QVERIFY(writeAll(lookalike, "mine"));
    if (action == u"importJsonAction"_s) {
        QByteArray json = kTwoCvs;
        if (!succeeds) {
            json = "[";
            for (int i = 0; i < cv::kMaxStoredCvs; ++i)
                json += (i ? "," : "") + kMona;
            json += "]";
        }
        f.chosenFiles.push_back(importFile(f, json));
    }
    f.action(action)->trigger();
    QCOMPARE(f.messages.empty(), succeeds);
    QCOMPARE(readAll(f.dataPath()) != data, succeeds);
    // Only a write that ran tidies; a refusal up front writes nothing.
    QCOMPARE(QFile::exists(stray), !succeeds);
    QCOMPARE(readAll(backup), data);
    QCOMPARE(readAll(lookalike), QByteArray("mine"));
}

void TestLibraryWindow::deleteLeavesTheOtherRecordsAsTheyWere_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<qsizetype>("number");
    QTest::newRow("confirmed") << true << qsizetype(2);
    QTest::newRow("cancelled") << false << qsizetype(2);
    QTest::newRow("the last CV") << true << qsizetype(3);
}

void TestLibraryWindow::deleteLeavesTheOtherRecordsAsTheyWere() {
    QFETCH(bool, confirm);
    QFETCH(qsizetype, number);
    const QByteArray r1 = completeRecord(u"أحمد علي"_s), r2 = completeRecord(u"سارة خالد"_s),
                     r3 = nameOnlyRecord(u"نورة فهد"_s), tail("\x01\x02tail", 6);
    LibraryFixture f(r1 + r2 + r3 + tail);
    f.confirmAnswer = confirm;
    f.window->selectNumber(number);
    f.action(u"deleteAction"_s)->trigger();
    QCOMPARE(f.questions.size(), 1);
    // The question names the CV and, where CVs follow it, says that they
    // move up.
    const bool last = number == 3;
    QStringList question{
        txt::kDeleteQuestion.toString().arg(number).arg(last ? u"نورة فهد"_s : u"سارة خالد"_s)};
    if (!last)
        question << txt::kDeleteMovesUp.toString();
    question << txt::kDeleteIsFinal.toString();
    QCOMPARE(f.questions.at(0).split(u'\n'), question);
    const QByteArray after = last ? r1 + r2 + tail : r1 + r3 + tail;
    QCOMPARE(readAll(f.dataPath()), confirm ? after : r1 + r2 + r3 + tail);
    QCOMPARE(f.messages.size(), size_t(0));
    if (confirm) {
        QCOMPARE(f.rows(), last ? (QStringList{u"1|أحمد علي|كاملة"_s, u"2|سارة خالد|كاملة"_s})
                                : (QStringList{u"1|أحمد علي|كاملة"_s, u"2|نورة فهد|غير كاملة"_s}));
        QCOMPARE(f.window->selectedNumber(), qsizetype(2));
    }
}

// The CV on screen was replaced by another program between the list and
// the confirmation: nothing is deleted.
void TestLibraryWindow::deleteOfACvChangedMeanwhileIsRefused() {
    const QByteArray r1 = completeRecord(u"أحمد علي"_s), r2 = completeRecord(u"سارة خالد"_s);
    LibraryFixture f(r1 + r2);
    f.window->selectNumber(2);
    const QByteArray changed = r1 + completeRecord(u"هند"_s);
    cv::library::setConfirmHandler([&](QWidget*, const QString&, const QString&, const QString&) {
        writeAll(f.dataPath(), changed);
        return true;
    });
    f.action(u"deleteAction"_s)->trigger();
    QCOMPARE(readAll(f.dataPath()), changed);
    QVERIFY(f.lastMessage().startsWith(txt::kDeleteRefused));
    // The list shows at once what the file holds now.
    QCOMPARE(f.rows().value(1), u"2|هند|كاملة"_s);
}

// The data file cannot be read when the delete begins: the refusal gives
// the file and what stands at its name.
void TestLibraryWindow::deleteOfAFileThatCannotBeReadSaysWhy() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s));
    cv::library::setConfirmHandler([&](QWidget*, const QString&, const QString&, const QString&) {
        QFile::remove(f.dataPath());
        QDir(f.folder()).mkdir(cv::CvDataFile::fileName());
        return true;
    });
    f.action(u"deleteAction"_s)->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    const QStringList lines = f.lastMessage().split(u'\n');
    QCOMPARE(lines.value(0), u"لم تُحذف السيرة، ولم يتغير شيء في ملف البيانات:"_s);
    QVERIFY2(lines.size() >= 3 &&
                 lines.at(1) == u"\u2066"_s + QDir::toNativeSeparators(f.dataPath()) + u"\u2069"_s,
             qPrintable(f.lastMessage()));
    QVERIFY(QFileInfo(f.dataPath()).isDir());
}

// The delete question as the user meets it, without a stand-in: a box whose
// default button (Enter) and escape button cancel; only the delete button
// deletes.
void TestLibraryWindow::deleteQuestionOfTheRealBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("the delete button") << u"confirmButton"_s << true;
    QTest::newRow("the cancel button") << u"cancelButton"_s << false;
    QTest::newRow("Enter") << u"Enter"_s << false;
    QTest::newRow("Escape") << u"Escape"_s << false;
}

void TestLibraryWindow::deleteQuestionOfTheRealBox() {
    QFETCH(QString, answer);
    QFETCH(bool, deleted);
    const QByteArray r1 = completeRecord(u"أحمد علي"_s), r2 = completeRecord(u"سارة خالد"_s);
    LibraryFixture f(r1 + r2);
    cv::library::setConfirmHandler({});
    f.window->selectNumber(1);
    QString defaultButton;
    QString title;
    bool seen = false;
    QTimer::singleShot(0, f.window.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        title = box->windowTitle();
        defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : QString();
        if (answer == u"Enter"_s)
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == u"Escape"_s)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton*>(answer)->click();
        // A box that did not close would block the test: close it anyway.
        QTimer::singleShot(0, box, [box] {
            if (box->isVisible())
                box->done(0);
        });
    });
    f.action(u"deleteAction"_s)->trigger();
    QVERIFY(seen);
    QCOMPARE(defaultButton, u"cancelButton"_s);
    QCOMPARE(title, u"حذف سيرة"_s);
    QCOMPARE(readAll(f.dataPath()), deleted ? r2 : r1 + r2);
    QCOMPARE(f.list()->topLevelItemCount(), deleted ? 1 : 2);
    QCOMPARE(f.messages.size(), size_t(0));
}

// The editor is the program cv-designer of the helper folder.
void TestLibraryWindow::openEditorStartsTheEditorBesideTheLibrary() {
    LibraryFixture f;
    const QString editor = f.helpers.filePath(u"cv-designer"_s);
    QVERIFY(writeAll(editor, "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(editor, QFile::permissions(editor) | QFileDevice::ExeOwner));
    f.action(u"openEditorAction"_s)->trigger();
    QCOMPARE(f.lastMessage(), QString());
    QCOMPARE(f.started.size(), size_t(1));
    QCOMPARE(f.started.at(0).program, editor);
    QCOMPARE(f.started.at(0).arguments, QStringList());
    // Without it there: the message names where it was looked for.
    QVERIFY(QFile::remove(editor));
    f.action(u"openEditorAction"_s)->trigger();
    QCOMPARE(f.started.size(), size_t(1));
    QCOMPARE(f.lastMessage(), u"تعذر تشغيل محرر السيرة الذاتية:\n\u2066"_s +
                                  QDir::toNativeSeparators(editor) + u"\u2069"_s);
}

// The notice's lines stand one under another: the Arabic words, the path,
// then the notes of an import, which wrap rather than being cut.
void TestLibraryWindow::noticeShowsItsLinesOneUnderAnother() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.chosenFiles.push_back(f.file(u"page.HTM"_s));
    f.action(u"savePageAction"_s)->trigger();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::qWait(20);
    auto* text = f.window->findChild<QLabel*>(u"noticeText"_s);
    auto* path = f.window->findChild<QLabel*>(u"noticePath"_s);
    QVERIFY(text->isVisible() && path->isVisible());
    QVERIFY2(text->geometry().bottom() < path->geometry().top(),
             qPrintable(u"%1 / %2"_s.arg(text->geometry().bottom()).arg(path->geometry().top())));
    QVERIFY(text->wordWrap());
    QVERIFY(path->wordWrap());
    auto* notes = f.window->findChild<QLabel*>(u"noticeNotes"_s);
    QVERIFY(notes->wordWrap());
    // The notes name keys of a foreign file: shown as they are, never read
    // as markup.
    QCOMPARE(notes->textFormat(), Qt::PlainText);
}

// The dialogs' buttons show their text without an icon; every other hint of
// the style is the style's own.
void TestLibraryWindow::dialogButtonsHaveNoIconsAndOtherHintsStay() {
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    QVERIFY(plain);
    cv::library::useTextOnlyDialogButtons();
    QStyle* style = QApplication::style();
    QCOMPARE(style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    int nonZero = 0;
    // Every hint Qt 6.4 names lies below 200 (SH_CustomBase is far above).
    for (int hint = 0; hint < 200; ++hint) {
        if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons)
            continue;
        const auto h = QStyle::StyleHint(hint);
        QCOMPARE(style->styleHint(h), plain->styleHint(h));
        nonZero += plain->styleHint(h) != 0;
    }
    QVERIFY2(nonZero > 10, qPrintable(QString::number(nonZero)));
    QApplication::setStyle(QStyleFactory::create(name));
}

// The window's face draws Arabic and Latin letters itself: a text that
// needs a fallback face costs the first frame a search through every font.
void TestLibraryWindow::windowFontDrawsEachTextInOneFace_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("an Arabic caption and a Latin name") << u"صاحب السيرة: Sara Khalid"_s;
    QTest::newRow("a path and digits in an Arabic message")
        << u"حفظ بصيغة PDF: /home/sara/CVDat.MRV 2012"_s;
}

void TestLibraryWindow::windowFontDrawsEachTextInOneFace() {
    QFETCH(QString, text);
    const QFont before = QApplication::font();
    cv::library::useWindowFont();
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    QApplication::setFont(before);
    QCOMPARE(faces.size(), 1);
}

void TestLibraryWindow::everyControlIsNamedForKeyboardAndScreenReader() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Every focusable control has a name for tests and one for screen
    // readers, and Tab reaches each of them once, the list first.
    QWidget* first = f.list();
    first->setFocus();
    QList<QWidget*> visited;
    QWidget* w = first;
    do {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            QVERIFY2(!w->accessibleName().isEmpty() || !w->property("text").toString().isEmpty(),
                     qPrintable(w->objectName()));
            QVERIFY2(!visited.contains(w), qPrintable(w->objectName()));
            visited << w;
        }
        w = w->nextInFocusChain();
    } while (w != first && visited.size() < 100);
    QCOMPARE(visited.value(1), f.window->findChild<QComboBox*>(u"designChoice"_s));
    for (const QString& name : {u"savePdfButton"_s, u"saveDocxButton"_s, u"saveOdtButton"_s,
                                u"savePageButton"_s, u"printButton"_s, u"openInBrowserButton"_s,
                                u"exportJsonButton"_s, u"importJsonButton"_s, u"deleteButton"_s}) {
        auto* button = f.window->findChild<QPushButton*>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY(!button->accessibleName().isEmpty());
    }
    // The preview's place, while it holds no page, is named for a screen
    // reader as the preview is, and drawn as a framed panel.
    auto* placeholder = f.window->findChild<QLabel*>(u"previewPlaceholder"_s);
    QVERIFY(placeholder);
    QCOMPARE(placeholder->accessibleName(), u"معاينة السيرة"_s);
    QCOMPARE(placeholder->frameShape(), QFrame::StyledPanel);
    // Each action of the menus has a shortcut.
    for (QAction* action : f.window->findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu() || action->objectName() == u"aboutAction"_s ||
            action->objectName().isEmpty())
            continue;
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->objectName()));
    }
    QCOMPARE(f.window->layoutDirection(), Qt::RightToLeft);
}

void TestLibraryWindow::windowRemembersItsSize() {
    {
        LibraryFixture f;
        // The first size, 1100 x 720, narrowed to the 800 x 800 screen of
        // the tests less room for the window's frame (16 x 48).
        QCOMPARE(f.window->size(), QSize(784, 720));
        QCOMPARE(f.window->minimumSize(), QSize(640, 420));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->resize(800, 650);
        f.window->selectDesign(3);
        f.window->close();
    }
    LibraryFixture again({}, {}, true);
    QCOMPARE(again.window->size(), QSize(800, 650));
    QCOMPARE(again.window->selectedDesign(), 3);
}

// A 1920 x 1080 screen at twice the size leaves 960 x 540, less a panel and
// the window's title bar: the window can be made that small, every button
// of its side reachable, and the notice bar shown.
void TestLibraryWindow::windowFitsAScreenAtTwiceTheSize() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s));
    f.chosenFiles.push_back(f.file(u"page.HTM"_s));
    f.action(u"savePageAction"_s)->trigger(); // the notice bar shows where it went
    const QSize room(960, 540 - 48);
    const QSize least = f.window->minimumSize().expandedTo(f.window->minimumSizeHint());
    QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
             qPrintable(u"%1 x %2"_s.arg(least.width()).arg(least.height())));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->resize(room.boundedTo(QSize(800, 800)));
    QTest::qWait(50);
    for (const QString& name : {u"deleteButton"_s, u"importJsonButton"_s, u"noticeBar"_s}) {
        auto* widget = f.window->findChild<QWidget*>(name);
        QVERIFY2(widget && widget->isVisible(), qPrintable(name));
        const QRect inWindow(widget->mapTo(f.window.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(f.window->rect().contains(inWindow),
                 qPrintable(name + u": %1,%2 %3x%4"_s.arg(inWindow.x())
                                       .arg(inWindow.y())
                                       .arg(inWindow.width())
                                       .arg(inWindow.height())));
    }
}

// What the program's start sets before the window: the name its settings
// and state go under, the desktop file of its icon, text-only dialog
// buttons and the window's face.
void TestLibraryWindow::applicationIsSetUpForTheLibrary() {
    const QString name = QApplication::style()->name();
    const QFont font = QApplication::font();
    const QString applicationName = QCoreApplication::applicationName();
    // The style of a desktop whose dialog buttons carry icons (GNOME, KDE).
    QApplication::setStyle(new IconsOnDialogButtons(QStyleFactory::create(name)));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 1);
    cv::library::setUpLibraryApplication(*qApp);
    QCOMPARE(QCoreApplication::applicationName(), u"cv-library"_s);
    QCOMPARE(QGuiApplication::desktopFileName(), u"cv-library"_s);
    QCOMPARE(QApplication::font().family(), u"DejaVu Sans"_s);
    QCOMPARE(QApplication::font().pointSizeF(), font.pointSizeF());
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QApplication::setStyle(QStyleFactory::create(name));
    QApplication::setFont(font);
    QCoreApplication::setApplicationName(applicationName);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    cv::installArabicTranslation(app);
    TestLibraryWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_library_window.moc"
