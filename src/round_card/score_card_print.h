// The printed score cards: the card of a played round, printed from what the round window shows, and the
// blank or course card of the score card window. Both print every copy chosen in the print dialog as a
// document of its own, show the "Printing" window while they print, and end every failure but the print
// dialog's Cancel in the message that asks for a 300-dpi printer.
#pragma once

#include "round_card/card_model.h"
#include "round_card/score_card_layout.h"

#include <QString>

class Form;
class PrintDialog;
class PrinterObject;
class ReportProgress;

namespace round_card {

// Everything the printed card of a round reads when it is printed.
struct RoundCardPrintout {
    RoundCard card;          // the card as the round window shows it
    int listIndex = -1;      // the round list's selection (-1 for none)
    HoleNotes holeNotes;     // the hole notes of the round on the card (element g - 1 for grid item g)
    int handicapEnabled = 0; // 1 = the handicap features are on
    QString ownerName;       // the diary owner
    QString golferName;      // the golfer as the main window shows him
};

// Prints one copy of a round's card, without ending the document: the title block, the ruled grid, the
// statistics column with fee, Course Rating and SLOPE, the hole notes, the round notes and the handicap
// notice. A note block, the round notes and the notice that would run past the page begin a new page.
void PrintRoundCardCopy(PrinterObject &printer, const RoundCardPrintout &page, ReportProgress &progress);

// The round window's Print: the round on `card` (the window has read its boxes into the card first), its
// round list selection `listIndex`, with the hole notes of the shared state, the owner's and the golfer's
// names, printed once per copy chosen in `dialog`. `window` shows the hourglass while a copy prints.
void PrintRoundScoreCard(const RoundCard &card, int listIndex, PrintDialog &dialog, Form *window);

// Everything the blank or course card reads from the score card window.
struct BlankCardPrintout {
    CardColumnTexts columns;    // the on-screen card's columns (hole, hcp, yrd, par, st, putt, srp, gr, fh, sand,
                                // save, pen), item 0 the heading
    QString comboText;          // the course box's text, chosen or typed
    QString dateCaption;        // the date label
    bool courseFigures = false; // a course is chosen: the fee, rating and SLOPE texts follow their labels
    QString fee, rating, slope;
    QString ownerName;
    QString golferName;
};

// Prints one copy of the blank or course card, without ending the document: the header, the ruled grid,
// the course figures and the "Notes" heading under the grid.
void PrintBlankCardCopy(PrinterObject &printer, const BlankCardPrintout &page, ReportProgress &progress);

} // namespace round_card
