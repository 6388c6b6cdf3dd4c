// The CV field catalogue: how many fields a CV has, which of them are
// numeric, and the captions, list items and option captions the window shows
// (the exported pages print the captions too).
#pragma once

#include <QString>

namespace cv {

constexpr int kTextFieldCount = 33;   // Text1(0..32)
constexpr int kRecordFieldCount = 34; // fields 0..32 plus the selection code
constexpr int kFieldWidth = 50;       // characters (and bytes) per stored field
constexpr int kRecordSize = kRecordFieldCount * kFieldWidth; // 1700 bytes
constexpr int kCvLabCount = 23;                              // CVLab(0..22)
constexpr int kComboItemCount = 3;
constexpr int kOptionCount = 4;
constexpr int kOwnerNameField = 6;
constexpr int kMaxStoredCvs = 25;

// The six fields that take only digits and a few separators.
bool isNumericField(int index);

// Caption of CVLab(j) as shown on screen, tatweels and spaces included.
// CVLab(3) is the personal-data heading ("معلومات شخصية").
QString cvLabCaption(int j);

// Captions of Label1(0..4): 0, 3 and 4 are the design page heading,
// 1 and 2 the address and name captions.
QString label1Caption(int j);

// Tab captions, the text of PLab1(k), and their font sizes in points.
QString tabCaption(int page);
double tabCaptionPointSize(int page);

// Items of the marital-status list Combo1, in list order.
QString comboItemText(int index);

// Captions of Option1(0..3), the English level.
QString optionCaption(int index);

// The caption that stands beside Text1(k) on screen, or for a further line of
// an item the caption of its first line; used as the field's accessible name.
QString fieldCaption(int k);

// The screen caption with its tatweels and trailing colon removed, trimmed:
// the words a screen reader should announce for a field.
QString spokenCaption(const QString& caption);

} // namespace cv
