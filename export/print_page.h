// The copy of a page that is printed to PDF: the page's bytes with a style
// sheet added to its head, in memory only. The style keeps table rows whole
// across page breaks and, for the pages that name the Windows Arabic fonts,
// draws those fonts with faces that come with the system.
#pragma once

#include <QByteArray>

namespace cv::html {

// The @font-face rules of the stand-ins alone (CSS, ASCII), for a renderer
// that brings them in beside a page it shows as it is.
QByteArray fontStandInRules();

// The style element added to the page: the print rules, and with
// fontStandIns the @font-face rules for "Traditional Arabic" (Amiri),
// "Arabic Transparent" (Noto Naskh Arabic) and the Arabic letters of
// "Arial" (Noto Naskh Arabic). ASCII only, so it fits a page in any
// ASCII-compatible character set.
QByteArray printStyle(bool fontStandIns);

// The page with printStyle() inserted right before its "</head>" (found in
// any letter case); after the opening "<head ...>" when there is no end tag;
// at the very start when the page has no head at all. Nothing else changes.
QByteArray pageForPrinting(const QByteArray& page, bool fontStandIns);

} // namespace cv::html
