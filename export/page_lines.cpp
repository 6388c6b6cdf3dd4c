#include "export/page_lines.h"

#include <utility>

namespace cv::html {

namespace {
constexpr QStringView kLineEnd = u"\r\n";
}

PageLines::PageLines(qsizetype expectedChars) {
    if (expectedChars > 0)
        m_text.reserve(expectedChars);
}

void PageLines::add(QStringView line) {
    m_text.append(line);
    m_text.append(kLineEnd);
    ++m_lineCount;
}

void PageLines::add(std::initializer_list<QStringView> pieces) {
    for (QStringView piece : pieces)
        m_text.append(piece);
    m_text.append(kLineEnd);
    ++m_lineCount;
}

QString PageLines::takeText() {
    m_lineCount = 0;
    return std::exchange(m_text, QString());
}

} // namespace cv::html
