/*
 * Creates, converts and compares values whose type tag says which storage member holds the data.
 * Integer and Long share the 32-bit member, Double and Date share the double, and text lives in
 * its own string. The tag and the stored member must be set together, because each conversion
 * reads only the member that the tag selects.
 */
#include "model/tagged_value.h"

#include <cmath>

TaggedValue::TaggedValue(int v)
{
    // 32767 becomes an Integer and 32768 a Long; both go into the same member, so only the tag
    // differs.
    if (v >= INT16_MIN && v <= INT16_MAX) {
        type_ = Type::Integer;
    } else {
        type_ = Type::Long;
    }
    num_.i = v;
}

// Keeps the Long tag for small values too: Long(5) differs from TaggedValue(5), which is an
// Integer.
TaggedValue TaggedValue::Long(int32_t v)
{
    TaggedValue t;
    t.type_ = Type::Long;
    t.num_.i = v;
    return t;
}

TaggedValue TaggedValue::Date(double oleDate)
{
    TaggedValue t;
    t.type_ = Type::Date;
    t.num_.d = oleDate;
    return t;
}

bool TaggedValue::isNumber() const
{
    return type_ == Type::Integer || type_ == Type::Long || type_ == Type::Single || type_ == Type::Double;
}

double TaggedValue::OtherToDouble() const
{
    switch (type_) {
    case Type::Empty:
        return 0.0;
    case Type::Integer:
    case Type::Long:
        return num_.i;
    case Type::Single:
        return num_.f;
    case Type::Double:
    case Type::Date:
        return num_.d;
    case Type::Text: {
        bool ok = false;
        // The conversion uses the C locale, so "1.5" gives 1.5 but "1,5" fails and gives 0.
        const double v = text_.trimmed().toDouble(&ok);
        return ok ? v : 0.0;
    }
    }
    return 0.0;
}

// Halves are rounded through v / 2: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) =
// 4.
int32_t TaggedValue::toInt() const
{
    if (type_ == Type::Integer || type_ == Type::Long)
        return num_.i;
    const double v = toDouble();
    if (!std::isfinite(v))
        return 0;
    // Nearest, exact halves to the even neighbour.
    const double r = v - std::floor(v) == 0.5 ? 2.0 * std::round(v / 2.0) : std::round(v);
    // Clamped before the cast, since converting an out-of-range double to int32_t is undefined.
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return int32_t(r);
}

QString TaggedValue::toString() const
{
    switch (type_) {
    case Type::Empty:
        return QString();
    case Type::Integer:
    case Type::Long:
        return QString::number(num_.i);
    case Type::Single:
        // Seven digits hide the error that widening exposes: 36.4f prints as 36.4, not 36.4000015.
        return QString::number(double(num_.f), 'g', 7);
    case Type::Double:
    case Type::Date:
        return QString::number(num_.d, 'g', 15);
    case Type::Text:
        return text_;
    }
    return QString();
}

bool operator==(const TaggedValue &a, const TaggedValue &b)
{
    // No conversion between types: Integer 5 and Double 5.0 are unequal. Past this test both sides
    // use the same member.
    if (a.type_ != b.type_)
        return false;
    switch (a.type_) {
    case TaggedValue::Type::Empty:
        return true;
    case TaggedValue::Type::Integer:
    case TaggedValue::Type::Long:
        return a.num_.i == b.num_.i;
    case TaggedValue::Type::Single:
        return a.num_.f == b.num_.f;
    case TaggedValue::Type::Double:
    case TaggedValue::Type::Date:
        return a.num_.d == b.num_.d;
    case TaggedValue::Type::Text:
        return a.text_ == b.text_;
    }
    return false;
}
