/*
 * Builds round cards in memory, recalculates them and checks the texts, colours and numbers that
 * come out. Tests call difcal or difcal9 for a fixed card layout, RecalculateCard with a context
 * that carries the holes mode, or RecalculateCardFromState, which reads the shared globals and
 * stores its working values there. Because the card is changed in place, many tests first plant a
 * text or number that the recalculation must replace or must leave. The gate runs through it all:
 * adjusted gross, differential and net score are worked out once the 18 or nine holes of the round
 * have strokes.
 */
#include "round_card/card_figures.h"

#include "card_fixtures.h"
#include "model/app_state.h"

#include <gtest/gtest.h>

using namespace round_card;
using namespace card_fixtures;
using handicap::Fixed;

namespace {

// The defaults describe a golfer well past the first five rounds: 20 rounds stored, entry 10
// selected, handicap figures enabled. Tests about early rounds, no selection or disabled figures
// must override them, since low list indexes and counts change label colours, and -1 empties the
// course handicap of a stored round.
CardContext Context(int mode, Fixed index, int listIndex = 10, int holesMode = 18)
{
    CardContext ctx;
    ctx.formMode = mode;
    ctx.holesMode = holesMode;
    ctx.handicapIndex = index;
    ctx.roundCount = 20;
    ctx.handicapEnabled = 1;
    ctx.listIndex = listIndex;
    return ctx;
}

// Eighteen holes near par 4 with the given gross, the strokes above or below 72 spread one a hole (so no
// hole counts more than 7 and nothing is lost to ESC at course handicaps of 10 or more).
Holes StrokesForGross(int gross)
{
    Holes s{};
    s.fill(4);
    const int step = gross < 72 ? -1 : 1;
    // Strokes are dealt from hole 1 onwards. Gross 85 turns the first 13 fours into fives, 70
    // turns two into threes, and 91 needs 19 extra strokes, so the modulo wraps and hole 1 ends at
    // 6.
    for (int i = 0; i < std::abs(gross - 72); ++i)
        s[i % 18] += step;
    return s;
}
// Used as pars and as strokes. As pars it gives 72, the same base StrokesForGross starts from, and
// it has no par-3 hole.
constexpr Holes kAllFours = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

} // namespace

TEST(CardFigures, EmptyCardShowsZeroSumsAndNoHandicapFigures)
{
    // Both card layouts must agree on an empty card, apart from the fairway count checked at the
    // end of the loop.
    for (int holesMode : {18, 9}) {
        SCOPED_TRACE(holesMode);
        RoundCard card = CardWith(kPars18, Holes{});
        // These three texts are markers: after the recalculation they show whether a label was
        // rewritten or left as it stood. An empty label could not tell the two apart.
        card.PNLFHTOT = QStringLiteral("50.0");
        card.pnlns = QStringLiteral("80");
        card.fh.caption[kOut] = QStringLiteral("x");
        const CardFigures f = RecalculateCard(card, Context(kModeStoredRound, Fixed::Whole(10), 10, holesMode));

        // Out and In strokes are padded to two places while the total is not. Putts are padded in
        // all three sums, and SRP and greens in none.
        EXPECT_EQ(card.st[kOut], QStringLiteral(" 0"));
        EXPECT_EQ(card.st[kIn], QStringLiteral(" 0"));
        EXPECT_EQ(card.st[kTotal], QStringLiteral("0"));
        for (int g : {kOut, kIn, kTotal})
            EXPECT_EQ(card.putt[g], QStringLiteral(" 0"));
        for (int g : {kOut, kIn, kTotal}) {
            EXPECT_EQ(card.srp[g], QStringLiteral("0"));
            EXPECT_EQ(card.gr.caption[g], QStringLiteral("0"));
        }
        EXPECT_EQ(f.holesPlayed, 0);
        EXPECT_FALSE(f.gatePassed);
        EXPECT_EQ(card.pnldif, QString());
        EXPECT_EQ(card.pnlag, QString());
        EXPECT_EQ(card.pnlns, QStringLiteral("80")); // left as it was below the gate
        // With no holes played the putting average falls back to a plain "0", whereas the greens
        // percentage is emptied and the fairway percentage is not written at all. The three labels
        // each treat a zero divisor in their own way.
        EXPECT_EQ(card.PnlPutavg, QStringLiteral("0"));
        EXPECT_EQ(card.pnlgregtot, QString());
        EXPECT_EQ(card.PNLFHTOT, QStringLiteral("50.0")); // no hole to divide by: the percentage keeps its text
        // The 18-hole card counts the fairways (none); the 9-hole card only once hole 1 has strokes.
        EXPECT_EQ(card.fh.caption[kOut], holesMode == 18 ? QStringLiteral("0") : QStringLiteral("x"));
    }
}

