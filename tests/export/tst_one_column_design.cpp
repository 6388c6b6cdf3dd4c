// Tests of design 4, the page of the command-line tool: whole pages of a full
// CV and of a CV with only a name against the expected pages in data/
// (written by data/make_expected_one_column_pages.py), the direction each kind of value is isolated
// in, escaping and line breaks in every field, labels and sections left out when empty, the UTF-8
// bytes, and the page's path and file-name rule.
#include "export/html_export.h"
#include "export/one_column_design.h"
#include "export/page_designs.h"
#include "store/cv_catalogue.h"
#include "support/page_parts.h"
#include "support/test_support.h"

#include <QTest>

#include <functional>

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::headingsOf;
using cvtest::labelsOf;
using cvtest::loadFixture;
using cvtest::screenWithName;

using ScreenEdit = std::function<void(cv::CvScreen&)>;
Q_DECLARE_METATYPE(ScreenEdit)

namespace {

// The lines of the page between "<body>" and "</body>".
QStringList bodyLines(const QString& page) {
    const QStringList lines = page.split(u'\n');
    const qsizetype first = lines.indexOf(u"<body>"_s);
    const qsizetype last = lines.indexOf(u"</body>"_s);
    if (first < 0 || last < first)
        return {};
    return lines.mid(first + 1, last - first - 1);
}

} // namespace

class TestOneColumnDesign : public QObject {
    Q_OBJECT

private slots:
    void pageMatchesExpected_data();
    void pageMatchesExpected();

    void valueIsIsolatedInItsDirection_data();
    void valueIsIsolatedInItsDirection();

    void textIsEscapedAndKeptOnItsLine_data();
    void textIsEscapedAndKeptOnItsLine();

    void emptyLabelsAndSectionsAreLeftOut_data();
    void emptyLabelsAndSectionsAreLeftOut();

    void bytesAreTheTextInUtf8();

    void oneColumnPagePath_data();
    void oneColumnPagePath();
    void isUsableOneColumnFileName_data();
    void isUsableOneColumnFileName();
};

void TestOneColumnDesign::pageMatchesExpected_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("full CV") << u"full_cv.fields"_s << u"full_cv_design4.html"_s;
    QTest::newRow("only a name") << u"empty_cv.fields"_s << u"empty_cv_design4.html"_s;
}

