// Tests of the page copy that is printed to PDF: where the style goes, and
// that nothing else of the page changes.
#include "export/print_page.h"

#include <QTest>

class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void styleGoesIntoTheHead_data();
    void styleGoesIntoTheHead();
    void fontStandInsOnlyWhenAsked();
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

void TestPrintPage::fontStandInsOnlyWhenAsked() {
    const QByteArray withFonts = cv::html::printStyle(true);
    const QByteArray plain = cv::html::printStyle(false);
    for (const QByteArray& style : {withFonts, plain}) {
        QVERIFY(style.startsWith("<style>"));
        QVERIFY(style.endsWith("</style>"));
        QVERIFY(style.contains("@media print { tr { break-inside: avoid } }"));
    }
    QVERIFY(withFonts.contains("font-family: \"Traditional Arabic\"") &&
            withFonts.contains("local(\"Amiri\")"));
    QVERIFY(withFonts.contains("font-family: \"Arabic Transparent\"") &&
            withFonts.contains("local(\"Noto Naskh Arabic\")"));
    QVERIFY(!plain.contains("@font-face"));
    for (char c : withFonts)
        QVERIFY(uchar(c) < 0x80); // fits a page in any ASCII-based character set
}

QTEST_GUILESS_MAIN(TestPrintPage)
#include "tst_print_page.moc"
