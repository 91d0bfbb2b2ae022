// The printed card of a played round: its fixed layout on the recording printer, the notes, page breaks,
// copies and printer failures, and the card printed on paper (a PDF, read back and rendered).
#include "round_card/score_card_print.h"

#include "card_fixtures.h"
#include "model/app_state.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"
#include "round_card/card_figures.h"
#include "round_card/card_show.h"
#include "support/pdf_text.h"
#include "support/recording_printer.h"
#include "support/window_fixture.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace round_card;
using namespace card_fixtures;
using handicap::Fixed;

namespace {

// Line heights on the recording printer: 24 twips a point.
constexpr double kLine8 = 8 * 24, kLine10 = 10 * 24, kLine15 = 15 * 24;

class RecordingProgress : public ReportProgress {
public:
    void SetBar(double w) override { bars.push_back(w); }
    void Show() override { ++shown; }
    double FullWidth() const override { return 1000; }
    std::vector<double> bars;
    int shown = 0;
};

QString Words(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("abcdefghi ");
    return text;
}

// The worked 18-hole card: par 72, strokes 94, with the course rows, putts, marks and penalties, and its
// figures recomputed as the round window does for a new round at index 15.3, SLOPE 128, rating 71.3.
RoundCard EighteenHoleCard()
{
    RoundCard card = CardWith(kPars18, kStrokes18, QStringLiteral("71.3"), QStringLiteral("128"));
    SetPutts(card, Holes{2, 2, 2, 3, 2, 2, 1, 2, 2, 2, 2, 3, 1, 2, 2, 2, 2, 2});
    for (int hole = 1; hole <= 18; ++hole) {
        const int g = GridOfHole(hole);
        card.hcp[g] = CStr(hole);
        card.yrd[g] = CStr(100 * kPars18[hole - 1] + hole);
    }
    TotalParAndYards(card);
    card.gr.back[6] = kGreenInRegulation;
    card.fh.back[1] = kFairwayHit;
    card.fh.back[2] = kFairwayHit;
    card.sand.back[4] = kSandMark;
    card.save.back[4] = kSandMark;
    card.sand.back[13] = kSandMark;
    card.pen[12] = QStringLiteral("2");
    CardContext ctx;
    ctx.formMode = kModeAddRound;
    ctx.holesMode = 18;
    ctx.handicapIndex = Fixed::Tenths(153);
    ctx.roundCount = 20;
    ctx.handicapEnabled = 1;
    ctx.listIndex = 10;
    card.pnlhandicap = QStringLiteral(" 17");
    RecalculateCard(card, ctx);
    sandsave(card);
    penalty(card);
    fair(card);
    card.pnlscore = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("11"),
                     QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0")};
    card.txtrcname = QStringLiteral("Pine Valley");
    card.pnldate = QStringLiteral("Saturday, September 14, 2024");
    card.txtfee = QStringLiteral("45");
    card.txtnotes = QStringLiteral("Windy afternoon");
    return card;
}

RoundCard NineHoleCard()
{
    RoundCard card = CardWith(kPars9, kStrokes9, QStringLiteral("35.6"), QStringLiteral("120"));
    CardContext ctx;
    ctx.formMode = kModeAddRound;
    ctx.holesMode = 9;
    ctx.handicapIndex = Fixed::Whole(8);
    ctx.roundCount = 20;
    ctx.handicapEnabled = 1;
    ctx.listIndex = 10;
    TotalParAndYards(card);
    RecalculateCard(card, ctx);
    card.txtrcname = QStringLiteral("Short Nine");
    card.pnldate = QStringLiteral("Sunday, September 15, 2024");
    return card;
}

RoundCardPrintout Page(const RoundCard &card)
{
    RoundCardPrintout page;
    page.card = card;
    page.listIndex = 10;
    page.handicapEnabled = 1;
    page.ownerName = QStringLiteral("  Sam Snead ");
    page.golferName = QStringLiteral("Bob");
    return page;
}

class RoundCardPrint : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        gOwnerName = QStringLiteral("Sam Snead");
        gHandicapEnabled = 1;
    }
    void TearDown() override
    {
        SetPrintDialogResponder(nullptr);
        WindowTest::TearDown();
    }

    // Prints one copy and ends its document.
    void PrintOne(const RoundCardPrintout &page)
    {
        PrintRoundCardCopy(Printer(), page, progress);
        Printer().EndDoc();
    }

    const RecordedText *Find(const QString &text) const
    {
        for (const RecordedText &t : printer->texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    // The texts printed at one x, in printing order.
    QStringList TextsAt(double x) const
    {
        QStringList found;
        for (const RecordedText &t : printer->texts)
            if (t.x == x)
                found << t.text;
        return found;
    }
    // The grid's texts by position.
    std::map<std::pair<double, double>, RecordedText> GridTexts() const
    {
        std::map<std::pair<double, double>, RecordedText> grid;
        for (const RecordedText &t : printer->texts)
            if (t.y >= 1000 && t.y < 7160 && t.x >= 1100 && t.x < 8000)
                grid[{t.x, t.y}] = t;
        return grid;
    }

    RecordingPrinter printer;
    RecordingProgress progress;
};

TEST_F(RoundCardPrint, EighteenHoleCardTitleGridAndRules)
{
    const RoundCard card = EighteenHoleCard();
    PrintOne(Page(card));

    // Title block: owner and golfer on the first line in Arial 8, the golfer ending at 94 % of the printable
    // width; then in Arial 15 bold the course, 17 blanks and the date, and "Score Card  ".
    const auto &texts = printer->texts;
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts[0].text, QStringLiteral("The Parvane - Sam Snead"));
    EXPECT_EQ(texts[0].x, 0);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[0].font, (PrinterFont{QStringLiteral("arial"), 8, false, false, false}));
    EXPECT_EQ(texts[1].text, QStringLiteral("Golfer: Bob"));
    EXPECT_DOUBLE_EQ(texts[1].x + 11 * 80, 0.94 * 11520);
    EXPECT_EQ(texts[1].y, 0);
    EXPECT_EQ(texts[2].text, QStringLiteral("Pine Valley") + QString(17, QLatin1Char(' ')) +
                                 QStringLiteral("Saturday, September 14, 2024"));
    EXPECT_EQ(texts[2].x, 1100);
    EXPECT_EQ(texts[2].y, kLine8);
    EXPECT_EQ(texts[2].font, (PrinterFont{QStringLiteral("arial"), 15, true, false, false}));
    EXPECT_EQ(texts[3].text, QStringLiteral("Score Card  "));
    EXPECT_EQ(texts[3].x, 1100);
    EXPECT_EQ(texts[3].y, kLine8 + kLine15);
    EXPECT_TRUE(texts[3].font.bold);

    // The grid: every cell at its column's x + 50 and its row's y + 50, in Arial 8.25; the hole labels
    // bold, the other columns bold in the heading, Out, In and Total rows only.
    const auto grid = GridTexts();
    const double textX[] = {1150, 1680, 2210, 2740, 3270, 3800, 4330, 4860, 5390, 5920, 6450, 6980, 7510};
    struct Cell {
        int row, column;
        QString text;
    };
    const Cell
        cells
            [] =
                {
                    {0, 1, QStringLiteral("Hole")},   {0, 2, QStringLiteral("Hcp")},
                    {0, 3, QStringLiteral("Yards")},  {0, 4, QStringLiteral("Par")},
                    {0, 5, QStringLiteral("Score")},  {0, 6, QStringLiteral("Putts")},
                    {0, 7, QStringLiteral("SRP")},    {0, 8, QStringLiteral("GR")},
                    {0, 9, QStringLiteral("FH")},     {0, 10, QStringLiteral("Sand")},
                    {0, 11, QStringLiteral("Save")},  {0, 12, QStringLiteral("Pen")},
                    {0, 13, QStringLiteral("Hole")},  {1, 1, QStringLiteral("1")},
                    {1, 2, QStringLiteral("1")},      {1, 3, QStringLiteral("401")},
                    {1, 4, QStringLiteral("4")},      {1, 5, QStringLiteral("5")},
                    {1, 6, QStringLiteral("2")},      {1, 7, QStringLiteral("+ 1")},
                    {1, 9, QStringLiteral("X")},      {1, 13, QStringLiteral("1")},
                    {6, 8, QStringLiteral("X")}, // hole 6: par 4 in 4 strokes with 2 putts, a green in regulation
                    {4, 10, QStringLiteral("X")},     {4, 11, QStringLiteral("X")}, // hole 4: bunker and sand save
                    {10, 1, QStringLiteral("Out")},   {10, 4, QStringLiteral("36")},
                    {10, 5, card.st[kOut]},           {10, 8, QStringLiteral("1")},
                    {10, 9, QStringLiteral("2")},     {10, 10, QStringLiteral("1")},
                    {13, 1, QStringLiteral("12")},    {13, 7, QStringLiteral("+4")},
                    {13, 10, QStringLiteral("X")},    {12, 12, QStringLiteral("2")},
                    {20, 1, QStringLiteral("In")},    {20, 12, QStringLiteral("2")},
                    {21, 1, QStringLiteral("Total")}, {21, 3, QStringLiteral("7371")},
                    {21, 4, QStringLiteral("72")},    {21, 5, QStringLiteral("94")},
                    {21, 12, QStringLiteral("2")},    {21, 13, QStringLiteral("Total")},
                };
    for (const Cell &c : cells) {
        const auto it = grid.find({textX[c.column - 1], 1000 + 280.0 * c.row + 50});
        ASSERT_NE(it, grid.end()) << c.row << "/" << c.column;
        const RecordedText &t = it->second;
        EXPECT_EQ(t.text, c.text) << c.row << "/" << c.column;
        EXPECT_EQ(t.font.name, QStringLiteral("arial"));
        EXPECT_EQ(t.font.size, 8.25);
        const bool bold = c.column == 1 || c.column == 13 || c.row == 0 || c.row == 10 || c.row == 20 || c.row == 21;
        EXPECT_EQ(t.font.bold, bold) << c.row << "/" << c.column;
    }
    // Nothing else lies in the grid than what the card shows; marks print as "X" only on holes.
    const CardGrid expected = RoundCardGrid(card);
    int printedCells = 0;
    for (int r = 0; r < 22; ++r)
        for (int k = 1; k <= 13; ++k)
            if (!expected[size_t(r)].cells[size_t(k - 1)].isEmpty())
                ++printedCells;
    EXPECT_EQ(int(grid.size()), printedCells);
    for (const auto &[where, t] : grid) {
        if (t.text == QStringLiteral("X")) {
            EXPECT_TRUE(where.second != 1000 + 280.0 * 10 + 50 && where.second != 1000 + 280.0 * 20 + 50 &&
                        where.second != 1000 + 280.0 * 21 + 50);
        }
    }

    // The rules in drawing order: each row's top rule (double at rows 0, 1 and 21), the bottom rule at 7165,
    // then the fourteen vertical rules, double at the left edge, after the hole column and at the right.
    std::vector<std::array<double, 4>> expectedLines;
    for (int r = 0; r < 22; ++r) {
        const double y = 1000 + 280.0 * r;
        expectedLines.push_back({1100, y, 8000, y});
        if (r == 0 || r == 1 || r == 21)
            expectedLines.push_back({1100, y + 5, 8000, y + 5});
    }
    expectedLines.push_back({1100, 7165, 8000, 7165});
    for (int j = 0; j <= 13; ++j) {
        const double x = 1100 + 530.0 * j;
        expectedLines.push_back({x, 1000, x, 7160});
        if (j == 0 || j == 1 || j == 13)
            expectedLines.push_back({x + 5, 1000, x + 5, 7160});
    }
    ASSERT_EQ(printer->lines.size(), qsizetype(expectedLines.size()));
    for (size_t i = 0; i < expectedLines.size(); ++i) {
        const RecordedLine &l = printer->lines[qsizetype(i)];
        EXPECT_EQ((std::array<double, 4>{l.x1, l.y1, l.x2, l.y2}), expectedLines[i]) << i;
    }
    // The rules come between the texts of the rows: row 1's rule before its first cell, its second line after.
    EXPECT_EQ(printer->documentsEnded, 1);
    EXPECT_EQ(printer->pagesPerDocument, QVector<int>{1});
}

