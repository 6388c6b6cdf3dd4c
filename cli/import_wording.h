// cvtool's English words for what the core returns without words: the
// notes and tally of an import, why the database of full CVs cannot be
// used, and why a photo was not taken.
#pragma once

#include "resume/cv_json_resume.h"
#include "store/cv_photo.h"
#include "store/full_cv_database.h"

#include <QString>
#include <QStringList>

namespace cv::cli {

// What a record field holds, in the words of the notes: "career objective".
QString fieldMeaning(int field);

// The notes of one imported CV, one line a note, in plain words first and
// the JSON path after them in brackets.
QStringList noteLines(const resume::ImportedCv& cv);

// "12 fields kept whole, 2 shortened in the record (whole in the full CV),
// 31 items in the full CV only".
QString tallyLine(const resume::ImportTally& tally, bool fullCvStored);

QString databaseProblemWords(FullCvDatabase::Problem problem);
QString photoProblemWords(PhotoProblem problem);

} // namespace cv::cli
