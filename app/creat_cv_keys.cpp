// The keyboard: the keyboard order of the controls, and the field entry
// rules (select on entry, Enter moves on, Escape opens the file menu, the
// numeric fields take digits and a few separators), fed by the window's
// event filter from the fields' key presses and input-method commits.
#include "app/creat_cv.h"

#include "app/creat_cv_p.h"
#include "app/window_tables.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace cv;

namespace {

// Character codes of the keys the entry rules know by name.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyDelete = 0x7f;
// KeyAscii set to this swallows the character: it never reaches the field.
constexpr int kSwallowed = 0;
// What typedCharacterCode gives for a key that types no character.
constexpr int kNoCharacter = -1;

// The character code a key press types, as a per-character key event sees
// it: control combinations give their control code (Ctrl+V is 22), keys
// that type no character give -1.
int typedCharacterCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Backspace:
        return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return kNoCharacter;
    default:
        break;
    }
    const QString text = event->text();
    // A control character (below the space) that the window system put in
    // the text already.
    if (text.size() == 1 && text.at(0).unicode() < u' ')
        return text.at(0).unicode();
    // Otherwise a control combination gives its code from the key itself:
    // Ctrl+A to Ctrl+Z are 1 to 26, Ctrl+[ to Ctrl+_ are 27 to 31.
    if (event->modifiers() & Qt::ControlModifier) {
        const int key = event->key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore)
            return key - Qt::Key_BracketLeft + kKeyEscape;
        return kNoCharacter;
    }
    if (text.isEmpty() || text.at(0).unicode() == kKeyDelete)
        return kNoCharacter;
    return text.at(0).unicode();
}

bool isMenuShortcut(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_N:
    case Qt::Key_S:
    case Qt::Key_W:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

} // namespace

void Creat_CV::Set_TabIndex_4Text1() {
    // The thumbnails, the field pages as their table orders them, then the
    // tab buttons from the last to the first.
    QList<QWidget*> order;
    for (int k = 0; k < kThumbnailCount; ++k)
        order << Style_Pic(k);
    for (const Stop& stop : kFieldPageStops)
        order << stopControl(stop);
    for (int k = kPageCount - 1; k >= 0; --k)
        order << PCmd(k);
    for (int position = 1; position < order.size(); ++position)
        QWidget::setTabOrder(order.at(position - 1), order.at(position));
}

bool Creat_CV::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The option group is one stop of the keyboard order, entered at the
        // option that is set.
        auto* option = qobject_cast<QRadioButton*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (option && Option1.indexOf(option) >= 0 && !option->isChecked() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            for (int i = 0; i < kOptionCount; ++i) {
                if (Option1(i)->isChecked()) {
                    Option1(i)->setFocus(reason);
                    return true;
                }
            }
        }
    }
    auto* field = qobject_cast<FieldEdit*>(watched);
    const int index = field ? Text1.indexOf(field) : -1;
    if (index < 0)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
        // The field's own focus handling (select all on Tab, caret on click)
        // runs first; the selection is made once it is done.
        QTimer::singleShot(0, field, [this, field, index] {
            if (field->hasFocus())
                Text1_GotFocus(index);
        });
        break;
    case QEvent::ShortcutOverride: {
        // The menu's shortcuts work while the focus is in a field (a field
        // would otherwise claim Ctrl+Ins as Copy).
        auto* key = static_cast<QKeyEvent*>(event);
        if (isMenuShortcut(key)) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        int KeyAscii = typedCharacterCode(key);
        if (KeyAscii == kNoCharacter)
            break;
        Text1_KeyPress(index, KeyAscii);
        if (KeyAscii == kSwallowed)
            return true;
        break;
    }
    case QEvent::InputMethod: {
        // Characters an input method commits are typed too: each goes
        // through the same filter, and only those it lets through arrive.
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString committed = input->commitString();
        QString passed;
        for (QChar c : committed) {
            int KeyAscii = c.unicode();
            Text1_KeyPress(index, KeyAscii);
            if (KeyAscii != kSwallowed)
                passed += c;
        }
        if (passed != committed)
            input->setCommitString(passed, input->replacementStart(), input->replacementLength());
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Creat_CV::Text1_GotFocus(int Index) {
    FieldEdit* field = Text1(Index);
    field->setCursorPosition(0);
    const int length = int(trimSpaces(field->text()).size());
    if (length > 0)
        field->setSelection(0, length);
    else
        field->deselect();
}

void Creat_CV::Text1_KeyPress(int Index, int& KeyAscii) {
    // Enter, in every field, moves on to the next control in keyboard order.
    if (KeyAscii == kKeyEnter) {
        KeyAscii = kSwallowed;
        sendKeys(this, QStringLiteral("{Tab}"));
        return;
    }
    // A numeric field takes the digits, "/", "-", space and backspace; it
    // swallows everything else, Escape included.
    if (isNumericField(Index)) {
        if (KeyAscii == kKeyBackspace)
            return;
        if (!numericFieldAccepts(QChar(char16_t(KeyAscii))))
            KeyAscii = kSwallowed;
    }
    // Escape opens the file menu: a lone Alt activates the menu bar, and
    // the Down arrow opens its one menu.
    if (KeyAscii == kKeyEscape) {
        KeyAscii = kSwallowed;
        sendKeys(this, QStringLiteral("%"));
        sendKeys(this, QStringLiteral("{DOWN}"));
    }
}
