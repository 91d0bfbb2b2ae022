// A change of the round file and the note file together: both or neither, through a failing disk at any
// step and a program killed at any moment, and what the writer said is what the next start reads.
#include "model/record_check.h"
#include "model/record_files.h"
#include "support/data_folder_test.h"
#include "support/failing_look.h"
#include "support/killed_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// What happens at the nth call of fsync or rename from now (every call counts): it fails with EIO (FailFrom:
// it and every later one), or the process ends at once before or after it, as if the machine had stopped there.
enum class Fault { None, Fail, FailFrom, StopBefore, StopAfter };
std::atomic<Fault> gFault{Fault::None};
std::atomic<int> gFaultAt{0};
std::atomic<int> gCalls{0};

template <typename Real>
int WithFault(Real real)
{
    const Fault fault = gFault.load();
    const int call = fault != Fault::None ? ++gCalls : 0;
    const bool here = fault != Fault::None && call == gFaultAt.load();
    if ((here && fault == Fault::Fail) || (fault == Fault::FailFrom && call >= gFaultAt.load())) {
        errno = EIO;
        return -1;
    }
    if (here && fault == Fault::StopBefore)
        ::_exit(9);
    const int result = real();
    if (here && fault == Fault::StopAfter)
        ::_exit(9);
    return result;
}
} // namespace

// Stand in for the C library's fsync and rename, so that a disk can fail, or the machine stop, at any step
// of a write.
extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return WithFault([&] { return real(fd); });
}

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    return WithFault([&] { return real(from, to); });
}

// A file system without hard links (a memory stick formatted for other systems) while this is set.
static std::atomic<bool> gNoLinks{false};

extern "C" int link(const char *from, const char *to)
{
    using Link = int (*)(const char *, const char *);
    static const Link real = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    if (gNoLinks.load()) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}

// A disk that fails to read the commit record while this is set: its reads fail with EIO, after a first one
// that gives part of it.
static std::atomic<bool> gRecordReadFails{false};

static bool IsTheRecord(int fd)
{
    char link[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link);
    return n > 0 && QByteArray(link, int(n)).endsWith("/.parvane-commit");
}

extern "C" ssize_t read(int fd, void *buffer, size_t size)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const Read real = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    if (gRecordReadFails.load() && IsTheRecord(fd)) {
        if (::lseek(fd, 0, SEEK_CUR) == 0)
            return real(fd, buffer, std::min<size_t>(size, 8));
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size);
}

extern "C" ssize_t pread(int fd, void *buffer, size_t size, off_t offset)
{
    using Pread = ssize_t (*)(int, void *, size_t, off_t);
    static const Pread real = reinterpret_cast<Pread>(::dlsym(RTLD_NEXT, "pread"));
    if (gRecordReadFails.load() && IsTheRecord(fd))
        return real(fd, buffer, std::min<size_t>(size, 8), offset); // a short read, errno as it was
    return real(fd, buffer, size, offset);
}

namespace {

using Bytes = std::vector<uint8_t>;

RoundRecord MakeRound(int16_t id, const QString &notes = QString())
{
    RoundRecord r;
    r.Id = id;
    r.CourseName.set(QStringLiteral("Pine"));
    r.Date = TaggedValue::Date(36000 + id);
    r.Notes.set(notes.isEmpty() ? QStringLiteral("Round %1").arg(id) : notes);
    return r;
}

HoleNoteRecord MakeNote(int16_t roundId, int16_t grid, const QString &text)
{
    HoleNoteRecord n;
    n.RoundId = roundId;
    n.GridIndex = grid;
    n.Text.set(text);
    return n;
}

// The round and note files of the golfer in use, as a Save writes them: the rounds in place (the file's
// slots beyond the count stay), the notes through their temporary file.
struct Pair {
    OneBasedArray<RoundRecord> rounds;
    int roundCount = 0;
    OneBasedArray<HoleNoteRecord> notes;
    int noteCount = 0;

