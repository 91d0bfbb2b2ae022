// Data folders in a bad way: huge or sparse files, FIFOs named like data files, a folder that fails
// while it is listed, temporary files left by a write that never ended, a writer killed part-way.
#include "model/record_files.h"
#include "support/case_name.h"
#include "support/data_folder_test.h"
#include "support/killed_child.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Set to n: readdir gives n more entries besides "." and "..", then fails with EIO (-1: never fails).
std::atomic<int> gListingFailsAfter{-1};
} // namespace

// Stands in for the C library's readdir, which the standard library's directory iterator calls, so
// that a listing can fail part-way as on a failing disk.
extern "C" struct dirent *readdir(DIR *dir)
{
    using Readdir = struct dirent *(*)(DIR *);
    // RTLD_NEXT looks past this definition to the next readdir in the search order, as a plain
    // call by name would come straight back here. Being a static local, the pointer is looked up
    // once, on the first call.
    static const Readdir real = reinterpret_cast<Readdir>(::dlsym(RTLD_NEXT, "readdir"));
    // The count stays at 0 once it gets there, so later calls fail too until a test sets it again.
    // A null result by itself means the end of the folder; it is errno that turns it into an
    // error.
    if (gListingFailsAfter.load() == 0) {
        errno = EIO;
        return nullptr;
    }
    struct dirent *entry = real(dir);
    // "." and ".." do not count, since they may turn up anywhere in a listing. With 1 set, the
    // first real name is returned and brings the count to 0, and the next call fails. At -1 the
    // count is left alone.
    if (entry && gListingFailsAfter.load() > 0 && std::strcmp(entry->d_name, ".") != 0 &&
        std::strcmp(entry->d_name, "..") != 0)
        --gListingFailsAfter;
    return entry;
}

