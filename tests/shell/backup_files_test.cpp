// Copying the data files, checking a folder before a restore, and the restore with its way back.
#include "shell/backup_files.h"

#include "model/app_state.h"
#include "model/record_check.h"
#include "model/record_files.h"
#include "model/records.h"
#include "support/encoded_slots.h"
#include "support/failing_look.h"
#include "support/killed_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include <dlfcn.h>

#include <sys/stat.h>
#include <unistd.h>

// Renames onto a file of this name fail while it is set, as a failing disk may fail one of them; only so many
// of them when gRenameFailures is not negative.
static std::atomic<const char *> gFailRenameOnto{nullptr};
static std::atomic<int> gRenameFailures{-1};

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const char *onto = gFailRenameOnto.load();
    if (onto != nullptr && QByteArray(to).endsWith(QByteArray("/") + onto) && gRenameFailures != 0) {
        if (gRenameFailures > 0)
            --gRenameFailures;
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

namespace {

void Write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(folder).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Read(const QString &folder, const QString &name)
{
    QFile f(QDir(folder).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file of a folder with its bytes, hidden ones included.
std::map<QString, QByteArray> Contents(const QString &folder)
{
    std::map<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        contents[name] = Read(folder, name);
    return contents;
}

QByteArray Bytes(int n, char seed)
{
    return QByteArray(n, seed);
}

// Records of a data file, as its loader takes them.
template <typename R>
QByteArray Slots(int count, const R &record = R())
{
    QByteArray bytes;
    const std::vector<uint8_t> slot = EncodeRecord(record);
    for (int i = 0; i < count; ++i)
        bytes.append(reinterpret_cast<const char *>(slot.data()), qsizetype(slot.size()));
    return bytes;
}

TEST(BackupFiles, KnownRecordLengths)
{
    const std::pair<const char *, int> cases[] = {
        {"Course.dat", 627}, {"COURSE.DAT", 627}, {"Golfer.dat", 51}, {"licence.dat", 14}, {"round.dat", 991},
        {"r2.dat", 991},     {"R17.DAT", 991},    {"note.dat", 144},  {"n3.dat", 144},     {"range.dat", 26},
        {"ra4.dat", 26},     {"Cx1.dat", 0},      {"ROUND2.DAT", 0},  {"rx.dat", 0},       {"notes.dat", 0},
        {"Range1.dat", 0},   {"Nx1.dat", 0},      {"gox1.dat", 0}};
    for (const auto &[name, length] : cases)
        EXPECT_EQ(KnownRecordLength(QLatin1String(name)), length) << name;
}

TEST(BackupFiles, CopiesEveryDataFileByteForByteAndLeavesTheWritersTemporaryFilesOut)
{
    QTemporaryDir data, backup;
    Write(data.path(), QStringLiteral("Course.dat"), Bytes(627 * 2, 'c'));
    Write(data.path(), QStringLiteral("licence.dat"),
          QByteArray("\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x12\x00", 14));
    Write(data.path(), QStringLiteral("r2.DAT"), Slots<RoundRecord>(1));
    Write(data.path(), QStringLiteral("parvane.conf"), "OwnerName=Sam\n");
    // What a writer cut short by a crash leaves behind, in any spelling.
    for (const char *temporary : {"Cx1.dat", "GOX1.DAT", "ROUND2.DAT", "nx1.dat", "Range1.dat", ".Course.dat.new"})
        Write(data.path(), QLatin1String(temporary), Bytes(100, 't'));

    CopyResult result = CopyDataFiles(data.path(), backup.path());
    EXPECT_EQ(result.outcome, CopyOutcome::Copied) << result.error.toStdString();
    result.files.reset(); // the copy is kept
    const std::map<QString, QByteArray> expected = {
        {QStringLiteral("Course.dat"), Read(data.path(), QStringLiteral("Course.dat"))},
        {QStringLiteral("licence.dat"), Read(data.path(), QStringLiteral("licence.dat"))},
        {QStringLiteral("r2.DAT"), Read(data.path(), QStringLiteral("r2.DAT"))},
    };
    EXPECT_EQ(Contents(backup.path()), expected); // nothing else, and nothing staged or set aside is left
    EXPECT_EQ(DataFileNames(data.path()),
              QStringList({QStringLiteral("Course.dat"), QStringLiteral("licence.dat"), QStringLiteral("r2.DAT")}));
}

TEST(BackupFiles, ReplacingAsksFirstAndKeepsTheExistingSpelling)
{
    QTemporaryDir data, backup;
    Write(data.path(), QStringLiteral("Course.dat"), Bytes(627, 'n'));
    Write(data.path(), QStringLiteral("range.dat"), Slots<RangeRecord>(1));
    Write(backup.path(), QStringLiteral("COURSE.DAT"), Bytes(627, 'o'));

    QStringList asked;
    CopyResult result = CopyDataFiles(data.path(), backup.path(), [&](const QStringList &replaced) {
        asked = replaced;
        return false;
    });
    EXPECT_EQ(result.outcome, CopyOutcome::Aborted);
    EXPECT_EQ(asked, QStringList({QStringLiteral("COURSE.DAT")}));
    EXPECT_EQ(Read(backup.path(), QStringLiteral("COURSE.DAT")), Bytes(627, 'o')); // nothing written
    EXPECT_FALSE(QFile::exists(QDir(backup.path()).filePath(QStringLiteral("range.dat"))));

    result = CopyDataFiles(data.path(), backup.path(), [](const QStringList &) { return true; });
    EXPECT_EQ(result.outcome, CopyOutcome::Copied);
    EXPECT_EQ(DataFileNames(backup.path()), QStringList({QStringLiteral("COURSE.DAT"), QStringLiteral("range.dat")}));
    EXPECT_EQ(Read(backup.path(), QStringLiteral("COURSE.DAT")), Bytes(627, 'n'));

    // Nothing to replace: the question comes all the same, with no names.
    QTemporaryDir fresh;
    asked = {QStringLiteral("not asked")};
    result = CopyDataFiles(data.path(), fresh.path(), [&](const QStringList &replaced) {
        asked = replaced;
        return true;
    });
    EXPECT_EQ(result.outcome, CopyOutcome::Copied);
    EXPECT_TRUE(asked.isEmpty());
}

// Beside a second spelling of a data file, a copy writes into the file the program's loader reads in the
// folder, and takes from its source the file the loader reads there: what is restored is what is read.
TEST(BackupFiles, ACopyWritesEachDataFileUnderTheNameTheLoaderReads)
{
    const struct {
        const char *name;
        std::vector<const char *> sourceNames, targetNames;
        const char *written, *readFrom;
    } rows[] = {
        {"an upper-case backup into a folder holding both spellings",
         {"ROUND.DAT"},
         {"ROUND.DAT", "round.dat"},
         "round.dat",
         "ROUND.DAT"},
        {"both spellings in the backup, one in the folder",
         {"ROUND.DAT", "round.dat"},
         {"ROUND.DAT"},
         "ROUND.DAT",
         "round.dat"},
        {"neither spelled as the program spells it",
         {"Round.dat"},
         {"rOUND.DAT", "ROUND.DAT"},
         "ROUND.DAT",
         "Round.dat"},
        {"a golfer's file", {"R3.DAT"}, {"R3.DAT", "r3.dat"}, "r3.dat", "R3.DAT"},
        {"a new file keeps the backup's spelling", {"ROUND.DAT"}, {}, "ROUND.DAT", "ROUND.DAT"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir from, to;
        int count = 0;
        for (const char *name : row.sourceNames)
            Write(from.path(), QLatin1String(name), Slots<RoundRecord>(++count));
        for (const char *name : row.targetNames)
            Write(to.path(), QLatin1String(name), Slots<RoundRecord>(9));
        const std::map<QString, QByteArray> before = Contents(to.path());

        CopyResult result = CopyDataFiles(from.path(), to.path());
        ASSERT_EQ(result.outcome, CopyOutcome::Copied) << result.error.toStdString();
        ASSERT_TRUE(result.files->Commit());
        std::map<QString, QByteArray> expected = before;
        expected[QLatin1String(row.written)] = Read(from.path(), QLatin1String(row.readFrom));
        EXPECT_EQ(Contents(to.path()), expected);
        const QString programs = QString::fromLatin1(row.written).toLower();
        EXPECT_EQ(FindFileInFolder(to.path(), programs).name, QLatin1String(row.written));
    }
}

TEST(BackupFiles, AFolderThatCannotBeListedOrHoldsNoDataFileIsAFailure)
{
    QTemporaryDir data, backup, empty;
    Write(data.path(), QStringLiteral("Course.dat"), Bytes(627, 'n'));
    Write(empty.path(), QStringLiteral("notes.txt"), "not a data file");
    struct Case {
        QString from, to;
    };
    const Case cases[] = {
        {data.path(), QStringLiteral("/nonexistent-folder")},
        {data.path() + QStringLiteral("/missing"), backup.path()},
        {QDir(data.path()).filePath(QStringLiteral("Course.dat")), backup.path()}, // a file, not a folder
        {empty.path(), backup.path()},
    };
    for (const Case &c : cases) {
        const CopyResult result = CopyDataFiles(c.from, c.to);
        EXPECT_EQ(result.outcome, CopyOutcome::Failed) << c.from.toStdString() << " -> " << c.to.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_TRUE(result.copied.isEmpty());
    }
    if (::geteuid() != 0) { // permissions do not hold for the superuser
        ::chmod(QFile::encodeName(data.path()).constData(), 0300);
        EXPECT_EQ(CopyDataFiles(data.path(), backup.path()).outcome, CopyOutcome::Failed);
        ::chmod(QFile::encodeName(data.path()).constData(), 0700);
    }
    EXPECT_TRUE(DataFileNames(backup.path()).isEmpty());
}

TEST(BackupFiles, AFailurePartWayLeavesTheDestinationWhollyOld)
{
    QTemporaryDir data, backup;
    Write(data.path(), QStringLiteral("Course.dat"), Bytes(627, 'n'));
    Write(data.path(), QStringLiteral("Golfer.dat"), Bytes(51, 'n'));
    Write(data.path(), QStringLiteral("round.dat"), Bytes(991, 'n'));
    Write(backup.path(), QStringLiteral("Course.dat"), Bytes(627, 'o'));
    Write(backup.path(), QStringLiteral("round.dat"), Bytes(991 * 2, 'o'));
    const std::map<QString, QByteArray> before = Contents(backup.path());
    // A folder where Golfer.dat would go: Course.dat is switched in first and must go back.
    ASSERT_TRUE(QDir(backup.path()).mkdir(QStringLiteral("Golfer.dat")));

    const CopyResult result = CopyDataFiles(data.path(), backup.path());
    EXPECT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_EQ(result.left, FileSetCopy::State::Idle);
    EXPECT_TRUE(result.error.contains(QStringLiteral("Golfer.dat"))) << result.error.toStdString();
    EXPECT_EQ(Contents(backup.path()), before);
}

TEST(BackupFiles, RestoreSourceCheck)
{
    QTemporaryDir data;
    QByteArray badRound = Slots<RoundRecord>(3);
    badRound.replace(991 + 599, 1, "\x05"); // the second round's date holds a type no round has
    struct Case {
        const char *name;
        std::vector<std::pair<QString, QByteArray>> files;
        bool ok;
    };
    const Case cases[] = {
        {"a whole backup",
         {{QStringLiteral("Course.dat"), Slots<CourseRecord>(3)},
          {QStringLiteral("Golfer.dat"), Slots<GolferRecord>(8)},
          {QStringLiteral("licence.dat"), Slots<OwnerSettingsRecord>(1)},
          {QStringLiteral("round.dat"), {}},
          {QStringLiteral("ra2.DAT"), Slots<RangeRecord>(4)}},
         true},
        {"foreign and temporary files are not checked",
         {{QStringLiteral("Course.dat"), Slots<CourseRecord>(1)},
          {QStringLiteral("Cx1.dat"), "xx"},
          {QStringLiteral("other.dat"), "x"}},
         true},
        {"no data files", {{QStringLiteral("readme.txt"), "x"}}, false},
        {"only foreign *.dat files",
         {{QStringLiteral("other.dat"), Bytes(991, 0)}, {QStringLiteral("setup.DAT"), "x"}},
         false},
        {"only the writers' temporary files",
         {{QStringLiteral("ROUND2.DAT"), Slots<RoundRecord>(1)}, {QStringLiteral("Cx1.dat"), Slots<CourseRecord>(1)}},
         false},
        {"nine golfers", {{QStringLiteral("Golfer.dat"), Slots<GolferRecord>(9)}}, false},
        {"nine golfers, the last cut short",
         {{QStringLiteral("Golfer.dat"), Slots<GolferRecord>(9).left(51 * 9 - 1)}},
         true},
        // A short final slot is ignored, as the loaders ignore it.
        {"a golfer file cut short", {{QStringLiteral("Golfer.dat"), Slots<GolferRecord>(2).left(51 * 2 - 7)}}, true},
        {"a course file cut short", {{QStringLiteral("COURSE.DAT"), Bytes(626, 0)}}, true},
        {"a round file of another golfer cut short",
         {{QStringLiteral("r3.dat"), Slots<RoundRecord>(2).left(1500)}},
         true},
        {"a note file cut short", {{QStringLiteral("note.dat"), Bytes(145, 0)}}, true},
        {"a settings file cut short", {{QStringLiteral("licence.dat"), Bytes(9, 0)}}, true},
        {"a bad round before a short slot", {{QStringLiteral("round.dat"), badRound + Bytes(20, 0)}}, false},
        {"a round slot of 0xFF bytes",
         {{QStringLiteral("licence.dat"), Slots<OwnerSettingsRecord>(1)},
          {QStringLiteral("round.dat"), Bytes(991, '\xff')}},
         false},
        {"a round whose date cannot be read", {{QStringLiteral("round.dat"), badRound}}, false},
        {"a range visit of 0xFF bytes", {{QStringLiteral("range.dat"), Bytes(26, '\xff')}}, false},
        {"a golfer of 0xFF bytes", {{QStringLiteral("Golfer.dat"), Bytes(51, '\xff')}}, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        for (const auto &[name, bytes] : c.files)
            Write(folder.path(), name, bytes);
        const QString message = CheckRestoreSource(folder.path(), data.path());
        EXPECT_EQ(message.isEmpty(), c.ok) << c.name << ": " << message.toStdString();
    }
    Write(data.path(), QStringLiteral("Course.dat"), Bytes(627, 'x'));
    EXPECT_FALSE(CheckRestoreSource(data.path(), data.path()).isEmpty());
    EXPECT_FALSE(CheckRestoreSource(data.path() + QStringLiteral("/missing"), data.path()).isEmpty());
}

TEST(BackupFiles, RestoreCheckMessagesNameTheFileAndWhatIsWrong)
{
    QTemporaryDir data;
    struct Case {
        QString name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("round.dat"), Slots<RoundRecord>(2) + Bytes(991, '\xff'),
         QStringLiteral("The backup file round.dat is damaged: record 3 cannot be read.\nNothing has been restored.")},
        {QStringLiteral("Golfer.dat"), Slots<GolferRecord>(9),
         QStringLiteral(
             "The backup file Golfer.dat is damaged: it holds more than 8 golfers.\nNothing has been restored.")},
        {QStringLiteral("r2.dat"), Slots<RoundRecord>(1) + Bytes(991, '\xff') + Bytes(990, 0),
         QStringLiteral("The backup file r2.dat is damaged: record 2 cannot be read.\nNothing has been restored.")},
        {QStringLiteral("only.dat"), "x",
         QStringLiteral("There are no golf data files (*.dat) in %1.\nNothing has been restored.")},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        Write(folder.path(), c.name, c.bytes);
        EXPECT_EQ(CheckRestoreSource(folder.path(), data.path()).toStdString(),
                  c.message.arg(folder.path()).toStdString());
    }
}

// What a backup says when the data folder holds a file its loader refuses, or when a folder cannot be
// checked for a change under way: what is true, with the folders as they were.
TEST(BackupFiles, AFailedBackupOrRestoreSaysWhatFailed)
{
    QTemporaryDir data, backup;
    ResetAppState();
    gDataFolder = data.path();
    Write(data.path(), QStringLiteral("Course.dat"), Slots<CourseRecord>(1));
    Write(data.path(), QStringLiteral("r5.dat"), Bytes(991, '\xff'));
    const std::map<QString, QByteArray> before = Contents(data.path());

    // A data file the loader refuses: the user's file is what is wrong, and nothing is copied.
    const CopyResult damaged = BackupDataFiles(backup.path(), [](const QStringList &) {
        ADD_FAILURE() << "asked to copy a damaged file";
        return true;
    });
    EXPECT_EQ(damaged.outcome, CopyOutcome::Failed);
    EXPECT_EQ(damaged.left, FileSetCopy::State::Idle);
    EXPECT_EQ(damaged.error.toStdString(),
              "Your file r5.dat in " + data.path().toStdString() + " is damaged: record 1 cannot be read.");
    EXPECT_EQ(BackupLeftText(damaged.left, backup.path()).toStdString(),
              "Nothing has been copied to " + backup.path().toStdString() + ".");
    EXPECT_TRUE(QDir(backup.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(Contents(data.path()), before);

    // The look for a change under way in the folder copied from fails: the folder could not be checked.
    Write(data.path(), QStringLiteral("r5.dat"), Slots<RoundRecord>(1));
    FailingLook look(kCommitFileName, 0);
    const CopyResult unchecked = CopyDataFiles(data.path(), backup.path(), {}, look);
    EXPECT_TRUE(look.Failed());
    EXPECT_EQ(unchecked.outcome, CopyOutcome::Failed);
    EXPECT_EQ(unchecked.error.toStdString(), "The folder " + data.path().toStdString() +
                                                 " could not be checked: " + kCommitFileName.toStdString() +
                                                 " cannot be looked for (Input/output error).");
    EXPECT_TRUE(QDir(backup.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    ResetAppState();
}

TEST(BackupFiles, APipeNamedLikeADataFileIsRefusedWithoutWaiting)
{
    QTemporaryDir data, backup;
    Write(backup.path(), QStringLiteral("Course.dat"), Slots<CourseRecord>(1));
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(backup.path()).filePath(QStringLiteral("round.dat"))).constData(), 0600),
              0);
    EXPECT_EQ(CheckRestoreSource(backup.path(), data.path()).toStdString(),
              "The backup file round.dat cannot be read (not a regular file).\nNothing has been restored.");
    const CopyResult copy = CopyDataFiles(backup.path(), data.path());
    EXPECT_EQ(copy.outcome, CopyOutcome::Failed);
    EXPECT_TRUE(DataFileNames(data.path()).isEmpty());
}

// A Save whose note file could not be renamed into place: the round was saved (the change is made), and the
// next write or start finishes it. A backup finishes it first too, and holds the round with its notes; while
// it cannot be finished, nothing is copied and the error says why.
TEST(BackupFiles, ABackupFinishesAChangeLeftUnfinishedFirst)
{
    QTemporaryDir data, backup;
    ResetAppState();
    gDataFolder = data.path();
    OneBasedArray<RoundRecord> rounds;
    rounds.Redim(3);
    OneBasedArray<HoleNoteRecord> notes;
    notes.Redim(2);
    for (int i = 1; i <= 3; ++i) {
        rounds[i].Id = int16_t(i);
        rounds[i].Date = TaggedValue::Date(36000 + i);
    }
    for (int i = 1; i <= 2; ++i) {
        notes[i].RoundId = int16_t(i + 1);
        notes[i].GridIndex = 4;
        notes[i].Text.set(QStringLiteral("Lost ball."));
    }
    Write(data.path(), QStringLiteral("round.dat"), EncodedSlots(rounds, 2));
    Write(data.path(), QStringLiteral("note.dat"), EncodedSlots(notes, 1));

    gFailRenameOnto = "note.dat";
    const RecordFileWrite writes[] = {
        RewriteRecordWrite(QStringLiteral("round.dat"), kRoundRecordLength, rounds, 3),
        ReplaceRecordWrite(QStringLiteral("note.dat"), kNoteTempFileName, kHoleNoteRecordLength, notes, 2)};
    EXPECT_TRUE(CommitRecordFiles(writes)) << "the change is made: the round was saved";
    EXPECT_EQ(Read(data.path(), QStringLiteral("round.dat")), EncodedSlots(rounds, 3));
    EXPECT_EQ(Read(data.path(), QStringLiteral("note.dat")), EncodedSlots(notes, 1)) << "its notes not yet in place";

    const CopyResult stuck = BackupDataFiles(backup.path());
    EXPECT_EQ(stuck.outcome, CopyOutcome::Failed);
    EXPECT_EQ(stuck.error.toStdString(), "A change to the files round.dat and note.dat that was saved earlier could "
                                         "not be finished: note.dat: Input/output error.");
    EXPECT_TRUE(QDir(backup.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // A restore meanwhile replaces nothing either.
    QTemporaryDir source;
    Write(source.path(), QStringLiteral("round.dat"), EncodedSlots(rounds, 1));
    int reloads = 0;
    const RestoreResult restore = RestoreDataFiles(source.path(), data.path(), [&] {
        ++reloads;
        return FileResult::Success();
    });
    EXPECT_EQ(restore.outcome, RestoreOutcome::Failed);
    EXPECT_EQ(restore.message.toStdString(),
              "Operation Failed\n" + stuck.error.toStdString() + "\nNothing has been restored.");
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(Read(data.path(), QStringLiteral("round.dat")), EncodedSlots(rounds, 3));

    gFailRenameOnto = nullptr;
    CopyResult copied = BackupDataFiles(backup.path());
    ASSERT_EQ(copied.outcome, CopyOutcome::Copied) << copied.error.toStdString();
    copied.files.reset();
    EXPECT_EQ(Read(backup.path(), QStringLiteral("round.dat")), EncodedSlots(rounds, 3));
    EXPECT_EQ(Read(backup.path(), QStringLiteral("note.dat")), EncodedSlots(notes, 2));
    EXPECT_EQ(Contents(backup.path()).size(), 2u);
    ResetAppState();
}

class RestoreFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write(data.path(), QStringLiteral("Course.dat"), Slots<CourseRecord>(1));
        Write(data.path(), QStringLiteral("round.dat"), Slots<RoundRecord>(5));
        Write(backup.path(), QStringLiteral("Course.dat"), Slots<CourseRecord>(3));
        Write(backup.path(), QStringLiteral("round.dat"), Slots<RoundRecord>(2));
        Write(backup.path(), QStringLiteral("range.dat"), Slots<RangeRecord>(2));
        before = Contents(data.path());
    }
    QTemporaryDir data, backup;
    std::map<QString, QByteArray> before;
};

TEST_F(RestoreFiles, ARestoreWhoseFilesCannotBeReadPutsThePreviousFilesBack)
{
    QStringList reloads;
    const RestoreResult result = RestoreDataFiles(backup.path(), data.path(), [&] {
        // What the reload finds: the restored files first, the user's own afterwards.
        reloads << QString::fromLatin1(
            Read(data.path(), QStringLiteral("Course.dat")).size() == qsizetype(627) * 3 ? "restored" : "previous");
        return reloads.size() == 1 ? FileResult::Failure(QStringLiteral("round.dat")) : FileResult::Success();
    });
    EXPECT_EQ(reloads, QStringList({QStringLiteral("restored"), QStringLiteral("previous")}));
    EXPECT_EQ(result.outcome, RestoreOutcome::PutBack);
    EXPECT_EQ(result.message.toStdString(),
              (QStringLiteral(
                   "The restored file round.dat cannot be read.\nYour previous files have been put back: nothing has "
                   "been restored from ") +
               backup.path() + QLatin1Char('.'))
                  .toStdString());
    EXPECT_EQ(Contents(data.path()), before); // range.dat, which was new, is gone again
}

TEST_F(RestoreFiles, OutcomesOfARestore)
{
    // Restored: the new files stay and nothing is set aside any more.
    RestoreResult result = RestoreDataFiles(backup.path(), data.path(), [] { return FileResult::Success(); });
    EXPECT_EQ(result.outcome, RestoreOutcome::Restored);
    EXPECT_EQ(Contents(data.path()), Contents(backup.path()));

    // Neither the restored nor the previous files read: the program cannot go on.
    for (const auto &[name, bytes] : Contents(data.path()))
        QFile::remove(QDir(data.path()).filePath(name));
    for (const auto &[name, bytes] : before)
        Write(data.path(), name, bytes);
    result =
        RestoreDataFiles(backup.path(), data.path(), [] { return FileResult::Failure(QStringLiteral("Golfer.dat")); });
    EXPECT_EQ(result.outcome, RestoreOutcome::CannotGoOn);
    EXPECT_EQ(result.reload.fileName, QStringLiteral("Golfer.dat"));
    EXPECT_EQ(result.message, RestoredFileCorruptedMessage(QStringLiteral("Golfer.dat")));
    EXPECT_EQ(Contents(data.path()), before);

    // A copy that fails changes nothing and reads nothing.
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("range.dat")));
    int reloads = 0;
    result = RestoreDataFiles(backup.path(), data.path(), [&] {
        ++reloads;
        return FileResult::Success();
    });
    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("Operation Failed\nCould not replace range.dat")))
        << result.message.toStdString();
    EXPECT_TRUE(result.message.endsWith(QStringLiteral("\nYour files have been left as they were.")));
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(Contents(data.path()), before);
}

// The system calls, of which the one named fails (EIO) every time after the call named after has been made
// (from the first call when none is named): "open <name>", "fsync <name of what is open>", "rename <name>".
class FailingCalls : public FileCalls {
public:
    FailingCalls(QString fails, QString after) : m_fails(std::move(fails)), m_after(std::move(after)) {}

    int Open(const char *path, int flags, mode_t mode) override
    {
        return Fails(QStringLiteral("open ") + Name(path)) ? -1 : FileCalls::Open(path, flags, mode);
    }
    int Fsync(int fd) override
    {
        const QString open = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(fd));
        return Fails(QStringLiteral("fsync ") + QFileInfo(open).fileName()) ? -1 : FileCalls::Fsync(fd);
    }
    int Rename(const char *from, const char *to) override
    {
        return Fails(QStringLiteral("rename ") + Name(from)) ? -1 : FileCalls::Rename(from, to);
    }

private:
    static QString Name(const char *path) { return QFileInfo(QFile::decodeName(path)).fileName(); }
    bool Fails(const QString &call)
    {
        if (!m_armed) {
            m_armed = m_after.isEmpty() || call == m_after;
            if (!m_after.isEmpty())
                return false;
        }
        if (call != m_fails)
            return false;
        errno = EIO;
        return true;
    }
    QString m_fails, m_after;
    bool m_armed = false;
};

// A backup or a restore whose check of a folder, or whose flush of a folder after its files were put back,
// fails: what it says, and the files it leaves (before and after the next recovery of the folder).
TEST_F(RestoreFiles, AFailedCheckOrFlushIsToldAsItIs)
{
    ResetAppState();
    gDataFolder = data.path();
    const QString dataName = QFileInfo(data.path()).fileName();
    const QString backupName = QFileInfo(backup.path()).fileName();
    const std::map<QString, QByteArray> backupBefore = Contents(backup.path());
    int reloads = 0;
    auto backUp = [&](const QString &to, FileCalls &calls) { return BackupDataFiles(to, {}, calls).error; };
    auto restore = [&](FileCalls &calls) {
        reloads = 0;
        // The restored files cannot be read; the previous ones can.
        return RestoreDataFiles(
                   backup.path(), data.path(),
                   [&] {
                       return ++reloads == 1 ? FileResult::Failure(QStringLiteral("round.dat")) : FileResult::Success();
                   },
                   calls)
            .message;
    };
    const QString flushFailed = QStringLiteral("the folder ") + data.path() +
                                QStringLiteral(" could not be flushed to the disk (Input/output error)");
    struct Case {
        const char *name;
        std::function<QString(FileCalls &)> run;
        QString fails, after; // the call that fails, after which call
        QString message;
        const QTemporaryDir *folder;         // the folder the copy goes into
        std::map<QString, QByteArray> files; // its data files afterwards, before and after its recovery
    };
    const Case cases[] = {
        {"a backup into a folder that does not exist",
         [&](FileCalls &calls) { return backUp(backup.path() + QStringLiteral("/missing"), calls); },
         {},
         {},
         QStringLiteral("The folder ") + backup.path() + QStringLiteral("/missing does not exist."),
         &backup,
         backupBefore},
        {"a backup into a folder whose check fails",
         [&](FileCalls &calls) { return backUp(backup.path(), calls); },
         QStringLiteral("open ") + backupName,
         {},
         QStringLiteral("The folder ") + backup.path() + QStringLiteral(" could not be checked (Input/output error)."),
         &backup,
         backupBefore},
        {"a restore into a data folder whose check fails",
         restore,
         QStringLiteral("open ") + dataName,
         {},
         QStringLiteral("Operation Failed\nThe folder ") + data.path() +
             QStringLiteral(" could not be checked (Input/output error).\nYour files have been left as they were."),
         &data,
         before},
        {"a restore from a folder that cannot be opened",
         restore,
         QStringLiteral("open ") + backupName,
         {},
         QStringLiteral("The folder ") + backup.path() +
             QStringLiteral(" cannot be read (Input/output error).\nNothing has been restored."),
         &data,
         before},
        {"a restore whose way back cannot be recorded",
         restore,
         QStringLiteral("open ") + kCommitFileName + QStringLiteral(".new"),
         {},
         QStringLiteral("Operation Failed\nCould not write ") + kCommitFileName + QStringLiteral(" in ") + data.path() +
             QStringLiteral(" (Input/output error).\nYour files have been left as they were."),
         &data,
         before},
        {"a restore whose previous files are put back but not flushed", restore, QStringLiteral("fsync ") + dataName,
         QStringLiteral("rename .Course.dat.previous"),
         QStringLiteral("The restored file round.dat cannot be read.\nYour previous files have been put back: nothing "
                        "has been restored from ") +
             backup.path() + QStringLiteral(".\nCould not finish putting back the files of ") + data.path() +
             QStringLiteral(": ") + flushFailed + QLatin1Char('.'),
         &data, before},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FailingCalls calls(c.fails, c.after);
        EXPECT_EQ(c.run(calls).toStdString(), c.message.toStdString());
        std::map<QString, QByteArray> visible = Contents(c.folder->path());
        std::erase_if(visible, [](const auto &file) { return file.first.startsWith(QLatin1Char('.')); });
        EXPECT_EQ(visible, c.files);
        ASSERT_TRUE(RecoverFolder(ChangeFolder{c.folder->path(), &SystemFileCalls(), false}));
        EXPECT_EQ(Contents(c.folder->path()), c.files);
    }
    EXPECT_EQ(reloads, 2) << "the previous files put back are read";
    ResetAppState();
}

// ---- Backup and restore stopped at any step ----

RoundRecord DatedRound(int16_t id, const QString &notes)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(36000 + id);
    r.Notes.set(notes);
    return r;
}

