/*
 * Checks how a masked edit box holds a phone number: Text() keeps a blank in each unfilled place,
 * while displayText() shows an underscore there. Each test builds its own box and sets the mask
 * before any text goes in, because the brackets, dash and "Ext." in the expected texts come from
 * the mask.
 */
#include "platform/masked_edit.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

const QString kPhoneMask = QStringLiteral("(###)###-#### Ext.####");

TEST(MaskedEdit, TextKeepsTheMaskLengthWithBlanksInEmptyPlaces)
{
    MaskedEdit e;
    e.setMask(kPhoneMask);
    EXPECT_EQ(e.Text(), QStringLiteral("(   )   -     Ext.    "));
    EXPECT_EQ(e.displayText(), QStringLiteral("(___)___-____ Ext.____"));

    const std::pair<const char *, const char *> stored[] = {
        {"(555)123-4567 Ext.1234", "(555)123-4567 Ext.1234"},
        {"(555)123-4567 Ext.12  ", "(555)123-4567 Ext.12  "},
        {"(555)123-4567 Ext.____", "(555)123-4567 Ext.    "}, // prompt characters kept in an older file
        {"(5 5)1 3-4567 Ext.1 34", "(5 5)1 3-4567 Ext.1 34"}, // every digit stays in its own place
        {"", "(   )   -     Ext.    "},
        {"(   )   -     Ext.     ", "(   )   -     Ext.    "},
    };
    // One box takes all the rows in turn, so SetText must also clear what the row before left. The
    // last row is one blank too long and comes back at mask length.
    for (const auto &[in, out] : stored) {
        e.SetText(QString::fromUtf8(in));
        EXPECT_EQ(e.Text(), QString::fromUtf8(out)) << in;
    }
}

TEST(MaskedEdit, TypingFillsTheDigitPlacesAndRefusesOthers)
{
    MaskedEdit e;
    e.setMask(kPhoneMask);
    e.show();
    e.setFocus();
    e.setCursorPosition(0);
    // The refused letter uses up no place: the 1 after it still lands behind the bracket.
    QTest::keyClicks(&e, QStringLiteral("555a1234567"));
    EXPECT_EQ(e.Text(), QStringLiteral("(555)123-4567 Ext.    "));
    // Four extension digits fit, a fifth finds no place.
    QTest::keyClicks(&e, QStringLiteral("12345"));
    EXPECT_EQ(e.Text(), QStringLiteral("(555)123-4567 Ext.1234"));
}

TEST(MaskedEdit, RemovingAndSettingTheMaskAgainEmptiesIt)
{
    MaskedEdit e;
    e.setMask(kPhoneMask);
    e.SetText(QStringLiteral("(555)123-4567 Ext.1234"));
    e.removeMask();
    EXPECT_EQ(e.Text(), QString());
    e.setMask(kPhoneMask);
    EXPECT_EQ(e.Text(), QStringLiteral("(   )   -     Ext.    "));
}

} // namespace
