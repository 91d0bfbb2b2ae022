// Saving and deleting the round on the card: the checks of Save, the record filled from the card, the
// merge of the card's hole notes into the golfer's notes, and the date order of the rounds.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"
#include "round_card/card_model.h"
#include "round_card/round_entry_keys.h"

#include <optional>

namespace round_save {

// What a refused Save shows and where the focus goes.
enum class SaveFocus { Stay, Rating, Slope, Fee };
struct SaveRefusal {
    round_entry::EntryMessage message;
    SaveFocus focus = SaveFocus::Stay;
};

// The checks of Save, in their order: the course rating within 10 of the total par (an 18-hole golfer, or a
// card with fewer than 10 holes of par), the SLOPE from 55 to 155, a picked date (a new round), a
// differential on the card; then no hole whose strokes are at or below its putts; then a fee that the
// record can hold (FeeValue; refused with `kFeeRange`, the focus to the fee box).
inline const round_entry::EntryMessage kFeeRange{QStringLiteral("The Fee is too large to be stored."),
                                                 round_entry::kStyleOkOnly + round_entry::kStyleExclamation,
                                                 QStringLiteral("Fee")};
std::optional<SaveRefusal> CheckCard(const round_card::RoundCard &card, int formMode, int holesMode);

// The refusals past the 16-bit limits, checked before anything changes: a new round past the round count or
// the round id, and a save whose merge (MergeHoleNotes) would leave more hole notes than a file holds. The
// merge is of the round saved: a new round's id is lastRoundId + 1, a stored round's is savedRoundId.
std::optional<round_entry::EntryMessage> CheckLimits(int formMode, int roundCount, int lastRoundId, int savedRoundId,
                                                     const OneBasedArray<HoleNoteRecord> &records, int holeNoteCount,
                                                     const round_card::HoleNotes &notes);

// The green fee of the free-text fee box as the round stores it: the number its text begins with, as Val
// reads it, but a currency sign before it is skipped ("$30.00" is 30) and no exponent is read ("1e39" is 1).
// None when the record's Single cannot hold the value (too large, not finite).
std::optional<float> FeeValue(const QString &text);

// What the card carries into the round record besides its cells.
struct SlotSources {
    int formMode = 12;
    int holesPlayed = 0;
    const round_card::ScoreTypeCounts *scoreTypeCounts = nullptr;
};

// Writes the card's fields into the record: strokes, putts, marks, penalties, SRP, differential (5000 when the
// card has none), tournament, the round's texts and figures, the score distribution -3 to 20. The course
// name of a stored round from the card; the date, course handicap, index and the fields of a new round
// (id, course rows, course name) are the caller's.
void FillFromCard(RoundRecord &slot, const round_card::RoundCard &card, const SlotSources &sources);

// Merges the card's notes of round `roundId` into the note records: its earlier notes are dropped, every
// note on the card appended, duplicates of one hole keep the last, the gaps are filled from the end.
void MergeHoleNotes(OneBasedArray<HoleNoteRecord> &records, int16_t &count, int roundId,
                    const round_card::HoleNotes &notes);

// The rounds by date and the notes by round id, as the program's one exchange sort orders them; in
// linear time when all but a few are in order already.
void SortRoundsByDate(OneBasedArray<RoundRecord> &rounds, int count);
void SortNotesByRound(OneBasedArray<HoleNoteRecord> &records, int count);

} // namespace round_save
