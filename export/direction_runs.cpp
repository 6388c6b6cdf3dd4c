#include "export/direction_runs.h"

#include <QChar>
#include <QString>

namespace cv {

namespace {

// The code points of a text, each with where it starts in the text and its
// length in UTF-16 units (a lone surrogate counts as one code point).
struct CodePoint {
    char32_t value;
    qsizetype position;
    qsizetype size;
};

QList<CodePoint> codePoints(QStringView text) {
    QList<CodePoint> points;
    points.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points.append({QChar::surrogateToUcs4(text[i], text[i + 1]), i, 2});
            ++i;
        } else {
            points.append({text[i].unicode(), i, 1});
        }
    }
    return points;
}

bool isRightToLeft(QChar::Direction d) {
    return d == QChar::DirR || d == QChar::DirAL;
}

// Whether a character next to a Latin run, with no space between, belongs
// to the run: "++" in "C++", "#" in "C#", the dot of ".NET", the ">" of
// "<Widgets>". Spaces, letters and digits do not, and neither do the marks
// that end a clause, which belong to the whole right-to-left value; a dot
// belongs to a run only before it.
bool belongsToLatinRun(char32_t c, bool beforeTheRun) {
    switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirEN:
    case QChar::DirAN:
    case QChar::DirWS:
    case QChar::DirS:
    case QChar::DirB:
        return false;
    default:
        break;
    }
    if (c == u'.')
        return beforeTheRun;
    static constexpr QStringView kClauseMarks = u",:;!?،؛؟";
    return c > 0xFFFF || !kClauseMarks.contains(QChar(char16_t(c)));
}

} // namespace

bool holdsRightToLeftLetter(QStringView text) {
    for (const CodePoint& point : codePoints(text)) {
        if (isRightToLeft(QChar::direction(point.value)))
            return true;
    }
    return false;
}

QList<TextSpan> latinRunsOf(QStringView text) {
    const QList<CodePoint> points = codePoints(text);
    const qsizetype n = points.size();
    const auto directionAt = [&points](qsizetype i) { return QChar::direction(points[i].value); };
    const auto positionAt = [&points, &text, n](qsizetype i) {
        return i < n ? points[i].position : text.size();
    };

    QList<TextSpan> runs;
    qsizetype taken = 0; // code points already in a run or before one
    qsizetype i = 0;
    while (i < n) {
        if (directionAt(i) != QChar::DirL) {
            ++i;
            continue;
        }
        qsizetype last = i;
        qsizetype next = i + 1;
        for (; next < n && !isRightToLeft(directionAt(next)); ++next) {
            const QChar::Direction d = directionAt(next);
            if (d == QChar::DirL || d == QChar::DirEN || (d == QChar::DirNSM && next == last + 1))
                last = next;
        }
        qsizetype first = i;
        while (first > taken && belongsToLatinRun(points[first - 1].value, true))
            --first;
        qsizetype end = last + 1;
        while (end < next && belongsToLatinRun(points[end].value, false))
            ++end;
        runs.append({positionAt(first), positionAt(end)});
        taken = end;
        i = next;
    }
    return runs;
}

QList<TextSpan> rightToLeftRunsOf(QStringView text) {
    const QList<CodePoint> points = codePoints(text);
    const qsizetype n = points.size();
    const auto directionAt = [&points](qsizetype i) { return QChar::direction(points[i].value); };
    const auto positionAt = [&points, &text, n](qsizetype i) {
        return i < n ? points[i].position : text.size();
    };

    QList<TextSpan> runs;
    qsizetype i = 0;
    while (i < n) {
        if (!isRightToLeft(directionAt(i))) {
            ++i;
            continue;
        }
        qsizetype last = i;
        qsizetype next = i + 1;
        for (; next < n && directionAt(next) != QChar::DirL; ++next) {
            const QChar::Direction d = directionAt(next);
            if (isRightToLeft(d) || d == QChar::DirAN || d == QChar::DirNSM)
                last = next;
        }
        runs.append({positionAt(i), positionAt(last + 1)});
        i = next;
    }
    return runs;
}

} // namespace cv
