// Tests of the text helpers: space-only trimming and fitting to a width.
#include "platform/text.h"

#include <QTest>

class TestText : public QObject {
    Q_OBJECT

private slots:
    void trimSpaces_data();
    void trimSpaces();
    void fitToWidth_data();
    void fitToWidth();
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

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
