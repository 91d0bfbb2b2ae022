// The keyed exchange sort against the literal one: the same order, equal keys included, on random
// tables of the shapes that saving and deleting a round leave, and on tables in no order at all.
#include "model/exchange_sort.h"
#include "model/one_based_array.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <class Key>
struct Item {
    Key key{};
    int tag = 0; // which item it is, to tell equal keys apart
};

template <class Key>
using Table = OneBasedArray<Item<Key>>;

template <class Key>
std::vector<int> Tags(const Table<Key> &t)
{
    std::vector<int> tags;
    for (const Item<Key> &i : t)
        tags.push_back(i.tag);
    return tags;
}

// Sorts elements 1 to count both ways and expects the same items in the same places; the elements past
// count stay where they are.
template <class Key>
void ExpectSameOrder(const Table<Key> &table, int count, const std::string &what)
{
    Table<Key> literal = table;
    Table<Key> keyed = table;
    ExchangeSortRange(literal, 1, count, [](const Item<Key> &a, const Item<Key> &b) { return a.key < b.key; });
    ExchangeSortRangeByKey(keyed, 1, count, [](const Item<Key> &i) { return i.key; });
    ASSERT_EQ(Tags(keyed), Tags(literal)) << what;
}

// A table as the sort leaves it: `count` keys from 0 to range - 1 (a small range: many equal keys), two
// spare elements beyond, as the round table has.
Table<int> SortedTable(std::mt19937 &rng, int count, int range)
{
    Table<int> t(count + 2);
    for (int i = 1; i <= count + 2; ++i)
        t[i] = {int(rng() % unsigned(range)), i};
    ExchangeSortRange(t, 1, count, [](const Item<int> &a, const Item<int> &b) { return a.key < b.key; });
    return t;
}

int Below(std::mt19937 &rng, int n)
{
    return int(rng() % unsigned(n));
}

TEST(ExchangeSortByKey, ThePaperExamplesAndTheSmallCases)
{
    auto sorted = [](std::vector<int> keys) {
        Table<int> t(int(keys.size()));
        for (int i = 1; i <= t.UBound(); ++i)
            t[i] = {keys[size_t(i - 1)], i};
        ExchangeSortRangeByKey(t, 1, t.UBound(), [](const Item<int> &i) { return i.key; });
        return Tags(t);
    };
    // A new item before runs of equal keys: the first of each run goes to its end.
    EXPECT_EQ(sorted({1, 1, 1, 2, 2, 0}), (std::vector<int>{6, 2, 3, 1, 5, 4}));
    // The last item moved into a gap passes the smaller ones and stops before the first of its key.
    EXPECT_EQ(sorted({1, 4, 3, 3, 4}), (std::vector<int>{1, 3, 4, 2, 5}));
    EXPECT_EQ(sorted({}), (std::vector<int>{}));
    EXPECT_EQ(sorted({7}), (std::vector<int>{1}));
    EXPECT_EQ(sorted({2, 1}), (std::vector<int>{2, 1}));
    EXPECT_EQ(sorted({1, 1}), (std::vector<int>{1, 2}));
}

TEST(ExchangeSortByKey, EveryTableOfFewItemsAsTheLiteralSort)
{
    // All tables of up to 7 items with keys 0 to 3.
    for (int count = 0; count <= 7; ++count) {
        int tables = 1;
        for (int i = 0; i < count; ++i)
            tables *= 4;
        for (int code = 0; code < tables; ++code) {
            Table<int> t(count);
            int c = code;
            for (int i = 1; i <= count; ++i, c /= 4)
                t[i] = {c % 4, i};
            ExpectSameOrder(t, count, "code " + std::to_string(code) + " of " + std::to_string(count));
        }
    }
}

