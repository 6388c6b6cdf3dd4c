// Tests of the pieces the exported pages are built from: caption cleaning,
// the head, rows and row runs, the entries, the contact blocks and the item
// lists of the designs.
#include "export/html_designs.h"
#include "export/html_pieces.h"
#include "export/page_lines.h"
#include "support/test_support.h"

#include <QTest>

#include <functional>

using namespace cv::html;
using namespace Qt::StringLiterals;
using cvtest::pageLines;
using cvtest::screenWithName;

namespace {

const QString kTatweel = QStringLiteral("\u0640");
const QString kSeparator = kRefereeSeparator.toString();

QStringList linesOf(const std::function<void(PageLines&)>& writer) {
    PageLines out;
    writer(out);
    const QStringList lines = pageLines(out.text());
    // The writer's own count must match the CR LF-ended lines it wrote; a
    // mismatch fails the test that asked for the lines.
    if (lines.size() != out.lineCount()) {
        QTest::qFail(qPrintable(QStringLiteral("line count %1 but %2 lines in the text")
                                    .arg(out.lineCount())
                                    .arg(lines.size())),
                     __FILE__, __LINE__);
    }
    return lines;
}

QString spaces(int n) {
    return QString(n, u' ');
}

// The item list of design 1 (shared by design 2) or design 3, as a list.
QStringList itemList(int design, const cv::CvScreen& screen) {
    QStringList list;
    if (design == 3) {
        for (const QString& s : designThreeItemList(screen))
            list << s;
    } else {
        for (const QString& s : designOneItemList(screen))
            list << s;
    }
    return list;
}

// A screen whose every field Text1(k) holds "f<k>".
cv::CvScreen screenWithNumberedFields() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        screen.text[k] = u"f"_s + QString::number(k);
    return screen;
}

// Text of the cell in row r (0..4), column c (0..2) of the top contact block.
QString topContactCell(const QStringList& block, int r, int c) {
    return block.value(2 + 17 * r + 1 + 5 * c + 3);
}

// Text of row r (0..2) of the end-of-page contact block.
QString endOfPageRow(const QStringList& block, int r) {
    return block.value(2 + 7 * r + 4);
}

} // namespace

class TestExportPieces : public QObject {
    Q_OBJECT

private slots:
    void pageLinesEndEveryLineWithCrLf();

    void removeMada_data();
    void removeMada();

    void headIsSeventeenLinesWithNameInTitle();
    void headScrollerText();
    void headDoesNotDependOnTheCv();

    void rowWriterLineCounts();
    void rowShapes();
    void tableStartEndAndRules();
    void rowRun_data();
    void rowRun();

    void entries_data();
    void entries();
    void refereeEntry_data();
    void refereeEntry();
    void englishLevelEntry_data();
    void englishLevelEntry();

    void topContactBlockWithEmptyFields();
    void topContactBlockWithFilledFields();
    void endOfPageContactBlockWithEmptyFields();
    void endOfPageContactBlockWithFilledFields();

    void sectionTitles_data();
    void sectionTitles();
    void itemListSlotsFromFields_data();
    void itemListSlotsFromFields();
    void itemListUnusedSlotsStayEmpty_data();
    void itemListUnusedSlotsStayEmpty();
    void itemListsReadCaptionsFromTheScreen();
};

void TestExportPieces::pageLinesEndEveryLineWithCrLf() {
    PageLines out(100);
    out.add(u"one"_s);
    out.add(u""_s);
    out.add({u"a"_s, u""_s, QStringLiteral("b"), u"c"_s});
    QCOMPARE(out.lineCount(), 3);
    QCOMPARE(out.text(), QStringLiteral("one\r\n\r\nabc\r\n"));
    QCOMPARE(out.takeText(), QStringLiteral("one\r\n\r\nabc\r\n"));
    QCOMPARE(out.text(), QString());
    QCOMPARE(out.lineCount(), 0);
}

