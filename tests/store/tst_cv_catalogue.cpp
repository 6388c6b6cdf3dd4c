// Tests of the CV field catalogue: numeric fields and the captions
// that the window shows and the exported pages print.
#include "store/cv_catalogue.h"
#include "support/test_support.h"

#include <QTest>

using cvtest::u16;

class TestCvCatalogue : public QObject {
    Q_OBJECT

private slots:
    void numericFields();
    void numericFieldAccepts_data();
    void numericFieldAccepts();
    void cvLabCaption_data();
    void cvLabCaption();
    void listsAndTabs();
    void fieldCaption_data();
    void fieldCaption();
    void spokenCaption_data();
    void spokenCaption();
    void fieldNameInMessages_data();
    void fieldNameInMessages();
};

void TestCvCatalogue::numericFields() {
    const QList<int> numeric{3, 4, 7, 28, 30, 32};
    for (int k = -1; k <= cv::kTextFieldCount; ++k)
        QCOMPARE(cv::isNumericField(k), numeric.contains(k));
}

void TestCvCatalogue::numericFieldAccepts_data() {
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("0") << QChar(u'0') << true;
    QTest::newRow("9") << QChar(u'9') << true;
    QTest::newRow("slash") << QChar(u'/') << true;
    QTest::newRow("hyphen") << QChar(u'-') << true;
    QTest::newRow("space") << QChar(u' ') << true;
    // The neighbours of the accepted ranges in ASCII.
    QTest::newRow("full stop") << QChar(u'.') << false;
    QTest::newRow("colon") << QChar(u':') << false;
    QTest::newRow("comma") << QChar(u',') << false;
    QTest::newRow("plus") << QChar(u'+') << false;
    QTest::newRow("letter") << QChar(u'a') << false;
    QTest::newRow("tab") << QChar(u'\t') << false;
    QTest::newRow("backspace") << QChar(8) << false;
    QTest::newRow("arabic-indic digit") << QChar(0x0661) << false;
    QTest::newRow("fullwidth digit") << QChar(0xff11) << false;
}

void TestCvCatalogue::numericFieldAccepts() {
    QFETCH(QChar, c);
    QFETCH(bool, accepted);
    QCOMPARE(cv::numericFieldAccepts(c), accepted);
}

void TestCvCatalogue::cvLabCaption_data() {
    QTest::addColumn<int>("j");
    QTest::addColumn<QString>("caption");

    // Tatweels and spaces exactly as shown on screen.
    const char16_t* captions[cv::kCvLabCount] = {
        u"رقم الهاتف :",
        u"رقم الفاكس:",
        u"البريد الإلكتروني:",
        u"معلومات شخصية",
        u"الحالة الإجتماعية:",
        u"الجنسيــــــــــــة:",
        u"تاريخ الميلاد :",
        u"مكـــان الميـــلاد:",
        u"المستـــوى التعليمي:",
        u"المؤهــــلات العلمية:",
        u"الخبــــرات العملـية:",
        u"المهارات المكتسبة:",
        u"اللغـــــــــــــــة الأم:",
        u"الهـــــــوايات :",
        u"الــهــــــــــــــدف:",
        u"الجوائز المسلمـــه:",
        u"المعرفين:",
        u"اللغـــة الإنجليـــزية:",
        u"لغــــــات أخــــرى:",
        u"رقم الجـوال:",
        u"النـداء الآلي:",
        u"اسم المعرف",
        u"رقم الهاتف",
    };
    for (int j = 0; j < cv::kCvLabCount; ++j)
        QTest::addRow("CVLab(%d)", j) << j << u16(captions[j]);
    QTest::newRow("below range") << -1 << QString();
    QTest::newRow("above range") << cv::kCvLabCount << QString();
}

void TestCvCatalogue::cvLabCaption() {
    QFETCH(int, j);
    QFETCH(QString, caption);
    QCOMPARE(cv::cvLabCaption(j), caption);
}

void TestCvCatalogue::listsAndTabs() {
    QCOMPARE(cv::comboItemText(0), QStringLiteral(" "));
    QCOMPARE(cv::comboItemText(1), u16(u"أعزب"));
    QCOMPARE(cv::comboItemText(2), u16(u"متزوج"));
    QCOMPARE(cv::comboItemText(3), QString());

    QCOMPARE(cv::optionCaption(0), u16(u"ضعيف"));
    QCOMPARE(cv::optionCaption(1), u16(u"جيد"));
    QCOMPARE(cv::optionCaption(2), u16(u"جيد جداً"));
    QCOMPARE(cv::optionCaption(3), u16(u"ممتاز"));
    QCOMPARE(cv::optionCaption(4), QString());

    const QStringList tabs{u16(u"التصميم"), u16(u"العنوان"), u16(u"معلومات شخصية"),
                           u16(u"البيانات الأساسية"), u16(u"معلومات إضافية")};
    const QList<double> sizes{12, 12, 12, 9.75, 12};
    for (int page = 0; page < 5; ++page) {
        QCOMPARE(cv::tabCaption(page), tabs.at(page));
        QCOMPARE(cv::tabCaptionPointSize(page), sizes.at(page));
    }
    QCOMPARE(cv::tabCaption(5), QString());
    // The personal-data heading is the caption of tab 2.
    QCOMPARE(cv::cvLabCaption(3), cv::tabCaption(2));

    const QString heading = u16(u"إختر نوع التصميم لسيرتك الذاتية");
    QCOMPARE(cv::label1Caption(0), heading);
    QCOMPARE(cv::label1Caption(1), u16(u"العنوان :"));
    QCOMPARE(cv::label1Caption(2), u16(u"الاسم :"));
    QCOMPARE(cv::label1Caption(3), heading);
    QCOMPARE(cv::label1Caption(4), heading);
    QCOMPARE(cv::label1Caption(5), QString());
    QCOMPARE(cv::label1Caption(-1), QString());
}

