// Course handicaps of the current index: the figure, the window's and the printout's lines, the calculator.
#include "handicap_views/course_handicaps.h"
#include "handicap_views/handicap_calculator.h"

#include "model/tagged_value.h"

#include <gtest/gtest.h>

namespace {

// Checks how the current index becomes a course handicap and how that number is laid out as text
// in three places: the window's lines, the printout's lines and the calculator's result. The first
// tests cover the figure, its column layouts and the choice of courses, using small course lists
// built in memory. The later ones drive the calculator without a window: a CalculatorBox holds
// text, result and a pending mark, a key press may change it, and the key's release finishes the
// job. Press and release must therefore be called in that order on the same box.
CourseRecord Course(const char *name, float slope, int16_t holes)
{
    CourseRecord c;
    c.Name.set(QString::fromLatin1(name));
    c.Slope = slope;
    c.HoleCount = holes;
    return c;
}

TEST(CourseHandicaps, RoundedOnceHalfAwayFromZero)
{
    struct Case {
        const char *label;
        TaggedValue index;
        double slope;
        int expected;
    };
    const Case cases[] = {
        {"12.5 at 113 is a tie", 12.5f, 113, 13},
        {"2.5 at 113 is a tie", 2.5f, 113, 3},
        {"0.5 at 113", 0.5f, 113, 1},
        {"plus 0.5 at 113", -0.5f, 113, -1},
        {"plus 1.2 at 113", -1.2f, 113, -1},
        {"12.5 at 55", 12.5f, 55, 6},
        {"12.5 at 155", 12.5f, 155, 17},
        {"plus 2.5 at 155", -2.5f, 155, -3},
        {"plus 3.5 at 55", -3.5f, 55, -2},
        {"8.2 at 130", 8.2f, 130, 9},
        {"capped 36.4 at 155 (a Double)", 36.4, 155, 50},
        {"capped 40.4 at 155", 40.4, 155, 55},
        {"index 0", 0.0f, 155, 0},
        {"no index yet", TaggedValue(), 113, 0},
    };
    for (const Case &c : cases) {
        const auto ch = CourseHandicapOf(c.index, c.slope);
        ASSERT_TRUE(ch.has_value()) << c.label;
        EXPECT_EQ(*ch, c.expected) << c.label;
        // The slope is passed again as a float. The slopes here are whole numbers that a float
        // holds exactly, so both calls must give the same figure.
        const auto stored = CourseHandicapOf(c.index, float(c.slope));
        ASSERT_TRUE(stored.has_value()) << c.label;
        EXPECT_EQ(*stored, c.expected) << c.label;
    }
    EXPECT_FALSE(CourseHandicapOf(TaggedValue(1e9), 155.0).has_value()) << "outside 16 bits";
}

// A negative handicap is printed as "+" and its size, so -3.5 at 113 becomes -4 and then "+ 4".
// Zero has its own form with three blanks in the printout and the calculator, where 8 has two. The
// widths are minimums: 120 runs to six characters in the window and is not cut.
TEST(CourseHandicaps, SignTextsOfTheThreePlaces)
{
    struct Case {
        float index;
        const char *window;     // left-aligned in 5
        const char *report;     // left-aligned in 3
        const char *calculator; // as it stands
    };
    const Case cases[] = {
        {12.5f, "   13", "  13", "  13"}, {8.0f, "   8 ", "  8", "  8"},   {0.0f, "   0 ", "   0", "   0"},
        {-0.5f, "+ 1  ", "+  1", "+ 1"},  {-3.5f, "+ 4  ", "+  4", "+ 4"}, {120.0f, "   120", "  120", "  120"},
    };
    OneBasedArray<CourseRecord> courses(1);
    // Slope 113 cancels the division, so each handicap is just the rounded index and a failure
    // points at the layout.
    courses[1] = Course("Pine Valley", 113, 18);
    // 11 characters and 19 blanks fill the name column of 30.
    const QString name = QStringLiteral("Pine Valley") + QString(19, QLatin1Char(' '));
    for (const Case &c : cases) {
        const TaggedValue index(c.index);
        EXPECT_EQ(CourseHandicapWindowLines(courses, 1, index, 18),
                  QStringList{QStringLiteral("   ") + name + QStringLiteral("18       ") + QLatin1String(c.window)})
            << c.index;
        // The course still has 18 holes, yet the line shows " 9": the column gives the golfer's
        // type, not the course's hole count. The handicap is the same as for 18, not halved.
        EXPECT_EQ(CourseHandicapWindowLines(courses, 1, index, 9),
                  QStringList{QStringLiteral("   ") + name + QStringLiteral(" 9       ") + QLatin1String(c.window)})
            << c.index;
        EXPECT_EQ(CourseHandicapReportLines(courses, 1, index, 18), QStringList{name + QLatin1String(c.report)})
            << c.index;
        EXPECT_EQ(CalculatorResultText(index, 113), QString::fromLatin1(c.calculator)) << c.index;
    }
}

// The hole counts 9, 10, 14 and 18 separate the two selections, and the sixth course shows that
// the count passed in, not the size of the array, ends the list.
TEST(CourseHandicaps, WindowAndPrintoutChooseTheirCourses)
{
    OneBasedArray<CourseRecord> courses(6);
    courses[1] = Course("Eighteen", 113, 18);
    courses[2] = Course("Fourteen", 130, 14);
    courses[3] = Course("Nine", 120, 9);
    courses[4] = Course("Ten", 113, 10);
    courses[5] = Course("Twenty-five characters ab", 155, 18); // a full name, padded to 30
    courses[6] = Course("Spare", 113, 18);                     // past the count
    const TaggedValue index(12.5f);

    // Cuts the name column out of each line so that the choice of courses is compared apart from
    // the figures. Window lines start with three blanks, so their names begin at 3; printout lines
    // have no margin and begin at 0.
    const auto names = [](const QStringList &lines, int from) {
        QStringList out;
        for (const QString &l : lines)
            out << l.mid(from, 30).trimmed();
        return out;
    };
    // An 18-hole golfer: the window lists the 18-hole courses, the printout every course of 10 holes or more.
    const QStringList window18 = CourseHandicapWindowLines(courses, 5, index, 18);
    EXPECT_EQ(names(window18, 3),
              (QStringList{QStringLiteral("Eighteen"), QStringLiteral("Twenty-five characters ab")}));
    const QStringList report18 = CourseHandicapReportLines(courses, 5, index, 18);
    EXPECT_EQ(names(report18, 0), (QStringList{QStringLiteral("Eighteen"), QStringLiteral("Fourteen"),
                                               QStringLiteral("Ten"), QStringLiteral("Twenty-five characters ab")}));
    // The 14-hole course is printed unscaled: 12.5 x 130 / 113 = 14.38.
    EXPECT_EQ(report18[1], QStringLiteral("Fourteen") + QString(22, QLatin1Char(' ')) + QStringLiteral("  14"));
    // A 25-character name gets 5 blanks, so the columns after it stay in place. The figure is 12.5
    // x 155 / 113 = 17.15.
    EXPECT_EQ(window18[1], QStringLiteral("   Twenty-five characters ab     18          17"));

    // A 9-hole golfer: every course in both.
    EXPECT_EQ(CourseHandicapWindowLines(courses, 5, index, 9).size(), 5);
    EXPECT_EQ(CourseHandicapReportLines(courses, 5, index, 9).size(), 5);
    // A count of 0 gives an empty list although the array holds six courses.
    EXPECT_TRUE(CourseHandicapWindowLines(courses, 0, index, 18).isEmpty());

    EXPECT_EQ(CourseHandicapsCaption(18), QStringLiteral("Course Handicaps - 18 Hole"));
    EXPECT_EQ(CourseHandicapsCaption(9), QStringLiteral("Course Handicaps - 9 Hole"));
    EXPECT_EQ(CourseHandicapReportTitle(18), QStringLiteral("                    COURSE HANDICAPS - 18 Holes"));
    EXPECT_EQ(CourseHandicapReportTitle(9), QStringLiteral("                    COURSE HANDICAPS - 9 Holes"));
}

// The calculator's keys, one row per key: the character pressed, the box and result before, what the box
// takes, and the box and result after the key's release.
TEST(HandicapCalculator, KeyTable)
{
    // The box is checked twice, after the press and after the release, because a refused key takes
    // effect only at its release.
    struct Row {
        const char *label;
        const char *before;
        int key;
        int passed; // what KeyPress lets through (0 swallowed)
        const char *afterPress;
        const char *afterRelease;
        const char *result;
    };
    const TaggedValue index(12.5f);
    // A digit or point is returned but not added to box.text, so "11" stays "11" after '3'.
    // Refused keys are returned too, and the text goes at the release. Enter acts at once: 200 is
    // held to 155 and gives 17, while a value of zero empties the box and returns 0. Enter in an
    // empty box does nothing. Text with two points is read up to the second one, so 12.3.4 counts
    // as 12.3 and is raised to 55.
    const Row rows[] = {
        {"digit into an empty box", "", '1', '1', "", "", ""},
        {"digit after text", "11", '3', '3', "11", "11", ""},
        {"point", "11", '.', '.', "11", "11", ""},
        {"Enter in an empty box", "", 13, 13, "", "", ""},
        {"Enter computes", "113", 13, 13, "113", "113", "  13"},
        {"Enter above 155", "200", 13, 13, "155", "155", "  17"},
        {"Enter below 55", "30", 13, 13, "55", "55", "  6"},
        {"Enter with a lone point", ".", 13, 0, "", "", ""},
        {"Enter with zero", "0", 13, 0, "", "", ""},
        {"Enter with two points clamps the number it computes with", "999.9.9", 13, 13, "155", "155", "  17"},
        {"Enter with 12.3.4 clamps up to 55", "12.3.4", 13, 13, "55", "55", "  6"},
        {"a letter empties the box at its release", "113", 'a', 'a', "113", "", ""},
        {"Backspace empties the box", "113", 8, 8, "113", "", ""},
        {"a blank empties the box", "11", ' ', ' ', "11", "", ""},
        {"a minus sign empties the box", "11", '-', '-', "11", "", ""},
        {"Ctrl+V's character empties the box", "11", 22, 22, "11", "", ""},
    };
    for (const Row &r : rows) {
        // A new box for each row, so no result or pending mark carries over from the key before.
        CalculatorBox box;
        box.text = QString::fromLatin1(r.before);
        EXPECT_EQ(CalculatorKeyPress(box, r.key, index), r.passed) << r.label;
        EXPECT_EQ(box.text, QString::fromLatin1(r.afterPress)) << r.label;
        // The release is told only the box, not the key, so whatever the press decided has to be
        // stored in the box.
        CalculatorKeyUp(box);
        EXPECT_EQ(box.text, QString::fromLatin1(r.afterRelease)) << r.label;
        EXPECT_EQ(box.result, QString::fromLatin1(r.result)) << r.label;
        // The mark must be down again after every release, or the next key's release would empty
        // the box as well.
        EXPECT_FALSE(box.clearTextPending) << r.label;
    }

    // The result stays until the next Enter with a non-zero SLOPE.
    CalculatorBox box;
    box.text = QStringLiteral("113");
    CalculatorKeyPress(box, 13, TaggedValue(-0.5f));
    EXPECT_EQ(box.result, QStringLiteral("+ 1"));
    box.text = QStringLiteral("0");
    // Enter on zero empties the text but leaves the earlier "+ 1" standing.
    CalculatorKeyPress(box, 13, TaggedValue(-0.5f));
    EXPECT_EQ(box.result, QStringLiteral("+ 1"));
    EXPECT_EQ(box.text, QString());
    box.text = QStringLiteral("113");
    // An index of zero is different from a slope of zero: it is computed and replaces the old
    // result with "   0".
    CalculatorKeyPress(box, 13, TaggedValue(0.0f));
    EXPECT_EQ(box.result, QStringLiteral("   0"));
}

// ClampSlope returns the slope to compute with and rewrites the text only when the value lies
// outside 55 to 155. So 54.9 becomes "55" and 155.1 becomes "155", while " 120 " keeps its blanks
// and "120.5" its fraction.
TEST(HandicapCalculator, ClampTheValueComputedWith)
{
    struct Case {
        const char *text;
        double slope;
        const char *after;
    };
    const Case cases[] = {
        {"113", 113, "113"}, {"155", 155, "155"},     {"155.1", 155, "155"}, {"55", 55, "55"},
        {"54.9", 55, "55"},  {" 120 ", 120, " 120 "}, {"99999", 155, "155"}, {"120.5", 120.5, "120.5"},
    };
    for (const Case &c : cases) {
        // A fresh string for each case, since ClampSlope changes its argument in place.
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ClampSlope(text), c.slope) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.text;
    }
}

} // namespace
