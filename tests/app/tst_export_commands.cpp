// Exporting from the window: the HTML menu and the design chooser, the
// refusals, the page's name and place, bad owner names, a folder that cannot
// be written, and the start of the browser.
#include "platform/text.h"
#include "support/planted_files.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStringEncoder>

using namespace cv;
using cvtest::entriesOf;
using cvtest::readFile;

namespace {

const QString kIncomplete = QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة البيانات كاملة");
const QString kNoName = QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة");

// The page file that design `design` gives for the sample CV: the expected
// page text in windows-1256 (by Qt's own converter), the one character of
// the sample outside the code page written as its numeric reference.
QByteArray expectedSamplePage(int design) {
    QString text = cvtest::readUtf8File(QStringLiteral("full_cv_design%1.html").arg(design + 1));
    text.replace(QStringLiteral("📚"), QStringLiteral("&#128218;"));
    QStringEncoder encoder("windows-1256");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.size() != text.size())
        qFatal("the expected page is not all windows-1256");
    return bytes;
}

} // namespace

class TestExportCommands : public QObject {
    Q_OBJECT
private slots:
    void menuItemsWriteTheirDesign_data();
    void menuItemsWriteTheirDesign();
    void menuItemAndThumbnailGiveTheSamePage();
    void separatorItemExportsNothing();
    void refusals_data();
    void refusals();
    void pageNameAndReplacement();
    void exportLeavesTheStoreAlone();
    void unusableOwnerNames_data();
    void unusableOwnerNames();
    void directionControlsInTheOwnerName_data();
    void directionControlsInTheOwnerName();
    void folderThatCannotBeWritten();
    void pageNameTakenByANamedPipe();
    void browserGetsThePathAsOneArgument();
    void pathShownWhenNoBrowserStarts_data();
    void pathShownWhenNoBrowserStarts();
    void charactersOutsideTheCodePage();
    void plantedPageLinkIsReplaced();
};

void TestExportCommands::menuItemsWriteTheirDesign_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("design");
    QTest::newRow("menu item 2") << "menu" << 2 << 0;
    QTest::newRow("menu item 4") << "menu" << 4 << 1;
    QTest::newRow("menu item 6") << "menu" << 6 << 2;
    QTest::newRow("thumbnail 0") << "thumbnail" << 0 << 0;
    QTest::newRow("thumbnail 1") << "thumbnail" << 1 << 1;
    QTest::newRow("thumbnail 2") << "thumbnail" << 2 << 2;
    QTest::newRow("title 0") << "title" << 0 << 0;
    QTest::newRow("title 1") << "title" << 1 << 1;
    QTest::newRow("title 2") << "title" << 2 << 2;
}

void TestExportCommands::menuItemsWriteTheirDesign() {
    QFETCH(QString, entry);
    QFETCH(int, index);
    QFETCH(int, design);
    WindowFixture f;
    // The sample CV typed into the window; the page carries the window's
    // own captions, so a wrong caption on screen shows in the page.
    f.window->setScreen(cvtest::loadFixture(QStringLiteral("full_cv.fields")));
    if (entry == QStringLiteral("menu")) {
        f.action(QStringLiteral("CV_SaveAs_HTML_Tasmim(%1)").arg(index))->trigger();
    } else {
        const QString control = entry == QStringLiteral("thumbnail") ? QStringLiteral("Style_Pic")
                                                                     : QStringLiteral("Style_Titl");
        QTest::mouseClick(f.find<QWidget>(QStringLiteral("%1(%2)").arg(control).arg(index)),
                          Qt::LeftButton);
    }
    QVERIFY(f.messages.empty());
    const QString path = f.file(QStringLiteral("عـلي أحمد: Ali Ahmad%1.HTM").arg(design + 1));
    QCOMPARE(f.window->htmlFilePath(), path);
    QCOMPARE(readFile(path), expectedSamplePage(design));
    QCOMPARE(entriesOf(f.folder()).size(), 2); // the page and the data file
}

void TestExportCommands::menuItemAndThumbnailGiveTheSamePage() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("ليلى"));
    const QString path = f.file(QStringLiteral("ليلى2.HTM"));
    f.action("CV_SaveAs_HTML_Tasmim(4)")->trigger();
    const QByteArray fromMenu = readFile(path);
    QVERIFY(!fromMenu.isEmpty());
    QVERIFY(QFile::remove(path));
    f.window->Style_Pic_Click(1);
    QCOMPARE(readFile(path), fromMenu);
}

