// The versions of a CV by language: the language of a document from its
// script, the version a design of each language draws (the CV's own, its
// twin, or the own one when it has none in that language) and the version
// export-json --lang writes, with the record's exact layer only beside the
// version the record holds.
#include "resume/cv_json_resume.h"
#include "resume/cv_twin.h"
#include "store/cv_versions.h"
#include "support/test_support.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using cv::resume::CvLanguage;

Q_DECLARE_METATYPE(cv::resume::CvLanguage)

namespace {

QJsonObject documentOf(const QString& name, const QString& label, const QString& summary) {
    QJsonObject basics;
    if (!name.isEmpty())
        basics.insert(u"name"_s, name);
    if (!label.isEmpty())
        basics.insert(u"label"_s, label);
    if (!summary.isEmpty())
        basics.insert(u"summary"_s, summary);
    return QJsonObject{{u"basics"_s, basics}};
}

const QString kArabicName = u"سارة محمود"_s;
const QString kEnglishName = u"Sara Mahmoud"_s;

QJsonObject arabicCv() {
    return documentOf(kArabicName, u"مهندسة برمجيات"_s,
                      u"مهندسة أنظمة مدمجة تكتب TypeScript و PostgreSQL منذ سنوات"_s);
}

QJsonObject englishCv() {
    return documentOf(kEnglishName, u"Software engineer"_s,
                      u"Engineer of embedded systems for eleven years."_s);
}

// A CV of the own document (its record of the same owner), or of the record
// alone when own is empty, with twin under meta["x-twin"] when not empty.
cv::WholeCv wholeCvOf(const QString& recordName, const QJsonObject& own, const QJsonObject& twin) {
    cv::WholeCv cv = cv::WholeCv::ofRecord(cvtest::completeRecord(recordName));
    if (!own.isEmpty() || !twin.isEmpty()) {
        const QJsonObject document =
            own.isEmpty()
                ? cv::resume::recordFromResume(cv::resume::resumeFromRecord(cv.record)).fullDocument
                : own;
        cv.document = twin.isEmpty() ? document : cv::resume::withTwin(document, twin);
    }
    return cv;
}

QString nameOf(const cv::WholeCv& cv) {
    if (!cv.document)
        return cv::recordOwnerName(cv.record);
    return cv.document->value(u"basics"_s).toObject().value(u"name"_s).toString();
}

} // namespace

class TestCvVersions : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheScript_data();
    void languageFollowsTheScript();
    void versionOfEachLanguage_data();
    void versionOfEachLanguage();
    void twinHoldsNoTwinOfItsOwn();
};

void TestCvVersions::languageFollowsTheScript_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<CvLanguage>("language");
    QTest::newRow("an Arabic name") << kArabicName << QString() << QString() << CvLanguage::Arabic;
    QTest::newRow("a Latin name") << kEnglishName << QString() << QString() << CvLanguage::English;
    QTest::newRow("a Persian name")
        << u"زهرا کریمی"_s << QString() << QString() << CvLanguage::Arabic;
    QTest::newRow("an Arabic name, product names in the summary")
        << kArabicName << u"مهندسة"_s << u"TypeScript PostgreSQL Kubernetes و Rust"_s
        << CvLanguage::Arabic;
    QTest::newRow("a Latin name, an Arabic word in the summary")
        << kEnglishName << u"Interpreter"_s << u"Translates العربية into English"_s
        << CvLanguage::English;
    QTest::newRow("no name, an Arabic label")
        << QString() << u"مهندسة برمجيات"_s << u"C++"_s << CvLanguage::Arabic;
    QTest::newRow("no name, an English summary")
        << QString() << QString() << u"Engineer who speaks العربية"_s << CvLanguage::English;
    QTest::newRow("no letters at all")
        << u"٢٠٢٤"_s << QString() << u"+966 50"_s << CvLanguage::English;
}

void TestCvVersions::languageFollowsTheScript() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, summary);
    QFETCH(CvLanguage, language);
    QCOMPARE(cv::resume::languageOfDocument(documentOf(name, label, summary)), language);
}

