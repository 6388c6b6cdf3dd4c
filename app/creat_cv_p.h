// What the window's own files (app/creat_cv*.cpp) share and no one else
// needs: the screen font and the colours the window is drawn with.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace cv {

inline constexpr int kPageCount = 5; // PW1(0..4): the design page and four field pages
inline constexpr int kThumbnailCount = 3;

// The screen font of captions and tab buttons.
inline QFont screenFont(double pointSize) {
    QFont font(QStringLiteral("Arabic Transparent"));
    font.setPointSizeF(pointSize);
    return font;
}
// The window's own font: text boxes, the list, the option buttons and the
// captions that name no font of their own.
inline constexpr double kDefaultPointSize = 8;

// Fixed colours; the system colours below follow the user's colour scheme.
inline constexpr QColor kLightGrey{224, 224, 224};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kGrey{128, 128, 128};
inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kBlue{0, 0, 255};

inline QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}
inline QColor buttonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}
inline QColor highlightedText() {
    return QApplication::palette().color(QPalette::HighlightedText);
}

inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    widget->setPalette(p);
}

} // namespace cv
