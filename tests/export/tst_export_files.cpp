// Tests of the page file: the bytes written (windows-1256), the program
// folder and page path, which owner names can be file names, and the safe
// write that never harms an existing page.
#include "export/html_designs.h"
#include "export/html_export.h"
#include "export/page_designs.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::entriesOf;
using cvtest::loadFixture;
using cvtest::readFile;
using cvtest::screenWithName;
using cvtest::writeFile;

class TestExportFiles : public QObject {
    Q_OBJECT

private slots:
    void encodePage_data();
    void encodePage();
    void encodeWholePage();

    void programFolderWithSeparator_data();
    void programFolderWithSeparator();
    void pageFileEnding_data();
    void pageFileEnding();
    void pagePath_data();
    void pagePath();

    void isUsableFileName_data();
    void isUsableFileName();

    void writePageWritesTheBytes();
    void writePageReplacesAnExistingPage();
    void writePageFailure_data();
    void writePageFailure();
    void failedWriteKeepsTheExistingPage();
    void writePageReplacesALink_data();
    void writePageReplacesALink();
};

void TestExportFiles::encodePage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Arabic letters") << u"علي"_s << QByteArray("\xDA\xE1\xED");
    QTest::newRow("tatweel") << u"ـ"_s << QByteArray("\xDC");
    QTest::newRow("emoji as a reference") << u"a😀b"_s << QByteArray("a&#128512;b");
    QTest::newRow("markup left unescaped") << u"<Ali & Co>"_s << QByteArray("<Ali & Co>");
    QTest::newRow("CR LF kept") << u"a\r\nب\r\n"_s << QByteArray("a\r\n\xC8\r\n");
    QTest::newRow("letter the code page lacks") << u"Ж"_s << QByteArray("&#1046;");
}

void TestExportFiles::encodePage() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(cv::html::encodePage(text), bytes);
}

void TestExportFiles::encodeWholePage() {
    const QString page = designPage(0, loadFixture(u"full_cv.fields"_s));
    const QByteArray bytes = cv::html::encodePage(page);
    // The only character of the fixture outside windows-1256 is the book emoji.
    QVERIFY(bytes.contains("&#128218;"));
    QString expected = page;
    expected.replace(u"📚"_s, u"&#128218;"_s);
    QCOMPARE(cv::decodeCp1256(bytes), expected);
    QVERIFY(bytes.contains("charset=windows-1256"));
    QCOMPARE(bytes.count("\r\n"), 528);
}

void TestExportFiles::programFolderWithSeparator_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << u"/cv"_s << u"/cv/"_s;
    QTest::newRow("folder with spaces") << u"/home/user/my cv"_s << u"/home/user/my cv/"_s;
    QTest::newRow("root") << u"/"_s << u"/"_s;
    QTest::newRow("drive root") << u"C:\\"_s << u"C:\\"_s;
    QTest::newRow("ends in slash") << u"/opt/cv/"_s << u"/opt/cv/"_s;
    QTest::newRow("ends in backslash") << u"C:\\CV\\"_s << u"C:\\CV\\"_s;
    QTest::newRow("Windows folder") << u"C:\\CV"_s << u"C:\\CV/"_s;
}

void TestExportFiles::programFolderWithSeparator() {
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(cv::programFolderWithSeparator(folder), expected);
}

void TestExportFiles::pageFileEnding_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("ending");
    QTest::newRow("design 1") << 1 << u"1.HTM"_s;
    QTest::newRow("design 2") << 2 << u"2.HTM"_s;
    QTest::newRow("design 3") << 3 << u"3.HTM"_s;
    QTest::newRow("design 4") << 4 << u"4.HTM"_s;
    QTest::newRow("design 5") << 5 << u"5.HTM"_s;
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("6") << 6 << QString();
}

void TestExportFiles::pageFileEnding() {
    QFETCH(int, design);
    QFETCH(QString, ending);
    const cv::html::PageDesign* found = cv::html::findPageDesign(design);
    QCOMPARE(found ? found->fileEnding : QString(), ending);
}

