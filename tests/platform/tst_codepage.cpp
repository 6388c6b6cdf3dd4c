// Tests of the windows-1256 conversions: record bytes, decoding and the
// encoding for HTML pages.
#include "platform/codepage.h"
#include "support/test_support.h"

#include <QHash>
#include <QStringDecoder>
#include <QTest>

using cvtest::u16;

namespace {

// windows-1256, bytes 0x80 to 0xFF (0x00 to 0x7F are ASCII).
const char16_t kUpperHalf[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688, // 0x88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, // 0x98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // 0xA8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F, // 0xB8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, // 0xC0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, // 0xC8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7, // 0xD0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643, // 0xD8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, // 0xE0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF, // 0xE8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7, // 0xF0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2, // 0xF8
};

char16_t codePageChar(int byte) {
    return byte < 0x80 ? char16_t(byte) : kUpperHalf[byte - 0x80];
}

} // namespace

class TestCodepage : public QObject {
    Q_OBJECT

private slots:
    void decodeEveryByte();
    void decodeAsQtDecodes();
    void encodeRecord_data();
    void encodeRecord();
    void encodeRecordWholePlane();
    void roundTrip_data();
    void roundTrip();
    void encodeHtml_data();
    void encodeHtml();
};

void TestCodepage::decodeEveryByte() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cv::decodeCp1256(all);
    QCOMPARE(text.size(), qsizetype(256));
    for (int b = 0; b < 256; ++b)
        QCOMPARE(text.at(b).unicode(), codePageChar(b));
    // and back to the same bytes
    QCOMPARE(cv::encodeCp1256Record(text), all);
}

void TestCodepage::decodeAsQtDecodes() {
    // Each byte alone, then every byte in a scrambled order among ASCII, and
    // nothing at all: the same text as Qt's own decoder gives.
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        QStringDecoder decoder("windows-1256");
        QVERIFY(decoder.isValid());
        QCOMPARE(cv::decodeCp1256(one), QString(decoder.decode(one)));
    }
    QByteArray mixed;
    for (int i = 0; i < 256 * 3; ++i)
        mixed.append(char((i * 97 + 13) % 256)).append(i % 7 == 0 ? " " : "");
    QStringDecoder decoder("windows-1256");
    QCOMPARE(cv::decodeCp1256(mixed), QString(decoder.decode(mixed)));
    QCOMPARE(cv::decodeCp1256(QByteArray()), QString());
    QCOMPARE(cv::decodeCp1256(QByteArray("\xC7\0\xE1", 3)), u16(u"ا") + QChar(0) + u16(u"ل"));
}

void TestCodepage::encodeRecord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected"); // hex

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << QStringLiteral("Ab 1/2-3") << QByteArray("41 62 20 31 2f 32 2d 33");
    QTest::newRow("alef") << u16(u"ا") << QByteArray("c7");
    QTest::newRow("tatweel") << u16(u"ـ") << QByteArray("dc");
    QTest::newRow("words") << u16(u"سيرة ذاتية") << QByteArray("d3 ed d1 c9 20 d0 c7 ca ed c9");
    QTest::newRow("hamza forms") << u16(u"أحمد ءؤئإآ")
                                 << QByteArray("c3 cd e3 cf 20 c1 c4 c6 c5 c2");
    QTest::newRow("arabic punctuation") << u16(u"،؛؟") << QByteArray("a1 ba bf");
    QTest::newRow("persian letters") << u16(u"پچژگک") << QByteArray("81 8d 8e 90 98");
    QTest::newRow("direction marks and joiners")
        << u16(u"\u200C\u200D\u200E\u200F") << QByteArray("9d 9e fd fe");
    QTest::newRow("euro and french") << u16(u"€é") << QByteArray("80 e9");
    QTest::newRow("arabic-indic digits")
        << u16(u"٠١٢٣٤٥٦٧٨٩") << QByteArray("30 31 32 33 34 35 36 37 38 39");
    QTest::newRow("persian digits")
        << u16(u"۰۱۲۳۴۵۶۷۸۹") << QByteArray("30 31 32 33 34 35 36 37 38 39");
    QTest::newRow("phone with arabic digits")
        << u16(u"٠٥٠-١٢٣ ٤٥") << QByteArray("30 35 30 2d 31 32 33 20 34 35");
    QTest::newRow("emoji is two question marks") << u16(u"\U0001F600") << QByteArray("3f 3f");
    QTest::newRow("emoji inside text") << u16(u"a\U0001F600ب") << QByteArray("61 3f 3f c8");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << QByteArray("3f");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << QByteArray("3f");
    QTest::newRow("chinese") << u16(u"中") << QByteArray("3f");
    QTest::newRow("latin a with macron") << u16(u"Ā") << QByteArray("3f");
    QTest::newRow("arabic presentation form") << u16(u"\uFE8D") << QByteArray("3f");
    QTest::newRow("real substitute character") << u16(u"\u001A") << QByteArray("1a");
    // The converter's error state must not spill over to later characters.
    QTest::newRow("mappable after unmappable")
        << u16(u"中ا\u001A中ب") << QByteArray("3f c7 1a 3f c8");
    QTest::newRow("question mark stays") << QStringLiteral("?") << QByteArray("3f");
}

