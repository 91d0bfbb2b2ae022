#include "model/colours.h"

#include <stdexcept>

namespace {
constexpr RgbColour kPalette[16] = {
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},   {128, 0, 128},
    {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};
}  // namespace

RgbColour QBColor(int number)
{
    if (number < 0 || number > 15)
        throw std::out_of_range("colour number outside 0..15");
    return kPalette[number];
}

uint32_t QBColorValue(int number) { return ToBgrValue(QBColor(number)); }

RgbColour FromBgrValue(uint32_t bgr)
{
    return RgbColour{static_cast<uint8_t>(bgr & 0xFF), static_cast<uint8_t>((bgr >> 8) & 0xFF),
                     static_cast<uint8_t>((bgr >> 16) & 0xFF)};
}

uint32_t ToBgrValue(RgbColour c) { return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16); }

uint32_t RgbValue(int r, int g, int b)
{
    return ToBgrValue(RgbColour{static_cast<uint8_t>(r & 0xFF), static_cast<uint8_t>(g & 0xFF),
                                static_cast<uint8_t>(b & 0xFF)});
}

bool IsSystemColour(uint32_t value) { return (value & 0x80000000u) != 0; }

int SystemColourIndex(uint32_t value) { return IsSystemColour(value) ? static_cast<int>(value & 0xFF) : -1; }

uint32_t ToArgb(RgbColour c) { return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }
