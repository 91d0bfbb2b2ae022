/*
 * Checks the calendar's arithmetic on plain values, without opening a window. A scroll position
 * becomes a month, the month becomes a row of day panels, and the round marks, today's panel and
 * the colours are worked out from that layout. A picked day becomes a day number, which is
 * compared with the rounds' dates, oldest first, to choose a round. Rounds are numbered from 1,
 * and 0 stands for no round. The tests share no state, so they can run in any order.
 */
#include "pickers/calendar_logic.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calendar;

namespace {
// Gives the value of a whole day; a time of day is a fraction on top, so adding 0.5 means noon of
// the same day.
double V(int y, int m, int d)
{
    return ValueOfDate(QDate(y, m, d));
}
} // namespace

TEST(CalendarPosition, MonthsAndPositions)
{
    // A position is (year - 1980) * 12 + month, so January 2020 is 40 * 12 + 1 = 481. Position 0
    // gives the same month as 1, and positions beyond the maximum stay on the last month.
    struct Case {
        int position;
        YearMonth month;
    } cases[] = {
        {0, {1980, 1}},    {1, {1980, 1}},   {12, {1980, 12}},           {13, {1981, 1}},
        {480, {2019, 12}}, {481, {2020, 1}}, {kMaxPosition, {2099, 12}}, {kMaxPosition + 5, {2099, 12}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PositionToMonth(c.position), c.month) << c.position;
    EXPECT_EQ(MonthToPosition(1980, 1), 1);
    EXPECT_EQ(MonthToPosition(2026, 12), 46 * 12 + 12);
    EXPECT_EQ(MonthToPosition(1975, 6), 1);
    EXPECT_EQ(MonthToPosition(2150, 6), kMaxPosition);
    // Year and month are clamped together: May 1970 becomes January 1980, not May 1980.
    EXPECT_EQ(ClampedMonth(QDate(1970, 5, 3)), (YearMonth{1980, 1}));
    EXPECT_EQ(ClampedMonth(QDate(2126, 5, 3)), (YearMonth{2099, 12}));
    EXPECT_EQ(ClampedMonth(QDate(2026, 12, 12)), (YearMonth{2026, 12}));
}

TEST(CalendarLayout, MonthLayouts)
{
    // The offset is the number of empty panels before day 1, with Sunday as the first column.
    struct Case {
        int year, month, offset, length;
        QString caption;
    } cases[] = {
        {1980, 1, 2, 31, QStringLiteral("January 1980")}, // Tuesday
        {2000, 2, 2, 29, QStringLiteral("February 2000")},
        {2016, 2, 1, 29, QStringLiteral("February 2016")},
        {1990, 2, 4, 28, QStringLiteral("February 1990")},
        {2024, 2, 4, 29, QStringLiteral("February 2024")},
        {2099, 12, 2, 31, QStringLiteral("December 2099")},
        {2026, 8, 6, 31, QStringLiteral("August 2026")},   // a 31-day month starting on a Saturday
        {2015, 2, 0, 28, QStringLiteral("February 2015")}, // 28 days starting on a Sunday
    };
    for (const auto &c : cases) {
        const MonthLayout layout = LayoutMonth({c.year, c.month});
        EXPECT_EQ(layout.offset, c.offset) << c.year << "-" << c.month;
        EXPECT_EQ(layout.length, c.length) << c.year << "-" << c.month;
        EXPECT_EQ(MonthCaption(layout.shown), c.caption);
        for (int i = 0; i < kDayPanelCount; ++i) {
            const DayPanel &panel = layout.panels[static_cast<size_t>(i)];
            // Day 1 sits on panel `offset`, so panel i shows day i - offset + 1. In January 1980,
            // with offset 2, the days fill panels 2 to 32, and the panels on either side must be
            // blank and disabled.
            const bool inMonth = i >= c.offset && i < c.offset + c.length;
            EXPECT_EQ(panel.enabled, inMonth) << i;
            EXPECT_EQ(panel.caption, inMonth ? QString::number(i - c.offset + 1) : QString()) << i;
        }
    }
    // February 2100 is not a leap year (the calendar's range ends with 2099, the rule holds beyond it).
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    // The furthest a month can reach: offset 6 plus 31 days ends on panel 36, so a grid of five
    // weeks would lose two days.
    EXPECT_EQ(LayoutMonth({2026, 8}).panels[36].caption, QStringLiteral("31"));
}

TEST(CalendarMarks, RoundDaysAreGreenAndTodayRed)
{
    const MonthLayout may = LayoutMonth({1998, 5}); // starts on a Friday: day d is panel d + 4
    const std::vector<double> rounds = {
        V(1998, 4, 30),                      // the month before: no mark
        V(1998, 5, 2),  V(1998, 5, 2) + 0.5, // two rounds on one day: one mark
        V(1998, 5, 17), V(1998, 5, 31),
        V(1998, 6, 1),  V(1998, 5, 20), // after a later month in the list: the scan has stopped
    };
    const auto marks = RoundDayMarks(may, rounds);
    std::vector<int> marked;
    for (int i = 0; i < kDayPanelCount; ++i)
        if (marks[static_cast<size_t>(i)])
            marked.push_back(i);
    // Days 2, 17 and 31 plus 4 give these panels. 20 May would be panel 24; it is missing because
    // the scan ended at the June round, so the list has to be in date order.
    EXPECT_EQ(marked, (std::vector<int>{6, 21, 35}));

    // The day just before the month shown must not leave a mark in it.
    const std::vector<double> lastOfApril = {V(1998, 3, 31)};
    const auto april = RoundDayMarks(LayoutMonth({1998, 4}), lastOfApril);
    for (bool m : april)
        EXPECT_FALSE(m);
    EXPECT_FALSE(RoundDayMarks(may, {})[6]);

    // Today on a round day: red over green; without today the green returns.
    const int today = PanelOfDay(may, 17);
    EXPECT_EQ(today, 21);
    // Today is passed as a panel number apart from the marks, so colouring it red leaves the round
    // mark intact. The value -1 means no today, which is also what PanelOfDay returns for day 0
    // below.
    EXPECT_EQ(PanelColours(marks, today)[21], kTodayColour);
    EXPECT_EQ(PanelColours(marks, -1)[21], kRoundDayColour);
    EXPECT_EQ(PanelColours(marks, -1)[0], kPlainDayColour);
    EXPECT_EQ(PanelOfDay(may, 0), -1);
}

TEST(CalendarPick, RoundChoices)
{
    // Both functions look for the first round not before the picked day: 11 March passes over
    // rounds 1 to 3 and gives round 4. They part only after the newest round, where one falls back
    // to round 4 and the other answers 0.
    const std::vector<double> rounds = {V(2001, 3, 1), V(2001, 3, 10), V(2001, 3, 10), V(2001, 4, 2)};
    struct Case {
        double picked;
        int opened;
        int indexFrom;
    } cases[] = {
        {V(2001, 2, 1), 1, 1},  // before the oldest round: round 1
        {V(2001, 3, 10), 2, 2}, // a round day: its first round
        {V(2001, 3, 11), 4, 4}, {V(2001, 4, 2), 4, 4},
        {V(2001, 4, 3), 4, 0}, // after the newest: the newest opens, the index is computed anew
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RoundOpenedByPick(rounds, c.picked), c.opened);
        EXPECT_EQ(RoundWhoseIndexApplies(rounds, c.picked), c.indexFrom);
    }
    EXPECT_EQ(RoundOpenedByPick({}, V(2001, 1, 1)), 0);
    EXPECT_EQ(RoundWhoseIndexApplies({}, V(2001, 1, 1)), 0);
    EXPECT_EQ(DateOfValue(PickedDateValue({1998, 12}, 5)), QDate(1998, 12, 5));
    // Pins the absolute day number. An equal shift in both conversions would cancel out in the
    // round trip above, but not here.
    EXPECT_EQ(PickedDateValue({1998, 12}, 5), 36134.0);
}

