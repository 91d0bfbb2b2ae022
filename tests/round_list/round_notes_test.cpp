// The lines of the round notes list: order, score texts and the wrapping of long notes.
#include "round_list/round_notes.h"

#include "model/ole_date.h"
#include "reports/report_text.h"

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 12);
const QString kTen(10, QLatin1Char(' '));

RoundRecord Round(int16_t id, const QDate &date, const QString &course, int16_t totalSrp = 0, const QString &notes = {})
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.CourseName.set(course);
    r.TotalSrp = totalSrp;
    r.Notes.set(notes);
    return r;
}

HoleNoteRecord Note(int16_t round, int16_t grid, const QString &text)
{
    HoleNoteRecord n;
    n.RoundId = round;
    n.GridIndex = grid;
    n.Text.set(text);
    return n;
}

template <class T>
OneBasedArray<T> Array(std::initializer_list<T> items)
{
    OneBasedArray<T> a(int(items.size()));
    int i = 1;
    for (const T &item : items)
        a[i++] = item;
    return a;
}

void ExpectLines(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string a = i < actual.size() ? '"' + actual[i].toStdString() + '"' : "<none>";
        const std::string e = i < expected.size() ? '"' + expected[i].toStdString() + '"' : "<none>";
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

QStringList HoleHeadings(int from, int to)
{
    QStringList lines;
    for (int h = from; h <= to; ++h)
        lines << QStringLiteral("    HOLE # %1").arg(h);
    return lines;
}

// Three rounds on the course and one elsewhere. Round ids do not follow the dates (round 7 was played
// first), and the note file, ordered by round id, holds two notes of round 3 on hole 1 around one of
// round 7: under a hole the rounds come by date, and one round's notes in file order.
TEST(RoundNotesList, HolesThenRoundsThenNotesInFileOrder)
{
    RoundRecord early = Round(7, QDate(1998, 5, 5), QStringLiteral("Pine Valley"), 5, QStringLiteral("Windy all day."));
    early.Srp[0] = -1; // hole 1
    early.Srp[10] = 2; // hole 10, grid index 11
    RoundRecord late = Round(3, QDate(1998, 6, 14), QStringLiteral("Pine Valley"), 0, QStringLiteral("   "));
    late.Srp[0] = 0;
    late.Srp[18] = 1; // hole 18, grid index 19
    const RoundRecord elsewhere =
        Round(4, QDate(1998, 6, 1), QStringLiteral("Shinnecock Hills"), -2, QStringLiteral("Not listed."));
    const RoundRecord noNotes =
        Round(9, QDate(1998, 7, 1), QStringLiteral("  Pine Valley"), -3, QStringLiteral("Played alone."));
    const auto rounds = Array({early, elsewhere, late, noNotes});
    const auto notes = Array(
        {Note(3, 1, QStringLiteral("Second round, first note.")), Note(3, 19, QStringLiteral("Bogey at the last.")),
         Note(4, 1, QStringLiteral("Other course.")), Note(7, 11, QStringLiteral("Drive left of the oak.")),
         Note(7, 1, QStringLiteral("First round.")), Note(3, 1, QStringLiteral("Second round, second note."))});

    QStringList expected = {
        QStringLiteral("   Pine Valley                   NOTE LIST                      Printed on Dec. 12, 2026"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("    HOLE NOTES"),
        QStringLiteral(""),
        QStringLiteral("    HOLE # 1"),
        QStringLiteral(""),
        QStringLiteral("          Tuesday, May 05, 1998           Hole  SRP : - 1"),
        QStringLiteral("     "),
        kTen + QStringLiteral("First round."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("          Sunday, June 14, 1998           Hole  SRP :   0"),
        QStringLiteral("     "),
        kTen + QStringLiteral("Second round, first note."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("          Sunday, June 14, 1998           Hole  SRP :   0"),
        QStringLiteral("     "),
        kTen + QStringLiteral("Second round, second note."),
        QStringLiteral(""),
    };
    expected << HoleHeadings(2, 10);
    expected << QStringLiteral("") << QStringLiteral("          Tuesday, May 05, 1998           Hole  SRP : +2")
             << QStringLiteral("     ") << kTen + QStringLiteral("Drive left of the oak.") << QStringLiteral("");
    expected << HoleHeadings(11, 18);
    expected << QStringLiteral("") << QStringLiteral("          Sunday, June 14, 1998           Hole  SRP : +1")
             << QStringLiteral("     ") << kTen + QStringLiteral("Bogey at the last.") << QStringLiteral("");
    expected << QStringLiteral("") << QStringLiteral("") << QStringLiteral("    ROUND NOTES") << QStringLiteral("");
    expected << QStringLiteral("    Tuesday, May 05, 1998         Round  SRP : +5") << QStringLiteral("     ")
             << kTen + QStringLiteral("Windy all day.") << QStringLiteral("    ");
    expected << QStringLiteral("    Wednesday, July 01, 1998         Round  SRP : - 3") << QStringLiteral("     ")
             << kTen + QStringLiteral("Played alone.") << QStringLiteral("    ");

    ExpectLines(RoundNotesLines(QStringLiteral("Pine Valley              "), rounds, 4, notes, 6, kToday), expected);
    // The course is matched trimmed: the bare name finds the same notes; the heading shows it as given.
    const QStringList bare = RoundNotesLines(QStringLiteral("Pine Valley"), rounds, 4, notes, 6, kToday);
    EXPECT_EQ(bare.mid(1), expected.mid(1));
    EXPECT_EQ(bare[0], QStringLiteral("   Pine Valley     NOTE LIST                      Printed on Dec. 12, 2026"));
}

TEST(RoundNotesList, ACourseWithoutNotesGivesTheHeadingsOnly)
{
    const auto rounds = Array({Round(1, QDate(1998, 5, 5), QStringLiteral("Pine Valley"), 3, QStringLiteral("   "))});
    const auto notes = Array({Note(2, 1, QStringLiteral("A round that is not in the list."))});
    QStringList expected = {
        QStringLiteral("   Pine Valley     NOTE LIST                      Printed on Dec. 12, 2026"),
        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("    HOLE NOTES"), QStringLiteral("")};
    expected << HoleHeadings(1, 18) << QStringLiteral("") << QStringLiteral("") << QStringLiteral("    ROUND NOTES")
             << QStringLiteral("");
    ExpectLines(RoundNotesLines(QStringLiteral("Pine Valley"), rounds, 1, notes, 1, kToday), expected);
    EXPECT_EQ(RoundNotesLines(QStringLiteral("Nowhere"), {}, 0, {}, 0, kToday).size(), expected.size());
}

// The list shows a score relative to par with no blank after a plus sign, two blanks before a zero and one
// after a minus sign, for holes and rounds alike; the printed Note List writes hole scores with one blank
// more, and rounds as the list does.
TEST(RoundNotesList, ScoreTextsAgainstThePrintedNoteList)
{
    const struct {
        int srp;
        const char *list;
        const char *printedHole;
        const char *printedRound;
    } cases[] = {{2, "+2", "+ 2", "+2"},
                 {12, "+12", "+ 12", "+12"},
                 {0, "  0", "   0", "  0"},
                 {-1, "- 1", "-  1", "- 1"},
                 {-3, "- 3", "-  3", "- 3"}};
    for (const auto &c : cases) {
        EXPECT_EQ(NotesListSrpText(c.srp), QString::fromLatin1(c.list)) << c.srp;
        EXPECT_EQ(HoleSrpSignText(c.srp), QString::fromLatin1(c.printedHole)) << c.srp;
        EXPECT_EQ(RoundSrpSignText(c.srp), QString::fromLatin1(c.printedRound)) << c.srp;
    }
}

// Long notes: wrapped as the printed Note List wraps them, each line ten blanks in.
TEST(RoundNotesList, NotesWrapAsThePrintedNoteList)
{
    const QString hole140 = QString(140, QLatin1Char('h'));
    const QString round300 = QString(300, QLatin1Char('r'));
    const QString words = QStringLiteral("Three putts again ").repeated(7).trimmed(); // 125 characters
    const QString typed = QStringLiteral("Rain\r\nthen\tsun");
    struct Case {
        const char *name;
        QString note;
        QStringList lines;
    };
    const Case holeCases[] = {
        {"140 characters without a blank: one line", hole140, {hole140}},
        {"short words: the line ends at the first blank from the 76th character",
         words,
         {words.left(78), words.mid(78)}},
        {"line breaks and tabs show as blanks", typed, {QStringLiteral("Rain  then sun")}},
    };
    for (const Case &c : holeCases) {
        EXPECT_EQ(WrapNoteLines(c.note), c.lines) << "the printed Note List's lines: " << c.name;
        const auto rounds = Array({Round(1, QDate(1998, 5, 5), QStringLiteral("Pine Valley"))});
        const auto notes = Array({Note(1, 5, c.note)});
        const QStringList lines = RoundNotesLines(QStringLiteral("Pine Valley"), rounds, 1, notes, 1, kToday);
        const qsizetype at = lines.indexOf(QStringLiteral("    HOLE # 5")) + 4; // blank, date line, five blanks
        QStringList wanted;
        for (const QString &line : c.lines)
            wanted << kTen + line;
        wanted << QStringLiteral("") << QStringLiteral("    HOLE # 6");
        EXPECT_EQ(lines.mid(at, wanted.size()), wanted) << c.name;
    }

    // A round note of 300 characters without a blank is one line of 300.
    const auto rounds = Array({Round(1, QDate(1998, 5, 5), QStringLiteral("Pine Valley"), 0, round300)});
    const QStringList lines = RoundNotesLines(QStringLiteral("Pine Valley"), rounds, 1, {}, 0, kToday);
    const qsizetype at = lines.indexOf(QStringLiteral("    ROUND NOTES")) + 4;
    ASSERT_EQ(lines.size(), at + 2);
    EXPECT_EQ(lines[at - 2], QStringLiteral("    Tuesday, May 05, 1998         Round  SRP :   0"));
    EXPECT_EQ(lines[at], kTen + round300);
    EXPECT_EQ(lines[at + 1], QStringLiteral("    "));
}

} // namespace
