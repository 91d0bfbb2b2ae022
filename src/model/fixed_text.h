#pragma once
// A text field of a fixed number of characters, held as the raw Windows-1252 bytes of the file.

#include "model/win1252.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t Size = N;

    // A field that was never given a value holds N zero bytes.
    FixedText() : bytes_{} {}
    // Not explicit: assigning a text is the common use.
    FixedText(const QString &text) { set(text); }

    // The text as stored, trailing blanks included. A zero byte ends the text, as it
    // ends a text shown in a window, so a field that was never set gives "".
    QString str() const
    {
        const auto end = std::find(bytes_.begin(), bytes_.end(), uint8_t(0));
        return win1252::Decode(bytes_.data(), std::size_t(end - bytes_.begin()));
    }

    // Stores a text: a shorter one is padded with blanks, a longer one cut to N characters,
    // characters the code page lacks become '?'.
    void set(const QString &text)
    {
        const QByteArray enc = win1252::Encode(text);
        const std::size_t n = std::min<std::size_t>(N, std::size_t(enc.size()));
        std::copy_n(reinterpret_cast<const uint8_t *>(enc.constData()), n, bytes_.begin());
        std::fill(bytes_.begin() + n, bytes_.end(), uint8_t(' '));
    }

    FixedText &operator=(const QString &text)
    {
        set(text);
        return *this;
    }

    // True while the field holds the N zero bytes of a value never set.
    bool neverSet() const
    {
        return std::all_of(bytes_.begin(), bytes_.end(), [](uint8_t b) { return b == 0; });
    }

    std::array<uint8_t, N> &bytes() { return bytes_; }
    const std::array<uint8_t, N> &bytes() const { return bytes_; }

    friend bool operator==(const FixedText &a, const FixedText &b) { return a.bytes_ == b.bytes_; }

private:
    std::array<uint8_t, N> bytes_;
};