HoleNoteRecord Note(int16_t roundId, const QString &text)
{
    HoleNoteRecord n;
    n.RoundId = roundId;
    n.GridIndex = 4;
    n.Text.set(text);
    return n;
}

// Two whole sets of data files: the one a backup folder held, and the data folder one Save and a range visit
// later (round.dat and note.dat changed together, range.dat new).
class StoppedCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        older = {{QStringLiteral("Course.dat"), Slots<CourseRecord>(2)},
                 {QStringLiteral("round.dat"), Slots<RoundRecord>(2, DatedRound(1, QStringLiteral("Older")))},
                 {QStringLiteral("note.dat"), Slots<HoleNoteRecord>(2, Note(1, QStringLiteral("Older")))}};
        newer = {{QStringLiteral("Course.dat"), Slots<CourseRecord>(2)},
                 {QStringLiteral("round.dat"), Slots<RoundRecord>(3, DatedRound(1, QStringLiteral("Newer")))},
                 {QStringLiteral("note.dat"), Slots<HoleNoteRecord>(3, Note(1, QStringLiteral("Newer")))},
                 {QStringLiteral("range.dat"), Slots<RangeRecord>(1)}};
        ResetAppState();
        gDataFolder = data.path();
    }
    void TearDown() override { ResetAppState(); }

    static void Put(const QString &folder, const std::map<QString, QByteArray> &files)
    {
        for (const auto &[name, bytes] : Contents(folder))
            QFile::remove(QDir(folder).filePath(name));
        for (const auto &[name, bytes] : files)
            Write(folder, name, bytes);
    }
    // "older", "newer" or what else the folder holds (hidden files included).
    std::string Which(const QString &folder) const
    {
        const std::map<QString, QByteArray> now = Contents(folder);
        if (now == older)
            return "older";
        if (now == newer)
            return "newer";
        std::string names;
        for (const auto &[name, bytes] : now)
            names += name.toStdString() + (older.count(name) && older.at(name) == bytes   ? "(older) "
                                           : newer.count(name) && newer.at(name) == bytes ? "(newer) "
                                                                                          : " ");
        return names;
    }

    QTemporaryDir data, backup;
    std::map<QString, QByteArray> older, newer;
};

