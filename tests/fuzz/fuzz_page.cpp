// Fuzz target: any field texts, exported in every design. The input is read
// as UTF-16 (little-endian) code units, any of them, lone surrogates
// included; the unit U+FFFF separates the 33 field texts, and the first
// byte picks the marital-status item and the English level. Invariants, in
// every design: the page's bytes are windows-1256, each character of the
// page as its byte or, where the code page lacks it, as a numeric character
// reference of it (U+FFFD for a lone surrogate); when no field holds a CR or
// an LF the page has its fixed number of lines; and a name that passes as a
// file name puts the page into the program folder. The one-column designs
// (4 and 5) are UTF-8, their lines ended by LF, with no other control
// character whatever the fields hold.
#include "export/page_designs.h"
#include "fuzz_check.h"
#include "platform/codepage.h"
#include "store/cv_screen.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>

using namespace cv;

namespace {

// The lines of each design's page, whatever the fields hold (as long as no
// field holds a line break).
constexpr qsizetype kPageLines[] = {528, 520, 680}; // designs 1, 2, 3

CvScreen screenFrom(const std::uint8_t* data, std::size_t size) {
    CvScreen screen = CvScreen::atStartUp();
    if (size == 0)
        return screen;
    screen.comboIndex = data[0] % kComboItemCount;
    screen.comboText = comboItemText(screen.comboIndex);
    const int level = (data[0] / kComboItemCount) % (kOptionCount + 1); // 4: none set
    for (int i = 0; i < kOptionCount; ++i)
        screen.option[i] = i == level;
    int field = 0;
    for (std::size_t at = 1; at + 1 < size && field < kTextFieldCount; at += 2) {
        const char16_t unit = char16_t(data[at] | (data[at + 1] << 8));
        if (unit == 0xFFFF)
            ++field;
        else
            screen.text[field] += QChar(unit);
    }
    return screen;
}

// Walks the page and its decoded bytes side by side.
void checkBytes(const QString& page, const QByteArray& bytes) {
    const QString decoded = decodeCp1256(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size(), QStringLiteral("a byte without a character"));
    qsizetype j = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if (j < decoded.size() && decoded.at(j) == c && !c.isSurrogate()) {
            ++j;
            continue;
        }
        char32_t codePoint = c.unicode();
        if (c.isHighSurrogate() && i + 1 < page.size() && page.at(i + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, page.at(++i));
        else if (c.isSurrogate())
            codePoint = 0xFFFD;
        const QString reference = QStringLiteral("&#%1;").arg(quint32(codePoint));
        FUZZ_CHECK(QStringView(decoded).mid(j).startsWith(reference),
                   QStringLiteral("character U+%1 at %2 of the page, byte %3")
                       .arg(quint32(codePoint), 4, 16, QChar(u'0'))
                       .arg(i)
                       .arg(j));
        j += reference.size();
    }
    FUZZ_CHECK(j == decoded.size(), QStringLiteral("bytes after the page's last character"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CvScreen screen = screenFrom(data, size);
    bool lineBreaks = false;
    for (const QString& text : screen.text)
        lineBreaks = lineBreaks || text.contains(u'\r') || text.contains(u'\n');

    for (const html::PageDesign& d : html::pageDesigns()) {
        if (!d.inEditor)
            continue;
        const int design = d.number - 1;
        const QString page = d.pageText(screen);
        FUZZ_CHECK(page.startsWith(u"<HTML><HEAD><TITLE>"), page.left(40));
        FUZZ_CHECK(page.endsWith(u"\r\n</body></html>\r\n"), page.right(40));
        checkBytes(page, d.pageBytes(screen));
        if (!lineBreaks) {
            FUZZ_CHECK(page.count(u"\r\n") == kPageLines[design], QString::number(design));
            FUZZ_CHECK(page.count(u'\r') == kPageLines[design], QString::number(design));
            FUZZ_CHECK(page.count(u'\n') == kPageLines[design], QString::number(design));
        }

        const QString owner = screen.text[kOwnerNameField];
        if (d.isUsableName(owner)) {
            const QString path = html::pagePath(QStringLiteral("/program"), d, screen);
            const QFileInfo info(path);
            FUZZ_CHECK(info.path() == u"/program", path);
            FUZZ_CHECK(info.fileName().endsWith(d.fileEnding), path);
            for (QChar c : info.fileName())
                FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7f, path);
        }
    }

    // The one-column designs, Arabic and English.
    for (const html::PageDesign& d : html::pageDesigns()) {
        if (d.inEditor)
            continue;
        const QString text = d.pageText(screen);
        const QByteArray bytes = d.pageBytes(screen);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(bytes);
        // A lone surrogate of a field is written as U+FFFD.
        FUZZ_CHECK(!utf8.hasError() && decoded.startsWith(u"<!DOCTYPE html>"),
                   QStringLiteral("design %1 is not UTF-8").arg(d.number));
        for (QChar c : text)
            FUZZ_CHECK(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7f),
                       QStringLiteral("U+%1 in design %2")
                           .arg(c.unicode(), 4, 16, QChar(u'0'))
                           .arg(d.number));
        if (d.isUsableName(screen.text[kOwnerNameField])) {
            const QFileInfo info(html::pagePath(QStringLiteral("/program"), d, screen));
            FUZZ_CHECK(info.path() == u"/program", info.filePath());
            FUZZ_CHECK(info.fileName().endsWith(d.fileEnding), info.filePath());
        }
    }
    return 0;
}