namespace {

using Bytes = std::vector<uint8_t>;

// Joins the encoded records in order with nothing before, between or after them, which is the
// layout the tests write to disk and compare with. No records give an empty file.
template <typename R>
Bytes slotBytes(const std::vector<R> &records)
{
    Bytes out;
    for (const R &r : records) {
        const Bytes b = EncodeRecord(r);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// The id also goes into the date and the notes, so rounds with different ids differ in several
// places: id 9 gives 36009 and "Round 9".
RoundRecord makeRound(int16_t id)
{
    RoundRecord r;
    r.Id = id;
    r.CourseName.set(QStringLiteral("Pine"));
    r.Date = TaggedValue::Date(36000 + id);
    r.Notes.set(QStringLiteral("Round %1").arg(id));
    return r;
}

// Two calls with the same name give equal records, so a test can build the expected bytes afresh
// instead of keeping the first ones.
CourseRecord makeCourse(const QString &name)
{
    CourseRecord c;
    c.Name.set(name);
    c.Par[1] = 4;
    return c;
}

// Opens the FIFOs for reading and writing when the work in hand has not ended after some seconds,
// which frees an open that waits on one; rescued() tells whether that was needed.
class HangGuard {
public:
    // The thread starts here, so the ten seconds run from construction. The list is captured by
    // value because the thread outlives the constructor's argument.
    explicit HangGuard(QStringList fifos)
        : m_thread([this, fifos] {
              std::unique_lock lock(m_mutex);
              // The predicate covers a finish() that comes before this wait begins, as well as
              // wake-ups without cause. It yields true when the work ended in time, and then no
              // FIFO is touched.
              if (m_done.wait_for(lock, std::chrono::seconds(10), [this] { return m_finished; }))
                  return;
              m_rescued = true;
              // On Linux, opening a FIFO for both reading and writing does not wait for another
              // party, and it supplies whichever end a stuck open lacks. A path that does not
              // exist gives -1 and creates nothing, as O_CREAT is not set.
              for (const QString &f : fifos)
                  m_fds.push_back(::open(QFile::encodeName(f).constData(), O_RDWR | O_NONBLOCK));
          })
    {}
    // A test that returns early through an ASSERT still joins the thread this way; destroying a
    // joinable std::thread would end the whole program.
    ~HangGuard() { finish(); }
    // May be called twice, by the test and then by the destructor: the second call finds no thread
    // to join and no descriptors to close, and gives the same answer.
    bool finish()
    {
        {
            // The lock has to be released before the join, because the thread needs the mutex to
            // come back from its wait; joining with it held would deadlock.
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        // Runs after the join, so the thread can no longer add to the list. Opens that failed left
        // -1 here and are passed over.
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
        m_fds.clear();
        return m_rescued;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_rescued = false;
    // Filled by the thread and kept open until finish(), so the freed open has its other end for
    // the rest of the work in hand.
    std::vector<int> m_fds;
    // Declared last on purpose: members are built in this order, and the thread uses the mutex,
    // the condition and the flags as soon as it starts.
    std::thread m_thread;
};

class DamagedFolder : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ASSERT_TRUE(outside.isValid());
    }
    // Runs even after a fatal failure, so a test that stopped with a failing listing still set
    // does not pass it on to the base class's clean-up or to the next test.
    void TearDown() override
    {
        gListingFailsAfter = -1;
        DataFolderTest::TearDown();
    }

    // A failed ASSERT in here ends this helper and not the calling test, which carries on with the
    // failure recorded.
    void makeFifo(const QString &name) const
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    }
    // The six files of a first start, holding the records given.
    void writeOwnerFiles()
    {
        // Two courses, three rounds and 18 holes are the figures that expectTheFirstLoadStands()
        // looks for, so the two must change together.
        OwnerSettingsRecord s;
        s.SexCode = kSexMale;
        s.HolesMode = 18;
        write(QStringLiteral("licence.dat"), EncodeRecord(s));
        write(QStringLiteral("Course.dat"),
              slotBytes<CourseRecord>({makeCourse(QStringLiteral("Oaks")), makeCourse(QStringLiteral("Pines"))}));
        write(QStringLiteral("Golfer.dat"), {});
        write(QStringLiteral("round.dat"), slotBytes<RoundRecord>({makeRound(1), makeRound(2), makeRound(3)}));
        write(QStringLiteral("range.dat"), {});
        write(QStringLiteral("note.dat"), {});
    }
    // Called after a load or another operation has failed: the globals must still hold what the
    // last good load put there, with nothing half replaced.
    void expectTheFirstLoadStands() const
    {
        EXPECT_EQ(gCourseCount, 2);
        EXPECT_EQ(gRoundCount, 3);
        EXPECT_EQ(gHolesMode, 18);
    }

    // A second temporary folder, apart from the data folder, for the targets of links; it is
    // deleted with the fixture.
    QTemporaryDir outside;
};

// The cast comes before the shift because a 32-bit int cannot be shifted by 40. The value is
// 1,099,511,627,776 bytes.
constexpr qint64 kTerabyte = qint64(1) << 40;

TEST_F(DamagedFolder, AHugeOrSparseFileIsACorruptedFileNotACrash)
{
    writeOwnerFiles();
    // A good load first, so that the globals hold known values that a failing load could spoil.
    ASSERT_TRUE(LoadAllDataAtStartup());
    for (const QString &name : {QStringLiteral("Course.dat"), QStringLiteral("Golfer.dat"), QStringLiteral("round.dat"),
                                QStringLiteral("range.dat"), QStringLiteral("note.dat")}) {
        SCOPED_TRACE(name.toStdString());
        const Bytes before = read(name);
        // A terabyte of nothing: no disk space taken, and more than any file may hold.
        ASSERT_TRUE(QFile::resize(path(name), kTerabyte));
        const FileResult r = LoadAllDataAtStartup();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fileName, name);
        EXPECT_TRUE(
            CorruptedFileMessage(r.fileName).startsWith(QStringLiteral("Your %1 file has been corrupted").arg(name)));
        expectTheFirstLoadStands();
        // Puts the good bytes back, so each turn has a single damaged file and the name in the
        // failure can be checked.
        write(name, before);
    }

    // licence.dat: only its first record is read, and a write keeps the rest as it is, holes and all.
    OwnerSettingsRecord s;
    // Values other than those of the first load, so that the checks below show the record was read
    // again and not left over from before.
    s.SexCode = kSexFemale;
    s.HolesMode = 9;
    write(QStringLiteral("licence.dat"), EncodeRecord(s));
    ASSERT_TRUE(QFile::resize(path(QStringLiteral("licence.dat")), kTerabyte));
    {
        // The block closes the file, which flushes the byte, before the load opens it by name.
        // Offset kTerabyte - 1 is the last byte, so the size does not change.
        QFile f(path(QStringLiteral("licence.dat")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(kTerabyte - 1));
        f.write("\x5A", 1);
    }
    ASSERT_TRUE(LoadAllDataAtStartup());
    EXPECT_EQ(gHolesMode, 9);
    EXPECT_EQ(gOwnerSettings[1].SexCode, kSexFemale);
    gOwnerSettings[1].HideTips = 1;
    ASSERT_TRUE(SaveSettings());
    QFile f(path(QStringLiteral("licence.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The same size and the same last byte show that the save changed the start of the file in
    // place, without cutting it short or building it anew from the record.
    EXPECT_EQ(f.size(), kTerabyte);
    // The length is given because the text begins with a zero byte, where a QByteArray made from
    // the bare literal would end.
    EXPECT_EQ(f.read(4), QByteArray("\0\0\1\0", 4));
    ASSERT_TRUE(f.seek(kTerabyte - 1));
    EXPECT_EQ(f.read(1), QByteArray("\x5A"));
}

TEST_F(DamagedFolder, AFifoNamedLikeADataFileIsAnUnreadableFile)
{
    writeOwnerFiles();
    ASSERT_TRUE(LoadAllDataAtStartup());
    // One file turned into a FIFO and the call that has to cope with it; std::function takes the
    // plain loaders and the lambdas alike.
    struct Case {
        QString file;
        std::function<FileResult()> use;
    };
    const Case cases[] = {
        {QStringLiteral("licence.dat"), LoadAllDataAtStartup},
        {QStringLiteral("Course.dat"), LoadAllDataAtStartup},
        {QStringLiteral("round.dat"), LoadAllDataAtStartup},
        {QStringLiteral("note.dat"), LoadHoleNotes},
        {QStringLiteral("Course.dat"),
         [] { return RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, 1); }},
        {QStringLiteral("Golfer.dat"), [] { return EnsureDataFileExists(kGolferFileName); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Bytes before = read(c.file);
        ASSERT_TRUE(QFile::remove(path(c.file)));
        makeFifo(c.file);
        // Made after the FIFO exists and before the call under test. Without it, an open that
        // waits for the other end would hang the test run instead of failing it.
        HangGuard guard({path(c.file)});
        const FileResult r = c.use();
        // Comes before the other checks and before the FIFO is removed, so the guard's thread has
        // ended by then. True means that ten seconds passed and the guard had to step in.
        EXPECT_FALSE(guard.finish()) << "the start waited on the FIFO";
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fileName, c.file);
        expectTheFirstLoadStands();
        // The FIFO has to go first, so that the saved bytes land in a regular file for the next
        // case.
        ASSERT_TRUE(QFile::remove(path(c.file)));
        write(c.file, before);
    }
}

// A data file that is a symbolic link to nothing, read or made by each thing that creates a missing file:
// nothing is created through the link, outside the data folder or in it, and the failure says where the
// link points.
struct DanglingLinkCase {
    // Serves both as the source of the test's name and as the text printed for the parameter.
    const char *what;
    const char *file;   // the data file that is the link
    const char *target; // where it points, in a folder of the test's own
    // A plain function pointer, so a lambda in the table must capture nothing.
    FileResult (*use)();
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const DanglingLinkCase &c, std::ostream *os)
{
    *os << c.what;
}

class DanglingLink : public DamagedFolder, public ::testing::WithParamInterface<DanglingLinkCase> {};

TEST_P(DanglingLink, NothingIsCreatedAndTheFailureSaysWhereTheLinkPoints)
{
    const DanglingLinkCase &c = GetParam();
    const QString file = QString::fromLatin1(c.file);
    const QString target = outside.filePath(QString::fromLatin1(c.target));
    writeOwnerFiles();
    ASSERT_TRUE(LoadAllDataAtStartup());
    // The regular file must be removed first, as QFile::link does not replace an existing name.
    // The list taken afterwards therefore includes the link itself.
    ASSERT_TRUE(QFile::remove(path(file)));
    ASSERT_TRUE(QFile::link(target, path(file)));
    const QStringList before = files();

    const FileResult r = c.use();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.fileName, file);
    const QString message = StartupFailureMessage(r);
    EXPECT_TRUE(message.contains(file + QStringLiteral(" is a symbolic link to ") + target +
                                 QStringLiteral(", which does not exist")))
        << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    // Wider than the check on the target: it also catches a "gone" folder or a temporary file made
    // beside the target. Hidden and System bring in dot files, broken links and FIFOs.
    EXPECT_TRUE(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << "nothing was made where the link points";
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(QFileInfo(path(file)).isSymLink());
    expectTheFirstLoadStands();
}

// Targets under "gone/" lack their folder as well as the file, so creating through the link would
// fail there; with the other targets it could succeed and leave a file behind.
const DanglingLinkCase kDanglingLinkCases[] = {
    {"the start, licence.dat to a missing file", "licence.dat", "licence.dat", LoadAllDataAtStartup},
    {"the start, Course.dat to a missing file", "Course.dat", "Course.dat", LoadAllDataAtStartup},
    {"the start, round.dat into a missing folder", "round.dat", "gone/round.dat", LoadAllDataAtStartup},
    {"the start, note.dat into a missing folder", "note.dat", "gone/note.dat", LoadAllDataAtStartup},
    {"the golfer reload, range.dat to a missing file", "range.dat", "range.dat", ReloadCurrentGolferFiles},
    {"the golfer reload, note.dat into a missing folder", "note.dat", "gone/note.dat", ReloadCurrentGolferFiles},
    {"the note loader, to a missing file", "note.dat", "note.dat", LoadHoleNotes},
    {"the course loader, into a missing folder", "Course.dat", "gone/Course.dat", LoadCourses},
    {"the settings loader, into a missing folder", "licence.dat", "gone/licence.dat", LoadSettings},
    {"making Golfer.dat, to a missing file", "Golfer.dat", "Golfer.dat",
     [] { return EnsureDataFileExists(kGolferFileName); }},
    {"making Golfer.dat, into a missing folder", "Golfer.dat", "gone/Golfer.dat",
     [] { return EnsureDataFileExists(kGolferFileName); }},
};
INSTANTIATE_TEST_SUITE_P(DamagedFolder, DanglingLink, ::testing::ValuesIn(kDanglingLinkCases),
                         CaseName<&DanglingLinkCase::what>());

TEST_F(DamagedFolder, AFolderThatFailsWhileListedIsAnErrorNamingTheFile)
{
    // A folder copied from another system: every name in capitals, so finding a file lists the folder.
    OwnerSettingsRecord s;
    s.SexCode = kSexMale;
    s.HolesMode = 18;
    write(QStringLiteral("LICENCE.DAT"), EncodeRecord(s));
    write(QStringLiteral("COURSE.DAT"),
          slotBytes<CourseRecord>({makeCourse(QStringLiteral("Oaks")), makeCourse(QStringLiteral("Pines"))}));
    write(QStringLiteral("GOLFER.DAT"), {});
    write(QStringLiteral("ROUND.DAT"), slotBytes<RoundRecord>({makeRound(1), makeRound(2), makeRound(3)}));
    write(QStringLiteral("RANGE.DAT"), {});
    write(QStringLiteral("NOTE.DAT"), {});
    ASSERT_TRUE(LoadAllDataAtStartup());
    const QStringList before = files();

    // With 1 the listing gives one of the six names and then fails, so the failure comes part-way
    // and not at the start.
    gListingFailsAfter = 1;
    const FileResult load = LoadAllDataAtStartup();
    EXPECT_FALSE(load);
    EXPECT_EQ(load.fileName, QStringLiteral("licence.dat"));
    EXPECT_TRUE(load.reason.contains(dir.path()));
    expectTheFirstLoadStands();

    // Set again before each call, because the call before may have used the count up. The new
    // course name is in memory alone at this point.
    gListingFailsAfter = 1;
    gCourses[1].Name.set(QStringLiteral("Alder"));
    const FileResult rewrite = RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, gCourseCount);
    EXPECT_FALSE(rewrite);
    EXPECT_EQ(rewrite.fileName, QStringLiteral("Course.dat"));
    EXPECT_TRUE(WriteFailureMessage(rewrite).contains(QStringLiteral("Course.dat")));

    gListingFailsAfter = 1;
    EXPECT_FALSE(ReplaceRecordFile(CurrentRoundFileName(), kRoundTempFileName, kRoundRecordLength, gRounds, 1));

    // Listing must work again before the folder is checked. The file still says "Oaks" although
    // gCourses already says "Alder", which shows that the failed rewrite left the disk alone.
    gListingFailsAfter = -1;
    EXPECT_EQ(files(), before) << "no file was made beside the one in capitals";
    EXPECT_EQ(read(QStringLiteral("COURSE.DAT")),
              slotBytes<CourseRecord>({makeCourse(QStringLiteral("Oaks")), makeCourse(QStringLiteral("Pines"))}));
    // The same call now succeeds and lands in COURSE.DAT, the spelling already on disk.
    ASSERT_TRUE(RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, gCourseCount));
    EXPECT_EQ(read(QStringLiteral("COURSE.DAT")),
              slotBytes<CourseRecord>({makeCourse(QStringLiteral("Alder")), makeCourse(QStringLiteral("Pines"))}));
}

TEST_F(DamagedFolder, StaleTemporaryFilesAreRemovedAtTheNextWrite)
{
    const Bytes victimBytes{1, 2, 3, 4};
    const QString victim = outside.filePath(QStringLiteral("victim"));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02\x03\x04", 4);
    }
    write(QStringLiteral("Course.dat"),
          slotBytes<CourseRecord>({makeCourse(QStringLiteral("A")), makeCourse(QStringLiteral("B"))}));
    // The arrays are one-based, and the writes below pass a count of 1, so element 1 alone is
    // expected in the file.
    gCourses.Redim(3);
    gCourses[1] = makeCourse(QStringLiteral("New"));
    gRounds.Redim(3);
    gRounds[1] = makeRound(9);
    // This test loads nothing first, so the stems are set by hand before CurrentRoundFileName() is
    // used.
    SetFileStems(OwnerStems());

    // `leave` plants the leftover, `write` is the call that must clear it, and `file` with
    // `expected` is what should stand afterwards.
    struct Case {
        const char *name;
        std::function<void()> leave;
        std::function<FileResult()> write;
        QString file;
        Bytes expected;
    };
    // The cases share one folder and run in order. The last one adds round.dat, which is why the
    // list of remaining files has two names for it and one for the others.
    const Case cases[] = {
        {"a torn temporary file in two spellings",
         [&] {
             write(QStringLiteral("Cx1.dat"), Bytes(1000, 0xFF));
             write(QStringLiteral("CX1.DAT"), Bytes(10, 0xFF));
         },
         [] { return ReplaceRecordFile(kCourseFileName, kCourseTempFileName, kCourseRecordLength, gCourses, 1); },
         QStringLiteral("Course.dat"), slotBytes<CourseRecord>({makeCourse(QStringLiteral("New"))})},
        {"a link to a file outside the folder",
         [&] { ASSERT_TRUE(QFile::link(victim, path(QStringLiteral("Cx1.dat")))); },
         [] { return ReplaceRecordFile(kCourseFileName, kCourseTempFileName, kCourseRecordLength, gCourses, 1); },
         QStringLiteral("Course.dat"), slotBytes<CourseRecord>({makeCourse(QStringLiteral("New"))})},
        {"a link in place of the rewrite's temporary file",
         [&] { ASSERT_TRUE(QFile::link(victim, path(QStringLiteral(".Course.dat.new")))); },
         [] { return RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, 1); },
         QStringLiteral("Course.dat"), slotBytes<CourseRecord>({makeCourse(QStringLiteral("New"))})},
        {"a FIFO", [&] { makeFifo(QStringLiteral("ROUND2.DAT")); },
         [] { return ReplaceRecordFile(CurrentRoundFileName(), kRoundTempFileName, kRoundRecordLength, gRounds, 1); },
         QStringLiteral("round.dat"), slotBytes<RoundRecord>({makeRound(9)})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        // Watches the same path in each case. Where no FIFO was made, a late rescue would just
        // fail to open it.
        HangGuard guard({path(QStringLiteral("ROUND2.DAT"))});
        EXPECT_TRUE(c.write());
        EXPECT_FALSE(guard.finish()) << "the write waited on the FIFO";
        EXPECT_EQ(read(c.file), c.expected);
        // Renaming the planted link into place would make the data file itself a link; this check
        // rules that out.
        EXPECT_FALSE(QFileInfo(path(c.file)).isSymLink());
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::ReadOnly));
        EXPECT_EQ(v.readAll(), QByteArray("\x01\x02\x03\x04", 4)) << "nothing was written through the link";
        const QStringList left = files();
        // Comparing the whole list shows that each leftover is gone, both spellings included, and
        // that the write left no temporary file of its own.
        EXPECT_EQ(left, c.file == QStringLiteral("round.dat")
                            ? QStringList({QStringLiteral("Course.dat"), QStringLiteral("round.dat")})
                            : QStringList{QStringLiteral("Course.dat")});
    }
}

