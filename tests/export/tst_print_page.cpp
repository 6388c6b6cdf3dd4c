// Tests of the page copy that is printed to PDF: where the style goes, that
// nothing else of the page changes, and the rules and faces of each
// design's style.
#include "export/page_designs.h"
#include "export/print_page.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void styleGoesIntoTheHead_data();
    void styleGoesIntoTheHead();
    void styleOfEachDesign_data();
    void styleOfEachDesign();
    void standInsAreTheFontconfigFaces_data();
    void standInsAreTheFontconfigFaces();
};

void TestPrintPage::styleGoesIntoTheHead_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("before"); // the page's bytes before the style
    QTest::newRow("before </HEAD>") << QByteArray("<HTML><HEAD><TITLE>\xc7</TITLE></HEAD><body>")
                                    << QByteArray("<HTML><HEAD><TITLE>\xc7</TITLE>");
    QTest::newRow("before </head>, any case")
        << QByteArray("<html><head><meta charset=\"utf-8\"></Head><body>")
        << QByteArray("<html><head><meta charset=\"utf-8\">");
    QTest::newRow("after <head ...> without its end")
        << QByteArray("<html><head lang=ar><title>t</title><body>")
        << QByteArray("<html><head lang=ar>");
    QTest::newRow("<header> is no head")
        << QByteArray("<body><header>x</header></body>") << QByteArray();
    QTest::newRow("no head") << QByteArray("<p>x</p>") << QByteArray();
}

void TestPrintPage::styleGoesIntoTheHead() {
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, before);
    const QByteArray style = cv::html::printStyle(true);
    const QByteArray printed = cv::html::pageForPrinting(page, true);
    QCOMPARE(printed, before + style + page.mid(before.size()));
}

void TestPrintPage::styleOfEachDesign_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<QByteArrayList>("holds");
    QTest::addColumn<QByteArrayList>("lacks");
    // The window's designs: the stand-ins of the Windows fonts, their Arabic
    // drawn with Noto Naskh Arabic, and lines of one and a half times their
    // text's size in print.
    const QByteArrayList windowRules = {
        "font-family: \"Traditional Arabic\"; font-weight: normal;\n  src: local(\"Amiri\")",
        "font-family: \"Traditional Arabic\"; font-weight: bold;\n  src: local(\"Amiri Bold\")",
        "font-family: \"Traditional Arabic\"; font-weight: normal;\n"
        "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
        "       local(\"NotoNaskhArabic-Regular\");\n  size-adjust: 87%;\n  unicode-range: "
        "U+0600-06FF",
        "font-family: \"Traditional Arabic\"; font-weight: bold;\n"
        "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\");\n"
        "  size-adjust: 84%;\n  unicode-range: U+0600-06FF",
        "font-family: \"Traditional Arabic\"; font-style: italic; font-weight: normal;\n"
        "  src: local(\"Noto Naskh Arabic\")",
        "font-family: \"Arabic Transparent\"; font-weight: normal;\n"
        "  src: local(\"Noto Naskh Arabic\")",
        "font-family: \"Arial\"; font-weight: bold;\n  src: local(\"Liberation Sans Bold\")",
        "@media print { body * { line-height: 1.5 !important }",
    };
    // The one-column designs: Amiri drawn with Noto Naskh Arabic.
    const QByteArrayList oneColumnRules = {
        "font-family: \"Amiri\"; font-weight: normal;\n  src: local(\"Noto Naskh Arabic\")",
        "font-family: \"Amiri\"; font-weight: bold;\n  src: local(\"Noto Naskh Arabic Bold\")",
    };
    for (const cv::html::PageDesign& d : cv::html::pageDesigns()) {
        const bool window = d.number <= 3;
        QTest::addRow("design %d", d.number) << d.number << (window ? windowRules : oneColumnRules)
                                             << (window ? oneColumnRules : windowRules);
    }
}

void TestPrintPage::styleOfEachDesign() {
    QFETCH(int, design);
    QFETCH(QByteArrayList, holds);
    QFETCH(QByteArrayList, lacks);
    const cv::html::PageDesign* d = cv::html::findPageDesign(design);
    QVERIFY(d);
    const QByteArray style = cv::html::printStyle(*d);
    QVERIFY(style.startsWith("<style>\n"));
    QVERIFY(style.endsWith("</style>"));
    QVERIFY(style.contains("@media print { tr { break-inside: avoid } }"));
    QVERIFY(
        style.contains("@media print { body { font-variant-ligatures: no-common-ligatures } }"));
    for (const QByteArray& rule : holds)
        QVERIFY2(style.contains(rule), rule.constData());
    for (const QByteArray& rule : lacks)
        QVERIFY2(!style.contains(rule), rule.constData());
    for (char c : style)
        QVERIFY(uchar(c) < 0x80); // fits a page in any ASCII-based character set
    QCOMPARE(style.contains(cv::html::pdfFontStandInRules()), d->fontStandIns);
}

