// Named pipes, devices, sockets, folders and links planted at the names of
// the data file and of the lock file: they are examined, never opened (a
// named pipe would keep the program waiting for ever), refused with what
// they are, and left as they were.
#include "platform/safe_file.h"
#include "platform/text.h"
#include "store/cv_datafile.h"
#include "store/folder_lock.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using cv::FileKind;
using cvtest::Planted;

Q_DECLARE_METATYPE(cv::FileKind)

namespace {

// A watch on the named pipe that the row planted (directly or behind a
// link), so that a reader stuck on it is freed and the test fails.
std::unique_ptr<cvtest::FifoWatch> watchFor(const QString& what, const QString& path) {
    if (what == u"named pipe")
        return std::make_unique<cvtest::FifoWatch>(path);
    if (what == u"link to a named pipe")
        return std::make_unique<cvtest::FifoWatch>(path + QStringLiteral(".pipe"));
    return nullptr;
}

void addPlantedRows() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<FileKind>("kind"); // after links
    QTest::newRow("named pipe") << "named pipe" << FileKind::Fifo;
    QTest::newRow("device") << "device" << FileKind::CharacterDevice;
    QTest::newRow("socket") << "socket" << FileKind::Socket;
    QTest::newRow("folder") << "folder" << FileKind::Directory;
    QTest::newRow("link to a named pipe") << "link to a named pipe" << FileKind::Fifo;
}

} // namespace

class TestPlantedFiles : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void dataFile_data();
    void dataFile();
    void lockFile_data();
    void lockFile();
};

void TestPlantedFiles::reading_data() {
    addPlantedRows();
    QTest::newRow("regular file") << "regular file" << FileKind::Regular;
    QTest::newRow("nothing") << "nothing" << FileKind::Missing;
}

void TestPlantedFiles::reading() {
    QFETCH(QString, what);
    QFETCH(FileKind, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    if (what == u"regular file")
        QVERIFY(cvtest::writeFile(path, "abc"));
    else if (what != u"nothing" && !cvtest::plantByName(what, path))
        QSKIP("this system or user cannot make that file");

    QFile file;
    FileKind found = FileKind::Other;
    QString reason;
    bool opened = false;
    {
        const auto watch = watchFor(what, path);
        opened = cv::openRegularFileForReading(file, path, &found, &reason);
        if (watch)
            QVERIFY2(!watch->rescued(), "the named pipe was opened and waited on");
    }
    QCOMPARE(found, kind);
    QCOMPARE(opened, kind == FileKind::Regular);
    QCOMPARE(file.isOpen(), opened);
    if (opened) {
        QCOMPARE(file.readAll(), QByteArray("abc"));
        QVERIFY(reason.isEmpty());
    } else {
        QVERIFY(!reason.isEmpty());
        if (kind != FileKind::Missing && kind != FileKind::Directory)
            QVERIFY2(reason.contains(cv::fileKindDescription(kind)), qPrintable(reason));
    }
    if (what != u"regular file" && what != u"nothing")
        QVERIFY(cvtest::plantedStillStands(what, path));
}

void TestPlantedFiles::dataFile_data() {
    addPlantedRows();
    // A link to itself: no file at its end, and no missing one to name.
    QTest::newRow("loop of links") << "loop of links" << FileKind::SymbolicLink;
}

// Open, count, read and write of the data file refuse it, say what it is,
// and leave it standing.
void TestPlantedFiles::dataFile() {
    QFETCH(QString, what);
    QFETCH(FileKind, kind);
    QTemporaryDir dir;
    const QString path = cv::CvDataFile::pathInFolder(dir.path());
    if (!cvtest::plantByName(what, path))
        QSKIP("this system or user cannot make that file");

    cv::CvDataFile file(path);
    {
        const auto watch = watchFor(what, path);
        QVERIFY(!file.open());
        QCOMPARE(file.unusableKind(), kind);
        QCOMPARE(file.missingLinkTarget(), QString());
        QVERIFY(!file.isOpen());
        QCOMPARE(file.recordCount(), qint64(-1));
        QVERIFY(!file.readRecord(1));

        cv::CV_Record record;
        record.field[cv::kOwnerNameField] = cv::fitToWidth(QStringLiteral("Sami"), cv::kFieldWidth);
        QVERIFY(!file.writeRecord(1, record));
        QCOMPARE(file.unusableKind(), kind);
        QVERIFY(!file.errorString().isEmpty());
        if (watch)
            QVERIFY2(!watch->rescued(), "the named pipe was opened and waited on");
    }
    QVERIFY(cvtest::plantedStillStands(what, path));
}

void TestPlantedFiles::lockFile_data() {
    addPlantedRows();
    QTest::newRow("link to a lock file") << "link to a lock file" << FileKind::Regular;
}

// No lock can be made: the program goes on without one, and what stands
// there is left alone.
void TestPlantedFiles::lockFile() {
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath(cv::FolderLock::fileName());
    if (what == u"link to a lock file") {
        // A lock file as a running program of this machine would write it,
        // reached through a link: QLockFile never makes one.
        QVERIFY(cvtest::writeFile(dir.filePath(QStringLiteral("elsewhere.lock")),
                                  QByteArray::number(QCoreApplication::applicationPid()) +
                                      "\nprogram\nhost\n"));
        QVERIFY(QFile::link(QStringLiteral("elsewhere.lock"), path));
    } else if (!cvtest::plantByName(what, path)) {
        QSKIP("this system or user cannot make that file");
    }
    const QStringList before = cvtest::entriesOf(dir.path());

    cv::FolderLock lock(dir.path());
    {
        const auto watch = watchFor(what, path);
        QCOMPARE(lock.acquire(), cv::FolderLock::Outcome::Unavailable);
        if (watch)
            QVERIFY2(!watch->rescued(), "the named pipe was opened and waited on");
    }
    QVERIFY(!lock.isLocked());
    QCOMPARE(cvtest::entriesOf(dir.path()), before);
    if (what != u"link to a lock file")
        QVERIFY(cvtest::plantedStillStands(what, path));
}

QTEST_GUILESS_MAIN(TestPlantedFiles)
#include "tst_planted_files.moc"
