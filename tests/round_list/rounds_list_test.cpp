// The rounds list's lines, its round and range summaries, the best round and the printed summary texts.
#include "model/legacy_format.h"
#include "model/ole_date.h"
#include "round_list/rounds_list.h"

#include <cstring>

#include <gtest/gtest.h>

#include <vector>

using namespace rounds_list;
using round_filter::SelectionOf;

namespace {

// Dates are handled as OLE date numbers, days held in a double, so a test can also step through
// days by plain addition.
double D(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

// The defaults make a plain round that the Everything() selection lists, so a test names just the
// fields it is about. Designated initializers must follow the declaration order, so moving a field
// here can stop the tests below from compiling.
struct RoundSpec {
    int16_t id = 1;
    double date = D(1998, 5, 2);
    QString course = QStringLiteral("Pine Valley");
    bool tournament = false;
    int16_t srp = 0;
    // 5000 is the marker for a round without a differential: its line shows dashes and the best
    // round passes over it. A test that needs a best line therefore has to set this field.
    float differential = 5000;
    float putts = 2.0f, fairways = 50, greens = 50;
    float sandShots = 0, sandSaves = 0;
    int16_t penalties = 0;
    float fee = 0;
};

// Carries the plain values of a RoundSpec over into the types a RoundRecord stores, such as the
// tagged date and the course text that is filled through set().
RoundRecord Make(const RoundSpec &s)
{
    RoundRecord r;
    r.Id = s.id;
    r.Date = TaggedValue::Date(s.date);
    r.CourseName.set(s.course);
    // The record keeps the tournament flag as a float, 1 for yes and 0 for no.
    r.Tournament = s.tournament ? 1.0f : 0.0f;
    r.TotalSrp = s.srp;
    r.Differential = s.differential;
    r.PuttsPerHole = s.putts;
    r.FairwayPercent = s.fairways;
    r.GreensPercent = s.greens;
    r.SandShots = s.sandShots;
    r.SandSaves = s.sandSaves;
    r.TotalPenalties = s.penalties;
    r.Fee = s.fee;
    return r;
}

// Unlike a round, a visit has no course and no tournament flag here, which is why only the dates
// of a selection can decide whether it counts.
RangeRecord Visit(double date, int16_t drives, int16_t irons, float cost)
{
    RangeRecord v;
    v.Date = TaggedValue::Date(date);
    v.Drives = drives;
    v.Irons = irons;
    v.Cost = cost;
    return v;
}

// The leading blank belongs to the text. The selection takes this string in the place of a course
// name, so it has to match to the character.
const QString kAll = QStringLiteral(" ALL COURSES");

// The dates run well past both sides of the 1998 rounds used here, and the final false lets rounds
// outside tournaments through, so a round made with the defaults is listed.
round_filter::Selection Everything()
{
    return SelectionOf(QStringLiteral("Jan. 01, 1980"), QStringLiteral("Dec. 31, 2099"), kAll, false);
}

} // namespace

TEST(RoundsListLine, PiecesInTheirColumns)
{
    // The position is the number printed at the start of the line, passed separately from the
    // round because the record itself holds only an id.
    struct Case {
        const char *name;
        int position;
        RoundSpec round;
        bool handicap;
        QString expected;
    };
    // The values are picked for their printed form: 1.944444 is cut to 1.944, 9.5 needs a padding
    // blank, and 0 percent prints as 00.0%.
    RoundSpec sample;
    sample.tournament = true;
    sample.srp = 5;
    sample.differential = 12.3f;
    sample.putts = 1.944444f;
    sample.fairways = 9.5f;
    sample.greens = 0;
    const QString pine = QStringLiteral("Pine Valley").leftJustified(25);
    // Works on a copy of the sample, so a case differs from it only in the fields its lambda
    // changes and the cases cannot affect one another.
    auto with = [&](auto change) {
        RoundSpec r = sample;
        change(r);
        return r;
    };
    // A usual line has 4 characters for the number, 2 blanks, 8 for the date, 3 blanks and 25 for
    // the course, so the tournament column begins after 42. The course stored with four leading
    // blanks is the exception: it prints as one blank and 21 characters, 22 in place of 25, and
    // what follows moves three columns to the left.
    const Case cases[] = {
        {"sample", 3, sample, true,
         QStringLiteral("   3  05-02-98   ") + pine + QStringLiteral("  T     +  5   12.3   1.944    9.5%  00.0%")},
        {"no tournament, minus SRP", 12, with([](RoundSpec &r) {
             r.tournament = false;
             // The sign and the amount are printed apart: -12 becomes "- 12" and 5 becomes "+  5",
             // while zero has no sign. An amount of three digits, as in "+ 105", makes the line
             // one character longer.
             r.srp = -12;
         }),
         true,
         QStringLiteral("  12  05-02-98   ") + pine + QStringLiteral("        - 12   12.3   1.944    9.5%  00.0%")},
        {"even par", 1, with([](RoundSpec &r) { r.srp = 0; }), true,
         QStringLiteral("   1  05-02-98   ") + pine + QStringLiteral("  T        0   12.3   1.944    9.5%  00.0%")},
        {"three-digit SRP", 1, with([](RoundSpec &r) { r.srp = 105; }), true,
         QStringLiteral("   1  05-02-98   ") + pine + QStringLiteral("  T     + 105   12.3   1.944    9.5%  00.0%")},
        {"no differential", 1, with([](RoundSpec &r) { r.differential = 5000; }), true,
         QStringLiteral("   1  05-02-98   ") + pine + QStringLiteral("  T     +  5  -----   1.944    9.5%  00.0%")},
        {"handicap features off", 1, sample, false,
         QStringLiteral("   1  05-02-98   ") + pine + QStringLiteral("  T     +  5  -----   1.944    9.5%  00.0%")},
        {"plus differential, big numbers", 1000, with([](RoundSpec &r) {
             // Values too wide for their column push the rest along instead of being cut: position
             // 1000 takes five characters and 100.0% takes six. The 45.25 is exact in binary and
             // shows that a half is rounded up here, to 45.3.
             r.differential = -1.5f;
             r.fairways = 100;
             r.greens = 45.25f;
         }),
         true,
         QStringLiteral(" 1000  05-02-98   ") + pine + QStringLiteral("  T     +  5   -1.5   1.944   100.0%  45.3%")},
        {"leading blanks: right-aligned in 22", 2, with([](RoundSpec &r) { r.course = QStringLiteral("    Oak"); }),
         true,
         QStringLiteral("   2  05-02-98    ") + QStringLiteral("Oak").leftJustified(21) +
             QStringLiteral("  T     +  5   12.3   1.944    9.5%  00.0%")},
    };
    // The handicap argument alone can blank the differential: the sample's 12.3 turns into dashes
    // when it is false, while the other columns stay as they were.
    for (const Case &c : cases)
        EXPECT_EQ(RoundLine(c.position, Make(c.round), c.handicap), c.expected) << c.name;

    // Below ten the text is padded to five characters, but zero is written with two digits, not
    // with a blank. At 100 it grows to six.
    EXPECT_EQ(PercentText(0), QStringLiteral("00.0%"));
    EXPECT_EQ(PercentText(9.5f), QStringLiteral(" 9.5%"));
    EXPECT_EQ(PercentText(10), QStringLiteral("10.0%"));
    EXPECT_EQ(PercentText(100), QStringLiteral("100.0%"));
}

// The list builds its figures without reading masks; they must be what Format gives with those masks.
TEST(RoundsListLine, FiguresAsFormatGivesThem)
{
    // Chosen around the places where rounding can go either way: halves such as 0.05, 0.25 and
    // 0.0005, their near neighbours, and small negatives such as -0.04 that round to zero and
    // raise the question of the sign.
    std::vector<float> values = {0.0f,   -0.0f,      0.05f,  0.25f,  0.0004f, 0.0005f, 1.9444444f, 2.5f,      9.95f,
                                 99.95f, 12.349999f, 12.35f, -0.04f, -0.05f,  -12.35f, 5000.0f,    999999.9f, 1e-9f};
    for (int k = -2000; k <= 12000; ++k)
        values.push_back(static_cast<float>(k) / 10.0f); // differentials and percentages to tenths
    // From no putts up to four a hole, over nine and eighteen holes. 35 putts on 18 holes give
    // 1.9444, the kind of endless fraction the three decimals have to round.
    for (int holes : {9, 18})
        for (int putts = 0; putts <= 4 * holes; ++putts)
            values.push_back(static_cast<float>(putts) / static_cast<float>(holes)); // putts per hole
    for (int n = 1; n <= 18; ++n)
        for (int k = 0; k <= n; ++k)
            values.push_back(static_cast<float>(k) / static_cast<float>(n) * 100.0f); // hit percentages
    // The fixed seed gives the same 20000 values on each run, so a mismatch can be repeated. The
    // unsigned arithmetic wraps at 32 bits by definition, and the cast to a signed number is what
    // brings in the negative values.
    uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        values.push_back(static_cast<float>(static_cast<int32_t>(seed)) / 2.0e6f); // about -1000 to 1000
    }
    int mismatches = 0;
    for (float v : values) {
        // Two of the masks have one decimal and differ only in the optional digits in front, so
        // DecimalText, which is told just the number of decimals, must match both.
        for (const auto &[decimals, mask] : {std::pair{1, "0.0"}, std::pair{3, "0.000"}, std::pair{1, "##0.0"}}) {
            const QString expected = Format(v, QString::fromLatin1(mask));
            // The counter goes up only when the texts differ, because && stops before it
            // otherwise. The first five mismatches are reported in full and later ones are only
            // counted, which keeps a broad failure readable.
            if (DecimalText(v, decimals) != expected && ++mismatches <= 5)
                ADD_FAILURE() << v << " with " << mask << ": " << DecimalText(v, decimals).toStdString() << " not "
                              << expected.toStdString();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(RoundsListSummary, FiguresOfTheListedRounds)
{
    const std::vector<RoundRecord> rounds = {
        Make({.id = 1,
              .date = D(1998, 5, 2),
              .tournament = true,
              .srp = 1,
              .putts = 0.5f,
              .fairways = 40,
              .greens = 20,
              .sandShots = 2,
              .sandSaves = 1,
              .penalties = 2,
              .fee = 35}),
        Make({.id = 2,
              .date = D(1998, 5, 3),
              .srp = 0,
              .putts = 0.5f,
              .fairways = 50,
              .greens = 30,
              .sandShots = 1,
              .sandSaves = 0,
              .penalties = 1,
              .fee = 40.5f}),
        Make({.id = 3,
              .date = D(1998, 5, 4),
              .srp = 0,
              .putts = 0.5f,
              .fairways = 60,
              .greens = 40.5f,
              .sandShots = 0,
              .sandSaves = 0,
              .penalties = 0,
              .fee = 0}),
    };
    const RoundsList list = BuildRoundsList(rounds, {}, Everything(), true);
    ASSERT_EQ(list.lines.size(), 3);
    // RoundSummary is filled by position, so the order of its fields matters. The SRP sum is 1
    // over three rounds, which rounds to 0 but keeps the plus of the sum. Greens are 90.5 / 3 =
    // 30.17, shown as 30.2, one save from three sand shots is 33.3, and the fees add up to 35 +
    // 40.5 = 75.50.
    EXPECT_EQ(list.round, (RoundSummary{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("+ 0"),
                                        QStringLiteral("+ 1"), QStringLiteral("  0"), QStringLiteral(".500"),
                                        QStringLiteral("50.0"), QStringLiteral("30.2"), QStringLiteral("3"),
                                        QStringLiteral("33.3"), QStringLiteral("3"), QStringLiteral("$75.50")}));
    EXPECT_EQ(list.lineRoundIds, (std::vector<int16_t>{1, 2, 3}));
    // Positions count from 1 in the order the rounds were passed in. Here they happen to equal the
    // ids; the two lists differ as soon as the ids do not start at 1 or a filter drops rounds.
    EXPECT_EQ(list.linePositions, (std::vector<int>{1, 2, 3}));

    // Averages of SRP round half to even: 5 over 2 is 2, 7 over 2 is 4; the sign is the sum's.
    struct Case {
        // Highest and lowest compare signed values, so of -3 and -4 the highest is "- 3". Their
        // sum of -7 gives -3.5, which goes to the even -4.
        int16_t a, b;
        QString average, highest, lowest;
    } cases[] = {{2, 3, QStringLiteral("+ 2"), QStringLiteral("+ 3"), QStringLiteral("+ 2")},
                 {3, 4, QStringLiteral("+ 4"), QStringLiteral("+ 4"), QStringLiteral("+ 3")},
                 {-3, -4, QStringLiteral("- 4"), QStringLiteral("- 3"), QStringLiteral("- 4")}};
    for (const Case &c : cases) {
        // Both rounds keep the default id 1 and are still counted separately.
        const std::vector<RoundRecord> two = {Make({.srp = c.a}), Make({.srp = c.b})};
        const RoundSummary s = BuildRoundsList(two, {}, Everything(), true).round;
        EXPECT_EQ(s.averageSrp, c.average) << c.a << " " << c.b;
        EXPECT_EQ(s.highestSrp, c.highest) << c.a << " " << c.b;
        EXPECT_EQ(s.lowestSrp, c.lowest) << c.a << " " << c.b;
    }

    // No bunker shot: no save percentage.
    const std::vector<RoundRecord> noSand = {Make({.sandShots = 0})};
    // Qt treats a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(BuildRoundsList(noSand, {}, Everything(), true).round.save, QString());

    // Nothing listed: every panel empty but the number of rounds.
    const RoundsList none = BuildRoundsList(
        rounds, {},
        SelectionOf(QStringLiteral("Jan. 01, 1980"), QStringLiteral("Dec. 31, 2099"), QStringLiteral("Augusta"), false),
        true);
    EXPECT_TRUE(none.lines.isEmpty());
    // Lines are counted from 1 here, which leaves 0 free to mean that there is no best line.
    EXPECT_EQ(none.bestLine, 0);
    EXPECT_EQ(none.round,
              (RoundSummary{QStringLiteral("0"), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                            QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                            QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}));

    // Tournament rounds only: the tournament count equals the number listed.
    const RoundsList tournament = BuildRoundsList(
        rounds, {}, SelectionOf(QStringLiteral("Jan. 01, 1980"), QStringLiteral("Dec. 31, 2099"), kAll, true), true);
    // Only the first of the three rounds has the tournament flag set.
    EXPECT_EQ(tournament.round.rounds, QStringLiteral("1"));
    EXPECT_EQ(tournament.round.tournament, QStringLiteral("1"));
}

TEST(RoundsListSummary, RangeVisitsByDateOnly)
{
    const std::vector<RangeRecord> visits = {
        Visit(D(1998, 5, 1), 10, 20, 5),    // the day before From
        Visit(D(1998, 5, 2), 30, 40, 7.5f), // on From
        Visit(D(1998, 6, 1), 5, 6, 2),      // on To
        Visit(D(1998, 6, 2), 99, 99, 99),   // after To
    };
    // The course and the tournament choice do not apply to range visits.
    const auto selection =
        SelectionOf(QStringLiteral("May. 02, 1998"), QStringLiteral("Jun. 01, 1998"), QStringLiteral("Augusta"), true);
    // Both end dates are included: the visits on May 2 and June 1 give 30 + 5 drives, 40 + 6
    // irons, 81 balls together and 7.50 + 2 in cost.
    EXPECT_EQ(SummariseRange(visits, selection), (RangeSummary{QStringLiteral("35"), QStringLiteral("46"),
                                                               QStringLiteral("81"), QStringLiteral("$9.50")}));
    // No visit falls in 2000. Drives and irons are then left empty, while the total and the cost
    // are still printed, as 0 and $.00.
    EXPECT_EQ(SummariseRange(visits,
                             SelectionOf(QStringLiteral("Jan. 01,2000"), QStringLiteral("Dec. 31,2000"), kAll, false)),
              (RangeSummary{QStringLiteral(""), QStringLiteral(""), QStringLiteral("0"), QStringLiteral("$.00")}));
}

TEST(RoundsListBest, LowestDifferentialFirstOfEqualsNeverTheMarker)
{
    struct Case {
        const char *name;
        std::vector<float> differentials;
        int bestLine;
    } cases[] = {
        {"lowest", {12.3f, 10.1f, 15.0f}, 2},        {"ties keep the earlier line", {12.3f, 5000, 10.1f, 10.1f}, 3},
        {"no differential at all", {5000, 5000}, 0}, {"1000 is not below the start", {1000, 5000}, 0},
        {"just below it", {5000, 999.9f}, 2},        {"a plus differential", {3.0f, -0.4f}, 2},
    };
    // The search starts from 1000 and takes a value only when it is strictly lower. So 999.9 is
    // found, 1000 and the marker 5000 are not, and the second 10.1 does not replace the first. A
    // negative differential is simply a lower number and wins over 3.0.
    for (const Case &c : cases) {
        std::vector<RoundRecord> rounds;
        for (float d : c.differentials)
            rounds.push_back(Make({.differential = d}));
        EXPECT_EQ(BuildRoundsList(rounds, {}, Everything(), true).bestLine, c.bestLine) << c.name;
        // The handicap features switch does not change the best round.
        EXPECT_EQ(BuildRoundsList(rounds, {}, Everything(), false).bestLine, c.bestLine) << c.name;
    }

    // Here best counts lines from 1, with 0 for none, whereas selected and the expected values are
    // list rows counted from 0, with -1 for no selection. The result is the series of rows to
    // select, in order. With best 3 and row 2 already selected, the last row 4 comes first and
    // then row 2 again; from another row, a single step to row 2 is enough.
    struct Pick {
        int best, selected, count;
        std::vector<int> expected;
    } picks[] = {
        {3, 0, 5, {2}}, {3, 2, 5, {4, 2}}, {5, 4, 5, {4, 4}}, {0, 2, 5, {-1}}, {1, -1, 1, {0}},
    };
    for (const Pick &p : picks)
        EXPECT_EQ(BestRoundSelections(p.best, p.selected, p.count), p.expected) << p.best << " " << p.selected;
}

TEST(RoundsListBest, LinesOpenTheFirstRoundWithTheirId)
{
    // Two rounds share the id 9, and the earlier position, 2, is returned. An id that is not there
    // gives 0, which is no valid position because they count from 1.
    const std::vector<RoundRecord> rounds = {Make({.id = 7}), Make({.id = 9}), Make({.id = 9})};
    EXPECT_EQ(PositionOfRound(rounds, 9), 2);
    EXPECT_EQ(PositionOfRound(rounds, 7), 1);
    EXPECT_EQ(PositionOfRound(rounds, 8), 0);
}

TEST(RoundsListPrint, SummaryTexts)
{
    const RoundSummary round{QStringLiteral("3"),    QStringLiteral("1"),    QStringLiteral("+ 0"),
                             QStringLiteral("+ 1"),  QStringLiteral("  0"),  QStringLiteral(".500"),
                             QStringLiteral("50.0"), QStringLiteral("30.2"), QStringLiteral("3"),
                             QStringLiteral("33.3"), QStringLiteral("3"),    QStringLiteral("$75.50")};
    // The count is passed beside the summary, and the first line is printed from it: an empty
    // RoundSummary with 0 still gives "0" further down.
    const QStringList lines = PrintedRoundSummary(round, 3);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Number of Rounds:    3 "));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("Average Putts                :   .500"));
    // The number of sand shots and the save percentage share one line, so twelve figures do not
    // need twelve lines.
    EXPECT_EQ(lines[5], QStringLiteral("Sand - Save%                 :   3        33.3 %"));
    EXPECT_EQ(lines[8], QStringLiteral("Average  SRP : + 0     Highest  SRP : + 1     Lowest  SRP :   0"));
    EXPECT_EQ(lines[10], QStringLiteral("Total Costs:   $75.50"));
    // Two blank lines close the block and are part of the 13 counted above.
    EXPECT_TRUE(lines[11].isEmpty() && lines[12].isEmpty());
    EXPECT_EQ(PrintedRoundSummary(RoundSummary(), 0)[0], QStringLiteral("Number of Rounds:    0 "));

    const QStringList range = PrintedRangeSummary(
        {QStringLiteral("35"), QStringLiteral("46"), QStringLiteral("81"), QStringLiteral("$9.50")});
    EXPECT_EQ(range, QStringList({QStringLiteral("Drives: 35    Irons: 46    Total balls: 81"), QStringLiteral(""),
                                  QStringLiteral("Total Range Costs:   $9.50")}));
    EXPECT_EQ(kPrintTitle.size(), 11 + 44 + 11);
    EXPECT_EQ(kPrintHeading1, QString(65, QLatin1Char(' ')) + QStringLiteral("Handicap   Average  "));
    // Two blanks and 82 signs make 84 characters, the same width as a usual round line: 42 up to
    // the end of the course and 42 for the columns after it.
    EXPECT_EQ(kPrintRule, QStringLiteral("  ") + QString(82, QLatin1Char('=')));
}
