// Tests of designs 4 and 5 drawn from a whole CV: a CV of its record alone
// gives today's pages byte for byte in every design; a full CV gives every
// entry and every text of its document, the photo as an embedded image
// beside the name, its headings in the page's language, open-ended dates
// running until today, no English level the document does not give, every
// kind of field escaped, and the font faces of every script it holds.
#include "export/one_column_design.h"
#include "export/page_designs.h"
#include "support/long_cv.h"
#include "support/page_parts.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QTest>

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::headingsOf;
using cvtest::loadFixture;
using cvtest::visibleTextOf;

namespace {

// The page of design 4 or 5 of a whole CV.
QString pageOf(int design, const cv::WholeCv& cv) {
    return findPageDesign(design)->cvText(cv);
}

// A whole CV of a document given as JSON text, without a photo.
cv::WholeCv cvOfJson(const QString& json) {
    cv::WholeCv cv;
    cv.document = QJsonDocument::fromJson(json.toUtf8()).object();
    return cv;
}

// The lines of a page between a heading and the end of its section.
QStringList sectionLines(const QString& page, const QString& heading) {
    const QStringList lines = page.split(u'\n');
    const qsizetype first = lines.indexOf(u"<h2>"_s + heading + u"</h2>"_s);
    if (first < 0)
        return {};
    const qsizetype last = lines.indexOf(u"</section>"_s, first);
    return lines.mid(first + 1, last - first - 1);
}

} // namespace

class TestFullCvPage : public QObject {
    Q_OBJECT

private slots:
    void recordAloneGivesTodaysPage_data();
    void recordAloneGivesTodaysPage();

    void everyEntryAndTextIsDrawn_data();
    void everyEntryAndTextIsDrawn();

    void headingsInThePageLanguage_data();
    void headingsInThePageLanguage();

    void photoBesideTheName_data();
    void photoBesideTheName();

    void datesAsTheDocumentWritesThem_data();
    void datesAsTheDocumentWritesThem();

    void noEnglishLevelTheDocumentDoesNotGive_data();
    void noEnglishLevelTheDocumentDoesNotGive();

    void everyKindOfFieldIsEscaped_data();
    void everyKindOfFieldIsEscaped();

    void everyScriptHasItsFace_data();
    void everyScriptHasItsFace();

    void keysOfTheOwnersOwnAreDrawn_data();
    void keysOfTheOwnersOwnAreDrawn();
};

void TestFullCvPage::recordAloneGivesTodaysPage_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("expectedFile");
    for (int design = 1; design <= 5; ++design) {
        const QString d = QString::number(design);
        QTest::addRow("full CV, design %d", design)
            << design << u"full_cv.fields"_s << u"full_cv_design"_s + d + u".html"_s;
        QTest::addRow("only a name, design %d", design)
            << design << u"empty_cv.fields"_s << u"empty_cv_design"_s + d + u".html"_s;
    }
    QTest::newRow("English CV, design 5")
        << 5 << u"english_cv.fields"_s << u"english_cv_design5.html"_s;
}

// A CV the record holds alone is drawn as before, by every design; and the
// window's designs draw the record of a CV that has a full CV too.
void TestFullCvPage::recordAloneGivesTodaysPage() {
    QFETCH(int, design);
    QFETCH(QString, fixture);
    QFETCH(QString, expectedFile);
    const PageDesign* pageDesign = findPageDesign(design);
    QVERIFY(pageDesign && pageDesign->cvText && pageDesign->cvBytes);
    cv::WholeCv cv;
    cv.screen = loadFixture(fixture);
    const QString expected = cvtest::readUtf8File(expectedFile);
    QCOMPARE(pageDesign->cvText(cv), expected);
    QCOMPARE(pageDesign->cvBytes(cv), pageDesign->pageBytes(cv.screen));
    if (design == 4)
        QCOMPARE(oneColumnBytes(cv), expected.toUtf8());
    if (design == 5)
        QCOMPARE(englishBytes(cv), expected.toUtf8());
    if (design <= 3) {
        cv.document = cvtest::longCvDocument();
        cv.photo = cv::CvPhoto{cvtest::photoPng(), u"image/png"_s};
        QCOMPARE(pageDesign->cvText(cv), expected);
    }
}

void TestFullCvPage::everyEntryAndTextIsDrawn_data() {
    QTest::addColumn<int>("design");
    QTest::newRow("design 4") << 4;
    QTest::newRow("design 5") << 5;
}

