// The round notes list: the hole notes and round notes of the rounds played on one course, as the lines the
// list preview shows.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A score relative to par as the notes list shows it, for a hole and a round alike: the sign and the
// number with nothing between ("+2"), two blanks before a zero ("  0"), a minus sign and a blank before a
// score under par ("- 1"). The printed Note List writes hole scores differently.
QString NotesListSrpText(int srp);

// The lines of the notes list of the course named courseText, which the heading shows as given and which
// is compared with the rounds' course names trimmed at both ends:
//  - the heading with today's date, then "    HOLE NOTES";
//  - for each of the 18 holes its heading, then every note of that hole from the rounds on the course:
//    the rounds in the order given (by date), and for one round its notes in the order given (file order),
//    each with the round's date and the hole's score relative to par;
//  - "    ROUND NOTES", then the notes of every round on the course whose notes are not blank, with the
//    round's score relative to par.
// Notes are wrapped as every report wraps them, each line indented by ten blanks.
QStringList RoundNotesLines(const QString &courseText, const OneBasedArray<RoundRecord> &rounds, int roundCount,
                            const OneBasedArray<HoleNoteRecord> &notes, int noteCount, const QDate &today);
