// Byte-exact codecs of the six record types, written against hand-built slots.
#include "model/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

namespace {

using Bytes = std::vector<uint8_t>;

// A slot builder: bytes are placed at given offsets of a zero-filled slot.
struct Slot {
    // The length is fixed by the constructor and none of the builders grows the vector, so an
    // offset plus its byte count must stay within the slot.
    Bytes b;
    explicit Slot(int length) : b(std::size_t(length), 0) {}
    // Returns the slot itself so that calls can be chained; a later call overwrites what an
    // earlier one put at the same offset.
    Slot &at(int off, std::initializer_list<uint8_t> bytes)
    {
        std::copy(bytes.begin(), bytes.end(), b.begin() + off);
        return *this;
    }
    Slot &text(int off, const char *latin1)
    {
        // The terminating zero is not copied, so the bytes after the text keep their earlier
        // value. Characters above 0x7F have to be given as single-byte escapes such as \xE9,
        // because the bytes go in unconverted.
        std::memcpy(b.data() + off, latin1, std::strlen(latin1));
        return *this;
    }
    Slot &fill(int off, int n, uint8_t v)
    {
        std::fill_n(b.begin() + off, n, v);
        return *this;
    }
};

template <typename R>
R decoded(const Bytes &b)
{
    R r;
    // EXPECT rather than ASSERT, since the ASSERT macros need a function returning void. After a
    // failed decode the test therefore goes on with whatever r holds.
    EXPECT_TRUE(Decode(b, r));
    return r;
}

} // namespace

TEST(FixedText, PadsCutsAndMapsCharacters)
{
    FixedText<6> t;
    // A text that was never set is held as zero bytes, not blanks, which is why a slot area left
    // at zero also decodes to neverSet().
    EXPECT_TRUE(t.neverSet());
    EXPECT_EQ(t.str(), QString());

    t.set(QStringLiteral("Pine"));
    EXPECT_EQ(t.str(), QStringLiteral("Pine  ")); // padded with blanks, kept untrimmed
    t.set(QStringLiteral("Pinehurst"));
    EXPECT_EQ(t.str(), QStringLiteral("Pinehu"));

    // Accented letters, the euro sign and typographic quotes are single bytes of the code page;
    // a character it lacks becomes '?' (one per character, surrogate pairs included).
    t.set(QString::fromUtf8("é€“ŠΩ😀"));
    const std::array<uint8_t, 6> expected{0xE9, 0x80, 0x93, 0x8A, '?', '?'};
    EXPECT_EQ(t.bytes(), expected);
    // The replacement is stored as a real question mark, so reading the text back cannot recover
    // the characters the code page lacks.
    EXPECT_EQ(t.str(), QString::fromUtf8("é€“Š??"));
}

TEST(Win1252, EveryByteSurvivesDecodeAndEncode)
{
    // The full range includes 0x00 and the five codes Windows-1252 leaves undefined (0x81, 0x8D,
    // 0x8F, 0x90, 0x9D). They too must map to something Encode can turn back, or re-encoding a
    // record would change its bytes.
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[std::size_t(i)] = uint8_t(i);
    const QByteArray back = win1252::Encode(win1252::Decode(all.data(), all.size()));
    // Stops the test on a wrong size, because the memcmp below reads 256 bytes from the result.
    ASSERT_EQ(back.size(), 256);
    EXPECT_EQ(std::memcmp(back.constData(), all.data(), 256), 0);
    // 0x80 and 0x9F are the two ends of the range in which Windows-1252 differs from Latin-1.
    EXPECT_EQ(win1252::ToUnicode(0x80), u'€');
    EXPECT_EQ(win1252::ToUnicode(0x9F), u'Ÿ');
}

TEST(IndexedArray, UsesDeclaredBoundsAndRefusesOthers)
{
    // Bounds -20 to 20 give 41 elements, stored from the lowest index up: index i lies at position
    // i + 20, so -3 is at 17 and 20 is at 40.
    IndexedArray<int16_t, -20, 20> counts;
    counts[-3] = 4;
    counts[20] = 1;
    EXPECT_EQ(*counts.begin(), 0);
    EXPECT_EQ(counts.data()[17], 4);
    EXPECT_EQ(counts.data()[40], 1);
    EXPECT_THROW(counts[21], std::out_of_range);
    EXPECT_THROW(counts[-21], std::out_of_range);
}

