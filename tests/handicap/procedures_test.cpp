// The handicap procedures over the application state: current index, round history rebuild,
// tournament-score reduction, and what they show through the handicap displays.
#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "handicap/index_rules.h"
#include "handicap/round_rules.h"
#include "model/app_state.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

double Ole(int y, int m, int d)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d)));
}

// Records what the procedures show.
struct RecordingDisplay : HandicapDisplay {
    std::optional<QString> indexText;
    std::optional<uint32_t> indexColour, tournamentColour, courseHandicapColour;
    int textWrites = 0;
    void SetIndexLabelText(const QString &t) override
    {
        indexText = t;
        ++textWrites;
    }
    void SetIndexLabelColour(uint32_t c) override { indexColour = c; }
    void SetTournamentLabelColour(uint32_t c) override { tournamentColour = c; }
    void SetCourseHandicapColour(uint32_t c) override { courseHandicapColour = c; }
};

// A round of 90 strokes, 5 on every par-4 hole (so no ESC limit ever removes a stroke), whose
// rating is chosen so that its differential at SLOPE 113 is `tenths`.
RoundRecord Round(double date, int tenths, bool tournament = false)
{
    RoundRecord r;
    r.Date = TaggedValue::Date(date);
    for (int g = 1; g <= 19; ++g) {
        if (g == 10)
            continue;
        r.Par[g] = 4;
        r.Strokes[g] = 5;
        r.Srp[g - 1] = 1;
    }
    r.Strokes[10] = 45;
    r.TotalStrokes = 90;
    r.Slope = 113;
    r.Rating = float(900 - tenths) / 10.0f;
    r.Differential = float(tenths) / 10.0f;
    r.Tournament = tournament ? 1.0f : 0.0f;
    return r;
}

class HandicapProcedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        gEscOption = 1;
        gHandicapEnabled = 1;
        gGolferSexCode = kSexMale;
        gHolesMode = 18;
        SetHandicapDisplay(&display);
    }
    void TearDown() override { ResetAppState(); }

    // Rounds one day apart from 1 January 2003, with these differentials (tenths); the rounds
    // at the positions in `tournaments` (1-based) are tournament rounds.
    void SetRounds(const std::vector<int> &tenths, const std::vector<int> &tournaments = {})
    {
        gRounds.Redim(int(tenths.size()) + 2);
        for (size_t i = 0; i < tenths.size(); ++i) {
            bool t = std::find(tournaments.begin(), tournaments.end(), int(i + 1)) != tournaments.end();
            gRounds[int(i + 1)] = Round(Ole(2003, 1, 1) + double(i), tenths[i], t);
        }
        gRoundCount = int16_t(tenths.size());
    }
    std::vector<float> Best() const { return gBestDifferentials.vec(); }

    RecordingDisplay display;
};

constexpr int X = 50000; // tenths of the no-differential marker

} // namespace

TEST_F(HandicapProcedures, FewerThanFiveRounds)
{
    // 18-hole man, no rounds, features on: starting value, label untouched.
    display.indexText = QStringLiteral("old");
    CalcHandicapIndex18();
    EXPECT_EQ(gHandicapIndex.toDouble(), 36.4);
    EXPECT_EQ(display.indexText, QStringLiteral("old"));
    // Features off: the label is emptied.
    gHandicapEnabled = 0;
    CalcHandicapIndex18();
    EXPECT_EQ(display.indexText, QString());
    // A woman: 40.4; an unknown sex keeps the index.
    gGolferSexCode = kSexFemale;
    CalcHandicapIndex18();
    EXPECT_EQ(gHandicapIndex.toDouble(), 40.4);
    gGolferSexCode = 0;
    gHandicapIndex = 12.5;
    CalcHandicapIndex18();
    EXPECT_EQ(gHandicapIndex.toDouble(), 12.5);
    // 9-hole woman with four rounds: 3000, label "" even with features on, course handicap grey.
    gGolferSexCode = kSexFemale;
    gHandicapEnabled = 1;
    gHolesMode = 9;
    SetRounds({100, 120, 140, 160});
    display.indexText = QStringLiteral("old");
    CalcHandicapIndex9();
    EXPECT_EQ(gHandicapIndex.toDouble(), 3000);
    EXPECT_EQ(display.indexText, QString());
    EXPECT_EQ(display.courseHandicapColour, kHandicapGrey);
    EXPECT_EQ(gBestDifferentialCount.toInt(), 0);
}

