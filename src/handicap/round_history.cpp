#include "handicap/round_history.h"

#include "handicap/index_rules.h"
#include "handicap/tournament_rules.h"
#include "model/app_state.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace handicap {
namespace {

// The strokes Equitable Stroke Control removes from a stored round under `limit` (EscExcess): the scores to
// par under the par + 2 rule, else every stroke element but the Out total (element 10). Eight holes at a time;
// max(v, limit) - limit (the limit is 2 strokes or more) cannot overflow a 16-bit lane, and a lane past the
// twentieth holds 0, which adds nothing.
int EscExcessOf(const RoundRecord &r, const EscLimit &limit)
{
    static_assert(sizeof(r.Strokes) == 20 * sizeof(int16_t) && sizeof(r.Srp) == 20 * sizeof(int16_t));
    const int16_t *values = limit.parPlusTwo ? r.Srp.data() : r.Strokes.data();
#if defined(__SSE2__)
    // Read where they are: copied into room of their own first, they would be read before the copy is in memory.
    const __m128i most = _mm_set1_epi16(int16_t(limit.max));
    const auto excess = [most](__m128i v) { return _mm_sub_epi16(_mm_max_epi16(v, most), most); };
    const __m128i first = excess(_mm_loadu_si128(reinterpret_cast<const __m128i *>(values)));
    __m128i second = excess(_mm_loadu_si128(reinterpret_cast<const __m128i *>(values + 8)));
    const __m128i last = excess(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(values + 16)));
    if (!limit.parPlusTwo) // element 10: the third lane of the second eight
        second = _mm_and_si128(second, _mm_set_epi16(-1, -1, -1, -1, -1, 0, -1, -1));
    const __m128i ones = _mm_set1_epi16(1);
    __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(first, ones), _mm_madd_epi16(second, ones)),
                                _mm_madd_epi16(last, ones));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sum);
#else
    alignas(16) std::array<int16_t, 24> copy{};
    std::memcpy(copy.data(), values, 20 * sizeof(int16_t));
    if (!limit.parPlusTwo)
        copy[10] = 0;
    const auto most = int16_t(limit.max);
    int sum = 0;
    for (int16_t v : copy)
        sum += std::max(v, most) - most;
    return sum;
#endif
}

// The figure of a differential, or none (a stored Single that is no decimal): one word, none being a value no
// figure takes. The rebuild hands these on from round to round; an std::optional the compiler copies in pieces
// written and read whole, and the load that reads it waits until the pieces are in memory.
struct MaybeFigure {
    static constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
    int64_t micros = kNone;

    static MaybeFigure Of(Fixed f) { return {f.micros}; }
    static MaybeFigure Read(float single)
    {
        Fixed f;
        return ReadSingle(single, f) ? Of(f) : MaybeFigure{};
    }
    explicit operator bool() const { return micros != kNone; }
};

// What the rebuild stores for one round besides its index: its course handicap and its differential, with the
// figure of that differential for the index of the rounds after it.
struct RoundOutcome {
    float courseHandicap = 0;
    float differential = 0;
    MaybeFigure figure;
};

// The course handicap and differential a record held before the rebuild.
struct StoredBefore {
    float courseHandicap = 0;
    float differential = 0;
};

// Course handicap, ESC and differential of one round from the figure of its index (none when `index` is null) and
// its own SLOPE, rating and hole values. Where a step cannot be worked out, the figure the record held before the
// rebuild (`before`) stands; the record's own course handicap and differential are not read.
RoundOutcome StoredRoundFigures(const RoundRecord &r, const StoredBefore &before, HolesType type, int escOption,
                                const Fixed *index)
{
    RoundOutcome out{before.courseHandicap, before.differential, {}};
    Fixed slope;
    const bool hasSlope = ReadSingle(r.Slope, slope);
    std::optional<int16_t> courseHandicap = index && hasSlope ? CourseHandicap(*index, slope) : std::nullopt;
    if (courseHandicap) {
        out.courseHandicap = float(*courseHandicap);
    } else {
        // The course handicap stored before stands.
        const float stored = before.courseHandicap;
        if (!std::isfinite(stored) || std::fabs(stored) > 32767.0f) {
            out.figure = MaybeFigure::Read(before.differential);
            return out;
        }
        courseHandicap = int16_t(std::nearbyint(stored));
    }
    Fixed rating;
    const auto d = hasSlope && ReadSingle(r.Rating, rating)
                       ? DifferentialTenths(AdjustedGross(r.TotalStrokes,
                                                          EscExcessOf(r, EscMaximum(type, *courseHandicap, escOption))),
                                            rating, slope)
                       : std::nullopt;
    if (!d) {
        out.figure = MaybeFigure::Read(before.differential);
        return out;
    }
    out.differential = TenthsToSingle(*d);
    out.figure = MaybeFigure::Of(Fixed::Tenths(*d));
    return out;
}

