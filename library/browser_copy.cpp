#include "library/browser_copy.h"

namespace cv::library {

namespace {

// The end of the first opening tag "<name>" or "<name attributes>" (in any
// letter case; "<name" followed by more letters is another tag), just past
// its '>'; -1 when there is none.
qsizetype endOfOpeningTag(const QByteArray& page, const QByteArray& name) {
    const QByteArray lower = page.toLower();
    const QByteArray open = '<' + name;
    for (qsizetype at = lower.indexOf(open); at >= 0; at = lower.indexOf(open, at + 1)) {
        const qsizetype after = at + open.size();
        if (after >= page.size())
            return -1;
        const char next = page.at(after);
        if (next == '>' || next == ' ' || next == '\t' || next == '\r' || next == '\n' ||
            next == '\f' || next == '/') {
            const qsizetype close = page.indexOf('>', after);
            return close < 0 ? -1 : close + 1;
        }
    }
    return -1;
}

} // namespace

QByteArray browserContentPolicy() {
    return "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "style-src 'unsafe-inline'; img-src data:; font-src data:; form-action 'none'; "
           "base-uri 'none'\">";
}

QByteArray browserCopyOf(const QByteArray& page) {
    QByteArray copy = page;
    qsizetype at = endOfOpeningTag(page, "head");
    if (at < 0)
        at = endOfOpeningTag(page, "html");
    return copy.insert(qMax<qsizetype>(at, 0), browserContentPolicy());
}

} // namespace cv::library
