// Loaders and writers of the record files, on real files in a temporary data folder.
#include "model/record_files.h"

#include "model/ole_date.h"
#include "model/record_check.h"
#include "support/data_folder_test.h"
#include "support/failing_look.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

class RecordFiles : public DataFolderTest {
protected:
    void TearDown() override
    {
        // One test takes the write permission off the folder. It has to be back before the base
        // class tears down, or the files inside could not be deleted. TearDown also runs after a
        // failed ASSERT, which a line at the end of that test would not.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DataFolderTest::TearDown();
    }
};

// Joins the encoded records without header or separator, which is the layout of a record file:
// record n starts at (n - 1) * record length. The tests use it both to write input files and to
// build the bytes they expect.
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

RoundRecord makeRound(int16_t id)
{
    RoundRecord r;
    r.Id = id;
    r.CourseName.set(QStringLiteral("Pine"));
    // The date is a whole day number that depends on the id, so id 4 gets 36004. The loader
    // refuses a round without a proper day.
    r.Date = TaggedValue::Date(36000 + id);
    return r;
}

GolferRecord makeGolfer(const QString &name, int16_t number)
{
    GolferRecord g;
    g.Name.set(name);
    g.Number = number;
    g.SexCode = TaggedValue::Integer(kSexMale);
    g.HolesMode = 18;
    return g;
}

CourseRecord makeCourse(const QString &name)
{
    CourseRecord c;
    c.Name.set(name);
    c.Par[1] = 4;
    return c;
}

} // namespace

TEST_F(RecordFiles, FirstStartInAnEmptyFolderCreatesSixEmptyFiles)
{
    // With no files at all the loader has to create them and still succeed.
    const FileResult r = LoadAllDataAtStartup();
    ASSERT_TRUE(r) << r.fileName.toStdString();
    EXPECT_EQ(files(),
              (QStringList{QStringLiteral("Course.dat"), QStringLiteral("Golfer.dat"), QStringLiteral("licence.dat"),
                           QStringLiteral("note.dat"), QStringLiteral("range.dat"), QStringLiteral("round.dat")}));
    for (const QString &f : files())
        EXPECT_EQ(QFileInfo(path(f)).size(), 0) << f.toStdString();
    EXPECT_EQ(gCourseCount, 0);
    // The table gets two elements more than the count. The same rule gives an upper bound of 5 for
    // three rounds and 3 for one course in the next test.
    EXPECT_EQ(gCourses.UBound(), 2);
    EXPECT_EQ(gGolferCount, 0);
    // The last number starts at 1 even without golfers, as the last round id does below.
    EXPECT_EQ(gLastGolferNumber, 1);
    EXPECT_EQ(gRoundCount, 0);
    EXPECT_EQ(gRounds.UBound(), 2);
    EXPECT_EQ(gLastRoundId, 1);
    EXPECT_EQ(gRangeCount, 0);
    EXPECT_EQ(gHoleNoteCount, 0);
    EXPECT_EQ(gOwnerSettingsBuffer, (std::array<uint8_t, 14>{}));
    EXPECT_EQ(gHolesMode, 0);
    EXPECT_EQ(gGolferSexCode, 0);
    // The handicap and ESC switches come out as 1 here although the settings block is all zeros,
    // so for a new folder they do not simply mirror the stored bytes.
    EXPECT_EQ(gHandicapEnabled, 1);
    EXPECT_EQ(gEscOption, 1);
    EXPECT_EQ(CurrentRoundFileName(), QStringLiteral("round.dat"));
    EXPECT_EQ(CurrentRangeFileName(), QStringLiteral("range.dat"));
}

