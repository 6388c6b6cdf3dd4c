// The texts of the refusals that the window and the command-line tool share:
// a save or an export of a CV that the store or the export refuses. Both
// front ends show them word for word (doubled spaces included), so they are
// kept once, here in the core; app/messages.h holds the window's other
// texts.
#pragma once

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

} // namespace cv::msg
