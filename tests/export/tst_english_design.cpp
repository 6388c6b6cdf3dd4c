// Tests of design 5, the English twin of design 4: whole pages against the
// expected pages of data/ (an Arabic CV, only a name, a CV written in
// English; written by data/make_expected_one_column_pages.py), the English headings and labels in
// their order, the English level and the marital status as English words, the direction each value
// is isolated in on a left-to-right page, escaping in every field, and the
// page's file.
#include "export/html_export.h"
#include "export/one_column_design.h"
#include "export/page_designs.h"
#include "store/cv_catalogue.h"
#include "support/page_parts.h"
#include "support/test_support.h"

#include <QTest>

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::headingsOf;
using cvtest::labelsOf;
using cvtest::loadFixture;
using cvtest::screenWithName;

class TestEnglishDesign : public QObject {
    Q_OBJECT

private slots:
    void pageMatchesExpected_data();
    void pageMatchesExpected();

    void headingsAndLabelsAreEnglish();
    void englishLevelInEnglish_data();
    void englishLevelInEnglish();
    void maritalStatusInEnglish_data();
    void maritalStatusInEnglish();

    void valueIsIsolatedInItsDirection_data();
    void valueIsIsolatedInItsDirection();
    void everyFieldIsEscaped();

    void bytesAreTheTextInUtf8();
    void englishPagePath();
    void isUsableEnglishFileName_data();
    void isUsableEnglishFileName();
};

void TestEnglishDesign::pageMatchesExpected_data() {
    QTest::addColumn<QString>("fixture");
    for (const QString& fixture : {u"english_cv"_s, u"full_cv"_s, u"empty_cv"_s})
        QTest::newRow(qPrintable(fixture)) << fixture;
}

void TestEnglishDesign::pageMatchesExpected() {
    QFETCH(QString, fixture);
    const QString page = englishPage(loadFixture(fixture + u".fields"_s));
    const QString expected = cvtest::readUtf8File(fixture + u"_design5.html"_s);
    const QStringList actualLines = page.split(u'\n');
    const QStringList expectedLines = expected.split(u'\n');
    const QString difference = cvtest::compareLines(actualLines, expectedLines);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A full CV: every section and label, in English, in the order an English
// CV reads.
void TestEnglishDesign::headingsAndLabelsAreEnglish() {
    const QString page = englishPage(loadFixture(u"full_cv.fields"_s));
    QVERIFY(page.startsWith(u"<!DOCTYPE html>\n<html lang=\"en\" dir=\"ltr\">\n"_s));
    QVERIFY(page.contains(u"\n<title>علي أحمد: Ali Ahmad – Curriculum Vitae</title>\n"_s));
    QCOMPARE(headingsOf(page),
             (QStringList{u"Objective"_s, u"Experience"_s, u"Education"_s, u"Certificates"_s,
                          u"Skills"_s, u"Languages"_s, u"Awards"_s, u"Personal details"_s,
                          u"Interests"_s, u"References"_s}));
    QCOMPARE(labelsOf(page),
             (QStringList{u"Telephone"_s, u"Mobile"_s, u"Email"_s, u"Fax"_s, u"Pager"_s,
                          u"Mother tongue"_s, u"English"_s, u"Other languages"_s,
                          u"Marital status"_s, u"Nationality"_s, u"Date of birth"_s,
                          u"Place of birth"_s, u"Telephone"_s, u"Telephone"_s}));
    // The one heading, and no Arabic word of the window's captions.
    QCOMPARE(page.count(u"<h1>"_s), 1);
    for (const QString& caption : {u"الهدف"_s, u"اللغات"_s, u"رقم الهاتف"_s, u"السيرة الذاتية"_s})
        QVERIFY2(!page.contains(caption), qPrintable(caption));
}

void TestEnglishDesign::englishLevelInEnglish_data() {
    QTest::addColumn<int>("option"); // the option set; -1 for none
    QTest::addColumn<QString>("shown");
    QTest::newRow("ضعيف") << 0 << u"Basic"_s;
    QTest::newRow("جيد") << 1 << u"Good"_s;
    QTest::newRow("جيد جداً") << 2 << u"Very good"_s;
    QTest::newRow("ممتاز") << 3 << u"Excellent"_s;
    // As the window reads it: the first option, as in design 4.
    QTest::newRow("none set") << -1 << u"Basic"_s;
}

void TestEnglishDesign::englishLevelInEnglish() {
    QFETCH(int, option);
    QFETCH(QString, shown);
    cv::CvScreen screen = screenWithName(u"Sara"_s);
    for (int i = 0; i < cv::kOptionCount; ++i)
        screen.option[i] = i == option;
    const QString line =
        u"<li><span class=\"label\">English:</span> <bdi dir=\"ltr\">"_s + shown + u"</bdi></li>"_s;
    QVERIFY2(englishPage(screen).split(u'\n').contains(line), qPrintable(englishPage(screen)));
}

void TestEnglishDesign::maritalStatusInEnglish_data() {
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<QString>("shown"); // empty: no label
    QTest::newRow("blank item") << 0 << QString();
    QTest::newRow("أعزب") << 1 << u"Single"_s;
    QTest::newRow("متزوج") << 2 << u"Married"_s;
}

void TestEnglishDesign::maritalStatusInEnglish() {
    QFETCH(int, comboIndex);
    QFETCH(QString, shown);
    cv::CvScreen screen = screenWithName(u"Sara"_s);
    screen.comboIndex = comboIndex;
    screen.comboText = cv::comboItemText(comboIndex);
    const QString page = englishPage(screen);
    if (shown.isEmpty()) {
        QVERIFY(!labelsOf(page).contains(u"Marital status"_s));
        QVERIFY(!headingsOf(page).contains(u"Personal details"_s));
        return;
    }
    QVERIFY2(page.split(u'\n').contains(u"<li><span class=\"label\">Marital status:</span> "
                                        u"<bdi dir=\"ltr\">"_s +
                                        shown + u"</bdi></li>"_s),
             qPrintable(page));
}

void TestEnglishDesign::valueIsIsolatedInItsDirection_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // a whole line of the page
    QTest::newRow("English value") << cv::kExperienceFields[0] << u"Analyst at STC 2019-2023"_s
                                   << u"<li><bdi dir=\"ltr\">Analyst at STC 2019-2023</bdi></li>"_s;
    QTest::newRow("Arabic value, right to left")
        << cv::kHobbyFields[0] << u"القراءة"_s << u"<li><bdi dir=\"rtl\">القراءة</bdi></li>"_s;
    QTest::newRow("Latin inside an Arabic value")
        << cv::kSkillsField << u"برمجة C++"_s
        << u"<p><bdi dir=\"rtl\">برمجة <bdi dir=\"ltr\">C++</bdi></bdi></p>"_s;
    QTest::newRow("Arabic owner name") << cv::kOwnerNameField << u"سارة الخالدي"_s
                                       << u"<h1><bdi dir=\"rtl\">سارة الخالدي</bdi></h1>"_s;
    QTest::newRow("telephone") << cv::kTelephoneField << u"011-4567890"_s
                               << u"<li><span class=\"label\">Telephone:</span> "
                                  u"<bdi dir=\"ltr\">011-4567890</bdi></li>"_s;
    QTest::newRow("e-mail with an Arabic note, left to right")
        << cv::kEmailField << u"sara@example.com (شخصي)"_s
        << u"<li><span class=\"label\">Email:</span> "
           u"<bdi dir=\"ltr\">sara@example.com (شخصي)</bdi></li>"_s;
    QTest::newRow("referee's telephone")
        << cv::kReferee1TelephoneField << u"0505 118 742"_s
        << u"<li><span class=\"label\">Telephone:</span> <bdi dir=\"ltr\">0505 118 742</bdi></li>"_s;
    // A labelled value read right to left ends with a left-to-right mark,
    // so that a text tool reading the PDF keeps it apart from the next label.
    QTest::newRow("Arabic nationality")
        << cv::kNationalityField << u"سعودية"_s
        << u"<li><span class=\"label\">Nationality:</span> <bdi dir=\"rtl\">سعودية</bdi>&lrm;</li>"_s;
    QTest::newRow("Latin nationality")
        << cv::kNationalityField << u"Saudi"_s
        << u"<li><span class=\"label\">Nationality:</span> <bdi dir=\"ltr\">Saudi</bdi></li>"_s;
    QTest::newRow("Arabic date of birth")
        << cv::kBirthDateField << u"1990/05/14 م"_s
        << u"<li><span class=\"label\">Date of birth:</span> <bdi dir=\"rtl\">1990/05/14 م</bdi>&lrm;</li>"_s;
    QTest::newRow("Arabic place of birth, Latin inside")
        << cv::kBirthPlaceField << u"جدة Jeddah"_s
        << u"<li><span class=\"label\">Place of birth:</span> <bdi dir=\"rtl\">جدة <bdi "
           u"dir=\"ltr\">Jeddah</bdi></bdi>&lrm;</li>"_s;
}

