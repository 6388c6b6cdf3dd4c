// Tests of the JSON Resume mapping: a stored record as a document, foreign
// documents as records (the fields they give, the notes on everything cut,
// dropped or stored differently, the refusals), the exact layer, and the
// shapes of a file.
#include "cli/import_wording.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "resume/cv_json_resume.h"
#include "store/cv_record.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using cv::resume::Refusal;

class TestCvJsonResume : public QObject {
    Q_OBJECT

private slots:
    void foreignDocument_data();
    void foreignDocument();
    void storedRecordAsDocument();
    void sparseRecordAsDocument();
    void sectionsGiveBackTheRecord();
    void exactLayerGivesTheStoredFields();
    void exactLayerWinsOverEditedSections();
    void exactLayerKeepsEveryByte_data();
    void exactLayerKeepsEveryByte();
    void randomRecordsComeBackByteForByte();
    void incompleteStoredRecordsComeBack_data();
    void incompleteStoredRecordsComeBack();
    void maritalStatus_data();
    void maritalStatus();
    void englishLevelWords_data();
    void englishLevelWords();
    void languages_data();
    void languages();
    void foreignNumbers_data();
    void foreignNumbers();
    void joinedPartsAndCountries_data();
    void joinedPartsAndCountries();
    void numbersWhereTextsBelong_data();
    void numbersWhereTextsBelong();
    void droppedTextsQuotedShort_data();
    void droppedTextsQuotedShort();
    void englishCvLevelInEnglish_data();
    void englishCvLevelInEnglish();
    void fileShapes();
    void fileTooBigForTheStore_data();
    void fileTooBigForTheStore();
    void fullDocumentKeepsEverything();
    void oldKeysReadAsToday_data();
    void oldKeysReadAsToday();
    void recordCutsAtAWord_data();
    void recordCutsAtAWord();
    void englishUnderOtherNames_data();
    void englishUnderOtherNames();
    void persianLettersInTheRecordOnly();
    void noBasicsIsNoResume_data();
    void noBasicsIsNoResume();
    void manyUnknownKeysGiveOneNote();
    void tallyNamesWhatHappened_data();
    void tallyNamesWhatHappened();
    void exportGivesTheFullCvBack();
};

namespace {

// A record as the data file gives it back: what the disk holds, decoded.
cv::CV_Record asStored(const cv::CV_Record& record) {
    return cv::CV_Record::fromBytes(record.toBytes());
}

cv::CV_Record fullCvRecord() {
    return asStored(cv::recordFromScreen(cvtest::loadFixture(u"full_cv.fields"_s)));
}

QJsonObject objectOf(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

// "k=text" for every field that is not empty, as the data file holds them.
QStringList filledFields(const cv::CV_Record& record) {
    const cv::CV_Record stored = asStored(record);
    QStringList filled;
    for (int k = 0; k < cv::kTextFieldCount; ++k) {
        const QString t = cv::trimSpaces(stored.field[k]);
        if (!t.isEmpty())
            filled << QString::number(k) + u'=' + t;
    }
    return filled;
}

// Every expected piece is in a note of its own, and there is no other note.
void compareNotes(const QStringList& notes, const QStringList& expected);
// The notes as cvtool words them, one a line.
void compareNotes(const cv::resume::ImportedCv& cv, const QStringList& expected) {
    compareNotes(cv::cli::noteLines(cv), expected);
}
void compareNotes(const QStringList& notes, const QStringList& expected) {
    QStringList left = notes;
    for (const QString& piece : expected) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < left.size() && found < 0; ++i) {
            if (left.at(i).contains(piece))
                found = i;
        }
        QVERIFY2(found >= 0,
                 qPrintable(u"no note holds: "_s + piece + u"\nnotes:\n"_s + notes.join(u'\n')));
        left.removeAt(found);
    }
    QVERIFY2(left.isEmpty(), qPrintable(u"notes not expected:\n"_s + left.join(u'\n')));
}

const QByteArray kFullResume = R"({
  "$schema": "https://raw.githubusercontent.com/jsonresume/resume-schema/v1.0.0/schema.json",
  "basics": {
    "name": "Richard Hendriks", "label": "Programmer", "image": "",
    "email": "richard.hendriks@mail.com", "phone": "(912) 555-4321",
    "url": "http://richardhendricks.example.com",
    "summary": "Richard hopes to win the Pied Piper contest",
    "location": {"address": "2712 Broadway St", "postalCode": "CA 94115",
                 "city": "San Francisco", "countryCode": "US", "region": "California"},
    "profiles": [{"network": "Twitter", "username": "neutralthoughts", "url": ""}]
  },
  "work": [{"name": "Pied Piper", "position": "CEO/President", "url": "http://piedpiper.example.com",
            "startDate": "2013-12-01", "endDate": "2014-12-01",
            "summary": "Pied Piper is a multi-platform technology.",
            "highlights": ["Build an algorithm"]}],
  "volunteer": [{"organization": "CoderDojo", "position": "Teacher"}],
  "education": [{"institution": "University of Oklahoma", "url": "https://www.ou.edu/",
                 "area": "Information Technology", "studyType": "Bachelor",
                 "startDate": "2011-06-01", "endDate": "2014-01-01", "score": "4.0",
                 "courses": ["DB1101 - Basic SQL"]}],
  "awards": [{"title": "Digital Compression Pioneer Award", "date": "2014-11-01",
              "awarder": "Techcrunch", "summary": "There is no spoon."}],
  "certificates": [{"name": "Certificate", "date": "2021-11-07", "issuer": "Company",
                    "url": "https://certificate.example.com"}],
  "publications": [{"name": "Video compression for 3d media"}],
  "skills": [{"name": "Web Development", "level": "Master", "keywords": ["HTML", "CSS"]},
             {"name": "Compression", "keywords": []}],
  "languages": [{"language": "English", "fluency": "Native speaker"}],
  "interests": [{"name": "Wildlife", "keywords": ["Ferrets", "Unicorns"]}],
  "references": [{"name": "Erlich Bachman", "reference": "It is my pleasure to recommend Richard."}],
  "projects": [{"name": "Miss Direction"}],
  "meta": {"canonical": "https://example.com/resume.json", "version": "v1.0.0"}
})";

// A foreign document that passes both completeness tests with nothing to
// note, for rows that add the one thing they look at.
const QByteArray kPlainResume = R"({
  "basics": {"name": "Sara Ali",
             "summary": "Senior accountant seeking a post in a large bank"},
  "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
  "education": [{"institution": "King Saud University, Accounting"}],
  "languages": [{"language": "English", "fluency": "Excellent"}]
})";

// base with the keys of patch put in, objects merged key by key.
QJsonObject merged(QJsonObject base, const QJsonObject& patch) {
    for (auto it = patch.constBegin(); it != patch.constEnd(); ++it) {
        if (it.value().isObject() && base.value(it.key()).isObject())
            base[it.key()] = merged(base.value(it.key()).toObject(), it.value().toObject());
        else
            base[it.key()] = it.value();
    }
    return base;
}

// The plain document with a patch (JSON text of an object) put in.
cv::resume::ImportedCv importPatched(const QByteArray& patch) {
    QJsonParseError error;
    const QJsonDocument p = QJsonDocument::fromJson(patch, &error);
    if (error.error != QJsonParseError::NoError || !p.isObject())
        qFatal("a row's patch does not parse: %s", patch.constData());
    return cv::resume::recordFromResume(merged(objectOf(kPlainResume), p.object()));
}

QString fieldText(const cv::resume::ImportedCv& cv, int k) {
    return cv::trimSpaces(cv.record.field[k]);
}

// A record of exactly these 1700 bytes.
cv::CV_Record recordOfBytes(const QByteArray& bytes) {
    Q_ASSERT(bytes.size() == cv::kRecordSize);
    return cv::CV_Record::fromBytes(bytes);
}

// The bytes of a record that passes both tests, with field k set to the
// given bytes (the rest of the field filled with spaces).
QByteArray fullCvBytesWith(int k, const QByteArray& field) {
    QByteArray bytes = fullCvRecord().toBytes();
    QByteArray filled = field.left(cv::kFieldWidth);
    filled += QByteArray(cv::kFieldWidth - filled.size(), ' ');
    bytes.replace(k * cv::kFieldWidth, cv::kFieldWidth, filled);
    return bytes;
}

// Export, write out, read in and import, as cvtool's two commands do.
std::vector<cv::resume::ImportedCv> throughText(const std::vector<cv::CV_Record>& records) {
    std::vector<QJsonObject> documents;
    for (const cv::CV_Record& r : records)
        documents.push_back(cv::resume::resumeFromRecord(r));
    return cv::resume::recordsFromResumeText(cv::resume::resumeText(documents),
                                             qsizetype(records.size()))
        .cvs;
}

} // namespace

// The note of a document that gives no English level: the record holds one
// all the same, the window's start-up choice.
const QString kNoEnglishLevel =
    u"no English level is given: the record holds \"ممتاز\" (it needs one); the full CV states "
    u"none"_s;

