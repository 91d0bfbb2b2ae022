#include "reports/report_frame.h"

#include "model/app_state.h"
#include "model/clock.h"
#include "model/legacy_format.h"
#include "platform/form.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_messages.h"
#include "reports/frmprt.h"
#include "reports/report_header.h"
#include "reports/report_services.h"
#include "reports/report_text.h"

#include <exception>

bool RunFramedReport(PrintDialog &dialog, Form *window, const std::function<void(ReportProgress &)> &body,
                     bool busyPointer)
{
    PrinterObject &p = Printer();
    PrintingWindowProgress progress;
    auto pointer = [&](bool busy) {
        if (window && busyPointer)
            window->SetBusyPointer(busy);
    };
    auto failed = [&](int number) {
        pointer(false);
        ShowPrinterError(number);
        p.EndDocAfterError();
    };
    bool whole = false;
    try {
        dialog.Flags = 0x100000;
        dialog.CancelError = true;
        dialog.SetAction(5);
        // The report is printed once, whatever number of copies was chosen (the dialog's device prints
        // each document once).
        (void)dialog.Copies;
        p.Reset();
        pointer(true);
        body(progress);
        pointer(false);
        p.EndDoc();
        whole = true;
    } catch (const PrinterError &e) {
        failed(e.number());
    } catch (const std::exception &) {
        failed(kErrPrinter);
    }
    if (window)
        window->SetBusyPointer(false);
    Forms::Unload<frmprt>();
    return whole;
}

void PrintReportTitle(PrinterObject &printer, const QString &title, double size)
{
    printer.FontName = QStringLiteral("arial");
    printer.FontSize = 8;
    printer.FontBold = false;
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
