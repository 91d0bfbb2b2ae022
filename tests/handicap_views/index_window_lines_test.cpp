// The Tracking Handicap Index window's lines, marks, title and index line, built from what the index
// computation leaves behind.
#include "handicap_views/index_window_lines.h"

#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/legacy_text.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace handicap_views;

namespace {

// Days since 30 December 1899, the form in which rounds hold their dates: 1 March 2024 is 45352.
double Ole(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// Written in tenths like the other differentials, so that Round turns 50000 into 5000.0.
constexpr int X = 50000; // tenths of the no-differential marker

// A round of 90 strokes at SLOPE 113 whose rating makes its differential `tenths`.
RoundRecord Round(double date, int tenths, bool tournament = false)
{
    RoundRecord r;
    r.Date = TaggedValue::Date(date);
    // Slots 1 to 9 and 11 to 19 are the holes. Slot 10 is skipped here and gets the total of the
    // first nine below, 9 * 5 = 45.
    for (int g = 1; g <= 19; ++g) {
        if (g == 10)
            continue;
        r.Par[g] = 4;
        r.Strokes[g] = 5;
        r.Srp[g - 1] = 1;
    }
    r.Strokes[10] = 45;
    r.TotalStrokes = 90;
    r.TotalSrp = 18;
    r.Slope = 113;
    // For 143 tenths the rating is 75.7, and 90 less 75.7 at SLOPE 113 gives back 14.3.
    r.Rating = float(900 - tenths) / 10.0f;
    r.Differential = float(tenths) / 10.0f;
    r.Tournament = tournament ? 1.0f : 0.0f;
    r.CourseName = QStringLiteral("Pine Valley");
    return r;
}

class IndexWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine reads and writes globals, so each test starts from a reset state with an
        // 18-hole male golfer. A test that needs something else must change it after this and
        // before SetRounds.
        ResetAppState();
        gEscOption = 1;
        gHandicapEnabled = 1;
        gGolferSexCode = kSexMale;
        gHolesMode = 18;
    }
    void TearDown() override { ResetAppState(); }

    // Rounds a day apart from 1 March 2024 with these differentials (tenths), ids 101, 102, ...; the index
    // computed by the engine as the window's opening command does.
    void SetRounds(const std::vector<int> &tenths, const std::vector<int> &tournaments = {})
    {
        // Replaces the rounds of an earlier call, so a test may call SetRounds several times.
        // Round numbers and the positions in tournaments both start at 1.
        gRounds.Redim(int(tenths.size()) + 2);
        for (size_t i = 0; i < tenths.size(); ++i) {
            const bool t = std::find(tournaments.begin(), tournaments.end(), int(i + 1)) != tournaments.end();
            gRounds[int(i + 1)] = Round(Ole(2024, 3, 1) + double(i), tenths[i], t);
            gRounds[int(i + 1)].Id = int16_t(101 + i);
        }
        gRoundCount = int16_t(tenths.size());
        // gHolesMode chooses the engine, so it has to be set before this call; rounds and count
        // are complete by now because the engine works from them.
        if (gHolesMode == 9)
            CalcHandicapIndex9();
        else
            CalcHandicapIndex18();
    }

    // The positions are round numbers counted from 1 over the whole history, not rows of the list:
    // the first row of a long history may be position 4.
    static std::vector<int> Positions(const IndexWindowContent &c)
    {
        std::vector<int> p;
        for (const IndexListLine &l : c.lines)
            p.push_back(l.position);
        return p;
    }
    static std::vector<int> Marked(const IndexWindowContent &c)
    {
        std::vector<int> p;
        for (const IndexListLine &l : c.lines)
            if (l.marked)
                p.push_back(l.position);
        return p;
    }
};

