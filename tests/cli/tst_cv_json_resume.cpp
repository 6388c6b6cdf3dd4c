// Tests of the JSON Resume mapping: a stored record as a document, foreign
// documents as records (the fields they give, the notes on everything cut,
// dropped or stored differently, the refusals), the exact layer, and the
// shapes of a file.
#include "platform/codepage.h"
#include "platform/text.h"
#include "store/cv_json_resume.h"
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
    u"languages: no English entry gives the English level (ضعيف, جيد, جيد جداً, ممتاز); ممتاز "
    u"kept"_s;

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
                       u"11=Bachelor, Information Technology, University of Ok"_s,
                       u"15=Certificate, Company, 2021-11-07"_s,
                       u"17=CEO/President, Pied Piper, 2013-12-01 - 2014-12-01"_s,
                       u"19=Web Development (HTML, CSS), Compression"_s,
                       u"21=Wildlife (Ferrets, Unicorns)"_s,
                       u"24=Richard hopes to win the Pied Piper contest"_s,
                       u"25="_s +
                           u"Digital Compression Pioneer Award, Techcrunch, 2014-11-01"_s.left(50),
                       u"27=Erlich Bachman"_s,
                       u"32=912 555-4321"_s}
        << u"03"_s
        << QStringList{u"basics.phone (mobile, field 32): dropped \"(\", \")\""_s,
                       u"basics.label: no place"_s,
                       u"basics.url: no place"_s,
                       u"basics.profiles (1 entry): no place"_s,
                       u"work[0].url: no place"_s,
                       u"work[0].summary: no place"_s,
                       u"work[0].highlights (1 entry): no place"_s,
                       u"volunteer (1 entry): no place"_s,
                       u"education[0].url: no place"_s,
                       u"education[0].courses (1 entry): no place"_s,
                       u"education[0] (education, line 1, field 11): cut to 50 characters, "
                       u"dropped \"lahoma, 2011-06-01 - 2014-01-01, 4.0\""_s,
                       u"awards[0].summary: no place"_s,
                       u"awards[0] (awards, line 1, field 25): cut to 50 characters"_s,
                       u"certificates[0].url: no place"_s,
                       u"publications (1 entry): no place"_s,
                       u"skills[0].level: no place"_s,
                       u"references[0].reference: no place"_s,
                       u"projects (1 entry): no place"_s}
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
                       u"6="_s + longName.left(50),
                       u"11=E1"_s,
                       u"12=E2"_s,
                       u"13=E3"_s,
                       u"14=E4"_s,
                       u"19=Accounting, auditing, budgeting and forecasting, E"_s,
                       u"21=Chess"_s,
                       u"22=Reading"_s,
                       u"23=Swimming"_s,
                       u"27=R1"_s,
                       u"28=0501"_s,
                       u"29=R2"_s}
        << u"03"_s
        << QStringList{u"basics.name (owner name, field 6): cut to 50 characters, dropped "
                       u"\" Jr.\""_s,
                       u"basics.location.address: no field left (the address holds 3 lines), "
                       u"dropped \"Line four\""_s,
                       u"basics.location: no field left (the address holds 3 lines), dropped "
                       u"\"Dammam\""_s,
                       u"education[4]: no field left (education holds 4 lines), dropped \"E5\""_s,
                       u"interests[3]: no field left (hobbies holds 3 lines), dropped "
                       u"\"Running\""_s,
                       u"references[2]: no field left (the record holds 2 referees), dropped "
                       u"\"R3 0503\""_s,
                       u"skills (skills, field 19): cut to 50 characters, dropped \"xcel\""_s,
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
        << QStringList{u"basics.summary (career objective, field 24): windows-1256 lacks "
                       u"characters: \"王\" is stored as \"?\", \"😀\" is stored as \"??\""_s,
                       u"basics.x-birthDate (date of birth, field 9): windows-1256 lacks "
                       u"characters: \"١\" is stored as \"1\""_s,
                       u"work[0] (work experience, line 1, field 17): windows-1256 lacks "
                       u"characters: \"٢\" is stored as \"2\""_s,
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
        << QStringList{u"basics.name (owner name, field 6): line breaks and other control "
                       u"characters became spaces"_s,
                       u"basics.summary (career objective, field 24): line breaks and other "
                       u"control characters became spaces"_s,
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
        << QStringList{u"basics.name (owner name, field 6): windows-1256 lacks characters: "
                       u"\"王\" is stored as \"?\", \"中\" is stored as \"?\""_s,
                       u"basics.summary (career objective, field 24): windows-1256 lacks "
                       u"characters: \"😀\" is stored as \"??\", \"😀\" is stored as \"??\""_s,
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
        << QStringList{u"basics.phone (mobile, field 32): the leading \"+\" became \"00\""_s,
                       u"basics.x-telephone (telephone, field 3): the leading \"+\" became \"00\""_s,
                       u"basics.x-fax (fax, field 4): Arabic-Indic digits became 0-9"_s,
                       u"basics.x-fax (fax, field 4): the extension \"ext. 7\" dropped"_s,
                       u"references[0].x-phone (first referee's telephone, field 28): dropped "
                       u"\"(\", \")\""_s,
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
                       u"24=Seeking a post as a network engineer in Jeddah city"_s.left(53)}
        << u"03"_s
        << QStringList{u"basics.x-maritalStatus: \"divorced\" is none of"_s,
                       u"basics.summary (career objective, field 24): cut to 50 characters"_s,
                       u"languages[0].fluency: \"B2\" names no English level"_s}
        << int(Refusal::None);

    QTest::newRow("no name")
        << QByteArray(R"({"basics": {"email": "someone@example.com",
                        "summary": "A long enough objective for the first of the two tests"},
                       "work": [{"position": "Accountant at Riyadh Bank since the year 2015"}]})")
        << QStringList{u"5=someone@example.com"_s,
                       u"17=Accountant at Riyadh Bank since the year 2015"_s,
                       u"24=A long enough objective for the first of the two tests"_s.left(53)}
        << u"03"_s
        << QStringList{u"basics.summary (career objective, field 24): cut"_s, kNoEnglishLevel}
        << int(Refusal::NoOwnerName);

    QTest::newRow("name of two letters")
        << QByteArray(R"({"basics": {"name": "  Al  ",
                        "summary": "A long enough objective for the first of the two tests",
                        "email": "al@example.com"},
                       "work": ["Accountant at Riyadh Bank since the year 2015"]})")
        << QStringList{u"5=al@example.com"_s, u"6=Al"_s,
                       u"17=Accountant at Riyadh Bank since the year 2015"_s,
                       u"24=A long enough objective for the first of the two tests"_s.left(53)}
        << u"03"_s
        << QStringList{u"basics.summary (career objective, field 24): cut"_s, kNoEnglishLevel}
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
    compareNotes(cv.notes, notes);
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
    compareNotes(cv.notes, {});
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
    compareNotes(cv.notes, {});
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
    compareNotes(ruled.notes,
                 {u"meta.x-cv-designer.fields[6] (owner name, field 6): cut to 50 characters, "
                  u"dropped \"نننننننننن\""_s,
                  u"the JSON Resume sections differ from meta.x-cv-designer"_s});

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

