#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <bitset>

namespace cv {

namespace {

constexpr const char* kCodePage = "windows-1256";

// The code page's 256 characters, as Qt's converters give them, turned once
// into a lookup from byte to UTF-16 unit and one from UTF-16 unit to byte, so
// that decoding a field or encoding a page is one pass with no converter to
// make. 'held' marks the characters the code page really holds: those that a
// byte decodes to. A character the encoder would only approximate (a best
// fit, or 0x1A for one it lacks) is not held.
struct CodePageTable {
    std::array<char, 65536> byte{};
    std::bitset<65536> held;
    std::array<char16_t, 256> unit{};
    bool decodes = false; // 'unit' holds the decoder's answer for every byte

    CodePageTable() {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder(kCodePage);
        const QString decoded = decoder.decode(all);
        if (decoded.size() != 256)
            return;
        // A single-byte code page: each byte decodes on its own.
        for (int b = 0; b < 256; ++b)
            unit[b] = decoded.at(b).unicode();
        decodes = true;
        QStringEncoder encoder(kCodePage);
        const QByteArray encoded = encoder.encode(decoded);
        for (int b = 0; b < 256; ++b) {
            const char16_t u = decoded.at(b).unicode();
            if (u == 0xFFFD)
                continue; // a byte the code page leaves undefined
            // Where both converters agree the character round-trips.
            if (encoded.size() == 256 && encoded.at(b) != char(b))
                continue;
            byte[u] = char(b);
            held.set(u);
        }
    }
};

const CodePageTable& table() {
    static const CodePageTable t;
    return t;
}

char16_t asciiDigitFor(char16_t u) {
    if (u >= 0x0660 && u <= 0x0669)
        return u'0' + (u - 0x0660);
    if (u >= 0x06F0 && u <= 0x06F9)
        return u'0' + (u - 0x06F0);
    return u;
}

void appendReference(QByteArray& out, uint codePoint) {
    out += "&#";
    out += QByteArray::number(codePoint);
    out += ';';
}

} // namespace

QByteArray encodeCp1256Record(const QString& text) {
    const CodePageTable& t = table();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const char16_t u = asciiDigitFor(c.unicode());
        // Each half of a surrogate pair is one unit the code page lacks.
        *out++ = t.held.test(u) ? t.byte[u] : '?';
    }
    return bytes;
}

QString decodeCp1256(const QByteArray& bytes) {
    const CodePageTable& t = table();
    if (!t.decodes) {
        QStringDecoder decoder(kCodePage);
        return decoder.decode(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes)
        *out++ = QChar(t.unit[static_cast<unsigned char>(b)]);
    return text;
}

QByteArray encodeCp1256Html(const QString& text) {
    const CodePageTable& t = table();
    const qsizetype n = text.size();
    const QChar* units = text.constData();
    // Most pages hold only characters of the code page: one byte each.
    QByteArray out(n, Qt::Uninitialized);
    char* bytes = out.data();
    qsizetype i = 0;
    for (; i < n && t.held.test(units[i].unicode()); ++i)
        bytes[i] = t.byte[units[i].unicode()];
    if (i == n)
        return out;
    out.truncate(i);
    out.reserve(n + 64);
    for (; i < n; ++i) {
        const char16_t u = units[i].unicode();
        if (t.held.test(u)) {
            out += t.byte[u];
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && units[i + 1].isLowSurrogate()) {
            appendReference(out, QChar::surrogateToUcs4(u, units[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            appendReference(out, 0xFFFD); // a lone half of a pair stands for no character
        } else {
            appendReference(out, u);
        }
    }
    return out;
}

} // namespace cv
