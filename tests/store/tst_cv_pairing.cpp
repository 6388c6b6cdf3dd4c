// The one rule that reads a record of the data file with the full CV kept at
// its place: the same CV (byte for byte, or edited in the editor) reads as
// the full CV with the editor's changes put in, field by field; another CV
// reads as its record alone.
#include "resume/cv_json_resume.h"
#include "store/cv_pairing.h"
#include "store/cv_store.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A CV longer than its record: a summary of more than 50 characters, three
// jobs with highlights (the record has two job lines), one education entry,
// English at B2 ("Very good"), single.
const char kDocument[] = R"({
  "basics": {
    "name": "Layla Haddad",
    "label": "Electrical engineer",
    "email": "layla.haddad@example.com",
    "phone": "0501234567",
    "summary": "Maintenance engineer with twelve years on high-voltage substations, who plans outages so that no hospital ever loses power, and trains the crews who keep them running.",
    "x-maritalStatus": "Single"
  },
  "work": [
    {"name": "Saudi Electricity", "position": "Maintenance engineer",
     "startDate": "2012-01", "endDate": "2018-06",
     "highlights": ["Cut unplanned outages by a third", "Trained forty technicians"]},
    {"name": "Gulf Grid", "position": "Grid planner", "startDate": "2018-07",
     "highlights": ["Planned the eastern ring"]},
    {"name": "Riyadh Metro", "position": "Intern", "startDate": "2011-06", "endDate": "2011-09"}
  ],
  "education": [
    {"institution": "King Saud University", "area": "Electrical Engineering",
     "studyType": "Bachelor", "startDate": "2006", "endDate": "2011"}
  ],
  "skills": [{"name": "Power systems", "keywords": ["SCADA", "protection relays"]}],
  "languages": [
    {"language": "Arabic", "fluency": "Native speaker"},
    {"language": "English", "fluency": "B2"}
  ]
})";

QJsonObject sampleDocument() {
    return QJsonDocument::fromJson(QByteArray(kDocument)).object();
}

// The full CV of the sample as an import stores it, at place 1.
cv::StoredFullCv storedSample(const cv::resume::ImportedCv& imported) {
    cv::StoredFullCv full;
    full.position = 1;
    full.record = imported.record.toBytes();
    full.document = imported.fullDocument;
    return full;
}

// The value at a path such as "work[1].highlights[0]" or "basics.phone";
// undefined when there is none.
QJsonValue valueAt(const QJsonValue& root, const QString& path) {
    static const QRegularExpression step(uR"(([^.\[\]]+)|\[(\d+)\])"_s);
    QJsonValue v = root;
    auto it = step.globalMatch(path);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            if (!v.isObject() || !v.toObject().contains(m.captured(1)))
                return QJsonValue(QJsonValue::Undefined);
            v = v.toObject().value(m.captured(1));
        } else {
            const qsizetype i = m.captured(2).toLongLong();
            if (!v.isArray() || i >= v.toArray().size())
                return QJsonValue(QJsonValue::Undefined);
            v = v.toArray().at(i);
        }
    }
    return v;
}

QString padded(const QString& text) {
    return text.leftJustified(cv::kFieldWidth, u' ');
}

} // namespace

// Record fields the editor sets (field 33 is the selection code, list item
// then English level), and what the CV read then holds at JSON paths (an
// undefined value: nothing there).
using FieldEdits = QList<QPair<int, QString>>;
using PathChecks = QList<QPair<QString, QJsonValue>>;
Q_DECLARE_METATYPE(FieldEdits)
Q_DECLARE_METATYPE(PathChecks)
Q_DECLARE_METATYPE(cv::Pairing)

class TestCvPairing : public QObject {
    Q_OBJECT

private slots:
    void sampleMapsAsExpected();
    void recordReadsWithItsFullCv_data();
    void recordReadsWithItsFullCv();
    void locationChangesOnlyWithTheAddress_data();
    void locationChangesOnlyWithTheAddress();
    void mendedTextKeepsTheDocumentsLetters_data();
    void mendedTextKeepsTheDocumentsLetters();
    void sameNameAtAnotherPlaceNeverPairs();
    void recordOfNoOwnerNeverPairsUnlessIdentical();
};

