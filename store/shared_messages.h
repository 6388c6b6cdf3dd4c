// The texts that the window and the CV library share: a save or an export
// of a CV that the store or the export refuses, a folder that another program
// holds, and what stands at the data file's name when it is no regular file.
// The front ends show them word for word (doubled spaces included), so they
// are kept once, here in the core; app/messages.h holds the window's other
// texts, library/library_texts.h the library's.
#pragma once

#include "platform/safe_file.h"
#include "store/folder_lock.h"

#include <QString>
#include <QStringView>

namespace cv::msg {

// Saving.
inline constexpr QStringView kStoreFull = u"لايمكن حفظ أكثر من هذا العدد من السير الذاتية";
inline constexpr QStringView kSaveIncomplete = u"لايمكن حفظ سيرة بدون بيانات كاملة";
inline constexpr QStringView kSaveWithoutOwner = u"لايمكن حفظ السيرة الحالية بدون اسم صاحب السيرة";

// Exporting a page.
inline constexpr QStringView kExportIncomplete =
    u"لايمكن الاستمرار !!!    يجب كتابة البيانات كاملة";
inline constexpr QStringView kExportWithoutOwner =
    u"لايمكن الاستمرار !!!    يجب كتابة اسم صاحب السيرة";
// The first line of the refusal of an owner name that cannot name the
// page's file; the window follows it with the reasons.
inline constexpr QStringView kOwnerNotAFileName =
    u"لايمكن الاستمرار !!!    اسم صاحب السيرة لا يصلح اسماً لملف الصفحة";

// The reasons an owner name cannot name the page's file, on a line after
// kOwnerNotAFileName.
inline constexpr QStringView kOwnerNotAFileNameReasons =
    u"(لا يكون \".\" أو \"..\"، ولا يحوي / أو \\ أو محرف تحكم أو محرف توجيه للنص من U+202A "
    u"إلى U+202E ومن U+2066 إلى U+2069، ولا يطول عن حد أسماء الملفات)";

// A program folder that another program holds (folderHeldInArabic puts the
// lines together). Held on another machine: kFolderInUseOnMachine, the other
// machine's name, kRemoveLockFile and the lock file's path. A lock that names
// no holder yet: kFolderStarting and the program folder. A lock of this
// machine's name under another machine id: kLockUnderAnotherMachineId, the
// machine's name, kRemoveLockIfNoneRuns and the lock file's path.
inline constexpr QStringView kFolderInUseOnMachine = u"البرنامج يعمل على هذا المجلد من جهاز آخر:";
inline constexpr QStringView kRemoveLockFile = u"إن لم يكن البرنامج يعمل هناك فاحذف ملف القفل:";
inline constexpr QStringView kFolderStarting =
    u"برنامج يبدأ العمل الآن على هذا المجلد، أو أوقف برنامج أثناء بدئه؛ أعد المحاولة بعد بضع ثوان:";
inline constexpr QStringView kLockUnderAnotherMachineId =
    u"كتب ملف القفل على جهاز باسم هذا الجهاز ولكن بمعرف جهاز آخر، فربما تغير معرف هذا الجهاز "
    u"(بنسخ النظام أو استعادته) أو أن جهازاً آخر يحمل الاسم نفسه:";
inline constexpr QStringView kRemoveLockIfNoneRuns =
    u"إن لم يكن البرنامج يعمل على هذا المجلد من أي جهاز فاحذف ملف القفل:";

// Held by another program of this machine. The editor's second start:
// kFolderInUse, the program folder, then kHeldBy and the holder where the
// lock names one. A write of the CV library: while the editor holds it,
// kEditorOpen alone; another holder gives kFolderHeldBy, the holder (or
// kAnotherProgram where the lock names none), kTryWhenItEnds.
inline constexpr QStringView kFolderInUse =
    u"البرنامج يعمل الآن على هذا المجلد، ولا يمكن تشغيله عليه مرتين:";
inline constexpr QStringView kEditorOpen =
    u"محرر السيرة الذاتية مفتوح الآن على هذا المجلد، ولا يكتب في ملف البيانات إلا برنامج واحد "
    u"في كل مرة.\nأغلق المحرر ثم أعد المحاولة. لم يتغير شيء.";
inline constexpr QStringView kFolderHeldBy =
    u"يعمل على هذا المجلد الآن برنامج آخر، ولا يكتب في ملف البيانات إلا برنامج واحد في كل مرة:";
inline constexpr QStringView kAnotherProgram = u"برنامج آخر";
inline constexpr QStringView kTryWhenItEnds = u"أعد المحاولة بعد أن ينتهي. لم يتغير شيء.";

// Who holds a folder's lock, named as the windows name the programs: by the
// holder's name that the lock file records (kEditorHolder ...).
inline constexpr QStringView kHolderEditor = u"محرر السير الذاتية";
inline constexpr QStringView kHolderLibrary = u"مكتبة السير الذاتية";
inline constexpr QStringView kHolderCvtool = u"cvtool";
// Before the holder, on a line of its own, where a message names it.
inline constexpr QStringView kHeldBy = u"يعمل عليه الآن: ";

// The holder in those words; a program of another name by that name, as the
// lock records it; empty when the lock names none.
QString lockHolderInWords(const QString& application);

// What a held folder lock kept from happening.
enum class LockedOut {
    // The editor's start: its message joins the lines with CR, as every
    // message of the window does, and shows names and paths as they are.
    SecondStart,
    // A write of the CV library: the lines follow its lead (what was not
    // done), joined with LF, names and paths kept left to right as a whole
    // (keptLeftToRight).
    Write,
};

// The whole message of a held folder lock, in Arabic, from the lock's
// values; lead is the first line of a Write's message. Empty for an outcome
// that holds nothing (Locked, Unavailable).
QString folderHeldInArabic(const HeldLock& held, LockedOut what, const QString& lead = {});

// Where something other than a regular file stands at the lock file's name,
// no program can lock the folder and none keeps the others out: the first
// part, the kind (kKindFolder ...), the second part; the lock file's path
// follows on a line of its own.
inline constexpr QStringView kLockNotAFile = u"في مكان ملف القفل ";
inline constexpr QStringView kLockNotAFileEnd =
    u" لا ملف عادي، فلا يمنع القفل أي برنامج من الكتابة في ملف البيانات مع غيره؛ لم يُكتب شيء. "
    u"احذفه ثم أعد المحاولة:";

// The whole line for what stands at the lock file's name: kLockNotAFile,
// the kind in words, kLockNotAFileEnd.
QString lockFileNotAFileReason(FileKind kind);

// The reason line where something other than a regular file stands at the
// data file's name; the first part is followed by one of the kinds below,
// then by the second part.
inline constexpr QStringView kDataFileNotAFile = u"ملف البيانات ليس ملفاً عادياً بل ";
inline constexpr QStringView kDataFileNotAFileEnd = u"، فلا يفتحه البرنامج ولا يكتب فيه";
inline constexpr QStringView kKindFolder = u"مجلد";
inline constexpr QStringView kKindFifo = u"أنبوب مسمى (FIFO)";
inline constexpr QStringView kKindSocket = u"مقبس (socket)";
inline constexpr QStringView kKindCharacterDevice = u"جهاز محارف (character device)";
inline constexpr QStringView kKindBlockDevice = u"جهاز كتل (block device)";
inline constexpr QStringView kKindLink = u"رابط رمزي (symbolic link)";
inline constexpr QStringView kKindOther = u"ملف خاص";

// The whole reason line for what stands at the data file's name when it is
// no regular file: kDataFileNotAFile, the kind in words, kDataFileNotAFileEnd.
QString dataFileNotAFileReason(FileKind kind);

} // namespace cv::msg
