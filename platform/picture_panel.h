// PicturePanel: a panel whose drawing persists. What is drawn on it (lines,
// boxes, filled boxes, in twips of its own coordinates) is kept as a short
// list of shapes, in pixels, and drawn again on every paint, so a frame is
// drawn once by its caller and costs no image of the panel's size. A filled
// box takes the place of the shapes it covers whole, so drawing the same
// thing again does not make the list grow. The panel can show a stored
// picture, sizing itself to it, carry a single-line border, and take the
// focus.
#pragma once

#include <QColor>
#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <vector>

class QPainter;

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

    // Clears the drawing to the back colour as it is now.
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Shape {
        enum class Kind { Line, Box, FilledBox };
        Kind kind;
        QLine line; // a line, from end to end
        QRect rect; // a box's outline or a filled box, in whole pixels
        QColor color;
        int width; // pen width in pixels
        // The pixels the shape may touch.
        QRect reach() const;
    };
    void addShape(const Shape& shape);
    // The drawing: the clear colour, then the shapes in the order drawn.
    void paintDrawing(QPainter& painter) const;
    void fitToPicture();

    QColor backColor_;
    QColor foreColor_;
    int drawWidth_ = 1;
    // The colour the drawing was last cleared to; invalid before the first
    // clear, when the drawing shows the back colour.
    QColor clearColor_;
    std::vector<Shape> shapes_;
    QPixmap picture_;
    bool border_ = false;
    bool pressed_ = false;
    // Inside a focus-in that a mouse press gave, and the release of that
    // press delivered ahead of it (a quick click).
    bool inMouseFocusIn_ = false;
    bool releasedBeforePress_ = false;
};

} // namespace cv