// The figures of the two best tournament differentials as the rebuild meets them: they change seldom from one
// round to the next, so each stored Single is read once while it stays.
class TournamentScoreFigures {
public:
    struct Figure {
        std::optional<Fixed> figure;
        std::optional<int64_t> tenths; // when the figure is whole tenths (WholeTenths)
    };
    // The figure of `single`, the best (which 0) or the second best (1).
    const Figure &Of(size_t which, float single)
    {
        Slot &slot = m_slots[which];
        const auto bits = std::bit_cast<uint32_t>(single);
        if (!slot.read || slot.bits != bits) {
            slot.read = true;
            slot.bits = bits;
            slot.of.figure = FromSingle(single);
            slot.of.tenths = slot.of.figure ? WholeTenths(*slot.of.figure) : std::nullopt;
        }
        return slot.of;
    }

private:
    struct Slot {
        bool read = false;
        uint32_t bits = 0;
        Figure of;
    };
    std::array<Slot, 2> m_slots{};
};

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

// The recomputed differentials of the (at most) 20 rounds before the round in hand: at each round one joins and,
// past the twentieth, the oldest leaves. The rounds keep their places in the order they joined, each with its rank
// among the others (its place in ascending order, the older first among equal ones), so that the lowest of them
// are at hand without sorting the window anew, and without a branch that depends on the figures: moving the
// window shifts no figure, it only moves ranks up or down by one.
//
// Ranks are kept over a key of 32 bits, a figure's tenths: every differential the rebuild works out is whole
// tenths. A figure that is not (a damaged stored one), or no figure, has a key above any tenths; while one is in
// the window, the sum of the lowest is taken from the figures themselves.
class RecentDifferentials {
public:
    static constexpr int kRounds = 20;

    RecentDifferentials()
    {
        m_figures.fill(MaybeFigure{});
        m_keys.fill(kEmpty);
        // An empty place ranks behind every figure, and stays there as figures join and leave.
        for (int s = 0; s < kRounds; ++s)
            m_ranks[size_t(s)] = kRounds + s;
    }

    // The round just recomputed joins; past the twentieth, the oldest leaves.
    void Move(MaybeFigure joining)
    {
        const int slot = m_next;
        m_next = slot + 1 == kRounds ? 0 : slot + 1;
        if (m_rounds == kRounds)
            Count(m_figures[size_t(slot)], m_keys[size_t(slot)], -1);
        else
            ++m_rounds;
        const int32_t key = KeyOf(joining);
        Count(joining, key, 1);
        m_figures[size_t(slot)] = joining;
        Rank(slot, key);
    }
    int rounds() const { return m_rounds; }
    // Every differential of the window could be read.
    bool readable() const { return m_unreadable == 0; }
    // Every differential of the window is whole tenths: TenthsSumOfLowest holds.
    bool tenths() const { return m_odd == 0; }
    // The sum of the n lowest in tenths (below 2^28 in size), when tenths().
    int64_t TenthsSumOfLowest(int n) const;
    // The sum of the n lowest in millionths, when readable(), in 64 bits when it is sure to fit (no differential of
    // 2^52 millionths or more in size), else in 128: SumOf(a sum) is called with it.
    template <class SumOf>
    bool SumOfLowest(int n, SumOf sumOf) const
    {
        std::array<int64_t, kRounds> sorted{};
        int size = 0;
        bool large = false;
        for (const MaybeFigure f : m_figures) {
            if (!f)
                continue;
            constexpr int64_t kLarge = int64_t(1) << 52;
            large = large || f.micros <= -kLarge || f.micros >= kLarge;
            sorted[size_t(size++)] = f.micros;
        }
        std::sort(sorted.begin(), sorted.begin() + size);
        const auto lowest = [&sorted, n](auto sum) {
            for (int i = 0; i < n; ++i)
                sum += sorted[size_t(i)];
            return sum;
        };
        return large ? sumOf(lowest(Wide(0))) : sumOf(lowest(int64_t(0)));
    }

private:
    // Tenths below this in size are keys: ten of them, times 96, fit easily in 64 bits.
    static constexpr int64_t kMostTenths = int64_t(1) << 24;
    static constexpr int32_t kOdd = std::numeric_limits<int32_t>::max() - 1; // the key of any other figure
    static constexpr int32_t kEmpty = std::numeric_limits<int32_t>::max();   // the key of an empty place

