// The start-up check of the program folder: a second program on the same
// folder is told so and ends without touching a file; a lock left by a
// killed program, or a folder where no lock can be made, lets the program
// start without a word.
#include "app/creat_cv.h"
#include "app/startup_lock.h"
#include "platform/desktop.h"
#include "support/lock_holder.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace cv;
using cvtest::entriesOf;
using cvtest::LockHolder;

namespace {

struct Message {
    QString title;
    QString text;
    MessageIcon icon;
};

} // namespace

class TestStartupLock : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithoutAWord_data();
    void startsWithoutAWord();
    void secondStartIsRefused_data();
    void secondStartIsRefused();
    void strayCopiesGoAtStart_data();
    void strayCopiesGoAtStart();
    void lockThatIsNotAFile();
    void lockMessagesSayWhatIsTheMatter_data();
    void lockMessagesSayWhatIsTheMatter();

private:
    std::vector<Message> m_messages;
};

void TestStartupLock::init() {
    m_messages.clear();
    setMessageHandler(
        [this](QWidget*, const QString& title, const QString& text, MessageIcon icon) {
            m_messages.push_back({title, text, icon});
        });
}

void TestStartupLock::cleanup() {
    setMessageHandler({});
}

void TestStartupLock::startsWithoutAWord_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("held"); // whether a lock could be made
    QTest::newRow("a folder of its own") << "free" << true;
    QTest::newRow("the lock of a program that was killed") << "killed" << true;
    QTest::newRow("no lock can be made: the folder is missing") << "missing" << false;
}

void TestStartupLock::startsWithoutAWord() {
    QFETCH(QString, situation);
    QFETCH(bool, held);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (situation == u"killed") {
        LockHolder crashed(folder);
        QCOMPARE(crashed.outcome(), QStringLiteral("Locked"));
        QVERIFY(crashed.kill());
    } else if (situation == u"missing") {
        folder = dir.filePath(QStringLiteral("gone"));
    }

    const std::unique_ptr<FolderLock> lock = lockProgramFolder(folder);
    QVERIFY(lock);
    QCOMPARE(lock->isLocked(), held);
    QVERIFY(m_messages.empty());
    if (held) {
        QCOMPARE(entriesOf(folder), QStringList{FolderLock::fileName()});
        // Held: the next start is refused.
        LockHolder next(folder);
        QCOMPARE(next.outcome(), QStringLiteral("HeldOnThisMachine"));
    } else {
        QVERIFY(!QFileInfo::exists(folder));
    }
}

void TestStartupLock::secondStartIsRefused_data() {
    QTest::addColumn<bool>("onThisMachine");
    QTest::addColumn<QString>("holder"); // the name the lock records
    QTest::addColumn<QString>("named");  // how the message names it
    QTest::newRow("the editor on this machine")
        << true << QStringLiteral("cv-designer") << QStringLiteral("محرر السير الذاتية");
    QTest::newRow("cvtool on this machine")
        << true << QStringLiteral("cvtool") << QStringLiteral("cvtool");
    QTest::newRow("the library on this machine")
        << true << QStringLiteral("cv-library") << QStringLiteral("مكتبة السير الذاتية");
    QTest::newRow("a program of another name on this machine")
        << true << QString() << QStringLiteral("lock_holder");
    QTest::newRow("a program on another machine") << false << QString() << QString();
}

void TestStartupLock::secondStartIsRefused() {
    QFETCH(bool, onThisMachine);
    QFETCH(QString, holder);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    std::unique_ptr<LockHolder> other;
    if (onThisMachine) {
        other = std::make_unique<LockHolder>(dir.path(), holder);
        QCOMPARE(other->outcome(), QStringLiteral("Locked"));
    } else {
        QFile planted(dir.filePath(FolderLock::fileName()));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("4242\ncv-designer\nfar-host\n0123456789abcdef0123456789abcdef\nboot\n");
    }
    const QString lockPath = dir.filePath(FolderLock::fileName());
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    const QByteArray lockBefore = lockFile.readAll();
    lockFile.close();

    QVERIFY(!lockProgramFolder(dir.path()));

    QCOMPARE(m_messages.size(), size_t(1));
    QCOMPARE(m_messages[0].icon, MessageIcon::Error);
    QCOMPARE(m_messages[0].title, Creat_CV::applicationTitle());
    const QString expected =
        onThisMachine
            ? QStringLiteral("البرنامج يعمل الآن على هذا المجلد، ولا يمكن تشغيله عليه مرتين:\r") +
                  QDir::toNativeSeparators(dir.path()) + QStringLiteral("\rيعمل عليه الآن: ") +
                  named
            : QStringLiteral("البرنامج يعمل على هذا المجلد من جهاز آخر:\rfar-host\r"
                             "إن لم يكن البرنامج يعمل هناك فاحذف ملف القفل:\r") +
                  QDir::toNativeSeparators(lockPath);
    QCOMPARE(m_messages[0].text, expected);
    // Nothing touched: no data file, the lock as it was.
    QCOMPARE(entriesOf(dir.path()), (QStringList{FolderLock::fileName(), "sub"}));
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    QCOMPARE(lockFile.readAll(), lockBefore);
}