// A writer killed at any moment leaves the round file exactly as it was before or after the write
// in hand, never torn: the child writes two long versions of the file in turn until it is killed.
TEST_F(DamagedFolder, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    std::vector<RoundRecord> rounds;
    for (int16_t id = 1; id <= 4000; ++id)
        rounds.push_back(makeRound(id));
    const Bytes versionA = slotBytes(rounds);
    // Version B differs in every note and is 100 records shorter, so neither a mixture of the two
    // nor B written over A with A's tail left behind can pass for a whole version.
    for (RoundRecord &r : rounds)
        r.Notes.set(QStringLiteral("Changed %1").arg(r.Id));
    rounds.resize(3900);
    const Bytes versionB = slotBytes(rounds);
    write(QStringLiteral("round.dat"), versionA);

    // A fixed seed repeats the same random numbers in each run, though where the child is when it
    // dies still depends on scheduling.
    QRandomGenerator random(20240914);
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE(kill);
        // Flipped before each write, so a child begins with version B. In the first turn that
        // changes the file at once, since version A is on disk.
        bool b = true;
        KillChildAtRandom(random, 60000, [&] {
            b = !b;
            return bool(ReplaceRecordBytes(QStringLiteral("round.dat"), kRoundTempFileName, kRoundRecordLength,
                                           b ? versionA : versionB));
        });
        // A fatal failure inside the helper ends the helper alone, so it has to be looked for here
        // to stop the test.
        if (HasFatalFailure())
            return;
        const Bytes now = read(QStringLiteral("round.dat"));
        // Either version will do, since the kill may come before or after the new file takes its
        // place. The size in the message helps to tell a short file from a mixed one.
        EXPECT_TRUE(now == versionA || now == versionB) << "a torn file of " << now.size() << " bytes";
    }
    SetFileStems(OwnerStems());
    ASSERT_TRUE(LoadRounds());
    EXPECT_TRUE(gRoundCount == 4000 || gRoundCount == 3900);
    // One write that is not interrupted, after the 30 kills, has to clear away whatever temporary
    // file the last killed child left.
    ASSERT_TRUE(ReplaceRecordBytes(QStringLiteral("round.dat"), kRoundTempFileName, kRoundRecordLength, versionA));
    EXPECT_EQ(files(), QStringList{QStringLiteral("round.dat")}) << "the killed writers' temporary file is gone";
}

} // namespace
