/*
 * Converts between QString and Windows-1252 bytes by a direct rule. Code points below 0x80 and
 * from 0xA0 to 0xFF map to the byte of the same value. The 0x80–0x9F range goes through faixa80 in
 * both directions.
 */
#include "log/windows1252.h"

namespace {
// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t faixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        // A reverse linear search: a code point found at index i becomes byte 0x80 + i, and zero
        // slots never match.
        if (faixa80[i] != 0 && faixa80[i] == c)
            return char(0x80 + i);
    }
    // Anything else becomes "?", including U+0080–U+009F and characters beyond Latin-1. A
    // character outside the BMP gives two "?", one per UTF-16 half.
    return '?';
}
} // namespace

QByteArray CodificarWindows1252(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto)
        bytes.append(byteDe(c.unicode()));
    return bytes;
}

QString DecodificarWindows1252(const QByteArray &bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // The five undefined bytes decode to control characters of the same value, which encoding
        // turns into "?", so they do not round-trip.
        if (u >= 0x80 && u < 0xA0 && faixa80[u - 0x80] != 0)
            texto += QChar(faixa80[u - 0x80]);
        else
            texto += QChar(u);
    }
    return texto;
}