    std::vector<RecordFileWrite> Writes() const
    {
        return {
            RewriteRecordWrite(QStringLiteral("round.dat"), kRoundRecordLength, rounds, roundCount),
            ReplaceRecordWrite(QStringLiteral("note.dat"), kNoteTempFileName, kHoleNoteRecordLength, notes, noteCount)};
    }
    // The pair put back whole, the round file through its temporary file, as a Delete writes it.
    std::vector<RecordFileWrite> Replacing() const
    {
        return {
            ReplaceRecordWrite(QStringLiteral("round.dat"), kRoundTempFileName, kRoundRecordLength, rounds, roundCount),
            ReplaceRecordWrite(QStringLiteral("note.dat"), kNoteTempFileName, kHoleNoteRecordLength, notes, noteCount)};
    }
};

// Runs the change in a child process that stops at the step given (before or after the call), as a machine
// that stops there; returns the child's exit status: 0 when it got past its last step, 9 when it stopped.
int CommitInAChildStoppedAt(int step, Fault fault, const std::vector<RecordFileWrite> &writes)
{
    const pid_t child = ::fork();
    if (child == 0) {
        gCalls = 0;
        gFaultAt = step;
        gFault = fault;
        ::_exit(CommitRecordFiles(writes) ? 0 : 3);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

class FileCommit : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        SetFileStems(OwnerStems());
    }
    void TearDown() override
    {
        gFault = Fault::None;
        gNoLinks = false;
        gRecordReadFails = false;
        DataFolderTest::TearDown();
    }

    QTemporaryDir outside; // the files that links in the data folder point to

    // The two files as they are now (through a link).
    std::pair<Bytes, Bytes> both() const
    {
        return {read(QStringLiteral("round.dat")), read(QStringLiteral("note.dat"))};
    }
};

// An old pair of n rounds (with one slot beyond the count in the round file, as a Rewrite keeps it) and
// the two changes a Save makes to it: a new round with a note, and an edit of a stored round's notes.
struct SaveCase {
    Pair old, added, edited;
};

SaveCase MakeSaveCase(int rounds, int notes)
{
    SaveCase c;
    c.old.roundCount = rounds;
    c.old.rounds.Redim(rounds + 2);
    for (int i = 1; i <= rounds; ++i)
        c.old.rounds[i] = MakeRound(int16_t(i));
    c.old.noteCount = notes;
    c.old.notes.Redim(notes + 1);
    for (int i = 1; i <= notes; ++i)
        c.old.notes[i] = MakeNote(int16_t(1 + (i - 1) % rounds), int16_t(1 + i % 21), QStringLiteral("Note %1").arg(i));

    c.added = c.old;
    c.added.roundCount = rounds + 1;
    c.added.rounds[rounds + 1] = MakeRound(int16_t(rounds + 1), QStringLiteral("The new round"));
    c.added.noteCount = notes + 1;
    c.added.notes.RedimPreserve(notes + 2);
    c.added.notes[notes + 1] = MakeNote(int16_t(rounds + 1), 4, QStringLiteral("Lost ball."));

    c.edited = c.old;
    c.edited.rounds[2] = MakeRound(2, QStringLiteral("Edited"));
    c.edited.notes[2] = MakeNote(c.old.notes[2].RoundId, 9, QStringLiteral("An edited note"));
    return c;
}

// What the files hold once a pair has been committed over the old files.
std::pair<Bytes, Bytes> Expected(const Pair &p, const Bytes &oldRoundFile)
{
    Bytes rounds;
    for (int i = 1; i <= p.roundCount; ++i) {
        const Bytes b = EncodeRecord(p.rounds[i]);
        rounds.insert(rounds.end(), b.begin(), b.end());
    }
    if (oldRoundFile.size() > rounds.size())
        rounds.insert(rounds.end(), oldRoundFile.begin() + std::ptrdiff_t(rounds.size()), oldRoundFile.end());
    Bytes notes;
    for (int i = 1; i <= p.noteCount; ++i) {
        const Bytes b = EncodeRecord(p.notes[i]);
        notes.insert(notes.end(), b.begin(), b.end());
    }
    return {rounds, notes};
}

// A failure at every fsync and rename of a Save, one after the other: a failed commit leaves both files
// byte for byte as they were, also after the next start; one reported as made is there after the next
// start, even when the disk failed while its files were put into place.
TEST_F(FileCommit, AFailureAtAnyStepLeavesTheOldPairOrTheReportedNewOne)
{
    const SaveCase c = MakeSaveCase(6, 3);
    Bytes oldRounds;
    for (int i = 1; i <= 7; ++i) { // one slot beyond the count
        const Bytes b = EncodeRecord(MakeRound(int16_t(i)));
        oldRounds.insert(oldRounds.end(), b.begin(), b.end());
    }
    const std::pair<Bytes, Bytes> old{oldRounds, Expected(c.old, {}).second};

    // The two changes of a Save, and a change of the round file alone (its folder's flush after the rename
    // can fail too).
    const struct {
        const char *name;
        std::vector<RecordFileWrite> writes;
        std::pair<Bytes, Bytes> changed;
    } changes[] = {
        {"a new round", c.added.Writes(), Expected(c.added, oldRounds)},
        {"an edit", c.edited.Writes(), Expected(c.edited, oldRounds)},
        {"the round file alone", {c.edited.Writes().front()}, {Expected(c.edited, oldRounds).first, old.second}},
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.name);
        const std::pair<Bytes, Bytes> &changed = change.changed;
        int failed = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(step);
            write(QStringLiteral("round.dat"), old.first);
            write(QStringLiteral("note.dat"), old.second);
            const std::vector<RecordFileWrite> &writes = change.writes;
            gCalls = 0;
            gFaultAt = step;
            gFault = Fault::Fail;
            const FileResult result = CommitRecordFiles(writes);
            const bool injected = gCalls.load() >= step;
            gFault = Fault::None;
            if (!injected) {
                EXPECT_TRUE(result);
                EXPECT_EQ(both(), changed);
                break;
            }
            if (!result) {
                ++failed;
                EXPECT_EQ(both(), old) << "a failed change left a file changed";
                EXPECT_TRUE(result.fileName == QStringLiteral("round.dat") ||
                            result.fileName == QStringLiteral("note.dat") || result.fileName == kCommitFileName)
                    << result.fileName.toStdString();
            }
            // The next start.
            ASSERT_TRUE(RecoverDataFolder());
            EXPECT_EQ(both(), result ? changed : old) << (result ? "reported saved" : "reported failed");
            EXPECT_EQ(files(), QStringList({QStringLiteral("note.dat"), QStringLiteral("round.dat")}));
        }
        EXPECT_GE(failed, 3) << "the temporary files' flushes, the renames and the folder's flushes can fail";
    }
}

// A folder in the place of a data file would refuse its rename after the change is made: the change fails
// before, naming it, and leaves the other file as it was.
TEST_F(FileCommit, AFolderInThePlaceOfADataFileFailsTheChangeBeforeItIsMade)
{
    const SaveCase c = MakeSaveCase(4, 2);
    const Bytes rounds = Expected(c.old, {}).first;
    write(QStringLiteral("round.dat"), rounds);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("note.dat/photos")));
    for (const std::vector<RecordFileWrite> &writes : {c.added.Writes(), c.added.Replacing()}) {
        const FileResult result = CommitRecordFiles(writes);
        ASSERT_FALSE(result);
        EXPECT_EQ(WriteFailureMessage(result, QStringLiteral("The round was not deleted.")).toStdString(),
                  "The round was not deleted.\nCould not save to the file note.dat (the folder note.dat is in the "
                  "way).\nThe files round.dat and note.dat have both been left as they were.");
        EXPECT_EQ(read(QStringLiteral("round.dat")), rounds);
        EXPECT_EQ(files(), QStringList({QStringLiteral("note.dat"), QStringLiteral("round.dat")}));
    }
}

// A commit record in the data folder, and what lies beside it, made by hand.
class CraftedCommit : public FileCommit {
protected:
    enum class Kind { File, Link, HardLink, Fifo, Folder };
    struct Entry {
        const char *name;
        Kind kind = Kind::File;
        Bytes bytes = {};    // of a file; a link points to a file outside the folder holding them
        const char *of = ""; // a hard link's data file in the folder
    };

    void SetUp() override
    {
        FileCommit::SetUp();
        ASSERT_TRUE(outside.isValid());
    }

