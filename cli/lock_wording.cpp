#include "cli/lock_wording.h"

#include <QDir>

namespace cv::cli {

using namespace Qt::StringLiterals;

QString folderHeldInEnglish(const HeldLock& held) {
    const QString folder = QDir::toNativeSeparators(held.programFolder);
    const QString lockFile = QDir::toNativeSeparators(held.lockFile);
    QString holder = held.holder.isEmpty() ? u"another program"_s : held.holder;
    if (held.holderPid > 0)
        holder += u" (process %1)"_s.arg(held.holderPid);
    switch (held.outcome) {
    case FolderLock::Outcome::Starting:
        return u"a program is starting on the folder "_s + folder +
               u", or one was stopped while starting (the lock file "_s + lockFile +
               u" names no holder yet); try again in a few seconds"_s;
    case FolderLock::Outcome::HeldUnderAnotherMachineId:
        return u"the folder "_s + folder + u" is locked by "_s + holder +
               u" on a machine named "_s + held.holderHost +
               u", as this one is, but with another machine id: this machine's id has changed "
               u"(a copied or restored system) or another machine has the same name; if no "
               u"program runs on the folder, remove the lock file "_s +
               lockFile + u" and run the command again"_s;
    case FolderLock::Outcome::HeldOnAnotherMachine:
        return u"the folder "_s + folder + u" is in use by "_s + holder + u" on the machine "_s +
               held.holderHost + u" (lock file "_s + lockFile +
               u"): close it and run the command again"_s;
    case FolderLock::Outcome::HeldOnThisMachine:
        return u"the folder "_s + folder + u" is in use by "_s + holder +
               u" on this machine (lock file "_s + lockFile +
               u"): close it and run the command again"_s;
    case FolderLock::Outcome::Locked:
    case FolderLock::Outcome::Unavailable:
        break;
    }
    return {};
}

} // namespace cv::cli
