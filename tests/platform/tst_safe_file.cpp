// Tests of the all-or-nothing writes: where the temporary copy is made and
// what it is called, what is left when a write fails, and the removal of
// the copies that killed writes left behind.
#include "platform/safe_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <thread>

#include <atomic>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using cvtest::entriesOf;
using cvtest::readFile;
using cvtest::writeFile;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A limit on the size of the files this process writes while it lives: a
// write beyond it fails (EFBIG) as a write on a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// The writes take the way of the file systems without unnamed copies
// (vfat, exFAT, NFS, SMB) while it lives, when named is true.
class CopyWay {
public:
    explicit CopyWay(bool named) { cv::setUnnamedCopiesAllowed(!named); }
    ~CopyWay() { cv::setUnnamedCopiesAllowed(true); }
    CopyWay(const CopyWay&) = delete;
    CopyWay& operator=(const CopyWay&) = delete;
};

// Each row of a table once with unnamed copies and once with named ones.
void addCopyWayRows(const char* row, const std::function<void(QTestData&)>& columns) {
    for (const bool named : {false, true}) {
        QTestData& data = QTest::addRow("%s%s", row, named ? ", named copy" : "");
        data << named;
        columns(data);
    }
}

// While it lives, a second thread puts an empty folder at a name and takes
// it away again (with whatever file a write left there) as fast as it can,
// so that a write that found nothing there meets a folder at its rename.
class FolderSwapper {
public:
    explicit FolderSwapper(const QString& at)
        : m_at(QFile::encodeName(at)), m_thread([this] { swap(); }) {}
    ~FolderSwapper() { stop(); }
    FolderSwapper(const FolderSwapper&) = delete;
    FolderSwapper& operator=(const FolderSwapper&) = delete;

    void stop() {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        ::rmdir(m_at.constData());
        ::unlink(m_at.constData());
    }

private:
    void swap() {
        while (!m_done) {
            ::mkdir(m_at.constData(), 0700);
            std::this_thread::yield();
            ::rmdir(m_at.constData());
            ::unlink(m_at.constData());
            std::this_thread::yield();
        }
    }

    QByteArray m_at;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

private slots:
    void isStrayCopyName_data();
    void isStrayCopyName();
    void removeStrayCopiesTouchesNothingElse();
    void writeLeavesOnlyTheFile_data();
    void writeLeavesOnlyTheFile();
    void writeKeepsPermissions_data();
    void writeKeepsPermissions();
    void failedWriteLeavesNoCopy_data();
    void failedWriteLeavesNoCopy();
    void writeThroughALinkCopiesBesideTheTarget_data();
    void writeThroughALinkCopiesBesideTheTarget();
    void linkReplacementCopiesInsideTheFolder_data();
    void linkReplacementCopiesInsideTheFolder();
    void killedWriteLeavesNothingBehind_data();
    void killedWriteLeavesNothingBehind();
    void failedRenameLeavesNoCopy_data();
    void failedRenameLeavesNoCopy();
};

void TestSafeFile::isStrayCopyName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stray");

    QTest::newRow("six letters") << u".cv-designer-save-abcdef"_s << true;
    QTest::newRow("mixed case and digits") << u".cv-designer-save-A1b2C3"_s << true;
    QTest::newRow("five") << u".cv-designer-save-abcde"_s << false;
    QTest::newRow("seven") << u".cv-designer-save-abcdefg"_s << false;
    QTest::newRow("no leading dot") << u"cv-designer-save-abcdef"_s << false;
    QTest::newRow("another word") << u".cv-designer-safe-abcdef"_s << false;
    QTest::newRow("a dot among the six") << u".cv-designer-save-abc.ef"_s << false;
    QTest::newRow("a space among the six") << u".cv-designer-save-abc ef"_s << false;
    QTest::newRow("an arabic letter") << u".cv-designer-save-abcdeس"_s << false;
    QTest::newRow("the name the system's safe write used") << u"CVDat.MRV.Ab12Cd"_s << false;
    QTest::newRow("a backup") << u"CVDat.MRV.backup"_s << false;
    QTest::newRow("the data file") << u"CVDat.MRV"_s << false;
    QTest::newRow("the lock") << u"CVDat.MRV.lock"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSafeFile::isStrayCopyName() {
    QFETCH(QString, name);
    QFETCH(bool, stray);
    QCOMPARE(cv::isStrayCopyName(name), stray);
}

