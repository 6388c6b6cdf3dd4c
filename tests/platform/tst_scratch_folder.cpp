// Tests of the program's scratch folder: where it is, that only its user
// can read it, that a link or another folder at its name is never used, and
// that a start clears what a killed run left there and nothing a running
// one holds.
#include "platform/scratch_folder.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using cvtest::entriesOf;
using cvtest::readFile;
using cvtest::writeFile;

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// A process number that no process has any more: a child's, once it ended.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

} // namespace

class TestScratchFolder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void folderIsTheUsersAlone_data();
    void folderIsTheUsersAlone();
    void aLinkAtItsNameIsNeverUsed();
    void eachRunGetsAFolderOfItsOwn();
    void startClearsWhatKilledRunsLeft();

private:
    std::unique_ptr<QTemporaryDir> m_cache;
    QString scratch() const { return m_cache->filePath(u"cv-designer-tmp"_s); }
};

void TestScratchFolder::init() {
    m_cache = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache->path()));
}

void TestScratchFolder::cleanup() {
    qunsetenv("XDG_CACHE_HOME");
    m_cache.reset();
}

void TestScratchFolder::folderIsTheUsersAlone_data() {
    QTest::addColumn<int>("before"); // the mode of a folder already there; 0: none
    QTest::newRow("made new") << 0;
    QTest::newRow("open to everyone before") << 0777;
    QTest::newRow("readable by all before") << 0755;
}

void TestScratchFolder::folderIsTheUsersAlone() {
    QFETCH(int, before);
    if (before) {
        QVERIFY(QDir().mkdir(scratch()));
        QVERIFY(::chmod(QFile::encodeName(scratch()).constData(), mode_t(before)) == 0);
    }
    QCOMPARE(cv::scratchFolder(), scratch());
    QVERIFY(QFileInfo(scratch()).isDir());
    QCOMPARE(modeOf(scratch()), mode_t(0700));
}

// A link planted at the folder's name could send the copies anywhere: the
// folder is not used, and the link and its target stay as they are.
void TestScratchFolder::aLinkAtItsNameIsNeverUsed() {
    const QString elsewhere = m_cache->filePath(u"elsewhere"_s);
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QFile::link(elsewhere, scratch()));
    QCOMPARE(cv::scratchFolder(), QString());
    QCOMPARE(cv::newScratchFolder(u"print"_s), QString());
    QVERIFY(QFileInfo(scratch()).isSymLink());
    QVERIFY(entriesOf(elsewhere).isEmpty());
}

void TestScratchFolder::eachRunGetsAFolderOfItsOwn() {
    const QString first = cv::newScratchFolder(u"print"_s);
    const QString second = cv::newScratchFolder(u"print"_s);
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    const QString stem = u"print-%1-"_s.arg(QCoreApplication::applicationPid());
    for (const QString& folder : {first, second}) {
        QCOMPARE(QFileInfo(folder).absolutePath(), scratch());
        QVERIFY2(QFileInfo(folder).fileName().startsWith(stem), qPrintable(folder));
        QCOMPARE(QFileInfo(folder).fileName().size(), stem.size() + 6);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QVERIFY(entriesOf(folder).isEmpty());
    }
}

// What a killed run left (its process is gone) goes, whatever it holds;
// the folders of running processes stay with their files.
void TestScratchFolder::startClearsWhatKilledRunsLeft() {
    const QString ours = cv::newScratchFolder(u"print"_s);
    QVERIFY(writeFile(ours + u"/page.pdf"_s, "ours"));
    const pid_t gone = endedProcess();
    const QString left = scratch() + u"/print-%1-a1b2c3"_s.arg(gone);
    QVERIFY(QDir().mkpath(left + u"/inner"_s));
    QVERIFY(writeFile(left + u"/page.pdf"_s, "a whole CV"));
    QVERIFY(writeFile(scratch() + u"/stray.pdf"_s, "no owner"));
    // The parent of every process runs: its folder stays too.
    const QString running = scratch() + u"/print-1-d4e5f6"_s;
    QVERIFY(QDir().mkdir(running));

    QCOMPARE(cv::clearScratchFolder(), 2);
    QStringList expected{QFileInfo(ours).fileName(), u"print-1-d4e5f6"_s};
    expected.sort();
    QCOMPARE(entriesOf(scratch()), expected);
    QCOMPARE(readFile(ours + u"/page.pdf"_s), QByteArray("ours"));
    QCOMPARE(cv::clearScratchFolder(), 0);
}

QTEST_GUILESS_MAIN(TestScratchFolder)
#include "tst_scratch_folder.moc"