// The faces that the stand-in rule for family (regular, upright or
// slanted, for every character, or for the Arabic letters alone when
// arabicRange) of rules names by their full names, in order.
static QStringList standInFaces(const QByteArray& standIns, const QString& family, bool italic,
                                bool arabicRange = false) {
    const QString rules = QString::fromLatin1(standIns);
    const QRegularExpression rule(u"@font-face \\{ font-family: \"([^\"]+)\";( font-style: "
                                  u"italic;)? font-weight: normal;\\s*src: ([^;]+);([^}]*)\\}"_s);
    // The latest rule of the family counts: it wins for its characters.
    QStringList latest;
    for (const QRegularExpressionMatch& m : rule.globalMatch(rules)) {
        if (m.captured(1) != family || m.hasCaptured(2) != italic ||
            m.captured(4).contains(u"unicode-range"_s) != arabicRange)
            continue;
        QStringList faces;
        const QRegularExpression local(u"local\\(\"([^\"]+)\"\\)"_s);
        for (const QRegularExpressionMatch& f : local.globalMatch(m.captured(3))) {
            QString face = f.captured(1);
            // A family once: its full name "X Regular" is X, and its
            // PostScript names ("Amiri-Regular", "ArialMT") are left out.
            if (face.endsWith(u" Regular"_s))
                face.chop(8);
            const bool postScript =
                !face.contains(u' ') &&
                (face.contains(u'-') || std::count_if(face.cbegin(), face.cend(),
                                                      [](QChar c) { return c.isUpper(); }) > 1);
            if (!postScript && !faces.contains(face))
                faces << face;
        }
        latest = faces;
    }
    return latest;
}

void TestPrintPage::standInsAreTheFontconfigFaces_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QStringList>("preferred"); // as the fontconfig file has them
    QFile file(QStringLiteral(CV_FONTCONFIG_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString family;
    QStringList preferred;
    bool inAlias = false, inPrefer = false, inMatch = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"alias") {
                inAlias = true;
                family.clear();
                preferred.clear();
            } else if (name == u"match") {
                inMatch = true;
            } else if (name == u"prefer") {
                inPrefer = true;
            } else if (name == u"family" && inAlias) {
                const QString text = xml.readElementText();
                if (inPrefer)
                    preferred << text;
                else
                    family = text;
            } else if (name == u"string" && inMatch) {
                // The slanted "Traditional Arabic": a test on the family,
                // then the face put before it.
                const QString text = xml.readElementText();
                if (family.isEmpty())
                    family = text;
                else
                    preferred << text;
            }
        } else if (xml.isEndElement()) {
            if (name == u"prefer") {
                inPrefer = false;
            } else if (name == u"alias" || name == u"match") {
                QTest::addRow("%s%s", qPrintable(family), inMatch ? ", slanted" : "")
                    << family << inMatch << preferred;
                inAlias = inMatch = false;
                family.clear();
                preferred.clear();
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// A shown page draws each family the pages name with the faces that the
// browser draws it with on an installed system. The PDF draws it with the
// same faces, except that its Arabic letters are drawn with Noto Naskh
// Arabic, whose words a text tool reads back whole: by a rule for the
// Arabic letters where the family has one, else by the family's first face.
void TestPrintPage::standInsAreTheFontconfigFaces() {
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(QStringList, preferred);
    QVERIFY(!preferred.isEmpty());
    const QStringList shown = standInFaces(cv::html::fontStandInRules(), family, italic);
    QCOMPARE(shown.mid(0, preferred.size()), preferred);

    const QByteArray pdf = cv::html::pdfFontStandInRules();
    const QStringList printed = standInFaces(pdf, family, italic);
    QCOMPARE(printed.mid(0, preferred.size()), preferred);
    const QStringList arabicLetters = standInFaces(pdf, family, italic, true);
    const QStringList arabic = arabicLetters.isEmpty() ? printed : arabicLetters;
    QVERIFY(!arabic.isEmpty());
    QCOMPARE(arabic.first(), u"Noto Naskh Arabic"_s);
}

QTEST_GUILESS_MAIN(TestPrintPage)
#include "tst_print_page.moc"
