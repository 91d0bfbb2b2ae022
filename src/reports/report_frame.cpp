/*
 * Fixes how the framed reports run and prints their opening lines. RunFramedReport hands the body
 * to RunReportPrint with the message chosen by error and one copy; the body then prints the title
 * and filter lines. Both set their own font and leave it set, so the body must choose its font
 * afterwards.
 */
#include "reports/report_frame.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "model/legacy_format.h"
#include "platform/printer.h"
#include "reports/report_header.h"
#include "reports/report_services.h"
#include "reports/report_text.h"

bool RunFramedReport(PrintDialog &dialog, Form *window, const std::function<void(ReportProgress &)> &body,
                     bool busyPointer)
{
    return RunReportPrint(dialog, window, body, busyPointer, PrintFailureMessage::ByError, ReportCopies::Once);
}

void PrintReportTitle(PrinterObject &printer, const QString &title, double size)
{
    printer.FontName = QStringLiteral("arial");
    printer.FontSize = 8;
    printer.FontBold = false;
    // Passing the whole ScaleWidth makes the golfer's name end at 94 % of it. The call ends its
    // line, so the title starts on the next one.
    PrintHeaderLine(printer, gOwnerName, ReportGolferName(), printer.ScaleWidth());
    printer.FontName = QStringLiteral("Arial");
    printer.FontBold = true;
    printer.FontSize = size;
    printer.Tab(9);
    printer.Print(title + Format(Clock::Today(), QStringLiteral("mmm. dd, yyyy")));
}

void PrintReportFilterLine(PrinterObject &printer, const QString &course, const QString &from, const QString &to,
                           const QString &count)
{
    printer.FontName = QStringLiteral("Arial");
    printer.FontSize = 12;
    printer.FontBold = true;
    printer.Tab(11);
    printer.Print(ReportFilterLine(course, from, to, count));
}
