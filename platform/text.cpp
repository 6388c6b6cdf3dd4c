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

QString visibleControlCharacters(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char* named = nullptr;
        switch (u) {
        case 0x07:
            named = "\\a";
            break;
        case 0x08:
            named = "\\b";
            break;
        case 0x09:
            named = "\\t";
            break;
        case 0x0a:
            named = "\\n";
            break;
        case 0x0b:
            named = "\\v";
            break;
        case 0x0c:
            named = "\\f";
            break;
        case 0x0d:
            named = "\\r";
            break;
        case 0x1b:
            named = "\\e";
            break;
        default:
            break;
        }
        if (named)
            shown += QLatin1String(named);
        else if (isControlCharacter(c))
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QChar(u'0'));
        else if (u >= 0x80 && u <= 0x9f)
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

QString keptLeftToRight(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace cv
