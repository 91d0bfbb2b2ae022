/*
 * Obtains a number of copies from either an installed responder or Qt's print dialog, and reduces
 * both to an optional value. The code after that choice is shared, so cancelling and storing the
 * result work alike for both sources.
 */
#include "platform/print_dialog.h"

#include "platform/printer.h"
#include "platform/printer_qt.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogResponder &Responder()
{
    // Being local to the function, the responder is constructed on first use, whatever the order
    // of static initialisation.
    static PrintDialogResponder responder;
    return responder;
}
} // namespace

void SetPrintDialogResponder(PrintDialogResponder responder)
{
    Responder() = std::move(responder);
}

void PrintDialog::SetAction(int action)
{
    if (action == 5)
        ShowPrinter();
}

void PrintDialog::ShowPrinter()
{
    std::optional<int> copies;
    if (Responder()) {
        copies = Responder()();
    } else {
        QPrinter &printer = SystemPrinter();
        // The dialog needs at least one copy, so zero or a negative count is offered as 1.
        printer.setCopyCount(Copies > 0 ? Copies : 1);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("Print"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() == QDialog::Accepted) {
            copies = printer.copyCount();
            // Each copy is printed as a document of its own, so the device prints every document once.
            printer.setCopyCount(1);
        }
    }
    if (!copies) {
        if (CancelError)
            throw PrinterError(kErrPrintDialogCancel);
        return;
    }
    // A negative count is stored as 0, while 0 itself is kept.
    Copies = *copies < 0 ? 0 : *copies;
}
