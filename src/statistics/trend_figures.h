// The trend of the selected rounds: the values of the four graphs (SRP, putts per hole, fairways hit, greens in
// regulation), their averages, highest and lowest values, the bunker, sand-save and penalty totals, and the
// texts the trend window shows them in. Also the lines and the page geometry of the printed trend report.
//
// The window keeps the figures of its last computation that found rounds: a computation that finds none
// changes nothing it shows or prints (ComputeTrend gives no result then).
#pragma once

#include "model/records.h"
#include "statistics/statistics_common.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace statistics {

// The figures the window keeps from one computation to the next and the report prints.
struct TrendFigures {
    int16_t TrendSrpAverage = 0;
    float TrendPuttsAverage = 0;   // 3 decimals
    float TrendFairwayAverage = 0; // 1 decimal
    float TrendGreensAverage = 0;  // 1 decimal
    int16_t TrendHighestSrp = 0, TrendLowestSrp = 0;
    float TrendHighestPutts = 0, TrendLowestPutts = 0;
    float TrendHighestFairway = 0, TrendLowestFairway = 0;
    float TrendHighestGreens = 0, TrendLowestGreens = 0;

    bool operator==(const TrendFigures &) const = default;
};

// The four graphs of the window, in the order the window resets them: graphgr, GraphPar, GraphFH, GraphScore.
enum class TrendGraph { Greens, Putts, Fairway, Score };

struct TrendResult {
    int rounds = 0; // selected rounds (n)
    TrendFigures figures;
    // One value per selected round, in date order: the graphs' points 1 to n.
    std::vector<float> srp, putts, fairway, greens;
    double sandShots = 0; // bunker shots
    double sandSaves = 0;
    int32_t penalties = 0; // penalty strokes (may pass 32767)

    const std::vector<float> &Series(TrendGraph graph) const;
};

// The trend of the rounds for which selected is true, taken in the order given (date order). No result when
// no round is selected.
std::optional<TrendResult> ComputeTrend(std::span<const RoundRecord> rounds,
                                        const std::function<bool(const RoundRecord &)> &selected);

// The point count of a graph of n values: n, but at least 2 (a single round leaves point 2 unset).
inline int TrendPointCount(int rounds)
{
    return GraphPointCount(rounds);
}

// The window's texts of a computation, by the controls that show them.
struct TrendTexts {
    QString panel3d4; // the SRP caption
    QString panel3d1; // putts
    QString panel3d6; // fairways
    QString panel3d7; // greens
    QString pnlRounds, pnlpen, pnlsand, pnlsave;
};
TrendTexts TrendWindowTexts(const TrendResult &result);

// The message of a selection without rounds (OK button, no icon).
inline const QString kTrendNoRoundsText = QStringLiteral("There are no rounds in the Filter for Trend Analysis.\n");
inline const QString kTrendTitle = QStringLiteral("Trend Analysis");

// ---- Views ----
// The SRP view shows panel3d4 (GraphScore) over the putts, fairway and greens frames; the other view hides it.
// The view switch Command3D1 is captioned with the view it switches to.
enum class TrendView { Srp, PuttsFairwayGreens };
inline const QString kTrendSwitchToOthers = QStringLiteral("PUTTS/FH/GR"); // caption in the SRP view
inline const QString kTrendSwitchToSrp = QStringLiteral("SRP");            // caption in the other view
// The view a caption of Command3D1 stands for (a computation keeps the view the user chose).
TrendView TrendViewOfSwitchCaption(const QString &caption);
QString TrendSwitchCaption(TrendView view);
TrendView SwitchedTrendView(TrendView view);
// The graphs a view shows.
std::vector<TrendGraph> TrendGraphsOfView(TrendView view);

// ---- The printed report ----

// "TREND   SRP/PUTTS/FAIRWAY/GREENS   Printed on " and the date ("mmm. dd, yyyy"), at print column 9.
QString TrendReportTitle(const QDate &today);
// "For " course "  from  " from "  to  " to "              " rounds " Rounds", at print column 11.
QString TrendReportFilterLine(const QString &course, const QString &from, const QString &to, const QString &rounds);

// One graph of the page, in printer pixels (W and H: the printer's scale width and height in pixels).
struct TrendReportBlock {
    TrendGraph graph;
    QString title;                                    // Arial 12 bold at print column 11
    std::optional<double> titleY;                     // none: on the current line
    int16_t left = 0, top = 0, right = 0, height = 0; // for PrintMetafile
    double progressAfter = 0; // the "Printing" bar after the block, a fraction of its full width

    bool operator==(const TrendReportBlock &) const = default;
};
// The four blocks in printing order: GraphScore, GraphPar, GraphFH, graphgr. The whole numbers are rounded
// half to even; a size beyond 16 bits raises OverflowError.
std::array<TrendReportBlock, 4> TrendReportBlocks(double scaleWidth, double scaleHeight);

// One summary line under the graphs.
using TrendReportLine = PageTextLine;
// The four summary lines: the SRP caption of the window as it stands, then putts, fairways and greens with
// the figures of the last computation that found rounds, numbers as the printer prints them (a blank or minus
// sign before, a blank after: " 1.8 "). Without such a computation only the SRP caption line.
std::vector<TrendReportLine> TrendReportSummaryLines(const QString &srpCaption,
                                                     const std::optional<TrendFigures> &figures, double scaleHeight);

} // namespace statistics
