/*
 * Puts stored rounds on a card with ShowRound, empties the card with ClearRoundCard and checks the
 * text of a line in the rounds list. ShowRound copies the record, its hole notes and its score
 * counts to the card and then recalculates it, so the expectations mix stored values with computed
 * ones. ShowRoundFromState does the same from the shared globals, which have to be reset around
 * its test. StoredRound supplies the common record, and single tests change just the fields they
 * are about.
 */
#include "round_card/card_show.h"

#include "card_fixtures.h"
#include "model/app_state.h"
#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/ole_date.h"

#include <gtest/gtest.h>

#include <vector>

using namespace round_card;
using namespace card_fixtures;
using handicap::Fixed;

namespace {

const QString kGolfer = QStringLiteral("Jane Doe");

// Describes an established golfer with a selected entry. The list index here is separate from the
// one passed to ShowRound: this one decides whether a round counts as selected, the other which
// round is titled.
CardContext StoredContext(int listIndex = 10, int holesMode = 18)
{
    CardContext ctx;
    ctx.formMode = kModeStoredRound;
    ctx.holesMode = holesMode;
    ctx.handicapIndex = Fixed::Whole(10);
    ctx.roundCount = 20;
    ctx.handicapEnabled = 1;
    ctx.listIndex = listIndex;
    return ctx;
}

// A stored round of the worked example's course and strokes.
RoundRecord StoredRound(const Holes &pars = kPars18, const Holes &strokes = kStrokes18)
{
    // The leading blanks in the course name are deliberate input: the card must show the name
    // without them. The trailing blanks in the round's notes serve the same end.
    const CourseRecord course = Course(QStringLiteral("  Pine Valley"), pars, 71.3f, 128);
    RoundRecord r;
    r.Id = 7;
    r.CourseName = course.Name.str();
    r.Fee = 25.5f;
    r.Rating = 71.3f;
    r.Slope = 128;
    r.Date = TaggedValue::Date(ToOleDate(QDate(2003, 4, 25)));
    r.Notes = QStringLiteral("Windy day   ");
    for (int hole = 1; hole <= 18; ++hole) {
        const int g = GridOfHole(hole);
        r.Par[g] = course.Par[g];
        r.Yards[g] = course.Yards[g];
        r.HoleHandicap[g] = course.HoleHandicap[g];
        r.Strokes[g] = int16_t(strokes[hole - 1]);
        // The SRP array starts at 0 for grid 1, while the other hole arrays use the grid index
        // itself. A hole without strokes stores 0, the same as a par, so the strokes have to
        // decide whether the hole was played.
        r.Srp[g - 1] = int16_t(strokes[hole - 1] ? strokes[hole - 1] - pars[hole - 1] : 0);
        r.Putts[g] = int16_t(strokes[hole - 1] ? 2 : 0);
    }
    r.FairwayHit[1] = 1;
    r.FairwayHit[2] = 1;
    r.GreenInRegulation[7] = 1;
    r.GreenInRegulation[8] = 5; // not a value the card knows: the cell keeps its colour
    // A value of 1 marks a bunker hole and 2 a bunker hole with a save, so this record has two
    // bunker holes and one save, or 50 percent.
    r.Sand[3] = 1;
    r.Sand[12] = 2;
    r.Penalties[4] = 2;
    r.TotalPenalties = 2;
    r.Tournament = 1.0f;
    // Negative means a plus handicap: it is shown as "+3" and its strokes are added to the net
    // score.
    r.CourseHandicap = -3;
    r.PuttsPerHole = 2;
    r.FairwayPercent = 14.28571f;
    r.SandShots = 2;
    r.SandSaves = 1;
    // This distribution does not match the strokes above. That difference lets a test tell the
    // stored counts from the ones ShowRound works out hole by hole.
    r.ScoreTypeCounts[-3] = 1;
    r.ScoreTypeCounts[-2] = 2;
    r.ScoreTypeCounts[-1] = 3;
    r.ScoreTypeCounts[0] = 4;
    r.ScoreTypeCounts[1] = 5;
    r.ScoreTypeCounts[2] = 6;
    r.ScoreTypeCounts[3] = 7;
    r.HolesInOne = 1;
    return r;
}

HoleNoteRecord Note(int roundId, int grid, const QString &text)
{
    HoleNoteRecord n;
    n.RoundId = int16_t(roundId);
    n.GridIndex = int16_t(grid);
    n.Text = text;
    return n;
}

} // namespace

