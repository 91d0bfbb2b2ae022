// Listing a folder, and copying a set of files into a folder all or nothing, with any system call failing.
#include "shell/backup_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

namespace {

// ---- Listing a folder ----

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(BackupCopy, ListingAFolderGivesItsFilesAndFailsOnAFolderThatCannotBeListed)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("b.dat")), "b");
    WriteFile(dir.filePath(QStringLiteral("A.DAT")), "a");
    WriteFile(dir.filePath(QStringLiteral(".hidden")), "h");
    QDir(dir.path()).mkdir(QStringLiteral("sub.dat"));
    const FolderListing listing = ListFolderFiles(dir.path());
    EXPECT_TRUE(listing.ok);
    EXPECT_EQ(listing.names,
              QStringList({QStringLiteral(".hidden"), QStringLiteral("A.DAT"), QStringLiteral("b.dat")}));

    for (const QString &bad : {dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("b.dat"))}) {
        const FolderListing failed = ListFolderFiles(bad);
        EXPECT_FALSE(failed.ok) << bad.toStdString();
        EXPECT_FALSE(failed.error.isEmpty());
        EXPECT_TRUE(failed.names.isEmpty());
    }
}

// ---- Copying a set of files ----

// The system calls, any one of which can be made to fail; every call is written down.
class TestCalls : public FileCalls {
public:
    int failAt = 0; // the number of the call that fails (from 1); 0: none
    int calls = 0;
    QStringList log;

    int Open(const char *path, int flags, mode_t mode) override
    {
        return step(QStringLiteral("open ") + name(path)) ? FileCalls::Open(path, flags, mode) : -1;
    }
    int Fstat(int fd, struct stat *st) override
    {
        return step(QStringLiteral("fstat")) ? FileCalls::Fstat(fd, st) : -1;
    }
    ssize_t Read(int fd, void *buffer, size_t size) override
    {
        return step(QStringLiteral("read")) ? FileCalls::Read(fd, buffer, size) : -1;
    }
    ssize_t Write(int fd, const void *buffer, size_t size) override
    {
        return step(QStringLiteral("write")) ? FileCalls::Write(fd, buffer, size) : -1;
    }
    int Fsync(int fd) override { return step(QStringLiteral("fsync ") + fdName(fd)) ? FileCalls::Fsync(fd) : -1; }
    int Close(int fd) override
    {
        const bool ok = step(QStringLiteral("close"));
        const int result = FileCalls::Close(fd); // the descriptor goes whatever close reports
        return ok ? result : -1;
    }
    int Lstat(const char *path, struct stat *st) override
    {
        return step(QStringLiteral("lstat ") + name(path)) ? FileCalls::Lstat(path, st) : -1;
    }
    int Link(const char *from, const char *to) override
    {
        return step(QStringLiteral("link ") + name(from) + QLatin1Char(' ') + name(to)) ? FileCalls::Link(from, to)
                                                                                        : -1;
    }
    int Rename(const char *from, const char *to) override
    {
        return step(QStringLiteral("rename ") + name(from) + QLatin1Char(' ') + name(to)) ? FileCalls::Rename(from, to)
                                                                                          : -1;
    }
    int Unlink(const char *path) override
    {
        return step(QStringLiteral("unlink ") + name(path)) ? FileCalls::Unlink(path) : -1;
    }

private:
    bool step(const QString &what)
    {
        log.append(what);
        if (++calls != failAt)
            return true;
        errno = EIO;
        return false;
    }
    static QString name(const char *path) { return QFileInfo(QFile::decodeName(path)).fileName(); }
    static QString fdName(int fd)
    {
        return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + QString::number(fd))).fileName();
    }
};

