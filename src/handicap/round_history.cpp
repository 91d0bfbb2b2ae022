#include "handicap/round_history.h"

#include "handicap/handicap_procedures.h"
#include "handicap/index_rules.h"
#include "handicap/tournament_rules.h"
#include "model/app_state.h"
#include "model/legacy_number.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace handicap {
namespace {

// The index of a round from the differentials of the (at most) 20 rounds before it, every one of them counted: 0.96
// of the mean of the lowest, cut to tenths, capped by sex for an 18-hole golfer. Nothing when one of them cannot
// be read, or when that factor is 400 or more: the round keeps the index it holds.
std::optional<int64_t> IndexFromRecent(std::span<const std::optional<Fixed>> recent, HolesType type,
                                       std::vector<Fixed> &window)
{
    window.clear();
    for (const auto &differential : recent) {
        if (!differential)
            return std::nullopt;
        window.push_back(*differential);
    }
    // The lowest of them, in any order: only their sum counts.
    const auto best = std::ptrdiff_t(BestDifferentialCount(int(window.size())));
    std::nth_element(window.begin(), window.begin() + best - 1, window.end());
    const std::span<const Fixed> lowest(window.data(), size_t(best));
    if (!IndexFactorBelow400(lowest))
        return std::nullopt;
    const int64_t tenths = IndexTenthsFromBest(lowest);
    return type == HolesType::Eighteen ? CapIndexTenths(tenths, gGolferSexCode) : tenths;
}

// Course handicap, ESC and differential of one round from its index, SLOPE, rating and hole values. Where a step
// cannot be worked out (a figure that cannot be read, a SLOPE of 0, a result beyond 16 bits), what the record holds
// stands.
void ComputeStoredRoundFigures(RoundRecord &r, HolesType type)
{
    const auto index = FromSingle(r.IndexAtRound);
    const auto slope = FromSingle(r.Slope);
    if (index && slope)
        if (const auto c = CourseHandicap(*index, *slope))
            r.CourseHandicap = float(*c);
    // ESC and the differential take the course handicap the record now holds; the whole 16-bit range counts, and
    // one beyond it (a damaged file's) gives neither.
    const auto courseHandicap = TryCInt(r.CourseHandicap);
    if (!courseHandicap)
        return;
    // Every stroke element but the Out total (element 10).
    std::array<int16_t, 19> strokes{};
    for (int g = 0, k = 0; g <= 19; ++g)
        if (g != 10)
            strokes[size_t(k++)] = r.Strokes[g];
    RoundFiguresInput in;
    in.type = type;
    in.escOption = gEscOption;
    in.courseHandicap = *courseHandicap;
    in.strokes = strokes;
    in.scoreToPar = std::span<const int16_t>(r.Srp.data(), r.Srp.Count);
    in.gross = r.TotalStrokes;
    in.rating = FromSingle(r.Rating);
    in.slope = slope;
    if (const auto d = ComputeRoundFigures(in).differentialTenths)
        r.Differential = TenthsToSingle(*d);
}

} // namespace

void RebuildRounds(HolesType type, int count)
{
    const bool eighteen = type == HolesType::Eighteen;
    std::vector<std::optional<Fixed>> differentials; // of the rounds before the one in hand, as rebuilt
    differentials.reserve(size_t(count));
    std::vector<Fixed> window; // room to choose the lowest of the last 20 in
    TournamentHistory earlier; // the rounds before the one in hand, for its tournament-score reduction
    for (int i = 1; i <= count; ++i) {
        RoundRecord &r = gRounds[i];
        const double date = r.Date.toDouble();
        if (i <= kRoundsForIndex) {
            // The starting index; for any other sex code the stored one stays.
            if (gGolferSexCode == kSexMale || gGolferSexCode == kSexFemale) {
                if (!eighteen)
                    r.IndexAtRound = float(kNoNineHoleIndex);
                else
                    r.IndexAtRound = gGolferSexCode == kSexMale ? 36.4f : 40.4f;
            }
        } else if (const auto tenths =
                       IndexFromRecent(std::span(differentials).last(std::min(i - 1, 20)), type, window)) {
            r.IndexAtRound = TenthsToSingle(*tenths);
            if (eighteen)
                ApplyTournamentReductionForRound(i, earlier.Query(date));
        }
        ComputeStoredRoundFigures(r, type);

        differentials.push_back(FromSingle(r.Differential));
        if (eighteen)
            earlier.Add({date, r.Tournament, r.Differential});
    }
}

} // namespace handicap
