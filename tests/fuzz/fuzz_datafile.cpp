// Fuzz target: any contents of the data file. Invariants: the file opens,
// its record count is its length / 1700, every whole record reads and gives
// back its 1700 bytes, nothing past the last whole record reads, the whole
// file read gives the same records and the bytes after them, the Open menu's
// names are those records' names; removing the first record moves the rest
// up and keeps the bytes after them; and a new record added at the end
// lands there, leaving every byte before it alone.
#include "fuzz_check.h"
#include "platform/text.h"
#include "store/cv_datafile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace cv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid(), folder.errorString());
    const QString path = CvDataFile::pathInFolder(folder.path());
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        FUZZ_CHECK(file.write(contents) == contents.size(), file.errorString());
    }

    CvDataFile store(path);
    FUZZ_CHECK(store.open(), store.errorString());
    const qint64 count = store.recordCount();
    FUZZ_CHECK(count == qint64(size) / kRecordSize, QString::number(count));
    for (qint64 n = 1; n <= count; ++n) {
        const std::optional<CV_Record> record = store.readRecord(n);
        FUZZ_CHECK(record.has_value(), store.errorString());
        FUZZ_CHECK(record->toBytes() == contents.mid((n - 1) * kRecordSize, kRecordSize),
                   QString::number(n));
    }
    FUZZ_CHECK(!store.readRecord(count + 1).has_value(), QString::number(count + 1));
    FUZZ_CHECK(!store.readRecord(0).has_value(), QString());

    const auto whole = store.readAll();
    FUZZ_CHECK(whole.has_value(), store.errorString());
    FUZZ_CHECK(qint64(whole->records.size()) == count, QString::number(whole->records.size()));
    FUZZ_CHECK(whole->trailingBytes == contents.mid(qsizetype(count) * kRecordSize), QString());
    const QStringList names = store.ownerNames(count);
    FUZZ_CHECK(names.size() == count, store.errorString());
    for (qint64 n = 1; n <= count; ++n) {
        const CV_Record& record = whole->records[size_t(n - 1)];
        FUZZ_CHECK(record.toBytes() == contents.mid((n - 1) * kRecordSize, kRecordSize),
                   QString::number(n));
        FUZZ_CHECK(names.at(n - 1) == trimSpaces(record.field[kOwnerNameField]),
                   QString::number(n));
    }

    // The first record removed, then the file put back as it was.
    if (count >= 1) {
        FUZZ_CHECK(store.deleteRecord(1) == CvDataFile::Change::Done, store.errorString());
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly), file.errorString());
        FUZZ_CHECK(file.readAll() == contents.mid(kRecordSize), QString());
        file.close();
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        FUZZ_CHECK(file.write(contents) == contents.size(), file.errorString());
    }

    // A record added at the end: it covers the bytes after the last whole
    // record, and everything before it stays.
    if (count < kMaxStoredCvs) {
        CV_Record added;
        added.field[kOwnerNameField] = QStringLiteral("fuzz").leftJustified(kFieldWidth, u' ');
        FUZZ_CHECK(store.writeRecord(count + 1, added), store.errorString());
        FUZZ_CHECK(store.recordCount() == count + 1, QString::number(store.recordCount()));
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly), file.errorString());
        const QByteArray after = file.readAll();
        const qsizetype offset = qsizetype(count) * kRecordSize;
        FUZZ_CHECK(after.size() == qMax(offset + kRecordSize, contents.size()),
                   QString::number(after.size()));
        FUZZ_CHECK(after.left(offset) == contents.left(offset), QString());
        FUZZ_CHECK(after.mid(offset, kRecordSize) == added.toBytes(), QString());
        FUZZ_CHECK(after.mid(offset + kRecordSize) == contents.mid(offset + kRecordSize),
                   QString());
    }
    return 0;
}
