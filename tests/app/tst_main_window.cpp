// The main window as a user meets it: its size, where its controls stand,
// its state right after start-up, the file menu, the tabs and the keyboard
// order.
#include "platform/picture_panel.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

using namespace cv;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void windowIsShownWithFixedSize();
    void everyControlIsNamed();
    void controlGeometry_data();
    void controlGeometry();
    void captionsAndFonts_data();
    void captionsAndFonts();
    void applicationFontIsTheWindowFont();
    void startUpState();
    void fileMenuItems();
    void exportMenuItems();
    void tabSwapsRowsAndFocusesFirstField_data();
    void tabSwapsRowsAndFocusesFirstField();
    void tabInLowerRowMovesNoButton();
    void tabGapBlanksFrameUnderTab();
    void tabGapOnEveryPage_data();
    void tabGapOnEveryPage();
    void tabRowsStackAfterSwap_data();
    void tabRowsStackAfterSwap();
    void pageFrameIsRaisedEdge();
    void tabKeyWalksPageThenTabButtons();
    void tabFromLastFieldOfPage3ReachesPCmd4();
    void clickedOptionTakesTheFocus_data();
    void clickedOptionTakesTheFocus();
    void tabButtonsPressedFromKeyboard_data();
    void tabButtonsPressedFromKeyboard();
    void messageBoxAsShown();
    void menuShortcutsWorkFromAField_data();
    void menuShortcutsWorkFromAField();
    void exitEndsWithoutQuestion();
    void fieldsCarryAccessibleNames_data();
    void fieldsCarryAccessibleNames();
};

void TestMainWindow::windowIsShownWithFixedSize() {
    WindowFixture f;
    Creat_CV* w = f.window.get();
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("تصميم السيرة الذاتية"));
    // 6030 x 8200 twips outside, less a 3 px border, a 19 px caption and a
    // 19 px menu row: 396 x 503 pixels of client area under the menu bar.
    QWidget* client = w->centralWidget();
    QCOMPARE(client->size(), QSize(396, 503));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->height(), 503 + w->menuBar()->height());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w->pos(), QPoint(189, 84));
    QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
}

void TestMainWindow::everyControlIsNamed() {
    WindowFixture f;
    QStringList widgets{"Combo1", "BBox"};
    const struct {
        const char* array;
        int count;
    } arrays[] = {{"Text1", 33},    {"CVLab", 23},    {"Label1", 5}, {"PW1", 5},
                  {"PT1", 5},       {"PLab1", 5},     {"PCmd", 5},   {"Option1", 4},
                  {"Style_Pic", 3}, {"Style_Titl", 3}};
    for (const auto& a : arrays) {
        for (int i = 0; i < a.count; ++i)
            widgets << QStringLiteral("%1(%2)").arg(QLatin1String(a.array)).arg(i);
        // And no member beyond them.
        const QRegularExpression member(QStringLiteral("^%1\\(\\d+\\)$").arg(a.array));
        QCOMPARE(f.window->findChildren<QWidget*>(member).size(), qsizetype(a.count));
    }
    for (const QString& name : widgets) {
        const QList<QWidget*> found = f.window->findChildren<QWidget*>(name);
        QVERIFY2(found.size() == 1, qPrintable(name));
    }
    const QStringList actions{"CVNew",
                              "lin2",
                              "CVOpen",
                              "CVOpens(0)",
                              "SaveCV",
                              "CVSaveAs",
                              "LLin1",
                              "CVExport2html",
                              "CV_SaveAs_HTML_Tasmim(0)",
                              "CV_SaveAs_HTML_Tasmim(2)",
                              "CV_SaveAs_HTML_Tasmim(3)",
                              "CV_SaveAs_HTML_Tasmim(4)",
                              "CV_SaveAs_HTML_Tasmim(5)",
                              "CV_SaveAs_HTML_Tasmim(6)",
                              "CV_SaveAs_HTML_Tasmim(7)",
                              "Lin3",
                              "CVDelete",
                              "Lin1",
                              "CVExet",
                              "Fil1"};
    for (const QString& name : actions)
        QVERIFY2(f.window->findChildren<QAction*>(name).size() == 1, qPrintable(name));
    QVERIFY(!f.window->findChild<QAction*>(QStringLiteral("CV_SaveAs_HTML_Tasmim(1)")));
}