// Every entry stands in a block of its own, and every text of the document
// (each line of a text with several) can be read on the page as written.
void TestFullCvPage::everyEntryAndTextIsDrawn() {
    QFETCH(int, design);
    const cv::WholeCv cv = cvtest::longWholeCv();
    const QString page = pageOf(design, cv);
    QVERIFY(page.endsWith(u"</html>\n"_s));
    QCOMPARE(page.count(u"<h1>"_s), 1);
    QVERIFY(page.contains(u"<h1><bdi dir=\"rtl\">سارة أحمد الخالدي</bdi></h1>"_s));
    // 7 jobs, 1 volunteer work, 2 studies, 2 certificates, 1 award, 1
    // publication, 2 projects, 2 references.
    QCOMPARE(page.count(u"<div class=\"entry\">"_s), 18);
    QCOMPARE(page.count(u"<div class=\"entry\">"_s), page.count(u"</div>"_s) - 1); // and .who

    const QString text = visibleTextOf(page);
    for (const QString& written : cvtest::drawnTexts(*cv.document)) {
        // The English page gives the window's marital status in English.
        if (design == 5 && written == u"متزوج"_s) {
            QVERIFY(text.contains(u"Marital status: Married"_s));
            continue;
        }
        QVERIFY2(text.contains(written.simplified()), qPrintable(written));
    }
    // The highlights of a job as a list, in the order written.
    QVERIFY(page.contains(
        u"<ul>\n<li><bdi dir=\"ltr\">Designed a geospatial index serving 30k requests per "
        "second</bdi></li>\n<li><bdi dir=\"ltr\">Cut cloud spending by a third with "
        "autoscaling</bdi></li>\n<li><bdi dir=\"ltr\">Mentored five junior engineers in "
        "Kotlin</bdi></li>\n</ul>\n</div>"_s));
    // Links are text only, and the page asks for nothing from outside.
    QVERIFY(!page.contains(u"href"_s));
    QVERIFY(!page.contains(u"src=\"http"_s));
}

void TestFullCvPage::headingsInThePageLanguage_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("design 4")
        << 4 << QStringList{u"الروابط"_s,          u"معلومات شخصية"_s,     u"الملخص"_s,
                            u"الخبرات العملية"_s,  u"العمل التطوعي"_s,     u"المستوى التعليمي"_s,
                            u"المؤهلات العلمية"_s, u"الجوائز المسلمه"_s,   u"المنشورات"_s,
                            u"المشاريع"_s,         u"المهارات المكتسبة"_s, u"اللغات"_s,
                            u"الهوايات"_s,         u"المعرفين"_s};
    QTest::newRow("design 5") << 5 << QStringList{u"Profiles"_s,     u"Personal details"_s,
                                                  u"Summary"_s,      u"Experience"_s,
                                                  u"Volunteering"_s, u"Education"_s,
                                                  u"Certificates"_s, u"Awards"_s,
                                                  u"Publications"_s, u"Projects"_s,
                                                  u"Skills"_s,       u"Languages"_s,
                                                  u"Interests"_s,    u"References"_s};
}

void TestFullCvPage::headingsInThePageLanguage() {
    QFETCH(int, design);
    QFETCH(QStringList, headings);
    QCOMPARE(headingsOf(pageOf(design, cvtest::longWholeCv())), headings);
}

void TestFullCvPage::photoBesideTheName_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("image"); // the img line; empty: none
    const QByteArray png = cvtest::photoPng();
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0") + QByteArray(60, 'j');
    QTest::newRow("PNG, design 4")
        << 4 << png
        << u"<img class=\"photo\" src=\"data:image/png;base64,"_s +
               QString::fromLatin1(png.toBase64()) + u"\" alt=\"صورة سارة أحمد الخالدي\">"_s;
    QTest::newRow("JPEG, design 5")
        << 5 << jpeg
        << u"<img class=\"photo\" src=\"data:image/jpeg;base64,"_s +
               QString::fromLatin1(jpeg.toBase64()) + u"\" alt=\"Photo of سارة أحمد الخالدي\">"_s;
    QTest::newRow("not a picture") << 4 << QByteArray("<svg onload=x>") << QString();
    QTest::newRow("no bytes") << 5 << QByteArray() << QString();
}

