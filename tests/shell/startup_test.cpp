// The program's start: the load of the main window with every data file, the first-start questions,
// the corrupted-file end, the status bar and the shut-down.
#include "shell_fixture.h"

#include "handicap_views/frmsex2.h"
#include "handicap_views/h9orig.h"
#include "model/record_files.h"
#include "pickers/frmCal.h"
#include "platform/data_folder.h"
#include "platform/twips.h"
#include "reports/frmprt.h"
#include "shell/Form2.h"
#include "shell/Orvo.h"
#include "shell/ToolTips.h"
#include "shell/form1.h"
#include "support/case_name.h"
#include "support/shots.h"

#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

#include <sys/stat.h>

namespace {

class Startup : public ShellWindowTest {};

QByteArray hex(const char *text)
{
    // The blanks only group the bytes by field. Numbers stand low byte first, so "1200" is 0x0012,
    // which is 18.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

TEST_F(Startup, FirstStartInAnEmptyFolder)
{
    // Get loads the window without showing it, and the load already reads or creates the data
    // files. That is why other tests write their files before this call.
    form1 &main = Forms::Get<form1>();
    ASSERT_FALSE(main.StartupFailed());
    main.Show();
    QCoreApplication::processEvents();

    for (const char *name : {"licence.dat", "Course.dat", "Golfer.dat", "round.dat", "range.dat", "note.dat"})
        EXPECT_EQ(fileBytes(QString::fromLatin1(name)), QByteArray()) << name << " is created empty";
    EXPECT_EQ(main.Panel3D1->text(), QStringLiteral(" 0 Rounds on File"));
    EXPECT_EQ(main.pnlnumber->text(), QStringLiteral("0"));
    EXPECT_EQ(main.pnlgolfer->text(), gOwnerName);
    // The comparison above would also hold if both texts were empty, so the name itself is checked
    // too.
    EXPECT_FALSE(gOwnerName.isEmpty());
    EXPECT_TRUE(gHandicapIndex.isEmpty()) << "no index before the holes type is known";
    // With no rounds on file the last id is 1, not 0; a file of three rounds gives 3.
    EXPECT_EQ(gLastRoundId, 1);
    // The tip is checked by range only, both ends included, so 47 values are accepted.
    EXPECT_EQ(gTipIndex >= 0 && gTipIndex <= 46, true);
    // Dates count days from 30 December 1899, so day 45000 of the sample rounds lies 1368 days
    // before this one.
    EXPECT_EQ(gCalendarDate.toDouble(), 46368.0) << "today, 12 December 2026";
    EXPECT_EQ(main.Panel3D2->text(), QStringLiteral("10:15 am"));
    ASSERT_TRUE(Forms::IsLoaded<frmCal>());
    EXPECT_FALSE(Forms::IfLoaded<frmCal>()->isVisible()) << "the calendar is loaded, not shown";
    ASSERT_TRUE(Forms::IsLoaded<frmprt>());
    EXPECT_DOUBLE_EQ(gPrintProgressWidth.toDouble(), 0.8 * PixelsToTwips(Forms::IfLoaded<frmprt>()->width()));

    // The sex question is in front and the main window waits for the answers.
    frmsex2 *sex = Forms::IfLoaded<frmsex2>();
    // ASSERT rather than EXPECT, because the lines below use the pointer.
    ASSERT_NE(sex, nullptr);
    EXPECT_TRUE(sex->isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(sex->pnluser->text().startsWith(QStringLiteral(" Please click the appropriate button for ")));

    QTest::mouseClick(sex->cmdmale, Qt::LeftButton);
    // The answered window is looked up only after pending deletions have run; until then it could
    // still be found.
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmsex2>());
    h9orig *holes = Forms::IfLoaded<h9orig>();
    ASSERT_NE(holes, nullptr);
    EXPECT_TRUE(holes->isVisible());
    // The second question takes over from the first without the main window being enabled in
    // between.
    EXPECT_FALSE(main.isEnabled());
    // The first answer is stored at once: the third field is 2 for a man while the holes field at
    // the end is still 0. A program that ends here therefore has to ask only the holes question
    // next time.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0000 0200 0000 00000000 0000"));

    QTest::mouseClick(holes->cmd18, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<h9orig>());
    // Only the last field has changed since the first answer, from 0 to 0x12, which is 18.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0000 0200 0000 00000000 1200"));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.pnlnumber->text(), QStringLiteral("18"));
    EXPECT_EQ(gHolesMode, 18);
    EXPECT_EQ(gGolferSexCode, 2);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Startup, TheSexQuestionShowsALongOwnerNameWholeOverTheMainWindow)
{
    // The name has to be in place before the main window is loaded, since the prompt is built
    // during that load. No licence.dat is written, so the sex question comes up.
    writeFile(QStringLiteral("parvane.conf"),
              QByteArray("OwnerName=Maximiliane Wilhelmina von Hohenberg-Wittelsbach\n"));
    form1 &main = Forms::Get<form1>();
    main.Show();
    QCoreApplication::processEvents();
    frmsex2 *sex = Forms::IfLoaded<frmsex2>();
    ASSERT_NE(sex, nullptr);
    ASSERT_TRUE(sex->pnluser->text().contains(QStringLiteral("Wittelsbach ")));
    SaveShot(*sex, QStringLiteral("parvane-frmsex2-long"));
    // Two separate checks: the label must not run past the window's edge, and the text must not be
    // cut inside the label. A label could pass either one and still hide part of the name.
    EXPECT_TRUE(sex->rect().contains(sex->pnluser->geometry()));
    EXPECT_LE(sex->pnluser->fontMetrics().horizontalAdvance(sex->pnluser->text()), sex->pnluser->width())
        << "the whole prompt fits its label";
    // One pixel of play, because halving an odd width rounds.
    EXPECT_NEAR(sex->Frame1->geometry().center().x(), sex->width() / 2, 1) << "the answers stay in the middle";
    // Shown while the main window was still being loaded, it stands over the main window under its menu bar.
    const QRect client(main.mapToGlobal(QPoint(0, main.MenuBar->geometry().bottom() + 1)),
                       main.mapToGlobal(QPoint(main.width() - 1, main.height() - 1)));
    // The frame geometry includes the title bar, so that must not cover the menu bar either.
    EXPECT_TRUE(client.contains(sex->frameGeometry()));
}

TEST_F(Startup, AQuestionWindowCannotBeClosedUnanswered)
{
    // Loading is enough to bring up the question; the main window need not be shown.
    Forms::Get<form1>();
    frmsex2 *sex = Forms::IfLoaded<frmsex2>();
    ASSERT_NE(sex, nullptr);
    // The window refuses the close, so it stays loaded and the sex code stays 0. Otherwise the
    // owner could get past the question with nothing on file.
    sex->close();
    EXPECT_TRUE(Forms::IsLoaded<frmsex2>());
    QTest::keyClick(sex->cmdfemale, Qt::Key_Return); // Enter moves on, it does not answer
    EXPECT_TRUE(Forms::IsLoaded<frmsex2>());
    EXPECT_EQ(gGolferSexCode, 0);
    QTest::mouseClick(sex->cmdfemale, Qt::LeftButton);
    Forms::FlushDeleted();
    h9orig *holes = Forms::IfLoaded<h9orig>();
    ASSERT_NE(holes, nullptr);
    holes->close();
    EXPECT_TRUE(Forms::IsLoaded<h9orig>());
    QTest::mouseClick(holes->cmd9, Qt::LeftButton);
    // The other two answers give the other codes: 3 for a woman in the third field and 9 holes in
    // the last.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0000 0300 0000 00000000 0900"));
    EXPECT_EQ(Forms::IfLoaded<form1>()->pnlnumber->text(), QStringLiteral("9"));
}

TEST_F(Startup, KnownOwnerWithRoundsOnFile)
{
    // Sex and holes type are both on file, so neither question is needed and the index can be
    // computed during the load.
    writeSettings(3, 18);
    writeRounds(3);
    form1 &main = Forms::Get<form1>();
    main.Show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Forms::IsLoaded<frmsex2>()) << "no question once the sex is known";
    EXPECT_EQ(gGolferSexCode, 3);
    EXPECT_EQ(gRoundCount, 3);
    EXPECT_EQ(gLastRoundId, 3);
    EXPECT_EQ(main.Panel3D1->text(), QStringLiteral(" 3 Rounds on File"));
    EXPECT_EQ(main.pnlnumber->text(), QStringLiteral("18"));
    EXPECT_FALSE(gHandicapIndex.isEmpty()) << "the owner's index is computed at start";
    // Three rounds are too few, so the differential of 5000 that each of them carries has no
    // effect on the index.
    EXPECT_EQ(gHandicapIndex.toDouble(), 40.4) << "the starting value for a woman with fewer than 5 rounds";

    // Activation refreshes the count after a round was added elsewhere.
    auto *other = new Form;
    // Another window has to become active first. If the main window were active all along, showing
    // it again would bring no activation, and the new count would not reach the status bar.
    other->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    gRoundCount = 4;
    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.Panel3D1->text(), QStringLiteral(" 4 Rounds on File"));
    other->Unload();
}

