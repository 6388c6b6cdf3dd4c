// Screen units: the window's layout is stated in twips (1/1440 inch). This
// is the one place where twips become Qt's logical pixels, and where the
// size of the window frame that the layout assumes is stated.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

class QWidget;

namespace cv {

// 96 dots per inch: 1440 / 96 = 15 twips per logical pixel.
constexpr double kTwipsPerPixel = 15.0;

// A coordinate or a length in twips, rounded to the nearest whole pixel
// (thirds of the page width are not whole pixels; they snap to the nearest).
int px(double twips);

// Left, top, width and height are each rounded on their own, so a control
// keeps the stated width wherever it stands.
QRect pixelRect(const QRectF& twips);

// The window's stated size (6030 x 8200) is its outer size, frame included,
// as laid out for a window with a fixed single border, a caption bar and one
// row of menu bar. The frame those numbers assume:
constexpr double kFrameBorderTwips = 45; // 3 px on each side
constexpr double kCaptionTwips = 285;    // 19 px caption bar
constexpr double kMenuBarTwips = 285;    // 19 px menu bar row
// The client area (below the menu bar, inside the border) that an outer size
// in twips leaves, in pixels. Here the window manager draws the frame and the
// menu bar sits above the client area, so this is what the window's central
// area is given.
QSize clientPixelsForOuterTwips(double outerWidth, double outerHeight);

// Geometry of a widget kept in twips, so that computed positions (thirds of
// the page width) keep their exact values when read back.
void setTwipsGeometry(QWidget* widget, const QRectF& twips);
QRectF twipsGeometry(const QWidget* widget);
void setTwipsLeft(QWidget* widget, double left);
void setTwipsTop(QWidget* widget, double top);
void setTwipsWidth(QWidget* widget, double width);
void setTwipsHeight(QWidget* widget, double height);
inline double twipsLeft(const QWidget* w) {
    return twipsGeometry(w).x();
}
inline double twipsTop(const QWidget* w) {
    return twipsGeometry(w).y();
}
inline double twipsWidth(const QWidget* w) {
    return twipsGeometry(w).width();
}
inline double twipsHeight(const QWidget* w) {
    return twipsGeometry(w).height();
}

} // namespace cv
