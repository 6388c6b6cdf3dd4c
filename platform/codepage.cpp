#include "platform/codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace cv {

namespace {

constexpr const char* kCodePage = "windows-1256";

// Encodes a text that holds no surrogates; returns, per code unit, the byte,
// and marks in 'held' which units the code page really holds (those whose
// byte decodes back to the same character). The converter writes 0x1A for a
// character it lacks, so the round trip is what tells a real U+001A apart.
QByteArray encodeBmp(const QString& text, QList<bool>* held) {
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder.encode(text);
    if (bytes.size() != text.size()) {
        // Not one byte per unit: encode unit by unit instead.
        bytes.clear();
        bytes.reserve(text.size());
        for (QChar c : text) {
            QStringEncoder single(kCodePage);
            const QByteArray one = single.encode(QString(c));
            bytes.append(one.size() == 1 ? one.at(0) : char(0x1A));
        }
    }
    QStringDecoder decoder(kCodePage);
    const QString back = decoder.decode(bytes);
    held->resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        (*held)[i] = back.size() == text.size() && back.at(i) == text.at(i);
    return bytes;
}

char16_t asciiDigitFor(char16_t u) {
    if (u >= 0x0660 && u <= 0x0669)
        return u'0' + (u - 0x0660);
    if (u >= 0x06F0 && u <= 0x06F9)
        return u'0' + (u - 0x06F0);
    return u;
}

} // namespace

QByteArray encodeCp1256Record(const QString& text) {
    QString prepared = text;
    for (QChar& c : prepared) {
        char16_t u = asciiDigitFor(c.unicode());
        if (QChar::isSurrogate(u))
            u = u'?';
        c = QChar(u);
    }
    QList<bool> held;
    QByteArray bytes = encodeBmp(prepared, &held);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (!held.at(i))
            bytes[i] = '?';
    }
    return bytes;
}

QString decodeCp1256(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray encodeCp1256Html(const QString& text) {
    // Surrogates are taken out first (written as references below); the rest
    // is encoded in one pass.
    QString bmp = text;
    for (QChar& c : bmp) {
        if (c.isSurrogate())
            c = QChar(u'?');
    }
    QList<bool> held;
    const QByteArray bytes = encodeBmp(bmp, &held);
    // The '?' that stands in for a surrogate is not the character itself.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSurrogate())
            held[i] = false;
    }
    bool allHeld = true;
    for (bool h : held)
        allHeld = allHeld && h;
    if (allHeld)
        return bytes;

    QByteArray out;
    out.reserve(bytes.size() + 64);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(c, text.at(i + 1));
            out += "&#" + QByteArray::number(uint(cp)) + ';';
            ++i;
        } else if (c.isSurrogate()) {
            out += "&#65533;"; // a lone half of a pair stands for no character
        } else if (!held.at(i)) {
            out += "&#" + QByteArray::number(uint(c.unicode())) + ';';
        } else {
            out += bytes.at(i);
        }
    }
    return out;
}

} // namespace cv
