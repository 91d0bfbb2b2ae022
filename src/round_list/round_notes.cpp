/*
 * Builds the text lines of one course's note list, hole notes first and round notes after them.
 * CourseNoteList decides which rounds and notes belong to the course, and RoundNotesLines walks
 * the holes, then the rounds, and lays out what it is given. Notes are tied to rounds by round id,
 * not by position. RoundNotesLines limits both counts to their arrays before it creates the
 * CourseNoteList, which does no limiting itself.
 */
#include "round_list/round_notes.h"

#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_text.h"
#include "reports/report_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

const QString kNoteIndent(10, QLatin1Char(' '));

void AddNote(QStringList &lines, const QString &note)
{
    // One note can become several lines, and each wrapped line gets the indent, not just the
    // first.
    for (const QString &line : WrapNoteLines(note))
        lines << kNoteIndent + line;
}

} // namespace

// The course name is trimmed once here, but the two arrays are held by reference, so they must
// outlive this object.
CourseNoteList::CourseNoteList(const QString &courseText, const OneBasedArray<RoundRecord> &rounds, int roundCount,
                               const OneBasedArray<HoleNoteRecord> &notes, int noteCount)
    : m_course(Trim(courseText)), m_rounds(rounds), m_roundCount(roundCount), m_notes(notes), m_noteCount(noteCount)
{}

bool CourseNoteList::PlayedHere(const RoundRecord &round) const
{
    // Stored names may carry padding blanks, so both sides are compared trimmed. The comparison is
    // otherwise exact, letter case included.
    return Trim(round.CourseName.str()) == m_course;
}

void CourseNoteList::ForEachHoleNote(int g,
                                     const std::function<void(const RoundRecord &, const HoleNoteRecord &)> &take) const
{
    // The rounds form the outer loop, which keeps the notes of one round together even when the
    // note array mixes rounds. The whole note array is scanned for each round played on the
    // course.
    for (int r = 1; r <= m_roundCount; ++r) {
        const RoundRecord &round = m_rounds[r];
        if (!PlayedHere(round))
            continue;
        for (int n = 1; n <= m_noteCount; ++n) {
            const HoleNoteRecord &note = m_notes[n];
            if (note.RoundId == round.Id && note.GridIndex == g)
                take(round, note);
        }
    }
}

bool CourseNoteList::ListsRoundNotes(const RoundRecord &round) const
{
    return PlayedHere(round) && !Trim(round.Notes.str()).isEmpty();
}

QString NoteListDate(const RoundRecord &round)
{
    return FormatOleDate(round.Date.toDouble(), QStringLiteral("dddddd"));
}

QString NotesListSrpText(int srp)
{
    const QString sign = srp > 0 ? QStringLiteral("+") : srp == 0 ? QStringLiteral("  ") : QStringLiteral("- ");
    return sign + QString::number(std::abs(srp));
}

QStringList RoundNotesLines(const QString &courseText, const OneBasedArray<RoundRecord> &rounds, int roundCount,
                            const OneBasedArray<HoleNoteRecord> &notes, int noteCount, const QDate &today)
{
    // This has to come before the list is built, since ForEachHoleNote indexes up to the counts it
    // was given.
    roundCount = std::min(roundCount, rounds.UBound());
    noteCount = std::min(noteCount, notes.UBound());
    const CourseNoteList list(courseText, rounds, roundCount, notes, noteCount);

    QStringList lines;
    lines << QStringLiteral("   ") + courseText + QStringLiteral("     NOTE LIST                      Printed on ") +
                 Format(today, QStringLiteral("mmm. dd, yyyy"));
    lines << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("    HOLE NOTES") << QString();

    for (int g = 1; g <= 19; ++g) {
        if (g == 10) // the Out total is not a hole
            continue;
        // The heading is written before any note is looked for, so a hole without notes still
        // appears.
        lines << QStringLiteral("    HOLE # ") + QString::number(g < 10 ? g : g - 1);
        list.ForEachHoleNote(g, [&](const RoundRecord &round, const HoleNoteRecord &note) {
            lines << QString();
            // Srp is indexed from 0 while the grid index starts at 1: hole 10, at grid index 11,
            // reads Srp[10].
            lines << QStringLiteral("          ") + NoteListDate(round) + QStringLiteral("           Hole  SRP : ") +
                         NotesListSrpText(round.Srp[g - 1]);
            lines << QString(5, QLatin1Char(' '));
            AddNote(lines, note.Text.str());
            lines << QString();
        });
    }

    lines << QString() << QString() << QStringLiteral("    ROUND NOTES") << QString();
    for (int r = 1; r <= roundCount; ++r) {
        const RoundRecord &round = rounds[r];
        // The hole notes do not depend on this test: a round with blank round notes can still have
        // notes listed under its holes.
        if (!list.ListsRoundNotes(round))
            continue;
        lines << QStringLiteral("    ") + NoteListDate(round) + QStringLiteral("         Round  SRP : ") +
                     NotesListSrpText(round.TotalSrp);
        lines << QString(5, QLatin1Char(' '));
        AddNote(lines, round.Notes.str());
        lines << QString(4, QLatin1Char(' '));
    }
    return lines;
}
