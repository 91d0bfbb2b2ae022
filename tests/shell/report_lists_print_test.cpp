// The printed Course List, Phone Numbers and Note List on the recording printer.
#include "model/ole_date.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "reports/report_progress.h"
#include "shell/report_lists_print.h"
#include "shell/report_test_support.h"
#include "support/recording_printer.h"

#include <gtest/gtest.h>

namespace {

// A fixed day, so that the printed "Dec. 05, 1998" does not depend on when the tests run.
const QDate kToday(1998, 12, 5);

// A sample course with its rating set to zero, which the course list then prints as ".0", without
// a leading zero.
CourseRecord Course(const QString &name, const QString &notes = {})
{
    CourseRecord c = SampleCourse(name, notes);
    c.Rating = 0;
    return c;
}

// The reports draw on Printer(), and rec holds what was drawn, with text, position, font and page.
// A test prints, ends the document and only then reads rec. Each test gets a fixture of its own,
// so recordings do not mix.
class ListReportTest : public ::testing::Test {
protected:
    // Returns the first text in printing order that begins with start, or null. The start must be
    // long enough to be the first match: a date alone would find a hole note's line before the
    // round's line with the same date. The pointer leads into rec->texts, so it is taken once
    // printing is over.
    const RecordedText *Find(const QString &start) const
    {
        for (const RecordedText &t : rec->texts)
            if (t.text.startsWith(start))
                return &t;
        return nullptr;
    }
    RecordingPrinter rec;
    NoReportProgress progress;
};

TEST_F(ListReportTest, HeadingThenCourseListColumns)
{
    OneBasedArray<CourseRecord> courses(2);
    // The blanks before this name and around " Sam " below are there to be trimmed: the expected
    // texts have neither.
    courses[1] = Course(QStringLiteral("  Pine Valley"), QStringLiteral("Long par fives."));
    courses[2] = Course(QStringLiteral("Zero"));
    PrintListHeading(Printer(), QStringLiteral(" Sam "), QStringLiteral("Bob"));
    PrintCourseListReport(Printer(), courses, 2, kToday, progress);
    Printer().EndDoc();

    const QStringList lines = rec->TextsOf(1);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("The Parvane - SamGolfer: Bob"));
    // "Golfer: Bob" has 11 characters of 80 twips at size 8, which is 880. The text starts that
    // far before 94 % of 11520: 10828.8 - 880 = 9948.8.
    EXPECT_DOUBLE_EQ(rec->texts[1].x, 0.94 * 11520 - 11 * 80); // ends at 94 % of the printable width
    EXPECT_EQ(rec->texts[1].font.size, 8);

    // Arial 12: 120 twips a character, so column n lies at (n - 1) x 120.
    struct Expect {
        QString start;
        double x;
        bool bold, underline;
    };
    const Expect expected[] = {
        {QStringLiteral("COURSE LIST                                             Printed on Dec. 05, 1998"), 7 * 120,
         true, false},
        {QStringLiteral("Pine Valley"), 9 * 120, true, true},
        {QStringLiteral("1 Fairway Road , Clementon, NJ                 USA"), 10 * 120, false, false},
        {QStringLiteral(
             "Main: (609)555-0100 Ext.____   Tee Off: (609)555-0101 Ext.12     Other: (___)___-____ Ext.____"),
         10 * 120, false, false},
        {QStringLiteral(
             "Holes:  18        Par:  72        Yards:  6500        Rating: .0       SLOPE:  113        Fees: $ 25.5 "),
         10 * 120, false, false},
        {QStringLiteral("Long par fives."), 10 * 120, false, false},
        {QStringLiteral("Zero"), 9 * 120, true, true},
    };
    // The position is compared with the font, so a line printed in the right place but in the
    // style of its neighbour fails too. Column 10, for example, is 9 x 120 = 1080 twips.
    for (const Expect &e : expected) {
        const RecordedText *t = Find(e.start);
        ASSERT_NE(t, nullptr) << e.start.toStdString();
        EXPECT_EQ(t->x, e.x) << e.start.toStdString();
        EXPECT_EQ(t->font.size, 12) << e.start.toStdString();
        EXPECT_EQ(t->font.bold, e.bold) << e.start.toStdString();
        EXPECT_EQ(t->font.underline, e.underline) << e.start.toStdString();
    }
}

