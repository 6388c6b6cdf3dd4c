// Conversion between Unicode text and the Arabic Windows code page
// (windows-1256), in which the data file and the exported pages are written.
#pragma once

#include <QByteArray>
#include <QString>

namespace cv {

// For fixed-width records: exactly one byte per UTF-16 code unit, so a field
// of 50 units is always 50 bytes. Arabic-Indic and Persian digits become the
// ASCII digits of the same value; any other unit the code page cannot hold
// (including each half of a surrogate pair) becomes '?'.
QByteArray encodeCp1256Record(const QString& text);

// Decodes windows-1256 bytes to Unicode (every byte value is defined).
QString decodeCp1256(const QByteArray& bytes);

// For HTML pages: characters the code page holds are written as they are
// (nothing is escaped); any other character is written as a numeric
// character reference such as "&#128512;" so that the page still shows it.
QByteArray encodeCp1256Html(const QString& text);

} // namespace cv
