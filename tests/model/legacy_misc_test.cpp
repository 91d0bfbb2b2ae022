/*
 * Checks three independent helpers: the short sign texts, the exchange sort and the colour
 * conversions. The sign texts are compared letter by letter and then read back through Val, which
 * ties their layout to the number reader. The sort tests fix the order of equal keys as well as
 * that of different ones, so another algorithm would not pass. The colour tests go from palette
 * numbers through RGB parts to packed values, where the byte order differs between the forms.
 */
#include "model/colours.h"
#include "model/exchange_sort.h"
#include "model/legacy_sign.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

TEST(LegacySign, SignTextsOfTheWindowsAndReports)
{
    // The index and plus-handicap texts turn the sign round: a negative value shows "+" and a
    // positive index shows a blank. In SignTextOf the third argument is the text for zero and the
    // fourth the one for negative values.
    struct Case {
        QString out;
        const char *expected;
    } cases[] = {
        {SignText(3), "+ "},
        {SignText(0), " "},
        {SignText(-2), "- "},
        {SignText(0.3), "+ "},
        {SignChar(4), "+"},
        {SignChar(0), " "},
        {SignChar(-4), "-"},
        {SignedScoreText(5), "+ 5"},
        {SignedScoreText(0), "  0"},
        {SignedScoreText(-3), "- 3"},
        {SignedScoreText(12), "+ 12"},
        {IndexSignText(-1.3), "+ "},
        {IndexSignText(0), " "},
        {IndexSignText(12.3), " "},
        {PlusHandicapSignChar(-3), "+"},
        {PlusHandicapSignChar(0), " "},
        {SignTextOf(0, " ", "  ", "+ "), "  "},
        {SignTextOf(-1, " ", "  ", "+ "), "+ "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.out, QString::fromUtf8(c.expected)) << c.expected;
    // Val skips the blank between sign and digits, so "+ 12" reads as 12 and "- 3" as -3.
    for (int n : {-40, -3, 0, 5, 12, 99})
        EXPECT_EQ(Val(SignedScoreText(n)), n);
}

TEST(ExchangeSort, SortsAscendingAndLeavesEqualKeysInItsOwnOrder)
{
    struct Item {
        int key;
        char tag;
    };
    auto byKey = [](const Item &a, const Item &b) { return a.key < b.key; };
    auto tags = [](const auto &items) {
        std::string s;
        for (const Item &i : items)
            s += i.tag;
        return s;
    };
    // Equal keys 1/a and 1/b end reversed: the 0 moves to the front by exchanging with a, which lands last.
    std::vector<Item> three{{1, 'a'}, {1, 'b'}, {0, 'c'}};
    ExchangeSort(three.begin(), three.end(), byKey);
    EXPECT_EQ(tags(three), "cba");

    std::vector<Item> six{{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}, {2, 'f'}};
    ExchangeSort(six.begin(), six.end(), byKey);
    // A stable sort would give "bdcfae". Here 3/a is exchanged with 2/f late in the run and ends
    // behind 3/e.
    EXPECT_EQ(tags(six), "bdcfea");

    // The indexed form over a 1-based range leaves element 0 and elements past the range alone.
    std::array<Item, 6> arr{{{9, 'x'}, {2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'y'}}};
    // Both bounds are included. Keys 9 and 0 at the ends would move if the range were one element
    // too wide on either side.
    ExchangeSortRange(arr, 1, 4, byKey);
    EXPECT_EQ(tags(arr), "xbdcay");

    std::vector<Item> none;
    // With no elements, begin and end are equal, so the sort must not step back from the end.
    ExchangeSort(none.begin(), none.end(), byKey);
    EXPECT_TRUE(none.empty());
}

TEST(Colours, PaletteAndBgrValues)
{
    const std::array<RgbColour, 16> palette{{{0, 0, 0},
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
                                             {255, 255, 255}}};
    // The order follows bits with blue as 1, green as 2 and red as 4, so number 1 is dark blue and
    // number 4 dark red.
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(QBColor(n), palette[n]) << n;
    EXPECT_THROW(QBColor(16), std::out_of_range);
    EXPECT_THROW(QBColor(-1), std::out_of_range);
    EXPECT_EQ(QBColorValue(10), 0x00FF00u);
    EXPECT_EQ(QBColorValue(12), 0x0000FFu); // red is the low byte
    // The low byte FF is red, the middle FF green and the high C0, 192, blue.
    EXPECT_EQ(FromBgrValue(0xC0FFFF), (RgbColour{255, 255, 192}));
    EXPECT_EQ(FromBgrValue(0x800000), (RgbColour{0, 0, 128}));
    EXPECT_EQ(ToBgrValue(RgbColour{0x12, 0x34, 0x56}), 0x563412u);
    EXPECT_EQ(RgbValue(0, 0, 255), 0xFF0000u);
    EXPECT_EQ(ToArgb(FromBgrValue(0x80FF80)), 0xFF80FF80u);
    // Red moves from the low byte to the third one, and the alpha byte is filled with FF.
    EXPECT_EQ(ToArgb(FromBgrValue(0x000080)), 0xFF800000u);
    EXPECT_TRUE(IsSystemColour(kSystemWindowText));
    EXPECT_EQ(SystemColourIndex(kSystemWindowBackground), 5);
    // An ordinary colour has no system index and gives -1.
    EXPECT_EQ(SystemColourIndex(kColourGrey), -1);
}