void TestCvJsonResume::foreignDocument_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("fields"); // "k=text", every field that is not empty
    QTest::addColumn<QString>("selection");  // field 33: list index, English level
    QTest::addColumn<QStringList>("notes");  // a piece of each note expected
    QTest::addColumn<int>("refusal");

    const QString objective = u"Senior accountant seeking a post in a large bank"_s;
    QTest::newRow("minimal") << QByteArray(R"({"basics": {"name": "Sara Ali",
                        "summary": "Senior accountant seeking a post in a large bank"},
                       "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
                       "education": [{"institution": "King Saud University, Accounting"}]})")
                             << QStringList{u"6=Sara Ali"_s,
                                            u"11=King Saud University, Accounting"_s,
                                            u"17=Accountant at Riyadh Bank since 2015"_s,
                                            u"24="_s + objective}
                             << u"03"_s << QStringList{kNoEnglishLevel} << int(Refusal::None);

    // Keys of no place that hold nothing get no note.
    QTest::newRow("unknown keys holding an empty list or object")
        << QByteArray(R"({"basics": {"name": "Sara Ali", "x-extra": [], "x-more": {},
                        "summary": "Senior accountant seeking a post in a large bank"},
                       "extra": [], "more": {},
                       "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
                       "education": [{"institution": "King Saud University, Accounting"}]})")
        << QStringList{u"6=Sara Ali"_s, u"11=King Saud University, Accounting"_s,
                       u"17=Accountant at Riyadh Bank since 2015"_s, u"24="_s + objective}
        << u"03"_s << QStringList{kNoEnglishLevel} << int(Refusal::None);

    QTest::newRow("full")
        << kFullResume
        << QStringList{u"0=2712 Broadway St"_s,
                       u"1=CA 94115 San Francisco, California, United States"_s,
                       u"5=richard.hendriks@mail.com"_s,
                       u"6=Richard Hendriks"_s,
                       u"11=Bachelor, Information, 2011-06-01 - 2014-01-01"_s,
                       u"15=Certificate, Company, 2021-11-07"_s,
                       u"17=CEO/President, Pied Piper, 2013-12-01 - 2014-12-01"_s,
                       u"19=Web Development (HTML, CSS), Compression"_s,
                       u"21=Wildlife (Ferrets, Unicorns)"_s,
                       u"24=Richard hopes to win the Pied Piper contest"_s,
                       u"25=Digital Compression Pioneer Award, 2014-11-01"_s,
                       u"27=Erlich Bachman"_s,
                       u"32=912 555-4321"_s}
        << u"03"_s
        << QStringList{u"mobile: the record holds it as a number field does (0-9, \"/\", \"-\", "
                       u"spaces): left out \"(\", \")\" [basics.phone]"_s,
                       u"education, line 1: kept whole in the full CV; the record holds its "
                       u"first 46 characters, \"Bachelor, Information, 2011-06-01 - "
                       u"2014-01-01\" [education[0]]"_s,
                       u"awards, line 1: kept whole in the full CV; the record holds its first "
                       u"45 characters"_s,
                       u"in the full CV only (the record has no place for them): "
                       u"awards[*].summary, "
                       u"basics.label, basics.profiles, basics.url, certificates[*].url, "
                       u"education[*].courses, education[*].url, projects, publications, "
                       u"references[*].reference, skills[*].level, volunteer, work[*].highlights, "
                       u"work[*].summary, work[*].url"_s}
        << int(Refusal::None);

    const QString longName = u"Abdulrahman Mohammed Abdullah Al-Qahtani Al-Dosari"_s + u" Jr."_s;
    QTest::newRow("over-long fields and too many entries")
        << (uR"({"basics": {"name": "%1",
                 "location": {"address": "Line one\nLine two\r\nLine three\nLine four",
                              "city": "Dammam"}},
               "education": [{"institution": "E1"}, {"institution": "E2"}, "E3",
                             {"institution": "E4"}, {"institution": "E5"}],
               "interests": ["Chess", "Reading", {"name": "Swimming"}, "Running"],
               "references": [{"name": "R1", "x-phone": "0501"}, {"name": "R2"},
                              {"name": "R3", "x-phone": "0503"}],
               "skills": [{"name": "Accounting, auditing, budgeting and forecasting"},
                          {"name": "Excel"}]})"_s.arg(longName))
               .toUtf8()
        << QStringList{u"0=Line one"_s,
                       u"1=Line two"_s,
                       u"2=Line three"_s,
                       u"6=Abdulrahman Mohammed Abdullah Al-Qahtani Al-Dosari"_s,
                       u"11=E1"_s,
                       u"12=E2"_s,
                       u"13=E3"_s,
                       u"14=E4"_s,
                       u"19=Accounting, auditing, budgeting and forecasting"_s,
                       u"21=Chess"_s,
                       u"22=Reading"_s,
                       u"23=Swimming"_s,
                       u"27=R1"_s,
                       u"28=0501"_s,
                       u"29=R2"_s}
        << u"03"_s
        << QStringList{u"owner name: kept whole in the full CV; the record holds its first 50 "
                       u"characters, \"Abdulrahman Mohammed Abdullah Al-Qahtani Al-Dosari\" "
                       u"[basics.name]"_s,
                       u"skills: kept whole in the full CV; the record holds its first 47 "
                       u"characters"_s,
                       u"in the full CV only (the record has no place for them): "
                       u"basics.location, basics.location.address, education[*], interests[*], "
                       u"references[*]"_s,
                       kNoEnglishLevel}
        << int(Refusal::None);

    QTest::newRow("non-Latin characters")
        << QByteArray(R"({"basics": {"name": "محمد عبدالرحمن القحطاني",
                        "summary": "العمل في شركة رائدة 王 في مجال الطاقة 😀",
                        "x-birthDate": "١٤٠٥/٠٣/١٢"},
                       "work": [{"position": "مهندس في أرامكو منذ ٢٠١٢ – حتى الآن"}]})")
        << QStringList{u"6=محمد عبدالرحمن القحطاني"_s, u"9=1405/03/12"_s,
                       u"17=مهندس في أرامكو منذ 2012 – حتى الآن"_s,
                       u"24=العمل في شركة رائدة ? في مجال الطاقة ??"_s}
        << u"03"_s
        << QStringList{u"career objective: the record cannot hold \"王\", \"😀\" (it shows "
                       u"\"العمل في شركة رائدة ? في مجال الطاقة ??\"); the full CV keeps them "
                       u"[basics.summary]"_s,
                       u"date of birth: the record holds its Arabic-Indic or Persian digits as "
                       u"0-9 [basics.x-birthDate]"_s,
                       u"work experience, line 1: the record holds its Arabic-Indic or Persian "
                       u"digits as 0-9 [work[0]]"_s,
                       kNoEnglishLevel}
        << int(Refusal::None);

    QTest::newRow("control characters")
        << QByteArray(R"({"basics": {"name": "Sara\tAli",
                        "summary": "Senior accountant\r\nseeking a post in a large bank"},
                       "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
                       "education": [{"institution": "King Saud University, Accounting"}]})")
        << QStringList{u"6=Sara Ali"_s, u"11=King Saud University, Accounting"_s,
                       u"17=Accountant at Riyadh Bank since 2015"_s,
                       u"24=Senior accountant  seeking a post in a large bank"_s}
        << u"03"_s
        << QStringList{u"owner name: line breaks and tabs are spaces in the record [basics.name]"_s,
                       u"career objective: line breaks and tabs are spaces in the record "
                       u"[basics.summary]"_s,
                       kNoEnglishLevel}
        << int(Refusal::None);

    // What one field went through is one line, its path said once.
    QTest::newRow("a long summary with a line break")
        << QByteArray(R"({"basics": {"name": "Sara Ali",
                        "summary": "Senior accountant seeking a post\nin a large bank in the city of Riyadh"},
                       "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
                       "education": [{"institution": "King Saud University, Accounting"}]})")
        << QStringList{u"6=Sara Ali"_s, u"11=King Saud University, Accounting"_s,
                       u"17=Accountant at Riyadh Bank since 2015"_s,
                       u"24=Senior accountant seeking a post in a large bank"_s}
        << u"03"_s
        << QStringList{u"career objective: kept whole in the full CV; the record holds its first "
                       u"48 characters, \"Senior accountant seeking a post in a large bank\"; "
                       u"line breaks and tabs are spaces in the record [basics.summary]"_s,
                       kNoEnglishLevel}
        << int(Refusal::None);

    QTest::newRow("adjacent characters windows-1256 lacks")
        << QByteArray(R"({"basics": {"name": "Sara Ali 王中",
                        "summary": "Senior accountant seeking a post 😀😀 in a bank"},
                       "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
                       "education": [{"institution": "King Saud University, Accounting"}]})")
        << QStringList{u"6=Sara Ali ??"_s, u"11=King Saud University, Accounting"_s,
                       u"17=Accountant at Riyadh Bank since 2015"_s,
                       u"24=Senior accountant seeking a post ???? in a bank"_s}
        << u"03"_s
        << QStringList{u"owner name: the record cannot hold \"王\", \"中\" (it shows \"Sara Ali "
                       u"??\")"_s,
                       u"career objective: the record cannot hold \"😀\" (it shows \"Senior "
                       u"accountant seeking a post ???? in a bank\")"_s,
                       kNoEnglishLevel}
        << int(Refusal::None);

    QTest::newRow("+966 phones")
        << QByteArray(R"({"basics": {"name": "Khalid Salem", "phone": "+966 50 123 4567",
                        "x-telephone": "+966-11-4567890", "x-fax": "011 ٤٥٦ ext. 7",
                        "summary": "To lead the finance team of a growing company"},
                       "references": [{"name": "Dr Omar Saeed", "x-phone": "(050) 765-4321"}]})")
        << QStringList{u"3=00966-11-4567890"_s,
                       u"4=011 456"_s,
                       u"6=Khalid Salem"_s,
                       u"24=To lead the finance team of a growing company"_s,
                       u"27=Dr Omar Saeed"_s,
                       u"28=050 765-4321"_s,
                       u"32=00966 50 123 4567"_s}
        << u"03"_s
        << QStringList{u"mobile: the record holds it as a number field does (0-9, \"/\", \"-\", "
                       u"spaces): the leading \"+\" written as \"00\" [basics.phone]"_s,
                       u"telephone: the record holds it as a number field does (0-9, \"/\", "
                       u"\"-\", spaces): the leading \"+\" written as \"00\" [basics.x-telephone]"_s,
                       u"fax: the record holds it as a number field does (0-9, \"/\", \"-\", "
                       u"spaces): Arabic-Indic or Persian digits written as 0-9, the extension "
                       u"\"ext. 7\" left out [basics.x-fax]"_s,
                       u"first referee's telephone: the record holds it as a number field does "
                       u"(0-9, \"/\", \"-\", spaces): left out \"(\", \")\" [references[0].x-phone]"_s,
                       kNoEnglishLevel}
        << int(Refusal::None);

    QTest::newRow("marital status and languages")
        << QByteArray(R"({"basics": {"name": "نورة الشمري", "x-maritalStatus": "متزوج",
                        "x-nationality": "سعودية", "x-birthPlace": "حائل",
                        "summary": "معلمة لغة إنجليزية بخبرة عشر سنوات في مدارس حائل"},
                       "work": [{"position": "معلمة في وزارة التعليم"}],
                       "languages": [{"language": "العربية", "fluency": "اللغة الأم"},
                                     {"language": "English", "fluency": "جيد"},
                                     {"language": "French", "fluency": "B2"},
                                     {"language": "Spanish"}]})")
        << QStringList{u"6=نورة الشمري"_s,
                       u"8=سعودية"_s,
                       u"10=حائل"_s,
                       u"17=معلمة في وزارة التعليم"_s,
                       u"20=العربية"_s,
                       u"24=معلمة لغة إنجليزية بخبرة عشر سنوات في مدارس حائل"_s,
                       u"31=French (B2), Spanish"_s}
        << u"21"_s << QStringList{} << int(Refusal::None);

    QTest::newRow("English level not named, marital status unknown")
        << QByteArray(R"({"basics": {"name": "Faisal Nasser", "x-maritalStatus": "divorced",
                        "summary": "Seeking a post as a network engineer in Jeddah city"},
                       "work": [{"position": "Network engineer at STC, 2016 - 2022"}],
                       "education": [{"institution": "KFUPM"}],
                       "languages": [{"language": "english", "fluency": "B2"}]})")
        << QStringList{u"6=Faisal Nasser"_s, u"11=KFUPM"_s,
                       u"17=Network engineer at STC, 2016 - 2022"_s,
                       u"24=Seeking a post as a network engineer in Jeddah"_s}
        << u"02"_s
        << QStringList{u"the marital status \"divorced\" is neither"_s,
                       u"career objective: kept whole in the full CV; the record holds its first "
                       u"46 characters"_s}
        << int(Refusal::None);

    QTest::newRow("no name")
        << QByteArray(R"({"basics": {"email": "someone@example.com",
                        "summary": "A long enough objective for the first of the two tests"},
                       "work": [{"position": "Accountant at Riyadh Bank since the year 2015"}]})")
        << QStringList{u"5=someone@example.com"_s,
                       u"17=Accountant at Riyadh Bank since the year 2015"_s,
                       u"24=A long enough objective for the first of the two"_s}
        << u"03"_s << QStringList{u"career objective: kept whole in the full CV"_s, kNoEnglishLevel}
        << int(Refusal::NoOwnerName);

    QTest::newRow("name of two letters")
        << QByteArray(R"({"basics": {"name": "  Al  ",
                        "summary": "A long enough objective for the first of the two tests",
                        "email": "al@example.com"},
                       "work": ["Accountant at Riyadh Bank since the year 2015"]})")
        << QStringList{u"5=al@example.com"_s, u"6=Al"_s,
                       u"17=Accountant at Riyadh Bank since the year 2015"_s,
                       u"24=A long enough objective for the first of the two"_s}
        << u"03"_s << QStringList{u"career objective: kept whole in the full CV"_s, kNoEnglishLevel}
        << int(Refusal::NoOwnerName);

    QTest::newRow("too little text")
        << QByteArray(R"({"basics": {"name": "Huda Saleh", "email": "huda@example.com"}})")
        << QStringList{u"5=huda@example.com"_s, u"6=Huda Saleh"_s} << u"03"_s
        << QStringList{kNoEnglishLevel} << int(Refusal::NotComplete);
}

