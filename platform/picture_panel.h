// PicturePanel: a panel whose drawing persists. What is drawn on it (lines,
// boxes, filled boxes, in twips of its own coordinates) goes into a backing
// image that is kept and repainted as it is, so a frame is drawn once, not on
// every paint. It can show a stored picture, sizing itself to it, carry a
// single-line border, and take the focus.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace cv {

class PicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor foreColor() const { return foreColor_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }

    // Clears the drawing to the back colour.
    void clearDrawing();
    // Strokes, in twips measured from the panel's top-left corner.
    void drawLine(double x1, double y1, double x2, double y2, const QColor& color);
    void drawBox(double x1, double y1, double x2, double y2, const QColor& color);
    void fillBox(double x1, double y1, double x2, double y2, const QColor& color);
    // The colour drawn at a pixel (for checks of what the panel shows).
    QColor drawnPixel(int x, int y) const;

    // A stored picture; the panel sizes itself to it (plus the border).
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    void setBorderSingle(bool on);
    bool hasBorderSingle() const { return border_; }

signals:
    // A left press and release on the panel: once per click, also when the
    // release is delivered first.
    void clicked();
    void gotFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void ensureCanvas();
    void fitToPicture();

    QColor backColor_;
    QColor foreColor_;
    int drawWidth_ = 1;
    QImage canvas_;
    QPixmap picture_;
    bool border_ = false;
    bool pressed_ = false;
    // Inside a focus-in that a mouse press gave, and the release of that
    // press delivered ahead of it (a quick click).
    bool inMouseFocusIn_ = false;
    bool releasedBeforePress_ = false;
};

} // namespace cv
