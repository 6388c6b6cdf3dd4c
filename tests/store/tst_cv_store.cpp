// CvStore on temporary program folders: the records of CVDat.MRV and the
// full CVs of CVDat.sqlite added, read, deleted and given a photo together;
// changes killed between their steps; files restored alone; a database that
// cannot be used.
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "resume/cv_twin.h"
#include "store/cv_pairing.h"
#include "store/cv_store.h"
#include "store/full_cv_database.h"
#include "support/planted_files.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// A CV longer than its record, named and worded after its owner: a summary
// past 50 characters and a job with a highlight that only the full CV keeps.
cv::resume::ImportedCv importedCv(const QString& name, const QString& trade) {
    const QJsonObject document{
        {u"basics"_s,
         QJsonObject{{u"name"_s, name},
                     {u"email"_s, name.section(u' ', 0, 0).toLower() + u"@example.com"_s},
                     {u"phone"_s, u"0501234567"_s},
                     {u"summary"_s, trade + u" of many years, who wrote this summary long enough "
                                            u"that the record holds only its first part."_s}}},
        {u"work"_s,
         QJsonArray{QJsonObject{{u"name"_s, trade + u" Company"_s},
                                {u"position"_s, trade},
                                {u"startDate"_s, u"2015-04"_s},
                                {u"highlights"_s, QJsonArray{u"Highlight of "_s + name}}}}},
        {u"education"_s, QJsonArray{QJsonObject{{u"institution"_s, trade + u" Institute"_s},
                                                {u"studyType"_s, u"Diploma"_s}}}},
    };
    cv::resume::ImportedCv imported = cv::resume::recordFromResume(document);
    if (imported.refusal != cv::resume::Refusal::None || !imported.needsFullCv)
        qFatal("the sample CV of %s does not import as a full CV", qPrintable(name));
    return imported;
}

cv::NewCv fullCv(const cv::resume::ImportedCv& imported) {
    return {imported.record, imported.fullDocument, std::nullopt};
}

cv::NewCv recordOnly(const cv::CV_Record& record) {
    return {record, std::nullopt, std::nullopt};
}

// The owner name in a CV's full CV, empty when it has none.
QString fullCvName(const cv::WholeCv& cv) {
    if (!cv.document)
        return {};
    return cv.document->value(u"basics"_s).toObject().value(u"name"_s).toString();
}

// The highlight of the sample's one job, as the full CV read holds it.
QString highlightOf(const cv::WholeCv& cv) {
    if (!cv.document)
        return {};
    return cv.document->value(u"work"_s)
        .toArray()
        .at(0)
        .toObject()
        .value(u"highlights"_s)
        .toArray()
        .at(0)
        .toString();
}

// Each CV as "record's owner name/full CV's owner name" ("Amal Saleh/" for a
// record alone): a full CV read with another CV's record shows there.
QStringList pairsOf(const cv::StoredCvs& stored) {
    QStringList pairs;
    for (const cv::WholeCv& cv : stored.cvs)
        pairs << cv::recordOwnerName(cv.record) + u'/' + fullCvName(cv);
    return pairs;
}

// The full CV of an imported CV at a place of the database.
cv::StoredFullCv storedFullCv(qsizetype position, const cv::resume::ImportedCv& cv) {
    cv::StoredFullCv full;
    full.position = position;
    full.record = cv.record.toBytes();
    full.document = cv.fullDocument;
    return full;
}

const cv::CvPhoto kPhoto{QByteArray("\x89PNG\r\n\x1A\n-a-photo-", 18), u"image/png"_s};

} // namespace

Q_DECLARE_METATYPE(cv::FullCvDatabase::Problem)
Q_DECLARE_METATYPE(cv::CvStore::Outcome)

class TestCvStore : public QObject {
    Q_OBJECT

private slots:
    void recordsAloneMakeNoDatabase();
    void fullCvsReadBackWithTheirRecords();
    void deleteMovesFullCvsWithTheirRecords();
    void replaceWritesRecordAndFullCvTogether_data();
    void replaceWritesRecordAndFullCvTogether();
    void killedChangeReadsAsBeforeOrAfter_data();
    void killedChangeReadsAsBeforeOrAfter();
    void appendedRecordNeverShowsKilledImport();
    void recordAddedOverLeftFullCvStandsAlone();
    void filesRestoredAloneShowNoOtherCv_data();
    void filesRestoredAloneShowNoOtherCv();
    void unusableDatabaseLeavesRecordsAlone_data();
    void unusableDatabaseLeavesRecordsAlone();
    void missingDatabaseReadsRecordsAlone();
    void photoIsSetAndRemoved();
    void twinIsKeptWithItsCv();
    void twinRefused_data();
    void twinRefused();
};