TEST(ShowRound, PutsAStoredRoundOnTheCard)
{
    const RoundRecord round = StoredRound();
    // One usable note and three that must leave no mark: one of blanks, one for another round id
    // and one whose grid index lies outside the card.
    const std::vector<HoleNoteRecord> notes = {
        Note(7, 13, QStringLiteral("Into the water")), Note(7, 2, QStringLiteral("   ")),
        Note(8, 1, QStringLiteral("Another round")), Note(7, 25, QStringLiteral("No such hole"))};
    RoundCard card;
    // Coloured beforehand because the record holds 5 for this cell, and an unknown value must
    // leave the colour as it was. The default colour would not show that.
    card.gr.back[8] = kGreenInRegulation;
    HoleNotes holeNotes;
    // The left-over note and the count of 9 below must both be gone afterwards, which shows that
    // the arrays are cleared before they are filled.
    holeNotes[5] = QStringLiteral("left over");
    ScoreTypeCounts counts;
    counts[-1] = 9;
    const auto figures = ShowRound(card, 10, StoredContext(), kGolfer, &round, notes, holeNotes, counts);
    ASSERT_TRUE(figures.has_value());

    EXPECT_EQ(card.caption, QStringLiteral("View/Edit Round # 11 for Jane Doe"));
    EXPECT_EQ(card.ShownListIndex, 10);

    // Hole notes of this round only, as stored; "N" for a note that is more than blanks.
    EXPECT_EQ(holeNotes[12], QStringLiteral("Into the water").leftJustified(140));
    EXPECT_EQ(holeNotes[5], QString());
    EXPECT_EQ(holeNotes[0], QString());
    EXPECT_EQ(card.note[13], QStringLiteral("N"));
    EXPECT_EQ(card.note[2], QString());
    EXPECT_EQ(card.note[1], QString());

    // Course rows with their sums.
    EXPECT_EQ(card.par[1], QStringLiteral("4"));
    EXPECT_EQ(card.par[kOut], QStringLiteral("36"));
    EXPECT_EQ(card.par[kIn], QStringLiteral("36"));
    EXPECT_EQ(card.par[kTotal], QStringLiteral("72"));
    EXPECT_EQ(card.yrd[1], QStringLiteral("401"));
    // Yards are 100 * par + hole number: the front nine gives 3600 + 45 and the back nine 3600 +
    // 126.
    EXPECT_EQ(card.yrd[kOut], QStringLiteral("3645"));
    EXPECT_EQ(card.yrd[kIn], QStringLiteral("3726"));
    EXPECT_EQ(card.yrd[kTotal], QStringLiteral("7371"));
    EXPECT_EQ(card.hcp[19], QStringLiteral("18"));

    // Strokes, putts and SRP in the card's texts, and the holes counted by score.
    EXPECT_EQ(card.st[4], QStringLiteral("8"));
    EXPECT_EQ(card.putt[4], QStringLiteral("2"));
    EXPECT_EQ(card.srp[4], QStringLiteral("+ 3"));
    EXPECT_EQ(card.srp[6], QStringLiteral("  0"));
    // ShowRound puts a blank after the sign on the back nine too, whereas the texts CardWith
    // writes there have none. Code that reads these cells meets both forms.
    EXPECT_EQ(card.srp[13], QStringLiteral("+ 4"));
    // Counted from the strokes: 3 pars, 11 holes one over and 2 two over. Element 3 takes +3 and
    // anything above, here the +3 on hole 4 and the +4 on hole 12.
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 11);
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[-1], 0);

    // Marks by colour.
    EXPECT_EQ(card.fh.back[1], kFairwayHit);
    EXPECT_EQ(card.fh.back[5], kUnmarked);
    EXPECT_EQ(card.gr.back[7], kGreenInRegulation);
    EXPECT_EQ(card.gr.back[8], kGreenInRegulation);
    EXPECT_EQ(card.gr.back[9], kUnmarked);
    EXPECT_EQ(card.sand.back[3], kSandMark);
    EXPECT_EQ(card.save.back[3], kUnmarked);
    EXPECT_EQ(card.sand.back[12], kSandMark);
    EXPECT_EQ(card.save.back[12], kSandMark);
    EXPECT_EQ(card.pen[4], QStringLiteral("2"));
    EXPECT_EQ(card.pen[5], QString());

    // Header.
    EXPECT_EQ(card.txtRating, QStringLiteral("71.3"));
    EXPECT_EQ(card.txtfee, QStringLiteral("25.5"));
    EXPECT_EQ(card.txtslope, QStringLiteral("128"));
    EXPECT_EQ(card.pnldate, QStringLiteral("Friday, April 25, 2003"));
    EXPECT_EQ(card.CardRoundDate, ToOleDate(QDate(2003, 4, 25)));
    EXPECT_EQ(card.txtrcname, QStringLiteral("Pine Valley"));
    EXPECT_EQ(card.txtnotes, QStringLiteral("Windy day"));
    EXPECT_EQ(card.pnltournament, QStringLiteral("Tournament Round"));

    // The stored course handicap, a plus handicap of 3.
    EXPECT_EQ(card.CardCourseHandicap, -3);
    EXPECT_EQ(card.pnlhandicap, QStringLiteral("+3"));

    // Distribution as stored.
    const char *expected[8] = {"2", "3", "4", "5", "6", "7", "1", "1"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(card.pnlscore[i], QString::fromLatin1(expected[i])) << i;

    // The recalculated card: par + 2 for the plus handicap removes 3, the plus handicap adds to the net.
    EXPECT_EQ(figures->holesPlayed, 18);
    EXPECT_EQ(figures->courseHandicap, -3);
    // Par + 2 takes 1 stroke from hole 4 and 2 from hole 12, so 94 becomes 91 and (91 - 71.3) *
    // 113 / 128 = 17.4. The net score starts from the gross: 94 + 3 = 97.
    EXPECT_EQ(figures->escExcess, 3);
    EXPECT_EQ(card.st[kTotal], QStringLiteral("94"));
    EXPECT_EQ(card.pnlag, QStringLiteral("91"));
    EXPECT_EQ(card.pnldif, QStringLiteral("17.4"));
    EXPECT_EQ(card.pnlns, QStringLiteral("97"));
    EXPECT_EQ(card.PnlPutavg, QStringLiteral("2.000"));
    EXPECT_EQ(card.pfdog, QStringLiteral("2"));
    // Four of the 18 holes are par 3. Two hits in the remaining 14 give 14.3.
    EXPECT_EQ(card.FairwayHoleCount, 14);
    EXPECT_EQ(card.PNLFHTOT, QStringLiteral("14.3"));
    EXPECT_EQ(card.pnlsand, QStringLiteral("2"));
    EXPECT_EQ(card.pnlsave, QStringLiteral("50.0"));
    EXPECT_EQ(card.pnlpen, QStringLiteral("2"));
    EXPECT_EQ(card.pen[kOut], QStringLiteral("2"));
}

