// The spell check of an editing field, attached in one call:
//
//     cv::spell::attachSpellCheck(plainTextEdit);
//     cv::spell::attachSpellCheck(lineEdit);
//
// Misspelt words are underlined with a red wave (a highlighter on a
// document, an overlay on a line edit), and the field's own context menu,
// opened on a misspelt word, begins with the dictionary's suggestions
// (choosing one replaces the word, as one step of the field's undo) and
// "add to dictionary" (the word goes into the user's own list, kept in its
// file, and is underlined nowhere any more). Nothing is changed but by one
// of those choices. Until the dictionaries have been read nothing is
// underlined and no suggestion is offered; the window never waits for them.
#pragma once

#include "spell/spell_words.h"

#include <QObject>
#include <QPointer>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QTextEdit;
class QWidget;

namespace cv::spell {

class SpellChecker;

// The spell check of one field (a QLineEdit, QPlainTextEdit or QTextEdit,
// as attachSpellCheck gives it): a child of the field, gone with it.
class SpellCheckAttachment : public QObject {
    Q_OBJECT
public:
    SpellCheckAttachment(QWidget* field, SpellChecker* checker);

    SpellChecker* checker() const { return m_checker; }

    // The field's standard context menu with the spelling entries first,
    // for the word at position (in the field's coordinates, the viewport's
    // for a text edit). The caller owns the menu.
    QMenu* contextMenuAt(const QPoint& position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString textAround(const QPoint& position, qsizetype* base, qsizetype* offset) const;
    QPoint cursorPoint() const;
    void replaceWord(qsizetype base, const WordSpan& word, const QString& was,
                     const QString& replacement);
    void addWord(const QString& word);

    QWidget* m_field;
    QLineEdit* m_lineEdit = nullptr;
    QPlainTextEdit* m_plainEdit = nullptr;
    QTextEdit* m_textEdit = nullptr;
    SpellChecker* m_checker;
};

// Spell checks the field with checker, or with the program's shared checker
// (SpellChecker::shared()) when none is given. A field attached twice keeps
// its first attachment, which is returned.
SpellCheckAttachment* attachSpellCheck(QPlainTextEdit* edit, SpellChecker* checker = nullptr);
SpellCheckAttachment* attachSpellCheck(QTextEdit* edit, SpellChecker* checker = nullptr);
SpellCheckAttachment* attachSpellCheck(QLineEdit* edit, SpellChecker* checker = nullptr);

// The attachment of a field, or null.
SpellCheckAttachment* spellCheckOf(QWidget* field);

} // namespace cv::spell
