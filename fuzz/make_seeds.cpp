// Writes the seed corpora of the fuzz targets into the folder named on the command line: records made
// with the program's own encoders, in files of a few records each, and a few damaged ones.
#include "fuzz_support.h"

#include <QDir>
#include <QFile>

#include <functional>

using fuzz::Bytes;

namespace {

void put(const QString &folder, const QString &name, const Bytes &bytes)
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
}

template <typename R>
void seedFiles(const QString &folder, const std::function<R(int)> &make)
{
    std::vector<R> records;
    for (int n : {0, 1, 3, 8}) {
        records.clear();
        for (int i = 1; i <= n; ++i)
            records.push_back(make(i));
        Bytes bytes = fuzz::SlotBytes(records);
        put(folder, QStringLiteral("records-%1").arg(n), bytes);
        if (n == 0)
            continue;
        Bytes partial = bytes;
        partial.resize(bytes.size() + RecordLength<R> / 2, 0x20); // a short final slot
        put(folder, QStringLiteral("records-%1-partial").arg(n), partial);
        Bytes damaged = bytes;
        damaged[bytes.size() - RecordLength<R> + RecordLength<R> / 3] ^= 0x5A;
        put(folder, QStringLiteral("records-%1-damaged").arg(n), damaged);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]);
    const QString codecs = root + QStringLiteral("/fuzz_codecs");
    for (int i = 1; i <= 3; ++i) {
        put(codecs, QStringLiteral("course-%1").arg(i), EncodeRecord(fuzz::SampleCourse(i)));
        put(codecs, QStringLiteral("golfer-%1").arg(i), EncodeRecord(fuzz::SampleGolfer(i)));
        put(codecs, QStringLiteral("round-%1").arg(i), EncodeRecord(fuzz::SampleRound(i)));
        put(codecs, QStringLiteral("range-%1").arg(i), EncodeRecord(fuzz::SampleRange(i)));
        put(codecs, QStringLiteral("note-%1").arg(i), EncodeRecord(fuzz::SampleNote(i)));
    }
    put(codecs, QStringLiteral("round-4"), EncodeRecord(fuzz::SampleRound(4))); // a date of code 0
    put(codecs, QStringLiteral("settings"), EncodeRecord(fuzz::SampleSettings()));

    put(root + QStringLiteral("/fuzz_settings"), QStringLiteral("settings"), EncodeRecord(fuzz::SampleSettings()));
    put(root + QStringLiteral("/fuzz_settings"), QStringLiteral("short"), Bytes{1, 0, 1});
    seedFiles<CourseRecord>(root + QStringLiteral("/fuzz_courses"), fuzz::SampleCourse);
    seedFiles<GolferRecord>(root + QStringLiteral("/fuzz_golfers"), fuzz::SampleGolfer);
    // Round files the loader takes: every round dated a day (SampleRound leaves some without a date, which the
    // codec reads and the loader refuses).
    seedFiles<RoundRecord>(root + QStringLiteral("/fuzz_rounds"), [](int i) {
        RoundRecord r = fuzz::SampleRound(i);
        if (!r.Date.isDate())
            r.Date = TaggedValue::Date(45000.0 + i);
        return r;
    });
    seedFiles<RangeRecord>(root + QStringLiteral("/fuzz_range"), fuzz::SampleRange);
    seedFiles<HoleNoteRecord>(root + QStringLiteral("/fuzz_notes"), fuzz::SampleNote);
    return 0;
}
