// The golfers window with its two questions: adding a golfer (the bytes of Golfer.dat, the name order,
// the limit of eight), deleting one with his files, and the switch to another golfer's files.
#include "golfers_courses/frmgolfer.h"
#include "golfers_courses/frmsex.h"
#include "golfers_courses/h9or18.h"
#include "handicap/handicap_display.h"
#include "model/app_state.h"
#include "model/records.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"
#include "support/shots.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {
// Builds a record with handicap enabled. The defaults are a man (2) playing 18 holes with no
// entered index, so a test names only what differs.
GolferRecord Golfer(const char *name, int number, int sex = 2, int holes = 18, float index = 0)
{
    GolferRecord g;
    g.Name.set(QString::fromLatin1(name));
    g.Number = static_cast<int16_t>(number);
    g.HandicapEnabled = 1;
    g.SexCode = TaggedValue::Integer(static_cast<int16_t>(sex));
    g.HolesMode = static_cast<int16_t>(holes);
    g.EnteredIndex = index;
    return g;
}

QByteArray Bytes(const GolferRecord &g)
{
    // Starts from zeros, so bytes that Encode leaves alone compare equal to zero bytes in the
    // file.
    QByteArray slot(kGolferRecordLength, '\0');
    Encode(g, std::span<uint8_t>(reinterpret_cast<uint8_t *>(slot.data()), static_cast<size_t>(slot.size())));
    return slot;
}

// Clicks an option button on its round indicator.
void ClickOption(frmgolfer &window, int i)
{
    // The option is looked up afresh for each click, because adding or deleting a golfer can
    // rebuild the list and leave an old pointer dangling.
    QRadioButton *option = window.optbutton[i];
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Gives each test an empty folder and fresh globals with the owner in use. The golfers code works
// through those globals, so the fixture resets them both before and after a test.
class GolferWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, as the lines below set globals that a reset would clear.
        ResetAppState();
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
        gOwnerName = QStringLiteral("Pat Owner");
        gOwnerSettings[1].SexCode = 2;
        gOwnerSettings[1].HolesMode = 18;
        // The file stems decide who is in use, so this makes it the owner.
        SetFileStems(OwnerStems());
        // With 1 as the last number, the first golfer added gets 2.
        gLastGolferNumber = 1;
    }
    void TearDown() override
    {
        // The questions go before the window that opened them. The plus turns each lambda into a
        // plain function pointer; without it the three would have different types and could not
        // share one list.
        for (auto unload :
             {+[] { Forms::Unload<h9or18>(); }, +[] { Forms::Unload<frmsex>(); }, +[] { Forms::Unload<frmgolfer>(); }})
            unload();
        // Windows waiting for deletion are destroyed while the globals still hold the test's
        // values.
        Forms::FlushDeleted();
        ResetAppState();
    }
    // Golfers on file and in memory, in this order.
    void OnFile(const std::vector<GolferRecord> &golfers)
    {
        QByteArray bytes;
        gGolferCount = 0;
        for (const auto &g : golfers) {
            bytes += Bytes(g);
            gGolferCount = static_cast<int16_t>(gGolferCount + 1);
            // The count is raised before the store, so golfers fill slots 1 and up, matching their
            // option buttons.
            gGolfers[gGolferCount] = g;
            // Keeps the highest number rather than the last one, so the order of the list does not
            // matter and the value never drops below its start.
            gLastGolferNumber = std::max<int32_t>(gLastGolferNumber, g.Number);
        }
        WriteFile(QStringLiteral("Golfer.dat"), bytes);
    }
    void WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(QDir(dir.path()).filePath(name));
        // A failed assertion ends only this helper; the calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString &name)
    {
        QFile f(QDir(dir.path()).filePath(name));
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    bool Exists(const QString &name) { return QFile::exists(QDir(dir.path()).filePath(name)); }
    // Adds a golfer through the name box and the two questions.
    void Add(const QString &name, bool male, bool eighteen)
    {
        // Follows the whole dialogue: Return in the name box opens the sex question, whose answer
        // opens the holes question, whose answer completes the golfer.
        PrepareGolfersWindowToAdd().Show();
        frmgolfer &window = Forms::Get<frmgolfer>();
        window.Text1->setText(name);
        QTest::keyClick(window.Text1, Qt::Key_Return);
        // A blank name or a full list opens no question, so there is nothing more to click and the
        // test checks the outcome itself.
        if (!Forms::IsLoaded<frmsex>())
            return;
        QTest::mouseClick(male ? Forms::Get<frmsex>().cmdmale : Forms::Get<frmsex>().cmdfemale, Qt::LeftButton);
        ASSERT_TRUE(Forms::IsLoaded<h9or18>());
        QTest::mouseClick(eighteen ? Forms::Get<h9or18>().cmd18 : Forms::Get<h9or18>().cmd9, Qt::LeftButton);
        Forms::FlushDeleted();
    }
    // Each test has its own folder, deleted with the fixture after TearDown has closed the
    // windows.
    QTemporaryDir dir;
};
} // namespace

