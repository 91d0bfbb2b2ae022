/*
 * Builds and places the owner and golfer texts at the head of a page, and offers font and position
 * helpers for report lines. All of it works at the printer's current state, so the font must be
 * set before a text is measured or printed.
 */
#include "reports/report_header.h"

#include "platform/printer.h"

#include <algorithm>

QString ReportOwnerLine(const QString &ownerName)
{
    QString owner = ownerName;
    // Only blanks go; a name of nothing but blanks leaves the product name and the dash.
    while (owner.startsWith(QLatin1Char(' ')))
        owner.remove(0, 1);
    while (owner.endsWith(QLatin1Char(' ')))
        owner.chop(1);
    return kReportProductName + QStringLiteral(" - ") + owner;
}

QString ReportGolferText(const QString &golferName)
{
    return QStringLiteral("Golfer: ") + golferName;
}

void PrintHeaderLine(PrinterObject &printer, const QString &ownerName, const QString &golferName, double alignWidth)
{
    printer.PrintInline(ReportOwnerLine(ownerName));
    // The text's width fixes its start: with alignWidth 10000 and a text 1400 wide, it starts at
    // 9400 - 1400 = 8000.
    const QString golfer = ReportGolferText(golferName);
    // Never past the printable width, where a page's width is the alignment width.
    printer.SetCurrentX(std::min(alignWidth * 0.94, printer.ScaleWidth()) - printer.TextWidth(golfer));
    printer.Print(golfer);
}

void SetReportFont(PrinterObject &printer, const QString &name, double size, bool bold)
{
    printer.FontName = name;
    printer.FontSize = size;
    printer.FontBold = bold;
    printer.FontItalic = false;
    printer.FontUnderline = false;
}

void PrintReportTextAt(PrinterObject &printer, double x, double y, const QString &text)
{
    printer.SetCurrentX(x);
    printer.SetCurrentY(y);
    printer.Print(text);
}
