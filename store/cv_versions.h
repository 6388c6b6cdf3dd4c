// The versions of a stored CV by language: its own version (the record and
// its full CV) and, when its full CV keeps one, its twin in the other
// language (resume/cv_twin.h). Designs 4 (Arabic) and 5 (English), their
// office documents and export-json --lang take the version in their
// language, and the CV's own version when it has none in that language:
// one version a page, never a mix of the two.
#pragma once

#include "resume/cv_twin.h"
#include "store/whole_cv.h"

#include <QJsonObject>
#include <optional>

namespace cv {

// The language of the CV's own version: of its full CV's document, or of
// its record's own document when it has none.
resume::CvLanguage ownLanguageOf(const WholeCv& cv);

// The twin of the CV, when its full CV keeps one in the other language. A
// twin written in the own version's language (a document put there by
// hand) counts as none.
std::optional<QJsonObject> twinOfCv(const WholeCv& cv);

// The CV as a version in language draws it: its own version (without the
// twin) when that is in language, else its twin when it has one (the
// twin's document, with the CV's record, screen and photo: the photo is the
// same person's), else nullopt.
std::optional<WholeCv> versionIn(const WholeCv& cv, resume::CvLanguage language);

// The version a design in language draws: versionIn, or the CV's own
// version when it has none in that language.
WholeCv drawnVersionIn(const WholeCv& cv, resume::CvLanguage language);

// The version in language as export-json --lang writes it: the own
// version without its twin, with "$schema" and the record's exact layer
// (resume::exportDocument); the twin with "$schema" alone, since the record
// holds the own version; nullopt when the CV has no version in language.
std::optional<QJsonObject> exportedVersionIn(const WholeCv& cv, resume::CvLanguage language);

} // namespace cv
