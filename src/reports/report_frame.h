// The frame that every printed report of the list, analysis and handicap windows follows: the print dialog,
// one pass over the report whatever number of copies was chosen, the hourglass, the header and title lines,
// the filter line, the "Printing" window with its progress bar, the end of the document, and the printer's
// failures.
//
// A window's Print button uses it so:
//
//     void frmX::cmdPrint_Click()
//     {
//         RunFramedReport(dialPrint, this, [this](ReportProgress &progress) {
//             PrinterObject &p = Printer();
//             PrintReportTitle(p, kTitle, 15);                         // header line, then the title
//             PrintReportFilterLine(p, pnlCall->text(), pnlfrom->text(), pnlto->text(), count);
//             progress.SetBar(progress.FullWidth() * 0.3);              // the first fraction, then
//             progress.Show();                                          // the "Printing" window appears
//             ...                                                       // the body; graphs by PrintMetafile
//         });
//     }
//
// The body raises PrinterError (or any exception) to stop the report; the frame then shows the printer's
// message ("Please set printer to 300 dpi. (High Resolution)" for error 380, "Printer Error" for every other
// failure; nothing for Cancel in the print dialog), sends what was printed so far to the printer and closes
// the "Printing" window.
#pragma once

#include <QString>

#include <functional>

class Form;
class PrintDialog;
class PrinterObject;
class ReportProgress;

// Runs one report on the program's printer: dialog (Cancel ends the report silently), hourglass over window
// while it prints (when busyPointer), body, then the arrow, the end of the document and the "Printing" window
// unloaded. A failure anywhere after the dialog ends as described above. True when the report came out
// whole; false after Cancel or a failure.
bool RunFramedReport(PrintDialog &dialog, Form *window, const std::function<void(ReportProgress &)> &body,
                     bool busyPointer = true);

// The report's first line in arial 8: "The Parvane - " and the owner, and "Golfer: " and the golfer's name
// ending at 94 % of the printable width; then the title in Arial bold of the given size at print column 9,
// followed by today's date ("mmm. dd, yyyy"). A title's own blanks and its closing "Printed on " are part of
// title.
void PrintReportTitle(PrinterObject &printer, const QString &title, double size);

// The filter line in Arial 12 bold at print column 11 (see ReportFilterLine).
void PrintReportFilterLine(PrinterObject &printer, const QString &course, const QString &from, const QString &to,
                           const QString &count);
