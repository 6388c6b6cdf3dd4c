#include "export/parser_words.h"

#include "store/cv_catalogue.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringView>

namespace cv::html {

using namespace Qt::StringLiterals;

namespace {

// The characters that draw nothing between the letters of a word.
bool drawsNothing(QChar c) {
    return c == QChar(0x0640) || c.category() == QChar::Other_Format;
}

QStringList onceEach(const QStringList& words) {
    QStringList out;
    QSet<QString> seen;
    for (const QString& word : words) {
        if (!seen.contains(word)) {
            seen.insert(word);
            out << word;
        }
    }
    return out;
}

// A character reference's character: "amp" or "#1575" or "#x627"; a null
// character when it names none of these.
QChar referencedCharacter(const QString& name) {
    static const QHash<QString, char16_t> named = {{u"amp"_s, u'&'},
                                                   {u"lt"_s, u'<'},
                                                   {u"gt"_s, u'>'},
                                                   {u"quot"_s, u'"'},
                                                   {u"apos"_s, u'\''},
                                                   {u"nbsp"_s, char16_t(0x00A0)},
                                                   {u"lrm"_s, char16_t(0x200E)},
                                                   {u"rlm"_s, char16_t(0x200F)}};
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(u"#x"_s, Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok);
        return ok && code > 0 && code < 0x10000 ? QChar(char16_t(code)) : QChar();
    }
    const auto it = named.constFind(name);
    return it == named.constEnd() ? QChar() : QChar(it.value());
}

} // namespace

QStringList wordsOfText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!drawsNothing(c))
            kept += c;
    }
    static const QRegularExpression notInWord(u"[^\\p{L}\\p{M}\\p{N}]+"_s);
    return kept.split(notInWord, Qt::SkipEmptyParts);
}

QString visibleTextOfPage(const QString& page) {
    qsizetype start = page.indexOf(u"<body"_s, 0, Qt::CaseInsensitive);
    start = start < 0 ? 0 : page.indexOf(u'>', start) + 1;
    qsizetype end = page.indexOf(u"</body>"_s, start, Qt::CaseInsensitive);
    if (end < 0)
        end = page.size();
    QString body = page.mid(start, end - start);
    static const QRegularExpression hidden(u"<(style|script)\\b.*?</\\1>|<!--.*?-->"_s,
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    body.remove(hidden);
    // A tag stands between two words: it becomes a space.
    static const QRegularExpression tag(u"<[^>]*>"_s);
    body.replace(tag, u" "_s);
    static const QRegularExpression reference(u"&(#?[A-Za-z0-9]+);"_s);
    QString out;
    qsizetype written = 0;
    for (const QRegularExpressionMatch& m : reference.globalMatch(body)) {
        const QChar c = referencedCharacter(m.captured(1));
        if (c.isNull())
            continue;
        out += QStringView(body).sliced(written, m.capturedStart() - written);
        out += c;
        written = m.capturedEnd();
    }
    out += QStringView(body).sliced(written);
    return out;
}

QStringList cvWordsOnPage(const PageDesign& design, const WholeCv& cv) {
    if (design.inEditor) {
        QStringList words;
        for (int k = 0; k < kTextFieldCount; ++k)
            words << wordsOfText(cv.screen.text[k]);
        return onceEach(words);
    }
    return onceEach(wordsOfText(visibleTextOfPage(design.cvText(cv))));
}

QStringList wordsNotIn(const QStringList& words, const QString& text) {
    const QStringList found = wordsOfText(text);
    const QSet<QString> inText(found.cbegin(), found.cend());
    QStringList missing;
    for (const QString& word : onceEach(words)) {
        if (!inText.contains(word))
            missing << word;
    }
    return missing;
}

} // namespace cv::html
