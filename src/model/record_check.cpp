/*
 * Recognises data files by name, finds them in a folder whatever their case, and checks their
 * records without storing any of them. The name tests yield a DataFileKind, and the switches turn
 * that kind into a record length, a record limit, a temporary name or a record type. CheckDataFile
 * opens a path and passes the descriptor to CheckOpenDataFile, which tests the size first and then
 * reads piece by piece, sending each piece through PieceDecodable to SlotsDecodable. The first
 * failure ends a check, and DataFileCheck carries the outcome back.
 */
#include "model/record_check.h"

#include "model/data_file_names.h"
#include "model/file_calls.h"
#include "model/records.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DataFileKind DataFileKindOf(const QString &fileName)
{
    const QString name = fileName.toLower();
    if (name == kSettingsFileName.toLower())
        return DataFileKind::Settings;
    if (name == kCourseFileName.toLower())
        return DataFileKind::Courses;
    if (name == kGolferFileName.toLower())
        return DataFileKind::Golfers;
    // The digits required after r and ra keep rounds and range visits apart: "r12.dat" matches
    // only the first pattern and "ra12.dat" only the last. The anchors make "round2.dat", a
    // lower-cased temporary name, fall through to Other.
    static const QRegularExpression round(QStringLiteral("^(round|r\\d+)\\.dat$"));
    static const QRegularExpression note(QStringLiteral("^(note|n\\d+)\\.dat$"));
    static const QRegularExpression range(QStringLiteral("^(range|ra\\d+)\\.dat$"));
    if (round.match(name).hasMatch())
        return DataFileKind::Rounds;
    if (note.match(name).hasMatch())
        return DataFileKind::HoleNotes;
    if (range.match(name).hasMatch())
        return DataFileKind::RangeVisits;
    return DataFileKind::Other;
}

FoundName FindFileInFolder(const QString &folder, const QString &fileName, FileCalls &calls)
{
    FoundName found;
    struct stat st {};
    // Lstat looks at the entry itself, so a symbolic link counts as found even when it points to
    // nothing.
    if (calls.Lstat(QFile::encodeName(folder + QLatin1Char('/') + fileName).constData(), &st) == 0) {
        found.name = fileName;
        return found;
    }
    if (errno != ENOENT) {
        found.failure = CannotBeRead(fileName, SystemErrorText(errno));
        return found;
    }
    const QStringList entries = FolderEntries(folder, found.failure);
    if (!found.failure.isEmpty())
        return found;
    // Keeping the smallest match makes the choice independent of the listing order: for
    // "Course.dat", "COURSE.dat" wins over "course.dat" because capitals sort first.
    for (const QString &entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0 && (found.name.isEmpty() || entry < found.name))
            found.name = entry;
    return found;
}

QString TooManyRecordsText(DataFileKind kind)
{
    return kind == DataFileKind::Golfers ? QStringLiteral("holds more than %1 golfers").arg(kMaxGolfers)
                                         : QStringLiteral("holds more than %1 records").arg(RecordLimitOf(kind));
}

int RecordLengthOf(DataFileKind kind)
{
    switch (kind) {
    case DataFileKind::Settings:
        return kOwnerSettingsRecordLength;
    case DataFileKind::Courses:
        return kCourseRecordLength;
    case DataFileKind::Golfers:
        return kGolferRecordLength;
    case DataFileKind::Rounds:
        return kRoundRecordLength;
    case DataFileKind::HoleNotes:
        return kHoleNoteRecordLength;
    case DataFileKind::RangeVisits:
        return kRangeRecordLength;
    case DataFileKind::Other:
        break;
    }
    // Callers divide by this length, so they must test for 0 first.
    return 0;
}

int RecordLimitOf(DataFileKind kind)
{
    switch (kind) {
    case DataFileKind::Settings:
        return INT_MAX; // only the first record is read
    case DataFileKind::Courses:
        return kMaxCourses;
    case DataFileKind::Golfers:
        return kMaxGolfers;
    case DataFileKind::Rounds:
        return kMaxRounds;
    case DataFileKind::HoleNotes:
        return kMaxHoleNotes;
    case DataFileKind::RangeVisits:
        return kMaxRangeVisits;
    case DataFileKind::Other:
        break;
    }
    return 0;
}

