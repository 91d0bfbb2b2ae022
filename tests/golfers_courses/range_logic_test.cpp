#include "golfers_courses/range_logic.h"

#include <QDate>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace range;

namespace {
double V(int y, int m, int d)
{
    return static_cast<double>(QDate(y, m, d).toJulianDay() - 2415019);
}

struct Visit {
    double Date = 0;
    std::string tag;
};
// 1-based view over a vector, as the visits array is indexed.
struct OneBased {
    std::vector<Visit> items;
    Visit &operator[](int i) { return items[static_cast<size_t>(i - 1)]; }
};
} // namespace

TEST(RangeEntry, KeyRules)
{
    // Each row: box, keys typed (each followed by its release), text after the keys, expected after the
    // last release: box emptied, limit message.
    struct Case {
        RangeBox box;
        const char *typed;
        bool emptied;
        bool message;
    } cases[] = {
        {RangeBox::Drives, "499", false, false},
        {RangeBox::Drives, "500", true, true},
        {RangeBox::Irons, "750", true, true},
        {RangeBox::Drives, "4.", true, false}, // "." refused in drives: the whole box is emptied
        {RangeBox::Cost, "7.5", false, false}, // ... and taken in the cost
        {RangeBox::Cost, "999", false, false}, // no limit on the cost
        {RangeBox::Cost, "12\b", true, false}, // Backspace empties the whole box
        {RangeBox::Irons, "a", true, false},
    };
    for (const auto &c : cases) {
        RangeEntryRules rules;
        QString text;
        KeyUpOutcome last;
        for (const char *p = c.typed; *p; ++p) {
            const KeyPressOutcome press = rules.KeyPress(c.box, *p);
            EXPECT_FALSE(press.swallow);
            text += QLatin1Char(*p);
            last = rules.KeyUp(c.box, text);
            if (last.emptyBox)
                text.clear();
        }
        EXPECT_EQ(last.emptyBox, c.emptied) << c.typed;
        EXPECT_EQ(last.showLimitMessage, c.message) << c.typed;
        EXPECT_FALSE(rules.badKeyPending());
    }
    RangeEntryRules rules;
    EXPECT_EQ(rules.KeyPress(RangeBox::Drives, 13).focus, RangeFocus::Irons);
    EXPECT_EQ(rules.KeyPress(RangeBox::Irons, 13).focus, RangeFocus::Cost);
    EXPECT_EQ(rules.KeyPress(RangeBox::Cost, 13).focus, RangeFocus::Save);
    EXPECT_TRUE(rules.KeyPress(RangeBox::Cost, 13).swallow);
    // A refusal in one box is cleared by the next release, even in another box.
    rules.KeyPress(RangeBox::Drives, 'x');
    EXPECT_TRUE(rules.KeyUp(RangeBox::Irons, QStringLiteral("12")).emptyBox);
    EXPECT_FALSE(rules.KeyUp(RangeBox::Irons, QStringLiteral("12")).emptyBox);
}

TEST(RangeEntry, TextPutInOtherwiseAndSaveAreCheckedByTheKeyRules)
{
    // A paste or a drop (no key release of its own), a key release after Shift+Insert, and Save all check
    // what the box holds.
    struct Case {
        RangeBox box;
        const char *text;
        bool emptied;
        bool message;
    } cases[] = {
        {RangeBox::Drives, "", false, false},    {RangeBox::Drives, "499", false, false},
        {RangeBox::Irons, "777", true, true},    {RangeBox::Drives, "-45", true, false},
        {RangeBox::Drives, " 45", true, false},  {RangeBox::Irons, "4.5", true, false},
        {RangeBox::Drives, "1234", true, false}, {RangeBox::Cost, "12.50", false, false},
        {RangeBox::Cost, "1e9", true, false},    {RangeBox::Cost, "100000", true, false},
        {RangeBox::Cost, "99999", false, false}, {RangeBox::Cost, "$5", true, false},
        {RangeBox::Cost, "1,5", true, false},    {RangeBox::Irons, "\xd9\xa3", true, false}, // Arabic-Indic 3
    };
    for (const auto &c : cases) {
        const KeyUpOutcome outcome = CheckBoxText(c.box, QString::fromUtf8(c.text));
        EXPECT_EQ(outcome.emptyBox, c.emptied) << c.text;
        EXPECT_EQ(outcome.showLimitMessage, c.message) << c.text;
    }
    // After a Shift+Insert no character was typed, so nothing is pending: the release checks the text.
    RangeEntryRules rules;
    EXPECT_TRUE(rules.KeyUp(RangeBox::Drives, QStringLiteral("-45")).emptyBox);

    // Save: the first box that fails, or none.
    EXPECT_FALSE(CheckVisitBoxes(QStringLiteral("45"), QStringLiteral("499"), QStringLiteral("12.5")));
    const auto irons = CheckVisitBoxes(QStringLiteral("45"), QStringLiteral("777"), QStringLiteral("1e9"));
    ASSERT_TRUE(irons);
    EXPECT_EQ(irons->box, RangeBox::Irons);
    EXPECT_TRUE(irons->outcome.showLimitMessage);
    const auto cost = CheckVisitBoxes(QStringLiteral("45"), QString(), QStringLiteral("1e9"));
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->box, RangeBox::Cost);
    EXPECT_FALSE(cost->outcome.showLimitMessage);
}

