// Tests of FolderLock: one program at a time on a program folder. Locks held
// by running programs (this one, and a second program), locks left behind by
// programs that ended, locks written on other machines, and folders where no
// lock can be made.
#include "store/folder_lock.h"
#include "support/lock_holder.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using cv::FolderLock;
using Outcome = FolderLock::Outcome;
using cvtest::entriesOf;
using cvtest::LockHolder;
using cvtest::readFile;

Q_DECLARE_METATYPE(FolderLock::Outcome)

namespace {

// The five lines QLockFile writes for this process: its number, program
// name, machine name, machine id and boot id.
QStringList linesOfOurLock() {
    QTemporaryDir dir;
    QLockFile lock(dir.filePath(QStringLiteral("probe.lock")));
    if (!lock.tryLock(0))
        return {};
    QFile file(dir.filePath(QStringLiteral("probe.lock")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(cv::FileKind)

class TestFolderLock : public QObject {
    Q_OBJECT

private slots:
    void lockAndRelease();
    void secondLockInThisProgram();
    void secondProgram();
    void killedProgramsLockIsTakenOver();
    void plantedLockFile_data();
    void plantedLockFile();
    void noLockCanBeMade_data();
    void noLockCanBeMade();
    void readOnlyFolderWithALeftLock();
};

void TestFolderLock::lockAndRelease() {
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(QStringLiteral("CVDat.MRV.lock"));
    {
        FolderLock lock(dir.path());
        QCOMPARE(lock.lockFilePath(), lockPath);
        QVERIFY(!lock.isLocked());
        QCOMPARE(lock.acquire(), Outcome::Locked);
        QVERIFY(lock.isLocked());
        QCOMPARE(lock.acquire(), Outcome::Locked); // again: still held
        QVERIFY(QFileInfo(lockPath).isFile());
        QCOMPARE(entriesOf(dir.path()), QStringList{FolderLock::fileName()});
        lock.release();
        QVERIFY(!lock.isLocked());
        QVERIFY(!QFileInfo::exists(lockPath));
        QCOMPARE(lock.acquire(), Outcome::Locked);
    }
    // Ending lets go.
    QVERIFY(!QFileInfo::exists(lockPath));
}

void TestFolderLock::secondLockInThisProgram() {
    QTemporaryDir dir;
    FolderLock first(dir.path());
    FolderLock second(dir.path());
    QCOMPARE(first.acquire(), Outcome::Locked);
    QCOMPARE(second.acquire(), Outcome::HeldOnThisMachine);
    QVERIFY(!second.isLocked());
    QCOMPARE(second.holderPid(), QCoreApplication::applicationPid());
    QCOMPARE(second.holderHostName(), QSysInfo::machineHostName());
    first.release();
    QCOMPARE(second.acquire(), Outcome::Locked);
    QCOMPARE(second.holderPid(), qint64(0));
}

// Two programs on one folder: the second is refused while the first runs,
// and gets the lock once the first has ended.
void TestFolderLock::secondProgram() {
    QTemporaryDir dir;
    LockHolder other(dir.path());
    QCOMPARE(other.outcome(), QStringLiteral("Locked"));

    FolderLock lock(dir.path());
    QCOMPARE(lock.acquire(), Outcome::HeldOnThisMachine);
    QCOMPARE(lock.holderPid(), other.pid());
    QCOMPARE(lock.holderApplication(), QStringLiteral("lock_holder"));
    {
        LockHolder third(dir.path());
        QCOMPARE(third.outcome(), QStringLiteral("HeldOnThisMachine"));
    }

    QVERIFY(other.finish());
    QVERIFY(!QFileInfo::exists(lock.lockFilePath()));
    QCOMPARE(lock.acquire(), Outcome::Locked);
    LockHolder fourth(dir.path());
    QCOMPARE(fourth.outcome(), QStringLiteral("HeldOnThisMachine"));
}

// A program killed while it holds the folder leaves its lock file behind;
// the next start takes it over instead of keeping the user out.
void TestFolderLock::killedProgramsLockIsTakenOver() {
    QTemporaryDir dir;
    LockHolder crashed(dir.path());
    QCOMPARE(crashed.outcome(), QStringLiteral("Locked"));
    QVERIFY(crashed.kill());
    const QString lockPath = dir.filePath(FolderLock::fileName());
    QVERIFY(QFileInfo::exists(lockPath));
    QVERIFY(readFile(lockPath).startsWith(QByteArray::number(crashed.pid()) + '\n'));

    FolderLock lock(dir.path());
    QCOMPARE(lock.acquire(), Outcome::Locked);
    QVERIFY(readFile(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid()) +
                                          '\n'));
}

void TestFolderLock::plantedLockFile_data() {
    // The lines of the lock file; "=" stands for this process's own line.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("holderHost"); // for the Held outcomes

    const QString host = QSysInfo::machineHostName();
    const QString otherId = QStringLiteral("0123456789abcdef0123456789abcdef");
    QTest::newRow("this program, running")
        << QStringList{"=", "=", "=", "=", "="} << 0 << Outcome::HeldOnThisMachine << host;
    QTest::newRow("this program, its lock a day old")
        << QStringList{"=", "=", "=", "=", "="} << 86400 << Outcome::HeldOnThisMachine << host;
    QTest::newRow("this machine under its former name")
        << QStringList{"=", "=", "old-name", "=", "="} << 0 << Outcome::HeldOnThisMachine
        << "old-name";
    QTest::newRow("written by Qt before 5.10, running")
        << QStringList{"=", "=", "="} << 0 << Outcome::HeldOnThisMachine << host;
    QTest::newRow("another machine")
        << QStringList{"4242", "cv-designer", "far-host", otherId, "boot"} << 0
        << Outcome::HeldOnAnotherMachine << "far-host";
    QTest::newRow("another machine, written by Qt before 5.10")
        << QStringList{"4242", "cv-designer", "far-host"} << 0 << Outcome::HeldOnAnotherMachine
        << "far-host";
    if (!QSysInfo::machineUniqueId().isEmpty()) {
        QTest::newRow("this machine's name under another machine id")
            << QStringList{"4242", "cv-designer", "=", otherId, "boot"} << 0
            << Outcome::HeldUnderAnotherMachineId << host;
    }
    QTest::newRow("its number now another program's")
        << QStringList{"=", "cv-designer-gone", "=", "=", "="} << 0 << Outcome::Locked << QString();
    if (!QSysInfo::bootUniqueId().isEmpty()) {
        QTest::newRow("written before this machine last started")
            << QStringList{"=", "=", "=", "=", "another-boot"} << 0 << Outcome::Locked << QString();
    }
    QTest::newRow("empty, a minute old") << QStringList{} << 60 << Outcome::Locked << QString();
    QTest::newRow("garbled, a minute old")
        << QStringList{"not a number"} << 60 << Outcome::Locked << QString();
    QTest::newRow("empty, being written now")
        << QStringList{} << 0 << Outcome::Starting << QString();
    QTest::newRow("garbled, being written now")
        << QStringList{"not a number"} << 0 << Outcome::Starting << QString();
}

void TestFolderLock::plantedLockFile() {
    QFETCH(QStringList, lines);
    QFETCH(int, ageSeconds);
    QFETCH(Outcome, outcome);
    QFETCH(QString, holderHost);

    const QStringList ours = linesOfOurLock();
    QCOMPARE(ours.size(), 5);
    QByteArray content;
    for (qsizetype i = 0; i < lines.size(); ++i)
        content += (lines.at(i) == u"=" ? ours.at(i) : lines.at(i)).toUtf8() + '\n';

    QTemporaryDir dir;
    const QString lockPath = dir.filePath(FolderLock::fileName());
    {
        QFile planted(lockPath);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(content);
        planted.close();
        if (ageSeconds > 0) {
            QVERIFY(planted.open(QIODevice::ReadWrite));
            QVERIFY(planted.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                        QFileDevice::FileModificationTime));
        }
    }

    FolderLock lock(dir.path());
    QCOMPARE(lock.acquire(), outcome);
    QCOMPARE(lock.isLocked(), outcome == Outcome::Locked);
    if (outcome == Outcome::Locked) {
        QVERIFY(readFile(lockPath).startsWith(ours.at(0).toUtf8() + '\n' + ours.at(1).toUtf8()));
        lock.release();
        QVERIFY(!QFileInfo::exists(lockPath));
    } else {
        QCOMPARE(lock.holderHostName(), holderHost);
        QCOMPARE(readFile(lockPath), content); // left as it was
    }
    QVERIFY(!QFileInfo::exists(lockPath + QStringLiteral(".rmlock")));
}

void TestFolderLock::noLockCanBeMade_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<cv::FileKind>("standing"); // what lockFileKind() tells
    QTest::newRow("the program folder does not exist") << "missing folder" << cv::FileKind::Missing;
    QTest::newRow("a folder in the lock file's place")
        << "folder in the way" << cv::FileKind::Directory;
    QTest::newRow("a named pipe in the lock file's place")
        << "pipe in the way" << cv::FileKind::Fifo;
    QTest::newRow("a link in the lock file's place")
        << "link in the way" << cv::FileKind::SymbolicLink;
    QTest::newRow("the disk is full") << "disk full" << cv::FileKind::Missing;
}

void TestFolderLock::noLockCanBeMade() {
    QFETCH(QString, where);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (where == u"missing folder")
        folder = dir.filePath(QStringLiteral("gone"));
    else if (where == u"folder in the way")
        QVERIFY(QDir(dir.path()).mkdir(FolderLock::fileName()));
    else if (where == u"pipe in the way")
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(FolderLock::fileName())).constData(),
                         0600) == 0);
    else if (where == u"link in the way")
        QVERIFY(QFile::link(QStringLiteral("elsewhere"), dir.filePath(FolderLock::fileName())));
    const QStringList before = entriesOf(dir.path());

    FolderLock lock(folder);
    Outcome outcome = Outcome::Locked;
    if (where == u"disk full") {
#ifdef Q_OS_LINUX
        // The process's file-size limit stands in for a full disk (it binds
        // root too): the lock file is made but cannot be written.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit none = saved;
        none.rlim_cur = 0;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
        outcome = lock.acquire();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
#else
        QSKIP("needs a file-size limit");
#endif
    } else {
        outcome = lock.acquire();
    }
    QCOMPARE(outcome, Outcome::Unavailable);
    QFETCH(cv::FileKind, standing);
    QCOMPARE(lock.lockFileKind(), standing);
    QVERIFY(!lock.isLocked());
    QCOMPARE(entriesOf(dir.path()), before);
}

// A lock file left in a folder that cannot be written (copied onto read-only
// media with the program): it cannot be taken over, and it keeps no one out.
void TestFolderLock::readOnlyFolderWithALeftLock() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    {
        FolderLock other(folder); // this process holds it: a live lock, never stale
        QCOMPARE(other.acquire(), Outcome::Locked);
        QVERIFY(QFile::copy(other.lockFilePath(), folder + QStringLiteral("/kept")));
    }
    QVERIFY(
        QFile::rename(folder + QStringLiteral("/kept"), folder + u'/' + FolderLock::fileName()));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool bound = !QFileInfo(folder).isWritable();
    FolderLock lock(folder);
    const Outcome outcome = lock.acquire();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!bound)
        QSKIP("permission bits do not bind this user (root)");
    QCOMPARE(outcome, Outcome::Unavailable);
#else
    QSKIP("needs permission bits");
#endif
}

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folder_lock.moc"