void TestOneColumnDesign::pageMatchesExpected() {
    QFETCH(QString, fixture);
    QFETCH(QString, expectedFile);

    const QString page = oneColumnPage(loadFixture(fixture));
    const QString expected = cvtest::readUtf8File(expectedFile);
    QVERIFY(!expected.contains(u'\r'));
    QVERIFY(page.endsWith(u"</html>\n"_s));
    QVERIFY(!page.contains(u'\r'));

    const QStringList actualLines = page.split(u'\n');
    const QStringList expectedLines = expected.split(u'\n');
    const QString difference = cvtest::compareLines(actualLines, expectedLines);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestOneColumnDesign::valueIsIsolatedInItsDirection_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // a whole line of the page

    // Contact numbers and the e-mail read left to right whatever they hold:
    // after Arabic letters a browser would show "012-6654210" as
    // "6654210-012" and "0503 772 145" as "145 772 0503".
    QTest::newRow("telephone with dashes")
        << 3 << u"012-6654210"_s
        << u"<li><span class=\"label\">رقم الهاتف:</span> <bdi dir=\"ltr\">012-6654210</bdi></li>"_s;
    QTest::newRow("mobile with spaces")
        << 32 << u"0503 772 145"_s
        << u"<li><span class=\"label\">رقم الجوال:</span> <bdi dir=\"ltr\">0503 772 145</bdi></li>"_s;
    QTest::newRow("fax with a slash")
        << 4 << u"012/6654211"_s
        << u"<li><span class=\"label\">رقم الفاكس:</span> <bdi dir=\"ltr\">012/6654211</bdi></li>"_s;
    QTest::newRow("pager with a slash and a dash")
        << 7 << u"0555/123-456"_s
        << u"<li><span class=\"label\">النداء الآلي:</span> <bdi dir=\"ltr\">0555/123-456</bdi></li>"_s;
    QTest::newRow("first referee's telephone")
        << 28 << u"0505 118 742"_s
        << u"<li><span class=\"label\">رقم الهاتف:</span> <bdi dir=\"ltr\">0505 118 742</bdi></li>"_s;
    QTest::newRow("second referee's telephone")
        << 30 << u"0554-301-669"_s
        << u"<li><span class=\"label\">رقم الهاتف:</span> <bdi dir=\"ltr\">0554-301-669</bdi></li>"_s;
    QTest::newRow("e-mail") << 5 << u"yousef.alharthi@example.com"_s
                            << u"<li><span class=\"label\">البريد الإلكتروني:</span> "
                               u"<bdi dir=\"ltr\">yousef.alharthi@example.com</bdi></li>"_s;
    QTest::newRow("e-mail with an Arabic note")
        << 5 << u"ali@example.com (شخصي)"_s
        << u"<li><span class=\"label\">البريد الإلكتروني:</span> "
           u"<bdi dir=\"ltr\">ali@example.com (شخصي)</bdi></li>"_s;

    // Other values: right to left when they hold an Arabic letter, each
    // Latin run isolated left to right inside; left to right otherwise.
    QTest::newRow("Latin run inside Arabic")
        << 17 << u"مبرمج في شركة STC منذ 2012"_s
        << u"<li><bdi dir=\"rtl\">مبرمج في شركة <bdi dir=\"ltr\">STC</bdi> منذ 2012</bdi></li>"_s;
    QTest::newRow("Latin words and digits at the end")
        << 17 << u"مبرمج STC Developer 2012-2016"_s
        << u"<li><bdi dir=\"rtl\">مبرمج <bdi dir=\"ltr\">STC Developer 2012-2016</bdi></bdi></li>"_s;
    QTest::newRow("signs at the end of a run stay with it")
        << 19 << u"برمجة C++"_s
        << u"<p><bdi dir=\"rtl\">برمجة <bdi dir=\"ltr\">C++</bdi></bdi></p>"_s;
    QTest::newRow("signs on both sides, two runs")
        << 19 << u"برمجة C# و.NET"_s
        << u"<p><bdi dir=\"rtl\">برمجة <bdi dir=\"ltr\">C#</bdi> و<bdi dir=\"ltr\">.NET</bdi></bdi></p>"_s;
    QTest::newRow("escaped signs in a run")
        << 19 << u"برمجة C++ & Qt <Widgets>"_s
        << u"<p><bdi dir=\"rtl\">برمجة <bdi dir=\"ltr\">C++ &amp; Qt &lt;Widgets&gt;</bdi></bdi></p>"_s;
    QTest::newRow("a clause mark after a run ends the Arabic line")
        << 23 << u"الشطرنج Chess:"_s
        << u"<li><bdi dir=\"rtl\">الشطرنج <bdi dir=\"ltr\">Chess</bdi>:</bdi></li>"_s;
    QTest::newRow("a full stop after a run ends the Arabic line")
        << 24 << u"العمل في STC."_s
        << u"<p><bdi dir=\"rtl\">العمل في <bdi dir=\"ltr\">STC</bdi>.</bdi></p>"_s;
    QTest::newRow("a Latin letter right after an Arabic one")
        << 17 << u"مبرمج في الSTC"_s
        << u"<li><bdi dir=\"rtl\">مبرمج في ال<bdi dir=\"ltr\">STC</bdi></bdi></li>"_s;
    QTest::newRow("Latin first keeps the typed order")
        << 15 << u"CCNA شهادة سيسكو"_s
        << u"<li><bdi dir=\"rtl\"><bdi dir=\"ltr\">CCNA</bdi> شهادة سيسكو</bdi></li>"_s;
    QTest::newRow("combining accent stays in the run")
        << 10 << u"باريس Pe\u0301ronne"_s
        << u"<li><span class=\"label\">مكان الميلاد:</span> "
           u"<bdi dir=\"rtl\">باريس <bdi dir=\"ltr\">Pe\u0301ronne</bdi></bdi></li>"_s;
    QTest::newRow("Latin in a labelled value")
        << 8 << u"سعودي Saudi"_s
        << u"<li><span class=\"label\">الجنسية:</span> "
           u"<bdi dir=\"rtl\">سعودي <bdi dir=\"ltr\">Saudi</bdi></bdi></li>"_s;
    QTest::newRow("Latin in the owner name")
        << 6 << u"يوسف Yousef"_s
        << u"<h1><bdi dir=\"rtl\">يوسف <bdi dir=\"ltr\">Yousef</bdi></bdi></h1>"_s;
    QTest::newRow("Latin alone") << 19 << u"Qt <Widgets>"_s
                                 << u"<p><bdi dir=\"ltr\">Qt &lt;Widgets&gt;</bdi></p>"_s;
    QTest::newRow("digits and signs alone")
        << 17 << u"2012 - 2016"_s << u"<li><bdi dir=\"ltr\">2012 - 2016</bdi></li>"_s;
    QTest::newRow("a date with an Arabic letter")
        << 9 << u"1990/05/14 م"_s
        << u"<li><span class=\"label\">تاريخ الميلاد:</span> <bdi dir=\"rtl\">1990/05/14 م</bdi></li>"_s;
}

