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
    void fileShapes();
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

} // namespace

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
                             << u"03"_s << QStringList{} << int(Refusal::None);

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
                       u"skills (skills, field 19): cut to 50 characters, dropped \"xcel\""_s}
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
                       u"characters: \"٢\" is stored as \"2\""_s}
        << int(Refusal::None);

    QTest::newRow("+966 phones")
        << QByteArray(R"({"basics": {"name": "Khalid Salem", "phone": "+966 50 123 4567",
                        "x-telephone": "+966-11-4567890", "x-fax": "011 ٤٥٦ ext. 7",
                        "summary": "To lead the finance team of a growing company"},
                       "references": [{"name": "Dr Omar Saeed", "x-phone": "(050) 765-4321"}]})")
        << QStringList{u"3=00966-11-4567890"_s,
                       u"4=011 456  7"_s,
                       u"6=Khalid Salem"_s,
                       u"24=To lead the finance team of a growing company"_s,
                       u"27=Dr Omar Saeed"_s,
                       u"28=050 765-4321"_s,
                       u"32=00966 50 123 4567"_s}
        << u"03"_s
        << QStringList{u"basics.phone (mobile, field 32): the leading \"+\" became \"00\""_s,
                       u"basics.x-telephone (telephone, field 3): the leading \"+\" became \"00\""_s,
                       u"basics.x-fax (fax, field 4): Arabic-Indic digits became 0-9"_s,
                       u"basics.x-fax (fax, field 4): dropped \"e\", \"x\", \"t\", \".\" (a "
                       u"number field takes only the digits 0-9, \"/\", \"-\" and spaces)"_s,
                       u"references[0].x-phone (first referee's telephone, field 28): dropped "
                       u"\"(\", \")\""_s}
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
        << u"03"_s << QStringList{u"basics.summary (career objective, field 24): cut"_s}
        << int(Refusal::NoOwnerName);

    QTest::newRow("name of two letters")
        << QByteArray(R"({"basics": {"name": "  Al  ",
                        "summary": "A long enough objective for the first of the two tests",
                        "email": "al@example.com"},
                       "work": ["Accountant at Riyadh Bank since the year 2015"]})")
        << QStringList{u"5=al@example.com"_s, u"6=Al"_s,
                       u"17=Accountant at Riyadh Bank since the year 2015"_s,
                       u"24=A long enough objective for the first of the two tests"_s.left(53)}
        << u"03"_s << QStringList{u"basics.summary (career objective, field 24): cut"_s}
        << int(Refusal::NoOwnerName);

    QTest::newRow("too little text")
        << QByteArray(R"({"basics": {"name": "Huda Saleh", "email": "huda@example.com"}})")
        << QStringList{u"5=huda@example.com"_s, u"6=Huda Saleh"_s} << u"03"_s << QStringList{}
        << int(Refusal::NotComplete);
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

void TestCvJsonResume::fileShapes() {
    const auto notJson = cv::resume::recordsFromResumeText("{\n  \"basics\": {\n    \"name\": }");
    QVERIFY2(notJson.error.startsWith(u"not JSON: "_s), qPrintable(notJson.error));
    QVERIFY2(notJson.error.contains(u"line 3"_s), qPrintable(notJson.error));
    QVERIFY(notJson.cvs.empty());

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

QTEST_GUILESS_MAIN(TestCvJsonResume)
#include "tst_cv_json_resume.moc"