TEST_F(RoundCardPrint, EighteenHoleCardStatisticsNotesAndNotice)
{
    RoundCard card = EighteenHoleCard();
    RoundCardPrintout page = Page(card);
    page.holeNotes[0] = QStringLiteral("Tee shot left");
    page.holeNotes[12] = QStringLiteral("Three putts"); // hole 12
    PrintOne(page);

    // The statistics column from (8500, 1440) in Courier New 8 bold, black, one line each.
    QStringList expected = {
        QStringLiteral("Handicap Differential: ") + card.pnldif,
        QStringLiteral("Course Handicap  : ") + card.pnlhandicap,
        QStringLiteral("Average Putts    : ") + card.PnlPutavg,
        QStringLiteral("Fairway Hits     : ") + card.pfdog + QStringLiteral("  ") + card.PNLFHTOT +
            QStringLiteral(" %"),
        QStringLiteral("Greens in Reg.   : ") + card.pfcat + QStringLiteral("  ") + card.pnlgregtot +
            QStringLiteral(" %"),
        QStringLiteral("Sand - Save%     : 2  50.0 %"),
        QStringLiteral("Penalty Strokes  : 2"),
        QStringLiteral("Net              : ") + card.pnlns,
        QStringLiteral("Adjusted Gross   : ") + card.pnlag,
        QStringLiteral("Hole in One  0"),
        QStringLiteral("Dbl. Eagle   0"),
        QStringLiteral("Eagles       0"),
        QStringLiteral("Birdies      0"),
        QStringLiteral("Pars         3"),
        QStringLiteral("Bogies       11"),
        QStringLiteral("DBl.Bogies   2"),
        QStringLiteral("Over 2+      2"),
        QStringLiteral("Fees: $45"),
        QStringLiteral("Course Rating: 71.3"),
        QStringLiteral("SLOPE: 128"),
    };
    EXPECT_EQ(card.pnldif, QStringLiteral("17.4"));
    EXPECT_EQ(card.pnlns, QStringLiteral("77"));
    EXPECT_EQ(TextsAt(8500), expected);
    double y = 1440;
    for (const QString &line : expected) {
        const RecordedText *t = Find(line);
        ASSERT_NE(t, nullptr) << line.toStdString();
        const bool figure = line.startsWith(QStringLiteral("Fees")) ||
                            line.startsWith(QStringLiteral("Course Rating")) ||
                            line.startsWith(QStringLiteral("SLOPE"));
        if (line == QStringLiteral("Hole in One  0") || line == QStringLiteral("Fees: $45"))
            y += kLine8; // the empty line after the first nine lines and after the distribution
        EXPECT_EQ(t->y, y) << line.toStdString();
        EXPECT_EQ(t->font, figure ? (PrinterFont{QStringLiteral("arial"), 8, false, false, false})
                                  : (PrinterFont{QStringLiteral("courier new"), 8, true, false, false}))
            << line.toStdString();
        EXPECT_EQ(t->color, QColor(Qt::black));
        y += kLine8;
        if (line.startsWith(QStringLiteral("Fees")) || line.startsWith(QStringLiteral("Course Rating")))
            y += kLine8; // an empty line between the course figures
    }

    // Eight empty lines, two in Arial 15, "Hole Notes"; each note an empty line below the one before, its
    // heading underlined at 1100, its lines at print column 11 (1000 in Arial 10 here, which lies before
    // 1100: the first line goes one line down).
    const double slopeY = Find(QStringLiteral("SLOPE: 128"))->y;
    const RecordedText *heading = Find(QStringLiteral("Hole Notes"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 1100);
    EXPECT_EQ(heading->y, slopeY + kLine8 + 8 * kLine8 + 2 * kLine15);
    EXPECT_EQ(heading->font, (PrinterFont{QStringLiteral("arial"), 15, true, false, false}));
    const double notesTop = heading->y + kLine15;
    const RecordedText *hole1 = Find(QStringLiteral("Hole # 1"));
    ASSERT_NE(hole1, nullptr);
    EXPECT_EQ(hole1->x, 1100);
    EXPECT_EQ(hole1->y, notesTop + kLine10);
    EXPECT_EQ(hole1->font, (PrinterFont{QStringLiteral("arial"), 10, false, false, true}));
    const RecordedText *note1 = Find(QStringLiteral("Tee shot left"));
    ASSERT_NE(note1, nullptr);
    EXPECT_EQ(note1->x, 1000);
    EXPECT_EQ(note1->y, hole1->y + 2 * kLine10);
    EXPECT_EQ(note1->font, (PrinterFont{QStringLiteral("arial"), 10, false, false, false}));
    const RecordedText *hole12 = Find(QStringLiteral("Hole # 12"));
    ASSERT_NE(hole12, nullptr);
    EXPECT_EQ(hole12->y, note1->y + 2 * kLine10);
    const RecordedText *round = Find(QStringLiteral("Round Notes"));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->x, 1100);
    EXPECT_EQ(round->y, hole12->y + 4 * kLine10);
    EXPECT_EQ(round->font, (PrinterFont{QStringLiteral("arial"), 15, true, false, false}));
    const RecordedText *roundNote = Find(QStringLiteral("Windy afternoon"));
    ASSERT_NE(roundNote, nullptr);
    EXPECT_EQ(roundNote->x, 1000);
    EXPECT_EQ(roundNote->y, round->y + kLine15 + kLine10);

    // Two empty lines, then the notice in Arial 8; here it would run past the page, so it begins the next.
    const RecordedText *notice = Find(HandicapNoticeLines().first());
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(roundNote->y + 3 * kLine10 + 16 * kLine8, 15120);
    EXPECT_EQ(roundNote->page, 1);
    EXPECT_EQ(notice->page, 2);
    EXPECT_EQ(notice->y, 2 * kLine10);
    EXPECT_EQ(notice->font, (PrinterFont{QStringLiteral("arial"), 8, false, false, false}));
    EXPECT_EQ(printer->texts.last().text, HandicapNoticeLines().last());

    // The "Printing" window: shown after the grid at 20 %, then 40 %, 70 %, a twip a hole, 95 % and a twip
    // a line of the round notes.
    std::vector<double> bars = {200, 400, 700};
    for (int g = 1; g <= 19; ++g)
        bars.push_back(700 + g);
    for (int k = 1; k <= 4; ++k)
        bars.push_back(950 + k);
    EXPECT_EQ(progress.bars, bars);
    EXPECT_EQ(progress.shown, 1);
}