void TestOneColumnDesign::valueIsIsolatedInItsDirection() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    cv::CvScreen screen = screenWithName(u"سارة"_s);
    screen.text[field] = typed;
    const QStringList lines = oneColumnPage(screen).split(u'\n');
    QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));
}

void TestOneColumnDesign::textIsEscapedAndKeptOnItsLine_data() {
    QTest::addColumn<ScreenEdit>("edit");
    QTest::addColumn<int>("occurrences");

    // Markup, quotes and a CR LF inside Arabic text.
    static const QString kTyped = u"علي <b>\"A&B\"</b>\r\nx"_s;
    for (int k = 0; k < cv::kTextFieldCount; ++k) {
        // The owner name is the title and the heading.
        const int occurrences = k == cv::kOwnerNameField ? 2 : 1;
        QTest::addRow("Text1(%d)", k)
            << ScreenEdit([k](cv::CvScreen& s) { s.text[k] = kTyped; }) << occurrences;
    }
    QTest::newRow("marital status") << ScreenEdit([](cv::CvScreen& s) {
        s.comboIndex = 2;
        s.comboText = kTyped;
    }) << 1;
    QTest::newRow("English level")
        << ScreenEdit([](cv::CvScreen& s) { s.optionCaption[s.englishLevel()] = kTyped; }) << 1;
}

void TestOneColumnDesign::textIsEscapedAndKeptOnItsLine() {
    QFETCH(ScreenEdit, edit);
    QFETCH(int, occurrences);
    cv::CvScreen screen = screenWithName(u"سارة"_s);
    edit(screen);
    const QString page = oneColumnPage(screen);

    // Each control character one space; the Latin run isolated as a whole.
    const QString shown = u"&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;  x"_s;
    QCOMPARE(page.count(shown), occurrences);
    QCOMPARE(page.count(u"<b>"_s), 0);
    QVERIFY(!page.contains(u"\"A&B"_s));
    QVERIFY(!page.contains(u'\r'));
    // Every line of the body is whole markup.
    for (const QString& line : bodyLines(page)) {
        QVERIFY2(line.startsWith(u'<') && line.endsWith(u'>'), qPrintable(line));
        QCOMPARE(line.count(u'<'), line.count(u'>'));
    }
}