// The table below edits fields by their place: the sample fills them so.
void TestCvPairing::sampleMapsAsExpected() {
    const cv::resume::ImportedCv imported = cv::resume::recordFromResume(sampleDocument());
    QCOMPARE(imported.refusal, cv::resume::Refusal::None);
    QVERIFY(imported.needsFullCv);
    const cv::CV_Record& r = imported.record;
    QCOMPARE(cv::recordOwnerName(r), u"Layla Haddad"_s);
    QCOMPARE(r.field[cv::kMobileField], padded(u"0501234567"_s));
    QCOMPARE(r.field[cv::kObjectiveField], padded(u"Maintenance engineer with twelve years on"_s));
    // The dates kept whole, the employer cut at a word.
    QCOMPARE(r.field[17], padded(u"Maintenance engineer, Saudi, 2012-01 - 2018-06"_s));
    QCOMPARE(r.field[18], padded(u"Grid planner, Gulf Grid, 2018-07 – present"_s));
    QCOMPARE(r.field[cv::kTextFieldCount].left(2), u"12"_s);
}

void TestCvPairing::recordReadsWithItsFullCv_data() {
    QTest::addColumn<FieldEdits>("edits");
    QTest::addColumn<cv::Pairing>("pairing");
    QTest::addColumn<PathChecks>("checks");

    const QJsonValue none(QJsonValue::Undefined);
    const QString summary =
        u"Maintenance engineer with twelve years on high-voltage substations, who plans "
        u"outages so that no hospital ever loses power, and trains the crews who keep them "
        u"running."_s;

    QTest::newRow("identical record")
        << FieldEdits{} << cv::Pairing::Same
        << PathChecks{{u"basics.summary"_s, summary},
                      {u"work[0].highlights[1]"_s, u"Trained forty technicians"_s},
                      {u"work[2].name"_s, u"Riyadh Metro"_s}};

    QTest::newRow("phone fixed in the editor")
        << FieldEdits{{cv::kMobileField, u"0559876543"_s}} << cv::Pairing::EditedInEditor
        << PathChecks{{u"basics.phone"_s, u"0559876543"_s},
                      {u"basics.summary"_s, summary},
                      {u"work[0].highlights[0]"_s, u"Cut unplanned outages by a third"_s},
                      {u"work[1].highlights[0]"_s, u"Planned the eastern ring"_s},
                      {u"education[0].institution"_s, u"King Saud University"_s}};

    QTest::newRow("summary's first words mended")
        << FieldEdits{{cv::kObjectiveField, u"Senior maintenance engineer with twelve years on"_s}}
        << cv::Pairing::EditedInEditor
        << PathChecks{{u"basics.summary"_s,
                       u"Senior maintenance engineer with twelve years on high-voltage "
                       u"substations, who plans outages so that no hospital ever loses power, "
                       u"and trains the crews who keep them running."_s},
                      {u"basics.phone"_s, u"0501234567"_s}};

    QTest::newRow("second job line emptied")
        << FieldEdits{{18, QString()}} << cv::Pairing::EditedInEditor
        << PathChecks{{u"work[0].name"_s, u"Saudi Electricity"_s},
                      {u"work[0].highlights[1]"_s, u"Trained forty technicians"_s},
                      {u"work[1].name"_s, u"Riyadh Metro"_s},
                      {u"work[2]"_s, none}};

    QTest::newRow("education line added")
        << FieldEdits{{12, u"Master, Power Engineering, KFUPM"_s}} << cv::Pairing::EditedInEditor
        << PathChecks{{u"education[0].institution"_s, u"King Saud University"_s},
                      {u"education[0].area"_s, u"Electrical Engineering"_s},
                      {u"education[1].institution"_s, u"Master, Power Engineering, KFUPM"_s},
                      {u"education[2]"_s, none},
                      {u"work[0].highlights[0]"_s, u"Cut unplanned outages by a third"_s}};

    // The sample has no address: the second line alone typed is the
    // location.
    QTest::newRow("second address line typed")
        << FieldEdits{{cv::kAddressLine2Field, u"Olaya Street"_s}} << cv::Pairing::EditedInEditor
        << PathChecks{{u"basics.location.address"_s, u"Olaya Street"_s},
                      {u"basics.phone"_s, u"0501234567"_s}};

    QTest::newRow("English level changed")
        << FieldEdits{{cv::kTextFieldCount, u"13"_s}} << cv::Pairing::EditedInEditor
        << PathChecks{{u"languages[1].language"_s, u"English"_s},
                      {u"languages[1].fluency"_s, u"Excellent"_s},
                      {u"languages[0].fluency"_s, u"Native speaker"_s},
                      {u"languages[2]"_s, none},
                      {u"basics.x-maritalStatus"_s, u"Single"_s}};

    QTest::newRow("marital status changed")
        << FieldEdits{{cv::kTextFieldCount, u"22"_s}} << cv::Pairing::EditedInEditor
        << PathChecks{{u"basics.x-maritalStatus"_s, u"Married"_s},
                      {u"languages[1].fluency"_s, u"B2"_s},
                      {u"work[1].highlights[0]"_s, u"Planned the eastern ring"_s}};

    QTest::newRow("owner name changed")
        << FieldEdits{{cv::kOwnerNameField, u"Layla Haddad Al-Otaibi"_s}} << cv::Pairing::AnotherCv
        << PathChecks{};

    // The sample fills 9 text fields (owner, e-mail, mobile, summary, two
    // job lines, education, skills, mother tongue): 4 changed is less than
    // half, 5 more.
    QTest::newRow("four of nine filled fields changed")
        << FieldEdits{{cv::kEmailField, u"l.haddad@example.org"_s},
                      {cv::kMobileField, u"0559876543"_s},
                      {cv::kSkillsField, u"Protection relays"_s},
                      {17, u"Senior maintenance engineer, Saudi Electricity"_s}}
        << cv::Pairing::EditedInEditor
        << PathChecks{{u"basics.email"_s, u"l.haddad@example.org"_s},
                      {u"basics.summary"_s, summary},
                      {u"work[1].highlights[0]"_s, u"Planned the eastern ring"_s}};

    // A fax typed where the record had none: 5 of 10 filled fields changed.
    QTest::newRow("half of the filled fields changed")
        << FieldEdits{{cv::kEmailField, u"l.haddad@example.org"_s},
                      {cv::kMobileField, u"0559876543"_s},
                      {cv::kSkillsField, u"Protection relays"_s},
                      {17, u"Senior maintenance engineer, Saudi Electricity"_s},
                      {cv::kFaxField, u"0114567890"_s}}
        << cv::Pairing::EditedInEditor
        << PathChecks{{u"basics.x-fax"_s, u"0114567890"_s},
                      {u"work[0].highlights[0]"_s, u"Cut unplanned outages by a third"_s}};

    QTest::newRow("most fields changed under the same name")
        << FieldEdits{{cv::kEmailField, u"layla@another.example"_s},
                      {cv::kMobileField, u"0112223344"_s},
                      {cv::kObjectiveField, u"Pharmacist"_s},
                      {17, u"Pharmacist, Al Nahdi, 2015 – present"_s},
                      {18, QString()}}
        << cv::Pairing::AnotherCv << PathChecks{};
}

