// The one check of a change of several files: the writer writes no record that the recovery would refuse, and
// the recovery carries out only what the check takes.
#include "model/change_acceptance.h"
#include "model/file_commit.h"
#include "model/one_based_array.h"
#include "model/record_check.h"
#include "model/record_files.h"
#include "model/records.h"
#include "support/case_name.h"
#include "support/data_folder_test.h"
#include "support/failing_look.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

template <typename R>
Bytes Slots(int n, const R &record)
{
    Bytes bytes;
    const std::vector<uint8_t> slot = EncodeRecord(record);
    for (int i = 0; i < n; ++i)
        bytes.insert(bytes.end(), slot.begin(), slot.end());
    return bytes;
}

RoundRecord Round(const QString &notes)
{
    RoundRecord r;
    r.Id = 1;
    r.CourseName.set(QStringLiteral("Pine"));
    r.Date = TaggedValue::Date(36000);
    r.Notes.set(notes);
    return r;
}

Bytes Rounds(int n, const QString &notes)
{
    return Slots(n, Round(notes));
}

Bytes Notes(int n, const QString &text)
{
    HoleNoteRecord note;
    note.RoundId = 1;
    note.GridIndex = 1;
    note.Text.set(text);
    return Slots(n, note);
}

Bytes Golfers(int n)
{
    GolferRecord golfer;
    golfer.Name.set(QStringLiteral("Golfer 3"));
    golfer.Number = 3;
    return Slots(n, golfer);
}

Bytes Joined(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A round dated no day: no loader takes it.
Bytes Undated()
{
    Bytes bytes = Rounds(1, QStringLiteral("Undated"));
    bytes[599] = 2;
    return bytes;
}

Bytes ShortFinalSlot()
{
    return Bytes(500, 0xAB);
}

// An entry put beside the data files.
enum class Kind { File, Fifo, SymbolicLink, HardLink, Folder };
struct Entry {
    QString name;
    Kind kind = Kind::File;
    Bytes bytes = {}; // of a file
    QString of = {};  // the data file a link names
};

// The data folder of golfer 3, whose files and the owner's are there; the owner's round file ends in a short
// final slot.
class ChangeAcceptance : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        write(QStringLiteral("Golfer.dat"), Golfers(1));
        write(QStringLiteral("round.dat"), Joined(Rounds(3, QStringLiteral("Old")), ShortFinalSlot()));
        write(QStringLiteral("note.dat"), Notes(5, QStringLiteral("Old")));
        write(QStringLiteral("r3.dat"), Rounds(2, QStringLiteral("Golfer 3")));
        write(QStringLiteral("n3.dat"), Notes(1, QStringLiteral("Golfer 3")));
    }

    ChangeFolder data() const { return ChangeFolder{dir.path()}; }

    void put(const Entry &e) const
    {
        const QByteArray at = QFile::encodeName(path(e.name));
        switch (e.kind) {
        case Kind::File:
            write(e.name, e.bytes);
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(at.constData(), 0644), 0);
            break;
        case Kind::SymbolicLink:
            ASSERT_EQ(::symlink(QFile::encodeName(e.of).constData(), at.constData()), 0);
            break;
        case Kind::HardLink:
            ASSERT_EQ(::link(QFile::encodeName(path(e.of)).constData(), at.constData()), 0);
            break;
        case Kind::Folder:
            ASSERT_EQ(::mkdir(at.constData(), 0755), 0);
            break;
        }
    }
    void putRecord(std::span<const ChangeLine> lines) const
    {
        const QByteArray text = RecordText(lines);
        write(kCommitFileName, Bytes(text.begin(), text.end()));
    }
};

ChangeLine Line(const char *temp, const char *target)
{
    return {QLatin1String(temp), QLatin1String(target)};
}

// A change whose temporary files are not the writer's own as they stand when its record is about to be
// written: the writer refuses it, naming the temporary file and what is wrong with it, and the recovery
// refuses its record alike.
struct TempFileCase {
    const char *what;
    std::vector<ChangeLine> lines;
    std::vector<Entry> temps;
    const char *fileName; // the target the refusal is named by
    const char *reason;
};

