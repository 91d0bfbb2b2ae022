// Checking a data file outside the data folder as its loader would read it.
#include "model/record_check.h"

#include "model/record_files.h"
#include "model/records.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RecordCheck, WritersTemporaryFilesInAnySpelling)
{
    for (const char *name : {"Cx1.dat", "CX1.DAT", "gox1.dat", "ROUND2.DAT", "round2.dat", "Nx1.dat", "Range1.dat",
                             ".Course.dat.new", ".r2.DAT.new"})
        EXPECT_TRUE(IsWriterTemporaryFile(QLatin1String(name))) << name;
    for (const char *name : {"Course.dat", "round.dat", "r2.dat", "range.dat", "Cx2.dat", "Course.dat.new"})
        EXPECT_FALSE(IsWriterTemporaryFile(QLatin1String(name))) << name;
}

TEST(RecordCheck, AHugeFileIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.dat"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(kMaxRounds + 1) * kRoundRecordLength)); // sparse: nothing written
    f.close();
    EXPECT_EQ(CheckDataFile(path, DataFileKind::Rounds).problem, DataFileProblem::TooManyRecords);

    // Within the limit it is read to its end, piece by piece: a bad record far in is found. Zero bytes are
    // range visits without a date (a round needs a day: the first would be refused).
    const QString rangePath = dir.filePath(QStringLiteral("range.dat"));
    QFile range(rangePath);
    ASSERT_TRUE(range.open(QIODevice::ReadWrite));
    ASSERT_TRUE(range.resize(qint64(kMaxRangeVisits) * kRangeRecordLength));
    ASSERT_TRUE(range.seek(qint64(kMaxRangeVisits - 1) * kRangeRecordLength));
    range.write("\x09", 1);
    range.close();
    const DataFileCheck check = CheckDataFile(rangePath, DataFileKind::RangeVisits);
    EXPECT_EQ(check.problem, DataFileProblem::BadRecord);
    EXPECT_EQ(check.record, kMaxRangeVisits);
}

} // namespace
