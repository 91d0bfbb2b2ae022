// What every print command shares: the report header, the notice on the Tracking Handicap Index, and the run
// of a print command (print dialog, copies, the "Printing" window, the end of each document, printer errors).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Form;
class PrintDialog;
class ReportProgress;

// The name of the golfer in use as the main window's golfer label shows it: the owner's name, or the golfer's
// stored name (25 characters with their trailing blanks). Without a main window, taken from the golfer in use.
QString ReportGolferName();

// Prints the two header lines at the current position: in Arial 8 the product and the owner's name, and on
// the same line "Golfer: " and the golfer's name ending at 94 % of the page width. Leaves Arial 8, not bold,
// black, the print position at 230 twips from the top. A failure of the printer ends it quietly.
void PrintReportHeader();

// The sixteen lines of the notice that the index only monitors the one a golf club issues.
const QStringList &HandicapNoticeLines();

// Prints the notice when the handicap features are on; leaves the font at Arial 8 in every case.
void PrintHandicapNotice();

// The message a failed print command ends in.
enum class PrintFailureMessage {
    ByError,        // the printer's message for the error (PrinterErrorMessage)
    HighResolution, // the score cards: "Please set printer to 300 dpi. (High Resolution)" for every failure
};

// Runs a print command. The print dialog asks for the printer and the number of copies; Cancel ends the
// command without a word. Then each copy is printed by printCopy as a document of its own, with the hourglass
// over window while it prints (when busyPointer). A failure of the printer shows the message `failure` names,
// ends the document it interrupted (what was printed of it goes to the printer) and prints no further copies.
// At the end the pointer is the arrow again and the "Printing" window is unloaded.
// With ReportCopies::Once the report is printed once whatever number of copies was chosen.
enum class ReportCopies { AsChosen, Once };
// Returns whether every copy came out whole.
bool RunReportPrint(PrintDialog &dialog, Form *window, const std::function<void(ReportProgress &)> &printCopy,
                    bool busyPointer = true, PrintFailureMessage failure = PrintFailureMessage::ByError,
                    ReportCopies copiesPrinted = ReportCopies::AsChosen);
