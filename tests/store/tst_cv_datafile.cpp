// Tests of CvDataFile: creating, counting, reading and writing the records of
// the data file, the whole-file read, append and delete, and leaving the
// file as it was when something fails.
#include "platform/text.h"
#include "store/cv_datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using cv::CV_Record;
using cv::CvDataFile;
using cv::kRecordSize;

Q_DECLARE_METATYPE(CvDataFile::Change)

namespace {

CV_Record recordNamed(const QString& name) {
    CV_Record record;
    record.field[cv::kOwnerNameField] = cv::fitToWidth(name, cv::kFieldWidth);
    record.field[0] = cv::fitToWidth(QString::fromUtf16(u"الرياض ") + name, cv::kFieldWidth);
    record.field[33] = cv::fitToWidth(QStringLiteral("21"), cv::kFieldWidth);
    return record;
}

QString ownerOf(const CV_Record& record) {
    return cv::trimSpaces(record.field[cv::kOwnerNameField]);
}

// Records named "old1", "old2", ... followed by tail bytes 'z'.
QByteArray oldContent(int records, int tail) {
    QByteArray bytes;
    for (int i = 1; i <= records; ++i)
        bytes += recordNamed(QStringLiteral("old%1").arg(i)).toBytes();
    return bytes + QByteArray(tail, 'z');
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestCvDataFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileName();
    void openCreatesEmptyFile();
    void openExisting_data();
    void openExisting();
    void notOpen();
    void openAgainReadsTheFileAnew();
    void readRecord_data();
    void readRecord();
    void writeRecord_data();
    void writeRecord();
    void saveSequence();
    void writeWhileClosed();
    void writeReplacesTheFile();
    void failures_data();
    void failures();
    void writeFailsWhenTheDiskIsFull();
    void twoProgramsCountFromTheDisk();
    void linkToAFileElsewhereIsWrittenThrough();
    void linkToAMissingFile_data();
    void linkToAMissingFile();
    void readAll_data();
    void readAll();
    void readAllRefusesWhatIsNotAFile();
    void ownerNames_data();
    void ownerNames();
    void appendRecords_data();
    void appendRecords();
    void deleteRecord_data();
    void deleteRecord();
    void wholeFileWritesReopenAnOpenFile();
    void wholeFileWritesRefuseALinkToNothing();
    void writeOnlyOverWhatWasSeen_data();
    void writeOnlyOverWhatWasSeen();

private:
    QString dataPath() const { return m_dir->filePath(CvDataFile::fileName()); }
    bool putFile(const QByteArray& bytes) const;
    QByteArray fileBytes() const;
    QStringList folderEntries() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCvDataFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCvDataFile::cleanup() {
    m_dir.reset();
}

bool TestCvDataFile::putFile(const QByteArray& bytes) const {
    QFile file(dataPath());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TestCvDataFile::fileBytes() const {
    QFile file(dataPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

QStringList TestCvDataFile::folderEntries() const {
    return QDir(m_dir->path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void TestCvDataFile::fileName() {
    QCOMPARE(CvDataFile::fileName(), QStringLiteral("CVDat.MRV"));
    QCOMPARE(CvDataFile::pathInFolder(QStringLiteral("/opt/cv")),
             QStringLiteral("/opt/cv/CVDat.MRV"));
    QCOMPARE(CvDataFile(QStringLiteral("/a/b")).path(), QStringLiteral("/a/b"));
}

void TestCvDataFile::openCreatesEmptyFile() {
    CvDataFile file(dataPath());
    QVERIFY(!QFileInfo::exists(dataPath()));
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QVERIFY(file.isOpen());
    QVERIFY(file.errorString().isEmpty());
    QVERIFY(QFileInfo(dataPath()).isFile());
    QCOMPARE(QFileInfo(dataPath()).size(), qint64(0));
    QCOMPARE(file.recordCount(), qint64(0));
    QVERIFY(!file.readRecord(1));
}

void TestCvDataFile::openExisting_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("count");

    QTest::newRow("one byte short of a record") << 1699 << qint64(0);
    QTest::newRow("one record") << 1700 << qint64(1);
    QTest::newRow("one record and a byte") << 1701 << qint64(1);
    QTest::newRow("two records") << 3400 << qint64(2);
    QTest::newRow("two records and 300 bytes") << 3700 << qint64(2);
    QTest::newRow("25 records") << 25 * kRecordSize << qint64(25);
    QTest::newRow("26 records") << 26 * kRecordSize << qint64(26);
}

void TestCvDataFile::openExisting() {
    QFETCH(int, length);
    QFETCH(qint64, count);

    const QByteArray bytes = oldContent(length / kRecordSize, length % kRecordSize);
    QVERIFY(putFile(bytes));
    CvDataFile file(dataPath());
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QCOMPARE(file.recordCount(), count);
    QCOMPARE(fileBytes(), bytes);
}

void TestCvDataFile::notOpen() {
    QVERIFY(putFile(oldContent(2, 0)));
    CvDataFile file(dataPath());
    QVERIFY(!file.isOpen());
    QCOMPARE(file.recordCount(), qint64(-1));
    QVERIFY(!file.readRecord(1));
    QVERIFY(!file.errorString().isEmpty());

    QVERIFY(file.open());
    QCOMPARE(file.recordCount(), qint64(2));
    file.close();
    QVERIFY(!file.isOpen());
    QCOMPARE(file.recordCount(), qint64(-1));
    QVERIFY(!file.readRecord(1));
}

// Open on an open file closes it and opens the file now at the path, which
// another program may have replaced.
void TestCvDataFile::openAgainReadsTheFileAnew() {
    QVERIFY(putFile(oldContent(1, 0)));
    CvDataFile file(dataPath());
    QVERIFY(file.open());
    QCOMPARE(file.recordCount(), qint64(1));

    const QString other = m_dir->filePath(QStringLiteral("other"));
    QFile replacement(other);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write(oldContent(3, 0));
    replacement.close();
    QVERIFY(QFile::remove(dataPath()));
    QVERIFY(QFile::rename(other, dataPath()));

    QVERIFY(file.open());
    QVERIFY(file.isOpen());
    QCOMPARE(file.recordCount(), qint64(3));
    QCOMPARE(ownerOf(*file.readRecord(3)), QStringLiteral("old3"));
}

void TestCvDataFile::readRecord_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("owner"); // empty when nothing can be read

    QTest::newRow("first") << qint64(1) << QStringLiteral("old1");
    QTest::newRow("second") << qint64(2) << QStringLiteral("old2");
    QTest::newRow("third, the last whole record") << qint64(3) << QStringLiteral("old3");
    QTest::newRow("the part after the last record") << qint64(4) << QString();
    QTest::newRow("beyond the end") << qint64(5) << QString();
    QTest::newRow("zero") << qint64(0) << QString();
    QTest::newRow("negative") << qint64(-1) << QString();
}

void TestCvDataFile::readRecord() {
    QFETCH(qint64, n);
    QFETCH(QString, owner);

    const QByteArray bytes = oldContent(3, 1000);
    QVERIFY(putFile(bytes));
    CvDataFile file(dataPath());
    QVERIFY(file.open());
    QCOMPARE(file.recordCount(), qint64(3));

    const std::optional<CV_Record> record = file.readRecord(n);
    if (owner.isEmpty()) {
        QVERIFY(!record);
        QVERIFY(!file.errorString().isEmpty());
        // a failed read does not spoil the next one
        QVERIFY(file.readRecord(1));
        QVERIFY(file.errorString().isEmpty());
    } else {
        QVERIFY2(record, qPrintable(file.errorString()));
        QCOMPARE(ownerOf(*record), owner);
        QCOMPARE(record->toBytes(), bytes.mid((n - 1) * kRecordSize, kRecordSize));
    }
    QCOMPARE(fileBytes(), bytes);
}

void TestCvDataFile::writeRecord_data() {
    QTest::addColumn<int>("records"); // whole records at the start
    QTest::addColumn<int>("tail");    // bytes after them
    QTest::addColumn<qint64>("n");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("length"); // afterwards

    QTest::newRow("empty: add 1") << 0 << 0 << qint64(1) << true << 1700;
    QTest::newRow("empty: refuse 2") << 0 << 0 << qint64(2) << false << 0;
    QTest::newRow("empty: refuse 0") << 0 << 0 << qint64(0) << false << 0;
    QTest::newRow("empty: refuse -1") << 0 << 0 << qint64(-1) << false << 0;
    QTest::newRow("one: overwrite 1") << 1 << 0 << qint64(1) << true << 1700;
    QTest::newRow("two: overwrite 1") << 2 << 0 << qint64(1) << true << 3400;
    QTest::newRow("two: overwrite 2") << 2 << 0 << qint64(2) << true << 3400;
    QTest::newRow("two: add 3") << 2 << 0 << qint64(3) << true << 5100;
    QTest::newRow("two: refuse 4") << 2 << 0 << qint64(4) << false << 3400;
    QTest::newRow("two and 300: add 3 over the tail") << 2 << 300 << qint64(3) << true << 5100;
    QTest::newRow("two and 300: overwrite 1 keeps the tail")
        << 2 << 300 << qint64(1) << true << 3700;
    QTest::newRow("two and 300: overwrite 2 keeps the tail")
        << 2 << 300 << qint64(2) << true << 3700;
    QTest::newRow("two and 300: refuse 4") << 2 << 300 << qint64(4) << false << 3700;
    QTest::newRow("one and 1699: add 2 covers the tail") << 1 << 1699 << qint64(2) << true << 3400;
    QTest::newRow("25: add 26") << 25 << 0 << qint64(26) << true << 26 * 1700;
    QTest::newRow("25: overwrite 25") << 25 << 0 << qint64(25) << true << 25 * 1700;
}

void TestCvDataFile::writeRecord() {
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(qint64, n);
    QFETCH(bool, written);
    QFETCH(int, length);

    const QByteArray before = oldContent(records, tail);
    QVERIFY(putFile(before));
    CvDataFile file(dataPath());
    QVERIFY(file.open());

    const CV_Record record = recordNamed(QString::fromUtf16(u"سيرة جديدة"));
    QCOMPARE(file.writeRecord(n, record), written);
    QCOMPARE(file.errorString().isEmpty(), written);
    QVERIFY(file.isOpen());

    const QByteArray after = fileBytes();
    QCOMPARE(after.size(), qsizetype(length));
    QCOMPARE(file.recordCount(), qint64(length / kRecordSize));
    if (!written) {
        QCOMPARE(after, before);
        return;
    }
    // The record lies at (n - 1) * 1700; every other byte of the old file
    // stays where it was.
    const qsizetype offset = (n - 1) * kRecordSize;
    QCOMPARE(after.mid(offset, kRecordSize), record.toBytes());
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (i < offset || i >= offset + kRecordSize)
            QCOMPARE(after.at(i), before.at(i));
    }
    // The open file reads the new content.
    const std::optional<CV_Record> back = file.readRecord(n);
    QVERIFY2(back, qPrintable(file.errorString()));
    QCOMPARE(back->toBytes(), record.toBytes());
    QCOMPARE(folderEntries(), QStringList{CvDataFile::fileName()});
}

// The window's use: open at start-up, then for every save close, open
// anew, write, close and open again; reads always see the last write.
void TestCvDataFile::saveSequence() {
    CvDataFile file(dataPath());
    QVERIFY(file.open());
    QCOMPARE(file.recordCount(), qint64(0));

    QVERIFY(file.writeRecord(1, recordNamed(QStringLiteral("first"))));
    QCOMPARE(ownerOf(*file.readRecord(1)), QStringLiteral("first"));

    QVERIFY(file.writeRecord(1, recordNamed(QStringLiteral("first again"))));
    QCOMPARE(file.recordCount(), qint64(1));
    QCOMPARE(ownerOf(*file.readRecord(1)), QStringLiteral("first again"));

    file.close();
    QVERIFY(file.open());
    QVERIFY(file.writeRecord(file.recordCount() + 1, recordNamed(QStringLiteral("second"))));
    file.close();
    QVERIFY(file.open());
    QCOMPARE(file.recordCount(), qint64(2));
    QCOMPARE(ownerOf(*file.readRecord(1)), QStringLiteral("first again"));
    QCOMPARE(ownerOf(*file.readRecord(2)), QStringLiteral("second"));

    // Two CVs with the same owner are both kept.
    QVERIFY(file.writeRecord(3, recordNamed(QStringLiteral("second"))));
    QCOMPARE(file.recordCount(), qint64(3));
    QCOMPARE(ownerOf(*file.readRecord(3)), QStringLiteral("second"));
    QCOMPARE(QFileInfo(dataPath()).size(), qint64(3 * kRecordSize));
}

// Writing does not need the file open here, and leaves it closed.
void TestCvDataFile::writeWhileClosed() {
    CvDataFile file(dataPath());
    QVERIFY2(file.writeRecord(1, recordNamed(QStringLiteral("a"))), qPrintable(file.errorString()));
    QVERIFY(!file.isOpen());
    QCOMPARE(fileBytes(), recordNamed(QStringLiteral("a")).toBytes());

    QVERIFY(file.writeRecord(2, recordNamed(QStringLiteral("b"))));
    QVERIFY(!file.writeRecord(4, recordNamed(QStringLiteral("c"))));
    QVERIFY(!file.isOpen());
    QCOMPARE(fileBytes(), recordNamed(QStringLiteral("a")).toBytes() +
                              recordNamed(QStringLiteral("b")).toBytes());
}

// The new content goes to a new file that takes the old one's name; the old
// file itself is never written to. A second name (hard link) of the old file
// still shows the old bytes afterwards.
void TestCvDataFile::writeReplacesTheFile() {
#ifdef Q_OS_UNIX
    const QByteArray before = oldContent(2, 0);
    QVERIFY(putFile(before));
    // rw-r-----, which a newly made file would not get
    QVERIFY(
        QFile::setPermissions(dataPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions permissions = QFile::permissions(dataPath());
    const QString link = m_dir->filePath(QStringLiteral("old-link"));
    QCOMPARE(::link(QFile::encodeName(dataPath()).constData(), QFile::encodeName(link).constData()),
             0);

    CvDataFile file(dataPath());
    QVERIFY(file.open());
    QVERIFY(file.writeRecord(1, recordNamed(QStringLiteral("new"))));

    QFile old(link);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    QCOMPARE(ownerOf(*file.readRecord(1)), QStringLiteral("new"));
    // the replacement keeps the old file's permissions
    QCOMPARE(QFile::permissions(dataPath()), permissions);
    QCOMPARE(folderEntries(), (QStringList{CvDataFile::fileName(), QStringLiteral("old-link")}));
#else
    QSKIP("needs hard links");
#endif
}

void TestCvDataFile::failures_data() {
    QTest::addColumn<bool>("directoryInPlace"); // else the folder is missing
    QTest::addColumn<QString>("reason");        // part of errorString()

    QTest::newRow("a folder has the file's name") << true << QStringLiteral("directory");
    QTest::newRow("the program folder is missing") << false << systemReason(ENOENT);
}

// Open, read and write fail, say why, and change nothing on disk.
void TestCvDataFile::failures() {
    QFETCH(bool, directoryInPlace);
    QFETCH(QString, reason);

    QString path;
    if (directoryInPlace) {
        QVERIFY(QDir(m_dir->path()).mkdir(CvDataFile::fileName()));
        QFile inside(QDir(dataPath()).filePath(QStringLiteral("keep")));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write("kept");
        inside.close();
        path = dataPath();
    } else {
        path = CvDataFile::pathInFolder(m_dir->filePath(QStringLiteral("missing")));
    }

    CvDataFile file(path);
    QVERIFY(!file.open());
    QVERIFY(!file.isOpen());
    QVERIFY2(file.errorString().contains(reason, Qt::CaseInsensitive),
             qPrintable(file.errorString()));
    QCOMPARE(file.recordCount(), qint64(-1));
    QVERIFY(!file.readRecord(1));

    QVERIFY(!file.writeRecord(1, recordNamed(QStringLiteral("x"))));
    QVERIFY2(file.errorString().contains(reason, Qt::CaseInsensitive),
             qPrintable(file.errorString()));
    QVERIFY(!file.isOpen());

    if (directoryInPlace) {
        QVERIFY(QFileInfo(dataPath()).isDir());
        QCOMPARE(QDir(dataPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("keep")});
        QFile inside(QDir(dataPath()).filePath(QStringLiteral("keep")));
        QVERIFY(inside.open(QIODevice::ReadOnly));
        QCOMPARE(inside.readAll(), QByteArray("kept"));
        QCOMPARE(folderEntries(), QStringList{CvDataFile::fileName()});
    } else {
        QVERIFY(folderEntries().isEmpty());
    }
}

// A write that runs out of room part of the way through: the file keeps its
// old records and the open file still reads them. The process's file-size
// limit stands in for a full disk (it binds root too).
void TestCvDataFile::writeFailsWhenTheDiskIsFull() {
#ifdef Q_OS_LINUX
    const QByteArray before = oldContent(2, 0);
    QVERIFY(putFile(before));
    CvDataFile file(dataPath());
    QVERIFY(file.open());

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 4096)
        QSKIP("the file-size limit is already below a page");
    rlimit small = saved;
    small.rlim_cur = 4096; // room for two records, not three
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = file.writeRecord(3, recordNamed(QStringLiteral("new")));
    const QString reason = file.errorString();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY2(reason.contains(systemReason(EFBIG), Qt::CaseInsensitive), qPrintable(reason));
    QCOMPARE(fileBytes(), before);
    QCOMPARE(folderEntries(), QStringList{CvDataFile::fileName()});
    QVERIFY(file.isOpen());
    QCOMPARE(file.recordCount(), qint64(2));
    QCOMPARE(ownerOf(*file.readRecord(2)), QStringLiteral("old2"));

    // With room again the same write goes through.
    QVERIFY2(file.writeRecord(3, recordNamed(QStringLiteral("new"))),
             qPrintable(file.errorString()));
    QCOMPARE(file.recordCount(), qint64(3));
#else
    QSKIP("needs a file-size limit");
#endif
}

// Two programs on one folder, each with the file open since before the
// other's save: each new record goes after the records on disk, whatever an
// open handle still sees of the replaced file.
void TestCvDataFile::twoProgramsCountFromTheDisk() {
    QVERIFY(putFile(oldContent(1, 0)));
    CvDataFile a(dataPath());
    CvDataFile b(dataPath());
    QVERIFY(a.open());
    QVERIFY(b.open());

    QVERIFY(a.writeRecord(a.recordCount() + 1, recordNamed(QStringLiteral("Alpha"))));
    QCOMPARE(b.recordCount(), qint64(2));
    QVERIFY(b.writeRecord(b.recordCount() + 1, recordNamed(QStringLiteral("Beta"))));
    QCOMPARE(a.recordCount(), qint64(3));

    QCOMPARE(fileBytes(), oldContent(1, 0) + recordNamed(QStringLiteral("Alpha")).toBytes() +
                              recordNamed(QStringLiteral("Beta")).toBytes());
    // Opened anew, each reads the other's record.
    QVERIFY(a.open());
    QCOMPARE(ownerOf(*a.readRecord(3)), QStringLiteral("Beta"));
    QCOMPARE(ownerOf(*b.readRecord(2)), QStringLiteral("Alpha"));
}

// A data file that is a symbolic link to a file elsewhere is read and
// written there; the link stays a link.
void TestCvDataFile::linkToAFileElsewhereIsWrittenThrough() {
#ifdef Q_OS_UNIX
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString target = elsewhere + QStringLiteral("/store.MRV");
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldContent(1, 0));
    }
    QVERIFY(QFile::link(QStringLiteral("elsewhere/store.MRV"), dataPath()));

    CvDataFile file(dataPath());
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QCOMPARE(file.recordCount(), qint64(1));
    QVERIFY2(file.writeRecord(2, recordNamed(QStringLiteral("new"))),
             qPrintable(file.errorString()));
    QCOMPARE(file.recordCount(), qint64(2));
    QCOMPARE(ownerOf(*file.readRecord(2)), QStringLiteral("new"));

    QVERIFY(QFileInfo(dataPath()).isSymLink());
    QCOMPARE(QFileInfo(dataPath()).symLinkTarget(), target);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), oldContent(1, 0) + recordNamed(QStringLiteral("new")).toBytes());
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{"store.MRV"});
#else
    QSKIP("needs symbolic links");
#endif
}