void TestMainWindow::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Twips / 15, each of left, top, width and height rounded on its own.
    QTest::newRow("page 0") << "PW1(0)" << QRect(13, 51, 375, 433);
    QTest::newRow("page 4") << "PW1(4)" << QRect(13, 51, 375, 433);
    QTest::newRow("Text1(0)") << "Text1(0)" << QRect(7, 49, 266, 20);
    QTest::newRow("Text1(32)") << "Text1(32)" << QRect(7, 218, 266, 20);
    QTest::newRow("Text1(6)") << "Text1(6)" << QRect(20, 47, 267, 19);
    QTest::newRow("Combo1") << "Combo1" << QRect(20, 84, 267, 21);
    QTest::newRow("Text1(12)") << "Text1(12)" << QRect(8, 59, 266, 20);
    QTest::newRow("Text1(31)") << "Text1(31)" << QRect(9, 369, 266, 20);
    QTest::newRow("Option1(2)") << "Option1(2)" << QRect(74, 338, 58, 21);
    QTest::newRow("Text1(28)") << "Text1(28)" << QRect(16, 279, 133, 20);
    QTest::newRow("Text1(29)") << "Text1(29)" << QRect(155, 309, 133, 20);
    QTest::newRow("CVLab(0)") << "CVLab(0)" << QRect(274, 152, 93, 21);
    QTest::newRow("CVLab(4)") << "CVLab(4)" << QRect(287, 86, 113, 20);
    QTest::newRow("CVLab(8)") << "CVLab(8)" << QRect(273, 32, 103, 13);
    // Tabs after start-up: the two-tab row next to the pages at top 400.
    QTest::newRow("PCmd(0)") << "PCmd(0)" << QRect(14, 27, 188, 33);
    QTest::newRow("PCmd(1)") << "PCmd(1)" << QRect(201, 27, 187, 33);
    QTest::newRow("PCmd(2)") << "PCmd(2)" << QRect(14, 0, 125, 33);
    QTest::newRow("PCmd(3)") << "PCmd(3)" << QRect(139, 0, 125, 33);
    QTest::newRow("PCmd(4)") << "PCmd(4)" << QRect(264, 0, 124, 33);
    // The selected thumbnail carries its border (one pixel each side).
    QTest::newRow("Style_Pic(0)") << "Style_Pic(0)" << QRect(257, 106, 88, 112);
    QTest::newRow("Style_Pic(1)") << "Style_Pic(1)" << QRect(146, 105, 86, 110);
    QTest::newRow("Style_Pic(2)") << "Style_Pic(2)" << QRect(28, 105, 86, 110);
    QTest::newRow("BBox") << "BBox" << QRect(261, 110, 86, 110);
    QTest::newRow("Style_Titl(1)") << "Style_Titl(1)" << QRect(135, 85, 100, 27);
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(1, 264, 373, 28);
}

void TestMainWindow::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowFixture f;
    QWidget* control = f.find<QWidget>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
}

