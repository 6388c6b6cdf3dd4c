// cvtool's English words for a program folder that another program holds,
// from the values the folder lock gives (HeldLock); the window and the CV
// library word the same values in Arabic (store/shared_messages.h).
#pragma once

#include "store/folder_lock.h"

#include <QString>

namespace cv::cli {

// The whole message, without the program's name before it: how the lock is
// held, by which program (its process and machine where the lock names
// them), the lock file, and what to do. Empty for an outcome that holds
// nothing (Locked, Unavailable).
QString folderHeldInEnglish(const HeldLock& held);

} // namespace cv::cli
