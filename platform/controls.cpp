#include "platform/controls.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace cv {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    // No length limit on screen.
    setMaxLength(std::numeric_limits<int>::max());
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event);
    if (keepSelection_ && start >= 0 && length > 0)
        setSelection(start, length);
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    const QFontMetricsF metrics(font());
    if (height() >= metrics.height()) {
        QLabel::paintEvent(event);
        return;
    }
    const QString caption = text();
    const QRectF ink = metrics.tightBoundingRect(caption);
    const qreal advance = metrics.horizontalAdvance(caption);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = 0;
    if (align & Qt::AlignRight)
        x = width() - advance;
    else if (align & Qt::AlignHCenter)
        x = (width() - advance) / 2;
    const qreal baseline = (height() - ink.height()) / 2 - ink.top();
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(x, baseline), caption);
}

ClickLabel::ClickLabel(QWidget* parent) : CaptionLabel(QString(), parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    CaptionLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace cv

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_controls.cpp"
