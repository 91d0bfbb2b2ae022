// What a backup or a restore does to the folder it changes: a backup touches only the files it writes there,
// and nothing before the user's Yes; a restore that could not be finished after a stop is refused before
// anything is written, and one that is made is finished by the next start, as its message says.
#include "model/app_state.h"
#include "model/file_calls.h"
#include "model/file_commit.h"
#include "model/record_files.h"
#include "model/records.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/CopydatD.h"
#include "shell/backup_files.h"
#include "shell/copydatC.h"
#include "support/msgbox_script.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <map>

#include <dlfcn.h>
#include <unistd.h>

// The rename that would keep a copy (the record of the removal of the files set aside, over the record of its
// putting back) fails once while gFailKeepOnce is set, as a failing disk may fail it; or, while gKeepNotFlushed
// is set, the flush of the folder right after it fails once.
static std::atomic<bool> gFailKeepOnce{false};
static std::atomic<bool> gKeepNotFlushed{false};
static std::atomic<bool> gFailNextFlush{false};

static bool IsKeep(const char *from, const char *to)
{
    QFile next(QFile::decodeName(from));
    return QByteArray(to).endsWith("/.parvane-commit") && ::access(to, F_OK) == 0 && next.open(QIODevice::ReadOnly) &&
           next.readAll().contains("\n\t.");
}

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const bool keep = (gFailKeepOnce.load() || gKeepNotFlushed.load()) && IsKeep(from, to);
    if (keep && gFailKeepOnce.exchange(false)) {
        errno = EIO;
        return -1;
    }
    const int result = real(from, to);
    if (keep && result == 0 && gKeepNotFlushed.exchange(false))
        gFailNextFlush = true;
    return result;
}

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (gFailNextFlush.exchange(false)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

namespace {

void Put(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile f(QDir(folder).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file of a folder with its bytes, hidden ones included.
std::map<QString, QByteArray> Contents(const QString &folder)
{
    std::map<QString, QByteArray> all;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(folder).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        all[name] = f.readAll();
    }
    return all;
}

// The owner's files, holding courses courses.
void PutOwnersFiles(const QString &folder, int courses)
{
    QByteArray courseFile;
    for (int i = 1; i <= courses; ++i) {
        CourseRecord c;
        c.Name.set(QStringLiteral("Course %1").arg(i));
        c.TotalPar = 72;
        c.HoleCount = 18;
        const std::vector<uint8_t> slot = EncodeRecord(c);
        courseFile.append(reinterpret_cast<const char *>(slot.data()), qsizetype(slot.size()));
    }
    Put(folder, QStringLiteral("licence.dat"), QByteArray(kOwnerSettingsRecordLength, '\0'));
    Put(folder, QStringLiteral("Course.dat"), courseFile);
    for (const char *name : {"Golfer.dat", "round.dat", "note.dat", "range.dat"})
        Put(folder, QLatin1String(name), QByteArray());
}

class BackupFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        ASSERT_TRUE(data.isValid() && chosen.isValid());
        gDataFolder = data.path();
        gOwnerName = QStringLiteral("Sam Snead");
    }
    void TearDown() override
    {
        Forms::Unload<copydatC>();
        Forms::UnloadAll();
        Forms::FlushDeleted();
        ResetAppState();
    }
    QTemporaryDir data, chosen;
};

// The chosen folder holds another program's files, named as this program names its temporary files: a No
// leaves every one of them as it was, a Yes too, and a record there that is not a backup's stops the backup
// before anything is copied.
TEST_F(BackupFolderTest, ABackupTouchesOnlyItsOwnFilesAndNothingBeforeTheUsersYes)
{
    QTemporaryDir other; // made before the window lists the folders
    PutOwnersFiles(data.path(), 2);
    for (const char *name :
         {"ROUND2.DAT", "Range1.dat", "Cx1.dat", "Nx1.dat", "gox1.dat", ".photos.dat.new", ".budget.dat.old"})
        Put(chosen.path(), QLatin1String(name), QByteArray("another program's ") + name);
    const std::map<QString, QByteArray> theirs = Contents(chosen.path());

    copydatC &window = Forms::Get<copydatC>();
    window.SetDir2Path(chosen.path());
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::No);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Calls()[0].text,
                  QStringLiteral("Back up your golf data files to ") + chosen.path() + QLatin1Char('?'));
        EXPECT_EQ(Contents(chosen.path()), theirs);
    }
    {
        TestMsgBoxes boxes;
        boxes.Answer(MsgAnswer::Yes);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_EQ(window.lbl1->text(), QStringLiteral("Backup Successful.\nCopied to ") + chosen.path());
        std::map<QString, QByteArray> expected = theirs;
        for (const auto &[name, bytes] : Contents(data.path()))
            expected[name] = bytes;
        EXPECT_EQ(Contents(chosen.path()), expected);
    }

    // A Save's record, copied there with a data folder by hand, is not the backup's to finish or remove.
    for (const auto &[name, bytes] : theirs)
        Put(other.path(), name, bytes);
    Put(other.path(), kCommitFileName, "parvane commit 1\nROUND2.DAT\tround.dat\nNx1.dat\tnote.dat\nend\n");
    const std::map<QString, QByteArray> before = Contents(other.path());
    window.SetDir2Path(other.path());
    ASSERT_EQ(window.Dir2Path(), other.path());
    {
        TestMsgBoxes boxes;
        boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Calls()[1].text.toStdString(),
                  "Operation Failed\nThe folder " + other.path().toStdString() +
                      " cannot be used: it holds .parvane-commit, which is no record of a backup or a restore; it "
                      "has been left as it was.\nNothing has been copied to " +
                      other.path().toStdString() + ".");
    }
    EXPECT_EQ(Contents(other.path()), before);
}

