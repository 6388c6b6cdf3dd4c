// Tests of the Arabic face helpers: menu texts shown as typed, and menus
// drawn right to left whatever the application's direction.
#include "platform/arabic_ui.h"
#include "support/menu_ink.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace cv;

class TestArabicUi : public QObject {
    Q_OBJECT

private slots:
    void plainMenuText_data();
    void plainMenuText();
    void menuDrawnRightToLeft_data();
    void menuDrawnRightToLeft();
};

void TestArabicUi::plainMenuText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("itemText");

    QTest::newRow("plain") << QStringLiteral("Ali") << QStringLiteral("Ali");
    QTest::newRow("arabic") << QString::fromUtf16(u"أحمد علي") << QString::fromUtf16(u"أحمد علي");
    QTest::newRow("one ampersand") << QStringLiteral("R&D") << QStringLiteral("R&&D");
    QTest::newRow("doubled ampersand stays two")
        << QStringLiteral("a&&b") << QStringLiteral("a&&&&b");
    QTest::newRow("ampersand at the end") << QStringLiteral("Ali &") << QStringLiteral("Ali &&");
    QTest::newRow("tab") << QStringLiteral("Ali\tOmar") << QStringLiteral("Ali Omar");
    QTest::newRow("tabs and ampersand") << QStringLiteral("\tA&B\t\t") << QStringLiteral(" A&&B  ");
    QTest::newRow("empty") << QString() << QString();
}

void TestArabicUi::plainMenuText() {
    QFETCH(QString, typed);
    QFETCH(QString, itemText);
    QCOMPARE(cv::plainMenuText(typed), itemText);
}

void TestArabicUi::menuDrawnRightToLeft_data() {
    QTest::addColumn<int>("applicationDirection");
    QTest::newRow("application left to right") << int(Qt::LeftToRight);
    QTest::newRow("application right to left") << int(Qt::RightToLeft);
}

void TestArabicUi::menuDrawnRightToLeft() {
    QFETCH(int, applicationDirection);
    // The style gives the painter back as it found it, item after item.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QPainter::")));
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(applicationDirection));
    QMenu menu;
    makeMenuRightToLeft(&menu);
    QAction* shortItem = menu.addAction(QStringLiteral("ab"));
    QAction* longItem = menu.addAction(QStringLiteral("a much longer item of the menu"));
    QAction* arabicItem = menu.addAction(QString::fromUtf16(u"علي"));
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage image = menu.grab().toImage();
    menu.close();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QCOMPARE(menu.layoutDirection(), Qt::RightToLeft);
    const MenuInk shortInk = menuInkOf(menu, image, shortItem);
    const MenuInk longInk = menuInkOf(menu, image, longItem);
    const MenuInk arabicInk = menuInkOf(menu, image, arabicItem);
    QVERIFY(shortInk.left >= 0 && longInk.left >= 0 && arabicInk.left >= 0);
    // The texts end at one right edge; the short ones start far from the left.
    QVERIFY2(std::abs(shortInk.right - longInk.right) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(shortInk.right).arg(longInk.right)));
    QVERIFY(std::abs(arabicInk.right - longInk.right) <= 2);
    QVERIFY(shortInk.left > menu.width() / 2);
    QVERIFY(arabicInk.left > menu.width() / 2);
    QVERIFY(longInk.left < shortInk.left);
}

QTEST_MAIN(TestArabicUi)
#include "tst_arabic_ui.moc"
