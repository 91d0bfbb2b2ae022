/*
 * Checks the conversion between twips and pixels, alone and through widget geometry, and a clock
 * that can be held at a chosen moment.
 */
#include "model/clock.h"
#include "platform/twips.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(TwipsTest, ConvertsAtFifteenTwipsPerPixel)
{
    struct Case {
        int twips;
        int pixels;
    };
    // Halves never occur at 15 to the pixel, so rounding is to the nearest: 7/15 gives 0 and 8/15
    // gives 1, with negatives mirrored.
    const Case cases[] = {{0, 0},      {15, 1},     {7, 0},    {8, 1},   {1440, 96},
                          {2160, 144}, {2685, 179}, {-30, -2}, {-8, -1}, {-7, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(PixelsToTwips(96), 1440);
}

TEST(TwipsTest, PlacesControlsAndSizesClientAreas)
{
    EXPECT_EQ(TwipsRect(30, 720, 285, 255), QRect(2, 48, 19, 17));
    QWidget window;
    SetClientSizeTwips(&window, 2160, 2685);
    EXPECT_EQ(window.size(), QSize(144, 179));
    QWidget *day = new QWidget(&window);
    SetTwipsGeometry(day, 330, 990, 285, 255);
    EXPECT_EQ(day->geometry(), QRect(22, 66, 19, 17));
}

TEST(ClockTest, AFixedClockPinsTodayAndNowUntilReleased)
{
    const QDateTime moment(QDate(2004, 2, 29), QTime(13, 5, 0));
    {
        FixedClock fixed(moment);
        EXPECT_TRUE(Clock::IsFixed());
        EXPECT_EQ(Clock::Now(), moment);
        EXPECT_EQ(Clock::Today(), QDate(2004, 2, 29));
    }
    // The inner block has ended, and the destructor of FixedClock has released the clock.
    EXPECT_FALSE(Clock::IsFixed());
    // Two separate readings, hence the tolerance in seconds.
    EXPECT_LE(qAbs(Clock::Now().secsTo(QDateTime::currentDateTime())), 5);
}

} // namespace
