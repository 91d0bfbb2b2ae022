/*
 * Turns scroll positions, months and date values into what a month calendar shows, and a picked
 * date into a round number. PositionToMonth or ClampedMonth gives the month, LayoutMonth spreads
 * its days over the panels, and RoundDayMarks and PanelOfDay search that layout for the panels
 * PanelColours sets apart. Nothing is kept between calls, so marks and a today panel must come
 * from the layout they are shown with. Round dates have to ascend, as the searches stop at the
 * first date that settles the answer.
 */
#include "pickers/calendar_logic.h"

#include "handicap/round_rules.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace calendar {

QDate DateOfValue(double value)
{
    return FromOleDate(value);
}

double ValueOfDate(const QDate &date)
{
    return ToOleDate(date);
}

YearMonth PositionToMonth(int position)
{
    if (position < 1)
        return {kFirstYear, 1};
    if (position > kMaxPosition)
        position = kMaxPosition;
    // The division makes December month 0 of the next year, which the branch below puts right:
    // position 12 gives 1981 and 0, so December 1980, and position 1440 gives 2100 and 0, so
    // December 2099.
    int year = kFirstYear + position / 12;
    int month = position % 12;
    if (month == 0) {
        month = 12;
        --year;
    }
    return {year, month};
}

int MonthToPosition(int year, int month)
{
    if (year < kFirstYear)
        return 1;
    if (year > kLastYear)
        return kMaxPosition;
    // May 1999 is 19 * 12 + 5 = 233. The month is taken as 1 to 12 unchecked; only the year is
    // limited.
    return (year - kFirstYear) * 12 + month;
}

YearMonth ClampedMonth(const QDate &date)
{
    if (!date.isValid() || date.year() < kFirstYear)
        return {kFirstYear, 1};
    if (date.year() > kLastYear)
        return {kLastYear, 12};
    return {date.year(), date.month()};
}

int DaysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

int FirstDayColumn(int year, int month)
{
    return QDate(year, month, 1).dayOfWeek() % 7; // Qt: Monday 1 ... Sunday 7
}

MonthLayout LayoutMonth(const YearMonth &shown)
{
    MonthLayout layout;
    layout.shown = shown;
    layout.offset = FirstDayColumn(shown.year, shown.month);
    layout.length = DaysInMonth(shown.year, shown.month);
    for (int day = 1; day <= layout.length; ++day) {
        // A 31-day month that starts on a Saturday ends at 6 + 31 - 1 = 36, the last of the 37
        // panels, so the index stays in range.
        DayPanel &panel = layout.panels[static_cast<size_t>(layout.offset + day - 1)];
        panel.day = day;
        panel.enabled = true;
        panel.caption = QString::number(day);
    }
    return layout;
}

QString MonthCaption(const YearMonth &shown)
{
    return Format(QDate(shown.year, shown.month, 1), QStringLiteral("mmmm yyyy"));
}

std::array<bool, kDayPanelCount> RoundDayMarks(const MonthLayout &layout, std::span<const double> roundDates)
{
    std::array<bool, kDayPanelCount> marks{};
    const int shownYear = layout.shown.year;
    const int shownMonth = layout.shown.month;
    // The search for a round's day starts one panel before day 1 (or at panel 0) and moves on past every
    // panel it marks, so that the rounds of the month, taken in date order, are found in one pass.
    int searchStart = std::max(0, layout.offset - 1);
    for (double value : roundDates) {
        const QDate date = DateOfValue(value);
        if (date.year() > shownYear || (date.year() == shownYear && date.month() > shownMonth))
            break;
        if (date.year() != shownYear || date.month() != shownMonth)
            continue;
        for (int i = searchStart; i < kDayPanelCount; ++i) {
            const int day = layout.panels[static_cast<size_t>(i)].day;
            // A second round on a marked day meets the next day's larger number at searchStart and
            // stops here.
            if (day > date.day())
                break;
            if (day == date.day()) {
                marks[static_cast<size_t>(i)] = true;
                searchStart = i + 1;
                break;
            }
        }
    }
    return marks;
}

int PanelOfDay(const MonthLayout &layout, int day)
{
    // Empty panels hold day 0, so day 0 must not match one of them.
    for (int i = 0; i < kDayPanelCount; ++i)
        if (layout.panels[static_cast<size_t>(i)].day == day && day > 0)
            return i;
    return -1;
}

std::array<unsigned, kDayPanelCount> PanelColours(const std::array<bool, kDayPanelCount> &roundMarks, int todayPanel)
{
    std::array<unsigned, kDayPanelCount> colours{};
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = roundMarks[i] ? kRoundDayColour : kPlainDayColour;
    if (todayPanel >= 0 && todayPanel < kDayPanelCount)
        colours[static_cast<size_t>(todayPanel)] = kTodayColour;
    return colours;
}

double PickedDateValue(const YearMonth &shown, int day)
{
    return ValueOfDate(QDate(shown.year, shown.month, day));
}

int RoundOpenedByPick(std::span<const double> roundDates, double picked)
{
    const int count = static_cast<int>(roundDates.size());
    if (count == 0)
        return 0;
    for (int i = 0; i < count; ++i)
        if (roundDates[static_cast<size_t>(i)] >= picked)
            return i + 1;
    return count;
}

int RoundWhoseIndexApplies(std::span<const double> roundDates, double picked)
{
    const int count = static_cast<int>(roundDates.size());
    int k = 0;
    // Searches back for the last round before the picked date; the answer is the one after it.
    // With dates 10, 20, 20, 30, a pick of 20 stops at k = 1 and gives round 2, while 35 gives k =
    // 4 = count and so 0.
    for (int i = count; i >= 1; --i) {
        if (roundDates[static_cast<size_t>(i - 1)] < picked) {
            k = i;
            break;
        }
    }
    return k < count ? k + 1 : 0;
}

QString CourseHandicapText(double index, double slope)
{
    // Rounded once, half away from zero; a negative course handicap is a plus handicap.
    const int16_t handicap = handicap::CourseHandicap(static_cast<float>(index), static_cast<float>(slope)).value_or(0);
    // An int16_t is widened to int before the minus, so even -32768 has a magnitude.
    const int magnitude = handicap < 0 ? -handicap : handicap;
    return (handicap < 0 ? QStringLiteral("+") : QString()) + Str(magnitude);
}

int HelpContextForMode(int formMode, bool filterDialogVisible)
{
    if (filterDialogVisible)
        return 445;
    switch (formMode) {
    case 11:
        return 410;
    case 12:
        return 430;
    case 34:
        return 448;
    case 50:
        return 420;
    default:
        return 405;
    }
}

} // namespace calendar