void TestMainWindow::captionsAndFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("pointSize");
    // Every caption of the window, tatweels and spaces as shown, each in
    // "Arabic Transparent". Captions that name no size of their own use the
    // window's default font, 8 points. The CVLab captions are printed into
    // every exported page as well.
    const double plain = 8.0;
    const QString heading = QStringLiteral("إختر نوع التصميم لسيرتك الذاتية");
    const struct {
        const char* name;
        const char16_t* caption;
        double pointSize;
    } rows[] = {
        {"CVLab(0)", u"رقم الهاتف :", 12.0},
        {"CVLab(1)", u"رقم الفاكس:", 12.0},
        {"CVLab(2)", u"البريد الإلكتروني:", 12.0},
        {"CVLab(3)", u"معلومات شخصية", 12.0},
        {"CVLab(4)", u"الحالة الإجتماعية:", plain},
        {"CVLab(5)", u"الجنسيــــــــــــة:", plain},
        {"CVLab(6)", u"تاريخ الميلاد :", plain},
        {"CVLab(7)", u"مكـــان الميـــلاد:", plain},
        {"CVLab(8)", u"المستـــوى التعليمي:", plain},
        {"CVLab(9)", u"المؤهــــلات العلمية:", plain},
        {"CVLab(10)", u"الخبــــرات العملـية:", plain},
        {"CVLab(11)", u"المهارات المكتسبة:", plain},
        {"CVLab(12)", u"اللغـــــــــــــــة الأم:", plain},
        {"CVLab(13)", u"الهـــــــوايات :", plain},
        {"CVLab(14)", u"الــهــــــــــــــدف:", plain},
        {"CVLab(15)", u"الجوائز المسلمـــه:", plain},
        {"CVLab(16)", u"المعرفين:", plain},
        {"CVLab(17)", u"اللغـــة الإنجليـــزية:", plain},
        {"CVLab(18)", u"لغــــــات أخــــرى:", plain},
        {"CVLab(19)", u"رقم الجـوال:", 12.0},
        {"CVLab(20)", u"النـداء الآلي:", 12.0},
        {"CVLab(21)", u"اسم المعرف", plain},
        {"CVLab(22)", u"رقم الهاتف", plain},
        {"Label1(0)", nullptr, 18.0},
        {"Label1(1)", u"العنوان :", 12.0},
        {"Label1(2)", u"الاسم :", 12.0},
        {"Label1(3)", nullptr, 18.0},
        {"Label1(4)", nullptr, 18.0},
        {"Style_Titl(0)", u"متقدم", 12.0},
        {"Style_Titl(1)", u"معاصر", 12.0},
        {"Style_Titl(2)", u"مميز", 12.0},
        {"PLab1(0)", u"التصميم", 12.0},
        {"PLab1(1)", u"العنوان", 12.0},
        {"PLab1(2)", u"معلومات شخصية", 12.0},
        {"PLab1(3)", u"البيانات الأساسية", 9.75},
        {"PLab1(4)", u"معلومات إضافية", 12.0},
        {"PCmd(0)", u"التصميم", 14.0},
        {"PCmd(1)", u"العنوان", 14.0},
        {"PCmd(2)", u"معلومات شخصية", 14.0},
        {"PCmd(3)", u"البيانات الأساسية", 14.0},
        {"PCmd(4)", u"معلومات إضافية", 14.0},
        {"Option1(0)", u"ضعيف", plain},
        {"Option1(1)", u"جيد", plain},
        {"Option1(2)", u"جيد جداً", plain},
        {"Option1(3)", u"ممتاز", plain},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << (row.caption ? QString::fromUtf16(row.caption) : heading)
                                << row.pointSize;
    }
}

void TestMainWindow::captionsAndFonts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, pointSize);
    WindowFixture f;
    QWidget* control = f.find<QWidget>(name);
    QVERIFY(control);
    const QString shown = control->property("text").toString();
    QCOMPARE(shown, caption);
    QCOMPARE(control->font().family(), QStringLiteral("Arabic Transparent"));
    QCOMPARE(control->font().pointSizeF(), pointSize);
}

void TestMainWindow::applicationFontIsTheWindowFont() {
    WindowFixture f;
    // Set before the window is built, so no control starts in another face;
    // the window's look does not depend on it.
    QCOMPARE(f.window->font().family(), QStringLiteral("Arabic Transparent"));
    QCOMPARE(f.window->font().pointSizeF(), 8.0);
    QCOMPARE(QApplication::font().family(), f.window->font().family());
    QCOMPARE(QApplication::font().pointSizeF(), f.window->font().pointSizeF());
    QCOMPARE(windowDefaultFont(), f.window->font());
}