std::vector<TempFileCase> TempFileCases()
{
    const ChangeLine saveRounds = Line(".round.dat.new", "round.dat");
    const ChangeLine saveNotes = Line("Nx1.dat", "note.dat");
    const Bytes notes = Notes(6, QStringLiteral("New"));
    return {
        {"a copied file no loader takes",
         {Line(".round.dat.copying", "round.dat")},
         {{QStringLiteral(".round.dat.copying"), Kind::File, Undated()}},
         "round.dat",
         "record 1 of .round.dat.copying cannot be read"},
        {"a Save's note file cut short",
         {saveRounds, saveNotes},
         {{QStringLiteral(".round.dat.new"), Kind::File, Rounds(4, QStringLiteral("New"))},
          {QStringLiteral("Nx1.dat"), Kind::File, Bytes(notes.begin(), notes.end() - 100)}},
         "note.dat",
         "Nx1.dat does not hold whole records"},
        {"a rewrite that does not end as its data file does",
         {saveRounds, saveNotes},
         {{QStringLiteral(".round.dat.new"), Kind::File, Joined(Rounds(3, QStringLiteral("New")), Bytes(500, 0xCD))},
          {QStringLiteral("Nx1.dat"), Kind::File, notes}},
         "round.dat",
         ".round.dat.new does not end in the short final slot of round.dat"},
        {"a copied golfer file of more golfers than its loader takes",
         {Line(".Golfer.dat.copying", "Golfer.dat")},
         {{QStringLiteral(".Golfer.dat.copying"), Kind::File, Golfers(9)}},
         "Golfer.dat",
         ".Golfer.dat.copying holds more than 8 golfers"},
        {"a copied file that is a FIFO",
         {Line(".note.dat.copying", "note.dat")},
         {{QStringLiteral(".note.dat.copying"), Kind::Fifo}},
         "note.dat",
         ".note.dat.copying is not a regular file"},
        {"a copied file that is a symbolic link",
         {Line(".note.dat.copying", "note.dat")},
         {{QStringLiteral(".note.dat.copying"), Kind::SymbolicLink, {}, QStringLiteral("n3.dat")}},
         "note.dat",
         ".note.dat.copying is a symbolic link"},
        {"a copied file with a second link, another golfer's file",
         {Line(".round.dat.copying", "round.dat")},
         {{QStringLiteral(".round.dat.copying"), Kind::HardLink, {}, QStringLiteral("r3.dat")}},
         "round.dat",
         ".round.dat.copying has another link"},
        {"a Save's note file missing while its round file is there",
         {saveRounds, saveNotes},
         {{QStringLiteral(".round.dat.new"), Kind::File, Rounds(4, QStringLiteral("New"))}},
         "note.dat",
         "Nx1.dat is missing, though .round.dat.new before it is still there"},
    };
}

void PrintTo(const TempFileCase &c, std::ostream *os)
{
    *os << c.what;
}

class TempFileRefused : public ChangeAcceptance, public ::testing::WithParamInterface<TempFileCase> {};

TEST_P(TempFileRefused, TheWriterWritesNoRecordTheRecoveryWouldRefuse)
{
    const TempFileCase &c = GetParam();
    for (const Entry &e : c.temps)
        ASSERT_NO_FATAL_FAILURE(put(e));
    const std::map<QString, Bytes> before = dataFiles();

    const CommitOutcome outcome = CommitChange(data(), c.lines);
    EXPECT_FALSE(outcome.made);
    EXPECT_EQ(outcome.result.fileName.toStdString(), c.fileName);
    EXPECT_EQ(outcome.result.reason.toStdString(), c.reason);
    EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)));
    EXPECT_EQ(dataFiles(), before);

    // The same record found by the recovery is no change of the program's: it is removed, and touches nothing.
    putRecord(c.lines);
    EXPECT_EQ(FindPendingChange(data()).state, PendingChange::State::NotWhole);
    ASSERT_TRUE(RecoverDataFolder());
    EXPECT_EQ(dataFiles(), before);
    EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)));
}

INSTANTIATE_TEST_SUITE_P(Writer, TempFileRefused, ::testing::ValuesIn(TempFileCases()),
                         CaseName<&TempFileCase::what>());

