#include "spell/spell_words.h"

namespace cv::spell {

namespace {

constexpr char16_t kTatweel = u'\u0640';

bool isArabicMark(char16_t c) {
    return (c >= u'\u064B' && c <= u'\u065F') || c == u'\u0670' || c == kTatweel;
}

bool isApostrophe(QChar c) {
    return c == u'\'' || c == u'\u2019';
}

bool isLatinLetter(QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

// Characters of a run: letters, marks, digits and tatweel; an apostrophe
// only between two Latin letters.
bool belongsToRun(QStringView text, qsizetype i) {
    const QChar c = text[i];
    if (c.isLetterOrNumber() || c.isMark() || c == kTatweel)
        return true;
    return isApostrophe(c) && i > 0 && i + 1 < text.size() && isLatinLetter(text[i - 1]) &&
           isLatinLetter(text[i + 1]);
}

// Whether the piece of text between spaces is an address or a name of the
// web or a file system, whose words are no words of a language.
bool isAddressLike(QStringView piece) {
    if (piece.contains(u'@') || piece.contains(u"://") ||
        piece.startsWith(u"www.", Qt::CaseInsensitive))
        return true;
    for (qsizetype i = 0; i + 1 < piece.size(); ++i) {
        if (piece[i] == u'.' && piece[i + 1].isLetter())
            return true;
    }
    return false;
}

// The language of a run, or false when it is not checked.
bool languageOfRun(QStringView run, SpellLanguage* language) {
    bool arabic = false;
    bool latin = false;
    bool lowercase = false;
    int latinLetters = 0;
    for (const QChar c : run) {
        if (c.isDigit() || c.isNumber())
            return false;
        if (!c.isLetter() || c == kTatweel)
            continue;
        switch (c.script()) {
        case QChar::Script_Arabic:
            arabic = true;
            break;
        case QChar::Script_Latin:
            latin = true;
            ++latinLetters;
            lowercase = lowercase || c.isLower();
            break;
        default:
            return false;
        }
    }
    if (arabic == latin)
        return false; // no letter at all, or both scripts
    if (latin && !lowercase && latinLetters > 1)
        return false; // an acronym
    *language = arabic ? SpellLanguage::Arabic : SpellLanguage::English;
    return true;
}

} // namespace

QList<WordSpan> checkableWords(QStringView text) {
    QList<WordSpan> words;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype pieceEnd = i;
        while (pieceEnd < text.size() && !text[pieceEnd].isSpace())
            ++pieceEnd;
        const QStringView piece = text.sliced(i, pieceEnd - i);
        if (!isAddressLike(piece)) {
            qsizetype j = i;
            while (j < pieceEnd) {
                if (!belongsToRun(text, j)) {
                    ++j;
                    continue;
                }
                qsizetype runEnd = j;
                while (runEnd < pieceEnd && belongsToRun(text, runEnd))
                    ++runEnd;
                SpellLanguage language;
                if (languageOfRun(text.sliced(j, runEnd - j), &language))
                    words.append({j, runEnd - j, language});
                j = runEnd;
            }
        }
        i = pieceEnd;
    }
    return words;
}

bool languageOfWord(QStringView word, SpellLanguage* language) {
    const QList<WordSpan> words = checkableWords(word);
    if (words.size() != 1 || words.front().start != 0 || words.front().length != word.size())
        return false;
    *language = words.front().language;
    return true;
}

QString withoutArabicMarks(QStringView word) {
    QString letters;
    letters.reserve(word.size());
    for (const QChar c : word) {
        if (!isArabicMark(c.unicode()))
            letters.append(c);
    }
    return letters;
}

bool wordAt(QStringView text, qsizetype position, WordSpan* word) {
    for (const WordSpan& span : checkableWords(text)) {
        if (position >= span.start && position <= span.end()) {
            *word = span;
            return true;
        }
    }
    return false;
}

} // namespace cv::spell
