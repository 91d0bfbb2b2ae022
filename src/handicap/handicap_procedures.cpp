#include "handicap/handicap_procedures.h"

#include "handicap/handicap_display.h"
#include "handicap/index_rules.h"
#include "handicap/round_rules.h"
#include "handicap/tournament_rules.h"
#include "model/app_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace handicap;

namespace {

// Rounds that the procedures may read: the count, within the array.
int StoredRounds()
{
    return std::clamp(int(gRoundCount), 0, gRounds.UBound());
}

// Floats in ascending order; a value that is not a number goes last.
bool Ascending(float a, float b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

TournamentRoundView ViewOf(const RoundRecord &r)
{
    return {r.Date.toDouble(), r.Tournament, r.Differential};
}

std::vector<TournamentRoundView> Views(int upTo)
{
    std::vector<TournamentRoundView> v;
    v.reserve(size_t(std::max(upTo, 0)));
    for (int i = 1; i <= upTo; ++i)
        v.push_back(ViewOf(gRounds[i]));
    return v;
}

// Decides the reduction of an index from its eligible tournament differentials (any order);
// leaves the looked-up value in gTournamentReducedIndex.
std::optional<int64_t> Reduce(std::optional<Fixed> index, int count, float lowest, float secondLowest)
{
    gTournamentReducedIndex = 0;
    if (count < 2 || !index)
        return std::nullopt;
    auto low = FromSingle(lowest);
    auto second = FromSingle(secondLowest);
    if (!low || !second)
        return std::nullopt;
    auto reduced = TournamentReducedIndexTenths(*index, *low, *second, count);
    if (reduced)
        gTournamentReducedIndex = TenthsToSingle(*reduced);
    return reduced;
}

void CalcHandicapIndex(HolesType type)
{
    const bool eighteen = type == HolesType::Eighteen;
    const int count = StoredRounds();

    if (count < kRoundsForIndex) {
        if (eighteen) {
            if (gGolferSexCode == kSexFemale)
                gHandicapIndex = 40.4;
            else if (gGolferSexCode == kSexMale)
                gHandicapIndex = 36.4;
            if (gHandicapEnabled == 0)
                ShowIndexLabelText(QString());
        } else {
            ShowCourseHandicapColour(kHandicapGrey);
            ShowIndexLabelText(QString());
            if (gGolferSexCode == kSexMale || gGolferSexCode == kSexFemale)
                gHandicapIndex = kNoNineHoleIndex;
        }
        return;
    }

    // The differentials of the newest 20 rounds that have one, in date order.
    std::vector<float> all(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        all[size_t(i - 1)] = gRounds[i].Differential;
    const int start = IndexWindowStart(all);
    std::vector<float> eligible;
    for (int i = start; i <= count; ++i)
        if (all[size_t(i - 1)] != kNoDifferentialMarker)
            eligible.push_back(all[size_t(i - 1)]);
    gIndexDifferentials.Redim(int(eligible.size()));
    for (size_t i = 0; i < eligible.size(); ++i)
        gIndexDifferentials[int(i + 1)] = TaggedValue(eligible[i]);

    std::sort(eligible.begin(), eligible.end(), Ascending);
    const int n = BestDifferentialCount(int(eligible.size()));
    gBestDifferentialCount = TaggedValue(int16_t(n));
    gBestDifferentials.Redim(n);
    for (int i = 1; i <= n; ++i)
        gBestDifferentials[i] = eligible[size_t(i - 1)];
    if (n == 0)
        return;

    std::vector<Fixed> best;
    for (int i = 0; i < n; ++i)
        if (auto f = FromSingle(eligible[size_t(i)]))
            best.push_back(*f);
    gIndexDifferentials.Erase();
    if (int(best.size()) == n) {
        int64_t tenths = IndexTenthsFromBest(best);
        const int64_t capped = eighteen ? CapIndexTenths(tenths, gGolferSexCode) : tenths;
        if (capped != tenths)
            gHandicapIndex = double(capped) / 10.0; // the cap itself, 36.4 or 40.4
        else
            gHandicapIndex = TenthsToSingle(tenths);
    }

    if (gHandicapEnabled == 1) {
        auto index = IndexFigure(gHandicapIndex);
        const int64_t tenths = index ? RoundToTenths(*index) : 0;
        QString text = IndexLabelText(tenths);
        if (!eighteen) {
            ShowIndexLabelColour(kHandicapBlack);
            if (gHolesMode == 9)
                text += NineHoleIndexLetter(tenths, gGolferSexCode);
        }
        ShowIndexLabelText(text);
    } else {
        ShowIndexLabelText(QString());
    }

    if (eighteen)
        ApplyTournamentReduction();
}

// Course handicap, ESC and differential of one round from its stored index, SLOPE, rating and
// hole values.
void ComputeStoredRoundFigures(RoundRecord &r, HolesType type)
{
    if (auto c = CourseHandicap(r.IndexAtRound, r.Slope))
        r.CourseHandicap = float(*c);
    const float stored = r.CourseHandicap;
    if (!std::isfinite(stored) || std::fabs(stored) > 32767.0f)
        return;
    const EscLimit limit = EscMaximum(type, int(std::nearbyint(stored)), gEscOption);
    int excess;
    if (limit.parPlusTwo) {
        excess = ExcessOver(std::span<const int16_t>(r.Srp.data(), r.Srp.Count), limit.max);
    } else {
        // Every stroke element but the Out total (element 10).
        std::array<int16_t, 19> holes{};
        size_t k = 0;
        for (int g = 0; g <= 19; ++g)
            if (g != 10)
                holes[k++] = r.Strokes[g];
        excess = ExcessOver(holes, limit.max);
    }
    if (auto d = DifferentialTenths(AdjustedGross(r.TotalStrokes, excess), r.Rating, r.Slope))
        r.Differential = TenthsToSingle(*d);
}

bool DatesInOrder(int count)
{
    for (int i = 2; i <= count; ++i)
        if (!(gRounds[i - 1].Date.toDouble() <= gRounds[i].Date.toDouble()))
            return false;
    return true;
}

void RebuildRoundHistory(HolesType type)
{
    const bool eighteen = type == HolesType::Eighteen;
    if (eighteen)
        gCourseHoles = 18;
    const int count = StoredRounds();
    if (count == 0)
        return;
    ShowIndexLabelText(QString());

    // The reduction of each round looks at the rounds before it; with the rounds in date order
    // (as they are kept) the twelve-month window slides forward once over the history.
    const bool inOrder = DatesInOrder(count);
    TournamentHistory history;
    std::vector<TournamentRoundView> views; // only when out of order
    if (eighteen && !inOrder)
        views = Views(count);

    std::vector<std::optional<Fixed>> differentials; // as recomputed, by position - 1
    differentials.reserve(size_t(count));
    std::vector<Fixed> window;
    window.reserve(20);

    for (int i = 1; i <= count; ++i) {
        RoundRecord &r = gRounds[i];
        if (i <= kRoundsForIndex) {
            if (eighteen) {
                if (gGolferSexCode == kSexMale)
                    r.IndexAtRound = 36.4f;
                else if (gGolferSexCode == kSexFemale)
                    r.IndexAtRound = 40.4f;
            } else if (gGolferSexCode == kSexMale || gGolferSexCode == kSexFemale) {
                r.IndexAtRound = float(kNoNineHoleIndex);
            }
        } else {
            // The index from the (at most) 20 rounds before this one, every one of them counted.
            window.clear();
            bool readable = true;
            for (int j = std::max(1, i - 20); j < i; ++j) {
                if (differentials[size_t(j - 1)])
                    window.push_back(*differentials[size_t(j - 1)]);
                else
                    readable = false;
            }
            if (readable) {
                const int n = BestDifferentialCount(int(window.size()));
                std::partial_sort(window.begin(), window.begin() + n, window.end());
                std::span<const Fixed> best(window.data(), size_t(n));
                if (IndexFactorBelow400(best)) {
                    int64_t tenths = IndexTenthsFromBest(best);
                    if (eighteen)
                        tenths = CapIndexTenths(tenths, gGolferSexCode);
                    r.IndexAtRound = TenthsToSingle(tenths);
                    if (eighteen) {
                        const Fixed index = Fixed::Tenths(tenths);
                        std::optional<int64_t> reduced;
                        if (inOrder) {
                            const auto b = history.Query(r.Date.toDouble());
                            reduced = Reduce(index, b.count, b.lowest, b.secondLowest);
                        } else {
                            auto list = EligibleTournamentDifferentials(views, i - 1, i - 2);
                            std::sort(list.begin(), list.end(), Ascending);
                            reduced = list.size() >= 2 ? Reduce(index, int(list.size()), list[0], list[1])
                                                       : Reduce(index, 0, 0, 0);
                        }
                        if (reduced)
                            r.IndexAtRound = TenthsToSingle(*reduced);
                    }
                }
            }
        }
        ComputeStoredRoundFigures(r, type);
        differentials.push_back(FromSingle(r.Differential));
        if (eighteen) {
            if (inOrder)
                history.Add(ViewOf(r));
            else
                views[size_t(i - 1)].differential = r.Differential;
        }
    }
    if (count > kRoundsForIndex)
        gIndexDifferentials.Erase();
}

} // namespace

std::optional<Fixed> IndexFigure(const TaggedValue &index)
{
    switch (index.type()) {
    case TaggedValue::Type::Single:
        return FromSingle(float(index.toDouble()));
    case TaggedValue::Type::Empty:
        return Fixed{};
    default:
        return FromDouble(index.toDouble());
    }
}

void CalcHandicapIndex18() { CalcHandicapIndex(HolesType::Eighteen); }
void CalcHandicapIndex9() { CalcHandicapIndex(HolesType::Nine); }
void RebuildRoundHistory18() { RebuildRoundHistory(HolesType::Eighteen); }
void RebuildRoundHistory9() { RebuildRoundHistory(HolesType::Nine); }

void ApplyTournamentReduction()
{
    ShowIndexLabelColour(kHandicapBlack);
    ShowTournamentLabelColour(kHandicapBlack);
    gIndexFromTournaments = 0;
    gTournamentDifferentials.Erase();
    const int count = StoredRounds();
    gLoopIndex = 0;
    if (count == 0)
        return;

    const auto views = Views(count);
    auto list = EligibleTournamentDifferentials(views, count - 1, count - 1);
    gTournamentDifferentials.Redim(int(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        gTournamentDifferentials[int(i + 1)] = list[i];
    std::sort(list.begin(), list.end(), Ascending);
    const auto reduced = list.size() >= 2
        ? Reduce(IndexFigure(gHandicapIndex), int(list.size()), list[0], list[1])
        : Reduce(std::nullopt, 0, 0, 0);
    gTournamentDifferentials.Erase();
    if (!reduced)
        return;

    // A reduced index of exactly 0.0 is applied like any other.
    gHandicapIndex = TenthsToSingle(*reduced);
    gTournamentIndexText = IndexLabelText(*reduced);
    if (gHandicapEnabled == 1)
        ShowIndexLabelText(gTournamentIndexText);
    ShowIndexLabelColour(kHandicapLightRed);
    ShowTournamentLabelColour(kHandicapLightRed);
    gIndexFromTournaments = 1;
}

void ApplyTournamentReductionForRound(int round)
{
    gTournamentDifferentials.Erase();
    if (round < 1 || round > gRounds.UBound())
        return;
    RoundRecord &r = gRounds[round];
    const auto views = Views(round);
    auto list = EligibleTournamentDifferentials(views, round - 1, round - 2);
    std::sort(list.begin(), list.end(), Ascending);
    const auto reduced = list.size() >= 2
        ? Reduce(FromSingle(r.IndexAtRound), int(list.size()), list[0], list[1])
        : Reduce(std::nullopt, 0, 0, 0);
    if (reduced)
        r.IndexAtRound = TenthsToSingle(*reduced);
}

namespace {
bool Lookup(float &difference, int16_t count, std::optional<Fixed> index)
{
    gTournamentReducedIndex = 0;
    auto d = FromSingle(difference);
    if (!d)
        return false;
    const int64_t tenths = RoundDifferenceTenths(*d);
    if (!Fit16(tenths))
        return false;
    difference = TenthsToSingle(tenths);
    if (!index)
        return false;
    auto reduced = LookupReducedIndexTenths(*index, tenths, count);
    if (!reduced)
        return false;
    gTournamentReducedIndex = TenthsToSingle(*reduced);
    return true;
}
} // namespace

bool LookupTournamentReduction(float &difference, int16_t count)
{
    return Lookup(difference, count, IndexFigure(gHandicapIndex));
}

bool LookupTournamentReductionForRound(float &difference, int16_t count, int round)
{
    if (round < 1 || round > gRounds.UBound()) {
        gTournamentReducedIndex = 0;
        return false;
    }
    return Lookup(difference, count, FromSingle(gRounds[round].IndexAtRound));
}
