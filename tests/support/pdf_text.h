#pragma once
// The text of a PDF file as `pdftotext -layout` gives it (empty when the file cannot be read), and the box of
// every word on its pages as `pdftotext -bbox` gives them.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <vector>

inline QString PdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A word on a page, in points from the page's top left corner.
struct PdfWord {
    int page = 0; // 1 for the first page
    double pageWidth = 0, pageHeight = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

inline std::vector<PdfWord> PdfWords(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression item(
        QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.-]+)" yMin="([\d.-]+)" )re"
                            R"re(xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    PdfWord current;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
            ++current.page;
            current.pageWidth = m.captured(1).toDouble();
            current.pageHeight = m.captured(2).toDouble();
            continue;
        }
        PdfWord word = current;
        word.xMin = m.captured(3).toDouble();
        word.yMin = m.captured(4).toDouble();
        word.xMax = m.captured(5).toDouble();
        word.yMax = m.captured(6).toDouble();
        word.text = m.captured(7);
        words.push_back(word);
    }
    return words;
}
