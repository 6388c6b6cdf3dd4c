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
constexpr int kMaxStoredCvs = 25;

// Text1 indexes by what the field holds. An item of several lines has one
// field per line, listed in order.
inline constexpr int kAddressLine1Field = 0;
inline constexpr int kAddressLine2Field = 1;
inline constexpr int kAddressLine3Field = 2;
inline constexpr int kTelephoneField = 3;
inline constexpr int kFaxField = 4;
inline constexpr int kEmailField = 5;
inline constexpr int kOwnerNameField = 6;
inline constexpr int kPagerField = 7;
inline constexpr int kNationalityField = 8;
inline constexpr int kBirthDateField = 9;
inline constexpr int kBirthPlaceField = 10;
inline constexpr int kEducationFields[] = {11, 12, 13, 14};
inline constexpr int kQualificationFields[] = {15, 16};
inline constexpr int kExperienceFields[] = {17, 18};
inline constexpr int kSkillsField = 19;
inline constexpr int kMotherTongueField = 20;
inline constexpr int kHobbyFields[] = {21, 22, 23};
inline constexpr int kObjectiveField = 24;
inline constexpr int kAwardFields[] = {25, 26};
inline constexpr int kReferee1NameField = 27;
inline constexpr int kReferee1TelephoneField = 28;
inline constexpr int kReferee2NameField = 29;
inline constexpr int kReferee2TelephoneField = 30;
inline constexpr int kOtherLanguagesField = 31;
inline constexpr int kMobileField = 32;

// CVLab indexes by the caption's item (CVLab(21) has no name of its own: it
// is the caption of the second referee's telephone).
inline constexpr int kTelephoneLab = 0;
inline constexpr int kFaxLab = 1;
inline constexpr int kEmailLab = 2;
inline constexpr int kPersonalLab = 3;
inline constexpr int kMaritalStatusLab = 4;
inline constexpr int kNationalityLab = 5;
inline constexpr int kBirthDateLab = 6;
inline constexpr int kBirthPlaceLab = 7;
inline constexpr int kEducationLab = 8;
inline constexpr int kQualificationsLab = 9;
inline constexpr int kExperienceLab = 10;
inline constexpr int kSkillsLab = 11;
inline constexpr int kMotherTongueLab = 12;
inline constexpr int kHobbiesLab = 13;
inline constexpr int kObjectiveLab = 14;
inline constexpr int kAwardsLab = 15;
inline constexpr int kRefereesLab = 16;
inline constexpr int kEnglishLab = 17;
inline constexpr int kOtherLanguagesLab = 18;
inline constexpr int kMobileLab = 19;
inline constexpr int kPagerLab = 20;
inline constexpr int kRefereeTelephoneLab = 22;

// The six fields that take only digits and a few separators.
bool isNumericField(int index);

// Whether a numeric field takes character c: the digits 0 to 9, "/", "-" and
// the space. The window's key rule and the JSON importer both apply it (the
// window lets Backspace through besides, which is a key, not a character).
bool numericFieldAccepts(QChar c);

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

// The English level in English words, for a CV written in English: "Basic",
// "Good", "Very good", "Excellent" (the JSON import reads each back as its
// level).
QString optionCaptionInEnglish(int index);

// The caption that stands beside Text1(k) on screen, or for a further line of
// an item the caption of its first line; used as the field's accessible name.
QString fieldCaption(int k);

// The screen caption with its tatweels and trailing colon removed, trimmed:
// the words a screen reader should announce for a field.
QString spokenCaption(const QString& caption);

// A name for Text1(k) in a message that lists fields: its spoken caption,
// followed by " (n)" where several fields share that caption (the lines of
// one item, the two referees), n counting them in field order from 1.
QString fieldNameInMessages(int k);

} // namespace cv