void TestCvJsonResume::exactLayerWinsOverEditedSections() {
    const cv::CV_Record record = fullCvRecord();
    QJsonObject d = cv::resume::resumeFromRecord(record);
    QJsonObject basics = d.value(u"basics"_s).toObject();
    basics[u"name"_s] = u"Someone Else"_s;
    d[u"basics"_s] = basics;
    const cv::resume::ImportedCv cv = cv::resume::recordFromResume(d);
    QCOMPARE(cv.record.toBytes(), record.toBytes());
    compareNotes(cv.notes, {u"the JSON Resume sections differ from meta.x-cv-designer, which "
                            u"gives the fields"_s});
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
    compareNotes(cvs[0].notes, {});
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
                compareNotes(cvs[n].notes, {});
            else
                compareNotes(cvs[n].notes, {u"stored as it was, incomplete ("_s});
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
    QCOMPARE(cvs[0].notes, QStringList{u"stored as it was, incomplete ("_s + reason +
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
        compareNotes(cv.notes, {u"basics.x-maritalStatus: \""_s + status +
                                u"\" is none of \"أعزب\" (single) and \"متزوج\" (married), "
                                u"dropped"_s});
    else
        compareNotes(cv.notes, {});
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
    QTest::newRow("B2 names no level") << u"B2"_s << 3 << true;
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
    if (noted)
        compareNotes(cv.notes,
                     {u"languages[0].fluency: \""_s + cv::trimSpaces(fluency) +
                      u"\" names no English level (ضعيف, جيد, جيد جداً, ممتاز); ممتاز kept"_s});
    else
        compareNotes(cv.notes, {});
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
        << QStringList{u"languages[0].fluency: \"\" names no English level"_s};
    QTest::newRow("two English entries")
        << QByteArray(R"([{"language": "English", "fluency": "Fluent"},
                          {"language": "english", "fluency": "Native speaker"}])")
        << QString() << u"english (Native speaker)"_s << 2
        << QStringList{u"languages[1]: English again; the English level is taken from "
                       u"languages[0], this entry goes to the other languages"_s};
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
        << QStringList{u"languages[0]: a fluency without a language, dropped"_s, kNoEnglishLevel};
    // The record holds a level whatever the document says: the note tells
    // that it was not given.
    QTest::newRow("an empty list")
        << QByteArray("[]") << QString() << QString() << 3 << QStringList{kNoEnglishLevel};
    QTest::newRow("not a list") << QByteArray(R"("English")") << QString() << QString() << 3
                                << QStringList{u"languages: not a list, dropped"_s,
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
    compareNotes(cv.notes, notes);
}

// A number of another country keeps its digits and its international form.
void TestCvJsonResume::foreignNumbers_data() {
    QTest::addColumn<QString>("phone");  // basics.phone as the document gives it
    QTest::addColumn<QString>("stored"); // field 32
    QTest::addColumn<QStringList>("notes");
    const QString where = u"basics.phone (mobile, field 32): "_s;
    const QString rule = u" (a number field takes only the digits 0-9, \"/\", \"-\" and spaces)"_s;
    QTest::newRow("+966") << u"+966 50 123 4567"_s << u"00966 50 123 4567"_s
                          << QStringList{where + u"the leading \"+\" became \"00\""_s};
    QTest::newRow("spaces before the +")
        << u"  +44-20-7946-0958"_s << u"0044-20-7946-0958"_s
        << QStringList{where + u"the leading \"+\" became \"00\""_s};
    QTest::newRow("a + inside") << u"966+50"_s << u"96650"_s
                                << QStringList{where + u"dropped \"+\""_s + rule};
    QTest::newRow("Arabic-Indic digits")
        << u"٠٥٠١٢٣٤٥٦٧"_s << u"0501234567"_s
        << QStringList{where + u"Arabic-Indic digits became 0-9"_s};
    QTest::newRow("Persian digits") << u"۰۵۰ ۱۲۳ ۴۵۶۷"_s << u"050 123 4567"_s
                                    << QStringList{where + u"Persian digits became 0-9"_s};
    QTest::newRow("+ and both kinds of digits")
        << u"+٩٦٦ ۵۰ 123"_s << u"00966 50 123"_s
        << QStringList{where + u"Arabic-Indic and Persian digits became 0-9"_s,
                       where + u"the leading \"+\" became \"00\""_s};
    const QString plus = where + u"the leading \"+\" became \"00\""_s;
    const QString brackets = where + u"dropped \"(\", \")\""_s + rule;
    // An extension would run into the number: it goes, named.
    QTest::newRow("brackets and an extension")
        << u"(050) 765-4321 ext. 7"_s << u"050 765-4321"_s
        << QStringList{where + u"the extension \"ext. 7\" dropped, so that the number stays one "
                               u"to dial"_s,
                       brackets};
    QTest::newRow("an extension x12")
        << u"+966 11 123 4567 x12"_s << u"00966 11 123 4567"_s
        << QStringList{where + u"the extension \"x12\" dropped"_s, plus};
    QTest::newRow("an extension without a space")
        << u"011 123 4567X12"_s << u"011 123 4567"_s
        << QStringList{where + u"the extension \"X12\" dropped"_s};
    QTest::newRow("an Arabic extension")
        << u"011 123 4567 تحويلة ١٢"_s << u"011 123 4567"_s
        << QStringList{where + u"Arabic-Indic digits became 0-9"_s,
                       where + u"the extension \"تحويلة 12\" dropped"_s};
    QTest::newRow("letters that are no extension")
        << u"050 123 4567 (mobile)"_s << u"050 123 4567"_s
        << QStringList{where + u"dropped \"(\", \"m\", \"o\", \"b\", \"i\", \"l\", \"e\", \")\""_s +
                       rule};
    // The "+" after an opening bracket is leading too.
    QTest::newRow("(+966)") << u"(+966) 50 123 4567"_s << u"00966 50 123 4567"_s
                            << QStringList{plus, brackets};
    // After the country code the national 0 is not dialled.
    QTest::newRow("+966 (0) 50") << u"+966 (0) 50 123 4567"_s << u"00966 50 123 4567"_s
                                 << QStringList{plus, where + u"\"(0)\" dropped"_s};
    QTest::newRow("+44 (0)20") << u"+44 (0)20 7946 0958"_s << u"0044 20 7946 0958"_s
                               << QStringList{plus, where + u"\"(0)\" dropped"_s};
    QTest::newRow("(0) in a national number stays a 0")
        << u"(0) 50 123 4567"_s << u"0 50 123 4567"_s << QStringList{brackets};
    QTest::newRow("a tab") << u"050\t1234567"_s << u"050 1234567"_s
                           << QStringList{where + u"line breaks and other control characters "
                                                  u"became spaces"_s};
    QString many;
    for (int i = 0; i < 60; ++i)
        many += u"\"a\", "_s;
    many.chop(2);
    QTest::newRow("seventy letters")
        << QString(70, u'a') + u"123"_s << u"123"_s
        << QStringList{where + u"dropped "_s + many + u" … (70 characters)"_s + rule};
}

void TestCvJsonResume::foreignNumbers() {
    QFETCH(QString, phone);
    QFETCH(QString, stored);
    QFETCH(QStringList, notes);
    const QJsonObject patch{{u"basics"_s, QJsonObject{{u"phone"_s, phone}}}};
    const auto cv = importPatched(QJsonDocument(patch).toJson());
    QCOMPARE(fieldText(cv, cv::kMobileField), stored);
    compareNotes(cv.notes, notes);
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
                                 << 17 << u"محاسب، أرامكو، 2015 -"_s << QStringList{};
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
        << QStringList{u"basics.location.countryCode: no Arabic name known for \"US\", written "
                       u"as \"United States\""_s};
    QTest::newRow("no such country")
        << QByteArray(R"({"basics": {"location": {"city": "Riyadh", "countryCode": "QZ"}}})") << 0
        << u"Riyadh, QZ"_s
        << QStringList{u"basics.location.countryCode: \"QZ\" is no country code known, kept as "
                       u"it is"_s};
}

void TestCvJsonResume::joinedPartsAndCountries() {
    QFETCH(QByteArray, patch);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, notes);
    const auto cv = importPatched(patch);
    QCOMPARE(fieldText(cv, field), text);
    compareNotes(cv.notes, notes);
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
        << u"basics.summary (career objective, field 24): cut to 50 characters, dropped \""_s +
               QString(60, u'x') + u"\"… (999950 characters)"_s;
    QTest::newRow("exactly 60 characters dropped")
        << QJsonDocument(
               QJsonObject{{u"basics"_s, QJsonObject{{u"summary"_s, QString(110, u'y')}}}})
               .toJson()
        << u"cut to 50 characters, dropped \""_s + QString(60, u'y') + u'"';
    QTest::newRow("a pair of surrogates at the 60th character")
        << QJsonDocument(QJsonObject{{u"basics"_s,
                                      QJsonObject{{u"summary"_s, QString(109, u'z') + u"😀zz"_s}}}})
               .toJson()
        << u"dropped \""_s + QString(59, u'z') + u"😀\"… (62 characters)"_s;
    QTest::newRow("an entry with no field left")
        << QJsonDocument(
               QJsonObject{{u"work"_s, QJsonArray{u"one"_s, u"two"_s, QString(200, u'w')}}})
               .toJson()
        << u"work[2]: no field left (work experience holds 2 lines), dropped \""_s +
               QString(60, u'w') + u"\"… (200 characters)"_s;
    QTest::newRow("a marital status")
        << QJsonDocument(
               QJsonObject{{u"basics"_s, QJsonObject{{u"x-maritalStatus"_s, QString(500, u'm')}}}})
               .toJson()
        << u"basics.x-maritalStatus: \""_s + QString(60, u'm') + u"\"… (500 characters) is none"_s;
    QTest::newRow("an English fluency")
        << QJsonDocument(QJsonObject{{u"languages"_s,
                                      QJsonArray{QJsonObject{{u"language"_s, u"English"_s},
                                                             {u"fluency"_s, QString(99, u'f')}}}}})
               .toJson()
        << u"languages[0].fluency: \""_s + QString(60, u'f') +
               u"\"… (99 characters) names no English level"_s;
}

void TestCvJsonResume::droppedTextsQuotedShort() {
    QFETCH(QByteArray, patch);
    QFETCH(QString, note);
    const auto cv = importPatched(patch);
    bool found = false;
    for (const QString& n : cv.notes) {
        found = found || n.contains(note);
        QVERIFY2(n.size() < 400, qPrintable(n.left(400)));
    }
    QVERIFY2(found, qPrintable(u"no note holds: "_s + note + u"\nnotes:\n"_s +
                               cv.notes.join(u'\n').left(2000)));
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
    compareNotes(fromOlder.notes, {});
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
        QCOMPARE(cv.notes.size(), 2);
}

QTEST_GUILESS_MAIN(TestCvJsonResume)
#include "tst_cv_json_resume.moc"