TEST_F(RecordFiles, StartupTakesTheOwnersSettings)
{
    OwnerSettingsRecord s;
    s.HandicapEnabled = 1;
    s.SexCode = kSexFemale;
    s.EnteredIndex = 12.5f;
    s.HolesMode = 9;
    write(QStringLiteral("licence.dat"), EncodeRecord(s));
    // The ids are out of order on purpose: the last id must be the largest one, 9, and not that of
    // the final record, 2.
    write(QStringLiteral("round.dat"), slotBytes<RoundRecord>({makeRound(4), makeRound(9), makeRound(2)}));
    write(QStringLiteral("Golfer.dat"),
          slotBytes<GolferRecord>({makeGolfer(QStringLiteral("Ann"), 3), makeGolfer(QStringLiteral("Bob"), 12)}));
    write(QStringLiteral("Course.dat"), slotBytes<CourseRecord>({makeCourse(QStringLiteral("Oaks"))}));

    ASSERT_TRUE(LoadAllDataAtStartup());
    EXPECT_EQ(gGolferSexCode, kSexFemale);
    EXPECT_EQ(gHolesMode, 9);
    EXPECT_FLOAT_EQ(gEnteredIndex, 12.5f);
    EXPECT_EQ(gRoundCount, 3);
    EXPECT_EQ(gRounds.UBound(), 5);
    EXPECT_EQ(gLastRoundId, 9);
    EXPECT_EQ(gGolferCount, 2);
    EXPECT_EQ(gLastGolferNumber, 12);
    EXPECT_EQ(gGolfers[2].Name.str().trimmed(), QStringLiteral("Bob"));
    EXPECT_EQ(gCourseCount, 1);
    EXPECT_EQ(gCourses.UBound(), 3);
}

TEST_F(RecordFiles, RoundLoaderCountsWholeSlotsAndNeverLowersTheLastId)
{
    Bytes file = slotBytes<RoundRecord>({makeRound(4), makeRound(9), makeRound(2)});
    file.resize(file.size() + 500, 0xAB); // a short final slot is ignored
    write(QStringLiteral("round.dat"), file);
    // LoadRounds takes its file name from the current stems, so they must be set before it is
    // called.
    SetFileStems(OwnerStems());

    gLastRoundId = 20;
    ASSERT_TRUE(LoadRounds());
    EXPECT_EQ(gRoundCount, 3);
    EXPECT_EQ(gRoundLoadCount, 3);
    // The file's largest id is 9, and the higher 20 already in memory wins.
    EXPECT_EQ(gLastRoundId, 20);
    EXPECT_EQ(gRounds[3].Id, 2);

    write(QStringLiteral("round.dat"), {});
    ASSERT_TRUE(LoadRounds());
    EXPECT_EQ(gRoundCount, 0);
    // An empty file is the exception to keeping the higher id: 20 falls back to 1.
    EXPECT_EQ(gLastRoundId, 1); // no round: the next one gets 2
}

