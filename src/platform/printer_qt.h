// The printer object's device on the system's printer: a QPainter on a QPrinter, which is a printer of the
// system (through CUPS) or a PDF file, as chosen in the print dialog.
#pragma once

#include "platform/printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QObject>
#include <QPainter>

class QPrinter;

// The QPrinter that the print dialog sets up and the printer object prints on.
QPrinter &SystemPrinter();

// The least margin of a page on every side, in points: the edge that printers do not print on (a quarter of an
// inch). The printable area, where every report lays itself out, lies within it; a printer whose own margins
// are wider keeps them.
inline constexpr double kLeastPageMargin = 18;
void KeepPrintableMargins(QPrinter &printer);

// The printable width, in twips, that the reports are laid out for: eight inches, a Letter page within those
// margins. Paper whose printable area is narrower (A4) gets the same layout drawn smaller, by the same factor
// across and down, so that fixed columns and rules end inside its printable area and titles stay centred.
inline constexpr double kReportLayoutWidth = 8 * 1440;

// The font a report names, on this system: "arial" and "MS Sans Serif" are Liberation Sans, "courier new" is
// Liberation Mono (the same metrics, so that printed columns fall where the reports expect them).
QFont PrinterQFont(const PrinterFont &font);

// The average character width of a font as print columns measure it: the widths of the lower-case letters and
// the blank, each weighted by how often it stands in English text (the font's own "average" of all its glyphs
// is far wider in fonts with many wide glyphs, and would push columns right).
double WeightedAverageCharWidth(const QFontMetricsF &metrics);

// The printer object's device on a QPrinter. Its lengths are those of the report's layout: on paper narrower
// than kReportLayoutWidth every length is PaperScale() times as long on the paper, the printable width is
// reported as kReportLayoutWidth and the other sizes of the page (and the device context's pixels) in
// proportion.
class QtPrinterBackend : public PrinterBackend {
public:
    explicit QtPrinterBackend(QPrinter &printer);
    ~QtPrinterBackend() override;

    bool BeginDocument() override;
    bool NewPage() override;
    bool EndDocument() override;
    bool AbortDocument() override;
    bool DrawText(double x, double y, const QString &text, const PrinterFont &font, QColor color) override;
    bool DrawLine(double x1, double y1, double x2, double y2, QColor color) override;
    double TextWidth(const QString &text, const PrinterFont &font) const override;
    double LineHeight(const PrinterFont &font) const override;
    double AverageCharWidth(const PrinterFont &font) const override;
    double PageWidth() const override;
    double PageHeight() const override;
    double PrintableWidth() const override;
    double PrintableHeight() const override;
    double PixelsPerInch() const override;
    QPainter *DeviceContext(const QRectF &picture) override;

    // How long a length of the layout is on the paper: 1 where the printable width holds kReportLayoutWidth,
    // less where it is narrower.
    double PaperScale() const;

    // A file holds one print job: the copies of a report printed into a file follow each other as pages of
    // that file, and the file is finished once the report command is over (at the next turn of the event loop,
    // or when this is called).
    void FinishFile();

private:
    double Px(double twips) const;
    double Twips(double px) const;
    bool ToFile() const;
    // Draws the page that has just begun at the scale of the paper.
    bool ScalePage(bool begun);

    QPrinter &printer_;
    QPainter painter_;
    bool fileOpen_ = false; // a file's last document ended, the file not yet finished
    QObject timerContext_;
};

// Finishes a file that the system printer is still writing (see QtPrinterBackend::FinishFile).
void FinishPrinterFile();
