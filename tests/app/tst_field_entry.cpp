// Typing into the fields: the numeric fields' filter, Enter moving on,
// Escape opening the file menu, the selection a field makes when it gets
// the focus; and the design chooser on page 0.
#include "platform/picture_panel.h"
#include "support/window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>

using namespace cv;

class TestFieldEntry : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void controlShortcutsInNumericFields_data();
    void controlShortcutsInNumericFields();
    void controlKeysAsTheWindowSystemSendsThem_data();
    void controlKeysAsTheWindowSystemSendsThem();
    void controlCodesOfControlKeys_data();
    void controlCodesOfControlKeys();
    void cursorKeysMoveInEveryField_data();
    void cursorKeysMoveInEveryField();
    void inputMethodTextIsFiltered_data();
    void inputMethodTextIsFiltered();
    void programTextPassesNoFilter();
    void enterMovesAlongKeyboardOrder_data();
    void enterMovesAlongKeyboardOrder();
    void escapeOpensFileMenu_data();
    void escapeOpensFileMenu();
    void selectionOnEntry_data();
    void selectionOnEntry();
    void otherLanguagesKeepsSelectionWithoutFocus();

    void chooserAtStartUp();
    void tabThroughThumbnailsMarksWithoutExporting();
    void clickOnThumbnailMarksAndExports();
    void clickOnTitleExportsAndLeavesFocus();
    void refusedExportKeepsMark();
    void everyClickExportsOnce_data();
    void everyClickExportsOnce();
    void clicksThatDoNotPick_data();
    void clicksThatDoNotPick();
};

namespace {

// Types text as key presses, one character each; characters beyond ASCII
// arrive as a key press carrying that character, as a keyboard layout sends.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

int pageOf(int field) {
    if (field == 6 || (field >= 8 && field <= 10))
        return 2;
    if ((field >= 11 && field <= 20) || field == 31)
        return 3;
    if (field >= 21 && field <= 30)
        return 4;
    return 1;
}

QLabel* title(const WindowFixture& f, int k) {
    return f.find<QLabel>(QStringLiteral("Style_Titl(%1)").arg(k));
}

PicturePanel* thumb(const WindowFixture& f, int k) {
    return f.find<PicturePanel>(QStringLiteral("Style_Pic(%1)").arg(k));
}

// Checks the mark of design k: its thumbnail bordered and its title blue,
// the others plain and grey, the shadow 60 twips (4 px) below and right.
void verifyMarked(const WindowFixture& f, int k) {
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(thumb(f, i)->hasBorderSingle(), i == k);
        QCOMPARE(title(f, i)->palette().color(QPalette::WindowText),
                 i == k ? QColor(0, 0, 255) : QColor(128, 128, 128));
    }
    QWidget* shadow = f.find<QWidget>(QStringLiteral("BBox"));
    QVERIFY(shadow->isVisible());
    QCOMPARE(shadow->pos(), thumb(f, k)->pos() + QPoint(4, 4));
}

} // namespace

void TestFieldEntry::keyFilter_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("phone: digits and separators") << 3 << "12/34-56 7"
                                                  << "12/34-56 7";
    QTest::newRow("phone: plus swallowed") << 3 << "+966"
                                           << "966";
    QTest::newRow("phone: letters swallowed") << 4 << "a1b2"
                                              << "12";
    QTest::newRow("phone: Arabic letters swallowed") << 32 << QStringLiteral("٥ج5") << "5";
    QTest::newRow("phone: Arabic-Indic digits swallowed") << 7 << QStringLiteral("١٢٣") << "";
    QTest::newRow("referee phone: full stop swallowed") << 28 << "1.2"
                                                        << "12";
    QTest::newRow("referee phone: brackets swallowed") << 30 << "(05)"
                                                       << "05";
    QTest::newRow("name takes anything")
        << 6 << QStringLiteral("علي +(1).") << QStringLiteral("علي +(1).");
    QTest::newRow("nationality takes Latin") << 8 << "Saudi"
                                             << "Saudi";
    QTest::newRow("e-mail takes @") << 5 << "a@b.sa"
                                    << "a@b.sa";
}

void TestFieldEntry::keyFilter() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture f;
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    typeText(edit, typed);
    QCOMPARE(edit->text(), shown);
    if (!shown.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), shown.chopped(1));
    }
}

