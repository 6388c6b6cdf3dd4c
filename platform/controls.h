// Small controls the window needs beyond Qt's own: a text box that can keep
// its selection visible without the focus, a caption label whose text stays
// whole in a box lower than the font's line, and a label that reports clicks.
#pragma once

#include <QLabel>
#include <QLineEdit>

namespace cv {

class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent = nullptr);
    // Keeps showing the selection after the focus has left.
    void setKeepSelectionWithoutFocus(bool keep) { keepSelection_ = keep; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool keepSelection_ = false;
};

// A one-line caption. Where the label is lower than the font's line height
// (Arabic faces reserve much room above and below), the text is placed by
// its drawn extent, centred in the height, instead of being cut off.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(const QString& text = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ClickLabel : public CaptionLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace cv
