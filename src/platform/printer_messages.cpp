/*
 * Turns a printing error number into a message and shows it; an empty string passed between the
 * two functions means that no box appears.
 */
#include "platform/printer_messages.h"

#include "platform/msgbox.h"
#include "platform/printer.h"

QString PrinterErrorMessage(int errorNumber)
{
    if (errorNumber == kErrPrintDialogCancel)
        return {};
    const QString first = errorNumber == kErrInvalidPropertyValue
                              ? QStringLiteral("Please set printer to 300 dpi. (High Resolution)")
                              : QStringLiteral("Printer Error");
    return first + QLatin1Char('\n') + kPrinterSupportLine;
}

void ShowPrinterError(int errorNumber)
{
    const QString text = PrinterErrorMessage(errorNumber);
    // An empty box would otherwise pop up after Cancel.
    if (!text.isEmpty())
        MsgBox(text, MsgStyle::OkOnly);
}
