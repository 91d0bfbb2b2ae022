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
    for (const QString &line : WrapNoteLines(note))
        lines << kNoteIndent + line;
}

QString LongDate(const RoundRecord &round)
{
    return FormatOleDate(round.Date.toDouble(), QStringLiteral("dddddd"));
}

} // namespace

QString NotesListSrpText(int srp)
{
    const QString sign = srp > 0 ? QStringLiteral("+") : srp == 0 ? QStringLiteral("  ") : QStringLiteral("- ");
    return sign + QString::number(std::abs(srp));
}

QStringList RoundNotesLines(const QString &courseText, const OneBasedArray<RoundRecord> &rounds, int roundCount,
                            const OneBasedArray<HoleNoteRecord> &notes, int noteCount, const QDate &today)
{
    roundCount = std::min(roundCount, rounds.UBound());
    noteCount = std::min(noteCount, notes.UBound());
    const QString course = Trim(courseText);
    auto playedHere = [&](const RoundRecord &round) { return Trim(round.CourseName.str()) == course; };

    QStringList lines;
    lines << QStringLiteral("   ") + courseText + QStringLiteral("     NOTE LIST                      Printed on ") +
                 Format(today, QStringLiteral("mmm. dd, yyyy"));
    lines << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral("    HOLE NOTES") << QString();

    for (int g = 1; g <= 19; ++g) {
        if (g == 10) // the Out total is not a hole
            continue;
        lines << QStringLiteral("    HOLE # ") + QString::number(g < 10 ? g : g - 1);
        for (int r = 1; r <= roundCount; ++r) {
            const RoundRecord &round = rounds[r];
            if (!playedHere(round))
                continue;
            for (int n = 1; n <= noteCount; ++n) {
                const HoleNoteRecord &note = notes[n];
                if (note.RoundId != round.Id || note.GridIndex != g)
                    continue;
                lines << QString();
                lines << QStringLiteral("          ") + LongDate(round) + QStringLiteral("           Hole  SRP : ") +
                             NotesListSrpText(round.Srp[g - 1]);
                lines << QString(5, QLatin1Char(' '));
                AddNote(lines, note.Text.str());
                lines << QString();
            }
        }
    }

    lines << QString() << QString() << QStringLiteral("    ROUND NOTES") << QString();
    for (int r = 1; r <= roundCount; ++r) {
        const RoundRecord &round = rounds[r];
        if (!playedHere(round) || Trim(round.Notes.str()).isEmpty())
            continue;
        lines << QStringLiteral("    ") + LongDate(round) + QStringLiteral("         Round  SRP : ") +
                     NotesListSrpText(round.TotalSrp);
        lines << QString(5, QLatin1Char(' '));
        AddNote(lines, round.Notes.str());
        lines << QString(4, QLatin1Char(' '));
    }
    return lines;
}