TEST(CalendarPick, CourseHandicapText)
{
    // The value is index * slope / 113, rounded with halves away from zero: 10.4 * 130 / 113 is
    // about 11.96 and gives 12. A negative result is written with a plus sign, and the sign is
    // taken after rounding, so -0.4 shows a plain 0. A slope of 0 also gives 0.
    struct Case {
        double index, slope;
        const char *text;
    } cases[] = {
        {12.0, 113, " 12"}, {-2.7, 113, "+ 3"},  {-0.5, 113, "+ 1"},  {0.5, 113, " 1"},
        {12.3, 0, " 0"},    {-0.4, 113, " 0"},   {10.4f, 130, " 12"}, {1.5, 113, " 2"},
        {-1.5, 113, "+ 2"}, {36.4f, 155, " 50"}, {0.0, 125, " 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CourseHandicapText(c.index, c.slope), QString::fromLatin1(c.text)) << c.index << " " << c.slope;
}

TEST(CalendarHelp, ContextByMode)
{
    // The filter flag overrides the mode, so mode 11 changes from 410 to 445. Modes 0, 23 and 100
    // share 405 when the flag is off.
    struct Case {
        int mode;
        bool filter;
        int context;
    } cases[] = {
        {11, false, 410}, {12, false, 430}, {34, false, 448}, {50, false, 420}, {100, false, 405},
        {23, false, 405}, {0, false, 405},  {23, true, 445},  {11, true, 445},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpContextForMode(c.mode, c.filter), c.context) << c.mode;
}
