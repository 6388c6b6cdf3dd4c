// Tests of the page copy that is printed to PDF: where the style goes, that
// nothing else of the page changes, and the rules and faces of each
// design's style.
#include "export/page_designs.h"
#include "export/print_page.h"

#include <QTest>

class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void styleGoesIntoTheHead_data();
    void styleGoesIntoTheHead();
    void styleOfEachDesign_data();
    void styleOfEachDesign();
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
    // The window's designs: the stand-ins of the Windows fonts, and lines at
    // their face's height in print.
    const QByteArrayList windowRules = {
        "font-family: \"Traditional Arabic\"; font-weight: normal;\n  src: local(\"Amiri\")",
        "font-family: \"Traditional Arabic\"; font-weight: bold;\n  src: local(\"Amiri Bold\")",
        "font-family: \"Traditional Arabic\"; font-style: italic; font-weight: normal;\n"
        "  src: local(\"Noto Naskh Arabic\")",
        "font-family: \"Arabic Transparent\"; font-weight: normal;\n"
        "  src: local(\"Noto Naskh Arabic\")",
        "font-family: \"Arial\"; font-weight: bold;\n  src: local(\"Arial Bold\")",
        "@media print { body * { line-height: normal !important } }",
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
    // The stand-ins a renderer brings in beside a shown page are the same.
    QCOMPARE(style.contains(cv::html::fontStandInRules()), d->fontStandIns);
}

QTEST_GUILESS_MAIN(TestPrintPage)
#include "tst_print_page.moc"
