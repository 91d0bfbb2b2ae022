// The enable-handicap form's checks in their order, the country list, and what OK stores in licence.dat and
// Golfer.dat.
#include "handicap_views/enable_handicap.h"

#include "model/app_state.h"
#include "model/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the enable-handicap form without a window: first the functions that judge and convert the
// entries, then StoreHandicapEnabled against real files in a temporary folder. The judging tests
// pass everything in and need no shared state. The storing tests work on the application's
// globals, which the fixture resets before and after each test. With gCurrentGolfer at 0 the
// result goes to licence.dat, otherwise to that golfer's record in Golfer.dat, and a failed write
// must leave the globals as they were.
const QString kExit =
    QStringLiteral("The information supplied was incomplete or invalid. Please correct or click on Exit.");
// Differs from the text above in its last word alone. A single check, the one for the decimal of a
// lettered index, answers with this one.
const QString kCancel =
    QStringLiteral("The information supplied was incomplete or invalid. Please correct or click on Cancel.");

// Countries are known by their position in the list, not by name: France stands there twice, and
// some names end in a blank. Inserting or sorting entries would therefore change which countries
// are accepted.
TEST(EnableHandicapChecks, CountryListByPosition)
{
    const QStringList &c = CountryList();
    ASSERT_EQ(c.size(), 232);
    EXPECT_EQ(c[0], QStringLiteral("USA"));
    EXPECT_EQ(c[231], QStringLiteral("Zimbabwe"));
    EXPECT_EQ(c[70], QStringLiteral("France"));
    EXPECT_EQ(c[71], QStringLiteral("France"));
    EXPECT_EQ(c[14], QStringLiteral("Austria "));
    EXPECT_EQ(c[217], QStringLiteral("United Kingdom"));

    // The 24 accepted positions and the names that stand there.
    const std::pair<int, const char *> accepted[] = {
        {0, "USA"},
        {24, "Bermuda"},
        {31, "Brunei Darussalam"},
        {38, "Canada"},
        {44, "China"},
        {45, "Colombia S.A."},
        {49, "Costa Rica"},
        {54, "Czechoslovakia"},
        {59, "Ecuador"},
        {83, "Guam"},
        {90, "Hong Kong"},
        {93, "India "},
        {95, "Indonesia"},
        {107, "Korea"},
        {123, "Malaysia"},
        {132, "Mexico"},
        {159, "Paraguay"},
        {160, "Peru"},
        {161, "Philippines "},
        {164, "Portugal"},
        {165, "Puerto Rico"},
        {183, "Singapore"},
        {190, "Spain"},
        {221, "Venezuela"},
    };
    // The count runs one step past both ends of the list, from -1 to 232. Together with the table
    // it proves that no position outside the table is accepted: 24 in all, and the table's 24 are
    // each confirmed below.
    int count = 0;
    for (int i = -1; i <= 232; ++i)
        count += IsAcceptedCountry(i) ? 1 : 0;
    EXPECT_EQ(count, 24);
    for (const auto &[position, name] : accepted) {
        EXPECT_TRUE(IsAcceptedCountry(position)) << name;
        EXPECT_EQ(c[position], QString::fromLatin1(name));
    }
    EXPECT_FALSE(IsAcceptedCountry(-1)) << "no selection";
}