TEST_F(GolferWindowTest, FirstGolferAddedWritesHisRecord)
{
    // The file exists but is empty, so the new record must be its whole content.
    WriteFile(QStringLiteral("Golfer.dat"), {});
    Add(QStringLiteral("  Bob "), true, true);
    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
    EXPECT_FALSE(Forms::IsLoaded<h9or18>());
    // The blanks round the typed name are dropped before it is padded to 25 characters.
    QByteArray expected = QByteArray("Bob") + QByteArray(22, ' ');
    // Numbers are stored low byte first: 0200 right after the name is golfer number 2, and 1200 is
    // hex 12, that is 18 holes. With the name and the closing zeros the record is 51 bytes long.
    expected += QByteArray::fromHex("0200"
                                    "0000"
                                    "02000200"
                                    "1200"
                                    "00000000") +
                QByteArray(12, '\0');
    EXPECT_EQ(ReadFile(QStringLiteral("Golfer.dat")).toHex(), expected.toHex());
    EXPECT_EQ(gLastGolferNumber, 2);
    // Adding a golfer does not switch to him; the owner, 0, stays in use.
    EXPECT_EQ(gCurrentGolfer, 0);
}

TEST_F(GolferWindowTest, TheSexAnswerMarksTheNewGolfersLabelAndEmptiesTheNameBox)
{
    OnFile({Golfer("Al", 2)});
    PrepareGolfersWindowToAdd().Show();
    frmgolfer &window = Forms::Get<frmgolfer>();
    window.Text1->setText(QStringLiteral("Bo"));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    // The owner, Al and Bo: the new label exists before either question is answered.
    ASSERT_EQ(window.pnlsex.size(), 3);
    EXPECT_EQ(window.pnlsex[2]->text(), QString()) << "not asked yet";
    QTest::mouseClick(Forms::Get<frmsex>().cmdmale, Qt::LeftButton);
    // Just the letter, because the number of holes is still unknown.
    EXPECT_EQ(window.pnlsex[2]->text(), QStringLiteral("M"));
    EXPECT_EQ(window.pnlsex[1]->text(), QStringLiteral("M- 18")) << "the others keep theirs";
    EXPECT_EQ(window.Text1->text(), QString());
    ASSERT_TRUE(Forms::IsLoaded<h9or18>());
    QTest::mouseClick(Forms::Get<h9or18>().cmd18, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
}

TEST_F(GolferWindowTest, AddSortsByNameAndKeepsTheGolferInUse)
{
    // ANN is stored ahead of ann on purpose, so the sort has to move golfers already on file as
    // well as the new one.
    OnFile({Golfer("ANN", 3), Golfer("ann", 2), Golfer("Zed", 4)});
    SetFileStems(GolferStemsByNumber(4)); // Zed is in use
    gCurrentGolfer = 3;
    Add(QStringLiteral("Abe"), false, false);
    std::vector<int> numbers;
    const QByteArray file = ReadFile(QStringLiteral("Golfer.dat"));
    ASSERT_EQ(file.size(), 4 * kGolferRecordLength);
    for (int i = 0; i < 4; ++i)
        numbers.push_back(static_cast<uint8_t>(file[i * kGolferRecordLength + 25]));
    // Abe got 5, one above the highest number, and sorts first. The equal names come out as 2,
    // then 3.
    EXPECT_EQ(numbers, (std::vector<int>{5, 2, 3, 4}));
    EXPECT_EQ(gGolfers[1].SexCode.toInt(), 3);
    EXPECT_EQ(gGolfers[1].HolesMode, 9);
    // The index has to follow the golfer: Zed moves from 3 to 4 when Abe is put in front. An index
    // left at 3 would point at ANN.
    EXPECT_EQ(gCurrentGolfer, 4); // still Zed, now fourth
}

TEST_F(GolferWindowTest, NewGolferNumberSkipsFilesLeftOnDiskAndBlankNamesAddNothing)
{
    OnFile({Golfer("Al", 2)});
    // A lookup by exact spelling would miss this file where the file system tells capitals apart,
    // and the new golfer would inherit someone else's rounds.
    WriteFile(QStringLiteral("R3.DAT"), QByteArray(991, '\1')); // left behind, spelled in capitals
    Add(QStringLiteral("   "), true, true);
    EXPECT_TRUE(Forms::IsLoaded<frmgolfer>()); // nothing happened
    EXPECT_FALSE(Forms::IsLoaded<frmsex>());
    EXPECT_EQ(gGolferCount, 1);
    // The blank name left the window open, so it is closed before the next attempt.
    Forms::Unload<frmgolfer>();
    Forms::FlushDeleted();

    Add(QStringLiteral("Cy"), true, true);
    EXPECT_EQ(gGolferCount, 2);
    // The last number is 2 and 3 is taken by the file left behind, so Cy gets 4.
    EXPECT_EQ(gGolfers[2].Number, 4);
}

TEST_F(GolferWindowTest, NinthGolferIsRefused)
{
    std::vector<GolferRecord> eight;
    // Golfers A to H with numbers 2 to 9, filling the list.
    for (int i = 0; i < 8; ++i)
        eight.push_back(Golfer(QByteArray(1, char('A' + i)).constData(), i + 2));
    OnFile(eight);
    const QByteArray before = ReadFile(QStringLiteral("Golfer.dat"));
    MsgBoxScript boxes;
    // The answer is set before the click that raises the message, since the box is answered while
    // that click is still being handled.
    boxes.Answer(MsgAnswer::Ok);
    Add(QStringLiteral("Ivy"), true, true);
    ASSERT_EQ(boxes.Count(), 1);
    // The nine include the owner, so eight golfers on file are already the limit.
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Only 9 Golfers allowed."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Add a Golfer"));
    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
    EXPECT_EQ(gGolferCount, 8);
    // Comparing the bytes shows that a refusal does not rewrite the file in another form.
    EXPECT_EQ(ReadFile(QStringLiteral("Golfer.dat")), before);
}

