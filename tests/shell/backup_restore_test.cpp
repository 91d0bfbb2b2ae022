// Backup into a folder and restore from it, through the two windows, and the reload after a restore.
#include "model/app_state.h"
#include "model/ole_date.h"
#include "model/record_files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "session/app_events.h"
#include "session/backup_reload.h"
#include "shell/CopydatD.h"
#include "shell/backup_files.h"
#include "shell/copydatC.h"
#include "support/encoded_slots.h"
#include "support/msgbox_script.h"
#include "support/shots.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs backups and restores between two temporary folders and checks the files, the window texts
// and the globals that a reload fills. The helpers encode records into data files; a test then
// queues the answers to the message boxes, presses a window's button and compares files byte for
// byte. Answers are queued before the press, because the boxes are asked for during it. Some tests
// call the copy or the reload directly, without a window. Read gives a marker for a file that
// cannot be opened, so a missing file never passes for an empty one.
QByteArray Read(const QString &folder, const QString &name)
{
    QFile f(QDir(folder).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the whole file, since WriteOnly truncates it. The bytes are on disk for the next reader
// because the QFile closes as it goes out of scope. A failed ASSERT_TRUE leaves only this helper:
// the test is marked as failed, but its caller runs on.
void WriteBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(folder).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A data file is its encoded records end to end, with no header or separator, so its size is the
// count times the record length: three rounds make 3 * kRoundRecordLength bytes. An empty vector
// gives an empty file.
template <typename R>
QByteArray Slots(const std::vector<R> &records)
{
    QByteArray bytes;
    for (const R &r : records) {
        const std::vector<uint8_t> slot = EncodeRecord(r);
        bytes.append(reinterpret_cast<const char *>(slot.data()), qsizetype(slot.size()));
    }
    return bytes;
}

OwnerSettingsRecord Settings(int16_t handicap, int16_t sex, int16_t holes, float entered)
{
    OwnerSettingsRecord s;
    s.HandicapEnabled = handicap;
    s.SexCode = sex;
    s.HolesMode = holes;
    s.EnteredIndex = entered;
    return s;
}

CourseRecord Course(const QString &name)
{
    CourseRecord c;
    c.Name.set(name);
    c.TotalPar = 72;
    c.HoleCount = 18;
    return c;
}

// The date goes in as a tagged value holding an OLE date, and the differential is marked as absent
// with kNoDifferential rather than left at its default.
RoundRecord Round(int16_t id, const QDate &date)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.CourseName.set(QStringLiteral("Pine Valley"));
    r.Differential = kNoDifferential;
    return r;
}

// A data folder with the owner's files and a second golfer.
void WriteOwnerData(const QString &folder, int courses, int rounds, const OwnerSettingsRecord &settings)
{
    std::vector<CourseRecord> c;
    for (int i = 1; i <= courses; ++i)
        c.push_back(Course(QStringLiteral("Course ") + QString::number(i)));
    // Round i is dated the ith of May 1998, so a count above 31 would make invalid dates; the
    // tests here ask for six at most.
    std::vector<RoundRecord> r;
    for (int i = 1; i <= rounds; ++i)
        r.push_back(Round(int16_t(i), QDate(1998, 5, i)));
    GolferRecord bob;
    bob.Name.set(QStringLiteral("Bob"));
    bob.Number = 2;
    WriteBytes(folder, QStringLiteral("licence.dat"), Slots(std::vector<OwnerSettingsRecord>{settings}));
    WriteBytes(folder, QStringLiteral("Course.dat"), Slots(c));
    WriteBytes(folder, QStringLiteral("Golfer.dat"), Slots(std::vector<GolferRecord>{bob}));
    WriteBytes(folder, QStringLiteral("round.dat"), Slots(r));
    WriteBytes(folder, QStringLiteral("range.dat"), QByteArray());
    WriteBytes(folder, QStringLiteral("note.dat"), QByteArray());
    // Golfer 2's own round file holds a single round with another id and year. A reload that read
    // this file in place of the owner's round.dat would give a round count of 1, which the tests
    // would notice.
    WriteBytes(folder, QStringLiteral("r2.dat"), Slots(std::vector<RoundRecord>{Round(7, QDate(1999, 1, 1))}));
}

// Records what the reload tells the main window.
class RecordingView {
public:
    // Each signal adds one line to calls, in the order of arrival, so comparing the list checks
    // the order as well as the values. The lambdas hold this, so the view has to stay where it was
    // built while it is connected.
    RecordingView()
    {
        AppEvents &e = AppEvents::instance();
        m_connections = {
            QObject::connect(&e, &AppEvents::handicapFeaturesChanged,
                             [this](bool on) {
                                 calls << (on ? QStringLiteral("show index")
                                              : QStringLiteral("hide index, disable menus"));
                             }),
            QObject::connect(&e, &AppEvents::golferChanged,
                             [this](const QString &name) { calls << QStringLiteral("golfer ") + name; }),
            QObject::connect(&e, &AppEvents::holesModeChanged,
                             [this](int mode) { calls << QStringLiteral("holes ") + QString::number(mode); }),
        };
    }
    // AppEvents is a single shared object that outlives the view. Without the disconnect, a later
    // signal would run a lambda on a destroyed view, for instance in the next case of a loop that
    // builds one view per case.
    ~RecordingView()
    {
        for (const QMetaObject::Connection &c : m_connections)
            QObject::disconnect(c);
    }
    QStringList calls;

private:
    std::vector<QMetaObject::Connection> m_connections;
};

// Each test gets two fresh temporary folders, one as the program's data folder and one as the
// place of the backup. The program's state is global, so it is reset both before and after a test.
class BackupRestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        gDataFolder = data.path();
        gOwnerName = QStringLiteral("Sam Snead");
    }
    void TearDown() override
    {
        // The windows go first, with their pending deletions flushed, and the state is reset last,
        // so that no window of this test is still there for the next one.
        Forms::Unload<copydatC>();
        Forms::Unload<CopydatD>();
        Forms::UnloadAll();
        Forms::FlushDeleted();
        ResetAppState();
    }
    QTemporaryDir data, backup;
};

