#pragma once
// The text of a PDF file as `pdftotext -layout` gives it (empty when the file cannot be read).
#include <QProcess>
#include <QString>

inline QString PdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
