// The lines of the Course List and Phone Numbers previews.
#include "shell/list_preview_lines.h"
#include "shell/report_test_support.h"

#include <gtest/gtest.h>

namespace {

CourseRecord Course(const QString &name, float rating, const QString &notes)
{
    CourseRecord c = SampleCourse(name, notes);
    c.PhoneOther.set("");
    c.Rating = rating;
    return c;
}

const QDate kToday(1998, 12, 5);

TEST(ListPreview, CourseListLines)
{
    OneBasedArray<CourseRecord> courses(2);
    courses[1] = Course(" Pine Valley", 71.7f, QString("a").repeated(75) + " bbb");
    courses[2] = Course("Zero", 0, "");
    const QStringList lines = CourseListPreviewLines(courses, 2, kToday);
    const QString ten(10, ' ');
    const QString address = ten + "1 Fairway Road , " + QString("Clementon, NJ").leftJustified(30) + "   " +
                            QString("USA").leftJustified(15) + "    " + QString("08021").leftJustified(10);
    const QStringList expected = {
        "         COURSE LIST                                             Printed on Dec. 05, 1998",
        "  ",
        "  ",
        ten + "Pine Valley",
        "     ",
        address,
        ten + "Main: (609)555-0100 Ext.____   Tee Off: (609)555-0101 Ext.12     Other:                       ",
        ten + "Holes: 18       Par: 72       Yards: 6500       Course Rating: 71.7       SLOPE: 113       Fees: $25.5",
        "     ",
        ten + QString("a").repeated(75) + " ",
        ten + "bbb",
        "        ",
        "     ",
        ten + "Zero",
        "     ",
        address,
        ten + "Main: (609)555-0100 Ext.____   Tee Off: (609)555-0101 Ext.12     Other:                       ",
        ten + "Holes: 18       Par: 72       Yards: 6500       Course Rating: .0       SLOPE: 113       Fees: $25.5",
        "     ",
        "        ",
        "     ",
    };
    ExpectLines(lines, expected);
    EXPECT_EQ(CourseListPreviewLines(courses, 0, kToday).size(), 3);
}

TEST(ListPreview, PhoneNumbersLines)
{
    OneBasedArray<CourseRecord> courses(1);
    courses[1] = Course("Pine Valley", 70, "");
    const QStringList expected = {
        "     PHONE NUMBERS                                                    Printed on Dec. 05, 1998",
        " ",
        " ",
        "   Pine Valley              ",
        "",
        "        Main:     (609)555-0100 Ext.____",
        "        Tee Off: (609)555-0101 Ext.12  ",
        "        Other:                          ",
        "",
    };
    ExpectLines(PhoneNumbersPreviewLines(courses, 1, kToday), expected);
    EXPECT_EQ(PhoneNumbersPreviewLines(courses, 0, kToday).size(), 3);
}

} // namespace
