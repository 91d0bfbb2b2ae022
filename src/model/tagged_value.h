#pragma once
// A value that holds nothing, an Integer, a Long, a Single, a Double, a date or a text, and
// knows which: the variant-typed variables and record fields. The type codes are those that
// the data files store in front of a tagged field's value.

#include <QString>

#include <cstdint>

class TaggedValue {
public:
    enum class Type : int16_t {
        Empty = 0,
        Integer = 2, // signed 16-bit
        Long = 3,    // signed 32-bit
        Single = 4,
        Double = 5,
        Date = 7, // days since 30 December 1899, time of day as the fraction
        Text = 8,
    };

    TaggedValue() = default;
    // Not explicit, so that plain assignments read as in the rest of the program: gCalendarClosed = 0,
    // gHandicapIndex = 36.4, gRoundFileBase = "round". A whole number that fits 16 bits is an Integer, a larger
    // one a Long.
    TaggedValue(int v);
    TaggedValue(int16_t v) : type_(Type::Integer) { num_.i = v; }
    TaggedValue(float v) : type_(Type::Single) { num_.f = v; }
    TaggedValue(double v) : type_(Type::Double) { num_.d = v; }
    TaggedValue(const QString &v) : type_(Type::Text), text_(v) {}
    TaggedValue(const char *v) : type_(Type::Text), text_(QString::fromUtf8(v)) {}

    static TaggedValue Integer(int16_t v) { return TaggedValue(v); }
    static TaggedValue Long(int32_t v);
    static TaggedValue Single(float v) { return TaggedValue(v); }
    static TaggedValue Double(double v) { return TaggedValue(v); }
    static TaggedValue Date(double oleDate);
    static TaggedValue Text(const QString &v) { return TaggedValue(v); }

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isDate() const { return type_ == Type::Date; }
    bool isNumber() const; // Integer, Long, Single or Double

    // The value as a number: empty is 0, a date its day count, a text the number it spells
    // (blanks around it allowed) or 0.
    double toDouble() const
    {
        if (type_ == Type::Date || type_ == Type::Double)
            return num_.d; // a round's date, on every comparison of the date order
        return OtherToDouble();
    }
    // The value as a whole number: fractions rounded to the nearest, exact halves to the even one.
    int32_t toInt() const;
    // Texts as they are, empty as "", whole numbers in decimal digits, other numbers in their
    // shortest form (7 significant digits for a Single, 15 for a Double and a date's day count).
    QString toString() const;

    void clear() { *this = TaggedValue(); }

    friend bool operator==(const TaggedValue &a, const TaggedValue &b);

private:
    double OtherToDouble() const;

    Type type_ = Type::Empty;
    union {
        int32_t i;
        float f;
        double d;
    } num_{.d = 0.0};
    QString text_;
};
