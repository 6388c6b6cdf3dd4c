#include "spell/ui/line_edit_underline.h"

#include "spell/spell_checker.h"
#include "spell/ui/spelling_underline.h"

#include <QEvent>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>

namespace cv::spell {

void drawWave(QPainter& painter, qreal x1, qreal x2, qreal y) {
    if (x2 < x1)
        std::swap(x1, x2);
    constexpr qreal kHalfPeriod = 2.0;
    constexpr qreal kHeight = 2.0;
    QPainterPath path(QPointF(x1, y + kHeight));
    bool up = true;
    for (qreal x = x1; x < x2; x += kHalfPeriod) {
        const qreal next = std::min(x + kHalfPeriod, x2);
        path.lineTo(next, up ? y : y + kHeight);
        up = !up;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(misspeltUnderlineColor(), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

LineEditUnderline::LineEditUnderline(QLineEdit* edit, SpellChecker* checker)
    : QWidget(edit), m_edit(edit), m_checker(checker) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(edit->rect());
    edit->installEventFilter(this);
    const auto redraw = [this] { update(); };
    connect(edit, &QLineEdit::textChanged, this, redraw);
    connect(edit, &QLineEdit::cursorPositionChanged, this, redraw);
    connect(edit, &QLineEdit::selectionChanged, this, redraw);
    connect(checker, &SpellChecker::verdictsChanged, this, redraw);
    show();
}

QList<WordSpan> LineEditUnderline::underlinedWords() const {
    if (m_edit->echoMode() != QLineEdit::Normal)
        return {};
    return m_checker->misspeltWords(m_edit->text());
}

bool LineEditUnderline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_edit->rect());
            break;
        case QEvent::FontChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::StyleChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LineEditUnderline::paintEvent(QPaintEvent*) {
    const QList<WordSpan> words = underlinedWords();
    if (words.isEmpty())
        return;

    // The text laid out as the field lays it out: one line of unbounded
    // width, the field's font and direction.
    const QString text = m_edit->text();
    QTextLayout layout(text, m_edit->font());
    QTextOption option;
    option.setTextDirection(m_edit->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;

    const QRectF cursor = m_edit->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal shift = cursor.center().x() - line.cursorToX(m_edit->cursorPosition());
    const qreal y = cursor.top() + line.ascent() + 1.0;

    // Only inside the field's text area, as the field clips its text.
    QStyleOptionFrame frame;
    frame.initFrom(m_edit);
    frame.lineWidth =
        m_edit->hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, m_edit) : 0;
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, m_edit)
                           .marginsRemoved(m_edit->textMargins());

    QPainter painter(this);
    painter.setClipRect(area);
    for (const WordSpan& word : words) {
        // The word's glyphs: one run of one direction, wherever the
        // surrounding text of the other direction puts it.
        qreal left = 0;
        qreal right = 0;
        bool any = false;
        for (const QGlyphRun& run :
             layout.glyphRuns(static_cast<int>(word.start), static_cast<int>(word.length))) {
            const QRectF box = run.boundingRect();
            left = any ? std::min(left, box.left()) : box.left();
            right = any ? std::max(right, box.right()) : box.right();
            any = true;
        }
        // A pixel inside the ink at each end, so that the wave's soft edge
        // stays under the word.
        if (any)
            drawWave(painter, left + shift + 1.0, right + shift - 1.0, y);
    }
}

} // namespace cv::spell
