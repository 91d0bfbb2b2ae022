#pragma once
// A fixed array indexed from Lo to Hi, as the record fields are declared (the hole grid
// arrays 1..19 and 0..19, the score-type counts -20..20).

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

template <typename T, int Lo, int Hi>
class IndexedArray {
    static_assert(Hi >= Lo, "empty index range");

public:
    static constexpr int Lower = Lo;
    static constexpr int Upper = Hi;
    static constexpr std::size_t Count = std::size_t(std::int64_t{Hi} - Lo + 1);

    IndexedArray() : items_{} {}

    // An index outside Lo..Hi is the "subscript out of range" failure: it throws, so that a
    // caller that skips failing steps can catch it; it never touches memory outside.
    T &operator[](int i) { return items_[slot(i)]; }
    const T &operator[](int i) const { return items_[slot(i)]; }

    static constexpr int LBound() { return Lo; }
    static constexpr int UBound() { return Hi; }
    static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }

    void fill(const T &v) { items_.fill(v); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    T *data() { return items_.data(); }
    const T *data() const { return items_.data(); }

    friend bool operator==(const IndexedArray &a, const IndexedArray &b) { return a.items_ == b.items_; }

private:
    static std::size_t slot(int i)
    {
        if (i < Lo || i > Hi) [[unlikely]]
            OutOfRange(i);
        return std::size_t(i - Lo);
    }
    // Kept out of line, so that the check above costs a comparison where the array is used.
    [[noreturn, gnu::noinline, gnu::cold]] static void OutOfRange(int i)
    {
        throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) + " to " +
                                std::to_string(Hi));
    }

    std::array<T, Count> items_;
};
