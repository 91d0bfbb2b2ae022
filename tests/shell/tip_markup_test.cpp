/*
 * Tests tip text in two stages: the tokenizer splits a string into marks and plain text, and the
 * layout places words in lines of a given width. The layout takes the measuring function as an
 * argument, so a count of characters stands in for a font and expected positions can be worked out
 * by hand. Most checks are tables of labelled cases; the last test follows style and colour from
 * run to run.
 */
#include "shell/tip_markup.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using K = MarkToken::Kind;

MarkToken text(const char *s)
{
    return {K::Text, QString::fromLatin1(s), 0};
}
MarkToken mark(K k)
{
    return {k, {}, 0};
}
// The colour number has its own field, so that colour 10 can come from the single character "A".
MarkToken colour(int c)
{
    return {K::Colour, {}, c};
}

struct TokenCase {
    const char *label;
    const char *input;
    std::vector<MarkToken> expected;
};

class Tokenizer : public ::testing::TestWithParam<TokenCase> {};

TEST_P(Tokenizer, SplitsMarksFromText)
{
    const TokenCase &c = GetParam();
    // The whole list is compared, so an extra or empty token fails as well as a wrong one.
    EXPECT_EQ(TokenizeMarkedText(QString::fromLatin1(c.input)), c.expected) << c.label;
}

// A tilde always takes the next character with it, known or not, and a colour mark takes one more.
// So "~CGreen" loses its G and yields no colour, "~cf" gives 15, and "~~" is one unknown mark, not
// a literal tilde. Nothing is left over when the text ends inside a mark.
const TokenCase kTokenCases[] = {
    {"plain, outer blanks trimmed", "  Pressing F1 helps.  ", {text("Pressing F1 helps.")}},
    {"inner blanks kept", "a  b", {text("a  b")}},
    {"empty", "", {}},
    {"only blanks", "    ", {}},
    {"toggles",
     "~Ba~Ib~Uc~E",
     {mark(K::Bold), text("a"), mark(K::Italic), text("b"), mark(K::Underline), text("c"), mark(K::EndLine)}},
    {"lower-case marks act like upper-case",
     "~ba~ib~uc~ed~c2e",
     {mark(K::Bold), text("a"), mark(K::Italic), text("b"), mark(K::Underline), text("c"), mark(K::EndLine), text("d"),
      colour(2), text("e")}},
    {"colour digits and letters", "~C0~C9~CA~cf~Cb", {colour(0), colour(9), colour(10), colour(15), colour(11)}},
    {"colour mark eats a non-digit", "~CGreen", {text("reen")}},
    {"colour mark at the end", "x~C", {text("x")}},
    {"unknown mark vanishes", "a~Xb", {text("a"), text("b")}},
    {"tilde tilde vanishes as one mark", "a~~b", {text("a"), text("b")}},
    {"tilde at the end vanishes", "end~", {text("end")}},
    {"tip 7 form",
     "name. eg; Sample Course ~B(B)~B.",
     {text("name. eg; Sample Course "), mark(K::Bold), text("(B)"), mark(K::Bold), text(".")}},
};

INSTANTIATE_TEST_SUITE_P(Marks, Tokenizer, ::testing::ValuesIn(kTokenCases), CaseName<&TokenCase::label>());

// One unit per character, two in bold: enough to see that the style reaches the measure.
int measure(const QString &s, const TipStyle &style)
{
    return int(s.size()) * (style.bold ? 2 : 1);
}

std::vector<QString> lines(const TipLayout &layout)
{
    std::vector<QString> out;
    for (const TipRun &r : layout.runs) {
        // Adds every line up to the run's own, so a line without runs appears as an empty string
        // instead of being lost.
        while (int(out.size()) <= r.line)
            out.emplace_back();
        QString &l = out[std::size_t(r.line)];
        // The text gathered so far is measured in regular style, so this holds only for lines
        // without bold. It must come before the append, since the run starts where the earlier
        // text ends.
        EXPECT_EQ(measure(l, {}), r.x) << "runs of a line follow each other without gaps or overlaps";
        l += r.text;
    }
    return out;
}

struct WrapCase {
    const char *label;
    const char *input;
    // In characters, as each regular character measures 1.
    int width;
    std::vector<QString> expected;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAtBlanks)
{
    const WrapCase &c = GetParam();
    EXPECT_EQ(lines(LayoutMarkedText(QString::fromLatin1(c.input), c.width, measure)), c.expected) << c.label;
}