TEST_F(ListReportTest, PhoneNumbersLineUpUnderTheRuleInCourierNew)
{
    OneBasedArray<CourseRecord> courses(1);
    courses[1] = Course(QStringLiteral("Pine Valley"));
    PrintListHeading(Printer(), QStringLiteral("Sam"), QStringLiteral("Sam"));
    PrintPhoneNumbersReport(Printer(), courses, 1, kToday, progress);
    Printer().EndDoc();

    const RecordedText *heads = Find(QStringLiteral("CourseName"));
    const RecordedText *rule = Find(QStringLiteral("===="));
    const RecordedText *data = Find(QStringLiteral("Pine Valley"));
    // All three are used through their pointers below, so a text that was not printed must end the
    // test here.
    ASSERT_TRUE(heads && rule && data);
    EXPECT_EQ(heads->font.name, QStringLiteral("courier new"));
    EXPECT_TRUE(heads->font.bold);
    EXPECT_FALSE(data->font.bold);
    EXPECT_EQ(data->font.size, 10);
    EXPECT_EQ(rule->text, QString(96, QLatin1Char('=')));
    // As long as the rule, and in a font of equal widths, so the row and the rule end at the same
    // place.
    EXPECT_EQ(data->text.size(), 96);
    // Heads at character positions 1, 26, 49, 72; the data at 1, 27, 51, 75.
    EXPECT_EQ(heads->text.indexOf(QStringLiteral("Main")), 25);
    EXPECT_EQ(heads->text.indexOf(QStringLiteral("Tee Off")), 48);
    EXPECT_EQ(heads->text.indexOf(QStringLiteral("Other")), 71);
    // indexOf counts from 0, so position 27 is index 26. The numbers start one, two and three
    // characters to the right of their heads.
    EXPECT_EQ(data->text.indexOf(QStringLiteral("(609)555-0100")), 26);
    EXPECT_EQ(data->text.indexOf(QStringLiteral("(609)555-0101")), 50);
    EXPECT_EQ(data->text.indexOf(QStringLiteral("(___)")), 74);
    const RecordedText *title = Find(QStringLiteral("PHONE NUMBERS"));
    ASSERT_NE(title, nullptr);
    // Column 1 lies at 0 whatever the width of a character.
    EXPECT_EQ(title->x, 0);
}

// Builds a round whose only hole results are +2 on hole 10 and -1 on hole 1. Srp is indexed by the
// grid index less one, and the grid leaves out index 10 between the two nines: hole 1 is grid 1
// and Srp[0], hole 10 is grid 11 and Srp[10].
RoundRecord Round(int16_t id, const QDate &date, const QString &course, int16_t totalSrp, const QString &notes)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.CourseName.set(course);
    r.TotalSrp = totalSrp;
    r.Notes.set(notes);
    r.Srp[10] = 2; // hole 10 (grid index 11)
    r.Srp[0] = -1; // hole 1
    return r;
}

// A hole note is tied to its round by the round's Id and to its hole by the grid index, so 11
// means hole 10.
HoleNoteRecord Note(int16_t round, int16_t grid, const QString &text)
{
    HoleNoteRecord n;
    n.RoundId = round;
    n.GridIndex = grid;
    n.Text.set(text);
    return n;
}

