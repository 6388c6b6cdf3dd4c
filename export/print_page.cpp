#include "export/print_page.h"

namespace cv::html {

namespace {

// Faces named by local() are looked up by their full and PostScript names,
// so each is given under the names fontconfig knows it by.
constexpr char kFontStandIns[] =
    "@font-face { font-family: \"Traditional Arabic\"; font-weight: normal;\n"
    "  src: local(\"Amiri\"), local(\"Amiri Regular\"), local(\"Amiri-Regular\"); }\n"
    "@font-face { font-family: \"Traditional Arabic\"; font-weight: bold;\n"
    "  src: local(\"Amiri Bold\"), local(\"Amiri-Bold\"); }\n"
    "@font-face { font-family: \"Arabic Transparent\"; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\"); }\n"
    "@font-face { font-family: \"Arabic Transparent\"; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\"); }\n"
    // Arial for Latin text as the system has it (or a face of its metrics),
    // and for Arabic letters, which Arial's stand-ins lack, Noto Naskh
    // Arabic. The later rule wins for the characters of its range.
    "@font-face { font-family: \"Arial\"; font-weight: normal;\n"
    "  src: local(\"Arial\"), local(\"ArialMT\"), local(\"Liberation Sans\"),\n"
    "       local(\"LiberationSans\"), local(\"DejaVu Sans\"), local(\"DejaVuSans\"); }\n"
    "@font-face { font-family: \"Arial\"; font-weight: bold;\n"
    "  src: local(\"Arial Bold\"), local(\"Arial-BoldMT\"), local(\"Liberation Sans Bold\"),\n"
    "       local(\"LiberationSans-Bold\"), local(\"DejaVu Sans Bold\"), "
    "local(\"DejaVuSans-Bold\"); }\n"
    "@font-face { font-family: \"Arial\"; font-weight: normal;\n"
    "  src: local(\"Noto Naskh Arabic\"), local(\"Noto Naskh Arabic Regular\"),\n"
    "       local(\"NotoNaskhArabic-Regular\");\n"
    "  unicode-range: U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF; }\n"
    "@font-face { font-family: \"Arial\"; font-weight: bold;\n"
    "  src: local(\"Noto Naskh Arabic Bold\"), local(\"NotoNaskhArabic-Bold\");\n"
    "  unicode-range: U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF; }\n";

constexpr char kPrintRules[] = "@media print { tr { break-inside: avoid } }\n";

// Offset of needle in haystack from 'from', ignoring ASCII letter case.
qsizetype indexOfAsciiNoCase(const QByteArray& haystack, const QByteArray& needle,
                             qsizetype from = 0) {
    const QByteArray lower = haystack.toLower();
    return lower.indexOf(needle.toLower(), from);
}

} // namespace

QByteArray fontStandInRules() {
    return kFontStandIns;
}

QByteArray printStyle(bool fontStandIns) {
    QByteArray style = "<style>\n";
    if (fontStandIns)
        style += kFontStandIns;
    style += kPrintRules;
    style += "</style>";
    return style;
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