TEST(CourseRecord, DecodesEveryFieldAndWritesTheSameBytes)
{
    // Numbers are stored low byte first: B2 18 is 0x18B2 = 6322. The three hole columns at 435,
    // 473 and 511 have 19 two-byte cells each, and grid index i lies at the column start plus 2 *
    // (i - 1), which puts the Out cell, index 10, at + 18.
    Slot s(kCourseRecordLength);
    s.text(0, "Pine Valley              ")
        .text(25, "(609)555-0101 Ext.12  ")
        .text(91, "Caf\xE9 closes at 5")
        .text(406, "08021     ")
        .at(431, {0x00, 0x00, 0x48, 0x41}) // fee 12.5
        .at(435, {0x04, 0x00})             // par of hole 1
        .at(435 + 2 * 10, {0xFF, 0xFF})    // par at grid index 11 = -1
        .at(473 + 2 * 18, {0x90, 0x01})    // yards at grid index 19 = 400
        .at(511 + 2 * 9, {0x24, 0x00})     // the Out position of the stroke-index column
        .at(549, {0x00, 0x00, 0xE2, 0x42}) // SLOPE 113
        .at(553, {0x00, 0x00, 0x90, 0x42}) // rating 72
        .at(557, {0x48, 0x00})             // total par 72
        .at(559, {0xB2, 0x18})             // total yards 6322
        .at(561, {0xAB, 0xCD})             // reserved
        .at(563, {0x12, 0x00})             // 18 holes
        .fill(565, 12, 0x5A)
        .text(577, "reserved text");
    const auto c = decoded<CourseRecord>(s.b);
    EXPECT_EQ(c.Name.str(), QStringLiteral("Pine Valley              "));
    EXPECT_EQ(c.PhoneMain.str(), QStringLiteral("(609)555-0101 Ext.12  "));
    // The slot has nothing between the main phone at 25 and the notes at 91, so this number stays
    // all zero.
    EXPECT_TRUE(c.PhoneTeeOff.neverSet());
    EXPECT_EQ(c.Notes.str(), QString::fromUtf8("Café closes at 5"));
    EXPECT_EQ(c.Zip.str(), QStringLiteral("08021     "));
    EXPECT_FLOAT_EQ(c.Fee, 12.5f);
    EXPECT_EQ(c.Par[1], 4);
    // FF FF must be read as a signed 16-bit value; unsigned it would be 65535.
    EXPECT_EQ(c.Par[11], -1);
    EXPECT_EQ(c.Yards[19], 400);
    EXPECT_EQ(c.HoleHandicap[10], 36);
    EXPECT_FLOAT_EQ(c.Slope, 113.0f);
    EXPECT_FLOAT_EQ(c.Rating, 72.0f);
    EXPECT_EQ(c.TotalPar, 72);
    EXPECT_EQ(c.TotalYards, 6322);
    EXPECT_EQ(c.HoleCount, 18);
    EXPECT_EQ(EncodeRecord(c), s.b); // reserved fields included
}

TEST(GolferRecord, StandardSlotDecodesAndReencodes)
{
    // "Bob", number 2, handicap on, male (code 2, value 2), 18 holes, index -0.5, unused bytes set.
    Slot s(kGolferRecordLength);
    // The sex field is a two-byte code followed by its value. Code 2 has a two-byte value, so the
    // field takes bytes 29 to 32 and the holes follow at 33.
    s.text(0, "Bob                      ")
        .at(25, {0x02, 0x00})
        .at(27, {0x01, 0x00})
        .at(29, {0x02, 0x00, 0x02, 0x00})
        .at(33, {0x12, 0x00})
        .at(35, {0x00, 0x00, 0x00, 0xBF})
        .fill(39, 12, 0xEE);
    const auto g = decoded<GolferRecord>(s.b);
    EXPECT_EQ(g.Name.str().trimmed(), QStringLiteral("Bob"));
    EXPECT_EQ(g.Number, 2);
    EXPECT_EQ(g.HandicapEnabled, 1);
    EXPECT_EQ(g.SexCode, TaggedValue::Integer(2));
    EXPECT_EQ(g.HolesMode, 18);
    EXPECT_FLOAT_EQ(g.EnteredIndex, -0.5f);
    EXPECT_EQ(EncodeRecord(g), s.b);
}