// Only files with a copy's name go; a folder or a link of that name, and
// every file of the user's, stay.
void TestSafeFile::removeStrayCopiesTouchesNothingElse() {
    QTemporaryDir dir;
    const QStringList strays{u".cv-designer-save-abcdef"_s, u".cv-designer-save-Q9x8Z7"_s};
    const QStringList kept{u"CVDat.MRV"_s,     u"CVDat.MRV.backup"_s,
                           u"CVDat.MRV.old"_s, u"CVDat.MRV.Ab12Cd"_s,
                           u"Sara1.HTM"_s,     u".cv-designer-save-abcde"_s,
                           u".hidden"_s,       u"cv-designer-save-abcdef"_s};
    for (const QString& name : strays + kept)
        QVERIFY(writeFile(dir.filePath(name), name.toUtf8()));
    QVERIFY(QDir(dir.path()).mkdir(u".cv-designer-save-folder"_s));
    QVERIFY(writeFile(dir.filePath(u".cv-designer-save-folder/inside"_s), "in"));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(u"CVDat.MRV.backup"_s, dir.filePath(u".cv-designer-save-Link01"_s)));
#endif

    QCOMPARE(cv::removeStrayCopies(dir.path()), 2);
    for (const QString& name : strays)
        QVERIFY2(!QFileInfo::exists(dir.filePath(name)), qPrintable(name));
    for (const QString& name : kept)
        QCOMPARE(readFile(dir.filePath(name)), name.toUtf8());
    QCOMPARE(readFile(dir.filePath(u".cv-designer-save-folder/inside"_s)), QByteArray("in"));
#ifdef Q_OS_UNIX
    QVERIFY(QFileInfo(dir.filePath(u".cv-designer-save-Link01"_s)).isSymLink());
#endif
    // Nothing left to remove; a missing folder has none.
    QCOMPARE(cv::removeStrayCopies(dir.path()), 0);
    QCOMPARE(cv::removeStrayCopies(dir.filePath(u"missing"_s)), 0);
}

void TestSafeFile::writeLeavesOnlyTheFile_data() {
    QTest::addColumn<bool>("namedCopy");
    QTest::addColumn<bool>("replacingLink");
    QTest::addColumn<bool>("existing");
    addCopyWayRows("new file", [](QTestData& d) { d << false << false; });
    addCopyWayRows("existing file", [](QTestData& d) { d << false << true; });
    addCopyWayRows("new file, link rule", [](QTestData& d) { d << true << false; });
    addCopyWayRows("existing file, link rule", [](QTestData& d) { d << true << true; });
}

void TestSafeFile::writeLeavesOnlyTheFile() {
    QFETCH(bool, namedCopy);
    QFETCH(bool, replacingLink);
    QFETCH(bool, existing);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"سارة1.HTM"_s);
    if (existing)
        QVERIFY(writeFile(path, QByteArray(5000, 'o')));
    const QByteArray bytes = QByteArray(3000, 'n');
    QString error = u"untouched"_s;
    const bool written = replacingLink ? cv::writeFileReplacingLink(path, bytes, &error)
                                       : cv::writeFileAtomically(path, bytes, &error);
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(error, u"untouched"_s);
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(entriesOf(dir.path()), QStringList{u"سارة1.HTM"_s});
}

void TestSafeFile::writeKeepsPermissions_data() {
    QTest::addColumn<bool>("namedCopy");
    addCopyWayRows("read and write for the owner, read for the group", [](QTestData&) {});
}

void TestSafeFile::writeKeepsPermissions() {
#ifdef Q_OS_UNIX
    QFETCH(bool, namedCopy);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CVDat.MRV"_s);
    QVERIFY(writeFile(path, "old"));
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY(cv::writeFileAtomically(path, "new", nullptr));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             permissions);
#else
    QSKIP("needs Unix permissions");
#endif
}

