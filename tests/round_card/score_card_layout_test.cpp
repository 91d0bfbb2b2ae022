// The printed score cards as data: grid geometry and rules, the cells of a round's card, the statistics
// column, the note wrapping, the blank card's header and the course rows of the score card window.
#include "round_card/score_card_layout.h"

#include "card_fixtures.h"

#include <gtest/gtest.h>

using namespace round_card;
using namespace card_fixtures;

namespace {

// Builds a note of known length: each word is nine letters and one blank, so Words(20) has 200
// characters with blanks at the 10th, 20th, 30th and so on. The last character is a blank too,
// which lets the wrapping test see what happens to trailing ones.
QString Words(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("abcdefghi ");
    return text;
}

// Reduces wrapped lines to their character counts, so that a case in the wrapping test can state
// its break positions as plain numbers. A note that yields no lines gives an empty vector.
std::vector<qsizetype> Lengths(const QStringList &lines)
{
    std::vector<qsizetype> lengths;
    for (const QString &line : lines)
        lengths.push_back(line.size());
    return lengths;
}

} // namespace

TEST(ScoreCardLayout, RowsColumnsAndRulesLieWhereTheCardPutsThem)
{
    // Rows are 280 high and start at 1000, so row 21 begins at 1000 + 21 * 280 = 6880. Text sits
    // 50 below the top of its row: row 10 starts at 3800 and its text at 3850.
    EXPECT_EQ(CardRowTop(0), 1000);
    EXPECT_EQ(CardRowTop(21), 6880);
    EXPECT_EQ(CardCellY(10), 3850);
    // Columns are 530 wide from 1100 and counted from 1, with the text 50 to the right of the left
    // edge: column 2 starts at 1630 and its text at 1680. Column 14 holds no text; it is the right
    // edge, 1100 + 13 * 530 = 7990.
    const double textX[] = {1150, 1680, 2210, 2740, 3270, 3800, 4330, 4860, 5390, 5920, 6450, 6980, 7510};
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(CardCellX(k), textX[k - 1]) << k;
    EXPECT_EQ(CardColumnLeft(14), 7990);

    // Row rules from 1100 to 8000; double at the heading, the first hole and the Total rows only.
    EXPECT_EQ(CardRowRule(3), (CardRule{1100, 1840, 8000, 1840}));
    // Gathering the row numbers checks both directions at once: a missing double rule and an extra
    // one each change the list. A second rule lies 5 below the first, as 6885 does below 6880.
    std::vector<int> doubled;
    for (int r = 0; r < kCardRows; ++r)
        if (CardRowHasDoubleRule(r))
            doubled.push_back(r);
    EXPECT_EQ(doubled, (std::vector<int>{0, 1, 21}));
    EXPECT_EQ(CardRowSecondRule(21), (CardRule{1100, 6885, 8000, 6885}));

    // After the rows: the bottom rule at 7165 (none at 7160), then 14 verticals to 7160, three of them double.
    const std::vector<CardRule> closing = CardClosingRules();
    // One bottom rule plus 14 verticals plus 3 second strokes makes 18. The assertion ends the
    // test on a mismatch, so the indexing below stays within the vector.
    ASSERT_EQ(closing.size(), 18u);
    EXPECT_EQ(closing[0], (CardRule{1100, 7165, 8000, 7165}));
    std::vector<double> xs;
    // Starts at 1 because entry 0 is the bottom rule. The rest must be vertical and span all the
    // rows, from 1000 to 1000 + 22 * 280 = 7160. Their order counts as well: each second stroke, 5
    // to the right, follows its first.
    for (size_t i = 1; i < closing.size(); ++i) {
        EXPECT_EQ(closing[i].x1, closing[i].x2);
        EXPECT_EQ(closing[i].y1, 1000);
        EXPECT_EQ(closing[i].y2, 7160);
        xs.push_back(closing[i].x1);
    }
    EXPECT_EQ(xs, (std::vector<double>{1100, 1105, 1630, 1635, 2160, 2690, 3220, 3750, 4280, 4810, 5340, 5870, 6400,
                                       6930, 7460, 7990, 7995}));

    // The bold rows are the heading and the three sum rows: Out at 10, In at 20 and Total at 21.
    std::vector<int> bold;
    for (int r = 0; r < kCardRows; ++r)
        if (CardRowBold(r))
            bold.push_back(r);
    EXPECT_EQ(bold, (std::vector<int>{0, 10, 20, 21}));
}

