// Fuzz target: any bytes as the database of full CVs, CVDat.sqlite, beside a
// data file of two records. Invariants: the store reads both CVs whatever
// the database holds, each with its own record; either the full CVs were
// read (no problem, or no database) or the problem is named and every CV is
// its record alone; a full CV read with a record is that record's own (the
// same bytes, or the same owner name); the database's reader gives rows or a
// problem, each row a whole record and a JSON object; and reading writes
// nothing: the database's bytes stay as they were.
#include "fuzz_check.h"
#include "store/cv_datafile.h"
#include "store/cv_store.h"
#include "store/full_cv_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace cv;

namespace {

// The two records of the data file, as tests/fuzz/make_corpus.py writes
// them into the seed databases: ASCII fields filled with spaces, the
// selection code "03" (first list item, level 3) and "12".
CV_Record record(const char* name, const char* address, const char* job, const char* code) {
    CV_Record r;
    r.field[kOwnerNameField] = QString::fromLatin1(name).leftJustified(kFieldWidth, u' ');
    r.field[kAddressLine1Field] = QString::fromLatin1(address).leftJustified(kFieldWidth, u' ');
    r.field[kExperienceFields[0]] = QString::fromLatin1(job).leftJustified(kFieldWidth, u' ');
    r.field[kTextFieldCount] = QString::fromLatin1(code).leftJustified(kFieldWidth, u' ');
    return r;
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid(), folder.errorString());
    static const QByteArray content =
        record("Amal Saleh", "12 Olaya Street, Riyadh", "Nurse, King Fahd Hospital", "03")
            .toBytes() +
        record("Badr Naser", "4 Tahlia Street, Jeddah", "Welder, Gulf Yards", "12").toBytes();
    const QString dataFile = CvDataFile::pathInFolder(folder.path());
    const QString database = FullCvDatabase::pathInFolder(folder.path());
    static const bool dataFileWritten = writeAll(dataFile, content);
    FUZZ_CHECK(dataFileWritten, dataFile);
    // A journal or write-ahead log another input left would be played back
    // into this one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(database + QLatin1StringView(suffix));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(writeAll(database, bytes), database);

    CvStore store(folder.path());
    const std::optional<StoredCvs> stored = store.read();
    FUZZ_CHECK(stored.has_value(), store.readError());
    FUZZ_CHECK(stored->content == content, QString());
    FUZZ_CHECK(stored->cvs.size() == 2, QString::number(stored->cvs.size()));
    for (size_t i = 0; i < stored->cvs.size(); ++i) {
        const WholeCv& cv = stored->cvs[i];
        const QByteArray own = content.mid(qsizetype(i) * kRecordSize, kRecordSize);
        FUZZ_CHECK(cv.record.toBytes() == own, QString::number(i + 1));
        FUZZ_CHECK(stored->recordBytes[i] == own, QString::number(i + 1));
        if (stored->databaseUnreadable())
            FUZZ_CHECK(!cv.document && !cv.photo, QString::number(i + 1));
        if (cv.photo)
            FUZZ_CHECK(cv.document.has_value(), QString::number(i + 1));
    }

    FullCvDatabase reader(database);
    const FullCvDatabase::Problem opened = reader.openForReading();
    if (opened == FullCvDatabase::Problem::None) {
        const auto rows = reader.fullCvs(content);
        FUZZ_CHECK(rows.has_value() || reader.problem() != FullCvDatabase::Problem::None,
                   reader.detail());
        FUZZ_CHECK(rows.has_value() == !stored->databaseUnreadable(),
                   QString::number(int(stored->databaseProblem)));
        if (rows) {
            for (const auto& [position, full] : *rows) {
                FUZZ_CHECK(full.position == position, QString::number(position));
                FUZZ_CHECK(full.record.size() == kRecordSize, QString::number(position));
            }
            // A CV read with a full CV is the CV that full CV was stored
            // with: the same record, or the same owner name.
            for (size_t i = 0; i < stored->cvs.size(); ++i) {
                const auto it = rows->find(qsizetype(i) + 1);
                const WholeCv& cv = stored->cvs[i];
                if (it == rows->end()) {
                    FUZZ_CHECK(!cv.document, QString::number(i + 1));
                    continue;
                }
                if (!cv.document)
                    continue;
                const CV_Record with = CV_Record::fromBytes(it->second.record);
                FUZZ_CHECK(it->second.record == stored->recordBytes[i] ||
                               (!recordOwnerName(cv.record).isEmpty() &&
                                recordOwnerName(with) == recordOwnerName(cv.record)),
                           QString::number(i + 1));
            }
        }
    } else {
        FUZZ_CHECK(opened == stored->databaseProblem, QString::number(int(opened)));
    }
    FUZZ_CHECK(readAll(database) == bytes, QStringLiteral("the database was written"));
    return 0;
}
