#include "spell/ui/spell_highlighter.h"

#include "spell/spell_checker.h"
#include "spell/ui/spelling_underline.h"

#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextDocument>

namespace cv::spell {

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker* checker)
    : QSyntaxHighlighter(document), m_checker(checker) {
    connect(checker, &SpellChecker::verdictsChanged, this, &SpellHighlighter::redraw);
    // At once and quietly, rather than the highlighter's own first pass
    // from the event loop, which would tell the field its text changed.
    redraw();
}

void SpellHighlighter::redraw() {
    // A highlighter's pass runs as an edit of the document, which tells the
    // field that its text changed (QPlainTextEdit::textChanged). No text
    // changes here: the document keeps quiet meanwhile. Its layout is told
    // all the same, and draws the underlines again.
    const QSignalBlocker quiet(document());
    rehighlight();
}

void SpellHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underline.setUnderlineColor(misspeltUnderlineColor());
    for (const WordSpan& word : m_checker->misspeltWords(text))
        setFormat(static_cast<int>(word.start), static_cast<int>(word.length), underline);
}

} // namespace cv::spell
