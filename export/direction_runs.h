// Where a text of one direction holds runs of the other: the Latin runs of
// a right-to-left value (an e-mail, "C++", a product name inside Arabic
// words) and the right-to-left runs of a left-to-right one (an Arabic name
// inside English words). The pages isolate each run in a <bdi>, the office
// documents make each a run of its own direction, so that the signs at a
// run's edges stay with it and the runs keep their order.
#pragma once

#include <QList>
#include <QStringView>

namespace cv {

// A run of a text, in UTF-16 positions: [start, end).
struct TextSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};

// Whether the text holds a right-to-left letter (Arabic, Hebrew ...).
bool holdsRightToLeftLetter(QStringView text);

// The Latin runs of a right-to-left text, in order. A run starts at a Latin
// letter and ends at the last Latin letter or digit before the next
// right-to-left letter, with the signs that belong to it on either side
// ("++" in "C++", "#" in "C#", the dot of ".NET"); spaces and the marks that
// end a clause (, : ; ! ? and their Arabic forms) stay outside, and a dot
// belongs to a run only before it.
QList<TextSpan> latinRunsOf(QStringView text);

// The right-to-left runs of a left-to-right text, in order: from a
// right-to-left letter to the last right-to-left letter, Arabic digit or
// mark before the next Latin letter, with the spaces between its words.
QList<TextSpan> rightToLeftRunsOf(QStringView text);

} // namespace cv
