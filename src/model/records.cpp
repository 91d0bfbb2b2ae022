#include "model/records.h"

#include "model/ole_date.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>
#include <type_traits>

namespace {

constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

// A position in a slot that moves on field by field, little-endian. Taking more than the slot holds
// fails: nothing more is taken and ok() is false.
class SlotCursor {
public:
    explicit SlotCursor(std::span<const uint8_t> slot) : p_(slot.data()), end_(slot.data() + slot.size()) {}

    bool ok() const { return ok_; }

protected:
    const uint8_t *take(std::size_t n)
    {
        if (!ok_ || std::size_t(end_ - p_) < n) {
            ok_ = false;
            return nullptr;
        }
        const uint8_t *b = p_;
        p_ += n;
        return b;
    }
    void fail() { ok_ = false; }
    int16_t i16()
    {
        const uint8_t *b = take(2);
        return b ? std::bit_cast<int16_t>(uint16_t(b[0] | (b[1] << 8))) : int16_t(0);
    }
    uint32_t u32()
    {
        const uint8_t *b = take(4);
        return b ? uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24) : 0;
    }
    double f64()
    {
        const uint64_t lo = u32();
        const uint64_t hi = u32();
        return std::bit_cast<double>(lo | (hi << 32));
    }

private:
    const uint8_t *p_;
    const uint8_t *end_;
    bool ok_ = true;
};

// A date item on its own: its code, then the value of a date.
class DateItem : public SlotCursor {
public:
    using SlotCursor::SlotCursor;
    int16_t code() { return i16(); }
    double value() { return f64(); }
};

// Reads the fields of a record one after the other from a slot that the Checker has walked: every field
// lies within it and every tagged field holds a known code, so nothing is checked again.
class Reader {
public:
    explicit Reader(const uint8_t *p) : p_(p) {}

    void field(int16_t &v) { v = std::bit_cast<int16_t>(u16()); }
    void field(float &v) { v = std::bit_cast<float>(u32()); }
    template <std::size_t N>
    void field(FixedText<N> &t)
    {
        bytes(t.bytes().data(), N);
    }
    template <std::size_t N>
    void field(std::array<uint8_t, N> &a)
    {
        bytes(a.data(), N);
    }
    template <int Lo, int Hi>
    void field(IndexedArray<int16_t, Lo, Hi> &a)
    {
        if constexpr (kLittleEndianHost) {
            bytes(reinterpret_cast<uint8_t *>(a.data()), 2 * a.Count); // the file's order already
        } else {
            for (int16_t &v : a)
                field(v);
        }
    }
    // A tagged field: the code, then the value the code gives (the usual code is the writer's).
    void field(TaggedValue &v, int16_t /*usualCode*/)
    {
        switch (u16()) {
        case 2:
            v = TaggedValue::Integer(std::bit_cast<int16_t>(u16()));
            break;
        case 7: {
            const uint64_t lo = u32();
            const uint64_t hi = u32();
            v = TaggedValue::Date(std::bit_cast<double>(lo | (hi << 32)));
            break;
        }
        default: // 0: the Checker lets no other code through
            v = TaggedValue();
            break;
        }
    }

private:
    uint16_t u16()
    {
        const uint8_t *b = p_;
        p_ += 2;
        return uint16_t(b[0] | (b[1] << 8));
    }
    uint32_t u32()
    {
        const uint8_t *b = p_;
        p_ += 4;
        return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    }
    void bytes(uint8_t *dst, std::size_t n)
    {
        std::memcpy(dst, p_, n);
        p_ += n;
    }

    const uint8_t *p_;
};

// Writes the fields of a record one after the other into a slot, little-endian.
class Writer {
public:
    explicit Writer(uint8_t *p) : p_(p) {}

    void field(int16_t v)
    {
        const auto u = uint16_t(v);
        p_[0] = uint8_t(u);
        p_[1] = uint8_t(u >> 8);
        p_ += 2;
    }
    void field(float v) { u32(std::bit_cast<uint32_t>(v)); }
    template <std::size_t N>
    void field(const FixedText<N> &t)
    {
        bytes(t.bytes().data(), N);
    }
    template <std::size_t N>
    void field(const std::array<uint8_t, N> &a)
    {
        bytes(a.data(), N);
    }
    template <int Lo, int Hi>
    void field(const IndexedArray<int16_t, Lo, Hi> &a)
    {
        if constexpr (kLittleEndianHost) {
            bytes(reinterpret_cast<const uint8_t *>(a.data()), 2 * a.Count);
        } else {
            for (int16_t v : a)
                field(v);
        }
    }
    // usualCode: the code the field holds when the value is neither empty, an Integer nor a date.
    void field(const TaggedValue &v, int16_t usualCode)
    {
        int16_t code = usualCode;
        if (v.isEmpty())
            code = 0;
        else if (v.type() == TaggedValue::Type::Integer)
            code = 2;
        else if (v.isDate())
            code = 7;
        field(code);
        if (code == 2)
            field(int16_t(std::clamp<int32_t>(v.toInt(), INT16_MIN, INT16_MAX)));
        else if (code == 7)
            f64(v.toDouble());
    }

private:
    void u32(uint32_t u)
    {
        p_[0] = uint8_t(u);
        p_[1] = uint8_t(u >> 8);
        p_[2] = uint8_t(u >> 16);
        p_[3] = uint8_t(u >> 24);
        p_ += 4;
    }
    void f64(double v)
    {
        const auto u = std::bit_cast<uint64_t>(v);
        u32(uint32_t(u));
        u32(uint32_t(u >> 32));
    }
    void bytes(const uint8_t *src, std::size_t n)
    {
        std::memcpy(p_, src, n);
        p_ += n;
    }

