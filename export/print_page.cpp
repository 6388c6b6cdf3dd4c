#include "export/print_page.h"

namespace cv::html {

namespace {

// The stand-ins for the Windows fonts: on screen the faces of the program's
// fontconfig file (resources/fontconfig/60-cv-designer.conf), each family's
// first choice first, then the file's second choice where it has one; in
// the PDF the same, except that every Arabic letter is drawn with Noto
// Naskh Arabic.
// Faces named by local() are looked up by their full and PostScript names,
// so each is given under the names fontconfig knows it by.

// "Traditional Arabic" upright, as the screen shows it: Amiri.
constexpr char kTraditionalArabicOnScreen[] =
    "@font-face { font-family: \"Traditional Arabic\"; font-weight: normal;\n"
    "  src: local(\"Amiri\"), local(\"Amiri Regular\"), local(\"Amiri-Regular\"),\n"
    "       local(\"Noto Naskh Arabic\"), local(\"NotoNaskhArabic-Regular\"); }\n"
    "@font-face { font-family: \"Traditional Arabic\"; font-weight: bold;\n"
    "  src: local(\"Amiri Bold\"), local(\"Amiri-Bold\"), local(\"Noto Naskh Arabic Bold\"),\n"
    "       local(\"NotoNaskhArabic-Bold\"); }\n";

// "Traditional Arabic" upright in the PDF: its Latin letters as on screen,
// its Arabic letters with Noto Naskh Arabic, whose letters a text tool
// reads back as whole words (from Amiri many words come back in two
// pieces, "الر ياض" for "الرياض"); the later rule wins for the characters
// of its range. Noto Naskh Arabic is drawn at the width of Amiri (its
// regular letters are 15 % wider, its bold ones 19 %), so that the narrow
// cells of the window's designs wrap their text, and their pages break, as
// on screen.
constexpr char kTraditionalArabicLettersInPdf[] =
    "@font-face { font-family: \"Traditional Arabic\"; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\");\n"
    "  size-adjust: 87%;\n"
    "  unicode-range: U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF; }\n"
    "@font-face { font-family: \"Traditional Arabic\"; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\");\n"
    "  size-adjust: 84%;\n"
    "  unicode-range: U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF; }\n";

// The other stand-ins, the same on screen and in the PDF.
constexpr char kOtherStandIns[] =
    // Slanted: Noto Naskh Arabic, which has no slanted face and is therefore
    // slanted by the renderer, as Windows slants Traditional Arabic.
    "@font-face { font-family: \"Traditional Arabic\"; font-style: italic; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\"); }\n"
    "@font-face { font-family: \"Traditional Arabic\"; font-style: italic; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\"); }\n"
    "@font-face { font-family: \"Arabic Transparent\"; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\"), local(\"Noto Sans Arabic\"),\n"
    "       local(\"NotoSansArabic-Regular\"); }\n"
    "@font-face { font-family: \"Arabic Transparent\"; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\"),\n"
    "       local(\"Noto Sans Arabic Bold\"), local(\"NotoSansArabic-Bold\"); }\n"
    // Arial for Latin text as Liberation Sans (Arial's metrics), else Arial
    // itself or DejaVu Sans where the system has no Liberation Sans; for
    // Arabic letters, which these lack, Noto Naskh Arabic. The later rule
    // wins for the characters of its range.
    "@font-face { font-family: \"Arial\"; font-weight: normal;\n"
    "  src: local(\"Liberation Sans\"), local(\"LiberationSans\"), local(\"Arial\"),\n"
    "       local(\"ArialMT\"), local(\"DejaVu Sans\"), local(\"DejaVuSans\"); }\n"
    "@font-face { font-family: \"Arial\"; font-weight: bold;\n"
    "  src: local(\"Liberation Sans Bold\"), local(\"LiberationSans-Bold\"), local(\"Arial "
    "Bold\"),\n"
    "       local(\"Arial-BoldMT\"), local(\"DejaVu Sans Bold\"), local(\"DejaVuSans-Bold\"); }\n"
    "@font-face { font-family: \"Arial\"; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\");\n"
    "  unicode-range: U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF; }\n"
    "@font-face { font-family: \"Arial\"; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\");\n"
    "  unicode-range: U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF; }\n";

// Rows stay whole across page breaks. The common ligatures stay off: Noto
// Naskh Arabic draws "لله" as one sign, which a text tool reads back as
// "هلل" ("عبدالله" would not be found).
constexpr char kPrintRules[] =
    "@media print { tr { break-inside: avoid } }\n"
    "@media print { body { font-variant-ligatures: no-common-ligatures } }\n";

// The window's designs fix the height of their lines below the size of
// their text (7 pt under 12 to 20 pt, 0 pt in the contact block) and give
// each cell a padding (5.65 pt above, 8.5 pt below) that the letters
// overflow into on screen: on paper a wrapped value would print over the
// next line. In print every line takes one and a half times its text's
// size, the least that keeps the lines of a wrapped value, and a caption
// beside them, clear of each other, and the cells lose the padding that
// those letters used to fill, so that a row of one line stands about as far
// from the next as on screen. A caption stands on the baseline of its
// value's first line rather than beside the middle of a wrapped value.
constexpr char kLineHeightRules[] =
    "@media print { body * { line-height: 1.5 !important }\n"
    "  td { padding-top: 0 !important; padding-bottom: 0 !important;\n"
    "       vertical-align: baseline !important } }\n";

// Design 3, the one page with 3 pt white rules (under its banner): each
// section heading is a table of its own after two white rules, followed by
// a thin rule and the table of its entries.
// - A heading stands alone in its row, with no wrapped value beside it: its
//   20 pt caption takes 1.2 times its size, not 1.5.
// - It keeps room below it for that thin rule and an entry of three lines
//   (a referee's name, the telephone's caption and the telephone wrap so),
//   which it does not leave on another page (the room is taken back from
//   what follows by as large a negative margin), so that no heading is
//   printed alone at a page's foot: a row is never split between pages.
constexpr char kDesignThreeHeadingRules[] =
    "@media print {\n"
    "  hr[size=\"3\"] ~ div span[style*=\"font-size:20.0pt\"],\n"
    "  hr[size=\"3\"] ~ div span[style*=\"font-size:20.0pt\"] * { line-height: 1.2 !important }\n"
    "  hr[size=\"3\"] ~ hr[color=\"#ffffff\"] + hr[color=\"#ffffff\"] + div {\n"
    "    break-inside: avoid; padding-bottom: 86pt; margin-bottom: -86pt } }\n";

// The page ends with its last ink: the body's bottom margin would start a
// page with nothing on it when the last line ends near the foot.
constexpr char kPageEndRules[] = "@media print { body { margin-bottom: 0 } }\n";

// The one-column designs ask for Amiri; their PDF draws the Arabic with Noto
// Naskh Arabic, which a text tool reads back word for word.
constexpr char kOneColumnFaces[] =
    "@font-face { font-family: \"Amiri\"; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\"); }\n"
    "@font-face { font-family: \"Amiri\"; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\"); }\n";

// Offset of needle in haystack from 'from', ignoring ASCII letter case.
qsizetype indexOfAsciiNoCase(const QByteArray& haystack, const QByteArray& needle,
                             qsizetype from = 0) {
    const QByteArray lower = haystack.toLower();
    return lower.indexOf(needle.toLower(), from);
}

} // namespace

QByteArray fontStandInRules() {
    return QByteArray(kTraditionalArabicOnScreen) + kOtherStandIns;
}

QByteArray pdfFontStandInRules() {
    return fontStandInRules() + kTraditionalArabicLettersInPdf;
}

QByteArray printStyle(bool fontStandIns) {
    QByteArray style = "<style>\n";
    if (fontStandIns) {
        style += pdfFontStandInRules();
        style += kPrintRules;
        style += kLineHeightRules;
        style += kDesignThreeHeadingRules;
        style += kPageEndRules;
    } else {
        style += kOneColumnFaces;
        style += kPrintRules;
    }
    style += "</style>";
    return style;
}

QByteArray printStyle(const PageDesign& design) {
    return printStyle(design.fontStandIns);
}

QByteArray pageForPrinting(const PageDesign& design, const QByteArray& page) {
    return pageForPrinting(page, design.fontStandIns);
}

QByteArray pageForPrinting(const QByteArray& page, bool fontStandIns) {
    const QByteArray style = printStyle(fontStandIns);
    QByteArray out = page;
    const qsizetype end = indexOfAsciiNoCase(page, "</head>");
    if (end >= 0)
        return out.insert(end, style);
    // "<head>" or "<head attributes>", but not "<header>".
    qsizetype open = indexOfAsciiNoCase(page, "<head");
    while (open >= 0) {
        const qsizetype after = open + 5;
        if (after < page.size() &&
            (page.at(after) == '>' || page.at(after) == ' ' || page.at(after) == '\t' ||
             page.at(after) == '\r' || page.at(after) == '\n')) {
            const qsizetype close = page.indexOf('>', after);
            if (close >= 0)
                return out.insert(close + 1, style);
            break;
        }
        open = indexOfAsciiNoCase(page, "<head", after);
    }
    return out.insert(0, style);
}

} // namespace cv::html