TEST_F(GolferWindowTest, FifthGolferClosesTheWindowAtTheSexQuestion)
{
    OnFile({Golfer("A", 2), Golfer("B", 3), Golfer("C", 4), Golfer("D", 5)});
    PrepareGolfersWindowToAdd().Show();
    frmgolfer &window = Forms::Get<frmgolfer>();
    window.Text1->setText(QStringLiteral("E"));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    QTest::mouseClick(Forms::Get<frmsex>().cmdmale, Qt::LeftButton);
    // With five golfers the window is gone as soon as the sex is answered, while the holes
    // question stays open.
    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
    ASSERT_TRUE(Forms::IsLoaded<h9or18>());
    QTest::mouseClick(Forms::Get<h9or18>().cmd18, Qt::LeftButton);
    // The golfer is still saved, so the last step must not rely on the golfers window being
    // loaded.
    EXPECT_EQ(ReadFile(QStringLiteral("Golfer.dat")).size(), 5 * kGolferRecordLength);
    // This fixture creates no main window, so none at all is accepted as well as an enabled one.
    EXPECT_TRUE(Forms::MainEnabled() || Forms::Main() == nullptr);
}

TEST_F(GolferWindowTest, DeleteRemovesTheGolferAndHisFiles)
{
    OnFile({Golfer("Al", 2), Golfer("Bea", 3, 3, 9), Golfer("Cy", 4)});
    // Al must be in use for the second deletion below to be refused.
    SetFileStems(GolferStemsByNumber(2));          // Al is in use
    for (const char *name : {"r3.dat", "ra3.dat"}) // his hole-note file never existed
        WriteFile(QLatin1String(name), "x");
    PrepareGolfersWindowToSelect().Show();
    frmgolfer &window = Forms::Get<frmgolfer>();
    // The window opens with the golfer in use selected, found through his file stems.
    EXPECT_TRUE(window.optbutton[1]->isChecked());
    EXPECT_EQ(window.pnlsex[2]->text(), QStringLiteral("F- 9"));
    SaveShot(window, QStringLiteral("parvane-frmgolfer-select"));
    // Measured before the deletion, as the reference for the rebuilt list at the end.
    const int labelDrop = window.pnlsex[1]->y() - window.optbutton[1]->y();
    EXPECT_GT(labelDrop, 0);

    MsgBoxScript boxes;
    // One answer per box in the order they appear: the owner refused, the golfer in use refused,
    // then the question answered No and Yes.
    boxes.Answer({MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::No, MsgAnswer::Yes});
    ClickOption(window, 0);
    QTest::mouseClick(window.Command3D3, Qt::LeftButton); // the owner
    ClickOption(window, 1);
    QTest::mouseClick(window.Command3D3, Qt::LeftButton); // the golfer in use
    ClickOption(window, 2);
    QTest::mouseClick(window.Command3D3, Qt::LeftButton); // No
    EXPECT_EQ(gGolferCount, 3);
    // The option needs no new click, because answering No leaves Bea selected.
    QTest::mouseClick(window.Command3D3, Qt::LeftButton); // Yes
    ASSERT_EQ(boxes.Count(), 4);
    EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("Delete a Golfer"));
    EXPECT_EQ(boxes.Calls()[1].text, QStringLiteral("Cannot Delete - Program is using this Golfer."));
    EXPECT_EQ(boxes.Calls()[2].text, QStringLiteral("DELETE This Golfer and all his/her Records?"));
    EXPECT_EQ(boxes.Calls()[2].title, QStringLiteral("Delete"));

    // Al and Cy remain, and Cy's record moves up into Bea's place without a gap.
    EXPECT_EQ(ReadFile(QStringLiteral("Golfer.dat")), Bytes(gGolfers[1]) + Bytes(gGolfers[2]));
    // Cy moves to slot 2 but keeps number 4, since his files are named after it.
    EXPECT_EQ(gGolfers[2].Number, 4);
    EXPECT_FALSE(Exists(QStringLiteral("r3.dat")));
    EXPECT_FALSE(Exists(QStringLiteral("ra3.dat")));
    // This file was missing from the start, which must not stop the deletion of the others.
    EXPECT_FALSE(Exists(QStringLiteral("n3.dat")));
    EXPECT_FALSE(Exists(QStringLiteral("gox1.dat")));
    // The owner and two golfers. The buttons are looked up again through the window, as the list
    // has changed.
    ASSERT_EQ(window.optbutton.size(), 3);
    EXPECT_TRUE(window.optbutton[1]->isChecked()); // the golfer in use again
    EXPECT_EQ(gCurrentGolfer, 1);
    EXPECT_TRUE(Forms::IsLoaded<frmgolfer>());
    for (int i = 1; i <= 2; ++i) // the rebuilt labels still line up with their names (to a pixel's rounding)
        EXPECT_NEAR(window.pnlsex[i]->y() - window.optbutton[i]->y(), labelDrop, 1) << i;
}