void TestOneColumnDesign::emptyLabelsAndSectionsAreLeftOut_data() {
    QTest::addColumn<ScreenEdit>("edit");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("present"); // pieces of the page

    const QString english = u"اللغة الإنجليزية"_s;
    const QString languages = u"اللغات"_s;

    QTest::newRow("only a name") << ScreenEdit([](cv::CvScreen&) {}) << QStringList{languages}
                                 << QStringList{english}
                                 << QStringList{
                                        u"\n<h1><bdi dir=\"rtl\">سارة</bdi></h1>\n</header>\n"_s};
    QTest::newRow("spaces, tatweels and control characters are empty")
        << ScreenEdit([](cv::CvScreen& s) {
               const QString blanks[] = {u"   "_s, u" ـــ "_s, u" \r\n "_s, u"\t"_s};
               for (int k = 0; k < cv::kTextFieldCount; ++k) {
                   if (k != cv::kOwnerNameField)
                       s.text[k] = blanks[k % 4];
               }
           })
        << QStringList{languages} << QStringList{english}
        << QStringList{u"\n<h1><bdi dir=\"rtl\">سارة</bdi></h1>\n</header>\n"_s};
    QTest::newRow("one line of a list")
        << ScreenEdit([](cv::CvScreen& s) { s.text[13] = u"الثانوية العامة"_s; })
        << QStringList{u"المستوى التعليمي"_s, languages} << QStringList{english}
        << QStringList{u"\n<ul>\n<li><bdi dir=\"rtl\">الثانوية العامة</bdi></li>\n</ul>\n"_s};
    QTest::newRow("marital status chosen") << ScreenEdit([](cv::CvScreen& s) {
        s.comboIndex = 1;
        s.comboText = cv::comboItemText(1);
    }) << QStringList{languages, u"معلومات شخصية"_s}
                                           << QStringList{english, u"الحالة الإجتماعية"_s}
                                           << QStringList{};
    QTest::newRow("one personal item")
        << ScreenEdit([](cv::CvScreen& s) { s.text[10] = u"الطائف"_s; })
        << QStringList{languages, u"معلومات شخصية"_s} << QStringList{english, u"مكان الميلاد"_s}
        << QStringList{};
    QTest::newRow("fax only in the contact line")
        << ScreenEdit([](cv::CvScreen& s) { s.text[4] = u"012 6654211"_s; })
        << QStringList{languages} << QStringList{u"رقم الفاكس"_s, english}
        << QStringList{u"\n<ul class=\"contact\">\n<li><span class=\"label\">رقم الفاكس:</span> "
                       u"<bdi dir=\"ltr\">012 6654211</bdi></li>\n</ul>\n"_s};
    QTest::newRow("third address line only")
        << ScreenEdit([](cv::CvScreen& s) { s.text[2] = u"جدة"_s; }) << QStringList{languages}
        << QStringList{english}
        << QStringList{u"\n<p class=\"address\"><bdi dir=\"rtl\">جدة</bdi></p>\n"_s};
    QTest::newRow("referee without a telephone")
        << ScreenEdit([](cv::CvScreen& s) { s.text[29] = u"د. سامي"_s; })
        << QStringList{languages, u"المعرفين"_s} << QStringList{english}
        << QStringList{u"\n<li><bdi dir=\"rtl\">د. سامي</bdi></li>\n"_s};
    QTest::newRow("referee's telephone without a name")
        << ScreenEdit([](cv::CvScreen& s) { s.text[28] = u"0505 118 742"_s; })
        << QStringList{languages, u"المعرفين"_s} << QStringList{english, u"رقم الهاتف"_s}
        << QStringList{};
    QTest::newRow("no caption for the English level")
        << ScreenEdit([](cv::CvScreen& s) { s.optionCaption.fill(u" "_s); }) << QStringList{}
        << QStringList{} << QStringList{};
}

