#include "store/shared_messages.h"

#include "store/folder_lock.h"

namespace cv::msg {

namespace {

QStringView kindInWords(FileKind kind) {
    switch (kind) {
    case FileKind::Directory:
        return kKindFolder;
    case FileKind::Fifo:
        return kKindFifo;
    case FileKind::Socket:
        return kKindSocket;
    case FileKind::CharacterDevice:
        return kKindCharacterDevice;
    case FileKind::BlockDevice:
        return kKindBlockDevice;
    case FileKind::SymbolicLink:
        return kKindLink;
    default:
        return kKindOther;
    }
}

} // namespace

QString dataFileNotAFileReason(FileKind kind) {
    return kDataFileNotAFile.toString() + kindInWords(kind).toString() +
           kDataFileNotAFileEnd.toString();
}

QString lockHolderInWords(const QString& application) {
    if (application == kEditorHolder)
        return kHolderEditor.toString();
    if (application == kLibraryHolder)
        return kHolderLibrary.toString();
    if (application == kCvtoolHolder)
        return kHolderCvtool.toString();
    return application;
}

QString lockFileNotAFileReason(FileKind kind) {
    return kLockNotAFile.toString() + kindInWords(kind).toString() + kLockNotAFileEnd.toString();
}

} // namespace cv::msg
