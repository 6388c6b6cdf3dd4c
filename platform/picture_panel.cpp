#include "platform/picture_panel.h"

#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace cv {

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    backColor_ = palette().color(QPalette::Button);
    foreColor_ = palette().color(QPalette::ButtonText);
}

void PicturePanel::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PicturePanel::ensureCanvas() {
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (canvas_.size() == wanted)
        return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(backColor_);
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}

void PicturePanel::clearDrawing() {
    ensureCanvas();
    canvas_.fill(backColor_);
    update();
}

void PicturePanel::drawLine(double x1, double y1, double x2, double y2, const QColor& color) {
    ensureCanvas();
    QPainter p(&canvas_);
    p.setPen(QPen(color, drawWidth_, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(px(x1), px(y1), px(x2), px(y2));
    update();
}

void PicturePanel::drawBox(double x1, double y1, double x2, double y2, const QColor& color) {
    ensureCanvas();
    QPainter p(&canvas_);
    p.setPen(QPen(color, drawWidth_));
    p.setBrush(Qt::NoBrush);
    const QRect r = QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
    p.drawRect(r.adjusted(0, 0, -1, -1).normalized());
    update();
}

void PicturePanel::fillBox(double x1, double y1, double x2, double y2, const QColor& color) {
    ensureCanvas();
    QPainter p(&canvas_);
    const QRect r = QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
    p.fillRect(r, color);
    update();
}

QColor PicturePanel::drawnPixel(int x, int y) const {
    if (!canvas_.valid(x, y))
        return {};
    return canvas_.pixelColor(x, y);
}

void PicturePanel::setPicture(const QPixmap& picture) {
    picture_ = picture;
    fitToPicture();
    update();
}

void PicturePanel::setBorderSingle(bool on) {
    if (border_ == on)
        return;
    border_ = on;
    fitToPicture();
    update();
}

void PicturePanel::fitToPicture() {
    if (picture_.isNull())
        return;
    // The border takes one pixel on each side; the top-left corner stays.
    const int extra = border_ ? 2 : 0;
    const QSize size(picture_.width() + extra, picture_.height() + extra);
    setTwipsGeometry(this, QRectF(twipsLeft(this), twipsTop(this), size.width() * kTwipsPerPixel,
                                  size.height() * kTwipsPerPixel));
}

void PicturePanel::paintEvent(QPaintEvent*) {
    ensureCanvas();
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
    const int inset = border_ ? 1 : 0;
    if (!picture_.isNull())
        p.drawPixmap(inset, inset, picture_);
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PicturePanel::resizeEvent(QResizeEvent* event) {
    ensureCanvas();
    QWidget::resizeEvent(event);
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (releasedBeforePress_) {
            // This press's release has come already (see focusInEvent): the
            // click is complete.
            releasedBeforePress_ = false;
            QWidget::mousePressEvent(event);
            emit clicked();
            return;
        }
        pressed_ = true;
    }
    QWidget::mousePressEvent(event);
}

void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (wasPressed && inside)
        emit clicked();
    else if (!wasPressed && inMouseFocusIn_)
        releasedBeforePress_ = inside;
}

void PicturePanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // A press gives the focus before it is delivered itself. When a handler
    // of gotFocus lets the pending events run, the release of a quick click
    // can arrive here first; it is kept, and the press that follows ends
    // the click.
    const bool outer = inMouseFocusIn_;
    inMouseFocusIn_ = event->reason() == Qt::MouseFocusReason;
    emit gotFocus();
    inMouseFocusIn_ = outer;
    if (releasedBeforePress_) {
        // The press comes next, before any queued call; should none come,
        // the kept release goes with this.
        QMetaObject::invokeMethod(
            this, [this] { releasedBeforePress_ = false; }, Qt::QueuedConnection);
    }
}

} // namespace cv