// A backup into a folder that holds an older backup, killed at every step in turn: the next backup into that
// folder (or a restore from it) finds every file of the older backup or every file of the new one, and
// nothing else.
TEST_F(StoppedCopy, ABackupKilledAtAnyStepLeavesTheOlderBackupOrTheNewWhole)
{
    int mixed = 0; // kills that left the files half switched before the recovery
    std::set<std::string> after;
    for (int n = 0;; ++n) {
        SCOPED_TRACE(n);
        Put(data.path(), newer);
        Put(backup.path(), older);
        KilledCalls calls(n);
        CopyResult result = BackupDataFiles(backup.path(), {}, calls);
        if (result.files)
            (void)result.files->Commit(); // a kill in it is judged by the files below
        if (!calls.Killed()) {
            EXPECT_EQ(result.outcome, CopyOutcome::Copied);
            EXPECT_EQ(Which(backup.path()), "newer");
            break;
        }
        const std::string left = Which(backup.path());
        mixed += int(Contents(backup.path()).count(kCommitFileName));
        // A restore from the folder as the kill left it takes one whole set.
        QTemporaryDir restored;
        gDataFolder = restored.path();
        const RestoreResult restore =
            RestoreDataFiles(backup.path(), restored.path(), [] { return FileResult::Success(); });
        ASSERT_EQ(restore.outcome, RestoreOutcome::Restored) << restore.message.toStdString();
        EXPECT_TRUE(Which(restored.path()) == "older" || Which(restored.path()) == "newer")
            << left << "restored as " << Which(restored.path());
        gDataFolder = data.path();
        // The next backup's recovery of the folder.
        ASSERT_TRUE(RecoverFolder(ChangeFolder{backup.path(), &SystemFileCalls(), false}));
        const std::string recovered = Which(backup.path());
        EXPECT_TRUE(recovered == "older" || recovered == "newer") << "left " << left << "recovered " << recovered;
        EXPECT_EQ(Which(restored.path()), recovered) << "the restore took the set the recovery keeps";
        after.insert(recovered);
    }
    EXPECT_GT(mixed, 2) << "kills between the renames of the files";
    EXPECT_EQ(after, std::set<std::string>({"older", "newer"}));
}