// The files of a folder with their contents, hidden ones included.
std::map<QString, QByteArray> Contents(const QString &folder)
{
    std::map<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(QDir(folder).filePath(name));
        contents[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return contents;
}

class FileSetCopyTest : public ::testing::Test {
protected:
    // Old files a and b in the destination; the new set replaces both and adds c.
    void SetUp() override
    {
        WriteFile(from.filePath(QStringLiteral("a.dat")), "new a");
        WriteFile(from.filePath(QStringLiteral("b.dat")), QByteArray(200000, 'b')); // more than one read
        WriteFile(from.filePath(QStringLiteral("c.dat")), "new c");
        reset();
        files = {{from.filePath(QStringLiteral("a.dat")), QStringLiteral("a.dat")},
                 {from.filePath(QStringLiteral("b.dat")), QStringLiteral("B.DAT")},
                 {from.filePath(QStringLiteral("c.dat")), QStringLiteral("c.dat")}};
        newContents = {{QStringLiteral("B.DAT"), QByteArray(200000, 'b')},
                       {QStringLiteral("a.dat"), "new a"},
                       {QStringLiteral("c.dat"), "new c"}};
    }
    void reset()
    {
        for (const auto &[name, bytes] : Contents(to.path()))
            QFile::remove(to.filePath(name));
        WriteFile(to.filePath(QStringLiteral("a.dat")), "old a");
        WriteFile(to.filePath(QStringLiteral("B.DAT")), "old b");
        oldContents = Contents(to.path());
    }
    QTemporaryDir from, to;
    QVector<FileToCopy> files;
    std::map<QString, QByteArray> oldContents, newContents;
};

TEST_F(FileSetCopyTest, EveryFileIsFlushedBeforeItIsSwitchedInAndTheFolderBeforeTheCopyEnds)
{
    TestCalls calls;
    FileSetCopy copy(to.path(), calls);
    ASSERT_TRUE(copy.Run(files)) << copy.Error().toStdString();
    EXPECT_TRUE(copy.Commit()) << copy.Error().toStdString();
    EXPECT_EQ(Contents(to.path()), newContents); // nothing staged or set aside is left
    const QString folder = QFileInfo(to.path()).fileName();
    const qsizetype firstSwitch = calls.log.indexOf(QRegularExpression(QStringLiteral("^rename \\..*\\.copying .*")));
    ASSERT_GT(firstSwitch, 0);
    for (const char *staged : {".a.dat.copying", ".B.DAT.copying", ".c.dat.copying"}) {
        const qsizetype flushed = calls.log.indexOf(QStringLiteral("fsync ") + QLatin1String(staged));
        EXPECT_GE(flushed, 0) << staged;
        EXPECT_LT(flushed, firstSwitch) << staged;
    }
    const qsizetype lastSwitch =
        calls.log.lastIndexOf(QRegularExpression(QStringLiteral("^rename \\..*\\.copying .*")));
    EXPECT_GT(calls.log.lastIndexOf(QStringLiteral("fsync ") + folder), lastSwitch);
}

TEST_F(FileSetCopyTest, AFailureAtAnyCallLeavesTheFolderWhollyOldAndOtherwiseItIsWhollyNew)
{
    TestCalls counter;
    int total = 0;
    {
        FileSetCopy copy(to.path(), counter);
        ASSERT_TRUE(copy.Run(files));
        total = counter.calls;
        copy.PutBack();
    }
    int failures = 0;
    for (int n = 1; n <= total; ++n) {
        reset();
        TestCalls calls;
        calls.failAt = n;
        FileSetCopy copy(to.path(), calls);
        const bool ok = copy.Run(files);
        const QString step = calls.log.value(n - 1);
        if (ok) {
            (void)copy.Commit(); // a failed call in it is judged by the files below
            // Only a failed call that changes nothing may pass unnoticed: closing a file that was read.
            EXPECT_EQ(step, QStringLiteral("close")) << step.toStdString();
            for (const auto &[name, bytes] : newContents)
                EXPECT_EQ(Contents(to.path())[name], bytes) << step.toStdString() << ": " << name.toStdString();
        } else {
            ++failures;
            EXPECT_FALSE(copy.Error().isEmpty());
            // The copy replaces files, so it is undone whatever failed: at once (the folder holds its old files)
            // or, when the putting back itself failed, by the next recovery. Either way nothing else stays.
            const FileSetCopy::State left = copy.CopyState();
            EXPECT_TRUE(left == FileSetCopy::State::Idle || left == FileSetCopy::State::ToBePutBack ||
                        left == FileSetCopy::State::BackInPlace)
                << "failed at " << step.toStdString();
            if (left != FileSetCopy::State::ToBePutBack) {
                std::map<QString, QByteArray> visible;
                for (const auto &[name, bytes] : Contents(to.path()))
                    if (!name.startsWith(QLatin1Char('.')))
                        visible[name] = bytes;
                EXPECT_EQ(visible, oldContents)
                    << "failed at " << step.toStdString() << ": " << copy.Error().toStdString();
            }
            ASSERT_TRUE(RecoverFolder(ChangeFolder{to.path(), &SystemFileCalls(), false}));
            EXPECT_EQ(Contents(to.path()), oldContents) << "failed at " << step.toStdString();
        }
    }
    EXPECT_GT(failures, total / 2);
}

TEST_F(FileSetCopyTest, PutBackGivesTheOldFilesBackAndRemovesTheFilesThatReplacedNone)
{
    FileSetCopy copy(to.path());
    ASSERT_TRUE(copy.Run(files));
    EXPECT_EQ(QFile(to.filePath(QStringLiteral(".a.dat.previous"))).exists(), true); // the old files wait aside
    ASSERT_TRUE(copy.PutBack());
    EXPECT_EQ(Contents(to.path()), oldContents);

    // A copy that goes neither kept nor put back is never kept unasked.
    {
        FileSetCopy dropped(to.path());
        ASSERT_TRUE(dropped.Run(files));
        EXPECT_EQ(Contents(to.path()).at(QStringLiteral("a.dat")), "new a");
    }
    EXPECT_EQ(Contents(to.path()), oldContents);
}

// A copy whose keep failed half way (its record of the putting back gone) is left as its caller was told it
// stands: the new files in place, the old ones set aside. Its end puts nothing back.
TEST_F(FileSetCopyTest, ACopyWhoseKeepFailedHalfWayIsNotPutBackByItsEnd)
{
    {
        FileSetCopy copy(to.path());
        ASSERT_TRUE(copy.Run(files));
        ASSERT_TRUE(QFile::remove(to.filePath(kCommitFileName))); // taken away from under the copy
        EXPECT_FALSE(copy.Commit());
        ASSERT_EQ(copy.CopyState(), FileSetCopy::State::Unrecorded);
        EXPECT_EQ(copy.SetAsideFiles(),
                  QStringList({QStringLiteral(".a.dat.previous"), QStringLiteral(".B.DAT.previous")}));
    }
    std::map<QString, QByteArray> left = newContents;
    left[QStringLiteral(".a.dat.previous")] = "old a";
    left[QStringLiteral(".B.DAT.previous")] = "old b";
    EXPECT_EQ(Contents(to.path()), left);
}

TEST_F(FileSetCopyTest, AFolderInAFilesPlaceStopsTheCopyWithNothingChanged)
{
    for (const char *blocked : {"c.dat", ".c.dat.copying"}) {
        reset();
        ASSERT_TRUE(QDir(to.path()).mkdir(QLatin1String(blocked)));
        FileSetCopy copy(to.path());
        EXPECT_FALSE(copy.Run(files)) << blocked;
        EXPECT_TRUE(copy.Error().contains(QStringLiteral("c.dat"))) << copy.Error().toStdString();
        EXPECT_EQ(Contents(to.path()), oldContents) << blocked;
        QDir(to.path()).rmdir(QLatin1String(blocked));
    }
}

} // namespace