void TestEnglishDesign::valueIsIsolatedInItsDirection() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    cv::CvScreen screen = screenWithName(u"Sara"_s);
    screen.text[field] = typed;
    const QStringList lines = englishPage(screen).split(u'\n');
    QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));
}

void TestEnglishDesign::everyFieldIsEscaped() {
    const QString typed = u"<b>\"A&B\"</b>\r\nx"_s;
    const QString shown = u"&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt;  x"_s;
    for (int k = 0; k < cv::kTextFieldCount; ++k) {
        cv::CvScreen screen = screenWithName(u"Sara"_s);
        screen.text[k] = typed;
        const QString page = englishPage(screen);
        // The owner name is the title and the heading.
        QCOMPARE(page.count(shown), k == cv::kOwnerNameField ? 2 : 1);
        QVERIFY(!page.contains(u"<b>"_s));
        QVERIFY(!page.contains(u'\r'));
    }
}

void TestEnglishDesign::bytesAreTheTextInUtf8() {
    const cv::CvScreen screen = loadFixture(u"english_cv.fields"_s);
    const QByteArray bytes = englishBytes(screen);
    QVERIFY(bytes.startsWith("<!DOCTYPE html>\n"));
    QVERIFY(bytes.contains("<meta charset=\"utf-8\">\n"));
    QCOMPARE(QString::fromUtf8(bytes), englishPage(screen));
}

void TestEnglishDesign::englishPagePath() {
    QCOMPARE(cv::html::pagePath(u"/cv"_s, *cv::html::findPageDesign(5),
                                screenWithName(u"  Sara  Khalid "_s)),
             u"/cv/Sara  Khalid5.HTM"_s);
}

void TestEnglishDesign::isUsableEnglishFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");
    QTest::newRow("Latin name") << u"Sara Khalid"_s << true;
    QTest::newRow("slash") << u"Sara/Khalid"_s << false;
    QTest::newRow("243 Latin + ending: 248 bytes") << QString(243, u'a') << true;
    QTest::newRow("244 Latin + ending: 249 bytes") << QString(244, u'a') << false;
}

void TestEnglishDesign::isUsableEnglishFileName() {
    QFETCH(QString, name);
    QFETCH(bool, usable);
    QCOMPARE(cv::html::findPageDesign(5)->isUsableName(name), usable);
}

QTEST_GUILESS_MAIN(TestEnglishDesign)
#include "tst_english_design.moc"
