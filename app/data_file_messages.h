// How the window names the reason a data-file command failed: the store's
// own reason, or in Arabic where something other than a regular file stands
// at the data file's name (what it is), or where the name is a symbolic link
// to a file that does not exist (with the missing target's path).
#pragma once

#include <QString>

namespace cv {

class CvDataFile;

// The reason line of a data-file error message, after a failed open(),
// readRecord() or writeRecord() of file.
QString dataFileFailureReason(const CvDataFile& file);

} // namespace cv