    static int32_t KeyOf(MaybeFigure f)
    {
        const int64_t tenths = f.micros / (Fixed::kOne / 10);
        const bool whole = tenths * (Fixed::kOne / 10) == f.micros && tenths > -kMostTenths && tenths < kMostTenths;
        return whole ? int32_t(tenths) : kOdd;
    }
    void Count(MaybeFigure f, int32_t key, int by)
    {
        m_unreadable += f ? 0 : by;
        m_odd += key == kOdd ? by : 0;
    }
    // The figure in `slot` leaves (or the slot was empty) and one keyed `key` takes its place.
    void Rank(int slot, int32_t key);

    std::array<MaybeFigure, kRounds> m_figures; // by place
    alignas(16) std::array<int32_t, kRounds> m_keys;
    alignas(16) std::array<int32_t, kRounds> m_ranks; // 0 the lowest; an empty place kRounds or more
    int m_next = 0;       // the place the next round joins at: the oldest one's, once there are kRounds
    int m_rounds = 0;     // rounds in the window
    int m_unreadable = 0; // rounds whose differential is no figure
    int m_odd = 0;        // rounds whose differential is no key (none, or not whole tenths)
};

#if defined(__SSE2__)
// Four places at a time. The place joined at is written in a vector, from registers: written on its own and read
// in a vector at the next round, it would wait until it is in memory.
void RecentDifferentials::Rank(int slot, int32_t key)
{
    static_assert(kRounds % 4 == 0);
    constexpr int kVectors = kRounds / 4;
    alignas(16) static constexpr std::array<int32_t, 4> kLanes = {0, 1, 2, 3};
    auto *const keys = reinterpret_cast<__m128i *>(m_keys.data());
    auto *const ranks = reinterpret_cast<__m128i *>(m_ranks.data());
    const __m128i joining = _mm_set1_epi32(key);
    const int32_t leaving = m_ranks[size_t(slot)];
    const __m128i leavingRank = _mm_set1_epi32(leaving);
    __m128i above = _mm_setzero_si128(); // minus the places above the joining key, its own place among them
#pragma GCC unroll 5
    for (int v = 0; v < kVectors; ++v) {
        const __m128i rank = _mm_load_si128(ranks + v);
        const __m128i greater = _mm_cmpgt_epi32(_mm_load_si128(keys + v), joining);
        above = _mm_add_epi32(above, greater);
        // Down one behind the one leaving, up one behind the one joining (the masks are minus one where they hold).
        _mm_store_si128(ranks + v, _mm_sub_epi32(_mm_add_epi32(rank, _mm_cmpgt_epi32(rank, leavingRank)), greater));
    }
    above = _mm_add_epi32(above, _mm_shuffle_epi32(above, _MM_SHUFFLE(1, 0, 3, 2)));
    above = _mm_add_epi32(above, _mm_shuffle_epi32(above, _MM_SHUFFLE(2, 3, 0, 1)));
    // The joining one ranks behind the others at or below its key (the place's own key left aside).
    const int32_t rank = kRounds - 1 + _mm_cvtsi128_si32(above) + (m_keys[size_t(slot)] > key ? 1 : 0);
    const int v = slot / 4;
    const __m128i here =
        _mm_cmpeq_epi32(_mm_load_si128(reinterpret_cast<const __m128i *>(kLanes.data())), _mm_set1_epi32(slot % 4));
    const auto blend = [here](__m128i in, __m128i out) {
        return _mm_or_si128(_mm_and_si128(here, in), _mm_andnot_si128(here, out));
    };
    _mm_store_si128(ranks + v, blend(_mm_set1_epi32(rank), _mm_load_si128(ranks + v)));
    _mm_store_si128(keys + v, blend(joining, _mm_load_si128(keys + v)));
}

int64_t RecentDifferentials::TenthsSumOfLowest(int n) const
{
    const __m128i count = _mm_set1_epi32(n);
    __m128i sum = _mm_setzero_si128();
#pragma GCC unroll 5
    for (int v = 0; v < kRounds / 4; ++v) {
        const __m128i rank = _mm_load_si128(reinterpret_cast<const __m128i *>(m_ranks.data()) + v);
        const __m128i key = _mm_load_si128(reinterpret_cast<const __m128i *>(m_keys.data()) + v);
        sum = _mm_add_epi32(sum, _mm_and_si128(_mm_cmpgt_epi32(count, rank), key));
    }
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sum);
}
#else
void RecentDifferentials::Rank(int slot, int32_t key)
{
    const int32_t leavingRank = m_ranks[size_t(slot)];
    int32_t above = 0;
    for (int s = 0; s < kRounds; ++s) {
        if (s == slot)
            continue;
        const int32_t greater = m_keys[size_t(s)] > key ? 1 : 0;
        above += greater;
        m_ranks[size_t(s)] += greater - (m_ranks[size_t(s)] > leavingRank ? 1 : 0);
    }
    m_ranks[size_t(slot)] = kRounds - 1 - above;
    m_keys[size_t(slot)] = key;
}