    // Nothing but the golfer file (golfer 3) and the owner's and golfer 3's round and note files; the owner's
    // round file ends in a short final slot.
    void reset()
    {
        for (const QString &name : files()) {
            const QFileInfo info(path(name));
            if (info.isDir() && !info.isSymLink())
                QDir(path(name)).removeRecursively();
            else
                QFile::remove(path(name));
        }
        GolferRecord golfer;
        golfer.Name.set(QStringLiteral("Golfer 3"));
        golfer.Number = 3;
        write(QStringLiteral("Golfer.dat"), EncodeRecord(golfer));
        write(QStringLiteral("round.dat"), oldrounds());
        write(QStringLiteral("note.dat"), notes(5, QStringLiteral("Old")));
        write(QStringLiteral("r3.dat"), rounds(2, QStringLiteral("Golfer 3")));
        write(QStringLiteral("n3.dat"), notes(1, QStringLiteral("Golfer 3")));
    }
    void put(const Entry &e)
    {
        const QString name = QLatin1String(e.name);
        switch (e.kind) {
        case Kind::File:
            write(name, e.bytes);
            break;
        case Kind::Link: {
            const QString target = outside.filePath(name);
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char *>(e.bytes.data()), qint64(e.bytes.size()));
            f.close();
            ASSERT_TRUE(QFile::link(target, path(name)));
            break;
        }
        case Kind::HardLink:
            ASSERT_EQ(::link(QFile::encodeName(path(QLatin1String(e.of))).constData(),
                             QFile::encodeName(path(name)).constData()),
                      0);
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0644), 0);
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
            break;
        }
    }
    void putRecord(const QByteArray &lines)
    {
        QFile record(path(kCommitFileName));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write("parvane commit 1\n" + lines + "end\n");
    }

    static Bytes rounds(int n, const QString &text)
    {
        Bytes b;
        for (int i = 1; i <= n; ++i) {
            const Bytes r = EncodeRecord(MakeRound(int16_t(i), text));
            b.insert(b.end(), r.begin(), r.end());
        }
        return b;
    }
    static Bytes notes(int n, const QString &text)
    {
        Bytes b;
        for (int i = 1; i <= n; ++i) {
            const Bytes r = EncodeRecord(MakeNote(int16_t(i), 1, text));
            b.insert(b.end(), r.begin(), r.end());
        }
        return b;
    }
    static Bytes shortFinalSlot() { return Bytes(500, 0xAB); }
    static Bytes oldrounds() { return joined(rounds(3, QStringLiteral("Old")), shortFinalSlot()); }
    static Bytes joined(Bytes a, const Bytes &b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::map<QString, Bytes> outsideFiles() const
    {
        std::map<QString, Bytes> all;
        for (const QString &name : QDir(outside.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(outside.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            all[name] = Bytes(bytes.begin(), bytes.end());
        }
        return all;
    }
};

// A record that is not this program's own, whole, is no commit: the start removes it and touches no data
// file, whatever its lines name and whatever lies under the temporary names.
TEST_F(CraftedCommit, ARecordOfAnythingButTheWritersOwnFilesIsRemovedAndTouchesNothing)
{
    const Bytes newRounds = rounds(4, QStringLiteral("New"));
    const Bytes newNotes = notes(6, QStringLiteral("New"));
    Bytes undated = rounds(1, QStringLiteral("New"));
    undated[599] = 2; // a round dated no day: no loader takes it
    const Bytes cutShort(newNotes.begin(), newNotes.end() - 100);
    const QByteArray linked = "parvane commit 1\n.round.dat.new\tround.dat\nend\n";
    const Bytes linkedRecord(linked.begin(), linked.end());
    const struct {
        const char *name;
        QByteArray record; // the whole file when it does not start with the program's first line
        std::vector<Entry> beside;
    } cases[] = {
        {"cut short",
         "parvane commit 1\n.round.dat.new\tround.dat\nNx1.dat\tnote.dat\n",
         {{".round.dat.new", Kind::File, newRounds}, {"Nx1.dat", Kind::File, newNotes}}},
        {"another program's", "commit\n.round.dat.new\tround.dat\nend\n", {{".round.dat.new", Kind::File, newRounds}}},
        {"a data file moved onto another name", "round.dat\tr5.dat\n", {}},
        {"a data file moved onto another data file", "note.dat\tround.dat\n", {}},
        {"a line naming a path outside the folder",
         ".round.dat.new\t../round.dat\n",
         {{".round.dat.new", Kind::File, newRounds}}},
        {"a temporary name outside the folder", "../x/.round.dat.new\tround.dat\n", {}},
        {"a data file named ..", ".round.dat.new\t..\n", {{".round.dat.new", Kind::File, newRounds}}},
        {"a temporary file named ..", "..\tround.dat\n", {}},
        {"an unknown temporary name", ".round.dat.tmp\tround.dat\n", {{".round.dat.tmp", Kind::File, newRounds}}},
        {"the temporary name of another kind", "Nx1.dat\tround.dat\n", {{"Nx1.dat", Kind::File, newNotes}}},
        {"the temporary name of another file",
         ".round.dat.new\tnote.dat\n",
         {{".round.dat.new", Kind::File, newNotes}}},
        {"a file of no golfer", ".other.dat.new\tother.dat\n", {{".other.dat.new", Kind::File, newNotes}}},
        {"one data file twice",
         ".round.dat.new\tround.dat\nROUND2.DAT\tround.dat\n",
         {{".round.dat.new", Kind::File, newRounds}, {"ROUND2.DAT", Kind::File, newRounds}}},
        {"a temporary file that is a link", ".note.dat.new\tnote.dat\n", {{".note.dat.new", Kind::Link, newNotes}}},
        {"a temporary file that is a FIFO", ".round.dat.new\tround.dat\n", {{".round.dat.new", Kind::Fifo}}},
        {"a temporary file that is a folder", "Nx1.dat\tnote.dat\n", {{"Nx1.dat", Kind::Folder}}},
        {"a temporary file cut short", "Nx1.dat\tnote.dat\n", {{"Nx1.dat", Kind::File, cutShort}}},
        {"a short final slot that is not the data file's",
         ".round.dat.new\tround.dat\n",
         {{".round.dat.new", Kind::File, joined(newRounds, shortFinalSlot())}}},
        {"a record no loader takes", "ROUND2.DAT\tround.dat\n", {{"ROUND2.DAT", Kind::File, undated}}},
        {"a missing temporary file after one still there",
         ".round.dat.new\tround.dat\nNx1.dat\tnote.dat\n",
         {{".round.dat.new", Kind::File, newRounds}}},
        {"a Save whose files are a second golfer's, linked",
         ".round.dat.new\tround.dat\nNx1.dat\tnote.dat\n",
         {{".round.dat.new", Kind::HardLink, {}, "r3.dat"}, {"Nx1.dat", Kind::HardLink, {}, "n3.dat"}}},
        {"the settings and the golfer file",
         ".licence.dat.new\tlicence.dat\ngox1.dat\tGolfer.dat\n",
         {{".licence.dat.new", Kind::File, Bytes(14, 0)}, {"gox1.dat", Kind::File, Bytes{}}}},
        {"the owner's round file with a second golfer's note file",
         ".round.dat.new\tround.dat\nNx1.dat\tn3.dat\n",
         {{".round.dat.new", Kind::File, newRounds}, {"Nx1.dat", Kind::File, newNotes}}},
        {"the files of a golfer who does not exist",
         ".r7.dat.new\tr7.dat\nNx1.dat\tn7.dat\n",
         {{".r7.dat.new", Kind::File, newRounds}, {"Nx1.dat", Kind::File, newNotes}}},
        {"the note file before the round file",
         "Nx1.dat\tnote.dat\n.round.dat.new\tround.dat\n",
         {{".round.dat.new", Kind::File, newRounds}, {"Nx1.dat", Kind::File, newNotes}}},
        {"the round file alone", "ROUND2.DAT\tround.dat\n", {{"ROUND2.DAT", Kind::File, newRounds}}},
        {"a copy onto a file that is not a data file",
         ".notes.txt.copying\tnotes.txt\n",
         {{".notes.txt.copying", Kind::File, newNotes}}},
        {"a copy through a writer's temporary name",
         ".round.dat.new\tround.dat\n.note.dat.copying\tnote.dat\n",
         {{".round.dat.new", Kind::File, newRounds}, {".note.dat.copying", Kind::File, newNotes}}},
        {"a copied file that is a second golfer's, linked",
         ".round.dat.copying\tround.dat\n",
         {{".round.dat.copying", Kind::HardLink, {}, "r3.dat"}}},
        {"a copied file no loader takes",
         ".round.dat.copying\tround.dat\n",
         {{".round.dat.copying", Kind::File, undated}}},
        {"a putting back through a copy's name",
         ".round.dat.copying\tround.dat\n\tnote.dat\n",
         {{".round.dat.copying", Kind::File, newRounds}}},
        {"a putting back that removes one of the owner's files, which always exist", "\tround.dat\n", {}},
        {"a putting back that also removes the owner's note file", ".r3.dat.previous\tr3.dat\n\tnote.dat\n", {}},
        {"a putting back that also removes the golfer file", ".round.dat.previous\tround.dat\n\tGolfer.dat\n", {}},
        {"a putting back that removes a file beside its other spelling",
         "\tn3.dat\n",
         {{"N3.DAT", Kind::File, newNotes}}},
        {"a Save of a golfer whose number is spelled as the program never spells it",
         ".r03.dat.new\tr03.dat\nNx1.dat\tn03.dat\n",
         {{".r03.dat.new", Kind::File, newRounds}, {"Nx1.dat", Kind::File, newNotes}}},
        {"a record that is a link",
         "",
         {{".parvane-commit", Kind::Link, linkedRecord}, {".round.dat.new", Kind::File, newRounds}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        for (const Entry &e : c.beside)
            put(e);
        const std::map<QString, Bytes> before = dataFiles();
        const std::map<QString, Bytes> outsideBefore = outsideFiles();
        if (c.record.startsWith("parvane") || c.record.startsWith("commit")) {
            ASSERT_NO_FATAL_FAILURE(write(kCommitFileName, Bytes(c.record.begin(), c.record.end())));
        } else if (!c.record.isEmpty()) {
            ASSERT_NO_FATAL_FAILURE(putRecord(c.record));
        }
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(dataFiles(), before);
        EXPECT_FALSE(QFileInfo::exists(path(kCommitFileName)) || QFileInfo(path(kCommitFileName)).isSymLink());
        EXPECT_EQ(outsideFiles(), outsideBefore);
        ASSERT_TRUE(LoadAllDataAtStartup());
        EXPECT_EQ(gRoundCount, 3);
        EXPECT_EQ(gHoleNoteCount, 5);
    }
}

// A record of the writers' own files is finished: a Save left pending for another golfer, one whose first
// file was renamed into place already, a rewrite of a round file that ends in a short final slot.
TEST_F(CraftedCommit, ARecordOfTheWritersOwnFilesIsFinished)
{
    const Bytes newRounds = rounds(4, QStringLiteral("New"));
    const Bytes newNotes = notes(6, QStringLiteral("New"));
    const Bytes rewritten = joined(rounds(3, QStringLiteral("New")), shortFinalSlot());
    const struct {
        const char *name;
        QByteArray record;
        std::vector<Entry> beside;
        std::map<QString, Bytes> after; // the data files that change
    } cases[] = {
        {"another golfer's Save",
         ".r3.dat.new\tr3.dat\nNx1.dat\tn3.dat\n",
         {{".r3.dat.new", Kind::File, newRounds}, {"Nx1.dat", Kind::File, newNotes}},
         {{QStringLiteral("r3.dat"), newRounds}, {QStringLiteral("n3.dat"), newNotes}}},
        {"the first file in place already",
         "ROUND2.DAT\tround.dat\nNx1.dat\tnote.dat\n",
         {{"Nx1.dat", Kind::File, newNotes}},
         {{QStringLiteral("note.dat"), newNotes}}},
        {"a rewrite keeping the short final slot",
         ".round.dat.new\tround.dat\nNx1.dat\tnote.dat\n",
         {{".round.dat.new", Kind::File, rewritten}, {"Nx1.dat", Kind::File, Bytes{}}},
         {{QStringLiteral("round.dat"), rewritten}, {QStringLiteral("note.dat"), Bytes{}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        std::map<QString, Bytes> expected = dataFiles();
        for (const auto &[name, bytes] : c.after)
            expected[name] = bytes;
        for (const Entry &e : c.beside)
            put(e);
        ASSERT_NO_FATAL_FAILURE(putRecord(c.record));
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(dataFiles(), expected);
        EXPECT_EQ(files(),
                  QStringList({QStringLiteral("Golfer.dat"), QStringLiteral("n3.dat"), QStringLiteral("note.dat"),
                               QStringLiteral("r3.dat"), QStringLiteral("round.dat")}));
    }
}

// The golfer file is read through a link by the loaders, the writer and the recovery alike: a Save of a
// second golfer whose golfer file is a link, rewriting a round file that ends in a short final slot, is what
// the writer said after a failure at any step, once the next start has run, and the program starts.
TEST_F(CraftedCommit, ASaveOfAGolferWhoseGolferFileIsALinkIsWhatTheWriterSaid)
{
    const Bytes oldRounds = joined(rounds(3, QStringLiteral("Golfer 3")), shortFinalSlot());
    const Bytes oldNotes = notes(1, QStringLiteral("Golfer 3"));
    const Bytes newRounds = joined(rounds(3, QStringLiteral("New")), shortFinalSlot());
    const Bytes newNotes = notes(4, QStringLiteral("New"));
    auto encoded = [](const Bytes &bytes) {
        EncodedRecords records(bytes.size());
        std::copy(bytes.begin(), bytes.end(), records.data());
        return records;
    };
    const Bytes written = rounds(3, QStringLiteral("New"));
    const std::vector<RecordFileWrite> save = {
        {QStringLiteral("r3.dat"), QString(), encoded(written), true, FileResult::Success()},
        {QStringLiteral("n3.dat"), kNoteTempFileName, encoded(newNotes), false, FileResult::Success()}};
    int made = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        reset();
        write(QStringLiteral("r3.dat"), oldRounds);
        QFile::remove(outside.filePath(QStringLiteral("Golfer.dat")));
        ASSERT_TRUE(QFile::rename(path(QStringLiteral("Golfer.dat")), outside.filePath(QStringLiteral("Golfer.dat"))));
        ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("Golfer.dat")), path(QStringLiteral("Golfer.dat"))));
        gCalls = 0;
        gFaultAt = step;
        gFault = Fault::Fail;
        const FileResult result = CommitRecordFiles(save);
        const bool injected = gCalls.load() >= step;
        gFault = Fault::None;
        made += result && injected ? 1 : 0;
        // The next start.
        ASSERT_TRUE(LoadAllDataAtStartup()) << StartupFailureMessage(LoadAllDataAtStartup()).toStdString();
        EXPECT_EQ(read(QStringLiteral("r3.dat")), result ? newRounds : oldRounds);
        EXPECT_EQ(read(QStringLiteral("n3.dat")), result ? newNotes : oldNotes);
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("Golfer.dat"))).isSymLink());
        if (!injected)
            break;
    }
    EXPECT_GE(made, 3) << "the renames, the flush and the removal of the record after it";
}

