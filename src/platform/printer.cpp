/*
 * Tracks a print position and font settings and turns print calls into operations on a replaceable
 * device. The position is held in twips, and the public methods convert lengths to and from the
 * current scale. Printing opens a document on demand, and ending it clears the open flag and page
 * number. Device operations that report failure become exceptions, except when a document is ended
 * after an error.
 */
#include "platform/printer.h"

#include "platform/printer_qt.h"

#include <cmath>

PrinterError::PrinterError(int number, const QString &detail)
    : std::runtime_error((QStringLiteral("printer error ") + QString::number(number) +
                          (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail))
                             .toStdString()),
      number_(number)
{}

PrinterObject::PrinterObject() = default;
PrinterObject::~PrinterObject() = default;

// The old device is destroyed without its document being ended here, so finish any open document
// first. Passing null makes the next use build the system printer's device.
void PrinterObject::SetBackend(std::unique_ptr<PrinterBackend> backend)
{
    backend_ = std::move(backend);
    open_ = false;
    page_ = 0;
    Reset();
}

PrinterBackend &PrinterObject::Backend() const
{
    // The device is created on first need, even from const measuring methods, which is why
    // backend_ is mutable.
    if (!backend_)
        backend_ = std::make_unique<QtPrinterBackend>(SystemPrinter());
    return *backend_;
}

// An open document and its page number are left alone; only the settings and position change.
void PrinterObject::Reset()
{
    FontName = QStringLiteral("arial");
    FontSize = 8.0;
    FontBold = FontItalic = FontUnderline = false;
    ForeColor = Qt::black;
    scaleMode_ = 1;
    x_ = y_ = 0;
}

PrinterFont PrinterObject::Font() const
{
    return PrinterFont{FontName, FontSize, FontBold, FontItalic, FontUnderline};
}

double PrinterObject::ToTwips(double v) const
{
    // At 600 pixels per inch, 300 pixels become 300 * 1440 / 600 = 720 twips. FromTwips is the
    // exact reverse.
    if (scaleMode_ == 3)
        return v * 1440.0 / Backend().PixelsPerInch();
    return v;
}

double PrinterObject::FromTwips(double v) const
{
    if (scaleMode_ == 3)
        return v * Backend().PixelsPerInch() / 1440.0;
    return v;
}

void PrinterObject::SetScaleMode(int mode)
{
    // The check comes before the assignment, so a refused mode leaves the old scale in force.
    if (mode != 1 && mode != 3)
        throw PrinterError(kErrInvalidPropertyValue, QStringLiteral("scale mode"));
    scaleMode_ = mode;
}

double PrinterObject::CurrentX() const
{
    return FromTwips(x_);
}
double PrinterObject::CurrentY() const
{
    return FromTwips(y_);
}
void PrinterObject::SetCurrentX(double x)
{
    x_ = ToTwips(x);
}
void PrinterObject::SetCurrentY(double y)
{
    y_ = ToTwips(y);
}

double PrinterObject::Width() const
{
    return Backend().PageWidth();
}
double PrinterObject::ScaleWidth() const
{
    return FromTwips(Backend().PrintableWidth());
}
double PrinterObject::ScaleHeight() const
{
    return FromTwips(Backend().PrintableHeight());
}
double PrinterObject::TextWidth(const QString &text) const
{
    return FromTwips(Backend().TextWidth(text, Font()));
}
double PrinterObject::TextHeight() const
{
    return FromTwips(Backend().LineHeight(Font()));
}

void PrinterObject::Fail(bool ok)
{
    if (!ok)
        throw PrinterError(kErrPrinter);
}

void PrinterObject::EnsureDocument()
{
    if (open_)
        return;
    // The flag is set only after the device accepts the document, so after a failure the next
    // print call tries again.
    Fail(Backend().BeginDocument());
    open_ = true;
    page_ = 1;
}

void PrinterObject::DrawTextAtCurrent(const QString &text)
{
    EnsureDocument();
    PrinterBackend &b = Backend();
    const double height = b.LineHeight(Font());
    // A line that would run below the printable area goes to the top of a new page.
    if (y_ > 0 && y_ + height > b.PrintableHeight())
        NewPage();
    if (!text.isEmpty())
        Fail(b.DrawText(x_, y_, text, Font(), ForeColor));
    x_ += b.TextWidth(text, Font());
}

void PrinterObject::Print(const QString &text)
{
    DrawTextAtCurrent(text);
    // The line height is added after drawing, so it counts from the top of the new page if drawing
    // broke the page.
    x_ = 0;
    y_ += Backend().LineHeight(Font());
}

void PrinterObject::PrintInline(const QString &text)
{
    DrawTextAtCurrent(text);
}

void PrinterObject::Tab(int column)
{
    // Columns of 1 or less mean the margin. With an average width of 100, column 11 lies at 1000;
    // from x 1200 the position drops one line first. The small tolerance keeps rounding from
    // causing that drop.
    const double target = std::max(0, column - 1) * Backend().AverageCharWidth(Font());
    if (x_ > target + 1e-6)
        y_ += Backend().LineHeight(Font());
    x_ = target;
}

void PrinterObject::Line(double x1, double y1, double x2, double y2)
{
    EnsureDocument();
    Fail(Backend().DrawLine(ToTwips(x1), ToTwips(y1), ToTwips(x2), ToTwips(y2), ForeColor));
    x_ = ToTwips(x2);
    y_ = ToTwips(y2);
}

void PrinterObject::NewPage()
{
    // With no document open, this opens page 1 and then moves on to page 2.
    EnsureDocument();
    Fail(Backend().NewPage());
    ++page_;
    x_ = y_ = 0;
}

void PrinterObject::EndDoc()
{
    x_ = y_ = 0;
    if (!open_)
        return;
    // State is cleared before the device is called, so the object counts as closed even if ending
    // fails and throws.
    open_ = false;
    page_ = 0;
    Fail(Backend().EndDocument());
}

void PrinterObject::EndDocAfterError()
{
    x_ = y_ = 0;
    if (!open_)
        return;
    open_ = false;
    page_ = 0;
    // The result is ignored, so a second device failure does not hide the error being handled.
    Backend().AbortDocument();
}

QPainter *PrinterObject::hDC(const QRectF &picture)
{
    EnsureDocument();
    QPainter *painter = Backend().DeviceContext(picture);
    if (!painter)
        throw PrinterError(kErrPrinter, QStringLiteral("no device context"));
    return painter;
}

QString PrinterObject::NumberText(double value)
{
    QString digits;
    const double magnitude = std::fabs(value);
    // Whole numbers below 1e15 print in full; others get seven significant digits, so 1234567.8
    // gives 1234568. The zero before the point is dropped: 0.25 becomes " .25 " and -0.5 becomes
    // "-.5 ".
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        digits = QString::number(static_cast<long long>(magnitude));
    } else {
        digits = QString::number(magnitude, 'g', 7);
        if (digits.startsWith(QLatin1String("0.")))
            digits.remove(0, 1);
    }
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

PrinterObject &Printer()
{
    static PrinterObject printer;
    return printer;
}
