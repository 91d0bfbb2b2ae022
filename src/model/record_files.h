#pragma once
// Reading and writing the record files of the data folder (gDataFolder).
//
// Names: every file is named as the program names it ("Course.dat", "r3.dat"); an existing file
// is found without regard to letter case (a folder copied from another system may spell
// "COURSE.DAT"), a new one is created with the exact name.
//
// Loaders read a whole file into the shared arrays of app_state.h. A missing file is created
// empty; the number of records is the file length divided by the record length (a short final
// slot is ignored). A file longer than its record limit allows is refused by its length, before
// anything is read; anything but a regular file (a FIFO, a device) is a file that cannot be read,
// and a file with a record that SlotLoadable refuses (a round dated no real day among them) is damaged.
// A loader decodes the file, piece by piece as it is read, into a table of its own (the one the last
// load replaced, kept for the next) and changes the shared state only when the whole file was read,
// so a failure leaves every variable as it was; it reports the name of the file that failed.
//
// Writers are crash-safe: the whole new file is written to a temporary file in the same folder,
// flushed to disk and renamed over the data file (ReplaceRecordFile through its named temporary
// file, the others through a hidden ".<name>.new"), and the folder flushed; a temporary file left
// behind by a write that never ended is removed first. A failed write leaves the data file as it
// was, or says where it is, and reports the file's name and the reason; the caller shows
// WriteFailureMessage(). A change of several files (a round and its notes) is committed whole by
// CommitRecordFiles.
//
// Symbolic links: a loader reads a data file through a link, as the recovery does; a write whose data
// file is a link is refused before anything is written (the link and its file stay as they were). Nothing
// is created through a link: a data file that is a link to nothing (a missing file, or one in a missing
// folder) is a failure that says where the link points (FileResult::danglingLink), and nothing is made there.

#include "model/app_state.h"
#include "model/data_file_names.h"
#include "model/file_commit.h"
#include "model/file_result.h"
#include "model/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// The support contact named by the corrupted-file messages.
inline const QString kSupportContact = QStringLiteral("support@parvane.org");

// "Your <file> file has been corrupted, please contact <support> for assistance": the message of
// a file that cannot be read at start-up (OK only, no icon, the program's own title).
QString CorruptedFileMessage(const QString &fileName);
// The same message for a file read back after a restore ("... please email <support> ...").
QString RestoredFileCorruptedMessage(const QString &fileName);
// The message of a failed write: names what failed and says that the file was left as it was (or, when it
// could not be put back, that it may hold the change); of a change of several files, that every file of it
// was; of a change made earlier that could not be finished, so that the write was not begun, what stood in the
// way (UnfinishedChangeMessage). It begins with notDone when given ("The round was not saved.").
QString WriteFailureMessage(const FileResult &failure, const QString &notDone = QString());
// "A change to the files round.dat and note.dat that was saved earlier could not be finished: <reason>."; of a
// copy's change (FileResult::ofACopy), "A restore or backup of the files ... that was under way earlier ...".
QString UnfinishedChangeMessage(const FileResult &failure);
// The message of a start that cannot read the data folder: an unfinished change says what stood in its way,
// a folder that cannot be looked in for one says so, as does a data file that is a link to nothing (saying where
// it points) and one set aside by a write that stopped which could not be put back (saying what failed and where
// it is); any other failure names the file that cannot be read (CorruptedFileMessage).
QString StartupFailureMessage(const FileResult &failure);

// Record counts are 16-bit and the loaders refuse a file longer than its limit, so a table that
// would pass its limit must be refused before anything changes (the caller shows
// TooManyRecordsMessage). True when newCount records fit.
bool RecordCountFits(int newCount, int limit);
QString TooManyRecordsMessage(const QString &fileName, int limit);

