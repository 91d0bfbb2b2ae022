#pragma once
// The printed course handicap table.
#include <QDateTime>
#include <QStringList>

class Form;
class PrintDialog;
class PrinterObject;

// Prints the report's page on the program's printer: the header line, "Printed on" and the date, the title by
// holes mode, then the lines (CourseHandicapReportLines) in Courier New 11 from print column 12.
void PrintCourseHandicapReport(PrinterObject &printer, const QStringList &lines, int holesMode, const QDateTime &now);

// The Print command: the print dialog, then the report once whatever the number of copies chosen, with the
// hourglass over window. Cancel in the dialog ends it without a word; any other failure shows the printer's
// "Printer Error" message and sends what was printed. The index is computed again after a report that was
// printed to its end. True when it was.
bool RunCourseHandicapPrint(PrintDialog &dialog, Form *window, const QStringList &lines, int holesMode);