void TestCvVersions::versionOfEachLanguage_data() {
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QJsonObject>("own");
    QTest::addColumn<QJsonObject>("twin");
    QTest::addColumn<CvLanguage>("language");
    // The name of the version drawn, and of the one exported (empty: none).
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("exported");
    QTest::addColumn<bool>("exportedWithLayer");

    const QJsonObject none;
    QTest::newRow("Arabic with an English twin, in Arabic")
        << kArabicName << arabicCv() << englishCv() << CvLanguage::Arabic << kArabicName
        << kArabicName << true;
    QTest::newRow("Arabic with an English twin, in English")
        << kArabicName << arabicCv() << englishCv() << CvLanguage::English << kEnglishName
        << kEnglishName << false;
    QTest::newRow("English with an Arabic twin, in Arabic")
        << kEnglishName << englishCv() << arabicCv() << CvLanguage::Arabic << kArabicName
        << kArabicName << false;
    QTest::newRow("English with an Arabic twin, in English")
        << kEnglishName << englishCv() << arabicCv() << CvLanguage::English << kEnglishName
        << kEnglishName << true;
    QTest::newRow("Arabic alone, in English: its own text")
        << kArabicName << arabicCv() << none << CvLanguage::English << kArabicName << QString()
        << false;
    QTest::newRow("a record alone, in English: its own text")
        << kArabicName << none << none << CvLanguage::English << kArabicName << QString() << false;
    QTest::newRow("a record alone, in its language")
        << kArabicName << none << none << CvLanguage::Arabic << kArabicName << kArabicName << true;
    QTest::newRow("a record with an English twin, in English")
        << kArabicName << none << englishCv() << CvLanguage::English << kEnglishName << kEnglishName
        << false;
    QTest::newRow("a twin in the own language counts as none")
        << kArabicName << arabicCv() << documentOf(u"سارة م."_s, {}, {}) << CvLanguage::English
        << kArabicName << QString() << false;
    QTest::newRow("a twin without basics counts as none")
        << kArabicName << arabicCv() << QJsonObject{{u"work"_s, u"Engineer"_s}}
        << CvLanguage::English << kArabicName << QString() << false;
}

void TestCvVersions::versionOfEachLanguage() {
    QFETCH(QString, recordName);
    QFETCH(QJsonObject, own);
    QFETCH(QJsonObject, twin);
    QFETCH(CvLanguage, language);
    QFETCH(QString, drawn);
    QFETCH(QString, exported);
    QFETCH(bool, exportedWithLayer);
    const cv::WholeCv cv = wholeCvOf(recordName, own, twin);

    const cv::WholeCv version = cv::drawnVersionIn(cv, language);
    QCOMPARE(nameOf(version), drawn);
    // One version a page: the drawn document holds no other.
    if (version.document)
        QVERIFY(!version.document->value(u"meta"_s).toObject().contains(u"x-twin"_s));
    QCOMPARE(version.record.toBytes(), cv.record.toBytes());

    const std::optional<QJsonObject> document = cv::exportedVersionIn(cv, language);
    QCOMPARE(document.has_value(), !exported.isEmpty());
    if (!document)
        return;
    QCOMPARE(document->value(u"basics"_s).toObject().value(u"name"_s).toString(), exported);
    QCOMPARE(document->value(u"$schema"_s).toString(),
             u"https://raw.githubusercontent.com/jsonresume/resume-schema/v1.0.0/schema.json"_s);
    const QJsonObject meta = document->value(u"meta"_s).toObject();
    QVERIFY(!meta.contains(u"x-twin"_s));
    QCOMPARE(meta.contains(u"x-cv-designer"_s), exportedWithLayer);
}

void TestCvVersions::twinHoldsNoTwinOfItsOwn() {
    const QJsonObject nested = cv::resume::withTwin(englishCv(), arabicCv());
    const QJsonObject document = cv::resume::withTwin(arabicCv(), nested);
    const std::optional<QJsonObject> twin = cv::resume::twinOf(document);
    QVERIFY(twin);
    QCOMPARE(*twin, englishCv());
    QCOMPARE(cv::resume::withoutTwin(document), arabicCv());
}

QTEST_GUILESS_MAIN(TestCvVersions)
#include "tst_cv_versions.moc"
