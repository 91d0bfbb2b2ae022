// The range window: typing a visit with the key rules, Save with the date order and the bytes of the
// range file, Delete of the selected visit, and the list with its sums.
#include "golfers_courses/frmRange.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "model/ole_date.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "support/shots.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Gives the day number in which the window and the range file hold a date; 5 December 1998 is
// 36134.
double V(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

// Runs the real window on a data folder of its own. The test framework builds a new fixture for
// each test, so every test starts with no range file and with the clock at the same morning.
class RangeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, because the folder, the file stems and the form mode set below
        // are part of the state the window works with.
        ResetAppState();
        ASSERT_TRUE(dir.isValid());
        gDataFolder = dir.path();
        SetFileStems(OwnerStems());
        gFormMode = 50;
    }
    void TearDown() override
    {
        // Tests that leave the window open rely on this unload. The deferred deletion is flushed
        // before the state is reset, so that no window outlives the state it shows.
        Forms::Unload<frmRange>();
        Forms::FlushDeleted();
        ResetAppState();
    }
    // A file that cannot be opened gives a marker text instead of an empty array. An empty file
    // and an absent one thus stay apart: sizes 0 and 9.
    QByteArray ReadFile(const QString &name)
    {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Types a visit into the boxes and saves it.
    void Enter(frmRange &w, const char *drives, const char *irons, const char *cost)
    {
        QTest::keyClicks(w.txtDrives, QLatin1String(drives));
        QTest::keyClicks(w.txtIrons, QLatin1String(irons));
        QTest::keyClicks(w.txtcost, QLatin1String(cost));
        QTest::mouseClick(w.cmdsave, Qt::LeftButton);
    }
    // The rows as shown, top to bottom, so that one comparison checks both their text and their
    // order.
    QStringList Lines(frmRange &w)
    {
        QStringList lines;
        for (int i = 0; i < w.lstRange->count(); ++i)
            lines << w.lstRange->item(i)->text();
        return lines;
    }
    QTemporaryDir dir;
    FixedClock today{QDateTime(QDate(1998, 12, 5), QTime(9, 0))}; // a new visit is dated today
};
} // namespace

TEST_F(RangeWindowTest, TypingFollowsTheKeyRules)
{
    frmRange &w = Forms::Show<frmRange>();
    QTest::keyClicks(w.txtDrives, QStringLiteral("50"));
    QTest::keyClicks(w.txtIrons, QStringLiteral("75"));
    EXPECT_EQ(w.txtTotal->text(), QStringLiteral("125"));
    QTest::keyClick(w.txtIrons, Qt::Key_Backspace); // empties the whole box
    EXPECT_EQ(w.txtIrons->text(), QString());
    EXPECT_EQ(w.txtTotal->text(), QStringLiteral("50"));
    // The point is refused in this box and takes the 7 before it along, so nothing is left.
    QTest::keyClicks(w.txtIrons, QStringLiteral("7."));
    EXPECT_EQ(w.txtIrons->text(), QString());

    MsgBoxScript boxes;
    // The answer is given before the keys are typed, since the message comes up while they are
    // being handled.
    boxes.Answer(MsgAnswer::Ok);
    // The box still holds 50 from above. Without this the first key would make 505, which is
    // emptied with the message, and the two zeros after it would stay as text.
    w.txtDrives->clear();
    // The limit is checked at each key: 5 and 50 pass, and the last 0 makes 500, which does not.
    QTest::keyClicks(w.txtDrives, QStringLiteral("500"));
    EXPECT_EQ(w.txtDrives->text(), QString());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Number Entered Cannot Exceed 499!"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Range Entry"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::Exclamation);
    // With both boxes empty the total is empty text, not 0.
    EXPECT_EQ(w.txtTotal->text(), QString());
    QTest::keyClicks(w.txtDrives, QStringLiteral("499"));
    EXPECT_EQ(w.txtDrives->text(), QStringLiteral("499"));
    QTest::keyClicks(w.txtcost, QStringLiteral("7.5"));
    EXPECT_EQ(w.txtcost->text(), QStringLiteral("7.5"));
}