void TestOneColumnDesign::emptyLabelsAndSectionsAreLeftOut() {
    QFETCH(ScreenEdit, edit);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, present);
    cv::CvScreen screen = screenWithName(u"سارة"_s);
    edit(screen);
    const QString page = oneColumnPage(screen);

    QCOMPARE(headingsOf(page), headings);
    QCOMPARE(labelsOf(page), labels);
    for (const QString& piece : present)
        QVERIFY2(page.contains(piece), qPrintable(piece));
    // Each section is a heading followed by at least one entry.
    QCOMPARE(page.count(u"<section>"_s), headings.size());
    QVERIFY(!page.contains(u"<ul>\n</ul>"_s));
    QVERIFY(!page.contains(u"<ul class=\"pairs\">\n</ul>"_s));
    QVERIFY(!page.contains(u"<ul class=\"contact\">\n</ul>"_s));
    QVERIFY(!page.contains(u"<p class=\"address\"></p>"_s));
    QVERIFY(!page.contains(u"<bdi dir=\"rtl\"></bdi>"_s));
    QVERIFY(!page.contains(u"<bdi dir=\"ltr\"></bdi>"_s));
}

void TestOneColumnDesign::bytesAreTheTextInUtf8() {
    const cv::CvScreen screen = loadFixture(u"full_cv.fields"_s);
    const QByteArray bytes = oneColumnBytes(screen);
    QCOMPARE(bytes, oneColumnPage(screen).toUtf8());
    QVERIFY(bytes.startsWith("<!DOCTYPE html>\n")); // no byte-order mark
    QVERIFY(bytes.contains("<meta charset=\"utf-8\">\n"));
    // The book emoji of the fixture as its four UTF-8 bytes, not a reference.
    QVERIFY(bytes.contains("\xF0\x9F\x93\x9A"));
    QVERIFY(!bytes.contains("&#"));
    QCOMPARE(QString::fromUtf8(bytes), oneColumnPage(screen));
}

void TestOneColumnDesign::oneColumnPagePath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("trimmed name, inner spaces kept")
        << u"/cv"_s << u"  Ali  Ahmad  "_s << u"/cv/Ali  Ahmad4.HTM"_s;
    QTest::newRow("Arabic name, folder with separator")
        << u"/home/u/cv/"_s << u"علي أحمد"_s << u"/home/u/cv/علي أحمد4.HTM"_s;
    QTest::newRow("drive root, single backslash") << u"C:\\"_s << u"Sara"_s << u"C:\\Sara4.HTM"_s;
    QTest::newRow("root") << u"/"_s << u"Sara"_s << u"/Sara4.HTM"_s;
    QTest::newRow("tatweel and colon kept") << u"/cv"_s << u"عـلي:"_s << u"/cv/عـلي:4.HTM"_s;
}

void TestOneColumnDesign::oneColumnPagePath() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(cv::html::pagePath(folder, *cv::html::findPageDesign(4), screenWithName(name)), path);
}

void TestOneColumnDesign::isUsableOneColumnFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");
    QTest::newRow("Arabic name") << u"علي أحمد"_s << true;
    QTest::newRow("spaces around") << u"  Ali  "_s << true;
    QTest::newRow("slash") << u"Ali/Ahmad"_s << false;
    QTest::newRow("backslash") << u"Ali\\Ahmad"_s << false;
    QTest::newRow("NUL") << QString(u"Ali"_s + QChar(0) + u"x"_s) << false;
    QTest::newRow("two dots with spaces") << u"  ..  "_s << false;
    // 248 bytes at most: "4.HTM" is as long as the other endings.
    QTest::newRow("243 Latin + ending: 248 bytes") << QString(243, u'a') << true;
    QTest::newRow("244 Latin + ending: 249 bytes") << QString(244, u'a') << false;
    QTest::newRow("121 Arabic + ending: 247 bytes") << QString(121, u'م') << true;
    QTest::newRow("122 Arabic + ending: 249 bytes") << QString(122, u'م') << false;
}

void TestOneColumnDesign::isUsableOneColumnFileName() {
    QFETCH(QString, name);
    QFETCH(bool, usable);
    QCOMPARE(cv::html::findPageDesign(4)->isUsableName(name), usable);
    // One rule with the other designs.
    QCOMPARE(cv::html::findPageDesign(1)->isUsableName(name), usable);
}

QTEST_GUILESS_MAIN(TestOneColumnDesign)
#include "tst_one_column_design.moc"
