// The score distribution by par: every scored hole of the selected rounds put into one of six categories by
// its score relative to par, counted for the par-3, par-4 and par-5 holes and for the three together; the bar
// values and titles of the four graphs, the Details lines, and the lines and page geometry of the printed
// report "HOLE DISTRIBUTION BY PAR".
//
// A computation that finds no selected round, or no scored hole of par 3, 4 or 5 among them, gives no result:
// the window then says so (kScoreByParNoRoundsText) and keeps what it shows and prints. Every percentage
// divides by the holes of its own group; a group without holes shows 0 holes and 0.0 per cent.
#pragma once

#include "model/indexed_array.h"
#include "model/records.h"
#include "statistics/statistics_common.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace statistics {

// The four groups, in the order of the window's graphs Graph3, Graph4, Graph5 and GraphAll and of its lists
// List2, List3, List4 and List1.
enum class ParGroup { Par3 = 0, Par4 = 1, Par5 = 2, AllHoles = 3 };
inline constexpr std::array<ParGroup, 4> kParGroups = {ParGroup::Par3, ParGroup::Par4, ParGroup::Par5,
                                                       ParGroup::AllHoles};

// The category (1 to 6) of a hole's score relative to par: 1 for -2 or lower (eagles, holes in one on a
// par 3, albatrosses), 2 birdie, 3 par, 4 bogey, 5 double bogey, 6 for +3 or higher.
int ScoreCategory(int srp);

// The Details captions of categories 1 to 6 (16 characters each) and the graphs' bar labels.
inline const std::array<QString, 6> kScoreCategoryCaptions = {
    QStringLiteral("< 1 under:      "), QStringLiteral("Birdies:        "), QStringLiteral("Pars:           "),
    QStringLiteral("Bogies:         "), QStringLiteral("Double Bogies:  "), QStringLiteral("> Double Bogie: ")};
inline const std::array<QString, 6> kScoreCategoryBarLabels = {QStringLiteral("<-1"), QStringLiteral("-1"),
                                                               QStringLiteral("Par"), QStringLiteral("+1"),
                                                               QStringLiteral("+2"),  QStringLiteral(">+2")};

// The counts of one computation: what the window keeps for its Details view and its print.
struct ScoreDistribution {
    int32_t selectedRounds = 0;          // pnlrounds: rounds selected, with or without counted holes
    IndexedArray<int32_t, 1, 24> Counts; // category + 6 x group (group 0 par 3 ... 3 all holes)
    int32_t Par3Holes = 0;
    int32_t Par4Holes = 0;
    int32_t Par5Holes = 0;

    int32_t Count(ParGroup group, int category) const;
    // The holes counted in a group; all holes: the three together.
    int32_t Holes(ParGroup group) const;
    // What the group's percentages divide by: its holes, or 1 when it has none.
    int32_t Divisor(ParGroup group) const;

    bool operator==(const ScoreDistribution &) const = default;
};

// Counts every hole (grid 1 to 9 and 11 to 19) with a par and strokes of the rounds for which selected is
// true. A hole of a par other than 3, 4 or 5 is counted nowhere. No result when no round is selected or no
// hole of par 3, 4 or 5 was counted.
std::optional<ScoreDistribution> ComputeScoreDistribution(std::span<const RoundRecord> rounds,
                                                          const RoundSelector &selected);

// The six bars of a group's graph: each category's share of the group's holes in per cent (a 32-bit float,
// not rounded); six zeros for a group without holes.
std::array<float, 6> ScoreDistributionBars(const ScoreDistribution &d, ParGroup group);

// A graph's title: "  Par 3's -  12 Holes Played", ..., "  All Holes -  40 Holes Played".
QString ScoreDistributionGraphTitle(const ScoreDistribution &d, ParGroup group);

// The number of selected rounds as pnlrounds shows it (plain digits).
QString ScoreDistributionRoundsText(const ScoreDistribution &d);

// One Details or report line: the caption, the count right-aligned in five characters after its sign blank,
// two blanks, count / divisor x 100 with one decimal, and "%": "Birdies:        " "   12" "  " "30.0" "%".
QString ScoreDistributionLine(int category, int32_t count, int32_t divisor);
// The six lines of a group, categories 1 to 6.
QStringList ScoreDistributionLines(const ScoreDistribution &d, ParGroup group);

// The Details button: "&Details" at first, "Details" once the lists were hidden, "Graphs" while they show.
inline const QString kDetailsButtonFirstCaption = QStringLiteral("&Details");
inline const QString kDetailsButtonCaption = QStringLiteral("Details");
inline const QString kGraphsButtonCaption = QStringLiteral("Graphs");

// The message of a computation without result (OK button only).
inline const QString kScoreByParNoRoundsText =
    QStringLiteral("There are no rounds in the Filter for Score by Par Analysis.\n");
inline const QString kScoreByParTitle = QStringLiteral("Score by Par");

// ---- The printed report ----

// The title at print column 9 (Arial 12 bold), followed by today's date.
inline const QString kScoreDistributionReportTitle =
    QStringLiteral("HOLE DISTRIBUTION BY PAR                                Printed on ");

// The "Printing" bar before the graphs: 0.3 when the window is shown, 0.24 once the scale is in pixels.
inline constexpr double kScoreDistributionProgressShown = 0.3;
inline constexpr double kScoreDistributionProgressPixels = 0.24;

// One graph on the page (W and H: the printer's scale width and height in pixels).
struct ScoreDistributionReportGraph {
    ParGroup group = ParGroup::Par3;
    GraphRect rect;                      // left W / 16, right W / 2, height 0.18 x H
    std::optional<double> progressAfter; // the "Printing" bar after the graph
    bool operator==(const ScoreDistributionReportGraph &) const = default;
};
// The four graphs down the left half of the page: par 3 at H / 18, par 4 at H / 3.5, par 5 at H / 1.91 and
// all holes at H / 1.34, each quotient taken of W or H rounded and rounded again half to even.
std::array<ScoreDistributionReportGraph, 4> ScoreDistributionReportGraphs(double scaleWidth, double scaleHeight);

// One block of six lines in the tables right of the graphs, each line printed from x.
struct ScoreDistributionReportBlock {
    ParGroup group = ParGroup::Par3;
    QStringList lines;
    std::optional<double> progressAfter; // the "Printing" bar after the lines
    int emptyLinesAfter = 0;
    bool operator==(const ScoreDistributionReportBlock &) const = default;
};
struct ScoreDistributionReportTable {
    int16_t x = 0; // W / 1.71
    int16_t y = 0; // H / 8.8: the first line
    std::vector<ScoreDistributionReportBlock> blocks;
};
// The tables (Courier New 12 bold): par 3, 6 empty lines, par 4, 8 empty lines, par 5, 8 empty lines, all
// holes. Without a computation that gave a result there are no blocks: no figures are printed.
ScoreDistributionReportTable ScoreDistributionReportTableOf(const std::optional<ScoreDistribution> &d,
                                                            double scaleWidth, double scaleHeight);

} // namespace statistics
