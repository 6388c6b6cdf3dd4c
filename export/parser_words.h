// What a CV parser gets of a CV's words: the words of a text as a parser
// splits them, the CV's own words as a design's page shows them, and those
// of them that do not come back whole in the text a parser reads from the
// page's PDF (a word the page swallows as markup, one broken in two by the
// PDF's text layer). No words of the program's own here: the front ends
// say what the list means.
#pragma once

#include "export/page_designs.h"
#include "store/whole_cv.h"

#include <QString>
#include <QStringList>

namespace cv::html {

// The words of a text: its runs of letters, marks and digits. The
// characters that draw nothing (a tatweel, which only draws a letter
// longer, a soft hyphen, a zero-width joiner or non-joiner, a direction
// mark) are no break and are left out of the word.
QStringList wordsOfText(const QString& text);

// The visible text of a page that escapes every text it draws (designs 4
// and 5): the text of its body without the markup, its character
// references read (&amp; &lt; &gt; &quot; &#39; &nbsp; &lrm; &rlm;, and by
// number).
QString visibleTextOfPage(const QString& page);

// The CV's own words as the design's page shows them, each once, in their
// order. Designs 1 to 3 put each field's text into the page as it is, so
// that markup typed into a field is taken by the page as its own: their
// words are those of the CV's 33 fields as the editor shows them, the
// markup's too. Designs 4 and 5 escape every text they draw: their words
// are those of the page's visible text (the full CV's, headings and labels
// included).
QStringList cvWordsOnPage(const PageDesign& design, const WholeCv& cv);

// The words of words that are not among the words of text (the text a
// parser reads), each once, in their order.
QStringList wordsNotIn(const QStringList& words, const QString& text);

} // namespace cv::html