// Outside the data folder the recovery finishes or removes only a copy's own files: another program's files,
// named as the writers name theirs, stay byte for byte, and a record that is not a copy's stays too, with a
// failure that says so.
TEST_F(CraftedCommit, ARecoveryOutsideTheDataFolderTouchesOnlyACopysFiles)
{
    QTemporaryDir other;
    const ChangeFolder folder{other.path(), &SystemFileCalls(), false};
    auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(other.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto contents = [&] {
        std::map<QString, QByteArray> all;
        for (const QString &name : QDir(other.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(other.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            all[name] = f.readAll();
        }
        return all;
    };
    for (const char *name : {"ROUND2.DAT", "Range1.dat", "Cx1.dat", "Nx1.dat", "gox1.dat", ".photos.dat.new",
                             ".budget.dat.old", "note.dat"})
        put(QLatin1String(name), QByteArray("another program's ") + name);
    // A file set aside by a restore is the user's own: no record removes it, and it stays.
    put(QStringLiteral(".b.dat.previous"), "the user's own");
    const std::map<QString, QByteArray> theirs = contents();
    for (const char *name : {".a.dat.copying", ".parvane-commit.new"})
        put(QLatin1String(name), "a copy's");
    ASSERT_TRUE(RecoverFolder(folder));
    EXPECT_EQ(contents(), theirs);

    // Records that are not a copy's: a Save's, and anybody's file of that name.
    for (const QByteArray &record : {QByteArray("parvane commit 1\nROUND2.DAT\tround.dat\nNx1.dat\tnote.dat\nend\n"),
                                     QByteArray("not a record")}) {
        put(kCommitFileName, record);
        const std::map<QString, QByteArray> before = contents();
        const FileResult left = RecoverFolder(folder);
        ASSERT_FALSE(left);
        EXPECT_FALSE(left.unfinished);
        EXPECT_EQ(left.reason.toStdString(),
                  "it holds .parvane-commit, which is no record of a backup or a restore; it has been left as it was");
        EXPECT_EQ(contents(), before);
    }
    // A copy's record whose files are not all there is removed, with what that copy left.
    put(kCommitFileName, "parvane commit 1\n.a.dat.copying\ta.dat\n.b.dat.copying\tb.dat\nend\n");
    put(QStringLiteral(".a.dat.copying"), "a copy's");
    ASSERT_TRUE(RecoverFolder(folder));
    EXPECT_EQ(contents(), theirs);
}

// A change that cannot be finished (a folder in the way) says what stands in the way, and calls no file
// damaged; its record stays, and the next start finishes it once the way is clear.
TEST_F(CraftedCommit, AChangeThatCannotBeFinishedSaysWhatStandsInTheWay)
{
    reset();
    const Bytes newRounds = rounds(4, QStringLiteral("New"));
    const Bytes newNotes = notes(6, QStringLiteral("New"));
    put({".round.dat.new", Kind::File, newRounds});
    put({"Nx1.dat", Kind::File, newNotes});
    putRecord(".round.dat.new\tround.dat\nNx1.dat\tnote.dat\n");
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("note.dat"))));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("note.dat/inside")));

    const FileResult stopped = LoadAllDataAtStartup();
    ASSERT_FALSE(stopped);
    EXPECT_TRUE(stopped.unfinished);
    EXPECT_EQ(StartupFailureMessage(stopped).toStdString(),
              "A change to the files round.dat and note.dat that was saved earlier could not be finished: the folder "
              "note.dat is in the way.");
    EXPECT_EQ(WriteFailureMessage(stopped, QStringLiteral("The round was not saved.")).toStdString(),
              "The round was not saved.\n" + StartupFailureMessage(stopped).toStdString());
    EXPECT_TRUE(QFile::exists(path(kCommitFileName)));

    ASSERT_TRUE(QDir(path(QStringLiteral("note.dat"))).removeRecursively());
    ASSERT_TRUE(LoadAllDataAtStartup());
    EXPECT_EQ(read(QStringLiteral("round.dat")), newRounds);
    EXPECT_EQ(read(QStringLiteral("note.dat")), newNotes);
    EXPECT_EQ(gRoundCount, 4);
    EXPECT_EQ(gHoleNoteCount, 6);

    // A folder in the place of the record itself is never removed.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kCommitFileName));
    const FileResult folder = RecoverDataFolder();
    EXPECT_FALSE(folder.unfinished) << "no change was found";
    EXPECT_EQ(StartupFailureMessage(folder).toStdString(),
              "Your data folder " + dir.path().toStdString() +
                  " cannot be used: the folder .parvane-commit is in the way.");
    EXPECT_TRUE(QFileInfo(path(kCommitFileName)).isDir());
}

