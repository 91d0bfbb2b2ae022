/*
 * Checks the status bar and clock texts and the wait until the next minute as plain functions,
 * without opening a window.
 */
#include "shell/shell_texts.h"

#include <gtest/gtest.h>

TEST(ShellTexts, StatusBarAndClock)
{
    EXPECT_EQ(RoundsOnFileText(0), QStringLiteral(" 0 Rounds on File"));
    EXPECT_EQ(RoundsOnFileText(12), QStringLiteral(" 12 Rounds on File"));
    const QDate d(2026, 12, 12);
    EXPECT_EQ(ClockText(QDateTime(d, QTime(0, 5))), QStringLiteral("12:05 am"));
    // Seconds are cut off, not rounded: 9:07:59 still reads 09:07.
    EXPECT_EQ(ClockText(QDateTime(d, QTime(9, 7, 59))), QStringLiteral("09:07 am"));
    EXPECT_EQ(ClockText(QDateTime(d, QTime(12, 0))), QStringLiteral("12:00 pm"));
    EXPECT_EQ(ClockText(QDateTime(d, QTime(23, 59))), QStringLiteral("11:59 pm"));
}

TEST(ShellTexts, TheClockTicksAtTheMinute)
{
    // On the exact minute the wait is a whole minute, never 0, so a timer set from it cannot fire
    // again at once.
    EXPECT_EQ(MillisecondsToNextMinute(QTime(10, 0, 0)), 60000);
    EXPECT_EQ(MillisecondsToNextMinute(QTime(10, 0, 59, 999)), 1);
    EXPECT_EQ(MillisecondsToNextMinute(QTime(10, 0, 30, 250)), 29750);
}
