// Helpers shared by the tests that know no widgets: reading and writing
// whole files, UTF-16 literals, the sample CVs with their expected pages
// (tests/export/data), complete CVs and data files made of records. Window
// tests use these too, through the window fixture's library. Running a
// program is in program_run.h (cvtool: cvtool_run.h), the second program
// that holds a folder lock in lock_holder.h.
#pragma once

#include "store/cv_record.h"
#include "store/cv_screen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace cvtest {

// The bytes of a file, or the text "<cannot read PATH>" so that a comparison
// with the expected bytes fails and names the file.
QByteArray readFile(const QString& path);

// Creates or empties the file and writes the bytes; false when that fails.
bool writeFile(const QString& path, const QByteArray& bytes);

// Every entry of a folder (hidden ones and dangling links too, not "." and
// ".."), by name.
QStringList entriesOf(const QString& folder);

// A UTF-16 literal as a QString.
inline QString u16(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Path of a file in the sample data folder (tests/export/data): the CV
// fixtures NAME.fields and the expected pages NAME_designN.html.
QString dataPath(const QString& fileName);

// A file of the sample data folder as UTF-8 text; the test stops when it is
// missing.
QString readUtf8File(const QString& fileName);

// A fixture file holds "NN|text|" lines (Text1(NN) exactly as typed, the
// text between the first and the last bar), "combo|N" and "option|N" or
// "option|none"; "#" starts a comment line. Fields not listed are empty.
// Captions are those the window shows at start-up.
cv::CvScreen loadFixture(const QString& fileName);

// The lines of a text made of CR LF-ended lines (the text after the last
// CR LF, empty for such a text, is dropped). Whether the text really ends in
// CR LF is for the caller to check.
QStringList pageLines(const QString& page);

// Empty when the two lists of lines are equal; else what a failure says:
// the first line that differs (counted from 1), as it is and as expected,
// or, where one list is the other's start, both counts.
QString compareLines(const QStringList& actual, const QStringList& expected);

// A start-up screen with only an owner name typed.
cv::CvScreen screenWithName(const QString& name);

// A complete CV (both tests of save and export pass whatever the name, as
// the other fields hold 139 characters): the owner name as given, an
// address line, a degree and a post; every other field empty, captions and
// selections as at start-up.
cv::CvScreen completeScreen(const QString& name);
// That CV as it is stored.
cv::CV_Record completeRecord(const QString& name);

// The bytes of records one after another, as the data file holds them.
QByteArray recordBytes(const std::vector<cv::CV_Record>& records);

// The data file of a program folder.
QString dataFileIn(const QString& folder);

// Makes the data file of folder hold exactly these records; false when that
// fails.
bool writeDataFile(const QString& folder, const std::vector<cv::CV_Record>& records);

} // namespace cvtest