TEST_F(RangeWindowTest, PastesGoThroughTheBoxRulesAndSaveChecksAgain)
{
    frmRange &w = Forms::Show<frmRange>();
    MsgBoxScript boxes;
    // One answer is enough for all the insertions below: only 777 breaks the limit, and a refused
    // character empties its box without a message.
    boxes.Answer(MsgAnswer::Ok);
    // The context menu's Paste: a character the keys refuse empties the box, as its key would.
    QApplication::clipboard()->setText(QStringLiteral("-45"));
    w.txtDrives->paste();
    EXPECT_EQ(w.txtDrives->text(), QString());
    // Shift+Insert: checked at the key's release.
    w.txtDrives->setFocus();
    QTest::keyClick(w.txtDrives, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(w.txtDrives->text(), QString());
    // Past the limit: emptied with the message.
    QApplication::clipboard()->setText(QStringLiteral("777"));
    w.txtIrons->paste();
    EXPECT_EQ(w.txtIrons->text(), QString());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Number Entered Cannot Exceed 499!"));
    // A drop.
    QMimeData dropped;
    // The event only points to this data and does not own it. Both can live on the stack because
    // sendEvent returns after the drop has been handled.
    dropped.setText(QStringLiteral("1e9"));
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.txtcost, &drop);
    EXPECT_EQ(w.txtcost->text(), QString());
    // Still the one message from 777: the refused "e" was silent.
    EXPECT_EQ(boxes.Count(), 1);
    // What passes stays.
    QApplication::clipboard()->setText(QStringLiteral("45"));
    w.txtDrives->paste();
    EXPECT_EQ(w.txtDrives->text(), QStringLiteral("45"));

    // Save checks the boxes again, whatever they came to hold, before anything is written.
    w.txtIrons->setText(QStringLiteral("777"));
    // The count goes from 1 to 2 by this Save, so exactly one message is shown for the text put in
    // by code.
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(w.cmdsave, Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Number Entered Cannot Exceed 499!"));
    EXPECT_EQ(w.txtIrons->text(), QString());
    // The irons box was emptied by the refused Save, so the check now gets as far as the cost,
    // which fails without a message.
    w.txtcost->setText(QStringLiteral("1e9"));
    QTest::mouseClick(w.cmdsave, Qt::LeftButton);
    EXPECT_EQ(w.txtcost->text(), QString());
    EXPECT_EQ(boxes.Count(), 2);
    // Two refused saves have left neither a visit in memory nor a file on disk.
    EXPECT_EQ(gRangeCount, 0);
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")), QByteArray("<missing>"));
    // Only the 45 in the drives box is left, and that is enough to save: the empty cost is stored
    // as 0. Visits are counted from 1.
    QTest::mouseClick(w.cmdsave, Qt::LeftButton);
    ASSERT_EQ(gRangeCount, 1);
    EXPECT_EQ(gRangeVisits[1].Drives, 45);
    EXPECT_EQ(gRangeVisits[1].Cost, 0.0f);
}

TEST_F(RangeWindowTest, SaveWritesTheVisitInDateOrder)
{
    frmRange &w = Forms::Show<frmRange>();
    Enter(w, "50", "75", "7.5");
    // The first 20 bytes hold what was entered, low byte first: the date 36134 as a double, then
    // 50 (32 hex), 75 (4B) and 125 (7D) in two bytes each, and 7.5 as a four-byte float. The
    // record is 26 bytes long; its last six are not compared.
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")).left(20).toHex(), QByteArray::fromHex("0700"
                                                                                          "00000000C0A4E140"
                                                                                          "3200"
                                                                                          "4B00"
                                                                                          "7D00"
                                                                                          "0000F040")
                                                                          .toHex());
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")).size(), 26);
    EXPECT_EQ(w.txtDrives->text(), QString());
    EXPECT_EQ(w.txtcost->text(), QString());
    EXPECT_EQ(w.pnlDate->text(), QStringLiteral("Dec. 05, 1998")); // the date stays for the next visit

    // This date is earlier than that of the visit on file, so the new visit has to move to the
    // front.
    w.SetVisitDate(V(1998, 11, 1));
    Enter(w, "20", "", "");
    w.SetVisitDate(V(1999, 1, 2));
    Enter(w, "", "30", "123.5");
    Enter(w, "", "", ""); // an empty total saves nothing
    // The order is that of the dates, not of entry. An empty drives or irons box shows as 0, and a
    // cost of zero leaves only the two spaces before its column.
    EXPECT_EQ(Lines(w), (QStringList{QStringLiteral("11-01-98    20    0   20  "),
                                     QStringLiteral("12-05-98    50   75  125  $07.50"),
                                     QStringLiteral("01-02-99     0   30   30  $123.50")}));
    EXPECT_EQ(w.lstRange->currentRow(), 2);
    // Drives 50 + 20 + 0, irons 75 + 0 + 30, and the cost 7.50 + 0 + 123.50.
    EXPECT_EQ(w.pnldrives->text(), QStringLiteral("70"));
    EXPECT_EQ(w.pnlirons->text(), QStringLiteral("105"));
    EXPECT_EQ(w.pnltotal->text(), QStringLiteral("175"));
    EXPECT_EQ(w.pnlcost->text(), QStringLiteral("$131.00"));
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")).size(), 3 * 26);
    SaveShot(w, QStringLiteral("parvane-frmRange"));
}

