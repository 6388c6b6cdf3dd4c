// The start-up check that one program at a time works on a program folder:
// the folder lock is taken before the window (and so the data file) is made,
// and a second start on the same folder tells the user and ends.
#pragma once

#include "store/folder_lock.h"

#include <QString>
#include <QStringView>
#include <memory>

namespace cv {

// The messages of a second start. The first is followed by the program
// folder, the second by the other machine's name, the third by the lock
// file's path; each on a line of its own.
inline constexpr QStringView kFolderInUse =
    u"البرنامج يعمل الآن على هذا المجلد، ولا يمكن تشغيله عليه مرتين:";
inline constexpr QStringView kFolderInUseOnMachine = u"البرنامج يعمل على هذا المجلد من جهاز آخر:";
inline constexpr QStringView kRemoveLockFile = u"إن لم يكن البرنامج يعمل هناك فاحذف ملف القفل:";

// Takes the folder lock of programFolder for the program's run, and returns
// it: the caller keeps it for the window's whole life. Where no lock can be
// made at all (a read-only folder, a full disk) the lock returned is not
// held and the program starts all the same; the save commands report their
// own failures. Where another program holds the folder (on this machine, or
// on the machine that wrote the lock) the user is told so, through
// showMessage with the error icon, and nullptr is returned: the program then
// ends without touching any file.
std::unique_ptr<FolderLock> lockProgramFolder(const QString& programFolder);

} // namespace cv
