// Tests of the list of page designs that the window, cvtool and the CV
// library share: each number gives its own page (against the expected pages
// of data/), the character set the page declares, its file and file-name
// rule, and the designs the window offers.
#include "export/html_export.h"
#include "export/page_designs.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::loadFixture;
using cvtest::screenWithName;

class TestPageDesigns : public QObject {
    Q_OBJECT

private slots:
    void designIsListedUnderItsNumber_data();
    void designIsListedUnderItsNumber();
    void noDesignForOtherNumbers_data();
    void noDesignForOtherNumbers();

    void bytesAreTheExpectedPage_data();
    void bytesAreTheExpectedPage();
    void bytesAreTheTextInTheDeclaredCharset_data();
    void bytesAreTheTextInTheDeclaredCharset();

    void pagePathEndsInTheDesignsEnding_data();
    void pagePathEndsInTheDesignsEnding();
    void usableNameFollowsTheFileNameRule_data();
    void usableNameFollowsTheFileNameRule();

    void designNumberListNamesEveryDesign();
};

void TestPageDesigns::designIsListedUnderItsNumber_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<bool>("fontStandIns");
    QTest::addColumn<bool>("inEditor");
    QTest::newRow("1") << 1 << u"متقدم"_s << u"1.HTM"_s << u"windows-1256"_s << true << true;
    QTest::newRow("2") << 2 << u"معاصر"_s << u"2.HTM"_s << u"windows-1256"_s << true << true;
    QTest::newRow("3") << 3 << u"متميز"_s << u"3.HTM"_s << u"windows-1256"_s << true << true;
    QTest::newRow("4") << 4 << u"عمود واحد"_s << u"4.HTM"_s << u"utf-8"_s << false << false;
    QTest::newRow("5") << 5 << u"إنجليزي"_s << u"5.HTM"_s << u"utf-8"_s << false << false;
}

void TestPageDesigns::designIsListedUnderItsNumber() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, ending);
    QFETCH(QString, charset);
    QFETCH(bool, fontStandIns);
    QFETCH(bool, inEditor);
    const PageDesign* design = findPageDesign(number);
    QVERIFY(design);
    QCOMPARE(design->number, number);
    QCOMPARE(design->name, name);
    QCOMPARE(design->fileEnding, ending);
    QCOMPARE(design->charset, charset);
    QCOMPARE(design->fontStandIns, fontStandIns);
    QCOMPARE(design->inEditor, inEditor);
    // The list is in number order, one design per number.
    QCOMPARE(&pageDesigns().at(size_t(number - 1)), design);
}

void TestPageDesigns::noDesignForOtherNumbers_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("one past the last") << int(pageDesigns().size()) + 1;
}

void TestPageDesigns::noDesignForOtherNumbers() {
    QFETCH(int, number);
    QCOMPARE(findPageDesign(number), nullptr);
}

// Every design of the list, one row each, with the CV fixture.
static void addDesignRows(const QString& fixture) {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fixture");
    for (const PageDesign& d : pageDesigns())
        QTest::addRow("design %d", d.number) << d.number << fixture;
}

void TestPageDesigns::bytesAreTheExpectedPage_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fixture");
    for (const QString& fixture : {u"full_cv"_s, u"empty_cv"_s}) {
        for (int number : {1, 2, 3, 4, 5})
            QTest::addRow("%s, design %d", qPrintable(fixture), number) << number << fixture;
    }
}

void TestPageDesigns::bytesAreTheExpectedPage() {
    QFETCH(int, number);
    QFETCH(QString, fixture);
    const PageDesign* design = findPageDesign(number);
    QVERIFY(design);
    const cv::CvScreen screen = loadFixture(fixture + u".fields"_s);
    const QString expected =
        cvtest::readUtf8File(fixture + u"_design"_s + QString::number(number) + u".html"_s);
    QCOMPARE(design->pageText(screen), expected);
    // Designs 1 to 3 are windows-1256, with references for what it lacks.
    const QByteArray expectedBytes =
        design->charset == u"utf-8"_s ? expected.toUtf8() : encodePage(expected);
    QCOMPARE(design->pageBytes(screen), expectedBytes);
}

void TestPageDesigns::bytesAreTheTextInTheDeclaredCharset_data() {
    addDesignRows(u"full_cv.fields"_s);
}

// A renderer reads the bytes in the design's charset: they must decode to
// the page text, and the page must declare the same charset.
void TestPageDesigns::bytesAreTheTextInTheDeclaredCharset() {
    QFETCH(int, number);
    QFETCH(QString, fixture);
    const PageDesign* design = findPageDesign(number);
    QVERIFY(design);
    cv::CvScreen screen = loadFixture(fixture);
    // Only characters that windows-1256 has, so that no reference stands
    // for one.
    screen.text[cv::kSkillsField] = u"برمجة Qt"_s;
    screen.text[cv::kHobbyFields[0]] = u"القراءة"_s;
    const QString text = design->pageText(screen);
    QStringDecoder decoder(design->charset.toLatin1().constData());
    QVERIFY(decoder.isValid());
    const QString decoded = decoder.decode(design->pageBytes(screen));
    QVERIFY(!decoder.hasError());
    QCOMPARE(decoded, text);
    const QRegularExpression declared(u"charset=\"?"_s +
                                          QRegularExpression::escape(design->charset) + u"\""_s,
                                      QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(text.left(1000).contains(declared), qPrintable(text.left(400)));
}

void TestPageDesigns::pagePathEndsInTheDesignsEnding_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    for (const PageDesign& d : pageDesigns()) {
        const QString n = QString::number(d.number);
        QTest::addRow("design %d", d.number) << d.number << u"/home/u/cv"_s << u"  سارة أحمد "_s
                                             << u"/home/u/cv/سارة أحمد"_s + n + u".HTM"_s;
        QTest::addRow("design %d, folder with its separator", d.number)
            << d.number << u"/"_s << u"Ali"_s << u"/Ali"_s + n + u".HTM"_s;
    }
}

void TestPageDesigns::pagePathEndsInTheDesignsEnding() {
    QFETCH(int, number);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    const PageDesign* design = findPageDesign(number);
    QVERIFY(design);
    QCOMPARE(pagePath(folder, *design, screenWithName(name)), path);
}

void TestPageDesigns::usableNameFollowsTheFileNameRule_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");
    // 243 bytes of name and the 5 of the ending fill the 248 a page's name
    // may have.
    const QString longest = QString(243, u'a');
    for (const PageDesign& d : pageDesigns()) {
        const int n = d.number;
        QTest::addRow("design %d, Arabic name", n) << n << u"سارة أحمد"_s << true;
        QTest::addRow("design %d, longest name", n) << n << longest << true;
        QTest::addRow("design %d, a byte too long", n) << n << longest + u'a' << false;
        QTest::addRow("design %d, slash", n) << n << u"a/b"_s << false;
        QTest::addRow("design %d, line break", n) << n << u"Ali\nAhmad"_s << false;
        QTest::addRow("design %d, dot dot", n) << n << u" .. "_s << false;
    }
}

void TestPageDesigns::usableNameFollowsTheFileNameRule() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(bool, usable);
    const PageDesign* design = findPageDesign(number);
    QVERIFY(design);
    QCOMPARE(design->isUsableName(name), usable);
}

void TestPageDesigns::designNumberListNamesEveryDesign() {
    QCOMPARE(designNumberList(), u"1, 2, 3, 4 or 5"_s);
}

QTEST_GUILESS_MAIN(TestPageDesigns)
#include "tst_page_designs.moc"