int64_t RecentDifferentials::TenthsSumOfLowest(int n) const
{
    int64_t sum = 0;
    for (int s = 0; s < kRounds; ++s)
        sum += m_ranks[size_t(s)] < n ? m_keys[size_t(s)] : 0;
    return sum;
}
#endif

// The rules a rebuild works by: the golfer's type, sex code and ESC option.
struct Rules {
    HolesType type = HolesType::Eighteen;
    int sexCode = 0;
    int escOption = 1;
    bool eighteen() const { return type == HolesType::Eighteen; }
};

// The index of one round as the chain works it out.
struct RoundIndex {
    float single = 0;                 // as the round stores it
    bool reductionConsidered = false; // the tournament reduction was considered for it
    float reducedSingle = 0;          // what the reduction left (0: none), when it was considered
    bool worked = false;              // worked out from the rounds before (not a starting value nor the stored one)
    int64_t tenths = 0;               // then: in tenths, as worked out

    // The figure the round's index stands for (FromSingle of `single`): false when there is none.
    bool Figure(Fixed &out) const
    {
        if (worked && ExactTenths(tenths)) {
            out = Fixed::Tenths(tenths);
            return true;
        }
        return ReadSingle(single, out);
    }
};

// The one chain of the rebuild: a round's index comes from the differentials of the 20 rounds before it and
// from the tournament rounds before it; its differential, from its index, joins them for the rounds after.
// The chain can start at any round, given the differentials of the 20 rounds before it (Seed) and the
// tournament rounds that can still count (SeedTournament).
class IndexChain {
public:
    explicit IndexChain(const Rules &rules) : m_rules(rules) {}

    void Seed(MaybeFigure differential) { m_window.Move(differential); }
    void SeedTournament(double date, float tournament, float differential)
    {
        if (m_rules.eighteen())
            m_history.Add({date, tournament, differential});
    }
    void Reserve(int rounds)
    {
        if (m_rules.eighteen())
            m_history.Reserve(rounds);
    }

    // The index of round i (1-based) dated `date`, whose record holds `stored`.
    RoundIndex IndexOf(int i, double date, float stored)
    {
        RoundIndex out{stored, false, 0};
        if (i <= kRoundsForIndex) {
            if (m_rules.sexCode == kSexMale || m_rules.sexCode == kSexFemale) {
                if (!m_rules.eighteen())
                    out.single = float(kNoNineHoleIndex);
                else
                    out.single = m_rules.sexCode == kSexMale ? 36.4f : 40.4f;
            }
            return out;
        }
        if (!m_window.readable())
            return out;
        // The index from the (at most) 20 rounds before this one, every one of them counted.
        const int best = BestDifferentialCount(m_window.rounds());
        if (best == 0)
            return out;
        int64_t tenths = 0;
        const auto fromSum = [best, &tenths](auto sum) {
            if (!IndexFactorBelow400FromSum(sum, best))
                return false;
            tenths = IndexTenthsFromSum(sum, best);
            return true;
        };
        if (!(m_window.tenths() ? fromSum(m_window.TenthsSumOfLowest(best) * (Fixed::kOne / 10))
                                : m_window.SumOfLowest(best, fromSum)))
            return out;
        if (m_rules.eighteen()) {
            tenths = CapIndexTenths(tenths, m_rules.sexCode);
            out.reductionConsidered = true;
            if (ReductionFor(tenths, date, tenths))
                out.reducedSingle = TenthsToSingle(tenths);
        }
        out.single = TenthsToSingle(tenths);
        out.worked = true;
        out.tenths = tenths;
        return out;
    }

    // Round i's differential (its stored Single and its figure) joins; the round 20 before it, when there is
    // one, leaves.
    void Join(double date, float tournament, float differential, MaybeFigure figure)
    {
        m_window.Move(figure);
        SeedTournament(date, tournament, differential);
    }

private:
    // The reduced index for an index of `indexTenths` tenths (as its Single reads) on `date`, into `reduced`:
    // false when there is none.
    bool ReductionFor(int64_t indexTenths, double date, int64_t &reduced)
    {
        const auto scores = m_history.Query(date);
        if (scores.count < 2)
            return false;
        const auto &low = m_scoreFigures.Of(0, scores.lowest);
        const auto &second = m_scoreFigures.Of(1, scores.secondLowest);
        if (!low.figure || !second.figure)
            return false;
        const auto take = [&reduced](std::optional<int64_t> tenths) {
            if (tenths)
                reduced = *tenths;
            return tenths.has_value();
        };
        // An index below 10^5 is its tenths as stored: with both scores in whole tenths, the way for whole tenths.
        if (low.tenths && second.tenths && ExactTenths(indexTenths))
            return take(TournamentReducedIndexFromTenths(indexTenths, *low.tenths, *second.tenths, scores.count));
        const auto index = TenthsAsStored(indexTenths);
        return index && take(TournamentReducedIndexTenths(*index, *low.figure, *second.figure, scores.count));
    }