TEST_F(BackupRestoreTest, BackupThenRestoreGivesBackTheSameFilesAndReloadsTheOwner)
{
    WriteOwnerData(data.path(), 3, 6, Settings(1, 2, 18, 12.5f));
    // The names and bytes are taken before anything is copied. They serve twice: the backup folder
    // has to hold exactly these files, and the data folder has to get these bytes back.
    const QStringList names = DataFileNames(data.path());
    std::map<QString, QByteArray> original;
    for (const QString &name : names)
        original[name] = Read(data.path(), name);

    // Backup, after a question that names the folder.
    copydatC &backupWindow = Forms::Get<copydatC>();
    EXPECT_EQ(backupWindow.Caption(), QStringLiteral("Backup Golf Files"));
    EXPECT_EQ(backupWindow.lbl1->text(), QStringLiteral("Select destination drive / directory and click Backup."));
    backupWindow.SetDir2Path(backup.path());
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Yes);
        QTest::mouseClick(backupWindow.Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Calls()[0].text,
                  QStringLiteral("Back up your golf data files to ") + backup.path() + QLatin1Char('?'));
        EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("Backup Golf Files"));
    }
    EXPECT_EQ(backupWindow.lbl1->text(), QStringLiteral("Backup Successful.\nCopied to ") + backup.path());
    EXPECT_EQ(DataFileNames(backup.path()), names);
    for (const QString &name : names)
        EXPECT_EQ(Read(backup.path(), name), original[name]) << name.toStdString();
    QTest::mouseClick(backupWindow.Command3, Qt::LeftButton);

    // The data changes afterwards, and another golfer is in use.
    WriteOwnerData(data.path(), 1, 2, Settings(0, 3, 9, 0));
    gCurrentGolfer = 1;
    SetFileStems(GolferStemsByNumber(2));
    gHolesMode = 9;

    // Restore.
    TestMsgBoxes boxes;
    boxes.Answer(MsgAnswer::Yes);
    CopydatD &restoreWindow = Forms::Get<CopydatD>();
    EXPECT_EQ(restoreWindow.lbl1->text(), QStringLiteral("Select source drive / directory and click Restore"));
    restoreWindow.SetDir2Path(backup.path());
    QTest::mouseClick(restoreWindow.Command2, Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Calls()[0].text,
              QStringLiteral("Are you sure you want to replace all of your Parvane data with the backup data "
                             "from ") +
                  backup.path() + QLatin1Char('?'));
    EXPECT_EQ(boxes.Calls()[0].style, 276);
    EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("The Parvane Restore Utility"));
    EXPECT_EQ(restoreWindow.lbl1->text(), QStringLiteral("Restore Successful.\nRestored from ") + backup.path());
    for (const QString &name : names)
        EXPECT_EQ(Read(data.path(), name), original[name]) << name.toStdString();

    // These counts come from the first WriteOwnerData call, 3 courses and 6 rounds, with Bob as
    // the one golfer. The files written after the backup would have given 1 and 2.
    EXPECT_EQ(gCourseCount, 3);
    EXPECT_EQ(gGolferCount, 1);
    EXPECT_EQ(gRoundCount, 6);
    // The reload goes back to the owner: golfer 0, with round as the stem of the round file,
    // although golfer 1 was in use when the button was pressed.
    EXPECT_EQ(gCurrentGolfer, 0);
    EXPECT_EQ(gRoundFileBase.toString(), QStringLiteral("round"));
    EXPECT_EQ(gHolesMode, 18);
    EXPECT_EQ(gGolferSexCode, 2);
    EXPECT_EQ(gHandicapEnabled, 1);
    EXPECT_FLOAT_EQ(gEnteredIndex, 12.5f);
    EXPECT_EQ(gEscOption, 1);
}