    uint8_t *p_;
};

// Walks the fields of a record over a slot without storing them: whether the slot holds every field and each
// tagged field holds a code the files use (0, 2 or 7).
class Checker : public SlotCursor {
public:
    using SlotCursor::SlotCursor;

    void field(int16_t) { take(2); }
    void field(float) { take(4); }
    template <std::size_t N>
    void field(const FixedText<N> &)
    {
        take(N);
    }
    template <std::size_t N>
    void field(const std::array<uint8_t, N> &)
    {
        take(N);
    }
    template <int Lo, int Hi>
    void field(const IndexedArray<int16_t, Lo, Hi> &a)
    {
        take(2 * a.Count);
    }
    void field(const TaggedValue &, int16_t)
    {
        switch (i16()) {
        case 0:
            break;
        case 2:
            take(2);
            break;
        case 7:
            take(8);
            break;
        default:
            fail();
            break;
        }
    }
};

// ---- The layouts ----
// Each record's fields in file order, written once: Decode reads them, Encode writes them and SlotDecodable
// walks them. R is the record or the const record, io a Reader, Writer or Checker.

template <class R, class Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

template <class Io, RecordOf<CourseRecord> R>
void Fields(Io &io, R &r)
{
    io.field(r.Name);
    io.field(r.PhoneMain);
    io.field(r.PhoneTeeOff);
    io.field(r.PhoneOther);
    io.field(r.Notes);
    io.field(r.Address);
    io.field(r.City);
    io.field(r.Zip);
    io.field(r.Country);
    io.field(r.Fee);
    io.field(r.Par);
    io.field(r.Yards);
    io.field(r.HoleHandicap);
    io.field(r.Slope);
    io.field(r.Rating);
    io.field(r.TotalPar);
    io.field(r.TotalYards);
    io.field(r.Reserved1);
    io.field(r.HoleCount);
    io.field(r.Reserved2);
    io.field(r.Reserved3);
}

template <class Io, RecordOf<GolferRecord> R>
void Fields(Io &io, R &r)
{
    io.field(r.Name);
    io.field(r.Number);
    io.field(r.HandicapEnabled);
    io.field(r.SexCode, 2);
    io.field(r.HolesMode);
    io.field(r.EnteredIndex);
}

template <class Io, RecordOf<RangeRecord> R>
void Fields(Io &io, R &r)
{
    io.field(r.Date, 7);
    io.field(r.Drives);
    io.field(r.Irons);
    io.field(r.Total);
    io.field(r.Cost);
}

template <class Io, RecordOf<OwnerSettingsRecord> R>
void Fields(Io &io, R &r)
{
    io.field(r.HandicapEnabled);
    io.field(r.HideTips);
    io.field(r.SexCode);
    io.field(r.Reserved1);
    io.field(r.EnteredIndex);
    io.field(r.HolesMode);
}

template <class Io, RecordOf<RoundRecord> R>
void Fields(Io &io, R &r)
{
    io.field(r.Id);
    io.field(r.Differential);
    io.field(r.CourseName);
    io.field(r.Fee);
    io.field(r.Par);
    io.field(r.Yards);
    io.field(r.Strokes);
    io.field(r.Srp);
    io.field(r.Putts);
    io.field(r.FairwayHit);
    io.field(r.FairwayPercent);
    io.field(r.IndexAtRound);
    io.field(r.CourseHandicap);
    io.field(r.Slope);
    io.field(r.Rating);
    io.field(r.Reserved1);
    io.field(r.TotalYards);
    io.field(r.Notes);
    io.field(r.TotalStrokes);
    io.field(r.TotalSrp);
    io.field(r.Date, 7);
    io.field(r.ScoreTypeCounts);
    io.field(r.PuttsPerHole);
    io.field(r.HolesInOne);
    io.field(r.HoleHandicap);
    io.field(r.CourseHoles);
    io.field(r.HolesPlayed);
    io.field(r.GreenInRegulation);
    io.field(r.Sand);
    io.field(r.Penalties);
    io.field(r.Tournament);
    io.field(r.GreensPercent);
    io.field(r.SandShots);
    io.field(r.SandSaves);
    io.field(r.Reserved2);
    io.field(r.Reserved3);
    io.field(r.Reserved4);
    io.field(r.Reserved5);
    io.field(r.TotalPenalties);
    io.field(r.CourseAverageSrp);
}