TEST(CardFigures, SumTextsKeepTheirBlanks)
{
    // Front nine 4 + 5 = 9 strokes and 9 putts; back nine empty.
    RoundCard card = CardWith(kPars18, Holes{4, 5});
    // The same numbers serve as strokes and putts, so the one difference between the two totals is
    // the padding: "9" for strokes, " 9" for putts.
    SetPutts(card, Holes{4, 5});
    RecalculateCard(card, Context(kModeStoredRound, Fixed::Whole(10)));
    EXPECT_EQ(card.st[kOut], QStringLiteral(" 9"));
    EXPECT_EQ(card.st[kTotal], QStringLiteral("9"));
    EXPECT_EQ(card.putt[kOut], QStringLiteral(" 9"));
    EXPECT_EQ(card.putt[kTotal], QStringLiteral(" 9"));
    EXPECT_EQ(card.srp[kOut], QStringLiteral("1"));

    // The padding goes once a sum has two digits: 4 + 6 gives "10". Grid 12 is hole 11 on the back
    // nine, so In becomes 3, the total 13 and the putts 9 + 2 = 11. The SRP cells are not updated
    // here, so no SRP sum is checked afterwards.
    card.st[2] = QStringLiteral("6");
    card.putt[12] = QStringLiteral("2");
    card.st[12] = QStringLiteral("3");
    RecalculateCard(card, Context(kModeStoredRound, Fixed::Whole(10)));
    EXPECT_EQ(card.st[kOut], QStringLiteral("10"));
    EXPECT_EQ(card.st[kIn], QStringLiteral(" 3"));
    EXPECT_EQ(card.st[kTotal], QStringLiteral("13"));
    EXPECT_EQ(card.putt[kTotal], QStringLiteral("11"));
}

TEST(CardFigures, EighteenHoleCardOfTheWorkedExample)
{
    // A new round: the course handicap comes from the current index and the SLOPE typed; the net score
    // from the course handicap the card shows.
    struct Case {
        // First row: 15.3 * 128 / 113 = 17.33, so the course handicap is 17 and a hole counts 7 at
        // most. Taking off 3 strokes leaves 91, and (91 - 71.3) * 113 / 128 = 17.39, shown as
        // 17.4. At handicap 36 the maximum is 9, which the worst hole just reaches, so nothing is
        // removed.
        Fixed index;
        const char *slope;
        const char *shown;
        int courseHandicap;
        int escMax;
        int excess;
        const char *adjusted;
        const char *differential;
        const char *net;
    } cases[] = {
        {Fixed::Tenths(153), "128", " 17", 17, 7, 3, "91", "17.4", "77"}, // 8 -> 7 and 9 -> 7 remove 3
        {Fixed::Whole(5), "113", " 5", 5, 2, 3, "91", "19.7", "89"},      // par + 2: +3 -> +2, +4 -> +2
        {Fixed::Tenths(364), "113", " 36", 36, 9, 0, "94", "22.7", "58"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.differential);
        RoundCard card = CardWith(kPars18, kStrokes18, QStringLiteral("71.3"), QString::fromLatin1(c.slope));
        // The label has to be filled by hand because the net score is taken from its text, as in
        // 94 - 17 = 77. The recalculation stores the computed handicap in CardCourseHandicap
        // instead.
        card.pnlhandicap = QString::fromLatin1(c.shown);
        CardContext ctx = Context(kModeAddRound, c.index);
        const CardFigures f = difcal(card, ctx);
        // The sums are the same in all three cases: ESC lowers the adjusted gross and leaves the
        // strokes and SRP on the card as entered.
        EXPECT_EQ(card.st[kOut], QStringLiteral("46"));
        EXPECT_EQ(card.st[kIn], QStringLiteral("48"));
        EXPECT_EQ(card.st[kTotal], QStringLiteral("94"));
        EXPECT_EQ(card.srp[kOut], QStringLiteral("10"));
        EXPECT_EQ(card.srp[kIn], QStringLiteral("12"));
        EXPECT_EQ(card.srp[kTotal], QStringLiteral("22"));
        EXPECT_EQ(f.holesPlayed, 18);
        // A failed ASSERT returns from the whole test, so the cases after it do not run. The
        // figures checked below have no meaning on a card that missed the gate.
        ASSERT_TRUE(f.gatePassed);
        EXPECT_EQ(card.CardCourseHandicap, c.courseHandicap);
        EXPECT_EQ(f.courseHandicap, c.courseHandicap);
        EXPECT_EQ(f.escMax, c.escMax);
        EXPECT_EQ(f.escExcess, c.excess);
        EXPECT_EQ(card.pnlag, QString::fromLatin1(c.adjusted));
        EXPECT_EQ(card.pnldif, QString::fromLatin1(c.differential));
        EXPECT_EQ(card.pnlns, QString::fromLatin1(c.net));
    }
}

