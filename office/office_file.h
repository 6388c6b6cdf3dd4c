// The office files of a CV, Word (DOCX) or OpenDocument (ODT), of design 4
// (Arabic) or design 5 (English): their bytes, their default name beside
// the design's page, and their write, all or nothing, onto a name the
// output checks accept.
#pragma once

#include "office/office_cv.h"
#include "store/output_target.h"
#include "store/whole_cv.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace cv::office {

enum class OfficeFormat { Docx, Odt };

// ".docx" or ".odt".
QString fileEnding(OfficeFormat format);

// The language of a design's office file: design 4 Arabic, design 5
// English; nullopt for the designs without one (1 to 3).
std::optional<Language> languageOfDesign(int design);

// The whole file; nullopt when the ZIP library fails.
std::optional<QByteArray> officeFileBytes(const WholeCv& cv, Language language,
                                          OfficeFormat format);

// The default file: the page's with the format's ending in place of
// ".HTM" (any case), or added when the page has none.
QString officePathOf(const QString& pagePath, OfficeFormat format);

// How a write ended: refused by the output checks (the target says why),
// failed (the system's reason, in English), or done.
struct OfficeWrite {
    enum class Outcome { Written, Refused, Failed, NotMade };
    Outcome outcome = Outcome::Written;
    OutputTarget target;
    QString reason; // for Failed
};

// Checks path as an output of the program folder (a link at the name is
// replaced, as a page's is), makes the file and writes it all or nothing.
OfficeWrite writeOfficeFile(const QString& path, const QString& programFolder, const WholeCv& cv,
                            Language language, OfficeFormat format);

} // namespace cv::office