TEST(GolferRecord, UnusualTagCodesShiftTheFollowingFields)
{
    struct Case {
        const char *name;
        std::initializer_list<uint8_t> sex; // code and value bytes
        TaggedValue expected;
        // Offset of the field after the tagged value: 29 + 2 for the code + the value's width.
        // Widths of 0, 2 and 8 bytes give 31, 33 and 39.
        int holesAt;
    };
    const Case cases[] = {
        {"code 0 (empty)", {0x00, 0x00}, TaggedValue(), 31},
        {"code 2 female", {0x02, 0x00, 0x03, 0x00}, TaggedValue::Integer(3), 33},
        {"code 7 (a date)", {0x07, 0x00, 0, 0, 0, 0, 0xC0, 0xA4, 0xE1, 0x40}, TaggedValue::Date(36134.0), 39},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Slot s(kGolferRecordLength);
        s.text(0, "Ann").at(25, {0x07, 0x00}).at(29, c.sex);
        s.at(c.holesAt, {0x09, 0x00}).at(c.holesAt + 2, {0x00, 0x00, 0xC8, 0x41}); // 9 holes, index 25
        // Holes (2 bytes) and index (4 bytes) come first, then the tail. The slot length is fixed,
        // so a longer value leaves fewer unused bytes.
        s.fill(c.holesAt + 6, kGolferRecordLength - c.holesAt - 6, 0x77);          // unused bytes
        const auto g = decoded<GolferRecord>(s.b);
        EXPECT_EQ(g.Number, 7);
        EXPECT_EQ(g.SexCode, c.expected);
        EXPECT_EQ(g.HolesMode, 9);
        EXPECT_FLOAT_EQ(g.EnteredIndex, 25.0f);
        EXPECT_EQ(EncodeRecord(g), s.b); // written back with the code it holds
    }
}

TEST(Records, UnknownTagCodeOrShortSlotIsAReadError)
{
    GolferRecord g;
    g.Number = 42;
    Slot golfer(kGolferRecordLength);
    golfer.at(29, {0x05, 0x00}); // a Double code: not one the files use
    EXPECT_FALSE(Decode(golfer.b, g));
    // The number lies at 25, before the bad code at 29, and is zero in the slot. Still seeing 42
    // shows that a failed decode does not leave a half-filled record behind.
    EXPECT_EQ(g.Number, 42); // left as it was

    RangeRecord r;
    // The temporary slot lives until the end of the full expression, so its bytes are still valid
    // while Decode reads them.
    EXPECT_FALSE(Decode(Slot(kRangeRecordLength).at(0, {0x08, 0x00}).b, r));
    RoundRecord round;
    round.Id = 9;
    // The slot's id is 1 and precedes the bad date code at 599, so an id still at 9 again proves
    // that nothing was stored.
    EXPECT_FALSE(Decode(Slot(kRoundRecordLength).at(0, {1, 0}).at(599, {0x03, 0x00}).b, round));
    EXPECT_EQ(round.Id, 9);

    CourseRecord c;
    // One byte too few is enough to be refused, even though the bytes present are all zero.
    EXPECT_FALSE(Decode(Bytes(kCourseRecordLength - 1), c));
    HoleNoteRecord n;
    EXPECT_FALSE(Decode(Bytes(kHoleNoteRecordLength - 1), n));
}

TEST(RangeRecord, DecodesAVisitAndKeepsUnusedBytes)
{
    // 5 Dec 1998, 50 drives, 75 irons, 125 total, cost 7.5; six unused bytes set.
    Slot s(kRangeRecordLength);
    // The date takes ten bytes, a two-byte code 7 and an eight-byte double counting days from 30
    // December 1899. The three counts follow at 10, 12 and 14.
    s.at(0, {0x07, 0x00, 0, 0, 0, 0, 0xC0, 0xA4, 0xE1, 0x40})
        .at(10, {0x32, 0x00, 0x4B, 0x00, 0x7D, 0x00})
        .at(16, {0x00, 0x00, 0xF0, 0x40})
        .at(20, {1, 2, 3, 4, 5, 6});
    const auto r = decoded<RangeRecord>(s.b);
    EXPECT_EQ(r.Date, TaggedValue::Date(36134.0));
    EXPECT_EQ(r.Drives, 50);
    EXPECT_EQ(r.Irons, 75);
    EXPECT_EQ(r.Total, 125);
    EXPECT_FLOAT_EQ(r.Cost, 7.5f);
    EXPECT_EQ(EncodeRecord(r), s.b);
}

