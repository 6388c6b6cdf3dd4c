#include "office/office_package.h"

#include <QCoreApplication>
#include <QLibrary>

namespace cv::office {

namespace {

PackageWriter& registeredWriter() {
    static PackageWriter writer = nullptr;
    return writer;
}

using ModuleWriter = void (*)(const QList<PackagePart>*, std::optional<QByteArray>*);

// The writer of the module beside the program, loaded the first time a
// package is written.
ModuleWriter moduleWriter() {
    static QLibrary module;
    static ModuleWriter writer = nullptr;
    if (!writer) {
        module.setFileName(QCoreApplication::applicationDirPath() + u'/' +
                           QLatin1StringView(kPackageModuleName));
        writer = reinterpret_cast<ModuleWriter>(module.resolve(kPackageWriterSymbol));
    }
    return writer;
}

} // namespace

void setPackageWriter(PackageWriter writer) {
    registeredWriter() = writer;
}

std::optional<QByteArray> packageBytes(const QList<PackagePart>& parts) {
    if (const PackageWriter writer = registeredWriter())
        return writer(parts);
    if (const ModuleWriter writer = moduleWriter()) {
        std::optional<QByteArray> bytes;
        writer(&parts, &bytes);
        return bytes;
    }
    return std::nullopt;
}

} // namespace cv::office
