#pragma once
// Prints into a PDF file, read back with PdfText or PdfWords (support/pdf_text.h).
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"

#include <QAbstractButton>
#include <QPrinter>
#include <QString>
#include <QTest>

#include <functional>
#include <optional>

// Runs `print` while the system printer writes the file at `path`, and finishes the file after it.
inline void PrintIntoPdf(const QString &path, const std::function<void()> &print)
{
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(path);
    print();
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());
}

// A window's report: a click on its Print button while the print dialog answers one copy.
inline void PrintToPdf(QAbstractButton *print, const QString &path)
{
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    PrintIntoPdf(path, [print] { QTest::mouseClick(print, Qt::LeftButton); });
}
