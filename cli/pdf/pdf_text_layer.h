// The text layer of a PDF as an applicant tracking system reads it: the
// words of each page in reading order, as poppler's pdftotext gives them
// (its default layout, not -layout), read from memory with poppler's C++
// library, which pdftotext is built on. Qt PDF reads another order: it keeps
// the Arabic words of a line that also holds Latin text in their order from
// left to right ("الهاتف رقم" for "رقم الهاتف") and puts no empty line
// between the blocks of a page.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace cv::pdf {

// Each page's text as pdftotext writes it (lines ended by a line feed, an
// empty line between blocks, the page ended by a form feed), in UTF-8
// order, without the marks U+202A to U+202E that pdftotext puts around the
// runs of each direction (they are poppler's, not the PDF's). nullopt when
// the bytes are no PDF that can be read.
std::optional<QString> pdfTextLayer(const QByteArray& pdf);

} // namespace cv::pdf
