// Tests of CV_Record: its bytes on disk, the conversions between screen and
// record, and the two completeness tests.
#include "platform/text.h"
#include "store/cv_record.h"
#include "support/test_support.h"

#include <QTest>

using cv::CV_Record;
using cv::CvScreen;
using cvtest::u16;

namespace {

using Texts = std::array<QString, cv::kTextFieldCount>;

// Options with exactly the given one set, or none when level is -1.
std::array<bool, cv::kOptionCount> optionsAt(int level) {
    std::array<bool, cv::kOptionCount> option{};
    if (level >= 0)
        option[level] = true;
    return option;
}

void setCombo(CvScreen& screen, int index) {
    screen.comboIndex = index;
    screen.comboText = cv::comboItemText(index);
}

// A CV as typed: spaces around some texts, one field longer than 50, a tab
// inside another, "متزوج" and "جيد".
CvScreen knownScreen() {
    CvScreen screen = CvScreen::atStartUp();
    screen.text[0] = u16(u"  ص.ب 1234  ");
    screen.text[5] = QStringLiteral("a.b@c.com");
    screen.text[6] = u16(u" أحمد علي ");
    screen.text[11] = QStringLiteral("0123456789").repeated(6); // 60 characters
    screen.text[20] = QStringLiteral("\tx ");
    screen.text[32] = u16(u"٠٥٠١٢٣");
    setCombo(screen, 2);
    screen.option = optionsAt(1);
    return screen;
}

// The bytes of knownScreen() written out by hand.
QByteArray knownBytes() {
    QByteArray bytes(cv::kRecordSize, ' ');
    auto put = [&bytes](int field, const QByteArray& value) {
        bytes.replace(field * 50, value.size(), value);
    };
    put(0, QByteArray::fromHex("d5 2e c8 20 31 32 33 34"));
    put(5, "a.b@c.com");
    put(6, QByteArray::fromHex("c3 cd e3 cf 20 da e1 ed"));
    put(11, QByteArray("0123456789").repeated(5));
    put(20, "\tx");
    put(32, "050123");
    put(33, "21");
    return bytes;
}

Texts textsOf(const QStringList& list) {
    Texts texts;
    for (int k = 0; k < list.size() && k < cv::kTextFieldCount; ++k)
        texts[k] = list.at(k);
    return texts;
}

} // namespace

class TestCvRecord : public QObject {
    Q_OBJECT

private slots:
    void emptyRecordIsSpaces();
    void knownCvBytes();
    void selectionCode_data();
    void selectionCode();
    void alwaysRecordSize_data();
    void alwaysRecordSize();
    void fromBytes();
    void fromShortBytes();
    void roundTrip();
    void screenTextsAreTrimmed();
    void screenSelection_data();
    void screenSelection();
    void screenOfOpenedRecord_data();
    void screenOfOpenedRecord();
    void complete_data();
    void complete();
    void ownerName_data();
    void ownerName();
};

void TestCvRecord::emptyRecordIsSpaces() {
    const CV_Record record;
    for (const QString& field : record.field)
        QCOMPARE(field, QString(50, u' '));
    QCOMPARE(record.toBytes(), QByteArray(cv::kRecordSize, ' '));
}

void TestCvRecord::knownCvBytes() {
    const CV_Record record = cv::recordFromScreen(knownScreen());
    QCOMPARE(record.field[6], u16(u"أحمد علي") + QString(42, u' '));
    QCOMPARE(record.field[11], QStringLiteral("0123456789").repeated(5));
    QCOMPARE(record.field[20], QStringLiteral("\tx") + QString(48, u' '));
    for (const QString& field : record.field)
        QCOMPARE(field.size(), qsizetype(50));

    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.size(), qsizetype(cv::kRecordSize));
    const QByteArray expected = knownBytes();
    for (int k = 0; k < cv::kRecordFieldCount; ++k)
        QCOMPARE(bytes.mid(k * 50, 50).toHex(' '), expected.mid(k * 50, 50).toHex(' '));
}

void TestCvRecord::selectionCode_data() {
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<int>("level"); // the one option set, -1 for none
    QTest::addColumn<QByteArray>("code");

    QTest::newRow("blank and excellent") << 0 << 3 << QByteArray("03");
    QTest::newRow("married and good") << 2 << 1 << QByteArray("21");
    QTest::newRow("single and very good") << 1 << 2 << QByteArray("12");
    QTest::newRow("blank and weak") << 0 << 0 << QByteArray("00");
    QTest::newRow("no option set counts as weak") << 2 << -1 << QByteArray("20");
}

