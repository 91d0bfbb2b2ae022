#include "statistics/current_course_averages.h"

#include "model/legacy_text.h"
#include "stat_fixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace statistics;
using namespace stat_fixtures;

namespace {

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The list line of a course whose stored name is name padded to 25 characters.
QString Line(const QString &name, const char *rounds, const char *average)
{
    return Blanks(3) + name + Blanks(30 - int(name.size())) + Blanks(6) + QString::fromLatin1(rounds) + Blanks(6) +
           QString::fromLatin1(average);
}

// The exchange of the printed report, as stated: each line against every later one, exchanged when the
// earlier is greater in upper case.
QStringList Exchanged(QStringList lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = i + 1; j < lines.size(); ++j)
            if (UCase(lines[i]) > UCase(lines[j]))
                lines.swapItemsAt(i, j);
    return lines;
}

} // namespace

TEST(CurrentCourseAverages, CountsAndAverages)
{
    struct Case {
        const char *name;
        std::vector<RoundRecord> rounds;
        std::vector<CourseAverageLine> expected; // in the order first played
    } cases[] = {
        {"one round", {Total(QStringLiteral("Pine"), 7)}, {{QStringLiteral("Pine"), 1, 7, {}}}},
        {"sum 5 over 2",
         {Total(QStringLiteral("Pine"), 2), Total(QStringLiteral("Pine"), 3)},
         {{QStringLiteral("Pine"), 2, 2, {}}}},
        {"sum -5 over 2",
         {Total(QStringLiteral("Pine"), -2), Total(QStringLiteral("Pine"), -3)},
         {{QStringLiteral("Pine"), 2, -2, {}}}},
        {"sum 7 over 2",
         {Total(QStringLiteral("Pine"), 3), Total(QStringLiteral("Pine"), 4)},
         {{QStringLiteral("Pine"), 2, 4, {}}}},
        {"letter case: two courses",
         {Total(QStringLiteral("Pine"), 2), Total(QStringLiteral("PINE"), 8), Total(QStringLiteral("Pine"), 4)},
         {{QStringLiteral("Pine"), 2, 3, {}}, {QStringLiteral("PINE"), 1, 8, {}}}},
        {"trailing blanks: one course",
         {Total(QStringLiteral("Oak"), 1), Total(QStringLiteral("Oak   "), 3), Total(QStringLiteral("Oak "), 2)},
         {{QStringLiteral("Oak"), 3, 2, {}}}},
        // A leading blank lists another course with its own count; both averages take the rounds of both,
        // whose names are equal once trimmed.
        {"leading blank",
         {Total(QStringLiteral("Oak"), 1), Total(QStringLiteral(" Oak"), 4)},
         {{QStringLiteral("Oak"), 1, 2, {}}, {QStringLiteral(" Oak"), 1, 2, {}}}},
    };
    for (Case &c : cases) {
        const CurrentCourseAverages result = ComputeCurrentCourseAverages(c.rounds);
        ASSERT_EQ(result.courses.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const CourseAverageLine &got = result.courses[i];
            EXPECT_EQ(got.name, c.expected[i].name.leftJustified(25)) << c.name;
            EXPECT_EQ(got.rounds, c.expected[i].rounds) << c.name;
            EXPECT_EQ(got.average, c.expected[i].average) << c.name;
            EXPECT_EQ(got.line, CourseAverageLineText(got.name, got.rounds, got.average)) << c.name;
        }
    }
}

TEST(CurrentCourseAverages, NewestTwentyRounds)
{
    // 25 rounds with totals 1 to 25: 25 rounds, the average of the newest 20 (6 to 25: 15.5, to the even 16).
    std::vector<RoundRecord> rounds;
    for (int t = 1; t <= 25; ++t) {
        rounds.push_back(Total(QStringLiteral("Pine"), t));
        rounds.push_back(Total(QStringLiteral("Oak"), 0));
    }
    const CurrentCourseAverages result = ComputeCurrentCourseAverages(rounds);
    ASSERT_EQ(result.courses.size(), 2u);
    EXPECT_EQ(result.courses[0].rounds, 25);
    EXPECT_EQ(result.courses[0].average, 16);
    EXPECT_EQ(result.courses[0].line, Line(QStringLiteral("Pine"), " 25 ", "+ 16"));
    EXPECT_EQ(result.courses[1].line, Line(QStringLiteral("Oak"), " 25 ", " 0  "));
}

