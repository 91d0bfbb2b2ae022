#include "model/records.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

// Reads fields one after the other from a slot, little-endian.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> slot) : p_(slot.data()), end_(slot.data() + slot.size()) {}

    bool ok() const { return ok_; }

    int16_t i16()
    {
        const uint8_t *b = take(2);
        return b ? int16_t(uint16_t(b[0] | (b[1] << 8))) : 0;
    }
    uint32_t u32()
    {
        const uint8_t *b = take(4);
        return b ? uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24) : 0;
    }
    float f32() { return std::bit_cast<float>(u32()); }
    double f64()
    {
        const uint64_t lo = u32();
        const uint64_t hi = u32();
        return std::bit_cast<double>(lo | (hi << 32));
    }
    template <std::size_t N> void text(FixedText<N> &t) { bytes(t.bytes().data(), N); }
    template <int Lo, int Hi> void ints(IndexedArray<int16_t, Lo, Hi> &a)
    {
        if constexpr (kLittleEndianHost) {
            bytes(reinterpret_cast<uint8_t *>(a.data()), 2 * a.Count); // the file's order already
        } else {
            for (int16_t &v : a)
                v = i16();
        }
    }
    void bytes(uint8_t *dst, std::size_t n)
    {
        if (const uint8_t *b = take(n))
            std::memcpy(dst, b, n);
    }
    TaggedValue tagged()
    {
        const int16_t code = i16();
        switch (code) {
        case 0:
            return TaggedValue();
        case 2:
            return TaggedValue::Integer(i16());
        case 7:
            return TaggedValue::Date(f64());
        default:
            ok_ = false;
            return TaggedValue();
        }
    }

private:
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

    const uint8_t *p_;
    const uint8_t *end_;
    bool ok_ = true;
};

// Writes fields one after the other into a slot, little-endian.
class Writer {
public:
    explicit Writer(uint8_t *p) : p_(p) {}

    void i16(int16_t v)
    {
        const auto u = uint16_t(v);
        p_[0] = uint8_t(u);
        p_[1] = uint8_t(u >> 8);
        p_ += 2;
    }
    void u32(uint32_t u)
    {
        p_[0] = uint8_t(u);
        p_[1] = uint8_t(u >> 8);
        p_[2] = uint8_t(u >> 16);
        p_[3] = uint8_t(u >> 24);
        p_ += 4;
    }
    void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
    void f64(double v)
    {
        const auto u = std::bit_cast<uint64_t>(v);
        u32(uint32_t(u));
        u32(uint32_t(u >> 32));
    }
    template <std::size_t N> void text(const FixedText<N> &t) { bytes(t.bytes().data(), N); }
    template <int Lo, int Hi> void ints(const IndexedArray<int16_t, Lo, Hi> &a)
    {
        if constexpr (kLittleEndianHost) {
            bytes(reinterpret_cast<const uint8_t *>(a.data()), 2 * a.Count);
        } else {
            for (int16_t v : a)
                i16(v);
        }
    }
    void bytes(const uint8_t *src, std::size_t n)
    {
        std::memcpy(p_, src, n);
        p_ += n;
    }
    // usualCode: the code the field holds when the value is neither empty, an Integer nor a date.
    void tagged(const TaggedValue &v, int16_t usualCode)
    {
        int16_t code = usualCode;
        if (v.isEmpty())
            code = 0;
        else if (v.type() == TaggedValue::Type::Integer)
            code = 2;
        else if (v.isDate())
            code = 7;
        i16(code);
        if (code == 2)
            i16(int16_t(std::clamp<int32_t>(v.toInt(), INT16_MIN, INT16_MAX)));
        else if (code == 7)
            f64(v.toDouble());
    }

private:
    uint8_t *p_;
};

// Lays down the kept tail of a slot before the fields are written over the slot.
void putTail(const SlotTail &tail, std::span<uint8_t> slot, int length)
{
    std::memcpy(slot.data() + length - kSlotTailBytes, tail.data(), kSlotTailBytes);
}

void getTail(std::span<const uint8_t> slot, int length, SlotTail &tail)
{
    std::memcpy(tail.data(), slot.data() + length - kSlotTailBytes, kSlotTailBytes);
}

} // namespace

bool Decode(std::span<const uint8_t> slot, CourseRecord &out)
{
    if (slot.size() < std::size_t(kCourseRecordLength))
        return false;
    CourseRecord r;
    Reader in(slot);
    in.text(r.Name);
    in.text(r.PhoneMain);
    in.text(r.PhoneTeeOff);
    in.text(r.PhoneOther);
    in.text(r.Notes);
    in.text(r.Address);
    in.text(r.City);
    in.text(r.Zip);
    in.text(r.Country);
    r.Fee = in.f32();
    in.ints(r.Par);
    in.ints(r.Yards);
    in.ints(r.HoleHandicap);
    r.Slope = in.f32();
    r.Rating = in.f32();
    r.TotalPar = in.i16();
    r.TotalYards = in.i16();
    r.Reserved1 = in.i16();
    r.HoleCount = in.i16();
    in.bytes(r.Reserved2.data(), r.Reserved2.size());
    in.text(r.Reserved3);
    if (!in.ok())
        return false;
    out = std::move(r);
    return true;
}

