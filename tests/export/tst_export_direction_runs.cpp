// The right-to-left runs of a left-to-right text, which the office documents
// of the English design write as runs of their own direction: each from its
// first right-to-left letter to its last letter, Arabic digit or mark before
// the next Latin letter, the spaces between its words with it.
#include "export/direction_runs.h"

#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDirectionRuns : public QObject {
    Q_OBJECT

private slots:
    void rightToLeftRuns_data();
    void rightToLeftRuns();
};

void TestDirectionRuns::rightToLeftRuns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("runs"); // "start-end" in UTF-16 positions, in order

    QTest::newRow("no right-to-left letter") << u"Plain text"_s << QString();
    QTest::newRow("a word inside English words") << u"Born in الرياض, Saudi Arabia"_s << u"8-14"_s;
    QTest::newRow("two words with the space between") << u"Name: محمد علي Ahmed"_s << u"6-14"_s;
    QTest::newRow("a two-letter word at the end") << u"Word من"_s << u"5-7"_s;
    QTest::newRow("a two-letter word before a Latin word") << u"من Riyadh"_s << u"0-2"_s;
    QTest::newRow("two short words apart") << u"Ali من Jeddah في KSA"_s << u"4-6 14-16"_s;
    QTest::newRow("Arabic digits after a word") << u"رقم ١٢٣ ok"_s << u"0-7"_s;
}

void TestDirectionRuns::rightToLeftRuns() {
    QFETCH(QString, text);
    QFETCH(QString, runs);
    QStringList found;
    for (const cv::TextSpan& span : cv::rightToLeftRunsOf(text))
        found << u"%1-%2"_s.arg(span.start).arg(span.end);
    QCOMPARE(found.join(u' '), runs);
}

QTEST_MAIN(TestDirectionRuns)
#include "tst_export_direction_runs.moc"