TEST(ScoreCardLayout, RoundGridPrintsTheCardAsShownWithMarksAsX)
{
    // Card items and grid rows share one numbering: 1 to 9 are the front nine, 10 is Out, 11 to 19
    // are holes 10 to 18, 20 is In and 21 is Total. A back nine hole therefore sits one item above
    // its own number.
    RoundCard card = CardWith(kPars18, kStrokes18);
    card.hcp[1] = QStringLiteral("7");
    card.yrd[1] = QStringLiteral("401");
    card.putt[1] = QStringLiteral("2");
    // A hole's mark is held as a background colour, not as text. The grid has to turn the colour
    // that belongs to the column into an "X", while the sum items carry their counts as captions.
    card.gr.back[1] = kGreenInRegulation;
    card.gr.back[2] = kFairwayHit; // a colour that is not this column's mark
    card.fh.back[1] = kFairwayHit;
    card.sand.back[11] = kSandMark;
    card.save.back[11] = kSandMark;
    card.pen[12] = QStringLiteral("2");
    card.gr.caption[kOut] = QStringLiteral("1");
    card.fh.caption[kIn] = QStringLiteral("0");
    card.sand.caption[kTotal] = QStringLiteral("1");
    card.save.caption[kTotal] = QStringLiteral("1");
    card.st[kOut] = QStringLiteral(" 46");
    card.st[kTotal] = QStringLiteral("94");

    const CardGrid grid = RoundCardGrid(card);
    // Cells are counted from 0, whereas CardCellX counts columns from 1. The hole label stands at
    // both ends, in cells 0 and 12, so each row can be read from either side.
    const std::array<QString, 13> heading = {QStringLiteral("Hole"), QStringLiteral("Hcp"),   QStringLiteral("Yards"),
                                             QStringLiteral("Par"),  QStringLiteral("Score"), QStringLiteral("Putts"),
                                             QStringLiteral("SRP"),  QStringLiteral("GR"),    QStringLiteral("FH"),
                                             QStringLiteral("Sand"), QStringLiteral("Save"),  QStringLiteral("Pen"),
                                             QStringLiteral("Hole")};
    EXPECT_EQ(grid[0].cells, heading);
    // Hole 1 was played in 5 on a par of 4, hence "+ 1" with a blank after the sign. Cells without
    // a mark or a figure must be empty; a null QString and an empty one compare equal here.
    EXPECT_EQ(grid[1].cells, (std::array<QString, 13>{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("401"),
                                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("2"),
                                                      QStringLiteral("+ 1"), QStringLiteral("X"), QStringLiteral("X"),
                                                      QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                                                      QStringLiteral("1")}));
    EXPECT_EQ(grid[2].cells[7], QString()); // gr: not green
    EXPECT_EQ(grid[11].cells[0], QStringLiteral("10"));
    EXPECT_EQ(grid[11].cells[9], QStringLiteral("X"));
    EXPECT_EQ(grid[11].cells[10], QStringLiteral("X"));
    EXPECT_EQ(grid[12].cells[11], QStringLiteral("2"));
    EXPECT_EQ(grid[12].cells[6], QStringLiteral("+1")); // the back nine's SRP as the entry writes it
    EXPECT_EQ(grid[10].cells[0], QStringLiteral("Out"));
    // The leading blank of " 46" survives: the grid copies the score text as the card shows it,
    // without trimming.
    EXPECT_EQ(grid[10].cells[4], QStringLiteral(" 46"));
    EXPECT_EQ(grid[10].cells[7], QStringLiteral("1")); // the sums show their counts, never "X"
    EXPECT_EQ(grid[20].cells[8], QStringLiteral("0"));
    EXPECT_EQ(grid[21].cells[0], QStringLiteral("Total"));
    EXPECT_EQ(grid[21].cells[12], QStringLiteral("Total"));
    EXPECT_EQ(grid[21].cells[9], QStringLiteral("1"));
    EXPECT_EQ(grid[21].cells[4], QStringLiteral("94"));
}

