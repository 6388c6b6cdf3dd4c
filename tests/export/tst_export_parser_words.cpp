// The words of a CV that a parser of its PDF's text gets: how a text is cut
// into words, the visible text of a one-column page, the CV's own words as
// each kind of design shows them, and the words that do not come back whole.
#include "export/page_designs.h"
#include "export/parser_words.h"
#include "store/cv_catalogue.h"
#include "store/cv_record.h"
#include "support/test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestParserWords : public QObject {
    Q_OBJECT
private slots:
    void wordsOfText_data();
    void wordsOfText();
    void visibleTextOfPage_data();
    void visibleTextOfPage();
    void cvWordsOnPage_data();
    void cvWordsOnPage();
    void wordsNotIn_data();
    void wordsNotIn();
};

namespace {

// A complete CV whose skills field holds markup, as someone might paste it.
cv::WholeCv cvWithMarkup() {
    cv::CvScreen screen = cvtest::completeScreen(u"سارة الخالدي"_s);
    screen.text[cv::kSkillsField] = u"Qt <b>QML</b> <Widgets> C++"_s;
    return cv::WholeCv::ofRecord(cv::recordFromScreen(screen));
}

} // namespace

void TestParserWords::wordsOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Arabic and Latin between signs")
        << u"رقم الهاتف: 0555-123 (Riyadh)"_s
        << QStringList{u"رقم"_s, u"الهاتف"_s, u"0555"_s, u"123"_s, u"Riyadh"_s};
    QTest::newRow("a tatweel inside a name") << u"عـلي أحمـد"_s << QStringList{u"علي"_s, u"أحمد"_s};
    QTest::newRow("a soft hyphen and a zero-width non-joiner")
        << u"Qt\u00ADWidgets می\u200Cخواهم"_s << QStringList{u"QtWidgets"_s, u"میخواهم"_s};
    QTest::newRow("the marks of the vowels stay in the word")
        << u"مُحَمَّد"_s << QStringList{u"مُحَمَّد"_s};
    QTest::newRow("direction marks around the runs")
        << u"\u202Bرقم الجوال\u202C: \u202A00966\u202C"_s
        << QStringList{u"رقم"_s, u"الجوال"_s, u"00966"_s};
    QTest::newRow("no word") << u" : - / "_s << QStringList{};
}

void TestParserWords::wordsOfText() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(cv::html::wordsOfText(text), words);
}

void TestParserWords::visibleTextOfPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("the head is left out")
        << u"<html><head><title>سارة</title></head><body><h1>سارة</h1></body></html>"_s
        << u" سارة "_s;
    QTest::newRow("escaped characters as themselves")
        << u"<body><p>C&amp;C &lt;b&gt; &quot;x&quot; &#1575;&#x644;</p></body>"_s
        << u" C&C <b> \"x\" ال "_s;
    QTest::newRow("styles, scripts and comments left out")
        << u"<body><style>p{color:red}</style><!-- <p>note</p> -->a<script>b()</script>c</body>"_s
        << u"ac"_s;
    QTest::newRow("a reference of no character stays")
        << u"<body>&unknown; &amp;</body>"_s << u"&unknown; &"_s;
}

void TestParserWords::visibleTextOfPage() {
    QFETCH(QString, page);
    QFETCH(QString, text);
    QCOMPARE(cv::html::visibleTextOfPage(page), text);
}

// The words of the markup count for the window's designs, which put the
// field in as it is; the one-column designs show the markup as text, and
// their headings are words of the page too.
void TestParserWords::cvWordsOnPage_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList markup{u"Qt"_s, u"b"_s, u"QML"_s, u"Widgets"_s};
    QTest::newRow("design 1") << 1 << markup + QStringList{u"سارة"_s, u"الخالدي"_s}
                              << QStringList{u"المهارات"_s, u"lt"_s};
    QTest::newRow("design 3") << 3 << markup << QStringList{u"lt"_s};
    QTest::newRow("design 4") << 4 << markup + QStringList{u"المهارات"_s, u"سارة"_s, u"الخالدي"_s}
                              << QStringList{u"lt"_s, u"gt"_s, u"label"_s, u"utf"_s};
    QTest::newRow("design 5") << 5 << markup + QStringList{u"Skills"_s}
                              << QStringList{u"lt"_s, u"gt"_s, u"Noto"_s};
}

void TestParserWords::cvWordsOnPage() {
    QFETCH(int, design);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QStringList words =
        cv::html::cvWordsOnPage(*cv::html::findPageDesign(design), cvWithMarkup());
    for (const QString& word : present)
        QVERIFY2(words.contains(word), qPrintable(word + u" not in "_s + words.join(u' ')));
    for (const QString& word : absent)
        QVERIFY2(!words.contains(word), qPrintable(word));
    QCOMPARE(words.count(u"Qt"_s), 1);
}

void TestParserWords::wordsNotIn_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("every word back")
        << QStringList{u"رقم"_s, u"الهاتف"_s, u"Riyadh"_s}
        << u"Riyadh\n\n: \u202Bرقم الهاتف\u202C\n\f"_s << QStringList{};
    QTest::newRow("a word broken in two")
        << QStringList{u"بكالوريوس"_s, u"الرياض"_s} << u"بكالور يوس من الرياض"_s
        << QStringList{u"بكالوريوس"_s};
    QTest::newRow("a word inside a longer one is not whole")
        << QStringList{u"Sara"_s, u"Mahmoud"_s} << u"SaraMahmoud"_s
        << QStringList{u"Sara"_s, u"Mahmoud"_s};
    QTest::newRow("named once, in the CV's order")
        << QStringList{u"Widgets"_s, u"b"_s, u"Widgets"_s, u"Qt"_s} << u"Qt QML"_s
        << QStringList{u"Widgets"_s, u"b"_s};
    QTest::newRow("a tatweel in the text only")
        << QStringList{u"علي"_s} << u"عـلي"_s << QStringList{};
}

void TestParserWords::wordsNotIn() {
    QFETCH(QStringList, words);
    QFETCH(QString, text);
    QFETCH(QStringList, missing);
    QCOMPARE(cv::html::wordsNotIn(words, text), missing);
}

QTEST_GUILESS_MAIN(TestParserWords)
#include "tst_export_parser_words.moc"
