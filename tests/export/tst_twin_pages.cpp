// The pages of designs 4 and 5 and their office documents of a CV with a
// version in each language: design 4 draws the Arabic version, design 5 the
// English one, a CV with no version in a design's language is drawn from
// its own text, and no page holds words of both versions.
#include "export/page_designs.h"
#include "office/office_cv.h"
#include "resume/cv_json_resume.h"
#include "resume/cv_twin.h"
#include "support/full_cv.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QJsonObject arabicCv() {
    return QJsonObject{
        {u"basics"_s, QJsonObject{{u"name"_s, u"سارة محمود"_s},
                                  {u"label"_s, u"مهندسة برمجيات"_s},
                                  {u"summary"_s, u"تبني برمجيات إشارات القطارات"_s}}},
        {u"work"_s, QJsonArray{QJsonObject{{u"name"_s, u"نيهون للإشارات"_s},
                                           {u"position"_s, u"مهندسة أولى"_s},
                                           {u"startDate"_s, u"2021-03"_s},
                                           {u"highlights"_s, QJsonArray{u"سلمت التشابك"_s}}}}},
    };
}

QJsonObject englishCv() {
    return QJsonObject{
        {u"basics"_s, QJsonObject{{u"name"_s, u"Sara Mahmoud"_s},
                                  {u"label"_s, u"Software engineer"_s},
                                  {u"summary"_s, u"Builds the software of railway signals"_s}}},
        {u"work"_s,
         QJsonArray{QJsonObject{{u"name"_s, u"Nihon Signal"_s},
                                {u"position"_s, u"Lead engineer"_s},
                                {u"startDate"_s, u"2021-03"_s},
                                {u"highlights"_s, QJsonArray{u"Shipped interlocking"_s}}}}},
    };
}

const QStringList kArabicWords = {u"سارة"_s,  u"مهندسة"_s,  u"برمجيات"_s, u"إشارات"_s,
                                  u"نيهون"_s, u"التشابك"_s, u"أولى"_s};
const QStringList kEnglishWords = {u"Sara"_s, u"Software"_s, u"railway"_s,      u"Nihon"_s,
                                   u"Lead"_s, u"Shipped"_s,  u"interlocking"_s, u"signals"_s};

// The CV of its own document (own) over its record, with twin as its other
// version when not empty, and a photo.
cv::WholeCv cvOf(const QJsonObject& own, const QJsonObject& twin) {
    const QString name = own.value(u"basics"_s).toObject().value(u"name"_s).toString();
    cv::WholeCv cv = cv::WholeCv::ofRecord(cvtest::completeRecord(name));
    cv.document = twin.isEmpty() ? own : cv::resume::withTwin(own, twin);
    cv.photo = cv::CvPhoto{cvtest::smallPngPhoto(), u"image/png"_s};
    return cv;
}

} // namespace

class TestTwinPages : public QObject {
    Q_OBJECT
private slots:
    void eachDesignDrawsItsLanguage_data();
    void eachDesignDrawsItsLanguage();
};

void TestTwinPages::eachDesignDrawsItsLanguage_data() {
    QTest::addColumn<QJsonObject>("own");
    QTest::addColumn<QJsonObject>("twin");
    QTest::addColumn<int>("design");
    QTest::addColumn<bool>("office");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QJsonObject none;
    for (const bool office : {false, true}) {
        const QString of = office ? u", office document"_s : u", page"_s;
        const auto row = [&](const QString& name) -> QTestData& {
            return QTest::newRow(qPrintable(name + of));
        };
        row(u"Arabic with an English twin, design 4"_s)
            << arabicCv() << englishCv() << 4 << office << kArabicWords << kEnglishWords;
        row(u"Arabic with an English twin, design 5"_s)
            << arabicCv() << englishCv() << 5 << office << kEnglishWords << kArabicWords;
        row(u"English with an Arabic twin, design 4"_s)
            << englishCv() << arabicCv() << 4 << office << kArabicWords << kEnglishWords;
        row(u"English with an Arabic twin, design 5"_s)
            << englishCv() << arabicCv() << 5 << office << kEnglishWords << kArabicWords;
        row(u"Arabic alone, design 5: its own text"_s)
            << arabicCv() << none << 5 << office << kArabicWords << kEnglishWords;
        row(u"English alone, design 4: its own text"_s)
            << englishCv() << none << 4 << office << kEnglishWords << kArabicWords;
    }
}

void TestTwinPages::eachDesignDrawsItsLanguage() {
    QFETCH(QJsonObject, own);
    QFETCH(QJsonObject, twin);
    QFETCH(int, design);
    QFETCH(bool, office);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const cv::WholeCv cv = cvOf(own, twin);

    QString text;
    if (office) {
        const cv::office::OfficeCv drawn = cv::office::officeCvOf(
            cv, design == 5 ? cv::office::Language::English : cv::office::Language::Arabic);
        for (const cv::office::Paragraph& p : drawn.paragraphs)
            text += p.text() + u'\n';
        // Both versions show the CV's one photo.
        QVERIFY(drawn.photo);
    } else {
        const cv::html::PageDesign* page = cv::html::findPageDesign(design);
        QVERIFY(page);
        text = page->cvText(cv);
        QVERIFY(text.contains(u"src=\"data:image/png;base64,"_s));
    }
    for (const QString& word : present)
        QVERIFY2(text.contains(word), qPrintable(u"missing: "_s + word));
    for (const QString& word : absent)
        QVERIFY2(!text.contains(word), qPrintable(u"of the other version: "_s + word));
}

QTEST_GUILESS_MAIN(TestTwinPages)
#include "tst_twin_pages.moc"
