// PageLines: the text of an exported page as it is being built, one whole
// line at a time, each line ended by CR LF.
#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

namespace cv::html {

class PageLines {
public:
    // expectedChars: room to reserve up front, so that a page is built
    // without reallocating.
    explicit PageLines(qsizetype expectedChars = 0);

    // Appends one line (which may be empty) and its CR LF.
    void add(QStringView line);
    // Appends one line made of the pieces joined in order, and its CR LF.
    void add(std::initializer_list<QStringView> pieces);

    int lineCount() const { return m_lineCount; }
    const QString& text() const { return m_text; }
    // Hands the text over and leaves the accumulator empty.
    QString takeText();

private:
    QString m_text;
    int m_lineCount = 0;
};

} // namespace cv::html