TEST_F(RoundCardPrint, NineHoleCardKeepsEveryRowRuleAndLabel)
{
    const RoundCard card = NineHoleCard();
    PrintOne(Page(card));
    const auto grid = GridTexts();
    for (int r = 0; r < 22; ++r) {
        const double y = 1000 + 280.0 * r + 50;
        ASSERT_TRUE(grid.count({1150, y})) << r;
        EXPECT_EQ(grid.at({1150, y}).text, grid.at({7510, y}).text) << r;
        if (r >= 11 && r <= 19) {
            // The back nine's rows print their hole numbers and nothing else.
            for (const auto &[where, t] : grid) {
                if (where.second == y) {
                    EXPECT_TRUE(where.first == 1150 || where.first == 7510) << r << " " << t.text.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(grid.at({2740, 1000 + 280.0 * 21 + 50}).text, QStringLiteral("36")); // Total par equals Out
    EXPECT_EQ(grid.at({3270, 1000 + 280.0 * 21 + 50}).text, QStringLiteral("51"));
    EXPECT_EQ(printer->lines.size(), 22 + 3 + 18);
    EXPECT_NE(Find(QStringLiteral("Short Nine") + QString(17, QLatin1Char(' ')) +
                   QStringLiteral("Sunday, September 15, 2024")),
              nullptr);
}

TEST_F(RoundCardPrint, CourseHandicapPanelAbove200LeavesHandicapAndNetEmpty)
{
    struct Case {
        const char *panel;
        const char *handicapLine;
        const char *netLine;
    };
    const Case cases[] = {
        {" 200", "Course Handicap  :  200", "Net              : 77"},
        {" 201", "Course Handicap  : ", "Net              : "},
    };
    for (const Case &c : cases) {
        printer->texts.clear();
        RoundCard card = EighteenHoleCard();
        card.pnlhandicap = QString::fromLatin1(c.panel);
        PrintOne(Page(card));
        const QStringList lines = TextsAt(8500);
        EXPECT_EQ(lines[1], QString::fromLatin1(c.handicapLine)) << c.panel;
        EXPECT_EQ(lines[7], QString::fromLatin1(c.netLine)) << c.panel;
        EXPECT_EQ(lines[0], QStringLiteral("Handicap Differential: 17.4")) << c.panel;
    }
}

TEST_F(RoundCardPrint, NotesWrapAsTheGuideShows)
{
    RoundCard card = EighteenHoleCard();
    card.txtnotes = Words(30);
    RoundCardPrintout page = Page(card);
    page.holeNotes[0] = Words(20);
    page.holeNotes[1] = QStringLiteral(" ");                    // a heading and no text line
    page.holeNotes[2] = QString(300, QLatin1Char('x'));         // one line of 300 characters
    page.holeNotes[3] = QStringLiteral("Left of the\r\ngreen"); // the break prints as blanks
    PrintOne(page);

    // The lines printed under a heading at print column 11 (1000 here), each one line below the one before.
    auto linesAfter = [this](const QString &heading) {
        QStringList lines;
        bool in = false;
        double y = 0;
        for (const RecordedText &t : printer->texts) {
            if (t.text == heading) {
                in = true;
                y = t.y + (heading == QStringLiteral("Round Notes") ? kLine15 : kLine10);
                continue;
            }
            if (in && t.x != 1000)
                break;
            if (in) {
                y += kLine10;
                EXPECT_EQ(t.y, y) << heading.toStdString();
                lines << t.text;
            }
        }
        return lines;
    };
    auto lengths = [](const QStringList &lines) {
        std::vector<qsizetype> l;
        for (const QString &s : lines)
            l.push_back(s.size());
        return l;
    };
    EXPECT_EQ(lengths(linesAfter(QStringLiteral("Hole # 1"))), (std::vector<qsizetype>{80, 80, 39}));
    EXPECT_EQ(lengths(linesAfter(QStringLiteral("Round Notes"))), (std::vector<qsizetype>{80, 80, 80, 59}));
    EXPECT_TRUE(linesAfter(QStringLiteral("Hole # 2")).isEmpty());
    EXPECT_NE(Find(QStringLiteral("Hole # 2")), nullptr);
    EXPECT_EQ(lengths(linesAfter(QStringLiteral("Hole # 3"))), (std::vector<qsizetype>{300}));
    EXPECT_EQ(linesAfter(QStringLiteral("Hole # 4")), QStringList{QStringLiteral("Left of the  green")});
}

TEST_F(RoundCardPrint, NoHoleNotesAndFeaturesOff)
{
    gHandicapEnabled = 0;
    RoundCardPrintout page = Page(EighteenHoleCard());
    page.handicapEnabled = 0;
    page.card.txtnotes.clear();
    PrintOne(page);
    const QStringList lines = TextsAt(8500);
    EXPECT_EQ(lines[0], QStringLiteral("Handicap Differential: "));
    EXPECT_EQ(lines[1], QStringLiteral("Course Handicap  : "));
    EXPECT_EQ(lines[7], QStringLiteral("Net              : "));
    EXPECT_EQ(lines[8], QStringLiteral("Adjusted Gross   : "));
    // "Hole Notes" with nothing under it, then "Round Notes", and no notice.
    const RecordedText *holeNotes = Find(QStringLiteral("Hole Notes"));
    const RecordedText *roundNotes = Find(QStringLiteral("Round Notes"));
    ASSERT_TRUE(holeNotes && roundNotes);
    EXPECT_EQ(roundNotes->y, holeNotes->y + kLine15 + kLine10);
    EXPECT_EQ(printer->texts.last().text, QStringLiteral("Round Notes"));
}

TEST_F(RoundCardPrint, ANoteBlockThatWouldRunPastThePageStartsANewPage)
{
    RoundCard card = EighteenHoleCard();
    card.txtnotes = Words(30);
    RoundCardPrintout page = Page(card);
    for (int g = 1; g <= 19; ++g)
        if (g != 10)
            page.holeNotes[g - 1] = Words(14);
    PrintOne(page);

    ASSERT_EQ(printer->pagesPerDocument.size(), 1);
    EXPECT_GE(printer->pagesPerDocument[0], 2);
    // Nothing runs past the printable area, and no note is split from its heading.
    int page1 = 0;
    for (const RecordedText &t : printer->texts) {
        EXPECT_LE(t.y + t.font.size * 24, 15120) << t.text.toStdString();
        if (t.text.startsWith(QStringLiteral("Hole # ")) || t.text == QStringLiteral("Round Notes")) {
            page1 = t.page;
        } else if (t.x == 1000) {
            EXPECT_EQ(t.page, page1) << t.text.toStdString();
        }
    }
    // The heading of the notes stays with the first note, and the notice is printed whole on one page.
    EXPECT_EQ(Find(QStringLiteral("Hole Notes"))->page, Find(QStringLiteral("Hole # 1"))->page);
    EXPECT_EQ(Find(HandicapNoticeLines().first())->page, Find(HandicapNoticeLines().last())->page);
    // A page that begins with a note begins with its empty line at the top.
    for (const RecordedText &t : printer->texts) {
        if (t.page > 1 && t.text.startsWith(QStringLiteral("Hole # ")) && t.y < kLine10 * 2) {
            EXPECT_EQ(t.y, kLine10);
        }
    }
}

TEST_F(RoundCardPrint, EachCopyIsADocumentAndAFailureEndsInTheHighResolutionMessage)
{
    const RoundCard card = EighteenHoleCard();
    gHoleNotes[0] = QStringLiteral("Tee shot left");
    SetPrintDialogResponder([] { return std::optional<int>(3); });
    PrintDialog dialog;
    PrintRoundScoreCard(card, 10, dialog, nullptr);
    EXPECT_EQ(printer->documentsEnded, 3);
    const int perCopy = int(printer->texts.size()) / 3;
    for (int doc = 1; doc <= 3; ++doc) {
        const QStringList lines = printer->TextsOf(doc);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0], QStringLiteral("The Parvane - Sam SneadGolfer: Sam Snead"));
        EXPECT_TRUE(lines.contains(QStringLiteral("Tee shot left")));
    }
    EXPECT_EQ(dialog.Flags, 0x100000);
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());
    EXPECT_EQ(boxes.Count(), 0);

    // Cancel: nothing printed, nothing said.
    SetPrintDialogResponder([] { return std::optional<int>(); });
    PrintRoundScoreCard(card, 10, dialog, nullptr);
    EXPECT_EQ(printer->documentsBegun, 3);
    EXPECT_EQ(boxes.Count(), 0);

    // A device failure in the middle of the second copy, or a device that cannot begin a document: one
    // message asking for a 300-dpi printer, the copy ended as far as it was drawn, no further copy.
    const QString message = QStringLiteral("Please set printer to 300 dpi. (High Resolution)\n") + kPrinterSupportLine;
    struct Case {
        const char *name;
        bool failBegin;
        int failAt;
        int ended, aborted;
    };
    const Case cases[] = {
        {"a text of the second copy fails", false, perCopy + 30, 1, 1},
        {"the device cannot begin", true, 0, 0, 0},
    };
    for (const Case &c : cases) {
        RecordingPrinter fresh;
        fresh->failBegin = c.failBegin;
        fresh->failAtText = c.failAt;
        boxes.Answer(MsgAnswer::Ok);
        SetPrintDialogResponder([] { return std::optional<int>(3); });
        PrintRoundScoreCard(card, 10, dialog, nullptr);
        EXPECT_EQ(fresh->documentsEnded, c.ended) << c.name;
        EXPECT_EQ(fresh->documentsAborted, c.aborted) << c.name;
        EXPECT_LE(fresh->documentsBegun, 2) << c.name;
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.Last().text, message) << c.name;
        EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly) << c.name;
        EXPECT_EQ(boxes.Last().title, kAppTitle) << c.name;
        EXPECT_FALSE(Forms::IsLoaded<frmprt>()) << c.name;
        EXPECT_FALSE(Printer().DocumentOpen()) << c.name;
        boxes.Clear();
    }
}