TEST_F(RecordFiles, LimitsAreReadErrorsThatChangeNothing)
{
    SetFileStems(OwnerStems());
    struct Case {
        QString file;
        int recordLength;
        int limit;
        std::function<FileResult()> load;
        std::function<int()> count;
    };
    // The names, record lengths and limits are spelled out per file so that one loop can drive the
    // five loaders. The count is a function because it has to be read again after each load.
    const Case cases[] = {
        {QStringLiteral("Golfer.dat"), kGolferRecordLength, 8, LoadGolfers, [] { return int(gGolferCount); }},
        {QStringLiteral("Course.dat"), kCourseRecordLength, 32765, LoadCourses, [] { return int(gCourseCount); }},
        {QStringLiteral("round.dat"), kRoundRecordLength, 32765, LoadRounds, [] { return int(gRoundCount); }},
        {QStringLiteral("range.dat"), kRangeRecordLength, 32765, LoadRangeVisits, [] { return int(gRangeCount); }},
        {QStringLiteral("note.dat"), kHoleNoteRecordLength, 32767, LoadHoleNotes, [] { return int(gHoleNoteCount); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Zero bytes are valid records of every kind but the round, whose date must be a day: a new round's
        // bytes there.
        auto sized = [&](int n) {
            // Truncate clears what the previous, smaller or larger, run left. The ASSERTs in this
            // lambda leave the lambda only, not the test.
            QFile f(path(c.file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (c.recordLength == kRoundRecordLength) {
                const Bytes blank = EncodeRecord(RoundRecord{});
                QByteArray all;
                all.reserve(qsizetype(n) * c.recordLength);
                for (int i = 0; i < n; ++i)
                    all.append(reinterpret_cast<const char *>(blank.data()), qsizetype(blank.size()));
                ASSERT_EQ(f.write(all), all.size());
            }
            // Growing a file by resize fills it with zero bytes. For the rounds the size is
            // already right and nothing changes.
            ASSERT_TRUE(f.resize(qint64(n) * c.recordLength));
        };
        // The limit itself must load before limit + 1 is tried. The second check then has a known
        // count to compare with, and a loader that cut the file down to the limit would still be
        // caught by the failed result.
        sized(c.limit);
        ASSERT_TRUE(c.load());
        EXPECT_EQ(c.count(), c.limit);

        sized(c.limit + 1);
        const FileResult r = c.load();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fileName, c.file);
        EXPECT_EQ(c.count(), c.limit); // the earlier load still stands
    }
}

TEST_F(RecordFiles, UnreadableRecordIsAReadErrorNamingTheFile)
{
    // Number 3 makes "ra3.dat" the current range file, and the error has to carry that name rather
    // than the owner's "range.dat".
    SetFileStems(GolferStemsByNumber(3));
    RangeRecord good;
    good.Date = TaggedValue::Date(36134);
    good.Drives = 5;
    write(QStringLiteral("ra3.dat"), slotBytes<RangeRecord>({good}));
    ASSERT_TRUE(LoadRangeVisits());
    ASSERT_EQ(gRangeCount, 1);

    Bytes bad = slotBytes<RangeRecord>({good, good});
    // This index is the first byte of the second record, the type code of its date. The first
    // record stays readable, so a loader that stored records as it went would already have changed
    // the table.
    bad[kRangeRecordLength] = 0x05; // second record: a type code the files never use
    write(QStringLiteral("ra3.dat"), bad);
    const FileResult r = LoadRangeVisits();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.fileName, QStringLiteral("ra3.dat"));
    // The bad file holds two records, so a count of 1 shows that the earlier load is still in
    // place.
    EXPECT_EQ(gRangeCount, 1);
    EXPECT_EQ(gRangeVisits[1].Drives, 5);
    EXPECT_EQ(
        CorruptedFileMessage(r.fileName),
        QStringLiteral("Your ra3.dat file has been corrupted, please contact support@parvane.org for assistance"));
}

// Every look at an existing data file, by the making of a missing file and by the check of a file, goes through
// the calls given: one that fails is reported with the system's reason, never as a foreign or missing file, and
// the file stays as it was.
TEST_F(RecordFiles, ALookThatFailsSaysWhatFailed)
{
    const Bytes golfers = slotBytes<GolferRecord>({makeGolfer(QStringLiteral("Ann"), 2)});
    write(QStringLiteral("Golfer.dat"), golfers);
    const QString eio = SystemErrorText(EIO);
    const struct {
        const char *name;
        // Both ways of looking are reduced to one text, so the loop below can treat them alike.
        std::function<QString(FileCalls &)> look; // what failed, empty when nothing did
    } cases[] = {
        {"the making of a missing file",
         [](FileCalls &calls) {
             // The file is there already, so this call has nothing to create. A failed look must
             // not be taken for a missing file, which would lead to a new empty one.
             const FileResult r = EnsureDataFileExists(kGolferFileName, calls);
             return r ? QString() : r.reason;
         }},
        {"the check of a file",
         [this](FileCalls &calls) {
             const DataFileCheck check =
                 CheckDataFile(path(QStringLiteral("Golfer.dat")), DataFileKind::Golfers, calls);
             return check ? QString() : check.reason;
         }},
    };
    for (const auto &k : cases) {
        int looks = 0;
        // Look number n is made to fail, counted from 0, until a run ends without reaching the
        // failing one. With three looks, n = 0, 1 and 2 fail and n = 3 runs through, which sets
        // looks to 3.
        for (int n = 0;; ++n) {
            SCOPED_TRACE(std::string(k.name) + ", look " + std::to_string(n));
            FailingLook calls(QStringLiteral("Golfer.dat"), n);
            const QString failed = k.look(calls);
            EXPECT_EQ(read(QStringLiteral("Golfer.dat")), golfers);
            EXPECT_EQ(files(), QStringList({QStringLiteral("Golfer.dat")}));
            // No look failed in this run, so the call had to succeed and the number of looks is
            // known.
            if (!calls.Failed()) {
                EXPECT_EQ(failed, QString());
                looks = n;
                break;
            }
            // The system's text may stand at the end bare or in brackets after other words.
            EXPECT_TRUE(failed.endsWith(eio) || failed.endsWith(QStringLiteral("(") + eio + QStringLiteral(")")))
                << failed.toStdString();
        }
        // Without a lower bound the loop would also pass if the calls given were not used at all,
        // since it would then stop at n = 0.
        EXPECT_GE(looks, 3) << "the open, the look at the open file and a read";
    }
}

TEST_F(RecordFiles, FilesSpelledInOtherCasesAreReadAndWrittenInPlace)
{
    OwnerSettingsRecord s;
    s.SexCode = kSexMale;
    s.HolesMode = 18;
    write(QStringLiteral("LICENCE.DAT"), EncodeRecord(s));
    write(QStringLiteral("COURSE.DAT"),
          slotBytes<CourseRecord>({makeCourse(QStringLiteral("Oaks")), makeCourse(QStringLiteral("Pines"))}));
    write(QStringLiteral("GOLFER.DAT"), slotBytes<GolferRecord>({makeGolfer(QStringLiteral("Ann"), 5)}));
    write(QStringLiteral("ROUND.DAT"), slotBytes<RoundRecord>({makeRound(7)}));
    write(QStringLiteral("Range.DAT"), {});
    write(QStringLiteral("NOTE.dat"), {});

    // On a file system that tells upper from lower case, looking for the exact names would find
    // nothing and create six empty files beside these.
    ASSERT_TRUE(LoadAllDataAtStartup());
    EXPECT_EQ(gCourseCount, 2);
    EXPECT_EQ(gGolferCount, 1);
    EXPECT_EQ(gRoundCount, 1);
    EXPECT_EQ(gHolesMode, 18);

    gCourses[1].Name.set(QStringLiteral("Alder"));
    // The constants hold the usual spelling, yet the write must land in "COURSE.DAT". The replace
    // with a count of 0 does the same for the rounds and empties the file.
    ASSERT_TRUE(RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, gCourseCount));
    ASSERT_TRUE(ReplaceRecordFile(CurrentRoundFileName(), kRoundTempFileName, kRoundRecordLength, gRounds, 0));
    // Still six names in their old spelling: neither a second file nor a temporary one has
    // appeared.
    EXPECT_EQ(files(),
              (QStringList{QStringLiteral("COURSE.DAT"), QStringLiteral("GOLFER.DAT"), QStringLiteral("LICENCE.DAT"),
                           QStringLiteral("NOTE.dat"), QStringLiteral("ROUND.DAT"), QStringLiteral("Range.DAT")}));
    EXPECT_EQ(read(QStringLiteral("COURSE.DAT")),
              slotBytes<CourseRecord>({makeCourse(QStringLiteral("Alder")), makeCourse(QStringLiteral("Pines"))}));
    EXPECT_TRUE(read(QStringLiteral("ROUND.DAT")).empty());
}

TEST_F(RecordFiles, RewriteKeepsTheSlotsBeyondTheCount)
{
    std::vector<CourseRecord> five;
    for (const char *n : {"A", "B", "C", "D", "E"})
        five.push_back(makeCourse(QLatin1String(n)));
    Bytes old = slotBytes(five);
    // The tail of 100 bytes is shorter than a course record, so loading does not count it.
    old.resize(old.size() + 100, 0x42); // a partial slot after the last one survives as well
    write(QStringLiteral("Course.dat"), old);

    gCourses.Redim(5);
    gCourses[1] = makeCourse(QString::fromUtf8("Église € Parc"));
    gCourses[2] = makeCourse(QStringLiteral("Y"));
    gCourses[3] = makeCourse(QStringLiteral("Z"));
    // The table has five elements but three are written. The count decides, not the table's size.
    ASSERT_TRUE(RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, 3));

    Bytes expected = slotBytes<CourseRecord>({gCourses[1], gCourses[2], gCourses[3]});
    // The old bytes from offset 3 * record length on are D, E and the partial slot, which must
    // follow the three new records unchanged.
    expected.insert(expected.end(), old.begin() + 3 * kCourseRecordLength, old.end());
    EXPECT_EQ(read(QStringLiteral("Course.dat")), expected);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Course.dat")}); // no temporary file left

    ASSERT_TRUE(LoadCourses());
    // The loader counts slots in the file, so D and E come back although the rewrite was given a
    // count of 3.
    EXPECT_EQ(gCourseCount, 5);
    // Accented letters and the euro sign must survive encoding, writing and decoding.
    EXPECT_EQ(gCourses[1].Name.str().trimmed(), QString::fromUtf8("Église € Parc"));

    // A missing file is created.
    gGolfers[1] = makeGolfer(QStringLiteral("Ann"), 2);
    ASSERT_TRUE(RewriteRecordFile(kGolferFileName, kGolferRecordLength, gGolfers, 1));
    EXPECT_EQ(read(QStringLiteral("Golfer.dat")), EncodeRecord(gGolfers[1]));
}