TEST(ShowRound, HoleWithoutStrokesAndPar3Holes)
{
    Holes strokes = kStrokes18;
    // The record still holds an SRP of 0 for these two holes. Showing it would add two pars to the
    // counts, which must therefore sum to 16.
    strokes[1] = 0; // hole 2, par 4
    strokes[2] = 0; // hole 3, par 3
    const RoundRecord round = StoredRound(kPars18, strokes);
    RoundCard card;
    HoleNotes notes;
    ScoreTypeCounts counts;
    ShowRound(card, 10, StoredContext(), kGolfer, &round, {}, notes, counts);
    EXPECT_EQ(card.st[2], QString());
    EXPECT_EQ(card.putt[2], QString());
    EXPECT_EQ(card.srp[2], QString());
    EXPECT_EQ(card.srp[3], QString());
    EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], 16);
    // Clearing hole 3 changes nothing here, since a par 3 does not count for fairways in any case.
    // The drop from 14 to 13 comes from hole 2.
    EXPECT_EQ(card.FairwayHoleCount, 13); // 14 holes of par 4 or 5, one of them without strokes
    EXPECT_EQ(card.pnldif, QString());    // 16 holes: no differential
}

TEST(ShowRound, NineHoleCourseShowsNothingOnTheBackNine)
{
    const RoundRecord round = StoredRound(kPars9, kStrokes9);
    RoundCard card;
    HoleNotes notes;
    ScoreTypeCounts counts;
    ShowRound(card, 0, StoredContext(0, 9), kGolfer, &round, {}, notes, counts);
    for (int g = 11; g <= 19; ++g) {
        EXPECT_EQ(card.par[g], QString()) << g;
        EXPECT_EQ(card.yrd[g], QString()) << g;
        EXPECT_EQ(card.hcp[g], QString()) << g;
    }
    EXPECT_EQ(card.par[kOut], QStringLiteral("36"));
    // A course row leaves the In sum empty when the back nine has no values, while the strokes row
    // still writes a padded zero.
    EXPECT_EQ(card.par[kIn], QString());
    EXPECT_EQ(card.par[kTotal], QStringLiteral("36"));
    EXPECT_EQ(card.yrd[kTotal], QStringLiteral("3645"));
    EXPECT_EQ(card.st[kIn], QStringLiteral(" 0"));
    EXPECT_EQ(card.st[kTotal], QStringLiteral("51"));
    EXPECT_EQ(card.caption, QStringLiteral("View/Edit Round # 1 for Jane Doe"));
}

