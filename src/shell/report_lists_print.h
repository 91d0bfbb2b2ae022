// The printed Course List, Phone Numbers and Note List: each drawn from the shared arrays in a printed layout of
// its own (the preview's lines are not printed). Each function prints one copy, without ending the document.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"

#include <QDate>
#include <QString>

class PrinterObject;
class ReportProgress;

// The heading of the three lists: the owner line and the golfer ending at 94 % of the printable width, in
// Arial 8; then the font is Arial 12 bold for the title.
void PrintListHeading(PrinterObject &printer, const QString &ownerName, const QString &golferName);

void PrintCourseListReport(PrinterObject &printer, const OneBasedArray<CourseRecord> &courses, int count,
                           const QDate &today, ReportProgress &progress);
void PrintPhoneNumbersReport(PrinterObject &printer, const OneBasedArray<CourseRecord> &courses, int count,
                             const QDate &today, ReportProgress &progress);
// The notes of the rounds played on the course named courseText (compared trimmed at both ends).
void PrintNoteListReport(PrinterObject &printer, const QString &courseText, const OneBasedArray<RoundRecord> &rounds,
                         int roundCount, const OneBasedArray<HoleNoteRecord> &notes, int noteCount, const QDate &today,
                         ReportProgress &progress);
