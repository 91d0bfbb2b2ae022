#pragma once
// The records of the data files and their byte codecs.
//
// Every file is a run of fixed-length slots with no header; record n lies at (n - 1) x length.
// Integers are 16-bit, Longs 32-bit, Singles IEEE 754 binary32, dates OLE Automation dates
// (binary64 days since 30 December 1899), all little-endian; text fields are Windows-1252
// bytes. A tagged field is a 16-bit type code followed by a value whose length the code
// gives (0 empty: none, 2 Integer: 2 bytes, 7 date: 8 bytes); the fields after it start
// right after its value, so an unusual code shifts them.
//
// Reserved fields and the unused bytes at the end of a slot are kept as read and written
// back unchanged; in a new record they are zero.

#include "model/fixed_text.h"
#include "model/indexed_array.h"
#include "model/tagged_value.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int kCourseRecordLength = 627;
inline constexpr int kGolferRecordLength = 51;
inline constexpr int kRangeRecordLength = 26;
inline constexpr int kOwnerSettingsRecordLength = 14;
inline constexpr int kRoundRecordLength = 991;
inline constexpr int kHoleNoteRecordLength = 144;

// A round without a handicap differential stores this differential.
inline constexpr float kNoDifferential = 5000.0f;

// Sex codes of the golfer and settings records.
inline constexpr int16_t kSexUnknown = 0;
inline constexpr int16_t kSexMale = 2;
inline constexpr int16_t kSexFemale = 3;

// Records whose slot ends in bytes no field uses keep the last kSlotTailBytes bytes of the slot
// as read. That is every byte a field can leave unused whatever code its tagged field holds
// (with code 0 the fields end 14 bytes before the slot's end in all three such records).
// The encoder lays these bytes down first and the fields over them.
inline constexpr int kSlotTailBytes = 14;
using SlotTail = std::array<uint8_t, kSlotTailBytes>;

struct CourseRecord {
    FixedText<25> Name;      // sort key of the course file
    FixedText<22> PhoneMain; // as typed in the mask "(###)###-#### Ext.#####"
    FixedText<22> PhoneTeeOff;
    FixedText<22> PhoneOther;
    FixedText<255> Notes;
    FixedText<30> Address;
    FixedText<30> City; // city and state
    FixedText<10> Zip;
    FixedText<15> Country;
    float Fee = 0;
    IndexedArray<int16_t, 1, 19> Par; // by hole grid index; 10 is the Out position
    IndexedArray<int16_t, 1, 19> Yards;
    IndexedArray<int16_t, 1, 19> HoleHandicap; // stroke index
    float Slope = 0;
    float Rating = 0;
    int16_t TotalPar = 0;
    int16_t TotalYards = 0;
    int16_t Reserved1 = 0;
    int16_t HoleCount = 0; // holes with a par (9 or 18)
    std::array<uint8_t, 12> Reserved2{};
    FixedText<50> Reserved3;

    friend bool operator==(const CourseRecord &, const CourseRecord &) = default;
};

struct GolferRecord {
    FixedText<25> Name; // sort key of the golfer file
    int16_t Number = 0; // names the golfer's files
    int16_t HandicapEnabled = 0;
    TaggedValue SexCode = TaggedValue::Integer(0); // 2 male, 3 female; stored as code 2 and an Integer
    int16_t HolesMode = 0;                         // 18 or 9
    float EnteredIndex = 0;                        // negative = plus index
    SlotTail Unused{};
};

struct RangeRecord {
    TaggedValue Date = TaggedValue::Date(0); // stored as code 7 and a date; sort key
    int16_t Drives = 0;
    int16_t Irons = 0;
    int16_t Total = 0;
    float Cost = 0;
    SlotTail Unused{};
};

struct OwnerSettingsRecord {
    int16_t HandicapEnabled = 0;
    int16_t HideTips = 0; // 1 = no Tips and Trivia at start-up
    int16_t SexCode = 0;  // 0 not yet asked, 2 male, 3 female
    int16_t Reserved1 = 0;
    float EnteredIndex = 0; // negative = plus index
    int16_t HolesMode = 0;  // 18 or 9; 0 not yet asked
};

