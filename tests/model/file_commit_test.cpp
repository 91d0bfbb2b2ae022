// A change of the round file and the note file together: both or neither, through a failing disk at any
// step and a program killed at any moment, and what the writer said is what the next start reads.
#include "model/record_files.h"
#include "support/data_folder_test.h"
#include "support/killed_child.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// What happens at the nth call of fsync or rename from now (every call counts): it fails with EIO, or the
// process ends at once before or after it, as if the machine had stopped there.
enum class Fault { None, Fail, StopBefore, StopAfter };
std::atomic<Fault> gFault{Fault::None};
std::atomic<int> gFaultAt{0};
std::atomic<int> gCalls{0};

template <typename Real>
int WithFault(Real real)
{
    const Fault fault = gFault.load();
    const bool here = fault != Fault::None && ++gCalls == gFaultAt.load();
    if (here && fault == Fault::Fail) {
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
        DataFolderTest::TearDown();
    }

    // The two files as they are now.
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
                            result.fileName == QStringLiteral("note.dat"));
            }
            // The next start.
            ASSERT_TRUE(RecoverDataFolder());
            EXPECT_EQ(both(), result ? changed : old) << (result ? "reported saved" : "reported failed");
            EXPECT_EQ(files(), QStringList({QStringLiteral("note.dat"), QStringLiteral("round.dat")}));
        }
        EXPECT_GE(failed, 3) << "the temporary files' flushes, the renames and the folder's flushes can fail";
    }
}

// A record that is not whole (cut short, or naming a file outside the folder) is no commit: nothing is
// renamed, and the start removes it with the temporary files.
TEST_F(FileCommit, ARecordThatIsNotWholeIsNoCommit)
{
    const Bytes round = EncodeRecord(MakeRound(1));
    const struct {
        const char *name;
        QByteArray record;
    } cases[] = {
        {"cut short", "parvane commit 1\n.round.dat.new\tround.dat\nNx1.dat\tnote.dat\n"},
        {"outside the folder", "parvane commit 1\n.round.dat.new\t../round.dat\nend\n"},
        {"another program's", "commit\n.round.dat.new\tround.dat\nend\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write(QStringLiteral("round.dat"), round);
        write(QStringLiteral(".round.dat.new"), Bytes(991, 7));
        write(QStringLiteral("Nx1.dat"), Bytes(144, 7));
        QFile record(path(kCommitFileName));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(c.record);
        record.close();
        ASSERT_TRUE(RecoverDataFolder());
        EXPECT_EQ(read(QStringLiteral("round.dat")), round);
        EXPECT_EQ(files(), QStringList{QStringLiteral("round.dat")});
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
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    gCalls = 0;
                    gFaultAt = step;
                    gFault = fault;
                    ::_exit(CommitRecordFiles(writes) ? 0 : 3);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status));
                if (WEXITSTATUS(status) == 0) {
                    EXPECT_EQ(both(), changed);
                    finished = true;
                    break;
                }
                ASSERT_EQ(WEXITSTATUS(status), 9);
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

} // namespace
