// How the window names the reason a data-file command failed: the store's
// own reason, or, where the data file's name is a symbolic link to a file
// that does not exist, that fact in Arabic with the missing target's path.
#pragma once

#include <QString>
#include <QStringView>

namespace cv {

class CvDataFile;

// Shown before the missing target's path.
inline constexpr QStringView kDataFileLinkTargetMissing =
    u"ملف البيانات رابط رمزي إلى ملف غير موجود:";

// The reason line of a data-file error message, after a failed open(),
// readRecord() or writeRecord() of file.
QString dataFileFailureReason(const CvDataFile& file);

} // namespace cv