void TestCvJsonResume::foreignDocument() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, fields);
    QFETCH(QString, selection);
    QFETCH(QStringList, notes);
    QFETCH(int, refusal);

    const QJsonObject document = objectOf(json);
    QVERIFY2(!document.isEmpty(), "the row's JSON does not parse");
    const cv::resume::ImportedCv cv = cv::resume::recordFromResume(document);
    QCOMPARE(filledFields(cv.record), fields);
    QCOMPARE(cv::trimSpaces(cv.record.field[cv::kTextFieldCount]), selection);
    compareNotes(cv, notes);
    QCOMPARE(int(cv.refusal), refusal);
    QCOMPARE(cv.refusalText.isEmpty(), refusal == int(Refusal::None));
    QVERIFY(!cv.fromExactLayer);
}

void TestCvJsonResume::storedRecordAsDocument() {
    const cv::CV_Record record = fullCvRecord();
    const QJsonObject d = cv::resume::resumeFromRecord(record);
    const auto f = [&record](int k) { return cv::trimSpaces(record.field[k]); };

    QCOMPARE(d.value(u"$schema"_s).toString(), cv::resume::schemaUrl());
    const QJsonObject basics = d.value(u"basics"_s).toObject();
    QCOMPARE(basics.value(u"name"_s).toString(), f(6));
    QCOMPARE(basics.value(u"email"_s).toString(), f(5));
    QCOMPARE(basics.value(u"phone"_s).toString(), f(32));
    QCOMPARE(basics.value(u"summary"_s).toString(), f(24));
    QCOMPARE(basics.value(u"location"_s).toObject().value(u"address"_s).toString(),
             f(0) + u'\n' + f(1) + u'\n' + f(2));
    QCOMPARE(basics.value(u"x-telephone"_s).toString(), f(3));
    QCOMPARE(basics.value(u"x-fax"_s).toString(), f(4));
    QCOMPARE(basics.value(u"x-pager"_s).toString(), f(7));
    QCOMPARE(basics.value(u"x-nationality"_s).toString(), f(8));
    QCOMPARE(basics.value(u"x-birthDate"_s).toString(), f(9));
    QCOMPARE(basics.value(u"x-birthPlace"_s).toString(), f(10));
    QCOMPARE(basics.value(u"x-maritalStatus"_s).toString(), cv::comboItemText(2));

    const auto texts = [&d](const QString& section, const QString& key) {
        QStringList out;
        for (const QJsonValue& v : d.value(section).toArray())
            out << v.toObject().value(key).toString();
        return out;
    };
    QCOMPARE(texts(u"education"_s, u"institution"_s), (QStringList{f(11), f(12), f(13), f(14)}));
    QCOMPARE(texts(u"certificates"_s, u"name"_s), (QStringList{f(15), f(16)}));
    QCOMPARE(texts(u"work"_s, u"position"_s), (QStringList{f(17), f(18)}));
    QCOMPARE(texts(u"skills"_s, u"name"_s), QStringList{f(19)});
    QCOMPARE(texts(u"interests"_s, u"name"_s), (QStringList{f(21), f(22), f(23)}));
    QVERIFY(f(21).endsWith(u"??"_s)); // the stored form of the emoji
    QCOMPARE(texts(u"awards"_s, u"title"_s), (QStringList{f(25), f(26)}));
    QCOMPARE(texts(u"languages"_s, u"language"_s), (QStringList{f(20), f(31), u"الإنجليزية"_s}));
    QCOMPARE(texts(u"languages"_s, u"fluency"_s),
             (QStringList{u"اللغة الأم"_s, QString(), cv::optionCaption(2)}));
    QCOMPARE(texts(u"references"_s, u"name"_s), (QStringList{f(27), f(29)}));
    QCOMPARE(texts(u"references"_s, u"x-phone"_s), (QStringList{f(28), f(30)}));

    const QJsonObject layer = d.value(u"meta"_s).toObject().value(u"x-cv-designer"_s).toObject();
    QCOMPARE(layer.value(u"version"_s).toInt(), 1);
    const QJsonArray fields = layer.value(u"fields"_s).toArray();
    QCOMPARE(fields.size(), cv::kRecordFieldCount);
    for (int k = 0; k < cv::kRecordFieldCount; ++k)
        QCOMPARE(fields.at(k).toString(), f(k));
    QCOMPARE(fields.at(33).toString(), u"22"_s);
}

void TestCvJsonResume::sparseRecordAsDocument() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    screen.text[cv::kOwnerNameField] = u"  سعد  "_s;
    screen.text[1] = u"الدمام"_s; // the second address line only
    screen.option = {true, false, false, false};
    const QJsonObject d = cv::resume::resumeFromRecord(asStored(cv::recordFromScreen(screen)));
    // Empty fields and sections are left out; the English level is always there.
    QCOMPARE(d.keys(), (QStringList{u"$schema"_s, u"basics"_s, u"languages"_s, u"meta"_s}));
    const QJsonObject basics = d.value(u"basics"_s).toObject();
    QCOMPARE(basics.keys(), (QStringList{u"location"_s, u"name"_s}));
    QCOMPARE(basics.value(u"name"_s).toString(), u"سعد"_s);
    QCOMPARE(basics.value(u"location"_s).toObject().value(u"address"_s).toString(), u"الدمام"_s);
    QCOMPARE(d.value(u"languages"_s).toArray(),
             (QJsonArray{QJsonObject{{u"language"_s, u"الإنجليزية"_s},
                                     {u"fluency"_s, cv::optionCaption(0)}}}));

    // Lines of a group with gaps between them: one entry per filled line, in
    // order; a referee with a name only or a telephone only keeps its row.
    screen.text[12] = u"بكالوريوس محاسبة"_s;
    screen.text[14] = u"دبلوم حاسب آلي"_s;
    screen.text[cv::kReferee1TelephoneField] = u"0501112233"_s;
    screen.text[cv::kReferee2NameField] = u"خالد سالم"_s;
    const cv::CV_Record sparse = asStored(cv::recordFromScreen(screen));
    const QJsonObject withLines = cv::resume::resumeFromRecord(sparse);
    QCOMPARE(withLines.value(u"education"_s).toArray(),
             (QJsonArray{QJsonObject{{u"institution"_s, u"بكالوريوس محاسبة"_s}},
                         QJsonObject{{u"institution"_s, u"دبلوم حاسب آلي"_s}}}));
    QCOMPARE(withLines.value(u"references"_s).toArray(),
             (QJsonArray{QJsonObject{{u"x-phone"_s, u"0501112233"_s}},
                         QJsonObject{{u"name"_s, u"خالد سالم"_s}}}));

    // Without the exact layer the referees come back to their rows.
    QJsonObject sectionsOnly = withLines;
    sectionsOnly.remove(u"meta"_s);
    const cv::resume::ImportedCv back = cv::resume::recordFromResume(sectionsOnly);
    QCOMPARE(fieldText(back, cv::kReferee1NameField), QString());
    QCOMPARE(fieldText(back, cv::kReferee1TelephoneField), u"0501112233"_s);
    QCOMPARE(fieldText(back, cv::kReferee2NameField), u"خالد سالم"_s);
    QCOMPARE(fieldText(back, cv::kReferee2TelephoneField), QString());
    QCOMPARE(fieldText(back, 11), u"بكالوريوس محاسبة"_s);
    QCOMPARE(fieldText(back, 12), u"دبلوم حاسب آلي"_s);
    // The exact layer gives back the gaps too.
    QCOMPARE(cv::resume::recordFromResume(withLines).record.toBytes(), sparse.toBytes());
}