void TestExportCommands::separatorItemExportsNothing() {
    WindowFixture f;
    f.fillCompleteCv();
    f.window->CV_SaveAs_HTML_Tasmim_Click(0);
    QVERIFY(f.messages.empty());
    QCOMPARE(entriesOf(f.folder()), QStringList{"CVDat.MRV"});
}

void TestExportCommands::refusals_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("otherCharacters");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("showsPage2");
    QTest::newRow("99 characters") << "abc" << 96 << kIncomplete << false;
    QTest::newRow("name of two letters") << "  عل " << 200 << kNoName << true;
}

void TestExportCommands::refusals() {
    QFETCH(QString, owner);
    QFETCH(int, otherCharacters);
    QFETCH(QString, message);
    QFETCH(bool, showsPage2);
    WindowFixture f;
    // A page of the same name that is already there is left alone.
    const QString trimmed = owner.trimmed();
    QFile old(f.file(trimmed + QStringLiteral("1.HTM")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old page");
    old.close();
    f.text1(6)->setText(owner);
    f.text1(24)->setText(QString(otherCharacters, u'x'));
    f.action("CV_SaveAs_HTML_Tasmim(2)")->trigger();
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].text, message);
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QCOMPARE(f.messages[0].title, Creat_CV::applicationTitle());
    QCOMPARE(f.beeps, 0);
    QCOMPARE(readFile(old.fileName()), QByteArray("old page"));
    QCOMPARE(entriesOf(f.folder()).size(), 2);
    QCOMPARE(f.page(2)->isEnabled(), showsPage2);
    if (showsPage2)
        QCOMPARE(QApplication::focusWidget(), f.text1(6));
}

void TestExportCommands::pageNameAndReplacement() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("   Ali  Hassan   "));
    f.window->Write_Data_2HTML_Files(1);
    f.window->Write_Data_2HTML_Files(0);
    QVERIFY(QFile::exists(f.file("Ali  Hassan2.HTM")));
    QVERIFY(QFile::exists(f.file("Ali  Hassan1.HTM")));
    f.text1(8)->setText(QStringLiteral("Egyptian"));
    f.window->Write_Data_2HTML_Files(0);
    QVERIFY(readFile(f.file("Ali  Hassan1.HTM")).contains("Egyptian"));
    QVERIFY(!readFile(f.file("Ali  Hassan2.HTM")).contains("Egyptian"));
    QCOMPARE(entriesOf(f.folder()).size(), 3);
}

void TestExportCommands::exportLeavesTheStoreAlone() {
    WindowFixture f;
    f.fillCompleteCv();
    f.window->Write_Data_2HTML_Files(2);
    QCOMPARE(QFileInfo(f.file("CVDat.MRV")).size(), 0);
    QCOMPARE(f.window->curCvRecNo(), 0L);
    QVERIFY(!f.action("CVOpens(0)")->isEnabled());
}

void TestExportCommands::unusableOwnerNames_data() {
    QTest::addColumn<QString>("owner");
    QTest::newRow("slash") << "../../etc/x";
    QTest::newRow("backslash") << "a\\b\\c";
    QTest::newRow("two dots") << "..";
    QTest::newRow("dot and spaces") << "  .  ";
    QTest::newRow("too long") << QString(200, u'م');
    QTest::newRow("line feed") << "ab\ncd";
    QTest::newRow("escape") << QStringLiteral("علي\x1b[31m");
    QTest::newRow("delete") << QStringLiteral("Ali\x7f");
    QTest::newRow("right-to-left override") << QStringLiteral("abc\u202EMTH.exe");
    QTest::newRow("first strong isolate") << QStringLiteral("علي \u2068Ali\u2069");
}

void TestExportCommands::unusableOwnerNames() {
    QFETCH(QString, owner);
    QTemporaryDir outer;
    const QString folder = outer.path() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    WindowFixture f(folder);
    f.fillCompleteCv(QStringLiteral("اسم مؤقت"));
    f.text1(6)->setText(owner);
    f.text1(24)->setText(QString(120, u'x'));
    f.window->PCmd_Click(4);
    f.window->Write_Data_2HTML_Files(0);
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    // A name of fewer than 3 characters is refused as no name; any other,
    // as no file name, with the reasons on a line of their own.
    const QString expected =
        cv::trimSpaces(owner).size() < 3
            ? QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة")
            : QStringLiteral("لايمكن الاستمرار !!!    اسم صاحب السيرة لا يصلح اسماً لملف الصفحة\r("
                             "لا يكون \".\" أو \"..\"");
    QVERIFY2(f.messages[0].text.startsWith(expected), qPrintable(f.messages[0].text));
    QVERIFY(f.page(2)->isEnabled());
    QCOMPARE(entriesOf(folder), (QStringList{"CVDat.MRV", "sub"}));
    QCOMPARE(entriesOf(outer.path()), QStringList{"program"});
    QVERIFY(entriesOf(folder + QStringLiteral("/sub")).isEmpty());
    QVERIFY(f.started.empty());
}

