// The round card's header boxes: rating and SLOPE keys, Enter in both, the course handicap panel and the
// course-first guard.
#include "round_card/round_header_keys.h"

#include "handicap/round_rules.h"

#include <gtest/gtest.h>

using namespace round_header;

namespace {

// Character codes as a key press delivers them: 13 is carriage return and 8 is backspace.
// Printable keys go through the same int parameter as plain characters.
constexpr int kEnterKey = 13;
constexpr int kBackKey = 8;

// Both filters hand back the key itself to let it through and 0 to swallow it. Digits and
// backspace pass in both boxes, while the decimal point passes for the rating but not for the
// SLOPE.
TEST(RoundHeaderKeys, RatingAndSlopeKeyFilters)
{
    struct Case {
        int ch;
        bool rating;
        bool slope;
    } const cases[] = {{'0', true, true},   {'9', true, true},   {kBackKey, true, true},
                       {'.', true, false},  {'a', false, false}, {'-', false, false},
                       {' ', false, false}, {',', false, false}, {22, false, false} /* Ctrl+V */};
    for (const Case &c : cases) {
        EXPECT_EQ(RatingKeyPress(QStringLiteral("71"), c.ch).ch, c.rating ? c.ch : 0) << c.ch;
        EXPECT_EQ(SlopeKeyPress(QStringLiteral("71"), c.ch).ch, c.slope ? c.ch : 0) << c.ch;
        // A key that is not Enter does nothing else.
        const HeaderKeyOutcome r = RatingKeyPress(QStringLiteral("71"), c.ch);
        // The optionals are tested for being set, not for their value, so even an empty text or a
        // SLOPE of 0 in the outcome would fail here.
        EXPECT_FALSE(r.text || r.message || r.recalculate || r.courseHandicapSlope) << c.ch;
        EXPECT_EQ(r.focus, HeaderFocus::Stay);
    }
}

TEST(RoundHeaderKeys, EnterInTheRatingBox)
{
    // The typed text is read as a number and shown with one decimal. 7.2.5 stops at the second
    // point and gives 7.2. 71.25 is an exact half in binary and goes up to 71.3, where rounding to
    // even would give 71.2. Zero has no leading digit, so an empty box and a lone point both
    // become .0.
    const std::pair<const char *, const char *> cases[] = {{"72", "72.0"},   {"", ".0"},        {"71.3", "71.3"},
                                                           {"7.2.5", "7.2"}, {"71.25", "71.3"}, {"35.", "35.0"},
                                                           {".", ".0"}};
    for (const auto &[typed, shown] : cases) {
        const HeaderKeyOutcome r = RatingKeyPress(QString::fromLatin1(typed), kEnterKey);
        EXPECT_EQ(r.ch, 0) << "Enter is refused once it has done its work";
        // ASSERT ends the whole test here, because the next line dereferences the optional.
        ASSERT_TRUE(r.text) << typed;
        EXPECT_EQ(*r.text, QString::fromLatin1(shown)) << typed;
        EXPECT_TRUE(r.recalculate);
        EXPECT_EQ(r.focus, HeaderFocus::RoundList);
        EXPECT_FALSE(r.message);
        EXPECT_FALSE(r.courseHandicapSlope);
    }
}

TEST(RoundHeaderKeys, EnterInTheSlopeBox)
{
    // 55 and 155 are themselves accepted and their outer neighbours refused. An empty box is
    // refused too, unlike the rating box, which turns it into .0.
    const std::pair<const char *, bool> cases[] = {{"54", false},  {"55", true}, {"113", true},  {"155", true},
                                                   {"156", false}, {"", false},  {"1130", false}};
    for (const auto &[typed, inRange] : cases) {
        const HeaderKeyOutcome r = SlopeKeyPress(QString::fromLatin1(typed), kEnterKey);
        EXPECT_EQ(r.ch, 0) << typed;
        EXPECT_FALSE(r.text) << "the box keeps what was typed: " << typed;
        if (inRange) {
            EXPECT_FALSE(r.message) << typed;
            ASSERT_TRUE(r.courseHandicapSlope) << typed;
            EXPECT_DOUBLE_EQ(*r.courseHandicapSlope, QString::fromLatin1(typed).toDouble());
            EXPECT_TRUE(r.recalculate);
            EXPECT_EQ(r.focus, HeaderFocus::RoundList);
        } else {
            ASSERT_TRUE(r.message) << typed;
            EXPECT_EQ(r.message->text, QStringLiteral("SLOPE value must be from 55 to 155."));
            EXPECT_EQ(r.message->style, 0);
            EXPECT_EQ(r.message->title, QStringLiteral("SLOPE"));
            EXPECT_FALSE(r.courseHandicapSlope) << "the course handicap stays as it was";
            EXPECT_FALSE(r.recalculate);
            EXPECT_EQ(r.focus, HeaderFocus::Slope);
        }
    }
}

TEST(RoundHeaderKeys, CourseHandicapPanel)
{
    // Zero and above get two leading spaces. A negative course handicap is a plus handicap, so -3
    // loses its minus sign and shows as "+ 3".
    const std::pair<int, const char *> cases[] = {{12, "  12"}, {0, "  0"}, {-3, "+ 3"}, {13, "  13"}, {36, "  36"}};
    for (const auto &[ch, text] : cases)
        EXPECT_EQ(CourseHandicapPanelText(ch), QString::fromLatin1(text)) << ch;

    // As the window puts it together after Enter in the SLOPE box: the index at the SLOPE typed.
    const struct {
        float index;
        const char *slope;
        const char *panel;
    } windowCases[] = {{10.0f, "130", "  12"}, {12.5f, "113", "  13"}, {-2.0f, "113", "+ 2"}};
    // The key outcome feeds the handicap rule, whose result feeds the panel. Index 10.0 at 130
    // gives 10 × 130 / 113 = 11.50, just over the half, so 12. Index 12.5 at 113 stays exactly
    // 12.5 and goes up to 13, where rounding to even would give 12.
    for (const auto &w : windowCases) {
        const HeaderKeyOutcome r = SlopeKeyPress(QString::fromLatin1(w.slope), kEnterKey);
        ASSERT_TRUE(r.courseHandicapSlope);
        const std::optional<int16_t> c = handicap::CourseHandicap(w.index, float(*r.courseHandicapSlope));
        ASSERT_TRUE(c);
        EXPECT_EQ(CourseHandicapPanelText(*c), QString::fromLatin1(w.panel)) << w.index << " at " << w.slope;
    }
}

TEST(RoundHeaderKeys, MousePressesBeforeAndAfterTheCourse)
{
    // The argument true stands for a course not yet chosen: the press is answered with a message
    // and focus moves to the course list.
    const HeaderMouseOutcome guarded = HeaderBoxMouseDown(true);
    EXPECT_TRUE(guarded.clearDataChanged);
    ASSERT_TRUE(guarded.message);
    EXPECT_EQ(guarded.message->text, QStringLiteral("You must select a Course before entering Round Data"));
    EXPECT_EQ(guarded.message->style, 0);
    EXPECT_EQ(guarded.message->title, QString()) << "the program's own title";
    EXPECT_EQ(guarded.focus, HeaderFocus::CourseCombo);

    const HeaderMouseOutcome free = HeaderBoxMouseDown(false);
    EXPECT_FALSE(free.clearDataChanged);
    EXPECT_FALSE(free.message);
    EXPECT_EQ(free.focus, HeaderFocus::Stay);

    // The white labels lead into their boxes, with no guard.
    EXPECT_EQ(LabelMouseDown(HeaderLabel::Label19), HeaderFocus::Rating);
    // LabelMouseDown takes no course flag and returns a bare focus target, so it has no way to
    // raise the guard's message.
    EXPECT_EQ(LabelMouseDown(HeaderLabel::Label18), HeaderFocus::Fee);
    EXPECT_EQ(LabelMouseDown(HeaderLabel::Label17), HeaderFocus::Slope);
}

} // namespace