TEST(EnableHandicapChecks, ChecksInTheirOrderWithTheirMessages)
{
    // One set of entries and the first check it must fail. Rows with several faults fix the order:
    // position 70 with an empty club, index x and no I.D. must answer Country.
    struct Case {
        const char *label;
        int country;
        const char *club;
        const char *index;
        const char *id;
        // 2 is a man with a limit of 36.4, 3 a woman with 40.4, and 0 is treated as a man, so 40.4
        // fails for it.
        int16_t sex;
        EnableCheck expected;
    };
    using C = EnableCheck;
    // The index is judged without its outer blanks: "  12.3  " passes, while "12 .3" fails on its
    // inner one. Order decides between checks that would both object: "123" is 123, above 36.4,
    // and fails the limit, whereas "012" is 12, within the limit, and fails later for want of a
    // point. A letter lifts the limit by sex, so 99.9N passes for a man, but six characters as in
    // 100.0N do not.
    const Case cases[] = {
        {"accepted", 38, "Pine Valley", "12.3", "123456", 2, C::Passed},
        // 1. Country by position: the two France entries, the United Kingdom, no selection.
        {"France first entry", 70, "Club", "12.3", "123456", 2, C::Country},
        {"France second entry", 71, "Club", "12.3", "123456", 2, C::Country},
        {"United Kingdom", 217, "Club", "12.3", "123456", 2, C::Country},
        {"no country", -1, "Club", "12.3", "123456", 2, C::Country},
        {"India with its blank", 93, "Club", "12.3", "123456", 2, C::Passed},
        {"country comes before everything", 70, "", "x", "", 2, C::Country},
        // 2. Club.
        {"empty club", 0, "", "12.3", "123456", 2, C::Club},
        {"club of one blank", 0, " ", "12.3", "123456", 2, C::Club},
        {"club comes before the index", 0, "", "bad", "", 2, C::Club},
        // 3. Characters.
        {"blank inside", 0, "Club", "12 .3", "123456", 2, C::IndexCharacters},
        {"lower-case letter", 0, "Club", "12.3n", "123456", 2, C::IndexCharacters},
        {"minus sign", 0, "Club", "-1.2", "123456", 2, C::IndexCharacters},
        {"blanks around are ignored", 0, "Club", "  12.3  ", "123456", 2, C::Passed},
        {"blank after the plus", 0, "Club", "+ 2.1", "123456", 2, C::IndexCharacters},
        {"blank before the plus", 0, "Club", " +2.1", "123456", 2, C::Passed},
        // 4. Marks.
        {"two points", 0, "Club", "1.2.", "123456", 2, C::IndexMarks},
        {"two plus signs", 0, "Club", "++1.2", "123456", 2, C::IndexMarks},
        {"plus not in front", 0, "Club", "1+.3", "123456", 2, C::IndexMarks},
        {"plus at the end", 0, "Club", "1.+", "123456", 2, C::IndexMarks},
        // 5. Length.
        {"two characters", 0, "Club", "12", "123456", 2, C::IndexShort},
        {"empty index", 0, "Club", "", "123456", 2, C::IndexShort},
        // 6. Limits by sex and letter.
        {"man 36.4", 0, "Club", "36.4", "123456", 2, C::Passed},
        {"man 36.5", 0, "Club", "36.5", "123456", 2, C::IndexLimit},
        {"woman 40.4", 0, "Club", "40.4", "123456", 3, C::Passed},
        {"woman 40.5", 0, "Club", "40.5", "123456", 3, C::IndexLimit},
        {"sex unknown counts as a man", 0, "Club", "40.4", "123456", 0, C::IndexLimit},
        {"five characters without a letter", 0, "Club", "12.34", "123456", 2, C::IndexLimit},
        {"lettered up to 99.9 for a man", 0, "Club", "99.9N", "123456", 2, C::Passed},
        {"lettered J", 0, "Club", "12.3J", "123456", 3, C::Passed},
        {"lettered L", 0, "Club", "12.3L", "123456", 2, C::Passed},
        {"lettered six characters", 0, "Club", "100.0N", "123456", 2, C::IndexLimit},
        // 7. Plus index.
        {"plus 2.1", 0, "Club", "+2.1", "123456", 2, C::Passed},
        {"plus 3.5", 0, "Club", "+3.5", "123456", 2, C::Passed},
        {"plus 3.6", 0, "Club", "+3.6", "123456", 2, C::PlusIndex},
        {"plus .5 is too short", 0, "Club", "+.5", "123456", 2, C::PlusIndex},
        {"plus lettered", 0, "Club", "+1.2N", "123456", 2, C::Passed},
        // 8. One decimal.
        {"1.23", 0, "Club", "1.23", "123456", 2, C::IndexDecimal},
        {"no point", 0, "Club", "012", "123456", 2, C::IndexDecimal},
        {"123 is above the limit before it is looked at", 0, "Club", "123", "123456", 2, C::IndexLimit},
        {".5 has its decimal", 0, "Club", "0.5", "123456", 2, C::Passed},
        // 9. One decimal and the letter last: the Cancel message.
        {"1.23N", 0, "Club", "1.23N", "123456", 2, C::LetteredIndexDecimal},
        {"letter inside", 0, "Club", "12.N3", "123456", 2, C::LetteredIndexDecimal},
        {"two letters", 0, "Club", "12.NN", "123456", 2, C::LetteredIndexDecimal},
        {"letter in front", 0, "Club", "N12.3", "123456", 2, C::LetteredIndexDecimal},
        // 10. I.D.
        {"six digits", 0, "Club", "12.3", "123456", 2, C::Passed},
        {"letters and digits", 0, "Club", "AB12cd", "123456", 2, C::IndexCharacters},
        {"I.D. of letters and digits", 0, "Club", "12.3", "AB12cd", 2, C::Passed},
        {"I.D. with punctuation is not examined", 0, "Club", "12.3", "12-34", 2, C::Passed},
        {"one nine", 0, "Club", "12.3", "9", 2, C::Id},
        {"seven nines", 0, "Club", "12.3", "9999999", 2, C::Id},
        {"seven nines in blanks", 0, "Club", "12.3", "  9999999 ", 2, C::Id},
        {"nines and a one", 0, "Club", "12.3", "9999991", 2, C::Passed},
        {"empty I.D.", 0, "Club", "12.3", "", 2, C::Id},
        {"blank I.D.", 0, "Club", "12.3", "   ", 2, C::Id},
        {"eight characters", 0, "Club", "12.3", "12345678", 2, C::Id},
        {"seven characters", 0, "Club", "12.3", "1234567", 2, C::Passed},
    };
    for (const Case &c : cases) {
        const EnableEntries entries{c.country, QString::fromLatin1(c.club), QString::fromLatin1(c.index),
                                    QString::fromLatin1(c.id)};
        const EnableCheck got = FirstFailedCheck(entries, c.sex);
        // Compared as numbers, so that a failure prints two readable values beside the label.
        EXPECT_EQ(int(got), int(c.expected)) << c.label;
        // The message is checked for every row, so a check that fails without a text, or a pass
        // that brings one, is noticed.
        const QString message = EnableCheckMessage(got);
        if (got == C::Passed)
            EXPECT_TRUE(message.isEmpty()) << c.label;
        else
            EXPECT_EQ(message, got == C::LetteredIndexDecimal ? kCancel : kExit) << c.label;
    }
}

