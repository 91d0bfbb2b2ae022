// Performance by handicap differential: the differentials of the selected rounds that have one, one graph
// point a round in date order, with their number, highest, lowest and average; and the lines and page
// geometry of the printed report "PERFORMANCE BY DIFFERENTIAL".
//
// Differentials are decimal figures: the highest, the lowest and the average are taken of the decimals the
// stored values stand for, exactly, and the average is rounded to tenths with exact halves to the even tenth
// (12.0 and 12.5 give 12.2). Fewer than two such rounds give no result: the window says so
// (kDifferentialTooFewText), reopens the filter and keeps its labels.
#pragma once

#include "model/records.h"
#include "statistics/statistics_common.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace statistics {

// The plotted rounds are those selected and with a differential, the points the differentials as stored; the
// labels pnlhigh, pnllow and pnlavg are each "#0.0" (one decimal, a plain minus sign).
struct DifferentialPerformance : GraphFigures {
    int64_t highestTenths = 0;
    int64_t lowestTenths = 0;
    int64_t averageTenths = 0;
};

// The differentials of the rounds for which selected is true, passing over rounds without one (5000) and
// rounds whose stored differential is no number. No result with fewer than 2 of them.
std::optional<DifferentialPerformance> ComputeDifferentialPerformance(std::span<const RoundRecord> rounds,
                                                                      const RoundSelector &selected);

// The message of fewer than two plotted rounds (OK button only), then the filter dialog for the window.
inline const QString kDifferentialTooFewText =
    QStringLiteral("There are insufficient Handicap Rounds in the Filter for Differential Graphing.\n"
                   "                     You need at least 2 rounds...");
inline const QString kDifferentialTitle = QStringLiteral("Performance by Differential");

// ---- The printed report ----

// The title at print column 9 (Arial 12 bold), followed by today's date.
inline const QString kDifferentialReportTitle =
    QStringLiteral("PERFORMANCE BY DIFFERENTIAL                        Printed on ");

// The summary line under the graph (at print column 18, on FullWidthSummaryY), from the window's labels
// as they stand.
QString DifferentialSummaryLine(const QString &pnlavg, const QString &pnlhigh, const QString &pnllow);

} // namespace statistics
