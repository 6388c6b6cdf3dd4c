// Parts of a one-column page (designs 4 and 5) picked out by their markup,
// for the tests of those designs.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace cvtest {

// Every match of the first group of pattern in text, in order.
inline QStringList captures(const QString& text, const QString& pattern) {
    QStringList found;
    const QRegularExpression re(pattern);
    for (const QRegularExpressionMatch& m : re.globalMatch(text))
        found << m.captured(1);
    return found;
}

// The section headings, in order.
inline QStringList headingsOf(const QString& page) {
    return captures(page, QStringLiteral("<h2>(.*?)</h2>"));
}

// The captions of the labelled lines, without their colon, in order.
inline QStringList labelsOf(const QString& page) {
    return captures(page, QStringLiteral("<span class=\"label\">(.*?):</span>"));
}

} // namespace cvtest
