// The library window with its preview (Qt WebEngine) and its PDFs
// (cvtool-pdf): what the view is handed, what it shows in place of a refused
// page, when WebEngine is loaded, and the PDF file.
#include "library_fixture.h"

#include "export/page_designs.h"
#include "library/form/cv_form.h"
#include "library/library_application.h"
#include "library/library_texts.h"
#include "library/page_preview.h"
#include "platform/arabic_ui.h"
#include "store/cv_datafile.h"
#include "store/shared_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtMath>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using libtest::completeRecord;
using libtest::LibraryFixture;
using libtest::nameOnlyRecord;
using libtest::readAll;

namespace txt = cv::library::txt;

namespace {

const QString kHelpers = QStringLiteral(CV_BUILD_DIR);

bool webEngineLoaded() {
    return readAll(u"/proc/self/maps"_s).contains("libQt6WebEngineCore");
}

// Waits for the next page the preview loads.
bool waitForLoad(QSignalSpy& spy) {
    return spy.wait(60'000) && spy.last().at(0).toBool();
}

// The page object of the view (a QWebEnginePage, reached by its class name
// so that the test loads no WebEngine library of its own before the
// window does), for its scrollPosition.
QObject* pageOfView(QWidget* view) {
    for (QObject* child : view->findChildren<QObject*>())
        if (child->inherits("QWebEnginePage"))
            return child;
    return nullptr;
}

QString withoutDirectionMarks(QString text) {
    for (char16_t mark = 0x202A; mark <= 0x202E; ++mark)
        text.remove(QChar(mark));
    return text;
}

} // namespace

class TestLibraryPreview : public QObject {
    Q_OBJECT
private slots:
    void webEngineStartsOnlyOnceTheWindowIsShown();
    void previewIsHandedThePageOfCvtool_data();
    void previewIsHandedThePageOfCvtool();
    void previewShowsWhyThereIsNoPage_data();
    void previewShowsWhyThereIsNoPage();
    void savePdfWritesAnA4PdfWithTheCvsWords();
    void tabPassesThePreviewBy_data();
    void tabPassesThePreviewBy();
    void printSendsTheShownPageToThePrinter_data();
    void printSendsTheShownPageToThePrinter();
    void previewNamesADataFileThatCannotBeRead();
    void printedSheetHasNoFrame_data();
    void printedSheetHasNoFrame();
    void printToFileWritesThePdfWithTheCvsWords_data();
    void printToFileWritesThePdfWithTheCvsWords();
    void previewFollowsTheTypingInItsPlace();
};

void TestLibraryPreview::webEngineStartsOnlyOnceTheWindowIsShown() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s), kHelpers);
    QCOMPARE(f.list()->topLevelItemCount(), 1);
    QVERIFY(!f.window->preview());
    QVERIFY(!webEngineLoaded());
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->show();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->preview(), 30'000);
    QVERIFY(webEngineLoaded());
    // The first stored CV is selected and previewed.
    QVERIFY(waitForLoad(loaded));
    QCOMPARE(f.window->selectedNumber(), qsizetype(1));
    const auto expected =
        libtest::cvtool(f.folder(), {u"page"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, u"-"_s});
    QCOMPARE(f.window->preview()->shownBytes(), expected.out);
}

void TestLibraryPreview::previewIsHandedThePageOfCvtool_data() {
    QTest::addColumn<int>("design");
    for (const cv::html::PageDesign& design : cv::html::pageDesigns())
        QTest::addRow("design %d", design.number) << design.number;
}

void TestLibraryPreview::previewIsHandedThePageOfCvtool() {
    QFETCH(int, design);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s), kHelpers);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->startPreview();
    QVERIFY(f.window->preview());
    QVERIFY(waitForLoad(loaded));
    f.window->selectNumber(2);
    f.window->selectDesign(design);
    QVERIFY(waitForLoad(loaded));
    const auto expected = libtest::cvtool(
        f.folder(), {u"page"_s, u"2"_s, u"--design"_s, QString::number(design), u"-o"_s, u"-"_s});
    QCOMPARE(expected.status, 0);
    QCOMPARE(f.window->preview()->shownBytes(), expected.out);
}

