/*
 * Converts between single bytes and Unicode characters, with one 32-entry table serving both
 * directions. Decode and Encode walk whole strings and leave each character to ToUnicode and
 * FromUnicode, so the mapping rules exist once.
 */
#include "model/win1252.h"

namespace win1252 {
namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

char16_t ToUnicode(uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return char16_t(byte);
}

uint8_t FromUnicode(char32_t ch)
{
    // Code points 0x80 to 0x9F must go through the table: U+0081 is found there, but U+0085 is not
    // and becomes '?', because byte 0x85 stands for U+2026.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return uint8_t(ch);
    // The index gives the byte: U+2013 is entry 22, so the result is 0x80 + 22 = 0x96.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == ch)
            return uint8_t(0x80 + i);
    return uint8_t('?');
}

bool CanEncode(char32_t ch)
{
    // A real question mark also encodes to '?', so it is accepted before that result is taken as
    // failure.
    return ch == U'?' || FromUnicode(ch) != uint8_t('?');
}

QString Decode(const uint8_t *bytes, std::size_t n)
{
    // The buffer starts uninitialized because the loop writes all n characters, one UTF-16 unit
    // per byte.
    QString out(qsizetype(n), Qt::Uninitialized);
    QChar *dst = out.data();
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = QChar(ToUnicode(bytes[i]));
    return out;
}

QByteArray Encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t ch = text.at(i).unicode();
        // Skipping the second half makes a pair give one '?' instead of two. An unpaired surrogate
        // is passed on alone and also becomes '?'.
        if (QChar::isHighSurrogate(ch) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        out.append(char(FromUnicode(ch)));
    }
    return out;
}

} // namespace win1252