void TestSafeFile::failedWriteLeavesNoCopy_data() {
    QTest::addColumn<bool>("namedCopy");
    QTest::addColumn<QString>("situation");
    addCopyWayRows("a folder in the file's place", [](QTestData& d) { d << u"folder"_s; });
    addCopyWayRows("the file's folder is missing", [](QTestData& d) { d << u"missing"_s; });
    // The write fails half-way, as on a full disk.
    addCopyWayRows("beyond the file size limit", [](QTestData& d) { d << u"too big"_s; });
}

void TestSafeFile::failedWriteLeavesNoCopy() {
    QFETCH(bool, namedCopy);
    QFETCH(QString, situation);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    QString path = dir.filePath(u"CVDat.MRV"_s);
    QByteArray bytes = "x";
    std::optional<FileSizeLimit> limit;
    if (situation == u"folder"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"CVDat.MRV"_s));
    } else if (situation == u"missing"_s) {
        path = dir.filePath(u"gone/CVDat.MRV"_s);
    } else {
        QVERIFY(writeFile(path, "old"));
        bytes = QByteArray(256 * 1024, 'n');
        limit.emplace(64 * 1024);
    }
    const QStringList before = entriesOf(dir.path());
    for (bool replacingLink : {false, true}) {
        QString error;
        const bool written = replacingLink ? cv::writeFileReplacingLink(path, bytes, &error)
                                           : cv::writeFileAtomically(path, bytes, &error);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(entriesOf(dir.path()), before);
    }
    limit.reset();
    if (situation == u"too big"_s)
        QCOMPARE(readFile(path), QByteArray("old"));
}

// Through a link the new content lands at the target, in one rename in the
// target's folder: the copy is made there, and the link's folder gets
// nothing.
void TestSafeFile::writeThroughALinkCopiesBesideTheTarget_data() {
    QTest::addColumn<bool>("namedCopy");
    addCopyWayRows("a data file kept in another folder", [](QTestData&) {});
}

void TestSafeFile::writeThroughALinkCopiesBesideTheTarget() {
#ifdef Q_OS_UNIX
    QFETCH(bool, namedCopy);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    const QString program = dir.filePath(u"program"_s);
    const QString store = dir.filePath(u"store"_s);
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(store));
    QVERIFY(writeFile(store + u"/data"_s, "old"));
    QVERIFY(QFile::link(store + u"/data"_s, program + u"/CVDat.MRV"_s));
    QVERIFY(cv::writeFileAtomically(program + u"/CVDat.MRV"_s, "new", nullptr));
    QVERIFY(QFileInfo(program + u"/CVDat.MRV"_s).isSymLink());
    QCOMPARE(readFile(store + u"/data"_s), QByteArray("new"));
    QCOMPARE(entriesOf(program), QStringList{u"CVDat.MRV"_s});
    QCOMPARE(entriesOf(store), QStringList{u"data"_s});
#else
    QSKIP("needs symbolic links");
#endif
}

void TestSafeFile::linkReplacementCopiesInsideTheFolder_data() {
    QTest::addColumn<bool>("namedCopy");
    QTest::addColumn<QString>("target"); // the link's target, relative to the test folder
    addCopyWayRows("a file in another folder",
                   [](QTestData& d) { d << u"elsewhere/victim.txt"_s; });
    // The copy cannot be made beside the target here, nor anywhere but in
    // the link's own folder.
    addCopyWayRows("a file in a missing folder",
                   [](QTestData& d) { d << u"no folder/victim.txt"_s; });
}

// The page takes the link's place in one rename inside the link's folder:
// its copy is made there, not beside the link's target nor in the
// system's temporary folder (a rename from there may cross file systems).
void TestSafeFile::linkReplacementCopiesInsideTheFolder() {
#ifdef Q_OS_UNIX
    QFETCH(bool, namedCopy);
    QFETCH(QString, target);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    const QString program = dir.filePath(u"program"_s);
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeFile(elsewhere + u"/victim.txt"_s, "victim"));
    const QString page = program + u"/Sara1.HTM"_s;
    QVERIFY(QFile::link(dir.filePath(target), page));

    // A temporary folder that is a file: a copy made there fails.
    QVERIFY(writeFile(dir.filePath(u"not a folder"_s), "file"));
    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(dir.filePath(u"not a folder"_s)));
    QString error;
    QVERIFY2(cv::writeFileReplacingLink(page, "page", &error), qPrintable(error));
    QVERIFY(!QFileInfo(page).isSymLink());
    QCOMPARE(readFile(page), QByteArray("page"));
    QCOMPARE(entriesOf(program), QStringList{u"Sara1.HTM"_s});
    QCOMPARE(entriesOf(elsewhere), QStringList{u"victim.txt"_s});
    QCOMPARE(readFile(elsewhere + u"/victim.txt"_s), QByteArray("victim"));
    QCOMPARE(entriesOf(dir.path()), (QStringList{u"elsewhere"_s, u"not a folder"_s, u"program"_s}));