// A named pipe at the page's name is no page to replace: the export says so
// and leaves it, and no browser is started.
void TestExportCommands::pageNameTakenByANamedPipe() {
    WindowFixture f;
    const QString page = f.file(QStringLiteral("Sami1.HTM"));
    QVERIFY(cvtest::plantNode(cvtest::Planted::Fifo, page));
    f.fillCompleteCv(QStringLiteral("Sami"));
    {
        cvtest::FifoWatch watch(page);
        f.window->Write_Data_2HTML_Files(0);
        QVERIFY2(!watch.rescued(), "the export waited on the named pipe");
    }
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QCOMPARE(f.messages[0].text,
             QStringLiteral("تعذر حفظ الصفحة:\r") + QDir::toNativeSeparators(page) +
                 QStringLiteral("\rit is a named pipe (FIFO), not a regular file"));
    QVERIFY(cvtest::nodeStands(cvtest::Planted::Fifo, page));
    QVERIFY(f.started.empty());
}

void TestExportCommands::folderThatCannotBeWritten() {
    QTemporaryDir outer;
    const QString folder = outer.path() + QStringLiteral("/missing");
    WindowFixture f(folder);
    f.fillCompleteCv(QStringLiteral("Omar"));
    f.window->Write_Data_2HTML_Files(2);
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QVERIFY(f.messages[0].text.contains(folder + QStringLiteral("/Omar3.HTM")));
    QVERIFY(f.started.empty());
    QVERIFY(f.window->isVisible());
    QVERIFY(!QFileInfo::exists(folder));
}

void TestExportCommands::browserGetsThePathAsOneArgument() {
    QTemporaryDir dir;
    const QString browser = dir.path() + QStringLiteral("/browser.exe");
    QFile program(browser);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    setBrowserProgram(browser);
    WindowFixture f;
    const QString owner = QStringLiteral("Ali \"x\" & y; rm -rf ~");
    f.fillCompleteCv(owner);
    f.window->Write_Data_2HTML_Files(1);
    setBrowserProgram(QString());
    QCOMPARE(f.started.size(), size_t(1));
    QCOMPARE(f.started[0].program, browser);
    QCOMPARE(f.started[0].arguments,
             QStringList{QDir::toNativeSeparators(f.file(owner + QStringLiteral("2.HTM")))});
}

void TestExportCommands::pathShownWhenNoBrowserStarts_data() {
    QTest::addColumn<QString>("entry"); // "menu" or "thumbnail"
    QTest::addColumn<bool>("browserThere");
    QTest::addColumn<bool>("starts");
    for (const QString& entry : {QStringLiteral("menu"), QStringLiteral("thumbnail")}) {
        const QByteArray from = ", from the " + entry.toUtf8();
        QTest::newRow("no browser program" + from) << entry << false << false;
        QTest::newRow("a browser that fails to start" + from) << entry << true << false;
        QTest::newRow("a browser that starts" + from) << entry << true << true;
    }
}

// The page is written whether or not a browser shows it; where none starts
// (its program missing, or it would not start), one message says so with
// the page's path kept left to right, so that the user can open it by hand.
// A browser that starts brings no message.
void TestExportCommands::pathShownWhenNoBrowserStarts() {
    QFETCH(QString, entry);
    QFETCH(bool, browserThere);
    QFETCH(bool, starts);
    QTemporaryDir dir;
    const QString browser = dir.path() + QStringLiteral("/browser");
    if (browserThere) {
        QFile program(browser);
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    setBrowserProgram(browser);
    WindowFixture f;
    setProgramStarter([&f, starts](const QString& program, const QStringList& arguments) {
        f.started.push_back({program, arguments, {}});
        return starts;
    });
    f.fillCompleteCv(QStringLiteral("Sami"));
    if (entry == QStringLiteral("menu"))
        f.action("CV_SaveAs_HTML_Tasmim(2)")->trigger();
    else
        QTest::mouseClick(f.find<QWidget>(QStringLiteral("Style_Pic(0)")), Qt::LeftButton);
    setBrowserProgram(QString());
    const QString page = f.file("Sami1.HTM");
    QVERIFY(QFile::exists(page));
    QCOMPARE(f.started.size(), size_t(browserThere ? 1 : 0));
    if (starts) {
        QVERIFY(f.messages.empty());
        return;
    }
    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].title, QStringLiteral("تصميم السيرة الذاتية"));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    QCOMPARE(f.messages[0].text,
             QStringLiteral("حُفظت الصفحة، ولكن تعذر تشغيل المتصفح لعرضها. يمكنك فتحها بنفسك "
                            "من:\r\u2066") +
                 QDir::toNativeSeparators(page) + QStringLiteral("\u2069"));
}