bool IsNamedTemporaryFile(const QString &fileName)
{
    for (const QString &temporary :
         {kCourseTempFileName, kGolferTempFileName, kRoundTempFileName, kNoteTempFileName, kRangeTempFileName})
        if (fileName.compare(temporary, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsWriterTemporaryFile(const QString &fileName)
{
    return IsNamedTemporaryFile(fileName) ||
           (fileName.startsWith(QLatin1Char('.')) && fileName.endsWith(QLatin1String(".new"), Qt::CaseInsensitive));
}

bool IsCopiedDataFileName(const QString &fileName)
{
    // The last test is needed for the named temporary files, which also end in .dat; names ending
    // in .new already fail the first one.
    return fileName.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && !fileName.startsWith(QLatin1Char('.')) &&
           !IsWriterTemporaryFile(fileName);
}

QString NamedTemporaryFileOf(DataFileKind kind)
{
    switch (kind) {
    case DataFileKind::Courses:
        return kCourseTempFileName;
    case DataFileKind::Golfers:
        return kGolferTempFileName;
    case DataFileKind::Rounds:
        return kRoundTempFileName;
    case DataFileKind::HoleNotes:
        return kNoteTempFileName;
    case DataFileKind::RangeVisits:
        return kRangeTempFileName;
    case DataFileKind::Settings:
    case DataFileKind::Other:
        break;
    }
    // CommitRecordFiles accepts an empty temporary name: NameFile then makes one from the data
    // file's name.
    return {};
}

namespace {

// Tests the slots in order and stops at the first one refused; bad is written only then. The
// slot's index in the piece is added to firstRecord: with firstRecord 263, a refusal at offset 2 *
// L gives record 265. Bytes after the last whole slot are not looked at.
template <typename R>
bool SlotsDecodable(std::span<const uint8_t> bytes, int firstRecord, int &bad)
{
    constexpr std::size_t L = RecordLength<R>;
    for (std::size_t off = 0; off + L <= bytes.size(); off += L) {
        if (!SlotLoadable<R>(bytes.subspan(off, L))) {
            bad = firstRecord + int(off / L);
            return false;
        }
    }
    return true;
}

// Turns the kind, known only at run time, into the record type that SlotsDecodable needs at
// compile time.
bool PieceDecodable(DataFileKind kind, std::span<const uint8_t> bytes, int firstRecord, int &bad)
{
    switch (kind) {
    case DataFileKind::Settings:
        return SlotsDecodable<OwnerSettingsRecord>(bytes, firstRecord, bad);
    case DataFileKind::Courses:
        return SlotsDecodable<CourseRecord>(bytes, firstRecord, bad);
    case DataFileKind::Golfers:
        return SlotsDecodable<GolferRecord>(bytes, firstRecord, bad);
    case DataFileKind::Rounds:
        return SlotsDecodable<RoundRecord>(bytes, firstRecord, bad);
    case DataFileKind::HoleNotes:
        return SlotsDecodable<HoleNoteRecord>(bytes, firstRecord, bad);
    case DataFileKind::RangeVisits:
        return SlotsDecodable<RangeRecord>(bytes, firstRecord, bad);
    case DataFileKind::Other:
        break;
    }
    return true;
}

DataFileCheck CannotRead(const QString &reason)
{
    DataFileCheck check;
    check.problem = DataFileProblem::CannotRead;
    check.reason = reason;
    return check;
}

} // namespace

DataFileCheck CheckDataFile(const QString &path, DataFileKind kind, FileCalls &calls)
{
    // Must come before the remainder below, which would otherwise divide by 0.
    if (RecordLengthOf(kind) == 0)
        return CannotRead(QStringLiteral("not a data file"));
    // Not blocking: a pipe named like a data file is refused, not waited on.
    const UniqueFd fd(calls.Open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0), &calls);
    if (!fd.Valid())
        return CannotRead(SystemErrorText(errno));
    struct stat st {};
    if (calls.Fstat(fd.Get(), &st) != 0)
        return CannotRead(SystemErrorText(errno));
    // The open follows symbolic links, so this judges the file a link leads to: a link to a
    // regular file is accepted.
    if (!S_ISREG(st.st_mode))
        return CannotRead(kNotARegularFile);
    const std::size_t size = std::size_t(st.st_size);
    // Drops the short final slot, which CheckOpenDataFile would refuse: with records of 100 bytes,
    // a file of 250 is checked as 200.
    return CheckOpenDataFile(fd.Get(), size - size % std::size_t(RecordLengthOf(kind)), kind, calls);
}

DataFileCheck CheckOpenDataFile(int fd, std::size_t size, DataFileKind kind, FileCalls &calls)
{
    const int length = RecordLengthOf(kind);
    if (length == 0)
        return CannotRead(QStringLiteral("not a data file"));
    DataFileCheck check;
    if (size % std::size_t(length) != 0) {
        check.problem = DataFileProblem::NotWholeRecords;
        return check;
    }
    // Tested before anything is read, so an overlong file costs no reading; it also keeps the
    // record numbers worked out below within an int.
    if (size / std::size_t(length) > std::size_t(RecordLimitOf(kind))) {
        check.problem = DataFileProblem::TooManyRecords;
        return check;
    }
    // The largest whole number of records within 256 KiB: for a length of 1000, 262 records or
    // 262000 bytes. No record is then split between two pieces. A record longer than 256 KiB would
    // make this 0, and the loop below would never advance.
    const std::size_t piece = ((std::size_t(1) << 18) / std::size_t(length)) * std::size_t(length);
    // A small file gets a buffer of just its own size. For size 0 the loop is skipped and the
    // check succeeds, so an empty file is accepted.
    std::vector<uint8_t> buffer(std::min(piece, std::max<std::size_t>(size, 1)));
    std::size_t done = 0;
    while (done < size) {
        const std::size_t want = std::min(buffer.size(), size - done);
        std::size_t got = 0;
        // A read may return fewer bytes than asked for, so the piece is filled completely before
        // it is decoded; otherwise a record could be tested half read.
        while (got < want) {
            const ssize_t n = calls.Pread(fd, buffer.data() + got, want - got, off_t(done + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return CannotRead(SystemErrorText(errno));
            // The end came before size bytes were read. Without this return the loop would ask for
            // the same bytes forever.
            if (n == 0)
                return CannotRead(QStringLiteral("the file became shorter while it was read"));
            got += std::size_t(n);
        }
        // done counts the bytes of earlier pieces, so the second piece of 1000-byte records starts
        // at 262000 / 1000 + 1 = record 263.
        if (!PieceDecodable(kind, std::span<const uint8_t>(buffer.data(), got), int(done / std::size_t(length)) + 1,
                            check.record)) {
            check.problem = DataFileProblem::BadRecord;
            return check;
        }
        done += got;
    }
    return check;
}