void TestCvRecord::selectionCode() {
    QFETCH(int, comboIndex);
    QFETCH(int, level);
    QFETCH(QByteArray, code);

    CvScreen screen = CvScreen::atStartUp();
    setCombo(screen, comboIndex);
    screen.option = optionsAt(level);
    const CV_Record record = cv::recordFromScreen(screen);
    QCOMPARE(record.field[33], QString::fromLatin1(code) + QString(48, u' '));
    QCOMPARE(record.toBytes().mid(33 * 50), code + QByteArray(48, ' '));
}

void TestCvRecord::alwaysRecordSize_data() {
    QTest::addColumn<QString>("text");
    const QString emoji = u16(u"\U0001F600");
    QTest::newRow("empty") << QString();
    QTest::newRow("long arabic") << QString(500, QChar(0x0628));
    QTest::newRow("emoji only") << emoji.repeated(40);
    // The cut at 50 falls between the two halves of a pair.
    QTest::newRow("pair at the cut") << QString(49, u'a') + emoji;
    QTest::newRow("chinese") << u16(u"中文").repeated(30);
}

void TestCvRecord::alwaysRecordSize() {
    QFETCH(QString, text);
    CvScreen screen = CvScreen::atStartUp();
    screen.text.fill(text);
    const QByteArray bytes = cv::recordFromScreen(screen).toBytes();
    QCOMPARE(bytes.size(), qsizetype(cv::kRecordSize));
    QVERIFY(!bytes.contains('\x1a'));
    QCOMPARE(bytes.mid(33 * 50), QByteArray("03") + QByteArray(48, ' '));
}

void TestCvRecord::fromBytes() {
    const CV_Record record = CV_Record::fromBytes(knownBytes());
    QCOMPARE(record.field[0], u16(u"ص.ب 1234") + QString(42, u' '));
    QCOMPARE(record.field[6], u16(u"أحمد علي") + QString(42, u' '));
    QCOMPARE(record.field[32], QStringLiteral("050123") + QString(44, u' '));
    QCOMPARE(record.field[33], QStringLiteral("21") + QString(48, u' '));
    QCOMPARE(record.field[1], QString(50, u' '));
    QCOMPARE(record.toBytes(), knownBytes());
}

void TestCvRecord::fromShortBytes() {
    // Missing bytes at the end read as spaces; bytes beyond 1700 are ignored.
    const CV_Record shortRecord = CV_Record::fromBytes(QByteArray(320, 'a'));
    for (int k = 0; k < 6; ++k)
        QCOMPARE(shortRecord.field[k], QString(50, u'a'));
    QCOMPARE(shortRecord.field[6], QString(20, u'a') + QString(30, u' '));
    for (int k = 7; k < cv::kRecordFieldCount; ++k)
        QCOMPARE(shortRecord.field[k], QString(50, u' '));

    const CV_Record empty = CV_Record::fromBytes(QByteArray());
    QCOMPARE(empty.toBytes(), QByteArray(cv::kRecordSize, ' '));

    const CV_Record longer = CV_Record::fromBytes(knownBytes() + QByteArray(100, 'z'));
    QCOMPARE(longer.toBytes(), knownBytes());
}

// Screen -> record -> bytes -> record -> screen, for every list index and
// English level, into a screen that held something else before.
void TestCvRecord::roundTrip() {
    for (int comboIndex = 0; comboIndex < cv::kComboItemCount; ++comboIndex) {
        for (int level = 0; level < cv::kOptionCount; ++level) {
            CvScreen before = knownScreen();
            setCombo(before, comboIndex);
            before.option = optionsAt(level);
            const QByteArray bytes = cv::recordFromScreen(before).toBytes();

            CvScreen after = CvScreen::atStartUp();
            after.text.fill(QStringLiteral("old"));
            setCombo(after, (comboIndex + 1) % cv::kComboItemCount);
            after.option = optionsAt((level + 1) % cv::kOptionCount);
            cv::screenFromRecord(CV_Record::fromBytes(bytes), after);

            QCOMPARE(after.comboIndex, comboIndex);
            QCOMPARE(after.comboText, cv::comboItemText(comboIndex));
            QCOMPARE(after.option, optionsAt(level));
            QCOMPARE(after.englishLevel(), level);
            for (int k = 0; k < cv::kTextFieldCount; ++k) {
                QString expected = cv::trimSpaces(before.text[k]).left(50);
                if (k == 32)
                    expected = QStringLiteral("050123"); // Arabic-Indic digits stored as ASCII
                QCOMPARE(after.text[k], expected);
            }
            QCOMPARE(after.text[11], QStringLiteral("0123456789").repeated(5));
            QCOMPARE(after.text[6], u16(u"أحمد علي"));
        }
    }
}