TEST(Records, NewRecordsUseTheUsualCodesAndZeroUnusedBytes)
{
    RangeRecord visit;
    visit.Date = TaggedValue::Date(36134.0);
    Bytes expected = Slot(kRangeRecordLength).at(0, {0x07, 0x00, 0, 0, 0, 0, 0xC0, 0xA4, 0xE1, 0x40}).b;
    EXPECT_EQ(EncodeRecord(visit), expected);

    // A number that is not an Integer is written with the field's usual code.
    GolferRecord g;
    g.Name.set(QStringLiteral("Bob"));
    g.Number = 2;
    // Assigns a double, yet the slot must hold code 2 with a two-byte value. A Double code would
    // be refused by Decode when the record is read again.
    g.SexCode = 2.0;
    g.HolesMode = 18;
    expected = Slot(kGolferRecordLength)
                   .text(0, "Bob                      ")
                   .at(25, {0x02, 0x00})
                   .at(29, {0x02, 0x00, 0x02, 0x00})
                   .at(33, {0x12, 0x00})
                   .b;
    EXPECT_EQ(EncodeRecord(g), expected);

    // An empty date in a new record still gets code 7 with eight zero bytes, which keeps the later
    // fields at their usual offsets. A date decoded with code 0 is written back as code 0 instead.
    EXPECT_EQ(EncodeRecord(RoundRecord{}), Slot(kRoundRecordLength).at(599, {0x07, 0x00}).b);
}

TEST(OwnerSettingsRecord, FourteenBytesIncludingTheReservedField)
{
    // Here the sex code is a plain two-byte integer without a tag, so the offsets are fixed: four
    // two-byte fields, a four-byte float at 8 and the holes at 12.
    const Bytes b{0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x34, 0x12, 0x9A, 0x99, 0x21, 0x42, 0x09, 0x00};
    const auto s = decoded<OwnerSettingsRecord>(b);
    EXPECT_EQ(s.HandicapEnabled, 1);
    EXPECT_EQ(s.HideTips, 1);
    EXPECT_EQ(s.SexCode, kSexFemale);
    EXPECT_EQ(s.Reserved1, 0x1234);
    EXPECT_FLOAT_EQ(s.EnteredIndex, 40.4f);
    EXPECT_EQ(s.HolesMode, 9);
    EXPECT_EQ(EncodeRecord(s), b);
}

