// The printed report of the current course averages: the header line, the date of the newest round, the column
// headings and one line per course, in the report's own order; a line that would run past the page starts the
// next one under the headings again. The report command around it is the printed report frame's
// (reports/report_frame.h).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class PrinterObject;
class ReportProgress;

namespace statistics {

// lines: the course lines in the report's order; dateLine: CourseAveragesDateLine of the rounds on file.
void PrintCourseAveragesReport(PrinterObject &printer, const QStringList &lines, const std::optional<QString> &dateLine,
                               ReportProgress &progress);

} // namespace statistics