void TestCvRecord::screenTextsAreTrimmed() {
    CV_Record record;
    record.field[0] = cv::fitToWidth(QStringLiteral("  x y  "), 50);
    record.field[1] = cv::fitToWidth(QStringLiteral("\tx\t"), 50);
    record.field[2] = cv::fitToWidth(u16(u"\u00A0x"), 50);
    record.field[33] = cv::fitToWidth(QStringLiteral("03"), 50);
    CvScreen screen = CvScreen::atStartUp();
    screen.text.fill(QStringLiteral("old"));
    cv::screenFromRecord(record, screen);
    QCOMPARE(screen.text[0], QStringLiteral("x y"));
    QCOMPARE(screen.text[1], QStringLiteral("\tx\t"));
    QCOMPARE(screen.text[2], u16(u"\u00A0x"));
    for (int k = 3; k < cv::kTextFieldCount; ++k)
        QCOMPARE(screen.text[k], QString());
}

void TestCvRecord::screenSelection_data() {
    QTest::addColumn<QString>("code"); // start of field 33
    QTest::addColumn<int>("comboBefore");
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<int>("comboAfter");
    QTest::addColumn<int>("levelAfter");

    QTest::newRow("all spaces") << QString() << 2 << 3 << 0 << 0;
    QTest::newRow("minus signs") << QStringLiteral("--") << 1 << 2 << 0 << 0;
    QTest::newRow("minus then level") << QStringLiteral("-2") << 1 << 3 << 0 << 2;
    QTest::newRow("index then minus") << QStringLiteral("1-") << 2 << 3 << 1 << 0;
    QTest::newRow("index then space") << QStringLiteral("2 ") << 0 << 3 << 2 << 0;
    QTest::newRow("letters") << QStringLiteral("ab") << 2 << 2 << 0 << 0;
    QTest::newRow("arabic letters") << u16(u"اب") << 1 << 1 << 0 << 0;
    QTest::newRow("first digit 3 keeps the list") << QStringLiteral("30") << 2 << 3 << 2 << 0;
    QTest::newRow("first digit 9 keeps the list") << QStringLiteral("92") << 1 << 0 << 1 << 2;
    QTest::newRow("second digit 4 keeps the level") << QStringLiteral("04") << 2 << 2 << 0 << 2;
    QTest::newRow("second digit 9 keeps the level") << QStringLiteral("29") << 1 << 1 << 2 << 1;
    QTest::newRow("both out of range") << QStringLiteral("77") << 1 << 2 << 1 << 2;
    QTest::newRow("only two characters read") << QStringLiteral("129") << 0 << 0 << 1 << 2;
}

void TestCvRecord::screenSelection() {
    QFETCH(QString, code);
    QFETCH(int, comboBefore);
    QFETCH(int, levelBefore);
    QFETCH(int, comboAfter);
    QFETCH(int, levelAfter);

    CV_Record record;
    record.field[33] = cv::fitToWidth(code, 50);
    CvScreen screen = CvScreen::atStartUp();
    setCombo(screen, comboBefore);
    screen.option = optionsAt(levelBefore);
    cv::screenFromRecord(record, screen);
    QCOMPARE(screen.comboIndex, comboAfter);
    QCOMPARE(screen.comboText, cv::comboItemText(comboAfter));
    QCOMPARE(screen.option, optionsAt(levelAfter));
}

void TestCvRecord::screenOfOpenedRecord_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("onStartUpScreen"); // else on a screen showing list item 1, level 0
    QTest::addColumn<int>("comboAfter");
    QTest::addColumn<int>("levelAfter");

    QTest::newRow("named, at start-up") << QStringLiteral("21") << true << 2 << 1;
    QTest::newRow("named, on another CV") << QStringLiteral("21") << false << 2 << 1;
    // What the code does not name stays what the screen showed.
    QTest::newRow("nothing named, at start-up") << QStringLiteral("99") << true << 0 << 3;
    QTest::newRow("nothing named, on another CV") << QStringLiteral("99") << false << 1 << 0;
    QTest::newRow("spaces, at start-up") << QStringLiteral("  ") << true << 0 << 0;
}

