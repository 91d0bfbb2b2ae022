// The lines of the Course List and Phone Numbers previews.
#include "shell/list_preview_lines.h"
#include "shell/report_test_support.h"

#include <gtest/gtest.h>

namespace {

// Starts from SampleCourse and overrides only what these tests vary; the address, the other
// phones, holes, par, yards, slope and fee in the expected lines come from the sample.
CourseRecord Course(const QString &name, float rating, const QString &notes)
{
    CourseRecord c = SampleCourse(name, notes);
    // With an empty number the "Other:" column is bare padding, and the expected lines spell that
    // padding out.
    c.PhoneOther.set(QStringLiteral(""));
    c.Rating = rating;
    return c;
}

const QDate kToday(1998, 12, 5);

TEST(ListPreview, CourseListLines)
{
    OneBasedArray<CourseRecord> courses(2);
    // The leading blank of the name must vanish: the expected line is ten blanks and "Pine
    // Valley". The notes are 75 letters, a blank and "bbb"; the break comes after the blank, so
    // the first line holds 76 characters and "bbb" starts the next.
    courses[1] =
        Course(QStringLiteral(" Pine Valley"), 71.7f, QStringLiteral("a").repeated(75) + QStringLiteral(" bbb"));
    // A rating of 0 prints as ".0", without a leading zero, and empty notes add no line of their
    // own.
    courses[2] = Course(QStringLiteral("Zero"), 0, QStringLiteral(""));
    const QStringList lines = CourseListPreviewLines(courses, 2, kToday);
    const QString ten(10, QLatin1Char(' '));
    // Both courses share this line. The town, country and zip code are padded to fixed widths, so
    // "08021" ends in five blanks.
    const QString address = ten + QStringLiteral("1 Fairway Road , ") +
                            QStringLiteral("Clementon, NJ").leftJustified(30) + QStringLiteral("   ") +
                            QStringLiteral("USA").leftJustified(15) + QStringLiteral("    ") +
                            QStringLiteral("08021").leftJustified(10);
    const QStringList expected = {
        QStringLiteral("         COURSE LIST                                             Printed on Dec. 05, 1998"),
        QStringLiteral("  "),
        QStringLiteral("  "),
        ten + QStringLiteral("Pine Valley"),
        QStringLiteral("     "),
        address,
        ten + QStringLiteral(
                  "Main: (609)555-0100 Ext.____   Tee Off: (609)555-0101 Ext.12     Other:                       "),
        ten + QStringLiteral("Holes: 18       Par: 72       Yards: 6500       Course Rating: 71.7       SLOPE: 113     "
                             "  Fees: $25.5"),
        QStringLiteral("     "),
        ten + QStringLiteral("a").repeated(75) + QLatin1Char(' '),
        ten + QStringLiteral("bbb"),
        QStringLiteral("        "),
        QStringLiteral("     "),
        ten + QStringLiteral("Zero"),
        QStringLiteral("     "),
        address,
        ten + QStringLiteral(
                  "Main: (609)555-0100 Ext.____   Tee Off: (609)555-0101 Ext.12     Other:                       "),
        ten +
            QStringLiteral(
                "Holes: 18       Par: 72       Yards: 6500       Course Rating: .0       SLOPE: 113       Fees: $25.5"),
        QStringLiteral("     "),
        QStringLiteral("        "),
        QStringLiteral("     "),
    };
    ExpectLines(lines, expected);
    // The count decides, not the array: with two filled records and a count of 0, only the three
    // heading lines remain.
    EXPECT_EQ(CourseListPreviewLines(courses, 0, kToday).size(), 3);
}

TEST(ListPreview, PhoneNumbersLines)
{
    OneBasedArray<CourseRecord> courses(1);
    courses[1] = Course(QStringLiteral("Pine Valley"), 70, QStringLiteral(""));
    // Three heading lines and six for the course make nine. The fillers differ from those of the
    // course list: one blank in the heading, empty strings around the phones.
    const QStringList expected = {
        QStringLiteral(
            "     PHONE NUMBERS                                                    Printed on Dec. 05, 1998"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("   Pine Valley              "),
        QStringLiteral(""),
        QStringLiteral("        Main:     (609)555-0100 Ext.____"),
        QStringLiteral("        Tee Off: (609)555-0101 Ext.12  "),
        QStringLiteral("        Other:                          "),
        QStringLiteral(""),
    };
    ExpectLines(PhoneNumbersPreviewLines(courses, 1, kToday), expected);
    EXPECT_EQ(PhoneNumbersPreviewLines(courses, 0, kToday).size(), 3);
}

} // namespace
