#pragma once
// A growable array indexed from 1, the shape of the record tables and work lists:
// Redim gives fresh elements 1 to n, RedimPreserve keeps those that stay, UBound is the
// highest index (0 while the array has no element).

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <typename T>
class OneBasedArray {
public:
    OneBasedArray() = default;
    explicit OneBasedArray(int upper) { Redim(upper); }

    // Bounds 1 to upper with every element new; upper 0 leaves no element.
    void Redim(int upper)
    {
        items_.clear();
        items_.resize(checked(upper));
    }
    // Bounds 1 to upper, keeping the elements below both the old and the new bound.
    void RedimPreserve(int upper) { items_.resize(checked(upper)); }
    // No element at all.
    void Erase() { items_.clear(); }

    static constexpr int LBound() { return 1; }
    int UBound() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }

    // An index outside 1 to UBound is the "subscript out of range" failure: it throws, so that
    // a caller that skips failing steps can catch it; it never touches memory outside.
    T &operator[](int i) { return items_[slot(i)]; }
    const T &operator[](int i) const { return items_[slot(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // The elements 1 to UBound as a vector (element i at position i - 1).
    std::vector<T> &vec() { return items_; }
    const std::vector<T> &vec() const { return items_; }
    void swap(OneBasedArray &other) noexcept { items_.swap(other.items_); }

private:
    static std::size_t checked(int upper)
    {
        if (upper < 0)
            throw std::out_of_range("upper bound " + std::to_string(upper) + " below 0");
        return std::size_t(upper);
    }
    std::size_t slot(int i) const
    {
        if (i < 1 || i > int(items_.size())) [[unlikely]]
            OutOfRange(i, items_.size());
        return std::size_t(i - 1);
    }
    // Kept out of line, so that the check above costs a comparison where the array is used.
    [[noreturn, gnu::noinline, gnu::cold]] static void OutOfRange(int i, std::size_t size)
    {
        throw std::out_of_range("index " + std::to_string(i) + " outside 1 to " + std::to_string(size));
    }

    std::vector<T> items_;
};