// The photo, when its bytes are a picture, stands in the header before the
// name (beside it), its bytes embedded in the page.
void TestFullCvPage::photoBesideTheName() {
    QFETCH(int, design);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, image);
    cv::WholeCv cv = cvtest::longWholeCv();
    cv.photo = cv::CvPhoto{bytes, u"image/png"_s};
    const QString page = pageOf(design, cv);
    const QStringList lines = page.split(u'\n');
    const qsizetype header = lines.indexOf(u"<header class=\"with-photo\">"_s);
    if (image.isEmpty()) {
        QVERIFY(!page.contains(u"<img"_s));
        QCOMPARE(header, -1);
        QVERIFY(lines.contains(u"<header>"_s));
        return;
    }
    QVERIFY(header >= 0);
    QCOMPARE(lines.value(header + 1), image);
    QCOMPARE(lines.value(header + 2), u"<div class=\"who\">"_s);
    QVERIFY(lines.value(header + 3).startsWith(u"<h1>"_s));
    QCOMPARE(page.count(u"<img"_s), 1);
}

void TestFullCvPage::datesAsTheDocumentWritesThem_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("shown"); // the visible text of the section
    const QString job =
        uR"({"basics":{"name":"Ali Hassan"},"work":[{"position":"Engineer",%1}]})"_s;
    QTest::newRow("open-ended, design 4")
        << 4 << job.arg(uR"("startDate":"2021-03")"_s) << u"Engineer 2021-03 – الآن"_s;
    QTest::newRow("open-ended, design 5")
        << 5 << job.arg(uR"("startDate":"2021-03")"_s) << u"Engineer 2021-03 – present"_s;
    QTest::newRow("both dates, design 4")
        << 4 << job.arg(uR"("startDate":"2019-01","endDate":"2021-02")"_s)
        << u"Engineer 2019-01 – 2021-02"_s;
    QTest::newRow("both dates, design 5")
        << 5 << job.arg(uR"("startDate":"2019","endDate":"2021-02-28")"_s)
        << u"Engineer 2019 – 2021-02-28"_s;
    QTest::newRow("only the end") << 5 << job.arg(uR"("endDate":"2020-06")"_s)
                                  << u"Engineer 2020-06"_s;
    QTest::newRow("written in words")
        << 4 << job.arg(uR"("startDate":"مارس 2021","endDate":"يونيو ٢٠٢٢")"_s)
        << u"Engineer مارس 2021 – يونيو ٢٠٢٢"_s;
    QTest::newRow("education, open-ended")
        << 5
        << uR"({"basics":{"name":"Ali Hassan"},"education":[{"institution":"MIT","startDate":"2022-09"}]})"_s
        << u"MIT 2022-09 – present"_s;
}

// Dates stand as written; an entry with a start and no end runs until today.
void TestFullCvPage::datesAsTheDocumentWritesThem() {
    QFETCH(int, design);
    QFETCH(QString, json);
    QFETCH(QString, shown);
    const QString page = pageOf(design, cvOfJson(json));
    const QStringList headings = headingsOf(page);
    QCOMPARE(headings.size(), 1);
    QCOMPARE(visibleTextOf(u"<body>"_s + sectionLines(page, headings[0]).join(u'\n')), shown);
}

void TestFullCvPage::noEnglishLevelTheDocumentDoesNotGive_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("languages"); // the "languages" array
    QTest::addColumn<QStringList>("items");
    QTest::newRow("no English, design 4")
        << 4 << uR"([{"language":"Français"},{"language":"العربية","fluency":"اللغة الأم"}])"_s
        << QStringList{
               u"<li><bdi dir=\"ltr\">Français</bdi></li>"_s,
               u"<li><bdi dir=\"rtl\">العربية</bdi> (<bdi dir=\"rtl\">اللغة الأم</bdi>)</li>"_s};
    QTest::newRow("English without a level, design 5")
        << 5 << uR"([{"language":"English"},{"language":"Deutsch","fluency":"C2"}])"_s
        << QStringList{u"<li><bdi dir=\"ltr\">English</bdi></li>"_s,
                       u"<li><bdi dir=\"ltr\">Deutsch</bdi> (<bdi dir=\"ltr\">C2</bdi>)</li>"_s};
    QTest::newRow("English named in Persian, design 4")
        << 4 << uR"([{"language":"انگلیسی","fluency":"خوب"}])"_s
        << QStringList{u"<li><bdi dir=\"rtl\">انگلیسی</bdi> (<bdi dir=\"rtl\">خوب</bdi>)</li>"_s};
}

