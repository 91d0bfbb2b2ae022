// The two header lines every report starts with: the product and the owner on the left, the golfer in use on
// the right, ending at 94 % of a width that the report chooses (and within the printable width).
#pragma once

#include <QString>

class PrinterObject;

inline const QString kReportProductName = QStringLiteral("The Parvane");

// "The Parvane - <owner>", the owner's name trimmed at both ends.
QString ReportOwnerLine(const QString &ownerName);
// "Golfer: <name>".
QString ReportGolferText(const QString &golferName);

// Prints the owner line and, on the same line, the golfer text so that it ends at 0.94 x alignWidth, or at the
// printable width where that is less, and ends the line. The font is the printer's current one.
void PrintHeaderLine(PrinterObject &printer, const QString &ownerName, const QString &golferName, double alignWidth);

// Sets the printer's font for a line of a report: name, size and weight, neither italic nor underlined.
void SetReportFont(PrinterObject &printer, const QString &name, double size, bool bold);

// Prints text at (x, y) and ends the line.
void PrintReportTextAt(PrinterObject &printer, double x, double y, const QString &text);