void TestStartupLock::strayCopiesGoAtStart_data() {
    QTest::addColumn<bool>("heldByAnother");
    QTest::newRow("the folder is free") << false;
    QTest::newRow("another program holds the folder") << true;
}

// What a save killed at its rename left is removed once the folder is the
// program's; a user's own copies stay. While another program holds the
// folder, the copy may be its write under way: it stays.
void TestStartupLock::strayCopiesGoAtStart() {
    QFETCH(bool, heldByAnother);
    QTemporaryDir dir;
    const QString stray = dir.filePath(QStringLiteral(".cv-designer-save-k1LL3d"));
    const QStringList users{QStringLiteral("CVDat.MRV"), QStringLiteral("CVDat.MRV.backup"),
                            QStringLiteral("CVDat.MRV.old"), QStringLiteral("CVDat.MRV.x1Y2z3")};
    for (const QString& name : users + QStringList{QFileInfo(stray).fileName()}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    std::unique_ptr<LockHolder> other;
    if (heldByAnother) {
        other = std::make_unique<LockHolder>(dir.path());
        QCOMPARE(other->outcome(), QStringLiteral("Locked"));
    }

    const std::unique_ptr<FolderLock> lock = lockProgramFolder(dir.path());
    QCOMPARE(bool(lock), !heldByAnother);
    QCOMPARE(QFileInfo::exists(stray), heldByAnother);
    for (const QString& name : users) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), name.toUtf8());
    }
}

// A named pipe at the lock file's name is never opened: no lock can be
// made, and the program starts without a word.
void TestStartupLock::lockThatIsNotAFile() {
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(FolderLock::fileName());
    QVERIFY(cvtest::plantNode(cvtest::Planted::Fifo, lockPath));
    std::unique_ptr<FolderLock> lock;
    {
        cvtest::FifoWatch watch(lockPath);
        lock = lockProgramFolder(dir.path());
        QVERIFY2(!watch.rescued(), "the start waited on the named pipe");
    }
    QVERIFY(lock);
    QVERIFY(!lock->isLocked());
    QVERIFY(m_messages.empty());
    QVERIFY(cvtest::nodeStands(cvtest::Planted::Fifo, lockPath));
}

void TestStartupLock::lockMessagesSayWhatIsTheMatter_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("expected"); // %1 the folder, %2 the lock file
    QTest::newRow("no holder written yet")
        << QByteArray()
        << QStringLiteral("برنامج يبدأ العمل الآن على هذا المجلد، أو أوقف برنامج أثناء بدئه؛ أعد "
                          "المحاولة بعد بضع ثوان:\r%1");
    if (!QSysInfo::machineUniqueId().isEmpty()) {
        QTest::newRow("this machine's name, another machine id")
            << QByteArray("4242\ncv-designer\n" + QSysInfo::machineHostName().toUtf8() +
                          "\n0123456789abcdef0123456789abcdef\nboot\n")
            << QStringLiteral("كتب ملف القفل على جهاز باسم هذا الجهاز ولكن بمعرف جهاز آخر، فربما "
                              "تغير معرف هذا الجهاز (بنسخ النظام أو استعادته) أو أن جهازاً آخر "
                              "يحمل الاسم نفسه:\r") +
                   QSysInfo::machineHostName() +
                   QStringLiteral("\rإن لم يكن البرنامج يعمل على هذا المجلد من أي جهاز فاحذف ملف "
                                  "القفل:\r%2");
    }
}

// The start is refused with what the lock really says, and nothing is
// touched.
void TestStartupLock::lockMessagesSayWhatIsTheMatter() {
    QFETCH(QByteArray, lock);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString lockPath = dir.filePath(FolderLock::fileName());
    QVERIFY(cvtest::writeFile(lockPath, lock));

    QVERIFY(!lockProgramFolder(dir.path()));

    QCOMPARE(m_messages.size(), size_t(1));
    QCOMPARE(m_messages[0].icon, MessageIcon::Error);
    expected.replace(QStringLiteral("%1"), QDir::toNativeSeparators(dir.path()));
    expected.replace(QStringLiteral("%2"), QDir::toNativeSeparators(lockPath));
    QCOMPARE(m_messages[0].text, expected);
    QCOMPARE(entriesOf(dir.path()), QStringList{FolderLock::fileName()});
    QCOMPARE(cvtest::readFile(lockPath), lock);
}

QTEST_MAIN(TestStartupLock)
#include "tst_startup_lock.moc"