#else
    QSKIP("needs symbolic links");
#endif
}

// A write killed in the middle, as a power cut or a kill would stop it:
// the old file stays, and nothing else is left in the folder, or at most a
// copy that removeStrayCopies knows (the copy gets its name only just
// before the rename). The child writes 64 MiB and is killed once it holds
// a file of the folder open for writing.
void TestSafeFile::killedWriteLeavesNothingBehind_data() {
    QTest::addColumn<bool>("namedCopy");
    addCopyWayRows("64 MiB over a small file", [](QTestData&) {});
}

void TestSafeFile::killedWriteLeavesNothingBehind() {
#ifdef Q_OS_LINUX
    QFETCH(bool, namedCopy);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CVDat.MRV"_s);
    QVERIFY(writeFile(path, "old"));
    const QByteArray big(64 * 1024 * 1024, 'n');
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        cv::writeFileAtomically(path, big, nullptr);
        _exit(0);
    }
    // The child's open files, until one of them is in the test's folder
    // (a file without a name shows as "FOLDER/#INODE (deleted)").
    const QString handles = u"/proc/%1/fd"_s.arg(child);
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    bool writing = false;
    QString copyName;
    for (int i = 0; i < 20000 && !writing; ++i) {
        for (const QString& handle : QDir(handles).entryList(QDir::AllEntries | QDir::System)) {
            char target[4096];
            const ssize_t length = readlink(QFile::encodeName(handles + u'/' + handle).constData(),
                                            target, sizeof target);
            const QByteArray name(target, length > 0 ? length : 0);
            if (name.startsWith(folder) && !name.endsWith("/CVDat.MRV")) {
                writing = true;
                copyName = QFile::decodeName(name.mid(folder.size()));
            }
        }
        if (!writing)
            usleep(50);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!writing || readFile(path) != QByteArray("old"))
        QSKIP("the write finished before it could be killed");

    // The copy was written under a copy's name from the start, or without
    // a name.
    QCOMPARE(cv::isStrayCopyName(copyName), namedCopy);
    QStringList left = entriesOf(dir.path());
    left.removeAll(u"CVDat.MRV"_s);
    if (namedCopy)
        QCOMPARE(left.size(), 1);
    for (const QString& name : left)
        QVERIFY2(cv::isStrayCopyName(name), qPrintable(name));
    QCOMPARE(cv::removeStrayCopies(dir.path()), int(left.size()));
    QCOMPARE(entriesOf(dir.path()), QStringList{u"CVDat.MRV"_s});
    QCOMPARE(readFile(path), QByteArray("old"));
#else
    QSKIP("needs fork and /proc");
#endif
}

void TestSafeFile::failedRenameLeavesNoCopy_data() {
    QTest::addColumn<bool>("namedCopy");
    addCopyWayRows("a folder put at the name while the copy is written", [](QTestData&) {});
}

// The copy, once named, is removed again when its rename fails: here a
// folder stands at the name by the time of the rename, now and then, as
// another program can put one there. Every write is made or fails, and no
// copy is left in the folder.
void TestSafeFile::failedRenameLeavesNoCopy() {
    QFETCH(bool, namedCopy);
    const CopyWay way(namedCopy);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Sara1.HTM"_s);
    const QByteArray bytes(256 * 1024, 'n');
    int failed = 0;
    {
        FolderSwapper swapper(path);
        for (int i = 0; i < 400; ++i) {
            if (!cv::writeFileAtomically(path, bytes, nullptr))
                ++failed;
        }
    }
    QVERIFY(failed > 0);
    const QStringList left = entriesOf(dir.path());
    QVERIFY2(left.isEmpty(),
             qPrintable(u"%1 left, the first %2"_s.arg(left.size()).arg(left.value(0))));
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safe_file.moc"
