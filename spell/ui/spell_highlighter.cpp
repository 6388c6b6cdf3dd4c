#include "spell/ui/spell_highlighter.h"

#include "spell/spell_checker.h"
#include "spell/ui/spelling_underline.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace cv::spell {

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker* checker)
    : QSyntaxHighlighter(document), m_checker(checker) {
    connect(checker, &SpellChecker::verdictsChanged, this, &QSyntaxHighlighter::rehighlight);
}

void SpellHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underline.setUnderlineColor(misspeltUnderlineColor());
    for (const WordSpan& word : m_checker->misspeltWords(text))
        setFormat(static_cast<int>(word.start), static_cast<int>(word.length), underline);
}

} // namespace cv::spell