// A restore of a backup one Save older, killed at every step in turn: the next start finds every data file
// old or every one restored, and nothing else in the data folder. (The data folder's range.dat, of which the
// backup has none, is no file of the restore and stays.)
TEST_F(StoppedCopy, ARestoreKilledAtAnyStepLeavesTheDataFolderWhollyOldOrWhollyRestored)
{
    std::map<QString, QByteArray> restored = older;
    restored[QStringLiteral("range.dat")] = newer.at(QStringLiteral("range.dat"));
    int mixed = 0;
    std::set<std::string> after;
    for (int n = 0;; ++n) {
        SCOPED_TRACE(n);
        Put(data.path(), newer);
        Put(backup.path(), older);
        KilledCalls calls(n);
        const RestoreResult result = RestoreDataFiles(
            backup.path(), data.path(), [] { return FileResult::Success(); }, calls);
        if (!calls.Killed()) {
            EXPECT_EQ(result.outcome, RestoreOutcome::Restored);
            EXPECT_EQ(Contents(data.path()), restored);
            break;
        }
        const std::string left = Which(data.path());
        mixed += int(Contents(data.path()).count(kCommitFileName));
        // The next start.
        ASSERT_TRUE(RecoverDataFolder());
        const std::map<QString, QByteArray> now = Contents(data.path());
        EXPECT_TRUE(now == newer || now == restored) << "left " << left << "recovered " << Which(data.path());
        after.insert(now == newer ? "old" : now == restored ? "restored" : "mixed");
    }
    EXPECT_GT(mixed, 2) << "kills between the renames of the files";
    EXPECT_EQ(after, std::set<std::string>({"old", "restored"}));
}

