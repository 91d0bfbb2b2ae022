// Save's checks, the merge of a card's hole notes and the date order of the rounds.
#include "round_card/round_save.h"

#include "round_card/card_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace card_fixtures;

namespace {

using Note = std::pair<int, int>; // round id, grid item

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

std::vector<Note> Ids(const OneBasedArray<HoleNoteRecord> &records, int count)
{
    std::vector<Note> out;
    for (int i = 1; i <= count; ++i)
        out.emplace_back(records[i].RoundId, records[i].GridIndex);
    return out;
}

TEST(RoundSaveNotes, TheCardsNotesReplaceTheRoundsNotesAndLeaveTheOthers)
{
    const struct {
        const char *name;
        std::vector<Note> stored;
        std::vector<int> cardHoles; // grid items with a note on the card of round 6
        std::vector<Note> expected;
    } cases[] = {
        {"three notes saved as one", {{6, 4}, {6, 13}, {3, 2}, {6, 7}}, {4}, {{6, 4}, {3, 2}}},
        {"the last round's notes all removed", {{3, 2}, {5, 1}, {6, 4}, {6, 5}}, {}, {{3, 2}, {5, 1}}},
        {"a new round's notes appended", {{3, 2}}, {1, 19}, {{3, 2}, {6, 1}, {6, 19}}},
        {"no notes at all", {}, {}, {}},
    };
    for (const auto &c : cases) {
        OneBasedArray<HoleNoteRecord> records = Notes(c.stored);
        int16_t count = int16_t(c.stored.size());
        round_card::HoleNotes card;
        for (int g : c.cardHoles)
            card[g - 1] = QStringLiteral("note %1").arg(g);
        round_save::MergeHoleNotes(records, count, 6, card);
        round_save::SortNotesByRound(records, count);
        std::vector<Note> expected = c.expected;
        std::vector<Note> got = Ids(records, count);
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << c.name;
        for (int i = 1; i <= count; ++i) {
            if (records[i].RoundId == 6) {
                EXPECT_TRUE(records[i].Text.str().startsWith(QStringLiteral("note"))) << c.name;
            }
        }
    }
}

TEST(RoundSaveOrder, EqualDatesEndAsTheExchangeSortLeavesThem)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, double>> rounds; // id and date, as the table holds them before the sort
        std::vector<int> ids;                       // the order after it
    };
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
    RoundCard base = CardWith(kPars18, kStrokes18, QStringLiteral("82.0"), QStringLiteral("113"));
    base.par[round_card::kTotal] = QStringLiteral("72");
    base.pnldate = QStringLiteral("Sunday, June 01, 2003");
    base.pnldif = QStringLiteral("17.4");
    const struct {
        const char *name;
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
        EXPECT_EQ(refusal ? refusal->message.text : QString(), c.text) << c.name;
    }
    RoundCard card = base;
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
        const std::optional<float> value = round_save::FeeValue(QString::fromUtf8(c.text));
        EXPECT_EQ(value, c.value) << c.text;
    }
}

} // namespace