TEST(RoundRecord, FieldsLieAtTheirOffsets)
{
    // Two index rules apply. Par and HoleHandicap start at index 1, so index 19 lies at 697 + 2 *
    // 18; Strokes, Srp and Sand start at 0, so index 19 lies at 779 + 2 * 19. Score-type counts
    // start at -20: count -3 is at 609 + 2 * 17.
    Slot s(kRoundRecordLength);
    s.at(0, {0x2A, 0x00})                // id 42
        .at(2, {0x00, 0x40, 0x9C, 0x45}) // differential 5000: none
        .text(6, "Pine Valley")
        .at(35, {0x04, 0x00})              // par of hole 1
        .at(111 + 2 * 10, {0x26, 0x00})    // strokes, Out cell = 38
        .at(151 + 2 * 10, {0x01, 0x00})    // Srp element 10 = hole 10
        .at(275, {0x9A, 0x99, 0x11, 0x42}) // index at round 36.4
        .at(287, {0x00, 0x00, 0x8B, 0x42}) // rating 69.5
        .at(291, {0x11, 0x22})             // reserved
        .text(295, "Windy")
        .at(597, {0xFD, 0xFF}) // total SRP -3
        .at(599, {0x07, 0x00, 0, 0, 0, 0, 0xC0, 0xA4, 0xE1, 0x40})
        .at(609, {0x05, 0x00})             // score-type count -20
        .at(609 + 2 * 17, {0x02, 0x00})    // count -3
        .at(609 + 2 * 40, {0x01, 0x00})    // count 20
        .at(697 + 2 * 18, {0x12, 0x00})    // stroke index at grid 19
        .at(779 + 2 * 19, {0x02, 0x00})    // sand save at grid 19
        .at(859, {0x00, 0x00, 0x80, 0x3F}) // tournament
        .text(875, "old reserved text")
        .at(975, {0x01, 0x02, 0x03, 0x04})
        .at(979, {0x03, 0x00})             // penalties
        .at(981, {0x00, 0x00, 0x00, 0xBF}) // course average -0.5
        .at(985, {9, 9, 9, 9, 9, 9});      // unused end of the slot
    const auto r = decoded<RoundRecord>(s.b);
    EXPECT_EQ(r.Id, 42);
    EXPECT_EQ(r.Differential, kNoDifferential);
    EXPECT_EQ(r.CourseName.str().trimmed(), QStringLiteral("Pine Valley"));
    EXPECT_EQ(r.Par[1], 4);
    EXPECT_EQ(r.Strokes[10], 38);
    EXPECT_EQ(r.Srp[10], 1);
    EXPECT_FLOAT_EQ(r.IndexAtRound, 36.4f);
    EXPECT_FLOAT_EQ(r.Rating, 69.5f);
    EXPECT_EQ(r.Notes.str().left(5), QStringLiteral("Windy"));
    EXPECT_EQ(r.TotalSrp, -3);
    EXPECT_EQ(r.Date, TaggedValue::Date(36134.0));
    EXPECT_EQ(r.ScoreTypeCounts[-20], 5);
    EXPECT_EQ(r.ScoreTypeCounts[-3], 2);
    EXPECT_EQ(r.ScoreTypeCounts[20], 1);
    EXPECT_EQ(r.HoleHandicap[19], 18);
    EXPECT_EQ(r.Sand[19], 2);
    EXPECT_FLOAT_EQ(r.Tournament, 1.0f);
    EXPECT_EQ(r.TotalPenalties, 3);
    EXPECT_FLOAT_EQ(r.CourseAverageSrp, -0.5f);
    EXPECT_EQ(EncodeRecord(r), s.b); // reserved and unused bytes survive
}

TEST(RoundRecord, DateWithCodeZeroShiftsTheRestOfTheRecord)
{
    Slot s(kRoundRecordLength);
    // Code 0 has no value bytes, so everything behind the date moves down by eight: the counts
    // start at 601 instead of 609.
    s.at(0, {0x05, 0x00}).at(599, {0x00, 0x00}).at(601, {0x07, 0x00}); // count -20 = 7 right after the code
    // After the 82 bytes of counts come 4 + 2 bytes and the 38-byte stroke-index column, which
    // puts the course holes at 727, eight below their usual 735.
    s.at(601 + 82 + 4 + 2 + 38, {0x09, 0x00});                         // course holes
    s.at(979 - 8, {0x04, 0x00});                                       // total penalties
    // The six unused bytes of a usual slot grow by the eight the date no longer takes.
    s.fill(977, 14, 0x33);                                             // unused tail, 14 bytes now
    const auto r = decoded<RoundRecord>(s.b);
    EXPECT_TRUE(r.Date.isEmpty());
    EXPECT_EQ(r.ScoreTypeCounts[-20], 7);
    EXPECT_EQ(r.CourseHoles, 9);
    EXPECT_EQ(r.TotalPenalties, 4);
    EXPECT_EQ(EncodeRecord(r), s.b);
}

TEST(HoleNoteRecord, DecodesAndReencodes)
{
    Slot s(kHoleNoteRecordLength);
    s.at(0, {0x2A, 0x00, 0x0B, 0x00}).text(4, "Na\xEFve \x80 lost ball");
    // The text is 17 bytes long in the code page and the field 140. Blanks, not zeros, fill the
    // rest because set() pads with them, so the same slot also serves for the fresh record below.
    s.fill(4 + 17, 140 - 17, ' ');
    const auto n = decoded<HoleNoteRecord>(s.b);
    EXPECT_EQ(n.RoundId, 42);
    EXPECT_EQ(n.GridIndex, 11);
    EXPECT_EQ(n.Text.str().trimmed(), QString::fromUtf8("Naïve € lost ball"));
    EXPECT_EQ(EncodeRecord(n), s.b);

    HoleNoteRecord fresh;
    fresh.RoundId = 42;
    fresh.GridIndex = 11;
    fresh.Text.set(QString::fromUtf8("Naïve € lost ball"));
    EXPECT_EQ(EncodeRecord(fresh), s.b);
}
