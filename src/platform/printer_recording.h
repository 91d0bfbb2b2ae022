// A printer device that prints nothing and records what it was sent, for tests and for checking a report's
// layout. Its metrics are simple and exact: every character is half an em wide (size x 10 twips), a line is
// 1.2 em high (size x 24 twips), the page is US Letter (12240 x 15840 twips) with a printable area of
// 11520 x 15120 twips, and the resolution is 300 pixels per inch.
#pragma once

#include "platform/printer.h"

#include <QPainter>
#include <QPicture>
#include <QVector>

struct RecordedText {
    int document = 0; // 1 for the first document
    int page = 0;     // 1 for the first page of its document
    double x = 0;     // twips
    double y = 0;     // twips, top of the line
    QString text;
    PrinterFont font;
    QColor color;
};

struct RecordedLine {
    int document = 0;
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // twips
};

struct RecordedPicture {
    int document = 0;
    int page = 0;
    QRectF rect; // device pixels
};

class RecordingPrinterBackend : public PrinterBackend {
public:
    bool BeginDocument() override;
    bool NewPage() override;
    bool EndDocument() override;
    bool AbortDocument() override;
    bool DrawText(double x, double y, const QString &text, const PrinterFont &font, QColor color) override;
    bool DrawLine(double x1, double y1, double x2, double y2, QColor color) override;
    double TextWidth(const QString &text, const PrinterFont &font) const override;
    double LineHeight(const PrinterFont &font) const override;
    double AverageCharWidth(const PrinterFont &font) const override;
    double PageWidth() const override { return pageWidth; }
    double PageHeight() const override { return pageHeight; }
    double PrintableWidth() const override { return printableWidth; }
    double PrintableHeight() const override { return printableHeight; }
    double PixelsPerInch() const override { return 300; }
    QPainter *DeviceContext(const QRectF &picture) override;

    // What was printed.
    QVector<RecordedText> texts;
    QVector<RecordedLine> lines;
    QVector<RecordedPicture> pictures;
    int documentsBegun = 0;
    int documentsEnded = 0;        // ended normally
    int documentsAborted = 0;      // ended after an error
    QVector<int> pagesPerDocument; // of every ended document

    // What was drawn through the device context in the last ended document (device pixels).
    const QPicture &Drawing() const { return picture_; }

    // The texts of one document in printing order, each line's items joined ("" for none).
    QStringList TextsOf(int document) const;

    // The page; tests may change it.
    double pageWidth = 12240;
    double pageHeight = 15840;
    double printableWidth = 11520;
    double printableHeight = 15120;

    // Makes the device fail: the n-th text drawn (counted from 1 over the whole life of the device) fails,
    // or beginning a document fails.
    int failAtText = 0;
    bool failBegin = false;

private:
    bool open_ = false;
    int page_ = 0;
    int textCount_ = 0;
    QPicture picture_;
    QPainter painter_;
};