void TestFieldEntry::controlShortcutsInNumericFields_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shown");
    // Ctrl+V is code 22: a numeric field swallows it, so nothing is pasted.
    QTest::newRow("numeric field") << 3 << "";
    QTest::newRow("text field") << 6 << "abc123";
}

void TestFieldEntry::controlShortcutsInNumericFields() {
    QFETCH(int, field);
    QFETCH(QString, shown);
    WindowFixture f;
    QApplication::clipboard()->setText(QStringLiteral("abc123"));
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
}

void TestFieldEntry::controlKeysAsTheWindowSystemSendsThem_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("controlText");
    QTest::addColumn<bool>("works");
    // Ctrl+V, C, X, A and Z type the control codes 22, 3, 24, 1 and 26. A
    // text field lets them through to do their usual work; a numeric field
    // takes no control code but backspace, so each does nothing there. A
    // window system sends the control character as the key's text; a
    // synthesised key may send the letter: both give the same code.
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Ctrl+V", Qt::Key_V},
                {"Ctrl+C", Qt::Key_C},
                {"Ctrl+X", Qt::Key_X},
                {"Ctrl+A", Qt::Key_A},
                {"Ctrl+Z", Qt::Key_Z}};
    for (const auto& k : keys) {
        for (bool controlText : {true, false}) {
            const char* sent = controlText ? "control character" : "letter";
            QTest::addRow("%s, %s, text field", k.name, sent)
                << 6 << int(k.key) << controlText << true;
            QTest::addRow("%s, %s, numeric field", k.name, sent)
                << 3 << int(k.key) << controlText << false;
        }
    }
}

void TestFieldEntry::controlKeysAsTheWindowSystemSendsThem() {
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(bool, controlText);
    QFETCH(bool, works);
    WindowFixture f;
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::qWait(0); // the selection on entry is made from the event loop
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("55-66"));
    // "12" set, then "3" typed: what undo takes back.
    edit->setText(QStringLiteral("12"));
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_3);
    QCOMPARE(edit->text(), QStringLiteral("123"));
    if (key == Qt::Key_C || key == Qt::Key_X)
        edit->selectAll();

    const QString text = controlText ? QString(QChar(key - Qt::Key_A + 1))
                                     : QString(QChar(u'a' + (key - Qt::Key_A)));
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::ControlModifier);

    QString shown = QStringLiteral("123");
    QString clipped = QStringLiteral("55-66");
    bool allSelected = key == Qt::Key_C || key == Qt::Key_X;
    if (works) {
        switch (key) {
        case Qt::Key_V:
            shown = QStringLiteral("12355-66");
            break;
        case Qt::Key_C:
            clipped = QStringLiteral("123");
            break;
        case Qt::Key_X:
            shown.clear();
            clipped = QStringLiteral("123");
            allSelected = false;
            break;
        case Qt::Key_A:
            allSelected = true;
            break;
        case Qt::Key_Z:
            shown = QStringLiteral("12");
            break;
        }
    }
    QCOMPARE(edit->text(), shown);
    QCOMPARE(clipboard->text(), clipped);
    QCOMPARE(edit->selectedText(), allSelected ? shown : QString());
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestFieldEntry::controlCodesOfControlKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("controlText");
    QTest::addColumn<int>("code");
    // Ctrl with A to Z types the codes 1 to 26, with [ \ ] ^ _ the codes 27
    // to 31. Only Ctrl+M (13, Enter) moves on and only Ctrl+[ (27, Escape)
    // opens the menu. Ctrl+N, S and W are the menu's own shortcuts.
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        if (key == Qt::Key_N || key == Qt::Key_S || key == Qt::Key_W)
            continue;
        for (bool controlText : {true, false}) {
            QTest::addRow("Ctrl+%c, %s", char(key), controlText ? "control character" : "letter")
                << key << controlText << key - Qt::Key_A + 1;
        }
    }
    const int symbols[] = {Qt::Key_BracketLeft, Qt::Key_Backslash, Qt::Key_BracketRight,
                           Qt::Key_AsciiCircum, Qt::Key_Underscore};
    for (int key : symbols) {
        for (bool controlText : {true, false}) {
            QTest::addRow("Ctrl+%c, %s", char(key), controlText ? "control character" : "symbol")
                << key << controlText << key - Qt::Key_BracketLeft + 27;
        }
    }
}

