// The underline of misspelt words in a QLineEdit, which has no highlighter:
// a transparent widget over the field (clicks go through to it) draws a red
// wave under each misspelt word. Where a word stands is read from the
// field's own cursor: the field reports the cursor's place on screen
// (Qt::ImCursorRectangle, as it does for input methods), and the same text
// laid out with the field's font and direction gives the cursor's place in
// the text's own coordinates; their difference is the field's scroll and
// margins, which place every word. Fields that hide their text (passwords)
// are not checked.
#pragma once

#include "spell/spell_words.h"

#include <QList>
#include <QWidget>

class QLineEdit;

namespace cv::spell {

class SpellChecker;

class LineEditUnderline : public QWidget {
    Q_OBJECT
public:
    LineEditUnderline(QLineEdit* edit, SpellChecker* checker);

    // The words underlined now.
    QList<WordSpan> underlinedWords() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    SpellChecker* m_checker;
};

} // namespace cv::spell
