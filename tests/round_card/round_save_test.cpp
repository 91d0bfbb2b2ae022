// Save's checks, its limits, the merge of a card's hole notes and the date order of the rounds.
#include "round_card/round_save.h"

#include "model/record_files.h"
#include "round_card/card_fixtures.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace card_fixtures;

namespace {

using Note = std::pair<int, int>; // round id, grid item

// Builds stored notes in a 1-based array, hence the index shift by one. Each gets the text "old",
// so that a test can later tell a note that was kept from one that the card wrote.
OneBasedArray<HoleNoteRecord> Notes(const std::vector<Note> &notes)
{
    OneBasedArray<HoleNoteRecord> records(int(notes.size()));
    for (size_t i = 0; i < notes.size(); ++i) {
        records[int(i) + 1].RoundId = int16_t(notes[i].first);
        records[int(i) + 1].GridIndex = int16_t(notes[i].second);
        records[int(i) + 1].Text = QStringLiteral("old");
    }
    return records;
}

// Reads back the first count entries instead of the whole array, because the merge changes the
// number of valid notes: the first case below goes from four stored notes to two.
std::vector<Note> Ids(const OneBasedArray<HoleNoteRecord> &records, int count)
{
    std::vector<Note> out;
    for (int i = 1; i <= count; ++i)
        out.emplace_back(records[i].RoundId, records[i].GridIndex);
    return out;
}

// The notes in the order Save writes them: the merge fills its gaps from the end, and the exchange sort by
// round is not stable (the notes of one round keep no order of their own).
TEST(RoundSaveNotes, TheCardsNotesReplaceTheRoundsNotesAndLeaveTheOthers)
{
    // The written lists pin the exact order, not just the set of notes. In "a round between
    // others", four stored notes lose the one of round 5 and gain two from the card, which makes
    // five; grid item 2 then comes before 1, since the sort compares round ids alone. An empty
    // cardHoles list removes the round's notes altogether.
    const struct {
        const char *name;
        std::vector<Note> stored;
        int roundId;
        std::vector<int> cardHoles; // grid items with a note on the card of the round
        std::vector<Note> written;
    } cases[] = {
        {"three notes saved as one", {{6, 4}, {6, 13}, {3, 2}, {6, 7}}, 6, {4}, {{3, 2}, {6, 4}}},
        {"the last round's notes all removed", {{3, 2}, {5, 1}, {6, 4}, {6, 5}}, 6, {}, {{3, 2}, {5, 1}}},
        {"a new round's notes appended", {{3, 2}}, 6, {1, 19}, {{3, 2}, {6, 1}, {6, 19}}},
        {"a round between others",
         {{6, 4}, {5, 1}, {6, 13}, {3, 2}},
         5,
         {1, 2},
         {{3, 2}, {5, 2}, {5, 1}, {6, 4}, {6, 13}}},
        {"no notes at all", {}, 6, {}, {}},
    };
    for (const auto &c : cases) {
        OneBasedArray<HoleNoteRecord> records = Notes(c.stored);
        int16_t count = int16_t(c.stored.size());
        round_card::HoleNotes card;
        // Grid items count from 1 and the card's notes from 0, so grid item 19 is stored at index
        // 18.
        for (int g : c.cardHoles)
            card[g - 1] = QStringLiteral("note %1").arg(g);
        // The merge updates both the records and count, and the sort then needs that new count to
        // cover the appended notes and leave out the dropped ones.
        round_save::MergeHoleNotes(records, count, c.roundId, card);
        round_save::SortNotesByRound(records, count);
        EXPECT_EQ(Ids(records, count), c.written) << c.name;
        for (int i = 1; i <= count; ++i) {
            // The ids alone can't prove a replacement: in the first case, grid item 4 of round 6
            // is both stored and on the card. Only the text shows that the card's version won.
            const QString text = records[i].Text.str();
            if (records[i].RoundId == c.roundId)
                EXPECT_TRUE(text.startsWith(QStringLiteral("note %1").arg(records[i].GridIndex))) << c.name;
            else
                EXPECT_TRUE(text.startsWith(QStringLiteral("old"))) << c.name;
        }
    }
}

// The limits at their edges. The stored notes are `filler` notes of other rounds (ids from 100 on, each
// hole once) followed by the `extra` ones; the card saves round `savedId` (mode 12) or a new round with
// the id lastRoundId + 1 (mode 11), with notes on the grid items `cardHoles`.
struct LimitCase {
    const char *what;
    int mode;
    int rounds;
    int lastRoundId;
    // Stays 0 in the rows with mode 11, where the round's id comes from lastRoundId instead.
    int savedId;
    int filler;
    std::vector<Note> extra;
    std::vector<int> cardHoles;
    const char *refusal; // nullptr: Save goes on
};

const QString kLimitTitle = QStringLiteral("ROUND SAVE WARNING");
const char *const kNoMoreRounds = "No more rounds can be stored for this golfer.";
const char *const kNoMoreNotes = "No more hole notes can be stored for this golfer.";

// The note limit applies to what the merge would leave, not to what is stored now: other rounds'
// notes plus the card's. With 32765 notes of others, re-saving two gives 32767 and passes, while
// three gives 32768 and is refused. The duplicate row has 32765 fillers, one for the doubled pair
// and one new note, again 32767; counting the pair twice would refuse it. The round count and the
// id are separate limits: ids are 16-bit, so 32767 is the last one that fits, and saving a stored
// round needs neither a new slot nor a new id.
const LimitCase kLimitCases[] = {
    {"new round with 32764 rounds stored", 11, 32764, 32764, 0, 0, {}, {}, nullptr},
    {"new round with 32765 rounds stored", 11, 32765, 32765, 0, 0, {}, {}, kNoMoreRounds},
    {"stored round saved with 32765 rounds stored", 12, 32765, 32765, 6, 0, {}, {}, nullptr},
    {"new round gets the id 32767", 11, 10, 32766, 0, 0, {}, {}, nullptr},
    {"new round after the id 32767", 11, 10, 32767, 0, 0, {}, {}, kNoMoreRounds},
    {"new round without notes at 32767 notes", 11, 10, 2000, 0, kMaxHoleNotes, {}, {}, nullptr},
    {"new round with a note at 32767 notes", 11, 10, 2000, 0, kMaxHoleNotes, {}, {4}, kNoMoreNotes},
    {"new round with a note at 32766 notes", 11, 10, 2000, 0, kMaxHoleNotes - 1, {}, {4}, nullptr},
    {"re-save of two notes at 32766 notes", 12, 10, 2000, 6, kMaxHoleNotes - 3, {{6, 4}, {6, 13}}, {4, 13}, nullptr},
    {"re-save of two notes at 32767 notes", 12, 10, 2000, 6, kMaxHoleNotes - 2, {{6, 4}, {6, 13}}, {4, 13}, nullptr},
    {"re-save with one note more at 32767 notes",
     12,
     10,
     2000,
     6,
     kMaxHoleNotes - 2,
     {{6, 4}, {6, 13}},
     {4, 13, 15},
     kNoMoreNotes},
    {"re-save of two notes as four at 32765 notes",
     12,
     10,
     2000,
     6,
     kMaxHoleNotes - 4,
     {{6, 4}, {6, 13}},
     {1, 4, 13, 15},
     nullptr},
    {"duplicates of one hole of another round count once",
     11,
     10,
     2000,
     0,
     kMaxHoleNotes - 2,
     {{3, 2}, {3, 2}},
     {4},
     nullptr},
    {"left-over notes of the new round's id are dropped",
     11,
     10,
     2000,
     0,
     kMaxHoleNotes - 1,
     {{2001, 5}},
     {4},
     nullptr},
    {"notes of round 0 are dropped", 12, 10, 2000, 6, kMaxHoleNotes - 1, {{0, 5}}, {4}, nullptr},
};

// GoogleTest finds this overload through the argument's namespace and prints the case by its
// description instead of as raw bytes.
void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.what;
}

