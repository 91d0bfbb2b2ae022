// The printer object every report prints on.
//
// Positions are given in the printer's scale: twips (1440 per inch, the default, ScaleMode 1) or the device's
// pixels (ScaleMode 3), measured from the top left corner of the printable area. Text is placed the way the
// reports of this program are laid out:
//  - Print(text) writes text at (CurrentX, CurrentY) and ends the line: CurrentX goes back to the margin and
//    CurrentY moves down one line of the current font;
//  - PrintInline(text) writes text and leaves the position just after it, on the same line;
//  - Tab(n) moves to print column n, which lies n - 1 average character widths of the current font from the
//    margin; when the position has already passed that column, the column of the next line is taken;
//  - NumberText(v) is a number printed as a number: a leading blank (or the minus sign) and a trailing blank;
//  - Line(x1, y1, x2, y2) draws a line and leaves the position at its end point;
//  - a line that would not fit below the printable area starts a new page by itself; NewPage() starts one
//    explicitly; EndDoc() ends the document (nothing happens when nothing was printed since the last one).
// A document starts with the first text, line or picture sent to the printer.
// On the system's printer, paper whose printable area is narrower than the eight inches the reports are laid
// out for is drawn smaller (printer_qt.h): the printer object then reports the page in the layout's lengths.
//
// A failure of the device raises PrinterError with the number 482 (printer error); the print dialog's Cancel
// raises PrinterError with the number 32755. The report commands catch them (see printer_messages.h).
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>
#include <stdexcept>

class QPainter;

// Run-time error numbers the printing code raises and handles.
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrPrinter = 482;
inline constexpr int kErrPrintDialogCancel = 32755;

class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(int number, const QString &detail = {});
    int number() const { return number_; }

private:
    int number_;
};

// The font a text is printed in, as the reports name it ("arial", "courier new", "MS Sans Serif").
struct PrinterFont {
    QString name = QStringLiteral("arial");
    double size = 8.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrinterFont &) const = default;
};

// The device under the printer object. All lengths are twips; (0, 0) is the top left corner of the printable
// area; a text is placed by the top of its line. Operations return false when the device fails.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;

    virtual bool BeginDocument() = 0;
    virtual bool NewPage() = 0;
    virtual bool EndDocument() = 0;
    // Ends a document that an error left half printed (sends what was printed so far).
    virtual bool AbortDocument() { return EndDocument(); }

    virtual bool DrawText(double x, double y, const QString &text, const PrinterFont &font, QColor color) = 0;
    virtual bool DrawLine(double x1, double y1, double x2, double y2, QColor color) = 0;

    virtual double TextWidth(const QString &text, const PrinterFont &font) const = 0;
    virtual double LineHeight(const PrinterFont &font) const = 0;
    virtual double AverageCharWidth(const PrinterFont &font) const = 0;

    virtual double PageWidth() const = 0; // the physical page
    virtual double PageHeight() const = 0;
    virtual double PrintableWidth() const = 0;
    virtual double PrintableHeight() const = 0;
    virtual double PixelsPerInch() const = 0; // the device's resolution, the unit of ScaleMode 3

    // The device context: a painter whose coordinates are the device's pixels from the top left corner of the
    // printable area. Only valid while a document is open. picture is the rectangle (in those pixels) that the
    // caller is about to draw into; a recording device notes it.
    virtual QPainter *DeviceContext(const QRectF &picture) = 0;
};

class PrinterObject {
public:
    PrinterObject();
    ~PrinterObject();

    // Replaces the device (tests install a recording one). The printer object's settings are reset.
    void SetBackend(std::unique_ptr<PrinterBackend> backend);
    PrinterBackend &Backend() const;
    // Puts the font, colour, scale and position back to a fresh printer's (a new print command starts so).
    void Reset();

    // Font and colour of what is printed next.
    QString FontName = QStringLiteral("arial");
    double FontSize = 8.0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor ForeColor = Qt::black;

    PrinterFont Font() const;

    // 1 = twips, 3 = pixels. Changing it keeps the print position where it is on the page.
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);

    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    double Width() const;       // physical page width, always twips
    double ScaleWidth() const;  // printable width in the current scale
    double ScaleHeight() const; // printable height in the current scale
    double TextWidth(const QString &text) const;
    double TextHeight() const;

    void Print(const QString &text = {});
    void PrintInline(const QString &text);
    void Tab(int column);
    void Line(double x1, double y1, double x2, double y2);
    void NewPage();
    void EndDoc();
    // Ends a document after an error: what was printed of it goes to the printer. Raises nothing.
    void EndDocAfterError();

    // Opens a document when none is open and returns the device context (see PrinterBackend).
    QPainter *hDC(const QRectF &picture = {});

    bool DocumentOpen() const { return open_; }
    int Page() const { return page_; }

    // "n" as the printer prints a number: " 18 ", "-3 ".
    static QString NumberText(double value);

private:
    void EnsureDocument();
    void Fail(bool ok);
    double ToTwips(double v) const;
    double FromTwips(double v) const;
    void DrawTextAtCurrent(const QString &text);

    mutable std::unique_ptr<PrinterBackend> backend_;
    int scaleMode_ = 1;
    double x_ = 0; // twips
    double y_ = 0; // twips
    bool open_ = false;
    int page_ = 0;
};

// The one printer of the program. Its device is the system's printer (see printer_qt.h) unless a test installed
// another.
PrinterObject &Printer();