TEST(ShowRound, TournamentSandAndCourseHandicapTexts)
{
    struct Case {
        // The tournament text appears for exactly 1; 0.5 and 2 give none. The halves in this table
        // are there to catch code that rounds or tests for non-zero.
        float tournament;
        float courseHandicap;
        int sand;
        const char *tournamentText;
        const char *handicapText;
        const char *saveText;
    } cases[] = {
        {1.0f, -3, 2, "Tournament Round", "+3", "100.0"},
        {0.0f, 12, 0, "", " 12", "0"},
        {0.5f, 0, 1, "", " 0", ".0"},
        {2.0f, 12.5f, 0, "", " 12", "0"}, // a stored half goes to the even handicap
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handicapText);
        RoundRecord round = StoredRound();
        round.Tournament = c.tournament;
        round.CourseHandicap = c.courseHandicap;
        // The common record has two bunker holes of its own. Clearing them makes the save
        // percentage depend on hole 5 alone: 1 gives ".0", 2 gives "100.0" and no bunker hole
        // gives "0".
        round.Sand.fill(0);
        round.Sand[5] = int16_t(c.sand);
        RoundCard card;
        HoleNotes notes;
        ScoreTypeCounts counts;
        ShowRound(card, 10, StoredContext(), kGolfer, &round, {}, notes, counts);
        EXPECT_EQ(card.pnltournament, QString::fromLatin1(c.tournamentText));
        EXPECT_EQ(card.pnlhandicap, QString::fromLatin1(c.handicapText));
        EXPECT_EQ(card.pnlsave, QString::fromLatin1(c.saveText));
    }
}

TEST(ShowRound, NewRoundOnlyTitlesTheWindow)
{
    const RoundRecord round = StoredRound();
    RoundCard card;
    card.st[1] = QStringLiteral("5");
    HoleNotes notes;
    notes[0] = QStringLiteral("kept");
    ScoreTypeCounts counts;
    counts[0] = 4;
    CardContext ctx = StoredContext();
    ctx.formMode = kModeAddRound;
    // The record and list index 3 are passed but must not be used. The title takes the number
    // after the 20 stored rounds, which is 21, and the empty result says that no recalculation
    // took place.
    EXPECT_FALSE(ShowRound(card, 3, ctx, kGolfer, &round, {}, notes, counts).has_value());
    EXPECT_EQ(card.caption, QStringLiteral("Add Round # 21 for Jane Doe"));
    EXPECT_EQ(card.st[1], QStringLiteral("5"));
    EXPECT_EQ(card.par[1], QString());
    EXPECT_EQ(notes[0], QStringLiteral("kept"));
    EXPECT_EQ(counts[0], 4);
}