// A restore whose restored files cannot be read puts the previous ones back as one change too, whose record
// stands from the end of the copy: killed at any step of that, the next start finds every file previous.
TEST_F(StoppedCopy, PuttingBackKilledAtAnyStepLeavesThePreviousFiles)
{
    QVector<FileToCopy> restore;
    for (const auto &[name, bytes] : older)
        restore.append({QDir(backup.path()).filePath(name), name});
    std::map<QString, QByteArray> restored = older;
    restored[QStringLiteral("range.dat")] = newer.at(QStringLiteral("range.dat"));
    std::set<std::string> after;
    for (int n = 0;; ++n) {
        SCOPED_TRACE(n);
        Put(data.path(), newer);
        Put(backup.path(), older);
        KilledCalls calls(std::numeric_limits<int>::max());
        FileSetCopy copy(data.path(), calls);
        ASSERT_TRUE(copy.Run(restore)) << copy.Error().toStdString();
        calls.KillFromNow(n);
        const bool putBack = copy.PutBack();
        if (!calls.Killed()) {
            EXPECT_TRUE(putBack);
            EXPECT_EQ(Which(data.path()), "newer");
            break;
        }
        ASSERT_TRUE(RecoverDataFolder());
        const std::map<QString, QByteArray> now = Contents(data.path());
        EXPECT_TRUE(now == newer || now == restored) << Which(data.path());
        after.insert(now == newer ? "previous" : now == restored ? "restored" : "mixed");
    }
    EXPECT_EQ(after, std::set<std::string>({"previous"}));
}

// A restore is not made until its files have been read: stopped while they are read, or with its putting
// back (of files that cannot be read) or the keeping of the files read stopped at any step, the next start
// gives the data folder the user's own files byte for byte, unless the user was told the restore was made.
TEST_F(StoppedCopy, ARestoreStoppedBeforeItIsKeptGivesTheUsersOwnFilesBack)
{
    std::map<QString, QByteArray> restored = older;
    restored[QStringLiteral("range.dat")] = newer.at(QStringLiteral("range.dat"));
    const std::string willBePutBack = "\nYour previous files will be put back when Parvane is started again.";
    const std::string putBack =
        "Your previous files have been put back: nothing has been restored from " + backup.path().toStdString() + ".";
    for (const bool readable : {false, true}) {
        std::set<std::string> told;
        for (int n = 0;; ++n) {
            SCOPED_TRACE(std::string(readable ? "the restored files read, " : "the restored files unreadable, ") +
                         "killed at " + std::to_string(n));
            Put(data.path(), newer);
            Put(backup.path(), older);
            KilledCalls calls(std::numeric_limits<int>::max());
            int reloads = 0;
            const RestoreResult result = RestoreDataFiles(
                backup.path(), data.path(),
                [&] {
                    if (++reloads == 1)
                        calls.KillFromNow(n);
                    return reloads == 1 && !readable ? FileResult::Failure(QStringLiteral("round.dat"))
                                                     : FileResult::Success();
                },
                calls);
            const bool killed = calls.Killed();
            const std::string message = result.message.toStdString();
            ASSERT_TRUE(RecoverDataFolder()); // the next start
            const std::map<QString, QByteArray> now = Contents(data.path());
            if (result.outcome == RestoreOutcome::Restored) {
                EXPECT_TRUE(readable);
                EXPECT_EQ(now, restored) << Which(data.path());
                told.insert("restored");
            } else {
                EXPECT_EQ(now, newer) << Which(data.path()) << " told " << message;
                if (result.outcome == RestoreOutcome::CannotGoOn) {
                    EXPECT_TRUE(message.ends_with(willBePutBack)) << message;
                    EXPECT_EQ(reloads, 1) << "files being put back are never read";
                    told.insert("put back at the next start");
                } else {
                    ASSERT_EQ(result.outcome, RestoreOutcome::PutBack);
                    EXPECT_NE(message.find(putBack), std::string::npos) << message;
                    EXPECT_EQ(reloads, 2) << "the files put back are read again";
                    told.insert("put back");
                }
            }
            if (!killed)
                break;
        }
        EXPECT_EQ(told, readable ? std::set<std::string>({"put back at the next start", "restored"})
                                 : std::set<std::string>({"put back at the next start", "put back"}));
    }

    // Killed while the restored files are read: the user is told nothing, and gets his own files back.
    Put(data.path(), newer);
    KilledCalls calls(std::numeric_limits<int>::max());
    (void)RestoreDataFiles(
        backup.path(), data.path(),
        [&] {
            EXPECT_EQ(Contents(data.path()).count(QStringLiteral("range.dat")), 1u);
            EXPECT_EQ(Read(data.path(), QStringLiteral("round.dat")), older.at(QStringLiteral("round.dat")));
            calls.KillFromNow(0);
            return FileResult::Success();
        },
        calls);
    ASSERT_TRUE(RecoverDataFolder());
    EXPECT_EQ(Contents(data.path()), newer) << Which(data.path());
}

// The calls of KilledCalls, which read the backup's round file spoiled when asked (its first record's date code
// lost on the way, as a failing medium or a file changed under the copy gives it).
class SpoilingCalls : public KilledCalls {
public:
    SpoilingCalls(KilledCalls calls, QString spoiled) : KilledCalls(calls), m_spoiled(std::move(spoiled)) {}

    int Open(const char *path, int flags, mode_t mode) override
    {
        const int fd = KilledCalls::Open(path, flags, mode);
        if (!m_spoiled.isEmpty() && QFile::decodeName(path) == m_spoiled)
            m_spoiledFd = fd;
        return fd;
    }
    ssize_t Read(int fd, void *buffer, size_t size) override
    {
        const ssize_t n = KilledCalls::Read(fd, buffer, size);
        if (fd == m_spoiledFd && n > 599) {
            static_cast<char *>(buffer)[599] = 0;
            m_spoiledFd = -1;
        }
        return n;
    }

private:
    QString m_spoiled;
    int m_spoiledFd = -1;
};

// Reads the data files of a folder as the loaders read them: the first that they would refuse fails.
FileResult ReadAsTheLoadersDo(const QString &folder)
{
    for (const QString &name : DataFileNames(folder))
        if (DataFileKindOf(name) != DataFileKind::Other &&
            !CheckDataFile(QDir(folder).filePath(name), DataFileKindOf(name)))
            return FileResult::Failure(name);
    return FileResult::Success();
}

