#include "round_card/card_marks.h"

#include "card_fixtures.h"
#include "round_card/card_figures.h"

#include <gtest/gtest.h>

using namespace round_card;
using namespace card_fixtures;

namespace {

// Holes 1-17 played; hole 18 (grid 19) not.
RoundCard PlayedCard()
{
    Holes strokes = kStrokes18;
    strokes[17] = 0;
    return CardWith(kPars18, strokes);
}

} // namespace

TEST(HoleMarks, BunkerAndSandSave)
{
    RoundCard card = PlayedCard();
    // Bunker, then save, then bunker again: both marks go.
    EXPECT_TRUE(BunkerClick(card, 5));
    EXPECT_EQ(card.pnlsand, QStringLiteral("1"));
    EXPECT_EQ(card.pnlsave, QStringLiteral(".0"));
    EXPECT_TRUE(SandSaveClick(card, 5));
    EXPECT_EQ(card.save.back[5], kSandMark);
    EXPECT_EQ(card.pnlsave, QStringLiteral("100.0"));
    EXPECT_TRUE(BunkerClick(card, 5));
    EXPECT_EQ(card.sand.back[5], kUnmarked);
    EXPECT_EQ(card.save.back[5], kUnmarked);
    EXPECT_EQ(card.sand.caption[kOut], QStringLiteral("0"));
    EXPECT_EQ(card.save.caption[kOut], QStringLiteral("0"));
    EXPECT_EQ(card.pnlsave, QStringLiteral("0"));

    // A save on a hole without a bunker mark marks both; the save clicked again goes alone.
    EXPECT_TRUE(SandSaveClick(card, 13));
    EXPECT_EQ(card.sand.back[13], kSandMark);
    EXPECT_EQ(card.sand.caption[kIn], QStringLiteral("1"));
    EXPECT_EQ(card.save.caption[kIn], QStringLiteral("1"));
    EXPECT_TRUE(SandSaveClick(card, 13));
    EXPECT_EQ(card.sand.back[13], kSandMark);
    EXPECT_EQ(card.save.back[13], kUnmarked);
    EXPECT_EQ(card.pnlsave, QStringLiteral(".0"));

    // A hole without strokes, a sum cell and the heading take no mark.
    for (int g : {19, kOut, kIn, kTotal, 0}) {
        EXPECT_FALSE(BunkerClick(card, g)) << g;
        EXPECT_FALSE(SandSaveClick(card, g)) << g;
    }
    EXPECT_EQ(card.sand.back[19], kUnmarked);
}

TEST(HoleMarks, PenaltyStrokes)
{
    RoundCard card = PlayedCard();
    const char *expected[7] = {"1", "2", "3", "4", "5", "6", ""};
    for (const char *text : expected) {
        EXPECT_EQ(PenaltyMouseDown(card, 12, true, false), PenaltyClick::Changed);
        EXPECT_EQ(card.pen[12], QString::fromLatin1(text));
    }
    EXPECT_EQ(card.pnlpen, QStringLiteral("0"));

    PenaltyMouseDown(card, 12, true, false);
    PenaltyMouseDown(card, 12, true, false);
    PenaltyMouseDown(card, 3, true, false);
    EXPECT_EQ(card.pen[kOut], QStringLiteral("1"));
    EXPECT_EQ(card.pen[kIn], QStringLiteral("2"));
    EXPECT_EQ(card.pen[kTotal], QStringLiteral("3"));
    EXPECT_EQ(card.pnlpen, QStringLiteral("3"));
    PenaltyMouseDown(card, 12, false, false);
    EXPECT_EQ(card.pen[12], QStringLiteral("1"));
    PenaltyMouseDown(card, 12, false, false);
    EXPECT_EQ(card.pen[12], QString());
    PenaltyMouseDown(card, 12, false, false);
    EXPECT_EQ(card.pen[12], QString());
    EXPECT_EQ(card.pnlpen, QStringLiteral("1"));

    // While the note editor is open a press only brings the focus back to it.
    EXPECT_EQ(PenaltyMouseDown(card, 3, true, true), PenaltyClick::FocusNoteEditor);
    EXPECT_EQ(card.pen[3], QStringLiteral("1"));
    EXPECT_EQ(PenaltyMouseDown(card, 19, true, false), PenaltyClick::Ignored);
    EXPECT_EQ(PenaltyMouseDown(card, kOut, true, true), PenaltyClick::Ignored);
    EXPECT_EQ(card.pen[19], QString());
}

