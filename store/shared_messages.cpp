#include "store/shared_messages.h"

#include "platform/text.h"
#include "store/folder_lock.h"

#include <QDir>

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

QString folderHeldInArabic(const HeldLock& held, LockedOut what, const QString& lead) {
    const bool write = what == LockedOut::Write;
    // A name or a path as the message shows it.
    const auto shown = [write](const QString& text) {
        const QString native = QDir::toNativeSeparators(text);
        return write ? keptLeftToRight(native) : native;
    };
    QStringList lines;
    if (write)
        lines << lead;
    switch (held.outcome) {
    case FolderLock::Outcome::HeldOnAnotherMachine:
        lines << kFolderInUseOnMachine.toString() << shown(held.holderHost)
              << kRemoveLockFile.toString() << shown(held.lockFile);
        break;
    case FolderLock::Outcome::Starting:
        lines << kFolderStarting.toString() << shown(held.programFolder);
        break;
    case FolderLock::Outcome::HeldUnderAnotherMachineId:
        lines << kLockUnderAnotherMachineId.toString() << shown(held.holderHost)
              << kRemoveLockIfNoneRuns.toString() << shown(held.lockFile);
        break;
    case FolderLock::Outcome::HeldOnThisMachine: {
        // The lock records its holder: the editor keeps the folder for its
        // whole run; cvtool, a library window or another program for a
        // moment.
        const QString holder = lockHolderInWords(held.holder);
        if (!write) {
            lines << kFolderInUse.toString() << shown(held.programFolder);
            if (!holder.isEmpty())
                lines << kHeldBy.toString() + holder;
            break;
        }
        if (held.holder == kEditorHolder)
            return kEditorOpen.toString();
        lines << kFolderHeldBy.toString()
              << (holder.isEmpty()        ? kAnotherProgram.toString()
                  : holder == held.holder ? keptLeftToRight(holder)
                                          : holder)
              << kTryWhenItEnds.toString();
        break;
    }
    case FolderLock::Outcome::Locked:
    case FolderLock::Outcome::Unavailable:
        return {};
    }
    return lines.join(write ? u'\n' : u'\r');
}

QString lockFileNotAFileReason(FileKind kind) {
    return kLockNotAFile.toString() + kindInWords(kind).toString() + kLockNotAFileEnd.toString();
}

} // namespace cv::msg
