#pragma once
// The one sort of the program's tables (courses, golfers, range visits, rounds by date, hole notes by
// round): for i from the first item to the last, and for k from the first to i, items i and k change
// places when item i's key is strictly less than item k's.  The result is ascending.  It is not stable:
// equal keys end in the order this exact procedure leaves them, and stored files depend on that order,
// so it must not be replaced by another sort.
//
// keyLess(a, b) is true when a's key is strictly less than b's.
#include <iterator>
#include <utility>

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