// Full path of a data file: the existing file whose name matches without regard to case (the
// exact spelling preferred, else the first in code-point order: FindFileInFolder, as the recovery
// finds the golfer file), else the exact name in gDataFolder. A data folder that cannot be listed,
// or a name that cannot be looked at, is a failure naming the file (the file might be there). The look goes
// through calls, as do those of EnsureDataFileExists and CommitRecordFiles.
FileResult FindDataFile(const QString &fileName, QString &path, FileCalls &calls = SystemFileCalls());
// The same path; the exact name when the folder cannot be listed.
QString DataFilePath(const QString &fileName);
// Creates the file empty when no file of that name exists; an existing one must be a regular file (through a
// link). A link to nothing is not followed: the failure says where it points.
FileResult EnsureDataFileExists(const QString &fileName, FileCalls &calls = SystemFileCalls());

// ---- Loaders ----
// licence.dat record 1 into gOwnerSettingsBuffer and gOwnerSettings(1); an empty or short file
// reads as zeros where it has no bytes.
FileResult LoadSettings();
// Course.dat into gCourses (bounds 1 to count + 2), gCourseLoadCount and gCourseCount.
FileResult LoadCourses();
// Golfer.dat into gGolfers and gGolferCount; gLastGolferNumber = 1 raised to the highest number.
// A ninth record is a read error.
FileResult LoadGolfers();
// The current round file into gRounds (bounds 1 to count + 2), gRoundLoadCount and gRoundCount;
// gLastRoundId raised to the highest Id (never lowered), or 1 when the file holds no round.
FileResult LoadRounds();
// The current range file into gRangeVisits (bounds 1 to count + 2, no element when empty), gRangeCount.
FileResult LoadRangeVisits();
// The current note file into gHoleNoteRecords (bounds 1 to count), gHoleNoteCount.
FileResult LoadHoleNotes();

// ---- Writers ----
// gOwnerSettings(1) into gOwnerSettingsBuffer and record 1 of licence.dat.
FileResult SaveSettings();

// Low-level forms of the two write patterns over encoded records: records holds count slots of
// recordLength bytes.
FileResult RewriteRecordBytes(const QString &fileName, int recordLength, std::span<const uint8_t> records);
FileResult ReplaceRecordBytes(const QString &fileName, const QString &tempFileName, int recordLength,
                              std::span<const uint8_t> records);

// The encoded records of a write. A copy shares the bytes (a list of writes made from an initializer list
// copies each write, and a round file is 32 megabytes). The room of the largest is kept from one write to
// the next when the last copy goes: memory handed out afresh is cleared page by page by the system, which
// costs more than the encoding itself.
class EncodedRecords {
public:
    EncodedRecords() = default;
    // Room for size bytes, whose contents are undefined until written.
    explicit EncodedRecords(std::size_t size);

    uint8_t *data() { return m_bytes ? m_bytes->data() : nullptr; }
    const uint8_t *data() const { return m_bytes ? m_bytes->data() : nullptr; }
    std::size_t size() const { return m_bytes ? m_bytes->size() : 0; }
    // Not explicit: the records are read as their bytes wherever bytes are taken.
    operator std::span<const uint8_t>() const { return {data(), size()}; }

private:
    std::shared_ptr<std::vector<uint8_t>> m_bytes;
};

namespace record_files_detail {
template <typename Array>
EncodedRecords EncodeSlots(const Array &array, int count)
{
    using R = std::remove_cvref_t<decltype(array[1])>;
    EncodedRecords bytes(std::size_t(count) * RecordLength<R>);
    for (int i = 1; i <= count; ++i) // every byte of a slot is written
        Encode(array[i], std::span<uint8_t>(bytes.data() + std::size_t(i - 1) * RecordLength<R>, RecordLength<R>));
    return bytes;
}
template <typename Array>
FileResult CheckArguments(const QString &fileName, int recordLength, const Array &array, int count)
{
    using R = std::remove_cvref_t<decltype(array[1])>;
    if (recordLength != RecordLength<R>)
        return FileResult::Failure(fileName,
                                   QStringLiteral("record length %1 is not that of the records").arg(recordLength));
    if (count < 0 || count > array.UBound())
        return FileResult::Failure(
            fileName, QStringLiteral("%1 records asked, the table holds %2").arg(count).arg(array.UBound()));
    return FileResult::Success();
}
} // namespace record_files_detail