// A second golfer's Save whose golfer file cannot be read cannot be judged: its record stays, the start says
// what stands in the way, and the next start finishes it once the golfer file can be read.
TEST_F(CraftedCommit, ASaveForAGolferWhoseFileCannotBeReadWaits)
{
    reset();
    const Bytes newRounds = rounds(4, QStringLiteral("New"));
    const Bytes newNotes = notes(6, QStringLiteral("New"));
    put({".r3.dat.new", Kind::File, newRounds});
    put({"Nx1.dat", Kind::File, newNotes});
    putRecord(".r3.dat.new\tr3.dat\nNx1.dat\tn3.dat\n");
    const Bytes golfers = read(QStringLiteral("Golfer.dat"));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Golfer.dat"))));
    put({"Golfer.dat", Kind::Fifo});

    const FileResult stopped = RecoverDataFolder();
    ASSERT_FALSE(stopped);
    EXPECT_EQ(StartupFailureMessage(stopped).toStdString(),
              "A change to the files r3.dat and n3.dat that was saved earlier could not be finished: Golfer.dat "
              "cannot be read (not a regular file).");
    EXPECT_TRUE(QFile::exists(path(kCommitFileName)));

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Golfer.dat"))));
    write(QStringLiteral("Golfer.dat"), golfers);
    ASSERT_TRUE(RecoverDataFolder());
    EXPECT_EQ(read(QStringLiteral("r3.dat")), newRounds);
    EXPECT_EQ(read(QStringLiteral("n3.dat")), newNotes);
}

