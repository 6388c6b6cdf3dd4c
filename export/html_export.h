// The page file: the bytes of a page of designs 1 to 3 in windows-1256, the
// rule that an owner name and a design's ending can name a page's file, and
// the safe write of a page. The designs themselves (their pages, endings and
// names' rules) are reached through their list, page_designs.h.
#pragma once

#include "store/cv_screen.h"

#include <QByteArray>
#include <QString>

namespace cv::html {

// The bytes of a page: windows-1256, characters the code page lacks as
// numeric character references; nothing else is escaped.
QByteArray encodePage(const QString& pageText);

// Whether the trimmed owner name followed by ending ("1.HTM" ...) can be a
// page's file name in the program folder on this platform. It cannot when
// the name holds "/", "\", a control character (U+0000 to U+001F, U+007F)
// or a direction control (U+202A to U+202E, U+2066 to U+2069; the
// right-to-left mark U+200F is allowed), on Windows also one of
// : * ? " < > | or a device name such as COM1.HTM,
// when it is "." or "..", or when name + ending is longer than 248 bytes in
// the file-name encoding (a file name holds 255; the 7 more were once kept
// for a temporary name, and the limit stays as users have always had it).
bool isUsablePageFileName(const QString& ownerName, const QString& ending);

// Writes the page through a temporary file in the same folder that is
// flushed to disk and renamed over the page, so that a failure leaves an
// existing page as it was. The page lands in its folder: a symbolic link
// at the page's name is replaced by the page, never written through. On
// failure returns false and, when errorText is given, puts the system's
// reason there.
bool writePage(const QString& path, const QByteArray& bytes, QString* errorText);

} // namespace cv::html