TEST_F(Startup, AnUnreadableGolferFileEndsTheStart)
{
    // With the settings complete no question can come up, so the only box expected is the one
    // about the golfer file.
    writeSettings(2, 18);
    writeFile(QStringLiteral("Golfer.dat"), QByteArray(9 * 51, '\0'));
    Form2 &splash = Forms::Get<Form2>();
    // The splash goes on to the main window only as the first copy; a second copy would end
    // without any box and the test would prove nothing.
    ASSERT_TRUE(splash.FirstCopy());
    // The answer is queued before the call that opens the box, as the box appears inside that call
    // and the test gets no turn to click it.
    boxes.Answer(MsgAnswer::Ok);
    splash.Timer1_Timer(); // the splash's four seconds are over
    Forms::FlushDeleted();

    // Exactly one box, and an ASSERT, because Last() below needs a box to look at.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, CorruptedFileMessage(QStringLiteral("Golfer.dat")));
    EXPECT_TRUE(
        boxes.Last().text.startsWith(QStringLiteral("Your Golfer.dat file has been corrupted, please contact ")));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
    EXPECT_EQ(boxes.Last().title, kAppTitle);
    EXPECT_FALSE(Forms::IsLoaded<form1>()) << "no main window remains";
    // A failed start must take the splash down as well; no window may be left to keep the program
    // running.
    EXPECT_FALSE(Forms::IsLoaded<Form2>());
    EXPECT_FALSE(Forms::IsLoaded<frmsex2>());
}