TEST_F(HandicapProcedures, IndexFromTheBestDifferentials)
{
    struct Case {
        const char *name;
        std::vector<int> tenths;
        bool eighteen;
        int sex;
        int expectedTenths;
        std::vector<float> best;
        const char *label;
    } cases[] = {
        {"five rounds", {100, 120, 140, 160, 180}, true, 2, 96, {10.0f}, " 9.6"},
        {"7.5 gives 7.2", {200, 75, 200, 200, 200}, true, 2, 72, {7.5f}, " 7.2"},
        {"15.0 gives 14.4", {150, 200, 200, 200, 200}, true, 2, 144, {15.0f}, " 14.4"},
        {"plus index", {-14, 30, 30, 30, 30}, true, 2, -13, {-1.4f}, "+ 1.3"},
        {"man capped", {396, 400, 400, 400, 400}, true, 2, 364, {39.6f}, " 36.4"},
        {"woman capped", {428, 430, 430, 430, 430}, true, 3, 404, {42.8f}, " 40.4"},
        {"9-hole man not capped", {396, 400, 400, 400, 400}, false, 2, 380, {39.6f}, " 38.0J"},
        {"9-hole man 18.2", {190, 200, 200, 200, 200}, false, 2, 182, {19.0f}, " 18.2N"},
        {"9-hole man 18.3", {191, 200, 200, 200, 200}, false, 2, 183, {19.1f}, " 18.3J"},
        {"9-hole woman 20.2", {211, 220, 220, 220, 220}, false, 3, 202, {21.1f}, " 20.2N"},
        {"9-hole plus index", {-14, 30, 30, 30, 30}, false, 2, -13, {-1.4f}, "+ 1.3N"},
        {"E = 7, two best", {200, 195, 190, 200, 200, 200, 200}, true, 2, 184, {19.0f, 19.5f}, " 18.4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppState();
        gHandicapEnabled = 1;
        gGolferSexCode = int16_t(c.sex);
        gHolesMode = c.eighteen ? 18 : 9;
        SetRounds(c.tenths);
        c.eighteen ? CalcHandicapIndex18() : CalcHandicapIndex9();
        EXPECT_FLOAT_EQ(float(gHandicapIndex.toDouble()), float(c.expectedTenths) / 10.0f);
        EXPECT_EQ(Best(), c.best);
        EXPECT_EQ(gBestDifferentialCount.toInt(), int(c.best.size()));
        EXPECT_TRUE(gIndexDifferentials.empty());
        EXPECT_EQ(display.indexText, QString::fromLatin1(c.label));
        EXPECT_EQ(display.indexColour, kHandicapBlack);
    }
}

TEST_F(HandicapProcedures, IndexWindowSkipsRoundsWithoutADifferential)
{
    // 25 rounds, the three newest without a differential: the window holds rounds 3 to 22.
    std::vector<int> t;
    for (int i = 1; i <= 25; ++i)
        t.push_back(i <= 22 ? 100 + 10 * i : X);
    SetRounds(t);
    CalcHandicapIndex18();
    ASSERT_EQ(gBestDifferentialCount.toInt(), 10);
    EXPECT_EQ(Best().front(), 13.0f); // round 3
    EXPECT_EQ(Best().back(), 22.0f);  // round 12
    // 30 rounds of which 12 have a differential: all 12 count, N = 4.
    t.assign(30, X);
    for (int i = 0; i < 12; ++i)
        t[size_t(2 * i)] = 300 - 10 * i;
    SetRounds(t);
    CalcHandicapIndex18();
    EXPECT_EQ(gBestDifferentialCount.toInt(), 4);
    EXPECT_EQ(Best(), (std::vector<float>{19.0f, 20.0f, 21.0f, 22.0f}));
    // Five or more rounds, none with a differential: only the count changes.
    SetRounds({X, X, X, X, X, X});
    gHandicapIndex = 21.3f;
    display.indexText.reset();
    CalcHandicapIndex18();
    EXPECT_EQ(gBestDifferentialCount.toInt(), 0);
    EXPECT_EQ(gHandicapIndex.toDouble(), double(21.3f));
    EXPECT_FALSE(display.indexText);
}

TEST_F(HandicapProcedures, FeaturesOffStillComputeAndReduce)
{
    // 20 rounds; rounds 18 and 19 are tournament rounds far better than the index.
    std::vector<int> t(20, 200);
    t[17] = 40;
    t[18] = 50;
    SetRounds(t, {18, 19});
    gHandicapEnabled = 0;
    CalcHandicapIndex18();
    // Best 10 of 20: 4.0, 5.0 and eight 20.0 -> 16.9 x 0.96 = 16.2; difference 11.7, 2 scores -> 11.0.
    EXPECT_FLOAT_EQ(float(gHandicapIndex.toDouble()), 5.2f);
    EXPECT_EQ(gIndexFromTournaments, 1);
    EXPECT_EQ(gTournamentIndexText, QStringLiteral(" 5.2"));
    EXPECT_EQ(display.indexText, QString()); // the label stays empty
    EXPECT_EQ(display.indexColour, kHandicapLightRed);
}

TEST_F(HandicapProcedures, TournamentReductionOfTheCurrentIndex)
{
    struct Case {
        const char *name;
        float index;
        std::vector<int> tournamentTenths;
        std::optional<float> reduced;
        const char *text;
    } cases[] = {
        {"applied", 12.0f, {40, 50}, 5.8f, " 5.8"},
        {"gate 2.9", 12.0f, {40, 91}, std::nullopt, ""},
        {"band without reduction", 10.3f, {60, 70}, std::nullopt, ""},
        {"one tournament round", 12.0f, {40}, std::nullopt, ""},
        {"reduced to 0.0 is applied", 4.1f, {-20, -22}, 0.0f, " 0.0"},
        {"plus index", 2.0f, {-30, -50}, -2.1f, "+ 2.1"}, // difference 6.0, 2 scores: 4.1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Five ordinary rounds, then the tournament rounds, all within a month.
        std::vector<int> t(5, 200);
        std::vector<int> positions;
        for (int d : c.tournamentTenths) {
            t.push_back(d);
            positions.push_back(int(t.size()));
        }
        SetRounds(t, positions);
        gHandicapIndex = c.index;
        gTournamentIndexText = QStringLiteral("");
        display = RecordingDisplay();
        ApplyTournamentReduction();
        EXPECT_EQ(gIndexFromTournaments, c.reduced ? 1 : 0);
        EXPECT_EQ(float(gHandicapIndex.toDouble()), c.reduced.value_or(c.index));
        EXPECT_EQ(gTournamentIndexText, QString::fromLatin1(c.text));
        EXPECT_EQ(display.indexColour, c.reduced ? kHandicapLightRed : kHandicapBlack);
        EXPECT_EQ(display.tournamentColour, c.reduced ? kHandicapLightRed : kHandicapBlack);
        EXPECT_EQ(display.indexText, c.reduced ? std::optional<QString>(QString::fromLatin1(c.text)) : std::nullopt);
        EXPECT_EQ(gLoopIndex, 0);
    }
}

TEST_F(HandicapProcedures, TournamentRoundsOlderThanTwelveMonths)
{
    // Newest round 5 May 2001, more than 20 rounds within its year so that only the twelve
    // months count: a tournament round of 6 May 2000 counts, one of 5 May 2000 does not.
    auto build = [&](double oldDate) {
        gRounds.Redim(30);
        gRounds[1] = Round(oldDate, 40, true);
        for (int i = 2; i <= 22; ++i)
            gRounds[i] = Round(Ole(2001, 4, 1) + i, 200);
        gRounds[23] = Round(Ole(2001, 5, 5), 50, true);
        gRoundCount = 23;
        gHandicapIndex = 12.0f;
        ApplyTournamentReduction();
    };
    build(Ole(2000, 5, 6));
    EXPECT_EQ(gIndexFromTournaments, 1);
    EXPECT_FLOAT_EQ(float(gHandicapIndex.toDouble()), 5.8f);
    build(Ole(2000, 5, 5));
    EXPECT_EQ(gIndexFromTournaments, 0);
}

TEST_F(HandicapProcedures, ReductionOfOneRoundLooksOnlyAtEarlierRounds)
{
    // Round 6 considers rounds 1 to 5: round 6's own tournament score does not count.
    SetRounds({200, 200, 200, 40, 200, 50}, {4, 6});
    gRounds[6].IndexAtRound = 12.0f;
    ApplyTournamentReductionForRound(6);
    EXPECT_EQ(gRounds[6].IndexAtRound, 12.0f);
    // Round 7 sees both.
    gRounds.Redim(9);
    SetRounds({200, 200, 200, 40, 200, 50, 200}, {4, 6});
    gRounds[7].IndexAtRound = 12.0f;
    ApplyTournamentReductionForRound(7);
    EXPECT_EQ(gRounds[7].IndexAtRound, 5.8f);
    EXPECT_EQ(gIndexFromTournaments, 0); // left alone
    // Outside the array: nothing happens.
    ApplyTournamentReductionForRound(0);
    ApplyTournamentReductionForRound(100);
}

TEST_F(HandicapProcedures, LookupsRoundTheDifferenceAndTellZeroFromNone)
{
    gHandicapIndex = 12.3f;
    float d = 4.45f;
    EXPECT_TRUE(LookupTournamentReduction(d, 2));
    EXPECT_EQ(d, 4.5f);
    EXPECT_EQ(gTournamentReducedIndex, 10.5f);
    d = 3.9f;
    EXPECT_FALSE(LookupTournamentReduction(d, 40));
    EXPECT_EQ(gTournamentReducedIndex, 0.0f);
    SetRounds({200, 200, 200, 200, 200});
    gRounds[2].IndexAtRound = 4.1f;
    d = 6.2f;
    EXPECT_TRUE(LookupTournamentReductionForRound(d, 2, 2));
    EXPECT_EQ(gTournamentReducedIndex, 0.0f);
    EXPECT_FALSE(LookupTournamentReductionForRound(d, 2, 99));
}

TEST_F(HandicapProcedures, RebuildOfTwentyFiveRoundsWorkedByHand)
{
    const std::vector<int> d = {200, 140, 180, 160, 220, 150, 170, 130, 190, 210, 120, 240, 160,
                                110, 230, 180, 100, 250, 140, 200, 130, 190, 170, 220, 150};
    SetRounds(d);
    // Damage the computed fields: the rebuild recomputes them all.
    for (int i = 1; i <= 25; ++i) {
        gRounds[i].Differential = 5000;
        gRounds[i].IndexAtRound = 99;
        gRounds[i].CourseHandicap = -7;
    }
    display.indexText = QStringLiteral("old");
    RebuildRoundHistory18();
    EXPECT_EQ(display.indexText, QString());
    EXPECT_EQ(gCourseHoles, 18);
    // Index at each round: 0.96 x the mean of the N best of the (at most) 20 rounds before it,
    // cut to tenths. Rounds 6-7: N = 1 (14.0); 8: best 14, 15; 9: 13, 14; 10-11: 13, 14, 15;
    // 12-13: 12-15; 14: 12-16; 15: 11-15; 16-17: 11-16; 18: 10-16; 19: 10-16, 16 (107 / 8);
    // 20: 121 / 9; 21: 138 / 10; 22 (rounds 2-21): 134; 23: 137; 24: 137; 25 (rounds 5-24): 138.
    const float index[] = {36.4f, 36.4f, 36.4f, 36.4f, 36.4f, 13.4f, 13.4f, 13.9f, 12.9f, 13.4f, 13.4f, 12.9f, 12.9f,
                           13.4f, 12.4f, 12.9f, 12.9f, 12.4f, 12.8f, 12.9f, 13.2f, 12.8f, 13.1f, 13.1f, 13.2f};
    const float handicap[] = {36, 36, 36, 36, 36, 13, 13, 14, 13, 13, 13, 13, 13,
                              13, 12, 13, 13, 12, 13, 13, 13, 13, 13, 13, 13};
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gRounds[i].IndexAtRound, index[i - 1]);
        EXPECT_EQ(gRounds[i].CourseHandicap, handicap[i - 1]);
        EXPECT_EQ(gRounds[i].Differential, float(d[size_t(i - 1)]) / 10.0f);
    }
    EXPECT_TRUE(gIndexDifferentials.empty());
    // The current index: rounds 6-25, best ten sum 136 -> 13.056 -> 13.0.
    CalcHandicapIndex18();
    EXPECT_EQ(float(gHandicapIndex.toDouble()), 13.0f);
    EXPECT_EQ(display.indexText, QStringLiteral(" 13.0"));

    // Deleting the oldest round: the new first five get the starting index.
    for (int i = 1; i < 25; ++i)
        gRounds[i] = gRounds[i + 1];
    gRoundCount = 24;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[5].IndexAtRound, 36.4f);
    EXPECT_EQ(gRounds[6].IndexAtRound, 13.4f); // best of 14, 18, 16, 22, 15
}

