/*
 * Handles clicks on the details of a hole by changing the card. The mark and penalty handlers
 * first check that the hole has strokes, change the hole's own cell, and then call the matching
 * recount (fair, sandsave or penalty), so that sums and labels always follow from the cells. A
 * toggle reads the colour it is about to replace, since the colour is the mark. The note functions
 * form a pair: opening gives out a hole number, and closing turns that number back into a grid
 * item.
 */
#include "round_card/card_marks.h"

#include "model/legacy_text.h"
#include "round_card/card_figures.h"

namespace round_card {

namespace {

bool PlayedHole(const RoundCard &card, int g)
{
    // IsHoleCell comes first because the Out, In and Total cells hold numbers too, and because it
    // keeps g inside the array.
    return IsHoleCell(g) && CellValue(card.st[g]) >= 1;
}

} // namespace

RoundMessage FairwayPar3Message()
{
    return {QStringLiteral("Fairway Hits are not counted on Par 3 holes."), kStyleOkInformation,
            QStringLiteral("Fairway Hits")};
}

FairwayClickResult FairwayClick(RoundCard &card, int g)
{
    FairwayClickResult result;
    if (!PlayedHole(card, g))
        return result;
    if (CellValue(card.par[g]) < 4) {
        result.message = FairwayPar3Message();
        return result;
    }
    card.fh.back[g] = card.fh.marked(g) ? kUnmarked : kFairwayHit;
    result.toggled = true;
    fair(card);
    return result;
}

bool BunkerClick(RoundCard &card, int g)
{
    if (!PlayedHole(card, g))
        return false;
    if (!card.sand.marked(g)) {
        card.sand.back[g] = kSandMark;
    } else {
        // Without the bunker shot there is no sand save.
        card.sand.back[g] = kUnmarked;
        card.save.back[g] = kUnmarked;
    }
    sandsave(card);
    return true;
}

bool SandSaveClick(RoundCard &card, int g)
{
    if (!PlayedHole(card, g))
        return false;
    if (!card.save.marked(g)) {
        // A sand save is made from a bunker.
        card.save.back[g] = kSandMark;
        card.sand.back[g] = kSandMark;
    } else {
        card.save.back[g] = kUnmarked;
    }
    sandsave(card);
    return true;
}

PenaltyClick PenaltyMouseDown(RoundCard &card, int g, bool leftButton, bool noteEditorOpen)
{
    if (!PlayedHole(card, g))
        return PenaltyClick::Ignored;
    if (noteEditorOpen)
        return PenaltyClick::FocusNoteEditor;
    // An empty cell reads as 0, so the first left press writes "1"; a left press on 6 empties the
    // cell again.
    const int v = CellInt(card.pen[g]);
    if (leftButton)
        card.pen[g] = v < 6 ? CStr(v + 1) : QString();
    else
        card.pen[g] = v > 1 ? CStr(v - 1) : QString();
    penalty(card);
    return PenaltyClick::Changed;
}

std::optional<HoleNoteOpening> OpenHoleNote(const RoundCard &card, const HoleNotes &holeNotes, int g)
{
    if (!PlayedHole(card, g))
        return std::nullopt;
    HoleNoteOpening opening;
    opening.noteHole = HoleOfGrid(g);
    opening.caption = QStringLiteral("Hole #") + CStr(opening.noteHole);
    opening.text = Trim(holeNotes[g - 1]);
    return opening;
}

bool CloseHoleNote(RoundCard &card, HoleNotes &holeNotes, int noteHole, const QString &text)
{
    if (noteHole < 1 || noteHole > 18)
        return false;
    const int g = GridOfHole(noteHole);
    const QString t = Trim(text);
    // Compared before the store below overwrites the old note. Hole 10 is grid item 11 and so uses
    // element 10; element 9 belongs to the Out cell.
    const bool changed = t != Trim(holeNotes[g - 1]);
    card.note[g] = t.isEmpty() ? QString() : QStringLiteral("N");
    holeNotes[g - 1] = t;
    return changed;
}

} // namespace round_card