void TestLibraryPreview::previewShowsWhyThereIsNoPage_data() {
    QTest::addColumn<QByteArray>("dataFile");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("hint");
    QTest::newRow("incomplete") << nameOnlyRecord(u"أحمد علي"_s)
                                << txt::kRefusalIncomplete.toString()
                                << txt::kRefusalHint.toString();
    QTest::newRow("no owner name")
        << cv::recordFromScreen([] {
               cv::CvScreen s = libtest::completeScreen(u"أح"_s);
               return s;
           }())
               .toBytes()
        << txt::kRefusalNoOwner.toString() << txt::kRefusalHint.toString();
    QTest::newRow("a name that names no file") << completeRecord(u"أحمد/علي"_s)
                                               << txt::kRefusalNotAFileName.toString() + u' ' +
                                                      cv::msg::kOwnerNotAFileNameReasons.toString()
                                               << txt::kRefusalRenameHint.toString();
    QTest::newRow("no CV stored") << QByteArray() << txt::kEmptyStore.toString() << QString();
}

void TestLibraryPreview::previewShowsWhyThereIsNoPage() {
    QFETCH(QByteArray, dataFile);
    QFETCH(QString, reason);
    QFETCH(QString, hint);
    LibraryFixture f(dataFile, kHelpers);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->startPreview();
    QVERIFY(waitForLoad(loaded));
    const QByteArray shown = f.window->preview()->shownBytes();
    QVERIFY2(shown.contains(reason.toHtmlEscaped().toUtf8()), shown.constData());
    QVERIFY2(shown.contains(hint.toHtmlEscaped().toUtf8()), shown.constData());
    QVERIFY(shown.contains("charset=\"utf-8\""));
    // A whole page of its own, in standards mode: nothing stands before it.
    QVERIFY2(shown.startsWith("<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">"),
             shown.left(80).constData());
}

void TestLibraryPreview::savePdfWritesAnA4PdfWithTheCvsWords() {
    LibraryFixture f(completeRecord(u"أحمد علي"_s), kHelpers);
    const QString target = f.file(u"cv.pdf"_s);
    f.chosenFiles.push_back(target);
    QSignalSpy finished(f.window.get(), &cv::library::CvLibrary::pdfFinished);
    f.action(u"savePdfAction"_s)->trigger();
    QVERIFY(finished.wait(120'000));
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(f.lastMessage()));
    // The dialog offered the name of the file cvtool pdf writes by default.
    QCOMPARE(QFileInfo(f.fileRequests.at(0).suggested).fileName(), u"أحمد علي1.pdf"_s);
    const auto info = libtest::runProgram(u"pdfinfo"_s, {target});
    QCOMPARE(info.status, 0);
    const auto size = QRegularExpression(u"Page size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)"_s)
                          .match(QString::fromUtf8(info.out));
    QVERIFY2(size.hasMatch(), info.out.constData());
    QVERIFY(qAbs(size.captured(1).toDouble() - 595.28) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 841.89) < 1);
    const auto text = libtest::runProgram(u"pdftotext"_s, {target, u"-"_s});
    QCOMPARE(text.status, 0);
    const QString words = withoutDirectionMarks(QString::fromUtf8(text.out)).remove(u' ');
    for (const QString& word : {u"أحمدعلي"_s, u"4821"_s, u"2012"_s})
        QVERIFY2(words.contains(word), qPrintable(word));
    QCOMPARE(f.window->findChild<QLabel*>(u"noticePath"_s)->text(),
             QDir::toNativeSeparators(target));
}

// Print, with a PDF file in place of the printer that the dialog would give:
// the page on screen goes to the printer on A4 paper and the window says it
// was printed; a cancelled dialog prints nothing and says nothing.
void TestLibraryPreview::printSendsTheShownPageToThePrinter_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("lastPage"); // of the range chosen from page 1; 0: all
    QTest::addColumn<QByteArray>("pages");
    QTest::newRow("printed") << true << 0 << QByteArray("2");
    QTest::newRow("the first page only") << true << 1 << QByteArray("1");
    QTest::newRow("dialog cancelled") << false << 0 << QByteArray();
}

