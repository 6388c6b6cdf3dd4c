// Tests of the page of the selection (library/page_cache.h): a page is made
// once for a CV and a design, whatever asks for it (the preview, the parser's
// view, a save), and made again after a change of either or a new reading
// of the store.
#include "export/print_page.h"
#include "library/page_cache.h"

#include <QTest>

using cv::library::Page;
using cv::library::PageCache;
using cv::library::StoredCv;
using namespace Qt::StringLiterals;

class TestPageCache : public QObject {
    Q_OBJECT

private slots:
    void pageIsMadeOncePerSelection_data();
    void pageIsMadeOncePerSelection();
    void printedCopyComesFromTheCachedPage();
    void cvWithoutPageIsAskedOnce();
};

void TestPageCache::pageIsMadeOncePerSelection_data() {
    // Each ask: "CV/design", or "forget" for a new reading of the store.
    QTest::addColumn<QStringList>("asks");
    QTest::addColumn<QStringList>("made"); // the pages made, in order
    QTest::newRow("one selection asked three times")
        << QStringList{u"1/1"_s, u"1/1"_s, u"1/1"_s} << QStringList{u"1/1"_s};
    QTest::newRow("another design")
        << QStringList{u"1/1"_s, u"1/4"_s, u"1/4"_s} << QStringList{u"1/1"_s, u"1/4"_s};
    QTest::newRow("another CV") << QStringList{u"1/2"_s, u"2/2"_s, u"2/2"_s}
                                << QStringList{u"1/2"_s, u"2/2"_s};
    QTest::newRow("back to the first")
        << QStringList{u"1/1"_s, u"2/1"_s, u"1/1"_s} << QStringList{u"1/1"_s, u"2/1"_s, u"1/1"_s};
    QTest::newRow("the store read anew")
        << QStringList{u"3/5"_s, u"forget"_s, u"3/5"_s} << QStringList{u"3/5"_s, u"3/5"_s};
}

void TestPageCache::pageIsMadeOncePerSelection() {
    QFETCH(QStringList, asks);
    QFETCH(QStringList, made);
    QStringList madeNow;
    PageCache cache([&](const cv::WholeCv& whole, int design) {
        const QString number = whole.screen.text[0];
        madeNow << number + u'/' + QString::number(design);
        Page page;
        page.bytes = (u"page of "_s + number).toUtf8();
        return std::optional<Page>(page);
    });
    for (const QString& ask : asks) {
        if (ask == u"forget"_s) {
            cache.forget();
            continue;
        }
        StoredCv cv;
        cv.number = ask.section(u'/', 0, 0).toInt();
        cv.whole.screen.text[0] = ask.section(u'/', 0, 0);
        const auto& page = cache.pageOf(cv, ask.section(u'/', 1, 1).toInt());
        QVERIFY(page);
        QCOMPARE(page->bytes, (u"page of "_s + ask.section(u'/', 0, 0)).toUtf8());
    }
    QCOMPARE(madeNow, made);
}

void TestPageCache::printedCopyComesFromTheCachedPage() {
    int makes = 0;
    PageCache cache([&makes](const cv::WholeCv&, int) {
        ++makes;
        Page page;
        page.bytes = "<html><head></head><body>x</body></html>"_ba;
        page.charset = u"utf-8"_s;
        return std::optional<Page>(page);
    });
    StoredCv cv;
    cv.number = 1;
    const QByteArray printed = cache.printableOf(cv, 4);
    QCOMPARE(cache.pageOf(cv, 4)->bytes, "<html><head></head><body>x</body></html>"_ba);
    QCOMPARE(cache.printableOf(cv, 4), printed);
    QCOMPARE(makes, 1);
    // The printed copy of that page, as cvtool hands it to the helper.
    QCOMPARE(printed,
             cv::html::pageForPrinting("<html><head></head><body>x</body></html>"_ba, false));
}

void TestPageCache::cvWithoutPageIsAskedOnce() {
    int makes = 0;
    PageCache cache([&makes](const cv::WholeCv&, int) {
        ++makes;
        return std::optional<Page>();
    });
    StoredCv cv;
    cv.number = 7;
    QVERIFY(!cache.pageOf(cv, 1));
    QVERIFY(cache.printableOf(cv, 1).isEmpty());
    QVERIFY(!cache.pageOf(cv, 1));
    QCOMPARE(makes, 1);
}

QTEST_GUILESS_MAIN(TestPageCache)
#include "tst_page_cache.moc"
