// The copy of a page that is printed to PDF: the page's bytes with a style
// sheet added to its head, in memory only; the page's file stays as it is.
// The style keeps table rows whole across page breaks and chooses the PDF's
// faces:
// - the pages that name the Windows fonts (designs 1 to 3) get stand-ins
//   for them, the faces of the program's fontconfig file except that their
//   Arabic is drawn with Noto Naskh Arabic, and print their lines at one
//   and a half times the size of their text, since the pages fix line
//   heights (7 pt, 0 pt) that wrapped lines of larger text would print
//   over, without the cell padding those overflowing letters filled on
//   screen; a section heading of design 3 is kept on the page of the
//   entry below it, and no margin after the last line starts an empty
//   page;
// - the one-column pages (designs 4 and 5), which ask for Amiri, print
//   their Arabic with Noto Naskh Arabic too.
// Every PDF draws its Arabic with Noto Naskh Arabic, whose letters a text
// tool reads back as whole words (from Amiri some words come back in two
// pieces), so that a reader or an applicant-tracking system finds them.
#pragma once

#include "export/page_designs.h"

#include <QByteArray>

namespace cv::html {

// The @font-face rules of the stand-ins for the Windows fonts alone (CSS,
// ASCII), as the screen draws them with the fontconfig file:
// "Traditional Arabic" as Amiri (its slanted text as Noto Naskh Arabic),
// "Arabic Transparent" as Noto Naskh Arabic, "Arial" as the system has it
// or Liberation Sans, with Noto Naskh Arabic for its Arabic letters; each in
// regular and bold. For a renderer that brings them in beside a page it
// shows as it is.
QByteArray fontStandInRules();

// The same rules for the PDF (part of printStyle() of designs 1 to 3),
// followed by rules that draw the Arabic letters of upright "Traditional
// Arabic" with Noto Naskh Arabic too, at the width of Amiri.
QByteArray pdfFontStandInRules();

// The style element added to a page of the design: ASCII only, so that it
// fits a page in any ASCII-compatible character set.
QByteArray printStyle(const PageDesign& design);

// The page with printStyle() inserted right before its "</head>" (found in
// any letter case); after the opening "<head ...>" when there is no end tag;
// at the very start when the page has no head at all. Nothing else changes.
QByteArray pageForPrinting(const PageDesign& design, const QByteArray& page);

// The same for a page that names the Windows fonts (fontStandIns: the
// window's designs) or does not (the one-column designs).
QByteArray printStyle(bool fontStandIns);
QByteArray pageForPrinting(const QByteArray& page, bool fontStandIns);

} // namespace cv::html