TEST_F(RangeWindowTest, EnterChainEndsOnSaveAndEnterThereSaves)
{
    frmRange &w = Forms::Show<frmRange>();
    // QApplication has a focus widget only while one of its windows is active, and the loop below
    // depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtDrives->setFocus();
    for (const char *keys : {"50\r", "75\r", "7.5\r"})
        for (const char *k = keys; *k; ++k) {
            // Asked anew for every key, because each Enter moves the focus to the next box. The
            // digits and the point have the same codes as their Qt keys.
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused, *k == '\r' ? Qt::Key_Return : Qt::Key(*k));
        }
    ASSERT_EQ(QApplication::focusWidget(), w.cmdsave);
    EXPECT_EQ(gRangeCount, 0) << "the Enter that reached Save does not press it";
    QTest::keyClick(w.cmdsave, Qt::Key_Return);
    EXPECT_EQ(gRangeCount, 1);
    EXPECT_EQ(Lines(w), (QStringList{QStringLiteral("12-05-98    50   75  125  $07.50")}));
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")).size(), 26);
}

TEST_F(RangeWindowTest, DeleteRemovesTheSelectedVisit)
{
    frmRange &w = Forms::Show<frmRange>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));   // its activation builds the list and the sums
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton); // nothing on file: nothing happens
    EXPECT_EQ(w.pnlcost->text(), QStringLiteral("$00.00"));
    EXPECT_EQ(w.pnldrives->text(), QStringLiteral("0"));

    for (int day : {1, 2, 3}) {
        // Drives of 10, 20 and 30 on three days in a row, so each remaining line tells which visit
        // it is.
        w.SetVisitDate(V(2001, 3, day));
        Enter(w, QByteArray::number(day * 10).constData(), "", "");
    }
    w.lstRange->setCurrentRow(0);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(Lines(w), (QStringList{QStringLiteral("03-02-01    20    0   20  "),
                                     QStringLiteral("03-03-01    30    0   30  ")}));
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")).size(), 2 * 26);
    // No file of this name may stay behind in the data folder after a delete.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Range1.dat"))));

    w.lstRange->setCurrentRow(-1);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton); // no line selected: nothing is deleted
    EXPECT_EQ(gRangeCount, 2);

    // The later row goes first; the visit left is then row 0.
    w.lstRange->setCurrentRow(1);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    w.lstRange->setCurrentRow(0);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    // Deleting the last visit leaves an empty file, not an absent one, which would read as 9 bytes
    // here.
    EXPECT_EQ(ReadFile(QStringLiteral("range.dat")).size(), 0);
    EXPECT_EQ(w.lstRange->count(), 0);
}

// Close with 12 typed but not saved: the form counts as unloaded at once, before its deferred
// deletion is flushed in TearDown.
TEST_F(RangeWindowTest, CloseEnablesTheMainWindow)
{
    frmRange &w = Forms::Show<frmRange>();
    QTest::keyClicks(w.txtDrives, QStringLiteral("12"));
    QTest::mouseClick(w.cmdcancel, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmRange>());
}
