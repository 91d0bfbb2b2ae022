#include "round_list/rounds_list.h"

#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_sign.h"
#include "model/legacy_text.h"
#include "model/ole_date.h"

#include <cmath>
#include <cstdlib>

namespace rounds_list {

namespace {

const QString kNoDifferentialText = QStringLiteral("-----");
constexpr float kNoDifferentialValue = 5000.0f;

// A whole number of a sum that may pass the 16-bit range of a single round's figures.
QString Whole(double value) { return QString::number(static_cast<long long>(value)); }

// A signed SRP figure: its sign character, then Str of its absolute value ("+ 5", "- 12", "  0").
QString SignedSrp(double sign, double value) { return SignChar(sign) + Str(static_cast<int64_t>(std::fabs(value))); }

} // namespace

QString PercentText(float value)
{
    if (value == 0)
        return QStringLiteral("00.0%");
    const QString text = Format(value, QStringLiteral("##0.0")) + QLatin1Char('%');
    return value < 10 ? QLatin1Char(' ') + text : text;
}

QString RoundLine(int position, const RoundRecord &round, bool handicapEnabled)
{
    QString line;
    line.reserve(100);
    line += Format(Str(position), QStringLiteral("@@@@"));
    line += QStringLiteral("  ");
    line += Format(FromOleDate(round.Date.toDouble()), QStringLiteral("mm-dd-yy "));
    line += QStringLiteral("  ");
    line += Format(LTrim(round.CourseName.str()), QString(22, QLatin1Char('@')));
    line += QLatin1Char(' ');
    line += round.Tournament == 1.0f ? QStringLiteral(" T  ") : QStringLiteral("    ");
    line += QStringLiteral("   ");
    line += SignChar(round.TotalSrp);
    line += Format(Str(std::abs(static_cast<int>(round.TotalSrp))), QStringLiteral("@@@"));
    line += QStringLiteral("  ");
    const bool shown = handicapEnabled && round.Differential != kNoDifferentialValue;
    line += Format(shown ? Format(round.Differential, QStringLiteral("0.0")) : kNoDifferentialText,
                   QStringLiteral("@@@@@"));
    line += QStringLiteral("   ");
    line += Format(Format(round.PuttsPerHole, QStringLiteral("0.000")), QStringLiteral("@@@@"));
    line += QStringLiteral("   ");
    line += PercentText(round.FairwayPercent);
    line += QStringLiteral("  ");
    line += PercentText(round.GreensPercent);
    return line;
}

RangeSummary SummariseRange(std::span<const RangeRecord> visits, const round_filter::Selection &selection)
{
    long long drives = 0;
    long long irons = 0;
    double cost = 0;
    int counted = 0;
    for (const RangeRecord &visit : visits) {
        if (!round_filter::InDateRange(visit.Date.toDouble(), selection))
            continue;
        ++counted;
        drives += visit.Drives;
        irons += visit.Irons;
        cost += visit.Cost;
    }
    RangeSummary summary;
    if (counted > 0) {
        summary.drives = QString::number(drives);
        summary.irons = QString::number(irons);
    }
    summary.balls = QString::number(drives + irons);
    summary.costs = Format(cost, QStringLiteral("$#####.00"));
    return summary;
}

RoundsList BuildRoundsList(std::span<const RoundRecord> rounds, std::span<const RangeRecord> visits,
                           const round_filter::Selection &selection, bool handicapEnabled)
{
    RoundsList list;
    list.range = SummariseRange(visits, selection);

    float bestDifferential = 1000.0f;
    double highest = -25;
    double lowest = 1000;
    double tournaments = 0;
    long long srpSum = 0;
    double puttsSum = 0;
    double fairwaySum = 0;
    double greensSum = 0;
    double sandShots = 0;
    double sandSaves = 0;
    long long penalties = 0;
    double fees = 0;

    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const RoundRecord &round = rounds[i];
        if (!round_filter::IsSelected(round, selection))
            continue;
        const int position = static_cast<int>(i) + 1;
        list.lines.append(RoundLine(position, round, handicapEnabled));
        list.lineRoundIds.push_back(round.Id);
        list.linePositions.push_back(position);

        tournaments = RoundHalfEven(tournaments + round.Tournament);
        srpSum += round.TotalSrp;
        puttsSum += round.PuttsPerHole;
        fairwaySum += round.FairwayPercent;
        greensSum += round.GreensPercent;
        sandShots = RoundHalfEven(sandShots + round.SandShots);
        sandSaves = RoundHalfEven(sandSaves + round.SandSaves);
        penalties += round.TotalPenalties;
        fees += round.Fee;

        // The earlier of equal differentials stays the best.
        if (round.Differential < bestDifferential) {
            bestDifferential = round.Differential;
            list.bestLine = static_cast<int>(list.lines.size());
        }
        if (round.TotalSrp < lowest)
            lowest = round.TotalSrp;
        if (round.TotalSrp > highest)
            highest = round.TotalSrp;
    }