void TestCvStore::recordsAloneMakeNoDatabase() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const cv::CV_Record a = cvtest::completeRecord(u"Amal Saleh"_s);
    const cv::CV_Record b = cvtest::completeRecord(u"Badr Naser"_s);
    const cv::CvStore::Change change = store.addCvs({recordOnly(a), recordOnly(b)});
    QCOMPARE(change.outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(change.first, qsizetype(1));
    QCOMPARE(cvtest::entriesOf(folder.path()), QStringList{u"CVDat.MRV"_s});
    QCOMPARE(cvtest::readFile(store.dataFilePath()), cvtest::recordBytes({a, b}));

    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->databaseProblem, cv::FullCvDatabase::Problem::Missing);
    QVERIFY(!stored->databaseUnreadable());
    QCOMPARE(pairsOf(*stored), (QStringList{u"Amal Saleh/"_s, u"Badr Naser/"_s}));
}

void TestCvStore::fullCvsReadBackWithTheirRecords() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const cv::CV_Record b = cvtest::completeRecord(u"Badr Naser"_s);
    const auto c = importedCv(u"Chadi Rami"_s, u"Carpenter"_s);
    QCOMPARE(store.addCvs({recordOnly(b)}).outcome, cv::CvStore::Outcome::Done);
    const cv::CvStore::Change change = store.addCvs({fullCv(a), recordOnly(b), fullCv(c)});
    QCOMPARE(change.outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(change.countBefore, qsizetype(1));
    QCOMPARE(change.first, qsizetype(2));
    QVERIFY(QFileInfo(store.databasePath()).isFile());
    QCOMPARE(cvtest::readFile(store.dataFilePath()),
             cvtest::recordBytes({b, a.record, b, c.record}));

    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->databaseProblem, cv::FullCvDatabase::Problem::None);
    QCOMPARE(pairsOf(*stored), (QStringList{u"Badr Naser/"_s, u"Amal Saleh/Amal Saleh"_s,
                                            u"Badr Naser/"_s, u"Chadi Rami/Chadi Rami"_s}));
    QCOMPARE(*stored->cvs[1].document, a.fullDocument);
    QCOMPARE(*stored->cvs[3].document, c.fullDocument);
    QCOMPARE(highlightOf(stored->cvs[3]), u"Highlight of Chadi Rami"_s);
    QCOMPARE(stored->recordBytes[1], a.record.toBytes());
}

void TestCvStore::deleteMovesFullCvsWithTheirRecords() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    const auto c = importedCv(u"Chadi Rami"_s, u"Carpenter"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b), fullCv(c)}).outcome, cv::CvStore::Outcome::Done);

    // The record the caller saw at 2 must still be there.
    QCOMPARE(store.deleteCv(2, a.record.toBytes()).outcome, cv::CvStore::Outcome::ChangedOnDisk);
    QCOMPARE(store.deleteCv(4).outcome, cv::CvStore::Outcome::NotARecord);
    const cv::CvStore::Change change = store.deleteCv(2, b.record.toBytes());
    QCOMPARE(change.outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(change.countBefore, qsizetype(3));
    QCOMPARE(cvtest::readFile(store.dataFilePath()), cvtest::recordBytes({a.record, c.record}));

    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored),
             (QStringList{u"Amal Saleh/Amal Saleh"_s, u"Chadi Rami/Chadi Rami"_s}));
    QCOMPARE(highlightOf(stored->cvs[1]), u"Highlight of Chadi Rami"_s);

    // The full CV that was at 3 is at 2 now, in the database itself.
    cv::FullCvDatabase database(store.databasePath());
    QCOMPARE(database.openForReading(), cv::FullCvDatabase::Problem::None);
    const auto rows = database.fullCvs(stored->content);
    QVERIFY(rows);
    QCOMPARE(rows->size(), size_t(2));
    QCOMPARE(rows->at(2).record, c.record.toBytes());
}