// A restore from a backup holding two files whose names differ only in case would be a record that the
// recovery does not carry out: it is refused before anything is written, and says why.
TEST_F(BackupFolderTest, ARestoreOfNamesThatDifferOnlyInCaseIsRefusedBeforeAnythingIsWritten)
{
    PutOwnersFiles(data.path(), 2);
    PutOwnersFiles(chosen.path(), 1);
    Put(chosen.path(), QStringLiteral("A.dat"), "upper");
    Put(chosen.path(), QStringLiteral("a.dat"), "lower");
    const std::map<QString, QByteArray> before = Contents(data.path());

    const RestoreResult result = RestoreDataFiles(chosen.path(), data.path(), [] { return LoadAllDataAtStartup(); });
    EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
    EXPECT_EQ(result.message.toStdString(),
              "Operation Failed\nCould not copy the files into " + data.path().toStdString() +
                  ": the files A.dat and a.dat have names that differ only in case.\nYour files have been left as "
                  "they were.");
    EXPECT_EQ(Contents(data.path()), before);
    EXPECT_TRUE(LoadAllDataAtStartup());
}

// The nth rename of a copied file into place fails, as a disk may fail it (or a kill leave it undone).
class FailingRename : public FileCalls {
public:
    explicit FailingRename(int n) : m_failAt(n) {}
    int Rename(const char *from, const char *to) override
    {
        if (QByteArray(from).endsWith(".copying") && ++m_renames == m_failAt) {
            errno = EIO;
            return -1;
        }
        return FileCalls::Rename(from, to);
    }

private:
    int m_failAt;
    int m_renames = 0;
};

