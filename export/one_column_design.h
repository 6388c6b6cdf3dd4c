// The one-column designs, written by the command-line tool and the CV
// library (the window offers designs 1 to 3): one column in reading order
// that fits a phone, prints on one A4 page and reads in order in text tools.
// Design 4 is the Arabic page, right to left, its headings and labels the
// window's captions; design 5 is its English twin for a CV written in
// English: left to right, English headings and labels, the English level
// and the marital status in English words, the Latin text in Liberation
// Serif and Arabic values in Noto Naskh Arabic. Everything below holds for
// both.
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
// left to right otherwise. The two pages differ in nothing else.
//
// A CV that holds more than its record (WholeCv with a document) is drawn
// from its document instead, by the same builder: the owner name as the
// <h1>, its title (basics.label) under it, the photo beside them as an
// <img> with the stored bytes in a data: URL, the contact line (e-mail, the
// telephones, fax, pager, the web site), the address and place, then the
// profiles, the personal details and every section of the document that
// holds something, each job, study or other entry with all its fields and
// its highlights as a list. Texts, dates and levels stand as the document
// writes them; an entry that started and has no end reads as running today
// ("2021-03 – الآن", "2021-03 – present"). Links are text, never links. An
// entry is kept on one printed page, a heading on the page of the entry
// after it; a long CV prints on as many A4 pages as it needs. Every script
// has a face named in the page's font list (Arabic and Persian, Latin,
// Cyrillic, Greek, Chinese, Japanese, Korean).
#pragma once

#include "store/cv_screen.h"
#include "store/whole_cv.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace cv::html {

// The whole page text, from "<!DOCTYPE html>" to "</html>", each line ended
// by LF. Whether the CV may be exported (the completeness tests, a usable
// file name) is for the caller to check.
QString oneColumnPage(const cv::CvScreen& screen);

// The page's bytes: its text in UTF-8, without a byte-order mark.
QByteArray oneColumnBytes(const cv::CvScreen& screen);

// The page of a whole CV: of cv.screen, exactly as above, when the CV is its
// record alone; of its document (and photo) when it has one.
QString oneColumnPage(const cv::WholeCv& cv);
QByteArray oneColumnBytes(const cv::WholeCv& cv);

// Design 5, the English page: the same four functions.
QString englishPage(const cv::CvScreen& screen);
QByteArray englishBytes(const cv::CvScreen& screen);
QString englishPage(const cv::WholeCv& cv);
QByteArray englishBytes(const cv::WholeCv& cv);

// The words of both designs, for other writers of the same CV (the office
// documents): a typed text as the pages show it (tatweels left out, every
// control character a space, spaces at both ends trimmed; empty when the
// value is), a caption of the window as the Arabic heading or label (shown
// so, without its trailing colon), and the English heading or label of a
// caption (the cvLab index; empty for one design 5 does not show).
QString shownValue(const QString& typed);
QString captionHeading(const QString& caption);
QString englishCaptionOf(int lab);
// The marital status in English by the list's index; empty for the blank
// item.
QString englishMaritalStatusOf(int comboIndex);

} // namespace cv::html
