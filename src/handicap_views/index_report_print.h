// The printed Tracking Handicap Index report: the header line, the date, the window's title line, the column
// heads, the listed rounds, the index line and, while the tournament reduction is in force, the note on it.
// The report command around it (print dialog, "Printing" window, printer errors, the index recomputed after
// the pass) is the window's.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class ReportProgress;

namespace handicap_views {

struct IndexReportPage {
    QDateTime now;
    QString panel3d2;        // the window's title line
    QStringList lines;       // the list lines (ReportLines); a second Print prints them again
    QString indexLine;       // IndexReportIndexLine at the time of printing
    bool tournament = false; // gIndexFromTournaments is 1
};

// Prints the report on the program's printer from its current position, leaving the document open.
void PrintIndexReport(const IndexReportPage &page, ReportProgress &progress);

} // namespace handicap_views