TEST_F(HandicapProcedures, RebuildAppliesTheReductionRoundByRound)
{
    std::vector<int> t(21, 200);
    t[17] = 40;
    t[18] = 50;
    SetRounds(t, {18, 19});
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[18].IndexAtRound, 19.2f); // 20.0 x 0.96, no tournament round before it
    EXPECT_EQ(gRounds[19].IndexAtRound, 17.2f); // one tournament round before it: no reduction
    EXPECT_EQ(gRounds[20].IndexAtRound, 5.4f);  // 15.8, difference 11.3, 2 scores: 10.4
    EXPECT_EQ(gRounds[21].IndexAtRound, 5.2f);  // 16.2, difference 11.7: 11.0
    EXPECT_EQ(gRounds[21].CourseHandicap, 5.0f);
    EXPECT_EQ(gIndexFromTournaments, 0); // only the current index sets the flag

    // The same history with its dates out of order, whose tournament rounds are then walked afresh for every round,
    // agrees.
    std::vector<float> sorted;
    for (int i = 1; i <= 21; ++i)
        sorted.push_back(gRounds[i].IndexAtRound);
    gRounds[1].Date = TaggedValue::Date(Ole(2003, 1, 10)); // round 1 now dated after rounds 2-9
    RebuildRoundHistory18();
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(gRounds[i].IndexAtRound, sorted[size_t(i - 1)]) << i;
}

