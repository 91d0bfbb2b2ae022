// Copying the data files and checking a folder before a restore.
#include "shell/backup_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

QByteArray Bytes(int n, char seed) { return QByteArray(n, seed); }

TEST(BackupFiles, KnownRecordLengths)
{
    const std::pair<const char *, int> cases[] = {
        {"Course.dat", 627}, {"COURSE.DAT", 627}, {"Golfer.dat", 51}, {"licence.dat", 14}, {"round.dat", 991},
        {"r2.dat", 991},     {"R17.DAT", 991},    {"note.dat", 144},  {"n3.dat", 144},     {"range.dat", 26},
        {"ra4.dat", 26},     {"Cx1.dat", 0},      {"ROUND2.DAT", 0}, {"rx.dat", 0},      {"notes.dat", 0}};
    for (const auto &[name, length] : cases)
        EXPECT_EQ(KnownRecordLength(name), length) << name;
}

TEST(BackupFiles, CopiesEveryDataFileByteForByteAndNothingElse)
{
    QTemporaryDir data, backup;
    Write(data.path(), "Course.dat", Bytes(627 * 2, 'c'));
    Write(data.path(), "licence.dat", QByteArray("\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x12\x00", 14));
    Write(data.path(), "r2.DAT", Bytes(991, 'r'));
    Write(data.path(), "parvane.conf", "OwnerName=Sam\n");

    const CopyResult result = CopyDataFiles(data.path(), backup.path());
    EXPECT_EQ(result.outcome, CopyOutcome::Copied);
    EXPECT_EQ(DataFileNames(backup.path()), QStringList({"Course.dat", "licence.dat", "r2.DAT"}));
    for (const QString &name : DataFileNames(data.path()))
        EXPECT_EQ(Read(backup.path(), name), Read(data.path(), name)) << name.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(backup.path()).filePath("parvane.conf")));
    EXPECT_EQ(QDir(backup.path()).entryList(QDir::Files | QDir::Hidden).size(), 3); // no temporary left
}

TEST(BackupFiles, ReplacingAsksFirstAndKeepsTheExistingSpelling)
{
    QTemporaryDir data, backup;
    Write(data.path(), "Course.dat", Bytes(627, 'n'));
    Write(data.path(), "range.dat", Bytes(26, 'g'));
    Write(backup.path(), "COURSE.DAT", Bytes(627, 'o'));

    QStringList asked;
    CopyResult result = CopyDataFiles(data.path(), backup.path(), [&](const QStringList &replaced) {
        asked = replaced;
        return false;
    });
    EXPECT_EQ(result.outcome, CopyOutcome::Aborted);
    EXPECT_EQ(asked, QStringList({"COURSE.DAT"}));
    EXPECT_EQ(Read(backup.path(), "COURSE.DAT"), Bytes(627, 'o')); // nothing written
    EXPECT_FALSE(QFile::exists(QDir(backup.path()).filePath("range.dat")));

    result = CopyDataFiles(data.path(), backup.path(), [](const QStringList &) { return true; });
    EXPECT_EQ(result.outcome, CopyOutcome::Copied);
    EXPECT_EQ(DataFileNames(backup.path()), QStringList({"COURSE.DAT", "range.dat"}));
    EXPECT_EQ(Read(backup.path(), "COURSE.DAT"), Bytes(627, 'n'));
}

TEST(BackupFiles, AFolderThatCannotBeWrittenFails)
{
    QTemporaryDir data;
    Write(data.path(), "Course.dat", Bytes(627, 'n'));
    EXPECT_EQ(CopyDataFiles(data.path(), "/nonexistent-folder").outcome, CopyOutcome::Failed);
}

TEST(BackupFiles, RestoreSourceCheck)
{
    QTemporaryDir data;
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, int>> files; // name, size
        bool ok;
    };
    const Case cases[] = {
        {"a whole backup", {{"Course.dat", 627 * 3}, {"Golfer.dat", 51 * 8}, {"licence.dat", 14}, {"round.dat", 0}},
         true},
        {"unknown and temporary files are not checked", {{"Course.dat", 627}, {"Cx1.dat", 5}}, true},
        {"no data files", {{"readme.txt", 10}}, false},
        {"nine golfers", {{"Golfer.dat", 51 * 9}}, false},
        {"a golfer file cut short", {{"Golfer.dat", 51 * 2 + 7}}, false},
        {"a course file cut short", {{"COURSE.DAT", 626}}, false},
        {"a round file of another golfer cut short", {{"r3.dat", 990}}, false},
        {"a note file cut short", {{"note.dat", 145}}, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        for (const auto &[name, size] : c.files)
            Write(folder.path(), name, Bytes(size, 'x'));
        const QString message = CheckRestoreSource(folder.path(), data.path());
        EXPECT_EQ(message.isEmpty(), c.ok) << c.name << ": " << message.toStdString();
    }
    Write(data.path(), "Course.dat", Bytes(627, 'x'));
    EXPECT_FALSE(CheckRestoreSource(data.path(), data.path()).isEmpty());
    EXPECT_FALSE(CheckRestoreSource(data.path() + "/missing", data.path()).isEmpty());
}

} // namespace
