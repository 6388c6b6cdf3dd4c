#include "app/data_file_messages.h"

#include "store/cv_datafile.h"

#include "app/messages.h"

#include <QDir>

namespace cv {

QString dataFileFailureReason(const CvDataFile& file) {
    const FileKind kind = file.unusableKind();
    if (kind != FileKind::Regular)
        return msg::dataFileNotAFileReason(kind);
    const QString target = file.missingLinkTarget();
    if (target.isEmpty())
        return file.errorString();
    return msg::kDataFileLinkTargetMissing.toString() + u'\r' + QDir::toNativeSeparators(target);
}

} // namespace cv