class RoundSaveLimits : public testing::TestWithParam<LimitCase> {};

// Runs the limit check first and, where it accepts, the real merge on the same records, so the
// check's prediction is held against what the merge does.
TEST_P(RoundSaveLimits, RefusedOnlyPastTheLimitThatTheMergeWouldReach)
{
    const LimitCase &c = GetParam();
    const int count = c.filler + int(c.extra.size());
    OneBasedArray<HoleNoteRecord> records(count);
    for (int i = 1; i <= c.filler; ++i) {
        // Eighteen notes share an id, so entry 18 is round 100 and entry 19 is round 101. Even
        // 32767 fillers reach only id 1920, which stays clear of the new id 2001 and of the small
        // ids in the extra notes.
        records[i].RoundId = int16_t(100 + (i - 1) / 18);
        // The hole number cycles from 1 to 18, which keeps each pair of round and grid item
        // unique. Repeated pairs count once towards the limit, so accidental duplicates here would
        // shift the edges.
        records[i].GridIndex = int16_t(GridOfHole((i - 1) % 18 + 1));
    }
    for (size_t i = 0; i < c.extra.size(); ++i) {
        records[c.filler + int(i) + 1].RoundId = int16_t(c.extra[i].first);
        records[c.filler + int(i) + 1].GridIndex = int16_t(c.extra[i].second);
    }
    round_card::HoleNotes card;
    for (int g : c.cardHoles)
        card[g - 1] = QStringLiteral("note %1").arg(g);

    const auto refusal = round_save::CheckLimits(c.mode, c.rounds, c.lastRoundId, c.savedId, records, count, card);
    if (!c.refusal) {
        // The streamed text dereferences the optional, which works because GoogleTest evaluates it
        // only when the expectation fails, and then a refusal is present.
        EXPECT_FALSE(refusal.has_value()) << refusal->text.toStdString();
        // The merge then keeps within the limit.
        int16_t merged = int16_t(count);
        // The merge needs the same id that the check assumed: the one after lastRoundId for a new
        // round, otherwise the stored round's own.
        round_save::MergeHoleNotes(records, merged, c.mode == 11 ? c.lastRoundId + 1 : c.savedId, card);
        // The count is 16-bit, so one note past 32767 would wrap to a negative number; this lower
        // bound is what catches it.
        EXPECT_GE(merged, 0);
        EXPECT_LE(merged, kMaxHoleNotes);
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, QString::fromLatin1(c.refusal));
    EXPECT_EQ(refusal->style, 16);
    EXPECT_EQ(refusal->title, kLimitTitle);
}