// A plus index is better than zero and is held as a negative number, so "+2.1" becomes -2.1. Outer
// blanks and a closing letter do not affect the value: "+1.2N" gives -1.2.
TEST(EnableHandicapChecks, EnteredIndex)
{
    EXPECT_FLOAT_EQ(EnteredIndexOf(QStringLiteral("12.3")), 12.3f);
    EXPECT_FLOAT_EQ(EnteredIndexOf(QStringLiteral(" +2.1 ")), -2.1f);
    EXPECT_FLOAT_EQ(EnteredIndexOf(QStringLiteral("12.3N")), 12.3f);
    EXPECT_FLOAT_EQ(EnteredIndexOf(QStringLiteral("+1.2N")), -1.2f);
    EXPECT_EQ(EnteredIndexOf(QStringLiteral("0.0")), 0.0f);
}

// Gives each test clean globals and an empty data folder of its own. The helpers read back what
// was stored and lay out rounds with known values.
class EnableHandicapStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        // A fatal failure here keeps the test body from running, so nothing is written when there
        // is no folder. The folder is assigned after the reset, which therefore cannot undo it.
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
    }
    void TearDown() override { ResetAppState(); }

    // A file that cannot be opened gives the text "<missing>", which tells it apart from a file
    // that exists but is empty.
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The record as EncodeRecord lays it out. QByteArray copies the bytes, so the result stays
    // good after the vector is gone.
    template <class R>
    static QByteArray bytes(const R &record)
    {
        const std::vector<uint8_t> b = EncodeRecord(record);
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    }
    // Rounds count from 1 and get distinct indexes, 21 for the first and 22 for the second, so a
    // test can tell which of them was overwritten.
    void rounds(int count)
    {
        gRounds.Redim(count + 2);
        gRoundCount = int16_t(count);
        for (int i = 1; i <= count; ++i)
            gRounds[i].IndexAtRound = 20.0f + float(i);
    }

    QTemporaryDir dir;
};

TEST_F(EnableHandicapStore, OwnerSettingsWrittenAsFourteenBytes)
{
    // The settings that enabling does not decide get values other than zero, so the file shows
    // that they are carried along and not cleared.
    gOwnerSettings[1].HideTips = 1;
    gOwnerSettings[1].SexCode = 3;
    gOwnerSettings[1].Reserved1 = 7;
    gOwnerSettings[1].HolesMode = 18;
    gGolferSexCode = 3;
    rounds(2);

    ASSERT_TRUE(StoreHandicapEnabled(-2.1f));
    EXPECT_EQ(gHandicapEnabled, 1);
    EXPECT_EQ(gEnteredIndex, -2.1f);
    EXPECT_EQ(gRounds[1].IndexAtRound, 40.4f) << "a woman's first round starts from 40.4";
    // Just the first round takes the starting index; the second keeps the 22 given by rounds.
    EXPECT_EQ(gRounds[2].IndexAtRound, 22.0f);

    // HandicapEnabled 1, HideTips 1, SexCode 3, Reserved1 7, EnteredIndex -2.1f, HolesMode 18.
    const QByteArray expected = QByteArray::fromHex("0100"
                                                    "0100"
                                                    "0300"
                                                    "0700"
                                                    "666606c0"
                                                    "1200");
    // Numbers are stored low byte first: 18 is 12 00, and -2.1f, C0066666 as a word, is 66 66 06
    // C0. Five fields of two bytes and one of four make the 14.
    EXPECT_EQ(read(QStringLiteral("licence.dat")), expected);
    EXPECT_EQ(read(QStringLiteral("Golfer.dat")), "<missing>");
}