TEST_F(HandicapProcedures, RebuildStartingValuesAndCaps)
{
    // Three rounds of an 18-hole man: 36.4 and, at SLOPE 113, course handicap 36.
    SetRounds({200, 210, 220});
    RebuildRoundHistory18();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(gRounds[i].IndexAtRound, 36.4f);
        EXPECT_EQ(gRounds[i].CourseHandicap, 36.0f);
    }
    // First five 20, 14, 18, 16, 22: round 6 gets 13.4.
    SetRounds({200, 140, 180, 160, 220, 150});
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[6].IndexAtRound, 13.4f);
    // A woman whose computed index is 41.0 gets 40.4.
    gGolferSexCode = kSexFemale;
    SetRounds({428, 430, 430, 430, 430, 300});
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[1].IndexAtRound, 40.4f);
    EXPECT_EQ(gRounds[6].IndexAtRound, 40.4f);
    // A 9-hole golfer: 3000 for the first five (course handicap 3000 at 113, M = 10), no cap later.
    gHolesMode = 9;
    gCourseHoles = 0;
    RebuildRoundHistory9();
    EXPECT_EQ(gRounds[5].IndexAtRound, 3000.0f);
    EXPECT_EQ(gRounds[5].CourseHandicap, 3000.0f);
    EXPECT_EQ(gRounds[6].IndexAtRound, 41.0f);
    EXPECT_EQ(gCourseHoles, 0);
    // Unknown sex: the stored starting values stay.
    gGolferSexCode = 0;
    SetRounds({200, 200});
    gRounds[1].IndexAtRound = 17.5f;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[1].IndexAtRound, 17.5f);
    // No rounds: nothing is touched, the label neither.
    SetRounds({});
    display.indexText.reset();
    RebuildRoundHistory18();
    EXPECT_FALSE(display.indexText);
}

