// The words of a text that the spell check looks at, each with the script
// that picks its dictionary, and the form of an Arabic word that is looked
// up (without its short vowels and tatweel).
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace cv::spell {

enum class SpellLanguage { Arabic, English };

// One word of a text: where it stands (UTF-16 units) and which dictionary
// judges it.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    SpellLanguage language = SpellLanguage::English;

    qsizetype end() const { return start + length; }
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// The words of text to be checked, in their order. A word is a run of
// letters and their marks (an apostrophe between two Latin letters and a
// tatweel inside an Arabic word belong to it). Arabic letters go to the
// Arabic dictionary, Latin letters to the English one. Left out: runs with
// a digit ("A4", "2024", "٣"), runs mixing scripts or of another script,
// Latin words written in capitals (acronyms such as "SQL" or "CV"), and
// every word of an e-mail address, a web address or a file or domain name
// (a piece of text between spaces with "@", "://", a leading "www." or a dot
// followed by a letter).
QList<WordSpan> checkableWords(QStringView text);

// The language of a word by its first letter, as checkableWords gives it;
// false when the word is not one that checkableWords would give whole.
bool languageOfWord(QStringView word, SpellLanguage* language);

// word without the Arabic short vowels, tanween, shadda, sukun, the
// superscript alef and tatweel ("مُهَنْدِسٌ" gives "مهندس"): the form that is
// looked up and kept in the user's list. Other characters stay.
QString withoutArabicMarks(QStringView word);

// The word at position (a cursor place, 0 to text's length) of text: the
// checkable word that holds it or ends or begins there; false when none.
bool wordAt(QStringView text, qsizetype position, WordSpan* word);

} // namespace cv::spell
