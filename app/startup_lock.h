// The start-up check that one program at a time works on a program folder:
// the folder lock is taken before the window (and so the data file) is made,
// and a second start on the same folder tells the user and ends.
#pragma once

#include "store/folder_lock.h"

#include <QString>
#include <memory>

namespace cv {

// Takes the folder lock of programFolder for the program's run, and returns
// it: the caller keeps it for the window's whole life. Once the lock is
// held, the temporary copies that killed writes left in the folder are
// removed (removeStrayCopies; no other file is touched). Where no lock can be
// made at all (a read-only folder, a full disk) the lock returned is not
// held and the program starts all the same; the save commands report their
// own failures. Where another program holds the folder (on this machine, or
// on the machine that wrote the lock) the user is told so, through
// showMessage with the error icon, and nullptr is returned: the program then
// ends without touching any file.
std::unique_ptr<FolderLock> lockProgramFolder(const QString& programFolder);

} // namespace cv