    const Rules m_rules;
    RecentDifferentials m_window; // of the rounds before the one in hand, the nearest 20 at most
    TournamentHistory m_history;  // the rounds before the one in hand, for its reduction
    TournamentScoreFigures m_scoreFigures;
};

// A round as the chain reads it, taken from its record ahead of the chain.
struct RoundInput {
    double date = 0;
    float tournament = 0;
    float storedIndex = 0; // the index the record held before the rebuild
    StoredBefore before;
    RoundOutcome figures; // worked out from storedIndex, when its block was read ahead
};

// The rebuild's working memory, kept from one rebuild to the next: making it anew costs more than its use when
// other threads of the program are running.
struct Scratch {
    std::vector<RoundInput> inputs;
    std::vector<MaybeFigure> figures;

    // Room for `count` rounds, for a rebuild on the calling thread.
    static Scratch &For(int count)
    {
        thread_local Scratch scratch;
        const auto n = size_t(count);
        if (scratch.inputs.size() < n) {
            scratch.inputs.resize(n);
            scratch.figures.resize(n);
        }
        return scratch;
    }
};

// What checking a block found: up to which round the indexes stored with the rounds are the ones the chain
// gives, and the reduction last considered among those rounds.
struct BlockCheck {
    int holdsUpTo = 0;
    bool reductionConsidered = false;
    float reducedSingle = 0;
};

// Cores this process may run on, beside the one the rebuild runs on (at most seven).
int MachineWorkers()
{
    constexpr int kMostWorkers = 7;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available =
        sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : int(std::thread::hardware_concurrency());
    return std::clamp(available - 1, 0, kMostWorkers);
}

// Worker threads kept from one rebuild to the next: making a thread costs about a tenth of a rebuild. They live
// as long as the process, waiting while there is nothing to do, and are never joined: the process ends them.
class Workers {
public:
    static Workers &Instance()
    {
        static auto *workers = new Workers; // never destroyed: its threads may be waiting on it at exit
        return *workers;
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    // Has up to n threads run `job`, each at most once; Stop() must follow before `job` goes. Gives how many
    // threads may run it (none in a child process, which has no threads but its own).
    int Start(int n, std::function<void()> job)
    {
        if (getpid() != m_pid)
            return 0;
        std::lock_guard lock(m_mutex);
        try {
            for (; m_threads < n; ++m_threads)
                std::thread([this] { Serve(); }).detach();
        } catch (const std::system_error &) {
            n = m_threads; // no more threads to be had
        }
        m_job = std::move(job);
        m_wanted = n;
        ++m_generation;
        m_wake.notify_all();
        return n;
    }
    // No thread takes the job any more; returns when the threads that took it are through with it.
    void Stop()
    {
        std::unique_lock lock(m_mutex);
        m_wanted = 0;
        m_done.wait(lock, [this] { return m_running == 0; });
        m_job = nullptr;
    }

private:
    Workers() : m_pid(getpid()) {}

    void Serve()
    {
        uint64_t served = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_wanted > 0 && m_generation != served; });
            served = m_generation;
            --m_wanted;
            ++m_running;
            const auto job = m_job;
            lock.unlock();
            job();
            lock.lock();
            if (--m_running == 0)
                m_done.notify_all();
        }
    }

    const pid_t m_pid;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    int m_threads = 0; // made so far
    std::function<void()> m_job;
    uint64_t m_generation = 0;
    int m_wanted = 0;  // threads still to take the job
    int m_running = 0; // threads running it
};