TEST(ScoreCardLayout, StatisticsColumn)
{
    RoundCard card;
    card.pnldif = QStringLiteral("17.4");
    card.pnlhandicap = QStringLiteral(" 17");
    card.pnlag = QStringLiteral("91");
    card.pnlns = QStringLiteral("77");
    card.PnlPutavg = QStringLiteral("1.722");
    card.pfdog = QStringLiteral("5");
    card.PNLFHTOT = QStringLiteral("41.7");
    card.pfcat = QStringLiteral("7");
    card.pnlgregtot = QStringLiteral("38.9");
    card.pnlsand = QStringLiteral("3");
    card.pnlsave = QStringLiteral("33.3");
    card.pnlpen = QStringLiteral("2");
    // The entries are not in printed order: the third, 3, comes out as Pars on the fifth line, and
    // the fourth, 11, as Bogies on the sixth.
    card.pnlscore = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("11"),
                     QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")};

    // Features enabled and list index 7, a round past the first five, together with a handicap of
    // 17 satisfy every condition, so all nine figures are filled in. The cases further down remove
    // one condition or another.
    const RoundStatistics on = RoundStatisticsLines(card, 1, 7);
    EXPECT_EQ(on.figures, (QStringList{
                              QStringLiteral("Handicap Differential: 17.4"),
                              QStringLiteral("Course Handicap  :  17"),
                              QStringLiteral("Average Putts    : 1.722"),
                              QStringLiteral("Fairway Hits     : 5  41.7 %"),
                              QStringLiteral("Greens in Reg.   : 7  38.9 %"),
                              QStringLiteral("Sand - Save%     : 3  33.3 %"),
                              QStringLiteral("Penalty Strokes  : 2"),
                              QStringLiteral("Net              : 77"),
                              QStringLiteral("Adjusted Gross   : 91"),
                          }));
    EXPECT_EQ(on.distribution, (QStringList{
                                   QStringLiteral("Hole in One  0"),
                                   QStringLiteral("Dbl. Eagle   0"),
                                   QStringLiteral("Eagles       0"),
                                   QStringLiteral("Birdies      0"),
                                   QStringLiteral("Pars         3"),
                                   QStringLiteral("Bogies       11"),
                                   QStringLiteral("DBl.Bogies   2"),
                                   QStringLiteral("Over 2+      2"),
                               }));
    // In the fixed-pitch font the values of each group start in one column.
    for (int i = 1; i < on.figures.size(); ++i)
        EXPECT_EQ(on.figures[i].indexOf(QStringLiteral(": ")), 17) << on.figures[i].toStdString();
    // The first label is longer than the others, so the loop above leaves it out. Its value starts
    // at position 23, against 19 for the remaining figures.
    EXPECT_EQ(on.figures[0].indexOf(QStringLiteral(": ")) + 2, 23);

    struct Case {
        const char *name;
        int enabled;
        int listIndex;
        const char *panel;
        QString differential, handicap, net, gross;
    };
    // Switching the features off empties all four figures. The net also needs a list index of at
    // least 5, so 4 and -1 leave it blank. A course handicap above 200 blanks itself and the net
    // but not the differential or the gross; 200 itself still prints.
    const Case cases[] = {
        {"features off", 0, 7, " 17", QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")},
        {"one of the first five rounds", 1, 4, " 17", QStringLiteral("17.4"), QStringLiteral(" 17"), QStringLiteral(""),
         QStringLiteral("91")},
        {"no round selected", 1, -1, " 17", QStringLiteral("17.4"), QStringLiteral(" 17"), QStringLiteral(""),
         QStringLiteral("91")},
        {"sixth round", 1, 5, " 17", QStringLiteral("17.4"), QStringLiteral(" 17"), QStringLiteral("77"),
         QStringLiteral("91")},
        {"a course handicap of 200", 1, 7, " 200", QStringLiteral("17.4"), QStringLiteral(" 200"), QStringLiteral("77"),
         QStringLiteral("91")},
        {"a course handicap of 201", 1, 7, " 201", QStringLiteral("17.4"), QStringLiteral(""), QStringLiteral(""),
         QStringLiteral("91")},
        {"no index yet, features off", 0, 7, " 3000", QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
         QStringLiteral("")},
        {"a plus handicap", 1, 7, "+3", QStringLiteral("17.4"), QStringLiteral("+3"), QStringLiteral("77"),
         QStringLiteral("91")},
    };
    for (const Case &c : cases) {
        // Only the handicap text changes between cases. The differential, net and gross set at the
        // top stay on the card, so an empty figure comes from the conditions and not from missing
        // data.
        card.pnlhandicap = QString::fromLatin1(c.panel);
        const RoundStatistics s = RoundStatisticsLines(card, c.enabled, c.listIndex);
        EXPECT_EQ(s.figures[0], QStringLiteral("Handicap Differential: ") + c.differential) << c.name;
        EXPECT_EQ(s.figures[1], QStringLiteral("Course Handicap  : ") + c.handicap) << c.name;
        EXPECT_EQ(s.figures[7], QStringLiteral("Net              : ") + c.net) << c.name;
        EXPECT_EQ(s.figures[8], QStringLiteral("Adjusted Gross   : ") + c.gross) << c.name;
        EXPECT_EQ(s.figures[2], QStringLiteral("Average Putts    : 1.722")) << c.name; // the other lines always print
    }
}

TEST(ScoreCardLayout, NotesWrapAtTheFirstBlankFromTheSeventySixthCharacter)
{
    struct Case {
        const char *name;
        QString note;
        std::vector<qsizetype> lengths;
    };
    // Words(20) has its first blank from the 76th character on at 80, so two lines of 80 leave 40
    // characters, and the last line loses its closing blank: 39. Without a blank there is no
    // forced break, and 300 characters stay on one line. A note of blanks alone gives no line at
    // all.
    const Case cases[] = {
        {"twenty nine-letter words", Words(20), {80, 80, 39}},
        {"thirty nine-letter words", Words(30), {80, 80, 80, 59}},
        {"three hundred characters without a blank", QString(300, QLatin1Char('x')), {300}},
        {"only the first 300 characters are read", QString(310, QLatin1Char('x')), {300}},
        {"a single blank", QStringLiteral(" "), {}},
        {"empty", QStringLiteral(""), {}},
        {"a short note", QStringLiteral("  Tricky green  "), {12}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Lengths(CardNoteLines(c.note)), c.lengths) << c.name;

    // A line ends at its first blank that is the 76th character or later, the blank kept.
    const QStringList lines = CardNoteLines(Words(20));
    EXPECT_TRUE(lines[0].endsWith(QLatin1Char(' ')));
    // The last line is trimmed at its end, unlike the full lines before it, which keep the blank
    // they broke at.
    EXPECT_EQ(lines[2], Words(4).trimmed());
    // Line breaks and tabs are blanks within the same printed line.
    EXPECT_EQ(CardNoteLines(QStringLiteral("Left\r\nof the\tbunker")),
              QStringList{QStringLiteral("Left  of the bunker")});

    // The argument is a card item, not a hole number. Items past the Out sum are one ahead of
    // their hole, so 13 is headed as hole 12 and 19 as hole 18.
    EXPECT_EQ(HoleNoteHeading(1), QStringLiteral("Hole # 1"));
    EXPECT_EQ(HoleNoteHeading(9), QStringLiteral("Hole # 9"));
    EXPECT_EQ(HoleNoteHeading(13), QStringLiteral("Hole # 12"));
    EXPECT_EQ(HoleNoteHeading(19), QStringLiteral("Hole # 18"));
}

TEST(ScoreCardLayout, ABlockThatWouldRunPastThePageStartsANewOne)
{
    struct Case {
        double y, height;
        bool newPage;
    };
    // With a page height of 15000, a block moves only when y + height exceeds it: 14000 + 1000
    // fits exactly, 14001 + 1000 does not. At y = 0 a block stays whatever its height, since a new
    // page would offer no more room.
    const Case cases[] = {
        {14000, 1000, false}, // ends exactly at the bottom
        {14001, 1000, true},
        {0, 20000, false}, // a block taller than a page at its top stays (nothing to gain)
        {100, 200, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BlockStartsNewPage(c.y, c.height, 15000), c.newPage) << c.y << " " << c.height;
}

TEST(ScoreCardLayout, BlankCardHeaderAndFigures)
{
    // The list's placeholder entry turns into a label followed by 20 blanks of room for a name. It
    // is recognised with blanks around it too, and a real course name is only trimmed.
    EXPECT_EQ(BlankCardCourseText(QStringLiteral("Blank Score Card")), QStringLiteral("Course:                    "));
    EXPECT_EQ(BlankCardCourseText(QStringLiteral(" Blank Score Card ")),
              QStringLiteral("Course:") + QString(20, QLatin1Char(' ')));
    EXPECT_EQ(BlankCardCourseText(QStringLiteral("  Pine Valley   ")), QStringLiteral("Pine Valley"));
    // The prompt shown before a date is picked becomes a bare label; a chosen date is printed
    // trimmed.
    EXPECT_EQ(BlankCardDateText(QStringLiteral("Click to select date ------>")), QStringLiteral("Date:"));
    EXPECT_EQ(BlankCardDateText(QStringLiteral(" Saturday, September 14, 2024 ")),
              QStringLiteral("Saturday, September 14, 2024"));
    // The title joins the two texts with 17 blanks. The 20 blanks of the course text must survive,
    // so for a blank card 37 blanks separate the two labels.
    EXPECT_EQ(CardTitleLine(BlankCardCourseText(QStringLiteral("Blank Score Card")), QStringLiteral("Date:")),
              QStringLiteral("Course:") + QString(20, QLatin1Char(' ')) + QString(17, QLatin1Char(' ')) +
                  QStringLiteral("Date:"));
    EXPECT_EQ(CardFigureLines(QStringLiteral("27.5"), QStringLiteral("70.0"), QStringLiteral("113")),
              (QStringList{QStringLiteral("Fees: $27.5"), QStringLiteral("Course Rating: 70.0"),
                           QStringLiteral("SLOPE: 113")}));
    // Empty figures still give three lines with their labels, which leaves the values to be filled
    // in on paper.
    EXPECT_EQ(CardFigureLines({}, {}, {}),
              (QStringList{QStringLiteral("Fees: $"), QStringLiteral("Course Rating: "), QStringLiteral("SLOPE: ")}));
}

TEST(ScoreCardLayout, CourseRowsOfTheScoreCardWindow)
{
    // An 18-hole course: yards 100 x par + hole, stroke index = hole.
    CourseRecord c18 = Course(QStringLiteral("  Pine Valley"), kPars18, 70.0f, 113, 27.5f);
    // The record is passed by pointer because null stands for the blank card, tested at the end.
    ScoreCardCourse s = ScoreCardCourseTexts(&c18);
    EXPECT_EQ(s.name, QStringLiteral("Pine Valley"));
    EXPECT_EQ(s.rating, QStringLiteral("70.0"));
    EXPECT_EQ(s.fee, QStringLiteral("27.5"));
    EXPECT_EQ(s.slope, QStringLiteral("113"));
    EXPECT_EQ(s.par[1], QStringLiteral("4"));
    EXPECT_EQ(s.yrd[1], QStringLiteral("401"));
    // Item 11 is hole 10, so its stroke index reads 10 and not 11.
    EXPECT_EQ(s.hcp[11], QStringLiteral("10"));
    EXPECT_EQ(s.par[kOut], QStringLiteral("36"));
    EXPECT_EQ(s.par[kIn], QStringLiteral("36"));
    EXPECT_EQ(s.par[kTotal], QStringLiteral("72"));
    // Out is 36 * 100 plus the hole numbers 1 to 9, which add up to 45: 3645. In is 3600 plus 10
    // to 18, which add up to 126: 3726.
    EXPECT_EQ(s.yrd[kOut], QStringLiteral("3645"));
    EXPECT_EQ(s.yrd[kIn], QStringLiteral("3726"));
    EXPECT_EQ(s.yrd[kTotal], QStringLiteral("7371"));
    // Stroke indexes are a ranking, so no sum is shown for them.
    for (int g : {kOut, kIn, kTotal})
        EXPECT_EQ(s.hcp[g], QString()) << g;

    // A 9-hole course: the back nine and the In sums empty, the Total equal to the Out; zeros empty.
    CourseRecord c9 = Course(QStringLiteral("Short Nine"), kPars9, 71.3f, 120, 0);
    c9.HoleHandicap[3] = 0;
    c9.Yards[4] = 0;
    s = ScoreCardCourseTexts(&c9);
    EXPECT_EQ(s.rating, QStringLiteral("71.3"));
    // A fee of zero prints as "0", unlike a zero stroke index or yardage, which leaves its cell
    // empty.
    EXPECT_EQ(s.fee, QStringLiteral("0"));
    EXPECT_EQ(s.hcp[3], QString());
    EXPECT_EQ(s.yrd[4], QString());
    // Covers holes 10 to 18 and, as item 20, the In sum.
    for (int g = 11; g <= 20; ++g) {
        EXPECT_EQ(s.par[g], QString()) << g;
        EXPECT_EQ(s.yrd[g], QString()) << g;
        EXPECT_EQ(s.hcp[g], QString()) << g;
    }
    EXPECT_EQ(s.par[kTotal], s.par[kOut]);
    EXPECT_EQ(s.yrd[kTotal], s.yrd[kOut]);

    // A yards sum that would leave the 16-bit range keeps its last value; the Total adds as a number.
    CourseRecord big = Course(QStringLiteral("Long"), kPars18, 72, 113);
    // The sum reaches 30000 after six holes. A seventh would make 35000, above the 16-bit limit of
    // 32767, so the Out stays at 30000. The back nine keeps its fixture yards.
    for (int g = 1; g <= 9; ++g)
        big.Yards[g] = 5000;
    s = ScoreCardCourseTexts(&big);
    EXPECT_EQ(s.yrd[kOut], QStringLiteral("30000"));
    // 30000 + 3726 = 33726 is itself above 32767, so the Total must not be held in 16 bits.
    EXPECT_EQ(s.yrd[kTotal], QString::number(30000 + 3726));

    // The blank card.
    s = ScoreCardCourseTexts(nullptr);
    EXPECT_EQ(s.name, QString());
    EXPECT_EQ(s.rating, QString());
    for (int g = 1; g < kGridItems; ++g)
        EXPECT_TRUE(s.par[g].isEmpty() && s.yrd[g].isEmpty() && s.hcp[g].isEmpty()) << g;
}

TEST(ScoreCardLayout, CourseListStartsWithTheBlankCard)
{
    // Records are read from index 1, and the second argument of ScoreCardCourseItems says how many
    // to list, whatever the array holds. With 0 only the blank card entry remains.
    OneBasedArray<CourseRecord> courses(4);
    courses[1].Name = QStringLiteral("  Augusta");
    courses[2].Name = QStringLiteral("Pebble Beach");
    EXPECT_EQ(ScoreCardCourseItems(courses, 0), QStringList{QStringLiteral("Blank Score Card")});
    const QStringList items = ScoreCardCourseItems(courses, 2);
    ASSERT_EQ(items.size(), 3);
    // The name field is 25 characters wide: two leading blanks, the seven letters of the name and
    // 16 blanks of padding. Dropping only the leading ones leaves 23.
    EXPECT_EQ(items[1], QStringLiteral("Augusta") +
                            QString(16, QLatin1Char(' '))); // leading blanks off, the field's trailing ones kept
    // With no leading blanks to drop, the entry keeps the full width: 12 + 13 = 25.
    EXPECT_EQ(items[2], QStringLiteral("Pebble Beach") + QString(13, QLatin1Char(' ')));
}