void TestExportFiles::pagePath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("trimmed name, inner spaces kept")
        << u"/cv"_s << 1 << u"  Ali  Ahmad  "_s << u"/cv/Ali  Ahmad1.HTM"_s;
    QTest::newRow("Arabic name, design 2")
        << u"/home/u/cv/"_s << 2 << u"علي أحمد"_s << u"/home/u/cv/علي أحمد2.HTM"_s;
    QTest::newRow("drive root, single backslash")
        << u"C:\\"_s << 3 << u"Sara"_s << u"C:\\Sara3.HTM"_s;
    QTest::newRow("root") << u"/"_s << 1 << u"Sara"_s << u"/Sara1.HTM"_s;
    QTest::newRow("tatweel and colon kept") << u"/cv"_s << 1 << u"عـلي:"_s << u"/cv/عـلي:1.HTM"_s;
    QTest::newRow("no such design") << u"/cv"_s << 6 << u"Sara"_s << QString();
}

void TestExportFiles::pagePath() {
    QFETCH(QString, folder);
    QFETCH(int, design);
    QFETCH(QString, name);
    QFETCH(QString, path);
    const cv::html::PageDesign* found = cv::html::findPageDesign(design);
    QCOMPARE(found ? cv::html::pagePath(folder, *found, screenWithName(name)) : QString(), path);
}

void TestExportFiles::isUsableFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("design");
    QTest::addColumn<bool>("usable");

    QTest::newRow("Arabic name") << u"علي أحمد"_s << 1 << true;
    QTest::newRow("Latin name") << u"Ali Ahmad"_s << 2 << true;
    QTest::newRow("spaces around") << u"  Ali  "_s << 3 << true;
    QTest::newRow("apostrophe, dot, dash") << u"O'Brien-Smith Jr."_s << 1 << true;
    QTest::newRow("leading dots") << u"...Ali"_s << 1 << true;
    QTest::newRow("tatweel") << u"عـلي"_s << 1 << true;
    QTest::newRow("ampersand, brackets") << u"Ali & Sons (KSA)"_s << 1 << true;
    QTest::newRow("emoji") << u"Ali 😀"_s << 1 << true;
    QTest::newRow("CON gives CON1") << u"CON"_s << 1 << true;
    QTest::newRow("empty name: the ending alone") << u"  "_s << 1 << true;

    QTest::newRow("slash") << u"Ali/Ahmad"_s << 1 << false;
    QTest::newRow("backslash") << u"Ali\\Ahmad"_s << 1 << false;
    // Control characters are refused on every platform.
    const struct {
        const char* row;
        char16_t c;
    } controls[] = {{"NUL", 0x00},       {"U+0001", 0x01},          {"tab", 0x09},
                    {"line feed", 0x0A}, {"carriage return", 0x0D}, {"escape", 0x1B},
                    {"U+001F", 0x1F},    {"delete", 0x7F}};
    for (const auto& control : controls) {
        QTest::newRow(control.row) << QString(u"Ali"_s + QChar(control.c) + u"x"_s) << 1 << false;
        QTest::addRow("%s at the end", control.row)
            << QString(u"علي"_s + QChar(control.c)) << 3 << false;
    }
    // Direction controls would make the name show as another; the marks
    // around them that Arabic text uses are no controls and stay allowed.
    for (char16_t c = 0x202A; c <= 0x202E; ++c)
        QTest::addRow("U+%04X", unsigned(c))
            << QString(u"abc"_s + QChar(c) + u"MTH.exe"_s) << 1 << false;
    for (char16_t c = 0x2066; c <= 0x2069; ++c)
        QTest::addRow("U+%04X", unsigned(c))
            << QString(u"علي "_s + QChar(c) + u"Ali"_s) << 2 << false;
    QTest::newRow("right-to-left mark") << u"Ali \u200Fعلي"_s << 1 << true;
    QTest::newRow("left-to-right mark") << u"علي \u200EAli"_s << 3 << true;
    QTest::newRow("Arabic letter mark") << u"علي\u061C"_s << 1 << true;
    QTest::newRow("U+2029 before the overrides") << u"Ali\u2029x"_s << 1 << true;
    QTest::newRow("U+202F after the overrides") << u"Ali\u202Fx"_s << 1 << true;
    QTest::newRow("U+2065 before the isolates") << u"Ali\u2065x"_s << 1 << true;
    QTest::newRow("U+206A after the isolates") << u"Ali\u206Ax"_s << 1 << true;
    // What only Windows refuses in a name is refused there alone.
