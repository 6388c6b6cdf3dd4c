#include "platform/text.h"

namespace cv {

QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

QString fitToWidth(const QString& text, int width) {
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), u' ');
}

QString programFolderWithSeparator(const QString& folder) {
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

bool isControlCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString controlCharactersToSpaces(const QString& text, bool* changed) {
    QString result = text;
    bool replaced = false;
    for (QChar& c : result) {
        if (isControlCharacter(c)) {
            c = u' ';
            replaced = true;
        }
    }
    if (changed)
        *changed = replaced;
    return result;
}

QString keptLeftToRight(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace cv
