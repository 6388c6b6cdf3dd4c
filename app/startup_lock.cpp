#include "app/startup_lock.h"

#include "app/creat_cv.h"
#include "app/messages.h"
#include "platform/desktop.h"
#include "platform/safe_file.h"
#include "store/shared_messages.h"

#include <QDir>

namespace cv {

std::unique_ptr<FolderLock> lockProgramFolder(const QString& programFolder) {
    auto lock = std::make_unique<FolderLock>(programFolder);
    QString text;
    switch (lock->acquire()) {
    case FolderLock::Outcome::Locked:
        // No write of this program is under way in the folder now: a
        // temporary copy there is what a killed write left behind.
        removeStrayCopies(programFolder);
        return lock;
    case FolderLock::Outcome::Unavailable:
        return lock;
    case FolderLock::Outcome::HeldOnThisMachine:
        text = msg::kFolderInUse.toString() + u'\r' + QDir::toNativeSeparators(programFolder);
        // The program that holds it, as the lock records it.
        if (const QString holder = msg::lockHolderInWords(lock->holderApplication());
            !holder.isEmpty())
            text += u'\r' + msg::kHeldBy.toString() + holder;
        break;
    case FolderLock::Outcome::HeldOnAnotherMachine:
        text = msg::kFolderInUseOnMachine.toString() + u'\r' + lock->holderHostName() + u'\r' +
               msg::kRemoveLockFile.toString() + u'\r' +
               QDir::toNativeSeparators(lock->lockFilePath());
        break;
    case FolderLock::Outcome::Starting:
        text = msg::kFolderStarting.toString() + u'\r' + QDir::toNativeSeparators(programFolder);
        break;
    case FolderLock::Outcome::HeldUnderAnotherMachineId:
        text = msg::kLockUnderAnotherMachineId.toString() + u'\r' + lock->holderHostName() + u'\r' +
               msg::kRemoveLockIfNoneRuns.toString() + u'\r' +
               QDir::toNativeSeparators(lock->lockFilePath());
        break;
    }
    prepareApplicationLook();
    showMessage(nullptr, Creat_CV::applicationTitle(), text, MessageIcon::Error);
    return nullptr;
}

} // namespace cv
