// The container of both office formats: a ZIP file of named parts, made
// with QuaZip (Debian's libquazip1-qt6). Every part is deflated but those
// asked to be stored as they are (an OpenDocument file's "mimetype", which
// must come first and uncompressed so that a reader can tell the format
// from the file's first bytes). Each part carries the same fixed date, so
// that the same CV always gives the same bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace cv::office {

struct PackagePart {
    QString name; // the path inside the package: "word/document.xml"
    QByteArray bytes;
    bool stored = false; // true: not compressed
};

// The ZIP bytes of the parts, in their order; nullopt when the library
// fails to write them.
std::optional<QByteArray> packageBytes(const QList<PackagePart>& parts);

} // namespace cv::office
