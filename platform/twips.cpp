#include "platform/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace cv {

namespace {
constexpr const char* kTwipsProperty = "cvTwipsGeometry";
}

int px(double twips) {
    return int(std::lround(twips / kTwipsPerPixel));
}

QRect pixelRect(const QRectF& twips) {
    return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
}

QSize clientPixelsForOuterTwips(double outerWidth, double outerHeight) {
    const double w = outerWidth - 2 * kFrameBorderTwips;
    const double h = outerHeight - 2 * kFrameBorderTwips - kCaptionTwips - kMenuBarTwips;
    return QSize(px(w), px(h));
}

void setTwipsGeometry(QWidget* widget, const QRectF& twips) {
    widget->setProperty(kTwipsProperty, twips);
    widget->setGeometry(pixelRect(twips));
}

QRectF twipsGeometry(const QWidget* widget) {
    const QVariant stored = widget->property(kTwipsProperty);
    const QRect pixels = widget->geometry();
    if (stored.isValid()) {
        const QRectF t = stored.toRectF();
        // Trust the stored twips only while the widget still stands there
        // (a label that sized itself to its text has a new width).
        if (pixelRect(t) == pixels)
            return t;
    }
    return QRectF(pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
                  pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel);
}

void setTwipsLeft(QWidget* widget, double left) {
    QRectF t = twipsGeometry(widget);
    t.moveLeft(left);
    setTwipsGeometry(widget, t);
}

void setTwipsTop(QWidget* widget, double top) {
    QRectF t = twipsGeometry(widget);
    t.moveTop(top);
    setTwipsGeometry(widget, t);
}

void setTwipsWidth(QWidget* widget, double width) {
    QRectF t = twipsGeometry(widget);
    t.setWidth(width);
    setTwipsGeometry(widget, t);
}

void setTwipsHeight(QWidget* widget, double height) {
    QRectF t = twipsGeometry(widget);
    t.setHeight(height);
    setTwipsGeometry(widget, t);
}

} // namespace cv