TEST_F(IndexWindow, TwentyFiveRoundsTwoWithoutADifferential)
{
    // Differentials 10.0 to 17.2, all different; rounds 10 and 20 have none.
    std::vector<int> t;
    // 7 and 25 have no common factor, so i * 7 % 25 takes each value from 0 to 24 once and no two
    // differentials are equal. Round 25 gives 0 and thus 10.0, round 18 gives 1 and thus 10.3.
    for (int i = 1; i <= 25; ++i)
        t.push_back(i == 10 || i == 20 ? X : 100 + (i * 7 % 25) * 3);
    SetRounds(t);
    const IndexWindowContent c = BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral(" 10.9")));

    EXPECT_EQ(c.refusal, IndexWindowRefusal::None);
    // Rounds 4 to 25 are 22 rounds, and without 10 and 20 they are the 20 wanted. The span is cut
    // to 25 so that the extra elements made by Redim are not taken for rounds.
    EXPECT_EQ(IndexWindowStart(std::span<const RoundRecord>(gRounds.vec().data(), 25)), 4);
    std::vector<int> listed;
    for (int i = 4; i <= 25; ++i)
        if (i != 10 && i != 20)
            listed.push_back(i);
    EXPECT_EQ(Positions(c), listed);
    // The ten lowest of the listed differentials: 10.0 10.3 10.6 10.9 11.2 11.5 11.8 12.4 12.7 13.0.
    EXPECT_EQ(Marked(c), std::vector<int>({4, 5, 8, 11, 12, 15, 18, 19, 22, 25}));
    EXPECT_EQ(c.Panel3D2,
              QStringLiteral("TRACKING HANDICAP INDEX CALCULATED FROM BEST 10 OF LAST  20 HANDICAP ROUNDS"));
    // The newest round is 24 days after 1 March, hence 25 March.
    EXPECT_EQ(c.Panel3D4, QStringLiteral(" Tracking Handicap Index as of Monday, March 25, 2024:    10.9"));
    EXPECT_EQ(c.indexFromTournaments, 0);
    // Ids start at 101, so the first listed line, round 4, carries 104. Keeping the id apart from
    // the position is what lets a line be traced back to its round.
    EXPECT_EQ(c.lines.front().roundId, 104);
}

TEST_F(IndexWindow, WhichRoundsAreListed)
{
    struct Case {
        const char *name;
        std::vector<int> tenths;
        std::vector<int> listed;
    };
    std::vector<int> eighteenOf23(23, 150);
    // The list names positions from 1 while the vector counts from 0, so each is lowered by one.
    // Five rounds without a differential leave 18 of 23, fewer than 20, and the list goes back to
    // round 1.
    for (int i : {2, 9, 17, 21, 22}) // 1-based positions without a differential
        eighteenOf23[size_t(i - 1)] = X;
    const Case cases[] = {
        {"five rounds: all of them", {120, 130, 140, 150, 160}, {1, 2, 3, 4, 5}},
        {"twenty rounds, one without: the other nineteen from round 1",
         [] {
             std::vector<int> t(20, 150);
             // Index 6 is round 7, the one left out of the expected positions below.
             t[6] = X;
             return t;
         }(),
         [] {
             std::vector<int> p;
             for (int i = 1; i <= 20; ++i)
                 if (i != 7)
                     p.push_back(i);
             return p;
         }()},
        {"23 rounds with 18 differentials: from round 1, the 18",
         eighteenOf23,
         {1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 23}},
        {"30 rounds: the newest 20", std::vector<int>(30, 150),
         [] {
             std::vector<int> p;
             // Thirty rounds all have a differential, so the newest twenty are rounds 11 to 30.
             for (int i = 11; i <= 30; ++i)
                 p.push_back(i);
             return p;
         }()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetRounds(c.tenths);
        const IndexWindowContent content = BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral(" 14.4")));
        EXPECT_EQ(Positions(content), c.listed);
        // The title gives the number of rounds actually listed, so 19 or 18 and not a fixed 20.
        // Str puts a blank before a number that is not negative, which makes the double blank
        // after LAST.
        EXPECT_TRUE(content.Panel3D2.endsWith(QStringLiteral("OF LAST ") + Str(int(c.listed.size())) +
                                              QStringLiteral(" HANDICAP ROUNDS")));
    }
}