TEST_F(GolferWindowTest, CancelPointsBackAtTheGolferInUse)
{
    OnFile({Golfer("Al", 2), Golfer("Bea", 3)});
    // Number 3 is Bea, who sits at index 2.
    SetFileStems(GolferStemsByNumber(3));
    PrepareGolfersWindowToSelect().Show();
    frmgolfer &window = Forms::Get<frmgolfer>();
    ClickOption(window, 1);
    // A click moves the index at once, before anything is applied, so it may differ from the
    // golfer whose files are open.
    EXPECT_EQ(gCurrentGolfer, 1);
    QTest::mouseClick(window.Command3D2, Qt::LeftButton);
    // Cancel has to undo that move. Otherwise the index would name Al while Bea's files stay open.
    EXPECT_EQ(gCurrentGolfer, 2);
    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
}

namespace {
// Records what the switch tells the windows, in order.
class RecordingWindows {
public:
    // Subscribes to the events a switch sends and turns each into a short text, so that their
    // order can be compared as one list.
    RecordingWindows()
    {
        AppEvents &e = AppEvents::instance();
        // The handlers below copy this lambda. Capturing it by reference would leave them with a
        // dangling one once the constructor returns. It holds the object's address, so a recorder
        // must stay where it was built.
        auto step = [this](const QString &s) { steps.push_back(s); };
        // The connections have no receiver object that would end them, so their handles are kept
        // for the destructor.
        m_connections = {
            QObject::connect(&e, &AppEvents::indexLabelTextChanged,
                             [=](const QString &t) { step(QStringLiteral("index:") + t); }),
            QObject::connect(
                &e, &AppEvents::indexLabelColourChanged,
                [=](uint32_t c) { step(c == kHandicapBlack ? QStringLiteral("black") : QStringLiteral("colour")); }),
            QObject::connect(&e, &AppEvents::golferChanged,
                             [=](const QString &n) { step(QStringLiteral("golfer:") + n); }),
            QObject::connect(&e, &AppEvents::holesModeChanged,
                             [=](int h) { step(QStringLiteral("holes:") + QString::number(h)); }),
            QObject::connect(
                &e, &AppEvents::handicapFeaturesChanged,
                [=](bool on) { step(on ? QStringLiteral("menus and labels") : QStringLiteral("no handicap")); }),
            QObject::connect(&e, &AppEvents::indexRecomputed,
                             [=](int h) { step(QStringLiteral("index%1:%2").arg(h).arg(gRoundCount)); }),
            QObject::connect(&e, &AppEvents::golferDataReloaded, [=] { step(QStringLiteral("reloaded")); }),
        };
    }
    ~RecordingWindows()
    {
        // The event source outlives the recorder; a connection left behind would write into a
        // destroyed list.
        for (const QMetaObject::Connection &c : m_connections)
            QObject::disconnect(c);
    }
    std::vector<QString> steps;

private:
    std::vector<QMetaObject::Connection> m_connections;
};
} // namespace