void TestExportPieces::removeMada_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");

    // Captions of the window.
    QTest::newRow("nationality caption") << u"الجنسيــــــــــــة:"_s << u"الجنسية :"_s;
    QTest::newRow("place of birth caption") << u"مكـــان الميـــلاد:"_s << u"مكان الميلاد :"_s;
    QTest::newRow("space before the colon stays") << u"تاريخ الميلاد :"_s << u"تاريخ الميلاد  :"_s;
    QTest::newRow("fax caption") << u"رقم الفاكس:"_s << u"رقم الفاكس :"_s;
    QTest::newRow("no colon: unchanged") << u"معلومات شخصية"_s << u"معلومات شخصية"_s;
    QTest::newRow("colon appended") << u"معلومات شخصية:"_s << u"معلومات شخصية :"_s;
    QTest::newRow("hobbies caption") << u"الهـــــــوايات :"_s << u"الهوايات  :"_s;

    // A caption joined with its value.
    QTest::newRow("caption + value: inner colon kept")
        << u"الجنسيــــــــــــة: سعودي"_s << u"الجنسية: سعودي"_s;
    QTest::newRow("caption + empty value") << u"الجنسيــــــــــــة: "_s << u"الجنسية :"_s;
    QTest::newRow("caption + value ending in colon")
        << u"الجنسيــــــــــــة: Saudi:"_s << u"الجنسية: Saudi :"_s;

    // Edge cases.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only tatweels and spaces") << u"  ـــ ـ  ـ "_s << QString();
    QTest::newRow("colon alone") << u":"_s << u":"_s;
    QTest::newRow("colon between spaces") << u"   :  "_s << u":"_s;
    QTest::newRow("tatweel then colon") << u"ـ:"_s << u":"_s;
    QTest::newRow("two colons: second rewritten") << u"abc::"_s << u"abc: :"_s;
    QTest::newRow("colon then spaces") << u"abc:   "_s << u"abc :"_s;
    QTest::newRow("tatweel after the colon") << u"abc:ـــ"_s << u"abc :"_s;
    QTest::newRow("tatweels around the words") << u"ـabـc ـ dـ"_s << u"abc  d"_s;
    QTest::newRow("colon inside kept") << u"a:b"_s << u"a:b"_s;
    QTest::newRow("spaces trimmed") << u"   abc   "_s << u"abc"_s;
    QTest::newRow("tabs are not trimmed") << u"\tabc:\t"_s << u"\tabc:\t"_s;
    QTest::newRow("no-break space is not trimmed") << u"\u00A0abc:"_s << u"\u00A0abc :"_s;
    QTest::newRow("full-width colon is not rewritten") << u"abc\uFF1A"_s << u"abc\uFF1A"_s;
    QTest::newRow("many tatweels") << QString(kTatweel.repeated(200) + u"x:"_s) << u"x :"_s;
}

void TestExportPieces::removeMada() {
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    const QString before = text;
    QCOMPARE(Remove_Mada(text), cleaned);
    QCOMPARE(text, before);
}

void TestExportPieces::headIsSeventeenLinesWithNameInTitle() {
    const QString name = u"Ali <b>& علي"_s;
    const QStringList lines =
        linesOf([&](PageLines& out) { Write_Head_Informations_2html(out, name); });
    QCOMPARE(lines.size(), 17);
    // Joined to the prefix with no space, and not escaped.
    QCOMPARE(lines[0], u"<HTML><HEAD><TITLE>السيرة الذاتية لAli <b>& علي</TITLE>"_s);
    QCOMPARE(lines[3], u"<META content=Morvane.Generator name=ProgId></HEAD><body>"_s);
    QCOMPARE(lines.filter(u"</HEAD>"_s).size(), 1);
    QCOMPARE(lines.last(), u"// --></SCRIPT>"_s);
}

void TestExportPieces::headScrollerText() {
    const QStringList lines =
        linesOf([](PageLines& out) { Write_Head_Informations_2html(out, u"x"_s); });
    const QString english = spaces(6) + u"Welcome to our site CV Designer"_s + spaces(13);
    const QString arabic = spaces(3) + u"أهلاً وسهلاً بكم في موقعنا مصمم السيرة"_s + spaces(12);
    QCOMPARE(lines.value(5), u"var count = 0; var text = \""_s + english + arabic + u"\";"_s);
}

void TestExportPieces::headDoesNotDependOnTheCv() {
    const QStringList a =
        linesOf([](PageLines& out) { Write_Head_Informations_2html(out, u"علي أحمد"_s); });
    const QStringList b =
        linesOf([](PageLines& out) { Write_Head_Informations_2html(out, u"Sara"_s); });
    QVERIFY(a[0] != b[0]);
    QCOMPARE(a.mid(1), b.mid(1));
}