void Encode(const CourseRecord &r, std::span<uint8_t> slot)
{
    Writer w(slot.data());
    w.text(r.Name);
    w.text(r.PhoneMain);
    w.text(r.PhoneTeeOff);
    w.text(r.PhoneOther);
    w.text(r.Notes);
    w.text(r.Address);
    w.text(r.City);
    w.text(r.Zip);
    w.text(r.Country);
    w.f32(r.Fee);
    w.ints(r.Par);
    w.ints(r.Yards);
    w.ints(r.HoleHandicap);
    w.f32(r.Slope);
    w.f32(r.Rating);
    w.i16(r.TotalPar);
    w.i16(r.TotalYards);
    w.i16(r.Reserved1);
    w.i16(r.HoleCount);
    w.bytes(r.Reserved2.data(), r.Reserved2.size());
    w.text(r.Reserved3);
}

bool Decode(std::span<const uint8_t> slot, GolferRecord &out)
{
    if (slot.size() < std::size_t(kGolferRecordLength))
        return false;
    GolferRecord r;
    Reader in(slot.first(kGolferRecordLength));
    in.text(r.Name);
    r.Number = in.i16();
    r.HandicapEnabled = in.i16();
    r.SexCode = in.tagged();
    r.HolesMode = in.i16();
    r.EnteredIndex = in.f32();
    if (!in.ok())
        return false;
    getTail(slot, kGolferRecordLength, r.Unused);
    out = std::move(r);
    return true;
}

void Encode(const GolferRecord &r, std::span<uint8_t> slot)
{
    std::memset(slot.data(), 0, kGolferRecordLength);
    putTail(r.Unused, slot, kGolferRecordLength);
    Writer w(slot.data());
    w.text(r.Name);
    w.i16(r.Number);
    w.i16(r.HandicapEnabled);
    w.tagged(r.SexCode, 2);
    w.i16(r.HolesMode);
    w.f32(r.EnteredIndex);
}

bool Decode(std::span<const uint8_t> slot, RangeRecord &out)
{
    if (slot.size() < std::size_t(kRangeRecordLength))
        return false;
    RangeRecord r;
    Reader in(slot.first(kRangeRecordLength));
    r.Date = in.tagged();
    r.Drives = in.i16();
    r.Irons = in.i16();
    r.Total = in.i16();
    r.Cost = in.f32();
    if (!in.ok())
        return false;
    getTail(slot, kRangeRecordLength, r.Unused);
    out = std::move(r);
    return true;
}

void Encode(const RangeRecord &r, std::span<uint8_t> slot)
{
    std::memset(slot.data(), 0, kRangeRecordLength);
    putTail(r.Unused, slot, kRangeRecordLength);
    Writer w(slot.data());
    w.tagged(r.Date, 7);
    w.i16(r.Drives);
    w.i16(r.Irons);
    w.i16(r.Total);
    w.f32(r.Cost);
}

bool Decode(std::span<const uint8_t> slot, OwnerSettingsRecord &out)
{
    if (slot.size() < std::size_t(kOwnerSettingsRecordLength))
        return false;
    Reader in(slot);
    OwnerSettingsRecord r;
    r.HandicapEnabled = in.i16();
    r.HideTips = in.i16();
    r.SexCode = in.i16();
    r.Reserved1 = in.i16();
    r.EnteredIndex = in.f32();
    r.HolesMode = in.i16();
    out = r;
    return true;
}

void Encode(const OwnerSettingsRecord &r, std::span<uint8_t> slot)
{
    Writer w(slot.data());
    w.i16(r.HandicapEnabled);
    w.i16(r.HideTips);
    w.i16(r.SexCode);
    w.i16(r.Reserved1);
    w.f32(r.EnteredIndex);
    w.i16(r.HolesMode);
}