// The languages stand as the document gives them: the page states no
// English level of its own, nor the record's level.
void TestFullCvPage::noEnglishLevelTheDocumentDoesNotGive() {
    QFETCH(int, design);
    QFETCH(QString, languages);
    QFETCH(QStringList, items);
    cv::WholeCv cv =
        cvOfJson(uR"({"basics":{"name":"Ali Hassan"},"languages":)"_s + languages + u"}"_s);
    // The screen keeps the record's level (ممتاز, as at start-up), which a
    // record needs and the document does not give.
    QCOMPARE(cv.screen.englishLevel(), 3);
    const QString page = pageOf(design, cv);
    QCOMPARE(sectionLines(page, design == 4 ? u"اللغات"_s : u"Languages"_s),
             QStringList{u"<ul>"_s} + items + QStringList{u"</ul>"_s});
    for (const QString& level :
         {u"Excellent"_s, u"ممتاز"_s, u"الإنجليزية"_s, u"اللغة الإنجليزية"_s, u"English:"_s})
        QVERIFY2(!visibleTextOf(page).contains(level), qPrintable(level));
}

void TestFullCvPage::everyKindOfFieldIsEscaped_data() {
    QTest::addColumn<QString>("json"); // @ stands for the text with markup
    QTest::newRow("name") << uR"({"basics":{"name":"@"}})"_s;
    QTest::newRow("title") << uR"({"basics":{"name":"Ali","label":"@"}})"_s;
    QTest::newRow("e-mail") << uR"({"basics":{"name":"Ali","email":"@"}})"_s;
    QTest::newRow("telephone") << uR"({"basics":{"name":"Ali","x-telephone":"@"}})"_s;
    QTest::newRow("web site") << uR"({"basics":{"name":"Ali","url":"@"}})"_s;
    QTest::newRow("summary") << uR"({"basics":{"name":"Ali","summary":"@"}})"_s;
    QTest::newRow("address") << uR"({"basics":{"name":"Ali","location":{"address":"@"}}})"_s;
    QTest::newRow("city") << uR"({"basics":{"name":"Ali","location":{"city":"@"}}})"_s;
    QTest::newRow("profile network")
        << uR"({"basics":{"name":"Ali","profiles":[{"network":"@","url":"x"}]}})"_s;
    QTest::newRow("profile url")
        << uR"({"basics":{"name":"Ali","profiles":[{"network":"X","url":"@"}]}})"_s;
    QTest::newRow("nationality") << uR"({"basics":{"name":"Ali","x-nationality":"@"}})"_s;
    QTest::newRow("marital status") << uR"({"basics":{"name":"Ali","x-maritalStatus":"@"}})"_s;
    QTest::newRow("position") << uR"({"basics":{"name":"Ali"},"work":[{"position":"@"}]})"_s;
    QTest::newRow("employer") << uR"({"basics":{"name":"Ali"},"work":[{"name":"@"}]})"_s;
    QTest::newRow("job dates") << uR"({"basics":{"name":"Ali"},"work":[{"startDate":"@"}]})"_s;
    QTest::newRow("highlight") << uR"({"basics":{"name":"Ali"},"work":[{"highlights":["@"]}]})"_s;
    QTest::newRow("score") << uR"({"basics":{"name":"Ali"},"education":[{"score":"@"}]})"_s;
    QTest::newRow("course") << uR"({"basics":{"name":"Ali"},"education":[{"courses":["@"]}]})"_s;
    QTest::newRow("project role") << uR"({"basics":{"name":"Ali"},"projects":[{"roles":["@"]}]})"_s;
    QTest::newRow("skill keyword")
        << uR"({"basics":{"name":"Ali"},"skills":[{"name":"Go","keywords":["@"]}]})"_s;
    QTest::newRow("fluency")
        << uR"({"basics":{"name":"Ali"},"languages":[{"language":"Go","fluency":"@"}]})"_s;
    QTest::newRow("interest") << uR"({"basics":{"name":"Ali"},"interests":[{"name":"@"}]})"_s;
    QTest::newRow("reference")
        << uR"({"basics":{"name":"Ali"},"references":[{"reference":"@"}]})"_s;
    QTest::newRow("referee's phone")
        << uR"({"basics":{"name":"Ali"},"references":[{"x-phone":"@"}]})"_s;
}

// Markup in any field is text on both pages: no element of the CV's own
// reaches the page.
void TestFullCvPage::everyKindOfFieldIsEscaped() {
    QFETCH(QString, json);
    const QString hostile = uR"(<script>alert(\"x\")</script> & <img src=x>)"_s;
    for (int design : {4, 5}) {
        QString written = json;
        const QString page = pageOf(design, cvOfJson(written.replace(u'@', hostile)));
        QVERIFY(!page.contains(u"<script"_s));
        QVERIFY(!page.contains(u"<img"_s));
        QVERIFY2(page.contains(u"&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; "
                               "&lt;img src=x&gt;"_s),
                 qPrintable(page));
    }
}

