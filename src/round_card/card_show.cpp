/*
 * Puts a stored round on the card, empties the card, and writes the lines of the round list.
 * ShowRoundFromState finds the record and the notes in the shared arrays and hands them to
 * ShowRound, which resets the counters and notes, lets WriteRound copy the record into the cells,
 * and then recomputes the figures. The recomputation has to follow the copy because it works from
 * the texts and colours just written. For a new round only the caption is set and no figures come
 * back.
 */
#include "round_card/card_show.h"

#include "model/app_state.h"
#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"

#include <cmath>
#include <cstdlib>

namespace round_card {

namespace {

// A whole number as a cell shows it, or an empty cell when it is below 1.
QString PositiveOrEmpty(int v)
{
    return v < 1 ? QString() : CStr(v);
}

// Code 1 is a bunker shot and 2 a bunker shot with its save; any other code clears both. A save
// therefore never appears without its bunker shot, the same rule the clicks keep.
void SetSandMarks(RoundCard &card, int g, int sand)
{
    card.sand.back[g] = sand == 1 || sand == 2 ? kSandMark : kUnmarked;
    card.save.back[g] = sand == 2 ? kSandMark : kUnmarked;
}

// Empties the par, yards and stroke-index cells that read 0: the back nine of a 9-hole course.
void EmptyZeroCourseCells(RoundCard &card)
{
    // The loop skips the heading in item 0: a heading made of words would read as 0 and be
    // emptied. The sum cells are included, so an In of 0 disappears as well.
    for (int k = 1; k < kGridItems; ++k)
        for (CellTexts *row : {&card.par, &card.yrd, &card.hcp})
            if (CellValue((*row)[k]) == 0)
                (*row)[k].clear();
}

// Adds to counts and card.FairwayHoleCount and only overwrites the notes it finds, so the caller
// must reset all of these first. Otherwise figures and notes of the round shown before would
// remain.
void WriteRound(RoundCard &card, const RoundRecord &r, std::span<const HoleNoteRecord> notes, HoleNotes &holeNotes,
                ScoreTypeCounts &counts)
{
    // The records of all rounds may be mixed here, hence the test on the round's Id. If two
    // records name the same grid item, the later one wins.
    for (const HoleNoteRecord &n : notes)
        if (n.RoundId == r.Id && n.GridIndex >= 1 && n.GridIndex <= 19)
            holeNotes[n.GridIndex - 1] = n.Text.str();
    for (int g = 1; g <= 19; ++g)
        card.note[g] = Trim(holeNotes[g - 1]).isEmpty() ? QString() : QStringLiteral("N");

    int yards = 0, pars = 0, hits = 0;
    for (int g = 1; g <= 19; ++g) {
        // Item 10 lies between the nines: the front sums are written there and restart at 0. After
        // the loop yards and pars hold the back nine only, which is why the totals add the Out
        // cell again. Pars of 36 and 35 give Out 36, In 35 and Total 71.
        if (g == kOut) {
            card.yrd[kOut] = CStr(yards);
            card.par[kOut] = CStr(pars);
            yards = pars = 0;
            continue;
        }
        card.yrd[g] = CStr(r.Yards[g]);
        yards += CellInt(card.yrd[g]);
        card.par[g] = CStr(r.Par[g]);
        pars += CellInt(card.par[g]);
        card.hcp[g] = CStr(r.HoleHandicap[g]);
        card.st[g] = PositiveOrEmpty(r.Strokes[g]);
        // Read from the cell just written, where a stroke count below 1 has become empty. Such a
        // hole gets no relative score and is left out of the score counts.
        const bool played = CellValue(card.st[g]) > 0;
        if (CellValue(card.par[g]) > 3 && played)
            ++card.FairwayHoleCount;
        card.putt[g] = PositiveOrEmpty(r.Putts[g]);
        // Srp is indexed from 0, one below the grid item, unlike the other per-hole arrays of the
        // record.
        const QString s = SignedScoreText(r.Srp[g - 1]);
        card.srp[g] = played ? s : QString();
        if (played) {
            // Three or more over par count together; far below par counts where it lies (no label shows it).
            int k = CellInt(s);
            if (k > 3)
                k = 3;
            if (ScoreTypeCounts::InRange(k))
                ++counts[k];
        }
        if (r.FairwayHit[g] >= 1) {
            ++hits;
            card.fh.back[g] = kFairwayHit;
        } else {
            card.fh.back[g] = kUnmarked;
        }
        card.pen[g] = PositiveOrEmpty(r.Penalties[g]);
        // A green value other than 0 and 1 leaves the cell as it was.
        if (r.GreenInRegulation[g] == 1)
            card.gr.back[g] = kGreenInRegulation;
        else if (r.GreenInRegulation[g] == 0)
            card.gr.back[g] = kUnmarked;
        SetSandMarks(card, g, r.Sand[g]);
    }
    card.yrd[kIn] = CStr(yards);
    card.yrd[kTotal] = CStr(CellInt(card.yrd[kOut]) + yards);
    card.par[kIn] = CStr(pars);
    card.par[kTotal] = CStr(CellInt(card.par[kOut]) + pars);

    card.txtRating = Format(r.Rating, QStringLiteral("##.0"));
    card.txtfee = CStr(r.Fee);
    card.txtslope = CStr(r.Slope);
    card.CardRoundDate = r.Date.toDouble();
    card.pnldate = FormatOleDate(card.CardRoundDate, QStringLiteral("dddddd"));
    card.txtrcname = Trim(r.CourseName.str());
    card.txtnotes = RTrim(r.Notes.str());

    card.PnlPutavg = CStr(r.PuttsPerHole);
    // Later replaced by fair, except when no hole of par 4 or more has strokes; then this stored
    // percentage stays on the card.
    card.PNLFHTOT = CStr(r.FairwayPercent);
    card.pnlpen = CStr(r.TotalPenalties);
    card.pnlsand = CStr(r.SandShots);
    card.pnltournament = r.Tournament == 1.0f ? kTournamentText : QString();
    const double sandShots = CellValue(card.pnlsand);
    // The test keeps a round without bunker shots from dividing by zero. Two saves from three
    // bunker shots give "66.7".
    card.pnlsave =
        sandShots > 0 ? Format(double(r.SandSaves) / sandShots * 100.0, QStringLiteral("0.0")) : QStringLiteral("0");
    card.pfdog = CStr(hits);

    constexpr int kCountOfItem[8] = {-2, -1, 0, 1, 2, 3, 0, -3}; // item 6 holds the holes in one
    // Takes the record's own counts, not those gathered in the loop above. Item 0 reads the count
    // at -2 and item 7 the one at -3; the table's 0 for item 6 is never used.
    for (int item = 0; item < 8; ++item)
        card.pnlscore[item] = item == 6 ? CStr(r.HolesInOne) : CStr(r.ScoreTypeCounts[kCountOfItem[item]]);
}

} // namespace

std::optional<CardFigures> ShowRound(RoundCard &card, int index, const CardContext &ctx, const QString &golferName,
                                     const RoundRecord *round, std::span<const HoleNoteRecord> notes,
                                     HoleNotes &holeNotes, ScoreTypeCounts &scoreTypeCounts)
{
    if (ctx.formMode == kModeAddRound) {
        card.caption = QStringLiteral("Add Round # ") + CStr(ctx.roundCount + 1) + QStringLiteral(" for ") + golferName;
        return std::nullopt;
    }
    card.caption =
        QStringLiteral("View/Edit Round # ") + CStr(int64_t(index) + 1) + QStringLiteral(" for ") + golferName;

    // Everything WriteRound adds to or fills only in part is reset here, before the record is
    // written.
    holeNotes.fill(QString());
    card.FairwayHoleCount = 0;
    card.ShownListIndex = index;
    scoreTypeCounts.fill(0);

    if (round) {
        WriteRound(card, *round, notes, holeNotes, scoreTypeCounts);
        // Without a selection in the round list the record's course handicap is not taken over,
        // and the card keeps the number it had. A stored -3 is shown as "+3".
        if (ctx.listIndex >= 0) {
            // A stored course handicap outside 16 bits leaves the card's course handicap as it was.
            if (auto c = TryCInt(round->CourseHandicap)) {
                card.CardCourseHandicap = *c;
                card.pnlhandicap = StoredCourseHandicapText(*c);
            }
        }
    } else {
        // Without a record only the note marks are emptied. The other cells keep their contents,
        // and the figures below are computed from those.
        for (int g = 1; g <= 19; ++g)
            card.note[g].clear();
    }

    const CardFigures figures = RecalculateCard(card, ctx);
    sandsave(card);
    penalty(card);
    fair(card);
    // Comes last so that zero par and yards sums are emptied along with the hole cells.
    EmptyZeroCourseCells(card);
    return figures;
}

void ShowRoundFromState(RoundCard &card, int index, int listIndex, const QString &golferName)
{
    // The list counts from 0 and gRounds from 1, so index 0 is element 1. An index outside the
    // count or the array gives a null record, which ShowRound accepts.
    const RoundRecord *round =
        index >= 0 && index < gRoundCount && index + 1 <= gRounds.UBound() ? &gRounds[index + 1] : nullptr;
    std::span<const HoleNoteRecord> notes;
    // A count that does not fit the array leaves the span empty, and the round is then shown
    // without notes.
    if (gHoleNoteCount > 0 && gHoleNoteCount <= gHoleNoteRecords.UBound())
        notes = std::span<const HoleNoteRecord>(gHoleNoteRecords.vec().data(), size_t(gHoleNoteCount));
    // Add mode returns no figures, so the shared working values stay as they are.
    if (auto figures = ShowRound(card, index, CardContextFromState(listIndex), golferName, round, notes, gHoleNotes,
                                 gScoreTypeCounts))
        StoreCardFigures(*figures);
}

// Leaves the course rows, rating, slope, fee and date alone, so the chosen course survives the
// clearing.
void ClearRoundCard(RoundCard &card, HoleNotes &holeNotes)
{
    holeNotes.fill(QString());
    card.txtnotes.clear();
    for (int g = 1; g < kGridItems; ++g) {
        card.st[g].clear();
        card.putt[g].clear();
        card.srp[g].clear();
        card.pen[g].clear();
        card.note[g].clear();
        for (MarkColumn *column : {&card.sand, &card.save, &card.gr, &card.fh}) {
            // Hole cells carry colours and sum cells carry captions. Resetting the colour of a sum
            // cell would give it the look of an unmarked hole.
            if (IsHoleCell(g))
                column->back[g] = kUnmarked;
            else
                column->caption[g].clear();
        }
    }
    for (QString &count : card.pnlscore)
        count.clear();
    for (QString *label :
         {&card.pnlsand, &card.pnlsave, &card.pnlag, &card.pnlns, &card.pnlpen, &card.pnlgregtot, &card.pfcat,
          &card.PNLFHTOT, &card.pfdog, &card.PnlPutavg, &card.pnldif, &card.pnlhandicap, &card.pnltournament})
        label->clear();
}

void TotalParAndYards(RoundCard &card)
{
    for (CellTexts *row : {&card.par, &card.yrd}) {
        int front = 0, back = 0;
        for (int hole = 1; hole <= 9; ++hole) {
            front += CellInt((*row)[hole]);
            // The back nine starts at item 11, because item 10 is the Out cell: hole 1 is paired
            // with item 11, hole 9 with item 19.
            back += CellInt((*row)[hole + 10]);
        }
        (*row)[kOut] = CStr(front);
        (*row)[kIn] = CStr(back);
        (*row)[kTotal] = CStr(front + back);
    }
}

namespace {

// " mm-dd-yy": the date of a round right-aligned in nine characters. A whole day, as rounds are stored, is
// written straight from its calendar date (a long round list is filled fast); any other value goes through
// the general date format.
QString ListDateText(double oleDate)
{
    // A value with a time part leaves day invalid on purpose, which sends it to the general format
    // below. Day 3 is whole and becomes " 01-02-00", 2 January 1900.
    const QDate day = oleDate == std::floor(oleDate) ? FromOleDate(oleDate) : QDate();
    if (!day.isValid() || day.year() < 100) {
        return Format(FormatOleDate(oleDate, QStringLiteral("mm-dd-yy")), QStringLiteral("@@@@@@@@@"));
    }
    const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    return QLatin1Char(' ') + twoDigits(day.month()) + QLatin1Char('-') + twoDigits(day.day()) + QLatin1Char('-') +
           twoDigits(day.year() % 100);
}

} // namespace

QString RoundListLine(const RoundRecord &round)
{
    const QString score = SignedScoreText(round.TotalSrp);
    const int blanks = round.TotalSrp == 0 ? 8 : score.size() == 3 ? 7 : 5;
    // The course name comes last, so its varying length shifts no other part of the line.
    return ListDateText(round.Date.toDouble()) + QString(blanks, QLatin1Char(' ')) + score +
           QString(5, QLatin1Char(' ')) + round.CourseName.str();
}

} // namespace round_card