void TestCvPairing::recordReadsWithItsFullCv() {
    QFETCH(FieldEdits, edits);
    QFETCH(cv::Pairing, pairing);
    QFETCH(PathChecks, checks);

    const cv::resume::ImportedCv imported = cv::resume::recordFromResume(sampleDocument());
    QCOMPARE(imported.refusal, cv::resume::Refusal::None);
    const cv::StoredFullCv full = storedSample(imported);

    cv::CV_Record edited = imported.record;
    for (const auto& [field, text] : edits)
        edited.field[size_t(field)] = padded(text);
    const QByteArray bytes = edited.toBytes();

    QCOMPARE(cv::pairingOf(bytes, full.record), pairing);
    const cv::WholeCv read = cv::readCv(bytes, &full);
    QCOMPARE(read.record.toBytes(), bytes);
    if (pairing == cv::Pairing::AnotherCv) {
        // Nothing of the other CV's full text shows.
        QVERIFY(!read.hasFullCv());
        QVERIFY(!read.photo);
        return;
    }
    QVERIFY(read.hasFullCv());
    for (const auto& [path, expected] : checks)
        QVERIFY2(
            valueAt(*read.document, path) == expected,
            qPrintable(path + u": "_s +
                       QString::fromUtf8(QJsonDocument(QJsonArray{valueAt(*read.document, path)})
                                             .toJson(QJsonDocument::Compact))));
}

// The sample with a location of three keys, which the record holds as two
// address lines: it stays as it is until the editor changes a line, then
// the editor's lines are its address.
void TestCvPairing::locationChangesOnlyWithTheAddress_data() {
    QTest::addColumn<FieldEdits>("edits");
    QTest::addColumn<QJsonObject>("location");

    QTest::newRow("phone changed") << FieldEdits{{cv::kMobileField, u"0559876543"_s}}
                                   << QJsonObject{{u"address"_s, u"12 Olaya Street"_s},
                                                  {u"city"_s, u"Riyadh"_s},
                                                  {u"countryCode"_s, u"SA"_s}};
    QTest::newRow("third address line typed")
        << FieldEdits{{cv::kAddressLine3Field, u"PO Box 1234"_s}}
        << QJsonObject{{u"address"_s, u"12 Olaya Street\nRiyadh, Saudi Arabia\nPO Box 1234"_s}};
}

