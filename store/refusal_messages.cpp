#include "store/refusal_messages.h"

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
    default:
        return kKindOther;
    }
}

} // namespace

QString dataFileNotAFileReason(FileKind kind) {
    return kDataFileNotAFile.toString() + kindInWords(kind).toString() +
           kDataFileNotAFileEnd.toString();
}

} // namespace cv::msg
