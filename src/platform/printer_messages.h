// The messages a failed print ends in: a plain box with an OK button under the program's title, its first line
// naming the problem and a second line saying where to get help. The print dialog's Cancel shows nothing.
#pragma once

#include <QString>

inline const QString kPrinterSupportLine =
    QStringLiteral("For help, see Technical Support in the Help menu, or print to a PDF file instead.");

// The text of the box for a run-time error of printing; empty for the print dialog's Cancel. Error 380 asks for
// a higher printer resolution; every other failure is "Printer Error".
QString PrinterErrorMessage(int errorNumber);

// Shows that box (nothing for Cancel).
void ShowPrinterError(int errorNumber);
