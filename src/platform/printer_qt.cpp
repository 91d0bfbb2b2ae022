/*
 * Prints by painting with one QPainter on a QPrinter that the backend only refers to. Lengths come
 * in as twips, become device pixels by the resolution, and are then shrunk by the painter's world
 * transform on narrow paper. Drawing works only while the painter is active, so a document must be
 * begun first. Ending a document that goes to a file leaves the painter active, and the next
 * document can continue that file until FinishFile ends it.
 */
#include "platform/printer_qt.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTimer>
#include <QTransform>

#include <algorithm>

QPrinter &SystemPrinter()
{
    // Built on the first call and shared afterwards; a QPrinter needs the application object, so
    // that call must come after it exists.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void KeepPrintableMargins(QPrinter &printer)
{
    const QMarginsF own = printer.pageLayout().margins(QPageLayout::Point);
    const QMarginsF least(std::max(own.left(), kLeastPageMargin), std::max(own.top(), kLeastPageMargin),
                          std::max(own.right(), kLeastPageMargin), std::max(own.bottom(), kLeastPageMargin));
    // Own margins of 12, 18, 20 and 10 points become 18, 18, 20 and 18; margins already wide
    // enough are left untouched.
    if (least != own)
        printer.setPageMargins(least, QPageLayout::Point);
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
    // Qt accepts only point sizes above zero, so a missing size becomes 8.
    q.setPointSizeF(font.size > 0 ? font.size : 8.0);
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    // Without kerning a character's advance does not depend on its neighbours, which keeps
    // measured columns steady.
    q.setKerning(false);
    return q;
}

double WeightedAverageCharWidth(const QFontMetricsF &metrics)
{
    // How often each lower-case letter, and the blank, stands in a thousand characters of English text.
    static constexpr int kLetterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                               56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    // The letter weights add up to 834 and this makes 1000, the divisor below: a font whose
    // characters are all 10 wide gives 10.
    static constexpr int kBlankWeight = 166;
    double sum = kBlankWeight * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += kLetterWeights[i] * metrics.horizontalAdvance(QLatin1Char(char('a' + i)));
    return sum / 1000.0;
}

QtPrinterBackend::QtPrinterBackend(QPrinter &printer) : printer_(printer)
{}

QtPrinterBackend::~QtPrinterBackend()
{
    // The deferred finish is dropped when timerContext_ is destroyed, so a file still open must be
    // ended here.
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

double QtPrinterBackend::PaperScale() const
{
    KeepPrintableMargins(printer_);
    // Points times 20 are twips. A4 leaves 559 points, 11180 twips, so the scale is about 0.97;
    // Letter's 576 points give exactly 1, and wider paper is never enlarged.
    return std::min(1.0, printer_.pageLayout().paintRectPoints().width() * 20.0 / kReportLayoutWidth);
}

bool QtPrinterBackend::ScalePage(bool begun)
{
    if (begun) {
        const double scale = PaperScale();
        // Replaces the former transform instead of multiplying it, so repeating this on each page
        // does not shrink the pages further.
        painter_.setWorldTransform(QTransform::fromScale(scale, scale));
    }
    return begun;
}

bool QtPrinterBackend::BeginDocument()
{
    KeepPrintableMargins(printer_);
    if (fileOpen_) {
        // The next copy of a report printed into a file: the following page of the same file.
        fileOpen_ = false;
        // With fileOpen_ cleared, a finish still waiting in the event loop returns at once and
        // leaves the painter to this document.
        return ScalePage(printer_.newPage());
    }
    if (painter_.isActive())
        return ScalePage(true);
    return ScalePage(painter_.begin(&printer_));
}

bool QtPrinterBackend::NewPage()
{
    return painter_.isActive() && ScalePage(printer_.newPage());
}

bool QtPrinterBackend::EndDocument()
{
    if (!painter_.isActive())
        return false;
    if (ToFile()) {
        fileOpen_ = true;
        // Runs only when control returns to the event loop, so copies printed in one go join the
        // same file.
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
    // The painter wants the baseline, while y is the top of the line; the ascent bridges the two.
    painter_.drawText(QPointF(Px(x), Px(y) + metrics.ascent()), text);
    return true;
}

bool QtPrinterBackend::DrawLine(double x1, double y1, double x2, double y2, QColor color)
{
    if (!painter_.isActive())
        return false;
    // Width 0 is a cosmetic pen: one device pixel wide whatever the page's scale.
    painter_.setPen(QPen(color, 0));
    painter_.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    return true;
}

double QtPrinterBackend::TextWidth(const QString &text, const PrinterFont &font) const
{
    // Not multiplied by PaperScale(): the transform shrinks text and positions alike, so layout
    // lengths stay unscaled.
    return Twips(QFontMetricsF(PrinterQFont(font), &printer_).horizontalAdvance(text));
}

double QtPrinterBackend::LineHeight(const PrinterFont &font) const
{
    return Twips(QFontMetricsF(PrinterQFont(font), &printer_).lineSpacing());
}

double QtPrinterBackend::AverageCharWidth(const PrinterFont &font) const
{
    return Twips(WeightedAverageCharWidth(QFontMetricsF(PrinterQFont(font), &printer_)));
}

double QtPrinterBackend::PageWidth() const
{
    const double scale = PaperScale();
    return printer_.pageLayout().fullRectPoints().width() * 20.0 / scale;
}
double QtPrinterBackend::PageHeight() const
{
    const double scale = PaperScale();
    return printer_.pageLayout().fullRectPoints().height() * 20.0 / scale;
}
double QtPrinterBackend::PrintableWidth() const
{
    // Comes before the layout is read, because PaperScale() may widen the margins. On A4, 11180
    // twips divided by the scale give 11520 again.
    const double scale = PaperScale();
    return printer_.pageLayout().paintRectPoints().width() * 20.0 / scale;
}
double QtPrinterBackend::PrintableHeight() const
{
    const double scale = PaperScale();
    return printer_.pageLayout().paintRectPoints().height() * 20.0 / scale;
}
double QtPrinterBackend::PixelsPerInch() const
{
    return printer_.resolution();
}

QPainter *QtPrinterBackend::DeviceContext(const QRectF &)
{
    // This is the painter that DrawText and DrawLine use, so a transform the caller leaves changed
    // also affects them until the next page.
    return painter_.isActive() ? &painter_ : nullptr;
}

void FinishPrinterFile()
{
    if (auto *qt = dynamic_cast<QtPrinterBackend *>(&Printer().Backend()))
        qt->FinishFile();
}
