/*
 * Turns the card on screen into stored data in separate steps. CheckCard and CheckLimits only read
 * and return the first refusal they meet; FillFromCard writes the round record, MergeHoleNotes
 * rewrites the golfer's note array, and the two sorts put rounds and notes back in order.
 * CheckLimits and MergeHoleNotes both ask StoredNotesKept which old notes survive, so the limit is
 * tested by the same rule the merge follows. The checks belong before the writers, since the
 * writers report no failure.
 */
#include "round_card/round_save.h"

#include "model/exchange_sort.h"
#include "model/legacy_text.h"
#include "model/record_files.h"
#include "round_card/round_header_keys.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

using round_card::CellInt;
using round_card::CellValue;
using round_card::kGridItems;
using round_card::RoundCard;

namespace round_save {

namespace {

// The form mode of a new round; every other mode is handled as a round already stored.
constexpr int kModeAddRound = 11;
constexpr int kStyleCritical = 16;
// The largest int16_t, the type in which round ids and the note count are stored.
constexpr int kLimit16 = 32767;

const round_entry::EntryMessage kRatingRange{QStringLiteral("Course Rating value must be within 10 of course par."),
                                             round_entry::kStyleOkOnly, QStringLiteral("Course Rating")};
const round_entry::EntryMessage kNoDate{QStringLiteral("Choose a date now."), round_entry::kStyleExclamation,
                                        QStringLiteral("No Date Chosen")};

round_entry::EntryMessage NoDifferential(int holesMode)
{
    const QString text = holesMode == 18 ? QStringLiteral("You must have stroke values for 18 holes. ")
                                         : QStringLiteral("You must have stroke values for 9 holes. ");
    return {text + QStringLiteral("\n "), kStyleCritical, QStringLiteral("ROUND SAVE WARNING")};
}

float CellFloat(const QString &text)
{
    return float(CellValue(text));
}
int16_t Cell16(const QString &text)
{
    return int16_t(CellInt(text));
}

// Notes of blanks only count as empty. MergeHoleNotes picks the notes it appends with the same
// trimmed test, and it sizes the array by this count, so the two tests must stay alike.
int CardNoteCount(const round_card::HoleNotes &notes)
{
    int n = 0;
    for (const QString &note : notes)
        if (!note.trimmed().isEmpty())
            ++n;
    return n;
}

// Which of the first `count` stored notes the merge of the card's notes of round `roundId` keeps (element
// i - 1 for record i). The card's notes are appended after them, all kept. A record of round 0 is one about
// to be dropped. An empty note of the card drops the round's earlier notes (the Out cell never has one, so
// every save does). Of the notes of one hole of one round only the last keeps its round: a bit for each
// round and grid index 0 to 31 (every note the program writes), a set for any other index.
std::vector<bool> StoredNotesKept(const OneBasedArray<HoleNoteRecord> &records, int count, int roundId,
                                  const round_card::HoleNotes &notes)
{
    constexpr int kGridBits = 32;
    // One bit for each pair of 16-bit round id and grid index: 65536 x 32 bits make 32768 words.
    std::vector<uint64_t> seen(size_t(65536) * kGridBits / 64);
    std::set<std::pair<int, int>> seenOther;
    auto seenBefore = [&](int id, int grid) {
        if (grid >= 0 && grid < kGridBits) {
            // The unsigned cast gives negative ids a place of their own in the upper half. Round
            // 3, grid 5 is bit 3 x 32 + 5 = 101, which is bit 37 of word 1.
            const size_t bit = size_t(uint16_t(id)) * kGridBits + size_t(grid);
            const bool known = (seen[bit / 64] >> (bit % 64)) & 1;
            seen[bit / 64] |= uint64_t(1) << (bit % 64);
            return known;
        }
        return !seenOther.insert({id, grid}).second;
    };
    bool anyEmpty = false;
    // The card's notes are marked before any stored one, because they will stand last in the array
    // and so win over a stored note of the same hole.
    for (int g = 1; g <= 19; ++g) {
        if (notes[g - 1].trimmed().isEmpty())
            anyEmpty = true;
        else
            (void)seenBefore(roundId, g);
    }
    std::vector<bool> kept(size_t(std::max(count, 0)), false);
    // Walking from the end meets the last duplicate first: if records 2 and 7 are both round 4,
    // hole 3, then 7 is kept and 2 is dropped.
    for (int a = count; a >= 1; --a) {
        const HoleNoteRecord &r = records[a];
        // This test must come before seenBefore, or a record that is dropped anyway would mark its
        // hole as taken.
        if (r.RoundId == 0 || (anyEmpty && r.RoundId == roundId))
            continue;
        kept[size_t(a - 1)] = !seenBefore(r.RoundId, r.GridIndex);
    }
    return kept;
}

} // namespace

std::optional<SaveRefusal> CheckCard(const RoundCard &card, int formMode, int holesMode)
{
    int parHoles = 0;
    for (int g = 1; g < kGridItems; ++g)
        if (round_card::IsHoleCell(g) && CellValue(card.par[g]) > 0)
            ++parHoles;
    // A golfer in another mode than 18 holes skips the rating test once 10 or more holes have a
    // par. The limit is inclusive both ways: a total par of 72 accepts ratings from 62 to 82.
    if (holesMode == 18 || parHoles < 10) {
        const double r = CellValue(card.txtRating);
        const double p = CellValue(card.par[round_card::kTotal]);
        if (r - p > 10 || p - r > 10)
            return SaveRefusal{kRatingRange, SaveFocus::Rating};
    }
    if (!round_header::SlopeValueInRange(card.txtslope))
        return SaveRefusal{round_header::kSlopeRange, SaveFocus::Slope};
    // A date panel that still holds the prompt text means nothing was picked; stored rounds skip
    // this test.
    if (formMode == kModeAddRound && card.pnldate == round_card::kPickDateText)
        return SaveRefusal{kNoDate, SaveFocus::Stay};
    if (card.pnldif.isEmpty())
        return SaveRefusal{NoDifferential(holesMode), SaveFocus::Stay};
    // Strokes are never stored at or below the putts of their hole.
    if (round_entry::FirstHoleStrokesNotAbovePutts(card.st, card.putt) != 0)
        return SaveRefusal{round_entry::kStrokesViolation, SaveFocus::Stay};
    // Only the presence of a value matters here; FillFromCard works the fee out again from the
    // same text.
    if (!FeeValue(card.txtfee))
        return SaveRefusal{kFeeRange, SaveFocus::Fee};
    return std::nullopt;
}

std::optional<float> FeeValue(const QString &text)
{
    // Val skips blanks, tabs and line feeds wherever they stand.
    const auto isBlank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    };
    QString number = text;
    qsizetype first = 0;
    while (first < number.size() && isBlank(number.at(first)))
        ++first;
    // At most one currency sign is removed, and only as the first character that is not blank.
    // Blanks before it stay, since Val skips them: " $30" becomes " 30".
    if (first < number.size() && number.at(first).category() == QChar::Symbol_Currency)
        number.remove(first, 1);
    // In a hexadecimal number E and D are digits, so cutting there would change the value: "&H1E"
    // would shrink to "&H1".
    if (!number.mid(first).startsWith(QLatin1Char('&'))) { // "&H" and "&O" numbers have no exponent
        const qsizetype exponent = number.indexOf(QRegularExpression(QStringLiteral("[eEdD]")));
        // The cut falls at the first such letter wherever it stands, which also ends "30 dollars"
        // after "30 ".
        if (exponent >= 0)
            number.truncate(exponent);
    }
    const double value = Val(number);
    // The range is tested on the double because converting a value beyond the float range is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

std::optional<round_entry::EntryMessage> CheckLimits(int formMode, int roundCount, int lastRoundId, int savedRoundId,
                                                     const OneBasedArray<HoleNoteRecord> &records, int holeNoteCount,
                                                     const round_card::HoleNotes &notes)
{
    const QString title = QStringLiteral("ROUND SAVE WARNING");
    const bool adding = formMode == kModeAddRound;
    // A new round takes the id lastRoundId + 1, so 32766 still leaves room for one more and 32767
    // leaves none.
    if (adding && (roundCount >= kMaxRounds || lastRoundId >= kLimit16))
        return round_entry::EntryMessage{QStringLiteral("No more rounds can be stored for this golfer."),
                                         kStyleCritical, title};
    // The notes the merge leaves: the stored ones it keeps and every note of the card.
    const int stored = std::clamp(holeNoteCount, 0, records.UBound());
    const int roundId = adding ? lastRoundId + 1 : savedRoundId;
    const std::vector<bool> kept = StoredNotesKept(records, stored, roundId, notes);
    const auto after = std::count(kept.begin(), kept.end(), true) + CardNoteCount(notes);
    if (after > kMaxHoleNotes)
        return round_entry::EntryMessage{QStringLiteral("No more hole notes can be stored for this golfer."),
                                         kStyleCritical, title};
    return std::nullopt;
}

void FillFromCard(RoundRecord &slot, const RoundCard &card, const SlotSources &sources)
{
    slot.HolesPlayed = int16_t(sources.holesPlayed);
    for (int g = 0; g <= 19; ++g) {
        slot.Strokes[g] = Cell16(card.st[g]);
        slot.Putts[g] = Cell16(card.putt[g]);
        slot.FairwayHit[g] = card.fh.back[g] == round_card::kFairwayHit ? 1 : 0;
        slot.GreenInRegulation[g] = card.gr.back[g] == round_card::kGreenInRegulation ? 1 : 0;
        slot.Sand[g] = card.sand.back[g] == round_card::kSandMark ? 1 : 0;
        // The save mark is tested last and overrides the sand mark: 0 is no mark, 1 sand alone, 2
        // a save.
        if (card.save.back[g] == round_card::kSandMark)
            slot.Sand[g] = 2;
        slot.Penalties[g] = Cell16(card.pen[g]);
    }
    // The record counts from 0 and the card's cells from 1, so element 0 comes from cell 1 and
    // element 18 from cell 19.
    for (int k = 0; k <= 18; ++k)
        slot.Srp[k] = Cell16(card.srp[k + 1]);
    // The loop has just copied cell 10 into this element, so the reset has to follow it.
    slot.Srp[9] = 0;
    slot.Differential = card.pnldif.isEmpty() ? kNoDifferential : CellFloat(card.pnldif);
    slot.Tournament = card.pnltournament == round_card::kTournamentText ? 1.0f : 0.0f;
    if (sources.formMode != kModeAddRound)
        slot.CourseName = card.txtrcname;
    slot.Fee = FeeValue(card.txtfee).value_or(0.0f); // Save refuses a fee without a value
    slot.Slope = CellFloat(card.txtslope);
    slot.Rating = CellFloat(card.txtRating);
    slot.TotalYards = Cell16(card.yrd[round_card::kTotal]);
    slot.Notes = card.txtnotes;
    slot.TotalStrokes = Cell16(card.st[round_card::kTotal]);
    slot.TotalSrp = Cell16(card.srp[round_card::kTotal]);
    slot.FairwayPercent = CellFloat(card.PNLFHTOT);
    slot.GreensPercent = CellFloat(card.pnlgregtot);
    slot.SandShots = CellFloat(card.sand.caption[round_card::kTotal]);
    slot.TotalPenalties = Cell16(card.pen[round_card::kTotal]);
    slot.SandSaves = CellFloat(card.save.caption[round_card::kTotal]);
    // Without a source the record keeps the score counts it already had.
    if (sources.scoreTypeCounts)
        for (int d = -3; d <= 20; ++d)
            slot.ScoreTypeCounts[d] = (*sources.scoreTypeCounts)[d];
    slot.PuttsPerHole = CellFloat(card.PnlPutavg);
    slot.HolesInOne = Cell16(card.pnlscore[6]);
}

void MergeHoleNotes(OneBasedArray<HoleNoteRecord> &records, int16_t &count, int roundId,
                    const round_card::HoleNotes &notes)
{
    const int before = count;
    const std::vector<bool> kept = StoredNotesKept(records, before, roundId, notes);
    // Round id 0 is the mark for a dropped record, which the loop that closes the gaps looks for.
    for (int i = 1; i <= before; ++i)
        if (!kept[size_t(i - 1)])
            records[i].RoundId = 0;
    int n = before;
    // The room is for all the old records plus the new ones, because dropped records still take up
    // their places until the gaps are closed below.
    if (records.UBound() < n + CardNoteCount(notes))
        records.RedimPreserve(n + CardNoteCount(notes));
    for (int g = 1; g <= 19; ++g) {
        const QString &text = notes[g - 1];
        if (text.trimmed().isEmpty())
            continue;
        ++n;
        HoleNoteRecord note;
        note.RoundId = int16_t(roundId);
        note.GridIndex = int16_t(g);
        note.Text = text;
        records[n] = note;
    }
    // The gaps are filled from the end.
    int pos = 1;
    // After a copy pos stays put, since the record moved in may itself be dropped. With round ids
    // 5, 0, 7, 0 the second place first receives the 0 from the end, then the 7, and n ends at 2.
    // The order of the records is not kept.
    while (pos <= n) {
        if (records[pos].RoundId == 0) {
            records[pos] = records[n];
            --n;
        } else {
            ++pos;
        }
    }
    // The array is not shrunk; records past the new count are leftovers, so readers must stop at
    // count.
    count = int16_t(n);
}

void SortRoundsByDate(OneBasedArray<RoundRecord> &rounds, int count)
{
    // Only records 1 to count take part; anything behind them stays where it is.
    ExchangeSortRangeByKey(rounds, 1, count, [](const RoundRecord &r) { return r.Date.toDouble(); });
}

// Needed after a merge, which appends the card's notes at the end and moves records from there
// into gaps, and so breaks the order by round.
void SortNotesByRound(OneBasedArray<HoleNoteRecord> &records, int count)
{
    ExchangeSortRangeByKey(records, 1, count, [](const HoleNoteRecord &r) { return int(r.RoundId); });
}

} // namespace round_save
