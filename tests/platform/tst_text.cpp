// Tests of the text helpers: space-only trimming, fitting to a width, and
// the control characters.
#include "platform/text.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestText : public QObject {
    Q_OBJECT

private slots:
    void trimSpaces_data();
    void trimSpaces();
    void fitToWidth_data();
    void fitToWidth();
    void isControlCharacter_data();
    void isControlCharacter();
    void controlCharactersToSpaces_data();
    void controlCharactersToSpaces();
    void visibleControlCharacters_data();
    void visibleControlCharacters();
};

void TestText::trimSpaces_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << QString(7, u' ') << QString();
    QTest::newRow("nothing to trim") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("both ends") << QStringLiteral("  abc   ") << QStringLiteral("abc");
    QTest::newRow("inner spaces stay") << QStringLiteral("  a  b c ") << QStringLiteral("a  b c");
    QTest::newRow("arabic") << QString::fromUtf16(u" أحمد علي  ")
                            << QString::fromUtf16(u"أحمد علي");
    QTest::newRow("tabs stay") << QStringLiteral("\tabc\t") << QStringLiteral("\tabc\t");
    QTest::newRow("spaces outside a tab go")
        << QStringLiteral("  \tabc\t  ") << QStringLiteral("\tabc\t");
    QTest::newRow("line feed and carriage return stay")
        << QStringLiteral("\nabc\r") << QStringLiteral("\nabc\r");
    QTest::newRow("no-break space stays")
        << QString::fromUtf16(u"\u00A0abc\u00A0 ") << QString::fromUtf16(u"\u00A0abc\u00A0");
    QTest::newRow("ideographic space stays")
        << QString::fromUtf16(u"\u3000abc") << QString::fromUtf16(u"\u3000abc");
    QTest::newRow("tab alone stays") << QStringLiteral(" \t ") << QStringLiteral("\t");
}

void TestText::trimSpaces() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(cv::trimSpaces(input), expected);
}

void TestText::fitToWidth_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    const QString fifty = QString(50, u'x');
    const QString arabic60 = QString(60, QChar(0x0628));     // "ب"
    const QString emoji = QString::fromUtf16(u"\U0001F600"); // two UTF-16 units

    QTest::newRow("empty is all spaces") << QString() << 50 << QString(50, u' ');
    QTest::newRow("short is filled")
        << QStringLiteral("abc") << 50 << QStringLiteral("abc") + QString(47, u' ');
    QTest::newRow("exact width unchanged") << fifty << 50 << fifty;
    QTest::newRow("one over is cut") << fifty + u'y' << 50 << fifty;
    QTest::newRow("sixty arabic keeps fifty") << arabic60 << 50 << arabic60.left(50);
    QTest::newRow("spaces are not trimmed")
        << QStringLiteral("  a") << 50 << QStringLiteral("  a") + QString(47, u' ');
    QTest::newRow("cut keeps the start")
        << QStringLiteral("0123456789") << 4 << QStringLiteral("0123");
    QTest::newRow("width zero") << QStringLiteral("abc") << 0 << QString();
    QTest::newRow("25 emoji fill 50 units") << emoji.repeated(25) << 50 << emoji.repeated(25);
    QTest::newRow("26 emoji keep 25") << emoji.repeated(26) << 50 << emoji.repeated(25);
    // The width is in UTF-16 units: a pair that straddles the cut loses its
    // second half.
    QTest::newRow("pair split at the cut")
        << QStringLiteral("a") + emoji.repeated(25) << 50
        << QStringLiteral("a") + emoji.repeated(24) + emoji.at(0);
}

void TestText::fitToWidth() {
    QFETCH(QString, input);
    QFETCH(int, width);
    QFETCH(QString, expected);
    const QString fitted = cv::fitToWidth(input, width);
    QCOMPARE(fitted.size(), qsizetype(width));
    QCOMPARE(fitted, expected);
}

void TestText::isControlCharacter_data() {
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("control");

    QTest::newRow("NUL") << QChar(0x00) << true;
    QTest::newRow("tab") << QChar(0x09) << true;
    QTest::newRow("line feed") << QChar(0x0a) << true;
    QTest::newRow("carriage return") << QChar(0x0d) << true;
    QTest::newRow("escape") << QChar(0x1b) << true;
    QTest::newRow("unit separator") << QChar(0x1f) << true;
    QTest::newRow("DEL") << QChar(0x7f) << true;
    QTest::newRow("space") << QChar(0x20) << false;
    QTest::newRow("tilde") << QChar(0x7e) << false;
    // windows-1256 gives these letters and signs: they are text.
    QTest::newRow("U+0080") << QChar(0x80) << false;
    QTest::newRow("U+009F") << QChar(0x9f) << false;
    QTest::newRow("no-break space") << QChar(0xa0) << false;
    QTest::newRow("arabic letter") << QChar(0x0628) << false;
    QTest::newRow("right-to-left mark") << QChar(0x200f) << false;
}

void TestText::isControlCharacter() {
    QFETCH(QChar, c);
    QFETCH(bool, control);
    QCOMPARE(cv::isControlCharacter(c), control);
}

void TestText::controlCharactersToSpaces_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("changed");

    QTest::newRow("empty") << QString() << QString() << false;
    QTest::newRow("plain text") << QStringLiteral("a b") << QStringLiteral("a b") << false;
    QTest::newRow("tab and line break")
        << QStringLiteral("a\tb\r\nc") << QStringLiteral("a b  c") << true;
    QTest::newRow("DEL at the end") << QStringLiteral("ab\x7f") << QStringLiteral("ab ") << true;
    QTest::newRow("only controls") << QStringLiteral("\x01\x1f") << QStringLiteral("  ") << true;
    QTest::newRow("arabic kept") << QString::fromUtf16(u"أحمد\tعلي")
                                 << QString::fromUtf16(u"أحمد علي") << true;
}

void TestText::controlCharactersToSpaces() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(bool, changed);
    bool replaced = !changed;
    QCOMPARE(cv::controlCharactersToSpaces(input, &replaced), expected);
    QCOMPARE(replaced, changed);
    QCOMPARE(cv::controlCharactersToSpaces(input), expected);
}

void TestText::visibleControlCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("no control character") << u"سارة Ali-2 \\ ~"_s << u"سارة Ali-2 \\ ~"_s;
    QTest::newRow("a colour escape and a bell") << u"سارة\x1b[31m\x07"_s << u"سارة\\e[31m\\a"_s;
    QTest::newRow("the seven with letters")
        << u"\x07\x08\x09\x0a\x0b\x0c\x0d"_s << u"\\a\\b\\t\\n\\v\\f\\r"_s;
    QTest::newRow("the other C0 controls in hexadecimal")
        << QString(QChar(0)) + u"\x01\x1a\x1f"_s << u"\\x00\\x01\\x1a\\x1f"_s;
    QTest::newRow("DEL") << u"a\x7f"_s << u"a\\x7f"_s;
    QTest::newRow("C1 controls") << u"\u0080x\u009b"_s << u"\\u0080x\\u009b"_s;
    QTest::newRow("no-break space and letters above C1 stay")
        << u"\u00a0\u00e9\u0645"_s << u"\u00a0\u00e9\u0645"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestText::visibleControlCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(cv::visibleControlCharacters(text), shown);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