void TestCvDataFile::linkToAMissingFile_data() {
    QTest::addColumn<QStringList>("links"); // name -> next, ..., the last to the missing file
    QTest::addColumn<QString>("missing");   // relative to the test folder

    QTest::newRow("to a missing file beside it") << QStringList{"CVDat.MRV"} << "gone.MRV";
    QTest::newRow("to a missing file in another folder")
        << QStringList{"CVDat.MRV"} << "elsewhere/gone.MRV";
    QTest::newRow("into a missing folder") << QStringList{"CVDat.MRV"} << "no folder/gone.MRV";
    QTest::newRow("through a second link") << QStringList{"CVDat.MRV", "second"} << "gone.MRV";
}

// open() and writeRecord() refuse, say that the link's target is missing,
// and make no file there.
void TestCvDataFile::linkToAMissingFile() {
#ifdef Q_OS_UNIX
    QFETCH(QStringList, links);
    QFETCH(QString, missing);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("elsewhere")));
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QString next = i + 1 < links.size() ? links.at(i + 1) : missing;
        QVERIFY(QFile::link(next, m_dir->filePath(links.at(i))));
    }
    const QString target = QDir::cleanPath(m_dir->filePath(missing));
    const QStringList before = folderEntries();

    CvDataFile file(dataPath());
    QCOMPARE(file.missingLinkTarget(), target);
    QVERIFY(!file.open());
    QVERIFY2(file.errorString().contains(target), qPrintable(file.errorString()));
    QVERIFY2(!file.errorString().contains(systemReason(EEXIST)), qPrintable(file.errorString()));
    QVERIFY(!file.writeRecord(1, recordNamed(QStringLiteral("x"))));
    QVERIFY2(file.errorString().contains(target), qPrintable(file.errorString()));
    // The window's Save, which first reads what stands on disk, refuses too.
    QCOMPARE(file.writeRecordIfUnchanged(1, recordNamed(QStringLiteral("x")), std::nullopt),
             CvDataFile::GuardedWrite::Failed);
    QVERIFY2(file.errorString().contains(target), qPrintable(file.errorString()));

    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(folderEntries(), before);
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("elsewhere"))).isEmpty());

    // Once the target is there, the link is used as any other.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QVERIFY(QFile(target).open(QIODevice::WriteOnly));
    QVERIFY(file.missingLinkTarget().isEmpty());
    QVERIFY2(file.open(), qPrintable(file.errorString()));
    QVERIFY(file.writeRecord(1, recordNamed(QStringLiteral("x"))));
    QCOMPARE(QFileInfo(target).size(), qint64(kRecordSize));