TEST_F(ListReportTest, NoteListMatchesTheCourseTrimmedAndPutsHoleTenUnderItsHeading)
{
    OneBasedArray<RoundRecord> rounds(3);
    rounds[1] = Round(1, QDate(1998, 5, 5), QStringLiteral("Pine Valley"), 5, QStringLiteral("Great day."));
    rounds[2] = Round(2, QDate(1998, 6, 1), QStringLiteral("Other Course"), -3, QStringLiteral("Not this one."));
    // Notes of blanks alone count as none: this round is missing under ROUND NOTES, although its
    // hole note is still printed.
    rounds[3] = Round(3, QDate(1998, 7, 1), QStringLiteral("Pine Valley"), 0, QStringLiteral("   "));
    OneBasedArray<HoleNoteRecord> notes(4);
    notes[1] = Note(1, 11, QStringLiteral("Drive left of the oak."));
    notes[2] = Note(1, 1, QStringLiteral("Short."));
    // Belongs to the round on the other course, so neither this text nor that round's own notes
    // may appear.
    notes[3] = Note(2, 11, QStringLiteral("Other course note."));
    notes[4] = Note(3, 1, QStringLiteral("Again short."));

    // The course name is passed with trailing blanks, as wide as a padded field. It must still
    // match the rounds' "Pine Valley", and the title prints it with the blanks kept.
    PrintNoteListReport(Printer(), QStringLiteral("Pine Valley              "), rounds, 3, notes, 4, kToday, progress);
    Printer().EndDoc();
    const QStringList lines = rec->TextsOf(1);
    // All eighteen hole headings are printed, those without notes too. Under one hole the notes
    // follow the rounds, May before July. The two kinds of line write the sign differently: "+ 2"
    // for a hole, "+5" for a round.
    const QStringList expected = {
        QStringLiteral("   Pine Valley              NOTE LIST Printed on Dec. 05, 1998"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("HOLE NOTES"),
        QStringLiteral("HOLE # 1"),
        QStringLiteral("Tuesday, May 05, 1998           Hole  SRP : -  1"),
        QStringLiteral("     "),
        QStringLiteral("Short."),
        QStringLiteral("Wednesday, July 01, 1998           Hole  SRP : -  1"),
        QStringLiteral("     "),
        QStringLiteral("Again short."),
        QStringLiteral("HOLE # 2"),
        QStringLiteral("HOLE # 3"),
        QStringLiteral("HOLE # 4"),
        QStringLiteral("HOLE # 5"),
        QStringLiteral("HOLE # 6"),
        QStringLiteral("HOLE # 7"),
        QStringLiteral("HOLE # 8"),
        QStringLiteral("HOLE # 9"),
        QStringLiteral("HOLE # 10"),
        QStringLiteral("Tuesday, May 05, 1998           Hole  SRP : + 2"),
        QStringLiteral("     "),
        QStringLiteral("Drive left of the oak."),
        QStringLiteral("HOLE # 11"),
        QStringLiteral("HOLE # 12"),
        QStringLiteral("HOLE # 13"),
        QStringLiteral("HOLE # 14"),
        QStringLiteral("HOLE # 15"),
        QStringLiteral("HOLE # 16"),
        QStringLiteral("HOLE # 17"),
        QStringLiteral("HOLE # 18"),
        QStringLiteral("ROUND NOTES"),
        QStringLiteral("Tuesday, May 05, 1998      Round  SRP : +5"),
        QStringLiteral("     "),
        QStringLiteral("Great day."),
        QStringLiteral("    "),
    };
    ExpectLines(lines, expected);
    // Columns: title parts at 35 and 60, headings at 8 and 9, note lines at 11, round line at 10.
    const RecordedText *noteList = Find(QStringLiteral("NOTE LIST"));
    ASSERT_NE(noteList, nullptr);
    // Column 35, so 34 x 120 = 4080 twips.
    EXPECT_EQ(noteList->x, 34 * 120);
    EXPECT_EQ(Find(QStringLiteral("HOLE NOTES"))->x, 7 * 120);
    EXPECT_TRUE(Find(QStringLiteral("HOLE NOTES"))->font.underline);
    EXPECT_EQ(Find(QStringLiteral("HOLE # 1"))->x, 8 * 120);
    EXPECT_FALSE(Find(QStringLiteral("HOLE # 1"))->font.bold);
    EXPECT_EQ(Find(QStringLiteral("Short."))->x, 10 * 120);
    EXPECT_EQ(Find(QStringLiteral("Tuesday, May 05, 1998      Round"))->x, 9 * 120);
}

TEST_F(ListReportTest, ABlockThatDoesNotFitStartsANewPage)
{
    // Forty courses with four lines of notes each run over several pages; no course is split.
    OneBasedArray<CourseRecord> courses(40);
    for (int i = 1; i <= 40; ++i)
        courses[i] = Course(QStringLiteral("Course ") + QString::number(i), QStringLiteral("word ").repeated(60));
    PrintListHeading(Printer(), QStringLiteral("Sam"), QStringLiteral("Sam"));
    PrintCourseListReport(Printer(), courses, 40, kToday, progress);
    Printer().EndDoc();
    // Without several pages the loop below would have no page break to check and would pass for
    // nothing.
    ASSERT_GT(rec->pagesPerDocument[0], 2);
    int page = 0;
    // A course's name line sets the page for its block, and the plain 12 point lines after it must
    // be on that page. While page is 0 no course has begun, so the heading is passed over. Bold
    // lines are passed over as well, since they are not part of a block's body.
    for (const RecordedText &t : rec->texts) {
        if (t.text.startsWith(QStringLiteral("Course "))) {
            page = t.page;
        } else if (page && t.font.size == 12 && !t.font.bold) {
            EXPECT_EQ(t.page, page) << "a course block split over two pages: " << t.text.toStdString();
        }
        // A line of 12 points is taken as 12 x 24 = 288 twips high, so the lowest start allowed is
        // 15120 - 288 = 14832.
        EXPECT_LE(t.y + 12 * 24, 15120) << t.text.toStdString();
    }
}

} // namespace