// The rebuild of a history, shared out in blocks of rounds.
//
// Only the indexes run through a history as one chain. Whatever else a round needs is its own, and a history
// rebuilt before keeps the indexes the chain gives, so the work is shared out on that ground:
//  - each round is read, and its course handicap and differential are worked out from the index stored with it
//    and written to its record at once, on worker threads (its figures as they were are kept aside);
//  - each block is checked, on worker threads too: starting the chain at the block from the figures worked out
//    for the rounds before it, do its rounds get the indexes they hold?
//  - the rebuild itself takes block after block whose check holds, as long as every block before held. From the
//    first round whose index does not hold it walks the chain itself, round by round, and writes every round
//    whose index comes out other than it was.
// A block is read and checked by the thread that takes it: a worker takes the next free block, the rebuild a
// free block it comes to (and reads it without working figures out ahead once it walks the chain). A record is
// written by the thread that reads its block, then only by the rebuild, after the block is read.
class History {
public:
    History(int count, const Rules &rules, const RebuildSharing &sharing)
        : m_count(count), m_rules(rules), m_workers(WorkersFor(sharing)), m_block(BlockSize(count, sharing)),
          m_blocks((count + m_block - 1) / m_block), m_records(&gRounds[1]), m_inputs(Scratch::For(count).inputs),
          m_figures(Scratch::For(count).figures), m_state(size_t(m_blocks)), m_read(size_t(m_blocks)),
          m_checked(size_t(m_blocks)), m_checks(size_t(m_blocks))
    {
        // Set before any worker reads it; with no worker to be had, no one else does.
        m_ahead = m_workers > 0 && m_blocks > 1;
        if (m_ahead && Workers::Instance().Start(std::min(m_workers, m_blocks - 1), [this] { Work(); }) == 0)
            m_ahead = false;
    }
    ~History()
    {
        // No worker outlives the history, even when the rebuild did not finish (nothing but an allocation can
        // fail): none takes another block, nor waits for one to check it.
        m_next.store(m_blocks);
        m_walking.store(true);
        if (m_ahead)
            Workers::Instance().Stop();
    }
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    void Rebuild();

private:
    enum State : int { kFree, kTaken, kRebuilder };

    static int WorkersFor(const RebuildSharing &sharing)
    {
        return sharing.workers < 0 ? MachineWorkers() : sharing.workers;
    }
    // Blocks of the size given, or about eight for each thread, from 256 to 2,048 rounds: the smaller the blocks,
    // the more evenly the threads share them out, and the more often a check goes back over twelve months.
    static int BlockSize(int count, const RebuildSharing &sharing)
    {
        if (sharing.block > 0)
            return sharing.block;
        constexpr int kBlocksForEachThread = 8;
        return std::clamp(count / ((WorkersFor(sharing) + 1) * kBlocksForEachThread), 256, 2048);
    }

    int First(int block) const { return block * m_block + 1; }
    int Last(int block) const { return std::min((block + 1) * m_block, m_count); }
    int BlockOf(int round) const { return (round - 1) / m_block; }
    const RoundInput &Input(int round) const { return m_inputs[size_t(round - 1)]; }
    RoundRecord &Record(int round) const { return m_records[round - 1]; }

    // The rebuild comes to a block: it takes it when it is free, else waits for its reading. True when the rebuild
    // is to read the block's rounds itself as it walks them (a free block, once it walks the chain, or when it has
    // no worker): then Walked(block) follows.
    bool Enter(int block)
    {
        int expected = kFree;
        if (!m_state[size_t(block)].compare_exchange_strong(expected, kRebuilder, std::memory_order_acquire)) {
            WaitHelping(m_read[size_t(block)]);
            return false;
        }
        if (!m_ahead || m_walking.load(std::memory_order_relaxed))
            return true;
        Read(block);
        return false;
    }
    // A block the rebuild read as it walked it is read.
    void Walked(int block) { m_read[size_t(block)].store(true, std::memory_order_release); }
    // The check of a block the rebuild has entered.
    const BlockCheck &CheckOf(int block)
    {
        if (m_state[size_t(block)].load(std::memory_order_relaxed) == kRebuilder)
            Check(block);
        else
            WaitHelping(m_checked[size_t(block)]);
        return m_checks[size_t(block)];
    }
    // The rebuild waits for a worker: meanwhile it reads and checks a free block of its own, as a worker would.
    void WaitHelping(const std::atomic<bool> &flag)
    {
        while (!flag.load(std::memory_order_acquire))
            if (!TakeBlock())
                std::this_thread::yield();
    }

    // Reads a block's rounds ahead of the rebuild: works out each round's course handicap and differential from
    // the index stored with it, and writes them.
    void Read(int block)
    {
        const int last = Last(block);
        for (int i = First(block); i <= last; ++i) {
            if (i + kPrefetchAhead <= last)
                PrefetchRound(Record(i + kPrefetchAhead));
            RoundRecord &r = Record(i);
            RoundInput &in = m_inputs[size_t(i - 1)];
            ReadRound(r, in);
            Fixed index;
            in.figures = StoredRoundFigures(r, in.before, m_rules.type, m_rules.escOption,
                                            ReadSingle(r.IndexAtRound, index) ? &index : nullptr);
            // Mostly they are what the record holds: a record left as it was is not written back to memory.
            StoreIfChanged(r.CourseHandicap, in.figures.courseHandicap);
            StoreIfChanged(r.Differential, in.figures.differential);
        }
        m_read[size_t(block)].store(true, std::memory_order_release);
    }

