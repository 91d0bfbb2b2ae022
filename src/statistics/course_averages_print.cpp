#include "statistics/course_averages_print.h"

#include "model/app_state.h"
#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"
#include "statistics/current_course_averages.h"

namespace statistics {

namespace {

// The column headings over the course lines, then one empty line.
void PrintColumnHeadings(PrinterObject &p)
{
    SetReportFont(p, QStringLiteral("Courier New"), 11, true);
    p.Print(kCourseAveragesHeading);
    p.Print();
    p.FontBold = false;
}

} // namespace

void PrintCourseAveragesReport(PrinterObject &p, const QStringList &lines, const std::optional<QString> &dateLine,
                               ReportProgress &progress)
{
    SetReportFont(p, QStringLiteral("arial"), 8, false);
    PrintHeaderLine(p, gOwnerName, ReportGolferName(), p.ScaleWidth());
    progress.Show();
    SetReportFont(p, QStringLiteral("Arial"), 12, false);
    for (int i = 0; i < 3; ++i)
        p.Print();
    p.Print(dateLine.value_or(QString()));
    for (int i = 0; i < 3; ++i)
        p.Print();
    PrintColumnHeadings(p);
    const int count = int(lines.size());
    for (int i = 0; i < count; ++i) {
        progress.SetBar(progress.FullWidth() * CourseAveragesProgressBefore(i + 1, count));
        // A line that would run past the page starts the next one, under the headings again.
        if (p.CurrentY() + p.TextHeight() > p.ScaleHeight()) {
            p.NewPage();
            PrintColumnHeadings(p);
        }
        p.Print(CourseAveragesReportLine(lines.at(i)));
    }
    progress.SetBar(progress.FullWidth() * kCourseAveragesProgressEnd);
}

} // namespace statistics