#else
    QSKIP("needs symbolic links");
#endif
}

void TestCvDataFile::readAll_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");

    QTest::newRow("no file") << false << 0 << 0;
    QTest::newRow("empty file") << true << 0 << 0;
    QTest::newRow("a part of a record only") << true << 0 << 1699;
    QTest::newRow("one record") << true << 1 << 0;
    QTest::newRow("three records and 10 bytes") << true << 3 << 10;
    QTest::newRow("26 records") << true << 26 << 0;
}

// Every record and the bytes after them, read from the path whether open
// or not; a missing file holds nothing and is not made.
void TestCvDataFile::readAll() {
    QFETCH(bool, present);
    QFETCH(int, records);
    QFETCH(int, tail);

    const QByteArray bytes = oldContent(records, tail);
    if (present)
        QVERIFY(putFile(bytes));
    const CvDataFile file(dataPath());
    const auto contents = file.readAll();
    QVERIFY2(contents, qPrintable(file.errorString()));
    QVERIFY(file.errorString().isEmpty());
    QCOMPARE(qsizetype(contents->records.size()), qsizetype(records));
    for (int n = 1; n <= records; ++n) {
        QCOMPARE(ownerOf(contents->records[size_t(n - 1)]), QStringLiteral("old%1").arg(n));
        QCOMPARE(contents->records[size_t(n - 1)].toBytes(),
                 bytes.mid(qsizetype(n - 1) * kRecordSize, kRecordSize));
    }
    QCOMPARE(contents->trailingBytes, QByteArray(tail, 'z'));
    QCOMPARE(QFileInfo::exists(dataPath()), present);
    QVERIFY(!file.isOpen());
}

