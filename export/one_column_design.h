// The fourth page design, written by the command-line tool only (the
// window offers designs 1 to 3): one column in reading order that fits a
// phone, prints on one A4 page and reads in order in text tools.
//
// The page is UTF-8 and declares it; its lines end with LF alone (the
// usual line end of UTF-8 HTML; designs 1 to 3 keep CR LF, which is part of
// their fixed bytes). Every line holds whole markup: a value's line breaks
// and other control characters are written as spaces.
//
// Content: the owner name as the one <h1> with the contact line and the
// address under it, then one <h2> section per part of the CV that holds
// something. A label whose value is empty (nothing but spaces, tatweels or
// control characters) is left out, and so is a section without entries.
// Captions come from the screen, cleaned of tatweels and of a trailing
// colon. Every text from the screen is escaped (& < > ") and each value
// stands in a <bdi>, which keeps it and the text around it in their own
// order: contact numbers and the e-mail left to right, any other value
// right to left when it holds an Arabic (or other right-to-left) letter and
// left to right otherwise.
#pragma once

#include "store/cv_screen.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace cv::html {

// The fourth design: produced by the command-line tool only.
inline constexpr QStringView kOneColumnEnding = u"4.HTM";

// The whole page text, from "<!DOCTYPE html>" to "</html>", each line ended
// by LF. Whether the CV may be exported (the completeness tests, a usable
// file name) is for the caller to check.
QString oneColumnPage(const cv::CvScreen& screen);

// The page's bytes: its text in UTF-8, without a byte-order mark.
QByteArray oneColumnBytes(const cv::CvScreen& screen);

// Program folder (cv::programFolderWithSeparator) + trimmed owner name +
// "4.HTM".
QString oneColumnPagePath(const QString& programFolder, const cv::CvScreen& screen);

// The file-name rule of isUsableFileName() (html_export.h), for "4.HTM".
bool isUsableOneColumnFileName(const QString& ownerName);

} // namespace cv::html