// A Save whose note file could not be put in place because a folder of that name stands there: the start says
// so, and calls no file damaged.
TEST_F(Startup, AChangeThatCannotBeFinishedEndsTheStartSayingWhatStandsInTheWay)
{
    writeSettings(2, 18);
    writeFile(QStringLiteral("round.dat"), {});
    writeFile(QStringLiteral(".round.dat.new"), {});
    writeFile(QStringLiteral("Nx1.dat"), {});
    // The commit file names each pending file and the file it is to replace, parted by a tab, and
    // closes with "end". The start reads it and tries to finish the change: .round.dat.new becomes
    // round.dat, and Nx1.dat becomes note.dat.
    writeFile(kCommitFileName, "parvane commit 1\n.round.dat.new\tround.dat\nNx1.dat\tnote.dat\nend\n");
    // A folder with something in it: a file cannot be renamed over it, and it cannot be removed as
    // an empty folder could.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("note.dat/photos")));
    boxes.Answer(MsgAnswer::Ok);
    Form2 &splash = Forms::Get<Form2>();
    ASSERT_TRUE(splash.FirstCopy());
    splash.Timer1_Timer();
    Forms::FlushDeleted();

    ASSERT_EQ(boxes.Count(), 1);
    // Compared as std::string so that a failure prints readable text. The message names both files
    // of the change but only the folder that blocks it.
    EXPECT_EQ(boxes.Last().text.toStdString(),
              "A change to the files round.dat and note.dat that was saved earlier could not be finished: the folder "
              "note.dat is in the way.");
    EXPECT_EQ(boxes.Last().title, kAppTitle);
    EXPECT_FALSE(Forms::IsLoaded<form1>());
    // The commit file is the only record of the unfinished change. If the failed start removed it,
    // the next start would not know that anything was left to do.
    EXPECT_TRUE(QFile::exists(path(kCommitFileName))) << "finished at the next start, once the way is clear";
}