void TestFieldEntry::controlCodesOfControlKeys() {
    QFETCH(int, key);
    QFETCH(bool, controlText);
    QFETCH(int, code);
    WindowFixture f;
    f.window->PCmd_Click(2);
    QLineEdit* edit = f.text1(6);
    QCOMPARE(QApplication::focusWidget(), edit);
    auto* menu = f.find<QMenu>(QStringLiteral("Fil1"));
    const QString text = controlText ? QString(QChar(code)) : QString(QChar(key)).toLower();
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::ControlModifier);
    if (code == 27) {
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        return;
    }
    if (code == 13) {
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Combo1"));
    } else {
        QTest::qWait(30);
        QCOMPARE(QApplication::focusWidget(), edit);
    }
    QVERIFY(!menu->isVisible());
}

void TestFieldEntry::cursorKeysMoveInEveryField_data() {
    QTest::addColumn<int>("field");
    for (int k = 0; k < 33; ++k)
        QTest::addRow("Text1(%d)", k) << k;
}

void TestFieldEntry::cursorKeysMoveInEveryField() {
    QFETCH(int, field);
    WindowFixture f;
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::qWait(0); // the selection on entry is made from the event loop
    edit->setText(QStringLiteral("1234"));
    // The arrow keys, Home and End type no character: every field lets
    // them move the caret (one place each way for the arrows).
    QList<int> moved;
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
        edit->setCursorPosition(2);
        QTest::keyClick(edit, key);
        moved << edit->cursorPosition();
    }
    std::sort(moved.begin(), moved.begin() + 2);
    QCOMPARE(moved, (QList<int>{1, 3, 0, 4}));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
}

void TestFieldEntry::inputMethodTextIsFiltered_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("numeric field") << 3 << QStringLiteral("+٥5 ب-1") << "5 -1";
    QTest::newRow("text field") << 6 << QStringLiteral("+٥5 ب") << QStringLiteral("+٥5 ب");
}

void TestFieldEntry::inputMethodTextIsFiltered() {
    QFETCH(int, field);
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    WindowFixture f;
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(edit, &event);
    QCOMPARE(edit->text(), shown);
}

void TestFieldEntry::programTextPassesNoFilter() {
    WindowFixture f;
    f.text1(3)->setText(QStringLiteral("+966 (1) ٥"));
    QCOMPARE(f.text1(3)->text(), QStringLiteral("+966 (1) ٥"));
}

void TestFieldEntry::enterMovesAlongKeyboardOrder_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("next");
    QTest::newRow("name to the list") << 6 << "Combo1";
    QTest::newRow("last field of page 2 to the tabs") << 10 << "PCmd(4)";
    QTest::newRow("numeric field") << 3 << "Text1(4)";
    QTest::newRow("mobile to pager") << 32 << "Text1(7)";
    QTest::newRow("referee name to phone") << 27 << "Text1(28)";
}

void TestFieldEntry::enterMovesAlongKeyboardOrder() {
    QFETCH(int, field);
    QFETCH(QString, next);
    WindowFixture f;
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    edit->setText(QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter itself reaches no field; the injected Tab arrives afterwards.
    QCOMPARE(edit->text(), QStringLiteral("12"));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), next);
}

void TestFieldEntry::escapeOpensFileMenu_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("opens");
    QTest::newRow("name field") << 6 << true;
    QTest::newRow("address field") << 0 << true;
    QTest::newRow("fax field (numeric)") << 4 << false;
}

void TestFieldEntry::escapeOpensFileMenu() {
    QFETCH(int, field);
    QFETCH(bool, opens);
    WindowFixture f;
    f.window->PCmd_Click(pageOf(field));
    QLineEdit* edit = f.text1(field);
    edit->setFocus();
    auto* menu = f.find<QMenu>(QStringLiteral("Fil1"));
    QTest::keyClick(edit, Qt::Key_Escape);
    if (opens) {
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    } else {
        QTest::qWait(100);
        QVERIFY(!menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit);
    }
}

void TestFieldEntry::selectionOnEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("selected");
    QTest::newRow("name, by Tab") << QStringLiteral("سعاد") << false << QStringLiteral("سعاد");
    QTest::newRow("name, by click") << QStringLiteral("سعاد") << true << QStringLiteral("سعاد");
    QTest::newRow("two spaces, two letters") << "  ab" << false << "  ";
    QTest::newRow("spaces around") << " ab " << true << " a";
    QTest::newRow("one letter, by Tab") << QStringLiteral("ع") << false << QStringLiteral("ع");
    QTest::newRow("one letter, by click") << "a" << true << "a";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("spaces only") << "   " << true << "";
}