TEST_F(GolferWindowTest, SwitchOpensTheGolfersOwnFiles)
{
    // Bea stands first but has number 7, and her sex, holes and index all differ from the owner's,
    // so a value not taken over would show.
    OnFile({Golfer("Bea", 7, 3, 9, -1.5f), Golfer("Al", 2)});
    RoundRecord round;
    round.Id = 5;
    // One round takes 991 bytes, so the two copies written below make a file of two rounds.
    QByteArray slot(991, '\0');
    Encode(round, std::span<uint8_t>(reinterpret_cast<uint8_t *>(slot.data()), 991));
    // Spelled with a capital although the stem is r7, so the switch has to find the existing file
    // whatever its case.
    WriteFile(QStringLiteral("R7.dat"), slot + slot);
    RecordingWindows windows;
    const GolferSwitchResult result = SwitchGolfer(1, gGolfers[1].Name.str());
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(gRoundFileBase.toString(), QStringLiteral("r7"));
    EXPECT_EQ(gNoteFileBase.toString(), QStringLiteral("n7"));
    EXPECT_EQ(gRangeFileBase, QStringLiteral("ra7"));
    // The note and range files were not there before; the switch creates them.
    EXPECT_TRUE(Exists(QStringLiteral("n7.dat")));
    EXPECT_TRUE(Exists(QStringLiteral("ra7.dat")));
    // Where case is ignored, both names match the same file, so existence alone proves nothing.
    // The listing tells whether there really are two files, which would mean an empty one was made
    // beside hers.
    EXPECT_FALSE(Exists(QStringLiteral("r7.dat")) && Exists(QStringLiteral("R7.dat")) &&
                 QDir(dir.path()).entryList({QStringLiteral("r7.dat")}).size() > 1);
    EXPECT_EQ(gRoundCount, 2);
    // Taken from the rounds in the file, both of which have Id 5.
    EXPECT_EQ(gLastRoundId, 5);
    EXPECT_EQ(gGolferSexCode, 3);
    EXPECT_EQ(gHolesMode, 9);
    EXPECT_FLOAT_EQ(gEnteredIndex, -1.5f);
    EXPECT_EQ(gHandicapEnabled, 1);
    // Each computation shows its own index text (none yet with two rounds).
    const std::vector<QString> expected = {
        QStringLiteral("index:"),   QStringLiteral("golfer:Bea                      "),
        QStringLiteral("holes:9"),  QStringLiteral("menus and labels"),
        QStringLiteral("index:"),   QStringLiteral("index9:2"),
        QStringLiteral("black"),    QStringLiteral("index:"),
        QStringLiteral("index9:2"), QStringLiteral("reloaded")};
    // The index is computed twice, and both times it already sees two rounds, so they are loaded
    // before the first computation. The reload comes last, when all the golfer's values are in
    // place.
    EXPECT_EQ(windows.steps, expected);
    EXPECT_EQ(GolferInUseIndex(), 1);

    // Back to the owner, who has no rounds: his files are created, the index is computed once.
    RecordingWindows ownerWindows;
    // The first recorder is still connected and also hears this switch, which is why its list was
    // compared beforehand.
    ASSERT_TRUE(SwitchGolfer(0, gOwnerName).ok);
    EXPECT_EQ(gRoundFileBase.toString(), QStringLiteral("round"));
    // Without any rounds the last id is 1, not a value kept from Bea.
    EXPECT_EQ(gLastRoundId, 1);
    EXPECT_TRUE(Exists(QStringLiteral("round.dat")));
    // 18 is the owner's holes setting and 0 his number of rounds.
    EXPECT_EQ(std::count(ownerWindows.steps.begin(), ownerWindows.steps.end(), QStringLiteral("index18:0")), 1);
    EXPECT_EQ(GolferInUseIndex(), 0);
}