// A word carries its trailing blank. At width 8, "one two " fills the line exactly and stays,
// while "three" would end at 13 and moves down. A word wider than the line is not split but still
// moves to a new line, even from an empty one, which leaves the first line blank.
const WrapCase kWrapCases[] = {
    {"fits on one line", "one two", 10, {QStringLiteral("one two")}},
    {"a word that passes the edge starts the next line",
     "one two three",
     8,
     {QStringLiteral("one two "), QStringLiteral("three")}},
    {"the edge itself is allowed", "abcd efgh", 5, {QStringLiteral("abcd "), QStringLiteral("efgh")}},
    {"two blanks before a wrapped word: no blank at the line start, nothing twice",
     "aaaa  bbbb cc",
     7,
     {QStringLiteral("aaaa "), QStringLiteral("bbbb cc")}},
    {"two blanks inside a line are kept", "a  b", 10, {QStringLiteral("a  b")}},
    {"three blanks: the blank-only word between is not drawn", "a   b", 10, {QStringLiteral("a b")}},
    {"an over-wide word stands alone",
     "ab abcdefghij cd",
     5,
     {QStringLiteral("ab "), QStringLiteral("abcdefghij "), QStringLiteral("cd")}},
    {"an over-wide first word leaves the first line empty",
     "abcdefghij x",
     5,
     {QStringLiteral(""), QStringLiteral("abcdefghij "), QStringLiteral("x")}},
    {"end-of-line mark", "ab~Ecd", 10, {QStringLiteral("ab"), QStringLiteral("cd")}},
};

INSTANTIATE_TEST_SUITE_P(Words, Wrapping, ::testing::ValuesIn(kWrapCases), CaseName<&WrapCase::label>());

TEST(TipLayout, StylesAndColoursFollowTheMarks)
{
    // Tip 3's form: one word in dark green, the rest in colour 0.
    const TipLayout green =
        LayoutMarkedText(QStringLiteral("turning the SRP value ~C2green~C0. It can"), 1000, measure);
    ASSERT_GE(green.runs.size(), 6u);
    std::vector<std::pair<QString, int>> got;
    for (const TipRun &r : green.runs)
        got.emplace_back(r.text, r.colour);
    // The colour is -1 until the first colour mark. A mark also ends a run in the middle of a
    // word, so "green" and ". " are separate runs although no blank parts them.
    const std::vector<std::pair<QString, int>> want = {{QStringLiteral("turning "), -1}, {QStringLiteral("the "), -1},
                                                       {QStringLiteral("SRP "), -1},     {QStringLiteral("value "), -1},
                                                       {QStringLiteral("green"), 2},     {QStringLiteral(". "), 0},
                                                       {QStringLiteral("It "), 0},       {QStringLiteral("can"), 0}};
    EXPECT_EQ(got, want);
    // The layout hands back the colour in force at the end, for use with the next text.
    EXPECT_EQ(green.colour, 0);

    // Tip 7's form: "(B)" in bold, the full stop regular again; the bold word measures wider.
    const TipLayout bold = LayoutMarkedText(QStringLiteral("Course ~B(B)~B."), 1000, measure);
    ASSERT_EQ(bold.runs.size(), 3u);
    EXPECT_EQ(bold.runs[1].text, QStringLiteral("(B)"));
    EXPECT_TRUE(bold.runs[1].style.bold);
    EXPECT_FALSE(bold.runs[2].style.bold);
    // "Course " takes 7 and the three bold characters 2 each, so the full stop starts at 13.
    EXPECT_EQ(bold.runs[2].x, 7 + 6);

    // The colour carries over into the next text drawn in the box.
    const TipLayout next = LayoutMarkedText(QStringLiteral("plain"), 1000, measure, 12);
    ASSERT_EQ(next.runs.size(), 1u);
    EXPECT_EQ(next.runs[0].colour, 12);
    EXPECT_EQ(next.colour, 12);

    // Italic and underline toggle on and off again.
    const TipLayout iu = LayoutMarkedText(QStringLiteral("~I~Ua~ib~uc"), 1000, measure);
    ASSERT_EQ(iu.runs.size(), 3u);
    // The style's fields are bold, italic and underline, in that order. Each second mark switches
    // off only its own style: "a" has both, "b" keeps the underline, "c" has neither.
    EXPECT_EQ(iu.runs[0].style, (TipStyle{false, true, true}));
    EXPECT_EQ(iu.runs[1].style, (TipStyle{false, false, true}));
    EXPECT_EQ(iu.runs[2].style, (TipStyle{false, false, false}));
}

} // namespace