void TestFullCvPage::everyScriptHasItsFace_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("bodyRule");
    QTest::newRow("design 4")
        << 4
        << u"body{margin:0;background:#fff;color:#1d232a;font-family:\"Amiri\",\"Noto Naskh "
           "Arabic\",\"Noto Serif\",\"Noto Sans\",\"Noto Serif CJK JP\",\"Noto Serif CJK KR\","
           "\"Noto Serif CJK SC\",\"Noto Serif CJK TC\",\"Noto Sans CJK JP\",serif;"
           "font-size:1.1875rem;line-height:1.7;overflow-wrap:anywhere}"_s;
    QTest::newRow("design 5")
        << 5
        << u"body{margin:0;background:#fff;color:#1d232a;font-family:\"Liberation Serif\","
           "\"Noto Naskh Arabic\",\"Noto Serif\",\"Noto Sans\",\"Noto Serif CJK JP\",\"Noto "
           "Serif CJK KR\",\"Noto Serif CJK SC\",\"Noto Serif CJK TC\",\"Noto Sans CJK JP\","
           "\"DejaVu Serif\",serif;font-size:1.125rem;line-height:1.6;overflow-wrap:anywhere}"_s;
}

// A full CV may hold any script: its page names a face for each, and keeps
// each entry on one printed page with its heading.
void TestFullCvPage::everyScriptHasItsFace() {
    QFETCH(int, design);
    QFETCH(QString, bodyRule);
    const QStringList lines = pageOf(design, cvtest::longWholeCv()).split(u'\n');
    QVERIFY(lines.contains(bodyRule));
    QVERIFY(lines.contains(u".entry{margin:0 0 .8rem;break-inside:avoid}"_s));
    QVERIFY(lines.contains(
        u"h3{margin:0;font-size:1.1rem;line-height:1.4;font-weight:700;break-after:avoid}"_s));
}

QTEST_MAIN(TestFullCvPage)
// Keys the schema does not have are drawn too, under their names, so that
// nothing the owner wrote is left off the page: an entry's own keys in the
// entry, basics' own keys under "More", and sections of the owner's own
// (kept under meta) each under its key.
void TestFullCvPage::keysOfTheOwnersOwnAreDrawn_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text"); // visible text of that section
    QTest::newRow("a key of a job")
        << 5
        << uR"({"basics":{"name":"Ali"},"work":[{"name":"STC","x-period":"since June 2024"}]})"_s
        << u"Experience"_s << u"STC Period: since June 2024"_s;
    QTest::newRow("a list of links in a publication")
        << 5 << uR"({"basics":{"name":"Ali"},"publications":[{"name":"Paper",
               "links":[{"name":"slides","website":"https://x.example/s.pdf"}]}]})"_s
        << u"Publications"_s << u"Paper Links: slides, https://x.example/s.pdf"_s;
    QTest::newRow("a highlight written as an object")
        // Its texts in the order of its keys, as the document object keeps them.
        << 5 << uR"({"basics":{"name":"Ali"},"work":[{"name":"STC","highlights":[
               {"topic":"Compiler","keypoints":["2x faster builds","CSS pass"]},"Shipped"]}]})"_s
        << u"Experience"_s << u"STC 2x faster builds · CSS pass · Compiler Shipped"_s;
    QTest::newRow("a key of basics") << 5 << uR"({"basics":{"name":"Ali","resume":"cv.pdf"}})"_s
                                     << u"More"_s << u"Resume: cv.pdf"_s;
    QTest::newRow("a section of the owner's own, design 4")
        << 4
        << uR"({"basics":{"name":"علي"},"meta":{"x-top-level":{"x-vision":["أن أبني فريقاً"]}}})"_s
        << u"Vision"_s << u"أن أبني فريقاً"_s;
    QTest::newRow("entries of an own section")
        << 5 << uR"({"basics":{"name":"Ali"},"meta":{"x-top-level":{"hots":[{"name":"DEF CON talk",
               "releaseDate":"2023"}]}}})"_s
        << u"Hots"_s << u"Name: DEF CON talk Release date: 2023"_s;
}

void TestFullCvPage::keysOfTheOwnersOwnAreDrawn() {
    QFETCH(int, design);
    QFETCH(QString, json);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    const QString page = pageOf(design, cvOfJson(json));
    const QString shown =
        visibleTextOf(u"<body>"_s + sectionLines(page, heading).join(u'\n')).simplified();
    QCOMPARE(shown, text);
    // meta itself is never drawn.
    QVERIFY(!visibleTextOf(page).contains(u"x-top-level"_s));
}

#include "tst_full_cv_page.moc"
