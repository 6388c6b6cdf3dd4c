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
// fails to write them, or no ZIP library is there.
std::optional<QByteArray> packageBytes(const QList<PackagePart>& parts);

// The ZIP library itself (office/zip_package.cpp, the object library
// cvzip, on QuaZip) is not part of the core: a program that links cvzip
// writes with it (it sets itself as the writer when the program starts);
// one that does not (cvtool, which starts for every command and needs it
// only for docx and odt) loads the module cv-office-zip from its own
// folder when it first writes a package.
using PackageWriter = std::optional<QByteArray> (*)(const QList<PackagePart>& parts);
void setPackageWriter(PackageWriter writer);
std::optional<QByteArray> zipPackageBytes(const QList<PackagePart>& parts);
inline constexpr char kPackageModuleName[] = "cv-office-zip";
inline constexpr char kPackageWriterSymbol[] = "cvOfficeZip";

} // namespace cv::office
