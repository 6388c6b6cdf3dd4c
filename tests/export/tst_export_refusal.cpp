// Tests of the refusals of an export and a save: which test refuses, in
// which order, and that each design's own file-name rule is the one used.
#include "export/export_refusal.h"
#include "export/page_designs.h"
#include "support/test_support.h"

#include <QTest>

using cv::ExportRefusal;
using cv::SaveRefusal;
using cvtest::completeScreen;
using cvtest::u16;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(cv::CvScreen)
Q_DECLARE_METATYPE(ExportRefusal)
Q_DECLARE_METATYPE(SaveRefusal)

namespace {

// Fields holding exactly chars characters in all (owner name included),
// spread over two fields of at most 50.
cv::CvScreen screenOfLength(const QString& owner, int chars) {
    cv::CvScreen screen = cvtest::screenWithName(owner);
    int rest = chars - int(owner.size());
    for (int k : {0, 1, 2}) {
        const int here = qMin(rest, 50);
        screen.text[k] = QString(here, u'x');
        rest -= here;
    }
    return screen;
}

} // namespace

class TestExportRefusal : public QObject {
    Q_OBJECT

private slots:
    void exportRefusal_data();
    void exportRefusal();
    void eachDesignUsesItsOwnNameRule();
    void saveRefusal_data();
    void saveRefusal();
};

void TestExportRefusal::exportRefusal_data() {
    QTest::addColumn<cv::CvScreen>("screen");
    QTest::addColumn<int>("design"); // 0: the page goes to a file named otherwise
    QTest::addColumn<ExportRefusal>("refusal");

    const cv::CvScreen empty = cv::CvScreen::atStartUp();
    QTest::newRow("empty screen") << empty << 1 << ExportRefusal::Incomplete;
    QTest::newRow("99 characters")
        << screenOfLength(u"Sara"_s, 99) << 1 << ExportRefusal::Incomplete;
    QTest::newRow("100 characters") << screenOfLength(u"Sara"_s, 100) << 1 << ExportRefusal::None;
    // Spaces around a text do not count.
    cv::CvScreen padded = screenOfLength(u"Sara"_s, 99);
    padded.text[3] = u"   "_s;
    QTest::newRow("99 and spaces") << padded << 1 << ExportRefusal::Incomplete;
    // Incomplete comes first, even with no owner name.
    QTest::newRow("incomplete without a name")
        << screenOfLength(QString(), 40) << 1 << ExportRefusal::Incomplete;
    QTest::newRow("complete, no name")
        << screenOfLength(QString(), 120) << 1 << ExportRefusal::NoOwnerName;
    QTest::newRow("complete, two letters")
        << completeScreen(u"ab"_s) << 2 << ExportRefusal::NoOwnerName;
    QTest::newRow("complete, two letters in spaces")
        << completeScreen(u"  ab  "_s) << 2 << ExportRefusal::NoOwnerName;
    QTest::newRow("complete, three letters")
        << completeScreen(u"abc"_s) << 3 << ExportRefusal::None;
    // The name test comes before the file-name test.
    QTest::newRow("two dots") << completeScreen(u".."_s) << 1 << ExportRefusal::NoOwnerName;
    QTest::newRow("a slash") << completeScreen(u"Sara/Ahmed"_s) << 1 << ExportRefusal::NotAFileName;
    QTest::newRow("a tab") << completeScreen(u"Sara\tAhmed"_s) << 4 << ExportRefusal::NotAFileName;
    QTest::newRow("300 letters") << completeScreen(QString(300, u'س')) << 3
                                 << ExportRefusal::NotAFileName;
    // Without a design the file name is not the owner's.
    QTest::newRow("a slash, other file")
        << completeScreen(u"Sara/Ahmed"_s) << 0 << ExportRefusal::None;
    QTest::newRow("no name, other file")
        << screenOfLength(QString(), 120) << 0 << ExportRefusal::NoOwnerName;
    QTest::newRow("arabic name") << completeScreen(u16(u"سارة أحمد")) << 1 << ExportRefusal::None;
}

void TestExportRefusal::exportRefusal() {
    QFETCH(cv::CvScreen, screen);
    QFETCH(int, design);
    QFETCH(ExportRefusal, refusal);
    const cv::html::PageDesign* pageDesign = design ? cv::html::findPageDesign(design) : nullptr;
    QVERIFY(design == 0 || pageDesign);
    QCOMPARE(cv::exportRefusal(screen, pageDesign), refusal);
}

// A name that fits one design's file and not another's: each design's
// ending counts. The name is as long as design 1's rule allows.
void TestExportRefusal::eachDesignUsesItsOwnNameRule() {
    const auto& designs = cv::html::pageDesigns();
    QVERIFY(designs.size() >= 2);
    for (const cv::html::PageDesign& design : designs) {
        // The longest usable name of this design is usable; one letter more
        // is not.
        QString name = u"abc"_s;
        while (design.isUsableName(name + u'x'))
            name += u'x';
        QCOMPARE(cv::exportRefusal(completeScreen(name), &design), ExportRefusal::None);
        QCOMPARE(cv::exportRefusal(completeScreen(name + u'x'), &design),
                 ExportRefusal::NotAFileName);
    }
}

void TestExportRefusal::saveRefusal_data() {
    QTest::addColumn<cv::CvScreen>("screen");
    QTest::addColumn<SaveRefusal>("refusal");

    QTest::newRow("empty") << cv::CvScreen::atStartUp() << SaveRefusal::Incomplete;
    QTest::newRow("99 characters") << screenOfLength(u"Sara"_s, 99) << SaveRefusal::Incomplete;
    QTest::newRow("100 characters") << screenOfLength(u"Sara"_s, 100) << SaveRefusal::None;
    QTest::newRow("no name") << screenOfLength(QString(), 120) << SaveRefusal::NoOwnerName;
    QTest::newRow("two letters") << completeScreen(u"ab"_s) << SaveRefusal::NoOwnerName;
    // A save keeps no page, so a name no file can take is stored.
    QTest::newRow("a slash") << completeScreen(u"Sara/Ahmed"_s) << SaveRefusal::None;
}

void TestExportRefusal::saveRefusal() {
    QFETCH(cv::CvScreen, screen);
    QFETCH(SaveRefusal, refusal);
    QCOMPARE(cv::saveRefusal(screen), refusal);
}

QTEST_GUILESS_MAIN(TestExportRefusal)
#include "tst_export_refusal.moc"
