// The record codecs on any bytes: the cheap check and the decoder agree, a slot that decodes is written
// back byte for byte, and a slot that does not leaves the record as it was.
#include "fuzz_support.h"

using fuzz::Bytes;

namespace {

template <typename R>
void checkCodec(std::span<const uint8_t> data, const R &earlier)
{
    constexpr std::size_t L = RecordLength<R>;
    const Bytes before = EncodeRecord(earlier);
    R record = earlier;
    const bool decodable = data.size() >= L && SlotDecodable<R>(data.first(L));
    const bool decoded = Decode(data, record);
    FUZZ_CHECK(decoded == decodable);
    if (!decoded) {
        FUZZ_CHECK(EncodeRecord(record) == before);
        return;
    }
    const Bytes again = EncodeRecord(record);
    FUZZ_CHECK(std::equal(again.begin(), again.end(), data.begin()));
    // A record decoded from its own bytes is the same record.
    R twice;
    FUZZ_CHECK(Decode(again, twice));
    FUZZ_CHECK(EncodeRecord(twice) == again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    checkCodec(bytes, fuzz::SampleCourse(1));
    checkCodec(bytes, fuzz::SampleGolfer(1));
    checkCodec(bytes, fuzz::SampleRange(1));
    checkCodec(bytes, fuzz::SampleSettings());
    checkCodec(bytes, fuzz::SampleRound(1));
    checkCodec(bytes, fuzz::SampleNote(1));
    return 0;
}