// A putting back gives the user's own files back byte for byte, whatever they hold: a restore may be made
// precisely over a damaged file. The writer records it, and the recovery carries out its record.
struct PutBackCase {
    const char *what;
    std::vector<ChangeLine> lines;
    Bytes previous; // the file set aside as the first line's temporary file
};

void PrintTo(const PutBackCase &c, std::ostream *os)
{
    *os << c.what;
}

std::vector<PutBackCase> PutBackCases()
{
    return {
        {"a round no loader takes", {Line(".round.dat.previous", "round.dat")}, Undated()},
        {"a golfer file of more golfers than its loader takes",
         {Line(".Golfer.dat.previous", "Golfer.dat")},
         Golfers(9)},
        {"bytes of no record, beside a file the restore created",
         {Line(".r3.dat.previous", "r3.dat"), Line("", "ra3.dat")},
         Bytes(kRoundRecordLength + 300, 0xFF)},
    };
}

class PutBack : public ChangeAcceptance, public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(PutBack, GivesTheUsersOwnFilesBackByteForByte)
{
    const PutBackCase &c = GetParam();
    const ChangeLine &first = c.lines.front();
    write(QStringLiteral("ra3.dat"), Bytes{});

    // A restore stopped while its putting back was recorded.
    write(first.temp, c.previous);
    putRecord(c.lines);
    ASSERT_TRUE(RecoverDataFolder());
    EXPECT_EQ(read(first.target), c.previous);
    EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)));
    // Every file set aside is in its place again, every file the restore created is gone.
    for (const ChangeLine &line : c.lines)
        EXPECT_TRUE(line.temp.isEmpty() ? !QFileInfo::exists(path(line.target)) : !QFileInfo::exists(path(line.temp)));

    // The writer records it, and carries it out.
    write(first.target, Rounds(1, QStringLiteral("Restored")));
    write(first.temp, c.previous);
    write(QStringLiteral("ra3.dat"), Bytes{});
    const CommitOutcome outcome = CommitChange(data(), c.lines);
    EXPECT_TRUE(outcome.made);
    EXPECT_TRUE(outcome.result) << outcome.result.reason.toStdString();
    EXPECT_EQ(read(first.target), c.previous);
}

INSTANTIATE_TEST_SUITE_P(Restore, PutBack, ::testing::ValuesIn(PutBackCases()), CaseName<&PutBackCase::what>());

// A file set aside by a restore stays the user's own when it is given a second name (a snapshot of the folder
// made of hard links): the writer records its putting back, and the recovery carries it out.
TEST_F(ChangeAcceptance, AFileSetAsideWithASecondLinkIsPutBack)
{
    QTemporaryDir snapshot;
    const std::vector<ChangeLine> lines = {Line(".round.dat.previous", "round.dat"),
                                           Line(".note.dat.previous", "note.dat")};
    const Bytes rounds = Rounds(1, QStringLiteral("Previous"));
    const Bytes notes = Notes(2, QStringLiteral("Previous"));
    const QByteArray snapshotNotes = QFile::encodeName(snapshot.filePath(QStringLiteral("note.dat")));
    auto setAside = [&] {
        write(lines[0].temp, rounds);
        write(lines[1].temp, notes);
        QFile::remove(snapshot.filePath(QStringLiteral("note.dat")));
        ASSERT_EQ(::link(QFile::encodeName(path(lines[1].temp)).constData(), snapshotNotes.constData()), 0);
    };

    // A restore stopped while its putting back was recorded: the next start.
    ASSERT_NO_FATAL_FAILURE(setAside());
    putRecord(lines);
    ASSERT_TRUE(LoadAllDataAtStartup());
    EXPECT_EQ(read(QStringLiteral("round.dat")), rounds);
    EXPECT_EQ(read(QStringLiteral("note.dat")), notes);
    EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)));

    // The writer records it, and carries it out.
    write(QStringLiteral("note.dat"), Notes(1, QStringLiteral("Restored")));
    ASSERT_NO_FATAL_FAILURE(setAside());
    const CommitOutcome outcome = CommitChange(data(), lines);
    EXPECT_TRUE(outcome.made);
    EXPECT_TRUE(outcome.result) << outcome.result.reason.toStdString();
    EXPECT_EQ(read(QStringLiteral("note.dat")), notes);
}