TEST(CardFigures, NineHoleCardOfTheWorkedExample)
{
    struct Case {
        // First row: 8 * 120 / 113 = 8.50 just below the half, so the course handicap is 8. The
        // limit of 7 cuts the 9 on hole 4 by 2, and (49 - 35.6) * 113 / 120 = 12.62. An index of
        // 3000 stands for no index; it runs through the same formula and ends at the limit of 10,
        // which no hole exceeds.
        Fixed index;
        const char *slope;
        int courseHandicap;
        int escMax;
        int excess;
        const char *adjusted;
        const char *differential;
    } cases[] = {
        {Fixed::Whole(8), "120", 8, 7, 2, "49", "12.6"},
        {Fixed::Whole(3), "113", 3, 2, 4, "47", "11.4"},        // par + 2: +3, +4, +3 lose 1, 2, 1
        {Fixed::Whole(3000), "113", 3000, 10, 0, "51", "15.4"}, // one of the first five rounds: no index yet
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.differential);
        RoundCard card = CardWith(kPars9, kStrokes9, QStringLiteral("35.6"), QString::fromLatin1(c.slope));
        const CardFigures f = difcal9(card, Context(kModeAddRound, c.index, 10, 9));
        EXPECT_EQ(card.st[kOut], QStringLiteral("51"));
        // The back nine is still summed on a 9-hole card, giving a padded zero and not an empty
        // cell.
        EXPECT_EQ(card.st[kIn], QStringLiteral(" 0"));
        EXPECT_EQ(card.st[kTotal], QStringLiteral("51"));
        EXPECT_EQ(card.srp[kTotal], QStringLiteral("15"));
        ASSERT_TRUE(f.gatePassed);
        EXPECT_EQ(f.courseHoles, 9);
        EXPECT_EQ(card.CardCourseHandicap, c.courseHandicap);
        EXPECT_EQ(f.escMax, c.escMax);
        EXPECT_EQ(f.escExcess, c.excess);
        EXPECT_EQ(card.pnlag, QString::fromLatin1(c.adjusted));
        EXPECT_EQ(card.pnldif, QString::fromLatin1(c.differential));
    }
}