void TestMainWindow::startUpState() {
    WindowFixture f;
    QCOMPARE(f.page(0)->isEnabled(), true);
    for (int k = 1; k < 5; ++k)
        QVERIFY2(!f.page(k)->isEnabled(), qPrintable(QString::number(k)));
    // Page 0 is the topmost page.
    const QObjectList stack = f.window->centralWidget()->children();
    qsizetype top = -1;
    for (int k = 0; k < 5; ++k)
        top = std::max(top, stack.indexOf(f.page(k)));
    QCOMPARE(stack.at(top), f.page(0));
    // The two-tab row at top 400 (27 px), the three-tab row at top 0.
    QCOMPARE(f.pcmd(0)->y(), 27);
    QCOMPARE(f.pcmd(1)->y(), 27);
    for (int k = 2; k < 5; ++k)
        QCOMPARE(f.pcmd(k)->y(), 0);
    QCOMPARE(f.pcmd(0)->text(), QStringLiteral("التصميم"));
    QCOMPARE(f.pcmd(4)->text(), QStringLiteral("معلومات إضافية"));
    auto* combo = f.find<QComboBox>(QStringLiteral("Combo1"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral(" "));
    QCOMPARE(combo->itemText(2), QStringLiteral("متزوج"));
    QVERIFY(f.find<QRadioButton>(QStringLiteral("Option1(3)"))->isChecked());
    // The start-up page switch puts the focus in no text field.
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(f.window->curCvRecNo(), 0L);
}

void TestMainWindow::fileMenuItems() {
    WindowFixture f;
    auto* menu = f.find<QMenu>(QStringLiteral("Fil1"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&مـــلـــــــــــف"));
    QStringList names;
    QStringList visibleCaptions;
    for (QAction* a : menu->actions()) {
        names << a->objectName();
        if (a->isVisible())
            visibleCaptions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    QCOMPARE(names, (QStringList{"CVNew", "lin2", "CVOpen", "SaveCV", "CVSaveAs", "LLin1",
                                 "CVExport2html", "Lin3", "CVDelete", "Lin1", "CVExet"}));
    QCOMPARE(visibleCaptions,
             (QStringList{
                 QStringLiteral("سيرة ذاتية جديدة"), "-", QStringLiteral("&فتح سيرة ذاتية "),
                 QStringLiteral("&حفظ السيرة الحالية"), QStringLiteral("&حفظ باسم السيرة الحالية"),
                 "-", QStringLiteral("حفظ بصيغة  HTML"), "-", QStringLiteral("إنهاء البرنامج")}));
    QCOMPARE(f.action("CVNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(f.action("SaveCV")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(f.action("CVSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QCOMPARE(f.action("CVExet")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QVERIFY(!f.action("CVDelete")->isVisible());
    auto* open = f.find<QMenu>(QStringLiteral("CVOpen"));
    QCOMPARE(open->actions().size(), 1);
    QCOMPARE(open->actions().at(0)->objectName(), QStringLiteral("CVOpens(0)"));
    QCOMPARE(open->actions().at(0)->text(), QStringLiteral("~"));
    QVERIFY(!open->actions().at(0)->isEnabled());
}

void TestMainWindow::exportMenuItems() {
    WindowFixture f;
    auto* menu = f.find<QMenu>(QStringLiteral("CVExport2html"));
    QVERIFY(menu);
    QStringList rows;
    for (QAction* a : menu->actions())
        rows << a->objectName() + u'=' + (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(rows, (QStringList{"CV_SaveAs_HTML_Tasmim(0)=-",
                                QStringLiteral("CV_SaveAs_HTML_Tasmim(2)=تصميم متقدم"),
                                "CV_SaveAs_HTML_Tasmim(3)=-",
                                QStringLiteral("CV_SaveAs_HTML_Tasmim(4)=تصميم  معاصر"),
                                "CV_SaveAs_HTML_Tasmim(5)=-",
                                QStringLiteral("CV_SaveAs_HTML_Tasmim(6)=تصميم  متميز"),
                                "CV_SaveAs_HTML_Tasmim(7)=-"}));
    QVERIFY(!menu->separatorsCollapsible());
}

void TestMainWindow::tabSwapsRowsAndFocusesFirstField_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("threeTabRowLow");
    QTest::newRow("page 1") << 1 << "Text1(0)" << false;
    QTest::newRow("page 2") << 2 << "Text1(6)" << true;
    QTest::newRow("page 3") << 3 << "Text1(11)" << true;
    QTest::newRow("page 4") << 4 << "Text1(21)" << true;
}

void TestMainWindow::tabSwapsRowsAndFocusesFirstField() {
    QFETCH(int, tab);
    QFETCH(QString, focused);
    QFETCH(bool, threeTabRowLow);
    WindowFixture f;
    QTest::mouseClick(f.pcmd(tab), Qt::LeftButton);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(f.page(k)->isEnabled(), k == tab);
    const int low = 27;
    QCOMPARE(f.pcmd(0)->y(), threeTabRowLow ? 0 : low);
    QCOMPARE(f.pcmd(1)->y(), threeTabRowLow ? 0 : low);
    for (int k = 2; k < 5; ++k)
        QCOMPARE(f.pcmd(k)->y(), threeTabRowLow ? low : 0);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);

    // Back to the design page: the first thumbnail takes the focus.
    QTest::mouseClick(f.pcmd(0), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Style_Pic(0)"));
    QCOMPARE(f.pcmd(0)->y(), low);
    QCOMPARE(f.pcmd(4)->y(), 0);
}

void TestMainWindow::tabInLowerRowMovesNoButton() {
    WindowFixture f;
    f.window->PCmd_Click(3);
    QList<QRect> before;
    for (int k = 0; k < 5; ++k)
        before << f.pcmd(k)->geometry();
    f.window->PCmd_Click(4);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(f.pcmd(k)->geometry(), before.at(k));
    QVERIFY(f.page(4)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.text1(21));
}

void TestMainWindow::tabGapBlanksFrameUnderTab() {
    WindowFixture f;
    auto* page2 = qobject_cast<PicturePanel*>(f.page(2));
    QVERIFY(page2);
    const QColor face = page2->backColor();
    // Before page 2 was shown its top edge is the frame's light line.
    QCOMPARE(page2->drawnPixel(60, 0), QColor(224, 224, 224));
    f.window->PCmd_Click(2);
    // The gap spans x 40 .. 1826.7 twips: pixels 3 .. 122 on the top edge.
    QCOMPARE(page2->drawnPixel(3, 0), face);
    QCOMPARE(page2->drawnPixel(60, 0), face);
    QCOMPARE(page2->drawnPixel(60, 1), face);
    QCOMPARE(page2->drawnPixel(122, 0), face);
    QCOMPARE(page2->drawnPixel(200, 0), QColor(224, 224, 224));
    QCOMPARE(page2->drawnPixel(200, 1), QColor(255, 255, 255));
}

void TestMainWindow::tabGapOnEveryPage_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("page 0") << 0;
    QTest::newRow("page 1") << 1;
    QTest::newRow("page 2") << 2;
    QTest::newRow("page 3") << 3;
    QTest::newRow("page 4") << 4;
}

void TestMainWindow::tabGapOnEveryPage() {
    QFETCH(int, tab);
    // The gap under each tab, in pixels of the page's top edge: from 40
    // twips inside its header to 50 short of the header's end, the headers
    // being 5630 / 2 wide (pages 0, 1) or 5630 / 3 (pages 2 to 4).
    const struct {
        int first, last;
    } gaps[5] = {
        {3, 184},   // 40 .. 2765
        {190, 372}, // 2855 .. 5580
        {3, 122},   // 40 .. 1826.7
        {128, 247}, // 1916.7 .. 3703.3
        {253, 372}, // 3793.3 .. 5580
    };
    const QColor light(224, 224, 224);
    const QColor white(255, 255, 255);
    WindowFixture f;
    // Page 0 was shown at start-up; the gap stays on a page once drawn and is
    // drawn on no page that has not been shown.
    f.window->PCmd_Click(tab);
    for (int k = 0; k < 5; ++k) {
        auto* page = qobject_cast<PicturePanel*>(f.page(k));
        QVERIFY(page);
        const bool shown = k == 0 || k == tab;
        const QColor face = page->backColor();
        for (int x = 3; x <= 372; ++x) {
            const bool inGap = shown && x >= gaps[k].first && x <= gaps[k].last;
            // The frame's two light lines along the top: light grey, white.
            const QColor rows[2] = {inGap ? face : light, inGap ? face : white};
            for (int y = 0; y < 2; ++y) {
                if (page->drawnPixel(x, y) != rows[y]) {
                    QFAIL(qPrintable(QStringLiteral("page %1, pixel %2, %3: %4 instead of %5")
                                         .arg(k)
                                         .arg(x)
                                         .arg(y)
                                         .arg(page->drawnPixel(x, y).name(), rows[y].name())));
                }
            }
        }
    }
}

void TestMainWindow::tabRowsStackAfterSwap_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("stack"); // the tab buttons from the bottom up
    // Start-up brings PCmd(0) to PCmd(4) to the front in turn, then shows
    // page 0: PCmd(0), PCmd(1), then the chosen tab come to the front. A tab
    // of the three-tab row brings PCmd(0) to PCmd(4) forward, then itself.
    QTest::newRow("start-up") << QList<int>{} << QList<int>{2, 3, 4, 1, 0};
    QTest::newRow("1") << QList<int>{1} << QList<int>{2, 3, 4, 0, 1};
    QTest::newRow("2") << QList<int>{2} << QList<int>{0, 1, 3, 4, 2};
    QTest::newRow("3") << QList<int>{3} << QList<int>{0, 1, 2, 4, 3};
    QTest::newRow("4") << QList<int>{4} << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("4, then 1") << QList<int>{4, 1} << QList<int>{2, 3, 4, 0, 1};
    QTest::newRow("4, then 0") << QList<int>{4, 0} << QList<int>{2, 3, 4, 1, 0};
    QTest::newRow("2, then 3") << QList<int>{2, 3} << QList<int>{0, 1, 2, 4, 3};
    QTest::newRow("3, then 1, then 2") << QList<int>{3, 1, 2} << QList<int>{0, 1, 3, 4, 2};
}

void TestMainWindow::tabRowsStackAfterSwap() {
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, stack);
    WindowFixture f;
    for (int tab : clicks)
        QTest::mouseClick(f.pcmd(tab), Qt::LeftButton);
    const int shown = clicks.isEmpty() ? 0 : clicks.last();
    QWidget* client = f.window->centralWidget();
    const QObjectList children = client->children();
    QList<int> order;
    for (QObject* child : children) {
        for (int k = 0; k < 5; ++k) {
            if (child == f.pcmd(k))
                order << k;
        }
    }
    QCOMPARE(order, stack);
    QVERIFY(children.indexOf(f.page(shown)) > children.indexOf(f.pcmd(stack.last())));

    // Where the rows overlap (400 to 500 twips down) the row next to the
    // pages is seen; from 760 twips down the page covers it.
    const QList<int> lowerRow = shown <= 1 ? QList<int>{0, 1} : QList<int>{2, 3, 4};
    for (int k : lowerRow) {
        const int x = f.pcmd(k)->geometry().center().x();
        QCOMPARE(client->childAt(x, 30), f.pcmd(k));
        QWidget* below = client->childAt(x, 55);
        QVERIFY2(below == f.page(shown) || f.page(shown)->isAncestorOf(below),
                 qPrintable(QStringLiteral("PCmd(%1)").arg(k)));
    }
}

void TestMainWindow::pageFrameIsRaisedEdge() {
    WindowFixture f;
    auto* page = qobject_cast<PicturePanel*>(f.page(3));
    const QColor face = page->backColor();
    QCOMPARE(page->drawnPixel(1, 100), QColor(224, 224, 224));   // light left line
    QCOMPARE(page->drawnPixel(2, 100), QColor(255, 255, 255));   // white left line
    QCOMPARE(page->drawnPixel(374, 100), QColor(0, 0, 0));       // black right line
    QCOMPARE(page->drawnPixel(373, 100), QColor(128, 128, 128)); // grey right line
    QCOMPARE(page->drawnPixel(100, 432), QColor(0, 0, 0));       // black bottom line
    QCOMPARE(page->drawnPixel(100, 431), QColor(128, 128, 128)); // grey bottom line
    QCOMPARE(page->drawnPixel(100, 100), face);
}

void TestMainWindow::tabKeyWalksPageThenTabButtons() {
    WindowFixture f;
    f.window->PCmd_Click(1);
    const QStringList expected{"Text1(1)",  "Text1(2)", "Text1(3)", "Text1(4)",
                               "Text1(32)", "Text1(7)", "Text1(5)", "PCmd(4)",
                               "PCmd(3)",   "PCmd(2)",  "PCmd(1)",  "PCmd(0)"};
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(0)"));
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }

    f.window->PCmd_Click(2);
    for (const QString& next :
         QStringList{"Combo1", "Text1(8)", "Text1(9)", "Text1(10)", "PCmd(4)"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void TestMainWindow::tabFromLastFieldOfPage3ReachesPCmd4() {
    WindowFixture f;
    f.window->PCmd_Click(3);
    f.text1(20)->setFocus();
    // From the mother tongue into the option group (one stop, at the set
    // option), then the other languages, then the tab buttons.
    QTest::keyClick(f.text1(20), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option1(3)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1(31)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("PCmd(4)"));
}

void TestMainWindow::clickedOptionTakesTheFocus_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("setHasFocus");
    QTest::addColumn<int>("clicked");
    QTest::newRow("excellent set, weak clicked") << 3 << false << 0;
    QTest::newRow("excellent set and focused, good clicked") << 3 << true << 1;
    QTest::newRow("good set and focused, excellent clicked") << 1 << true << 3;
    QTest::newRow("very good set, good clicked") << 2 << false << 1;
}

void TestMainWindow::clickedOptionTakesTheFocus() {
    QFETCH(int, set);
    QFETCH(bool, setHasFocus);
    QFETCH(int, clicked);
    WindowFixture f;
    auto option = [&f](int i) {
        return f.find<QRadioButton>(QStringLiteral("Option1(%1)").arg(i));
    };
    f.window->PCmd_Click(3);
    option(set)->setChecked(true);
    if (setHasFocus) {
        f.text1(20)->setFocus();
        QTest::keyClick(f.text1(20), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), option(set));
    }
    // A click sets the option clicked and puts the focus on it, not back on
    // the option that was set before.
    QTest::mouseClick(option(clicked), Qt::LeftButton);
    QVERIFY(option(clicked)->isChecked());
    QVERIFY(!option(set)->isChecked());
    QCOMPARE(QApplication::focusWidget(), option(clicked));
}

void TestMainWindow::tabButtonsPressedFromKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainWindow::tabButtonsPressedFromKeyboard() {
    QFETCH(int, key);
    WindowFixture f;
    f.pcmd(4)->setFocus();
    QTest::keyClick(f.pcmd(4), Qt::Key(key));
    QVERIFY(f.page(4)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.text1(21));
}

void TestMainWindow::messageBoxAsShown() {
    // The real box: OK only, the title, the icon, the text set to the right
    // of a box laid out left to right, carriage returns as line breaks.
    setMessageHandler({});
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    QString shownText;
    Qt::Alignment alignment;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        alignment = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->alignment();
        direction = box->layoutDirection();
        buttons = box->standardButtons();
        icon = box->icon();
        title = box->windowTitle();
        box->accept();
    });
    showMessage(&parent, QStringLiteral("عنوان"), QStringLiteral("تم حفظ بيانات سيرة:\r\rعلي <b>"),
                MessageIcon::Information);
    QCOMPARE(shownText, QStringLiteral("تم حفظ بيانات سيرة:\n\nعلي <b>"));
    QCOMPARE(title, QStringLiteral("عنوان"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(direction, Qt::LeftToRight);
    QVERIFY(alignment & Qt::AlignRight);
    QVERIFY(alignment & Qt::AlignAbsolute);
}

void TestMainWindow::menuShortcutsWorkFromAField_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+N") << "CVNew" << int(Qt::Key_N);
    QTest::newRow("Ctrl+S") << "SaveCV" << int(Qt::Key_S);
    QTest::newRow("Ctrl+Ins") << "CVSaveAs" << int(Qt::Key_Insert);
    QTest::newRow("Ctrl+W") << "CVExet" << int(Qt::Key_W);
}

void TestMainWindow::menuShortcutsWorkFromAField() {
    QFETCH(QString, actionName);
    QFETCH(int, key);
    WindowFixture f;
    f.window->PCmd_Click(2);
    QCOMPARE(QApplication::focusWidget(), f.text1(6));
    QSignalSpy triggered(f.action(actionName), &QAction::triggered);
    QTest::keyClick(f.text1(6), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
}

void TestMainWindow::exitEndsWithoutQuestion() {
    WindowFixture f;
    f.fillCompleteCv();
    f.action("CVExet")->trigger();
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.messages.empty());
}

void TestMainWindow::fieldsCarryAccessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // Each field is announced by the caption beside it (for a further line,
    // that of the item's first line; for a referee, the column heading),
    // without tatweels or the closing colon.
    const char16_t* spoken[33] = {
        u"العنوان",
        u"العنوان",
        u"العنوان",
        u"رقم الهاتف",
        u"رقم الفاكس",
        u"البريد الإلكتروني",
        u"الاسم",
        u"النداء الآلي",
        u"الجنسية",
        u"تاريخ الميلاد",
        u"مكان الميلاد",
        u"المستوى التعليمي",
        u"المستوى التعليمي",
        u"المستوى التعليمي",
        u"المستوى التعليمي",
        u"المؤهلات العلمية",
        u"المؤهلات العلمية",
        u"الخبرات العملية",
        u"الخبرات العملية",
        u"المهارات المكتسبة",
        u"اللغة الأم",
        u"الهوايات",
        u"الهوايات",
        u"الهوايات",
        u"الهدف",
        u"الجوائز المسلمه",
        u"الجوائز المسلمه",
        u"اسم المعرف",
        u"رقم الهاتف",
        u"اسم المعرف",
        u"رقم الهاتف",
        u"لغات أخرى",
        u"رقم الجوال",
    };
    for (int k = 0; k < 33; ++k) {
        const QString name = QStringLiteral("Text1(%1)").arg(k);
        QTest::newRow(qPrintable(name)) << name << QString::fromUtf16(spoken[k]);
    }
    QTest::newRow("marital status") << "Combo1" << QStringLiteral("الحالة الإجتماعية");
    QTest::newRow("English level") << "Option1(0)" << QStringLiteral("ضعيف");
}

void TestMainWindow::fieldsCarryAccessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    WindowFixture f;
    QCOMPARE(f.find<QWidget>(name)->accessibleName(), spoken);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
