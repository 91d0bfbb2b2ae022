#include "round_card/score_card_print.h"

#include "model/app_state.h"
#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"

#include <array>

namespace round_card {

namespace {

const QString kArial = QStringLiteral("arial");
const QString kCourierNew = QStringLiteral("courier new");
constexpr int kNoteColumn = 11; // the print column of a note's lines

void DrawRule(PrinterObject &p, const CardRule &rule)
{
    p.Line(rule.x1, rule.y1, rule.x2, rule.y2);
}

// The first two lines of both cards: owner and golfer in Arial 8, then in Arial 15 bold the course and the
// date, and "Score Card  " on a line of its own.
void PrintCardTitle(PrinterObject &p, const QString &ownerName, const QString &golferName, const QString &titleLine)
{
    SetReportFont(p, kArial, 8, false);
    p.SetCurrentX(0);
    p.SetCurrentY(0);
    PrintHeaderLine(p, ownerName, golferName, p.ScaleWidth());
    SetReportFont(p, kArial, 15, true);
    p.SetCurrentX(kCardLeft);
    p.Print(titleLine);
    p.SetCurrentX(kCardLeft);
    p.PrintInline(QStringLiteral("Score Card  "));
    p.FontBold = false;
    p.Print();
}

// The ruled grid: each row's top rule, its texts and, where the rule is double, its second line; then the
// bottom rule and the vertical rules.
void PrintCardGrid(PrinterObject &p, const CardGrid &grid)
{
    SetReportFont(p, kArial, 8.25, false);
    for (int r = 0; r < kCardRows; ++r) {
        const CardRow &row = grid[static_cast<size_t>(r)];
        DrawRule(p, CardRowRule(r));
        p.FontBold = true;
        PrintReportTextAt(p, CardCellX(1), CardCellY(r), row.cells[0]);
        p.FontBold = row.bold;
        for (int k = 2; k <= 12; ++k)
            PrintReportTextAt(p, CardCellX(k), CardCellY(r), row.cells[static_cast<size_t>(k - 1)]);
        p.FontBold = true;
        PrintReportTextAt(p, CardCellX(13), CardCellY(r), row.cells[12]);
        if (CardRowHasDoubleRule(r))
            DrawRule(p, CardRowSecondRule(r));
    }
    for (const CardRule &rule : CardClosingRules())
        DrawRule(p, rule);
}

// How many lines the first line of a note at print column 11 goes down before it prints: one when the
// print position (the left edge of the headings) lies past that column in the current font.
int NoteColumnSkip(const PrinterObject &p)
{
    const double column = (kNoteColumn - 1) * p.Backend().AverageCharWidth(p.Font());
    return kCardLeft > column + 1e-6 ? 1 : 0;
}

// The height of a note's lines printed at print column 11 from x = 1100, in the current font.
double NoteLinesHeight(const PrinterObject &p, const QStringList &lines)
{
    if (lines.isEmpty())
        return 0;
    return (NoteColumnSkip(p) + lines.size()) * p.TextHeight();
}

// Starts a new page when a block of `height` would run past the bottom of this one.
void KeepBlockOnPage(PrinterObject &p, double height)
{
    if (BlockStartsNewPage(p.CurrentY(), height, p.ScaleHeight()))
        p.NewPage();
}

// The height of a hole note's block in the notes font: an empty line, its heading and its lines.
double HoleNoteBlockHeight(const PrinterObject &p, const QStringList &lines)
{
    return 2 * p.TextHeight() + NoteLinesHeight(p, lines);
}

} // namespace

void PrintRoundCardCopy(PrinterObject &p, const RoundCardPrintout &page, ReportProgress &progress)
{
    const RoundCard &card = page.card;
    const double full = progress.FullWidth();

    PrintCardTitle(p, page.ownerName, page.golferName, CardTitleLine(card.txtrcname, card.pnldate));
    PrintCardGrid(p, RoundCardGrid(card));
    progress.SetBar(0.2 * full);
    progress.Show();

    // The statistics column beside the grid.
    p.ForeColor = Qt::black;
    p.SetCurrentX(kCardSideLeft);
    p.SetCurrentY(kCardSideTop);
    SetReportFont(p, kCourierNew, 8, true);
    const RoundStatistics statistics = RoundStatisticsLines(card, page.handicapEnabled, page.listIndex);
    for (const QString &line : statistics.figures) {
        p.SetCurrentX(kCardSideLeft);
        p.Print(line);
    }
    p.Print();
    progress.SetBar(0.4 * full);
    for (const QString &line : statistics.distribution) {
        p.SetCurrentX(kCardSideLeft);
        p.Print(line);
    }
    p.Print();
    progress.SetBar(0.7 * full);
    SetReportFont(p, kArial, 8, false);
    const QStringList figures = CardFigureLines(card.txtfee, card.txtRating, card.txtslope);
    for (qsizetype i = 0; i < figures.size(); ++i) {
        if (i > 0)
            p.Print();
        p.SetCurrentX(kCardSideLeft);
        p.Print(figures[i]);
    }

    // The hole notes, under the grid.
    for (int i = 0; i < 8; ++i)
        p.Print();
    std::array<QStringList, kGridItems> noteLines;
    for (int g = 1; g <= 19; ++g)
        if (g != kOut && !page.holeNotes[g - 1].isEmpty())
            noteLines[static_cast<size_t>(g)] = CardNoteLines(page.holeNotes[g - 1]);
    {
        // The heading stays with the first note under it.
        SetReportFont(p, kArial, 10, false);
        double firstNote = 0;
        for (int g = 1; g <= 19 && firstNote == 0; ++g)
            if (g != kOut && !page.holeNotes[g - 1].isEmpty())
                firstNote = HoleNoteBlockHeight(p, noteLines[static_cast<size_t>(g)]);
        SetReportFont(p, kArial, 15, true);
        KeepBlockOnPage(p, 3 * p.TextHeight() + firstNote);
    }
    p.Print();
    p.Print();
    p.SetCurrentX(kCardLeft);
    p.Print(QStringLiteral("Hole Notes"));
    p.FontBold = false;
    p.FontSize = 10;
    for (int g = 1; g <= 19; ++g) {
        progress.SetBar(0.7 * full + g);
        // Grid item 10 is the Out cell: no hole, no note.
        if (g == kOut || page.holeNotes[g - 1].isEmpty())
            continue;
        const QStringList &lines = noteLines[static_cast<size_t>(g)];
        KeepBlockOnPage(p, HoleNoteBlockHeight(p, lines));
        p.Print();
        p.SetCurrentX(kCardLeft);
        p.FontUnderline = true;
        p.Print(HoleNoteHeading(g));
        p.FontUnderline = false;
        p.SetCurrentX(kCardLeft);
        for (const QString &line : lines) {
            p.Tab(kNoteColumn);
            p.Print(line);
        }
    }

    // The round notes.
    const QStringList roundNotes = CardNoteLines(card.txtnotes);
    {
        const double empty = p.TextHeight();
        const double lines = NoteLinesHeight(p, roundNotes);
        p.FontSize = 15;
        KeepBlockOnPage(p, empty + p.TextHeight() + lines);
        p.FontSize = 10;
    }
    p.Print();
    p.FontBold = true;
    p.FontSize = 15;
    p.SetCurrentX(kCardLeft);
    p.Print(QStringLiteral("Round Notes"));
    p.FontSize = 10;
    p.FontBold = false;
    p.SetCurrentX(kCardLeft);
    for (int step = 1; step <= 4; ++step) {
        progress.SetBar(0.95 * full + step);
        if (step <= roundNotes.size()) {
            p.Tab(kNoteColumn);
            p.Print(roundNotes[step - 1]);
        }
    }

    // The notice on the Tracking Handicap Index, two lines lower.
    {
        double height = 2 * p.TextHeight();
        if (page.handicapEnabled == 1) {
            const QString font = p.FontName;
            const double size = p.FontSize;
            SetReportFont(p, kArial, 8, false);
            height += HandicapNoticeLines().size() * p.TextHeight();
            p.FontName = font;
            p.FontSize = size;
        }
        KeepBlockOnPage(p, height);
    }
    p.Print(QString());
    p.Print(QString());
    PrintHandicapNotice();
}

void PrintRoundScoreCard(const RoundCard &card, int listIndex, PrintDialog &dialog, Form *window)
{
    RoundCardPrintout page;
    page.card = card;
    page.listIndex = listIndex;
    page.holeNotes = gHoleNotes;
    page.handicapEnabled = gHandicapEnabled;
    page.ownerName = gOwnerName;
    page.golferName = ReportGolferName();
    RunReportPrint(
        dialog, window, [&page](ReportProgress &progress) { PrintRoundCardCopy(Printer(), page, progress); }, true,
        PrintFailureMessage::HighResolution);
}

void PrintBlankCardCopy(PrinterObject &p, const BlankCardPrintout &page, ReportProgress &progress)
{
    const double full = progress.FullWidth();

    PrintCardTitle(p, page.ownerName, page.golferName,
                   CardTitleLine(BlankCardCourseText(page.comboText), BlankCardDateText(page.dateCaption)));
    PrintCardGrid(p, CardGridOf(page.columns));
    progress.SetBar(0.2 * full);
    progress.Show();

    // The course figures beside the grid; the blank card prints their labels alone, to be filled in.
    p.ForeColor = Qt::black;
    SetReportFont(p, kArial, 12, false);
    progress.SetBar(0.7 * full);
    const QStringList figures =
        page.courseFigures ? CardFigureLines(page.fee, page.rating, page.slope) : CardFigureLines({}, {}, {});
    p.SetCurrentY(kCardSideTop);
    for (qsizetype i = 0; i < figures.size(); ++i) {
        if (i > 0)
            p.Print();
        p.SetCurrentX(kCardSideLeft);
        p.Print(figures[i]);
    }

    // "Notes" two lines under the grid.
    SetReportFont(p, kArial, 15, true);
    p.SetCurrentX(kCardLeft);
    p.SetCurrentY(kCardRulesBottom);
    p.Print();
    p.Print();
    p.SetCurrentX(kCardLeft);
    p.Print(QStringLiteral("Notes"));
}

} // namespace round_card