void TestCvPairing::locationChangesOnlyWithTheAddress() {
    QFETCH(FieldEdits, edits);
    QFETCH(QJsonObject, location);

    QJsonObject document = sampleDocument();
    QJsonObject basics = document.value(u"basics"_s).toObject();
    basics.insert(u"location"_s, QJsonObject{{u"address"_s, u"12 Olaya Street"_s},
                                             {u"city"_s, u"Riyadh"_s},
                                             {u"countryCode"_s, u"SA"_s}});
    document.insert(u"basics"_s, basics);
    const cv::resume::ImportedCv imported = cv::resume::recordFromResume(document);
    QCOMPARE(imported.refusal, cv::resume::Refusal::None);
    const cv::StoredFullCv full = storedSample(imported);

    cv::CV_Record edited = imported.record;
    for (const auto& [field, text] : edits)
        edited.field[size_t(field)] = padded(text);
    const cv::WholeCv read = cv::readCv(edited.toBytes(), &full);
    QVERIFY(read.hasFullCv());
    QCOMPARE(read.document->value(u"basics"_s).toObject().value(u"location"_s).toObject(),
             location);
}

// The record holds the Persian letters as Arabic ones and letters that
// windows-1256 lacks as "?": a word the editor mends there changes that word
// only, and the rest of the text keeps the document's own letters.
void TestCvPairing::mendedTextKeepsTheDocumentsLetters_data() {
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("recordBefore");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Persian, first word mended")
        << u"مهندس نرم افزار با ده سال تجربه در طراحی سیستم های کنترل قطار و راه آهن در تهران و توکیو"_s
        << u"مهندس نرم افزار با ده سال تجربه در طراحي سيستم هاي"_s
        << u"مدير نرم افزار با ده سال تجربه در طراحي سيستم هاي"_s
        << u"مدير نرم افزار با ده سال تجربه در طراحی سیستم های کنترل قطار و راه آهن در تهران و توکیو"_s;
    QTest::newRow("Persian, held whole, last word mended")
        << u"طراحی سیستم های کنترل در تهران"_s << u"طراحي سيستم هاي كنترل در تهران"_s
        << u"طراحي سيستم هاي كنترل در كرج"_s << u"طراحی سیستم های کنترل در كرج"_s;
    QTest::newRow("Japanese, a later word mended")
        << u"Engineer (技術者) in Tokyo for ten years, who builds railway signal software and "
           u"leads "
           u"a team of nine."_s
        << u"Engineer (?\?\?) in Tokyo for ten years, who builds"_s
        << u"Engineer (?\?\?) in Osaka for ten years, who builds"_s
        << u"Engineer (技術者) in Osaka for ten years, who builds railway signal software and "
           u"leads "
           u"a team of nine."_s;
}

void TestCvPairing::mendedTextKeepsTheDocumentsLetters() {
    QFETCH(QString, summary);
    QFETCH(QString, recordBefore);
    QFETCH(QString, edited);
    QFETCH(QString, expected);
    const QJsonObject document{
        {u"basics"_s, QJsonObject{{u"name"_s, u"Reza Tehrani"_s},
                                  {u"email"_s, u"reza.tehrani@example.com"_s},
                                  {u"phone"_s, u"0912345678"_s},
                                  {u"summary"_s, summary}}},
        {u"work"_s, QJsonArray{QJsonObject{{u"name"_s, u"Tehran Metro Company"_s},
                                           {u"position"_s, u"Signal engineer"_s}}}},
        {u"education"_s,
         QJsonArray{QJsonObject{{u"institution"_s, u"Sharif University of Technology"_s}}}},
    };
    const cv::resume::ImportedCv imported = cv::resume::recordFromResume(document);
    QCOMPARE(imported.refusal, cv::resume::Refusal::None);
    cv::StoredFullCv full = storedSample(imported);
    const cv::CV_Record stored = cv::CV_Record::fromBytes(full.record);
    QCOMPARE(stored.field[cv::kObjectiveField], padded(recordBefore));

    cv::CV_Record changed = stored;
    changed.field[cv::kObjectiveField] = padded(edited);
    const cv::WholeCv read = cv::readCv(changed.toBytes(), &full);
    QVERIFY(read.hasFullCv());
    QCOMPARE(valueAt(*read.document, u"basics.summary"_s).toString(), expected);
}

