// The tracking average: one graph point for every selected round, the golfer's course average at the time
// of that round (RoundRecord.CourseAverageSrp, see course_average.h), with the number of points, the highest
// and lowest of them and their mean to one decimal (halves to the even tenth); and the lines and page
// geometry of the printed report "TRACKING AVERAGE".
//
// A selection without a plotted round gives no result: the window says so (kTrackingNoRoundsText), reopens
// the filter and keeps its labels.
#pragma once

#include "model/records.h"
#include "statistics/statistics_common.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace statistics {

// A round whose course average is this value is not plotted.
inline constexpr float kNoCourseAverage = 5000.0f;

// The points are the course averages as stored; the labels pnlhigh, pnllow and pnlavg are the sign text ("+ ",
// "- ", " ") and the absolute value in its shortest form ("+ 12", "- 1.5", " 0").
struct TrackingAverage : GraphFigures {
    float highest = 0;
    float lowest = 0;
    int64_t averageTenths = 0;
};

// The course averages of the rounds for which selected is true, in date order, passing over rounds whose
// value is 5000 or no number. No result when none is plotted.
std::optional<TrackingAverage> ComputeTrackingAverage(std::span<const RoundRecord> rounds,
                                                      const RoundSelector &selected);

// The number of points the graph is reset to before the rounds are plotted: the rounds on file plus 5.
int TrackingAverageResetPointCount(int roundsOnFile);

// The messages: fewer than 2 rounds on file (OK button, information icon), and no plotted round (OK button,
// no icon; then the filter dialog for the window).
inline const QString kTrackingTooFewText = QStringLiteral("There are insufficient Rounds for Average Tracking.\n"
                                                          "            You need at least 2 rounds...");
inline const QString kTrackingTooFewTitle = QStringLiteral("Trend Analysis");
inline const QString kTrackingNoRoundsText =
    QStringLiteral("There are no Rounds in the Filter for Tracking Average.\n");
inline const QString kTrackingNoRoundsTitle = QStringLiteral("Tracking Average");
// The rounds on file the window needs.
inline constexpr int kTrackingMinimumRounds = 2;

// ---- The printed report ----

// The title at print column 9 (Arial 12 bold), followed by today's date.
inline const QString kTrackingReportTitle = QStringLiteral("TRACKING AVERAGE                        Printed on ");

// The summary line under the graph (at print column 18, on FullWidthSummaryY), from the window's labels as
// they stand.
QString TrackingSummaryLine(const QString &pnlavg, const QString &pnlhigh, const QString &pnllow);

} // namespace statistics