bool Decode(std::span<const uint8_t> slot, RoundRecord &out)
{
    if (slot.size() < std::size_t(kRoundRecordLength))
        return false;
    // Decoded in place: a round is large and the loaders decode tens of thousands of them.
    // The one field that can fail is checked before anything is touched.
    Reader in(slot.first(kRoundRecordLength));
    RoundRecord &r = out;
    if (!SlotDecodable<RoundRecord>(slot))
        return false;
    r.Id = in.i16();
    r.Differential = in.f32();
    in.text(r.CourseName);
    r.Fee = in.f32();
    in.ints(r.Par);
    in.ints(r.Yards);
    in.ints(r.Strokes);
    in.ints(r.Srp);
    in.ints(r.Putts);
    in.ints(r.FairwayHit);
    r.FairwayPercent = in.f32();
    r.IndexAtRound = in.f32();
    r.CourseHandicap = in.f32();
    r.Slope = in.f32();
    r.Rating = in.f32();
    r.Reserved1 = in.i16();
    r.TotalYards = in.i16();
    in.text(r.Notes);
    r.TotalStrokes = in.i16();
    r.TotalSrp = in.i16();
    r.Date = in.tagged();
    in.ints(r.ScoreTypeCounts);
    r.PuttsPerHole = in.f32();
    r.HolesInOne = in.i16();
    in.ints(r.HoleHandicap);
    r.CourseHoles = in.i16();
    r.HolesPlayed = in.i16();
    in.ints(r.GreenInRegulation);
    in.ints(r.Sand);
    in.ints(r.Penalties);
    r.Tournament = in.f32();
    r.GreensPercent = in.f32();
    r.SandShots = in.f32();
    r.SandSaves = in.f32();
    in.text(r.Reserved2);
    in.text(r.Reserved3);
    r.Reserved4 = in.i16();
    r.Reserved5 = in.i16();
    r.TotalPenalties = in.i16();
    r.CourseAverageSrp = in.f32();
    getTail(slot, kRoundRecordLength, r.Unused);
    return in.ok();
}

void Encode(const RoundRecord &r, std::span<uint8_t> slot)
{
    std::memset(slot.data(), 0, kRoundRecordLength);
    putTail(r.Unused, slot, kRoundRecordLength);
    Writer w(slot.data());
    w.i16(r.Id);
    w.f32(r.Differential);
    w.text(r.CourseName);
    w.f32(r.Fee);
    w.ints(r.Par);
    w.ints(r.Yards);
    w.ints(r.Strokes);
    w.ints(r.Srp);
    w.ints(r.Putts);
    w.ints(r.FairwayHit);
    w.f32(r.FairwayPercent);
    w.f32(r.IndexAtRound);
    w.f32(r.CourseHandicap);
    w.f32(r.Slope);
    w.f32(r.Rating);
    w.i16(r.Reserved1);
    w.i16(r.TotalYards);
    w.text(r.Notes);
    w.i16(r.TotalStrokes);
    w.i16(r.TotalSrp);
    w.tagged(r.Date, 7);
    w.ints(r.ScoreTypeCounts);
    w.f32(r.PuttsPerHole);
    w.i16(r.HolesInOne);
    w.ints(r.HoleHandicap);
    w.i16(r.CourseHoles);
    w.i16(r.HolesPlayed);
    w.ints(r.GreenInRegulation);
    w.ints(r.Sand);
    w.ints(r.Penalties);
    w.f32(r.Tournament);
    w.f32(r.GreensPercent);
    w.f32(r.SandShots);
    w.f32(r.SandSaves);
    w.text(r.Reserved2);
    w.text(r.Reserved3);
    w.i16(r.Reserved4);
    w.i16(r.Reserved5);
    w.i16(r.TotalPenalties);
    w.f32(r.CourseAverageSrp);
}

bool Decode(std::span<const uint8_t> slot, HoleNoteRecord &out)
{
    if (slot.size() < std::size_t(kHoleNoteRecordLength))
        return false;
    Reader in(slot);
    out.RoundId = in.i16();
    out.GridIndex = in.i16();
    in.text(out.Text);
    return true;
}

void Encode(const HoleNoteRecord &r, std::span<uint8_t> slot)
{
    Writer w(slot.data());
    w.i16(r.RoundId);
    w.i16(r.GridIndex);
    w.text(r.Text);
}

namespace {
bool knownTagCode(const uint8_t *p)
{
    const int code = int16_t(uint16_t(p[0] | (p[1] << 8)));
    return code == 0 || code == 2 || code == 7;
}
} // namespace

template <> bool SlotDecodable<CourseRecord>(std::span<const uint8_t> slot)
{
    return slot.size() >= std::size_t(kCourseRecordLength);
}
template <> bool SlotDecodable<GolferRecord>(std::span<const uint8_t> slot)
{
    return slot.size() >= std::size_t(kGolferRecordLength) && knownTagCode(slot.data() + 29);
}
template <> bool SlotDecodable<RangeRecord>(std::span<const uint8_t> slot)
{
    return slot.size() >= std::size_t(kRangeRecordLength) && knownTagCode(slot.data());
}
template <> bool SlotDecodable<OwnerSettingsRecord>(std::span<const uint8_t> slot)
{
    return slot.size() >= std::size_t(kOwnerSettingsRecordLength);
}
template <> bool SlotDecodable<RoundRecord>(std::span<const uint8_t> slot)
{
    return slot.size() >= std::size_t(kRoundRecordLength) && knownTagCode(slot.data() + 599);
}
template <> bool SlotDecodable<HoleNoteRecord>(std::span<const uint8_t> slot)
{
    return slot.size() >= std::size_t(kHoleNoteRecordLength);
}
