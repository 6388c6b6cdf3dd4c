#include "app/startup_lock.h"

#include "app/creat_cv.h"
#include "app/messages.h"
#include "platform/desktop.h"
#include "platform/safe_file.h"
#include "store/shared_messages.h"

namespace cv {

std::unique_ptr<FolderLock> lockProgramFolder(const QString& programFolder) {
    auto lock = std::make_unique<FolderLock>(programFolder);
    const FolderLock::Outcome outcome = lock->acquire();
    if (outcome == FolderLock::Outcome::Locked) {
        // No write of this program is under way in the folder now: a
        // temporary copy there is what a killed write left behind.
        removeStrayCopies(programFolder);
        return lock;
    }
    if (outcome == FolderLock::Outcome::Unavailable)
        return lock;
    const QString text =
        msg::folderHeldInArabic(lock->heldLock(outcome), msg::LockedOut::SecondStart);
    prepareApplicationLook();
    showMessage(nullptr, Creat_CV::applicationTitle(), text, MessageIcon::Error);
    return nullptr;
}

} // namespace cv