// The card on paper: a PDF whose text is read back, and its page rendered at 100 dpi (set PARVANE_KEEP_PNG to
// a folder to keep the PDF and the picture for a look).
TEST_F(RoundCardPrint, PrintedToPdf)
{
    Printer().SetBackend(nullptr);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("round_card.pdf"));
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(pdf);
    RoundCardPrintout page = Page(EighteenHoleCard());
    page.holeNotes[0] = Words(20);
    page.holeNotes[12] = QStringLiteral("Three putts");
    page.card.txtnotes = Words(12);
    NoReportProgress none;
    PrintRoundCardCopy(Printer(), page, none);
    EXPECT_EQ(Printer().Page(), 1);

    // With the fonts of the page, every cell fits its column and its row, so no text crosses a rule.
    PrinterObject &p = Printer();
    p.FontName = QStringLiteral("arial");
    p.FontSize = 8.25;
    for (bool bold : {false, true}) {
        p.FontBold = bold;
        EXPECT_LT(p.TextHeight(), 280 - 50);
        for (const CardRow &row : RoundCardGrid(page.card))
            for (const QString &cell : row.cells)
                EXPECT_LT(50 + p.TextWidth(cell), 530) << cell.toStdString();
    }
    // The statistics column ends inside the printable width.
    p.FontName = QStringLiteral("courier new");
    p.FontSize = 8;
    for (const QString &line : RoundStatisticsLines(page.card, 1, 10).figures)
        EXPECT_LT(8500 + p.TextWidth(line), p.ScaleWidth()) << line.toStdString();
    Printer().EndDoc();
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());

    const QString text = PdfText(pdf);
    for (const char *expected :
         {"The Parvane - Sam Snead", "Golfer: Bob", "Score Card", "Pine Valley", "Saturday, September 14, 2024",
          "Handicap Differential: 17.4", "Hole Notes", "Hole # 1", "Hole # 12", "Three putts", "Round Notes",
          "Fees: $45", "SLOPE: 128", "Total", "Pen"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();

    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), pdf, out.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("page-1.png"))));
    const QString keep = qEnvironmentVariable("PARVANE_KEEP_PNG");
    if (!keep.isEmpty()) {
        QFile::copy(pdf, keep + QStringLiteral("/round_card.pdf"));
        QFile::copy(out.filePath(QStringLiteral("page-1.png")), keep + QStringLiteral("/round_card.png"));
    }

    // A note on every hole: with the fonts of the page the notes go on over the next page, each note
    // whole on one page.
    const QString longPdf = out.filePath(QStringLiteral("round_card_notes.pdf"));
    SystemPrinter().setOutputFileName(longPdf);
    for (int g = 1; g <= 19; ++g)
        if (g != 10)
            page.holeNotes[g - 1] =
                QStringLiteral("Fairway bunker ").repeated(8) + QStringLiteral("last%1").arg(HoleOfGrid(g));
    PrintRoundCardCopy(Printer(), page, none);
    EXPECT_GE(Printer().Page(), 2);
    Printer().EndDoc();
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());
    const QString longText = PdfText(longPdf);
    const QStringList pages = longText.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    for (const QString &onePage : pages) {
        // Each "Hole # n" on a page is followed there by its second line.
        for (int hole = 1; hole <= 18; ++hole) {
            const bool heading = onePage.contains(QRegularExpression(QStringLiteral("Hole # %1\\b").arg(hole)));
            const bool lastLine = onePage.contains(QRegularExpression(QStringLiteral("last%1\\b").arg(hole)));
            EXPECT_EQ(heading, lastLine) << hole << "\n" << onePage.toStdString();
        }
    }
    if (!keep.isEmpty()) {
        QFile::copy(longPdf, keep + QStringLiteral("/round_card_notes.pdf"));
    }
}

} // namespace
