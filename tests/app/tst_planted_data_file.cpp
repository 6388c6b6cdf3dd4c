// A named pipe, a device or a socket at the data file's name: the window
// never opens it (a named pipe would hold the start for ever), starts
// without a word as with any data file that cannot be opened, and each
// command that needs the file says which file it is and what stands there.
#include "support/planted_files.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

using namespace cv;
using cvtest::Planted;

Q_DECLARE_METATYPE(cvtest::Planted)

class TestPlantedDataFile : public QObject {
    Q_OBJECT
private slots:
    void commandsSayWhatStandsThere_data();
    void commandsSayWhatStandsThere();
};

void TestPlantedDataFile::commandsSayWhatStandsThere_data() {
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("behindALink");
    QTest::addColumn<QString>("kind"); // in the message's words
    QTest::newRow("named pipe") << Planted::Fifo << false << QStringLiteral("أنبوب مسمى (FIFO)");
    QTest::newRow("named pipe behind a link")
        << Planted::Fifo << true << QStringLiteral("أنبوب مسمى (FIFO)");
    QTest::newRow("device") << Planted::CharacterDevice << false
                            << QStringLiteral("جهاز محارف (character device)");
    QTest::newRow("socket") << Planted::Socket << false << QStringLiteral("مقبس (socket)");
}

void TestPlantedDataFile::commandsSayWhatStandsThere() {
    QFETCH(Planted, planted);
    QFETCH(bool, behindALink);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("CVDat.MRV"));
    const QString node = behindALink ? dir.filePath(QStringLiteral("node")) : dataFile;
    if (!cvtest::plantNode(planted, node))
        QSKIP("this system or user cannot make that file");
    if (behindALink)
        QVERIFY(QFile::link(QStringLiteral("node"), dataFile));

    std::unique_ptr<cvtest::FifoWatch> watch;
    if (planted == Planted::Fifo)
        watch = std::make_unique<cvtest::FifoWatch>(node);
    WindowFixture f(dir.path());
    // The start is silent; the Open submenu has nothing to open.
    QVERIFY(f.window->isVisible());
    QVERIFY(f.messages.empty());
    QVERIFY(!f.action("CVOpens(0)")->isEnabled());

    f.fillCompleteCv(QStringLiteral("ليلى"));
    const CvScreen before = f.window->screen();
    for (const char* command : {"CVNew", "SaveCV", "CVSaveAs"}) {
        f.messages.clear();
        f.action(QString::fromLatin1(command))->trigger();
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].icon, MessageIcon::Error);
        const QStringList lines = f.messages[0].text.split(u'\r');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("تعذر فتح ملف البيانات:"));
        QCOMPARE(lines[1], QDir::toNativeSeparators(dataFile));
        QCOMPARE(lines[2], QStringLiteral("ملف البيانات ليس ملفاً عادياً بل ") + kind +
                               QStringLiteral("، فلا يفتحه البرنامج ولا يكتب فيه"));
        QCOMPARE(f.window->curCvRecNo(), 0L);
        QCOMPARE(f.window->screen().text, before.text);
    }
    // The window keeps running: the export still writes its page.
    f.messages.clear();
    f.window->Write_Data_2HTML_Files(0);
    QVERIFY(f.messages.empty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("ليلى1.HTM"))).isFile());
    if (watch)
        QVERIFY2(!watch->rescued(), "the window waited on the named pipe");
    QVERIFY(cvtest::nodeStands(planted, node));
}

QTEST_MAIN(TestPlantedDataFile)
#include "tst_planted_data_file.moc"