TEST_F(Startup, AHugeFileAFifoOrADamagedRoundEndsTheStartWithTheCorruptedFileMessage)
{
    struct Case {
        const char *file;
        // Gets the full path of a file that already exists and is empty, and turns it into the
        // damaged one.
        std::function<void(const QString &)> make;
    };
    const Case cases[] = {
        {"round.dat", [](const QString &p) { ASSERT_TRUE(QFile::resize(p, qint64(1) << 40)); }}, // sparse, a terabyte
        // Sixty rounds, the newest dated NaN: no window could list it.
        {"round.dat",
         [](const QString &p) {
             std::vector<RoundRecord> rounds(60);
             for (int i = 0; i < 60; ++i) {
                 rounds[size_t(i)].Id = int16_t(i + 1);
                 rounds[size_t(i)].Date = TaggedValue::Date(45000.0 + i);
             }
             // Set after the loop, which would otherwise overwrite it. The other 59 rounds stay
             // valid, so one bad date alone has to end the start.
             rounds.back().Date = TaggedValue::Date(std::numeric_limits<double>::quiet_NaN());
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // The length is checked so that the file is whole; a short write would be damaged in
             // another way than the case means.
             ASSERT_EQ(f.write(encoded(rounds)), 60 * kRoundRecordLength);
         }},
        {"note.dat",
         [](const QString &p) {
             // mkfifo fails if the name is taken, so the empty file made by the loop has to go
             // first.
             ASSERT_TRUE(QFile::remove(p));
             // Opening a FIFO for reading normally blocks until a writer comes. The start has to
             // turn it down without waiting, or this test would hang.
             ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        writeSettings(2, 18);
        writeFile(QString::fromLatin1(c.file), {});
        c.make(path(QString::fromLatin1(c.file)));
        // The boxes add up over the cases, so each case expects one more than before: 1, then 2,
        // then 3.
        const int before = boxes.Count();
        boxes.Answer(MsgAnswer::Ok);
        Form2 &splash = Forms::Get<Form2>();
        ASSERT_TRUE(splash.FirstCopy());
        splash.Timer1_Timer();
        Forms::FlushDeleted();
        ASSERT_EQ(boxes.Count(), before + 1);
        EXPECT_EQ(boxes.Last().text, CorruptedFileMessage(QString::fromLatin1(c.file)));
        EXPECT_FALSE(Forms::IsLoaded<form1>());
        // The damaged file must not stay for the next case. A bad round.dat left behind could end
        // the start before note.dat is looked at, and the message would name the wrong file.
        ASSERT_TRUE(QFile::remove(path(QString::fromLatin1(c.file))));
        // All cases run in one process and one folder. With the lock still held from this pass,
        // the next splash would not be the first copy.
        ReleaseProgramLock();
    }
}

// A data file that is a symbolic link to nothing: the start creates nothing where it points, and its message
// says where that is.
struct LinkToNothingCase {
    // Also the source of the test's name, so it has to differ from case to case; gtest refuses
    // duplicate names.
    const char *what;
    const char *file;
    const char *target; // in a folder of the test's own
};

// gtest finds this by the namespace of its argument, so it must stay beside the struct. Without it
// a failure would print the raw bytes of the pointers.
void PrintTo(const LinkToNothingCase &c, std::ostream *os)
{
    *os << c.what;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class StartupLinkToNothing : public ShellWindowTest, public ::testing::WithParamInterface<LinkToNothingCase> {};

TEST_P(StartupLinkToNothing, EndsTheStartSayingWhereTheLinkPoints)
{
    const LinkToNothingCase &c = GetParam();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QString::fromLatin1(c.target));
    writeSettings(2, 18);
    // The target is never created, so the link dangles from the start. Its folder lies outside the
    // data folder, where a stray file would show.
    ASSERT_TRUE(QFile::link(target, path(QString::fromLatin1(c.file))));
    boxes.Answer(MsgAnswer::Ok);
    Form2 &splash = Forms::Get<Form2>();
    ASSERT_TRUE(splash.FirstCopy());
    splash.Timer1_Timer();
    Forms::FlushDeleted();

    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text.toStdString(),
              QStringLiteral("Your data folder %1 cannot be used: %2 is a symbolic link to %3, which does not exist.")
                  .arg(dir.path(), QString::fromLatin1(c.file), target)
                  .toStdString());
    EXPECT_EQ(boxes.Last().title, kAppTitle);
    EXPECT_FALSE(Forms::IsLoaded<form1>());
    EXPECT_FALSE(QFileInfo::exists(target));
    // The target check alone would miss a folder "gone" made on the way to it, or a temporary file
    // with a leading dot. Hidden and System make the listing include dot files, broken links and
    // special files.
    EXPECT_TRUE(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << "nothing was made where the link points";
}

// In the first case the target's folder exists, so simply opening the link for writing would
// create the file. In the second the folder is missing too, and such an open would fail.
const LinkToNothingCase kLinkToNothingCases[] = {
    {"Course.dat to a missing file", "Course.dat", "Course.dat"},
    {"round.dat into a missing folder", "round.dat", "gone/round.dat"},
};
INSTANTIATE_TEST_SUITE_P(Startup, StartupLinkToNothing, ::testing::ValuesIn(kLinkToNothingCases),
                         CaseName<&LinkToNothingCase::what>());

TEST_F(Startup, EightGolfersLoad)
{
    // Settings are complete, so the golfer file alone decides whether the start succeeds. The
    // golfers are numbered 2 to 9.
    writeSettings(2, 18);
    std::vector<GolferRecord> golfers(8);
    for (int i = 0; i < 8; ++i)
        golfers[std::size_t(i)].Number = int16_t(i + 2);
    writeFile(QStringLiteral("Golfer.dat"), encoded(golfers));
    form1 &main = Forms::Get<form1>();
    EXPECT_FALSE(main.StartupFailed());
    EXPECT_EQ(gGolferCount, 8);
}

TEST_F(Startup, ASecondCopyEndsSilently)
{
    // Stands in for a running program by holding the lock on the same data folder. It has to be
    // taken before the splash is loaded and lives to the end of the test.
    SingleInstanceLock running(gDataFolder);
    ASSERT_TRUE(running.Acquired());
    Form2 &splash = Forms::Get<Form2>();
    EXPECT_FALSE(splash.FirstCopy());
    // With the timer stopped, nothing later leads from the splash to the main window.
    EXPECT_FALSE(splash.Timer1->isActive());
    EXPECT_FALSE(Forms::IsLoaded<form1>());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Startup, SplashShowsTheMainWindowAndEnablesIt)
{
    writeSettings(2, 9);
    Form2 &splash = Forms::Show<Form2>();
    EXPECT_EQ(splash.size(), QSize(443, 237)) << "the picture and 7 twips, under a pixel";
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 4000);
    // Called directly, so the test does not wait the four seconds; the real timer's state and
    // interval are checked just above.
    splash.Timer1_Timer();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<Form2>());
    form1 *main = Forms::IfLoaded<form1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    // Enabled because both answers are on file; an open question would keep it disabled.
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("The Parvane Pro (ver. 6.21)"));
    EXPECT_EQ(gGolferSexCode, 2);
    EXPECT_EQ(main->pnlnumber->text(), QStringLiteral("9"));
}