// Two CVs with one owner name: each reads with the full CV kept at its own
// place, and a CV of that name without one reads as its record alone.
void TestCvPairing::sameNameAtAnotherPlaceNeverPairs() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QJsonObject second = sampleDocument();
    QJsonObject basics = second.value(u"basics"_s).toObject();
    basics.insert(u"summary"_s,
                  u"Pharmacist who runs a night pharmacy and teaches first aid to school "
                  u"children every spring in three districts of the city."_s);
    basics.insert(u"email"_s, u"layla.pharmacy@example.com"_s);
    basics.insert(u"phone"_s, u"0112223344"_s);
    second.insert(u"basics"_s, basics);
    second.insert(u"work"_s,
                  QJsonArray{QJsonObject{{u"name"_s, u"Al Nahdi"_s},
                                         {u"position"_s, u"Pharmacist"_s},
                                         {u"startDate"_s, u"2015-02"_s},
                                         {u"highlights"_s, QJsonArray{u"Night pharmacy"_s}}}});
    second.insert(u"skills"_s, QJsonArray{QJsonObject{{u"name"_s, u"Dispensing"_s}}});
    const cv::resume::ImportedCv a = cv::resume::recordFromResume(sampleDocument());
    const cv::resume::ImportedCv b = cv::resume::recordFromResume(second);
    QCOMPARE(b.refusal, cv::resume::Refusal::None);
    QCOMPARE(cv::recordOwnerName(b.record), cv::recordOwnerName(a.record));
    // A third CV of the same name typed in the editor.
    cv::CV_Record typed = cvtest::completeRecord(u"Layla Haddad"_s);

    cv::CvStore store(folder.path());
    const cv::CvStore::Change added = store.addCvs({{a.record, a.fullDocument, std::nullopt},
                                                    {typed, std::nullopt, std::nullopt},
                                                    {b.record, b.fullDocument, std::nullopt}});
    QCOMPARE(added.outcome, cv::CvStore::Outcome::Done);

    const auto stored = store.read();
    QVERIFY(stored);
    QCOMPARE(stored->cvs.size(), size_t(3));
    QCOMPARE(stored->databaseProblem, cv::FullCvDatabase::Problem::None);
    QVERIFY(stored->cvs[0].hasFullCv());
    QCOMPARE(valueAt(*stored->cvs[0].document, u"work[0].highlights[0]"_s).toString(),
             u"Cut unplanned outages by a third"_s);
    QVERIFY(!stored->cvs[1].hasFullCv());
    QVERIFY(stored->cvs[2].hasFullCv());
    QCOMPARE(valueAt(*stored->cvs[2].document, u"work[0].highlights[0]"_s).toString(),
             u"Night pharmacy"_s);
    QCOMPARE(valueAt(*stored->cvs[2].document, u"work[1]"_s), QJsonValue(QJsonValue::Undefined));

    // The first CV's full CV against the other records of that name.
    const cv::StoredFullCv first = storedSample(a);
    QCOMPARE(cv::pairingOf(typed.toBytes(), first.record), cv::Pairing::AnotherCv);
    QCOMPARE(cv::pairingOf(b.record.toBytes(), first.record), cv::Pairing::AnotherCv);
}

// An owner name is what tells an edited record from another CV's: a record
// without one pairs only when it is the stored record byte for byte.
void TestCvPairing::recordOfNoOwnerNeverPairsUnlessIdentical() {
    cv::CV_Record stored = cvtest::completeRecord(QString());
    cv::CV_Record edited = stored;
    edited.field[cv::kMobileField] = padded(u"0501234567"_s);
    QCOMPARE(cv::pairingOf(stored.toBytes(), stored.toBytes()), cv::Pairing::Same);
    QCOMPARE(cv::pairingOf(edited.toBytes(), stored.toBytes()), cv::Pairing::AnotherCv);
    // Bytes that are no whole record pair with nothing.
    QCOMPARE(cv::pairingOf(stored.toBytes(), stored.toBytes().left(cv::kRecordSize - 1)),
             cv::Pairing::AnotherCv);
}

QTEST_GUILESS_MAIN(TestCvPairing)
#include "tst_cv_pairing.moc"