#ifdef Q_OS_WIN
    const bool onlyWindowsRefuses = false;
#else
    const bool onlyWindowsRefuses = true;
#endif
    for (const QChar c : u":*?\"<>|"_s) {
        QTest::addRow("character %c", c.toLatin1())
            << (u"Ali"_s + QChar(c) + u"x"_s) << 1 << onlyWindowsRefuses;
    }
    QTest::newRow("dot") << u"."_s << 1 << false;
    QTest::newRow("two dots") << u".."_s << 2 << false;
    QTest::newRow("two dots with spaces") << u"  ..  "_s << 3 << false;
    QTest::newRow("COM gives COM1") << u"COM"_s << 1 << onlyWindowsRefuses;
    QTest::newRow("lpt gives LPT3") << u"lpt"_s << 3 << onlyWindowsRefuses;
    QTest::newRow("no such design") << u"Ali"_s << 6 << false;

    // 248 bytes at most.
    QTest::newRow("243 Latin + ending: 248 bytes") << QString(243, u'a') << 1 << true;
    QTest::newRow("244 Latin + ending: 249 bytes") << QString(244, u'a') << 1 << false;
    QTest::newRow("121 Arabic + ending: 247 bytes") << QString(121, u'م') << 1 << true;
    QTest::newRow("122 Arabic + ending: 249 bytes") << QString(122, u'م') << 1 << false;
    QTest::newRow("spaces do not count") << (u"   "_s + QString(243, u'a') + u"   "_s) << 1 << true;
}

void TestExportFiles::isUsableFileName() {
    QFETCH(QString, name);
    QFETCH(int, design);
    QFETCH(bool, usable);
    const cv::html::PageDesign* found = cv::html::findPageDesign(design);
    QCOMPARE(found && found->isUsableName(name), usable);
}

void TestExportFiles::writePageWritesTheBytes() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"علي أحمد1.HTM"_s);
    const QByteArray bytes = cv::html::encodePage(designPage(0, loadFixture(u"full_cv.fields"_s)));
    QString error = u"untouched"_s;
    QVERIFY(writePage(path, bytes, &error));
    QCOMPARE(error, u"untouched"_s);
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(entriesOf(folder.path()), QStringList{u"علي أحمد1.HTM"_s});
}

void TestExportFiles::writePageReplacesAnExistingPage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"Sara2.HTM"_s);
    QVERIFY(writeFile(path, QByteArray(10000, 'x')));
    QVERIFY(writePage(path, "new\r\n", nullptr));
    QCOMPARE(readFile(path), QByteArray("new\r\n"));
    QCOMPARE(entriesOf(folder.path()), QStringList{u"Sara2.HTM"_s});
}

void TestExportFiles::writePageFailure_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("folder does not exist") << u"missing folder"_s;
    QTest::newRow("a folder has the page's name") << u"folder in the way"_s;
}