template <class Io, RecordOf<HoleNoteRecord> R>
void Fields(Io &io, R &r)
{
    io.field(r.RoundId);
    io.field(r.GridIndex);
    io.field(r.Text);
}

// Records whose slot ends in bytes no field uses keep them (see kSlotTailBytes).
template <class R>
constexpr bool kKeepsTail = requires(R r)
{
    r.Unused;
};

template <class R>
bool Walkable(std::span<const uint8_t> slot)
{
    if (slot.size() < std::size_t(RecordLength<R>))
        return false;
    static const R blank{};
    Checker check(slot.first(RecordLength<R>));
    Fields(check, blank);
    return check.ok();
}

// Decoded in place: the loaders decode tens of thousands of rounds. The slot is checked whole first, so a
// slot that cannot be read leaves the record as it was.
template <class R>
bool DecodeFields(std::span<const uint8_t> slot, R &out)
{
    if (!Walkable<R>(slot))
        return false;
    Reader in(slot.data()); // the walk has shown that the fields end within the record length
    Fields(in, out);
    if constexpr (kKeepsTail<R>)
        std::memcpy(out.Unused.data(), slot.data() + RecordLength<R> - kSlotTailBytes, kSlotTailBytes);
    return true;
}

// The kept tail of a slot is laid down first and the fields over it (an unusual tag code moves the fields
// into or out of those bytes); the bytes between are zero.
template <class R>
void EncodeFields(const R &r, std::span<uint8_t> slot)
{
    if constexpr (kKeepsTail<R>) {
        std::memset(slot.data(), 0, RecordLength<R>);
        std::memcpy(slot.data() + RecordLength<R> - kSlotTailBytes, r.Unused.data(), kSlotTailBytes);
    }
    Writer w(slot.data());
    Fields(w, r);
}

} // namespace

bool Decode(std::span<const uint8_t> slot, CourseRecord &out)
{
    return DecodeFields(slot, out);
}
bool Decode(std::span<const uint8_t> slot, GolferRecord &out)
{
    return DecodeFields(slot, out);
}
bool Decode(std::span<const uint8_t> slot, RangeRecord &out)
{
    return DecodeFields(slot, out);
}
bool Decode(std::span<const uint8_t> slot, OwnerSettingsRecord &out)
{
    return DecodeFields(slot, out);
}
bool Decode(std::span<const uint8_t> slot, RoundRecord &out)
{
    return DecodeFields(slot, out);
}
bool Decode(std::span<const uint8_t> slot, HoleNoteRecord &out)
{
    return DecodeFields(slot, out);
}

void Encode(const CourseRecord &rec, std::span<uint8_t> slot)
{
    EncodeFields(rec, slot);
}
void Encode(const GolferRecord &rec, std::span<uint8_t> slot)
{
    EncodeFields(rec, slot);
}
void Encode(const RangeRecord &rec, std::span<uint8_t> slot)
{
    EncodeFields(rec, slot);
}
void Encode(const OwnerSettingsRecord &rec, std::span<uint8_t> slot)
{
    EncodeFields(rec, slot);
}
void Encode(const RoundRecord &rec, std::span<uint8_t> slot)
{
    EncodeFields(rec, slot);
}
void Encode(const HoleNoteRecord &rec, std::span<uint8_t> slot)
{
    EncodeFields(rec, slot);
}

template <typename R>
bool SlotDecodable(std::span<const uint8_t> slot)
{
    return Walkable<R>(slot);
}
template bool SlotDecodable<CourseRecord>(std::span<const uint8_t> slot);
template bool SlotDecodable<GolferRecord>(std::span<const uint8_t> slot);
template bool SlotDecodable<RangeRecord>(std::span<const uint8_t> slot);
template bool SlotDecodable<OwnerSettingsRecord>(std::span<const uint8_t> slot);
template bool SlotDecodable<RoundRecord>(std::span<const uint8_t> slot);
template bool SlotDecodable<HoleNoteRecord>(std::span<const uint8_t> slot);

template <>
bool DecodedSlotLoadable<RoundRecord>(std::span<const uint8_t> slot)
{
    // The fields before the date have fixed lengths: its code always lies at the same offset.
    constexpr std::size_t kDateAt = 599;
    DateItem date(slot.subspan(kDateAt));
    return date.code() == 7 && IsWholeOleDay(date.value());
}
