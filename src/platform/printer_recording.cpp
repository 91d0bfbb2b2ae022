/*
 * Keeps a list of the texts, lines and pictures it accepts, each stamped with its document and
 * page number. BeginDocument raises the document number and restarts the pages at 1; until then,
 * and after the document ends, drawing is refused. Drawing through the device context goes into a
 * QPicture.
 */
#include "platform/printer_recording.h"

bool RecordingPrinterBackend::BeginDocument()
{
    if (failBegin)
        return false;
    open_ = true;
    page_ = 1;
    ++documentsBegun;
    return true;
}

bool RecordingPrinterBackend::NewPage()
{
    if (!open_)
        return false;
    ++page_;
    return true;
}

bool RecordingPrinterBackend::EndDocument()
{
    if (!open_)
        return false;
    // Ending the painter completes the picture and lets the next document begin a new one.
    if (painter_.isActive())
        painter_.end();
    open_ = false;
    ++documentsEnded;
    pagesPerDocument.append(page_);
    return true;
}

bool RecordingPrinterBackend::AbortDocument()
{
    if (!open_)
        return true;
    if (painter_.isActive())
        painter_.end();
    open_ = false;
    ++documentsAborted;
    pagesPerDocument.append(page_);
    return true;
}

bool RecordingPrinterBackend::DrawText(double x, double y, const QString &text, const PrinterFont &font, QColor color)
{
    if (!open_)
        return false;
    // Counted before the check, so with failAtText at 3 only the third text fails and the fourth
    // is recorded.
    ++textCount_;
    if (failAtText > 0 && textCount_ == failAtText)
        return false;
    texts.append(RecordedText{documentsBegun, page_, x, y, text, font, color});
    return true;
}

bool RecordingPrinterBackend::DrawLine(double x1, double y1, double x2, double y2, QColor)
{
    if (!open_)
        return false;
    lines.append(RecordedLine{documentsBegun, page_, x1, y1, x2, y2});
    return true;
}

double RecordingPrinterBackend::TextWidth(const QString &text, const PrinterFont &font) const
{
    // Five characters at size 10 measure 5 x 100 = 500 twips.
    return text.size() * AverageCharWidth(font);
}

double RecordingPrinterBackend::LineHeight(const PrinterFont &font) const
{
    return font.size * 24.0;
}

double RecordingPrinterBackend::AverageCharWidth(const PrinterFont &font) const
{
    return font.size * 10.0;
}

QPainter *RecordingPrinterBackend::DeviceContext(const QRectF &picture)
{
    if (!open_)
        return nullptr;
    pictures.append(RecordedPicture{documentsBegun, page_, picture});
    // Begun at the first request only, so that later pictures of the document add to the same
    // recording.
    if (!painter_.isActive())
        painter_.begin(&picture_);
    return &painter_;
}

QStringList RecordingPrinterBackend::TextsOf(int document) const
{
    QStringList result;
    double lastY = -1;
    int lastPage = -1;
    for (const RecordedText &t : texts) {
        if (t.document != document)
            continue;
        // Only neighbouring entries with the same page and exactly the same y are joined; the
        // emptiness test comes first because last() needs an element.
        if (!result.isEmpty() && t.y == lastY && t.page == lastPage)
            result.last() += t.text;
        else
            result.append(t.text);
        lastY = t.y;
        lastPage = t.page;
    }
    return result;
}