void TestCvDataFile::readAllRefusesWhatIsNotAFile() {
    QVERIFY(QDir(m_dir->path()).mkdir(CvDataFile::fileName()));
    const CvDataFile file(dataPath());
    QVERIFY(!file.readAll());
    QVERIFY2(file.errorString().contains(QStringLiteral("directory"), Qt::CaseInsensitive),
             qPrintable(file.errorString()));
}

void TestCvDataFile::ownerNames_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("complete"); // all count names read

    QTest::newRow("none") << QByteArray() << qint64(0) << QStringList{} << true;
    QTest::newRow("three") << oldContent(3, 0) << qint64(3) << QStringList{"old1", "old2", "old3"}
                           << true;
    QTest::newRow("the first two of three")
        << oldContent(3, 0) << qint64(2) << QStringList{"old1", "old2"} << true;
    // A count from a longer file than the one open: the names there are.
    QTest::newRow("more asked than held")
        << oldContent(2, 500) << qint64(3) << QStringList{"old1", "old2"} << false;
    // Spaces around the name go, inner spaces and other characters stay.
    QTest::newRow("arabic with spaces")
        << recordNamed(QString::fromUtf16(u"  محمد  علي ")).toBytes() << qint64(1)
        << QStringList{QString::fromUtf16(u"محمد  علي")} << true;
}