// Without the exact layer, the sections of a full CV give back every field.
void TestCvJsonResume::sectionsGiveBackTheRecord() {
    const cv::CV_Record record = fullCvRecord();
    QJsonObject d = cv::resume::resumeFromRecord(record);
    d.remove(u"meta"_s);
    const cv::resume::ImportedCv cv = cv::resume::recordFromResume(d);
    QCOMPARE(cv.refusal, Refusal::None);
    QVERIFY(!cv.fromExactLayer);
    compareNotes(cv, {});
    QCOMPARE(cv.record.toBytes(), record.toBytes());
}

void TestCvJsonResume::exactLayerGivesTheStoredFields() {
    // A record no section could give back: the first address line empty,
    // an unusual selection code, characters stored as '?'.
    cv::CV_Record record = fullCvRecord();
    record.field[0] = cv::fitToWidth(QString(), cv::kFieldWidth);
    record.field[33] = cv::fitToWidth(u"93"_s, cv::kFieldWidth);
    const QJsonObject d = cv::resume::resumeFromRecord(record);
    const cv::resume::ImportedCv cv = cv::resume::recordFromResume(d);
    QVERIFY(cv.fromExactLayer);
    QCOMPARE(cv.refusal, Refusal::None);
    compareNotes(cv, {});
    QCOMPARE(cv.record.toBytes(), record.toBytes());

    // The layer keeps what a record can hold, even what the window's keys
    // would not let through; only what no record holds is changed.
    QJsonObject edited = d;
    QJsonObject meta = edited.value(u"meta"_s).toObject();
    QJsonObject layer = meta.value(u"x-cv-designer"_s).toObject();
    QJsonArray fields = layer.value(u"fields"_s).toArray();
    fields[32] = u"+966 501112233"_s;
    fields[6] = QString(60, u'ن');
    layer[u"fields"_s] = fields;
    meta[u"x-cv-designer"_s] = layer;
    edited[u"meta"_s] = meta;
    const cv::resume::ImportedCv ruled = cv::resume::recordFromResume(edited);
    QCOMPARE(cv::trimSpaces(ruled.record.field[32]), u"+966 501112233"_s);
    QCOMPARE(ruled.record.field[6], QString(50, u'ن'));
    compareNotes(ruled, {u"owner name: kept whole in the full CV; the record holds its first 50 "
                         u"characters, \""_s +
                         QString(50, u'ن') + u"\" [meta.x-cv-designer.fields[6]]"_s});

    // A layer this program cannot read refuses the CV.
    layer[u"version"_s] = 2;
    meta[u"x-cv-designer"_s] = layer;
    edited[u"meta"_s] = meta;
    const cv::resume::ImportedCv newer = cv::resume::recordFromResume(edited);
    QCOMPARE(newer.refusal, Refusal::BadLayer);
    QVERIFY2(newer.refusalText.contains(u"version is 2"_s), qPrintable(newer.refusalText));
    layer[u"version"_s] = 1;
    QJsonArray withNumber = fields;
    withNumber[3] = 4567890;
    layer[u"fields"_s] = withNumber;
    meta[u"x-cv-designer"_s] = layer;
    edited[u"meta"_s] = meta;
    const cv::resume::ImportedCv number = cv::resume::recordFromResume(edited);
    QCOMPARE(number.refusal, Refusal::BadLayer);
    QCOMPARE(number.refusalText, u"meta.x-cv-designer.fields[3] is not a text but a JSON number; "
                                 u"write it in quotes"_s);
    fields.removeLast();
    layer[u"fields"_s] = fields;
    meta[u"x-cv-designer"_s] = layer;
    edited[u"meta"_s] = meta;
    QCOMPARE(cv::resume::recordFromResume(edited).refusal, Refusal::BadLayer);
}

// The layer gives the record; sections edited by hand are the full CV's.
void TestCvJsonResume::exactLayerWinsOverEditedSections() {
    const cv::CV_Record record = fullCvRecord();
    QJsonObject d = cv::resume::resumeFromRecord(record);
    QCOMPARE(cv::resume::recordFromResume(d).needsFullCv, false);
    QJsonObject basics = d.value(u"basics"_s).toObject();
    basics[u"name"_s] = u"Someone Else"_s;
    d[u"basics"_s] = basics;
    const cv::resume::ImportedCv cv = cv::resume::recordFromResume(d);
    QCOMPARE(cv.record.toBytes(), record.toBytes());
    compareNotes(cv, {});
    QVERIFY(cv.needsFullCv);
    QCOMPARE(cv.fullDocument.value(u"basics"_s).toObject().value(u"name"_s).toString(),
             u"Someone Else"_s);
    QVERIFY(!cv.fullDocument.contains(u"$schema"_s));
    QVERIFY(!cv.fullDocument.contains(u"meta"_s));
}

// Export then import gives the same 1700 bytes whatever the fields hold,
// even what the window's keys would not let through.
void TestCvJsonResume::exactLayerKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a tab pasted into a field") << fullCvBytesWith(17, "Accountant\tRiyadh Bank");
    QTest::newRow("letters in a number field") << fullCvBytesWith(3, "011 4567 ext. 12 (office)");
    QTest::newRow("a plus sign in a number field") << fullCvBytesWith(32, "+966 50 123 4567");
    QTest::newRow("spaces at the start") << fullCvBytesWith(0, "   indented line");
    QTest::newRow("spaces at the end") << fullCvBytesWith(1, "word   ");
    QTest::newRow("line breaks, NUL and DEL") << fullCvBytesWith(24, "a\r\nb\0c\x7f d");
    QTest::newRow("a field of spaces only") << fullCvBytesWith(2, "     ");
    QTest::newRow("a full field ending in a letter")
        << fullCvBytesWith(25, QByteArray(49, ' ') + 'x');
    QTest::newRow("selection code of no item") << fullCvBytesWith(33, "9Z");
    QByteArray every(cv::kRecordSize, ' ');
    for (int i = 0; i < every.size(); ++i)
        every[i] = char(i % 256);
    QTest::newRow("every byte value in every place") << every;
}

void TestCvJsonResume::exactLayerKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    const auto cvs = throughText({recordOfBytes(bytes)});
    QCOMPARE(cvs.size(), size_t(1));
    QVERIFY(cvs[0].fromExactLayer);
    QCOMPARE(cvs[0].record.toBytes(), bytes);
    compareNotes(cvs[0], {});
}

// Random records, a fixed seed: the bytes of every field drawn from the
// whole code page, with runs of spaces at either end now and then.
void TestCvJsonResume::randomRecordsComeBackByteForByte() {
    QRandomGenerator random(20261224);
    for (int batch = 0; batch < 8; ++batch) {
        std::vector<cv::CV_Record> records;
        std::vector<QByteArray> bytes;
        for (int n = 0; n < cv::kMaxStoredCvs; ++n) {
            QByteArray b(cv::kRecordSize, ' ');
            for (int k = 0; k < cv::kRecordFieldCount; ++k) {
                const int lead = random.bounded(4) == 0 ? random.bounded(10) : 0;
                const int length = random.bounded(cv::kFieldWidth + 1);
                for (int i = lead; i < length; ++i)
                    b[k * cv::kFieldWidth + i] = char(random.bounded(256));
            }
            bytes.push_back(b);
            records.push_back(recordOfBytes(b));
        }
        const auto cvs = throughText(records);
        QCOMPARE(cvs.size(), records.size());
        for (size_t n = 0; n < cvs.size(); ++n) {
            QVERIFY(cvs[n].fromExactLayer);
            QCOMPARE(cvs[n].refusal, Refusal::None);
            QCOMPARE(cvs[n].record.toBytes(), bytes[n]);
            // A record a new CV could not be comes back all the same, noted.
            std::array<QString, cv::kTextFieldCount> text;
            for (int k = 0; k < cv::kTextFieldCount; ++k)
                text[size_t(k)] = cv::trimSpaces(records[n].field[k]);
            if (cv::cvIsComplete(text) && cv::cvHasOwnerName(text))
                compareNotes(cvs[n], {});
            else
                compareNotes(cvs[n], {u"stored as it was, incomplete ("_s});
        }
    }
}

// The window stores CVs that a new CV could not be: Save counts the
// characters before it cuts each field to 50. A backup gives them back as
// they were, with a note; the same CV without its exact layer is refused.
void TestCvJsonResume::incompleteStoredRecordsComeBack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("mappedRefusal");
    QByteArray cut(cv::kRecordSize, ' ');
    cut.replace(6 * cv::kFieldWidth, 7, "Sam Lee");
    cut.replace(17 * cv::kFieldWidth, cv::kFieldWidth, QByteArray(cv::kFieldWidth, 'w'));
    cut.replace(33 * cv::kFieldWidth, 2, "03");
    QTest::newRow("a field cut to 50, 57 characters in all")
        << cut << u"its fields come to 57 characters; a CV needs at least 100"_s
        << int(Refusal::NotComplete);
    QTest::newRow("an owner name of 2 characters")
        << fullCvBytesWith(6, "ab") << u"its owner name \"ab\" has fewer than 3 characters"_s
        << int(Refusal::NoOwnerName);
    QTest::newRow("no owner name")
        << fullCvBytesWith(6, "") << u"it has no owner name (basics.name)"_s
        << int(Refusal::NoOwnerName);
}

void TestCvJsonResume::incompleteStoredRecordsComeBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(int, mappedRefusal);
    const auto cvs = throughText({recordOfBytes(bytes)});
    QCOMPARE(cvs.size(), size_t(1));
    QVERIFY(cvs[0].fromExactLayer);
    QCOMPARE(cvs[0].refusal, Refusal::None);
    QCOMPARE(cvs[0].refusalText, QString());
    QCOMPARE(cvs[0].record.toBytes(), bytes);
    QCOMPARE(cv::cli::noteLines(cvs[0]),
             QStringList{u"stored as it was, incomplete ("_s + reason +
                         u"): complete it in the window before making its pages"_s});

    QJsonObject mapped = cv::resume::resumeFromRecord(recordOfBytes(bytes));
    mapped.remove(u"meta"_s);
    const cv::resume::ImportedCv foreign = cv::resume::recordFromResume(mapped);
    QCOMPARE(int(foreign.refusal), mappedRefusal);
    QCOMPARE(foreign.refusalText, reason);
}

void TestCvJsonResume::maritalStatus_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<bool>("noted");
    QTest::newRow("أعزب") << u"أعزب"_s << 1 << false;
    QTest::newRow("single") << u"single"_s << 1 << false;
    QTest::newRow("Single, spaces around") << u" Single "_s << 1 << false;
    QTest::newRow("متزوج") << u"متزوج"_s << 2 << false;
    QTest::newRow("Married") << u"Married"_s << 2 << false;
    QTest::newRow("divorced") << u"divorced"_s << 0 << true;
    QTest::newRow("empty") << QString() << 0 << false;
}