    static void StoreIfChanged(float &field, float value)
    {
        if (std::bit_cast<uint32_t>(field) != std::bit_cast<uint32_t>(value))
            field = value;
    }

    static void ReadRound(const RoundRecord &r, RoundInput &in)
    {
        in.date = r.Date.toDouble();
        in.tournament = r.Tournament;
        in.storedIndex = r.IndexAtRound;
        in.before = {r.CourseHandicap, r.Differential};
    }

    // Waits until an earlier block is read. False when the rebuild walks the chain itself meanwhile (it then
    // reads its blocks as it walks them): no check is of use to it any more.
    bool EarlierRead(int block) const
    {
        const auto &read = m_read[size_t(block)];
        while (!read.load(std::memory_order_acquire)) {
            if (m_walking.load(std::memory_order_relaxed))
                return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Whether the rounds of a block keep their stored indexes, the chain started at the block from the figures
    // worked out ahead. The tournament rounds that can count for the block are those of the last 20 rounds and of
    // the twelve months before it (at most 365 days before its first round): with the dates in order, no round
    // before those counts. Whether they are in order up to the block is for the rebuild to see: this check holds
    // only when they are, unless it started from the first round.
    void Check(int block)
    {
        const int first = First(block);
        const int last = Last(block);
        // Worked out aside and stored at the end: the checks of neighbouring blocks, checked on other threads,
        // share cache lines.
        BlockCheck check{first - 1, false, 0};
        const auto done = [&] {
            m_checks[size_t(block)] = check;
            m_checked[size_t(block)].store(true, std::memory_order_release);
        };
        IndexChain chain(m_rules);
        int from = std::max(first - RecentDifferentials::kRounds - 1, 1);
        if (from > 1) {
            const double reach = Input(first).date - 365;
            const int farthest = std::max(from - kFarthestBlocks * m_block, 1);
            for (;;) {
                if (!EarlierRead(BlockOf(from - 1)))
                    return done();
                if (Input(from - 1).date < reach)
                    break;
                if (--from == 1)
                    break;
                if (from == farthest)
                    return done(); // too far back to be worth it: the rebuild walks the chain itself
            }
        }
        for (int earlier = BlockOf(from); earlier < block; ++earlier)
            if (!EarlierRead(earlier))
                return done();
        chain.Reserve(last - from + 1);
        for (int j = from; j < first; ++j) {
            const RoundInput &in = Input(j);
            chain.SeedTournament(in.date, in.tournament, in.figures.differential);
        }
        for (int j = std::max(first - RecentDifferentials::kRounds, 1); j < first; ++j)
            chain.Seed(Input(j).figures.figure);
        for (int i = first; i <= last; ++i) {
            const RoundInput &in = Input(i);
            const RoundIndex index = chain.IndexOf(i, in.date, in.storedIndex);
            if (std::bit_cast<uint32_t>(index.single) != std::bit_cast<uint32_t>(in.storedIndex))
                break;
            check.holdsUpTo = i;
            if (index.reductionConsidered) {
                check.reductionConsidered = true;
                check.reducedSingle = index.reducedSingle;
            }
            chain.Join(in.date, in.tournament, in.figures.differential, in.figures.figure);
        }
        done();
    }

    // Takes the next free block ahead, reads it and checks it. False when none is left.
    bool TakeBlock()
    {
        for (;;) {
            // A rebuild that walks the chain itself reads its blocks itself: a record read on one core and
            // rewritten on another costs more than reading it where it is rewritten.
            if (m_walking.load(std::memory_order_relaxed))
                return false;
            const int block = m_next.fetch_add(1, std::memory_order_relaxed);
            if (block >= m_blocks)
                return false;
            int expected = kFree;
            if (!m_state[size_t(block)].compare_exchange_strong(expected, kTaken, std::memory_order_acquire))
                continue;
            Read(block);
            // Once the rebuild walks the chain itself, no check is of use to it any more.
            if (m_walking.load(std::memory_order_relaxed))
                m_checked[size_t(block)].store(true, std::memory_order_release);
            else
                Check(block);
            return true;
        }
    }

    void Work()
    {
        while (TakeBlock()) {
        }
    }

    static constexpr int kFarthestBlocks = 4;

    const int m_count;
    const Rules m_rules;
    const int m_workers; // threads asked for beside the rebuild's own
    const int m_block;
    const int m_blocks;
    bool m_ahead = false;                  // figures are worked out ahead and blocks checked
    RoundRecord *const m_records;          // gRounds from round 1 on
    std::vector<RoundInput> &m_inputs;     // by round - 1
    std::vector<MaybeFigure> &m_figures;   // the figures of the rounds' differentials as rebuilt, by round - 1
    std::vector<std::atomic<int>> m_state; // by block: who took it
    std::vector<std::atomic<bool>> m_read; // by block: its inputs are there
    std::vector<std::atomic<bool>> m_checked;
    std::vector<BlockCheck> m_checks;
    std::atomic<int> m_next{1};         // the next block a worker looks at; the rebuild starts on the first
    std::atomic<bool> m_walking{false}; // the rebuild walks the chain itself
};

void History::Rebuild()
{
    // The reduction last considered, for the tournament globals.
    bool reductionConsidered = false;
    float reducedSingle = 0;
    std::optional<IndexChain> chain; // walked by the rebuild itself, from the first round whose index changes
    auto &figures = m_figures;
    bool held = m_ahead; // every round so far kept its stored index
    bool ordered = true; // the dates so far are in order
    double latest = -std::numeric_limits<double>::infinity();

    for (int block = 0; block < m_blocks; ++block) {
        const bool readHere = Enter(block);
        const int first = First(block);
        const int last = Last(block);
        int from = first;
        if (held) {
            for (int i = first; i <= last; ++i) {
                const double date = Input(i).date;
                ordered = ordered && date >= latest;
                latest = date;
            }
            const BlockCheck &check = CheckOf(block);
            const int holdsUpTo = ordered || first <= RecentDifferentials::kRounds + 1 ? check.holdsUpTo : first - 1;
            // Rounds that keep their index keep the figures written when they were read.
            for (int i = first; i <= holdsUpTo; ++i)
                figures[size_t(i - 1)] = Input(i).figures.figure;
            if (holdsUpTo > first - 1 && holdsUpTo == check.holdsUpTo && check.reductionConsidered) {
                reductionConsidered = true;
                reducedSingle = check.reducedSingle;
            }
            from = holdsUpTo + 1;
            if (from <= last) {
                // From here on the rebuild walks the chain itself, from the rounds before, all as worked out ahead.
                held = false;
                m_walking.store(true, std::memory_order_relaxed);
                chain.emplace(m_rules);
                chain->Reserve(m_count);
                for (int j = 1; j < from; ++j)
                    chain->SeedTournament(Input(j).date, Input(j).tournament, Input(j).figures.differential);
                for (int j = std::max(from - RecentDifferentials::kRounds, 1); j < from; ++j)
                    chain->Seed(figures[size_t(j - 1)]);
            }
        } else if (!chain) {
            chain.emplace(m_rules);
            chain->Reserve(m_count);
        }
        const bool figured = !readHere; // a block read ahead has its figures worked out
        for (int i = from; i <= last; ++i) {
            if (readHere) {
                if (i + kPrefetchAhead <= last)
                    PrefetchRound(Record(i + kPrefetchAhead));
                ReadRound(Record(i), m_inputs[size_t(i - 1)]);
            }
            const RoundInput &in = Input(i);
            const RoundIndex index = chain->IndexOf(i, in.date, in.storedIndex);
            if (index.reductionConsidered) {
                reductionConsidered = true;
                reducedSingle = index.reducedSingle;
            }
            RoundOutcome outcome;
            if (figured && std::bit_cast<uint32_t>(index.single) == std::bit_cast<uint32_t>(in.storedIndex)) {
                // The figures worked out ahead, and written, hold while the index is the one they came from.
                outcome = in.figures;
            } else {
                RoundRecord &r = Record(i);
                Fixed figure;
                outcome = StoredRoundFigures(r, in.before, m_rules.type, m_rules.escOption,
                                             index.Figure(figure) ? &figure : nullptr);
                StoreIfChanged(r.IndexAtRound, index.single);
                StoreIfChanged(r.CourseHandicap, outcome.courseHandicap);
                StoreIfChanged(r.Differential, outcome.differential);
            }
            figures[size_t(i - 1)] = outcome.figure;
            chain->Join(in.date, in.tournament, outcome.differential, outcome.figure);
        }
        if (readHere)
            Walked(block);
    }
    if (m_ahead)
        Workers::Instance().Stop();
    if (reductionConsidered) {
        gTournamentDifferentials.Erase();
        gTournamentReducedIndex = reducedSingle;
    }
}

} // namespace

void RebuildRounds(HolesType type, int count, const RebuildSharing &sharing)
{
    if (count <= 0)
        return;
    (void)gRounds[count]; // the rounds are there, or the rebuild fails before it starts
    History history(count, {type, gGolferSexCode, gEscOption}, sharing);
    history.Rebuild();
}

} // namespace handicap
