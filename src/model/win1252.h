#pragma once
// Windows-1252 ("Western European") text, the single-byte code page of the data files.
// Qt has no such codec without ICU, so the table is our own and works in both directions.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace win1252 {

// The character of one byte. The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same value,
// so that every byte survives a decode and encode unchanged.
char16_t ToUnicode(uint8_t byte);

// The byte of one character, or '?' when the code page cannot represent it.
uint8_t FromUnicode(char32_t ch);

// True when the code page has a byte for the character (the five undefined bytes' control characters
// included).
bool CanEncode(char32_t ch);

// Decodes n bytes.
QString Decode(const uint8_t *bytes, std::size_t n);

// Encodes a text, one byte per character ('?' for a character the code page lacks;
// a surrogate pair is one character).
QByteArray Encode(const QString &text);

} // namespace win1252