// The records the program holds of the course, round and note tables, encoded.
std::vector<QByteArray> LoadedRecords()
{
    // Copies as bytes, so they stay as they were when a later load refills the global tables. Only
    // the first count entries of each table are taken; what lies beyond them is not compared.
    return {EncodedSlots(gCourses, gCourseCount), EncodedSlots(gRounds, gRoundCount),
            EncodedSlots(gHoleNoteRecords, gHoleNoteCount)};
}

// A file cut short in its last slot loads without that slot: a folder holding one backs up, and the backup
// restores, byte for byte, with the same records.
TEST_F(BackupRestoreTest, AFileEndingInAShortSlotBacksUpAndRestoresWithTheSameRecords)
{
    HoleNoteRecord note;
    note.RoundId = 2;
    note.GridIndex = 4;
    note.Text.set(QStringLiteral("Lost ball."));
    const struct {
        const char *file;
        // One byte is the shortest possible tail, and a record length less one the longest that
        // still falls short of a whole slot.
        int tail; // bytes of the short final slot
    } cases[] = {{"round.dat", 1}, {"note.dat", kHoleNoteRecordLength - 1}, {"Course.dat", 300}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        WriteOwnerData(data.path(), 3, 6, Settings(1, 2, 18, 0));
        // WriteOwnerData leaves note.dat empty, so two notes are written over it. Otherwise the
        // short slot would be the file's only content and there would be no notes to compare.
        WriteBytes(data.path(), QStringLiteral("note.dat"), Slots(std::vector<HoleNoteRecord>(2, note)));
        const QString file = QLatin1String(c.file);
        // The tail is added after the whole slots. Six rounds and one more byte must still load as
        // 6 rounds, and two notes with a tail as 2 notes.
        WriteBytes(data.path(), file, Read(data.path(), file) + QByteArray(c.tail, '\x07'));
        ASSERT_TRUE(LoadAllDataAtStartup());
        const std::vector<QByteArray> records = LoadedRecords();
        ASSERT_EQ(gRoundCount, 6);
        ASSERT_EQ(gHoleNoteCount, 2);
        const QByteArray bytes = Read(data.path(), file);

        TestMsgBoxes boxes;
        copydatC &backupWindow = Forms::Get<copydatC>();
        backupWindow.SetDir2Path(backup.path());
        boxes.Answer(MsgAnswer::Yes);
        backupWindow.Command1_Click();
        EXPECT_EQ(backupWindow.lbl1->text(), QStringLiteral("Backup Successful.\nCopied to ") + backup.path());
        EXPECT_EQ(Read(backup.path(), file), bytes);

        // This also overwrites the file with the tail, so the equal bytes found after the restore
        // can only have come from the backup.
        WriteOwnerData(data.path(), 1, 2, Settings(1, 2, 18, 0));
        CopydatD &restoreWindow = Forms::Get<CopydatD>();
        restoreWindow.SetDir2Path(backup.path());
        boxes.Answer(MsgAnswer::Yes);
        restoreWindow.Command2_Click();
        // One question for the backup and one for the restore. From the second case on, the backup
        // folder already holds the files of the case before, and the backup still asks only once.
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(restoreWindow.lbl1->text(), QStringLiteral("Restore Successful.\nRestored from ") + backup.path());
        EXPECT_EQ(Read(data.path(), file), bytes);
        EXPECT_EQ(LoadedRecords(), records);
    }
}