void TestFieldEntry::selectionOnEntry() {
    QFETCH(QString, text);
    QFETCH(bool, byMouse);
    QFETCH(QString, selected);
    WindowFixture f;
    f.window->PCmd_Click(2);
    QLineEdit* name = f.text1(6);
    QLineEdit* nationality = f.text1(8);
    nationality->setText(text);
    if (byMouse) {
        QTest::mouseClick(nationality, Qt::LeftButton, {}, nationality->rect().center());
    } else {
        f.find<QComboBox>(QStringLiteral("Combo1"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), nationality);
    QTRY_COMPARE(nationality->selectedText(), selected);
    if (selected.isEmpty())
        QTRY_COMPARE(nationality->cursorPosition(), 0);
    else
        QCOMPARE(nationality->selectionStart(), 0);
    // Typing replaces what is selected.
    typeText(nationality, QStringLiteral("ع"));
    QCOMPARE(nationality->text(), QStringLiteral("ع") + text.mid(selected.size()));
    Q_UNUSED(name);
}

void TestFieldEntry::otherLanguagesKeepsSelectionWithoutFocus() {
    WindowFixture f;
    f.window->PCmd_Click(3);
    QLineEdit* other = f.text1(31);
    other->setText(QStringLiteral("الفرنسية"));
    other->setFocus();
    QTRY_COMPARE(other->selectedText(), QStringLiteral("الفرنسية"));
    f.text1(20)->setFocus();
    QCOMPARE(other->selectedText(), QStringLiteral("الفرنسية"));
    // An ordinary field lets its selection go.
    QTRY_VERIFY(f.text1(20)->hasFocus());
    f.text1(20)->setText(QStringLiteral("العربية"));
    f.text1(20)->selectAll();
    other->setFocus();
    QVERIFY(!f.text1(20)->hasSelectedText());
}

void TestFieldEntry::chooserAtStartUp() {
    WindowFixture f;
    verifyMarked(f, 0);
    QCOMPARE(f.find<QWidget>(QStringLiteral("BBox"))->pos(), QPoint(261, 110));
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(thumb(f, k)->picture().size(), QSize(86, 110));
        QCOMPARE(thumb(f, k)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(title(f, k)->focusPolicy(), Qt::NoFocus);
    }
    // The shadow lies beneath the thumbnails.
    const QObjectList stack = f.page(0)->children();
    QVERIFY(stack.indexOf(f.find<QWidget>(QStringLiteral("BBox"))) < stack.indexOf(thumb(f, 0)));
}

void TestFieldEntry::tabThroughThumbnailsMarksWithoutExporting() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هالة"));
    f.window->PCmd_Click(0);
    QCOMPARE(QApplication::focusWidget(), thumb(f, 0));
    QTest::keyClick(thumb(f, 0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), thumb(f, 1));
    verifyMarked(f, 1);
    QTest::keyClick(thumb(f, 1), Qt::Key_Tab);
    verifyMarked(f, 2);
    QVERIFY(f.messages.empty());
    QCOMPARE(QDir(f.folder()).entryList(QDir::Files), QStringList{"CVDat.MRV"});
}

void TestFieldEntry::clickOnThumbnailMarksAndExports() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هالة"));
    QTest::mouseClick(thumb(f, 1), Qt::LeftButton);
    verifyMarked(f, 1);
    // 2190 + 60, 1575 + 60 twips.
    QCOMPARE(f.find<QWidget>(QStringLiteral("BBox"))->pos(), QPoint(150, 109));
    QVERIFY(QFile::exists(f.file(QStringLiteral("هالة2.HTM"))));
    QVERIFY(f.messages.empty());
    // The marked thumbnail clicked again exports again, same look.
    QVERIFY(QFile::remove(f.file(QStringLiteral("هالة2.HTM"))));
    QTest::mouseClick(thumb(f, 1), Qt::LeftButton);
    verifyMarked(f, 1);
    QVERIFY(QFile::exists(f.file(QStringLiteral("هالة2.HTM"))));
}

void TestFieldEntry::clickOnTitleExportsAndLeavesFocus() {
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هالة"));
    f.window->PCmd_Click(0);
    QCOMPARE(QApplication::focusWidget(), thumb(f, 0));
    QTest::mouseClick(title(f, 2), Qt::LeftButton);
    verifyMarked(f, 2);
    QCOMPARE(QApplication::focusWidget(), thumb(f, 0));
    QVERIFY(QFile::exists(f.file(QStringLiteral("هالة3.HTM"))));
}

