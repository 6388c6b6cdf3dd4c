// CV_Record, the stored form of one CV (34 fields of 50 characters, 1700
// bytes in windows-1256), its conversion from and to the screen, and the two
// completeness tests that saving and exporting share.
#pragma once

#include "store/cv_catalogue.h"
#include "store/cv_screen.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace cv {

struct CV_Record {
    // Each field exactly kFieldWidth UTF-16 units, left-aligned, space-filled.
    std::array<QString, kRecordFieldCount> field;

    CV_Record();

    // The 1700 bytes on disk: fields 0..33 in order, one byte per character.
    QByteArray toBytes() const;
    // Reads a record from its bytes; missing bytes at the end read as spaces.
    static CV_Record fromBytes(const QByteArray& bytes);
};

// The owner name a record holds (field 6), without the spaces around it.
QString recordOwnerName(const CV_Record& record);

// Field k = trimmed Text1(k) fitted to 50; field 33 = list index then level.
CV_Record recordFromScreen(const CvScreen& screen);

// The text fields that a record made from the screen keeps only in part:
// those whose trimmed text is longer than the field's 50 characters, in
// index order.
std::vector<int> fieldsCutToWidth(const CvScreen& screen);

// Puts a record's fields into the screen: texts trimmed; the list index from
// the first character of field 33 (kept when it names no item), the English
// level from the second (kept when it names no option).
void screenFromRecord(const CV_Record& record, CvScreen& screen);

// The screen after Open of record: the screen it is opened on (the window's
// current one; by default the screen at start-up, as cvtool and every
// other reader without a window take it) with the record's fields put in
// by screenFromRecord. Captions, and a list item or level that the record
// does not name, stay those of the screen it is opened on.
CvScreen screenOfOpenedRecord(const CV_Record& record, CvScreen openedOn = CvScreen::atStartUp());

// The characters of the trimmed texts of all 33 fields together.
qsizetype cvCharacterCount(const std::array<QString, kTextFieldCount>& text);
// Test 1: the trimmed texts of all 33 fields come to at least 100 characters.
bool cvIsComplete(const std::array<QString, kTextFieldCount>& text);
// Test 2: the trimmed owner name has at least 3 characters.
bool cvHasOwnerName(const std::array<QString, kTextFieldCount>& text);

} // namespace cv
