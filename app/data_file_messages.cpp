#include "app/data_file_messages.h"

#include "store/cv_datafile.h"

#include "app/messages.h"

#include <QDir>

namespace cv {

namespace {

QStringView kindInWords(FileKind kind) {
    switch (kind) {
    case FileKind::Directory:
        return msg::kKindFolder;
    case FileKind::Fifo:
        return msg::kKindFifo;
    case FileKind::Socket:
        return msg::kKindSocket;
    case FileKind::CharacterDevice:
        return msg::kKindCharacterDevice;
    case FileKind::BlockDevice:
        return msg::kKindBlockDevice;
    default:
        return msg::kKindOther;
    }
}

} // namespace

QString dataFileFailureReason(const CvDataFile& file) {
    const FileKind kind = file.unusableKind();
    if (kind != FileKind::Regular)
        return msg::kDataFileNotAFile.toString() + kindInWords(kind).toString() +
               msg::kDataFileNotAFileEnd.toString();
    const QString target = file.missingLinkTarget();
    if (target.isEmpty())
        return file.errorString();
    return msg::kDataFileLinkTargetMissing.toString() + u'\r' + QDir::toNativeSeparators(target);
}

} // namespace cv