TEST_F(Startup, TheMainWindowComesBackFromMaximisedInsideTheScreen)
{
    writeSettings(2, 18);
    // Loaded but not shown: the maximised state is already set, while the geometry is still the
    // one to return to. That is why the two geometries can be compared below.
    form1 &main = Forms::Get<form1>();
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    // The size it is un-maximised to, with its title bar and borders, lies in the screen's available area:
    // the status bar stays on the screen.
    const QRect available = main.screen()->availableGeometry();
    EXPECT_EQ(main.normalGeometry(), main.geometry());
    // The expected frame is added because the normal geometry leaves it out; a window that just
    // fits without its frame would have its border or title bar off the screen.
    EXPECT_TRUE(available.contains(main.normalGeometry().marginsAdded(main.ExpectedFrameMargins())))
        << main.normalGeometry().bottom() << " + frame > " << available.bottom();
}

TEST_F(Startup, ExitClosesEveryWindowAndWritesNothing)
{
    // The third argument leaves tips switched on, which the tips window opened below depends on;
    // the helper's default hides them.
    writeSettings(2, 18, 0);
    form1 &main = Forms::Show<form1>();
    main.mnuAGolf_Click();
    EXPECT_TRUE(Forms::IsLoaded<Orvo>());
    main.Timer2_Timer(); // the tips at start-up
    EXPECT_TRUE(Forms::IsLoaded<ToolTips>());
    // Read just before the exit, so that only what the exit itself writes could make a difference.
    const QByteArray settings = fileBytes(QStringLiteral("licence.dat"));
    main.mnuExit_Click();
    Forms::FlushDeleted();
    EXPECT_TRUE(Forms::AllLoaded().empty());
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), settings);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Startup, ExitWithAFirstStartQuestionOpenEndsItAndWritesNothing)
{
    struct Case {
        const char *label;
        bool settingsOnFile;
        int16_t sex, holes;
    } cases[] = {
        {"the sex question", false, 0, 0},
        {"the holes question alone", true, 2, 0},
    };
    // The order of the cases matters: the first needs a folder with no licence.dat written, and
    // the second leaves one there with sex 2.
    for (const Case &c : cases) {
        if (c.settingsOnFile)
            writeSettings(c.sex, c.holes);
        form1 &main = Forms::Show<form1>();
        ASSERT_TRUE(Forms::IsLoaded<frmsex2>() || Forms::IsLoaded<h9orig>()) << c.label;
        // In the first case this is the empty file created by the load; it has to stay empty, so
        // an unanswered question leaves no half-filled settings.
        const QByteArray settings = fileBytes(QStringLiteral("licence.dat"));
        main.mnuExit_Click();
        Forms::FlushDeleted();
        EXPECT_TRUE(Forms::AllLoaded().empty()) << c.label << ": no question outlives the main window";
        EXPECT_FALSE(Forms::IsLoaded<h9orig>()) << c.label;
        EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), settings) << c.label;
        EXPECT_EQ(boxes.Count(), 0) << c.label;
        Forms::SetMain(nullptr);
        // Brings the program-wide state back to that of a fresh process. The data folder is set
        // after the reset, so that the next pass works in this test's folder again.
        ResetAppState();
        gDataFolder = dir.path();
    }
}