TEST_F(IndexWindow, EqualDifferentialsMarkTheOldestAsOftenAsTheyCount)
{
    // Six rounds use one best differential: 12.0 occurs in rounds 2 and 5, once among the best.
    SetRounds({150, 120, 160, 170, 120, 180});
    // The marks depend on how many differentials the engine used, so the test stops here if that
    // number is not the one the expectation was worked out for.
    ASSERT_EQ(gBestDifferentialCount.toInt(), 1);
    EXPECT_EQ(Marked(BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral(" 11.5")))), std::vector<int>({2}));

    // Nine rounds use three: 12.0 three times, twice among the best with 11.0.
    SetRounds({150, 120, 160, 120, 110, 120, 180, 190, 170});
    ASSERT_EQ(gBestDifferentialCount.toInt(), 3);
    // The best three are 11.0, 12.0 and 12.0. Round 5 has the 11.0; 12.0 is in rounds 2, 4 and 6
    // but counts only twice, so the older two are marked and round 6 is not.
    EXPECT_EQ(Marked(BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral(" 11.1")))), std::vector<int>({2, 4, 5}));
}

TEST_F(IndexWindow, TournamentReductionInForce)
{
    // 20 rounds of 20.0; rounds 18 and 19 tournament rounds of 4.0 and 5.0: the index 16.2 is reduced to 5.2.
    std::vector<int> t(20, 200);
    t[17] = 40;
    t[18] = 50;
    struct Display : HandicapDisplay {
        // Starts at a value other than the expected colour, so the check below passes only if the
        // engine really made the call.
        uint32_t tournamentColour = 1;
        void SetTournamentLabelColour(uint32_t c) override { tournamentColour = c; }
    } display;
    // The display must be in place before SetRounds, because the engine reports the colour while
    // it computes. It is taken off again straight away, since it is a local object and the engine
    // must not keep a pointer to it.
    SetHandicapDisplay(&display);
    SetRounds(t, {18, 19});
    SetHandicapDisplay(nullptr);
    ASSERT_EQ(gIndexFromTournaments, 1);
    EXPECT_EQ(display.tournamentColour, kHandicapLightRed); // the index line's colour, told by the engine

    const IndexWindowContent c = BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral(" 5.2")));
    EXPECT_EQ(c.indexFromTournaments, 1);
    EXPECT_EQ(c.Panel3D2, QStringLiteral("TRACKING HANDICAP INDEX "));
    EXPECT_EQ(c.Panel3D4, QStringLiteral(" Tracking Handicap Index as of Wednesday, March 20, 2024:  5.2"));
    // The two tournament rounds and the eight oldest rounds of 20.0 made the index.
    EXPECT_EQ(Marked(c), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 18, 19}));
    // All twenty rounds are listed from round 1, so index 17 is round 18, a tournament round.
    EXPECT_TRUE(c.lines[17].text.contains(QStringLiteral(" T ")));

    // The report says so.
    EXPECT_EQ(IndexReportIndexLine(IndexWindowStateFromApp(QStringLiteral(" 5.2"))),
              QStringLiteral("   Tracking Handicap Index as of Wednesday, March 20, 2024:    5.2"));
}

TEST_F(IndexWindow, NineHoleGolferNeverShowsTheReduction)
{
    // The state is filled by hand and not by the engine, which allows a combination to be tested
    // that mixes 9 holes with a tournament flag.
    IndexWindowState s;
    std::vector<RoundRecord> rounds;
    for (int i = 0; i < 6; ++i)
        rounds.push_back(Round(Ole(2024, 5, 1) + i, 180));
    s.rounds = rounds;
    const float best[] = {18.0f};
    s.bestDifferentials = best;
    s.bestDifferentialCount = 1;
    s.handicapIndex = 17.2f;
    s.holesMode = 9;
    s.sexCode = kSexMale;
    s.indexFromTournaments = 1; // left over
    // Neither this text nor the flag may reach the content: the title must name the best 1 of 6
    // and the index line must show 17.2N.
    s.tournamentIndexText = QStringLiteral(" 9.9");
    s.indexLabelText = QStringLiteral(" 17.2N");
    const IndexWindowContent c = BuildIndexWindow(s);
    EXPECT_EQ(c.indexFromTournaments, 0);
    EXPECT_EQ(c.Panel3D2, QStringLiteral("TRACKING HANDICAP INDEX CALCULATED FROM BEST 1 OF LAST  6 HANDICAP ROUNDS"));
    EXPECT_EQ(c.Panel3D4, QStringLiteral(" Tracking Handicap Index as of Monday, May 06, 2024:    17.2N"));
    // All six rounds have the same 18.0 and one of them counts, so the oldest is marked.
    EXPECT_EQ(Marked(c), std::vector<int>({1}));
}

