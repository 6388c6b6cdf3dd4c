// How a misspelt word is marked, in a document and in a line edit alike.
#pragma once

#include <QColor>

class QPainter;

namespace cv::spell {

inline QColor misspeltUnderlineColor() {
    return QColor(Qt::red);
}

// A red wave from x1 to x2 (either order) whose top is at y.
void drawWave(QPainter& painter, qreal x1, qreal x2, qreal y);

} // namespace cv::spell