void TestCvJsonResume::maritalStatus() {
    QFETCH(QString, status);
    QFETCH(int, comboIndex);
    QFETCH(bool, noted);
    const QJsonObject patch{{u"basics"_s, QJsonObject{{u"x-maritalStatus"_s, status}}}};
    const auto cv = importPatched(QJsonDocument(patch).toJson());
    QCOMPARE(cv.refusal, Refusal::None);
    QCOMPARE(cv.record.field[33].left(2), QString::number(comboIndex) + u'3');
    if (noted)
        compareNotes(cv, {u"the marital status \""_s + status +
                          u"\" is neither \"أعزب\" (single) nor \"متزوج\" (married): the record "
                          u"leaves it blank, the full CV keeps it [basics.x-maritalStatus]"_s});
    else
        compareNotes(cv, {});
}

// Every word that names an English level, and one that names none.
void TestCvJsonResume::englishLevelWords_data() {
    QTest::addColumn<QString>("fluency");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("noted");
    const QList<std::pair<QString, int>> words = {
        {u"ضعيف"_s, 0},
        {u"جيد"_s, 1},
        {u"جيد جداً"_s, 2},
        {u"جيد جدا"_s, 2},
        {u"ممتاز"_s, 3},
        {u"weak"_s, 0},
        {u"basic"_s, 0},
        {u"beginner"_s, 0},
        {u"elementary"_s, 0},
        {u"Elementary proficiency"_s, 0},
        {u"good"_s, 1},
        {u"Intermediate"_s, 1},
        {u"limited working proficiency"_s, 1},
        {u"very good"_s, 2},
        {u"advanced"_s, 2},
        {u"Fluent"_s, 2},
        {u"professional working proficiency"_s, 2},
        {u"excellent"_s, 3},
        {u"native"_s, 3},
        {u"Native speaker"_s, 3},
        {u"bilingual"_s, 3},
        {u"full professional proficiency"_s, 3},
        {u"Native or bilingual proficiency"_s, 3},
        {u"  good  "_s, 1},
    };
    for (const auto& [word, level] : words)
        QTest::newRow(qPrintable(word)) << word << level << false;
    // The CEFR levels and the usual words in other languages.
    QTest::newRow("A1") << u"A1"_s << 0 << false;
    QTest::newRow("A2 (elementary)") << u"A2 (elementary)"_s << 0 << false;
    QTest::newRow("B1") << u"B1"_s << 1 << false;
    QTest::newRow("B2") << u"B2"_s << 2 << false;
    QTest::newRow("Level C1") << u"Level C1"_s << 2 << false;
    QTest::newRow("C2") << u"C2"_s << 3 << false;
    QTest::newRow("Proficient") << u"Proficient"_s << 3 << false;
    QTest::newRow("Upper intermediate") << u"Upper-Intermediate"_s << 2 << false;
    QTest::newRow("Courant") << u"Courant"_s << 2 << false;
    QTest::newRow("Débutant") << u"Débutant"_s << 0 << false;
    QTest::newRow("Fließend") << u"Fließend"_s << 2 << false;
    QTest::newRow("Muttersprache") << u"Muttersprache"_s << 3 << false;
    QTest::newRow("Intermedio") << u"Intermedio"_s << 1 << false;
    QTest::newRow("Avanzado") << u"Avanzado"_s << 2 << false;
    QTest::newRow("Свободный") << u"Свободный"_s << 2 << false;
    QTest::newRow("上級") << u"上級"_s << 2 << false;
    QTest::newRow("流利") << u"流利"_s << 2 << false;
    QTest::newRow("중급") << u"중급"_s << 1 << false;
    QTest::newRow("پیشرفته") << u"پیشرفته"_s << 2 << false;
    QTest::newRow("متوسط") << u"متوسط"_s << 1 << false;
    QTest::newRow("Fluent - written and spoken") << u"Fluent - written and spoken"_s << 2 << false;
    QTest::newRow("a level's letter with two digits") << u"B12"_s << 3 << true;
    QTest::newRow("an unknown word") << u"Foreign language"_s << 3 << true;
    QTest::newRow("no fluency") << QString() << 3 << true;
}

void TestCvJsonResume::englishLevelWords() {
    QFETCH(QString, fluency);
    QFETCH(int, level);
    QFETCH(bool, noted);
    const QJsonObject patch{{u"languages"_s, QJsonArray{QJsonObject{{u"language"_s, u"English"_s},
                                                                    {u"fluency"_s, fluency}}}}};
    const auto cv = importPatched(QJsonDocument(patch).toJson());
    QCOMPARE(cv.record.field[33].left(2), u'0' + QString::number(level));
    if (noted && fluency.isEmpty())
        compareNotes(cv, {kNoEnglishLevel + u" [languages[0]]"_s});
    else if (noted)
        compareNotes(cv, {u"the English level \""_s + cv::trimSpaces(fluency) +
                          u"\" is none the record knows: the record holds \"ممتاز\", the full CV "
                          u"the level as written [languages[0].fluency]"_s});
    else
        compareNotes(cv, {});
}

void TestCvJsonResume::languages_data() {
    QTest::addColumn<QByteArray>("languages"); // the JSON list
    QTest::addColumn<QString>("motherTongue"); // field 20
    QTest::addColumn<QString>("others");       // field 31
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("a plain string") << QByteArray(R"(["French"])") << QString() << u"French"_s << 3
                                    << QStringList{kNoEnglishLevel};
    QTest::newRow("English as a plain string")
        << QByteArray(R"(["English"])") << QString() << QString() << 3
        << QStringList{kNoEnglishLevel + u" [languages[0]]"_s};
    QTest::newRow("two English entries")
        << QByteArray(R"([{"language": "English", "fluency": "Fluent"},
                          {"language": "english", "fluency": "Native speaker"}])")
        << QString() << u"english (Native speaker)"_s << 2 << QStringList{};
    QTest::newRow("Arabic mother tongue, the others joined in Arabic")
        << QByteArray(R"([{"language": "العربية", "fluency": "اللغة الأم"},
                          {"language": "الفرنسية", "fluency": "جيد"},
                          "Spanish",
                          {"language": "الإنجليزية", "fluency": "جيد جداً"}])")
        << u"العربية"_s << u"الفرنسية (جيد)، Spanish"_s << 2 << QStringList{};
    QTest::newRow("Latin others joined in Latin")
        << QByteArray(R"([{"language": "Arabic", "fluency": "Native speaker"},
                          {"language": "French", "fluency": "B2"}, "Spanish"])")
        << u"Arabic"_s << u"French (B2), Spanish"_s << 3 << QStringList{kNoEnglishLevel};
    QTest::newRow("a fluency without a language")
        << QByteArray(R"([{"fluency": "B2"}])") << QString() << QString() << 3
        << QStringList{
               u"in the full CV only (the record has no place for them): languages[*].fluency"_s,
               kNoEnglishLevel};
    // The record holds a level whatever the document says: the note tells
    // that it was not given.
    QTest::newRow("an empty list")
        << QByteArray("[]") << QString() << QString() << 3 << QStringList{kNoEnglishLevel};
    QTest::newRow("not a list")
        << QByteArray(R"("English")") << QString() << QString() << 3
        << QStringList{u"in the full CV only (the record has no place for them): languages"_s,
                       kNoEnglishLevel};
}

void TestCvJsonResume::languages() {
    QFETCH(QByteArray, languages);
    QFETCH(QString, motherTongue);
    QFETCH(QString, others);
    QFETCH(int, level);
    QFETCH(QStringList, notes);
    const auto cv = importPatched("{\"languages\": " + languages + "}");
    QCOMPARE(cv.refusal, Refusal::None);
    QCOMPARE(fieldText(cv, cv::kMotherTongueField), motherTongue);
    QCOMPARE(fieldText(cv, cv::kOtherLanguagesField), others);
    QCOMPARE(cv.record.field[33].left(2), u'0' + QString::number(level));
    compareNotes(cv, notes);
}

// A number of another country keeps its digits and its international form.
void TestCvJsonResume::foreignNumbers_data() {
    QTest::addColumn<QString>("phone");  // basics.phone as the document gives it
    QTest::addColumn<QString>("stored"); // field 32
    QTest::addColumn<QStringList>("notes");
    // One note for the field, every change in it, the path after them.
    const auto note = [](const QString& changes) {
        return u"mobile: the record holds it as a number field does (0-9, \"/\", \"-\", spaces): "_s +
               changes + u" [basics.phone]"_s;
    };
    const QString plus = u"the leading \"+\" written as \"00\""_s;
    const QString digits = u"Arabic-Indic or Persian digits written as 0-9"_s;
    const QString brackets = u"left out \"(\", \")\""_s;
    const QString trunk = u"\"(0)\" after the country code left out"_s;
    QTest::newRow("+966") << u"+966 50 123 4567"_s << u"00966 50 123 4567"_s
                          << QStringList{note(plus)};
    QTest::newRow("spaces before the +")
        << u"  +44-20-7946-0958"_s << u"0044-20-7946-0958"_s << QStringList{note(plus)};
    QTest::newRow("a + inside") << u"966+50"_s << u"96650"_s
                                << QStringList{note(u"left out \"+\""_s)};
    QTest::newRow("Arabic-Indic digits")
        << u"٠٥٠١٢٣٤٥٦٧"_s << u"0501234567"_s << QStringList{note(digits)};
    QTest::newRow("Persian digits")
        << u"۰۵۰ ۱۲۳ ۴۵۶۷"_s << u"050 123 4567"_s << QStringList{note(digits)};
    QTest::newRow("+ and both kinds of digits")
        << u"+٩٦٦ ۵۰ 123"_s << u"00966 50 123"_s << QStringList{note(digits + u", "_s + plus)};
    // An extension would run into the number: it goes, named.
    QTest::newRow("brackets and an extension")
        << u"(050) 765-4321 ext. 7"_s << u"050 765-4321"_s
        << QStringList{note(u"the extension \"ext. 7\" left out, "_s + brackets)};
    QTest::newRow("an extension x12")
        << u"+966 11 123 4567 x12"_s << u"00966 11 123 4567"_s
        << QStringList{note(u"the extension \"x12\" left out, "_s + plus)};
    QTest::newRow("an extension without a space")
        << u"011 123 4567X12"_s << u"011 123 4567"_s
        << QStringList{note(u"the extension \"X12\" left out"_s)};
    QTest::newRow("an Arabic extension")
        << u"011 123 4567 تحويلة ١٢"_s << u"011 123 4567"_s
        << QStringList{note(digits + u", the extension \"تحويلة 12\" left out"_s)};
    QTest::newRow("letters that are no extension")
        << u"050 123 4567 (mobile)"_s << u"050 123 4567"_s
        << QStringList{note(u"left out \"(\", \"m\", \"o\", \"b\", \"i\", \"l\", \"e\", \")\""_s)};
    // The "+" after an opening bracket is leading too.
    QTest::newRow("(+966)") << u"(+966) 50 123 4567"_s << u"00966 50 123 4567"_s
                            << QStringList{note(plus + u", "_s + brackets)};
    // After the country code the national 0 is not dialled.
    QTest::newRow("+966 (0) 50") << u"+966 (0) 50 123 4567"_s << u"00966 50 123 4567"_s
                                 << QStringList{note(plus + u", "_s + trunk)};
    QTest::newRow("+44 (0)20") << u"+44 (0)20 7946 0958"_s << u"0044 20 7946 0958"_s
                               << QStringList{note(plus + u", "_s + trunk)};
    QTest::newRow("(0) in a national number stays a 0")
        << u"(0) 50 123 4567"_s << u"0 50 123 4567"_s << QStringList{note(brackets)};
    QTest::newRow("a tab") << u"050\t1234567"_s << u"050 1234567"_s
                           << QStringList{u"mobile: line breaks and tabs are spaces in the record "
                                          u"[basics.phone]"_s};
    // Each character left out is named once, however often it stands there.
    QTest::newRow("seventy letters")
        << QString(70, u'a') + u"123"_s << u"123"_s << QStringList{note(u"left out \"a\""_s)};
}

