// The print dialog of a printing window: the user picks the printer (a printer of the system or a PDF file)
// and the number of copies. Setting Action to 5 shows it and returns when it is closed. With CancelError set,
// Cancel raises PrinterError 32755; otherwise Cancel leaves Copies as it was.
#pragma once

#include <functional>
#include <optional>

class PrintDialog {
public:
    int Flags = 0;
    bool CancelError = false;
    int Copies = 1;

    void SetAction(int action); // 5 shows the Print dialog
    void ShowPrinter();
};

// Tests answer the dialog without showing it: the number of copies, or no value for Cancel. Pass an empty
// function to show the real dialog again.
using PrintDialogResponder = std::function<std::optional<int>()>;
void SetPrintDialogResponder(PrintDialogResponder responder);
