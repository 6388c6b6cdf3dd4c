// Text helpers shared by every part of the program: trimming that removes
// the space character only.
#pragma once

#include <QString>

namespace cv {

// Removes leading and trailing U+0020 only; tabs, line feeds and no-break
// spaces stay (QString::trimmed() would remove them too).
QString trimSpaces(const QString& text);

// Left-aligns text in exactly width UTF-16 code units: filled with spaces
// when shorter, cut after the width-th unit when longer.
QString fitToWidth(const QString& text, int width);

// The program folder with a separator at its end, where the data file and
// the pages are put: a folder that already ends in "/" or "\" (a root such
// as "/" or "C:\") is taken as it is; otherwise "/" is appended.
QString programFolderWithSeparator(const QString& folder);

} // namespace cv
