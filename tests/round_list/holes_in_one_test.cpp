// The lines of the holes-in-one list and the round a line opens.
#include "round_list/holes_in_one.h"

#include "model/ole_date.h"

#include <gtest/gtest.h>

namespace {

// A round on an 18-hole course of par 72 (par 3 on holes 3 and 12, par 4 on hole 10), every hole in par.
RoundRecord Round(int16_t id, const QDate &date, const QString &course)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.CourseName.set(course);
    for (int g = 1; g <= 19; ++g) {
        if (g == 10)
            continue;
        const int hole = g < 10 ? g : g - 1;
        r.Par[g] = hole == 3 || hole == 12 ? 3 : 4;
        r.Strokes[g] = r.Par[g];
    }
    return r;
}

// An ace on a hole (grid index g), counted in the round's holes in one.
void Ace(RoundRecord &r, int g)
{
    r.Strokes[g] = 1;
    ++r.HolesInOne;
}

TEST(HolesInOne, OneLinePerAceByRoundThenHole)
{
    OneBasedArray<RoundRecord> rounds(6);
    rounds[1] = Round(11, QDate(1998, 3, 1), QStringLiteral("Pine Valley"));
    Ace(rounds[1], 3); // par 3
    rounds[2] = Round(12, QDate(1998, 4, 1), QStringLiteral("Pine Valley"));
    rounds[3] = Round(13, QDate(1998, 5, 1), QStringLiteral("Pine Valley"));
    rounds[3].Strokes[5] = 1; // a one on the card, but the round counts no hole in one: not looked at
    rounds[4] = Round(14, QDate(1998, 6, 1), QStringLiteral("Pine Valley"));
    rounds[5] = Round(2, QDate(1998, 7, 4), QStringLiteral("Shinnecock Hills"));
    Ace(rounds[5], 11);        // hole 10, par 4
    Ace(rounds[5], 13);        // hole 12, par 3
    rounds[5].Strokes[10] = 1; // the Out total is no hole
    rounds[6] = Round(3, QDate(1999, 1, 9), QStringLiteral("Pine Valley"));

    const std::vector<HoleInOneLine> expected = {
        {QStringLiteral("   1   Pine Valley                01-Mar-98     3"), 11},
        {QStringLiteral("   5   Shinnecock Hills           04-Jul-98     10"), 2},
        {QStringLiteral("   5   Shinnecock Hills           04-Jul-98     12"), 2},
    };
    EXPECT_EQ(HoleInOneLines(rounds, 6), expected);
    EXPECT_TRUE(HoleInOneLines(rounds, 0).empty());
}

TEST(HolesInOne, AParThreeAndAParFourAce)
{
    struct Case {
        const char *name;
        int grid;
        int par;
        const char *line;
    } cases[] = {
        {"par 3, front nine", 3, 3, "   1   Pine Valley                05-May-98     3"},
        {"par 3, back nine", 13, 3, "   1   Pine Valley                05-May-98     12"},
        {"par 4, back nine: grid index 11 is hole 10", 11, 4, "   1   Pine Valley                05-May-98     10"},
    };
    for (const Case &c : cases) {
        OneBasedArray<RoundRecord> rounds(1);
        rounds[1] = Round(40, QDate(1998, 5, 5), QStringLiteral("Pine Valley"));
        ASSERT_EQ(rounds[1].Par[c.grid], c.par) << c.name;
        Ace(rounds[1], c.grid);
        const std::vector<HoleInOneLine> lines = HoleInOneLines(rounds, 1);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].text, QString::fromLatin1(c.line)) << c.name;
        EXPECT_EQ(lines[0].roundId, 40) << c.name;
    }
}

TEST(HolesInOne, TheRoundOfALineIsFoundByItsId)
{
    OneBasedArray<RoundRecord> rounds(3);
    rounds[1] = Round(9, QDate(1998, 3, 1), QStringLiteral("A"));
    rounds[2] = Round(4, QDate(1998, 4, 1), QStringLiteral("B"));
    rounds[3] = Round(4, QDate(1998, 5, 1), QStringLiteral("C"));
    EXPECT_EQ(RoundPositionOfId(rounds, 3, 9), 1);
    EXPECT_EQ(RoundPositionOfId(rounds, 3, 4), 2) << "the first round with the id";
    EXPECT_EQ(RoundPositionOfId(rounds, 3, 5), 0) << "no round has it";
    EXPECT_EQ(RoundPositionOfId(rounds, 0, 9), 0);
}

} // namespace