void TestExportCommands::charactersOutsideTheCodePage() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("نور <b>&"));
    f.text1(21)->setText(QStringLiteral("قراءة 😀 Ž"));
    f.window->Write_Data_2HTML_Files(0);
    const QByteArray page = readFile(f.file("نور <b>&1.HTM"));
    QVERIFY(page.contains("\xE4\xE6\xD1 <b>&</TITLE>\r\n"));
    QVERIFY(page.contains("\xDE\xD1\xC7\xC1\xC9 &#128512; &#381;\r\n"));
    QVERIFY(!page.contains('\x1A'));
    QVERIFY(page.endsWith("</body></html>\r\n"));
}

// A link planted at the page's name does not carry the export out of the
// program folder: the page takes the link's place, the target is untouched.
void TestExportCommands::plantedPageLinkIsReplaced() {
#ifdef Q_OS_UNIX
    QTemporaryDir outer;
    const QString folder = outer.path() + QStringLiteral("/program");
    const QString outside = outer.path() + QStringLiteral("/outside");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(outside));
    {
        QFile victim(outside + QStringLiteral("/victim.txt"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("keep me\n");
    }
    const QString page = folder + QStringLiteral("/Sami2.HTM");
    QVERIFY(QFile::link(QStringLiteral("../outside/victim.txt"), page));

    WindowFixture f(folder);
    f.fillCompleteCv(QStringLiteral("Sami"));
    f.window->CV_SaveAs_HTML_Tasmim_Click(4);
    QVERIFY(f.messages.empty());
    QVERIFY(!QFileInfo(page).isSymLink());
    const QByteArray written = readFile(page);
    QVERIFY(written.startsWith("<HTML><HEAD><TITLE>"));
    QVERIFY(written.endsWith("</body></html>\r\n"));
    QCOMPARE(readFile(outside + QStringLiteral("/victim.txt")), QByteArray("keep me\n"));
    QCOMPARE(entriesOf(outside), QStringList{"victim.txt"});
    QCOMPARE(entriesOf(folder), (QStringList{"CVDat.MRV", "Sami2.HTM"}));
#else
    QSKIP("needs symbolic links");
#endif
}

void TestExportCommands::directionControlsInTheOwnerName_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("usable");
    QTest::newRow("right-to-left mark") << QStringLiteral("علي\u200F Ali") << true;
    QTest::newRow("left-to-right mark") << QStringLiteral("Ali\u200E علي") << true;
    QTest::newRow("right-to-left override") << QStringLiteral("abc\u202EMTH.exe") << false;
    QTest::newRow("left-to-right embedding") << QStringLiteral("\u202AAli") << false;
    QTest::newRow("pop directional isolate") << QStringLiteral("Ali\u2069 علي") << false;
}

// The marks that Arabic text uses name a page; the direction controls, which
// would make the page's name show as another, are refused, and the reasons
// line of the message names them.
void TestExportCommands::directionControlsInTheOwnerName() {
    QFETCH(QString, owner);
    QFETCH(bool, usable);
    WindowFixture f;
    f.fillCompleteCv(owner);
    f.window->Write_Data_2HTML_Files(0);
    if (usable) {
        QVERIFY(f.messages.empty());
        QStringList expected{"CVDat.MRV", owner + QStringLiteral("1.HTM")};
        expected.sort();
        QStringList found = entriesOf(f.folder());
        found.sort();
        QCOMPARE(found, expected);
        return;
    }
    QCOMPARE(f.messages.size(), size_t(1));
    const QStringList lines = f.messages[0].text.split(u'\r');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0],
             QStringLiteral("لايمكن الاستمرار !!!    اسم صاحب السيرة لا يصلح اسماً لملف الصفحة"));
    QVERIFY2(lines[1].contains(QStringLiteral("محرف توجيه للنص من U+202A إلى U+202E ومن U+2066 إلى "
                                              "U+2069")),
             qPrintable(lines[1]));
    QCOMPARE(entriesOf(f.folder()), QStringList{"CVDat.MRV"});
}

QTEST_MAIN(TestExportCommands)
#include "tst_export_commands.moc"