// A restore of more files than a small record holds, whose way back is recorded before its first rename: one
// rename that fails puts every file back at once, and the message says so; the next start finds the same.
TEST_F(BackupFolderTest, ARestoreOfManyFilesThatCannotBePutInPlaceGoesBack)
{
    constexpr int kPhotos = 1300;
    PutOwnersFiles(chosen.path(), 1);
    for (int i = 1; i <= kPhotos; ++i)
        Put(chosen.path(), QStringLiteral("holiday-photo-album-%1.dat").arg(i, 4, 10, QLatin1Char('0')),
            QByteArray::number(i));
    for (const int failAt : {1, kPhotos + 6}) { // the first rename, the last
        SCOPED_TRACE(failAt);
        for (const QString &name : QDir(data.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(QDir(data.path()).filePath(name));
        PutOwnersFiles(data.path(), 2);
        const std::map<QString, QByteArray> before = Contents(data.path());
        FailingRename calls(failAt);
        const RestoreResult result = RestoreDataFiles(
            chosen.path(), data.path(), [] { return LoadAllDataAtStartup(); }, calls);
        EXPECT_EQ(result.outcome, RestoreOutcome::Failed);
        EXPECT_TRUE(result.message.endsWith(QStringLiteral("Your files have been left as they were.")))
            << result.message.toStdString();
        EXPECT_TRUE(Contents(data.path()) == before) << "the data folder is not as it was";
        // The next start.
        ASSERT_TRUE(LoadAllDataAtStartup());
        EXPECT_TRUE(Contents(data.path()) == before) << "the data folder is not as it was";
        EXPECT_EQ(gCourseCount, 2);
    }
}

} // namespace

// A backup whose end cannot be recorded (the record that would put the older backup back cannot be replaced by
// the record of its keep) is no success: the older backup goes back, and the message says that nothing has been
// copied.
TEST_F(BackupFolderTest, ABackupWhoseEndCannotBeRecordedLeavesTheOlderBackup)
{
    PutOwnersFiles(data.path(), 2);
    PutOwnersFiles(chosen.path(), 1);
    const std::map<QString, QByteArray> before = Contents(chosen.path());

    copydatC &window = Forms::Get<copydatC>();
    window.SetDir2Path(chosen.path());
    ASSERT_EQ(window.Dir2Path(), chosen.path());
    TestMsgBoxes boxes;
    boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
    gFailKeepOnce = true;
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    gFailKeepOnce = false;
    ASSERT_EQ(boxes.Count(), 2);
    const QString text = boxes.Calls()[1].text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Operation Failed\nCould not keep the files copied into ") + chosen.path()))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nNothing has been copied to ") + chosen.path() + QLatin1Char('.')))
        << text.toStdString();
    EXPECT_NE(window.lbl1->text().left(18), QStringLiteral("Backup Successful."));
    EXPECT_EQ(Contents(chosen.path()), before);
}

// A backup and a restore kept, whose folder could not be flushed after: each window says that the copy stands
// unless the computer stops before that folder is next recovered, and that it is made; the next recovery finds
// it made.
TEST_F(BackupFolderTest, AKeepThatIsNotFlushedIsToldAsItStands)
{
    const QString notFlushed =
        QStringLiteral(" could not be flushed to the disk (") + SystemErrorText(EIO) + QLatin1Char(')');
    PutOwnersFiles(data.path(), 2);
    PutOwnersFiles(chosen.path(), 1);
    copydatC &backupWindow = Forms::Get<copydatC>();
    backupWindow.SetDir2Path(chosen.path());
    {
        TestMsgBoxes boxes;
        boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
        gKeepNotFlushed = true;
        QTest::mouseClick(backupWindow.Command1, Qt::LeftButton);
        gKeepNotFlushed = false;
        ASSERT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Calls()[1].text.toStdString(),
                  BackupKeptUnflushedText(QStringLiteral("the folder ") + chosen.path() + notFlushed, chosen.path())
                      .toStdString());
    }
    EXPECT_EQ(backupWindow.lbl1->text(), QStringLiteral("Backup Successful.\nCopied to ") + chosen.path());
    ASSERT_TRUE(RecoverFolder(ChangeFolder{chosen.path(), &SystemFileCalls(), false})); // the next backup's
    EXPECT_EQ(Contents(chosen.path()), Contents(data.path()));
    Forms::Unload<copydatC>();

    PutOwnersFiles(chosen.path(), 1);
    CopydatD &restoreWindow = Forms::Get<CopydatD>();
    restoreWindow.SetDir2Path(chosen.path());
    TestMsgBoxes boxes;
    boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
    gKeepNotFlushed = true;
    QTest::mouseClick(restoreWindow.Command2, Qt::LeftButton);
    gKeepNotFlushed = false;
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Calls()[1].text.toStdString(),
              (QStringLiteral("Your files have been restored from ") + chosen.path() +
               QStringLiteral(", but the folder ") + data.path() + notFlushed +
               QStringLiteral(".\nThe restore stands unless the computer stops before Parvane is started again; "
                              "your previous files may then be put back."))
                  .toStdString());
    EXPECT_EQ(restoreWindow.lbl1->text(), QStringLiteral("Restore Successful.\nRestored from ") + chosen.path());
    ASSERT_TRUE(LoadAllDataAtStartup()); // the next start
    EXPECT_EQ(gCourseCount, 1);
    EXPECT_EQ(Contents(data.path()), Contents(chosen.path()));
}
