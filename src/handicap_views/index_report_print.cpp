/*
 * Prints one finished page on the shared printer object, from the header down to the index line
 * and the tournament note. The texts arrive ready in IndexReportPage, apart from the column heads
 * and rules; the code here settles their order, fonts and print columns. Fonts are printer state,
 * so a text takes the font set last before it and the order of calls matters.
 */
#include "handicap_views/index_report_print.h"

#include "handicap_views/index_window_lines.h"
#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"

namespace handicap_views {

namespace {

void PrintColumns(PrinterObject &p, const std::array<IndexReportColumn, 6> &columns)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        p.Tab(columns[i].column);
        // The last cell goes out through Print, which ends the row; the others use PrintInline, so
        // the next Tab stays on the same line.
        if (i + 1 < columns.size())
            p.PrintInline(columns[i].text);
        else
            p.Print(columns[i].text);
    }
}

} // namespace

void PrintIndexReport(const IndexReportPage &page, ReportProgress &progress)
{
    PrinterObject &p = Printer();
    p.FontSize = 12;
    PrintReportHeader();

    SetReportFont(p, QStringLiteral("arial"), 15, true);
    p.Print(IndexReportPrintedOn(page.now));
    SetReportFont(p, QStringLiteral("arial"), 12, true);
    p.Print();
    p.Print(IndexReportTitleLine(page.panel3d2));
    p.Print();
    p.FontBold = false;

    SetReportFont(p, QStringLiteral("courier new"), 11, false);
    PrintColumns(p, IndexReportHeads());
    PrintColumns(p, IndexReportRules());

    progress.SetBar(progress.FullWidth() * IndexReportProgress(0, int(page.lines.size())));
    progress.Show();
    for (int k = 1; k <= page.lines.size(); ++k) {
        p.Tab(kIndexReportLineColumn);
        p.Print(page.lines[k - 1]);
        progress.SetBar(progress.FullWidth() * IndexReportProgress(k, int(page.lines.size())));
    }

    SetReportFont(p, QStringLiteral("arial"), 12, true);
    p.Print();
    p.Print(page.indexLine);
    if (page.tournament)
        p.Print(kIndexReportTournamentLine);
    p.Print();
    p.Print();
}

} // namespace handicap_views
