// The rounds list, free of widgets: one fixed-pitch line per selected round, the round summary of the listed
// rounds, the range summary of the driving-range visits in the filter's date range, the best round, and the
// texts of the printed list.
#pragma once

#include "model/records.h"
#include "pickers/round_filter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rounds_list {

// The column heading above the list and the first word of the differential column's heading.
inline const QString kListHeading = QStringLiteral(
    "   Rnd#       Date              Course Name                Tourn.      SRP Differential  Avg.Putts   FH%     GR%");
inline const QString kHandicapHeading = QStringLiteral("Handicap");

// The line of the round at position `position` (1 = the golfer's earliest round): its number, date, course,
// tournament mark, SRP, differential ("-----" without one, or with the handicap features off), putts per
// hole, fairway-hit and green-in-regulation percentages.
QString RoundLine(int position, const RoundRecord &round, bool handicapEnabled);
// A percentage as the list shows it: "00.0%" for 0, a blank before a value below 10 (" 9.5%"), "100.0%".
QString PercentText(float value);
// What Format(value, "0.0") (decimals 1) and Format(value, "0.000") (decimals 3) give for a Single, made
// without reading a mask: the value taken as its 7 significant digits and rounded half away from zero.
// The list's lines are built with it, thousands at a time.
QString DecimalText(float value, int decimals);

// The round summary panels.
struct RoundSummary {
    QString rounds;     // pnltotround
    QString tournament; // pnltournament
    QString averageSrp; // pnlavgs
    QString highestSrp; // pnlhighs
    QString lowestSrp;  // pnllows
    QString putts;      // pnlputtavg
    QString fairways;   // pnltotdist
    QString greens;     // pnlgr
    QString sand;       // pnlsand
    QString save;       // pnlsave
    QString penalties;  // pnlpen
    QString costs;      // pnltotcost
    bool operator==(const RoundSummary &) const = default;
};

// The range summary panels.
struct RangeSummary {
    QString drives; // pnldrive
    QString irons;  // pnliron
    QString balls;  // pnltotball
    QString costs;  // pnltotrange
    bool operator==(const RangeSummary &) const = default;
};

// What a line shows of its round.
struct LineFields {
    int position = 0; // among the golfer's rounds, 1 = the earliest
    double date = 0;
    std::array<uint8_t, 25> course{}; // the stored name, as its bytes
    float tournament = 0;
    int16_t srp = 0;
    float differential = 0;
    float putts = 0;
    float fairways = 0;
    float greens = 0;
};
LineFields LineFieldsOf(int position, const RoundRecord &round);

// The lines of a list, each made from its round's figures (as the list was computed) when it is read: a
// long list shows only a few lines at a time. Copies share the figures.
class RoundLines {
public:
    RoundLines();
    RoundLines(std::vector<LineFields> rounds, bool handicapEnabled);
    ~RoundLines();
    RoundLines(const RoundLines &);
    RoundLines &operator=(const RoundLines &);

    int size() const;
    bool isEmpty() const { return size() == 0; }
    QString at(int index) const;
    QStringList toStringList() const;

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};

struct RoundsList {
    RoundLines lines;                  // the list's lines, in date order
    std::vector<int16_t> lineRoundIds; // RoundRecord.Id of the round of each line
    std::vector<int> linePositions;    // its position among the golfer's rounds (1 = the earliest)
    int bestLine = 0;                  // line (1 = the first) of the lowest differential; 0 when none has one
    RoundSummary round;
    RangeSummary range;
};

// The range summary: the visits whose date lies in the selection's date range (course and tournament choice
// do not apply to them).
RangeSummary SummariseRange(std::span<const RangeRecord> visits, const round_filter::Selection &selection);

// The list of the selected rounds with both summaries. The best round is the first line of the lowest
// differential below 1000 (a round without a differential, 5000, never qualifies), whether or not the
// handicap features are on.
RoundsList BuildRoundsList(std::span<const RoundRecord> rounds, std::span<const RangeRecord> visits,
                           const round_filter::Selection &selection, bool handicapEnabled);

// Best Round: the list indexes (0 = the first line, -1 = no line) to select in turn. The best line is
// selected; when it already is, the last line is selected first and then the best line again; without a
// best line the selection is cleared.
std::vector<int> BestRoundSelections(int bestLine, int selectedIndex, int lineCount);

// The position (1 = the earliest) of the first round whose identifier is id, 0 when none has it.
int PositionOfRound(std::span<const RoundRecord> rounds, int16_t id);

// ---- The printed list ----

inline const QString kPrintTitle =
    QStringLiteral("ROUNDS LIST") + QString(44, QLatin1Char(' ')) + QStringLiteral("Printed on ");
inline const QString kPrintHeading1 = QString(65, QLatin1Char(' ')) + QStringLiteral("Handicap   Average  ");
inline const QString kPrintHeading2 =
    QStringLiteral(" Rnd#    Date         Course Name                 Tourn.    SRP Differential Putts    FH%     GR%");
inline const QString kPrintRule = QStringLiteral("  ") + QString(82, QLatin1Char('='));

// The lines of the "ROUNDS SUMMARY" block after its title, as printed at column 11 ("" for an empty line):
// the number of rounds (the list's line count, printed as a number), putts, fairways, greens, sand and save,
// penalties, SRP, costs, and the two empty lines that end the block.
QStringList PrintedRoundSummary(const RoundSummary &summary, int lineCount);
// The lines of the "RANGE SUMMARY" block after its title.
QStringList PrintedRangeSummary(const RangeSummary &summary);

} // namespace rounds_list