void TestExportPieces::rowWriterLineCounts() {
    QCOMPARE(linesOf(Html_Start_Tbl_Lin1).size(), 4);
    QCOMPARE(linesOf(Html_Start_Tbl_Lin2).size(), 5);
    QCOMPARE(linesOf(Html_End_Tbl_Lins).size(), 3);
}

void TestExportPieces::rowShapes() {
    const QStringList lin1 = linesOf(Html_Start_Tbl_Lin1);
    const QStringList lin2 = linesOf(Html_Start_Tbl_Lin2);
    const QStringList end = linesOf(Html_End_Tbl_Lins);

    const QStringList row = linesOf([](PageLines& out) { writeRow(out, u"C"_s, u"V"_s); });
    QCOMPARE(row, lin1 + QStringList{u"C"_s} + lin2 + QStringList{u"V"_s} + end);

    const QStringList emptyRow = linesOf([](PageLines& out) { writeRow(out, u""_s, u""_s); });
    QCOMPARE(emptyRow.size(), 14);
    QCOMPARE(emptyRow, lin1 + QStringList{QString()} + lin2 + QStringList{QString()} + end);

    const QStringList title = linesOf([](PageLines& out) { writeTitleRow(out, u"C"_s); });
    QCOMPARE(title, lin1 + QStringList{u"C"_s} + lin2 + end);

    const QStringList value = linesOf([](PageLines& out) { writeValueRow(out, u""_s); });
    QCOMPARE(value.size(), 13);
    QCOMPARE(value, lin1 + lin2 + QStringList{QString()} + end);
}

void TestExportPieces::tableStartEndAndRules() {
    const QStringList start = linesOf(writeTableStart);
    QCOMPARE(start.size(), 3);
    QVERIFY(start[2].startsWith(u" style="_s));
    QCOMPARE(linesOf(writeTableEnd), (QStringList{u"</table>"_s, u"</div>"_s}));
    QCOMPARE(linesOf(writeThinRule), QStringList{u"<hr size=1 width=\"100%\" align=center>"_s});
    QCOMPARE(linesOf(writeWhiteRule),
             QStringList{u"<hr color=#ffffff size=1 width=\"100%\" align=center>"_s});
}

void TestExportPieces::rowRun_data() {
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("captionSlots");

    QTest::newRow("(1, 8): four rows") << 58 << 1 << 8 << QList<int>{1, 3, 5, 7};
    QTest::newRow("(25, 26): one row") << 58 << 25 << 26 << QList<int>{25};
    QTest::newRow("(43, 48): three rows") << 58 << 43 << 48 << QList<int>{43, 45, 47};
    QTest::newRow("(55, 58) of 81 slots") << 81 << 55 << 58 << QList<int>{55, 57};
    QTest::newRow("(68, 73) of 81 slots") << 81 << 68 << 73 << QList<int>{68, 70, 72};
}

void TestExportPieces::rowRun() {
    QFETCH(int, slotCount);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, captionSlots);

    QList<QString> items(slotCount);
    for (int k = 0; k < slotCount; ++k)
        items[k] = u"slot "_s + QString::number(k);

    const QStringList run = linesOf([&](PageLines& out) {
        writeRowRun(out, std::span<const QString>(items.constData(), items.size()), first, last);
    });
    const QStringList expected = linesOf([&](PageLines& out) {
        for (int k : captionSlots)
            writeRow(out, items[k], items[k + 1]);
    });
    QCOMPARE(run.size(), 14 * int(captionSlots.size()));
    QCOMPARE(run, expected);
}

