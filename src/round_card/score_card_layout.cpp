/*
 * Turns a played round, a course record or the columns of a window into the texts and line
 * positions of a printed card, without drawing anything. A round passes through RoundCardColumns,
 * which makes twelve columns of text, and then through CardGridOf, which turns the columns into
 * rows; columns that a window already shows enter at CardGridOf. The rule functions use the same
 * row numbers as the grid, so texts and rules meet on the page. No call leaves anything behind for
 * the next one, so they can come in any order.
 */
#include "round_card/score_card_layout.h"

#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "reports/report_text.h"

#include <cstdint>
#include <limits>

namespace round_card {

namespace {

// The heading cells of the round window's card, item 0 of each column.
const std::array<QString, 12> kHeadings = {
    QStringLiteral("Hole"),  QStringLiteral("Hcp"),   QStringLiteral("Yards"), QStringLiteral("Par"),
    QStringLiteral("Score"), QStringLiteral("Putts"), QStringLiteral("SRP"),   QStringLiteral("GR"),
    QStringLiteral("FH"),    QStringLiteral("Sand"),  QStringLiteral("Save"),  QStringLiteral("Penalty"),
};

// The order is shared with kHeadings and with the cells of a printed row: column k takes heading k
// and prints as cell k. A column moved here has to move in kHeadings too.
enum Column { kHoleColumn, kHcp, kYrd, kPar, kSt, kPutt, kSrp, kGr, kFh, kSand, kSave, kPen };

// A hole cell of a mark column prints "X" when it carries its mark; the sums print their counts.
QString MarkText(const MarkColumn &column, int g, uint32_t mark)
{
    // Whatever item 0 yields is replaced in RoundCardColumns, which writes the headings last.
    if (!IsHoleCell(g))
        return column.caption[g];
    return column.back[g] == mark ? QStringLiteral("X") : QString();
}

// Adds a 16-bit value to a 16-bit sum; a sum that would leave the range keeps its value.
void AddToSum(int16_t &sum, int value)
{
    // The sum is formed as an int so that it can be tested before it is narrowed. With 32000 in
    // the sum, adding 800 would give 32800, above 32767, so the sum stays 32000; a later 500 is
    // still added and gives 32500.
    const int result = sum + value;
    if (result >= std::numeric_limits<int16_t>::min() && result <= std::numeric_limits<int16_t>::max())
        sum = static_cast<int16_t>(result);
}

} // namespace

CardRule CardRowRule(int r)
{
    return {kCardLeft, CardRowTop(r), kCardRuleRight, CardRowTop(r)};
}

bool CardRowHasDoubleRule(int r)
{
    return r == 0 || r == 1 || r == kTotal;
}

CardRule CardRowSecondRule(int r)
{
    // For the Total row this is 1000 + 21 x 280 + 5 = 6885.
    const double y = CardRowTop(r) + kCardDoubleRule;
    return {kCardLeft, y, kCardRuleRight, y};
}

std::vector<CardRule> CardClosingRules()
{
    std::vector<CardRule> rules;
    rules.push_back({kCardLeft, kCardBottomRule, kCardRuleRight, kCardBottomRule});
    // Both ends are included, so j = 0 gives the left edge at 1100 and j = 13 the right edge at
    // 1100 + 13 x 530 = 7990. The rule after the hole column (j = 1) lies at 1630, its second line
    // at 1635.
    for (int j = 0; j <= kCardColumns; ++j) {
        const double x = CardColumnLeft(j + 1);
        rules.push_back({x, kCardTop, x, kCardRulesBottom});
        if (j == 0 || j == 1 || j == kCardColumns)
            rules.push_back({x + kCardDoubleRule, kCardTop, x + kCardDoubleRule, kCardRulesBottom});
    }
    return rules;
}

bool CardRowBold(int r)
{
    return r == 0 || r == kOut || r == kIn || r == kTotal;
}

CardGrid CardGridOf(const CardColumnTexts &columns)
{
    CardGrid grid;
    for (int r = 0; r < kCardRows; ++r) {
        CardRow &row = grid[static_cast<size_t>(r)];
        // The twelve columns fill cells 0 to 11; cell 12 is left for the repeated hole label.
        for (size_t k = 0; k < columns.size(); ++k)
            row.cells[k] = columns[k][static_cast<size_t>(r)];
        row.cells[12] = columns[kHoleColumn][static_cast<size_t>(r)];
        row.bold = CardRowBold(r);
    }
    // Has to follow the loop, which has just copied the column's own heading into this cell. The
    // caller's columns keep their longer heading.
    grid[0].cells[kPen] = QStringLiteral("Pen");
    return grid;
}

const CellTexts &CardHoleLabels()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CellTexts labels = [] {
        CellTexts l;
        l[0] = kHeadings[kHoleColumn];
        // The loop leaves the sum rows empty and the lines after it name them. Grid items run one
        // ahead of the holes after Out: item 11 reads "10".
        for (int g = 1; g < kGridItems; ++g)
            l[static_cast<size_t>(g)] = IsHoleCell(g) ? CStr(HoleOfGrid(g)) : QString();
        l[kOut] = QStringLiteral("Out");
        l[kIn] = QStringLiteral("In");
        l[kTotal] = QStringLiteral("Total");
        return l;
    }();
    return labels;
}