// The Open menu's names: the owner name of each record, as readRecord gives
// it, trimmed.
void TestCvDataFile::ownerNames() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, count);
    QFETCH(QStringList, names);
    QFETCH(bool, complete);

    QVERIFY(putFile(bytes));
    CvDataFile file(dataPath());
    QVERIFY(file.ownerNames(count).isEmpty());
    QVERIFY(!file.errorString().isEmpty());
    QVERIFY(file.open());
    QCOMPARE(file.ownerNames(count), names);
    QCOMPARE(file.errorString().isEmpty(), complete);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(ownerOf(*file.readRecord(i + 1)), names.at(i));
}

void TestCvDataFile::appendRecords_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("adding");
    QTest::addColumn<CvDataFile::Change>("change");

    QTest::newRow("none to a missing file") << false << 0 << 0 << 0 << CvDataFile::Change::Done;
    QTest::newRow("one makes the file") << false << 0 << 0 << 1 << CvDataFile::Change::Done;
    QTest::newRow("three to two") << true << 2 << 0 << 3 << CvDataFile::Change::Done;
    QTest::newRow("one over a short tail") << true << 2 << 300 << 1 << CvDataFile::Change::Done;
    QTest::newRow("two over a long tail") << true << 1 << 1699 << 2 << CvDataFile::Change::Done;
    QTest::newRow("25 to none") << true << 0 << 0 << 25 << CvDataFile::Change::Done;
    QTest::newRow("the 25th") << true << 24 << 0 << 1 << CvDataFile::Change::Done;
    QTest::newRow("26 to none") << true << 0 << 0 << 26 << CvDataFile::Change::StoreFull;
    QTest::newRow("two to 24") << true << 24 << 0 << 2 << CvDataFile::Change::StoreFull;
    QTest::newRow("one to 25") << true << 25 << 10 << 1 << CvDataFile::Change::StoreFull;
    QTest::newRow("none to 26") << true << 26 << 0 << 0 << CvDataFile::Change::StoreFull;
}