void TestFieldEntry::refusedExportKeepsMark() {
    WindowFixture f;
    f.fillCompleteCv(QString());
    QTest::mouseClick(thumb(f, 2), Qt::LeftButton);
    QCOMPARE(f.lastMessage(), QStringLiteral("لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة"));
    verifyMarked(f, 2);
    QVERIFY(f.page(2)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.text1(6));
}

void TestFieldEntry::everyClickExportsOnce_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("queued"); // press and release wait in the queue together

    for (int k = 0; k < 3; ++k) {
        const char* mark = k == 0 ? "marked" : "unmarked";
        QTest::addRow("%s thumbnail %d, a quick click", mark, k) << k << true;
        QTest::addRow("%s thumbnail %d, a click", mark, k) << k << false;
    }
}

// A quick click: the release is already waiting when the press gives the
// thumbnail the focus, whose handler lets the pending events run, so the
// release is delivered before the press. Every click marks the design and
// writes its page exactly once.
void TestFieldEntry::everyClickExportsOnce() {
    QFETCH(int, k);
    QFETCH(bool, queued);
    QTemporaryDir browserDir;
    const QString browser = browserDir.filePath(QStringLiteral("browser"));
    QVERIFY(QFile(browser).open(QIODevice::WriteOnly));
    setBrowserProgram(browser); // every export that writes a page starts it once
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هالة"));
    f.window->PCmd_Click(0);
    QCOMPARE(QApplication::focusWidget(), thumb(f, 0));

    PicturePanel* target = thumb(f, k);
    const QPoint at = target->rect().center();
    if (queued) {
        QMetaObject::invokeMethod(
            target, [target, at] { QTest::mousePress(target, Qt::LeftButton, {}, at); },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            target, [target, at] { QTest::mouseRelease(target, Qt::LeftButton, {}, at); },
            Qt::QueuedConnection);
        QTest::qWait(50);
    } else {
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTest::qWait(50);
    }
    setBrowserProgram(QString());

    QCOMPARE(f.started.size(), size_t(1));
    QCOMPARE(f.started[0].arguments, QStringList{QDir::toNativeSeparators(
                                         f.file(QStringLiteral("هالة%1.HTM").arg(k + 1)))});
    QVERIFY(f.messages.empty());
    verifyMarked(f, k);
    QCOMPARE(QApplication::focusWidget(), target);
}

// Only a left click that presses and releases on a thumbnail or a title
// picks its design: a press elsewhere released there, a press there released
// elsewhere, or a right click picks nothing and exports nothing.
void TestFieldEntry::clicksThatDoNotPick_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("gesture");
    const QString thumbnail = QStringLiteral("Style_Pic(1)");
    const QString title = QStringLiteral("Style_Titl(1)");
    // A thumbnail takes the focus on a press and watches for a release that
    // comes before its press (see PicturePanel::focusInEvent).
    QTest::newRow("thumbnail: a release without a press there") << thumbnail << "release only";
    QTest::newRow("thumbnail: a press released outside") << thumbnail << "released outside";
    QTest::newRow("thumbnail: a right click") << thumbnail << "right click";
    QTest::newRow("title: a press released outside") << title << "released outside";
    QTest::newRow("title: a right click") << title << "right click";
}

void TestFieldEntry::clicksThatDoNotPick() {
    QFETCH(QString, control);
    QFETCH(QString, gesture);
    WindowFixture f;
    f.fillCompleteCv(QStringLiteral("هالة"));
    f.window->PCmd_Click(0);
    auto* target = f.find<QWidget>(control);
    const QPoint inside = target->rect().center();
    if (gesture == QLatin1String("release only")) {
        QTest::mouseRelease(target, Qt::LeftButton, {}, inside);
    } else if (gesture == QLatin1String("released outside")) {
        QTest::mousePress(target, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-20, -20));
    } else {
        QTest::mouseClick(target, Qt::RightButton, {}, inside);
    }
    QTest::qWait(20);
    QVERIFY(!QFile::exists(f.file(QStringLiteral("هالة2.HTM"))));
    QVERIFY(f.messages.empty());
    // A press on a thumbnail gives it the focus, which marks it; a title
    // takes no focus.
    if (gesture == QLatin1String("release only") || control.startsWith(u"Style_Titl"))
        verifyMarked(f, 0);
}

QTEST_MAIN(TestFieldEntry)
#include "tst_field_entry.moc"
