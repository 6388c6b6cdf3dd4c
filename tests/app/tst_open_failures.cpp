// Open from the file menu when the data file has changed under the window
// since the menu was filled: the user is told what failed and where, and the
// CV on screen and its record number stay as they were.
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>

using namespace cv;

namespace {

// Two complete CVs, owners "الأول" and "الثاني".
QByteArray twoRecords() {
    return cvtest::completeRecord(QStringLiteral("الأول")).toBytes() +
           cvtest::completeRecord(QStringLiteral("الثاني")).toBytes();
}

} // namespace

class TestOpenFailures : public QObject {
    Q_OBJECT
private slots:
    void openThatFailsSaysSo_data();
    void openThatFailsSaysSo();
};

void TestOpenFailures::openThatFailsSaysSo_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("data file replaced by a folder")
        << "folder" << 0 << QStringLiteral("تعذر فتح ملف البيانات:");
    QTest::newRow("listed record cut off")
        << "cut" << 1 << QStringLiteral("تعذرت قراءة السيرة من ملف البيانات:");
}

void TestOpenFailures::openThatFailsSaysSo() {
    QFETCH(QString, damage);
    QFETCH(int, item);
    QFETCH(QString, firstLine);
    QTemporaryDir dir;
    const QString store = dir.path() + QStringLiteral("/CVDat.MRV");
    QVERIFY(cvtest::writeFile(store, twoRecords()));
    WindowFixture f(dir.path());
    // The menu lists both CVs; the user types a CV of their own.
    QCOMPARE(f.find<QMenu>(QStringLiteral("CVOpen"))->actions().size(), 2);
    f.fillCompleteCv(QStringLiteral("على الشاشة"));
    const CvScreen before = f.window->screen();
    const long recordBefore = f.window->curCvRecNo();

    if (damage == QLatin1String("folder")) {
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("CVDat.MRV")));
    } else {
        QByteArray bytes = twoRecords();
        bytes.truncate(1700 + 300);
        QVERIFY(cvtest::writeFile(store, bytes));
    }
    f.action(QStringLiteral("CVOpens(%1)").arg(item))->trigger();

    QCOMPARE(f.messages.size(), size_t(1));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);
    const QStringList lines = f.messages[0].text.split(u'\r');
    QVERIFY2(lines.size() >= 3, qPrintable(f.messages[0].text));
    QCOMPARE(lines[0], firstLine);
    QCOMPARE(lines[1], QDir::toNativeSeparators(store));
    QVERIFY(!lines[2].isEmpty()); // the system's reason
    QCOMPARE(f.window->screen().text, before.text);
    QCOMPARE(f.window->curCvRecNo(), recordBefore);
}

QTEST_MAIN(TestOpenFailures)
#include "tst_open_failures.moc"