// A CV replaced at its place: its record and its full CV change together,
// the others stay; refused, nothing changes.
void TestCvStore::replaceWritesRecordAndFullCvTogether_data() {
    QTest::addColumn<qsizetype>("number");
    QTest::addColumn<bool>("expectedSeen"); // the caller saw the record that stands there
    QTest::addColumn<bool>("withFullCv");   // else the record alone replaces it
    QTest::addColumn<cv::CvStore::Outcome>("outcome");
    QTest::addColumn<QStringList>("pairs");
    using O = cv::CvStore::Outcome;
    QTest::newRow("with a full CV")
        << qsizetype(2) << true << true << O::Done
        << QStringList{u"Amal Saleh/Amal Saleh"_s, u"Dima Fares/Dima Fares"_s,
                       u"Chadi Rami/Chadi Rami"_s};
    QTest::newRow("a record alone, the old full CV gone")
        << qsizetype(2) << true << false << O::Done
        << QStringList{u"Amal Saleh/Amal Saleh"_s, u"Dima Fares/"_s, u"Chadi Rami/Chadi Rami"_s};
    QTest::newRow("another record there meanwhile")
        << qsizetype(2) << false << true << O::ChangedOnDisk
        << QStringList{u"Amal Saleh/Amal Saleh"_s, u"Badr Naser/Badr Naser"_s,
                       u"Chadi Rami/Chadi Rami"_s};
    QTest::newRow("no such CV") << qsizetype(4) << true << true << O::NotARecord
                                << QStringList{u"Amal Saleh/Amal Saleh"_s,
                                               u"Badr Naser/Badr Naser"_s,
                                               u"Chadi Rami/Chadi Rami"_s};
}

void TestCvStore::replaceWritesRecordAndFullCvTogether() {
    QFETCH(qsizetype, number);
    QFETCH(bool, expectedSeen);
    QFETCH(bool, withFullCv);
    QFETCH(cv::CvStore::Outcome, outcome);
    QFETCH(QStringList, pairs);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    const auto c = importedCv(u"Chadi Rami"_s, u"Carpenter"_s);
    const auto d = importedCv(u"Dima Fares"_s, u"Baker"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b), fullCv(c)}).outcome, cv::CvStore::Outcome::Done);
    const QByteArray before = cvtest::readFile(store.dataFilePath());
    const QByteArray seen = expectedSeen ? b.record.toBytes() : a.record.toBytes();
    const cv::CvStore::Change change =
        store.replaceCv(number, seen, withFullCv ? fullCv(d) : recordOnly(d.record));
    QCOMPARE(change.outcome, outcome);
    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored), pairs);
    if (outcome != cv::CvStore::Outcome::Done) {
        QCOMPARE(cvtest::readFile(store.dataFilePath()), before);
        return;
    }
    QCOMPARE(cvtest::readFile(store.dataFilePath()),
             cvtest::recordBytes({a.record, d.record, c.record}));
    QCOMPARE(highlightOf(stored->cvs[1]), withFullCv ? u"Highlight of Dima Fares"_s : QString());
    QCOMPARE(highlightOf(stored->cvs[2]), u"Highlight of Chadi Rami"_s);
}

// A change killed after its first step (staged, data file not written)
// reads as before it; killed after its second (data file written, not
// committed) reads as after it; and the next change (a CV of its record
// alone added) starts from what the reader saw and settles the database.
void TestCvStore::killedChangeReadsAsBeforeOrAfter_data() {
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<bool>("dataFileWritten");
    QTest::addColumn<bool>("editorSaves"); // CV 1, a new mobile, before the next change
    QTest::addColumn<QStringList>("afterKill");
    QTest::addColumn<QStringList>("afterNextChange");
    // Stored before: A and B with full CVs. The change imports C, or
    // deletes A.
    const QString a = u"Amal Saleh/Amal Saleh"_s;
    const QString b = u"Badr Naser/Badr Naser"_s;
    const QString d = u"Dima Fares/"_s;
    const QString c = u"Chadi Rami/Chadi Rami"_s;
    QTest::newRow("import killed before the data file")
        << false << false << false << QStringList{a, b} << QStringList{a, b, d};
    QTest::newRow("import killed before its commit")
        << false << true << false << QStringList{a, b, c} << QStringList{a, b, c, d};
    // The editor's save changes the data file's content: the imported CV,
    // whose record still stands at its place, keeps its full CV all the
    // same, and the next change keeps it for good.
    QTest::newRow("import killed before its commit, then the editor saves")
        << false << true << true << QStringList{a, b, c} << QStringList{a, b, c, d};
    QTest::newRow("import killed before the data file, then the editor saves")
        << false << false << true << QStringList{a, b} << QStringList{a, b, d};
    QTest::newRow("delete killed before the data file")
        << true << false << false << QStringList{a, b} << QStringList{a, b, d};
    QTest::newRow("delete killed before its commit")
        << true << true << false << QStringList{b} << QStringList{b, d};
}

