/*
 * Turns the course table into rows of plain text for a list box, with columns made only by literal
 * blanks. Both functions put out a heading row and two blank rows, then one block for each course
 * from 1 to count. A count of 0 gives the three heading rows alone.
 */
#include "shell/list_preview_lines.h"

#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "reports/report_text.h"

QStringList CourseListPreviewLines(const OneBasedArray<CourseRecord> &courses, int count, const QDate &today)
{
    const QString ten(10, QLatin1Char(' '));
    const QString seven(7, QLatin1Char(' '));
    QStringList lines;
    lines << QStringLiteral("         COURSE LIST                                             Printed on ") +
                 Format(today, QStringLiteral("mmm. dd, yyyy"));
    lines << QStringLiteral("  ") << QStringLiteral("  ");
    for (int i = 1; i <= count; ++i) {
        const CourseRecord &c = courses[i];
        // The name loses blanks at both ends and the address below only those at its right, so the
        // comma follows the address text closely; city, country and zip go in as stored.
        lines << ten + Trim(c.Name.str());
        lines << QString(5, QLatin1Char(' '));
        lines << ten + RTrim(c.Address.str()) + QStringLiteral(" , ") + c.City.str() + QStringLiteral("   ") +
                     c.Country.str() + QStringLiteral("    ") + c.Zip.str();
        lines << ten + QStringLiteral("Main: ") + c.PhoneMain.str() + QStringLiteral("   Tee Off: ") +
                     c.PhoneTeeOff.str() + QStringLiteral("   Other: ") + c.PhoneOther.str();
        // The rating keeps one decimal, so 72 shows as 72.0. CStr adds no sign place, unlike the
        // Str used for the printed report.
        lines << ten + QStringLiteral("Holes: ") + CStr(c.HoleCount) + seven + QStringLiteral("Par: ") +
                     CStr(c.TotalPar) + seven + QStringLiteral("Yards: ") + CStr(c.TotalYards) + seven +
                     QStringLiteral("Course Rating: ") + Format(c.Rating, QStringLiteral("##.0")) + seven +
                     QStringLiteral("SLOPE: ") + CStr(c.Slope) + seven + QStringLiteral("Fees: $") + CStr(c.Fee);
        lines << QString(5, QLatin1Char(' '));
        // Each course takes eight fixed rows plus its wrapped note rows: two courses with three
        // note rows each make 3 + 2 * 11 = 25 rows in all.
        for (const QString &note : WrapNoteLines(c.Notes.str()))
            lines << ten + note;
        lines << QString(8, QLatin1Char(' '));
        lines << QString(5, QLatin1Char(' '));
    }
    return lines;
}

QStringList PhoneNumbersPreviewLines(const OneBasedArray<CourseRecord> &courses, int count, const QDate &today)
{
    QStringList lines;
    lines << QStringLiteral("     PHONE NUMBERS                                                    Printed on ") +
                 Format(today, QStringLiteral("mmm. dd, yyyy"));
    lines << QStringLiteral(" ") << QStringLiteral(" ");
    // Each block is six rows, blank ones included, so ten courses make 3 + 10 * 6 = 63 rows.
    for (int i = 1; i <= count; ++i) {
        const CourseRecord &c = courses[i];
        lines << QStringLiteral("   ") + c.Name.str();
        lines << QString();
        lines << QStringLiteral("        Main:     ") + c.PhoneMain.str();
        lines << QStringLiteral("        Tee Off: ") + c.PhoneTeeOff.str();
        lines << QStringLiteral("        Other:    ") + c.PhoneOther.str();
        lines << QString();
    }
    return lines;
}
