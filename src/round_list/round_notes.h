// The round notes list: the hole notes and round notes of the rounds played on one course, as the lines the
// list preview shows.
#pragma once

#include "model/one_based_array.h"
#include "model/records.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// Which rounds and notes a note list of one course takes, the preview's lines and the printed Note List alike:
// the rounds played on the course are those whose course name, trimmed at both ends, is the list's course name
// trimmed. The counts are taken as given: a count beyond its array is the array's "subscript out of range".
class CourseNoteList {
public:
    CourseNoteList(const QString &courseText, const OneBasedArray<RoundRecord> &rounds, int roundCount,
                   const OneBasedArray<HoleNoteRecord> &notes, int noteCount);

    // Calls take for every note of the hole at grid index g of the rounds played on the course: the rounds in
    // the order given (1 to the round count), and for one round its notes in the order given (file order).
    void ForEachHoleNote(int g, const std::function<void(const RoundRecord &, const HoleNoteRecord &)> &take) const;

    // Whether the round notes list the round: played on the course, with notes that are not blank.
    bool ListsRoundNotes(const RoundRecord &round) const;

private:
    bool PlayedHere(const RoundRecord &round) const;

    QString m_course;
    const OneBasedArray<RoundRecord> &m_rounds;
    int m_roundCount;
    const OneBasedArray<HoleNoteRecord> &m_notes;
    int m_noteCount;
};

// A round's date as the note lists show it ("dddddd").
QString NoteListDate(const RoundRecord &round);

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