void TestCvStore::killedChangeReadsAsBeforeOrAfter() {
    QFETCH(bool, deleting);
    QFETCH(bool, dataFileWritten);
    QFETCH(bool, editorSaves);
    QFETCH(QStringList, afterKill);
    QFETCH(QStringList, afterNextChange);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    const auto c = importedCv(u"Chadi Rami"_s, u"Carpenter"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b)}).outcome, cv::CvStore::Outcome::Done);
    const QByteArray before = cvtest::recordBytes({a.record, b.record});
    const QByteArray after = deleting ? cvtest::recordBytes({b.record})
                                      : cvtest::recordBytes({a.record, b.record, c.record});

    // The change as far as its first step, as the store makes it.
    {
        cv::FullCvDatabase database(store.databasePath());
        QCOMPARE(database.openForWriting(), cv::FullCvDatabase::Problem::None);
        QVERIFY(database.settle(before));
        auto rows = database.fullCvs(before);
        QVERIFY(rows);
        QCOMPARE(rows->size(), size_t(2));
        std::map<qsizetype, cv::StoredFullCv> staged;
        if (deleting) {
            staged[1] = rows->at(2);
            staged[1].position = 1;
        } else {
            staged = *rows;
            staged[3] = storedFullCv(3, c);
        }
        QVERIFY(database.stage(staged, after));
    }
    if (dataFileWritten)
        QVERIFY(cvtest::writeFile(store.dataFilePath(), after));
    if (editorSaves) {
        // The editor writes record 1 as it does, over its 1700 bytes.
        QByteArray content = cvtest::readFile(store.dataFilePath());
        cv::CV_Record first = cv::CV_Record::fromBytes(content.left(cv::kRecordSize));
        first.field[cv::kMobileField] = cv::fitToWidth(u"0509998877"_s, cv::kFieldWidth);
        content.replace(0, cv::kRecordSize, first.toBytes());
        QVERIFY(cvtest::writeFile(store.dataFilePath(), content));
    }
    auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored), afterKill);

    QCOMPARE(store.addCvs({recordOnly(cvtest::completeRecord(u"Dima Fares"_s))}).outcome,
             cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored), afterNextChange);
    // The database holds the full CVs read, at their places, and nothing
    // staged any more.
    cv::FullCvDatabase database(store.databasePath());
    QCOMPARE(database.openForReading(), cv::FullCvDatabase::Problem::None);
    const auto rows = database.fullCvs(QByteArray("not the data file"));
    QVERIFY(rows);
    QList<qsizetype> places;
    for (const auto& [position, full] : *rows) {
        places << position;
        // CV 1 changed in the editor keeps the record it was stored with.
        if (editorSaves && position == 1)
            QCOMPARE(cv::pairingOf(stored->recordBytes[0], full.record),
                     cv::Pairing::EditedInEditor);
        else
            QCOMPARE(full.record, stored->recordBytes[size_t(position - 1)]);
    }
    QList<qsizetype> expectedPlaces;
    for (qsizetype n = 1; n <= afterNextChange.size(); ++n) {
        if (!afterNextChange.at(n - 1).endsWith(u'/'))
            expectedPlaces << n;
    }
    QCOMPARE(places, expectedPlaces);
}

// An import killed after its first step left a full CV staged at place 2;
// the editor then appends its own CV there (it writes the data file only).
// That CV reads as its record, before and after the next change.
void TestCvStore::appendedRecordNeverShowsKilledImport() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    QCOMPARE(store.addCvs({fullCv(a)}).outcome, cv::CvStore::Outcome::Done);
    const QByteArray before = cvtest::recordBytes({a.record});
    {
        cv::FullCvDatabase database(store.databasePath());
        QCOMPARE(database.openForWriting(), cv::FullCvDatabase::Problem::None);
        QVERIFY(database.settle(before));
        auto rows = database.fullCvs(before);
        QVERIFY(rows);
        (*rows)[2] = storedFullCv(2, b);
        QVERIFY(database.stage(*rows, cvtest::recordBytes({a.record, b.record})));
    }
    // The editor's CV has B's owner name too: its record is all it has.
    cv::CV_Record typed = cvtest::completeRecord(u"Badr Naser"_s);
    QVERIFY(cvtest::writeDataFile(folder.path(), {a.record, typed}));
    auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored), (QStringList{u"Amal Saleh/Amal Saleh"_s, u"Badr Naser/"_s}));

    QCOMPARE(store.addCvs({recordOnly(cvtest::completeRecord(u"Chadi Rami"_s))}).outcome,
             cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored),
             (QStringList{u"Amal Saleh/Amal Saleh"_s, u"Badr Naser/"_s, u"Chadi Rami/"_s}));
    {
        // The staged full CV went with that change.
        cv::FullCvDatabase database(store.databasePath());
        QCOMPARE(database.openForReading(), cv::FullCvDatabase::Problem::None);
        const auto rows = database.fullCvs(stored->content);
        QVERIFY(rows);
        QCOMPARE(rows->size(), size_t(1));
        QVERIFY(rows->count(1));
    }
    QCOMPARE(store.setPhoto(2, kPhoto).outcome, cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QVERIFY(stored->cvs[1].photo);
    QCOMPARE(highlightOf(stored->cvs[1]), QString());
}

