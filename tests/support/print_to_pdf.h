#pragma once
// Prints a window's report into a PDF file: a click on its Print button while the system printer writes the
// file at `path` and the print dialog answers one copy. Read the file back with PdfText (support/pdf_text.h).
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"

#include <QAbstractButton>
#include <QPrinter>
#include <QString>
#include <QTest>

#include <optional>

inline void PrintToPdf(QAbstractButton *print, const QString &path)
{
    SystemPrinter().setOutputFormat(QPrinter::PdfFormat);
    SystemPrinter().setOutputFileName(path);
    SetPrintDialogResponder([] { return std::optional<int>(1); });
    QTest::mouseClick(print, Qt::LeftButton);
    FinishPrinterFile();
    SystemPrinter().setOutputFileName(QString());
}