// The screen that Open shows: the record's texts, trimmed, the selections it
// names, and the captions of the screen it is opened on.
void TestCvRecord::screenOfOpenedRecord() {
    QFETCH(QString, code);
    QFETCH(bool, onStartUpScreen);
    QFETCH(int, comboAfter);
    QFETCH(int, levelAfter);

    CV_Record record = cv::recordFromScreen(knownScreen());
    record.field[33] = cv::fitToWidth(code, 50);
    CvScreen openedOn = CvScreen::atStartUp();
    if (!onStartUpScreen) {
        setCombo(openedOn, 1);
        openedOn.option = optionsAt(0);
        openedOn.text[3] = QStringLiteral("kept nowhere");
        openedOn.cvLab[5] = QStringLiteral("a caption of that screen");
    }
    const CvScreen opened = onStartUpScreen ? cv::screenOfOpenedRecord(record)
                                            : cv::screenOfOpenedRecord(record, openedOn);
    QCOMPARE(opened.text[0], u16(u"ص.ب 1234"));
    QCOMPARE(opened.text[3], QString());
    QCOMPARE(opened.text[6], u16(u"أحمد علي"));
    QCOMPARE(opened.text[20], QStringLiteral("\tx"));
    QCOMPARE(opened.comboIndex, comboAfter);
    QCOMPARE(opened.comboText, cv::comboItemText(comboAfter));
    QCOMPARE(opened.option, optionsAt(levelAfter));
    QCOMPARE(opened.cvLab[5],
             onStartUpScreen ? cv::cvLabCaption(5) : QStringLiteral("a caption of that screen"));
}

void TestCvRecord::complete_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("complete");

    const QString x = QStringLiteral("x");
    QStringList threeEach;
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        threeEach << x.repeated(3); // 99 in all
    QStringList threeEachPadded;
    for (const QString& t : threeEach)
        threeEachPadded << QStringLiteral("  ") + t + QStringLiteral("   ");
    QStringList oneMore = threeEach;
    oneMore[32] += x;
    QStringList innerSpace = threeEach;
    innerSpace[6] = QStringLiteral(" xx x "); // 4 after trimming: 100 in all
    QStringList innerSpace99 = threeEach;
    innerSpace99[6] = QStringLiteral(" x x "); // 3 after trimming: 99 in all
    QStringList lastOnly(cv::kTextFieldCount - 1);
    lastOnly << x.repeated(100);
    QStringList tabAtEnd = threeEach;
    tabAtEnd[0] += QStringLiteral("\t");

    QTest::newRow("empty") << QStringList() << false;
    QTest::newRow("99 in one field") << QStringList{x.repeated(99)} << false;
    QTest::newRow("100 in one field") << QStringList{x.repeated(100)} << true;
    QTest::newRow("100 in the last field") << lastOnly << true;
    QTest::newRow("99 over all fields") << threeEach << false;
    QTest::newRow("100 over all fields") << oneMore << true;
    QTest::newRow("spaces at the ends do not count") << threeEachPadded << false;
    QTest::newRow("spaces inside count") << innerSpace << true;
    QTest::newRow("spaces inside, 99") << innerSpace99 << false;
    QTest::newRow("only spaces") << QStringList{QString(200, u' ')} << false;
    QTest::newRow("a tab is not trimmed") << tabAtEnd << true;
}

void TestCvRecord::complete() {
    QFETCH(QStringList, texts);
    QFETCH(bool, complete);
    QCOMPARE(cv::cvIsComplete(textsOf(texts)), complete);
}

void TestCvRecord::ownerName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasName");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("spaces") << QStringLiteral("     ") << false;
    QTest::newRow("two letters") << u16(u"أب") << false;
    QTest::newRow("two letters with spaces around") << u16(u"  أب  ") << false;
    QTest::newRow("three letters") << u16(u"أحمد").left(3) << true;
    QTest::newRow("three letters with spaces around") << u16(u" علي ") << true;
    QTest::newRow("space inside counts") << u16(u"ع ل") << true;
}

void TestCvRecord::ownerName() {
    QFETCH(QString, name);
    QFETCH(bool, hasName);
    // The other fields are full: only Text1(6) counts.
    Texts texts;
    texts.fill(QStringLiteral("xxxxxxxx"));
    texts[6] = name;
    QCOMPARE(cv::cvHasOwnerName(texts), hasName);
}

QTEST_GUILESS_MAIN(TestCvRecord)
#include "tst_cv_record.moc"