TEST_F(GolferWindowTest, SwitchStopsAtAFileThatCannotBeRead)
{
    OnFile({Golfer("Bea", 7)});
    // The size is an exact multiple of the 991-byte round, so the number of rounds is what stops
    // the reading, not a broken last record.
    WriteFile(QStringLiteral("r7.dat"), QByteArray(991 * 32767, '\0')); // more rounds than a list can hold
    RecordingWindows windows;
    const GolferSwitchResult result = SwitchGolfer(1, gGolfers[1].Name.str());
    EXPECT_FALSE(result.ok);
    // The result names the file, so the caller can tell the user which one failed.
    EXPECT_EQ(result.unreadableFile, QStringLiteral("r7.dat"));
    // Without this event the windows are not told to show data that was only partly loaded.
    EXPECT_EQ(std::count(windows.steps.begin(), windows.steps.end(), QStringLiteral("reloaded")), 0);
}

TEST_F(GolferWindowTest, DoubleClickAppliesTheGolfer)
{
    OnFile({Golfer("Al", 2), Golfer("Bea", 7, 3, 9)});
    frmgolfer &window = PrepareGolfersWindowToSelect();
    window.Show();
    QRadioButton *bea = window.optbutton[2];
    // The double click does the work of selecting and pressing the apply button.
    QTest::mouseDClick(bea, Qt::LeftButton, {}, QPoint(8, bea->height() / 2));
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmgolfer>());
    EXPECT_EQ(gRoundFileBase.toString(), QStringLiteral("r7"));
    EXPECT_EQ(gRangeFileBase, QStringLiteral("ra7"));
    EXPECT_EQ(gHolesMode, 9);
    // The index is the position, 2, while the file stems use the number, 7.
    EXPECT_EQ(GolferInUseIndex(), 2);
}