TEST(ShowRound, WithoutSelectionTheCourseHandicapIsNotTaken)
{
    const RoundRecord round = StoredRound();
    RoundCard card;
    // Differs from the -3 in the record, so the result shows whether the stored handicap was
    // taken. With no selection the 15 stays and is used for the figures, although the label is
    // emptied.
    card.CardCourseHandicap = 15;
    card.pnlhandicap = QStringLiteral(" 15");
    HoleNotes notes;
    ScoreTypeCounts counts;
    const auto figures = ShowRound(card, 10, StoredContext(-1), kGolfer, &round, {}, notes, counts);
    EXPECT_EQ(card.CardCourseHandicap, 15);
    EXPECT_EQ(figures->courseHandicap, 15);
    EXPECT_EQ(card.pnlhandicap, QString()); // a stored round with no entry selected shows no course handicap
}

TEST(ShowRound, SharedStateAndAnIndexWithoutARound)
{
    ResetAppState();
    gFormMode = kModeStoredRound;
    gHolesMode = 18;
    gHandicapIndex = 10.0f;
    gHandicapEnabled = 1;
    // The record arrays are used from element 1, so list index 0 is gRounds[1]. The extra elements
    // make room for entries beyond the count, which must be ignored.
    gRounds.Redim(3);
    gRounds[1] = StoredRound();
    gRoundCount = 1;
    gHoleNoteRecords.Redim(3);
    gHoleNoteRecords[1] = Note(7, 1, QStringLiteral("Birdie chance"));
    gHoleNoteRecords[2] = Note(7, 3, QStringLiteral("Not loaded")); // beyond the count
    gHoleNoteCount = 1;

    RoundCard card;
    ShowRoundFromState(card, 0, 0, kGolfer);
    EXPECT_EQ(card.st[kTotal], QStringLiteral("94"));
    EXPECT_EQ(card.note[1], QStringLiteral("N"));
    EXPECT_EQ(card.note[3], QString());
    EXPECT_EQ(Trim(gHoleNotes[0]), QStringLiteral("Birdie chance"));
    EXPECT_EQ(gScoreTypeCounts[1], 11);
    EXPECT_EQ(gHolesPlayed.toInt(), 18);
    EXPECT_EQ(gCourseHandicap.toInt(), -3);

    // A list index that names no stored round writes nothing of a round but the title; the card is
    // recalculated as it stands.
    card.st[1].clear();
    ShowRoundFromState(card, 1, 1, kGolfer);
    EXPECT_EQ(card.caption, QStringLiteral("View/Edit Round # 2 for Jane Doe"));
    EXPECT_EQ(card.ShownListIndex, 1);
    EXPECT_EQ(card.note[1], QString());
    // Notes and score counts are emptied even when there is no round to replace them, so nothing
    // from the earlier round stays in the shared arrays.
    EXPECT_EQ(gHoleNotes[0], QString());
    EXPECT_EQ(gScoreTypeCounts[1], 0);
    EXPECT_EQ(card.st[kTotal], QStringLiteral("89"));
    EXPECT_EQ(gHolesPlayed.toInt(), 17);
    ResetAppState();
}