TEST_F(HandicapProcedures, RebuildRoundFigures)
{
    SetRounds({200, 200, 200});
    // 77 / 71.7 / 106: exactly 5.65, stored as 5.6 as the card shows it.
    gRounds[1].TotalStrokes = 77;
    gRounds[1].Rating = 71.7f;
    gRounds[1].Slope = 106;
    // 85 / 71.3 / 130: 11.9.
    gRounds[2].TotalStrokes = 85;
    gRounds[2].Rating = 71.3f;
    gRounds[2].Slope = 130;
    // SLOPE 0: course handicap 0, the stored differential stays.
    gRounds[3].Slope = 0;
    gRounds[3].Differential = 7.7f;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[1].Differential, 5.6f);
    EXPECT_EQ(gRounds[2].Differential, 11.9f);
    EXPECT_EQ(gRounds[2].CourseHandicap, 42.0f); // 36.4 x 130 / 113 = 41.88
    EXPECT_EQ(gRounds[3].CourseHandicap, 0.0f);
    EXPECT_EQ(gRounds[3].Differential, 7.7f);

    // ESC on the stored holes: a later round with a low index plays under the par + 2 rule
    // (its scores relative to par over 2 are cut), a higher one by the strokes limit.
    SetRounds({200, 200, 200, 200, 200, 200});
    RoundRecord &r = gRounds[6];
    r.Strokes[1] = 9;
    r.Srp[0] = 5; // 9 on a par 4
    r.Strokes[11] = 8;
    r.Srp[10] = 4; // 8 on a par 4 (hole 10)
    r.TotalStrokes = 97;
    RebuildRoundHistory18(); // index 19.2 -> course handicap 19 -> M = 7: 2 + 1 removed
    EXPECT_EQ(r.CourseHandicap, 19.0f);
    EXPECT_EQ(r.Differential, float(94 - 70) / 1.0f); // A 94, rating 70.0 (90 - 20.0)
    for (int i = 1; i <= 5; ++i)
        gRounds[i].Rating = 85.0f; // differentials 5.0 -> index 4.8 -> par + 2
    RebuildRoundHistory18();
    EXPECT_EQ(r.IndexAtRound, 4.8f);
    EXPECT_EQ(r.Differential, float(97 - 5 - 70)); // r 5 -> 3 removed, r 4 -> 2 removed
}

TEST_F(HandicapProcedures, DamagedFiguresAreSkippedNotTrusted)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<int> t(25, 200);
    SetRounds(t, {7, 8, 9});
    gRounds[3].Rating = nan; // no differential can be computed: the stored one stays
    gRounds[3].Differential = 20.0f;
    gRounds[4].Slope = inf; // no course handicap, no differential
    gRounds[8].Date = TaggedValue::Date(std::numeric_limits<double>::quiet_NaN());
    gRounds[9].Differential = nan;
    gRounds[9].Rating = 1e30f;
    gRounds[12].TotalStrokes = 32767; // differential beyond 16 bits of tenths at SLOPE 55
    gRounds[12].Slope = 55;
    gRounds[12].Differential = 3.0f;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[3].Differential, 20.0f);
    EXPECT_EQ(gRounds[12].Differential, 3.0f);
    EXPECT_EQ(gRounds[25].Differential, 20.0f);
    CalcHandicapIndex18();
    ApplyTournamentReduction();
    EXPECT_TRUE(IndexFigure(gHandicapIndex).has_value());
    // An index held as a whole number or a text reads as its decimal.
    EXPECT_EQ(IndexFigure(TaggedValue(3000)), handicap::Fixed::Whole(3000));
    EXPECT_EQ(IndexFigure(TaggedValue("12.3")), handicap::Fixed::Tenths(123));
    EXPECT_EQ(IndexFigure(TaggedValue()), handicap::Fixed{});
}

// A stored differential is the decimal its Single stands for: 1.2499999 stays below 1.25, so 0.96 of it is
// 1.19999990 and the index 1.1 (read as 1.25 it would be 1.2). Nor does the binary value of a Single cost a tenth:
// 7.5 gives 7.2 and 15.0 gives 14.4.
TEST_F(HandicapProcedures, StoredDifferentialsReadAsTheirDecimals)
{
    struct Case {
        float best;
        float index;
    } cases[] = {
        {1.2499999f, 1.1f}, {1.25f, 1.2f}, {1.2500001f, 1.2f}, {7.5f, 7.2f}, {15.0f, 14.4f}, {-1.4f, -1.3f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.best);
        SetRounds({200, 200, 200, 200, 200, 200});
        for (int i = 1; i <= 5; ++i)
            gRounds[i].Slope = 0; // their stored differentials stand
        gRounds[3].Differential = c.best;
        RebuildRoundHistory18();
        EXPECT_EQ(gRounds[3].Differential, c.best);
        EXPECT_EQ(gRounds[6].IndexAtRound, c.index); // the best one of five
        CalcHandicapIndex18();
        EXPECT_EQ(float(gHandicapIndex.toDouble()), c.index); // the best one of six
    }
}

TEST_F(HandicapProcedures, RebuildReadsADamagedDifferentialWithAnExponent)
{
    // Round 2 keeps a differential of 100000 (its SLOPE of 0 stops the recomputation), whose
    // shortest text is "1e+05": the rounds after it still get their index.
    SetRounds({200, 200, 200, 200, 200, 200, 200});
    gRounds[2].Slope = 0;
    gRounds[2].Differential = 1.0e5f;
    for (int i = 1; i <= 7; ++i)
        gRounds[i].IndexAtRound = 99;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[2].Differential, 1.0e5f);
    EXPECT_EQ(gRounds[6].IndexAtRound, 19.2f);
    EXPECT_EQ(gRounds[7].IndexAtRound, 19.2f);
}