TEST_F(BackupRestoreTest, ASecondBackupAsksBeforeReplacingAndNoMeansOperationFailed)
{
    WriteOwnerData(data.path(), 1, 1, Settings(1, 2, 18, 0));
    // The first backup is made without a window, so the caller has to do the window's part: check
    // the outcome and then commit the copied files.
    const CopyResult first = CopyDataFiles(data.path(), backup.path());
    ASSERT_EQ(first.outcome, CopyOutcome::Copied);
    ASSERT_TRUE(first.files->Commit());
    const QByteArray before = Read(backup.path(), QStringLiteral("Course.dat"));
    // A second course makes the data folder's Course.dat differ from the one backed up. Without
    // it, a backup made in spite of the No would leave the same bytes and go unnoticed.
    WriteOwnerData(data.path(), 2, 1, Settings(1, 2, 18, 0));

    TestMsgBoxes boxes;
    // The No answers the question about replacing the files, and the Ok closes the Operation
    // Failed message that follows it.
    boxes.Answer({MsgAnswer::No, MsgAnswer::Ok});
    copydatC &window = Forms::Get<copydatC>();
    window.SetDir2Path(backup.path());
    window.Command1_Click();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_TRUE(boxes.Calls()[0].text.contains(QStringLiteral("Replace them?")));
    EXPECT_EQ(boxes.Calls()[1].text,
              QStringLiteral("Operation Failed\nNothing has been copied to ") + backup.path() + QLatin1Char('.'));
    EXPECT_EQ(window.lbl1->text(), QStringLiteral("Select destination drive / directory and click Backup."));
    EXPECT_EQ(Read(backup.path(), QStringLiteral("Course.dat")), before);
    EXPECT_TRUE(window.Command1->isEnabled());
}

// A change of the round and note files left unfinished is finished before a backup, and a backup that cannot
// finish it copies nothing and says what stands in the way.
TEST_F(BackupRestoreTest, ABackupThatCannotFinishAChangeLeftUnfinishedCopiesNothingAndSaysWhy)
{
    WriteOwnerData(data.path(), 1, 2, Settings(1, 2, 18, 0));
    // The state of a save that stopped halfway: the new round file, with 3 rounds against the 2 in
    // round.dat, and the new note file are written, but neither has been put in place yet.
    WriteBytes(data.path(), QStringLiteral(".round.dat.new"),
               Slots(std::vector<RoundRecord>{Round(1, QDate(1998, 5, 1)), Round(2, QDate(1998, 5, 2)),
                                              Round(3, QDate(1998, 5, 3))}));
    HoleNoteRecord note;
    note.RoundId = 3;
    note.GridIndex = 4;
    note.Text.set(QStringLiteral("Lost ball."));
    WriteBytes(data.path(), QStringLiteral("Nx1.dat"), Slots(std::vector<HoleNoteRecord>{note}));
    // The record names each finished file and, after a tab, the name it is to take, one pair to a
    // line between the heading and the end line. Both names on a line are relative to the data
    // folder.
    WriteBytes(data.path(), kCommitFileName, "parvane commit 1\n.round.dat.new\tround.dat\nNx1.dat\tnote.dat\nend\n");
    ASSERT_TRUE(QFile::remove(QDir(data.path()).filePath(QStringLiteral("note.dat"))));
    // A file cannot be renamed over a folder, so the second step of the change cannot be done. The
    // subfolder keeps note.dat from being an empty folder, which a plain removal could clear away.
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("note.dat/photos")));

    copydatC &window = Forms::Get<copydatC>();
    window.SetDir2Path(backup.path());
    {
        TestMsgBoxes boxes;
        // Only an Ok is queued: the change is tried before the user is asked about the backup, so
        // the failure message is the one box shown.
        boxes.Answer(MsgAnswer::Ok);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(
            boxes.Calls()[0].text.toStdString(),
            (QStringLiteral("Operation Failed\nA change to the files round.dat and note.dat that was saved earlier "
                            "could not be finished: the folder note.dat is in the way.\nNothing has been "
                            "copied to ") +
             backup.path() + QLatin1Char('.'))
                .toStdString());
        // Pictures are made only on request. The scripted boxes are recorded rather than shown, so
        // the real box is built here from the recorded call.
        if (qEnvironmentVariableIsSet("PARVANE_SHOTS")) {
            const std::unique_ptr<QMessageBox> box = BuildMsgBox(boxes.Calls()[0]);
            box->show();
            SaveShot(*box, QStringLiteral("backup_unfinished_change"));
        }
    }
    EXPECT_EQ(window.lbl1->text(), QStringLiteral("Select destination drive / directory and click Backup."));
    // Hidden entries are listed too, so a temporary file left by a copy that had begun would be
    // found, and not just a visible data file.
    EXPECT_TRUE(QDir(backup.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // The way clear, the change is finished first: the backup holds the new round with its note.
    ASSERT_TRUE(QDir(QDir(data.path()).filePath(QStringLiteral("note.dat"))).removeRecursively());
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Yes);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        EXPECT_EQ(boxes.Count(), 1);
    }
    EXPECT_EQ(window.lbl1->text(), QStringLiteral("Backup Successful.\nCopied to ") + backup.path());
    // Three slots, where round.dat held two before: the waiting round file was put in place before
    // the copying started. The note of round 3 has to come with it, since the two files belong to
    // one change.
    EXPECT_EQ(Read(backup.path(), QStringLiteral("round.dat")).size(), 3 * kRoundRecordLength);
    EXPECT_EQ(Read(backup.path(), QStringLiteral("note.dat")), Slots(std::vector<HoleNoteRecord>{note}));
}

