// The printed score cards as plain data: where the rows, columns and rules of the ruled grid lie, the
// text of every cell, the statistics column of a played round, the header and course figures of the blank
// or course card, and the course rows that the score card window shows for a chosen course. The printing
// itself (score_card_print.h) only places these texts and rules on the printer.
//
// Every position is in twips from the top left corner of the printable area.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"
#include "round_card/card_model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace round_card {

// ---- The ruled grid: 22 rows (0 the headings, 1-9, 10 Out, 11-19, 20 In, 21 Total) of 13 columns ----
inline constexpr int kCardRows = 22;
inline constexpr int kCardColumns = 13;
inline constexpr double kCardLeft = 1100; // first vertical rule; title lines and note headings
inline constexpr double kCardTop = 1000;  // top rule of the heading row
inline constexpr double kCardRowHeight = 280;
inline constexpr double kCardColumnWidth = 530;
inline constexpr double kCardRuleRight = 8000;   // right end of every horizontal rule
inline constexpr double kCardCellInset = 50;     // a cell's text lies 50 right of its rule and 50 below
inline constexpr double kCardDoubleRule = 5;     // the second line of a double rule
inline constexpr double kCardRulesBottom = 7160; // lower end of the vertical rules (1000 + 22 x 280)
inline constexpr double kCardBottomRule = 7165;  // the single rule that closes the grid
inline constexpr double kCardSideLeft = 8500;    // statistics column and course figures
inline constexpr double kCardSideTop = 1440;

// Top rule of row r (0-21).
constexpr double CardRowTop(int r)
{
    return kCardTop + kCardRowHeight * r;
}
// Left rule of column k (1-13); k = 14 is the right edge (7990).
constexpr double CardColumnLeft(int k)
{
    return kCardLeft + kCardColumnWidth * (k - 1);
}
// Where the text of a cell starts.
constexpr double CardCellX(int k)
{
    return CardColumnLeft(k) + kCardCellInset;
}
constexpr double CardCellY(int r)
{
    return CardRowTop(r) + kCardCellInset;
}

struct CardRule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const CardRule &, const CardRule &) = default;
};
// The horizontal rules drawn with row r: its top rule before its texts, and after them, for the heading
// row, the first hole row and the Total row, the second line of a double rule 5 below.
CardRule CardRowRule(int r);
bool CardRowHasDoubleRule(int r);
CardRule CardRowSecondRule(int r);
// The rules drawn after the last row: the bottom rule at 7165, then the 14 vertical rules from 1000 to
// 7160, each of the left edge, the rule after the hole column and the right edge followed by its second
// line 5 to the right.
std::vector<CardRule> CardClosingRules();

// One printed row: the texts of columns 1-13 (index 0-12). Columns 1 and 13 (the hole label) are always
// bold, columns 2-12 only in the heading, Out, In and Total rows.
struct CardRow {
    std::array<QString, kCardColumns> cells;
    bool bold = false;
};
using CardGrid = std::array<CardRow, kCardRows>;
bool CardRowBold(int r);

// The columns of the card as the windows show them, item 0 the heading cell: hole, hcp, yrd, par, st,
// putt, srp, gr, fh, sand, save, pen.
using CardColumnTexts = std::array<CellTexts, 12>;
// The grid printed from those columns: column 13 repeats the hole label, and the heading of the penalty
// column prints as "Pen".
CardGrid CardGridOf(const CardColumnTexts &columns);

// The hole labels of the card: "Hole", "1" to "9", "Out", "10" to "18", "In", "Total".
const CellTexts &CardHoleLabels();

// ---- The printed card of a played round ----

// The columns of the round window's card: the heading cells, the course rows, strokes, putts and SRP as
// shown, an "X" in the GR, FH, Sand and Save columns of a hole whose cell carries its mark (the Out, In and
// Total rows show the counts), and the penalty strokes.
CardColumnTexts RoundCardColumns(const RoundCard &card);
CardGrid RoundCardGrid(const RoundCard &card);

// The statistics column of a played round. `figures` are its first nine lines (differential, course
// handicap, average putts, fairways, greens, sand saves, penalties, net, adjusted gross), `distribution`
// the eight lines of holes in one and the score distribution. With the handicap features off the
// differential, course handicap, net and adjusted gross lines end after their labels; with them on, the
// net score is left out for the first five rounds of the list (listIndex below 5, or no selection). A
// course handicap above 200 (a golfer still without an index) leaves the course handicap and net empty.
struct RoundStatistics {
    QStringList figures;
    QStringList distribution;
};
RoundStatistics RoundStatisticsLines(const RoundCard &card, int handicapEnabled, int listIndex);

// "Fees: $" fee, "Course Rating: " rating, "SLOPE: " slope.
QStringList CardFigureLines(const QString &fee, const QString &rating, const QString &slope);

// The second title line: the course, 17 blanks and the date.
QString CardTitleLine(const QString &course, const QString &date);

// The heading of a hole note: "Hole # 1" ... "Hole # 18", for grid items 1-9 and 11-19.
QString HoleNoteHeading(int g);

// The lines a note (a hole note or the round notes) prints at print column 11: each line ends at the
// first blank that is its 76th character or later, at most the first 300 characters are read, line breaks,
// backspaces and tabs read as blanks, and lines of blanks only are left out (at most four lines).
QStringList CardNoteLines(const QString &note);

// A block of lines that would run past the bottom of the printable area starts on a new page: true when a
// block of `height` printed from `y` does not fit and the page holds something already (y > 0).
bool BlockStartsNewPage(double y, double height, double printableHeight);

// ---- The blank or course card of the score card window ----

inline const QString kBlankScoreCardItem = QStringLiteral("Blank Score Card");
inline const QString kSelectDateText = QStringLiteral("Click to select date ------>");

// The course text of the header: "Course:" and 20 blanks for the blank card (the combo's text, trimmed,
// reads "Blank Score Card"), otherwise the combo's trimmed text, whatever was chosen or typed there.
QString BlankCardCourseText(const QString &comboText);
// The date text of the header: "Date:" while no date is picked, otherwise the picked date as shown.
QString BlankCardDateText(const QString &dateCaption);

// What the score card window shows for a chosen course, or for the blank card (no course): the hidden
// name, rating ("##.0"), fee and SLOPE texts, and the par, yards and hole-handicap cells 1-21 with the Out,
// In and Total sums of par and yards. Cells that read 0 are empty; the sums of the hole-handicap column
// stay empty. A sum that would leave the 16-bit range keeps its last value.
struct ScoreCardCourse {
    QString name, rating, fee, slope;
    CellTexts par, yrd, hcp;
};
ScoreCardCourse ScoreCardCourseTexts(const CourseRecord *course);

// The course list of the score card window: "Blank Score Card", then every course name with its leading
// blanks removed (its trailing blanks kept), in course order.
QStringList ScoreCardCourseItems(const OneBasedArray<CourseRecord> &courses, int count);

} // namespace round_card
