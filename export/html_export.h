// The window's designs 1 to 3 by their design index 0, 1, 2 (the page text,
// its bytes in windows-1256, the page's file name and path in the program
// folder, the check that the owner name can be a file name), the file-name
// rule for any ending, and the safe write of a page. The list of every
// design, with design 4 and after, is page_designs.h.
#pragma once

#include "store/cv_screen.h"

#include <QByteArray>
#include <QString>

namespace cv::html {

// The whole page of design index 0, 1 or 2 (designs 1, 2, 3), every line
// ended by CR LF, from the head's first line to "</body></html>"; empty for
// any other index. Captions come from the screen, the owner name is the
// trimmed Text1(6).
QString designPage(int designIndex, const cv::CvScreen& screen);

// The bytes of a page: windows-1256, characters the code page lacks as
// numeric character references; nothing else is escaped.
QByteArray encodePage(const QString& pageText);

// "1.HTM", "2.HTM", "3.HTM" for design index 0, 1, 2; empty otherwise.
QString pageFileEnding(int designIndex);

// Program folder (with its separator) + trimmed owner name + ending; empty
// for a design index that names no design.
QString pagePath(const QString& programFolder, int designIndex, const cv::CvScreen& screen);

// Whether the trimmed owner name followed by the design's ending can be a
// page's file name in the program folder on this platform. It cannot when
// the name holds "/", "\", a control character (U+0000 to U+001F, U+007F)
// or a direction control (U+202A to U+202E, U+2066 to U+2069; the
// right-to-left mark U+200F is allowed), on Windows also one of
// : * ? " < > | or a device name such as COM1.HTM,
// when it is "." or "..", or when name + ending is longer than 248 bytes in
// the file-name encoding (a file name holds 255; the 7 more were once kept
// for a temporary name, and the limit stays as users have always had it).
// False for a design index that names no design.
bool isUsableFileName(const QString& ownerName, int designIndex);
// The same rule for any ending: whether the trimmed owner name followed by
// ending can be a page's file name in the program folder.
bool isUsablePageFileName(const QString& ownerName, const QString& ending);

// Writes the page through a temporary file in the same folder that is
// flushed to disk and renamed over the page, so that a failure leaves an
// existing page as it was. The page lands in its folder: a symbolic link
// at the page's name is replaced by the page, never written through. On
// failure returns false and, when errorText is given, puts the system's
// reason there.
bool writePage(const QString& path, const QByteArray& bytes, QString* errorText);

} // namespace cv::html