void TestCvJsonResume::foreignNumbers() {
    QFETCH(QString, phone);
    QFETCH(QString, stored);
    QFETCH(QStringList, notes);
    const QJsonObject patch{{u"basics"_s, QJsonObject{{u"phone"_s, phone}}}};
    const auto cv = importPatched(QJsonDocument(patch).toJson());
    QCOMPARE(fieldText(cv, cv::kMobileField), stored);
    compareNotes(cv, notes);
}

void TestCvJsonResume::joinedPartsAndCountries_data() {
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("Arabic education")
        << QByteArray(R"({"education": [{"studyType": "بكالوريوس", "area": "محاسبة",
                          "institution": "جامعة الملك سعود", "endDate": "2014"}]})")
        << 11 << u"بكالوريوس، محاسبة، جامعة الملك سعود، 2014"_s << QStringList{};
    QTest::newRow("Latin education")
        << QByteArray(R"({"education": [{"studyType": "Bachelor", "area": "Accounting",
                          "institution": "King Saud University", "endDate": "2014"}]})")
        << 11 << u"Bachelor, Accounting, King Saud University, 2014"_s << QStringList{};
    QTest::newRow("one Arabic part among Latin ones")
        << QByteArray(R"({"education": [{"studyType": "Bachelor",
                          "institution": "جامعة الملك سعود"}]})")
        << 11 << u"Bachelor، جامعة الملك سعود"_s << QStringList{};
    QTest::newRow("Arabic work") << QByteArray(R"({"work": [{"position": "محاسب", "name": "أرامكو",
                          "startDate": "2015"}]})")
                                 << 17 << u"محاسب، أرامكو، 2015 \u2013 الآن"_s << QStringList{};
    QTest::newRow("Arabic certificate")
        << QByteArray(R"({"certificates": [{"name": "زمالة المحاسبين", "issuer": "الهيئة",
                          "date": "2019"}]})")
        << 15 << u"زمالة المحاسبين، الهيئة، 2019"_s << QStringList{};
    QTest::newRow("Arabic award")
        << QByteArray(R"({"awards": [{"title": "الموظف المثالي", "awarder": "البنك"}]})") << 25
        << u"الموظف المثالي، البنك"_s << QStringList{};
    QTest::newRow("Arabic skill keywords")
        << QByteArray(R"({"skills": [{"name": "المحاسبة", "keywords": ["الميزانيات", "التدقيق"]},
                                     {"name": "Excel"}]})")
        << 19 << u"المحاسبة (الميزانيات، التدقيق)، Excel"_s << QStringList{};
    QTest::newRow("Latin interest keywords")
        << QByteArray(R"({"interests": [{"name": "Sport", "keywords": ["Chess", "Running"]}]})")
        << 21 << u"Sport (Chess, Running)"_s << QStringList{};

    QTest::newRow("Arabic CV in Saudi Arabia")
        << QByteArray(R"({"basics": {"name": "سارة علي",
                          "location": {"city": "الرياض", "countryCode": "SA"}}})")
        << 0 << u"الرياض، المملكة العربية السعودية"_s << QStringList{};
    QTest::newRow("Arabic CV, Latin city, lower-case code")
        << QByteArray(R"({"basics": {"name": "سارة علي",
                          "location": {"city": "Cairo", "countryCode": "eg"}}})")
        << 0 << u"Cairo، مصر"_s << QStringList{};
    QTest::newRow("English CV in Saudi Arabia")
        << QByteArray(R"({"basics": {"location": {"postalCode": "12211", "city": "Riyadh",
                          "region": "Riyadh Province", "countryCode": "SA"}}})")
        << 0 << u"12211 Riyadh, Riyadh Province, Saudi Arabia"_s << QStringList{};
    QTest::newRow("Arabic CV in a country without an Arabic name")
        << QByteArray(R"({"basics": {"name": "سارة علي",
                          "location": {"city": "Boston", "countryCode": "US"}}})")
        << 0 << u"Boston, United States"_s
        << QStringList{u"no Arabic name is known for the country \"US\": written as \"United "
                       u"States\""_s};
    QTest::newRow("no such country")
        << QByteArray(R"({"basics": {"location": {"city": "Riyadh", "countryCode": "QZ"}}})") << 0
        << u"Riyadh, QZ"_s
        << QStringList{u"the country code \"QZ\" is none known: kept as written"_s};
}

void TestCvJsonResume::joinedPartsAndCountries() {
    QFETCH(QByteArray, patch);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, notes);
    const auto cv = importPatched(patch);
    QCOMPARE(fieldText(cv, field), text);
    compareNotes(cv, notes);
}

// A JSON number where a text belongs would be stored with other digits
// (12345678901234567890 reads as 1.2345678901234567e19): the CV is refused,
// naming where the number stands.
void TestCvJsonResume::numbersWhereTextsBelong_data() {
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("refusal");
    const QString quote = u" where a text belongs; write it in quotes"_s;
    QTest::newRow("a long phone number")
        << QByteArray(R"({"basics": {"phone": 12345678901234567890}})")
        << u"basics.phone is a JSON number"_s + quote;
    QTest::newRow("a year") << QByteArray(R"({"education": [{"institution": "KSU",
                                              "endDate": 2014}]})")
                            << u"education[0].endDate is a JSON number"_s + quote;
    QTest::newRow("a keyword")
        << QByteArray(R"({"skills": [{"name": "Office", "keywords": ["Excel", 365]}]})")
        << u"skills[0].keywords[1] is a JSON number"_s + quote;
    QTest::newRow("an entry of a list") << QByteArray(R"({"interests": ["Chess", 7]})")
                                        << u"interests[1] is a JSON number"_s + quote;
    QTest::newRow("a language") << QByteArray(R"({"languages": [3]})")
                                << u"languages[0] is a JSON number"_s + quote;
    QTest::newRow("two of them")
        << QByteArray(R"({"basics": {"phone": 966501234567, "x-fax": 4.50}})")
        << u"basics.phone, basics.x-fax are JSON numbers where a text belongs; write them in "
           u"quotes"_s;
}

void TestCvJsonResume::numbersWhereTextsBelong() {
    QFETCH(QByteArray, patch);
    QFETCH(QString, refusal);
    const auto cv = importPatched(patch);
    QCOMPARE(cv.refusal, Refusal::NumberForText);
    QVERIFY2(cv.refusalText.startsWith(refusal), qPrintable(cv.refusalText));
}

// A note quotes at most 60 characters of what it drops, and says how long
// the text was, however big the field.
void TestCvJsonResume::droppedTextsQuotedShort_data() {
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("note");
    QTest::newRow("a field of a million characters")
        << QJsonDocument(
               QJsonObject{{u"basics"_s, QJsonObject{{u"summary"_s, QString(1000000, u'x')}}}})
               .toJson()
        << u"career objective: kept whole in the full CV; the record holds its first 50 "
           u"characters, \""_s +
               QString(50, u'x') + u"\" [basics.summary]"_s;
    QTest::newRow("exactly 60 characters dropped")
        << QJsonDocument(
               QJsonObject{{u"basics"_s, QJsonObject{{u"summary"_s, QString(110, u'y')}}}})
               .toJson()
        << u"the record holds its first 50 characters, \""_s + QString(50, u'y') + u'"';
    QTest::newRow("a pair of surrogates at the 60th character")
        << QJsonDocument(QJsonObject{{u"basics"_s,
                                      QJsonObject{{u"summary"_s, QString(109, u'z') + u"😀zz"_s}}}})
               .toJson()
        << u"the record holds its first 50 characters, \""_s + QString(50, u'z') + u'"';
    QTest::newRow("an entry with no field left")
        << QJsonDocument(
               QJsonObject{{u"work"_s, QJsonArray{u"one"_s, u"two"_s, QString(200, u'w')}}})
               .toJson()
        << u"in the full CV only (the record has no place for them): work[*]"_s;
    QTest::newRow("a marital status")
        << QJsonDocument(
               QJsonObject{{u"basics"_s, QJsonObject{{u"x-maritalStatus"_s, QString(500, u'm')}}}})
               .toJson()
        << u"the marital status \""_s + QString(60, u'm') + u"\"… (500 characters) is neither"_s;
    QTest::newRow("an English fluency")
        << QJsonDocument(QJsonObject{{u"languages"_s,
                                      QJsonArray{QJsonObject{{u"language"_s, u"English"_s},
                                                             {u"fluency"_s, QString(99, u'f')}}}}})
               .toJson()
        << u"the English level \""_s + QString(60, u'f') +
               u"\"… (99 characters) is none the record knows"_s;
}