// A damaged file may hold an index whose course handicap reaches the ends of 16 bits: at a SLOPE of 1130, -3276.8
// gives -32768, which counts like any other course handicap (the par + 2 rule), 3276.7 gives 32767 (10 a hole).
// 3276.8 gives 32768, beyond 16 bits: the stored course handicap stands, and one that is itself beyond 16 bits
// gives neither ESC nor a differential. Round 1 of a golfer whose sex is not known keeps its stored index; its hole 1 is a 7 on a
// par 4, which the par + 2 rule cuts by one stroke: 91 / 72.0 / 1130 gives 1.9, 92 gives 2.0.
TEST_F(HandicapProcedures, RebuildTakesEveryCourseHandicapOf16Bits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float index, storedHandicap;
        float handicap, differential;
        const char *what;
    } cases[] = {
        {-3276.8f, 0, -32768, 1.9f, "the lowest: par + 2 rule"},
        {3276.7f, 0, 32767, 2.0f, "the highest: 10 a hole"},
        {3276.8f, 40000, 40000, 5000, "beyond: the stored one stands, nothing worked out"},
        {nan, -32768.5f, -32768.5f, 1.9f, "a stored one that rounds to the lowest, half to even"},
        {nan, 32767.5f, 32767.5f, 5000, "a stored one that rounds beyond, half to even"},
    };
    gGolferSexCode = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetRounds({X});
        RoundRecord &r = gRounds[1];
        r.Strokes[1] = 7;
        r.Srp[0] = 3;
        r.TotalStrokes = 92;
        r.Rating = 72.0f;
        r.Slope = 1130;
        r.IndexAtRound = c.index;
        r.CourseHandicap = c.storedHandicap;
        RebuildRoundHistory18();
        EXPECT_EQ(r.CourseHandicap, c.handicap);
        EXPECT_EQ(r.Differential, c.differential);
    }
}

TEST_F(HandicapProcedures, NineHoleRebuildTakesTheNineHoleEscTableForLaterRounds)
{
    // Round 6 has 8, 9 and 10 strokes on three par-4 holes (5 on the others, gross 102, rating
    // 70.0). Its index comes from the five rounds before it; at SLOPE 113 the course handicap
    // is that index rounded. The 9-hole table removes: par + 2 rule 9, M = 7 6, M = 8 3, M = 9 1,
    // M = 10 nothing; the 18-hole table would give par + 2 up to 9 and 7 from 10 to 19.
    struct Case {
        int first;      // differential of rounds 1-5, tenths
        float index;    // index at round 6
        float handicap; // its course handicap
        float differential;
    } cases[] = {
        {42, 4.0f, 4, 23.0f},    // par + 2
        {53, 5.0f, 5, 26.0f},    // M = 7 (18 holes: par + 2, 23.0)
        {125, 12.0f, 12, 29.0f}, // M = 8 (18 holes: 7, 26.0)
        {198, 19.0f, 19, 31.0f}, // M = 9 (18 holes: 7, 26.0)
        {209, 20.0f, 20, 32.0f}, // M = 10 (18 holes: 8, 29.0)
    };
    gHolesMode = 9;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        SetRounds({c.first, c.first, c.first, c.first, c.first, 200});
        RoundRecord &r = gRounds[6];
        r.Strokes[1] = 8;
        r.Srp[0] = 4;
        r.Strokes[2] = 9;
        r.Srp[1] = 5;
        r.Strokes[11] = 10;
        r.Srp[10] = 6;
        r.TotalStrokes = 102;
        RebuildRoundHistory9();
        EXPECT_EQ(gRounds[5].CourseHandicap, 3000.0f); // no index yet: M = 10, nothing removed
        EXPECT_EQ(gRounds[5].Differential, float(c.first) / 10.0f);
        EXPECT_EQ(r.IndexAtRound, c.index);
        EXPECT_EQ(r.CourseHandicap, c.handicap);
        EXPECT_EQ(r.Differential, c.differential);
    }
}

TEST_F(HandicapProcedures, RebuildCapsTheIndexBeforeTheReduction)
{
    // Round 21 of a man: the best ten of rounds 1-20 (two tournament rounds of 20.0 and eight of
    // 45.0) give 38.4, capped to 36.4; the reduction then starts from 36.4: difference 16.4,
    // 2 scores, 13.7 off: 22.7. (Reducing 38.4 first would give 24.7, under the cap.)
    std::vector<int> t(21, 450);
    t[9] = 200;
    t[14] = 200;
    SetRounds(t, {10, 15});
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[21].IndexAtRound, 22.7f);
    EXPECT_EQ(gRounds[21].CourseHandicap, 23.0f);
}

TEST_F(HandicapProcedures, TournamentRoundsWithoutADifferentialStillCount)
{
    // The current index 12.0 with tournament differentials 4.0, 5.0 and the marker 5000: three
    // scores, difference 7.5, 5.7 off: 6.3 (with two scores it would be 6.2 off: 5.8).
    SetRounds({200, 200, 200, 200, 200, 40, 50, X}, {6, 7, 8});
    gHandicapIndex = 12.0f;
    ApplyTournamentReduction();
    EXPECT_EQ(gIndexFromTournaments, 1);
    EXPECT_EQ(float(gHandicapIndex.toDouble()), 6.3f);

    // In the rebuild: round 3 is a tournament round that keeps the marker (SLOPE 0). Round 21's
    // index is 16.2 (best ten of 20: 4.0, 5.0 and eight 20.0); three scores, difference 11.7,
    // 10.8 off: 5.4 (two scores: 11.0 off, 5.2).
    std::vector<int> t(21, 200);
    t[2] = X;
    t[17] = 40;
    t[18] = 50;
    SetRounds(t, {3, 18, 19});
    gRounds[3].Slope = 0;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[3].Differential, 5000.0f);
    EXPECT_EQ(gRounds[21].IndexAtRound, 5.4f);
}

TEST_F(HandicapProcedures, RebuildWindowCountsRoundsWithoutADifferential)
{
    // Round 3 keeps the marker 5000 (SLOPE 0). Round 8's window, rounds 1-7, holds seven
    // differentials with the marker, so the two best count: (15.0 + 16.0) / 2 x 0.96 = 14.8
    // (without the marker six would give one: 14.4).
    SetRounds({200, 150, X, 180, 160, 170, 190, 200});
    gRounds[3].Slope = 0;
    RebuildRoundHistory18();
    EXPECT_EQ(gRounds[3].Differential, 5000.0f);
    EXPECT_EQ(gRounds[7].IndexAtRound, 14.4f);
    EXPECT_EQ(gRounds[8].IndexAtRound, 14.8f);
}

