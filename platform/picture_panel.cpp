#include "platform/picture_panel.h"

#include "platform/twips.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace cv {

namespace {

// A rectangle between two corners given in twips, in whole pixels.
QRect pixelBox(double x1, double y1, double x2, double y2) {
    return QRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2))).normalized();
}

} // namespace

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    backColor_ = palette().color(QPalette::Button);
    foreColor_ = palette().color(QPalette::ButtonText);
}

void PicturePanel::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

void PicturePanel::clearDrawing() {
    shapes_.clear();
    clearColor_ = backColor_;
    update();
}

void PicturePanel::drawLine(double x1, double y1, double x2, double y2, const QColor& color) {
    addShape({Shape::Kind::Line, QLine(px(x1), px(y1), px(x2), px(y2)), {}, color, drawWidth_});
}

void PicturePanel::drawBox(double x1, double y1, double x2, double y2, const QColor& color) {
    // The outline runs along the inside of the box's last row and column.
    const QRect outline = pixelBox(x1, y1, x2, y2).adjusted(0, 0, -1, -1).normalized();
    addShape({Shape::Kind::Box, {}, outline, color, drawWidth_});
}

void PicturePanel::fillBox(double x1, double y1, double x2, double y2, const QColor& color) {
    addShape({Shape::Kind::FilledBox, {}, pixelBox(x1, y1, x2, y2), color, drawWidth_});
}

QRect PicturePanel::Shape::reach() const {
    if (kind == Kind::FilledBox)
        return rect;
    // A stroke may reach a pen width beyond its line or outline on every side.
    const QRect middle = kind == Kind::Line ? QRect(line.p1(), line.p2()).normalized() : rect;
    const int margin = std::max(width, 1);
    return middle.adjusted(-margin, -margin, margin, margin);
}

void PicturePanel::addShape(const Shape& shape) {
    // An opaque filled box hides for good whatever lies wholly under it.
    if (shape.kind == Shape::Kind::FilledBox && shape.color.alpha() == 255) {
        std::erase_if(shapes_,
                      [&shape](const Shape& drawn) { return shape.rect.contains(drawn.reach()); });
    }
    shapes_.push_back(shape);
    update();
}

void PicturePanel::paintDrawing(QPainter& painter) const {
    painter.fillRect(rect(), clearColor_.isValid() ? clearColor_ : backColor_);
    for (const Shape& shape : shapes_) {
        switch (shape.kind) {
        case Shape::Kind::Line:
            painter.setPen(QPen(shape.color, shape.width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(shape.line);
            break;
        case Shape::Kind::Box:
            painter.setPen(QPen(shape.color, shape.width));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(shape.rect);
            break;
        case Shape::Kind::FilledBox:
            painter.fillRect(shape.rect, shape.color);
            break;
        }
    }
}

QColor PicturePanel::drawnPixel(int x, int y) const {
    if (!rect().contains(x, y))
        return {};
    // The drawing painted into one pixel, moved under it.
    QImage pixel(1, 1, QImage::Format_RGB32);
    QPainter painter(&pixel);
    painter.translate(-x, -y);
    paintDrawing(painter);
    painter.end();
    return pixel.pixelColor(0, 0);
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
    QPainter p(this);
    paintDrawing(p);
    const int inset = border_ ? 1 : 0;
    if (!picture_.isNull())
        p.drawPixmap(inset, inset, picture_);
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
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

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_picture_panel.cpp"