TEST_F(BackupRestoreTest, RestoreDeclinedOrFromADamagedBackupChangesNothing)
{
    WriteOwnerData(data.path(), 2, 3, Settings(1, 2, 18, 0));
    ASSERT_TRUE(LoadAllDataAtStartup());
    // The backup has 4 courses and 5 rounds against the 2 and 3 already loaded, so the counts
    // checked at the end of each case show whether any of its records stayed in memory.
    WriteOwnerData(backup.path(), 4, 5, Settings(1, 2, 18, 0));
    struct Case {
        const char *name;
        QString file; // a file of the backup
        QByteArray bytes;
        std::vector<MsgAnswer> answers;
        int boxes;
    };
    GolferRecord g;
    g.Name.set(QStringLiteral("G"));
    const QByteArray golfers = Read(backup.path(), QStringLiteral("Golfer.dat"));
    const QByteArray rounds = Read(backup.path(), QStringLiteral("round.dat"));
    // The first case puts the undamaged golfer file back, so only the No stops it. The others are
    // answered Yes and need an Ok for the failure message. Their 0xFF bytes fill a whole slot,
    // which is read and refused, unlike a short last slot, which is left out.
    const Case cases[] = {
        {"answered No", QStringLiteral("Golfer.dat"), golfers, {MsgAnswer::No}, 1},
        {"nine golfers",
         QStringLiteral("Golfer.dat"),
         Slots(std::vector<GolferRecord>(9, g)),
         {MsgAnswer::Yes, MsgAnswer::Ok},
         2},
        {"a golfer slot of 0xFF bytes",
         QStringLiteral("Golfer.dat"),
         Slots(std::vector<GolferRecord>(1, g)) + QByteArray(51, '\xff'),
         {MsgAnswer::Yes, MsgAnswer::Ok},
         2},
        {"a round slot of 0xFF bytes",
         QStringLiteral("round.dat"),
         QByteArray(991, '\xff'),
         {MsgAnswer::Yes, MsgAnswer::Ok},
         2},
    };
    for (const Case &c : cases) {
        // Both files are made whole again before one is damaged, so a case never fails because of
        // the damage done by the one before it.
        WriteBytes(backup.path(), QStringLiteral("Golfer.dat"), golfers);
        WriteBytes(backup.path(), QStringLiteral("round.dat"), rounds);
        WriteBytes(backup.path(), c.file, c.bytes);
        std::map<QString, QByteArray> before;
        for (const QString &name : DataFileNames(data.path()))
            before[name] = Read(data.path(), name);

        TestMsgBoxes boxes;
        for (MsgAnswer a : c.answers)
            boxes.Answer(a);
        CopydatD &window = Forms::Get<CopydatD>();
        window.SetDir2Path(backup.path());
        window.Command2_Click();
        EXPECT_EQ(boxes.Count(), c.boxes) << c.name;
        EXPECT_EQ(window.lbl1->text(), QStringLiteral("Select source drive / directory and click Restore")) << c.name;
        // The button has to work again after a refusal, so that the user can choose another folder
        // without reopening the window.
        EXPECT_TRUE(window.Command2->isEnabled()) << c.name;
        for (const auto &[name, bytes] : before)
            EXPECT_EQ(Read(data.path(), name), bytes) << c.name << ": " << name.toStdString();
        EXPECT_EQ(gCourseCount, 2) << c.name;
        EXPECT_EQ(gRoundCount, 3) << c.name;
    }
}