TEST_F(HandicapProcedures, RebuildKeepsTheStoredIndexFromAFactorOf400)
{
    // Rounds 1-10 keep their stored differentials (SLOPE 0); the best three of them average to
    // 416.666.., whose 0.96 is exactly 400: round 11 keeps its stored index 510.0 and gets no
    // reduction, although rounds 9 and 10 are tournament rounds of 500.0 (difference 10.0,
    // 2 scores: 9.2 off). A tenth less in the best three gives 399.968: the index is stored
    // (and capped to 36.4).
    struct Case {
        int third; // tenths of the third best
        float index;
    } cases[] = {{4167, 510.0f}, {4166, 36.4f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.third);
        SetRounds({4166, 5000, 4167, 5000, c.third, 5000, 5000, 5000, 5000, 5000, 200}, {9, 10});
        for (int i = 1; i <= 10; ++i)
            gRounds[i].Slope = 0;
        gRounds[11].IndexAtRound = 510.0f;
        RebuildRoundHistory18();
        EXPECT_EQ(gRounds[11].IndexAtRound, c.index);
        EXPECT_EQ(gRounds[11].CourseHandicap, std::round(c.index));
    }
}

TEST_F(HandicapProcedures, TwentyRoundRuleBoundary)
{
    // 25 rounds up to 1 June 2003 (d). Tournament rounds: 5 and 6 (5.0 each) and 25 (4.0).
    // Rounds 6-25 are the last 20 (F = 6); rounds 7-24 lie in the last month, rounds 1-4 two
    // years back. The twelve months start on d - 364.
    //  - round 6 on d - 364: the 20 rounds span 364 days, the twelve months stand;
    //  - round 6 on d - 365: they span more, the tournament rounds among them count.
    // Index 12.0, best two 4.0 and 5.0 (difference 7.5): 2 scores 5.8, 3 scores 6.3.
    const double d = Ole(2003, 6, 1);
    struct Case {
        int back5, back6; // days before d
        float reduced;
        const char *what;
    } cases[] = {
        {365, 364, 5.8f, "twelve months: 6 and 25"},
        {364, 364, 6.3f, "twelve months: 5, 6 and 25"},
        {366, 365, 5.8f, "twenty rounds: 6 and 25, not 5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        gRounds.Redim(28);
        for (int i = 1; i <= 4; ++i)
            gRounds[i] = Round(d - 800 + i, 200);
        gRounds[5] = Round(d - c.back5, 50, true);
        gRounds[6] = Round(d - c.back6, 50, true);
        for (int i = 7; i <= 24; ++i)
            gRounds[i] = Round(d - 30 + i, 200);
        gRounds[25] = Round(d, 40, true);
        gRoundCount = 25;
        gHandicapIndex = 12.0f;
        ApplyTournamentReduction(); // considers rounds 1-25
        EXPECT_EQ(float(gHandicapIndex.toDouble()), c.reduced);
        // A round 26 on the same day considers the same rounds 1-25.
        gRounds[26] = Round(d, 200);
        gRounds[26].IndexAtRound = 12.0f;
        ApplyTournamentReductionForRound(26);
        EXPECT_EQ(gRounds[26].IndexAtRound, c.reduced);
    }
}

namespace {

// The rebuild worked round by round from the rules themselves: the window of the 20 rounds before each
// round sorted anew, the reduction through the procedure that walks the earlier rounds, the round's
// figures through the round rules.
void RebuildRoundByRound(handicap::HolesType type)
{
    using namespace handicap;
    const bool eighteen = type == HolesType::Eighteen;
    for (int i = 1; i <= gRoundCount; ++i) {
        RoundRecord &r = gRounds[i];
        if (i <= kRoundsForIndex) {
            if (eighteen && (gGolferSexCode == kSexMale || gGolferSexCode == kSexFemale))
                r.IndexAtRound = gGolferSexCode == kSexMale ? 36.4f : 40.4f;
            else if (!eighteen && (gGolferSexCode == kSexMale || gGolferSexCode == kSexFemale))
                r.IndexAtRound = float(kNoNineHoleIndex);
        } else {
            std::vector<Fixed> window;
            bool readable = true;
            for (int j = std::max(1, i - 20); j < i; ++j) {
                const auto f = FromSingle(gRounds[j].Differential);
                readable = readable && f.has_value();
                if (f)
                    window.push_back(*f);
            }
            std::sort(window.begin(), window.end());
            window.resize(size_t(BestDifferentialCount(std::min(i - 1, 20))));
            if (readable && IndexFactorBelow400(window)) {
                int64_t tenths = IndexTenthsFromBest(window);
                if (eighteen)
                    tenths = CapIndexTenths(tenths, gGolferSexCode);
                r.IndexAtRound = TenthsToSingle(tenths);
                if (eighteen)
                    ApplyTournamentReductionForRound(i);
            }
        }
        if (const auto c = CourseHandicap(r.IndexAtRound, r.Slope))
            r.CourseHandicap = float(*c);
        // The course handicap the record holds as a 16-bit integer: the nearest whole number, halves to even. Beyond
        // -32768 to 32767 there is none, and neither ESC nor the differential is worked out.
        const double courseHandicap = std::nearbyint(double(r.CourseHandicap));
        if (!(courseHandicap >= -32768.0 && courseHandicap <= 32767.0))
            continue;
        std::array<int16_t, 19> holes{};
        for (int g = 0, k = 0; g <= 19; ++g)
            if (g != 10)
                holes[size_t(k++)] = r.Strokes[g];
        RoundFiguresInput in;
        in.type = type;
        in.escOption = gEscOption;
        in.courseHandicap = int(courseHandicap);
        in.strokes = holes;
        in.scoreToPar = std::span<const int16_t>(r.Srp.data(), r.Srp.Count);
        in.gross = r.TotalStrokes;
        in.rating = FromSingle(r.Rating);
        in.slope = FromSingle(r.Slope);
        if (const auto d = ComputeRoundFigures(in).differentialTenths)
            r.Differential = TenthsToSingle(*d);
    }
}

// A random history: dates in order with rounds on the same day, many tournament rounds (some much
// better than the rest), and now and then a damaged figure or a date out of order.
void RandomHistory(std::mt19937 &rng, int count)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto oneIn = [&rng](unsigned n) { return rng() % n == 0; };
    gRounds.Redim(count + 2);
    double date = Ole(1998, 1, 1);
    for (int i = 1; i <= count; ++i) {
        RoundRecord r;
        date += double(rng() % 4);
        r.Date = TaggedValue::Date(oneIn(150) ? date - 500 : date);
        r.Tournament = oneIn(3) ? 1.0f : 0.0f;
        const bool good = r.Tournament > 0 && oneIn(2);
        int total = 0;
        for (int g = 0; g <= 19; ++g) {
            if (g == 0 || g == 10)
                continue;
            const int par = 3 + int(rng() % 3);
            const int strokes = good ? par - 1 + int(rng() % 2) : par - 1 + int(rng() % 6);
            r.Strokes[g] = int16_t(strokes);
            r.Srp[g - 1] = int16_t(strokes - par);
            total += strokes;
        }
        r.TotalStrokes = int16_t(total - (oneIn(10) ? int(rng() % 40) : 0)); // a few holes not played
        r.Rating = float(600 + int(rng() % 200)) / 10.0f;
        r.Slope = float(55 + int(rng() % 101));
        r.Differential = float(int(rng() % 500) - 100) / 10.0f;
        r.IndexAtRound = float(int(rng() % 500)) / 10.0f;
        r.CourseHandicap = float(int(rng() % 50));
        const unsigned damage = rng() % 40;
        const bool spoilt = damage <= 2 || damage == 7; // the differential cannot be worked out: the stored one stands
        switch (damage) {
        case 0:
            r.Rating = nan;
            break;
        case 1:
            r.Slope = 0;
            break;
        case 2:
            r.Slope = nan;
            break;
        case 3:
            r.Differential = nan;
            break;
        case 4:
            r.Differential = 1e11f;
            break;
        case 5:
            r.Differential = -0.0f;
            break;
        case 6:
            r.IndexAtRound = nan;
            break;
        case 7:
            r.Rating = 1e20f;
            break;
        case 8:
            r.Slope = 0.5f;
            break; // course handicaps beyond 16 bits
        case 9:
            r.IndexAtRound = -3276.8f; // where the index stands, the lowest course handicap of 16 bits: -32768
            r.Slope = 1130;
            r.Differential = 5000;
            break;
        default:
            break;
        }
        // A stored differential that stands may be damaged too: no figure (not a number, too large, too tiny), or
        // a figure of many tenths, or not whole tenths.
        if (spoilt && oneIn(4)) {
            const float damaged[] = {nan, 1e11f, -3e15f, 1.5e-20f, 2e6f, 12.34f, -0.05f, 1.2499999f};
            r.Differential = damaged[rng() % std::size(damaged)];
        }
        gRounds[i] = r;
    }
    gRoundCount = int16_t(count);
}

uint32_t Bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}

} // namespace