void TestCodepage::encodeRecord() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = cv::encodeCp1256Record(text);
    QCOMPARE(bytes.size(), text.size()); // one byte per UTF-16 unit
    QCOMPARE(bytes.toHex(' '), expected);
}

// Every code unit of the Basic Multilingual Plane at once: each becomes its
// code-page byte, an Arabic-Indic or Persian digit its ASCII digit, and any
// other '?', never the converter's 0x1A.
void TestCodepage::encodeRecordWholePlane() {
    QHash<char16_t, char> byteFor;
    for (int b = 0; b < 256; ++b)
        byteFor.insert(codePageChar(b), char(b));

    QString text;
    QByteArray expected;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const char16_t c = char16_t(u);
        text.append(QChar(c));
        if (byteFor.contains(c))
            expected.append(byteFor.value(c));
        else if (c >= 0x0660 && c <= 0x0669)
            expected.append(char('0' + (c - 0x0660)));
        else if (c >= 0x06F0 && c <= 0x06F9)
            expected.append(char('0' + (c - 0x06F0)));
        else
            expected.append('?');
    }
    const QByteArray bytes = cv::encodeCp1256Record(text);
    QCOMPARE(bytes.size(), expected.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != expected.at(i)) {
            QFAIL(qPrintable(QStringLiteral("U+%1 gave 0x%2, expected 0x%3")
                                 .arg(i, 4, 16, QLatin1Char('0'))
                                 .arg(uchar(bytes.at(i)), 2, 16, QLatin1Char('0'))
                                 .arg(uchar(expected.at(i)), 2, 16, QLatin1Char('0'))));
        }
    }
}

void TestCodepage::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("name") << u16(u"محمد عبد الله الـعـلي");
    QTest::newRow("address") << u16(u"ص.ب: 1234، الرياض 11564");
    QTest::newRow("vowel marks") << u16(u"مُحَمَّدٌ");
    QTest::newRow("caption with tatweels") << u16(u"الجنسيــــــــــــة:");
    QTest::newRow("mixed scripts") << u16(u"e-mail: a.b@c.com – «نعم»");
}

void TestCodepage::roundTrip() {
    QFETCH(QString, text);
    const QByteArray bytes = cv::encodeCp1256Record(text);
    QCOMPARE(bytes.size(), text.size());
    QVERIFY(!bytes.contains('?'));
    QCOMPARE(cv::decodeCp1256(bytes), text);
}

void TestCodepage::encodeHtml_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("arabic as bytes") << u16(u"سيرة") << QByteArray("\xd3\xed\xd1\xc9");
    QTest::newRow("markup is not escaped")
        << QStringLiteral("<b>&\"x\"</b>") << QByteArray("<b>&\"x\"</b>");
    QTest::newRow("emoji as one reference") << u16(u"\U0001F600") << QByteArray("&#128512;");
    QTest::newRow("chinese") << u16(u"中") << QByteArray("&#20013;");
    QTest::newRow("arabic-indic digit kept as itself") << u16(u"٣") << QByteArray("&#1635;");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << QByteArray("&#65533;");
    QTest::newRow("mixed") << u16(u"اa\U0001F600中ب")
                           << QByteArray("\xc7"
                                         "a&#128512;&#20013;\xc8");
    QTest::newRow("real substitute character") << u16(u"\u001A") << QByteArray("\x1a");
}

void TestCodepage::encodeHtml() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(cv::encodeCp1256Html(text), expected);
}

QTEST_GUILESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
