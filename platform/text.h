// Text helpers shared by every part of the program: trimming that removes
// the space character only, fitting to a field's width, the control
// characters that no stored text, file name or output line should carry,
// and a left-to-right run kept whole inside Arabic text.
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

// The C0 control characters U+0000 to U+001F and DEL (U+007F): a tab, a
// line break, an escape ... Characters above (U+0080 to U+009F among them)
// are not counted: windows-1256 gives them letters.
bool isControlCharacter(QChar c);

// text with every control character (isControlCharacter) replaced by a
// space, so that it stays on one line and in its column. When changed is
// given, it tells whether any character was replaced.
QString controlCharactersToSpaces(const QString& text, bool* changed = nullptr);

// text as a terminal should show it in a message: every control character
// (isControlCharacter) and every C1 control U+0080 to U+009F (which some
// terminals obey) becomes a visible escape, so that a stored name or a path
// can neither move the cursor, change colours nor ring the bell. The escapes
// are C's: \a \b \t \n \v \f \r for those seven, \e for the escape
// character, \xHH (two small hexadecimal digits) for the other C0 controls
// and DEL (\x00, \x1a, \x7f), \u00HH for the C1 controls (\u009b). A
// backslash already in the text stays as it is.
QString visibleControlCharacters(const QString& text);

// text kept left to right as a whole inside the right-to-left text around
// it: between U+2066 (a left-to-right isolate) and U+2069 (its end), so that
// a path's folders or a JSON key stay in their order in an Arabic message.
QString keptLeftToRight(const QString& text);

} // namespace cv