TEST(ClearRoundCard, EmptiesTheRoundAndKeepsTheCourse)
{
    const RoundRecord round = StoredRound();
    const std::vector<HoleNoteRecord> notes = {Note(7, 13, QStringLiteral("Into the water"))};
    RoundCard card;
    HoleNotes holeNotes;
    ScoreTypeCounts counts;
    // The card is filled first so that clearing has something to remove in nearly all the rows and
    // labels checked below.
    ShowRound(card, 10, StoredContext(), kGolfer, &round, notes, holeNotes, counts);
    ClearRoundCard(card, holeNotes);

    for (int g = 1; g < kGridItems; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(card.st[g], QString());
        EXPECT_EQ(card.putt[g], QString());
        EXPECT_EQ(card.srp[g], QString());
        EXPECT_EQ(card.pen[g], QString());
        EXPECT_EQ(card.note[g], QString());
        for (const MarkColumn *column : {&card.sand, &card.save, &card.gr, &card.fh}) {
            // A mark column uses the colour in hole cells and the caption in sum cells, so what
            // counts as empty depends on the kind of cell.
            if (IsHoleCell(g))
                EXPECT_EQ(column->back[g], kUnmarked);
            else
                EXPECT_EQ(column->caption[g], QString());
        }
    }
    for (const QString &count : card.pnlscore)
        EXPECT_EQ(count, QString());
    for (const QString *label : {&card.pnlsand, &card.pnlsave, &card.pnlag, &card.pnlns, &card.pnlpen, &card.pnlgregtot,
                                 &card.pfcat, &card.PNLFHTOT, &card.pfdog, &card.PnlPutavg, &card.pnldif,
                                 &card.pnlhandicap, &card.pnltournament, &card.txtnotes})
        EXPECT_EQ(*label, QString());
    for (const QString &note : holeNotes)
        EXPECT_EQ(note, QString());

    EXPECT_EQ(card.par[kTotal], QStringLiteral("72"));
    EXPECT_EQ(card.yrd[1], QStringLiteral("401"));
    EXPECT_EQ(card.txtRating, QStringLiteral("71.3"));
    EXPECT_EQ(card.pnldate, QStringLiteral("Friday, April 25, 2003"));
    // The number behind the handicap label stays at -3 although the label itself is emptied. Later
    // code must not take an empty label to mean that this value is zero.
    EXPECT_EQ(card.CardCourseHandicap, -3);
    EXPECT_EQ(card.ShownListIndex, 10);
    // The counts are not passed to ClearRoundCard, so those of the last round shown remain.
    EXPECT_EQ(counts[1], 11);
}

TEST(RoundListLine, DateScoreAndCourse)
{
    struct Case {
        // The blanks depend on the score: 8 for zero, 7 for one digit and 5 for two or more. The
        // lines are therefore not equally long: with the score text, 0 takes 11 characters, 5
        // takes 10 and 12 takes 9.
        int totalSrp;
        int blanks;
        const char *score;
    } cases[] = {{0, 8, "  0"}, {5, 7, "+ 5"}, {-3, 7, "- 3"}, {12, 5, "+ 12"}, {-12, 5, "- 12"}, {105, 5, "+ 105"}};
    RoundRecord round;
    round.Date = TaggedValue::Date(ToOleDate(QDate(2003, 4, 25)));
    round.CourseName = QStringLiteral("Pine Valley");
    const QString course = QStringLiteral("Pine Valley").leftJustified(25);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.totalSrp);
        round.TotalSrp = int16_t(c.totalSrp);
        EXPECT_EQ(RoundListLine(round), QStringLiteral(" 04-25-03") + QString(c.blanks, QLatin1Char(' ')) +
                                            QString::fromLatin1(c.score) + QStringLiteral("     ") + course);
    }
    // The date as the general "mm-dd-yy" format writes it, for every kind of stored date value.
    round.TotalSrp = 0;
    // Covers years in three centuries, a leap day, the OLE day zero, a negative day number and a
    // value with a time of day. The time must not appear, and 1999 and 2099 both end in 99.
    for (double date : {ToOleDate(QDate(1905, 1, 9)), ToOleDate(QDate(1999, 12, 31)), ToOleDate(QDate(2000, 2, 29)),
                        ToOleDate(QDate(2099, 11, 30)), 0.0, -400.0, 37000.75}) {
        SCOPED_TRACE(date);
        round.Date = TaggedValue::Date(date);
        // The nine placeholders right-align the eight characters of the date, which accounts for
        // the blank at the start of the line.
        EXPECT_EQ(RoundListLine(round).left(9),
                  Format(FormatOleDate(date, QStringLiteral("mm-dd-yy")), QStringLiteral("@@@@@@@@@")));
    }
}