INSTANTIATE_TEST_SUITE_P(Edges, RoundSaveLimits, testing::ValuesIn(kLimitCases), CaseName<&LimitCase::what>());

TEST(RoundSaveOrder, EqualDatesEndAsTheExchangeSortLeavesThem)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, double>> rounds; // id and date, as the table holds them before the sort
        std::vector<int> ids;                       // the order after it
    };
    // Each position in turn is compared with all later ones and swapped when its date is greater.
    // In the first case, 9 (50) swaps with 1 (100), giving 9 2 3 4 5 1; then 4 (200) swaps with 1,
    // giving 9 2 3 1 5 4. Equal dates don't swap, yet rounds of one date still change places when
    // a swap carries one of them past the others. A stable sort would therefore fail these rows.
    const Case cases[] = {
        // Runs A1 A2 A3 and B1 B2, then a new round dated before them all.
        {"new round before runs", {{1, 100}, {2, 100}, {3, 100}, {4, 200}, {5, 200}, {9, 50}}, {9, 2, 3, 1, 5, 4}},
        {"new round on the last date", {{1, 100}, {2, 200}, {3, 200}, {9, 200}}, {1, 2, 3, 9}},
        // R2 deleted from R1(d1) R2(d2) R3(d3) R4(d3) R5(d4) R6(d4): R6 fills the gap and stops before R5.
        {"deleted round", {{1, 1}, {6, 4}, {3, 3}, {4, 3}, {5, 4}}, {1, 3, 4, 6, 5}},
        // A new round inside the runs: it goes after its own date and the next run's first goes to its end.
        {"new round inside runs", {{1, 10}, {2, 20}, {3, 30}, {4, 30}, {5, 40}, {6, 25}}, {1, 2, 6, 4, 3, 5}},
        // A stored round re-dated later, then one re-dated earlier than all.
        {"edited round later", {{1, 10}, {2, 20}, {3, 35}, {4, 30}, {5, 30}, {6, 40}}, {1, 2, 4, 5, 3, 6}},
        {"edited round earliest", {{1, 10}, {2, 20}, {3, 30}, {4, 30}, {5, 5}, {6, 40}}, {5, 1, 2, 4, 3, 6}},
    };
    for (const Case &c : cases) {
        // The table has two entries more than there are rounds, so it is the count passed to the
        // sort that sets its range.
        OneBasedArray<RoundRecord> table(int(c.rounds.size()) + 2);
        for (size_t i = 0; i < c.rounds.size(); ++i) {
            table[int(i) + 1].Id = int16_t(c.rounds[i].first);
            table[int(i) + 1].Date = TaggedValue::Date(c.rounds[i].second);
        }
        round_save::SortRoundsByDate(table, int(c.rounds.size()));
        std::vector<int> ids;
        for (int i = 1; i <= int(c.rounds.size()); ++i)
            ids.push_back(table[i].Id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST(RoundSaveChecks, TheFirstCheckThatFailsIsShown)
{
    // A card that passes every check, with the rating at the edge: 82.0 against a par of 72 is
    // exactly 10 apart and still allowed, so 82.1 is enough to break it.
    RoundCard base = CardWith(kPars18, kStrokes18, QStringLiteral("82.0"), QStringLiteral("113"));
    base.par[round_card::kTotal] = QStringLiteral("72");
    base.pnldate = QStringLiteral("Sunday, June 01, 2003");
    base.pnldif = QStringLiteral("17.4");
    const struct {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing; each one alters
        // a fresh copy of the base card, so no change leaks into the next case.
        void (*change)(RoundCard &);
        int mode;
        QString text;
    } cases[] = {
        {"rating exactly 10 from par", [](RoundCard &) {}, 11, QString()},
        {"rating past 10", [](RoundCard &c) { c.txtRating = QStringLiteral("82.1"); }, 12,
         QStringLiteral("Course Rating value must be within 10 of course par.")},
        {"SLOPE 54", [](RoundCard &c) { c.txtslope = QStringLiteral("54"); }, 12,
         QStringLiteral("SLOPE value must be from 55 to 155.")},
        {"SLOPE 155", [](RoundCard &c) { c.txtslope = QStringLiteral("155"); }, 12, QString()},
        {"no date for a new round, before the differential",
         [](RoundCard &c) {
             // Two faults are set at once, the unpicked date and the missing differential. Getting
             // the date message proves that the date is checked first.
             c.pnldate = round_card::kPickDateText;
             c.pnldif.clear();
         },
         11, QStringLiteral("Choose a date now.")},
        {"no differential", [](RoundCard &c) { c.pnldif.clear(); }, 12,
         QStringLiteral("You must have stroke values for 18 holes. \n ")},
        {"strokes at the putts", [](RoundCard &c) { c.putt[1] = QStringLiteral("5"); }, 12,
         QStringLiteral("Strokes Entry cannot be <  or = to Putts!")},
        {"a fee past a Single",
         [](RoundCard &c) { c.txtfee = QStringLiteral("999999999999999999999999999999999999999"); }, 11,
         QStringLiteral("The Fee is too large to be stored.")},
        {"a fee with an exponent is read without it", [](RoundCard &c) { c.txtfee = QStringLiteral("1e39"); }, 11,
         QString()},
    };
    for (const auto &c : cases) {
        RoundCard card = base;
        c.change(card);
        const auto refusal = round_save::CheckCard(card, c.mode, 18);
        // An accepted card has no refusal to read, so it is mapped to an empty text, which is what
        // the passing rows expect.
        EXPECT_EQ(refusal ? refusal->message.text : QString(), c.text) << c.name;
    }
    RoundCard card = base;
    // Forty nines are far above the largest Single, about 3.4e38. Mode 12 is used here and mode 11
    // in the table, so the fee check is seen to apply to new and stored rounds alike.
    card.txtfee = QString(40, QLatin1Char('9'));
    const auto fee = round_save::CheckCard(card, 12, 18);
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->message, round_save::kFeeRange);
    EXPECT_EQ(fee->message.style, 48);
    EXPECT_EQ(fee->message.title, QStringLiteral("Fee"));
    EXPECT_EQ(fee->focus, round_save::SaveFocus::Fee);
}

TEST(RoundSaveFee, TheFeeIsWhatTheGolferTypedAndAlwaysAFigureASingleHolds)
{
    // Currency signs and spaces before the figure are skipped, and reading stops at the first
    // character that can't belong to it, so text without a figure gives 0. An exponent is not
    // followed: 2.5E3 is 2.5. In &H1E the E is a hexadecimal digit, giving 16 + 14 = 30. An empty
    // optional marks a figure out of range in either direction, which keeps it distinct from a fee
    // of 0.
    const struct {
        const char *text;
        std::optional<float> value;
    } cases[] = {
        {"", 0.0f},
        {"30", 30.0f},
        {"$30.00", 30.0f},
        {" $ 12.50", 12.5f},
        {"\u20ac25", 25.0f}, // euro sign
        {"\u00a318", 18.0f}, // pound sign
        {"1e39", 1.0f},
        {"2.5E3", 2.5f},
        {"4d2", 4.0f},
        {"1 e 5", 1.0f},
        {"free", 0.0f},
        {"12 dollars", 12.0f},
        {"-5", -5.0f},
        {"&H1E", 30.0f},
        {"340000000000000000000000000000000000000", 3.4e38f},
        {"350000000000000000000000000000000000000", std::nullopt}, // past the largest Single
        {"99999999999999999999999999999999999999999", std::nullopt},
        {"-99999999999999999999999999999999999999999", std::nullopt},
    };
    for (const auto &c : cases) {
        // The euro and pound signs take several bytes in UTF-8, so a Latin-1 conversion would turn
        // each into the wrong characters.
        const std::optional<float> value = round_save::FeeValue(QString::fromUtf8(c.text));
        EXPECT_EQ(value, c.value) << c.text;
    }
}

} // namespace