TEST_F(Startup, HolesTypeNotYetGivenIsAskedAtTheNextStart)
{
    // The program ended between the two questions: the sex is on file, the holes type is not.
    writeSettings(2, 0);
    writeRounds(3);
    Form2 &splash = Forms::Show<Form2>();
    splash.Timer1_Timer();
    Forms::FlushDeleted();
    form1 *main = Forms::IfLoaded<form1>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(Forms::IsLoaded<frmsex2>()) << "the sex is known";
    h9orig *holes = Forms::IfLoaded<h9orig>();
    ASSERT_NE(holes, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(holes)) << "the holes question is in front";
    EXPECT_TRUE(holes->isVisible());
    EXPECT_FALSE(main->isEnabled()) << "the main window waits for the answer";
    EXPECT_EQ(gGolferSexCode, 2);
    // The missing holes type shows as 0 until it is given.
    EXPECT_EQ(main->pnlnumber->text(), QStringLiteral("0"));

    QTest::mouseClick(holes->cmd18, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<h9orig>());
    // The answer fills in only the last field. The second field keeps the 1 that the settings
    // helper stored to hide tips, and the sex stays 2.
    EXPECT_EQ(fileBytes(QStringLiteral("licence.dat")), hex("0000 0100 0200 0000 00000000 1200"));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->pnlnumber->text(), QStringLiteral("18"));
    EXPECT_EQ(gHolesMode, 18);
    main->mnuExit_Click();
    Forms::FlushDeleted();

    // The start after it asks nothing and computes the owner's index.
    ResetAppState();
    // Same folder, cleared globals: the second start can know the answers only from licence.dat.
    gDataFolder = dir.path();
    form1 &again = Forms::Show<form1>();
    EXPECT_FALSE(Forms::IsLoaded<frmsex2>());
    EXPECT_FALSE(Forms::IsLoaded<h9orig>());
    // The three rounds were on file at the first start too; the index had to wait for the holes
    // type.
    EXPECT_EQ(gHandicapIndex.toDouble(), 36.4) << "the starting value for a man with fewer than 5 rounds";
    EXPECT_EQ(again.pnlnumber->text(), QStringLiteral("18"));
    EXPECT_TRUE(again.isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Startup, TheClockTicksWithTheMinute)
{
    writeSettings(2, 18);
    form1 &main = Forms::Get<form1>();
    EXPECT_EQ(main.Panel3D2->text(), QStringLiteral("10:15 am"));
    EXPECT_TRUE(main.Timer1->isActive());
    // The fixture's clock stands at 10:15:30, which leaves 60000 - 30000 ms.
    EXPECT_EQ(main.Timer1->interval(), 30000) << "the next tick at 10:16:00";
    Clock::SetFixed(QDateTime(QDate(2026, 12, 12), QTime(22, 16, 0, 5)));
    main.Timer1_Timer();
    EXPECT_EQ(main.Panel3D2->text(), QStringLiteral("10:16 pm"));
    // The tick came 5 ms late, and the next wait is shorter by as much: 60000 - 5. A constant
    // interval would let such delays add up.
    EXPECT_EQ(main.Timer1->interval(), 59995);
}

} // namespace