// New records go after the last whole record, all or none, up to 25.
void TestCvDataFile::appendRecords() {
    QFETCH(bool, present);
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(int, adding);
    QFETCH(CvDataFile::Change, change);

    const QByteArray before = oldContent(records, tail);
    if (present)
        QVERIFY(putFile(before));
    std::vector<CV_Record> added;
    QByteArray addedBytes;
    for (int i = 1; i <= adding; ++i) {
        added.push_back(recordNamed(QStringLiteral("new%1").arg(i)));
        addedBytes += added.back().toBytes();
    }
    CvDataFile file(dataPath());
    QCOMPARE(file.appendRecords(added), change);
    QCOMPARE(file.errorString().isEmpty(), change == CvDataFile::Change::Done);

    if (change != CvDataFile::Change::Done) {
        QCOMPARE(fileBytes(), before);
        QCOMPARE(folderEntries(), QStringList{CvDataFile::fileName()});
        return;
    }
    if (!present && adding == 0) {
        QVERIFY(folderEntries().isEmpty());
        return;
    }
    const qsizetype offset = qsizetype(records) * kRecordSize;
    const QByteArray after = fileBytes();
    QCOMPARE(after.left(offset), before.left(offset));
    QCOMPARE(after.mid(offset, addedBytes.size()), addedBytes);
    QCOMPARE(after.mid(offset + addedBytes.size()), before.mid(offset + addedBytes.size()));
    QCOMPARE(folderEntries(), QStringList{CvDataFile::fileName()});
}

