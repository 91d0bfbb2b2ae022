#include "handicap/handicap_procedures.h"

#include "handicap/handicap_display.h"
#include "handicap/index_rules.h"
#include "handicap/round_rules.h"
#include "handicap/tournament_rules.h"
#include "model/app_state.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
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

// The count and the two lowest of a list of eligible tournament differentials (any order).
TournamentHistory::Best ScoresOf(std::vector<float> list)
{
    std::sort(list.begin(), list.end(), Ascending);
    TournamentHistory::Best b;
    b.count = int(list.size());
    if (list.size() >= 2) {
        b.lowest = list[0];
        b.secondLowest = list[1];
    }
    return b;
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

// The strokes Equitable Stroke Control removes from a stored round under `limit` (EscExcess): the scores to
// par under the par + 2 rule, else every stroke element but the Out total (element 10). The elements are
// copied into room for a whole number of vector lanes, the rest 0 (which no limit, 2 strokes or more, counts),
// so that the compiler works several holes at once; max(v, limit) - limit cannot overflow a 16-bit lane.
int EscExcessOf(const RoundRecord &r, const EscLimit &limit)
{
    static_assert(sizeof(r.Strokes) == 20 * sizeof(int16_t) && sizeof(r.Srp) == 20 * sizeof(int16_t));
    alignas(16) std::array<int16_t, 24> values{};
    if (limit.parPlusTwo) {
        std::memcpy(values.data(), r.Srp.data(), sizeof(r.Srp));
    } else {
        std::memcpy(values.data(), r.Strokes.data(), sizeof(r.Strokes));
        values[10] = 0;
    }
    const auto most = int16_t(limit.max);
    int sum = 0;
    for (int16_t v : values)
        sum += std::max(v, most) - most;
    return sum;
}

// Course handicap, ESC and differential of one round from its stored index (whose figure is `index`),
// SLOPE, rating and hole values. Gives the figure of the round's differential as it is then stored.
std::optional<Fixed> ComputeStoredRoundFigures(RoundRecord &r, HolesType type, std::optional<Fixed> index)
{
    const auto slope = FromSingle(r.Slope);
    std::optional<int16_t> courseHandicap = index && slope ? CourseHandicap(*index, *slope) : std::nullopt;
    if (courseHandicap) {
        r.CourseHandicap = float(*courseHandicap);
    } else {
        // The course handicap stored before stands.
        const float stored = r.CourseHandicap;
        if (!std::isfinite(stored) || std::fabs(stored) > 32767.0f)
            return FromSingle(r.Differential);
        courseHandicap = int16_t(std::nearbyint(stored));
    }
    const auto rating = FromSingle(r.Rating);
    if (!rating || !slope)
        return FromSingle(r.Differential);
    const int excess = EscExcessOf(r, EscMaximum(type, *courseHandicap, gEscOption));
    const auto d = DifferentialTenths(AdjustedGross(r.TotalStrokes, excess), *rating, *slope);
    if (!d)
        return FromSingle(r.Differential);
    r.Differential = TenthsToSingle(*d);
    return Fixed::Tenths(*d);
}

// The figures of the two best tournament differentials as the rebuild meets them: they change seldom from one
// round to the next, so each stored Single is read once while it stays.
class TournamentScoreFigures {
public:
    // The figure of `single`, the best (which 0) or the second best (1).
    const std::optional<Fixed> &Of(size_t which, float single)
    {
        Slot &slot = m_slots[which];
        const auto bits = std::bit_cast<uint32_t>(single);
        if (!slot.read || slot.bits != bits) {
            slot.read = true;
            slot.bits = bits;
            slot.figure = FromSingle(single);
        }
        return slot.figure;
    }

private:
    struct Slot {
        bool read = false;
        uint32_t bits = 0;
        std::optional<Fixed> figure;
    };
    std::array<Slot, 2> m_slots{};
};

// ApplyTournamentReductionForRound for the rebuild, on the figures at hand: the round dated `date` holds the
// index of `indexTenths` tenths (as its stored Single reads), the rounds before it are in `before`. The reduced
// index in tenths, or nothing; gTournamentReducedIndex as the lookup leaves it.
std::optional<int64_t> TournamentReductionForRound(int64_t indexTenths, double date, TournamentHistory &before,
                                                   TournamentScoreFigures &figures)
{
    gTournamentDifferentials.Erase();
    gTournamentReducedIndex = 0;
    const auto scores = before.Query(date);
    const auto index = TenthsAsStored(indexTenths);
    if (scores.count < 2 || !index)
        return std::nullopt;
    const auto &low = figures.Of(0, scores.lowest);
    const auto &second = figures.Of(1, scores.secondLowest);
    if (!low || !second)
        return std::nullopt;
    const auto reduced = TournamentReducedIndexTenths(*index, *low, *second, scores.count);
    if (reduced)
        gTournamentReducedIndex = TenthsToSingle(*reduced);
    return reduced;
}

// Asks for the fields of a round that the rebuild reads, a few rounds ahead of working it: a full history is
// larger than the cache, and its records lie a kilobyte apart.
constexpr int kPrefetchAhead = 4;
void PrefetchRound(const RoundRecord &r)
{
    __builtin_prefetch(&r.Differential);
    __builtin_prefetch(&r.Strokes);
    __builtin_prefetch(&r.Srp);
    __builtin_prefetch(&r.Srp[19]);
    __builtin_prefetch(&r.IndexAtRound);
    __builtin_prefetch(&r.Rating);
    __builtin_prefetch(&r.TotalStrokes);
    __builtin_prefetch(&r.Date);
    __builtin_prefetch(&r.Tournament);
}

// The recomputed differentials of the (at most) 20 rounds before the round in hand, kept in ascending
// order as the rebuild moves on: at each round one joins and, past the twentieth, the oldest leaves, so
// the lowest of them are at hand without sorting the window anew for every round.
class RecentDifferentials {
public:
    static constexpr int kRounds = 20;

    // The round just recomputed joins; the one that was kRounds + 1 rounds before it (when there is one)
    // leaves.
    void Move(std::optional<Fixed> joining, const std::optional<Fixed> *leaving)
    {
        if (leaving)
            Remove(*leaving);
        ++m_rounds;
        if (!joining) {
            ++m_unreadable;
            return;
        }
        m_large += int(Large(joining->micros));
        // In after those equal to it: the larger ones move up one place on the way.
        int at = m_size;
        for (; at > 0 && m_sorted[size_t(at) - 1] > joining->micros; --at)
            m_sorted[size_t(at)] = m_sorted[size_t(at) - 1];
        m_sorted[size_t(at)] = joining->micros;
        ++m_size;
    }
    int rounds() const { return m_rounds; }
    // Every differential of the window could be read.
    bool readable() const { return m_unreadable == 0; }
    // The sum of the n lowest, in millionths: within 64 bits when no Large one is among them (below 2^59 in size,
    // the (at most) 10 lowest add up within 64 bits).
    Wide SumOfLowest(int n) const { return m_large == 0 ? Wide(Sum<int64_t>(n)) : Sum<Wide>(n); }

private:
    void Remove(const std::optional<Fixed> &leaving)
    {
        --m_rounds;
        if (!leaving) {
            --m_unreadable;
            return;
        }
        m_large -= int(Large(leaving->micros));
        int at = 0;
        while (m_sorted[size_t(at)] != leaving->micros)
            ++at;
        for (--m_size; at < m_size; ++at)
            m_sorted[size_t(at)] = m_sorted[size_t(at) + 1];
    }

    template <class Total>
    Total Sum(int n) const
    {
        Total sum = 0;
        for (int i = 0; i < n; ++i)
            sum += m_sorted[size_t(i)];
        return sum;
    }

    // A differential no round's figures give (a damaged stored one), too large to add up within 64 bits.
    static bool Large(int64_t micros)
    {
        constexpr int64_t kLarge = int64_t(1) << 59;
        return micros <= -kLarge || micros >= kLarge;
    }

    std::array<int64_t, kRounds> m_sorted{}; // the readable differentials in millionths, ascending
    int m_large = 0;                         // of them, Large ones
    int m_size = 0;                          // readable differentials, in m_sorted
    int m_rounds = 0;                        // rounds in the window
    int m_unreadable = 0;                    // rounds whose differential is no figure
};

void RebuildRoundHistory(HolesType type)
{
    const bool eighteen = type == HolesType::Eighteen;
    if (eighteen)
        gCourseHoles = 18;
    const int count = StoredRounds();
    if (count == 0)
        return;
    ShowIndexLabelText(QString());

    // The rounds before the one in hand, for its tournament-score reduction: with the rounds in
    // date order (as they are kept) its twelve-month window slides forward once over the history.
    TournamentHistory history;
    if (eighteen)
        history.Reserve(count);
    TournamentScoreFigures scoreFigures;

    std::vector<std::optional<Fixed>> differentials; // as recomputed, by position - 1
    differentials.reserve(size_t(count));
    RecentDifferentials window; // those of the rounds before the one in hand, the nearest 20 at most

    for (int i = 1; i <= count; ++i) {
        RoundRecord &r = gRounds[i];
        if (i + kPrefetchAhead <= count)
            PrefetchRound(gRounds[i + kPrefetchAhead]);
        const double date = r.Date.toDouble();
        std::optional<int64_t> indexTenths; // the index worked out for this round, when there is one
        if (i <= kRoundsForIndex) {
            if (eighteen) {
                if (gGolferSexCode == kSexMale)
                    r.IndexAtRound = 36.4f;
                else if (gGolferSexCode == kSexFemale)
                    r.IndexAtRound = 40.4f;
            } else if (gGolferSexCode == kSexMale || gGolferSexCode == kSexFemale) {
                r.IndexAtRound = float(kNoNineHoleIndex);
            }
        } else if (window.readable()) {
            // The index from the (at most) 20 rounds before this one, every one of them counted.
            const int best = BestDifferentialCount(window.rounds());
            const Wide sum = window.SumOfLowest(best);
            if (best > 0 && IndexFactorBelow400FromSum(sum, best)) {
                int64_t tenths = IndexTenthsFromSum(sum, best);
                if (eighteen)
                    tenths = CapIndexTenths(tenths, gGolferSexCode);
                if (eighteen)
                    if (auto reduced = TournamentReductionForRound(tenths, date, history, scoreFigures))
                        tenths = *reduced;
                indexTenths = tenths;
                r.IndexAtRound = TenthsToSingle(tenths);
            }
        }
        const auto index = indexTenths ? TenthsAsStored(*indexTenths) : FromSingle(r.IndexAtRound);
        differentials.push_back(ComputeStoredRoundFigures(r, type, index));
        window.Move(differentials.back(), i > RecentDifferentials::kRounds
                                              ? &differentials[size_t(i - RecentDifferentials::kRounds - 1)]
                                              : nullptr);
        if (eighteen)
            history.Add({date, r.Tournament, r.Differential});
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
    gTournamentDifferentials.Erase();
    const int count = StoredRounds();
    gLoopIndex = 0;
    if (count == 0)
        return;

    const auto list = EligibleTournamentDifferentials(Views(count), count - 1, count - 1);
    gTournamentDifferentials.Redim(int(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        gTournamentDifferentials[int(i + 1)] = list[i];
    const bool reduced = DecideReduction(IndexFigure(gHandicapIndex), ScoresOf(list), LookupTournamentReduction);
    gTournamentDifferentials.Erase();
    if (!reduced)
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
    gTournamentDifferentials.Erase();
    if (round < 1 || round > gRounds.UBound())
        return;
    TournamentHistory before;
    for (int i = 1; i < round; ++i)
        before.Add(ViewOf(gRounds[i]));
    RoundRecord &r = gRounds[round];
    const auto scores = before.Query(r.Date.toDouble());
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