TEST(HoleMarks, FairwayHits)
{
    RoundCard card = PlayedCard();
    // Par 3 with strokes: the message, no mark.
    FairwayClickResult r = FairwayClick(card, 3);
    EXPECT_FALSE(r.toggled);
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(*r.message, (RoundMessage{QStringLiteral("Fairway Hits are not counted on Par 3 holes."),
                                        kStyleOkInformation, QStringLiteral("Fairway Hits")}));
    EXPECT_EQ(card.fh.back[3], kUnmarked);

    // Par 3 without strokes, a sum cell: nothing at all.
    card.st[7].clear();
    r = FairwayClick(card, 7);
    EXPECT_FALSE(r.toggled);
    EXPECT_FALSE(r.message.has_value());
    EXPECT_FALSE(FairwayClick(card, kTotal).toggled);

    EXPECT_TRUE(FairwayClick(card, 1).toggled);
    EXPECT_TRUE(FairwayClick(card, 2).toggled);
    EXPECT_TRUE(FairwayClick(card, 11).toggled);
    EXPECT_EQ(card.fh.back[1], kFairwayHit);
    EXPECT_EQ(card.fh.caption[kOut], QStringLiteral("2"));
    EXPECT_EQ(card.fh.caption[kIn], QStringLiteral("1"));
    EXPECT_EQ(card.pfdog, QStringLiteral("3"));
    EXPECT_EQ(card.FairwayHoleCount, 13); // par 4 and 5 holes with strokes, hole 18 not played
    EXPECT_EQ(card.PNLFHTOT, QStringLiteral("23.1"));
    EXPECT_TRUE(FairwayClick(card, 2).toggled);
    EXPECT_EQ(card.fh.back[2], kUnmarked);
    EXPECT_EQ(card.pfdog, QStringLiteral("2"));

    // A hit stays when the hole's strokes go, but the hole no longer counts.
    card.st[1].clear();
    fair(card);
    EXPECT_EQ(card.pfdog, QStringLiteral("2"));
    EXPECT_EQ(card.FairwayHoleCount, 12);
    EXPECT_EQ(card.PNLFHTOT, QStringLiteral("16.7"));
}

TEST(HoleMarks, HoleNotes)
{
    RoundCard card = PlayedCard();
    HoleNotes notes;
    EXPECT_FALSE(OpenHoleNote(card, notes, 19).has_value()); // hole 18 has no strokes
    EXPECT_FALSE(OpenHoleNote(card, notes, kOut).has_value());

    // Hole 12 is grid 13 and note element 12.
    notes[12] = QStringLiteral("  Three putt from the fringe   ");
    auto opening = OpenHoleNote(card, notes, 13);
    ASSERT_TRUE(opening.has_value());
    EXPECT_EQ(opening->noteHole, 12);
    EXPECT_EQ(opening->caption, QStringLiteral("Hole #12"));
    EXPECT_EQ(opening->text, QStringLiteral("Three putt from the fringe"));

    // The note as it was, only its blanks different, changes nothing; another text does.
    EXPECT_FALSE(CloseHoleNote(card, notes, 12, QStringLiteral("Three putt from the fringe  ")));
    EXPECT_EQ(notes[12], QStringLiteral("Three putt from the fringe"));
    EXPECT_TRUE(CloseHoleNote(card, notes, 12, QStringLiteral(" Lost ball  ")));
    EXPECT_EQ(notes[12], QStringLiteral("Lost ball"));
    EXPECT_EQ(card.note[13], QStringLiteral("N"));
    EXPECT_TRUE(CloseHoleNote(card, notes, 12, QStringLiteral("    ")));
    EXPECT_EQ(notes[12], QString());
    EXPECT_EQ(card.note[13], QString());
    EXPECT_FALSE(CloseHoleNote(card, notes, 12, QString())) << "no note, and none written";

    EXPECT_TRUE(CloseHoleNote(card, notes, 3, QStringLiteral("Bunker")));
    EXPECT_EQ(notes[2], QStringLiteral("Bunker"));
    EXPECT_EQ(card.note[3], QStringLiteral("N"));
    EXPECT_EQ(OpenHoleNote(card, notes, 3)->caption, QStringLiteral("Hole #3"));
}