void TestExportPieces::entries_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("title: tatweels and colon")
        << u"title"_s << u"المؤهــــلات العلمية:"_s << QString() << u"المؤهلات العلمية :"_s;

    QTest::newRow("labelled: value follows after a space")
        << u"labelled"_s << u"الجنسيــــــــــــة:"_s << u"سعودي Saudi"_s
        << u"الجنسية: سعودي Saudi"_s;
    QTest::newRow("labelled: value trimmed")
        << u"labelled"_s << u"مكـــان الميـــلاد:"_s << u"  جدة  "_s << u"مكان الميلاد: جدة"_s;
    QTest::newRow("labelled: empty value")
        << u"labelled"_s << u"الجنسيــــــــــــة:"_s << QString() << u"الجنسية :"_s;
    QTest::newRow("labelled: blank list item")
        << u"labelled"_s << u"الحالة الإجتماعية:"_s << u" "_s << u"الحالة الإجتماعية :"_s;
    QTest::newRow("labelled: space before the caption's colon")
        << u"labelled"_s << u"تاريخ الميلاد :"_s << u"1990"_s << u"تاريخ الميلاد : 1990"_s;
    QTest::newRow("labelled: value ending in colon")
        << u"labelled"_s << u"الجنسيــــــــــــة:"_s << u"Saudi:"_s << u"الجنسية: Saudi :"_s;

    QTest::newRow("contact: empty telephone")
        << u"contact"_s << u"رقم الهاتف :"_s << QString() << u"رقم الهاتف  :"_s;
    QTest::newRow("contact: telephone follows without a space")
        << u"contact"_s << u"رقم الهاتف :"_s << u" 011-456 "_s << u"رقم الهاتف :011-456"_s;
    QTest::newRow("contact: mobile, tatweel removed")
        << u"contact"_s << u"رقم الجـوال:"_s << u"05ـ01"_s << u"رقم الجوال:0501"_s;
    QTest::newRow("contact: empty pager")
        << u"contact"_s << u"النـداء الآلي:"_s << QString() << u"النداء الآلي :"_s;
    QTest::newRow("contact: empty e-mail")
        << u"contact"_s << u"البريد الإلكتروني:"_s << QString() << u"البريد الإلكتروني :"_s;

    QTest::newRow("field: trimmed, spaces before the colon kept")
        << u"field"_s << QString() << u"  Senior Engineer  :  "_s << u"Senior Engineer   :"_s;
    QTest::newRow("field: tatweel typed by the user")
        << u"field"_s << QString() << u"تـجـربة"_s << u"تجربة"_s;
    QTest::newRow("field: markup left as it is")
        << u"field"_s << QString() << u"C++ & <Qt>"_s << u"C++ & <Qt>"_s;
    QTest::newRow("field: empty") << u"field"_s << QString() << QString() << QString();
}

void TestExportPieces::entries() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    if (kind == u"title"_s)
        QCOMPARE(titleText(caption), expected);
    else if (kind == u"labelled"_s)
        QCOMPARE(labelledEntry(caption, value), expected);
    else if (kind == u"contact"_s)
        QCOMPARE(contactItem(caption, value), expected);
    else
        QCOMPARE(fieldEntry(value), expected);
}

void TestExportPieces::refereeEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("telephone");
    QTest::addColumn<QString>("expected");

    const QString fifty = QString(50, u'n');
    QTest::newRow("name and telephone")
        << u"Dr Khalid"_s << u"0501234567"_s
        << u"Dr Khalid"_s + spaces(41) + kSeparator + u"0501234567"_s;
    QTest::newRow("Arabic name trimmed")
        << u"  خالد  "_s << u" 050 "_s << u"خالد"_s + spaces(46) + kSeparator + u"050"_s;
    QTest::newRow("both empty") << QString() << QString() << spaces(50) + kSeparator;
    QTest::newRow("empty telephone ends in ' : '")
        << u"Ali"_s << QString() << u"Ali"_s + spaces(47) + u"  /  هاتف رقم : "_s;
    QTest::newRow("tatweels removed before padding")
        << u"سـعـد"_s << u"1"_s << u"سعد"_s + spaces(47) + kSeparator + u"1"_s;
    QTest::newRow("name with trailing colon")
        << u"Ali:"_s << u"1"_s << u"Ali :"_s + spaces(45) + kSeparator + u"1"_s;
    QTest::newRow("telephone with trailing colon")
        << u"Ali"_s << u"0501:"_s << u"Ali"_s + spaces(47) + kSeparator + u"0501 :"_s;
    QTest::newRow("name of exactly 50") << fifty << u"1"_s << fifty + kSeparator + u"1"_s;
    QTest::newRow("name of 51: no spaces")
        << fifty + u"x"_s << u"1"_s << fifty + u"x"_s + kSeparator + u"1"_s;
    QTest::newRow("name of 80: no spaces")
        << QString(80, u'م') << u"1"_s << QString(80, u'م') + kSeparator + u"1"_s;
    QTest::newRow("surrogate pair counts as two")
        << u"Ali 😀"_s << u"1"_s << u"Ali 😀"_s + spaces(44) + kSeparator + u"1"_s;
}