TEST_F(IndexWindow, IndexLineSignAndNineHoleLetter)
{
    // Five rounds are enough for the window not to refuse; they are copies of one round because
    // only the index line is looked at here.
    std::vector<RoundRecord> rounds(5, Round(Ole(2024, 6, 2), 120));
    IndexWindowState s;
    s.rounds = rounds;
    s.bestDifferentialCount = 1;
    struct Case {
        TaggedValue index;
        int holes;
        int sex;
        const char *label;
        const char *ending;
    };
    // A plus index stands two blanks after the colon and the others four, so that the plus sign
    // and its blank fill the same width. For 9 holes the letter changes between 18.2 and 18.3 for
    // sex code 2 and between 20.2 and 20.3 for code 3; 36.4 held as a double must read like the
    // float values.
    const Case cases[] = {
        {-1.3f, 18, 2, "+ 1.3", ":  + 1.3"},   {12.0f, 18, 2, " 12.0", ":    12.0"},
        {36.4, 18, 2, " 36.4", ":    36.4"}, // the cap, held as a Double
        {0.0f, 18, 3, " 0.0", ":    0.0"},     {18.2f, 9, 2, " 18.2N", ":    18.2N"},
        {18.3f, 9, 2, " 18.3J", ":    18.3J"}, {20.2f, 9, 3, " 20.2N", ":    20.2N"},
        {20.3f, 9, 3, " 20.3J", ":    20.3J"}, {19.0f, 9, 0, " 19.0", ":    19.0"}, // sex not known: no letter
        {-2.0f, 9, 2, "+ 2.0N", ":  + 2.0N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        s.handicapIndex = c.index;
        s.holesMode = c.holes;
        s.sexCode = c.sex;
        // The label has to agree with the index of the case, because the window and the report
        // draw on both the number and this text.
        s.indexLabelText = QString::fromLatin1(c.label);
        EXPECT_TRUE(BuildIndexWindow(s).Panel3D4.endsWith(QString::fromLatin1(c.ending)))
            << BuildIndexWindow(s).Panel3D4.toStdString();
        EXPECT_TRUE(IndexReportIndexLine(s).endsWith(QString::fromLatin1(c.ending)));
    }
    // The report appends the letter for any golfer who is not an 18-hole golfer; the window only for 9.
    s.handicapIndex = 19.0f;
    // Mode 0 is neither 9 nor 18. The label has no letter, so the J at the end of the report line
    // can only have been added by the report itself: 19.0 is above 18.2 for sex code 2.
    s.holesMode = 0;
    s.sexCode = 2;
    s.indexLabelText = QStringLiteral(" 19.0");
    EXPECT_TRUE(BuildIndexWindow(s).Panel3D4.endsWith(QStringLiteral(":    19.0")));
    EXPECT_TRUE(IndexReportIndexLine(s).endsWith(QStringLiteral(":    19.0J")));
}

TEST_F(IndexWindow, MessagesForTooFewRoundsAndNoHandicapRounds)
{
    gHolesMode = 18;
    // Four rounds are one short, as the list of five rounds above is accepted.
    SetRounds({120, 130, 140, 150});
    EXPECT_EQ(BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral(""))).refusal, IndexWindowRefusal::TooFewRounds);
    // Six rounds are enough by number, but none has a differential, so the refusal is a different
    // one and the list stays empty.
    SetRounds({X, X, X, X, X, X});
    const IndexWindowContent c = BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral("")));
    EXPECT_EQ(c.refusal, IndexWindowRefusal::NoHandicapRounds);
    EXPECT_TRUE(c.lines.empty());
}

