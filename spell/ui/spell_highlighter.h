// The underline of misspelt words in a text document (a QPlainTextEdit's
// or a QTextEdit's): a red wave under each, drawn again when a dictionary
// arrives or a word is added. Only the drawing changes: the text, its
// undo history and its modified flag stay as they are.
#pragma once

#include <QSyntaxHighlighter>

class QTextDocument;

namespace cv::spell {

class SpellChecker;

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument* document, SpellChecker* checker);

protected:
    void highlightBlock(const QString& text) override;

private:
    void redraw();

    SpellChecker* m_checker;
};

} // namespace cv::spell
