#include "handicap/handicap_procedures.h"

#include "handicap/handicap_display.h"
#include "handicap/index_rules.h"
#include "handicap/round_history.h"
#include "handicap/round_rules.h"
#include "handicap/tournament_rules.h"
#include "model/app_state.h"

#include <algorithm>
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

// The eligible tournament scores of round `reference` among rounds 1 to `last` (1-based, within the array).
TournamentHistory::Best EligibleScores(int reference, int last)
{
    TournamentHistory considered;
    for (int i = 1; i <= last; ++i)
        considered.Add(ViewOf(gRounds[i]));
    return considered.Query(gRounds[reference].Date.toDouble());
}

// The steps both reductions share once the eligible scores are known: fewer than two scores, an
// index or a differential that cannot be read, or a second best less than 3.0 better than the
// index is no reduction; otherwise the difference between the index and the average of the two
// best is looked up by `lookup` (LookupTournamentReduction or LookupTournamentReductionForRound),
// which leaves the reduced index in gTournamentReducedIndex. True when there is a reduction.
template <class Lookup>
bool DecideReduction(std::optional<Fixed> index, const TournamentHistory::Best &scores, Lookup &&lookup)
{
    gTournamentReducedIndex = 0;
    if (scores.count < 2 || !index)
        return false;
    const auto low = FromSingle(scores.lowest);
    const auto second = FromSingle(scores.secondLowest);
    if (!low || !second)
        return false;
    const auto difference = TournamentDifferenceTenths(*index, *low, *second);
    if (!difference)
        return false;
    float d = TenthsToSingle(*difference);
    return lookup(d, int16_t(std::min(scores.count, 32767)));
}

// Tenths of the reduced index the lookup left (an exact tenth held as a Single).
int64_t ReducedIndexTenths()
{
    const auto f = FromSingle(gTournamentReducedIndex);
    return f ? RoundToTenths(*f) : 0;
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

void RebuildRoundHistory(HolesType type)
{
    if (type == HolesType::Eighteen)
        gCourseHoles = 18;
    const int count = StoredRounds();
    if (count == 0)
        return;
    ShowIndexLabelText(QString());
    RebuildRounds(type, count);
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

void CalcHandicapIndex18()
{
    CalcHandicapIndex(HolesType::Eighteen);
}
void CalcHandicapIndex9()
{
    CalcHandicapIndex(HolesType::Nine);
}
void RebuildRoundHistory18()
{
    RebuildRoundHistory(HolesType::Eighteen);
}
void RebuildRoundHistory9()
{
    RebuildRoundHistory(HolesType::Nine);
}

void ApplyTournamentReduction()
{
    ShowIndexLabelColour(kHandicapBlack);
    ShowTournamentLabelColour(kHandicapBlack);
    gIndexFromTournaments = 0;
    const int count = StoredRounds();
    gLoopIndex = 0;
    if (count == 0)
        return;

    // The newest round considers every round, itself too.
    if (!DecideReduction(IndexFigure(gHandicapIndex), EligibleScores(count, count), LookupTournamentReduction))
        return;

    // A reduced index of exactly 0.0 is applied like any other.
    gHandicapIndex = gTournamentReducedIndex;
    gTournamentIndexText = IndexLabelText(ReducedIndexTenths());
    if (gHandicapEnabled == 1)
        ShowIndexLabelText(gTournamentIndexText);
    ShowIndexLabelColour(kHandicapLightRed);
    ShowTournamentLabelColour(kHandicapLightRed);
    gIndexFromTournaments = 1;
}

void ApplyTournamentReductionForRound(int round)
{
    if (round < 1 || round > gRounds.UBound())
        return;
    ApplyTournamentReductionForRound(round, EligibleScores(round, round - 1));
}

void ApplyTournamentReductionForRound(int round, const TournamentHistory::Best &scores)
{
    if (round < 1 || round > gRounds.UBound())
        return;
    RoundRecord &r = gRounds[round];
    const auto lookup = [round](float &difference, int16_t count) {
        return LookupTournamentReductionForRound(difference, count, round);
    };
    if (DecideReduction(FromSingle(r.IndexAtRound), scores, lookup))
        r.IndexAtRound = gTournamentReducedIndex;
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
