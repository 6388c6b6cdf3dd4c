#include "spell/ui/spell_check_attach.h"

#include "platform/desktop.h"
#include "spell/spell_checker.h"
#include "spell/ui/line_edit_underline.h"
#include "spell/ui/spell_highlighter.h"
#include "spell/ui/spelling_texts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace cv::spell {

namespace {

// The most suggestions the menu offers.
constexpr int kMenuSuggestions = 8;

QString menuText(const QString& word) {
    QString text = word;
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

SpellCheckAttachment::SpellCheckAttachment(QWidget* field, SpellChecker* checker)
    : QObject(field), m_field(field), m_checker(checker) {
    setObjectName(QStringLiteral("spellCheck"));
    m_lineEdit = qobject_cast<QLineEdit*>(field);
    m_plainEdit = qobject_cast<QPlainTextEdit*>(field);
    m_textEdit = qobject_cast<QTextEdit*>(field);
    field->installEventFilter(this);
    if (m_lineEdit) {
        new LineEditUnderline(m_lineEdit, checker);
    } else {
        // A pointer's context menu reaches the viewport, a keyboard's the
        // field itself.
        QTextDocument* document = m_plainEdit ? m_plainEdit->document() : m_textEdit->document();
        new SpellHighlighter(document, checker);
        (m_plainEdit ? m_plainEdit->viewport() : m_textEdit->viewport())->installEventFilter(this);
    }
}

QString SpellCheckAttachment::textAround(const QPoint& position, qsizetype* base,
                                         qsizetype* offset) const {
    if (m_lineEdit) {
        *base = 0;
        *offset = m_lineEdit->cursorPositionAt(position);
        return m_lineEdit->text();
    }
    const QTextCursor cursor = m_plainEdit ? m_plainEdit->cursorForPosition(position)
                                           : m_textEdit->cursorForPosition(position);
    const QTextBlock block = cursor.block();
    *base = block.position();
    *offset = cursor.positionInBlock();
    return block.text();
}

QPoint SpellCheckAttachment::cursorPoint() const {
    if (m_lineEdit)
        return m_lineEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    return (m_plainEdit ? m_plainEdit->cursorRect() : m_textEdit->cursorRect()).center();
}

QMenu* SpellCheckAttachment::contextMenuAt(const QPoint& position) {
    QMenu* menu = m_lineEdit    ? m_lineEdit->createStandardContextMenu()
                  : m_plainEdit ? m_plainEdit->createStandardContextMenu(position)
                                : m_textEdit->createStandardContextMenu(position);
    qsizetype base = 0;
    qsizetype offset = 0;
    const QString text = textAround(position, &base, &offset);
    WordSpan span;
    if (!wordAt(text, offset, &span))
        return menu;
    const QString word = text.mid(span.start, span.length);
    if (m_checker->verdictOf(word) != SpellChecker::Verdict::Misspelt)
        return menu;

    const bool readOnly = m_lineEdit    ? m_lineEdit->isReadOnly()
                          : m_plainEdit ? m_plainEdit->isReadOnly()
                                        : m_textEdit->isReadOnly();
    QList<QAction*> entries;
    if (!readOnly) {
        const QStringList suggestions = m_checker->suggestionsFor(word).mid(0, kMenuSuggestions);
        for (const QString& suggestion : suggestions) {
            auto* action = new QAction(menuText(suggestion), menu);
            action->setObjectName(QStringLiteral("spellingSuggestion"));
            connect(action, &QAction::triggered, this, [this, base, span, word, suggestion] {
                replaceWord(base, span, word, suggestion);
            });
            entries.append(action);
        }
        if (suggestions.isEmpty()) {
            auto* none = new QAction(texts::noSuggestions(), menu);
            none->setObjectName(QStringLiteral("spellingNoSuggestion"));
            none->setEnabled(false);
            entries.append(none);
        }
    }
    auto* add = new QAction(texts::addToDictionary(), menu);
    add->setObjectName(QStringLiteral("spellingAddWord"));
    connect(add, &QAction::triggered, this, [this, word] { addWord(word); });
    entries.append(add);
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    entries.append(separator);

    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
    menu->insertActions(first, entries);
    return menu;
}

void SpellCheckAttachment::replaceWord(qsizetype base, const WordSpan& word, const QString& was,
                                       const QString& replacement) {
    // The text is checked again: the choice replaces that word only if it
    // still stands where the menu found it.
    if (m_lineEdit) {
        if (m_lineEdit->text().mid(word.start, word.length) != was)
            return;
        m_lineEdit->setSelection(static_cast<int>(word.start), static_cast<int>(word.length));
        m_lineEdit->insert(replacement);
        return;
    }
    QTextCursor cursor = m_plainEdit ? m_plainEdit->textCursor() : m_textEdit->textCursor();
    cursor.setPosition(static_cast<int>(base + word.start));
    cursor.setPosition(static_cast<int>(base + word.end()), QTextCursor::KeepAnchor);
    if (cursor.selectedText() != was)
        return;
    cursor.insertText(replacement);
    if (m_plainEdit)
        m_plainEdit->setTextCursor(cursor);
    else
        m_textEdit->setTextCursor(cursor);
}

void SpellCheckAttachment::addWord(const QString& word) {
    if (m_checker->addToUserList(word) == UserWordList::AddOutcome::NotSaved) {
        cv::showMessage(m_field, texts::messageTitle(),
                        texts::wordNotSaved().arg(m_checker->userListPath()),
                        cv::MessageIcon::Error);
    }
}

bool SpellCheckAttachment::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    QWidget* receiver = qobject_cast<QWidget*>(watched);
    QPoint position = menuEvent->pos();
    QPoint global = menuEvent->globalPos();
    QWidget* area =
        m_lineEdit ? m_field : (m_plainEdit ? m_plainEdit->viewport() : m_textEdit->viewport());
    if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
        position = cursorPoint();
        global = area->mapToGlobal(position);
    } else if (receiver != area) {
        position = area->mapFrom(receiver, position);
    }
    QMenu* menu = contextMenuAt(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
    return true;
}

namespace {

SpellCheckAttachment* attach(QWidget* field, SpellChecker* checker) {
    if (SpellCheckAttachment* existing = spellCheckOf(field))
        return existing;
    return new SpellCheckAttachment(field, checker ? checker : SpellChecker::shared());
}

} // namespace

SpellCheckAttachment* attachSpellCheck(QPlainTextEdit* edit, SpellChecker* checker) {
    return attach(edit, checker);
}

SpellCheckAttachment* attachSpellCheck(QTextEdit* edit, SpellChecker* checker) {
    return attach(edit, checker);
}

SpellCheckAttachment* attachSpellCheck(QLineEdit* edit, SpellChecker* checker) {
    return attach(edit, checker);
}

SpellCheckAttachment* spellCheckOf(QWidget* field) {
    return field ? field->findChild<SpellCheckAttachment*>(QString(), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

} // namespace cv::spell