// A data file set aside under its kept name (".<name>.old") goes back at the start only under its own name as
// the loaders' lookup finds it, when no file of that name stands there in any case, and never as a link: the
// start leaves no two names alike in case, follows no link, and the owner's files are as they were.
TEST_F(CraftedCommit, AKeptFileGoesBackOnlyUnderItsDataFilesOwnName)
{
    const Bytes stale = rounds(1, QStringLiteral("Stale"));
    const struct {
        const char *name;
        Entry kept;
        const char *missing = nullptr; // the data file that is not there
        Bytes putBack = {};            // what the missing file holds after the start
        bool toNothing = false;        // a link whose file is gone
    } cases[] = {
        {"beside its data file spelled otherwise", {".ROUND.DAT.old", Kind::File, stale}},
        {"the golfer file's beside it spelled otherwise", {".GOLFER.DAT.old", Kind::File, stale}},
        {"its data file missing", {".round.dat.old", Kind::File, oldrounds()}, "round.dat", oldrounds()},
        {"a link, its data file missing", {".round.dat.old", Kind::Link, oldrounds()}, "round.dat", {}},
        {"a link to nothing, its data file missing", {".note.dat.old", Kind::Link, stale}, "note.dat", {}, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        for (const QString &name : QDir(outside.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(outside.filePath(name));
        std::map<QString, Bytes> expected = dataFiles();
        if (k.missing != nullptr) {
            ASSERT_TRUE(QFile::remove(path(QLatin1String(k.missing))));
            expected[QLatin1String(k.missing)] = k.putBack;
        }
        put(k.kept);
        if (k.toNothing) {
            ASSERT_TRUE(QFile::remove(outside.filePath(QLatin1String(k.kept.name))));
        }
        const std::map<QString, Bytes> theirs = outsideFiles();

        ASSERT_TRUE(LoadAllDataAtStartup()) << StartupFailureMessage(LoadAllDataAtStartup()).toStdString();
        for (const char *created : {"licence.dat", "Course.dat", "range.dat"})
            expected[QLatin1String(created)] = {};
        std::set<std::string> names, expectedNames;
        std::set<QString> lowered;
        for (const QString &name : files()) {
            EXPECT_FALSE(QFileInfo(path(name)).isSymLink()) << name.toStdString();
            EXPECT_TRUE(lowered.insert(name.toLower()).second) << "two spellings of " << name.toStdString();
            names.insert(name.toStdString());
        }
        for (const auto &[name, bytes] : expected) {
            expectedNames.insert(name.toStdString());
            EXPECT_TRUE(QFileInfo::exists(path(name)) && read(name) == bytes) << name.toStdString() << " changed";
        }
        EXPECT_EQ(names, expectedNames);
        EXPECT_TRUE(outsideFiles() == theirs) << "a file outside the folder changed";
    }
}

// A kept file that stays because its data file cannot be looked at, or because it cannot be looked at or put
// back itself, ends the start with what failed and where the file is, not with a damaged file; the next start
// that can puts it back.
TEST_F(CraftedCommit, AKeptFileThatStaysIsNamedWithWhatFailed)
{
    const std::string eio = SystemErrorText(EIO).toStdString();
    const struct {
        const char *name;
        const char *failing;
        int n;
        std::string reason;
    } cases[] = {
        {"the data file cannot be looked at", "round.dat", 0, "round.dat cannot be read (" + eio + ")"},
        {"the kept file cannot be looked at", ".round.dat.old", 0, ".round.dat.old cannot be read (" + eio + ")"},
        {"the kept file cannot be put back", ".round.dat.old", 1, "round.dat could not be put back (" + eio + ")"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        reset();
        ASSERT_TRUE(QFile::rename(path(QStringLiteral("round.dat")), path(QStringLiteral(".round.dat.old"))));
        FailingLook calls(QLatin1String(k.failing), k.n);
        const FileResult stays = RecoverFolder(ChangeFolder{dir.path(), &calls});
        EXPECT_FALSE(stays);
        EXPECT_EQ(StartupFailureMessage(stays).toStdString(),
                  "Your data folder " + dir.path().toStdString() + " cannot be used: " + k.reason +
                      ".\nThe file round.dat set aside as .round.dat.old has been left as it was.");
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral(".round.dat.old"))) &&
                    read(QStringLiteral(".round.dat.old")) == oldrounds())
            << "the kept file is gone or changed";
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("round.dat"))));

        ASSERT_TRUE(LoadAllDataAtStartup()); // the next start
        EXPECT_TRUE(read(QStringLiteral("round.dat")) == oldrounds()) << "the round file is not the one set aside";
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral(".round.dat.old"))));
    }
}

// The machine stops before or after any flush or rename of a Save: the next start finds the old pair or
// the new one, and no file of the change is left behind.
TEST_F(FileCommit, AStopAtAnyStepLeavesTheOldPairOrTheNew)
{
    const SaveCase c = MakeSaveCase(6, 3);
    const std::pair<Bytes, Bytes> old = Expected(c.old, {});
    for (const Pair *change : {&c.added, &c.edited}) {
        const std::pair<Bytes, Bytes> changed = Expected(*change, {});
        const std::vector<RecordFileWrite> writes = change->Writes();
        int olds = 0;
        int news = 0;
        bool finished = false; // a child got past its last step
        for (int step = 1; !finished; ++step) {
            for (const Fault fault : {Fault::StopBefore, Fault::StopAfter}) {
                SCOPED_TRACE(step * 10 + (fault == Fault::StopAfter ? 1 : 0));
                write(QStringLiteral("round.dat"), old.first);
                write(QStringLiteral("note.dat"), old.second);
                const int status = CommitInAChildStoppedAt(step, fault, writes);
                if (status == 0) {
                    EXPECT_EQ(both(), changed);
                    finished = true;
                    break;
                }
                ASSERT_EQ(status, 9);
                ASSERT_TRUE(LoadAllDataAtStartup());
                const std::pair<Bytes, Bytes> now = both();
                EXPECT_TRUE(now == old || now == changed) << "a mixed pair";
                (now == old ? olds : news) += 1;
                const QStringList left = files().filter(QStringLiteral("new")) + files().filter(QStringLiteral("Nx1")) +
                                         files().filter(QStringLiteral("commit"));
                EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
            }
        }
        EXPECT_GE(olds, 4);
        EXPECT_GE(news, 4);
    }
}

// Killed at any moment of a Save at the limits of the files, the next start finds the old pair or a new
// one exactly: the child saves a new round with a note, puts the old pair back, saves an edit, puts the
// old pair back, and so on, until it is killed.
TEST_F(FileCommit, ASaveKilledAtAnyMomentLeavesTheOldPairOrTheNew)
{
    const SaveCase c = MakeSaveCase(kMaxRounds - 1, kMaxHoleNotes - 1);
    const std::pair<Bytes, Bytes> old = Expected(c.old, {});
    const std::pair<Bytes, Bytes> added = Expected(c.added, {});
    const std::pair<Bytes, Bytes> edited = Expected(c.edited, {});
    write(QStringLiteral("round.dat"), old.first);
    write(QStringLiteral("note.dat"), old.second);
    const std::vector<RecordFileWrite> saves[] = {c.added.Writes(), c.old.Replacing(), c.edited.Writes(),
                                                  c.old.Replacing()};

    QRandomGenerator random(20261213);
    int between = 0; // kills that found a commit under way
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE(kill);
        std::size_t next = 0;
        KillChildAtRandom(random, 150000, [&] {
            const bool ok = bool(CommitRecordFiles(saves[next]));
            next = (next + 1) % 4;
            return ok;
        });
        if (HasFatalFailure())
            return;

        between += QFile::exists(path(kCommitFileName)) ? 1 : 0;
        // The next start: the pair is whole before anything is read.
        ASSERT_TRUE(LoadAllDataAtStartup());
        const std::pair<Bytes, Bytes> now = both();
        EXPECT_TRUE(now == old || now == added || now == edited)
            << "a mixed pair: " << now.first.size() << " bytes of rounds, " << now.second.size() << " of notes";
        EXPECT_TRUE(gRoundCount == kMaxRounds - 1 || gRoundCount == kMaxRounds);
        EXPECT_EQ(gHoleNoteCount, gRoundCount == kMaxRounds ? kMaxHoleNotes : kMaxHoleNotes - 1);
        EXPECT_FALSE(QFile::exists(path(kCommitFileName)));
    }
    RecordProperty("KillsDuringACommit", between);
}