// The data file put back from a backup with fewer records: the full CV of a
// record it no longer holds waits at the next place, and the record that is
// added there alone stands alone, in the database too.
void TestCvStore::recordAddedOverLeftFullCvStandsAlone() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b)}).outcome, cv::CvStore::Outcome::Done);
    QVERIFY(QFile::remove(store.dataFilePath()));
    QVERIFY(cvtest::writeDataFile(folder.path(), {a.record}));

    QCOMPARE(store.addCvs({recordOnly(b.record)}).outcome, cv::CvStore::Outcome::Done);
    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored), (QStringList{u"Amal Saleh/Amal Saleh"_s, u"Badr Naser/"_s}));
    cv::FullCvDatabase database(store.databasePath());
    QCOMPARE(database.openForReading(), cv::FullCvDatabase::Problem::None);
    const auto rows = database.fullCvs(stored->content);
    QVERIFY(rows);
    QCOMPARE(rows->size(), size_t(1));
    QVERIFY(rows->count(1));
}

// A backup of one of the two files put back alone: every CV reads with its
// own full CV or as its record alone, never with another's.
void TestCvStore::filesRestoredAloneShowNoOtherCv_data() {
    QTest::addColumn<bool>("restoreDataFile");
    QTest::addColumn<QStringList>("expected");
    // Stored: A, B, C with full CVs; backed up; then A deleted and D added
    // (B, C, D). The data file put back holds A, B, C again; the database
    // put back keeps A, B, C at 1 to 3.
    QTest::newRow("data file restored alone")
        << true << QStringList{u"Amal Saleh/"_s, u"Badr Naser/"_s, u"Chadi Rami/"_s};
    QTest::newRow("database restored alone")
        << false << QStringList{u"Badr Naser/"_s, u"Chadi Rami/"_s, u"Dima Fares/"_s};
}

void TestCvStore::filesRestoredAloneShowNoOtherCv() {
    QFETCH(bool, restoreDataFile);
    QFETCH(QStringList, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    const auto c = importedCv(u"Chadi Rami"_s, u"Carpenter"_s);
    const auto d = importedCv(u"Dima Fares"_s, u"Pilot"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b), fullCv(c)}).outcome, cv::CvStore::Outcome::Done);
    const QString backedUp = restoreDataFile ? store.dataFilePath() : store.databasePath();
    const QByteArray backup = cvtest::readFile(backedUp);
    QCOMPARE(store.deleteCv(1).outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(store.addCvs({fullCv(d)}).outcome, cv::CvStore::Outcome::Done);
    QVERIFY(QFile::remove(backedUp));
    QVERIFY(cvtest::writeFile(backedUp, backup));

    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->databaseProblem, cv::FullCvDatabase::Problem::None);
    QCOMPARE(pairsOf(*stored), expected);
}

// A database that cannot be used: the CVs read as their records, with the
// problem named; the database stays as it is; a change that needs it is
// refused and leaves the data file as it was.
void TestCvStore::unusableDatabaseLeavesRecordsAlone_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<cv::FullCvDatabase::Problem>("problem");
    QTest::newRow("garbage bytes") << u"garbage"_s << cv::FullCvDatabase::Problem::Damaged;
    QTest::newRow("another program's database")
        << u"foreign"_s << cv::FullCvDatabase::Problem::Damaged;
    QTest::newRow("folder") << u"folder"_s << cv::FullCvDatabase::Problem::NotARegularFile;
    QTest::newRow("named pipe") << u"named pipe"_s << cv::FullCvDatabase::Problem::NotARegularFile;
    QTest::newRow("link to the database")
        << u"link"_s << cv::FullCvDatabase::Problem::NotARegularFile;
    QTest::newRow("a newer version's database")
        << u"newer"_s << cv::FullCvDatabase::Problem::NewerVersion;
    QTest::newRow("this program's mark without its tables")
        << u"no tables"_s << cv::FullCvDatabase::Problem::Damaged;
    QTest::newRow("locked by another connection")
        << u"locked"_s << cv::FullCvDatabase::Problem::Busy;
    // Its own tables and marks, but the page holding a full CV overwritten:
    // the damage shows only once the full CVs are read.
    QTest::newRow("a full CV's page damaged")
        << u"damaged page"_s << cv::FullCvDatabase::Problem::Damaged;
}