struct RoundRecord {
    int16_t Id = 0;
    float Differential = 0; // kNoDifferential = none
    FixedText<25> CourseName;
    float Fee = 0;
    IndexedArray<int16_t, 1, 19> Par;
    IndexedArray<int16_t, 1, 19> Yards;
    IndexedArray<int16_t, 0, 19> Strokes;
    IndexedArray<int16_t, 0, 19> Srp; // element k holds grid index k + 1
    IndexedArray<int16_t, 0, 19> Putts;
    IndexedArray<int16_t, 0, 19> FairwayHit;
    float FairwayPercent = 0;
    float IndexAtRound = 0;
    float CourseHandicap = 0;
    float Slope = 0;
    float Rating = 0;
    int16_t Reserved1 = 0;
    int16_t TotalYards = 0;
    FixedText<300> Notes;
    int16_t TotalStrokes = 0;
    int16_t TotalSrp = 0;
    TaggedValue Date = TaggedValue::Date(0); // stored as code 7 and a date; sort key
    IndexedArray<int16_t, -20, 20> ScoreTypeCounts;
    float PuttsPerHole = 0;
    int16_t HolesInOne = 0;
    IndexedArray<int16_t, 1, 19> HoleHandicap;
    int16_t CourseHoles = 0;
    int16_t HolesPlayed = 0;
    IndexedArray<int16_t, 0, 19> GreenInRegulation;
    IndexedArray<int16_t, 0, 19> Sand; // 0 none, 1 bunker shot, 2 bunker shot and sand save
    IndexedArray<int16_t, 0, 19> Penalties;
    float Tournament = 0; // 1 = tournament round
    float GreensPercent = 0;
    float SandShots = 0;
    float SandSaves = 0;
    FixedText<50> Reserved2;
    FixedText<50> Reserved3;
    int16_t Reserved4 = 0;
    int16_t Reserved5 = 0;
    int16_t TotalPenalties = 0;
    float CourseAverageSrp = 0;
    SlotTail Unused{};
};

struct HoleNoteRecord {
    int16_t RoundId = 0;   // Id of its round; 0 in memory marks a note about to be dropped
    int16_t GridIndex = 0; // 1-9 or 11-19
    FixedText<140> Text;
};

// Decoders read one slot. They fail (false, the record untouched) when the slot is shorter
// than the record length or a tagged field holds a code other than 0, 2 or 7.
bool Decode(std::span<const uint8_t> slot, CourseRecord &out);
bool Decode(std::span<const uint8_t> slot, GolferRecord &out);
bool Decode(std::span<const uint8_t> slot, RangeRecord &out);
bool Decode(std::span<const uint8_t> slot, OwnerSettingsRecord &out);
bool Decode(std::span<const uint8_t> slot, RoundRecord &out);
bool Decode(std::span<const uint8_t> slot, HoleNoteRecord &out);

// True when Decode would read the slot (a cheap check of its length and tag codes): a file can be
// checked whole before any record of it is stored. Defined for the six records.
template <typename R>
bool SlotDecodable(std::span<const uint8_t> slot);

// True when the loaders take the slot: it decodes (SlotDecodable), and a round's date is a date item
// (code 7) holding a whole day from 1 January 100 to 31 December 9999 (IsWholeOleDay). The program writes
// nothing else there; a round dated NaN, infinite, out of that range or of another type is a damaged
// record, which no window could place among the rounds.
template <typename R>
bool DecodedSlotLoadable(std::span<const uint8_t> /*slot*/)
{
    return true;
}
// The part of SlotLoadable after SlotDecodable, for a slot known to decode.
template <>
bool DecodedSlotLoadable<RoundRecord>(std::span<const uint8_t> slot);
template <typename R>
bool SlotLoadable(std::span<const uint8_t> slot)
{
    return SlotDecodable<R>(slot) && DecodedSlotLoadable<R>(slot);
}

// Encoders write exactly one record length of bytes into slot (which must be at least that
// long). A tagged field is written with the code of the value it holds: empty as 0, an Integer
// as 2, a date as 7; any other number or text is written with the field's usual code
// (2 for the sex code, 7 for dates), converted.
void Encode(const CourseRecord &rec, std::span<uint8_t> slot);
void Encode(const GolferRecord &rec, std::span<uint8_t> slot);
void Encode(const RangeRecord &rec, std::span<uint8_t> slot);
void Encode(const OwnerSettingsRecord &rec, std::span<uint8_t> slot);
void Encode(const RoundRecord &rec, std::span<uint8_t> slot);
void Encode(const HoleNoteRecord &rec, std::span<uint8_t> slot);

template <typename R>
inline constexpr int RecordLength = 0;
template <>
inline constexpr int RecordLength<CourseRecord> = kCourseRecordLength;
template <>
inline constexpr int RecordLength<GolferRecord> = kGolferRecordLength;
template <>
inline constexpr int RecordLength<RangeRecord> = kRangeRecordLength;
template <>
inline constexpr int RecordLength<OwnerSettingsRecord> = kOwnerSettingsRecordLength;
template <>
inline constexpr int RecordLength<RoundRecord> = kRoundRecordLength;
template <>
inline constexpr int RecordLength<HoleNoteRecord> = kHoleNoteRecordLength;

// One record as a slot of bytes.
template <typename R>
std::vector<uint8_t> EncodeRecord(const R &rec)
{
    std::vector<uint8_t> bytes(RecordLength<R>);
    Encode(rec, bytes);
    return bytes;
}
