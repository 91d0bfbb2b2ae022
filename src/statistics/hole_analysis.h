// The hole-by-hole analysis: one hole position over the selected rounds (ShowHoleStats) with its score
// categories, the average, highest and lowest SRP, putts, fairway hits, greens in regulation, bunker shots,
// sand saves and penalty strokes, the values of its four graphs and the window's texts; and the lines and
// page geometry of the printed report "HOLE  SRP/PUTTS/FAIRWAY".
//
// A selected round is one the filter keeps; a played round is a selected round with strokes on the hole.
// Every selected round gives a point to each graph and adds its putts, fairway hit, green, bunker and
// penalty values to the sums (a round not played on the hole adds what it holds there); the averages,
// percentages, categories and extremes take the played rounds only. A hole no selected round played shows
// the plain sums, the categories at "0" and "00.0%" and the extremes at 0: nothing is divided by zero. An
// SRP outside -5 to 21 falls in no category (the rows then add up to less than 100 per cent).
//
// No selected round gives no result: the window says so (kHoleNoRoundsText), reopens the filter and keeps
// what it shows and prints.
#pragma once

#include "model/records.h"
#include "statistics/statistics_common.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace statistics {

// ---- Hole positions ----
// A hole is shown as its number 1 to 18 and analysed by its hole key k = grid index - 1: 0 to 8 for holes
// 1 to 9, 10 to 18 for holes 10 to 18. The hole buttons cd1(0) to cd1(17) stand for holes 1 to 18.
int HoleKeyOfButton(int buttonIndex);
int HoleKeyOfNumber(int holeNumber);
int HoleNumberOfKey(int holeKey);
// The hole that Form_Activate analyses for the saved hole number: hole 1 when none was saved (0).
int HoleNumberToAnalyse(int savedHole);

// ---- Categories ----
// The nine rows ph(i) / pper(i), i = 0 to 8, and their captions.
inline const std::array<QString, 9> kHoleCategoryCaptions = {
    QStringLiteral("< Dbl.Eagle"), QStringLiteral("Dbl.Eagle"),   QStringLiteral("Eagles "),
    QStringLiteral("Birdies"),     QStringLiteral("Pars"),        QStringLiteral("Bogies"),
    QStringLiteral("Dbl.Bogies"),  QStringLiteral("Trpl.Bogies"), QStringLiteral("Over 3+")};
// The row of an SRP value: -5 and -4 row 0, -3 to 3 rows 1 to 7, 4 to 21 row 8; none outside -5 to 21.
std::optional<int> HoleCategoryRow(int srp);

// One row as the window shows it.
struct HoleCategory {
    int32_t count = 0;
    QString ph = QStringLiteral("0");       // the count
    QString pper = QStringLiteral("00.0%"); // count / played x 100, "##0.0" and "%"
    bool marked = false;                    // a row with a count: blue (RGB 0, 0, 255) and bold; else black
    bool operator==(const HoleCategory &) const = default;
};

// The figures the printed report reads (the window's form-level state after an analysis).
struct HoleFigures {
    float HoleSrpAverage = 0;                      // one decimal; the SRP sum when no selected round played the hole
    float HolePuttsAverage = 0;                    // three decimals; likewise the putts sum
    float HoleFairwayPercent = 0;                  // whole per cent; likewise the fairway sum
    float HoleGreensPercent = 0;                   // whole per cent; likewise the greens sum
    int32_t HoleHighestSrp = 0, HoleLowestSrp = 0; // 0 without a played round
    int32_t HoleHighestPutts = 0, HoleLowestPutts = 0; // 0 without a played round
    int32_t HoleFairwayHits = 0, HoleGreensHit = 0;
    int32_t HolePlayedRounds = 0;
    bool operator==(const HoleFigures &) const = default;
};

// The four graphs, in the order the window draws them.
enum class HoleGraph { Putts, Fairway, Greens, Score }; // GraphPar, GraphFH, graphgr, GraphScore

struct HoleAnalysis {
    int holeKey = 0;
    int32_t selectedRounds = 0;
    int32_t playedRounds = 0;
    std::array<HoleCategory, 9> categories;
    HoleFigures figures;
    int32_t bunkerShots = 0;
    int32_t sandSaves = 0;
    int32_t penalties = 0;
    // One point per selected round, in date order: putts, fairway hit (0/1), green in regulation (0/1) and
    // SRP on the hole as the round holds them.
    std::vector<float> putts, fairway, greens, srp;
    const std::vector<float> &Series(HoleGraph graph) const;

    // The window's texts.
    QString panel3D4; // "Hole SRP ... Average  SRP : ... Highest: ... Lowest: ..."
    QString panel3d1; // putts
    QString panel3d6; // fairway hits
    QString panel3d9; // greens in regulation
    QString pnlsand, pnlsave, pnlpen, pnlRounds;
};

// ShowHoleStats over the rounds for which selected is true, for a hole key of 0 to 18. No result when no
// round is selected (or the key is outside 0 to 18).
std::optional<HoleAnalysis> ComputeHoleStats(std::span<const RoundRecord> rounds, const RoundSelector &selected,
                                             int holeKey);

// The caption of phol: "Par  4 -  385 yards" from the first course of the table whose trimmed name is the
// filter's course (trimmed); empty for "ALL COURSES" and for a course no longer in the table.
QString HoleParYardsCaption(std::span<const CourseRecord> courses, const QString &course, int holeKey);

// The message of a selection without rounds (OK button only), then the filter dialog for the window.
inline const QString kHoleNoRoundsText = QStringLiteral("There are no rounds in the Filter for Hole Graphing.\n");
inline const QString kHoleTitle = QStringLiteral("Hole Analysis");

// The view switch Command3D1 names the view it switches to: "PUTTS/FH/GR" in the SRP view, "SRP" in the
// putts, fairway and greens view.
inline const QString kHoleSwitchToOthers = QStringLiteral("PUTTS/FH/GR");
inline const QString kHoleSwitchToSrp = QStringLiteral("SRP");

// ---- The printed report ----

// The title at print column 9 (Arial 12 bold), followed by today's date.
inline const QString kHoleReportTitle = QStringLiteral("HOLE  SRP/PUTTS/FAIRWAY                          Printed on ");

// One graph block: its title (Arial 12 bold at print column 11) at titleY, or on the current line, then the
// graph through PrintMetafile, then the "Printing" bar (the window is shown after the first block).
struct HoleReportBlock {
    HoleGraph graph = HoleGraph::Score;
    QString title;
    std::optional<double> titleY;
    GraphRect rect;
    double progressAfter = 0;
    bool operator==(const HoleReportBlock &) const = default;
};
// The four blocks in printing order: GraphScore, GraphPar, GraphFH, graphgr; holeNumber is the hole label's
// caption. W and H are the printer's scale width and height in pixels; each whole number is rounded half to
// even and a size beyond 16 bits raises OverflowError.
std::array<HoleReportBlock, 4> HoleReportBlocks(const QString &holeNumber, double scaleWidth, double scaleHeight);

// One figure line, at print column 18.
using HoleReportLine = PageTextLine;
// The four figure lines of the last analysis that found rounds: the SRP caption, putts (the average
// "0.000"), fairway hits and greens in regulation. None without such an analysis.
std::vector<HoleReportLine> HoleReportFigureLines(const std::optional<HoleAnalysis> &analysis, double scaleHeight);

} // namespace statistics
