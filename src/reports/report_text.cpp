/*
 * Turns notes, scores and filter values into the texts of a report and decides when a page is
 * full. The functions keep no state and touch no printer.
 */
#include "reports/report_text.h"

#include "model/legacy_text.h"

#include <cstdlib>

QStringList WrapNoteLines(const QString &note)
{
    const QString text = Trim(note);
    QStringList lines;
    qsizetype position = 1; // counts from 1, as the reading limit of 300 does
    for (int k = 1; k <= 4; ++k) {
        QString line;
        int columns = 0;
        for (;;) {
            // Nothing past the 300th character is read.
            QString ch = position <= text.size() && position <= 300 ? QString(text.at(position - 1)) : QString();
            if (ch == QLatin1String("\r") || ch == QLatin1String("\n") || ch == QLatin1String("\b") ||
                ch == QLatin1String("\t"))
                ch = QStringLiteral(" ");
            // The position also advances past the end of the text. There ch is empty and can no
            // longer end a line, so a short note ends its last line when the position reaches 301.
            // The remaining passes then add nothing, and their empty lines are dropped.
            ++position;
            line += ch;
            ++columns;
            // A long word is not split at column 76: the line runs on to the next blank or to the
            // reading limit.
            if ((columns > 75 && ch == QLatin1String(" ")) || position > 300)
                break;
        }
        if (!Trim(line).isEmpty())
            lines.append(line);
    }
    return lines;
}

QString HoleSrpSignText(int srp)
{
    const QString sign = srp > 0 ? QStringLiteral("+") : srp == 0 ? QStringLiteral("  ") : QStringLiteral("- ");
    return sign + QLatin1Char(' ') + QString::number(std::abs(srp));
}

QString RoundSrpSignText(int srp)
{
    const QString sign = srp > 0 ? QStringLiteral("+") : srp == 0 ? QStringLiteral("  ") : QStringLiteral("- ");
    return sign + QString::number(std::abs(srp));
}

bool PageTestStartsNewPage(double currentY, double printableHeight)
{
    // A height of 0 never asks for a new page, which also avoids the division. With a height of
    // 1000, 900 stays and 901 starts a page.
    return printableHeight > 0 && currentY / printableHeight > 0.9;
}

QString ReportFilterLine(const QString &course, const QString &from, const QString &to, const QString &count)
{
    return QStringLiteral("For ") + course + QStringLiteral("  from  ") + from + QStringLiteral("  to  ") + to +
           QString(14, QLatin1Char(' ')) + count + QStringLiteral(" Rounds");
}
