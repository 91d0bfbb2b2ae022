// The golfer switch reads the golfer's three files before it changes anything: a file that cannot be
// read leaves the golfer in use as he was.
#include "handicap/handicap_procedures.h"
#include "model/app_state.h"
#include "model/ole_date.h"
#include "model/record_files.h"
#include "model/records.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"
#include "support/case_name.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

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

RoundRecord Round(int16_t id, const QDate &date, float differential)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.Differential = differential;
    return r;
}

class GolferSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
    }
    void TearDown() override { ResetAppState(); }

    void Write(const QString &name, const QByteArray &bytes)
    {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The owner, an 18-hole man with six rounds, one range visit and a hole note, is in use; golfer 7 has
    // rounds and range visits of his own.
    void OwnerInUseAndGolferSeven()
    {
        OwnerSettingsRecord owner;
        owner.SexCode = 2;
        owner.HolesMode = 18;
        owner.HandicapEnabled = 1;
        Write(QStringLiteral("licence.dat"), Slots(std::vector<OwnerSettingsRecord>{owner}));
        std::vector<RoundRecord> rounds;
        for (int16_t i = 1; i <= 6; ++i)
            rounds.push_back(Round(int16_t(10 + i), QDate(2001, 4, i), 8.0f + float(i)));
        Write(QStringLiteral("round.dat"), Slots(rounds));
        RangeRecord visit;
        visit.Date = TaggedValue::Date(ToOleDate(QDate(2001, 4, 3)));
        visit.Drives = 40;
        Write(QStringLiteral("range.dat"), Slots(std::vector<RangeRecord>{visit}));
        HoleNoteRecord note;
        note.RoundId = 11;
        note.GridIndex = 3;
        Write(QStringLiteral("note.dat"), Slots(std::vector<HoleNoteRecord>{note}));
        GolferRecord bea;
        bea.Name.set(QStringLiteral("Bea"));
        bea.Number = 7;
        bea.SexCode = TaggedValue::Integer(3);
        bea.HolesMode = 9;
        Write(QStringLiteral("Golfer.dat"), Slots(std::vector<GolferRecord>{bea}));
        Write(QStringLiteral("r7.dat"), Slots(std::vector<RoundRecord>{Round(3, QDate(2002, 1, 1), 20.0f)}));
        Write(QStringLiteral("ra7.dat"), Slots(std::vector<RangeRecord>{visit, visit}));
        ASSERT_TRUE(LoadAllDataAtStartup());
        gOwnerName = QStringLiteral("Sam Snead");
        RecomputeIndexForHolesMode();
    }

    QTemporaryDir dir;
};

TEST_F(GolferSwitchTest, AnUnreadableFileLeavesTheGolferInUseAsHeWas)
{
    OwnerInUseAndGolferSeven();
    const double index = gHandicapIndex.toDouble();
    ASSERT_LT(index, 36.0) << "the owner has an index of his own";
    const int16_t lastRoundId = gLastRoundId;

    // Each of the golfer's three files in turn cannot be read: a folder stands where the file should be.
    for (const char *unreadable : {"r7.dat", "ra7.dat", "n7.dat"}) {
        QDir(dir.path()).remove(QString::fromLatin1(unreadable));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(unreadable)));
        int signalsSeen = 0;
        AppEvents &e = AppEvents::instance();
        const std::vector<QMetaObject::Connection> connections = {
            QObject::connect(&e, &AppEvents::golferChanged, [&] { ++signalsSeen; }),
            QObject::connect(&e, &AppEvents::holesModeChanged, [&] { ++signalsSeen; }),
            QObject::connect(&e, &AppEvents::indexLabelTextChanged, [&] { ++signalsSeen; }),
            QObject::connect(&e, &AppEvents::indexLabelColourChanged, [&] { ++signalsSeen; }),
            QObject::connect(&e, &AppEvents::handicapFeaturesChanged, [&] { ++signalsSeen; }),
            QObject::connect(&e, &AppEvents::indexRecomputed, [&] { ++signalsSeen; }),
            QObject::connect(&e, &AppEvents::golferDataReloaded, [&] { ++signalsSeen; }),
        };

        const GolferSwitchResult result = SwitchGolfer(1, gGolfers[1].Name.str());
        for (const QMetaObject::Connection &c : connections)
            QObject::disconnect(c);

        EXPECT_FALSE(result.ok) << unreadable;
        EXPECT_EQ(result.unreadableFile, QString::fromLatin1(unreadable));
        EXPECT_EQ(result.message, CorruptedFileMessage(QString::fromLatin1(unreadable)));
        EXPECT_EQ(signalsSeen, 0) << "no window hears of a switch that did not happen";
        EXPECT_EQ(gRoundFileBase.toString(), QStringLiteral("round"));
        EXPECT_EQ(gNoteFileBase.toString(), QStringLiteral("note"));
        EXPECT_EQ(gRangeFileBase, QStringLiteral("range"));
        EXPECT_EQ(GolferInUseIndex(), 0);
        ASSERT_EQ(gRoundCount, 6);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(gRounds[i].Id, 10 + i);
        EXPECT_EQ(gLastRoundId, lastRoundId);
        EXPECT_EQ(gRangeCount, 1);
        EXPECT_EQ(gRangeVisits[1].Drives, 40);
        ASSERT_EQ(gHoleNoteCount, 1);
        EXPECT_EQ(gHoleNoteRecords[1].RoundId, 11);
        EXPECT_DOUBLE_EQ(gHandicapIndex.toDouble(), index);
        EXPECT_EQ(gHolesMode, 18);
        EXPECT_EQ(gGolferSexCode, 2);

        // The golfer's file is readable again: now the switch goes through.
        ASSERT_TRUE(QDir(dir.path()).rmdir(QString::fromLatin1(unreadable)));
        ASSERT_TRUE(SwitchGolfer(1, gGolfers[1].Name.str()).ok) << unreadable;
        EXPECT_EQ(gRoundFileBase.toString(), QStringLiteral("r7"));
        EXPECT_EQ(gHolesMode, 9);
        ASSERT_TRUE(SwitchGolfer(0, gOwnerName).ok);
        EXPECT_EQ(gRoundCount, 6);
        if (QString::fromLatin1(unreadable) == QStringLiteral("r7.dat"))
            Write(QStringLiteral("r7.dat"), Slots(std::vector<RoundRecord>{Round(3, QDate(2002, 1, 1), 20.0f)}));
    }
}

