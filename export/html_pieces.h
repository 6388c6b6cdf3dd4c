// The pieces every exported page is built from: caption cleaning
// (Remove_Mada), the document head with its status-bar scroller, the
// two-column rows with their tables and rules, the entries of the item
// lists, and the two contact blocks. Each writer appends whole lines to a
// PageLines; none of them touches a file.
#pragma once

#include "export/page_lines.h"
#include "store/cv_screen.h"

#include <QString>
#include <QStringView>
#include <span>

namespace cv::html {

// The web-site name of the welcome text scrolled through the status bar.
inline constexpr QStringView kSiteNameLatin = u"CV Designer";
inline constexpr QStringView kSiteNameArabic = u"مصمم السيرة";

// Between a referee's name (padded to kRefereeNameWidth) and telephone.
inline constexpr QStringView kRefereeSeparator = u"  /  هاتف رقم : ";
inline constexpr int kRefereeNameWidth = 50;
// Between the items of one row of the end-of-page contact block.
inline constexpr QStringView kContactSeparator = u"  *  ";

// The trimmed owner name, Text1(6): the page title, banner and file name.
QString ownerName(const CvScreen& screen);

// Cleans a caption, a caption joined with its value, or a value for the
// page: removes every tatweel (U+0640), trims spaces, and sets a final ":"
// off as " :" (a space already before it stays, so "ab :" gives "ab  :").
QString Remove_Mada(const QString& txt);

// The 17 lines every page begins with: title, character set, generator
// tags, the opening of the body and the status-bar scroller.
void Write_Head_Informations_2html(PageLines& out, const QString& ownerName);

// The fixed lines around one two-column row: Lin1 opens the row and its
// caption cell (4 lines), Lin2 closes the caption cell and opens the value
// cell (5 lines), End closes the value cell and the row (3 lines).
void Html_Start_Tbl_Lin1(PageLines& out);
void Html_Start_Tbl_Lin2(PageLines& out);
void Html_End_Tbl_Lins(PageLines& out);

// A full row (14 lines), a row without its value line and a row without its
// caption line (13 lines each). Texts are written as they are.
void writeRow(PageLines& out, QStringView caption, QStringView value);
void writeTitleRow(PageLines& out, QStringView caption);
void writeValueRow(PageLines& out, QStringView value);
// Rows from slots (first, first + 1), (first + 2, first + 3), ... while the
// caption slot is at most last.
void writeRowRun(PageLines& out, std::span<const QString> items, int first, int last);

// Opening (3 lines) and closing (2 lines) of a body table, and the two
// one-line rules that separate the tables.
void writeTableStart(PageLines& out);
void writeTableEnd(PageLines& out);
void writeThinRule(PageLines& out);
void writeWhiteRule(PageLines& out);

// Entries of the item lists.
// A section title: the caption cleaned.
QString titleText(const QString& caption);
// A caption, one space and the trimmed value, cleaned as a whole.
QString labelledEntry(const QString& caption, const QString& value);
// A field's trimmed text, cleaned.
QString fieldEntry(const QString& text);
// The caption of the English-level option that is set, cleaned.
QString englishLevelEntry(const CvScreen& screen);
// Cleaned name, spaces up to kRefereeNameWidth, the separator, cleaned
// telephone. A cleaned name longer than the width gets no spaces: name,
// separator and telephone still follow each other.
QString refereeEntry(const QString& name, const QString& telephone);
// A contact caption followed directly by the trimmed value, cleaned.
QString contactItem(const QString& caption, const QString& value);

// The three-column contact block at the top of designs 1 and 2 (89 lines).
void Write_2html_User_Address_Informations(PageLines& out, const CvScreen& screen);
// The centred contact block at the foot of design 3 (25 lines).
void Write_2html_User_Address_Informations_in_EOPage(PageLines& out, const CvScreen& screen);

} // namespace cv::html