TEST_F(RecordFiles, ReplaceLeavesExactlyCountSlotsAndNoTemporaryFile)
{
    write(QStringLiteral("Course.dat"),
          slotBytes<CourseRecord>({makeCourse(QStringLiteral("A")), makeCourse(QStringLiteral("B")),
                                   makeCourse(QStringLiteral("C")), makeCourse(QStringLiteral("D")),
                                   makeCourse(QStringLiteral("E"))}));
    // A stale temporary file of an earlier failure holds more records than will be written.
    write(QStringLiteral("Cx1.dat"),
          slotBytes<CourseRecord>({makeCourse(QStringLiteral("X1")), makeCourse(QStringLiteral("X2")),
                                   makeCourse(QStringLiteral("X3")), makeCourse(QStringLiteral("X4"))}));

    // Elements 3 and 4 are new and unused. They must not reach the file when the count is 2.
    gCourses.Redim(4);
    gCourses[1] = makeCourse(QStringLiteral("A"));
    gCourses[2] = makeCourse(QStringLiteral("C"));
    // The temporary file already holds four records. If it were opened without being emptied, X3
    // and X4 would follow A and C into the course file.
    ASSERT_TRUE(ReplaceRecordFile(kCourseFileName, kCourseTempFileName, kCourseRecordLength, gCourses, 2));
    EXPECT_EQ(read(QStringLiteral("Course.dat")),
              slotBytes<CourseRecord>({makeCourse(QStringLiteral("A")), makeCourse(QStringLiteral("C"))}));
    EXPECT_EQ(files(), QStringList{QStringLiteral("Course.dat")});

    // A count of 0 leaves an empty file in place instead of removing it, and the loader reads it
    // as no courses.
    ASSERT_TRUE(ReplaceRecordFile(kCourseFileName, kCourseTempFileName, kCourseRecordLength, gCourses, 0));
    EXPECT_TRUE(read(QStringLiteral("Course.dat")).empty());
    ASSERT_TRUE(LoadCourses());
    EXPECT_EQ(gCourseCount, 0);
}