void TestCvStore::unusableDatabaseLeavesRecordsAlone() {
    QFETCH(QString, what);
    QFETCH(cv::FullCvDatabase::Problem, problem);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b)}).outcome, cv::CvStore::Outcome::Done);
    const QString db = store.databasePath();
    const QByteArray content = cvtest::readFile(store.dataFilePath());

    sqlite3* holder = nullptr;
    const auto closeHolder = qScopeGuard([&holder] {
        if (holder)
            sqlite3_close(holder);
    });
    if (what == u"garbage") {
        QVERIFY(cvtest::writeFile(db, QByteArray(4096, '\x5A') + "not a database"));
    } else if (what == u"foreign") {
        QVERIFY(QFile::remove(db));
        QCOMPARE(sqlite3_open(QFile::encodeName(db).constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('x')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(holder);
        holder = nullptr;
    } else if (what == u"newer" || what == u"no tables") {
        if (what == u"no tables")
            QVERIFY(QFile::remove(db));
        QCOMPARE(sqlite3_open(QFile::encodeName(db).constData(), &holder), SQLITE_OK);
        const char* sql = what == u"newer" ? "PRAGMA user_version = 2"
                                           : "PRAGMA application_id = 1129727059"; // "CVDS"
        QCOMPARE(sqlite3_exec(holder, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(holder);
        holder = nullptr;
    } else if (what == u"link") {
        // The link leads to a good database: it is not followed all the same.
        const QString target = folder.filePath(u"elsewhere.sqlite"_s);
        QVERIFY(QFile::rename(db, target));
        QVERIFY(QFile::link(target, db));
    } else if (what == u"damaged page") {
        QByteArray bytes = cvtest::readFile(db);
        // The page size is the big-endian number at offset 16 of the header.
        const qsizetype pageSize = (quint8(bytes.at(16)) << 8) | quint8(bytes.at(17));
        const qsizetype at = bytes.indexOf("Amal Saleh");
        QVERIFY(pageSize > 0 && at >= pageSize);
        bytes.replace(at - at % pageSize, 8, QByteArray(8, '\xFF'));
        QVERIFY(cvtest::writeFile(db, bytes));
    } else if (what == u"locked") {
        QCOMPARE(sqlite3_open(QFile::encodeName(db).constData(), &holder), SQLITE_OK);
        QCOMPARE(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
        QVERIFY(QFile::remove(db));
        QVERIFY(cvtest::plantByName(what, db));
    }
    const bool regular = what == u"garbage" || what == u"foreign" || what == u"newer" ||
                         what == u"no tables" || what == u"locked" || what == u"damaged page";
    const QByteArray dbBytes = regular ? cvtest::readFile(db) : QByteArray();
    std::optional<cvtest::FifoWatch> watch;
    if (what == u"named pipe")
        watch.emplace(db);

    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->databaseProblem, problem);
    QVERIFY(stored->databaseUnreadable());
    QCOMPARE(pairsOf(*stored), (QStringList{u"Amal Saleh/"_s, u"Badr Naser/"_s}));
    QCOMPARE(stored->content, content);

    const auto refused = [&](const cv::CvStore::Change& change) {
        return change.outcome == cv::CvStore::Outcome::DatabaseUnusable &&
               change.databaseProblem == problem;
    };
    const auto c = importedCv(u"Chadi Rami"_s, u"Carpenter"_s);
    QVERIFY(refused(store.addCvs({fullCv(c)})));
    QVERIFY(refused(store.deleteCv(1)));
    QVERIFY(refused(store.setPhoto(2, kPhoto)));
    QVERIFY(refused(store.setPhoto(2, std::nullopt)));
    QCOMPARE(cvtest::readFile(store.dataFilePath()), content);

    if (watch)
        QVERIFY(!watch->rescued());
    if (regular)
        QCOMPARE(cvtest::readFile(db), dbBytes);
    else if (what == u"link")
        QVERIFY(QFileInfo(db).isSymLink());
    else
        QVERIFY(cvtest::plantedStillStands(what, db));
    // Nothing was made beside the database (no journal, no copy); the
    // locking connection may have a journal of its own.
    if (what != u"locked") {
        QStringList expectedEntries{u"CVDat.MRV"_s, u"CVDat.sqlite"_s};
        if (what == u"link")
            expectedEntries << u"elsewhere.sqlite"_s;
        QStringList entries = cvtest::entriesOf(folder.path());
        entries.sort();
        QCOMPARE(entries, expectedEntries);
    }
}

// With the database gone the CVs read as their records (nothing is wrong
// with the folder); a delete then needs no database, and the next full CV
// makes one.
void TestCvStore::missingDatabaseReadsRecordsAlone() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const auto b = importedCv(u"Badr Naser"_s, u"Welder"_s);
    QCOMPARE(store.addCvs({fullCv(a), fullCv(b)}).outcome, cv::CvStore::Outcome::Done);
    QVERIFY(QFile::remove(store.databasePath()));
    auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->databaseProblem, cv::FullCvDatabase::Problem::Missing);
    QVERIFY(!stored->databaseUnreadable());
    QCOMPARE(pairsOf(*stored), (QStringList{u"Amal Saleh/"_s, u"Badr Naser/"_s}));

    QCOMPARE(store.deleteCv(1).outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(store.addCvs({fullCv(a)}).outcome, cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored), (QStringList{u"Badr Naser/"_s, u"Amal Saleh/Amal Saleh"_s}));
}

void TestCvStore::photoIsSetAndRemoved() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const cv::CV_Record b = cvtest::completeRecord(u"Badr Naser"_s);
    QCOMPARE(store.addCvs({fullCv(a), recordOnly(b)}).outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(store.setPhoto(3, kPhoto).outcome, cv::CvStore::Outcome::NotARecord);

    // A CV with a full CV keeps it and gets the photo.
    QCOMPARE(store.setPhoto(1, kPhoto).outcome, cv::CvStore::Outcome::Done);
    // A CV of its record alone gets a full CV of its record to keep it.
    QCOMPARE(store.setPhoto(2, kPhoto).outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(cvtest::readFile(store.dataFilePath()), cvtest::recordBytes({a.record, b}));
    auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(pairsOf(*stored),
             (QStringList{u"Amal Saleh/Amal Saleh"_s, u"Badr Naser/Badr Naser"_s}));
    QCOMPARE(*stored->cvs[0].document, a.fullDocument);
    for (const cv::WholeCv& cv : stored->cvs) {
        QVERIFY(cv.photo);
        QCOMPARE(cv.photo->bytes, kPhoto.bytes);
        QCOMPARE(cv.photo->mimeType, u"image/png"_s);
    }
    QCOMPARE(stored->cvs[1].document->value(u"basics"_s).toObject().value(u"summary"_s),
             QJsonValue(QJsonValue::Undefined));

    // Removed, the full CV stays.
    QCOMPARE(store.setPhoto(1, std::nullopt).outcome, cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QVERIFY(!stored->cvs[0].photo);
    QCOMPARE(*stored->cvs[0].document, a.fullDocument);
    QVERIFY(stored->cvs[1].photo);

    // A photo set after the editor changed the record keeps the change and
    // the full text.
    cv::CV_Record edited = a.record;
    edited.field[cv::kMobileField] = u"0559876543"_s.leftJustified(cv::kFieldWidth, u' ');
    QVERIFY(cvtest::writeDataFile(folder.path(), {edited, b}));
    QCOMPARE(store.setPhoto(1, kPhoto).outcome, cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->recordBytes[0], edited.toBytes());
    QVERIFY(stored->cvs[0].photo);
    const QJsonObject basics = stored->cvs[0].document->value(u"basics"_s).toObject();
    QCOMPARE(basics.value(u"phone"_s).toString(), u"0559876543"_s);
    QCOMPARE(basics.value(u"summary"_s),
             a.fullDocument.value(u"basics"_s).toObject().value(u"summary"_s));
    QCOMPARE(highlightOf(stored->cvs[0]), u"Highlight of Amal Saleh"_s);
}

namespace {

QJsonObject twinNamed(const QString& name, const QString& summary) {
    return QJsonObject{{u"basics"_s, QJsonObject{{u"name"_s, name}, {u"summary"_s, summary}}}};
}

// The second version a stored CV keeps, empty when it has none.
QJsonObject twinIn(const cv::WholeCv& cv) {
    if (!cv.document)
        return {};
    return cv::resume::twinOf(*cv.document).value_or(QJsonObject());
}

} // namespace

void TestCvStore::twinIsKeptWithItsCv() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const cv::CV_Record b = cvtest::completeRecord(u"بدر ناصر"_s);
    QCOMPARE(store.addCvs({fullCv(a), recordOnly(b)}).outcome, cv::CvStore::Outcome::Done);
    const QJsonObject arabic = twinNamed(u"أمل صالح"_s, u"ممرضة منذ سنوات طويلة"_s);
    const QJsonObject english = twinNamed(u"Badr Naser"_s, u"Teacher of physics"_s);

    cv::CvStore::Change change = store.setTwin(1, arabic);
    QCOMPARE(change.outcome, cv::CvStore::Outcome::Done);
    QVERIFY(!change.replacedTwin);
    // A CV of its record alone gets a full CV of its record to keep it.
    change = store.setTwin(2, english);
    QCOMPARE(change.outcome, cv::CvStore::Outcome::Done);
    QCOMPARE(cvtest::readFile(store.dataFilePath()), cvtest::recordBytes({a.record, b}));
    auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(twinIn(stored->cvs[0]), arabic);
    QCOMPARE(cv::resume::withoutTwin(*stored->cvs[0].document), a.fullDocument);
    QCOMPARE(twinIn(stored->cvs[1]), english);
    QCOMPARE(stored->cvs[1].document->value(u"basics"_s).toObject().value(u"name"_s).toString(),
             u"بدر ناصر"_s);

    // A second twin takes the place of the first.
    const QJsonObject again = twinNamed(u"أمل صالح"_s, u"ممرضة أولى"_s);
    change = store.setTwin(1, again);
    QCOMPARE(change.outcome, cv::CvStore::Outcome::Done);
    QVERIFY(change.replacedTwin);
    // A photo set afterwards keeps it: both versions show the one photo.
    QCOMPARE(store.setPhoto(1, kPhoto).outcome, cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QVERIFY(stored->cvs[0].photo);
    QCOMPARE(twinIn(stored->cvs[0]), again);

    // The editor's change to the record goes into the own version; the twin
    // stays as it was.
    cv::CV_Record edited = a.record;
    edited.field[cv::kMobileField] = u"0559876543"_s.leftJustified(cv::kFieldWidth, u' ');
    QVERIFY(cvtest::writeDataFile(folder.path(), {edited, b}));
    stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->cvs[0].document->value(u"basics"_s).toObject().value(u"phone"_s).toString(),
             u"0559876543"_s);
    QCOMPARE(twinIn(stored->cvs[0]), again);

    // A delete moves the twin up with its CV.
    QCOMPARE(store.deleteCv(1).outcome, cv::CvStore::Outcome::Done);
    stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->cvs.size(), size_t(1));
    QCOMPARE(twinIn(stored->cvs[0]), english);
}

void TestCvStore::twinRefused_data() {
    QTest::addColumn<qsizetype>("number");
    QTest::addColumn<QJsonObject>("twin");
    QTest::addColumn<cv::CvStore::Outcome>("outcome");
    QTest::newRow("no CV 3") << qsizetype(3) << twinNamed(u"أمل صالح"_s, {})
                             << cv::CvStore::Outcome::NotARecord;
    QTest::newRow("English beside an English CV")
        << qsizetype(1) << twinNamed(u"Amal S."_s, u"Nurse"_s)
        << cv::CvStore::Outcome::SameLanguage;
    QTest::newRow("Arabic beside an Arabic record")
        << qsizetype(2) << twinNamed(u"بدر"_s, {}) << cv::CvStore::Outcome::SameLanguage;
}

void TestCvStore::twinRefused() {
    QFETCH(qsizetype, number);
    QFETCH(QJsonObject, twin);
    QFETCH(cv::CvStore::Outcome, outcome);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cv::CvStore store(folder.path());
    const auto a = importedCv(u"Amal Saleh"_s, u"Nurse"_s);
    const cv::CV_Record b = cvtest::completeRecord(u"بدر ناصر"_s);
    QCOMPARE(store.addCvs({fullCv(a), recordOnly(b)}).outcome, cv::CvStore::Outcome::Done);
    const QByteArray database = cvtest::readFile(store.databasePath());

    QCOMPARE(store.setTwin(number, twin).outcome, outcome);
    QCOMPARE(cvtest::readFile(store.dataFilePath()), cvtest::recordBytes({a.record, b}));
    QCOMPARE(cvtest::readFile(store.databasePath()), database);
    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(*stored->cvs[0].document, a.fullDocument);
    QVERIFY(!stored->cvs[1].document);
}

QTEST_GUILESS_MAIN(TestCvStore)
#include "tst_cv_store.moc"
