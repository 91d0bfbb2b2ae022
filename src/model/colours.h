#pragma once
// Colours as the program stores and compares them: values written &HBBGGRR& (blue in the high byte,
// red in the low byte).  Values with the high bit set (&H800000nn&) name a system colour nn (window
// text, window background ...) that the platform resolves from the desktop's palette.
#include <array>
#include <cstdint>
#include <stdexcept>

struct RgbColour {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const RgbColour &, const RgbColour &) = default;
};

RgbColour FromBgrValue(uint32_t bgr);
constexpr uint32_t ToBgrValue(RgbColour c)
{
    return uint32_t(c.r) | (uint32_t(c.g) << 8) | (uint32_t(c.b) << 16);
}

// The 16-colour palette: 0 black, 1 navy, 2 green, 3 teal, 4 maroon, 5 purple, 6 olive, 7 silver,
// 8 grey, 9 blue, 10 lime, 11 aqua, 12 red, 13 fuchsia, 14 yellow, 15 white.
inline constexpr std::array<RgbColour, 16> kQBColorPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// A colour of the palette by its number; other numbers throw std::out_of_range.
RgbColour QBColor(int number);
// The same as an &HBBGGRR& value.
constexpr uint32_t QBColorValue(int number)
{
    if (number < 0 || number > 15)
        throw std::out_of_range("colour number outside 0..15");
    return ToBgrValue(kQBColorPalette[std::size_t(number)]);
}
uint32_t RgbValue(int r, int g, int b); // &HBBGGRR& from red, green and blue

bool IsSystemColour(uint32_t value);
int SystemColourIndex(uint32_t value); // nn of &H800000nn&; -1 for an ordinary colour

// An opaque 0xAARRGGBB value (QRgb) for the painting layer.
uint32_t ToArgb(RgbColour colour);

// The colours the windows use by value.
inline constexpr uint32_t kColourBlack = QBColorValue(0);
inline constexpr uint32_t kColourGrey = QBColorValue(7); // window and button grey, greyed-out text
inline constexpr uint32_t kColourLightGrey = 0xE0E0E0;
inline constexpr uint32_t kColourLightYellow = 0xC0FFFF;  // grid cells, unmarked holes
inline constexpr uint32_t kColourLightCyan = 0xFFFFC0;    // fairway hit
inline constexpr uint32_t kColourGreen = QBColorValue(2); // green in regulation
inline constexpr uint32_t kColourLightGreen = 0x80FF80;   // bunker shot, sand save
inline constexpr uint32_t kColourNavy = QBColorValue(1);
inline constexpr uint32_t kColourDarkRed = QBColorValue(4);
inline constexpr uint32_t kColourLime = QBColorValue(10);
inline constexpr uint32_t kColourRed = QBColorValue(12);
inline constexpr uint32_t kSystemWindowBackground = 0x80000005;
inline constexpr uint32_t kSystemWindowText = 0x80000008;