void TestCvDataFile::deleteRecord_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<CvDataFile::Change>("change");
    QTest::addColumn<QStringList>("left"); // owner names afterwards, when done

    const auto done = CvDataFile::Change::Done;
    const auto notARecord = CvDataFile::Change::NotARecord;
    QStringList first25;
    for (int i = 1; i <= 25; ++i)
        first25 << QStringLiteral("old%1").arg(i);

    QTest::newRow("the only one") << 1 << 0 << qint64(1) << done << QStringList{};
    QTest::newRow("the first of three")
        << 3 << 0 << qint64(1) << done << QStringList{"old2", "old3"};
    QTest::newRow("the middle of three")
        << 3 << 0 << qint64(2) << done << QStringList{"old1", "old3"};
    QTest::newRow("the last of three")
        << 3 << 0 << qint64(3) << done << QStringList{"old1", "old2"};
    QTest::newRow("the first of two, the tail follows")
        << 2 << 300 << qint64(1) << done << QStringList{"old2"};
    // A file from elsewhere may hold more than 25: the 26th can go.
    QTest::newRow("the 26th") << 26 << 0 << qint64(26) << done << first25;
    QTest::newRow("zero") << 2 << 0 << qint64(0) << notARecord << QStringList{};
    QTest::newRow("negative") << 2 << 0 << qint64(-1) << notARecord << QStringList{};
    QTest::newRow("one past the end") << 2 << 0 << qint64(3) << notARecord << QStringList{};
    QTest::newRow("the cut record after the last")
        << 2 << 300 << qint64(3) << notARecord << QStringList{};
    QTest::newRow("in an empty file") << 0 << 0 << qint64(1) << notARecord << QStringList{};
}

// Record n goes, the records after it move up, nothing else changes.
void TestCvDataFile::deleteRecord() {
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(qint64, n);
    QFETCH(CvDataFile::Change, change);
    QFETCH(QStringList, left);

    const QByteArray before = oldContent(records, tail);
    QVERIFY(putFile(before));
    CvDataFile file(dataPath());
    QCOMPARE(file.deleteRecord(n), change);
    QCOMPARE(file.errorString().isEmpty(), change == CvDataFile::Change::Done);
    QCOMPARE(folderEntries(), QStringList{CvDataFile::fileName()});
    if (change != CvDataFile::Change::Done) {
        QCOMPARE(fileBytes(), before);
        return;
    }
    QByteArray expected;
    for (const QString& name : left)
        expected += recordNamed(name).toBytes();
    QCOMPARE(fileBytes(), expected + QByteArray(tail, 'z'));
}

// An open file reads what the whole-file writes left.
void TestCvDataFile::wholeFileWritesReopenAnOpenFile() {
    QVERIFY(putFile(oldContent(2, 0)));
    CvDataFile file(dataPath());
    QVERIFY(file.open());
    QCOMPARE(file.appendRecords({recordNamed(QStringLiteral("new"))}), CvDataFile::Change::Done);
    QVERIFY(file.isOpen());
    QCOMPARE(ownerOf(*file.readRecord(3)), QStringLiteral("new"));
    QCOMPARE(file.deleteRecord(1), CvDataFile::Change::Done);
    QVERIFY(file.isOpen());
    QCOMPARE(file.recordCount(), qint64(2));
    QCOMPARE(ownerOf(*file.readRecord(1)), QStringLiteral("old2"));
    QCOMPARE(ownerOf(*file.readRecord(2)), QStringLiteral("new"));
}

// As writeRecord: no file is made at the target of a link to nothing.
void TestCvDataFile::wholeFileWritesRefuseALinkToNothing() {
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(QStringLiteral("gone.MRV"), dataPath()));
    const QString target = m_dir->filePath(QStringLiteral("gone.MRV"));
    CvDataFile file(dataPath());
    const auto contents = file.readAll();
    QVERIFY(contents);
    QVERIFY(contents->records.empty());
    QCOMPARE(file.appendRecords({recordNamed(QStringLiteral("x"))}), CvDataFile::Change::Failed);
    QVERIFY2(file.errorString().contains(target), qPrintable(file.errorString()));
    QCOMPARE(file.deleteRecord(1), CvDataFile::Change::Failed);
    QVERIFY(!QFileInfo::exists(target));
#else
    QSKIP("needs symbolic links");
#endif
}

void TestCvDataFile::writeOnlyOverWhatWasSeen_data() {
    // The caller saw the file "before" (records old1..oldN); another
    // program then left "onDisk" there. "seen" is the record the caller
    // last read or wrote at n (0: none).
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("seen");
    QTest::addColumn<bool>("written");

    const QByteArray three = oldContent(3, 0);
    QByteArray other;
    for (const char* name : {"other1", "other2", "other3"})
        other += recordNamed(QString::fromLatin1(name)).toBytes();
    const QByteArray moved = recordNamed(QStringLiteral("new")).toBytes() + three;

    QTest::newRow("unchanged: overwritten") << three << three << 2 << 2 << true;
    QTest::newRow("unchanged, a record cut short after it")
        << three + "zz" << three + "zz" << 3 << 3 << true;
    QTest::newRow("replaced by another file") << three << other << 2 << 2 << false;
    QTest::newRow("one record of it changed")
        << three << oldContent(1, 0) + other.mid(1700, 1700) + three.mid(3400) << 2 << 2 << false;
    QTest::newRow("records moved along") << three << moved << 2 << 2 << false;
    QTest::newRow("cut short: the record is gone") << three << oldContent(1, 0) << 2 << 2 << false;
    QTest::newRow("none seen, added at the end") << three << three << 4 << 0 << true;
    QTest::newRow("none seen, a record now stands there")
        << three << oldContent(4, 0) << 4 << 0 << false;
    QTest::newRow("none seen, the file is shorter now")
        << three << oldContent(2, 0) << 4 << 0 << false;
    QTest::newRow("none seen, the file is missing")
        << QByteArray() << QByteArray() << 1 << 0 << true;
}

// A write over record n happens only while the file still holds what the
// caller saw there; otherwise the file stays exactly as the other program
// left it.
void TestCvDataFile::writeOnlyOverWhatWasSeen() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, onDisk);
    QFETCH(int, n);
    QFETCH(int, seen);
    QFETCH(bool, written);
    if (!onDisk.isEmpty())
        QVERIFY(putFile(onDisk));
    const std::optional<QByteArray> seenBytes =
        seen > 0 ? std::optional<QByteArray>(before.mid((seen - 1) * kRecordSize, kRecordSize))
                 : std::nullopt;
    const CV_Record record = recordNamed(QStringLiteral("mine"));

    CvDataFile file(dataPath());
    const CvDataFile::GuardedWrite outcome = file.writeRecordIfUnchanged(n, record, seenBytes);
    if (written) {
        QCOMPARE(outcome, CvDataFile::GuardedWrite::Written);
        const qsizetype offset = qsizetype(n - 1) * kRecordSize;
        QCOMPARE(fileBytes(),
                 onDisk.left(offset) + record.toBytes() + onDisk.mid(offset + kRecordSize));
    } else {
        QCOMPARE(outcome, CvDataFile::GuardedWrite::ChangedOnDisk);
        QVERIFY(!file.errorString().isEmpty());
        QCOMPARE(fileBytes(), onDisk);
    }
    QStringList expected{CvDataFile::fileName()};
    if (!written && onDisk.isEmpty())
        expected.clear();
    QCOMPARE(folderEntries(), expected);
}

QTEST_GUILESS_MAIN(TestCvDataFile)
#include "tst_cv_datafile.moc"