void TestExportPieces::refereeEntry() {
    QFETCH(QString, name);
    QFETCH(QString, telephone);
    QFETCH(QString, expected);
    QCOMPARE(cv::html::refereeEntry(name, telephone), expected);
}

void TestExportPieces::englishLevelEntry_data() {
    QTest::addColumn<QList<bool>>("options");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none set") << QList<bool>{false, false, false, false} << u"ضعيف"_s;
    QTest::newRow("weak") << QList<bool>{true, false, false, false} << u"ضعيف"_s;
    QTest::newRow("good") << QList<bool>{false, true, false, false} << u"جيد"_s;
    QTest::newRow("very good") << QList<bool>{false, false, true, false} << u"جيد جداً"_s;
    QTest::newRow("excellent") << QList<bool>{false, false, false, true} << u"ممتاز"_s;
    QTest::newRow("first set wins") << QList<bool>{false, true, false, true} << u"جيد"_s;
}

void TestExportPieces::englishLevelEntry() {
    QFETCH(QList<bool>, options);
    QFETCH(QString, expected);
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    for (int i = 0; i < cv::kOptionCount; ++i)
        screen.option[i] = options[i];
    QCOMPARE(cv::html::englishLevelEntry(screen), expected);
}

void TestExportPieces::topContactBlockWithEmptyFields() {
    const cv::CvScreen screen = screenWithName(u"Ali"_s);
    const QStringList block =
        linesOf([&](PageLines& out) { Write_2html_User_Address_Informations(out, screen); });
    QCOMPARE(block.size(), 89);
    const QStringList middle = {u"رقم الهاتف  :"_s, u"رقم الفاكس :"_s, u"رقم الجوال :"_s,
                                u"النداء الآلي :"_s, u"البريد الإلكتروني :"_s};
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(block[2 + 17 * r], u"<tr>"_s);
        QCOMPARE(topContactCell(block, r, 0), QString());
        QCOMPARE(topContactCell(block, r, 1), middle[r]);
        QCOMPARE(topContactCell(block, r, 2), QString());
        QCOMPARE(block[2 + 17 * r + 16], u" </tr>"_s);
    }
}

void TestExportPieces::topContactBlockWithFilledFields() {
    cv::CvScreen screen = screenWithName(u"Ali"_s);
    screen.text[0] = u"  شارع ـالملك:  "_s;
    screen.text[1] = u"Riyadh"_s;
    screen.text[2] = u"KSA"_s;
    screen.text[3] = u"011-4567"_s;
    screen.text[4] = u"011 99"_s;
    screen.text[32] = u"05ـ01"_s;
    screen.text[7] = u"0555/1"_s;
    screen.text[5] = u"a@b.c"_s;
    const QStringList block =
        linesOf([&](PageLines& out) { Write_2html_User_Address_Informations(out, screen); });
    QCOMPARE(block.size(), 89);
    QCOMPARE(topContactCell(block, 0, 1), u"رقم الهاتف :011-4567"_s);
    QCOMPARE(topContactCell(block, 1, 1), u"رقم الفاكس:011 99"_s);
    QCOMPARE(topContactCell(block, 2, 1), u"رقم الجوال:0501"_s);
    QCOMPARE(topContactCell(block, 3, 1), u"النداء الآلي:0555/1"_s);
    QCOMPARE(topContactCell(block, 4, 1), u"البريد الإلكتروني:a@b.c"_s);
    // Address lines are trimmed only: tatweel and colon stay.
    QCOMPARE(topContactCell(block, 0, 2), u"شارع ـالملك:"_s);
    QCOMPARE(topContactCell(block, 1, 2), u"Riyadh"_s);
    QCOMPARE(topContactCell(block, 2, 2), u"KSA"_s);
    QCOMPARE(topContactCell(block, 3, 2), QString());
    QCOMPARE(topContactCell(block, 4, 2), QString());
}

