// Every text the window itself shows: its title, the file menu's captions,
// the design titles and every message box, kept exactly as the user sees
// them (doubled spaces, tatweels and trailing spaces included). A carriage
// return in a message is a line break of the box. A file error is put
// together by Creat_CV::showFileError from one of the actions below, the
// file's path and the system's reason. The captions of the CV fields live in
// the CV field catalogue (store/cv_catalogue.h): the exported pages print
// them too.
#pragma once

#include "store/shared_messages.h"

#include <QStringView>

namespace cv::msg {

// The window's caption and the title of every message box.
inline constexpr QStringView kApplicationTitle = u"تصميم السيرة الذاتية";

// ---------------------------------------------------------------------------
// The file menu; "&" marks an item's access key.

inline constexpr QStringView kFileMenu = u"&مـــلـــــــــــف";
inline constexpr QStringView kNewCv = u"سيرة ذاتية جديدة";
inline constexpr QStringView kOpenCvMenu = u"&فتح سيرة ذاتية ";
inline constexpr QStringView kNoCvStored = u"~"; // the first Open item until a CV is stored
inline constexpr QStringView kSaveCv = u"&حفظ السيرة الحالية";
inline constexpr QStringView kSaveCvAs = u"&حفظ باسم السيرة الحالية";
inline constexpr QStringView kExportMenu = u"حفظ بصيغة  HTML";
inline constexpr QStringView kExportDesign1 = u"تصميم متقدم";
inline constexpr QStringView kExportDesign2 = u"تصميم  معاصر";
inline constexpr QStringView kExportDesign3 = u"تصميم  متميز";
inline constexpr QStringView kDeleteCv = u"حذف السيرة الذاتية"; // hidden
inline constexpr QStringView kExit = u"إنهاء البرنامج";

// ---------------------------------------------------------------------------
// The design chooser: the title of thumbnail k, design k + 1.

inline constexpr QStringView kDesignTitles[] = {u"متقدم", u"معاصر", u"مميز"};

// ---------------------------------------------------------------------------
// The CV commands.

// The refusals of Save, shared with the command-line tool:
// kStoreFull, kSaveIncomplete, kSaveWithoutOwner (store/shared_messages.h).
// Followed by two line breaks and the owner name as stored.
inline constexpr QStringView kCvSaved = u"تم حفظ بيانات سيرة:";
// The warning after the saved message when fields were cut to the record's
// 50 characters; followed by the name of each cut field, a line each.
inline constexpr QStringView kFieldsCut =
    u"هذه الحقول أطول من 50 حرفاً، فحفظت أول 50 حرفاً من كل منها فقط:";
// The refusal of a save over a record that another program replaced or
// changed since this window read or wrote it. The first line is followed by
// the data file's path, then the second with the record number for %1, then
// the third.
inline constexpr QStringView kDataFileChanged =
    u"لم تحفظ السيرة، فملف البيانات تغير من خارج البرنامج:";
inline constexpr QStringView kRecordNotAsKnown =
    u"السجل رقم %1 لم يعد كما قرأته هذه النافذة أو كتبته (ربما استبدل الملف بنسخة احتياطية أو بملف "
    u"من جهاز آخر)، فلم يكتب فيه شيء.";
inline constexpr QStringView kSaveAsNewRecord =
    u"لحفظ السيرة المعروضة سجلاً جديداً دون المساس بغيرها اختر \"حفظ باسم السيرة الحالية\".";

// ---------------------------------------------------------------------------
// The export.

// The refusals shared with the command-line tool and the CV library:
// kExportIncomplete, kExportWithoutOwner, the first line of kOwnerNotAFileName
// and kOwnerNotAFileNameReasons (store/shared_messages.h). The window
// follows that first line with the reasons, on a line of their own.

// The page is written but no browser could be started on it (no opener
// program, or it would not start); followed by the page's path, kept left
// to right, on a line of its own, so that the user can open it by hand.
inline constexpr QStringView kPageNotOpened =
    u"حُفظت الصفحة، ولكن تعذر تشغيل المتصفح لعرضها. يمكنك فتحها بنفسك من:";

// ---------------------------------------------------------------------------
// File errors: the first line says what failed.

inline constexpr QStringView kCannotOpenDataFile = u"تعذر فتح ملف البيانات:";
inline constexpr QStringView kCannotReadDataFile = u"تعذرت قراءة ملف البيانات:";
inline constexpr QStringView kCannotSaveCv = u"تعذر حفظ السيرة في ملف البيانات:";
inline constexpr QStringView kCannotReadCv = u"تعذرت قراءة السيرة من ملف البيانات:";
inline constexpr QStringView kCannotSavePage = u"تعذر حفظ الصفحة:";
// The reason line where the data file's name is a symbolic link to a file
// that does not exist; followed by the missing target's path.
inline constexpr QStringView kDataFileLinkTargetMissing =
    u"ملف البيانات رابط رمزي إلى ملف غير موجود:";
// The reason line where something other than a regular file stands at the
// data file's name: kDataFileNotAFile, a kind, kDataFileNotAFileEnd
// (store/shared_messages.h, shared with the CV library).

// A second start on a program folder that another program holds is worded
// by msg::folderHeldInArabic (store/shared_messages.h, shared with the CV
// library).

} // namespace cv::msg
