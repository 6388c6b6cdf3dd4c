// Exporting from the window: the HTML menu and the design chooser, the
// refusals, the page's name and place, bad owner names, a folder that cannot
// be written, and the start of the browser.
#include "export/html_export.h"
#include "platform/codepage.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>

using namespace cv;

namespace {

const QString kIncomplete = QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة البيانات كاملة");
const QString kNoName = QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة");

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class ExportCommandsTest : public QObject {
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
    void folderThatCannotBeWritten();
    void browserGetsThePathAsOneArgument();
    void noBrowserNoStart();
    void charactersOutsideTheCodePage();
};

void ExportCommandsTest::menuItemsWriteTheirDesign_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("design");
    QTest::newRow("item 2") << 2 << 0;
    QTest::newRow("item 4") << 4 << 1;
    QTest::newRow("item 6") << 6 << 2;
}

void ExportCommandsTest::menuItemsWriteTheirDesign() {
    QFETCH(int, member);
    QFETCH(int, design);
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("أحمد علي"));
    f.action(QStringLiteral("CV_SaveAs_HTML_Tasmim(%1)").arg(member))->trigger();
    QVERIFY(f.messages.empty());
    const QString path = f.file(QStringLiteral("أحمد علي%1.HTM").arg(design + 1));
    QCOMPARE(f.window->htmlFilePath(), path);
    QCOMPARE(readFile(path), html::encodePage(html::designPage(design, f.window->screen())));
    QCOMPARE(filesIn(f.folder()).size(), 2); // the page and the data file
}

void ExportCommandsTest::menuItemAndThumbnailGiveTheSamePage() {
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

void ExportCommandsTest::separatorItemExportsNothing() {
    WindowFixture f;
    f.fillCompleteCv();
    f.window->CV_SaveAs_HTML_Tasmim_Click(0);
    QVERIFY(f.messages.empty());
    QCOMPARE(filesIn(f.folder()), QStringList{"CVDat.MRV"});
}

void ExportCommandsTest::refusals_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("otherCharacters");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("showsPage2");
    QTest::newRow("99 characters") << "abc" << 96 << kIncomplete << false;
    QTest::newRow("name of two letters") << "  عل " << 200 << kNoName << true;
}

void ExportCommandsTest::refusals() {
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
    QCOMPARE(filesIn(f.folder()).size(), 2);
    QCOMPARE(f.page(2)->isEnabled(), showsPage2);
    if (showsPage2)
        QCOMPARE(QApplication::focusWidget(), f.text1(6));
}

void ExportCommandsTest::pageNameAndReplacement() {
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
    QCOMPARE(filesIn(f.folder()).size(), 3);
}

void ExportCommandsTest::exportLeavesTheStoreAlone() {
    WindowFixture f;
    f.fillCompleteCv();
    f.window->Write_Data_2HTML_Files(2);
    QCOMPARE(QFileInfo(f.file("CVDat.MRV")).size(), 0);
    QCOMPARE(f.window->curCvRecNo(), 0L);
    QVERIFY(!f.action("CVOpens(0)")->isEnabled());
}

void ExportCommandsTest::unusableOwnerNames_data() {
    QTest::addColumn<QString>("owner");
    QTest::newRow("slash") << "../../etc/x";
    QTest::newRow("backslash") << "a\\b\\c";
    QTest::newRow("two dots") << "..";
    QTest::newRow("dot and spaces") << "  .  ";
    QTest::newRow("too long") << QString(200, u'م');
}

void ExportCommandsTest::unusableOwnerNames() {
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
    QVERIFY(f.page(2)->isEnabled());
    QCOMPARE(filesIn(folder), (QStringList{"CVDat.MRV", "sub"}));
    QCOMPARE(filesIn(outer.path()), QStringList{"program"});
    QVERIFY(filesIn(folder + QStringLiteral("/sub")).isEmpty());
    QVERIFY(f.started.empty());
}

void ExportCommandsTest::folderThatCannotBeWritten() {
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

void ExportCommandsTest::browserGetsThePathAsOneArgument() {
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

void ExportCommandsTest::noBrowserNoStart() {
    // Where the browser's program file is missing the page is written and
    // not opened.
    QTemporaryDir dir;
    setBrowserProgram(dir.path() + QStringLiteral("/missing-browser"));
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("Sami"));
    f.window->Write_Data_2HTML_Files(0);
    setBrowserProgram(QString());
    QVERIFY(QFile::exists(f.file("Sami1.HTM")));
    QVERIFY(f.started.empty());
    QVERIFY(f.messages.empty());
}

void ExportCommandsTest::charactersOutsideTheCodePage() {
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

QTEST_MAIN(ExportCommandsTest)
#include "tst_export_commands.moc"