TEST_F(RecordFiles, FailedWritesLeaveTheOldFileAsItWas)
{
    const Bytes old = slotBytes<CourseRecord>({makeCourse(QStringLiteral("A")), makeCourse(QStringLiteral("B"))});
    write(QStringLiteral("Course.dat"), old);
    gCourses.Redim(2);
    gCourses[1] = makeCourse(QStringLiteral("New"));

    struct Case {
        const char *name;
        std::function<void()> breakIt;
        std::function<FileResult()> write;
    };
    // The cases fail at different points: the first two when the temporary file is to be opened,
    // because a directory has its name, and the third because the table has two elements and three
    // are asked for. The replace and the rewrite use different temporary names, so both are
    // blocked in turn.
    const Case cases[] = {
        {"a directory where the replace's temporary file goes",
         [&] { QDir(dir.path()).mkdir(QStringLiteral("Cx1.dat")); },
         [] { return ReplaceRecordFile(kCourseFileName, kCourseTempFileName, kCourseRecordLength, gCourses, 1); }},
        {"a directory where the rewrite's temporary file goes",
         [&] { QDir(dir.path()).mkdir(QStringLiteral(".Course.dat.new")); },
         [] { return RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, 1); }},
        {"a count past the table", [] {},
         [] { return RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, 3); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        const FileResult r = c.write();
        EXPECT_FALSE(r);
        // The error names the data file even when it is the temporary file that could not be
        // written, because the message built from it speaks of the file the user knows.
        EXPECT_EQ(r.fileName, QStringLiteral("Course.dat"));
        EXPECT_TRUE(WriteFailureMessage(r).contains(QStringLiteral("Course.dat")));
        EXPECT_EQ(read(QStringLiteral("Course.dat")), old);
        // Both names are removed after each case. Where a directory was not made, rmdir just
        // returns false. This has to come before the listing below, which expects the data file
        // alone.
        QDir(dir.path()).rmdir(QStringLiteral("Cx1.dat"));
        QDir(dir.path()).rmdir(QStringLiteral(".Course.dat.new"));
        EXPECT_EQ(files(), QStringList{QStringLiteral("Course.dat")});
    }

    if (::geteuid() != 0) { // permissions do not bind the superuser
        // The data file itself stays writable; the folder does not, so no temporary file can be
        // created or renamed in it. The write must then fail instead of changing the data file
        // directly.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(RewriteRecordFile(kCourseFileName, kCourseRecordLength, gCourses, 1));
        EXPECT_FALSE(SaveSettings());
        EXPECT_EQ(read(QStringLiteral("Course.dat")), old);
    }
}