TEST(CardFigures, DifferentialIsExactWithHalvesToEven)
{
    // A stored round (course handicap 12 kept with it: ESC maximum 7, which none of these holes reaches).
    struct Case {
        // The quotient must be worked out without binary rounding, because halves go to the even
        // tenth. 6.5 * 113 / 130 is exactly 5.65 and becomes 5.6, while 19.5 * 113 / 130 is
        // exactly 16.95 and becomes 17.0. A small float error could push either to the wrong side.
        // Results below zero keep their minus sign.
        int gross;
        const char *rating;
        const char *slope;
        const char *differential;
    } cases[] = {
        {85, "71.3", "130", "11.9"}, {78, "71.5", "130", "5.6"}, // exactly 56.5 tenths: to the even tenth
        {91, "71.5", "130", "17.0"},                             // exactly 169.5 tenths
        {77, "71.7", "106", "5.6"},                              // 56.4999... tenths, the same as the stored round gets
        {72, "72.0", "113", "0.0"},                              // adjusted gross equal to the rating
        {72, "72.5", "113", "-0.5"}, {70, "72", "113", "-2.0"},
        {85, "71.3", "", "0.0"}, // no SLOPE: the differential cannot be computed
        {85, "71.3", "0", "0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gross);
        RoundCard card =
            CardWith(kAllFours, StrokesForGross(c.gross), QString::fromLatin1(c.rating), QString::fromLatin1(c.slope));
        // In stored-round mode this value is used as it is, so the ESC limit stays the same for
        // all rows, even those whose SLOPE is empty or zero.
        card.CardCourseHandicap = 12;
        const CardFigures f = difcal(card, Context(kModeStoredRound, Fixed::Whole(10)));
        EXPECT_EQ(f.escExcess, 0);
        EXPECT_EQ(card.pnldif, QString::fromLatin1(c.differential));
    }
}

TEST(CardFigures, GateNeedsEveryHoleOfTheGolfersRound)
{
    // 17 holes on the 18-hole card: no differential or adjusted gross, the net score left as it was,
    // but the putts and greens averaged over the 17 holes.
    Holes strokes = kAllFours;
    // Index 17 is hole 18. One missing hole is enough to keep the gate shut, even though the other
    // 17 are complete.
    strokes[17] = 0;
    RoundCard card = CardWith(kAllFours, strokes);
    Holes putts{};
    putts.fill(2);
    // Without this zero the card would hold 36 putts, and dividing by the 17 holes played would no
    // longer give 2.000.
    putts[17] = 0;
    SetPutts(card, putts);
    card.gr.back[1] = kGreenInRegulation;
    card.pnlns = QStringLiteral("old");
    card.pnlhandicap = QStringLiteral(" 12");
    const CardFigures f = difcal(card, Context(kModeStoredRound, Fixed::Whole(10)));
    EXPECT_EQ(f.holesPlayed, 17);
    EXPECT_FALSE(f.gatePassed);
    EXPECT_EQ(card.pnldif, QString());
    EXPECT_EQ(card.pnlag, QString());
    EXPECT_EQ(card.pnlns, QStringLiteral("old"));
    EXPECT_EQ(card.pnlhandicap, QStringLiteral(" 12"));
    EXPECT_EQ(card.PnlPutavg, QStringLiteral("2.000"));
    EXPECT_EQ(card.pnlgregtot, QStringLiteral("5.9")); // 1 / 17 = 0.0588 -> 0.059
    EXPECT_EQ(card.pfcat, QStringLiteral("1"));

    // The same nine holes are a whole round for a 9-hole golfer.
    RoundCard nine = CardWith(kPars9, kStrokes9, QStringLiteral("35.6"));
    // Grid 9 is the last hole of the nine. Clearing and refilling it on the same card shows that
    // the gate is judged afresh in each call from the stroke texts.
    nine.st[9].clear();
    EXPECT_FALSE(difcal9(nine, Context(kModeStoredRound, Fixed::Whole(10), 10, 9)).gatePassed);
    nine.st[9] = QStringLiteral("6");
    EXPECT_TRUE(difcal9(nine, Context(kModeStoredRound, Fixed::Whole(10), 10, 9)).gatePassed);
}

TEST(CardFigures, PuttsGreensAndFairwayFigures)
{
    // Six par-3 holes, so 12 holes count for fairways.
    const Holes pars = {4, 4, 3, 5, 4, 3, 3, 4, 5, 4, 3, 5, 4, 3, 4, 3, 5, 4};
    RoundCard card = CardWith(pars, pars, QStringLiteral("72.0"));
    // Thirteen holes of 2 and five of 1 make 31, and 31 / 18 = 1.7222, shown with three decimals.
    SetPutts(card, Holes{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1}); // 31 putts
    // Marks are set by grid index, which runs 1 to 9 and 11 to 19 because the Out sum sits between
    // the nines. Greens are 3 + 4 = 7 of 18 holes, or 38.9 percent.
    for (int g : {1, 2, 3, 11, 12, 13, 19})
        card.gr.back[g] = kGreenInRegulation;
    // Each marked hole is a par 4 or 5. Five hits are divided by the 12 holes that count, not by
    // 18, which gives 41.7.
    for (int g : {1, 2, 4, 11, 19})
        card.fh.back[g] = kFairwayHit;
    difcal(card, Context(kModeStoredRound, Fixed::Whole(10)));
    EXPECT_EQ(card.putt[kTotal], QStringLiteral("31"));
    EXPECT_EQ(card.PnlPutavg, QStringLiteral("1.722"));
    EXPECT_EQ(card.gr.caption[kOut], QStringLiteral("3"));
    EXPECT_EQ(card.gr.caption[kIn], QStringLiteral("4"));
    EXPECT_EQ(card.pfcat, QStringLiteral("7"));
    EXPECT_EQ(card.pnlgregtot, QStringLiteral("38.9"));
    EXPECT_EQ(card.FairwayHoleCount, 12);
    EXPECT_EQ(card.fh.caption[kOut], QStringLiteral("3"));
    EXPECT_EQ(card.fh.caption[kIn], QStringLiteral("2"));
    EXPECT_EQ(card.fh.caption[kTotal], QStringLiteral("5"));
    EXPECT_EQ(card.pfdog, QStringLiteral("5"));
    EXPECT_EQ(card.PNLFHTOT, QStringLiteral("41.7"));
}

TEST(CardFigures, NewRoundCourseHandicapRoundsHalvesAwayFromZero)
{
    struct Case {
        // Course handicaps round halves away from zero, unlike differentials: 12.5 becomes 13,
        // -12.5 becomes -13 and 11.3 * 65 / 113 = 6.5 becomes 7. An ESC limit of 2 here means par
        // + 2, which applies to handicap 7 and below in these rows, plus handicaps included.
        Fixed index;
        const char *slope;
        int courseHandicap;
        int escMax;
    } cases[] = {
        {Fixed::Tenths(125), "113", 13, 7}, {Fixed::Tenths(-125), "113", -13, 2}, {Fixed::Tenths(25), "113", 3, 2},
        {Fixed::Tenths(-5), "113", -1, 2},  {Fixed::Whole(10), "130", 12, 7}, // 11.504...
        {Fixed::Tenths(113), "65", 7, 2},                                     // exactly 6.5
        {Fixed::Whole(0), "130", 0, 2},     {Fixed::Whole(20), "", 0, 2},     // no SLOPE: course handicap 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.courseHandicap);
        RoundCard card = CardWith(kPars18, kStrokes18, QStringLiteral("71.3"), QString::fromLatin1(c.slope));
        // A value no case expects, so a course handicap that was not recalculated for the new
        // round shows up, even where the right result is 0.
        card.CardCourseHandicap = 99;
        const CardFigures f = difcal(card, Context(kModeAddRound, c.index));
        EXPECT_EQ(card.CardCourseHandicap, c.courseHandicap);
        EXPECT_EQ(f.escMax, c.escMax);
    }
}

TEST(CardFigures, StoredRoundKeepsItsCourseHandicap)
{
    // A changed SLOPE on a stored round changes the differential, not the ESC limit.
    RoundCard card = CardWith(kPars18, kStrokes18, QStringLiteral("71.3"), QStringLiteral("60"));
    // With index 30 and SLOPE 60 a new round would get 30 * 60 / 113 = 15.9, so 16. Getting 17
    // back proves that the kept value was used.
    card.CardCourseHandicap = 17;
    const CardFigures f = difcal(card, Context(kModeStoredRound, Fixed::Whole(30)));
    EXPECT_EQ(card.CardCourseHandicap, 17);
    EXPECT_EQ(f.courseHandicap, 17);
    EXPECT_EQ(f.escMax, 7);
    EXPECT_EQ(f.escExcess, 3);

    // The same in mode 23 (the rounds list is open on the card).
    const CardFigures f23 = difcal(card, Context(kModeRoundsList, Fixed::Whole(30)));
    EXPECT_EQ(f23.courseHandicap, 17);
}

TEST(CardFigures, NetScoreFollowsTheSignOfTheCourseHandicapShown)
{
    struct Case {
        // The gross is 94 throughout. A plain number is taken off (94 - 12 = 82), a number with a
        // plus sign is added (94 + 3 = 97), and an empty label counts as zero. Blanks before or
        // after the sign make no difference.
        Fixed index;
        const char *shown;
        const char *net;
    } cases[] = {
        {Fixed::Whole(10), " 12", "82"},
        {Fixed::Whole(10), "  12", "82"},
        {Fixed::Whole(10), "+3", "97"}, // a plus handicap adds its strokes, whatever the index now
        {Fixed::Whole(10), "+ 3", "97"},
        {Fixed::Whole(-2), " 12", "82"}, // a plus index now, a stored handicap of 12: it is taken off
        {Fixed::Whole(-2), "+2", "96"},
        {Fixed::Whole(0), "  0", "94"},
        {Fixed::Whole(10), "", "94"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        RoundCard card = CardWith(kPars18, kStrokes18);
        // Set to 12 in all cases, also where the label says something else. The differing net
        // scores therefore come from the label text and not from this field.
        card.CardCourseHandicap = 12;
        card.pnlhandicap = QString::fromLatin1(c.shown);
        difcal(card, Context(kModeStoredRound, c.index));
        EXPECT_EQ(card.pnlns, QString::fromLatin1(c.net));
        // The label is input to the net score here, so its exact blanks and sign must survive the
        // recalculation.
        EXPECT_EQ(card.pnlhandicap, QString::fromLatin1(c.shown));
    }
}

TEST(CardFigures, HandicapLabelColours)
{
    // A marker colour that is neither grey nor black, so that a label nobody coloured can be told
    // from one set to either.
    constexpr uint32_t untouched = 0x123456;
    constexpr uint32_t G = kTextGrey, B = kTextBlack, U = untouched;
    struct Case {
        const char *name;
        int holesMode;
        int mode;
        Fixed index;
        int enabled;
        // A stored round is judged by its place in the list (index 4 is early, 5 is not) and a new
        // round by the number of rounds stored. The two new 18-hole rows keep list index 3 and
        // change the count from 4 to 5 to show that the list index plays no part there.
        int listIndex;
        int roundCount;
        // The differential colour follows the enabled flag alone in these rows: grey for 0, black
        // for 1. The other three are left as they were for an index of zero or less and in the
        // rounds-list mode.
        uint32_t ns, hcp, ag, dif;
    } cases[] = {
        {"features off", 18, kModeStoredRound, Fixed::Whole(10), 0, 10, 20, G, G, G, G},
        {"early stored round", 18, kModeStoredRound, Fixed::Whole(10), 1, 4, 20, G, B, B, B},
        {"early stored round, 9 holes", 9, kModeStoredRound, Fixed::Whole(10), 1, 0, 20, G, G, B, B},
        {"later stored round", 18, kModeStoredRound, Fixed::Whole(10), 1, 5, 20, B, B, B, B},
        {"new round, four stored", 18, kModeAddRound, Fixed::Whole(10), 1, 3, 4, G, B, B, B},
        {"new round, five stored", 18, kModeAddRound, Fixed::Whole(10), 1, 3, 5, B, B, B, B},
        {"new round, 9 holes, no index", 9, kModeAddRound, Fixed::Whole(3000), 1, 8, 6, G, G, G, B},
        {"9 holes, first rounds", 9, kModeAddRound, Fixed::Whole(3000), 1, 2, 3, G, G, B, B},
        {"stored, 9 holes, no index", 9, kModeStoredRound, Fixed::Whole(3000), 1, 8, 6, B, G, B, B},
        {"plus index: no colours", 18, kModeStoredRound, Fixed::Whole(-1), 0, 10, 20, U, U, U, G},
        {"index 0: no colours", 18, kModeStoredRound, Fixed::Whole(0), 1, 10, 20, U, U, U, B},
        {"rounds list on top: no colours", 18, kModeRoundsList, Fixed::Whole(10), 0, 10, 20, U, U, U, G},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RoundCard card = c.holesMode == 18 ? CardWith(kPars18, kStrokes18) : CardWith(kPars9, kStrokes9);
        card.pnlnsColour = card.pnlhandicapColour = card.pnlagColour = card.pnldifColour = untouched;
        CardContext ctx = Context(c.mode, c.index, c.listIndex, c.holesMode);
        ctx.handicapEnabled = c.enabled;
        ctx.roundCount = c.roundCount;
        RecalculateCard(card, ctx);
        EXPECT_EQ(card.pnlnsColour, c.ns);
        EXPECT_EQ(card.pnlhandicapColour, c.hcp);
        EXPECT_EQ(card.pnlagColour, c.ag);
        EXPECT_EQ(card.pnldifColour, c.dif);
    }

    // Below the gate only the differential's colour and the 9-hole golfer's missing index count.
    RoundCard card = CardWith(kPars9, Holes{4});
    card.pnlnsColour = card.pnlhandicapColour = card.pnlagColour = untouched;
    CardContext ctx = Context(kModeAddRound, Fixed::Whole(3000), 0, 9);
    ctx.handicapEnabled = 0;
    difcal9(card, ctx);
    EXPECT_EQ(card.pnlnsColour, untouched);
    EXPECT_EQ(card.pnlhandicapColour, kTextGrey);
    EXPECT_EQ(card.pnldifColour, kTextGrey);
}

TEST(CardFigures, NoSelectedStoredRoundEmptiesTheCourseHandicap)
{
    RoundCard card = CardWith(kPars18, kStrokes18);
    card.pnlhandicap = QStringLiteral(" 12");
    // A list index of -1 means no entry is selected. The handicap label is emptied before the net
    // score is taken, so the net equals the gross of 94 and not 82.
    difcal(card, Context(kModeStoredRound, Fixed::Whole(10), -1));
    EXPECT_EQ(card.pnlhandicap, QString());
    EXPECT_EQ(card.pnlns, QStringLiteral("94"));

    card.pnlhandicap = QStringLiteral(" 12");
    // A new round has no list entry of its own, so the missing selection must not wipe the
    // handicap shown for it.
    difcal(card, Context(kModeAddRound, Fixed::Whole(10), -1));
    EXPECT_EQ(card.pnlhandicap, QStringLiteral(" 12"));
}

TEST(CardFigures, NineHoleCardCountsFairwaysOnlyWithHoleOne)
{
    RoundCard card = CardWith(kPars9, kStrokes9, QStringLiteral("35.6"));
    card.fh.back[2] = kFairwayHit;
    // Hole 1 acts as the switch for the whole fairway count on this card: the hit marked on hole 2
    // is not counted until hole 1 has strokes.
    card.st[1].clear();
    difcal9(card, Context(kModeStoredRound, Fixed::Whole(10), 10, 9));
    EXPECT_EQ(card.pfdog, QString());
    card.st[1] = QStringLiteral("6");
    difcal9(card, Context(kModeStoredRound, Fixed::Whole(10), 10, 9));
    EXPECT_EQ(card.pfdog, QStringLiteral("1"));
    // Two of the nine holes are par 3, which leaves 7, and 1 / 7 gives 14.3.
    EXPECT_EQ(card.FairwayHoleCount, 7);
    EXPECT_EQ(card.PNLFHTOT, QStringLiteral("14.3"));
}

TEST(CardFigures, StateIsReadAndTheWorkingValuesStored)
{
    // The globals outlive a test, so they are reset before use and again at the end. Otherwise
    // this test could depend on, or upset, others in the same program.
    ResetAppState();
    gFormMode = kModeAddRound;
    gHolesMode = 18;
    gHandicapIndex = 15.3f;
    gHandicapEnabled = 1;
    gRoundCount = 8;
    // The working value for course holes becomes 1 after the 18-hole card and 9 after the 9-hole
    // card, so starting from 0 shows that both calls wrote it.
    gCourseHoles = 0;
    RoundCard card = CardWith(kPars18, kStrokes18, QStringLiteral("71.3"), QStringLiteral("128"));
    RecalculateCardFromState(card, 7);
    EXPECT_EQ(card.CardCourseHandicap, 17);
    EXPECT_EQ(card.pnldif, QStringLiteral("17.4"));
    EXPECT_EQ(gHolesPlayed.toInt(), 18);
    EXPECT_EQ(gCourseHandicap.toInt(), 17);
    EXPECT_EQ(gEscMax.toInt(), 7);
    EXPECT_EQ(gEscExcess.toInt(), 3);
    EXPECT_EQ(gCourseHoles, 1);

    // Below the gate only the holes played change.
    card.st[1].clear();
    // A planted value: if the working values were stored below the gate as well, the 99 would be
    // overwritten.
    gEscExcess = 99;
    RecalculateCardFromState(card, 7);
    EXPECT_EQ(gHolesPlayed.toInt(), 17);
    EXPECT_EQ(gEscExcess.toInt(), 99);

    // Any holes type but 18 is the 9-hole card.
    gHolesMode = 0;
    RoundCard nine = CardWith(kPars9, kStrokes9, QStringLiteral("35.6"), QStringLiteral("120"));
    gHandicapIndex = 8.0;
    RecalculateCardFromState(nine, 7);
    EXPECT_EQ(nine.pnldif, QStringLiteral("12.6"));
    EXPECT_EQ(gCourseHoles, 9);
    ResetAppState();
}

TEST(CardFigures, MarkCountsAndPercentages)
{
    RoundCard card = CardWith(kPars18, kStrokes18);
    sandsave(card);
    EXPECT_EQ(card.pnlsand, QStringLiteral("0"));
    // A percentage with nothing to divide by is "0", while zero saves out of some bunker holes
    // would read ".0". The text thus shows which of the two cases applies.
    EXPECT_EQ(card.pnlsave, QStringLiteral("0")); // no bunker hole: nothing to divide by
    for (int g : {1, 5, 12})
        card.sand.back[g] = kSandMark;
    // Grid 12 has both marks, so one save in three bunker holes gives 33.3. Once the two
    // front-nine bunker marks are removed, the same save is one in one.
    card.save.back[12] = kSandMark;
    sandsave(card);
    EXPECT_EQ(card.sand.caption[kOut], QStringLiteral("2"));
    EXPECT_EQ(card.sand.caption[kIn], QStringLiteral("1"));
    EXPECT_EQ(card.sand.caption[kTotal], QStringLiteral("3"));
    EXPECT_EQ(card.save.caption[kOut], QStringLiteral("0"));
    EXPECT_EQ(card.save.caption[kIn], QStringLiteral("1"));
    EXPECT_EQ(card.pnlsand, QStringLiteral("3"));
    EXPECT_EQ(card.pnlsave, QStringLiteral("33.3"));
    card.sand.back[1] = card.sand.back[5] = kUnmarked;
    sandsave(card);
    EXPECT_EQ(card.pnlsave, QStringLiteral("100.0"));

    penalty(card);
    // Penalty sums are written without padding, unlike the strokes and putts.
    for (int g : {kOut, kIn, kTotal})
        EXPECT_EQ(card.pen[g], QStringLiteral("0"));
    EXPECT_EQ(card.pnlpen, QStringLiteral("0"));
    card.pen[3] = QStringLiteral("2");
    card.pen[9] = QStringLiteral("1");
    card.pen[19] = QStringLiteral("6");
    penalty(card);
    EXPECT_EQ(card.pen[kOut], QStringLiteral("3"));
    EXPECT_EQ(card.pen[kIn], QStringLiteral("6"));
    EXPECT_EQ(card.pen[kTotal], QStringLiteral("9"));
    EXPECT_EQ(card.pnlpen, QStringLiteral("9"));

    EXPECT_EQ(PercentText(7, 9), QStringLiteral("77.8"));
    EXPECT_EQ(PercentText(0, 9), QStringLiteral(".0"));
    EXPECT_EQ(PercentText(5, 5), QStringLiteral("100.0"));
    // 1 / 16 is 6.25 percent and goes up to 6.3, so a half is not rounded to the even digit as it
    // is in the differential.
    EXPECT_EQ(PercentText(1, 16), QStringLiteral("6.3"));
}

TEST(CardFigures, CourseHandicapTexts)
{
    // The sign is turned round in the text: a negative course handicap is a plus handicap and
    // shows "+", while zero and above get a leading blank. ShownCourseHandicap undoes this, so -3
    // becomes "+3" and comes back as -3.
    EXPECT_EQ(StoredCourseHandicapText(-3), QStringLiteral("+3"));
    EXPECT_EQ(StoredCourseHandicapText(12), QStringLiteral(" 12"));
    EXPECT_EQ(StoredCourseHandicapText(0), QStringLiteral(" 0"));
    EXPECT_EQ(ShownCourseHandicap(QStringLiteral("+3")), -3);
    EXPECT_EQ(ShownCourseHandicap(QStringLiteral(" + 3")), -3);
    EXPECT_EQ(ShownCourseHandicap(QStringLiteral("  12")), 12);
    EXPECT_EQ(ShownCourseHandicap(QString()), 0);
}