void TestCvJsonResume::droppedTextsQuotedShort() {
    QFETCH(QByteArray, patch);
    QFETCH(QString, note);
    const auto cv = importPatched(patch);
    bool found = false;
    const QStringList lines = cv::cli::noteLines(cv);
    for (const QString& n : lines) {
        found = found || n.contains(note);
        QVERIFY2(n.size() < 400, qPrintable(n.left(400)));
    }
    QVERIFY2(found, qPrintable(u"no note holds: "_s + note + u"\nnotes:\n"_s +
                               lines.join(u'\n').left(2000)));
}

// An English theme shows the level of a CV written in English in English.
void TestCvJsonResume::englishCvLevelInEnglish_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fluency");
    QTest::newRow("Latin name, level 0")
        << u"Richard Hendriks"_s << 0 << u"English"_s << u"Basic"_s;
    QTest::newRow("Latin name, level 1") << u"Richard Hendriks"_s << 1 << u"English"_s << u"Good"_s;
    QTest::newRow("Latin name, level 2")
        << u"Richard Hendriks"_s << 2 << u"English"_s << u"Very good"_s;
    QTest::newRow("Latin name, level 3")
        << u"Richard Hendriks"_s << 3 << u"English"_s << u"Excellent"_s;
    QTest::newRow("Latin letters with accents")
        << u"José Núñez"_s << 1 << u"English"_s << u"Good"_s;
    QTest::newRow("Arabic name") << u"سارة علي"_s << 1 << u"الإنجليزية"_s << u"جيد"_s;
    QTest::newRow("Arabic and Latin letters")
        << u"Sara سارة"_s << 2 << u"الإنجليزية"_s << u"جيد جداً"_s;
    QTest::newRow("no letters") << u"123"_s << 3 << u"الإنجليزية"_s << u"ممتاز"_s;
}

void TestCvJsonResume::englishCvLevelInEnglish() {
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(QString, language);
    QFETCH(QString, fluency);
    cv::CvScreen screen = cvtest::loadFixture(u"full_cv.fields"_s);
    screen.text[cv::kOwnerNameField] = name;
    screen.option = {level == 0, level == 1, level == 2, level == 3};
    const cv::CV_Record record = asStored(cv::recordFromScreen(screen));
    QJsonObject d = cv::resume::resumeFromRecord(record);
    const QJsonArray languages = d.value(u"languages"_s).toArray();
    QCOMPARE(languages.last().toObject(),
             (QJsonObject{{u"language"_s, language}, {u"fluency"_s, fluency}}));

    // The level in the other form (earlier exports wrote the window's caption
    // for every CV) is no edit of the sections: the layer is taken silently.
    QJsonArray otherForm = languages;
    otherForm[otherForm.size() - 1] =
        language == u"English"_s ? QJsonObject{{u"language"_s, u"الإنجليزية"_s},
                                               {u"fluency"_s, cv::optionCaption(level)}}
                                 : QJsonObject{{u"language"_s, u"English"_s},
                                               {u"fluency"_s, cv::optionCaptionInEnglish(level)}};
    QJsonObject older = d;
    older[u"languages"_s] = otherForm;
    const cv::resume::ImportedCv fromOlder = cv::resume::recordFromResume(older);
    QCOMPARE(fromOlder.record.toBytes(), record.toBytes());
    compareNotes(fromOlder, {});
    // Either way the sections alone give the level back.
    d.remove(u"meta"_s);
    QCOMPARE(cv::resume::recordFromResume(d).record.field[33], record.field[33]);
}

void TestCvJsonResume::fileShapes() {
    const auto notJson = cv::resume::recordsFromResumeText("{\n  \"basics\": {\n    \"name\": }");
    QVERIFY2(notJson.error.startsWith(u"not JSON: "_s), qPrintable(notJson.error));
    QVERIFY2(notJson.error.endsWith(u" at line 3, column 13"_s), qPrintable(notJson.error));
    QVERIFY(notJson.cvs.empty());
    // The column counts characters, as an editor shows them, not bytes.
    const auto arabicLine = cv::resume::recordsFromResumeText(
        "{\"basics\": {\"name\": \"\u0633\u0627\u0631\u0629\", \"email\" }}");
    QVERIFY2(arabicLine.error.endsWith(u" at line 1, column 37"_s), qPrintable(arabicLine.error));

    QVERIFY(!cv::resume::recordsFromResumeText("42").error.isEmpty());
    QVERIFY(!cv::resume::recordsFromResumeText("\"text\"").error.isEmpty());

    const auto none = cv::resume::recordsFromResumeText("[]");
    QVERIFY(none.error.isEmpty());
    QVERIFY(none.cvs.empty());

    const QByteArray one = cv::resume::resumeText(cv::resume::resumeFromRecord(fullCvRecord()));
    QVERIFY(one.endsWith("}\n"));
    const auto single = cv::resume::recordsFromResumeText(one);
    QCOMPARE(single.cvs.size(), size_t(1));
    QCOMPARE(single.cvs[0].refusal, Refusal::None);

    const auto mixed = cv::resume::recordsFromResumeText("[" + one + ", 5]");
    QVERIFY(mixed.error.isEmpty());
    QCOMPARE(mixed.cvs.size(), size_t(2));
    QCOMPARE(mixed.cvs[0].refusal, Refusal::None);
    QCOMPARE(mixed.cvs[1].refusal, Refusal::NotAnObject);
}

// A file the store has no room for is refused whole, before any CV is read.
void TestCvJsonResume::fileTooBigForTheStore_data() {
    QTest::addColumn<int>("stored"); // CVs the data file holds
    QTest::addColumn<int>("adding"); // CVs in the file, -1 for one object
    QTest::addColumn<bool>("fits");
    QTest::newRow("25 into an empty file") << 0 << 25 << true;
    QTest::newRow("26 into an empty file") << 0 << 26 << false;
    QTest::newRow("1 into 24") << 24 << 1 << true;
    QTest::newRow("2 into 24") << 24 << 2 << false;
    QTest::newRow("an object into 24") << 24 << -1 << true;
    QTest::newRow("an object into a full file") << 25 << -1 << false;
    QTest::newRow("an empty list into a full file") << 25 << 0 << true;
    QTest::newRow("1 into an overfull file") << 30 << 1 << false;
}

void TestCvJsonResume::fileTooBigForTheStore() {
    QFETCH(int, stored);
    QFETCH(int, adding);
    QFETCH(bool, fits);
    // A CV with notes, to see that none is made for a refused file.
    const QByteArray one = R"({"basics": {"name": "Sara Ali", "phone": "+966 50 123 4567",
        "summary": "Senior accountant seeking a post in a large bank"},
        "work": [{"position": "Accountant at Riyadh Bank since 2015"}],
        "education": [{"institution": "King Saud University, Accounting"}],
        "languages": ["English"]})";
    QByteArray text = one;
    if (adding >= 0) {
        QByteArrayList items;
        for (int i = 0; i < adding; ++i)
            items << one;
        text = '[' + items.join(',') + ']';
    }
    const auto file = cv::resume::recordsFromResumeText(text, cv::resume::roomForCvs(stored));
    QCOMPARE(file.cvCount, adding < 0 ? 1 : adding);
    // A caller that looks at the error alone refuses the file too.
    QCOMPARE(file.error.isEmpty(), fits);
    if (stored == 24 && adding == 2)
        QCOMPARE(file.error, u"the file holds 2 CVs and the data file has room for 1 more (it "
                             u"keeps at most 25 CVs)"_s);
    if (stored == 25 && adding < 0)
        QCOMPARE(file.error, u"the file holds 1 CV and the data file has room for 0 more (it "
                             u"keeps at most 25 CVs)"_s);
    QCOMPARE(file.overCapacity, !fits);
    QCOMPARE(file.cvs.size(), fits ? size_t(file.cvCount) : size_t(0));
    for (const auto& cv : file.cvs)
        QCOMPARE(cv::cli::noteLines(cv).size(), 2);
}

// The full CV is the document as it came, but for "$schema", the exact
// layer and a local photo; unknown top-level keys go under meta.
void TestCvJsonResume::fullDocumentKeepsEverything() {
    QJsonObject document = objectOf(kFullResume);
    document.insert(u"x-hobby-level"_s, u"expert"_s);
    document.insert(u"interestsExtra"_s, QJsonArray{u"one"_s, u"two"_s});
    const cv::resume::ImportedCv cv = cv::resume::recordFromResume(document);
    QCOMPARE(cv.refusal, Refusal::None);
    QVERIFY(cv.needsFullCv);
    QJsonObject expected = objectOf(kFullResume);
    expected.remove(u"$schema"_s);
    // basics.image is "" in the document: no photo, and no empty key.
    QJsonObject basics = expected.value(u"basics"_s).toObject();
    basics.remove(u"image"_s);
    expected.insert(u"basics"_s, basics);
    QJsonObject meta = expected.value(u"meta"_s).toObject();
    meta.insert(u"x-top-level"_s,
                QJsonObject{{u"x-hobby-level"_s, u"expert"_s},
                            {u"interestsExtra"_s, QJsonArray{u"one"_s, u"two"_s}}});
    expected.insert(u"meta"_s, meta);
    QCOMPARE(cv.fullDocument, expected);
    compareNotes(cv::cli::noteLines(cv).filter(u"top-level keys (2)"_s), {u"top-level keys (2)"_s});
}