    const auto n = static_cast<double>(list.lines.size());
    RoundSummary &s = list.round;
    s.rounds = QString::number(list.lines.size());
    if (n == 0)
        return list;
    s.tournament = Whole(tournaments);
    s.averageSrp = SignedSrp(static_cast<double>(srpSum), RoundHalfEven(static_cast<double>(srpSum) / n));
    s.highestSrp = SignedSrp(highest, highest);
    s.lowestSrp = SignedSrp(lowest, lowest);
    s.putts = Format(puttsSum / n, QStringLiteral("#.000"));
    s.fairways = Format(fairwaySum / n, QStringLiteral("0.0"));
    s.greens = Format(greensSum / n, QStringLiteral("0.0"));
    s.sand = Whole(sandShots);
    if (sandShots != 0)
        s.save = Format(CSng(sandSaves / sandShots * 100), QStringLiteral("0.0"));
    s.penalties = QString::number(penalties);
    s.costs = Format(fees, QStringLiteral("$#####.00"));
    return list;
}

std::vector<int> BestRoundSelections(int bestLine, int selectedIndex, int lineCount)
{
    if (bestLine <= 0 || bestLine > lineCount)
        return {-1};
    const int best = bestLine - 1;
    if (selectedIndex != best)
        return {best};
    return {lineCount - 1, best};
}

int PositionOfRound(std::span<const RoundRecord> rounds, int16_t id)
{
    for (std::size_t i = 0; i < rounds.size(); ++i)
        if (rounds[i].Id == id)
            return static_cast<int>(i) + 1;
    return 0;
}

QStringList PrintedRoundSummary(const RoundSummary &summary, int lineCount)
{
    return {
        QStringLiteral("Number of Rounds:   ") + Str(lineCount) + QLatin1Char(' '),
        QString(),
        QStringLiteral("Average Putts                :   ") + summary.putts,
        QStringLiteral("Average Fairway Hit %        :   ") + summary.fairways,
        QStringLiteral("Average Greens in Regulation%:   ") + summary.greens,
        QStringLiteral("Sand - Save%                 :   ") + summary.sand + QString(8, QLatin1Char(' ')) +
            summary.save + QStringLiteral(" %"),
        QStringLiteral("Penalty Strokes              :   ") + summary.penalties,
        QString(),
        QStringLiteral("Average  SRP : ") + summary.averageSrp + QStringLiteral("     Highest  SRP : ") +
            summary.highestSrp + QStringLiteral("     Lowest  SRP : ") + summary.lowestSrp,
        QString(),
        QStringLiteral("Total Costs:   ") + summary.costs,
        QString(),
        QString(),
    };
}

QStringList PrintedRangeSummary(const RangeSummary &summary)
{
    return {
        QStringLiteral("Drives: ") + summary.drives + QStringLiteral("    Irons: ") + summary.irons +
            QStringLiteral("    Total balls: ") + summary.balls,
        QString(),
        QStringLiteral("Total Range Costs:   ") + summary.costs,
    };
}

} // namespace rounds_list