void TestLibraryPreview::printSendsTheShownPageToThePrinter() {
    QFETCH(bool, accepted);
    QFETCH(int, lastPage);
    QFETCH(QByteArray, pages);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s), kHelpers);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->startPreview();
    QVERIFY(waitForLoad(loaded));
    f.window->selectNumber(2);
    QVERIFY(waitForLoad(loaded));
    const QString target = f.file(u"printed.pdf"_s);
    // The PDF on its way to the printer is a whole copy of the CV: it is
    // made in the program's own folder, readable by the user alone, never
    // in the shared temporary folder, and goes once the print has ended.
    const QString scratch = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                            u"/cv-designer-tmp"_s;
    const QString ours = u"print-%1-"_s.arg(QCoreApplication::applicationPid());
    const auto workFolders = [&] {
        QStringList found;
        for (const QString& name : QDir(scratch).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (name.startsWith(ours))
                found << name;
        return found;
    };
    QStringList during;
    QFile::Permissions duringPermissions;
    std::vector<QWidget*> asked;
    QPageLayout offered;
    f.window->preview()->setPrinterChooser([&](QPrinter& printer, QWidget* parent) {
        asked.push_back(parent);
        during = workFolders();
        if (during.size() == 1)
            duringPermissions = QFile::permissions(scratch + u'/' + during.at(0));
        offered = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        if (lastPage > 0)
            printer.setFromTo(1, lastPage);
        return accepted ? cv::library::PagePreview::PrinterChoice::Printer
                        : cv::library::PagePreview::PrinterChoice::Cancelled;
    });
    f.action(u"printAction"_s)->trigger();
    QCOMPARE(asked, std::vector<QWidget*>{f.window.get()});
    QCOMPARE(during.size(), 1);
    QCOMPARE(duringPermissions & 0x0777, QFile::Permissions(0x0700));
    // The dialog is offered A4 upright with margins of 15 mm, as the PDF.
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
    QCOMPARE(offered.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    auto* notice = f.window->findChild<QLabel*>(u"noticeText"_s);
    if (!accepted) {
        QTest::qWait(500);
        QVERIFY(!QFile::exists(target));
        QVERIFY(f.messages.empty());
        QVERIFY(!notice->text().contains(txt::kPrinted));
        QCOMPARE(workFolders(), QStringList());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(notice->text().contains(txt::kPrinted), 60'000);
    QVERIFY(f.messages.empty());
    QCOMPARE(workFolders(), QStringList());
    const auto info = libtest::runProgram(u"pdfinfo"_s, {target});
    QCOMPARE(info.status, 0);
    QVERIFY2(info.out.contains("(A4)"), info.out.constData());
    QVERIFY2(QRegularExpression(u"\\nPages: +%1\\n"_s.arg(QString::fromLatin1(pages)))
                 .match(QString::fromUtf8(info.out))
                 .hasMatch(),
             info.out.constData());
    // The printer is handed pictures of the sheets, not text: the first one
    // carries ink, and all of it within the 15 mm margins of the PDF (a
    // sheet drawn larger than the paper loses its edges).
    const QString picture = f.file(u"page"_s);
    QCOMPARE(
        libtest::runProgram(u"pdftoppm"_s, {u"-r"_s, u"20"_s, u"-gray"_s, u"-f"_s, u"1"_s, u"-l"_s,
                                            u"1"_s, u"-singlefile"_s, target, picture})
            .status,
        0);
    const QImage page(picture + u".pgm"_s);
    QVERIFY(!page.isNull());
    int ink = 0;
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                ++ink;
                inked |= QRect(x, y, 1, 1);
            }
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
    const double pixelsPerMm = page.width() / 210.0;
    const QRect margins(QPoint(qFloor(14 * pixelsPerMm), qFloor(14 * pixelsPerMm)),
                        QPoint(qCeil(196 * pixelsPerMm), qCeil(283 * pixelsPerMm)));
    QVERIFY2(margins.contains(inked),
             qPrintable(u"ink from (%1, %2) to (%3, %4) of %5 x %6"_s.arg(inked.left())
                            .arg(inked.top())
                            .arg(inked.right())
                            .arg(inked.bottom())
                            .arg(page.width())
                            .arg(page.height())));
}

// A named pipe at the data file's name: the preview says so once it is up,
// not that no CV was saved yet.
void TestLibraryPreview::previewNamesADataFileThatCannotBeRead() {
    QTemporaryDir dir;
    const QString path = cv::CvDataFile::pathInFolder(dir.path());
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    cv::library::CvLibrary window(dir.path(), kHelpers);
    QSignalSpy loaded(&window, &cv::library::CvLibrary::previewLoaded);
    window.startPreview();
    QVERIFY(waitForLoad(loaded));
    const QString shown = QString::fromUtf8(window.preview()->shownBytes());
    QVERIFY2(shown.contains(txt::kCannotReadStore.toString().toHtmlEscaped()) &&
                 shown.contains(cv::msg::kKindFifo.toString().toHtmlEscaped()) &&
                 !shown.contains(txt::kEmptyStore.toString().toHtmlEscaped()),
             qPrintable(shown));
}

// The sheets the printer gets look like the PDF of the same page: where the
// page leaves the paper blank (beside a design's own box) the sheet stays
// blank too, with no grey frame along its right and bottom edges.
void TestLibraryPreview::printedSheetHasNoFrame_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 1;
    QTest::newRow("design 5") << 5;
}

void TestLibraryPreview::printedSheetHasNoFrame() {
    QFETCH(int, design);
    LibraryFixture f(completeRecord(u"أحمد علي"_s), kHelpers);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->startPreview();
    QVERIFY(waitForLoad(loaded));
    if (design != 1) { // the design of a first start
        f.window->selectDesign(design);
        QVERIFY(waitForLoad(loaded));
    }
    const QString printed = f.file(u"printed.pdf"_s);
    f.window->preview()->setPrinterChooser([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return cv::library::PagePreview::PrinterChoice::Printer;
    });
    f.action(u"printAction"_s)->trigger();
    auto* notice = f.window->findChild<QLabel*>(u"noticeText"_s);
    QTRY_VERIFY_WITH_TIMEOUT(notice->text().contains(txt::kPrinted), 60'000);
    const QString made = f.file(u"made.pdf"_s);
    QCOMPARE(libtest::cvtool(f.folder(), {u"pdf"_s, u"1"_s, u"--design"_s, QString::number(design),
                                          u"-o"_s, made})
                 .status,
             0);
    const auto sheet = [&](const QString& pdf) {
        const QString picture = pdf + u"-sheet"_s;
        const auto run =
            libtest::runProgram(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-gray"_s, u"-f"_s, u"1"_s,
                                                u"-l"_s, u"1"_s, u"-singlefile"_s, pdf, picture});
        return run.status == 0 ? QImage(picture + u".pgm"_s) : QImage();
    };
    const QImage want = sheet(made);
    const QImage got = sheet(printed);
    QVERIFY(!want.isNull() && !got.isNull());
    QCOMPARE(got.size(), want.size());
    // The right band from 180 mm and the bottom band from 270 mm: where the
    // PDF is blank the sheet is too (a little noise of the picture aside).
    // A pixel counts as blank when the PDF is white all round it (the
    // sheet's picture may set a letter's edge a pixel over).
    const auto blankAround = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (want.rect().contains(p) && qGray(want.pixel(p)) < 250)
                    return false;
            }
        return true;
    };
    const double pixelsPerMm = want.width() / 210.0;
    int darker = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if ((x >= 180 * pixelsPerMm || y >= 270 * pixelsPerMm) &&
                qGray(got.pixel(x, y)) < 225 && blankAround(x, y))
                ++darker;
    QVERIFY2(darker < 5, qPrintable(QString::number(darker)));
}