void TestCvCatalogue::fieldCaption_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("caption");

    const QString address = u16(u"العنوان :");
    QTest::newRow("address line 1") << 0 << address;
    QTest::newRow("address line 3") << 2 << address;
    QTest::newRow("telephone") << 3 << cv::cvLabCaption(0);
    QTest::newRow("e-mail") << 5 << cv::cvLabCaption(2);
    QTest::newRow("owner name") << 6 << u16(u"الاسم :");
    QTest::newRow("pager") << 7 << cv::cvLabCaption(20);
    QTest::newRow("place of birth") << 10 << cv::cvLabCaption(7);
    QTest::newRow("education line 4") << 14 << cv::cvLabCaption(8);
    QTest::newRow("qualifications line 2") << 16 << cv::cvLabCaption(9);
    QTest::newRow("mother tongue") << 20 << cv::cvLabCaption(12);
    QTest::newRow("hobbies line 3") << 23 << cv::cvLabCaption(13);
    QTest::newRow("objective") << 24 << cv::cvLabCaption(14);
    QTest::newRow("referee 2 name") << 29 << cv::cvLabCaption(21);
    QTest::newRow("referee 2 telephone") << 30 << cv::cvLabCaption(22);
    QTest::newRow("other languages") << 31 << cv::cvLabCaption(18);
    QTest::newRow("mobile") << 32 << cv::cvLabCaption(19);
    QTest::newRow("out of range") << 33 << QString();
}

void TestCvCatalogue::fieldCaption() {
    QFETCH(int, k);
    QFETCH(QString, caption);
    QCOMPARE(cv::fieldCaption(k), caption);
}

void TestCvCatalogue::spokenCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("space before colon") << u16(u"رقم الهاتف :") << u16(u"رقم الهاتف");
    QTest::newRow("tatweels") << u16(u"الجنسيــــــــــــة:") << u16(u"الجنسية");
    QTest::newRow("tatweels in two words") << u16(u"مكـــان الميـــلاد:") << u16(u"مكان الميلاد");
    QTest::newRow("no colon") << u16(u"اسم المعرف") << u16(u"اسم المعرف");
}

void TestCvCatalogue::spokenCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    QCOMPARE(cv::spokenCaption(caption), spoken);
}

void TestCvCatalogue::fieldNameInMessages_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("name");
    QTest::newRow("a field of its own") << 8 << u16(u"الجنسية");
    QTest::newRow("owner name") << 6 << u16(u"الاسم");
    QTest::newRow("address line 1") << 0 << u16(u"العنوان (1)");
    QTest::newRow("address line 3") << 2 << u16(u"العنوان (3)");
    QTest::newRow("education line 4") << 14 << u16(u"المستوى التعليمي (4)");
    QTest::newRow("experience line 2") << 18 << u16(u"الخبرات العملية (2)");
    QTest::newRow("referee 1 name") << 27 << u16(u"اسم المعرف (1)");
    QTest::newRow("referee 2 name") << 29 << u16(u"اسم المعرف (2)");
    // The CV's own telephone and the referees' share the spoken caption.
    QTest::newRow("telephone") << 3 << u16(u"رقم الهاتف (1)");
    QTest::newRow("referee 1 telephone") << 28 << u16(u"رقم الهاتف (2)");
    QTest::newRow("referee 2 telephone") << 30 << u16(u"رقم الهاتف (3)");
    QTest::newRow("mobile") << 32 << u16(u"رقم الجوال");
    QTest::newRow("out of range") << 33 << QString();
}

// Each field's name in a message is its own: no two fields share one.
void TestCvCatalogue::fieldNameInMessages() {
    QFETCH(int, k);
    QFETCH(QString, name);
    QCOMPARE(cv::fieldNameInMessages(k), name);
    QStringList all;
    for (int field = 0; field < cv::kTextFieldCount; ++field)
        all << cv::fieldNameInMessages(field);
    QCOMPARE(all.removeDuplicates(), 0);
}

QTEST_GUILESS_MAIN(TestCvCatalogue)
#include "tst_cv_catalogue.moc"