TEST(RangeEntry, ValuesAndTotal)
{
    EXPECT_EQ(BoxValue(QStringLiteral("")), 0);
    EXPECT_EQ(BoxValue(QStringLiteral("125")), 125);
    EXPECT_EQ(BoxValue(QStringLiteral("7.5")), 7.5);
    EXPECT_EQ(BoxValue(QStringLiteral("1.2.3")), 1.2);
    EXPECT_EQ(BoxValue(QStringLiteral("12a")), 12);
    EXPECT_EQ(TotalText(QStringLiteral("50"), QStringLiteral("75")), QStringLiteral("125"));
    EXPECT_EQ(TotalText(QStringLiteral("50"), QStringLiteral("")), QStringLiteral("50"));
    EXPECT_EQ(TotalText(QStringLiteral(""), QStringLiteral("")), QString());
    EXPECT_EQ(TotalText(QStringLiteral("0"), QStringLiteral("0")), QString());
}

TEST(RangeList, LinesAndSums)
{
    EXPECT_EQ(VisitLine(V(1998, 12, 5), 50, 75, 125, 7.5f), QStringLiteral("12-05-98    50   75  125  $07.50"));
    EXPECT_EQ(VisitLine(V(1998, 12, 5), 50, 75, 125, 0.0f), QStringLiteral("12-05-98    50   75  125  "));
    EXPECT_EQ(VisitLine(V(2026, 1, 31), 0, 499, 499, 123.5f), QStringLiteral("01-31-26     0  499  499  $123.50"));
    EXPECT_EQ(MoneyText(0.0), QStringLiteral("$00.00"));
    EXPECT_EQ(MoneyText(7.5), QStringLiteral("$07.50"));
    EXPECT_EQ(MoneyText(123.5), QStringLiteral("$123.50"));

    RangeSums sums;
    EXPECT_EQ(sums.drives + sums.irons + sums.total, 0);
    sums.add(50, 75, 125, 7.5f);
    sums.add(499, 0, 499, 0.1f);
    sums.add(20000, 20000, 40000, 0.0f); // sums pass the 16-bit range
    EXPECT_EQ(sums.drives, 20549);
    EXPECT_EQ(sums.irons, 20075);
    EXPECT_EQ(sums.total, 40624);
    EXPECT_EQ(MoneyText(sums.cost), QStringLiteral("$07.60"));
}

TEST(RangeSort, ExchangeOrderOfEqualDates)
{
    // On file in date order: A (d1), B1 B2 B3 (d3), C1 C2 (d5); a new visit dated d2 is saved at the end.
    const double d1 = V(2000, 1, 1), d2 = V(2000, 1, 2), d3 = V(2000, 1, 3), d5 = V(2000, 1, 5);
    OneBased visits{{{d1, "A"}, {d3, "B1"}, {d3, "B2"}, {d3, "B3"}, {d5, "C1"}, {d5, "C2"}, {d2, "new"}}};
    SortVisitsByDate(visits, 7);
    std::vector<std::string> order;
    for (const auto &v : visits.items)
        order.push_back(v.tag);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "new", "B2", "B3", "B1", "C2", "C1"}));

    // A new visit on an existing date goes after the visits of its date.
    OneBased same{{{d1, "A"}, {d3, "B"}, {d1, "new"}}};
    SortVisitsByDate(same, 3);
    EXPECT_EQ(same.items[1].tag, "new");
    EXPECT_EQ(same.items[2].tag, "B");
}