void TestLibraryPreview::printToFileWritesThePdfWithTheCvsWords_data() {
    QTest::addColumn<QString>("name"); // of the file the dialog chose, in the program folder
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("systemDialog"); // Qt's own print dialog, not its stand-in
    QTest::newRow("a PDF file") << u"printed.pdf"_s << true << false;
    QTest::newRow("the data file") << u"CVDat.MRV"_s << false << false;
    QTest::newRow("a PDF file chosen in the print dialog") << u"printed.pdf"_s << true << true;
}

// The print dialog's "print to file" gives the PDF Save as PDF gives, whose
// words a text tool reads back, not pictures of the sheets; and never over
// the folder's data file.
void TestLibraryPreview::printToFileWritesThePdfWithTheCvsWords() {
    QFETCH(QString, name);
    QFETCH(bool, written);
    QFETCH(bool, systemDialog);
    if (systemDialog && !QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has printers: the dialog would print on one");
    const QByteArray data = completeRecord(u"أحمد علي"_s);
    LibraryFixture f(data, kHelpers);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->startPreview();
    QVERIFY(waitForLoad(loaded));
    const QString target = f.file(name);
    bool dialogSeen = false;
    QString documentName;
    if (systemDialog) {
        // The dialog's own file field, as the user types into it; on a
        // machine without printers "print to file" is its one choice.
        const auto fillIn = [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            auto* field = dialog ? dialog->findChild<QLineEdit*>(u"filename"_s) : nullptr;
            if (!field)
                return false;
            dialogSeen = true;
            field->setText(target);
            dialog->accept();
            return true;
        };
        auto* poll = new QTimer(f.window.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, fillIn] {
            if (fillIn())
                poll->deleteLater();
        });
        poll->start(50);
    } else {
        f.window->preview()->setPrinterChooser([&](QPrinter& printer, QWidget*) {
            // The job's title, and the name a desktop's dialog offers.
            documentName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return cv::library::PagePreview::PrinterChoice::File;
        });
    }
    f.action(u"printAction"_s)->trigger();
    QCOMPARE(dialogSeen, systemDialog);
    if (!systemDialog)
        QCOMPARE(documentName, u"أحمد علي1"_s);
    auto* notice = f.window->findChild<QLabel*>(u"noticeText"_s);
    if (!written) {
        QTRY_VERIFY_WITH_TIMEOUT(!f.messages.empty(), 60'000);
        QCOMPARE(f.lastMessage().split(u'\n'),
                 (QStringList{u"لا يصلح هذا الاسم ملفاً للحفظ:"_s,
                              QChar(0x2066) + QDir::toNativeSeparators(target) + QChar(0x2069),
                              u"هذا ملف البيانات الذي تُحفظ فيه السير."_s}));
        QCOMPARE(readAll(f.dataPath()), data);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(notice->text() == u"حُفظ ملف PDF في:"_s, 60'000);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.window->findChild<QLabel*>(u"noticePath"_s)->text(),
             QDir::toNativeSeparators(target));
    const auto text = libtest::runProgram(u"pdftotext"_s, {target, u"-"_s});
    QCOMPARE(text.status, 0);
    const QString words = withoutDirectionMarks(QString::fromUtf8(text.out)).remove(u' ');
    for (const QString& word : {u"أحمدعلي"_s, u"4821"_s, u"2012"_s})
        QVERIFY2(words.contains(word), qPrintable(word));
    // Byte for byte what cvtool pdf makes of the same page, but for the
    // moment of its making.
    const QString made = f.file(u"made.pdf"_s);
    QCOMPARE(libtest::cvtool(f.folder(), {u"pdf"_s, u"1"_s, u"--design"_s, u"1"_s, u"-o"_s, made})
                 .status,
             0);
    const auto pdfText = [](const QString& pdf) {
        return libtest::runProgram(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out;
    };
    QCOMPARE(pdfText(target), pdfText(made));
}

// Tab goes round the window's controls and never stays in the page, which
// keeps Tab to itself once it has the focus; a click gives the page the
// focus (its keys scroll it), and Tab or Shift+Tab there leaves it.
void TestLibraryPreview::tabPassesThePreviewBy_data() {
    QTest::addColumn<bool>("fromThePage");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("disabled"); // a button turned off first
    QTest::addColumn<QString>("first");    // the control reached first, out of the page
    QTest::newRow("Tab round the window") << false << true << QString() << QString();
    QTest::newRow("Shift+Tab round the window") << false << false << QString() << QString();
    // The notice's buttons after the page are hidden: Tab passes them by.
    QTest::newRow("Tab out of a clicked page") << true << true << QString() << u"cvList"_s;
    // Before the page stand the tabs of the preview and of what a parser
    // reads, then the side's last button.
    QTest::newRow("Shift+Tab out of a clicked page")
        << true << false << QString() << u"previewTabBar"_s;
    QTest::newRow("Shift+Tab out of a clicked page, the last button off")
        << true << false << u"deleteButton"_s << u"previewTabBar"_s;
}

void TestLibraryPreview::tabPassesThePreviewBy() {
    QFETCH(bool, fromThePage);
    QFETCH(bool, forward);
    QFETCH(QString, disabled);
    QFETCH(QString, first);
    LibraryFixture f(completeRecord(u"أحمد علي"_s) + completeRecord(u"سارة خالد"_s), kHelpers);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->show();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(waitForLoad(loaded));
    QWidget* view = f.window->preview()->widget();
    if (!disabled.isEmpty())
        f.window->findChild<QWidget*>(disabled)->setEnabled(false);
    if (fromThePage) {
        QWidget* surface = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
        QTRY_VERIFY(QApplication::focusWidget() == view ||
                    view->isAncestorOf(QApplication::focusWidget()));
    } else {
        f.list()->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.list()));
    }
    QStringList visited;
    bool backToTheList = false;
    for (int i = 0; i < 12 && !backToTheList; ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        visited << now->objectName();
        QVERIFY2(now != view && !view->isAncestorOf(now), qPrintable(visited.join(u", "_s)));
        backToTheList = now == f.list();
    }
    QVERIFY2(backToTheList, qPrintable(visited.join(u", "_s)));
    if (!first.isEmpty())
        QCOMPARE(visited.value(0), first);
    // A control turned off is passed by.
    if (!disabled.isEmpty())
        QVERIFY2(!visited.contains(disabled), qPrintable(visited.join(u", "_s)));
}

int main(int argc, char* argv[]) {
    cv::library::prepareForPreview();
    QApplication app(argc, argv);
    cv::installArabicTranslation(app);
    TestLibraryPreview test;
    return QTest::qExec(&test, argc, argv);
}

// Typing in the form: once the keys pause the preview shows the draft's
// page, byte for byte the page the window makes of it, and stays at the
// place the user had scrolled to.
void TestLibraryPreview::previewFollowsTheTypingInItsPlace() {
    LibraryFixture f({}, kHelpers);
    const auto imported =
        libtest::cvtool(f.folder(), {u"import-json"_s, QStringLiteral(QT_TESTCASE_SOURCEDIR) +
                                                           u"/../cli/data/long_resume.json"_s});
    QCOMPARE(imported.status, 0);
    QSignalSpy loaded(f.window.get(), &cv::library::CvLibrary::previewLoaded);
    f.window->resize(1000, 700);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_COMPARE(f.list()->topLevelItemCount(), 1);
    f.window->selectNumber(1);
    f.window->selectDesign(5);
    QTRY_VERIFY_WITH_TIMEOUT(f.window->preview() &&
                                 f.window->preview()->shownBytes() == f.window->shownPage()->bytes,
                             60'000);
    QWidget* view = f.window->preview()->widget();
    QObject* page = pageOfView(view);
    QVERIFY(page);
    // The user reads further down the page, with the mouse's wheel, once
    // the page has loaded (turns of the wheel before that are lost: they
    // are given again until the page has moved).
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().at(0).toBool(), 60'000);
    for (int tries = 0; tries < 30 && page->property("scrollPosition").toPointF().y() <= 200;
         ++tries) {
        QWidget* surface = view->focusProxy() ? view->focusProxy() : view;
        const QPointF middle = QRectF(surface->rect()).center();
        for (int i = 0; i < 5; ++i) {
            QWheelEvent wheel(middle, surface->mapToGlobal(middle), QPoint(0, -120),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(surface, &wheel);
        }
        QTest::qWait(300);
    }
    QVERIFY(page->property("scrollPosition").toPointF().y() > 200);
    QTest::qWait(200); // the last wheel's scroll lands
    const qreal place = page->property("scrollPosition").toPointF().y();
    auto* tabs = f.window->findChild<QTabWidget*>(u"sideTabs"_s);
    tabs->setCurrentIndex(1);
    auto* summary = f.window->form()->findChild<QWidget*>(u"person_summary"_s);
    QVERIFY(summary);
    summary->setFocus(Qt::OtherFocusReason);
    loaded.clear();
    for (const QChar c : u" مع فريق التوثيق"_s)
        QTest::sendKeyEvent(QTest::Click, summary, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QVERIFY(f.window->shownPage()->bytes.contains(u"مع فريق التوثيق"_s.toUtf8()));
    QTRY_COMPARE_WITH_TIMEOUT(f.window->preview()->shownBytes(), f.window->shownPage()->bytes,
                              10'000);
    // Loaded (maybe already), and back at the reader's place.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().at(0).toBool(), 60'000);
    QTRY_COMPARE_WITH_TIMEOUT(page->property("scrollPosition").toPointF().y(), place, 20'000);
}

#include "tst_library_preview.moc"