TEST_F(RecordFiles, SettingsAreOneFourteenByteBlock)
{
    // A short licence.dat reads as zeros where it has no bytes.
    write(QStringLiteral("licence.dat"), {0x01, 0x00, 0x01});
    // The three bytes give 01 00 as the first 16-bit field, low byte first, and 01 as half of the
    // second. The missing high byte counts as zero, so both fields read 1.
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(gOwnerSettings[1].HandicapEnabled, 1);
    EXPECT_EQ(gOwnerSettings[1].HideTips, 1);

    // Fifteen bytes: the fourteen of the record, with 34 12 in a field the program does not
    // interpret, and one more byte after it.
    const Bytes stored{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x12, 0, 0, 0, 0, 0x00, 0x00, 0xEE};
    write(QStringLiteral("licence.dat"), stored);
    ASSERT_TRUE(LoadSettings());
    EXPECT_EQ(gOwnerSettingsBuffer[6], 0x34);
    gOwnerSettings[1].SexCode = kSexMale;
    gOwnerSettings[1].HolesMode = 18;
    // The save may change the fields set above and nothing else: byte 4 becomes 02 and byte 12
    // becomes 12 hex, which is 18.
    ASSERT_TRUE(SaveSettings());
    // The reserved field and the byte after the record stay as they were.
    EXPECT_EQ(read(QStringLiteral("licence.dat")), (Bytes{0, 0, 0, 0, 0x02, 0, 0x34, 0x12, 0, 0, 0, 0, 0x12, 0, 0xEE}));
    // After a save the buffer in memory holds the new bytes too, so it agrees with the file
    // without another load.
    EXPECT_EQ(gOwnerSettingsBuffer[4], 0x02);
}

TEST_F(RecordFiles, GolferReloadReadsAllThreeFilesBeforeChangingAnything)
{
    write(QStringLiteral("round.dat"), slotBytes<RoundRecord>({makeRound(1), makeRound(2)}));
    ASSERT_TRUE(LoadAllDataAtStartup());
    ASSERT_EQ(gRoundCount, 2);

    HoleNoteRecord note;
    note.RoundId = 8;
    note.GridIndex = 11;
    note.Text.set(QStringLiteral("Water left"));
    write(QStringLiteral("r12.dat"), slotBytes<RoundRecord>({makeRound(8)}));
    write(QStringLiteral("ra12.dat"), {});
    // A directory with the file's name makes the read fail for the superuser as well, which taking
    // away permissions would not.
    QDir(dir.path()).mkdir(QStringLiteral("n12.dat")); // the note file cannot be read
    SetFileStems(GolferStemsByNumber(12));
    // Set low so that the id 8 in the new file shows whether the rounds were taken.
    gLastRoundId = 1;
    // Rounds and range visits can be read and the notes cannot. Storing them one after another
    // would leave golfer 12's rounds beside the notes of the golfer before.
    const FileResult r = ReloadCurrentGolferFiles();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.fileName, QStringLiteral("n12.dat"));
    EXPECT_EQ(gRoundCount, 2); // the rounds read before the failure were not taken
    EXPECT_EQ(gRounds[1].Id, 1);

    QDir(dir.path()).rmdir(QStringLiteral("n12.dat"));
    write(QStringLiteral("n12.dat"), slotBytes<HoleNoteRecord>({note}));
    ASSERT_TRUE(ReloadCurrentGolferFiles());
    EXPECT_EQ(gRoundCount, 1);
    // The good reload raises the last id from 1 to 8, the largest in the file.
    EXPECT_EQ(gLastRoundId, 8);
    EXPECT_EQ(gRangeCount, 0);
    EXPECT_EQ(gHoleNoteCount, 1);
    // The notes table has no spare elements: one note gives an upper bound of 1, where one round
    // gives 3.
    EXPECT_EQ(gHoleNoteRecords.UBound(), 1);
    EXPECT_EQ(gHoleNoteRecords[1].Text.str().trimmed(), QStringLiteral("Water left"));
}