TEST(ExchangeSortByKey, TheShapesThatSaveAndDeleteLeave)
{
    std::mt19937 rng(20240914);
    for (int trial = 0; trial < 3000; ++trial) {
        const int count = 1 + Below(rng, trial < 2000 ? 60 : 300);
        const int range = 1 + Below(rng, trial % 3 == 0 ? 4 : count + 1); // few keys: long runs of equal keys
        const std::string what = "trial " + std::to_string(trial);

        // A new round: one item added at the end, of any key (before, inside or after the runs).
        {
            Table<int> t = SortedTable(rng, count, range);
            t[count + 1].key = Below(rng, range + 2) - 1;
            ExpectSameOrder(t, count + 1, what + " new item");
        }
        // A stored round saved with another date: one item anywhere gets any key.
        {
            Table<int> t = SortedTable(rng, count, range);
            t[1 + Below(rng, count)].key = Below(rng, range + 2) - 1;
            ExpectSameOrder(t, count, what + " changed item");
        }
        // A deleted round: the last item copied into the gap, one item fewer.
        {
            Table<int> t = SortedTable(rng, count, range);
            t[1 + Below(rng, count)] = t[count];
            ExpectSameOrder(t, count - 1, what + " deleted item");
        }
        // Merged notes: items of one key dropped by moving the last into their places, up to 19 of that
        // key appended, then duplicates dropped the same way.
        {
            Table<int> t = SortedTable(rng, count, range);
            t.RedimPreserve(count + 19);
            int n = count;
            const int id = Below(rng, range + 1);
            for (int pos = 1; pos <= n;) {
                if (t[pos].key == id && Below(rng, 2) == 0) {
                    t[pos] = t[n];
                    --n;
                } else {
                    ++pos;
                }
            }
            const int added = Below(rng, 20);
            for (int a = 0; a < added; ++a)
                t[++n] = {id, 1000 + a};
            for (int drops = Below(rng, 4); drops > 0 && n > 0; --drops) {
                const int gap = 1 + Below(rng, n);
                t[gap] = t[n];
                --n;
            }
            ExpectSameOrder(t, n, what + " merged notes");
        }
    }
}

TEST(ExchangeSortByKey, TablesInNoOrder)
{
    std::mt19937 rng(7);
    for (int trial = 0; trial < 500; ++trial) {
        const int count = Below(rng, 120);
        const int range = 1 + Below(rng, 10);
        Table<int> t(count);
        for (int i = 1; i <= count; ++i)
            t[i] = {Below(rng, range), i};
        ExpectSameOrder(t, count, "trial " + std::to_string(trial));
    }
    // Descending keys, the dearest case for both.
    Table<int> down(300);
    for (int i = 1; i <= 300; ++i)
        down[i] = {(300 - i) / 3, i};
    ExpectSameOrder(down, 300, "descending");
}

TEST(ExchangeSortByKey, FloatingKeysWithNumbersThatAreNot)
{
    // Dates as the round file stores them; a date that is not a number compares with nothing, so its
    // item stays in its place.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 rng(99);
    for (int trial = 0; trial < 1000; ++trial) {
        const int count = 1 + Below(rng, 80);
        Table<double> t(count);
        for (int i = 1; i <= count; ++i) {
            const int pick = Below(rng, 12);
            const double key = pick == 0   ? nan
                               : pick == 1 ? -0.0
                               : pick == 2 ? std::numeric_limits<double>::infinity()
                                           : 38000.0 + Below(rng, 6) + (pick == 3 ? 0.5 : 0.0);
            t[i] = {key, i};
        }
        ExpectSameOrder(t, count, "trial " + std::to_string(trial));
        // The same table in order but for its last item.
        Table<double> nearly = t;
        ExchangeSortRange(nearly, 1, count, [](const auto &a, const auto &b) { return a.key < b.key; });
        nearly[count].key = Below(rng, 5) == 0 ? nan : 38000.0 + Below(rng, 6);
        ExpectSameOrder(nearly, count, "nearly, trial " + std::to_string(trial));
    }
}

TEST(ExchangeSortByKey, APartOfTheTableOnly)
{
    Table<int> t(6);
    const int keys[] = {9, 2, 1, 2, 1, 0};
    for (int i = 1; i <= 6; ++i)
        t[i] = {keys[i - 1], i};
    ExchangeSortRangeByKey(t, 2, 5, [](const Item<int> &i) { return i.key; });
    EXPECT_EQ(Tags(t), (std::vector<int>{1, 3, 5, 4, 2, 6}));
}

} // namespace
