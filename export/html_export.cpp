#include "export/html_export.h"

#include "export/html_designs.h"
#include "export/html_pieces.h"
#include "export/page_lines.h"
#include "platform/codepage.h"
#include "platform/safe_file.h"
#include "platform/text.h"

#include <QFile>

namespace cv::html {

namespace {

// A file name may hold at most 255 bytes; a page's name at most 248, 7 less,
// the room the safe write's temporary name once took. The limit stays: the
// names the program refuses are the ones it has always refused.
constexpr qsizetype kLongestPageFileName = 248;

// Characters the file system of this platform refuses in a name, and the
// two path separators, which would place the page in another folder.
#ifdef Q_OS_WIN
constexpr QStringView kRefusedCharacters = u"/\\:*?\"<>|";
#else
constexpr QStringView kRefusedCharacters = u"/\\";
#endif

// Control characters (U+0000 to U+001F and U+007F) are refused on every
// platform: a line break or an escape in a file name garbles every listing
// and command line that shows it.
// The explicit direction controls: embeddings and overrides (U+202A to
// U+202E) and isolates (U+2066 to U+2069). In a file name they make it show
// as another name ("abc\u202EMTH.exe1.HTM" shows as one ending in ".exe").
// The right-to-left mark U+200F, which Arabic text needs, is not one.
bool isDirectionControl(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool holdsRefusedCharacter(const QString& name) {
    for (QChar c : name) {
        if (isControlCharacter(c) || isDirectionControl(c) || kRefusedCharacters.contains(c))
            return true;
    }
    return false;
}

// Windows takes these names as devices whatever follows their first dot.
bool isWindowsDeviceName([[maybe_unused]] const QString& fileName) {
#ifndef Q_OS_WIN
    return false;
#else
    static constexpr QStringView kDevices[] = {
        u"CON",  u"PRN",  u"AUX",  u"NUL",  u"COM1", u"COM2", u"COM3", u"COM4",
        u"COM5", u"COM6", u"COM7", u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3",
        u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9",
    };
    const QString stem = trimSpaces(fileName.section(u'.', 0, 0));
    for (QStringView device : kDevices) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
#endif
}

} // namespace

QByteArray encodePage(const QString& pageText) {
    return encodeCp1256Html(pageText);
}

bool isUsablePageFileName(const QString& ownerName, const QString& ending) {
    const QString name = trimSpaces(ownerName);
    if (name == u"." || name == u"..")
        return false;
    if (holdsRefusedCharacter(name))
        return false;
    const QString fileName = name + ending;
    if (isWindowsDeviceName(fileName))
        return false;
    return QFile::encodeName(fileName).size() <= kLongestPageFileName;
}

bool writePage(const QString& path, const QByteArray& bytes, QString* errorText) {
    return writeFileReplacingLink(path, bytes, errorText);
}

} // namespace cv::html