// A restore over a folder one Save newer, whose restored files cannot be read (a round file spoiled on its
// way, or files the reload refuses), with a kill or one failing call at every step from its first write to its
// end; the user keeps a second link to round.dat of his own. After the next start the data folder holds the
// user's own files byte for byte, and every message told the truth about them.
TEST_F(StoppedCopy, ARestoreThatCannotBeReadNeverLosesTheUsersFiles)
{
    QTemporaryDir own;
    const QString link = own.filePath(QStringLiteral("my-rounds.dat"));
    const struct {
        const char *name;
        bool spoiled; // else whole, but the reload refuses them
    } rows[] = {{"the restored round file spoiled on its way", true}, {"the restored files refused", false}};
    for (const auto &row : rows) {
        for (const bool kill : {true, false}) {
            std::set<std::string> told;
            for (int n = 0;; ++n) {
                SCOPED_TRACE(std::string(row.name) + (kill ? ", killed at " : ", failing ") + std::to_string(n));
                Put(data.path(), newer);
                Put(backup.path(), older);
                QFile::remove(link);
                ASSERT_EQ(::link(QFile::encodeName(QDir(data.path()).filePath(QStringLiteral("round.dat"))).constData(),
                                 QFile::encodeName(link).constData()),
                          0);
                SpoilingCalls calls(kill ? KilledCalls(n) : KilledCalls::FailOnce(n),
                                    row.spoiled ? QDir(backup.path()).filePath(QStringLiteral("round.dat"))
                                                : QString());
                int reloads = 0;
                const RestoreResult result = RestoreDataFiles(
                    backup.path(), data.path(),
                    [&] {
                        ++reloads;
                        if (!row.spoiled && reloads == 1)
                            return FileResult::Failure(QStringLiteral("round.dat"));
                        return ReadAsTheLoadersDo(data.path());
                    },
                    calls);
                const std::string message = result.message.toStdString();
                ASSERT_NE(result.outcome, RestoreOutcome::Restored) << message;
                EXPECT_EQ(message.find("will be finished"), std::string::npos) << message;
                std::map<QString, QByteArray> visible = Contents(data.path());
                std::erase_if(visible, [](const auto &file) { return file.first.startsWith(QLatin1Char('.')); });
                switch (result.outcome) {
                case RestoreOutcome::Refused:
                case RestoreOutcome::Failed:
                case RestoreOutcome::PutBack:
                    EXPECT_EQ(visible, newer) << Which(data.path()) << " told " << message;
                    break;
                default:
                    EXPECT_TRUE(
                        message.ends_with("Your previous files will be put back when Parvane is started again."))
                        << message;
                    break;
                }
                if (result.outcome == RestoreOutcome::Refused) {
                    EXPECT_TRUE(message.ends_with("\nNothing has been restored.")) << message;
                }
                if (!calls.Killed()) { // with no further fault
                    EXPECT_TRUE(row.spoiled
                                    ? message.starts_with("The backup file round.dat is damaged: it did not "
                                                          "copy whole.\n")
                                    : message.find("Your previous files have been put back") != std::string::npos)
                        << message;
                }
                told.insert(result.outcome == RestoreOutcome::Refused   ? "refused"
                            : result.outcome == RestoreOutcome::Failed  ? "left as they were"
                            : result.outcome == RestoreOutcome::PutBack ? "put back"
                                                                        : "put back at the next start");
                ASSERT_TRUE(RecoverDataFolder()); // the next start
                EXPECT_EQ(Contents(data.path()), newer) << Which(data.path()) << " told " << message;
                EXPECT_EQ(Read(own.path(), QStringLiteral("my-rounds.dat")), newer.at(QStringLiteral("round.dat")));
                if (!calls.Killed())
                    break;
            }
            if (row.spoiled) { // refused before anything of the folder changed
                EXPECT_TRUE(told.count("refused"));
                EXPECT_FALSE(told.count("put back") || told.count("put back at the next start"));
            } else {
                EXPECT_TRUE(told.count("put back at the next start")) << "kills and failures after the first rename";
            }
        }
    }
}

// A copy whose files cannot all be renamed into place puts the old ones back at once, and says so; when even
// that fails, it says that the next start (a restore) or the next backup into the folder puts them back, and
// so it does. The folder is never left half copied, nor promised a restore that the next start cannot finish.
TEST_F(StoppedCopy, ACopyThatCannotBePutInPlaceGoesBack)
{
    const QString leftAsItWas = QStringLiteral("\nYour files have been left as they were.");
    const QString willBePutBack =
        QStringLiteral("\nYour previous files will be put back when Parvane is started again.");
    const struct {
        const char *name;
        int failures; // of the renames onto round.dat; -1: all of them
        RestoreOutcome outcome;
        QString endsWith;
    } cases[] = {
        {"one rename fails", 1, RestoreOutcome::Failed, leftAsItWas},
        {"the putting back fails too", -1, RestoreOutcome::CannotGoOn, willBePutBack},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Put(data.path(), newer);
        Put(backup.path(), older);
        int reloads = 0;
        gRenameFailures = c.failures;
        gFailRenameOnto = "round.dat";
        const RestoreResult result = RestoreDataFiles(backup.path(), data.path(), [&] {
            ++reloads;
            return FileResult::Success();
        });
        gFailRenameOnto = nullptr;
        gRenameFailures = -1;
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.message.endsWith(c.endsWith)) << result.message.toStdString();
        EXPECT_EQ(reloads, 0) << "a half restored folder is never read";
        if (c.outcome == RestoreOutcome::Failed) {
            EXPECT_EQ(Which(data.path()), "newer");
        }
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(Which(data.path()), "newer");
    }

    // A backup whose putting back fails: the next backup into the folder puts the older backup back, and a
    // restore from it meanwhile takes the older backup.
    Put(data.path(), newer);
    Put(backup.path(), older);
    gFailRenameOnto = "note.dat";
    const CopyResult backedUp = BackupDataFiles(backup.path());
    gFailRenameOnto = nullptr;
    EXPECT_EQ(backedUp.outcome, CopyOutcome::Failed);
    EXPECT_EQ(backedUp.left, FileSetCopy::State::ToBePutBack);
    EXPECT_EQ(BackupLeftText(backedUp.left, backup.path()),
              QStringLiteral("The files that were in ") + backup.path() +
                  QStringLiteral(" will be put back by the next backup into it."));
    QTemporaryDir other;
    gDataFolder = other.path();
    ASSERT_EQ(RestoreDataFiles(backup.path(), other.path(), [] { return FileResult::Success(); }).outcome,
              RestoreOutcome::Restored);
    EXPECT_EQ(Contents(other.path()), older);
    gDataFolder = data.path();
    const CopyResult again = BackupDataFiles(backup.path());
    ASSERT_TRUE(again.outcome == CopyOutcome::Copied);
    ASSERT_TRUE(again.files->Commit());
    EXPECT_EQ(Contents(backup.path()), newer);
}

