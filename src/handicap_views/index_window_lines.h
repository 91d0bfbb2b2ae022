// What the Tracking Handicap Index window FRMHANDICAP shows and prints: the rounds of the index window (the
// newest 20 rounds with a differential), one line each, those whose differentials made the index marked
// "<--"; the title line, the index line with the letter of a 9-hole golfer, and the lines of its report.
//
// Everything is built from what the index computation has just left in the shared state (the best
// differentials, the index, the tournament reduction); nothing is computed again here.
#pragma once

#include "model/records.h"
#include "model/tagged_value.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace handicap_views {

inline const QString kIndexWindowMessageTitle = QStringLiteral("Tracking Handicap Index");
inline const QString kIndexTooFewRoundsText =
    QStringLiteral("You must enter at least 5 rounds to calculate a Tracking Handicap Index");
inline const QString kIndexNoHandicapRoundsText =
    QStringLiteral("There are no Handicap Rounds to Calculate a Tracking Handicap Index!");
// Most lines the window lists.
inline constexpr int kIndexWindowLines = 20;

// What the window reads of the shared state when it loads (or prints).
struct IndexWindowState {
    std::span<const RoundRecord> rounds;      // gRounds 1 to gRoundCount, by date
    std::span<const float> bestDifferentials; // gBestDifferentials 1 to gBestDifferentialCount, ascending
    int bestDifferentialCount = 0;            // gBestDifferentialCount
    TaggedValue handicapIndex;                // gHandicapIndex (negative: a plus index)
    int holesMode = 18;                       // gHolesMode
    int sexCode = 0;                          // gGolferSexCode
    int indexFromTournaments = 0;             // gIndexFromTournaments
    QString tournamentIndexText;              // gTournamentIndexText
    QString indexLabelText;                   // the main window's pnlindex caption
};
// The state as the globals hold it now; indexLabelText is the caller's (the main window's label).
IndexWindowState IndexWindowStateFromApp(const QString &indexLabelText);

struct IndexListLine {
    int position = 0; // the round's place in gRounds
    int16_t roundId = 0;
    bool marked = false; // its differential is one of those the index was made from
    QString text;

    bool operator==(const IndexListLine &) const = default;
};

enum class IndexWindowRefusal { None, TooFewRounds, NoHandicapRounds };

struct IndexWindowContent {
    IndexWindowRefusal refusal = IndexWindowRefusal::None; // the window shows its message and closes
    std::vector<IndexListLine> lines;                      // List1, and the report's lines (ReportLines)
    QString Panel3D2;                                      // the title line
    QString Panel3D4;                                      // the index line
    // gIndexFromTournaments after the load (cleared for a 9-hole golfer): while 1 the index line keeps the
    // light red of the reduction, otherwise the index line, the title and the main window's index are black.
    int indexFromTournaments = 0;
};

// First round of the window: the position of the 20th newest round with a differential, 1 when fewer have one.
int IndexWindowStart(std::span<const RoundRecord> rounds);

// One list line: position, date, course, tournament mark, SRP, differential and "<--" for a marked round.
QString IndexListLineText(int position, const RoundRecord &round, bool marked);

// The window's content as its load builds it.
IndexWindowContent BuildIndexWindow(const IndexWindowState &state);

// " + " before a plus index, three blanks before any other.
QString IndexWindowSignText(const TaggedValue &handicapIndex);
// The index as "#0.0" shows its size: "12.0", "1.3".
QString IndexSizeText(const TaggedValue &handicapIndex);
// The letter of a 9-hole golfer read from the index label: "J" above 18.2 (men) or 20.2 (women), else "N";
// nothing for an unknown sex.
QString NineHoleLetterOfLabel(const QString &indexLabelText, int sexCode);

// The double-click on list line listIndex: the position in rounds of the round listed there (0 when it is no
// longer on file); nothing when no line is selected, and then the double-click does nothing.
std::optional<int> RoundOfListLine(const IndexWindowContent &content, int listIndex,
                                   std::span<const RoundRecord> rounds);

// ---- The printed report ----

// " Printed on " and the date ("mmm. dd, yyyy"), Arial 15 bold.
QString IndexReportPrintedOn(const QDateTime &now);
// "   " and the title line, Arial 12 bold after an empty line.
QString IndexReportTitleLine(const QString &panel3d2);

struct IndexReportColumn {
    int column = 0;
    QString text;
};
// The column heads and the rules under them, Courier New 11, at their print columns.
const std::array<IndexReportColumn, 6> &IndexReportHeads();
const std::array<IndexReportColumn, 6> &IndexReportRules();
// The print column of the round lines.
inline constexpr int kIndexReportLineColumn = 12;

// "   Tracking Handicap Index as of " date ": " sign and index, with the letter behind it for a golfer who is not
// an 18-hole golfer; Arial 12 bold after an empty line. Read from the state at the time of printing.
QString IndexReportIndexLine(const IndexWindowState &state);
// Printed after the index line while the tournament reduction is in force.
inline const QString kIndexReportTournamentLine = QStringLiteral("        Calculated using Tournament Rounds");

// The "Printing" bar after line k of n printed lines, a fraction of its full width: from 0.3 before the first
// line up to 0.88 after the last, whatever the number of rounds on file.
double IndexReportProgress(int k, int n);

} // namespace handicap_views
