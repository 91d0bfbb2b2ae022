#pragma once
// The one sort of the program's tables (courses, golfers, range visits, rounds by date, hole notes by
// round): for i from the first item to the last, and for k from the first to i, items i and k change
// places when item i's key is strictly less than item k's.  The result is ascending.  It is not stable:
// equal keys end in the order this exact procedure leaves them, and stored files depend on that order,
// so it must not be replaced by another sort. ExchangeSortRangeByKey (below) reaches the very same
// order in linear time on a table that is in order but for a few items.
//
// keyLess(a, b) is true when a's key is strictly less than b's.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

template <std::random_access_iterator It, class KeyLess>
void ExchangeSort(It first, It last, KeyLess keyLess)
{
    using Index = std::iter_difference_t<It>;
    const Index n = last - first;
    for (Index i = 0; i < n; ++i)
        for (Index k = 0; k <= i; ++k)
            if (keyLess(first[i], first[k])) {
                using std::swap;
                swap(first[i], first[k]);
            }
}

// The same over the elements lo..hi (both inclusive) of anything indexable with operator[], such as
// a 1-based array: ExchangeSortRange(gCourses, 1, gCourseCount, byName).
template <class Indexable, class KeyLess>
void ExchangeSortRange(Indexable &items, int lo, int hi, KeyLess keyLess)
{
    for (int i = lo; i <= hi; ++i)
        for (int k = lo; k <= i; ++k)
            if (keyLess(items[i], items[k])) {
                using std::swap;
                swap(items[i], items[k]);
            }
}

// The order ExchangeSortRange gives, reached without its n * n / 2 comparisons when the items are in
// order but for a few (a round added at the end, a round whose date changed, the last round moved into
// a gap, notes appended or moved into gaps). keyOf(item) gives the key that the sort compares with <:
// an integer, or a floating number.
//
// Why the order is the same. At step i the exchange sort has items lo..i-1 in order, and compares item
// i, x, with each of them from the first: x changes place with the first item whose key is greater
// than x's (none before it is), and from there on the item held at i changes place with every item
// whose key is greater than its own. So step i does nothing when x's key is not below the key of item
// i-1; otherwise it starts at the first item greater than x, found by walking back from i-1, and the
// rest is the literal inner loop: x lands there, and of each run of equal keys after it the first item
// goes to the end of the run (runs A1 A2 A3, B1 B2 become x, A2 A3 A1, B2 B1). A floating key that is
// not a number compares false both ways: its item never moves and the others are sorted around it as
// if it were not there.
//
// Cost: each step walks over the items before it that are greater than its own, which for a table in
// order but for c items is at most c, or all of them for one of the c; the steps run on (key, place)
// pairs, and each record then moves at most once.
template <class Indexable, class KeyOf>
void ExchangeSortRangeByKey(Indexable &items, int lo, int hi, KeyOf keyOf)
{
    if (hi <= lo)
        return;
    using Key = std::remove_cvref_t<decltype(keyOf(items[lo]))>;
    struct Entry {
        Key key;
        int from; // place of the item before the sort, from lo
    };
    const int n = hi - lo + 1;
    std::vector<Entry> entries;
    std::vector<int> places; // places of the items that take part (every item but a NaN key's)
    entries.reserve(std::size_t(n));
    places.reserve(std::size_t(n));
    bool inOrder = true;
    for (int p = 0; p < n; ++p) {
        const Key key = keyOf(items[lo + p]);
        if constexpr (std::is_floating_point_v<Key>)
            if (std::isnan(key))
                continue;
        if (!entries.empty() && key < entries.back().key)
            inOrder = false;
        entries.push_back({key, p});
        places.push_back(p);
    }
    if (inOrder)
        return;

    const std::size_t m = entries.size();
    for (std::size_t i = 1; i < m; ++i) {
        if (!(entries[i].key < entries[i - 1].key))
            continue;
        std::size_t k = i - 1;
        while (k > 0 && entries[i].key < entries[k - 1].key)
            --k;
        for (; k < i; ++k)
            if (entries[i].key < entries[k].key)
                std::swap(entries[i], entries[k]);
    }

    // The item at place p comes from place from[p]; every cycle of that mapping is followed once.
    std::vector<int> from(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        from[std::size_t(p)] = p;
    for (std::size_t j = 0; j < m; ++j)
        from[std::size_t(places[j])] = entries[j].from;
    for (int p = 0; p < n; ++p) {
        if (from[std::size_t(p)] == p)
            continue;
        auto held = std::move(items[lo + p]);
        int q = p;
        while (from[std::size_t(q)] != p) {
            const int next = from[std::size_t(q)];
            items[lo + q] = std::move(items[lo + next]);
            from[std::size_t(q)] = q;
            q = next;
        }
        items[lo + q] = std::move(held);
        from[std::size_t(q)] = q;
    }
}