TEST_F(GolferWindowTest, AddModeAndQuestionsAsTheUserSeesThem)
{
    OnFile({Golfer("Al", 2), Golfer("Bea", 3, 3, 9)});
    frmgolfer &window = PrepareGolfersWindowToAdd();
    window.Show();
    EXPECT_EQ(window.Caption(), QStringLiteral("Add a Golfer"));
    EXPECT_FALSE(window.cmdapply->isVisible());
    EXPECT_FALSE(window.optbutton[1]->isEnabled());
    // The whole list starts lower than when selecting, 1230 twips instead of 30.
    EXPECT_EQ(window.optbutton[0]->y(), TwipsToPixels(1230));
    EXPECT_EQ(window.optbutton[2]->y(), TwipsToPixels(1230 + 800)); // 400 twips apart
    // The prompt's first letter stands clear of the sunken frame drawn round it: the two pixel columns inside
    // the frame's left line show only the label's background.
    ASSERT_TRUE(window.pnl5->isVisible());
    // Rendered to a picture because the gap between text and frame can be seen only in the pixels.
    const QImage picture = window.grab().toImage();
    const QRect prompt = window.pnl5->geometry();
    // Sampled near the right edge at half height, inside the frame and away from the start of the
    // text.
    const QRgb background = picture.pixel(prompt.right() - 2, prompt.center().y());
    for (int y = prompt.top(); y <= prompt.bottom(); ++y)
        for (int x : {prompt.left(), prompt.left() + 1})
            EXPECT_EQ(picture.pixel(x, y), background) << "text at " << x << "," << y;
    SaveShot(window, QStringLiteral("parvane-frmgolfer-add-prompt"));
    window.Text1->setText(QStringLiteral("Cy"));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    // The owner, two golfers and Cy, who is listed as soon as the name is entered and before the
    // questions are answered.
    EXPECT_EQ(window.optbutton.size(), 4);
    EXPECT_EQ(window.optbutton[3]->text(), QStringLiteral("Cy"));
    // A pixel of difference is allowed because twips are rounded to pixels for each control
    // separately.
    EXPECT_NEAR(window.pnlsex[3]->y() - window.optbutton[3]->y(), window.pnlsex[1]->y() - window.optbutton[1]->y(), 1)
        << "the new golfer's label lines up with his name as the others do";
    // Blocks a second name while this golfer is still incomplete.
    EXPECT_FALSE(window.isEnabled()); // while the question is open
    SaveShot(window, QStringLiteral("parvane-frmgolfer-add"));
    SaveShot(Forms::Get<frmsex>(), QStringLiteral("parvane-frmsex"));
    QTest::mouseClick(Forms::Get<frmsex>().cmdfemale, Qt::LeftButton);
    // The label changes although the window is disabled, so the first answer shows while the
    // second question is open.
    EXPECT_EQ(window.pnlsex[3]->text(), QStringLiteral("F"));
    SaveShot(Forms::Get<h9or18>(), QStringLiteral("parvane-h9or18"));
    QTest::mouseClick(Forms::Get<h9or18>().cmd9, Qt::LeftButton);
    // Cy sorts after Al and Bea, so his record is in slot 3, where his option was.
    EXPECT_EQ(gGolfers[3].HolesMode, 9);
    EXPECT_EQ(gGolfers[3].SexCode.toInt(), 3);
}