// A putting back whose file set aside is not the user's own as it stands (a link, a FIFO or a folder made in
// its place) cannot be carried out: the writer does not record it, and a record of it found at the start stays
// with every file set aside for the next try, the start saying which they are and where.
struct CraftedSetAsideCase {
    const char *what;
    Entry crafted; // in place of .note.dat.previous
    const char *reason;
};

void PrintTo(const CraftedSetAsideCase &c, std::ostream *os)
{
    *os << c.what;
}

class CraftedSetAside : public ChangeAcceptance, public ::testing::WithParamInterface<CraftedSetAsideCase> {};

TEST_P(CraftedSetAside, KeepsEveryFileSetAsideAndSaysWhere)
{
    const CraftedSetAsideCase &c = GetParam();
    const std::vector<ChangeLine> lines = {Line(".round.dat.previous", "round.dat"),
                                           Line(".note.dat.previous", "note.dat")};
    const Bytes rounds = Rounds(1, QStringLiteral("Previous"));
    write(lines[0].temp, rounds);
    ASSERT_NO_FATAL_FAILURE(put(c.crafted));
    const std::map<QString, Bytes> before = dataFiles();

    const CommitOutcome outcome = CommitChange(data(), lines);
    EXPECT_FALSE(outcome.made);
    EXPECT_EQ(outcome.result.reason.toStdString(), c.reason);

    putRecord(lines);
    for (const char *start : {"the first start", "the next start"}) {
        SCOPED_TRACE(start);
        const FileResult started = LoadAllDataAtStartup();
        ASSERT_FALSE(started);
        EXPECT_EQ(StartupFailureMessage(started).toStdString(),
                  "A restore or backup of the files round.dat and note.dat that was under way earlier could not be "
                  "finished: " +
                      std::string(c.reason) + "; the files a restore set aside stay in " + dir.path().toStdString() +
                      ": .round.dat.previous, .note.dat.previous.");
        EXPECT_EQ(read(lines[0].temp), rounds);
        EXPECT_TRUE(files().contains(lines[1].temp));
        EXPECT_TRUE(QFileInfo::exists(path(kCommitFileName)));
        EXPECT_EQ(dataFiles(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Restore, CraftedSetAside,
    ::testing::Values(
        CraftedSetAsideCase{"a symbolic link",
                            {QStringLiteral(".note.dat.previous"), Kind::SymbolicLink, {}, QStringLiteral("n3.dat")},
                            ".note.dat.previous is a symbolic link"},
        CraftedSetAsideCase{
            "a FIFO", {QStringLiteral(".note.dat.previous"), Kind::Fifo}, ".note.dat.previous is not a regular file"},
        CraftedSetAsideCase{"a folder",
                            {QStringLiteral(".note.dat.previous"), Kind::Folder},
                            ".note.dat.previous is not a regular file"}),
    CaseName<&CraftedSetAsideCase::what>());

// A file that cannot be looked at is not a file that is gone: whichever look at a file of a change fails, the
// change is not decided. The recovery keeps the record for the next try and says what could not be read, and
// the writer writes no record; nothing is changed.
struct LookCase {
    const char *what;
    std::vector<ChangeLine> lines;
    std::vector<Entry> temps;
    const char *file; // whose looks fail
};

void PrintTo(const LookCase &c, std::ostream *os)
{
    *os << c.what;
}

std::vector<LookCase> LookCases()
{
    const std::vector<ChangeLine> save = {Line(".round.dat.new", "round.dat"), Line("Nx1.dat", "note.dat")};
    const std::vector<Entry> saved = {
        {QStringLiteral(".round.dat.new"), Kind::File, Joined(Rounds(3, QStringLiteral("New")), ShortFinalSlot())},
        {QStringLiteral("Nx1.dat"), Kind::File, Notes(6, QStringLiteral("New"))}};
    const std::vector<ChangeLine> golfers = {Line(".r3.dat.new", "r3.dat"), Line("Nx1.dat", "n3.dat")};
    const std::vector<Entry> golfersSaved = {
        {QStringLiteral(".r3.dat.new"), Kind::File, Rounds(4, QStringLiteral("New"))},
        {QStringLiteral("Nx1.dat"), Kind::File, Notes(6, QStringLiteral("New"))}};
    return {
        {"a rewrite that keeps its data file's short final slot", save, saved, ".round.dat.new"},
        {"the data file whose short final slot a rewrite keeps", save, saved, "round.dat"},
        {"a Save's second temporary file", save, saved, "Nx1.dat"},
        {"the golfer file of a golfer's Save", golfers, golfersSaved, "Golfer.dat"},
        {"a copied file",
         {Line(".note.dat.copying", "note.dat")},
         {{QStringLiteral(".note.dat.copying"), Kind::File, Notes(2, QStringLiteral("Copied"))}},
         ".note.dat.copying"},
        {"a file set aside",
         {Line(".round.dat.previous", "round.dat")},
         {{QStringLiteral(".round.dat.previous"), Kind::File, Rounds(1, QStringLiteral("Previous"))}},
         ".round.dat.previous"},
    };
}

class LookFails : public ChangeAcceptance, public ::testing::WithParamInterface<LookCase> {
protected:
    // Every entry of the folder with its bytes (a folder or a FIFO as none).
    std::map<QString, Bytes> everything() const
    {
        std::map<QString, Bytes> all;
        for (const QString &name : files())
            all[name] = QFileInfo(path(name)).isFile() ? read(name) : Bytes{};
        return all;
    }
};

TEST_P(LookFails, AFileThatCannotBeLookedAtLeavesTheChangeUndecided)
{
    const LookCase &c = GetParam();
    const QString file = QLatin1String(c.file);
    for (const Entry &e : c.temps)
        ASSERT_NO_FATAL_FAILURE(put(e));
    FailingLook counted(file, -1);
    ASSERT_TRUE(CheckChange(ChangeFolder{dir.path(), &counted}, c.lines, TempFiles::AsTheyStand));
    ASSERT_GT(counted.Looks(), 0) << "the check looks at " << c.file;

    for (int n = 0; n < counted.Looks(); ++n) {
        SCOPED_TRACE(n);
        putRecord(c.lines);
        const std::map<QString, Bytes> before = everything();
        FailingLook calls(file, n);
        const FileResult found = RecoverFolder(ChangeFolder{dir.path(), &calls});
        EXPECT_TRUE(calls.Failed());
        EXPECT_FALSE(found);
        EXPECT_TRUE(found.unfinished);
        EXPECT_TRUE(found.reason.contains(SystemErrorText(EIO))) << found.reason.toStdString();
        EXPECT_EQ(everything(), before);

        ASSERT_TRUE(QFile::remove(path(kCommitFileName)));
        const std::map<QString, Bytes> unrecorded = everything();
        FailingLook writing(file, n);
        const CommitOutcome outcome = CommitChange(ChangeFolder{dir.path(), &writing}, c.lines);
        EXPECT_FALSE(outcome.made);
        EXPECT_TRUE(outcome.result.reason.contains(SystemErrorText(EIO))) << outcome.result.reason.toStdString();
        EXPECT_EQ(everything(), unrecorded);
    }
}

INSTANTIATE_TEST_SUITE_P(Recovery, LookFails, ::testing::ValuesIn(LookCases()), CaseName<&LookCase::what>());

// A golfer file in more than one spelling: the recovery judges a golfer's Save by the one the loader reads, the
// exact name when it is there, else the first in code-point order.
struct SpellingCase {
    const char *what;
    std::vector<const char *> names; // the golfer files, the one the loader reads first
};

void PrintTo(const SpellingCase &c, std::ostream *os)
{
    *os << c.what;
}

class GolferFileSpelling : public ChangeAcceptance, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(GolferFileSpelling, TheRecoveryReadsTheGolferFileTheLoaderReads)
{
    const SpellingCase &c = GetParam();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Golfer.dat"))));
    GolferRecord other;
    other.Name.set(QStringLiteral("Golfer 5"));
    other.Number = 5;
    for (const char *name : c.names)
        write(QLatin1String(name), name == c.names.front() ? Golfers(1) : Slots(1, other));
    const Bytes newRounds = Rounds(4, QStringLiteral("New"));
    const Bytes newNotes = Notes(6, QStringLiteral("New"));
    for (const int golfer : {5, 3}) {
        SCOPED_TRACE(golfer);
        const QString rounds = QStringLiteral("r%1.dat").arg(golfer);
        const QString notes = QStringLiteral("n%1.dat").arg(golfer);
        const std::vector<ChangeLine> save = {{NewFileName(rounds), rounds}, {kNoteTempFileName, notes}};
        write(NewFileName(rounds), newRounds);
        write(kNoteTempFileName, newNotes);
        putRecord(save);
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(QFileInfo::exists(path(rounds)) && read(rounds) == newRounds, golfer == 3);
        EXPECT_EQ(QFileInfo::exists(path(notes)) && read(notes) == newNotes, golfer == 3);
    }
    ASSERT_TRUE(LoadAllDataAtStartup());
    ASSERT_EQ(gGolferCount, 1);
    EXPECT_EQ(gGolfers[1].Number, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, GolferFileSpelling,
    ::testing::Values(SpellingCase{"the exact name first", {"Golfer.dat", "GOLFER.DAT", "golfer.dat"}},
                      SpellingCase{"the exact name last", {"Golfer.dat", "golfer.DAT", "GOLFER.DAT"}},
                      SpellingCase{"two others", {"GOLFER.DAT", "golfer.dat"}},
                      SpellingCase{"three others", {"GOLFER.dat", "golfer.DAT", "gOLFER.DAT"}}),
    CaseName<&SpellingCase::what>());

// No change makes a second spelling of a name the folder holds: a Save's, a copy's or a putting back's record
// of ROUND.DAT and NOTE.DAT beside round.dat and note.dat is refused by the writer, and removed, not carried
// out, by the recovery at start-up and before a Save.
struct SpellingRecordCase {
    const char *what;
    std::vector<ChangeLine> lines;
};

void PrintTo(const SpellingRecordCase &c, std::ostream *os)
{
    *os << c.what;
}

class SecondSpelling : public ChangeAcceptance, public ::testing::WithParamInterface<SpellingRecordCase> {
protected:
    void putTemporaryFiles() const
    {
        const std::vector<ChangeLine> &lines = GetParam().lines;
        write(lines[0].temp, Rounds(4, QStringLiteral("New")));
        write(lines[1].temp, Notes(6, QStringLiteral("New")));
    }
    // Names of the folder alike in case.
    QStringList twoSpellings() const
    {
        QStringList alike;
        const QStringList all = files();
        for (const QString &name : all)
            for (const QString &other : all)
                if (name != other && name.compare(other, Qt::CaseInsensitive) == 0)
                    alike << name;
        return alike;
    }
};

TEST_P(SecondSpelling, NoChangeMakesASecondSpellingOfAName)
{
    const std::vector<ChangeLine> &lines = GetParam().lines;
    ASSERT_TRUE(LoadAllDataAtStartup()); // the owner's files all there
    const std::map<QString, Bytes> before = dataFiles();

    // The writer.
    putTemporaryFiles();
    const FileResult accepted = AcceptChange(data(), lines);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(accepted.reason.toStdString(), "the file ROUND.DAT would be made beside round.dat");
    const CommitOutcome outcome = CommitChange(data(), lines);
    EXPECT_FALSE(outcome.made);
    EXPECT_EQ(outcome.result.reason, accepted.reason);
    EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)));
    EXPECT_EQ(dataFiles(), before);
    EXPECT_TRUE(twoSpellings().isEmpty()) << twoSpellings().join(QLatin1Char(' ')).toStdString();

    // The start.
    putRecord(lines);
    if (lines[0].temp.endsWith(QStringLiteral(".previous"))) {
        // Files a restore set aside are never dropped with a record that cannot put them back: the record stays
        // with them, and the start says where they are.
        const FileResult started = LoadAllDataAtStartup();
        ASSERT_FALSE(started);
        EXPECT_TRUE(StartupFailureMessage(started).endsWith(
            QStringLiteral(
                "the file ROUND.DAT would be made beside round.dat; the files a restore set aside stay in ") +
            dir.path() + QStringLiteral(": .ROUND.DAT.previous, .NOTE.DAT.previous.")))
            << StartupFailureMessage(started).toStdString();
        EXPECT_EQ(dataFiles(), before);
        EXPECT_TRUE(QFileInfo::exists(path(kCommitFileName)));
        EXPECT_TRUE(QFileInfo::exists(path(lines[0].temp)));
        // The user takes the record away; the files set aside stay his.
        ASSERT_TRUE(QFile::remove(path(kCommitFileName)));
    }
    ASSERT_TRUE(LoadAllDataAtStartup());
    EXPECT_EQ(dataFiles(), before);
    EXPECT_TRUE(twoSpellings().isEmpty()) << twoSpellings().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)));

    // A Save.
    putTemporaryFiles();
    putRecord(lines);
    OneBasedArray<RoundRecord> rounds;
    rounds.Redim(3);
    rounds[1] = Round(QStringLiteral("Saved"));
    OneBasedArray<HoleNoteRecord> notes;
    notes.Redim(1);
    const std::vector<RecordFileWrite> save = {
        RewriteRecordWrite(QStringLiteral("round.dat"), kRoundRecordLength, rounds, 1),
        ReplaceRecordWrite(QStringLiteral("note.dat"), kNoteTempFileName, kHoleNoteRecordLength, notes, 0)};
    if (lines[0].temp.endsWith(QStringLiteral(".previous"))) { // the record stays in the Save's way
        EXPECT_FALSE(CommitRecordFiles(save));
        EXPECT_EQ(dataFiles(), before);
        ASSERT_TRUE(QFile::remove(path(kCommitFileName)));
    }
    ASSERT_TRUE(CommitRecordFiles(save));
    const Bytes oldRounds = before.at(QStringLiteral("round.dat"));
    const Bytes saved = Rounds(1, QStringLiteral("Saved"));
    EXPECT_EQ(read(QStringLiteral("round.dat")),
              Joined(saved, Bytes(oldRounds.begin() + std::ptrdiff_t(saved.size()), oldRounds.end())));
    EXPECT_EQ(read(QStringLiteral("note.dat")), Bytes{});
    EXPECT_TRUE(twoSpellings().isEmpty()) << twoSpellings().join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Records, SecondSpelling,
    ::testing::Values(
        SpellingRecordCase{"a Save", {Line(".ROUND.DAT.new", "ROUND.DAT"), Line("Nx1.dat", "NOTE.DAT")}},
        SpellingRecordCase{"a copy", {Line(".ROUND.DAT.copying", "ROUND.DAT"), Line(".NOTE.DAT.copying", "NOTE.DAT")}},
        SpellingRecordCase{"a putting back",
                           {Line(".ROUND.DAT.previous", "ROUND.DAT"), Line(".NOTE.DAT.previous", "NOTE.DAT")}}),
    CaseName<&SpellingRecordCase::what>());

// A data file set aside under its kept name by a write that stopped goes back only when its data file is not
// there: one whose data file cannot be looked at stays, and the recovery says so.
TEST_F(ChangeAcceptance, AKeptFileWhoseDataFileCannotBeLookedAtStays)
{
    const Bytes rounds = read(QStringLiteral("round.dat"));
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("round.dat")), path(QStringLiteral(".round.dat.old"))));
    FailingLook calls(QStringLiteral("round.dat"), 0);
    const FileResult recovered = RecoverFolder(ChangeFolder{dir.path(), &calls});
    EXPECT_FALSE(recovered);
    EXPECT_EQ(recovered.reason.toStdString(), "round.dat cannot be read (" + SystemErrorText(EIO).toStdString() + ")");
    EXPECT_EQ(read(QStringLiteral(".round.dat.old")), rounds);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("round.dat"))));

    ASSERT_TRUE(RecoverDataFolder());
    EXPECT_EQ(read(QStringLiteral("round.dat")), rounds);
}

} // namespace
