#include "golfers_courses/course_card_print.h"

#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_text.h"

namespace {
const QString kArial = QStringLiteral("arial");
} // namespace

void PrintCourseCard(PrinterObject &p, const CourseCardTexts &card, const QString &ownerName, const QString &golferName,
                     ReportProgress &progress)
{
    const double full = progress.FullWidth();

    // Header: product and owner, the golfer right-aligned at 94 % of the printable width.
    progress.SetBar(1);
    p.SetCurrentX(0);
    p.SetCurrentY(0);
    SetReportFont(p, kArial, 8, false);
    PrintHeaderLine(p, ownerName, golferName, p.ScaleWidth());
    SetReportFont(p, kArial, 8, false);
    progress.SetBar(1);
    progress.Show();

    // Name and address, from the middle of the page.
    SetReportFont(p, kArial, 15, true);
    PrintReportTextAt(p, p.Width() / 2, 1500, card.name);
    SetReportFont(p, kArial, 12, false);
    p.SetCurrentY(1800);
    for (const QString *line : {&card.address, &card.city, &card.country, &card.zip}) {
        p.SetCurrentX(p.Width() / 2);
        p.Print(*line);
    }

    SetReportFont(p, kArial, 15, true);
    PrintReportTextAt(p, 1440, 500, QStringLiteral("Course Card"));
    p.Print();
    progress.SetBar(0.3 * full);

    // The hole table: 22 rows of 280 twips, four columns of 530 twips from 1100 to 3220.
    p.FontSize = 8.25;
    for (int r = 1; r <= 23; ++r) {
        const double y = r <= 22 ? 1000 + 280.0 * (r - 1) : 7160;
        if (r <= 22) {
            const int item = r - 1;
            p.Line(1100, y, 3220, y);
            p.FontBold = true;
            PrintReportTextAt(p, 1150, y + 50, card.hole[item]);
            p.FontBold = r == 1 || r == 11 || r == 21 || r == 22;
            PrintReportTextAt(p, 1680, y + 50, card.hcp[item]);
            PrintReportTextAt(p, 2210, y + 50, card.yrd[item]);
            PrintReportTextAt(p, 2740, y + 50, card.par[item]);
        }
        if (r == 1 || r == 2 || r == 22 || r == 23)
            p.Line(1100, y + 5, 3220, y + 5);
    }
    for (double x : {1100.0, 1630.0, 2160.0, 2690.0, 3220.0}) {
        p.Line(x, 1000, x, 7160);
        if (x < 2000)
            p.Line(x + 5, 1000, x + 5, 7160);
    }

    // Fees, rating and SLOPE two lines below the table's last line (the position drawing left there).
    progress.SetBar(0.3 * full);
    SetReportFont(p, kArial, 12, false);
    p.Print();
    p.Print();
    p.SetCurrentX(1440);
    p.Print(QStringLiteral("Fees: $") + card.fee + QStringLiteral("        Course Rating: ") + card.rating +
            QStringLiteral("        SLOPE: ") + card.slope);
    p.Print();

    p.SetCurrentX(1440);
    p.Print(QStringLiteral("Main Number:   ") + card.phone1);
    p.SetCurrentX(1440);
    p.Print(QStringLiteral("Tee Off:             ") + card.phone2);
    p.SetCurrentX(1440);
    p.Print(QStringLiteral("Other:                ") + card.phone3);
    progress.SetBar(0.8 * full);

    // Notes: the heading, then at most four lines at print column 11 (the first one a line lower, as the
    // position 1440 lies past that column).
    p.Print();
    p.Print();
    SetReportFont(p, kArial, 15, true);
    p.SetCurrentX(1440);
    p.Print(QStringLiteral("Course Notes"));
    SetReportFont(p, kArial, 12, false);
    p.SetCurrentX(1440);
    const QStringList lines = WrapNoteLines(card.notes);
    for (int k = 1; k <= 4; ++k) {
        progress.SetBar(0.9 * full + 2 * k);
        if (k <= lines.size()) {
            p.Tab(11);
            p.Print(lines[k - 1]);
        }
    }
}
