/*
 * Converts between red, green and blue components, values with red in the low byte, and opaque
 * ARGB values, by masking and shifting.
 */
#include "model/colours.h"

RgbColour QBColor(int number)
{
    return FromBgrValue(QBColorValue(number));
}

RgbColour FromBgrValue(uint32_t bgr)
{
    // 0xC0FFFF gives red 255, green 255, blue 192; bits 24 to 31 are dropped.
    return RgbColour{static_cast<uint8_t>(bgr & 0xFF), static_cast<uint8_t>((bgr >> 8) & 0xFF),
                     static_cast<uint8_t>((bgr >> 16) & 0xFF)};
}

uint32_t RgbValue(int r, int g, int b)
{
    return ToBgrValue(
        RgbColour{static_cast<uint8_t>(r & 0xFF), static_cast<uint8_t>(g & 0xFF), static_cast<uint8_t>(b & 0xFF)});
}

bool IsSystemColour(uint32_t value)
{
    return (value & 0x80000000u) != 0;
}

int SystemColourIndex(uint32_t value)
{
    return IsSystemColour(value) ? static_cast<int>(value & 0xFF) : -1;
}

uint32_t ToArgb(RgbColour c)
{
    return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}
