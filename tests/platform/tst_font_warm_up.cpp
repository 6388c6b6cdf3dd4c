// The font warm-up's thread in the orders a program meets it: a program that
// ends before its application exists, and one whose main thread measures text
// while the thread fills the font database. A thread left running or waiting
// for an order that never comes shows as a hang or an abort here.
#include "platform/desktop.h"
#include "platform/font_warm_up.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>
#include <QThread>

class TestFontWarmUp : public QObject {
    Q_OBJECT

public:
    explicit TestFontWarmUp(cv::FontWarmUp& fonts) : m_fonts(fonts) {}

private slots:
    void mainThreadMeasuresTextWhileTheDatabaseFills();
    void finishingTwiceIsHarmless();

private:
    cv::FontWarmUp& m_fonts;
};

void TestFontWarmUp::mainThreadMeasuresTextWhileTheDatabaseFills() {
    cv::prepareApplicationLook();
    m_fonts.fillFontDatabase();
    const QFontMetricsF metrics(cv::windowDefaultFont());
    QVERIFY(metrics.horizontalAdvance(QString::fromUtf16(u"السيرة الذاتية 12 CV")) > 0);
    m_fonts.finish();
    QVERIFY(!QFontDatabase::families().isEmpty());
    // The thread did both steps: it loaded fontconfig's configuration and
    // filled the database the main thread reads now.
    if (QThread::idealThreadCount() < 2)
        QSKIP("one core: no thread is started");
    const cv::FontWarmUp::Work work = m_fonts.work();
#if defined(Q_OS_LINUX)
    QVERIFY(work.configurationLoaded);
#endif
    QCOMPARE(work.familiesFound, static_cast<long long>(QFontDatabase::families().size()));
}

void TestFontWarmUp::finishingTwiceIsHarmless() {
    m_fonts.finish();
    m_fonts.fillFontDatabase(); // after the thread is gone: nothing to order
    m_fonts.finish();
}

int main(int argc, char* argv[]) {
    {
        // Ends before any application: the thread is told to stop, and
        // fills nothing.
        cv::FontWarmUp fonts;
        fonts.finish();
        if (fonts.work().familiesFound != 0)
            return 1;
    }
    cv::FontWarmUp fonts;
    QApplication app(argc, argv);
    TestFontWarmUp test(fonts);
    const int failures = QTest::qExec(&test, argc, argv);
    fonts.finish();
    return failures;
}

#include "tst_font_warm_up.moc"
