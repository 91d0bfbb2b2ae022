// Shared state: stems by golfer number, filter mode codes, and the reset used between tests.
#include "model/app_state.h"

#include <gtest/gtest.h>

// Checks the global state shared by the program's model, together with the array and variant types
// it is built from. Golfer stems are stored in globals, and the current file names are built from
// those globals, so setting the stems changes each later name. A reset must bring the globals back
// to their start values. The array and variant tests work on local values and need no reset.
TEST(AppState, StemsFollowTheGolferNumberNotHisPosition)
{
    EXPECT_EQ(OwnerStems(), (GolferStems{QStringLiteral("round"), QStringLiteral("note"), QStringLiteral("range")}));
    EXPECT_EQ(GolferStemsByNumber(3), (GolferStems{QStringLiteral("r3"), QStringLiteral("n3"), QStringLiteral("ra3")}));
    EXPECT_EQ(GolferStemsByNumber(12),
              (GolferStems{QStringLiteral("r12"), QStringLiteral("n12"), QStringLiteral("ra12")}));

    // Golfer 12's stems go into the globals that the three name functions read, so "ra12" comes
    // back as "ra12.dat".
    SetFileStems(GolferStemsByNumber(12));
    EXPECT_EQ(gRoundFileBase.type(), TaggedValue::Type::Text);
    EXPECT_EQ(CurrentRoundFileName(), QStringLiteral("r12.dat"));
    EXPECT_EQ(CurrentNoteFileName(), QStringLiteral("n12.dat"));
    EXPECT_EQ(CurrentRangeFileName(), QStringLiteral("ra12.dat"));
    // The stems outlive this test, so without the reset later tests in the same process would
    // start with golfer 12's files.
    ResetAppState();
}

TEST(AppState, FilterWindowModes)
{
    for (int mode : {23, 41, 42, 44, 429, 440, 944})
        EXPECT_TRUE(IsFilterWindowMode(mode)) << mode;
    // Membership goes by exact code, not by range: 34 and 50 lie between accepted codes and are
    // still refused.
    for (int mode : {0, 1, 2, 3, 11, 12, 34, 50, 100, 4555, 5555})
        EXPECT_FALSE(IsFilterWindowMode(mode)) << mode;
}

TEST(AppState, ResetGivesProgramStartValues)
{
    // Each global is moved off its start value first, otherwise a reset that skipped it would
    // still pass.
    gRounds.Redim(5);
    gRoundCount = 3;
    gLastRoundId = 9;
    gHandicapIndex = 12.3;
    gHoleNotes[18] = QStringLiteral("bunker");
    gScoreTypeCounts[-3] = 2;
    gGolfers[8].Number = 4;
    gOwnerSettings[1].SexCode = kSexMale;
    gCalendarDate = TaggedValue::Date(36134);
    gFormMode = kModeStoredRound;
    gDataFolder = QStringLiteral("some/folder");

    ResetAppState();
    EXPECT_EQ(gRounds.UBound(), 0);
    EXPECT_EQ(gRoundCount, 0);
    EXPECT_EQ(gLastRoundId, 0);
    // Empty is a state of its own here, distinct from a stored number 0.
    EXPECT_TRUE(gHandicapIndex.isEmpty());
    EXPECT_EQ(gHoleNotes[18], QString());
    EXPECT_EQ(gScoreTypeCounts[-3], 0);
    EXPECT_EQ(gGolfers[8].Number, 0);
    EXPECT_EQ(gOwnerSettings[1].SexCode, 0);
    EXPECT_TRUE(gCalendarDate.isEmpty());
    EXPECT_EQ(gFormMode, 0);
    EXPECT_TRUE(gDataFolder.isEmpty());
}

TEST(OneBasedArray, RedimAndPreserve)
{
    OneBasedArray<int> a;
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_THROW(a[1], std::out_of_range);
    a.Redim(3);
    a[1] = 7;
    a[3] = 9;
    a.RedimPreserve(5);
    EXPECT_EQ(a[1], 7);
    EXPECT_EQ(a[3], 9);
    EXPECT_EQ(a[5], 0);
    // Shrinking moves the upper bound too, so index 3, valid a moment ago, now throws.
    a.RedimPreserve(2);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_THROW(a[3], std::out_of_range);
    // Redim clears even when the size stays 2: the 7 kept so far becomes 0.
    a.Redim(2);
    EXPECT_EQ(a[1], 0);
}

TEST(TaggedValue, KeepsItsTypeAndConverts)
{
    struct Case {
        TaggedValue v;
        TaggedValue::Type type;
        double asDouble;
        int asInt;
        QString asText;
    };
    // An int too large for 16 bits, such as 40000, becomes Long. Text that is no number converts
    // to 0, while " 12 " gives 12 yet keeps its spaces as text.
    const Case cases[] = {
        {TaggedValue(), TaggedValue::Type::Empty, 0, 0, QStringLiteral("")},
        {TaggedValue(0), TaggedValue::Type::Integer, 0, 0, QStringLiteral("0")},
        {TaggedValue(40000), TaggedValue::Type::Long, 40000, 40000, QStringLiteral("40000")},
        {TaggedValue(36.4f), TaggedValue::Type::Single, double(36.4f), 36, QStringLiteral("36.4")},
        {TaggedValue(2.5), TaggedValue::Type::Double, 2.5, 2, QStringLiteral("2.5")}, // halves go to even
        {TaggedValue(-3.5), TaggedValue::Type::Double, -3.5, -4, QStringLiteral("-3.5")},
        {TaggedValue::Date(36134), TaggedValue::Type::Date, 36134, 36134, QStringLiteral("36134")},
        {TaggedValue(QStringLiteral("round")), TaggedValue::Type::Text, 0, 0, QStringLiteral("round")},
        {TaggedValue(QStringLiteral(" 12 ")), TaggedValue::Type::Text, 12, 12, QStringLiteral(" 12 ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.asText.toStdString());
        EXPECT_EQ(c.v.type(), c.type);
        EXPECT_DOUBLE_EQ(c.v.toDouble(), c.asDouble);
        EXPECT_EQ(c.v.toInt(), c.asInt);
        EXPECT_EQ(c.v.toString(), c.asText);
    }
    EXPECT_NE(TaggedValue(2), TaggedValue(2.0)); // same number, other type
    EXPECT_EQ(TaggedValue::Integer(3), TaggedValue(3));
}
