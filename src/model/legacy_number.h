#pragma once
// Whole-number conversions with the rules the program's figures depend on.
//
// CInt rounds to the nearest whole number, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), and refuses results outside the 16-bit range -32768..32767.  CLng does the same for
// the 32-bit range.  A refused conversion is a failure the caller must see: the Try* forms return
// std::nullopt, the plain forms throw OverflowError (so a handler can skip the failing step and go on
// with the next one).  A value that is not a number (NaN) is refused the same way.
//
// Int is the largest whole number not above the value (Int(-2.5) = -3); Fix truncates toward zero
// (Fix(-2.5) = -2).  Both keep the value's floating-point type, as the figures they feed do.
#include <cstdint>
#include <optional>
#include <stdexcept>

class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Nearest whole number, exact halves to the even one, as a double (no range check).
double RoundHalfEven(double value);

std::optional<int16_t> TryCInt(double value);
int16_t CInt(double value); // throws OverflowError outside -32768..32767

std::optional<int32_t> TryCLng(double value);
int32_t CLng(double value); // throws OverflowError outside the 32-bit range

double Int(double value);
float Int(float value);
double Fix(double value);
float Fix(float value);

// Narrowing to a Single: the nearest 32-bit float.
inline float CSng(double value)
{
    return static_cast<float>(value);
}