// A folder holding a change of its files that a stop left unfinished (a copy of a data folder taken while a
// Save was under way) is restored as that change, finished; a record that is no change of the program's is
// no change, and the files are restored as they are.
TEST_F(StoppedCopy, ARestoreTakesAnUnfinishedChangeOfTheBackupFinished)
{
    const QByteArray saveRecord = "parvane commit 1\n.round.dat.new\tround.dat\nNx1.dat\tnote.dat\nend\n";
    const struct {
        const char *name;
        std::map<QString, QByteArray> beside; // besides the older set
        const char *restored;
    } cases[] = {
        {"a Save before its renames",
         {{QStringLiteral(".round.dat.new"), QByteArray()},
          {QStringLiteral("Nx1.dat"), QByteArray()},
          {kCommitFileName, saveRecord}},
         "newer"},
        {"a Save whose round file is in place",
         {{QStringLiteral("round.dat"), QByteArray()},
          {QStringLiteral("Nx1.dat"), QByteArray()},
          {kCommitFileName, saveRecord}},
         "newer"},
        {"a record cut short",
         {{QStringLiteral(".round.dat.new"), QByteArray()},
          {QStringLiteral("Nx1.dat"), QByteArray()},
          {kCommitFileName, saveRecord.left(40)}},
         "older"},
        {"a Save whose note file is not the writer's own",
         {{QStringLiteral(".round.dat.new"), QByteArray()},
          {QStringLiteral("Nx1.dat"), "torn"},
          {kCommitFileName, saveRecord}},
         "older"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Put(backup.path(), older);
        for (const auto &[name, bytes] : c.beside) {
            // An empty text stands for the newer set's file of the name it replaces.
            const QString of = name == QStringLiteral(".round.dat.new") || name == QStringLiteral("round.dat")
                                   ? QStringLiteral("round.dat")
                                   : QStringLiteral("note.dat");
            Write(backup.path(), name, bytes.isNull() ? newer.at(of) : bytes);
        }
        Put(data.path(), older);
        QFile::remove(QDir(data.path()).filePath(QStringLiteral("Course.dat")));
        const std::map<QString, QByteArray> backupBefore = Contents(backup.path());
        const RestoreResult result = RestoreDataFiles(backup.path(), data.path(), [] { return FileResult::Success(); });
        ASSERT_EQ(result.outcome, RestoreOutcome::Restored) << result.message.toStdString();
        std::map<QString, QByteArray> expected = older;
        if (std::string(c.restored) == "newer") {
            expected[QStringLiteral("round.dat")] = newer.at(QStringLiteral("round.dat"));
            expected[QStringLiteral("note.dat")] = newer.at(QStringLiteral("note.dat"));
        }
        EXPECT_EQ(Contents(data.path()), expected);
        EXPECT_EQ(Contents(backup.path()), backupBefore) << "the backup is only read";
    }
}

// A folder holding a Save that a stop left pending, whose note file cannot be looked at once (an I/O error):
// the restore takes the round and its notes together, or restores nothing. A look that fails is never taken
// for a file renamed into place already.
TEST_F(StoppedCopy, ALookThatFailsAtTheBackupsNoteFileRestoresTheRoundWithItsNotesOrNothing)
{
    const QByteArray saveRecord = "parvane commit 1\nROUND2.DAT\tround.dat\nNx1.dat\tnote.dat\nend\n";
    const QByteArray folderName = QFile::encodeName(QFileInfo(backup.path()).fileName());
    const struct {
        const char *name;
        bool roundInPlace; // the Save's round file renamed into place already
    } rows[] = {{"a Save before its renames", false}, {"a Save whose round file is in place", true}};
    for (const auto &row : rows) {
        int failed = 0;
        for (int n = 0;; ++n) {
            SCOPED_TRACE(std::string(row.name) + ", look " + std::to_string(n));
            Put(backup.path(), older);
            Write(backup.path(), row.roundInPlace ? QStringLiteral("round.dat") : QStringLiteral("ROUND2.DAT"),
                  newer.at(QStringLiteral("round.dat")));
            Write(backup.path(), QStringLiteral("Nx1.dat"), newer.at(QStringLiteral("note.dat")));
            Write(backup.path(), kCommitFileName, saveRecord);
            Put(data.path(), older);
            const std::map<QString, QByteArray> before = Contents(data.path());
            FailingLook calls(QByteArrayList{folderName + "/Nx1.dat", folderName + "/note.dat"}, n);
            const RestoreResult result = RestoreDataFiles(
                backup.path(), data.path(), [] { return FileResult::Success(); }, calls);
            if (!calls.Failed())
                break;
            ++failed;
            const std::string message = result.message.toStdString();
            ASSERT_TRUE(RecoverDataFolder());
            const std::map<QString, QByteArray> now = Contents(data.path());
            if (result.outcome == RestoreOutcome::Restored) {
                EXPECT_EQ(now.at(QStringLiteral("round.dat")), newer.at(QStringLiteral("round.dat")));
                EXPECT_EQ(now.at(QStringLiteral("note.dat")), newer.at(QStringLiteral("note.dat")));
            } else {
                EXPECT_EQ(now, before) << message;
                EXPECT_TRUE(message.find("Nothing has been restored") != std::string::npos ||
                            message.find("Your files have been left as they were") != std::string::npos)
                    << message;
            }
        }
        EXPECT_GT(failed, 0);
    }
}

// A write on a file system without hard links that could neither rename its file into place nor put the old one
// back left Course.dat set aside as .Course.dat.old, to be put back before anything reads the folder: a backup
// and a restore put it back first too, so that the backup holds the courses and the restore keeps them.
TEST_F(StoppedCopy, BackupAndRestorePutBackAFileAFailedWriteSetAside)
{
    const QByteArray courses = newer.at(QStringLiteral("Course.dat"));
    auto setAside = [&] {
        Put(data.path(), newer);
        ASSERT_TRUE(QFile::rename(QDir(data.path()).filePath(QStringLiteral("Course.dat")),
                                  QDir(data.path()).filePath(QStringLiteral(".Course.dat.old"))));
    };

    setAside();
    const CopyResult backedUp = BackupDataFiles(backup.path());
    ASSERT_EQ(backedUp.outcome, CopyOutcome::Copied) << backedUp.error.toStdString();
    ASSERT_TRUE(backedUp.files->Commit());
    EXPECT_EQ(Contents(backup.path()), newer);
    EXPECT_EQ(Contents(data.path()), newer);

    setAside();
    std::map<QString, QByteArray> withoutCourses = older;
    withoutCourses.erase(QStringLiteral("Course.dat"));
    Put(backup.path(), withoutCourses);
    const RestoreResult restored = RestoreDataFiles(backup.path(), data.path(), [] { return FileResult::Success(); });
    ASSERT_EQ(restored.outcome, RestoreOutcome::Restored) << restored.message.toStdString();
    ASSERT_TRUE(RecoverDataFolder()); // the next start
    EXPECT_EQ(Read(data.path(), QStringLiteral("Course.dat")), courses);
}

// A record that would make a second spelling of the round and note files (ROUND.DAT beside round.dat), of a
// Save's, a copy's or a putting back's shape, is no change of the program's: the backup's recovery of the data
// folder removes it, and the backup holds each file once, as the data folder does.
TEST_F(StoppedCopy, ABackupRemovesARecordOfASecondSpellingAndCopiesEachFileOnce)
{
    const struct {
        const char *name;
        const char *roundTemp, *noteTemp;
    } rows[] = {{"a Save", ".ROUND.DAT.new", "Nx1.dat"},
                {"a copy", ".ROUND.DAT.copying", ".NOTE.DAT.copying"},
                {"a putting back", ".ROUND.DAT.previous", ".NOTE.DAT.previous"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Put(data.path(), newer);
        Put(backup.path(), older);
        Write(data.path(), QLatin1String(row.roundTemp), older.at(QStringLiteral("round.dat")));
        Write(data.path(), QLatin1String(row.noteTemp), older.at(QStringLiteral("note.dat")));
        Write(data.path(), kCommitFileName,
              QByteArray("parvane commit 1\n") + row.roundTemp + "\tROUND.DAT\n" + row.noteTemp + "\tNOTE.DAT\nend\n");
        if (QByteArray(row.roundTemp).endsWith(".previous")) {
            // Files a restore set aside stay with the record that cannot put them back, and the backup says where.
            const std::map<QString, QByteArray> before = Contents(data.path());
            const CopyResult refused = BackupDataFiles(backup.path());
            EXPECT_EQ(refused.outcome, CopyOutcome::Failed);
            EXPECT_TRUE(refused.error.endsWith(QStringLiteral("; the files a restore set aside stay in ") +
                                               data.path() +
                                               QStringLiteral(": .ROUND.DAT.previous, .NOTE.DAT.previous.")))
                << refused.error.toStdString();
            EXPECT_EQ(Contents(data.path()), before);
            EXPECT_EQ(Contents(backup.path()), older);
            continue;
        }
        const CopyResult result = BackupDataFiles(backup.path());
        ASSERT_EQ(result.outcome, CopyOutcome::Copied) << result.error.toStdString();
        ASSERT_TRUE(result.files->Commit());
        EXPECT_EQ(Contents(data.path()), newer) << Which(data.path());
        EXPECT_EQ(Contents(backup.path()), newer) << Which(backup.path());
    }
}

// The system's calls, but for one fault at the end of a copy: the flush of the folder right after the copy is
// kept (the record of the removal of the files set aside renamed over the putting back's) fails once, as does
// the flush right after a record is removed; or, from when noRecord is set, no record can be written.
class FaultAtTheEnd : public FileCalls {
public:
    enum class Fault { KeepNotFlushed, RemovalNotFlushed, NoRecord };
    explicit FaultAtTheEnd(Fault fault) : m_fault(fault) {}

    bool noRecord = false;
    QByteArray keptOver; // the record of the putting back the keep replaced, as it was

    int Open(const char *path, int flags, mode_t mode) override
    {
        if (noRecord && QByteArray(path).endsWith("/" + kCommitFileName.toUtf8() + ".new")) {
            errno = EIO;
            return -1;
        }
        return FileCalls::Open(path, flags, mode);
    }
    int Rename(const char *from, const char *to) override
    {
        if (m_fault == Fault::KeepNotFlushed && QByteArray(to).endsWith("/" + kCommitFileName.toUtf8())) {
            QFile standing(QFile::decodeName(to));
            QFile next(QFile::decodeName(from));
            if (standing.open(QIODevice::ReadOnly) && next.open(QIODevice::ReadOnly) &&
                next.readAll().contains("\n\t.")) {
                keptOver = standing.readAll();
                m_armed = true;
            }
        }
        return FileCalls::Rename(from, to);
    }
    int Unlink(const char *path) override
    {
        const int result = FileCalls::Unlink(path);
        if (m_fault == Fault::RemovalNotFlushed && result == 0 &&
            QByteArray(path).endsWith("/" + kCommitFileName.toUtf8()))
            m_armed = true;
        return result;
    }
    int Fsync(int fd) override
    {
        if (m_armed) {
            m_armed = false;
            errno = EIO;
            return -1;
        }
        return FileCalls::Fsync(fd);
    }

private:
    Fault m_fault;
    bool m_armed = false;
};

// A restore or a backup kept, whose folder could not be flushed after: the user is told that it stands unless
// the computer stops before the folder's next recovery, and the files set aside stay for that recovery. Which
// finds the copy kept or, after a stop that lost the keep (its record as it was before), puts the old files
// back: the folder is whole either way.
TEST_F(StoppedCopy, AKeepThatIsNotFlushedSaysSoAndLeavesTheFilesSetAsideToTheNextRecovery)
{
    std::map<QString, QByteArray> restored = older;
    restored[QStringLiteral("range.dat")] = newer.at(QStringLiteral("range.dat"));
    const std::string ioError = SystemErrorText(EIO).toStdString();
    const struct {
        const char *name;
        bool backup; // else a restore
        bool stop;   // the machine stops before the next recovery
    } cases[] = {{"a restore", false, false},
                 {"a restore, the machine stopping", false, true},
                 {"a backup", true, false},
                 {"a backup, the machine stopping", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Put(data.path(), newer);
        Put(backup.path(), older);
        FaultAtTheEnd calls(FaultAtTheEnd::Fault::KeepNotFlushed);
        const QString folder = c.backup ? backup.path() : data.path();
        const std::string notFlushed =
            "the folder " + folder.toStdString() + " could not be flushed to the disk (" + ioError + ")";
        if (c.backup) {
            CopyResult result = BackupDataFiles(backup.path(), {}, calls);
            ASSERT_EQ(result.outcome, CopyOutcome::Copied) << result.error.toStdString();
            EXPECT_TRUE(result.files->Commit());
            EXPECT_EQ(result.files->CopyState(), FileSetCopy::State::KeptUnflushed);
            EXPECT_EQ(BackupKeptUnflushedText(result.files->Error(), backup.path()).toStdString(),
                      "The backup is in " + backup.path().toStdString() + ", but " + notFlushed +
                          ".\nIt stands unless the computer stops before the next backup into that folder; the files "
                          "that were there before may then be put back.");
        } else {
            const RestoreResult result = RestoreDataFiles(
                backup.path(), data.path(), [] { return FileResult::Success(); }, calls);
            ASSERT_EQ(result.outcome, RestoreOutcome::Restored);
            EXPECT_EQ(result.message.toStdString(),
                      "Your files have been restored from " + backup.path().toStdString() + ", but " + notFlushed +
                          ".\nThe restore stands unless the computer stops before Parvane is started again; your "
                          "previous files may then be put back.");
        }
        const std::map<QString, QByteArray> before = c.backup ? older : newer;
        for (const auto &[name, bytes] : before)
            if (name != QStringLiteral("range.dat")) { // no file of the copy
                EXPECT_EQ(Read(folder, QLatin1Char('.') + name + QStringLiteral(".previous")), bytes)
                    << name.toStdString();
            }
        ASSERT_FALSE(calls.keptOver.isEmpty());
        if (c.stop)
            Write(folder, kCommitFileName, calls.keptOver);
        // The next start, or the next backup into the folder.
        ASSERT_TRUE(RecoverFolder(ChangeFolder{folder, &SystemFileCalls(), false}));
        const std::map<QString, QByteArray> after = c.backup ? (c.stop ? older : newer) : (c.stop ? newer : restored);
        EXPECT_EQ(Contents(folder), after) << Which(folder);
    }
}

// A keep that failed half way (the record of the putting back gone, and not to be written again): the restored
// files stay, and the user's own stay set aside, where the message says; no start removes them.
TEST_F(StoppedCopy, AKeepThatFailedHalfWayLeavesTheUsersFilesSetAsideAndSaysWhere)
{
    Put(data.path(), newer);
    Put(backup.path(), older);
    FaultAtTheEnd calls(FaultAtTheEnd::Fault::NoRecord);
    const RestoreResult result = RestoreDataFiles(
        backup.path(), data.path(),
        [&] {
            QFile::remove(QDir(data.path()).filePath(kCommitFileName)); // taken away from under the restore
            calls.noRecord = true;
            return FileResult::Success();
        },
        calls);
    EXPECT_EQ(result.outcome, RestoreOutcome::CannotGoOn);
    const std::string setAside = "The files replaced are set aside in " + data.path().toStdString() +
                                 " as .Course.dat.previous, .note.dat.previous, .round.dat.previous.";
    EXPECT_TRUE(result.message.toStdString().ends_with(
        "Your previous files could not be put back; the restored files stay.\n" + setAside))
        << result.message.toStdString();
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(RecoverDataFolder()); // the next start
        for (const char *name : {"Course.dat", "note.dat", "round.dat"})
            EXPECT_EQ(Read(data.path(), QStringLiteral(".%1.previous").arg(QLatin1String(name))),
                      newer.at(QLatin1String(name)))
                << name;
        EXPECT_EQ(Read(data.path(), QStringLiteral("round.dat")), older.at(QStringLiteral("round.dat")));
    }
    // A restore into the folder replaces no file set aside: it stops before anything is written.
    const RestoreResult again = RestoreDataFiles(backup.path(), data.path(), [] { return FileResult::Success(); });
    EXPECT_EQ(again.outcome, RestoreOutcome::Failed);
    EXPECT_NE(again.message.indexOf(QStringLiteral(".Course.dat.previous, a file an earlier restore set aside, is in "
                                                   "the way")),
              -1)
        << again.message.toStdString();
    EXPECT_EQ(Read(data.path(), QStringLiteral(".round.dat.previous")), newer.at(QStringLiteral("round.dat")));
}

// Restores killed at every step, while a snapshot of the data folder made of hard links gives one of the files
// set aside a second name: the next start gives the data folder every file of the user's or every file of the
// backup's, never some of each.
TEST_F(StoppedCopy, ASecondLinkToAFileSetAsideLeavesTheNextStartWhollyOldOrWhollyRestored)
{
    QTemporaryDir snapshot;
    const QString snapshotNotes = snapshot.filePath(QStringLiteral("note.dat"));
    std::map<QString, QByteArray> restored = older;
    restored[QStringLiteral("range.dat")] = newer.at(QStringLiteral("range.dat"));
    int linked = 0;
    std::set<std::string> after;
    for (int n = 0;; ++n) {
        SCOPED_TRACE(n);
        Put(data.path(), newer);
        Put(backup.path(), older);
        QFile::remove(snapshotNotes);
        KilledCalls calls(n);
        const RestoreResult result = RestoreDataFiles(
            backup.path(), data.path(), [] { return FileResult::Success(); }, calls);
        const QString notesAside = QDir(data.path()).filePath(QStringLiteral(".note.dat.previous"));
        if (QFileInfo::exists(notesAside) && QFileInfo::exists(QDir(data.path()).filePath(kCommitFileName))) {
            ASSERT_EQ(::link(QFile::encodeName(notesAside).constData(), QFile::encodeName(snapshotNotes).constData()),
                      0);
            ++linked;
        }
        ASSERT_TRUE(RecoverDataFolder()); // the next start
        const std::map<QString, QByteArray> now = Contents(data.path());
        EXPECT_TRUE(now == newer || now == restored) << Which(data.path());
        if (result.outcome == RestoreOutcome::Restored) {
            EXPECT_EQ(now, restored) << Which(data.path());
        }
        after.insert(now == newer ? "old" : now == restored ? "restored" : "mixed");
        if (!calls.Killed())
            break;
    }
    EXPECT_GT(linked, 3) << "kills while the files set aside stand with a record";
    EXPECT_EQ(after, std::set<std::string>({"old", "restored"}));
}

// A file put back has the mode the user gave it, put back at once or by the next start.
TEST_F(StoppedCopy, AFilePutBackKeepsItsMode)
{
    const QString rounds = QDir(data.path()).filePath(QStringLiteral("round.dat"));
    const struct {
        const char *name;
        bool stopped; // else the restored files cannot be read, and go back at once
    } cases[] = {{"put back at once", false}, {"put back by the next start", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Put(data.path(), newer);
        Put(backup.path(), older);
        ASSERT_EQ(::chmod(QFile::encodeName(rounds).constData(), 0600), 0);
        KilledCalls calls(std::numeric_limits<int>::max());
        const RestoreResult result = RestoreDataFiles(
            backup.path(), data.path(),
            [&] {
                if (c.stopped)
                    calls.KillFromNow(0);
                return c.stopped ? FileResult::Success() : FileResult::Failure(QStringLiteral("round.dat"));
            },
            calls);
        EXPECT_NE(result.outcome, RestoreOutcome::Restored);
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(Contents(data.path()), newer) << Which(data.path());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(rounds).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

// What a copy made at once says of the files it leaves: a restore that replaced none of the user's files has
// none to put back when it cannot be read, and a backup into an empty folder whose files are all in place and
// its record gone is made, whatever flush failed after.
TEST_F(StoppedCopy, ACopyMadeAtOnceSaysWhatItLeft)
{
    // A restore into a data folder that holds none of the backup's files.
    Put(data.path(), {{QStringLiteral("r7.dat"), Slots<RoundRecord>(1)}});
    Put(backup.path(), older);
    int reloads = 0;
    const RestoreResult restore = RestoreDataFiles(backup.path(), data.path(), [&] {
        return ++reloads == 1 ? FileResult::Failure(QStringLiteral("round.dat")) : FileResult::Success();
    });
    EXPECT_EQ(restore.outcome, RestoreOutcome::CannotGoOn);
    EXPECT_EQ(restore.message.toStdString(),
              "The restored file round.dat cannot be read.\nThe restore replaced none of your files, so there are "
              "none to put back: the restored files stay in " +
                  data.path().toStdString() + ".");
    std::map<QString, QByteArray> both = older;
    both[QStringLiteral("r7.dat")] = Slots<RoundRecord>(1);
    EXPECT_EQ(Contents(data.path()), both);

    // A backup into an empty folder whose last flush fails.
    Put(data.path(), newer);
    Put(backup.path(), {});
    FaultAtTheEnd calls(FaultAtTheEnd::Fault::RemovalNotFlushed);
    CopyResult backedUp = BackupDataFiles(backup.path(), {}, calls);
    ASSERT_EQ(backedUp.outcome, CopyOutcome::Copied) << backedUp.error.toStdString();
    EXPECT_TRUE(backedUp.files->Commit());
    EXPECT_EQ(Contents(backup.path()), newer);
}

} // namespace
