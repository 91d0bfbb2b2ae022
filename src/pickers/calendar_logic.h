// The month arithmetic of the calendar date picker, free of widgets: the scroll position of a month,
// the layout of the 37 day panels, the marks of round days and of today, and what a pick chooses
// (the round opened from the main window, the round whose index was in force on a day, the course
// handicap text of the round window).
#pragma once

#include "model/colours.h"

#include <QDate>
#include <QString>

#include <array>
#include <span>

namespace calendar {

inline constexpr int kDayPanelCount = 37;
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2099;
// Position of a month on the scroll bar: (year - 1980) * 12 + month. Position 0 also shows January 1980.
inline constexpr int kMinPosition = 0;
inline constexpr int kMaxPosition = (kLastYear - kFirstYear) * 12 + 12;

// Background colours of a day panel (&HBBGGRR& values).
inline constexpr uint32_t kPlainDayColour = kColourLightYellow;
inline constexpr uint32_t kRoundDayColour = kColourLime;
inline constexpr uint32_t kTodayColour = kColourRed;
inline constexpr uint32_t kDayTextColour = kColourNavy;

struct YearMonth {
    int year = kFirstYear;
    int month = 1;
    bool operator==(const YearMonth &) const = default;
};

// The month a scroll position shows (position 0 and 1 are both January 1980).
YearMonth PositionToMonth(int position);
// The scroll position of a month, kept within the calendar's range (January 1980 to December 2099).
int MonthToPosition(int year, int month);
// The month the calendar opens on for a date: the date's month, kept within the calendar's range.
YearMonth ClampedMonth(const QDate &date);

int DaysInMonth(int year, int month);
// Column (0 = Sunday ... 6 = Saturday) of the first day of the month.
int FirstDayColumn(int year, int month);

struct DayPanel {
    int day = 0;          // 0 for an empty panel
    bool enabled = false; // an empty panel takes no clicks
    QString caption;      // the day number as plain digits, empty for an empty panel
};

struct MonthLayout {
    YearMonth shown;
    int offset = 0; // panel of day 1
    int length = 0; // days in the month
    std::array<DayPanel, kDayPanelCount> panels{};
};

MonthLayout LayoutMonth(const YearMonth &shown);
// The caption above the days: the first day of the shown month as "mmmm yyyy".
QString MonthCaption(const YearMonth &shown);

// Panels marked as days with a round. roundDates are the rounds' date values (days since 30 December 1899)
// in the order of the golfer's round list, which is ascending by date; the scan stops at the first round
// after the shown month, and two rounds on one day give one mark.
std::array<bool, kDayPanelCount> RoundDayMarks(const MonthLayout &layout, std::span<const double> roundDates);

// The panel whose caption is the given day number, or -1.
int PanelOfDay(const MonthLayout &layout, int day);

// Background colours of all panels: plain, green for round days, red for today's panel (todayPanel -1: none).
std::array<unsigned, kDayPanelCount> PanelColours(const std::array<bool, kDayPanelCount> &roundMarks, int todayPanel);

// The date value of a day of the shown month.
double PickedDateValue(const YearMonth &shown, int day);

// Main window mode: the round (1-based) the round window opens on after a pick, the first round dated on or
// after the picked date, else the newest round; 0 when there are no rounds.
int RoundOpenedByPick(std::span<const double> roundDates, double picked);

// Round window modes: the round (1-based) whose index at the time of the round was in force on the picked date,
// that is the first round dated on or after it; 0 when the picked date is after every round (or there is none),
// in which case the current index is computed anew.
int RoundWhoseIndexApplies(std::span<const double> roundDates, double picked);

// Course handicap text of the round window for an index (negative = plus index) and a SLOPE: the index times
// the SLOPE over 113, rounded once half away from zero; "+" and the digits for a plus handicap, otherwise a
// blank and the digits (" 12", "+ 3", " 0").
QString CourseHandicapText(double index, double slope);
// An index above this value means that there is no index (3000 for a 9-hole golfer with too few rounds).
inline constexpr double kNoIndexAbove = 2000.0;

// Help context of the calendar for the mode code of its caller.
int HelpContextForMode(int formMode, bool filterDialogVisible);

// Date value <-> calendar date (days since 30 December 1899; the time of day is ignored).
QDate DateOfValue(double value);
double ValueOfDate(const QDate &date);

} // namespace calendar