// Calls the reload directly on files already in the data folder, with no window and no copying.
// The first case has the handicap flag at 0 and still expects the features to be shown and
// gHandicapEnabled to be 1.
TEST_F(BackupRestoreTest, ReloadSwitchesTheHandicapFeaturesOnAsTheStartDoes)
{
    struct Case {
        OwnerSettingsRecord settings;
        QStringList calls;
        int16_t sexAfter;
    };
    // The last number is the sex code expected afterwards. A code of 3 in the settings replaces
    // the 2 set before the reload, while a code of 0 leaves that 2 in place.
    const Case cases[] = {
        {Settings(0, 3, 9, 4.5f),
         {QStringLiteral("show index"), QStringLiteral("holes 9"), QStringLiteral("golfer Sam Snead")},
         3},
        {Settings(1, 0, 18, 7.5f),
         {QStringLiteral("show index"), QStringLiteral("holes 18"), QStringLiteral("golfer Sam Snead")},
         2},
    };
    for (const Case &c : cases) {
        ResetAppState();
        gDataFolder = data.path();
        gOwnerName = QStringLiteral("Sam Snead");
        gGolferSexCode = 2; // a sex code of 0 in the settings leaves it as it was
        gCurrentGolfer = 1;
        SetFileStems(GolferStemsByNumber(2));
        WriteOwnerData(data.path(), 1, 6, c.settings);
        // Built after the state is set up and just before the reload, so it records the reload's
        // signals only. It is destroyed at the end of the case, and the next one starts with an
        // empty list.
        RecordingView view;
        ASSERT_TRUE(ReloadOwnerDataAfterRestore());
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(gHandicapEnabled, 1) << "restored flag " << c.settings.HandicapEnabled;
        EXPECT_EQ(gEnteredIndex, c.settings.EnteredIndex);
        EXPECT_EQ(gGolferSexCode, c.sexAfter);
        EXPECT_EQ(gCurrentGolfer, 0);
        EXPECT_EQ(gRoundCount, 6); // the owner's rounds, not golfer 2's
        EXPECT_EQ(gHolesMode, c.settings.HolesMode);
    }
}

} // namespace

