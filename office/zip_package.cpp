#include "office/office_package.h"

#include <QtGlobal>

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace cv::office {

namespace {

// The compression methods of the ZIP format.
constexpr int kStoredMethod = 0;
constexpr int kDeflatedMethod = 8;
constexpr int kBestCompression = 9;

} // namespace

std::optional<QByteArray> zipPackageBytes(const QList<PackagePart>& parts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    // Without data descriptors: the sizes stand in each entry's local header,
    // where the readers of both formats look for them (LibreOffice does not
    // recognise a Word file whose entries carry descriptors, and an
    // OpenDocument file's mimetype must have none).
    zip.setDataDescriptorWritingEnabled(false);
    if (!zip.open(QuaZip::mdCreate))
        return std::nullopt;
    // The oldest date a ZIP entry can carry.
    const QDateTime fixedDate(QDate(1980, 1, 1), QTime(0, 0));
    for (const PackagePart& part : parts) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(part.name);
        info.dateTime = fixedDate;
        const int method = part.stored ? kStoredMethod : kDeflatedMethod;
        if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, method,
                       part.stored ? 0 : kBestCompression))
            return std::nullopt;
        const bool written = file.write(part.bytes) == part.bytes.size();
        file.close();
        if (!written || file.getZipError() != 0)
            return std::nullopt;
    }
    zip.close();
    if (zip.getZipError() != 0)
        return std::nullopt;
    return bytes;
}

namespace {

// A program that links this file writes its packages with it; cvtool, which
// does not, loads it as the module cv-office-zip.
const bool kRegistered = (setPackageWriter(&zipPackageBytes), true);

} // namespace

} // namespace cv::office

extern "C" Q_DECL_EXPORT void cvOfficeZip(const QList<cv::office::PackagePart>* parts,
                                          std::optional<QByteArray>* bytes) {
    *bytes = cv::office::zipPackageBytes(*parts);
}
