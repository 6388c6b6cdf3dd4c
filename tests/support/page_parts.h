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

// What a reader sees of a page: the text of its body without the markup,
// the escaped characters as themselves, the left-to-right marks (which draw
// nothing) left out, each run of white space as one space.
inline QString visibleTextOf(const QString& page) {
    QString body =
        page.section(QStringLiteral("<body>"), 1).section(QStringLiteral("</body>"), 0, 0);
    body.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    body.remove(QStringLiteral("&lrm;"));
    body.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    body.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    body.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    body.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return body.simplified();
}

} // namespace cvtest