// Writes array elements 1 to count as records 1 to count of the file; records of the file beyond
// count stay as they were (the file never shrinks). Creates the file when missing.
template <typename Array>
FileResult RewriteRecordFile(const QString &fileName, int recordLength, const Array &array, int count)
{
    if (FileResult r = record_files_detail::CheckArguments(fileName, recordLength, array, count); !r)
        return r;
    const EncodedRecords bytes = record_files_detail::EncodeSlots(array, count);
    return RewriteRecordBytes(fileName, recordLength, bytes);
}

// Makes the file hold exactly array elements 1 to count (count 0: an empty file), written first
// in full to tempFileName, which is then renamed over the data file and is gone afterwards.
template <typename Array>
FileResult ReplaceRecordFile(const QString &fileName, const QString &tempFileName, int recordLength, const Array &array,
                             int count)
{
    if (FileResult r = record_files_detail::CheckArguments(fileName, recordLength, array, count); !r)
        return r;
    const EncodedRecords bytes = record_files_detail::EncodeSlots(array, count);
    return ReplaceRecordBytes(fileName, tempFileName, recordLength, bytes);
}

// ---- Changes of several files ----
// One file's part of a change: its new records and how they replace the file.
struct RecordFileWrite {
    QString fileName;
    QString tempFileName; // empty: a hidden ".<name>.new"
    EncodedRecords records;
    bool keepSlotsBeyond = false;             // RewriteRecordFile's pattern: the file's records beyond stay
    FileResult check = FileResult::Success(); // what was wrong with the arguments it was made from
};

template <typename Array>
RecordFileWrite RewriteRecordWrite(const QString &fileName, int recordLength, const Array &array, int count)
{
    FileResult check = record_files_detail::CheckArguments(fileName, recordLength, array, count);
    if (!check)
        return {fileName, QString(), {}, true, check};
    return {fileName, QString(), record_files_detail::EncodeSlots(array, count), true, check};
}

template <typename Array>
RecordFileWrite ReplaceRecordWrite(const QString &fileName, const QString &tempFileName, int recordLength,
                                   const Array &array, int count)
{
    FileResult check = record_files_detail::CheckArguments(fileName, recordLength, array, count);
    if (!check)
        return {fileName, tempFileName, {}, false, check};
    return {fileName, tempFileName, record_files_detail::EncodeSlots(array, count), false, check};
}

// Writes every file of the change, all or none (CommitChange, file_commit.h): a failure before the change is
// made leaves every data file byte for byte as it was and is reported; once it is made (its commit record
// on the disk) it is kept, also when the program or the machine stops at once: the next start, or the next
// write, finishes it. A change whose record the recovery would not carry out (AcceptChange) is refused
// before anything is written. A data file that cannot be looked at (any failure but "no such file") may be
// there: the write is refused, the file left as it is.
FileResult CommitRecordFiles(std::span<const RecordFileWrite> writes, FileCalls &calls = SystemFileCalls());

// RecoverFolder of the data folder: FinishPendingChange, then removes what writes and copies which never
// ended left behind. Run before the data folder is read.
FileResult RecoverDataFolder();

// ---- Whole loads ----
// The data part of the main window's load: the owner's stems, gEscOption = 1, gHandicapEnabled = 1,
// then licence.dat (gEnteredIndex from it), Course.dat, Golfer.dat, the owner's round.dat, range.dat
// and note.dat in that order (each created empty when missing); then gGolferSexCode from the settings
// when they hold 2 or 3, and gHolesMode from them. The window part (today's gCalendarDate, the
// hand-over values, the index and what the windows show) is the main window's. Every file is read
// before anything changes: on a failure nothing has changed and the result names the file. A change
// of several files that a stop interrupted is finished first (RecoverDataFolder).
FileResult LoadAllDataAtStartup();

// Reads the current golfer's round, range and note files (by the current stems), all three before
// anything changes; on success the three tables and gLastRoundId are replaced as the loaders do. A change
// of several files that was left unfinished is finished first, and a file a failed write left set aside is
// put back (RecoverDataFolder).
FileResult ReloadCurrentGolferFiles();
