// Tests of whole exported pages: each design of a full CV and of a CV with
// only its owner name, compared line by line with the expected pages in
// data/ (written by data/make_expected_pages.py from the page layouts), and
// the line counts of the parts of a page.
#include "export/html_designs.h"
#include "export/html_export.h"
#include "export/html_pieces.h"
#include "export/page_designs.h"
#include "export/page_lines.h"
#include "support/test_support.h"

#include <QTest>

#include <functional>
#include <map>

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::loadFixture;
using cvtest::pageLines;

namespace {

using PieceWriter = std::function<void(PageLines&, const cv::CvScreen&)>;

// The parts of a page, by name, each written for a given screen.
const std::map<QString, PieceWriter>& pieceWriters() {
    static const std::map<QString, PieceWriter> writers = {
        {u"head"_s,
         [](PageLines& out, const cv::CvScreen& s) {
             Write_Head_Informations_2html(out, ownerName(s));
         }},
        {u"contact block"_s, Write_2html_User_Address_Informations},
        {u"end-of-page contact block"_s, Write_2html_User_Address_Informations_in_EOPage},
        {u"design 1 before the sections"_s, Open_File_1and_Write_Titel_2html},
        {u"design 2 before the sections"_s, Open_File_2and_Write_Titel_2html},
        {u"design 3 before the sections"_s, Open_File_3and_Write_Titel_2html},
        {u"design 1 sections"_s,
         [](PageLines& out, const cv::CvScreen& s) {
             writeDesignOneSections(out, designOneItemList(s));
         }},
        {u"design 2 sections"_s,
         [](PageLines& out, const cv::CvScreen& s) {
             writeDesignTwoSections(out, designOneItemList(s));
         }},
        {u"design 3 sections"_s,
         [](PageLines& out, const cv::CvScreen& s) {
             writeDesignThreeSections(out, designThreeItemList(s));
         }},
    };
    return writers;
}

} // namespace

class TestExportPages : public QObject {
    Q_OBJECT

private slots:
    void pageMatchesExpected_data();
    void pageMatchesExpected();

    void pageLineCount_data();
    void pageLineCount();
    void pieceLineCount_data();
    void pieceLineCount();

    void designsOneAndTwoDifferOnlyInBannerAndSectionRules_data();
    void designsOneAndTwoDifferOnlyInBannerAndSectionRules();

    void noPageForOtherDesignIndexes_data();
    void noPageForOtherDesignIndexes();

    void designFunctionsWriteTheWholePage_data();
    void designFunctionsWriteTheWholePage();
};

void TestExportPages::pageMatchesExpected_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("designIndex");
    QTest::addColumn<QString>("expectedFile");

    for (const QString& fixture : {u"full_cv"_s, u"empty_cv"_s}) {
        for (const PageDesign& d : pageDesigns()) {
            if (!d.inEditor)
                continue;
            const int design = d.number - 1;
            QTest::addRow("%s, design %d", qPrintable(fixture), design + 1)
                << fixture + u".fields"_s << design
                << fixture + u"_design"_s + QString::number(design + 1) + u".html"_s;
        }
    }
}

void TestExportPages::pageMatchesExpected() {
    QFETCH(QString, fixture);
    QFETCH(int, designIndex);
    QFETCH(QString, expectedFile);

    const QString page = designPage(designIndex, loadFixture(fixture));
    const QString expected = cvtest::readUtf8File(expectedFile);
    QVERIFY(page.endsWith(u"\r\n"_s));
    QVERIFY(expected.endsWith(u"\r\n"_s));

    const QStringList actualLines = pageLines(page);
    const QStringList expectedLines = pageLines(expected);
    const QString difference = cvtest::compareLines(actualLines, expectedLines);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(page, expected); // nothing but CR LF between the lines
}

void TestExportPages::pageLineCount_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("designIndex");
    QTest::addColumn<int>("lines");

    // Head 17, contact block 89, banner 13 or 5, sections 408, last line 1;
    // design 3: head 17, banner 7, sections 630, end-of-page block 25, 1.
    for (const QString& fixture : {u"full_cv"_s, u"empty_cv"_s}) {
        const QString name = fixture + u".fields"_s;
        QTest::addRow("%s, design 1", qPrintable(fixture)) << name << 0 << 528;
        QTest::addRow("%s, design 2", qPrintable(fixture)) << name << 1 << 520;
        QTest::addRow("%s, design 3", qPrintable(fixture)) << name << 2 << 680;
    }
}

void TestExportPages::pageLineCount() {
    QFETCH(QString, fixture);
    QFETCH(int, designIndex);
    QFETCH(int, lines);
    const QString page = designPage(designIndex, loadFixture(fixture));
    QCOMPARE(page.count(u"\r\n"_s), lines);
    QCOMPARE(page.count(u'\n'), lines);
    QCOMPARE(page.count(u'\r'), lines);
    QVERIFY(page.startsWith(u"<HTML><HEAD><TITLE>"_s));
    QVERIFY(page.endsWith(u"\r\n</body></html>\r\n"_s));
}

