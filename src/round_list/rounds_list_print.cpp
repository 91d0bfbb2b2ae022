/*
 * Lays out the rounds list from figures already computed, using a printer object whose font and
 * position carry over from one step to the next, so each step depends on the font left before it.
 * Headings are repeated after a page break inside the list, while the summaries and the notice are
 * measured first and moved whole.
 */
#include "round_list/rounds_list_print.h"

#include "platform/printer.h"
#include "reports/report_frame.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"
#include "reports/report_text.h"

using namespace rounds_list;

namespace {

// The height of one line in a font, leaving the printer's font as it was.
double LineHeightIn(PrinterObject &p, const QString &name, double size, bool bold)
{
    // TextHeight measures in the printer's current font, so the wanted font must be set before
    // asking.
    const QString keepName = p.FontName;
    const double keepSize = p.FontSize;
    const bool keepBold = p.FontBold;
    SetReportFont(p, name, size, bold);
    const double height = p.TextHeight();
    SetReportFont(p, keepName, keepSize, keepBold);
    return height;
}

// Starts a new page when a block of this height would run past the printable area. Returns true when it
// did.
bool NewPageUnlessFits(PrinterObject &p, double blockHeight)
{
    // At the top of a page the block stays even if it is too tall, which avoids an empty page. An
    // exact fit stays too: 80 used plus 20 on a height of 100.
    if (p.CurrentY() > 0 && p.CurrentY() + blockHeight > p.ScaleHeight()) {
        p.NewPage();
        return true;
    }
    return false;
}

// The two heading lines and the rule above the list (and at the top of each further page).
void PrintHeadings(PrinterObject &p)
{
    p.FontBold = true;
    p.FontSize = 8;
    p.Tab(15);
    p.Print(kPrintHeading1);
    p.Tab(15);
    p.Print(kPrintHeading2);
    p.FontSize = 10;
    p.FontName = QStringLiteral("courier new");
    p.Tab(9);
    p.Print(kPrintRule);
    // The list lines that follow need Courier New 10 without bold, on the first page and after
    // each break.
    p.FontBold = false;
    p.FontSize = 10;
}

} // namespace

void PrintRoundsList(PrinterObject &p, const RoundsListPrintout &data, ReportProgress &progress)
{
    PrintReportTitle(p, kPrintTitle, 15);
    PrintReportFilterLine(p, data.course, data.from, data.to, data.count);
    p.Print();

    p.FontName = QStringLiteral("courier new");
    PrintHeadings(p);

    progress.SetBar(progress.FullWidth() * 0.3);
    progress.Show();
    p.FontSize = 10;

    for (int i = 0; i < data.lines.size(); ++i) {
        if (PageTestStartsNewPage(p.CurrentY(), p.ScaleHeight())) {
            p.NewPage();
            PrintHeadings(p);
        }
        p.Tab(11);
        p.Print(data.lines.at(i));
        const int position =
            i < static_cast<int>(data.linePositions.size()) ? data.linePositions[static_cast<std::size_t>(i)] : 0;
        // Multiplying by 0.88 first keeps the division in floating point: position 50 of 200 gives
        // 22% of the full width. A count of 0 would divide by zero.
        if (data.roundCount > 0)
            progress.SetBar(progress.FullWidth() * 0.88 * position / data.roundCount);
    }

    // The summaries, kept together on one page.
    const QStringList roundLines = PrintedRoundSummary(data.round, static_cast<int>(data.lines.size()));
    const QStringList rangeLines = PrintedRangeSummary(data.range);
    const double title = LineHeightIn(p, QStringLiteral("Arial"), 15, true);
    const double body = LineHeightIn(p, QStringLiteral("Arial"), 12, false);
    // Two blank lines in the list font, two titles each followed by a blank line in the title
    // font, the body lines, and one blank line after the range block.
    const double summaryHeight =
        2 * p.TextHeight() + 4 * title + static_cast<double>(roundLines.size() + rangeLines.size() + 1) * body;
    if (!NewPageUnlessFits(p, summaryHeight)) {
        p.Print();
        p.Print();
    }
    SetReportFont(p, QStringLiteral("Arial"), 15, true);
    p.Tab(9);
    p.Print(QStringLiteral("ROUNDS SUMMARY"));
    p.Print();
    p.FontSize = 12;
    p.FontBold = false;
    for (const QString &line : roundLines) {
        if (!line.isEmpty())
            p.Tab(11);
        p.Print(line);
    }

    SetReportFont(p, QStringLiteral("arial"), 15, true);
    p.Tab(9);
    p.Print(QStringLiteral("RANGE SUMMARY"));
    p.Print();
    p.FontSize = 12;
    p.FontBold = false;
    for (const QString &line : rangeLines) {
        if (!line.isEmpty())
            p.Tab(11);
        p.Print(line);
    }

    progress.SetBar(progress.FullWidth());
    p.Print();

    if (data.handicapEnabled) {
        const QStringList &notice = HandicapNoticeLines();
        SetReportFont(p, QStringLiteral("arial"), 8, false);
        // The notice font is set beforehand because the height is measured in it.
        NewPageUnlessFits(p, static_cast<double>(notice.size()) * p.TextHeight());
        for (const QString &line : notice)
            p.Print(line);
    }
    p.FontName = QStringLiteral("arial");
    p.FontSize = 8;
}
