#include "platform/printer_qt.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTimer>

QPrinter &SystemPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QFont PrinterQFont(const PrinterFont &font)
{
    const QString name = font.name.trimmed().toLower();
    QFont q;
    if (name == QLatin1String("courier new") || name == QLatin1String("courier")) {
        q.setFamily(QStringLiteral("Liberation Mono"));
        q.setStyleHint(QFont::Monospace);
    } else if (name == QLatin1String("times new roman")) {
        q.setFamily(QStringLiteral("Liberation Serif"));
        q.setStyleHint(QFont::Serif);
    } else {
        q.setFamily(QStringLiteral("Liberation Sans"));
        q.setStyleHint(QFont::SansSerif);
    }
    q.setPointSizeF(font.size > 0 ? font.size : 8.0);
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setKerning(false);
    return q;
}

QtPrinterBackend::QtPrinterBackend(QPrinter &printer) : printer_(printer)
{}

QtPrinterBackend::~QtPrinterBackend()
{
    FinishFile();
}

bool QtPrinterBackend::ToFile() const
{
    return !printer_.outputFileName().isEmpty();
}

double QtPrinterBackend::Px(double twips) const
{
    return twips * printer_.resolution() / 1440.0;
}
double QtPrinterBackend::Twips(double px) const
{
    return px * 1440.0 / printer_.resolution();
}

bool QtPrinterBackend::BeginDocument()
{
    if (fileOpen_) {
        // The next copy of a report printed into a file: the following page of the same file.
        fileOpen_ = false;
        return printer_.newPage();
    }
    if (painter_.isActive())
        return true;
    return painter_.begin(&printer_);
}

bool QtPrinterBackend::NewPage()
{
    return painter_.isActive() && printer_.newPage();
}

bool QtPrinterBackend::EndDocument()
{
    if (!painter_.isActive())
        return false;
    if (ToFile()) {
        fileOpen_ = true;
        QTimer::singleShot(0, &timerContext_, [this] { FinishFile(); });
        return true;
    }
    return painter_.end();
}

bool QtPrinterBackend::AbortDocument()
{
    fileOpen_ = false;
    if (!painter_.isActive())
        return true;
    return painter_.end();
}

void QtPrinterBackend::FinishFile()
{
    if (!fileOpen_)
        return;
    fileOpen_ = false;
    if (painter_.isActive())
        painter_.end();
}

bool QtPrinterBackend::DrawText(double x, double y, const QString &text, const PrinterFont &font, QColor color)
{
    if (!painter_.isActive())
        return false;
    const QFont q = PrinterQFont(font);
    painter_.setFont(q);
    painter_.setPen(color);
    const QFontMetricsF metrics(q, &printer_);
    painter_.drawText(QPointF(Px(x), Px(y) + metrics.ascent()), text);
    return true;
}

bool QtPrinterBackend::DrawLine(double x1, double y1, double x2, double y2, QColor color)
{
    if (!painter_.isActive())
        return false;
    painter_.setPen(QPen(color, 0));
    painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    return true;
}

double QtPrinterBackend::TextWidth(const QString &text, const PrinterFont &font) const
{
    return Twips(QFontMetricsF(PrinterQFont(font), &printer_).horizontalAdvance(text));
}

double QtPrinterBackend::LineHeight(const PrinterFont &font) const
{
    return Twips(QFontMetricsF(PrinterQFont(font), &printer_).lineSpacing());
}

double QtPrinterBackend::AverageCharWidth(const PrinterFont &font) const
{
    return Twips(QFontMetricsF(PrinterQFont(font), &printer_).averageCharWidth());
}

double QtPrinterBackend::PageWidth() const
{
    return printer_.pageLayout().fullRectPoints().width() * 20.0;
}
double QtPrinterBackend::PageHeight() const
{
    return printer_.pageLayout().fullRectPoints().height() * 20.0;
}
double QtPrinterBackend::PrintableWidth() const
{
    return printer_.pageLayout().paintRectPoints().width() * 20.0;
}
double QtPrinterBackend::PrintableHeight() const
{
    return printer_.pageLayout().paintRectPoints().height() * 20.0;
}
double QtPrinterBackend::PixelsPerInch() const
{
    return printer_.resolution();
}

QPainter *QtPrinterBackend::DeviceContext(const QRectF &)
{
    return painter_.isActive() ? &painter_ : nullptr;
}

void FinishPrinterFile()
{
    if (auto *qt = dynamic_cast<QtPrinterBackend *>(&Printer().Backend()))
        qt->FinishFile();
}