void TestExportPages::pieceLineCount_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("lines");
    QTest::newRow("head") << u"head"_s << 17;
    QTest::newRow("contact block") << u"contact block"_s << 89;
    QTest::newRow("end-of-page contact block") << u"end-of-page contact block"_s << 25;
    QTest::newRow("design 1 before the sections")
        << u"design 1 before the sections"_s << 17 + 89 + 13;
    QTest::newRow("design 2 before the sections")
        << u"design 2 before the sections"_s << 17 + 89 + 5;
    QTest::newRow("design 3 before the sections") << u"design 3 before the sections"_s << 17 + 7;
    QTest::newRow("design 1 sections") << u"design 1 sections"_s << 408;
    QTest::newRow("design 2 sections") << u"design 2 sections"_s << 408;
    QTest::newRow("design 3 sections") << u"design 3 sections"_s << 630;
}

void TestExportPages::pieceLineCount() {
    QFETCH(QString, piece);
    QFETCH(int, lines);
    const PieceWriter& write = pieceWriters().at(piece);
    for (const QString& fixture : {u"full_cv.fields"_s, u"empty_cv.fields"_s}) {
        PageLines out;
        write(out, loadFixture(fixture));
        QCOMPARE(out.lineCount(), lines);
        QCOMPARE(out.text().count(u"\r\n"_s), lines);
    }
}

void TestExportPages::designsOneAndTwoDifferOnlyInBannerAndSectionRules_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("full CV") << u"full_cv.fields"_s;
    QTest::newRow("empty CV") << u"empty_cv.fields"_s;
}

void TestExportPages::designsOneAndTwoDifferOnlyInBannerAndSectionRules() {
    QFETCH(QString, fixture);
    const cv::CvScreen screen = loadFixture(fixture);
    const QStringList one = pageLines(designPage(0, screen));
    const QStringList two = pageLines(designPage(1, screen));
    constexpr int kBeforeBanner = 17 + 89;
    constexpr int kBannerOne = 13;
    constexpr int kBannerTwo = 5;
    constexpr int kSections = 408;
    QCOMPARE(one.size(), kBeforeBanner + kBannerOne + kSections + 1);
    QCOMPARE(two.size(), kBeforeBanner + kBannerTwo + kSections + 1);

    QCOMPARE(one.mid(0, kBeforeBanner), two.mid(0, kBeforeBanner));
    QVERIFY(one.mid(kBeforeBanner, kBannerOne) != two.mid(kBeforeBanner, kBannerTwo));
    QCOMPARE(one.last(), two.last());

    const QString thinRule = u"<hr size=1 width=\"100%\" align=center>"_s;
    const QString whiteRule = u"<hr color=#ffffff size=1 width=\"100%\" align=center>"_s;
    const QStringList sectionsOne = one.mid(kBeforeBanner + kBannerOne, kSections);
    const QStringList sectionsTwo = two.mid(kBeforeBanner + kBannerTwo, kSections);
    int differing = 0;
    for (int i = 0; i < kSections; ++i) {
        if (sectionsOne[i] == sectionsTwo[i])
            continue;
        ++differing;
        QVERIFY2(sectionsOne[i] == thinRule && sectionsTwo[i] == whiteRule,
                 qPrintable(QStringLiteral("section line %1: \"%2\" / \"%3\"")
                                .arg(i + 1)
                                .arg(sectionsOne[i], sectionsTwo[i])));
        // A section-closing rule follows the table end.
        QCOMPARE(sectionsOne.value(i - 1), u"</div>"_s);
    }
    QCOMPARE(differing, 12);
    QCOMPARE(sectionsOne.last(), thinRule);
}

void TestExportPages::noPageForOtherDesignIndexes_data() {
    QTest::addColumn<int>("designIndex");
    QTest::newRow("-1") << -1;
    QTest::newRow("3") << 3;
    QTest::newRow("100") << 100;
}

void TestExportPages::noPageForOtherDesignIndexes() {
    QFETCH(int, designIndex);
    QCOMPARE(designPage(designIndex, loadFixture(u"full_cv.fields"_s)), QString());
}

void TestExportPages::designFunctionsWriteTheWholePage_data() {
    QTest::addColumn<int>("designIndex");
    QTest::newRow("design 1") << 0;
    QTest::newRow("design 2") << 1;
    QTest::newRow("design 3") << 2;
}

void TestExportPages::designFunctionsWriteTheWholePage() {
    QFETCH(int, designIndex);
    const cv::CvScreen screen = loadFixture(u"full_cv.fields"_s);
    PageLines out;
    const std::function<void(PageLines&, const cv::CvScreen&)> designs[] = {
        Convirt_2HTML_CV_Nmozaj1, Convirt_2HTML_CV_Nmozaj2, Convirt_2HTML_CV_Nmozaj3};
    designs[designIndex](out, screen);
    QCOMPARE(out.text(), designPage(designIndex, screen));
}

QTEST_GUILESS_MAIN(TestExportPages)
#include "tst_export_pages.moc"