CardColumnTexts RoundCardColumns(const RoundCard &card)
{
    CardColumnTexts c;
    c[kHoleColumn] = CardHoleLabels();
    c[kHcp] = card.hcp;
    c[kYrd] = card.yrd;
    c[kPar] = card.par;
    c[kSt] = card.st;
    c[kPutt] = card.putt;
    c[kSrp] = card.srp;
    c[kPen] = card.pen;
    // Sand and Save look for the same mark, each in its own column, so a hole can show an "X" in
    // one and not in the other.
    for (int g = 0; g < kGridItems; ++g) {
        const auto i = static_cast<size_t>(g);
        c[kGr][i] = MarkText(card.gr, g, kGreenInRegulation);
        c[kFh][i] = MarkText(card.fh, g, kFairwayHit);
        c[kSand][i] = MarkText(card.sand, g, kSandMark);
        c[kSave][i] = MarkText(card.save, g, kSandMark);
    }
    // Comes last because the whole columns copied from the card bring their own item 0 with them.
    for (size_t k = 0; k < c.size(); ++k)
        c[k][0] = kHeadings[k];
    return c;
}

CardGrid RoundCardGrid(const RoundCard &card)
{
    return CardGridOf(RoundCardColumns(card));
}

RoundStatistics RoundStatisticsLines(const RoundCard &card, int handicapEnabled, int listIndex)
{
    QString differential, courseHandicap, net, adjustedGross;
    if (handicapEnabled == 1) {
        differential = card.pnldif;
        courseHandicap = card.pnlhandicap;
        adjustedGross = card.pnlag;
        net = card.pnlns;
        if (listIndex < 5)
            net.clear();
    }
    // Tested whether or not the handicap features are on. A text of "200" stays, "201" empties
    // both figures; the differential and the adjusted gross are not touched.
    if (Val(card.pnlhandicap) > 200) {
        courseHandicap.clear();
        net.clear();
    }
    const QString percent = QStringLiteral(" %");
    const QString gap = QStringLiteral("  ");
    RoundStatistics s;
    s.figures = {
        QStringLiteral("Handicap Differential: ") + differential,
        QStringLiteral("Course Handicap  : ") + courseHandicap,
        QStringLiteral("Average Putts    : ") + card.PnlPutavg,
        QStringLiteral("Fairway Hits     : ") + card.pfdog + gap + card.PNLFHTOT + percent,
        QStringLiteral("Greens in Reg.   : ") + card.pfcat + gap + card.pnlgregtot + percent,
        QStringLiteral("Sand - Save%     : ") + card.pnlsand + gap + card.pnlsave + percent,
        QStringLiteral("Penalty Strokes  : ") + card.pnlpen,
        QStringLiteral("Net              : ") + net,
        QStringLiteral("Adjusted Gross   : ") + adjustedGross,
    };
    const auto &n = card.pnlscore;
    // The lines do not follow the order of the array: items 6 and 7 print first, before the eagles
    // in item 0.
    s.distribution = {
        QStringLiteral("Hole in One  ") + n[6], QStringLiteral("Dbl. Eagle   ") + n[7],
        QStringLiteral("Eagles       ") + n[0], QStringLiteral("Birdies      ") + n[1],
        QStringLiteral("Pars         ") + n[2], QStringLiteral("Bogies       ") + n[3],
        QStringLiteral("DBl.Bogies   ") + n[4], QStringLiteral("Over 2+      ") + n[5],
    };
    return s;
}