TEST_F(EnableHandicapStore, GolferRecordRewrittenInPlace)
{
    gGolferCount = 2;
    for (int i = 1; i <= 2; ++i) {
        gGolfers[i].Name.set(i == 1 ? QStringLiteral("Ann") : QStringLiteral("Bob"));
        gGolfers[i].Number = int16_t(i + 1);
        // Ann and Bob have different codes on purpose. Taking the wrong golfer's would start the
        // round at 40.4 and not at the 36.4 expected below.
        gGolfers[i].SexCode = TaggedValue::Integer(i == 1 ? 3 : 2);
        gGolfers[i].HolesMode = 18;
    }
    gCurrentGolfer = 2;
    // Begins at 0 so that the 2 found afterwards can only have come from Bob's record.
    gGolferSexCode = 0;
    rounds(1);

    ASSERT_TRUE(StoreHandicapEnabled(12.3f));
    EXPECT_EQ(gGolferSexCode, 2) << "the golfer's own sex code";
    EXPECT_EQ(gRounds[1].IndexAtRound, 36.4f);
    GolferRecord bob = gGolfers[2];
    EXPECT_EQ(bob.HandicapEnabled, 1);
    EXPECT_EQ(bob.EnteredIndex, 12.3f);
    EXPECT_EQ(gGolfers[1].HandicapEnabled, 0);
    // The whole file is compared, Ann's record and then Bob's, which shows that the neighbour's
    // bytes and the order are kept: two records of 51 bytes, 102 in all.
    EXPECT_EQ(read(QStringLiteral("Golfer.dat")), bytes(gGolfers[1]) + bytes(gGolfers[2]));
    EXPECT_EQ(read(QStringLiteral("Golfer.dat")).size(), 2 * 51);
    // While a golfer is selected, the owner's file and the owner's settings in memory stay
    // untouched.
    EXPECT_EQ(read(QStringLiteral("licence.dat")), "<missing>");
    EXPECT_EQ(gOwnerSettings[1].HandicapEnabled, 0);
}

// Storing succeeds with an empty round list, and the upper bound of 0 shows that round 1 was
// neither written nor created.
TEST_F(EnableHandicapStore, NoRoundsNoFirstRound)
{
    gGolferSexCode = 2;
    ASSERT_TRUE(StoreHandicapEnabled(5.0f));
    EXPECT_EQ(gRounds.UBound(), 0) << "no round is made up for a golfer without rounds";
}

// Runs the owner's and the golfer's path with a write that must fail. Before the call each value
// has a known content different from what success would leave, so anything not put back shows up.
TEST_F(EnableHandicapStore, FailedWritePutsEverythingBack)
{
    struct Case {
        const char *label;
        int golfer;
        const char *blocker;
    };
    for (const Case &c : {Case{"owner", 0, ".licence.dat.new"}, Case{"golfer", 1, ".Golfer.dat.new"}}) {
        SCOPED_TRACE(c.label);
        // Both cases share one fixture object, so the globals are reset for each turn, and the
        // data folder has to be set again after that.
        ResetAppState();
        gDataFolder = dir.path();
        gGolferCount = 1;
        // Differs from the 2 in gGolferSexCode. On the golfer's path a success would take over
        // this 3, so the later check for 2 proves that the code was restored.
        gGolfers[1].SexCode = TaggedValue::Integer(3);
        gCurrentGolfer = int16_t(c.golfer);
        gGolferSexCode = 2;
        gEnteredIndex = 7.0f;
        gOwnerSettings[1].SexCode = 2;
        rounds(1);
        // A folder occupies the name of the file to be written, so it cannot be opened for
        // writing. This works without changing permissions.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(c.blocker)));

        const FileResult r = StoreHandicapEnabled(12.3f);
        EXPECT_FALSE(r);
        EXPECT_EQ(gHandicapEnabled, 0);
        EXPECT_EQ(gEnteredIndex, 7.0f);
        EXPECT_EQ(gGolferSexCode, 2);
        EXPECT_EQ(gOwnerSettings[1].HandicapEnabled, 0);
        EXPECT_EQ(gOwnerSettings[1].EnteredIndex, 0.0f);
        EXPECT_EQ(gGolfers[1].HandicapEnabled, 0);
        EXPECT_EQ(gGolfers[1].EnteredIndex, 0.0f);
        // Success would have left 36.4 for the owner and 40.4 for the golfer here; 21 is the value
        // from rounds.
        EXPECT_EQ(gRounds[1].IndexAtRound, 21.0f);
        QDir(dir.path()).rmdir(QLatin1String(c.blocker));
    }
}

} // namespace
