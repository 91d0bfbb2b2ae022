/*
 * Runs a print job from dialog to finished page. RunCourseHandicapPrint shows the dialog, resets
 * the printer, has PrintCourseHandicapReport write the page and then ends the document. Errors
 * from any of these steps go through one shared handler, so the busy pointer and the open document
 * are dealt with in a single place.
 */
#include "handicap_views/course_handicap_print.h"

#include "handicap_views/course_handicaps.h"
#include "model/clock.h"
#include "model/legacy_format.h"
#include "platform/form.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "reports/report_services.h"
#include "session/golfer_switch.h"

#include <exception>

void PrintCourseHandicapReport(PrinterObject &p, const QStringList &lines, int holesMode, const QDateTime &now)
{
    p.FontName = QStringLiteral("arial");
    p.FontSize = 8;
    PrintReportHeader();

    p.FontName = QStringLiteral("Arial");
    p.FontSize = 15;
    p.FontBold = true;
    p.Print(QString(20, QLatin1Char(' ')) + QStringLiteral("Printed on ") +
            Format(now, QStringLiteral("mmm. dd, yyyy")));
    p.FontSize = 12;
    p.Print();
    p.Print();

    p.FontSize = 14;
    p.FontBold = true;
    p.Print(CourseHandicapReportTitle(holesMode));
    p.Print();
    p.FontBold = false;

    // The lines arrive already padded with blanks, so a fixed-pitch font is what keeps the
    // handicaps in one column behind names of different length.
    p.FontName = QStringLiteral("Courier New");
    p.FontSize = 11;
    for (const QString &line : lines) {
        p.Tab(12);
        p.Print(line);
    }

    p.Print();
    p.Print();
    p.FontName = QStringLiteral("Arial");
    p.FontSize = 8;
}

bool RunCourseHandicapPrint(PrintDialog &dialog, Form *window, const QStringList &lines, int holesMode)
{
    PrinterObject &p = Printer();
    // The pointer goes back to normal before the message appears, and the document is ended last,
    // after a cancel too.
    auto failed = [&](int number) {
        if (window)
            window->SetBusyPointer(false);
        // Cancel ends the report silently; every other failure is told.
        if (number != kErrPrintDialogCancel)
            ShowPrinterError(kErrPrinter);
        p.EndDocAfterError();
    };
    try {
        dialog.Flags = 0x100000;
        // Makes Cancel arrive as a PrinterError, which skips the report and the index computation
        // below.
        dialog.CancelError = true;
        dialog.SetAction(5);
        // One report, whatever number of copies was chosen.
        p.Reset();
        if (window)
            window->SetBusyPointer(true);
        PrintCourseHandicapReport(p, lines, holesMode, Clock::Now());
        if (window)
            window->SetBusyPointer(false);
        p.EndDoc();
    } catch (const PrinterError &e) {
        failed(e.number());
        return false;
    } catch (const std::exception &) {
        failed(kErrPrinter);
        return false;
    }
    RecomputeIndexForHolesMode();
    return true;
}