// A write of one file on a file system without hard links sets the old file aside by its name: a failure at
// any step leaves it as it was, as the message says, and a stop at any step leaves the old file or the new
// one after the next start, never none.
TEST_F(FileCommit, AOneFileWriteWithoutHardLinksIsTheOldFileOrTheNew)
{
    const SaveCase c = MakeSaveCase(6, 3);
    const std::pair<Bytes, Bytes> old = Expected(c.old, {});
    const std::vector<RecordFileWrite> deleting = {c.edited.Replacing().front()};
    const Bytes changed = Expected(c.edited, {}).first;
    gNoLinks = true;
    int failures = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        write(QStringLiteral("round.dat"), old.first);
        gCalls = 0;
        gFaultAt = step;
        gFault = Fault::Fail;
        const FileResult result = CommitRecordFiles(deleting);
        const bool injected = gCalls.load() >= step;
        gFault = Fault::None;
        if (!injected)
            break;
        if (!result) {
            ++failures;
            EXPECT_FALSE(result.changed);
            EXPECT_TRUE(WriteFailureMessage(result, QStringLiteral("The round was not deleted."))
                            .endsWith(QStringLiteral("The file has been left as it was.")));
            EXPECT_EQ(read(QStringLiteral("round.dat")), old.first);
        }
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(read(QStringLiteral("round.dat")), result ? changed : old.first);
    }
    EXPECT_GE(failures, 3) << "the flush of the file, the renames and the folder's flush";

    for (int step = 1, finished = 0; !finished; ++step) {
        for (const Fault fault : {Fault::StopBefore, Fault::StopAfter}) {
            SCOPED_TRACE(step * 10 + (fault == Fault::StopAfter ? 1 : 0));
            write(QStringLiteral("round.dat"), old.first);
            const int status = CommitInAChildStoppedAt(step, fault, deleting);
            if (status == 0) {
                finished = 1;
                break;
            }
            ASSERT_EQ(status, 9);
            ASSERT_TRUE(RecoverDataFolder());
            const Bytes now = read(QStringLiteral("round.dat"));
            EXPECT_TRUE(now == old.first || now == changed) << "the round file lost";
            EXPECT_EQ(files(), QStringList({QStringLiteral("round.dat")}));
        }
    }
}

// The calls of a write, of which the nth at one of its files fails with EIO (FailingLook), and every flush of
// a folder too while flushes fail.
class LookAndFlushFailing : public FailingLook {
public:
    LookAndFlushFailing(QByteArrayList names, int n, bool flushesFail)
        : FailingLook(std::move(names), n), m_flushesFail(flushesFail)
    {}
    int Open(const char *path, int flags, mode_t mode) override
    {
        const int fd = FailingLook::Open(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECTORY) != 0)
            m_folders.insert(fd);
        return fd;
    }
    int Fsync(int fd) override
    {
        if (m_flushesFail && m_folders.count(fd) != 0) {
            errno = EIO;
            return -1;
        }
        return FailingLook::Fsync(fd);
    }
    int Close(int fd) override
    {
        m_folders.erase(fd);
        return FailingLook::Close(fd);
    }

private:
    bool m_flushesFail;
    std::set<int> m_folders;
};

// A write of the round file alone (a Delete's, an edit's) whose disk fails one call at its files, a look among
// them, while the folder's flushes fail or not: after the next start the round file is whole, old or new, never
// gone; a failure says that the file was left as it was only when it was. A look that fails is no missing file.
TEST_F(FileCommit, AOneFileWriteWhoseDiskFailsACallNeverLosesTheFile)
{
    const SaveCase c = MakeSaveCase(6, 3);
    Pair deleted = c.old;
    deleted.roundCount = 5;
    Bytes oldRounds = Expected(c.old, {}).first;
    const Bytes beyond = EncodeRecord(MakeRound(7)); // a slot beyond the count, which a Rewrite keeps
    oldRounds.insert(oldRounds.end(), beyond.begin(), beyond.end());
    const struct {
        const char *name;
        RecordFileWrite write;
        Bytes changed;
        bool noLinks = false;
    } cases[] = {
        {"a Delete", deleted.Replacing().front(), Expected(deleted, {}).first},
        {"a Delete without hard links", deleted.Replacing().front(), Expected(deleted, {}).first, true},
        {"an edit in place", c.edited.Writes().front(), Expected(c.edited, oldRounds).first},
    };
    for (const auto &k : cases) {
        for (const bool flushesFail : {true, false}) {
            int looks = 0;
            for (int n = 0;; ++n) {
                SCOPED_TRACE(std::string(k.name) + (flushesFail ? ", the flushes failing, call " : ", call ") +
                             std::to_string(n));
                for (const QString &name : files())
                    QFile::remove(path(name));
                write(QStringLiteral("round.dat"), oldRounds);
                gNoLinks = k.noLinks;
                LookAndFlushFailing calls({"round.dat", "ROUND2.DAT", ".round.dat.new", ".round.dat.old"}, n,
                                          flushesFail);
                const FileResult result = CommitRecordFiles(std::span(&k.write, 1), calls);
                gNoLinks = false;
                const QString message = WriteFailureMessage(result, QStringLiteral("The round was not deleted."));
                const bool leftAsItWas =
                    !result && message.endsWith(QStringLiteral("The file has been left as it was."));
                if (leftAsItWas) {
                    EXPECT_EQ(read(QStringLiteral("round.dat")), oldRounds) << message.toStdString();
                }
                // The next start.
                ASSERT_TRUE(RecoverDataFolder());
                ASSERT_TRUE(LoadRounds());
                const Bytes now = read(QStringLiteral("round.dat"));
                EXPECT_TRUE(now == oldRounds || now == k.changed)
                    << "the round file lost: " << now.size() << " bytes; " << message.toStdString();
                if (result) {
                    EXPECT_EQ(now, k.changed);
                }
                if (leftAsItWas) {
                    EXPECT_EQ(now, oldRounds) << message.toStdString();
                }
                EXPECT_EQ(files(), QStringList({QStringLiteral("round.dat")}));
                if (!calls.Failed()) {
                    looks = n;
                    break;
                }
            }
            EXPECT_GE(looks, 8) << "the lookup, the looks before the write, the mode, the renames";
        }
    }
}

