// The printed rounds list: the header and title, the filter line, the column headings, every line of the
// list (a new page, with the headings again, once nine tenths of the page are used), then the round and
// range summaries and, with the handicap features on, the notice on the Tracking Handicap Index. A block
// of the summaries or the notice that would not fit below the list starts on a new page.
#pragma once

#include "round_list/rounds_list.h"

#include <QString>
#include <QStringList>

#include <vector>

class PrinterObject;
class ReportProgress;

// What the printout takes from the rounds list window, as its last recomputation left it.
struct RoundsListPrintout {
    QStringList lines;               // the list's lines, in list order
    std::vector<int> linePositions;  // the position among the golfer's rounds of each line's round
    int roundCount = 0;              // the golfer's number of rounds (gRoundCount), for the progress bar
    QString course, from, to, count; // pnlcall, pnlfrom, pnlto, pnltotround
    rounds_list::RoundSummary round;
    rounds_list::RangeSummary range;
    bool handicapEnabled = false;
};

// Prints the report's pages (the document is ended by the report frame).
void PrintRoundsList(PrinterObject &printer, const RoundsListPrintout &data, ReportProgress &progress);