void TestExportPieces::endOfPageContactBlockWithEmptyFields() {
    const cv::CvScreen screen = screenWithName(u"Ali"_s);
    const QStringList block = linesOf(
        [&](PageLines& out) { Write_2html_User_Address_Informations_in_EOPage(out, screen); });
    QCOMPARE(block.size(), 25);
    QCOMPARE(endOfPageRow(block, 0), u"  *    *  "_s);
    QCOMPARE(endOfPageRow(block, 0).size(), 10);
    QCOMPARE(endOfPageRow(block, 1), u"رقم الهاتف  :  *  رقم الفاكس :  *  رقم الجوال :"_s);
    QCOMPARE(endOfPageRow(block, 2), u"النداء الآلي :  *  البريد الإلكتروني :"_s);
}

void TestExportPieces::endOfPageContactBlockWithFilledFields() {
    cv::CvScreen screen = screenWithName(u"Ali"_s);
    screen.text[0] = u"  شارع ـالملك  "_s;
    screen.text[1] = u"Riyadh:"_s;
    screen.text[2] = u"KSA"_s;
    screen.text[3] = u"011"_s;
    screen.text[4] = u"012"_s;
    screen.text[32] = u"050"_s;
    screen.text[7] = u"055"_s;
    screen.text[5] = u"a@b.c"_s;
    const QStringList block = linesOf(
        [&](PageLines& out) { Write_2html_User_Address_Informations_in_EOPage(out, screen); });
    QCOMPARE(block.size(), 25);
    QCOMPARE(endOfPageRow(block, 0), u"شارع الملك  *  Riyadh :  *  KSA"_s);
    QCOMPARE(endOfPageRow(block, 1), u"رقم الهاتف :011  *  رقم الفاكس:012  *  رقم الجوال:050"_s);
    QCOMPARE(endOfPageRow(block, 2), u"النداء الآلي:055  *  البريد الإلكتروني:a@b.c"_s);
}

void TestExportPieces::sectionTitles_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("printed");

    const struct {
        int slotOfDesign1;
        int slotOfDesign3;
        const char16_t* printed;
    } titles[] = {
        {1, 1, u"معلومات شخصية :"},
        {9, 11, u"المؤهلات العلمية :"},
        {13, 17, u"الخبرات العملية :"},
        {17, 23, u"المستوى التعليمي :"},
        {25, 33, u"المهارات المكتسبة :"},
        {27, 37, u"اللغة الأم :"},
        {29, 41, u"اللغة الإنجليزية :"},
        {31, 45, u"لغات أخرى :"},
        {33, 49, u"الهدف :"},
        {35, 53, u"الجوائز المسلمه :"},
        {39, 59, u"المعرفين :"},
        {43, 66, u"الهوايات  :"},
    };
    for (const auto& t : titles) {
        const QString printed = QString::fromUtf16(t.printed);
        QTest::addRow("design 1 slot %d", t.slotOfDesign1) << 1 << t.slotOfDesign1 << printed;
        QTest::addRow("design 3 slot %d", t.slotOfDesign3) << 3 << t.slotOfDesign3 << printed;
    }
}

void TestExportPieces::sectionTitles() {
    QFETCH(int, design);
    QFETCH(int, slot);
    QFETCH(QString, printed);
    QCOMPARE(itemList(design, screenWithName(u"Ali"_s)).value(slot), printed);
}

