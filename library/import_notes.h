// The CV library's Arabic words for what the core returns without words:
// the tally and notes of an imported CV, why the database of full CVs
// cannot be used, and why a photo was not taken.
#pragma once

#include "resume/cv_json_resume.h"
#include "store/cv_photo.h"
#include "store/full_cv_database.h"

#include <QString>
#include <QStringList>

namespace cv::library {

// The lines of CV number (in the data file) of an import: first the tally
// in plain words, then one line a note, each after "السيرة n:"; the JSON
// paths of a note come after its words, kept left to right. None for a CV
// whose record holds all of its document.
QStringList importNoteLines(const resume::ImportedCv& cv, qsizetype number, bool fullCvStored);

QString databaseProblemInArabic(FullCvDatabase::Problem problem);
QString photoProblemInArabic(PhotoProblem problem);

} // namespace cv::library