TEST(RecordLimits, CountsPastTheLimitAreRefused)
{
    // The limit itself is allowed. With two spare elements, 32765 rounds reach index 32767, the
    // largest signed 16-bit number; the notes have no spare elements and may go up to 32767
    // themselves.
    EXPECT_TRUE(RecordCountFits(32765, kMaxRounds));
    EXPECT_FALSE(RecordCountFits(32766, kMaxRounds));
    EXPECT_TRUE(RecordCountFits(32767, kMaxHoleNotes));
    EXPECT_FALSE(RecordCountFits(32768, kMaxHoleNotes));
    EXPECT_FALSE(RecordCountFits(9, kMaxGolfers));
    EXPECT_TRUE(TooManyRecordsMessage(QStringLiteral("round.dat"), kMaxRounds).contains(QStringLiteral("round.dat")));
}

TEST_F(RecordFiles, ReloadingAShorterFileLeavesNoStaleRecords)
{
    SetFileStems(OwnerStems());
    write(QStringLiteral("round.dat"), slotBytes<RoundRecord>({makeRound(1), makeRound(2), makeRound(3)}));
    RangeRecord visit;
    visit.Date = TaggedValue::Date(36134);
    visit.Drives = 40;
    write(QStringLiteral("range.dat"), slotBytes<RangeRecord>({visit, visit}));
    ASSERT_TRUE(LoadRounds());
    ASSERT_TRUE(LoadRangeVisits());
    // Two visits and two spare elements.
    ASSERT_EQ(gRangeVisits.UBound(), 4);

    write(QStringLiteral("round.dat"), slotBytes<RoundRecord>({makeRound(7)}));
    write(QStringLiteral("range.dat"), {});
    ASSERT_TRUE(LoadRounds());
    ASSERT_TRUE(LoadRangeVisits());
    EXPECT_EQ(gRoundCount, 1);
    ASSERT_EQ(gRounds.UBound(), 3);
    EXPECT_EQ(gRounds[1].Id, 7);
    // Elements 2 and 3 held rounds with those ids after the first load, so a table that was
    // resized but kept its contents would show them here.
    for (int i : {2, 3}) { // the elements after the rounds are new ones
        EXPECT_EQ(gRounds[i].Id, 0);
        EXPECT_TRUE(gRounds[i].CourseName.neverSet());
    }
    EXPECT_EQ(gRangeCount, 0);
    // Without visits the range table has no spare elements, unlike the round table, whose upper
    // bound stays 2 when it is empty. Code must not touch element 1 before checking the count.
    EXPECT_EQ(gRangeVisits.UBound(), 0);
}

