// Note wrapping, the note list's score texts and the page test.
#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace {

// Builds texts of a known length, so that the cases can put a blank at an exact position.
QString Rep(const char *s, int n)
{
    return QString::fromLatin1(s).repeated(n);
}

// Pins where a note is cut. The blank that ends a line stays on that line, so joining the lines
// gives the cleaned note back without loss.
TEST(NoteWrapping, LinesEndAfterTheFirstBlankAtOrAfterTheirSeventySixthCharacter)
{
    struct Case {
        const char *name;
        QString note;
        QStringList lines;
    };
    const QString long300 = Rep("x", 300);
    // In the second case the blank is character 75, too early to cut; the ten b's follow and the
    // next blank is character 86, so the line has 86 characters. Control characters turn into one
    // blank apiece, so "\r\n" gives two. Notes with nothing but blanks give an empty list, not one
    // empty line.
    const Case cases[] = {
        {"blank as 76th character ends the line",
         Rep("a", 75) + QStringLiteral(" bbb"),
         {Rep("a", 75) + QLatin1Char(' '), QStringLiteral("bbb")}},
        {"a blank at the 75th does not",
         Rep("a", 74) + QLatin1Char(' ') + Rep("b", 10) + QStringLiteral(" c"),
         {Rep("a", 74) + QLatin1Char(' ') + Rep("b", 10) + QLatin1Char(' '), QStringLiteral("c")}},
        {"300 characters without a blank are one line", long300, {long300}},
        {"one word", QStringLiteral("Windy"), {QStringLiteral("Windy")}},
        {"only blanks print nothing", Rep(" ", 255), {}},
        {"empty", QStringLiteral(""), {}},
        {"breaks and tabs are blanks", QStringLiteral("x\ty\r\nz\bw"), {QStringLiteral("x y  z w")}},
        {"leading and trailing blanks go first", QStringLiteral("   short note   "), {QStringLiteral("short note")}},
        {"two blanks at a cut: the next line starts with one",
         Rep("a", 75) + QStringLiteral("  b"),
         {Rep("a", 75) + QLatin1Char(' '), QStringLiteral(" b")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrapNoteLines(c.note), c.lines) << c.name;
}

TEST(NoteWrapping, ALongNoteTakesAtMostFourLinesAndNoMoreThan300Characters)
{
    // 240 characters of ordinary words: every line but the last at least 76 characters, ending in a blank.
    const QString words = Rep("word ", 48);
    // Blanks stand at multiples of 5, so the first one at or after character 76 is the 80th. The
    // lines are 80, 80 and 79 long, the last one having lost its blank to trimming.
    const QStringList lines = WrapNoteLines(words);
    ASSERT_GE(lines.size(), 3);
    ASSERT_LE(lines.size(), 4);
    for (int i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_GE(lines[i].size(), 76);
        EXPECT_TRUE(lines[i].endsWith(QLatin1Char(' ')));
    }
    EXPECT_EQ(lines.join(QString()), words.trimmed());

    // Text beyond the 300th character is never read.
    const QStringList cut = WrapNoteLines(Rep("y", 310));
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0].size(), 300);
}

// The hole text has one blank more than the round text in front of the number. Zero carries no
// sign but is padded, to four characters for a hole and three for a round.
TEST(NoteListScores, HoleAndRoundSignTextsDiffer)
{
    const struct {
        int srp;
        const char *hole;
        const char *round;
    } cases[] = {{2, "+ 2", "+2"}, {5, "+ 5", "+5"}, {0, "   0", "  0"}, {-1, "-  1", "- 1"}, {-3, "-  3", "- 3"}};
    for (const auto &c : cases) {
        EXPECT_EQ(HoleSrpSignText(c.srp), QString::fromLatin1(c.hole)) << c.srp;
        EXPECT_EQ(RoundSrpSignText(c.srp), QString::fromLatin1(c.round)) << c.srp;
    }
}

TEST(PageTest, StrictlyMoreThanNineTenths)
{
    // Exactly nine tenths of the height still fits on the page; 9001 of 10000 is the first value
    // here to start a new one.
    EXPECT_FALSE(PageTestStartsNewPage(9000, 10000));
    EXPECT_TRUE(PageTestStartsNewPage(9001, 10000));
    EXPECT_FALSE(PageTestStartsNewPage(0, 10000));
}

} // namespace
