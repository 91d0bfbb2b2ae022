/*
 * Turns the state left by the index computation into the texts of the index window and of its
 * printed report. IndexWindowStateFromApp takes a view of the globals, BuildIndexWindow makes the
 * list, title and index line from such a view, and IndexReportIndexLine builds the report's own
 * index line. Date, sign, size and letter come from shared helpers, so window and report write
 * them alike. Round positions count from 1, while the spans they index count from 0.
 */
#include "handicap_views/index_window_lines.h"

#include "handicap/exact.h"
#include "handicap/handicap_procedures.h"
#include "handicap/index_rules.h"
#include "handicap/round_rules.h"
#include "model/app_state.h"
#include "model/legacy_date.h"
#include "model/legacy_format.h"
#include "model/legacy_sign.h"
#include "model/legacy_text.h"

#include <algorithm>
#include <cstdlib>

namespace handicap_views {

IndexWindowState IndexWindowStateFromApp(const QString &indexLabelText)
{
    // The two spans borrow the storage of gRounds and gBestDifferentials, so the state must be
    // used before those arrays are resized or replaced. Both counts are clamped to the arrays'
    // upper bounds to keep the spans inside; bestDifferentialCount itself is stored unclamped.
    IndexWindowState s;
    const int count = std::clamp(int(gRoundCount), 0, gRounds.UBound());
    s.rounds = std::span<const RoundRecord>(gRounds.vec().data(), size_t(count));
    s.bestDifferentialCount = gBestDifferentialCount.toInt();
    const int best = std::clamp(s.bestDifferentialCount, 0, gBestDifferentials.UBound());
    s.bestDifferentials = std::span<const float>(gBestDifferentials.vec().data(), size_t(best));
    s.handicapIndex = gHandicapIndex;
    s.holesMode = gHolesMode;
    s.sexCode = gGolferSexCode;
    s.indexFromTournaments = gIndexFromTournaments;
    s.tournamentIndexText = gTournamentIndexText;
    s.indexLabelText = indexLabelText;
    return s;
}

int IndexWindowStart(std::span<const RoundRecord> rounds)
{
    std::vector<float> differentials;
    differentials.reserve(rounds.size());
    for (const RoundRecord &r : rounds)
        differentials.push_back(r.Differential);
    return handicap::IndexWindowStart(differentials);
}

QString IndexListLineText(int position, const RoundRecord &round, bool marked)
{
    const int srp = round.TotalSrp;
    QString course = round.CourseName.str();
    if (course.size() < 25)
        course = course.leftJustified(25, QLatin1Char(' ')); // a name never stored takes its place in blanks
    // The widths add up to the report's columns. Printed from column 12, five places and two
    // blanks put the date at 19, eight and three more put the course at 30, and its 25 places end
    // at 55; the SRP sign then falls on 67 and the differential on 75. A course name longer than
    // 25 is not cut and pushes the rest to the right.
    return Format(Str(position), QStringLiteral("@@@@@")) + QStringLiteral("  ") +
           FormatOleDate(round.Date.toDouble(), QStringLiteral("mm-dd-yy")) + QStringLiteral("   ") + course +
           QStringLiteral("  ") + (round.Tournament == 1.0f ? QStringLiteral(" T ") : QStringLiteral("   ")) +
           QStringLiteral("       ") + SignChar(srp) + Format(Str(std::abs(srp)), QStringLiteral("@@@")) +
           QStringLiteral("    ") +
           Format(Format(round.Differential, QStringLiteral("##0.0")), QStringLiteral("@@@@@")) + QStringLiteral("  ") +
           (marked ? QStringLiteral("<--") : QString());
}

namespace {

// The index's size in tenths, as the index computation left it (an exact tenth).
int64_t IndexTenths(const TaggedValue &handicapIndex)
{
    const auto figure = IndexFigure(handicapIndex);
    // An index without a figure counts as zero tenths, so IndexSizeText still has a number to
    // format.
    return figure ? handicap::RoundToTenths(*figure) : 0;
}

bool IsPlusIndex(const TaggedValue &handicapIndex)
{
    const auto figure = IndexFigure(handicapIndex);
    return figure && figure->units < 0;
}

QString IndexDateText(std::span<const RoundRecord> rounds)
{
    // back() on an empty span is undefined, hence the test. The rounds are in date order, so the
    // last one is the newest.
    return rounds.empty() ? QString() : FormatOleDate(rounds.back().Date.toDouble(), QStringLiteral("dddddd"));
}

} // namespace

// An index of -1.3 gives " + " here, and IndexSizeText drops the minus, so the two together read "
// + 1.3".
QString IndexWindowSignText(const TaggedValue &handicapIndex)
{
    return IsPlusIndex(handicapIndex) ? QStringLiteral(" + ") : QStringLiteral("   ");
}

QString IndexSizeText(const TaggedValue &handicapIndex)
{
    return handicap::FormatTenths(std::abs(IndexTenths(handicapIndex)));
}

QString NineHoleLetterOfLabel(const QString &indexLabelText, int sexCode)
{
    const int64_t limitTenths = sexCode == 2 ? 182 : sexCode == 3 ? 202 : -1;
    if (limitTenths < 0)
        return {};
    // Compared in exact decimals, so that a label of 18.2 itself gives "N".
    const double label = Val(indexLabelText);
    const auto value = handicap::FromDouble(label);
    // A tenth is kOne / 10 units, so both sides are whole numbers: for a man 18.2 is not above 182
    // tenths and gives "N", while 18.3 gives "J". A label that cannot be converted gives "J" when
    // it is positive.
    const bool above = value ? value->units > limitTenths * (handicap::Fixed::kOne / 10) : label > 0;
    return above ? QStringLiteral("J") : QStringLiteral("N");
}

IndexWindowContent BuildIndexWindow(const IndexWindowState &state)
{
    IndexWindowContent c;
    c.indexFromTournaments = state.indexFromTournaments;
    const int count = int(state.rounds.size());
    if (count < 5) {
        c.refusal = IndexWindowRefusal::TooFewRounds;
        return c;
    }

    // Each best differential marks the oldest listed round that has it, and only one.
    const size_t best = std::min(state.bestDifferentials.size(), size_t(std::max(state.bestDifferentialCount, 0)));
    // One flag per best differential keeps it from marking two rounds: with 10.1 twice among the
    // best and three listed rounds of 10.1, the first two are marked and the third is not.
    std::vector<bool> used(best, false);
    for (int i = IndexWindowStart(state.rounds); i <= count && int(c.lines.size()) < kIndexWindowLines; ++i) {
        const RoundRecord &round = state.rounds[size_t(i - 1)];
        // A round passed over here uses up none of the 20 lines but keeps its position, so the
        // numbers in the list can have gaps.
        if (round.Differential == kNoDifferential)
            continue;
        bool marked = false;
        for (size_t j = 0; j < best && !marked; ++j)
            if (!used[j] && state.bestDifferentials[j] == round.Differential)
                used[j] = marked = true;
        c.lines.push_back({i, round.Id, marked, IndexListLineText(i, round, marked)});
    }
    if (c.lines.empty()) {
        c.refusal = IndexWindowRefusal::NoHandicapRounds;
        return c;
    }

    // Has to come before the branch below, which picks the tournament text or the computed index
    // by this value.
    if (state.holesMode < 18)
        c.indexFromTournaments = 0;
    const QString asOf =
        QStringLiteral(" Tracking Handicap Index as of ") + IndexDateText(state.rounds) + QStringLiteral(": ");
    if (c.indexFromTournaments == 1) {
        c.Panel3D2 = QStringLiteral("TRACKING HANDICAP INDEX ");
        c.Panel3D4 = asOf + state.tournamentIndexText;
    } else {
        c.Panel3D2 = QStringLiteral("TRACKING HANDICAP INDEX CALCULATED FROM BEST") + Str(state.bestDifferentialCount) +
                     QStringLiteral(" OF LAST ") + Str(int(c.lines.size())) + QStringLiteral(" HANDICAP ROUNDS");
        c.Panel3D4 = asOf + IndexWindowSignText(state.handicapIndex) + IndexSizeText(state.handicapIndex);
        if (state.holesMode == 9)
            c.Panel3D4 += NineHoleLetterOfLabel(state.indexLabelText, state.sexCode);
    }
    return c;
}

std::optional<int> RoundOfListLine(const IndexWindowContent &content, int listIndex,
                                   std::span<const RoundRecord> rounds)
{
    if (listIndex < 0 || listIndex >= int(content.lines.size()))
        return std::nullopt;
    // The round is looked up by its Id and not by the line's position, which may be out of date if
    // rounds were added or removed after the list was built.
    const int16_t id = content.lines[size_t(listIndex)].roundId;
    for (size_t i = 0; i < rounds.size(); ++i)
        if (rounds[i].Id == id)
            return int(i + 1);
    return 0;
}

// ---- The printed report ----

QString IndexReportPrintedOn(const QDateTime &now)
{
    return QStringLiteral(" Printed on ") + Format(now, QStringLiteral("mmm. dd, yyyy"));
}

QString IndexReportTitleLine(const QString &panel3d2)
{
    return QStringLiteral("   ") + panel3d2;
}

const std::array<IndexReportColumn, 6> &IndexReportHeads()
{
    // These column numbers must stay equal to those of IndexReportRules and in step with the
    // widths in IndexListLineText, or heads, rules and round lines no longer stand under each
    // other.
    static const std::array<IndexReportColumn, 6> heads = {{
        {13, QStringLiteral(" #")},
        {19, QStringLiteral("Date")},
        {30, QStringLiteral("Course Name")},
        {55, QStringLiteral("Tournament")},
        {67, QStringLiteral(" SRP ")},
        {75, QStringLiteral("Differential")},
    }};
    return heads;
}

const std::array<IndexReportColumn, 6> &IndexReportRules()
{
    static const std::array<IndexReportColumn, 6> rules = {{
        {13, QStringLiteral("----")},
        {19, QStringLiteral("-------")},
        {30, QStringLiteral("-------------------")},
        {55, QStringLiteral("----------")},
        {67, QStringLiteral("-----")},
        {75, QStringLiteral("------------")},
    }};
    return rules;
}

QString IndexReportIndexLine(const IndexWindowState &state)
{
    QString line = QStringLiteral("   Tracking Handicap Index as of ") + IndexDateText(state.rounds) +
                   QStringLiteral(": ") + IndexWindowSignText(state.handicapIndex) + IndexSizeText(state.handicapIndex);
    if (state.holesMode != 18)
        line += NineHoleLetterOfLabel(state.indexLabelText, state.sexCode);
    return line;
}

double IndexReportProgress(int k, int n)
{
    if (n <= 0)
        return 0.88;
    return 0.3 + (0.88 - 0.3) * std::clamp(k, 0, n) / n;
}

} // namespace handicap_views