QStringList CardFigureLines(const QString &fee, const QString &rating, const QString &slope)
{
    return {QStringLiteral("Fees: $") + fee, QStringLiteral("Course Rating: ") + rating,
            QStringLiteral("SLOPE: ") + slope};
}

QString CardTitleLine(const QString &course, const QString &date)
{
    return course + QString(17, QLatin1Char(' ')) + date;
}

QString HoleNoteHeading(int g)
{
    return QStringLiteral("Hole # ") + CStr(HoleOfGrid(g));
}

QStringList CardNoteLines(const QString &note)
{
    return WrapNoteLines(note);
}

bool BlockStartsNewPage(double y, double height, double printableHeight)
{
    // A block that ends exactly at the bottom still fits: 9000 + 1000 on a height of 10000 stays.
    // At y = 0 the answer is false even for a block taller than the page, since a new page would
    // gain nothing and leave an empty one behind.
    return y > 0 && y + height > printableHeight;
}

QString BlankCardCourseText(const QString &comboText)
{
    QString course = Trim(comboText);
    // The comparison respects case, so "blank score card" typed in lower case prints as a course
    // name.
    if (course == kBlankScoreCardItem)
        return QStringLiteral("Course:") + QString(20, QLatin1Char(' '));
    return course;
}

QString BlankCardDateText(const QString &dateCaption)
{
    const QString date = Trim(dateCaption);
    return date == kSelectDateText ? QStringLiteral("Date:") : date;
}

ScoreCardCourse ScoreCardCourseTexts(const CourseRecord *course)
{
    ScoreCardCourse s;
    // Without a course every text and cell stays empty, which is what the blank card shows.
    if (!course)
        return s;
    const CourseRecord &c = *course;
    s.name = Trim(c.Name.str());
    s.rating = Format(c.Rating, QStringLiteral("##.0"));
    s.fee = CStr(c.Fee);
    s.slope = CStr(c.Slope);

    int16_t parSum = 0;
    int16_t yardsSum = 0;
    for (int g = 1; g <= 19; ++g) {
        const auto i = static_cast<size_t>(g);
        // Item 10 takes the sum of items 1 to 9 and starts both sums again, so that 11 to 19 add
        // up on their own. The record's own item 10 is not read.
        if (g == kOut) {
            s.par[i] = CStr(parSum);
            s.yrd[i] = CStr(yardsSum);
            parSum = 0;
            yardsSum = 0;
            continue;
        }
        s.par[i] = CStr(c.Par[g]);
        AddToSum(parSum, c.Par[g]);
        s.yrd[i] = CStr(c.Yards[g]);
        AddToSum(yardsSum, c.Yards[g]);
        s.hcp[i] = CStr(c.HoleHandicap[g]);
    }
    s.par[kIn] = CStr(parSum);
    s.yrd[kIn] = CStr(yardsSum);
    // parSum holds only the second nine by now, so the first is read back from its cell: 36 in Out
    // and 35 in In give 71.
    s.par[kTotal] = CStr(Val(s.par[kOut]) + parSum);
    s.yrd[kTotal] = CStr(Val(s.yrd[kOut]) + yardsSum);
    // Runs after the sums are written so that it covers them as well: a course without yards shows
    // empty Out, In and Total cells, not zeros.
    for (int k = 1; k < kGridItems; ++k)
        for (CellTexts *cells : {&s.par, &s.hcp, &s.yrd})
            if (Trim((*cells)[static_cast<size_t>(k)]) == QLatin1String("0"))
                (*cells)[static_cast<size_t>(k)].clear();
    return s;
}

QStringList ScoreCardCourseItems(const OneBasedArray<CourseRecord> &courses, int count)
{
    QStringList items{kBlankScoreCardItem};
    // Item 0 is the blank card, so the list index of a course equals its number in the array. A
    // count above the array's upper bound is cut off there.
    for (int i = 1; i <= count && i <= courses.UBound(); ++i)
        items.append(LTrim(courses[i].Name.str()));
    return items;
}

} // namespace round_card