namespace {
// Waits up to about 5 seconds, 500 turns of 10 ms, and returns at once if the condition already
// holds. qWait runs the event loop, without which the folder list could not fill. The condition is
// called once more at the end, so it must have no side effects.
bool WaitFor(const std::function<bool()> &condition)
{
    for (int i = 0; i < 500 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

// The folder list of a window showing folder, with its subfolders listed in order and laid out.
void ShowFolders(BackupWindowBase &window, const QString &folder, const QStringList &names)
{
    window.Show();
    window.ShowPlace(folder);
    QTreeView *list = window.Dir2;
    const QModelIndex root = list->rootIndex();
    // Reads the rows afresh at each call, so it can be polled while the list fills and used again
    // for the failure text.
    auto shown = [&] {
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            rows << list->model()->index(row, 0, root).data().toString();
        return rows;
    };
    ASSERT_TRUE(WaitFor([&] { return shown() == names; })) << shown().join(QStringLiteral(", ")).toStdString();
    // Being in the model is not enough for a click: a row has an empty rectangle until the view
    // has laid it out. The last row is the one waited for, row 2 of three names, so names must not
    // be empty.
    ASSERT_TRUE(
        WaitFor([&] { return !list->visualRect(list->model()->index(int(names.size()) - 1, 0, root)).isEmpty(); }));
}

TEST_F(BackupRestoreTest, BackupAndRestoreUseTheFolderHighlightedByKeyboardNotTheOneClicked)
{
    WriteOwnerData(data.path(), 2, 3, Settings(1, 2, 18, 0));
    QDir folders(backup.path());
    for (const char *name : {"A", "B", "C"})
        ASSERT_TRUE(folders.mkdir(QLatin1String(name)));
    const QString a = folders.filePath(QStringLiteral("A")), b = folders.filePath(QStringLiteral("B"));

    // Backup: A clicked, then the highlight moved down to B by keyboard.
    copydatC &window = Forms::Get<copydatC>();
    ShowFolders(window, backup.path(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QTreeView *list = window.Dir2;
    // The click goes to the viewport, because visualRect gives its position in viewport
    // coordinates and an item view takes its mouse events there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0, list->rootIndex())).center());
    ASSERT_EQ(window.Dir2Path(), a);
    // Moves the current row from A to B without a click. Dir2Path has to follow the highlight, or
    // the backup would go to A while the list shows B.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window.Dir2Path(), b);
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Yes);
        // Space presses the button from the keyboard, so the whole choice after the first click is
        // made without the mouse.
        QTest::keyClick(window.Command1, Qt::Key_Space);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Calls()[0].text, QStringLiteral("Back up your golf data files to ") + b + QLatin1Char('?'));
    }
    EXPECT_EQ(window.lbl1->text(), QStringLiteral("Backup Successful.\nCopied to ") + b);
    SaveShot(window, QStringLiteral("copydatC-done"));
    EXPECT_EQ(DataFileNames(b), DataFileNames(data.path()));
    // A is the folder clicked, C the one below the highlight and the last their parent. A backup
    // sent to any of them instead of B would leave data files there.
    for (const QString &other : {a, folders.filePath(QStringLiteral("C")), backup.path()})
        EXPECT_TRUE(DataFileNames(other).isEmpty()) << other.toStdString();
    // Moving the highlight brings the prompt back, as a click does.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(window.lbl1->text(), QStringLiteral("Select destination drive / directory and click Backup."));
    window.Command3_Click();

    // Restore: nothing clicked, the highlight moved by keyboard alone, down to B.
    CopydatD &restore = Forms::Get<CopydatD>();
    ShowFolders(restore, backup.path(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Home puts the highlight on the first row, a known starting point, as nothing has been
    // clicked in this window. One press of Down then leads to B.
    QTest::keyClick(restore.Dir2, Qt::Key_Home);
    EXPECT_EQ(restore.Dir2Path(), a);
    QTest::keyClick(restore.Dir2, Qt::Key_Down);
    EXPECT_EQ(restore.Dir2Path(), b);
    TestMsgBoxes boxes;
    boxes.Answer(MsgAnswer::Yes);
    QTest::keyClick(restore.Command2, Qt::Key_Space);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Calls()[0].text,
              QStringLiteral("Are you sure you want to replace all of your Parvane data with the backup data from ") +
                  b + QLatin1Char('?'));
    EXPECT_EQ(restore.lbl1->text(), QStringLiteral("Restore Successful.\nRestored from ") + b);
}

TEST_F(BackupRestoreTest, WindowsOpenOnTheHomeFolderWithTheMainWindowDisabled)
{
    copydatC &window = Forms::Get<copydatC>();
    EXPECT_EQ(window.Dir2Path(), QDir::homePath());
    EXPECT_EQ(window.HelpContextID, 999);
    // The text is compared exactly, with its trailing space and with the ampersand that marks the
    // shortcut letter.
    EXPECT_EQ(window.Command1->text(), QStringLiteral("&Backup "));
    if (qEnvironmentVariableIsSet("PARVANE_SHOTS")) {
        window.Show();
        SaveShot(window, QStringLiteral("copydatC"));
    }
    window.TitleBarClose();
    // The flush completes the close before the window is looked for; IsLoaded is then expected to
    // find none.
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<copydatC>());
    CopydatD &restore = Forms::Get<CopydatD>();
    EXPECT_EQ(restore.Command2->text(), QStringLiteral("Restore/Import"));
    EXPECT_EQ(restore.Caption(), QStringLiteral("Restore Golf Files"));
}
} // namespace