void TestCvJsonResume::oldKeysReadAsToday_data() {
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("path"); // where the full CV has the value: "work[0].name"
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line"); // field 17 of the record, when it shows there
    QTest::newRow("work[].company")
        << QByteArray(R"({"work": [{"company": "Riyadh Bank", "position": "Accountant"}]})")
        << u"work[0].name"_s << u"Riyadh Bank"_s << u"Accountant, Riyadh Bank"_s;
    QTest::newRow("work[].website")
        << QByteArray(R"({"work": [{"position": "Accountant at Riyadh Bank since 2015",
                                     "website": "https://bank.example"}]})")
        << u"work[0].url"_s << u"https://bank.example"_s
        << u"Accountant at Riyadh Bank since 2015"_s;
    QTest::newRow("basics.website")
        << QByteArray(R"({"basics": {"website": "https://sara.example"}})") << u"basics.url"_s
        << u"https://sara.example"_s << u"Accountant at Riyadh Bank since 2015"_s;
    QTest::newRow("the new key wins over the old")
        << QByteArray(R"({"work": [{"name": "STC", "company": "Old Co", "position": "Engineer"}]})")
        << u"work[0].name"_s << u"STC"_s << u"Engineer, STC"_s;
    QTest::newRow("a remote picture stays a text")
        << QByteArray(R"({"basics": {"picture": "https://example.com/me.jpg"}})")
        << u"basics.image"_s << u"https://example.com/me.jpg"_s
        << u"Accountant at Riyadh Bank since 2015"_s;
}

void TestCvJsonResume::oldKeysReadAsToday() {
    QFETCH(QByteArray, patch);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QString, line);
    const auto cv = importPatched(patch);
    QCOMPARE(cv.refusal, Refusal::None);
    QVERIFY(cv.needsFullCv);
    QCOMPARE(fieldText(cv, 17), line);
    // Walk the path "a.b[0].c" through the full CV.
    QJsonValue at = cv.fullDocument;
    for (const QString& part : path.split(u'.')) {
        const qsizetype bracket = part.indexOf(u'[');
        at = at.toObject().value(bracket < 0 ? part : part.left(bracket));
        if (bracket >= 0)
            at = at.toArray().at(part.mid(bracket + 1).chopped(1).toInt());
    }
    QCOMPARE(at.toString(), value);
    QVERIFY(cv.imageReference.isEmpty());
}

// A line too long for its field is cut at a word, and a date range stays
// whole: the other parts of the line are cut first.
void TestCvJsonResume::recordCutsAtAWord_data() {
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("a summary")
        << QByteArray(
               R"({"basics": {"summary": "Senior accountant seeking a post in a large bank in Riyadh"}})")
        << 24 << u"Senior accountant seeking a post in a large bank"_s;
    QTest::newRow("a word longer than the field")
        << QByteArray(
               R"({"basics": {"summary": "Abdulrahmanmohammedabdullahalqahtanialdosarialharbi and more"}})")
        << 24 << u"Abdulrahmanmohammedabdullahalqahtanialdosarialharb"_s;
    QTest::newRow("the dates of a long job")
        << QByteArray(R"({"work": [{"position": "Senior Vice President of Corporate Finance",
                                     "name": "Saudi Basic Industries Corporation",
                                     "startDate": "2016-01", "endDate": "2022-12"}]})")
        << 17 << u"Senior Vice President of, 2016-01 - 2022-12"_s;
    QTest::newRow("an open-ended job in English")
        << QByteArray(
               R"({"work": [{"position": "Engineer", "name": "STC", "startDate": "2021-03"}]})")
        << 17 << u"Engineer, STC, 2021-03 \u2013 present"_s;
    QTest::newRow("an open-ended job in Arabic")
        << QByteArray(
               R"({"work": [{"position": "مهندس", "name": "أرامكو", "startDate": "2021-03"}]})")
        << 17 << u"مهندس، أرامكو، 2021-03 \u2013 الآن"_s;
    QTest::newRow("an education line loses its score first")
        << QByteArray(R"({"education": [{"studyType": "Bachelor", "area": "Accounting",
                                          "institution": "King Saud University",
                                          "startDate": "2010", "endDate": "2014", "score": "4.5/5"}]})")
        << 11 << u"Bachelor, Accounting, King Saud, 2010 - 2014"_s;
}

void TestCvJsonResume::recordCutsAtAWord() {
    QFETCH(QByteArray, patch);
    QFETCH(int, field);
    QFETCH(QString, text);
    const auto cv = importPatched(patch);
    QCOMPARE(fieldText(cv, field), text);
    QVERIFY(fieldText(cv, field).size() <= 50);
}

void TestCvJsonResume::englishUnderOtherNames_data() {
    QTest::addColumn<QString>("name");
    for (const char16_t* name : {u"Anglais", u"Englisch", u"Inglés", u"Inglese", u"Английский",
                                 u"英語", u"英语", u"영어", u"انگلیسی", u"الإنجليزية", u"ENGLISH"})
        QTest::newRow(QString::fromUtf16(name).toUtf8().constData()) << QString::fromUtf16(name);
}

// English under its name in another language gives the level, and is not
// taken for another language.
void TestCvJsonResume::englishUnderOtherNames() {
    QFETCH(QString, name);
    const QJsonObject patch{
        {u"languages"_s, QJsonArray{QJsonObject{{u"language"_s, name}, {u"fluency"_s, u"B1"_s}}}}};
    const auto cv = importPatched(QJsonDocument(patch).toJson());
    QCOMPARE(cv.record.field[33].left(2), u"01"_s);
    QCOMPARE(fieldText(cv, 31), QString());
    compareNotes(cv, {});
}

// The record holds ی ک ۀ as the Arabic letters; the full CV keeps them.
void TestCvJsonResume::persianLettersInTheRecordOnly() {
    const auto cv = importPatched(
        R"({"basics": {"name": "علی کریمی", "summary": "مهندس نرم‌افزار"}})");
    QCOMPARE(fieldText(cv, 6), u"علي كريمي"_s);
    QCOMPARE(cv.fullDocument.value(u"basics"_s).toObject().value(u"name"_s).toString(),
             u"علی کریمی"_s);
    QVERIFY(cv::cli::noteLines(cv).join(u'\n').contains(
        u"owner name: the record holds the Persian letters ی ک ۀ as ي ك ه"_s));
}

void TestCvJsonResume::noBasicsIsNoResume_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("another program's settings") << QByteArray(
        R"({"name": "Sara Ali", "work": [{"position": "Accountant"}], "theme": "dark"})");
    QTest::newRow("basics that is a text") << QByteArray(R"({"basics": "Sara Ali"})");
    QTest::newRow("an empty object") << QByteArray("{}");
}

void TestCvJsonResume::noBasicsIsNoResume() {
    QFETCH(QByteArray, json);
    const cv::resume::ImportedFile file = cv::resume::recordsFromResumeText(json);
    QCOMPARE(file.cvs.size(), size_t(1));
    QCOMPARE(file.cvs[0].refusal, Refusal::NotAResume);
    QCOMPARE(file.cvs[0].refusalText, u"it is not a JSON Resume document: it has no basics"_s);
}

// A document with a great many keys the schema does not know gives one
// note with their count, not one a key.
void TestCvJsonResume::manyUnknownKeysGiveOneNote() {
    QJsonObject document = objectOf(kPlainResume);
    QJsonObject work = document.value(u"work"_s).toArray().at(0).toObject();
    for (int i = 0; i < 200000; ++i) {
        document.insert(u"x-key-%1"_s.arg(i, 6, 10, QChar(u'0')), i % 2 ? u"v"_s : u""_s);
        if (i < 500)
            work.insert(u"extra%1"_s.arg(i), u"w"_s);
    }
    document.insert(u"work"_s, QJsonArray{work});
    const auto cv = cv::resume::recordFromResume(document);
    QCOMPARE(cv.refusal, Refusal::None);
    const QStringList lines = cv::cli::noteLines(cv);
    QCOMPARE(lines.size(), 1);
    // The keys that hold something are counted (every other one is empty),
    // and the 500 keys of the job's own are one kind.
    QCOMPARE(lines.at(0), u"in the full CV only (the record has no place for them): top-level "
                          u"keys (100000), work[*].* (500)"_s);
    QCOMPARE(cv.fullDocument.value(u"meta"_s).toObject().value(u"x-top-level"_s).toObject().size(),
             200000);
}

// export-json of a full CV gives every key back with the record's exact
// layer, and importing it gives the same record and the same full CV.
// The tally as cvtool words it: a count of none is not named, one is
// singular.
void TestCvJsonResume::tallyNamesWhatHappened_data() {
    QTest::addColumn<int>("keptWhole");
    QTest::addColumn<int>("shortened");
    QTest::addColumn<int>("onlyInFullCv");
    QTest::addColumn<int>("notStored");
    QTest::addColumn<bool>("fullCvStored");
    QTest::addColumn<QString>("line");
    QTest::newRow("all kept whole") << 9 << 0 << 0 << 0 << true << u"9 fields kept whole"_s;
    QTest::newRow("one kept whole, no full CV")
        << 1 << 0 << 0 << 0 << false << u"1 field kept whole, no full CV stored"_s;
    QTest::newRow("one of each") << 1 << 1 << 1 << 1 << true
                                 << u"1 field kept whole, 1 shortened in the record (whole in the "
                                    u"full CV), 1 item in the full CV only, 1 item not stored"_s;
    QTest::newRow("several of each")
        << 4 << 2 << 3 << 2 << false
        << u"4 fields kept whole, 2 shortened in the record (whole in the full CV), 3 items in "
           u"the full CV only, 2 items not stored, no full CV stored"_s;
}

void TestCvJsonResume::tallyNamesWhatHappened() {
    QFETCH(int, keptWhole);
    QFETCH(int, shortened);
    QFETCH(int, onlyInFullCv);
    QFETCH(int, notStored);
    QFETCH(bool, fullCvStored);
    QFETCH(QString, line);
    const cv::resume::ImportTally tally{keptWhole, shortened, onlyInFullCv, notStored};
    QCOMPARE(cv::cli::tallyLine(tally, fullCvStored), line);
}

void TestCvJsonResume::exportGivesTheFullCvBack() {
    QJsonObject document = objectOf(kFullResume);
    document.insert(u"x-own"_s, u"kept"_s);
    const auto first = cv::resume::recordFromResume(document);
    QVERIFY(first.needsFullCv);
    const QJsonObject exported = cv::resume::exportDocument(first.record, first.fullDocument);
    QCOMPARE(exported.value(u"$schema"_s).toString(), cv::resume::schemaUrl());
    QVERIFY(exported.value(u"meta"_s).toObject().contains(u"x-cv-designer"_s));
    const auto again = cv::resume::recordsFromResumeText(cv::resume::resumeText(exported)).cvs;
    QCOMPARE(again.size(), size_t(1));
    QVERIFY(again[0].fromExactLayer);
    QCOMPARE(again[0].record.toBytes(), first.record.toBytes());
    QCOMPARE(again[0].fullDocument, first.fullDocument);
    QVERIFY(again[0].needsFullCv);
    // A record alone exports as before.
    const cv::CV_Record record = fullCvRecord();
    QCOMPARE(cv::resume::exportDocument(record, std::nullopt),
             cv::resume::resumeFromRecord(record));
}

QTEST_GUILESS_MAIN(TestCvJsonResume)
#include "tst_cv_json_resume.moc"