TEST_F(IndexWindow, ListLineLayout)
{
    RoundRecord r = Round(Ole(2024, 5, 4), 143, true);
    r.TotalSrp = 12;
    // A positive total gets a plus, a blank and the number, and the differential is shown with one
    // decimal. The mark at the end comes from the last argument, not from the round.
    EXPECT_EQ(IndexListLineText(7, r, true).toStdString(),
              "    7  05-04-24   Pine Valley                 T        + 12     14.3  <--");
    r.Tournament = 0.5f; // only exactly 1 is a tournament round
    // Zero is printed without a sign, while the negative total further down gets a minus and a
    // blank before 105.
    r.TotalSrp = 0;
    r.Differential = -1.2f;
    r.CourseName = QStringLiteral("Augusta National Golf Club"); // cut to 25 when stored
    EXPECT_EQ(IndexListLineText(123, r, false).toStdString(),
              "  123  05-04-24   Augusta National Golf Clu               0     -1.2  ");
    r.TotalSrp = -105;
    r.Differential = 7;
    // A five-digit position is not cut: 7 and 123 end in the fifth column, 12345 in the sixth, and
    // the rest of the line moves right by one.
    EXPECT_EQ(IndexListLineText(12345, r, false).toStdString(),
              " 12345  05-04-24   Augusta National Golf Clu            - 105      7.0  ");
}

TEST_F(IndexWindow, DoubleClickOpensTheRoundListedOnTheLine)
{
    SetRounds({120, 130, 140, 150, 160, 170});
    IndexWindowContent c = BuildIndexWindow(IndexWindowStateFromApp(QStringLiteral("")));
    // Limited to the six rounds on file, so the lookup by id cannot run into the spare elements
    // behind them.
    const std::span<const RoundRecord> rounds(gRounds.vec().data(), 6);
    EXPECT_EQ(RoundOfListLine(c, 2, rounds), 3);             // the third line: Id 103, the third round
    EXPECT_EQ(RoundOfListLine(c, -1, rounds), std::nullopt); // no selection: nothing happens
    // Six lines have rows 0 to 5, so row 6 is past the end and is treated like no selection.
    EXPECT_EQ(RoundOfListLine(c, 6, rounds), std::nullopt);
    c.lines[0].roundId = 999; // a round no longer on file
    // A valid row whose id is not found gives 0, not an empty result. Rounds count from 1, so
    // callers must tell three outcomes apart: nothing selected, round not found, and a real round
    // number.
    EXPECT_EQ(RoundOfListLine(c, 0, rounds), 0);
}

TEST(IndexReport, FixedLinesAndProgress)
{
    EXPECT_EQ(IndexReportPrintedOn(QDateTime(QDate(2024, 9, 4), QTime(10, 0))),
              QStringLiteral(" Printed on Sep. 04, 2024"));
    EXPECT_EQ(IndexReportTitleLine(QStringLiteral("TRACKING HANDICAP INDEX ")),
              QStringLiteral("   TRACKING HANDICAP INDEX "));
    // The loop indexes both lists with the size of the first, so unequal sizes must stop the test
    // before it.
    ASSERT_EQ(IndexReportHeads().size(), IndexReportRules().size());
    for (size_t i = 0; i < IndexReportHeads().size(); ++i) {
        // Each rule has to start in the same column as its head, or the dashes would not line up
        // under the words.
        EXPECT_EQ(IndexReportHeads()[i].column, IndexReportRules()[i].column);
    }
    EXPECT_EQ(IndexReportHeads()[2].text, QStringLiteral("Course Name"));
    EXPECT_EQ(IndexReportHeads()[4].text, QStringLiteral(" SRP "));
    EXPECT_DOUBLE_EQ(IndexReportProgress(0, 20), 0.3);
    EXPECT_DOUBLE_EQ(IndexReportProgress(20, 20), 0.88);
    // Between the two ends the bar must grow with each line printed, not jump only at the last
    // one.
    EXPECT_LT(IndexReportProgress(5, 20), IndexReportProgress(6, 20));
    // With no lines at all the progress is the end value. A plain division of 0 by 0 would give
    // NaN here.
    EXPECT_DOUBLE_EQ(IndexReportProgress(0, 0), 0.88);
}

} // namespace