// The rebuild in one linear pass gives every figure, to the bit, that working round by round from the
// rules gives, on random histories of both types and every sex code.
TEST_F(HandicapProcedures, RebuildMatchesTheRulesRoundByRound)
{
    std::mt19937 rng(14);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        const auto type = trial % 3 == 2 ? handicap::HolesType::Nine : handicap::HolesType::Eighteen;
        gGolferSexCode = int16_t(1 + trial % 3 + (trial % 7 == 0 ? 5 : 0));
        gEscOption = 1;
        RandomHistory(rng, 1 + int(rng() % 300));
        const OneBasedArray<RoundRecord> start = gRounds;

        gTournamentReducedIndex = 0;
        RebuildRoundByRound(type);
        const OneBasedArray<RoundRecord> expected = gRounds;
        const float expectedReduced = gTournamentReducedIndex;

        gRounds = start;
        gTournamentReducedIndex = 0;
        if (type == handicap::HolesType::Eighteen)
            RebuildRoundHistory18();
        else
            RebuildRoundHistory9();
        for (int i = 1; i <= gRoundCount; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(Bits(gRounds[i].IndexAtRound), Bits(expected[i].IndexAtRound));
            ASSERT_EQ(Bits(gRounds[i].CourseHandicap), Bits(expected[i].CourseHandicap));
            ASSERT_EQ(Bits(gRounds[i].Differential), Bits(expected[i].Differential));
        }
        EXPECT_EQ(Bits(gTournamentReducedIndex), Bits(expectedReduced));
    }
}