TEST(CurrentCourseAverages, LineLayout)
{
    EXPECT_EQ(CourseAverageLineText(QStringLiteral("Pine").leftJustified(25), 2, 3),
              Line(QStringLiteral("Pine"), " 2  ", "+ 3 "));
    EXPECT_EQ(CourseAverageLineText(QStringLiteral("Pine").leftJustified(25), 1234, -12),
              Line(QStringLiteral("Pine"), " 1234", "- 12"));
    EXPECT_EQ(CourseAverageLineText(QStringLiteral("Pine").leftJustified(25), 3, 0),
              Line(QStringLiteral("Pine"), " 3  ", " 0  "));
}

TEST(CurrentCourseAverages, ScreenAndReportOrder)
{
    // First played Cedar, Alder, beech: the window and the report show them by name, letter case ignored.
    const std::vector<RoundRecord> rounds = {Total(QStringLiteral("Cedar"), 1), Total(QStringLiteral("Alder"), 2),
                                             Total(QStringLiteral("beech"), 3), Total(QStringLiteral("Cedar"), 5)};
    const CurrentCourseAverages result = ComputeCurrentCourseAverages(rounds);
    const QStringList expected = {Line(QStringLiteral("Alder"), " 1  ", "+ 2 "),
                                  Line(QStringLiteral("beech"), " 1  ", "+ 3 "),
                                  Line(QStringLiteral("Cedar"), " 2  ", "+ 3 ")};
    EXPECT_EQ(result.screenLines, expected);
    EXPECT_EQ(result.reportLines, expected);
    EXPECT_EQ(CourseAveragesReportLine(expected[0]), Blanks(2) + expected[0]);
    EXPECT_TRUE(ComputeCurrentCourseAverages({}).reportLines.isEmpty());
}

TEST(CurrentCourseAverages, ReportOrderOfLinesEqualInUpperCase)
{
    // "Bx" and "bx" are equal in upper case: the exchange with "A" leaves them the other way round.
    EXPECT_EQ(ReportOrderOfCourseLines({QStringLiteral("Bx"), QStringLiteral("bx"), QStringLiteral("A")}),
              QStringList({QStringLiteral("A"), QStringLiteral("bx"), QStringLiteral("Bx")}));
    // The program's own upper case keeps "ß" as it is, so "Straße" comes after "Strasz" (not as "STRASSE").
    EXPECT_EQ(ReportOrderOfCourseLines({QStringLiteral("Straße"), QStringLiteral("Strasz")}),
              QStringList({QStringLiteral("Strasz"), QStringLiteral("Straße")}));
    // Against the exchange as stated, with and without such lines.
    std::mt19937 random(11);
    const QStringList words = {QStringLiteral("oak"),  QStringLiteral("Oak"), QStringLiteral("OAK"),
                               QStringLiteral("pine"), QStringLiteral("Elm"), QStringLiteral("elm")};
    for (int trial = 0; trial < 200; ++trial) {
        QStringList lines;
        const int n = int(random() % 9);
        for (int i = 0; i < n; ++i)
            lines << words[qsizetype(random() % words.size())] + QString::number(random() % 3);
        EXPECT_EQ(ReportOrderOfCourseLines(lines), Exchanged(lines)) << qPrintable(lines.join(QLatin1Char(',')));
    }
}

TEST(CurrentCourseAverages, ReportTexts)
{
    EXPECT_FALSE(CourseAveragesDateLine({}));
    const std::vector<RoundRecord> rounds = {Round(QStringLiteral("Pine"), {}, 0, QDate(2024, 3, 2)),
                                             Round(QStringLiteral("Pine"), {}, 0, QDate(2024, 9, 14))};
    EXPECT_EQ(CourseAveragesDateLine(rounds),
              QStringLiteral("      CURRENT COURSE AVERAGES AS OF Saturday, September 14, 2024"));
    EXPECT_EQ(kCourseAveragesFrameCaption.indexOf(QStringLiteral("Course")), 11);
    EXPECT_EQ(kCourseAveragesFrameCaption.indexOf(QStringLiteral("# of Rnds.")), 11 + 6 + 65);
    EXPECT_DOUBLE_EQ(CourseAveragesProgressBefore(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(CourseAveragesProgressBefore(0, 0), 0);
}