// What a failed Save or Delete says names what failed, and says that the files were left as they were only
// when they were.
TEST_F(FileCommit, AFailedWriteNamesWhatFailed)
{
    const SaveCase c = MakeSaveCase(4, 2);
    const std::pair<Bytes, Bytes> old = Expected(c.old, {});
    const QString linkedRounds = outside.filePath(QStringLiteral("round.dat"));
    auto failFrom = [](Fault fault, int step) {
        gCalls = 0;
        gFaultAt = step;
        gFault = fault;
    };
    const struct {
        const char *name;
        std::function<void()> arrange;
        std::vector<RecordFileWrite> writes;
        const char *notDone;
        QString message;
        // The files after the failure, when not both as they were; the next start finds them as they were.
        std::function<void()> after = {};
        bool unfinished = false;
    } cases[] = {
        {"the folder cannot be flushed before the record", [&] { failFrom(Fault::Fail, 3); }, c.added.Writes(),
         "The round was not saved.",
         QStringLiteral("The round was not saved.\nCould not save to the file .parvane-commit (the data folder could "
                        "not be flushed to the disk (Input/output error)).\nThe files round.dat and note.dat have both "
                        "been left as they were.")},
        {"the commit record cannot be written",
         // the flushes of the two files, the folder's, then the record's
         [&] { failFrom(Fault::Fail, 4); }, c.added.Writes(), "The round was not saved.",
         QStringLiteral("The round was not saved.\nCould not save to the file .parvane-commit (Input/output error).\n"
                        "The files round.dat and note.dat have both been left as they were.")},
        {"a file system without hard links: the new file's rename and the old one's putting back fail",
         [&] {
             gNoLinks = true;
             failFrom(Fault::FailFrom, 3); // the flush of the new file, the setting aside, then the renames
         },
         {c.edited.Replacing().front()},
         "The round was not deleted.",
         QStringLiteral("The round was not deleted.\nCould not save to the file round.dat (round.dat: Input/output "
                        "error).\nThe file has been set aside as .round.dat.old and will be put back as it was when "
                        "Parvane is started again."),
         [&] {
             EXPECT_FALSE(QFile::exists(path(QStringLiteral("round.dat"))));
             EXPECT_EQ(read(QStringLiteral(".round.dat.old")), old.first);
         }},
        {"a round file that is a symbolic link",
         [&] {
             ASSERT_TRUE(QFile::rename(path(QStringLiteral("round.dat")), linkedRounds));
             ASSERT_TRUE(QFile::link(linkedRounds, path(QStringLiteral("round.dat"))));
         },
         c.added.Writes(), "The round was not saved.",
         QStringLiteral("The round was not saved.\nCould not save to the file round.dat (round.dat is a symbolic link, "
                        "which the program does not replace).\nThe files round.dat and note.dat have both been left "
                        "as they were."),
         [&] { EXPECT_TRUE(QFileInfo(path(QStringLiteral("round.dat"))).isSymLink()); }},
        {"a round file that is a symbolic link, written alone",
         [&] {
             ASSERT_TRUE(QFile::rename(path(QStringLiteral("round.dat")), linkedRounds));
             ASSERT_TRUE(QFile::link(linkedRounds, path(QStringLiteral("round.dat"))));
         },
         {c.edited.Replacing().front()},
         "The round was not deleted.",
         QStringLiteral("The round was not deleted.\nCould not save to the file round.dat (round.dat is a symbolic "
                        "link, which the program does not replace).\nThe file has been left as it was."),
         [&] { EXPECT_TRUE(QFileInfo(path(QStringLiteral("round.dat"))).isSymLink()); }},
        {"the record of a change under way cannot be read to its end",
         [&] {
             write(kCommitFileName, Bytes{'p', 'a', 'r', 'v', 'a', 'n', 'e', ' ', 'c', 'o', 'm', 'm', 'i', 't'});
             gRecordReadFails = true;
         },
         c.added.Writes(), "The round was not saved.",
         QStringLiteral("The round was not saved.\nA change to your files that was saved earlier could not be "
                        "finished: .parvane-commit cannot be read (Input/output error)."),
         [&] {
             gRecordReadFails = false;
             EXPECT_EQ(both(), old);
             EXPECT_TRUE(QFile::exists(path(kCommitFileName)));
         },
         true},
        {"a folder in the place of the record's temporary file",
         [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".parvane-commit.new"))); }, c.added.Writes(),
         "The round was not saved.",
         QStringLiteral("The round was not saved.\nCould not save to the file .parvane-commit (the folder "
                        ".parvane-commit.new is in the way).\nThe files round.dat and note.dat have both been left "
                        "as they were.")},
        {"a folder in the place of the old file's second name",
         [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".round.dat.old"))); },
         {c.edited.Replacing().front()},
         "The round was not deleted.",
         QStringLiteral("The round was not deleted.\nCould not save to the file round.dat (the folder .round.dat.old "
                        "is in the way).\nThe file has been left as it was.")},
        {"a folder in the place of the commit record",
         [this] { ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".parvane-commit"))); }, c.added.Writes(),
         "The round was not saved.",
         QStringLiteral("The round was not saved.\nCould not save to the file round.dat (the folder .parvane-commit "
                        "is in the way).\nThe files round.dat and note.dat have both been left as they were.")},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        for (const QString &name : files()) {
            if (!QFileInfo(path(name)).isSymLink())
                QDir(path(name)).removeRecursively();
            QFile::remove(path(name));
        }
        QFile::remove(linkedRounds);
        write(QStringLiteral("round.dat"), old.first);
        write(QStringLiteral("note.dat"), old.second);
        ASSERT_NO_FATAL_FAILURE(k.arrange());
        const FileResult result = CommitRecordFiles(k.writes);
        gFault = Fault::None;
        gNoLinks = false;
        ASSERT_FALSE(result);
        EXPECT_EQ(result.unfinished, k.unfinished);
        EXPECT_EQ(WriteFailureMessage(result, QLatin1String(k.notDone)).toStdString(), k.message.toStdString());
        if (k.after)
            k.after();
        else
            EXPECT_EQ(both(), old);
        // The next start.
        QFile::remove(path(kCommitFileName));
        QDir(path(kCommitFileName)).removeRecursively();
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(both(), old);
    }

    // The data folder cannot be looked in for a change left unfinished: there was none, and the message says
    // what failed.
    QTemporaryDir other;
    const QString notAFolder = other.filePath(QStringLiteral("file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    gDataFolder = notAFolder;
    const FileResult lookup = CommitRecordFiles(c.added.Writes());
    gDataFolder = dir.path();
    ASSERT_FALSE(lookup);
    EXPECT_EQ(WriteFailureMessage(lookup, QStringLiteral("The round was not saved.")).toStdString(),
              "The round was not saved.\nCould not save to the file round.dat (.parvane-commit cannot be looked for "
              "(Not a directory)).\nThe files round.dat and note.dat have both been left as they were.");
}

} // namespace