void TestExportPieces::itemListSlotsFromFields_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");

    // Field entries: slot -> Text1 index, for design 1 and design 3.
    const struct {
        int slotOfDesign1;
        int slotOfDesign3;
        int field;
    } fields[] = {
        {10, 14, 15}, {12, 16, 16}, {14, 20, 17}, {16, 22, 18}, {18, 26, 11}, {20, 28, 12},
        {22, 30, 13}, {24, 32, 14}, {26, 36, 19}, {28, 40, 20}, {32, 48, 31}, {34, 52, 24},
        {36, 56, 25}, {38, 58, 26}, {44, 69, 21}, {46, 71, 22}, {48, 73, 23},
    };
    for (const auto& f : fields) {
        const QString text = u"f"_s + QString::number(f.field);
        QTest::addRow("design 1 slot %d", f.slotOfDesign1) << 1 << f.slotOfDesign1 << text;
        QTest::addRow("design 3 slot %d", f.slotOfDesign3) << 3 << f.slotOfDesign3 << text;
    }

    const struct {
        int slotOfDesign1;
        int slotOfDesign3;
        const char16_t* text;
    } others[] = {
        {2, 4, u"الحالة الإجتماعية: متزوج"}, {4, 6, u"الجنسية: f8"}, {6, 8, u"تاريخ الميلاد : f9"},
        {8, 10, u"مكان الميلاد: f10"},       {30, 44, u"جيد"},
    };
    for (const auto& o : others) {
        const QString text = QString::fromUtf16(o.text);
        QTest::addRow("design 1 slot %d", o.slotOfDesign1) << 1 << o.slotOfDesign1 << text;
        QTest::addRow("design 3 slot %d", o.slotOfDesign3) << 3 << o.slotOfDesign3 << text;
    }

    const QString referee1 = u"f27"_s + spaces(47) + kSeparator + u"f28"_s;
    const QString referee2 = u"f29"_s + spaces(47) + kSeparator + u"f30"_s;
    QTest::newRow("design 1 referee 1") << 1 << 40 << referee1;
    QTest::newRow("design 1 referee 2") << 1 << 42 << referee2;
    QTest::newRow("design 1 separator") << 1 << 50 << kSeparator;
    QTest::newRow("design 3 referee 1") << 3 << 63 << referee1;
    QTest::newRow("design 3 referee 2") << 3 << 65 << referee2;
    QTest::newRow("design 3 separator") << 3 << 61 << kSeparator;
}

void TestExportPieces::itemListSlotsFromFields() {
    QFETCH(int, design);
    QFETCH(int, slot);
    QFETCH(QString, expected);
    cv::CvScreen screen = screenWithNumberedFields();
    screen.comboIndex = 2;
    screen.comboText = cv::comboItemText(2);
    screen.option = {false, true, false, true};
    QCOMPARE(itemList(design, screen).value(slot), expected);
}

void TestExportPieces::itemListUnusedSlotsStayEmpty_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QList<int>>("emptySlots");

    QList<int> design1 = {0, 3, 5, 7, 11, 15, 19, 21, 23, 37, 41, 45, 47, 49};
    for (int k = 51; k <= 57; ++k)
        design1 << k;
    QList<int> design3 = {0,  2,  3,  5,  7,  9,  12, 13, 15, 18, 19, 21, 24,
                          25, 27, 29, 31, 34, 35, 38, 39, 42, 43, 46, 47, 50,
                          51, 54, 55, 57, 60, 62, 64, 67, 68, 70, 72};
    for (int k = 74; k <= 80; ++k)
        design3 << k;
    QTest::newRow("design 1") << 1 << 58 << design1;
    QTest::newRow("design 3") << 3 << 81 << design3;
}

void TestExportPieces::itemListUnusedSlotsStayEmpty() {
    QFETCH(int, design);
    QFETCH(int, slotCount);
    QFETCH(QList<int>, emptySlots);
    const QStringList items = itemList(design, screenWithNumberedFields());
    QCOMPARE(items.size(), slotCount);
    for (int k = 0; k < slotCount; ++k) {
        const bool empty = items[k].isEmpty();
        QVERIFY2(empty == emptySlots.contains(k),
                 qPrintable(QStringLiteral("slot %1 holds \"%2\"").arg(k).arg(items[k])));
    }
}

void TestExportPieces::itemListsReadCaptionsFromTheScreen() {
    cv::CvScreen screen = screenWithName(u"Ali"_s);
    screen.cvLab[3] = u"بيانـات"_s;
    screen.cvLab[5] = u"البلـد:"_s;
    screen.cvLab[9] = u"شهـادات:"_s;
    screen.optionCaption[0] = u"قليـل:"_s;
    screen.option.fill(false);
    const QStringList one = itemList(1, screen);
    QCOMPARE(one[1], u"بيانات :"_s);
    QCOMPARE(one[4], u"البلد :"_s);
    QCOMPARE(one[9], u"شهادات :"_s);
    QCOMPARE(one[30], u"قليل :"_s);
    const QStringList three = itemList(3, screen);
    QCOMPARE(three[1], u"بيانات :"_s);
    QCOMPARE(three[6], u"البلد :"_s);
    QCOMPARE(three[11], u"شهادات :"_s);
    QCOMPARE(three[44], u"قليل :"_s);
}

QTEST_GUILESS_MAIN(TestExportPieces)
#include "tst_export_pieces.moc"
