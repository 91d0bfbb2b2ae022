/*
 * Checks the golfer rules that need no window: the sex and holes text, name order, file numbering
 * and list layout. The sort runs on small types that offer a Name, a Number and one-based access,
 * so its results can be read back as plain strings. The key tests compare the golfer rule with the
 * course rule, because both lists must order names alike. No state is shared between the tests.
 */
#include "golfers_courses/course_logic.h"
#include "golfers_courses/golfer_logic.h"
#include "model/app_state.h"
#include "model/legacy_text.h"
#include "model/records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace golfers;

namespace {
struct NameText {
    QString text;
    // Pads to 25 characters, the width of the name field, so sort keys built from it carry
    // trailing blanks as stored names do.
    QString str() const { return text.leftJustified(25, QLatin1Char(' ')); }
};
struct Golfer {
    NameText Name;
    int Number = 0;
};
struct OneBased {
    std::vector<Golfer> items;
    // Index 1 is the first item. There is no range check, and 0 would wrap to a huge offset.
    Golfer &operator[](int i) { return items[static_cast<size_t>(i - 1)]; }
};
std::vector<std::string> Order(const OneBased &g)
{
    std::vector<std::string> out;
    // The unpadded name joined with the number tells golfers with equal keys apart, such as ANN/3
    // and ann/2.
    for (const auto &x : g.items)
        out.push_back(x.Name.text.toStdString() + "/" + std::to_string(x.Number));
    return out;
}
} // namespace

TEST(GolferList, SexHolesText)
{
    EXPECT_EQ(SexHolesText(2, 18), QStringLiteral("M- 18"));
    EXPECT_EQ(SexHolesText(3, 9), QStringLiteral("F- 9"));
    // Codes other than 2 and 3 give an empty text, even when the holes value is usable.
    EXPECT_EQ(SexHolesText(0, 18), QString());
    EXPECT_EQ(SexHolesText(4, 9), QString());
}

TEST(GolferList, NameSortWithEqualKeys)
{
    // ANN (3), ann (2) and Zed on file; Abe added at the end.
    OneBased g{{{{QStringLiteral("ANN")}, 3},
                {{QStringLiteral("ann")}, 2},
                {{QStringLiteral("Zed")}, 4},
                {{QStringLiteral("Abe")}, 5}}};
    SortGolfersByName(g, 4);
    // ANN and ann have the same key, yet 2 ends up before 3 although ANN went in first.
    EXPECT_EQ(Order(g), (std::vector<std::string>{"Abe/5", "ann/2", "ANN/3", "Zed/4"}));

    OneBased h{{{{QStringLiteral("Zed")}, 2}, {{QStringLiteral("Bob")}, 3}}};
    SortGolfersByName(h, 2);
    EXPECT_EQ(Order(h), (std::vector<std::string>{"Bob/3", "Zed/2"}));

    // Leading blanks do not count, trailing blanks do: "Al" before "Al B", " Al C" after "Al B".
    OneBased k{{{{QStringLiteral(" Al C")}, 2},
                {{QStringLiteral("Al B")}, 3},
                {{QStringLiteral("Al")}, 4},
                {{QStringLiteral("al")}, 5}}};
    SortGolfersByName(k, 4);
    EXPECT_EQ(Order(k), (std::vector<std::string>{"Al/4", "al/5", "Al B/3", " Al C/2"}));
    // Only the two leading blanks go: seven characters become five.
    EXPECT_EQ(NameSortKey(QStringLiteral("  bob  ")), QStringLiteral("BOB  "));
}

TEST(GolferSort, GolferAndCourseKeysUpperCaseAlike)
{
    // One rule for both name orders: upper case character by character, the key as long as the field.
    for (const char *name : {"Straße", "  Öhringen", "señor Muñoz", "ÿvonne", "µ-Club"}) {
        const QString text = QString::fromUtf8(name);
        const QString stored = text.leftJustified(25);
        EXPECT_EQ(NameSortKey(stored), UCase(LTrim(stored))) << name;
        CourseRecord course;
        course.Name = text;
        EXPECT_EQ(CourseSortKey(course), UCase(LTrim(course.Name.str()))) << name;
    }
    // ß has no single upper case character and stays. Turning it into SS would make the key 26
    // characters long instead of 25.
    EXPECT_EQ(NameSortKey(QString::fromUtf8("Straße").leftJustified(25)),
              QString::fromUtf8("STRAßE").leftJustified(25));
}

TEST(GolferFiles, NumbersOfStemsAndNewGolfers)
{
    // The owner's stem counts as 0, "r" plus digits gives the number, and a stem of neither form
    // gives -1.
    EXPECT_EQ(GolferNumberOfRoundStem(QStringLiteral("round")), 0);
    EXPECT_EQ(GolferNumberOfRoundStem(QStringLiteral("r12")), 12);
    EXPECT_EQ(GolferNumberOfRoundStem(QStringLiteral("ROUND2")), -1);

    const std::set<int> onDisk = {3, 4};
    const auto exists = [&](int n) { return onDisk.count(n) > 0; };
    EXPECT_EQ(NextGolferNumber(1, exists), 2);
    EXPECT_EQ(NextGolferNumber(2, exists), 5); // 3 and 4 have files left on disk
    EXPECT_EQ(NextGolferNumber(32766, exists), 32767);
    // 32767 is the largest 16-bit number, so 0 reports that none is left.
    EXPECT_EQ(NextGolferNumber(32767, exists), 0);
}

TEST(GolferList, Geometry)
{
    struct Case {
        GolferWindowMode mode;
        int n;
        int ownerTop, ownerLabel, option3, buttons, close, height;
    } cases[] = {
        {GolferWindowMode::Select, 0, 30, 180, 1230, 681, 681, 1627},
        {GolferWindowMode::Select, 2, 30, 180, 1230, 830 + 744, 1574, 2557},
        {GolferWindowMode::Select, 8, 30, 180, 1230, 3230 + 883, 4113, 5347},
        {GolferWindowMode::Add, 3, 1230, 1330, 2430, 3952, 5370, 6360},
    };
    for (const auto &c : cases) {
        const GolferListGeometry g = LayoutGolferList(c.mode, c.n);
        EXPECT_EQ(g.ownerOptionTop, c.ownerTop);
        EXPECT_EQ(g.ownerLabelTop, c.ownerLabel);
        // Options are 400 apart, so the third lies at 30 + 3 * 400 = 1230 when selecting and 1230
        // + 1200 = 2430 when adding, whatever n is.
        EXPECT_EQ(g.optionTop(3), c.option3);
        EXPECT_EQ(g.buttonRowTop, c.buttons) << c.n;
        EXPECT_EQ(g.closeButtonTop, c.close);
        EXPECT_EQ(g.outerHeight, c.height);
    }
}
