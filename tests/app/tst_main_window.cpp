// The main window as a user meets it: its size, where its controls stand,
// its state right after start-up, the file menu, the tabs and the keyboard
// order.
#include "platform/picture_panel.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

using namespace cv;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowIsShownWithFixedSize();
    void everyControlIsNamed();
    void controlGeometry_data();
    void controlGeometry();
    void captionsAndFonts_data();
    void captionsAndFonts();
    void startUpState();
    void fileMenuItems();
    void exportMenuItems();
    void tabSwapsRowsAndFocusesFirstField_data();
    void tabSwapsRowsAndFocusesFirstField();
    void tabInLowerRowMovesNoButton();
    void tabGapBlanksFrameUnderTab();
    void pageFrameIsRaisedEdge();
    void tabKeyWalksPageThenTabButtons();
    void tabFromLastFieldOfPage3ReachesPCmd4();
    void tabButtonsPressedFromKeyboard_data();
    void tabButtonsPressedFromKeyboard();
    void messageBoxAsShown();
    void menuShortcutsWorkFromAField_data();
    void menuShortcutsWorkFromAField();
    void exitEndsWithoutQuestion();
    void fieldsCarryAccessibleNames_data();
    void fieldsCarryAccessibleNames();
};

void MainWindowTest::windowIsShownWithFixedSize() {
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

void MainWindowTest::everyControlIsNamed() {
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

void MainWindowTest::controlGeometry_data() {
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

void MainWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    WindowFixture f;
    QWidget* control = f.find<QWidget>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
}

void MainWindowTest::captionsAndFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("pointSize");
    QTest::newRow("CVLab(5)") << "CVLab(5)" << QStringLiteral("الجنسيــــــــــــة:") << 8.0;
    QTest::newRow("CVLab(7)") << "CVLab(7)" << QStringLiteral("مكـــان الميـــلاد:") << 8.0;
    QTest::newRow("CVLab(12)") << "CVLab(12)" << QStringLiteral("اللغـــــــــــــــة الأم:")
                               << 8.0;
    QTest::newRow("CVLab(14)") << "CVLab(14)" << QStringLiteral("الــهــــــــــــــدف:") << 8.0;
    QTest::newRow("CVLab(19)") << "CVLab(19)" << QStringLiteral("رقم الجـوال:") << 12.0;
    QTest::newRow("Label1(2)") << "Label1(2)" << QStringLiteral("الاسم :") << 12.0;
    QTest::newRow("CVLab(3)") << "CVLab(3)" << QStringLiteral("معلومات شخصية") << 12.0;
    QTest::newRow("Style_Titl(2)") << "Style_Titl(2)" << QStringLiteral("مميز") << 12.0;
    QTest::newRow("Label1(4)") << "Label1(4)" << QStringLiteral("إختر نوع التصميم لسيرتك الذاتية")
                               << 18.0;
    QTest::newRow("Option1(2)") << "Option1(2)" << QStringLiteral("جيد جداً") << 8.0;
    QTest::newRow("PCmd(3)") << "PCmd(3)" << QStringLiteral("البيانات الأساسية") << 14.0;
}

void MainWindowTest::captionsAndFonts() {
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

void MainWindowTest::startUpState() {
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

void MainWindowTest::fileMenuItems() {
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

void MainWindowTest::exportMenuItems() {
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

void MainWindowTest::tabSwapsRowsAndFocusesFirstField_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("threeTabRowLow");
    QTest::newRow("page 1") << 1 << "Text1(0)" << false;
    QTest::newRow("page 2") << 2 << "Text1(6)" << true;
    QTest::newRow("page 3") << 3 << "Text1(11)" << true;
    QTest::newRow("page 4") << 4 << "Text1(21)" << true;
}

void MainWindowTest::tabSwapsRowsAndFocusesFirstField() {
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

void MainWindowTest::tabInLowerRowMovesNoButton() {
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

void MainWindowTest::tabGapBlanksFrameUnderTab() {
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

void MainWindowTest::pageFrameIsRaisedEdge() {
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

void MainWindowTest::tabKeyWalksPageThenTabButtons() {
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

void MainWindowTest::tabFromLastFieldOfPage3ReachesPCmd4() {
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

void MainWindowTest::tabButtonsPressedFromKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void MainWindowTest::tabButtonsPressedFromKeyboard() {
    QFETCH(int, key);
    WindowFixture f;
    f.pcmd(4)->setFocus();
    QTest::keyClick(f.pcmd(4), Qt::Key(key));
    QVERIFY(f.page(4)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.text1(21));
}

void MainWindowTest::messageBoxAsShown() {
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

void MainWindowTest::menuShortcutsWorkFromAField_data() {
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+N") << "CVNew" << int(Qt::Key_N);
    QTest::newRow("Ctrl+S") << "SaveCV" << int(Qt::Key_S);
    QTest::newRow("Ctrl+Ins") << "CVSaveAs" << int(Qt::Key_Insert);
    QTest::newRow("Ctrl+W") << "CVExet" << int(Qt::Key_W);
}

void MainWindowTest::menuShortcutsWorkFromAField() {
    QFETCH(QString, actionName);
    QFETCH(int, key);
    WindowFixture f;
    f.window->PCmd_Click(2);
    QCOMPARE(QApplication::focusWidget(), f.text1(6));
    QSignalSpy triggered(f.action(actionName), &QAction::triggered);
    QTest::keyClick(f.text1(6), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
}

void MainWindowTest::exitEndsWithoutQuestion() {
    WindowFixture f;
    f.fillCompleteCv();
    f.action("CVExet")->trigger();
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.messages.empty());
}

void MainWindowTest::fieldsCarryAccessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("name") << "Text1(6)" << QStringLiteral("الاسم");
    QTest::newRow("nationality") << "Text1(8)" << QStringLiteral("الجنسية");
    QTest::newRow("address line 2") << "Text1(1)" << QStringLiteral("العنوان");
    QTest::newRow("marital status") << "Combo1" << QStringLiteral("الحالة الإجتماعية");
    QTest::newRow("English level") << "Option1(0)" << QStringLiteral("ضعيف");
}

void MainWindowTest::fieldsCarryAccessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    WindowFixture f;
    QCOMPARE(f.find<QWidget>(name)->accessibleName(), spoken);
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
