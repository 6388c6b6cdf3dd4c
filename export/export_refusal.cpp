#include "export/export_refusal.h"

#include "platform/text.h"
#include "store/cv_catalogue.h"
#include "store/cv_record.h"

namespace cv {

ExportRefusal exportRefusal(const CvScreen& screen, const html::PageDesign* design) {
    if (!cvIsComplete(screen.text))
        return ExportRefusal::Incomplete;
    if (!cvHasOwnerName(screen.text))
        return ExportRefusal::NoOwnerName;
    if (design && !design->isUsableName(trimSpaces(screen.text[kOwnerNameField])))
        return ExportRefusal::NotAFileName;
    return ExportRefusal::None;
}

SaveRefusal saveRefusal(const CvScreen& screen) {
    if (!cvIsComplete(screen.text))
        return SaveRefusal::Incomplete;
    if (!cvHasOwnerName(screen.text))
        return SaveRefusal::NoOwnerName;
    return SaveRefusal::None;
}

} // namespace cv