TEST_F(RecordFiles, ABadRecordAnywhereInALongFileIsFound)
{
    SetFileStems(OwnerStems());
    std::vector<RoundRecord> rounds;
    // The ids equal the positions in the file, so gRounds[300].Id can tell whether the table is
    // still the one loaded first.
    for (int16_t id = 1; id <= 300; ++id)
        rounds.push_back(makeRound(id));
    const Bytes good = slotBytes(rounds);
    write(QStringLiteral("round.dat"), good);
    ASSERT_TRUE(LoadRounds());
    ASSERT_EQ(gRoundCount, 300);
    EXPECT_EQ(gLastRoundId, 300);

    // Files are read in pieces of some hundred kilobytes: records at both sides of a piece's end.
    for (int bad : {1, 264, 265, 300}) {
        SCOPED_TRACE(bad);
        Bytes file = good;
        // Records are numbered from 1 and bytes from 0, hence bad - 1. The same byte within the
        // record is hit each time, and only the record's place in the file varies.
        file[std::size_t(bad - 1) * kRoundRecordLength + 599] = 0x08; // a text code: not one the files use
        write(QStringLiteral("round.dat"), file);
        const FileResult r = LoadRounds();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fileName, QStringLiteral("round.dat"));
        EXPECT_EQ(gRoundCount, 300);
        // For bad = 300 the 299 records before it decode without trouble, and the load must still
        // be refused as a whole.
        EXPECT_EQ(gRounds[300].Id, 300);
    }
}

// No window could place a round dated no real day among the others (the rounds list would drop it, or
// all of them when it is the newest), so the loaders and the restore check refuse it as a damaged record.
TEST_F(RecordFiles, ARoundDatedNoRealDayIsADamagedRecord)
{
    SetFileStems(OwnerStems());
    std::vector<RoundRecord> rounds;
    for (int16_t id = 1; id <= 60; ++id)
        rounds.push_back(makeRound(id));
    // The first and last days a date value holds are real days.
    rounds.front().Date = TaggedValue::Date(kFirstOleDay);
    rounds.back().Date = TaggedValue::Date(kLastOleDay);
    write(QStringLiteral("round.dat"), slotBytes(rounds));
    ASSERT_TRUE(LoadRounds());
    ASSERT_EQ(gRoundCount, 60);
    // A date value covers January 1 of year 100 to December 31, 9999, both included.
    EXPECT_EQ(FromOleDate(gRounds[1].Date.toDouble()), QDate(100, 1, 1));
    EXPECT_EQ(FromOleDate(gRounds[60].Date.toDouble()), QDate(9999, 12, 31));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The damages fall into three groups: numbers that are no date at all or lie just outside the
    // range, a day with a time on it, and values of another type. The Integer 30000 would be a
    // real day as a number, so the type code must be checked as well as the value.
    const struct {
        const char *what;
        TaggedValue date;
    } damages[] = {
        {"NaN", TaggedValue::Date(nan)},
        {"infinite", TaggedValue::Date(inf)},
        {"minus infinite", TaggedValue::Date(-inf)},
        {"huge", TaggedValue::Date(1e300)},
        {"the day after 31 December 9999", TaggedValue::Date(kLastOleDay + 1)},
        {"the day before 1 January 100", TaggedValue::Date(kFirstOleDay - 1)},
        {"a time of day", TaggedValue::Date(36030.5)},
        {"code 0, no date", TaggedValue()},
        {"code 2, an Integer", TaggedValue::Integer(30000)},
    };
    // Round 60 carries the latest date and round 30 sits in the middle, so the result must not
    // depend on the place in the file or in time.
    for (const auto &damage : damages)
        for (int at : {30, 60}) {
            SCOPED_TRACE(testing::Message() << damage.what << " on round " << at);
            // A fresh copy for each run keeps the damage to one record.
            std::vector<RoundRecord> damaged = rounds;
            damaged[size_t(at - 1)].Date = damage.date;
            write(QStringLiteral("round.dat"), slotBytes(damaged));
            const FileResult r = LoadRounds();
            EXPECT_FALSE(r);
            EXPECT_EQ(r.fileName, QStringLiteral("round.dat"));
            EXPECT_EQ(gRoundCount, 60);
            // Round 60 is itself the damaged one in half of the runs, so its old date shows that
            // nothing of the refused file was stored.
            EXPECT_EQ(gRounds[60].Date.toDouble(), kLastOleDay) << "the rounds loaded before stay";
            // The check and the loader must agree: a file that passes the check but fails to load
            // would be restored and then refused.
            const DataFileCheck check = CheckDataFile(path(QStringLiteral("round.dat")), DataFileKind::Rounds);
            EXPECT_EQ(check.problem, DataFileProblem::BadRecord);
            // The reported record number counts from 1, like the round tables.
            EXPECT_EQ(check.record, at);
        }
}