void TestExportFiles::writePageFailure() {
    QFETCH(QString, where);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    if (where == u"missing folder"_s) {
        path = folder.filePath(u"no such folder/Sara1.HTM"_s);
    } else {
        path = folder.filePath(u"Sara1.HTM"_s);
        QVERIFY(QDir(folder.path()).mkdir(u"Sara1.HTM"_s));
    }
    const QStringList before = entriesOf(folder.path());

    QString error;
    QVERIFY(!writePage(path, "page\r\n", &error));
    QVERIFY2(!error.isEmpty(), "no reason given");
    QCOMPARE(entriesOf(folder.path()), before);
    if (where != u"missing folder"_s) {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(entriesOf(path).isEmpty());
    }
    QVERIFY(!writePage(path, "page\r\n", nullptr)); // no reason wanted: no crash
}

void TestExportFiles::failedWriteKeepsTheExistingPage() {
#ifdef Q_OS_LINUX
    // The disk fills up while the new page is written (the process's
    // file-size limit stands in for a full disk; it binds root too): the
    // old page must come through unchanged, with no copy left beside it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = u"Sara1.HTM"_s;
    const QString path = folder.filePath(name);
    const QByteArray old = "old page\r\n";
    QVERIFY(writeFile(path, old));

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 4096)
        QSKIP("the file-size limit is already below a page");
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = writePage(path, QByteArray(100000, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY2(!error.isEmpty(), "no reason given");
    QCOMPARE(readFile(path), old);
    QCOMPARE(entriesOf(folder.path()), QStringList{name});
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestExportFiles::writePageReplacesALink_data() {
    QTest::addColumn<QString>("target"); // the link's target, as written in the link
    QTest::addColumn<bool>("absolute");

    QTest::newRow("to a file outside the folder") << u"../outside/victim.txt"_s << false;
    QTest::newRow("absolute, to a file outside") << u"../outside/victim.txt"_s << true;
    QTest::newRow("to a missing file outside") << u"../outside/missing.txt"_s << false;
    QTest::newRow("to a folder outside") << u"../outside"_s << false;
    QTest::newRow("to a file beside it") << u"other.HTM"_s << false;
}

// A page whose name in the folder is a symbolic link: the page takes the
// link's place as a file of its own; the link's target stays as it was.
void TestExportFiles::writePageReplacesALink() {
#ifdef Q_OS_UNIX
    QFETCH(QString, target);
    QFETCH(bool, absolute);
    QTemporaryDir outer;
    QVERIFY(outer.isValid());
    const QString folder = outer.filePath(u"program"_s);
    const QString outside = outer.filePath(u"outside"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeFile(outside + u"/victim.txt"_s, "victim\n"));
    QVERIFY(writeFile(folder + u"/other.HTM"_s, "other page\r\n"));
    const QString path = folder + u"/Sara1.HTM"_s;
    QVERIFY(QFile::link(absolute ? QDir::cleanPath(folder + u'/' + target) : target, path));
    QVERIFY(QFileInfo(path).isSymLink());

    const QByteArray page = cv::html::encodePage(designPage(0, loadFixture(u"full_cv.fields"_s)));
    QString error;
    QVERIFY2(writePage(path, page, &error), qPrintable(error));

    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(readFile(path), page);
    QVERIFY(QFileInfo(path).permissions().testFlag(QFile::ReadOther));
    QCOMPARE(entriesOf(folder), (QStringList{u"Sara1.HTM"_s, u"other.HTM"_s}));
    QCOMPARE(readFile(folder + u"/other.HTM"_s), QByteArray("other page\r\n"));
    QCOMPARE(entriesOf(outside), QStringList{u"victim.txt"_s});
    QCOMPARE(readFile(outside + u"/victim.txt"_s), QByteArray("victim\n"));

    // The page is now a file of its own, replaced as any page is.
    QVERIFY(writePage(path, "again\r\n", nullptr));
    QCOMPARE(readFile(path), QByteArray("again\r\n"));
    QCOMPARE(entriesOf(folder), (QStringList{u"Sara1.HTM"_s, u"other.HTM"_s}));
#else
    QSKIP("needs symbolic links");
#endif
}

QTEST_GUILESS_MAIN(TestExportFiles)
#include "tst_export_files.moc"
