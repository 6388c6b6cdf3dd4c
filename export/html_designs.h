// The three page designs: their item lists (the texts the sections print,
// filled from a snapshot of the window), their banners and section layouts.
// Open_File_Nand_Write_Titel_2html writes the part of design N before its
// sections; Convirt_2HTML_CV_NmozajN writes the whole page of design N, from
// the head to "</body></html>".
#pragma once

#include "export/page_lines.h"
#include "store/cv_screen.h"

#include <QString>
#include <array>

namespace cv::html {

// The whole page of design index 0, 1 or 2 (designs 1, 2, 3), every line
// ended by CR LF, from the head's first line to "</body></html>"; empty for
// any other index. Captions come from the screen, the owner name is the
// trimmed Text1(6). The design list (page_designs.h) offers it to the
// program; this is for the designs' own tests.
QString designPage(int designIndex, const CvScreen& screen);

// Designs 1 and 2 share one item list of 58 slots; design 3 has 81.
// Slots that a design does not fill are empty texts.
inline constexpr int kDesignOneSlotCount = 58;
inline constexpr int kDesignThreeSlotCount = 81;
using DesignOneItemList = std::array<QString, kDesignOneSlotCount>;
using DesignThreeItemList = std::array<QString, kDesignThreeSlotCount>;

DesignOneItemList designOneItemList(const CvScreen& screen);
DesignThreeItemList designThreeItemList(const CvScreen& screen);

// Head, contact block and banner (designs 1 and 2); head and banner (3).
void Open_File_1and_Write_Titel_2html(PageLines& out, const CvScreen& screen);
void Open_File_2and_Write_Titel_2html(PageLines& out, const CvScreen& screen);
void Open_File_3and_Write_Titel_2html(PageLines& out, const CvScreen& screen);

// The twelve sections of designs 1 and 2: 408 lines each. They differ only in
// the rule that closes a section (thin in design 1, white in design 2).
void writeDesignOneSections(PageLines& out, const DesignOneItemList& items);
void writeDesignTwoSections(PageLines& out, const DesignOneItemList& items);
// The twelve sections of design 3: 630 lines.
void writeDesignThreeSections(PageLines& out, const DesignThreeItemList& items);

// The whole page of each design.
void Convirt_2HTML_CV_Nmozaj1(PageLines& out, const CvScreen& screen);
void Convirt_2HTML_CV_Nmozaj2(PageLines& out, const CvScreen& screen);
void Convirt_2HTML_CV_Nmozaj3(PageLines& out, const CvScreen& screen);

} // namespace cv::html
