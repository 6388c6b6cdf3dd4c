// Tests of the copy of a page that the CV library opens in the browser: the
// policy element lands as the first thing of the head, whatever the head
// looks like, and every other byte stays as it was.
#include "library/browser_copy.h"

#include <QTest>

namespace {

const QByteArray kPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
    "style-src 'unsafe-inline'; img-src data:; font-src data:; form-action 'none'; "
    "base-uri 'none'\">";

} // namespace

class TestBrowserCopy : public QObject {
    Q_OBJECT

private slots:
    void policyComesFirstInTheHead_data();
    void policyComesFirstInTheHead();
};

void TestBrowserCopy::policyComesFirstInTheHead_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("before"); // what stays before the policy

    QTest::newRow("the designs' head")
        << QByteArray("<HTML><HEAD><TITLE>x</TITLE></HEAD><body>b</body></HTML>")
        << QByteArray("<HTML><HEAD>");
    QTest::newRow("a head in small letters, after a doctype")
        << QByteArray("<!DOCTYPE html>\n<html lang=\"ar\"><head>\n<meta charset=\"utf-8\">")
        << QByteArray("<!DOCTYPE html>\n<html lang=\"ar\"><head>");
    QTest::newRow("a head with attributes")
        << QByteArray("<html><head profile=\"p\"><title>t</title>")
        << QByteArray("<html><head profile=\"p\">");
    QTest::newRow("a header before the head is no head")
        << QByteArray("<html><header>h</header><head><title>t</title>")
        << QByteArray("<html><header>h</header><head>");
    QTest::newRow("markup in the title after the head")
        << QByteArray("<HTML><HEAD><TITLE><head><script>x</script></TITLE>")
        << QByteArray("<HTML><HEAD>");
    QTest::newRow("no head: after the html tag")
        << QByteArray("<HTML dir=rtl><body>b</body>") << QByteArray("<HTML dir=rtl>");
    QTest::newRow("a header and no head: after the html tag")
        << QByteArray("<html><header>h</header>") << QByteArray("<html>");
    QTest::newRow("neither: at the start") << QByteArray("<p>text</p>") << QByteArray();
    QTest::newRow("an empty page") << QByteArray() << QByteArray();
}

void TestBrowserCopy::policyComesFirstInTheHead() {
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, before);
    QVERIFY(page.startsWith(before));
    QCOMPARE(cv::library::browserCopyOf(page), before + kPolicy + page.mid(before.size()));
}

QTEST_GUILESS_MAIN(TestBrowserCopy)
#include "tst_browser_copy.moc"