// A change to the golfer's files saved earlier that cannot be finished (a folder stands where his note file
// should be) stops the switch, and the message says what is in the way rather than calling a file damaged.
TEST_F(GolferSwitchTest, AChangeThatCannotBeFinishedStopsTheSwitchAndSaysWhy)
{
    OwnerInUseAndGolferSeven();
    const QByteArray newRounds =
        Slots(std::vector<RoundRecord>{Round(3, QDate(2002, 1, 1), 20.0f), Round(4, QDate(2002, 2, 1), 18.0f)});
    Write(QStringLiteral(".r7.dat.new"), newRounds);
    Write(QStringLiteral(".n7.dat.new"), QByteArray());
    Write(kCommitFileName, QByteArrayLiteral("parvane commit 1\n.r7.dat.new\tr7.dat\n.n7.dat.new\tn7.dat\nend\n"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("n7.dat/inside")));

    const GolferSwitchResult result = SwitchGolfer(1, gGolfers[1].Name.str());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.toStdString(),
              "A change to the files r7.dat and n7.dat that was saved earlier could not be finished: the folder "
              "n7.dat is in the way.");
    EXPECT_EQ(GolferInUseIndex(), 0);
    EXPECT_EQ(gRoundCount, 6);

    // With the way clear, the change is finished and the switch goes through with the new rounds.
    ASSERT_TRUE(QDir(QDir(dir.path()).filePath(QStringLiteral("n7.dat"))).removeRecursively());
    ASSERT_TRUE(SwitchGolfer(1, gGolfers[1].Name.str()).ok);
    EXPECT_EQ(gRoundCount, 2);
}

// The golfer's file is a symbolic link to nothing: the switch creates nothing where it points, says where that
// is, and leaves the golfer in use as he was.
struct SwitchLinkCase {
    const char *what;
    const char *file;
    const char *target; // in a folder of the test's own
};

void PrintTo(const SwitchLinkCase &c, std::ostream *os)
{
    *os << c.what;
}

class GolferSwitchLinkToNothing : public GolferSwitchTest, public ::testing::WithParamInterface<SwitchLinkCase> {};

TEST_P(GolferSwitchLinkToNothing, StopsTheSwitchAndSaysWhereTheLinkPoints)
{
    const SwitchLinkCase &c = GetParam();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QString::fromLatin1(c.target));
    OwnerInUseAndGolferSeven();
    const QString link = QDir(dir.path()).filePath(QString::fromLatin1(c.file));
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(target, link));

    const GolferSwitchResult result = SwitchGolfer(1, gGolfers[1].Name.str());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.unreadableFile, QString::fromLatin1(c.file));
    EXPECT_TRUE(result.message.contains(
        QStringLiteral("%1 is a symbolic link to %2, which does not exist").arg(QString::fromLatin1(c.file), target)))
        << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << "nothing was made where the link points";
    EXPECT_EQ(GolferInUseIndex(), 0);
    EXPECT_EQ(gRoundCount, 6);
}

const SwitchLinkCase kSwitchLinkCases[] = {
    {"the note file, not yet made, to a missing file", "n7.dat", "n7.dat"},
    {"the round file into a missing folder", "r7.dat", "gone/r7.dat"},
};
INSTANTIATE_TEST_SUITE_P(GolferSwitchTest, GolferSwitchLinkToNothing, ::testing::ValuesIn(kSwitchLinkCases),
                         CaseName<&SwitchLinkCase::what>());

// A record of the golfer's files in a second spelling (R7.DAT beside r7.dat) is no change of the program's: the
// switch's recovery removes it, the folder keeps one spelling of each name, and the golfer's own files are read.
TEST_F(GolferSwitchTest, ARecordOfASecondSpellingOfTheGolfersFilesIsRemoved)
{
    OwnerInUseAndGolferSeven();
    const QDir folder(dir.path());
    QFile r7(folder.filePath(QStringLiteral("r7.dat")));
    ASSERT_TRUE(r7.open(QIODevice::ReadOnly));
    const QByteArray rounds = r7.readAll();
    r7.close();
    Write(QStringLiteral(".R7.DAT.new"),
          Slots(std::vector<RoundRecord>{Round(3, QDate(2002, 1, 1), 20.0f), Round(4, QDate(2002, 2, 1), 18.0f)}));
    Write(QStringLiteral("Nx1.dat"), QByteArray());
    Write(kCommitFileName, QByteArrayLiteral("parvane commit 1\n.R7.DAT.new\tR7.DAT\nNx1.dat\tN7.DAT\nend\n"));

    ASSERT_TRUE(SwitchGolfer(1, gGolfers[1].Name.str()).ok);
    EXPECT_EQ(gRoundCount, 1);
    ASSERT_TRUE(r7.open(QIODevice::ReadOnly));
    EXPECT_EQ(r7.readAll(), rounds);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                [&](const QString &other) { return other.compare(name, Qt::CaseInsensitive) == 0; }),
                  1)
            << name.toStdString();
    EXPECT_FALSE(names.contains(kCommitFileName));
}

} // namespace
