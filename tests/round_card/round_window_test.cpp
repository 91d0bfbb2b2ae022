// The round window driven as a golfer drives it: stored rounds shown and browsed, the save prompts of the
// list, Back, Next and Close, the course of a new round, the marks of a hole and its note, the calendar's
// day, and the cover. Pictures of the card in modes 11 and 12 go to the temporary folder.
#include "round_card/frmRound.h"

#include "model/app_state.h"
#include "model/legacy_format.h"
#include "model/ole_date.h"
#include "model/record_files.h"
#include "pickers/frmCal.h"
#include "platform/help.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "round_card/card_fixtures.h"
#include "round_card/card_marks.h"
#include "round_card/frmsaved.h"
#include "round_list/frmRList.h"
#include "session/app_events.h"
#include "support/case_name.h"
#include "support/shots.h"
#include "support/user_edit_paths.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace card_fixtures;
using round_card::GridOfHole;

namespace {

class frmFakeMain : public Form {};

const QString kGolfer = QStringLiteral("Pat Owner");

double Day(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

QColor Bgr(uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
QColor Back(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}
QColor Ink(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// The putts of the example round: 31 in all.
constexpr Holes kPutts18 = {2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 3, 1, 2, 2, 1, 2, 1};

// A stored round played on `course` with these strokes (0 = hole not played) and putts.
RoundRecord Round(int id, double date, const CourseRecord &course, const Holes &strokes, const Holes &putts,
                  int courseHandicap)
{
    RoundRecord r;
    r.Id = int16_t(id);
    r.Date = TaggedValue::Date(date);
    r.CourseName = course.Name.str();
    r.Rating = course.Rating;
    r.Slope = course.Slope;
    r.Fee = course.Fee;
    r.CourseHandicap = float(courseHandicap);
    r.IndexAtRound = 15.3f;
    r.Differential = 14.0f + 0.7f * float(id % 5);
    int total = 0, srp = 0;
    for (int hole = 1; hole <= 18; ++hole) {
        const int g = GridOfHole(hole);
        r.Par[g] = course.Par[g];
        r.Yards[g] = course.Yards[g];
        r.HoleHandicap[g] = course.HoleHandicap[g];
        const int s = strokes[size_t(hole - 1)];
        r.Strokes[g] = int16_t(s);
        r.Putts[g] = int16_t(s ? putts[size_t(hole - 1)] : 0);
        if (s) {
            r.Srp[g - 1] = int16_t(s - course.Par[g]);
            total += s;
            srp += s - course.Par[g];
            ++r.ScoreTypeCounts[std::min(3, s - course.Par[g])];
        }
    }
    r.TotalStrokes = int16_t(total);
    r.TotalSrp = int16_t(srp);
    return r;
}

class RoundWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main = new frmFakeMain; // unloaded with every other window afterwards
        Forms::SetMain(main);
        main->show();
        gHolesMode = 18;
        gGolferSexCode = 2;
        gHandicapEnabled = 1;
        gHandicapIndex = 15.3;
        gCalendarDate = TaggedValue::Date(Day(2003, 6, 1));
        AppEvents::instance().setGolferName(kGolfer);
        SetFileStems(OwnerStems());
        pine = Course(QStringLiteral("Pine Valley"), kPars18, 71.3f, 128, 25);
    }
    void TearDown() override
    {
        AppEvents::instance().setGolferName(QString());
        WindowTest::TearDown();
    }

    static void StoreCourses(const std::vector<CourseRecord> &courses)
    {
        gCourseCount = int16_t(courses.size());
        gCourses.Redim(gCourseCount + 2);
        for (size_t i = 0; i < courses.size(); ++i)
            gCourses[int(i) + 1] = courses[i];
    }
    static void StoreRounds(const std::vector<RoundRecord> &rounds)
    {
        gRoundCount = int16_t(rounds.size());
        gRounds.Redim(gRoundCount + 2);
        for (size_t i = 0; i < rounds.size(); ++i) {
            gRounds[int(i) + 1] = rounds[i];
            gLastRoundId = std::max<int16_t>(gLastRoundId, rounds[i].Id);
        }
    }
    static void StoreNote(int roundId, int grid, const QString &text)
    {
        gHoleNoteCount = int16_t(gHoleNoteCount + 1);
        gHoleNoteRecords.RedimPreserve(gHoleNoteCount + 2);
        gHoleNoteRecords[gHoleNoteCount].RoundId = int16_t(roundId);
        gHoleNoteRecords[gHoleNoteCount].GridIndex = int16_t(grid);
        gHoleNoteRecords[gHoleNoteCount].Text = text;
    }

    // Six rounds at Pine Valley, one a week from 6 April 2003; the newest is the worked example with its
    // putts, marks and notes.
    void StoreSixRounds()
    {
        StoreCourses({pine});
        std::vector<RoundRecord> rounds;
        for (int i = 1; i <= 6; ++i) {
            Holes strokes = kStrokes18;
            strokes[size_t(i % 18)] += i % 3; // each round a little different
            rounds.push_back(
                Round(i, Day(2003, 4, 6) + 7 * (i - 1), pine, i == 6 ? kStrokes18 : strokes, kPutts18, 17));
        }
        RoundRecord &last = rounds.back();
        last.Notes = QStringLiteral("Windy; greens quick after the rain.");
        last.Tournament = 1.0f;
        for (int g : {1, 2, 5, 6, 8, 11, 14, 19})
            last.FairwayHit[g] = 1;
        for (int g : {3, 6, 7, 13, 17})
            last.GreenInRegulation[g] = 1;
        last.Sand[4] = 1;
        last.Sand[12] = 2;
        last.Sand[16] = 1;
        last.SandShots = 3;
        last.SandSaves = 1;
        last.Penalties[4] = 1;
        last.Penalties[13] = 2;
        last.TotalPenalties = 3;
        StoreRounds(rounds);
        StoreNote(6, 4, QStringLiteral("Into the water off the tee."));
        StoreNote(6, 13, QStringLiteral("Three putts from the fringe."));
        StoreNote(3, 2, QStringLiteral("Another round's note."));
    }

    // The window opened on the stored rounds as View > Round opens it, activated and uncovered.
    frmRound &OpenStored(int currentRound = 0)
    {
        gCurrentRound = int16_t(currentRound);
        gFormMode = kModeStoredRound;
        gDataChanged = 0;
        frmRound::OpenOnStoredRounds();
        frmRound &f = Forms::Get<frmRound>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // The window opened for a new round as Add > Round opens it.
    frmRound &OpenNew()
    {
        gDataChanged = 0;
        gSkipHolesCheck = 1;
        frmRound::OpenForNewRound();
        frmRound &f = Forms::Get<frmRound>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    static void ClickRow(LineListBox *list, int row)
    {
        const QModelIndex line = list->model()->index(row, 0);
        list->scrollTo(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
    }
    static void Click(QWidget *w, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(w, button); }

    // A Yes to the Tournament question: a change the golfer makes on any card.
    void MarkTournament(frmRound &f)
    {
        boxes.Answer(MsgAnswer::Yes);
        Click(f.cmdtournament);
    }

    // Stored rounds whose SLOPE Save refuses: a Yes to a save prompt keeps the card and its edits.
    static void RefuseEverySave()
    {
        for (int i = 1; i <= gRoundCount; ++i)
            gRounds[i].Slope = 54;
    }

    frmFakeMain *main = nullptr;
    CourseRecord pine;
};

// ---- Stored rounds ----

// The program builds the window ahead, when idle. Built so, it hears none of the program's events before it
// is opened, and opens as a window built on the spot does.
TEST_F(RoundWindow, AWindowBuiltAheadOpensAsOneBuiltOnTheSpot)
{
    OpenStored(3);
    const QImage onTheSpot = Forms::Get<frmRound>().grab().toImage();
    ASSERT_TRUE(Forms::Unload<frmRound>());
    Forms::FlushDeleted();

    Forms::KeepWarm<frmRound>();
    QCoreApplication::processEvents();
    const QPointer<frmRound> spare = Forms::Spare<frmRound>();
    ASSERT_TRUE(spare);
    const QString date = spare->pnldate->text();
    const QPalette handicap = spare->pnlhandicap->palette();
    // Heard by a window built ahead, these would date its card, colour it, or end it.
    AppEvents &events = AppEvents::instance();
    emit events.datePicked(kModeStoredRound, 40000, 0);
    emit events.courseHandicapColourChanged(0x0000FF);
    emit events.golferDataReloaded();
    Forms::FlushDeleted();
    ASSERT_TRUE(spare);
    EXPECT_EQ(spare->pnldate->text(), date);
    EXPECT_EQ(spare->pnlhandicap->palette(), handicap);

    frmRound &ahead = OpenStored(3);
    EXPECT_EQ(&ahead, spare.data());
    EXPECT_EQ(ahead.grab().toImage(), onTheSpot);
    ASSERT_TRUE(Forms::Unload<frmRound>());
    Forms::FlushDeleted();
    Forms::DropSpares();
}

TEST_F(RoundWindow, OpensOnTheNewestRoundWithEveryFigureOfTheCard)
{
    StoreSixRounds();
    frmRound &f = OpenStored();

    EXPECT_EQ(f.rndlst->ListCount(), 6);
    EXPECT_EQ(f.rndlst->ListIndex(), 5);
    EXPECT_EQ(f.rndlst->List(5), QStringLiteral(" 05-11-03     + 22     Pine Valley              "));
    EXPECT_EQ(f.Caption(), QStringLiteral("View/Edit Round # 6 for Pat Owner"));
    EXPECT_EQ(f.HelpContextID, 430);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(gRoundFormLoading, 0);
    EXPECT_EQ(f.Card().ShownListIndex, 5);

    // Header band.
    EXPECT_EQ(f.txtrcname->text(), QStringLiteral("Pine Valley"));
    EXPECT_TRUE(f.tcname->isHidden());
    EXPECT_FALSE(f.Label16->isHidden());
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Sunday, May 11, 2003"));
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("71.3"));
    EXPECT_EQ(f.txtslope->text(), QStringLiteral("128"));
    EXPECT_EQ(f.txtfee->text(), QStringLiteral("25"));
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));
    EXPECT_EQ(Ink(f.pnltournament), Bgr(0x000080));
    EXPECT_EQ(f.txtnotes->toPlainText(), QStringLiteral("Windy; greens quick after the rain."));

    // Grid: rows, sums with their formats, the SRP texts.
    EXPECT_EQ(f.par[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("36"));
    EXPECT_EQ(f.par[21]->text(), QStringLiteral("72"));
    EXPECT_EQ(f.hcp[12]->text(), QStringLiteral("11"));
    EXPECT_TRUE(f.hcp[10]->isHidden());
    EXPECT_EQ(f.st[1]->text(), QStringLiteral("5"));
    EXPECT_EQ(f.st[10]->text(), QStringLiteral("46"));
    EXPECT_EQ(f.st[20]->text(), QStringLiteral("48"));
    EXPECT_EQ(f.st[21]->text(), QStringLiteral("94"));
    EXPECT_EQ(f.putt[21]->text(), QStringLiteral("31"));
    EXPECT_EQ(f.srp[1]->text(), QStringLiteral("+ 1"));
    EXPECT_EQ(f.srp[6]->text(), QStringLiteral("  0"));
    EXPECT_EQ(f.srp[21]->text(), QStringLiteral("22"));
    EXPECT_EQ(f.st[21]->palette().color(QPalette::Text), QColor(Qt::red));

    // Figures: the stored course handicap 17, ESC 7 gives 91, 17.4 at 71.3 / 128, net 77.
    EXPECT_EQ(f.pnlhandicap->text(), QStringLiteral(" 17"));
    EXPECT_EQ(f.pnlag->text(), QStringLiteral("91"));
    EXPECT_EQ(f.pnldif->text(), QStringLiteral("17.4"));
    EXPECT_EQ(f.pnlns->text(), QStringLiteral("77"));
    EXPECT_EQ(f.PnlPutavg->text(), QStringLiteral("1.722"));
    EXPECT_EQ(f.pfcat->text(), QStringLiteral("5"));
    EXPECT_EQ(f.pnlgregtot->text(), QStringLiteral("27.8"));
    EXPECT_EQ(f.pfdog->text(), QStringLiteral("8"));
    EXPECT_EQ(f.PNLFHTOT->text(), QStringLiteral("57.1")); // 8 of the 14 holes of par 4 or 5
    EXPECT_EQ(f.pnlsand->text(), QStringLiteral("3"));
    EXPECT_EQ(f.pnlsave->text(), QStringLiteral("33.3"));
    EXPECT_EQ(f.pnlpen->text(), QStringLiteral("3"));
    EXPECT_EQ(f.pnlscore[2]->text(), QStringLiteral("3"));  // pars
    EXPECT_EQ(f.pnlscore[3]->text(), QStringLiteral("11")); // bogies
    EXPECT_EQ(f.pnlscore[12]->text(), QStringLiteral("Pars"));
    for (QLabel *l : {f.pnlns, f.pnlhandicap, f.pnlag, f.pnldif})
        EXPECT_EQ(Ink(l), QColor(Qt::black)) << "a later round with the features on";

    // Details: marks by colour, counts, notes of this round only.
    EXPECT_EQ(Back(f.fh[1]), Bgr(0xFFFFC0));
    EXPECT_EQ(Back(f.fh[3]), Bgr(0xC0FFFF));
    EXPECT_EQ(Back(f.gr[3]), Bgr(0x008000));
    EXPECT_EQ(Back(f.sand[12]), Bgr(0x80FF80));
    EXPECT_EQ(Back(f.save[12]), Bgr(0x80FF80));
    EXPECT_EQ(Back(f.save[4]), Bgr(0xC0FFFF));
    EXPECT_EQ(Back(f.gr[10]), Bgr(0xC0C0C0));
    EXPECT_EQ(f.fh[21]->text(), QStringLiteral("8"));
    EXPECT_EQ(f.sand[21]->text(), QStringLiteral("3"));
    EXPECT_EQ(f.pen[13]->text(), QStringLiteral("2"));
    EXPECT_EQ(f.pen[21]->text(), QStringLiteral("3"));
    EXPECT_EQ(f.note[4]->text(), QStringLiteral("N"));
    EXPECT_EQ(f.note[13]->text(), QStringLiteral("N"));
    EXPECT_EQ(f.note[2]->text(), QString());
    EXPECT_TRUE(gHoleNotes[12].startsWith(QStringLiteral("Three putts from the fringe.")));
}

TEST_F(RoundWindow, EarlyRoundsAndHandicapFeaturesOffGreyTheHandicapFigures)
{
    StoreSixRounds();
    frmRound &f = OpenStored(2); // one of the first five rounds
    EXPECT_EQ(f.Caption(), QStringLiteral("View/Edit Round # 2 for Pat Owner"));
    EXPECT_EQ(gCurrentRound, 0);
    EXPECT_EQ(Ink(f.pnlns), Bgr(0xC0C0C0));
    EXPECT_EQ(Ink(f.pnlhandicap), QColor(Qt::black));
    EXPECT_EQ(Ink(f.pnlag), QColor(Qt::black));
    Click(f.cmdexit);
    Forms::FlushDeleted();

    gHandicapEnabled = 0;
    frmRound &off = OpenStored();
    for (QLabel *l : {off.pnlns, off.pnlhandicap, off.pnlag, off.pnldif}) {
        EXPECT_EQ(Ink(l), Bgr(0xC0C0C0)) << "grey on the grey panel";
        EXPECT_EQ(Back(l), Bgr(0xC0C0C0));
    }
    EXPECT_EQ(off.pnlns->text(), QStringLiteral("77")) << "the figures are still there";
    Click(off.cmdexit);
    Forms::FlushDeleted();

    // A plus index leaves the colours to the activation alone: still grey on grey.
    gHandicapIndex = -1.2;
    frmRound &plus = OpenStored();
    for (QLabel *l : {plus.pnlns, plus.pnlhandicap, plus.pnlag})
        EXPECT_EQ(Ink(l), Bgr(0xC0C0C0)) << "with a plus index";
}

TEST_F(RoundWindow, AGolferWithoutRoundsHasAnEmptyListAndNextDoesNothing)
{
    StoreCourses({pine});
    frmRound &f = OpenStored();
    EXPECT_EQ(f.rndlst->ListCount(), 0);
    EXPECT_EQ(f.rndlst->ListIndex(), -1);
    Click(f.Command1);
    Click(f.Command4);
    Click(f.Command3);
    EXPECT_EQ(f.rndlst->ListIndex(), -1);
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(RoundWindow, BackAndNextBrowseAndStopAtBothEnds)
{
    StoreSixRounds();
    frmRound &f = OpenStored(2);
    Click(f.Command1);
    EXPECT_FALSE(f.f1->isHidden());
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Summary"));

    Click(f.Command3);
    EXPECT_EQ(f.rndlst->ListIndex(), 0);
    EXPECT_EQ(f.Card().ShownListIndex, 0);
    EXPECT_EQ(f.Caption(), QStringLiteral("View/Edit Round # 1 for Pat Owner"));
    Click(f.Command3);
    EXPECT_EQ(f.rndlst->ListIndex(), 0) << "Back on the first round does nothing";
    EXPECT_EQ(f.Card().ShownListIndex, 0);

    for (int i = 0; i < 7; ++i)
        Click(f.Command4);
    EXPECT_EQ(f.rndlst->ListIndex(), 5) << "Next on the last round does nothing";
    EXPECT_EQ(f.Card().ShownListIndex, 5);
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));
    EXPECT_EQ(boxes.Count(), 0);

    Click(f.Command1);
    EXPECT_TRUE(f.f1->isHidden());
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Details"));
}

TEST_F(RoundWindow, ListClickWithChangesAsksAndTheCardNeverDriftsFromTheList)
{
    StoreSixRounds();
    RefuseEverySave();
    frmRound &f = OpenStored(3);
    MarkTournament(f);
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));

    // No: the clicked round is shown and the edits are gone.
    boxes.Answer(MsgAnswer::No);
    ClickRow(f.rndlst, 1);
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The round record has changed.\nDo you want to save changes?"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::YesNo | MsgStyle::Exclamation);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Warning"));
    EXPECT_EQ(f.Card().ShownListIndex, 1);
    EXPECT_EQ(f.Caption(), QStringLiteral("View/Edit Round # 2 for Pat Owner"));
    EXPECT_EQ(f.pnltournament->text(), QString());
    EXPECT_EQ(gDataChanged, 0);

    // Yes saves the round on the card, not the one clicked. The round is not stored (its SLOPE is refused),
    // so the card keeps its round and edits, and the list shows that round again.
    MarkTournament(f);
    boxes.Answer(MsgAnswer::Yes);
    boxes.Answer(MsgAnswer::Ok);
    ClickRow(f.rndlst, 4);
    EXPECT_EQ(boxes.Count(), 5);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("SLOPE value must be from 55 to 155."));
    EXPECT_EQ(f.rndlst->ListIndex(), 1);
    EXPECT_EQ(f.Card().ShownListIndex, 1);
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));
    EXPECT_EQ(gDataChanged, 1);

    // Next with changes asks the same; No moves on.
    Click(f.Command1);
    boxes.Answer(MsgAnswer::No);
    Click(f.Command4);
    EXPECT_EQ(boxes.Count(), 6);
    EXPECT_EQ(f.rndlst->ListIndex(), 2);
    EXPECT_EQ(f.Card().ShownListIndex, 2);
    EXPECT_EQ(gDataChanged, 0);
    // Back with changes and Yes: the card and the list stay on the round with the edits.
    MarkTournament(f);
    boxes.Answer(MsgAnswer::Yes);
    boxes.Answer(MsgAnswer::Ok);
    Click(f.Command3);
    EXPECT_EQ(f.rndlst->ListIndex(), 2);
    EXPECT_EQ(f.Card().ShownListIndex, 2);
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));

    // The same by the keyboard in the list: an arrow key asks; after Yes the list comes back to the card.
    f.rndlst->setFocus();
    boxes.Answer(MsgAnswer::Yes);
    boxes.Answer(MsgAnswer::Ok);
    QTest::keyClick(f.rndlst, Qt::Key_Up);
    EXPECT_EQ(boxes.Count(), 11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.rndlst->ListIndex() == 2; }));
    EXPECT_EQ(f.rndlst->currentIndex().row(), 2);
    EXPECT_EQ(f.Card().ShownListIndex, 2);
    boxes.Answer(MsgAnswer::No);
    QTest::keyClick(f.rndlst, Qt::Key_Up);
    EXPECT_EQ(f.Card().ShownListIndex, 1);
    EXPECT_EQ(f.rndlst->ListIndex(), 1);
    EXPECT_EQ(f.pnltournament->text(), QString());
    QTest::keyClick(f.rndlst, Qt::Key_Up);
    EXPECT_EQ(f.Card().ShownListIndex, 0) << "unchanged: no question";
    EXPECT_EQ(boxes.Count(), 12);
}

TEST_F(RoundWindow, TournamentAnswersMarkTheCardOnlyWhenTheyChangeIt)
{
    StoreSixRounds();
    frmRound &f = OpenStored(); // a tournament round
    boxes.Answer(MsgAnswer::Yes);
    Click(f.cmdtournament);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Is this a Tournament Round?\n"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Tournament"));
    EXPECT_EQ(gDataChanged, 0);
    boxes.Answer(MsgAnswer::No);
    Click(f.cmdtournament);
    EXPECT_EQ(f.pnltournament->text(), QString());
    EXPECT_EQ(gDataChanged, 1);
    gDataChanged = 0;
    boxes.Answer(MsgAnswer::No);
    Click(f.cmdtournament);
    EXPECT_EQ(gDataChanged, 0);
}

// ---- Closing ----

TEST_F(RoundWindow, CloseOfAStoredRoundAsksWhenChangedAndStaysOpenWhenTheRoundIsNotSaved)
{
    StoreSixRounds();
    RefuseEverySave();
    frmRound &f = OpenStored(1);
    MarkTournament(f);
    boxes.Answer(MsgAnswer::Yes);
    boxes.Answer(MsgAnswer::Ok);
    Click(f.cmdexit);
    EXPECT_EQ(boxes.Calls()[1].text, QStringLiteral("The Round Record has Changed.\nDo you want to Save Changes?"));
    EXPECT_EQ(boxes.Calls()[1].style, MsgStyle::YesNo | MsgStyle::Exclamation);
    EXPECT_TRUE(Forms::IsLoaded<frmRound>()) << "not saved: the window stays with its edits";
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_EQ(f.SuppressSavedNotice, 0);

    // The title bar asks the same; No closes without saving.
    boxes.Answer(MsgAnswer::No);
    f.close();
    EXPECT_EQ(boxes.Count(), 4);
    EXPECT_EQ(gChangePromptDone.toInt(), 1);
    EXPECT_EQ(gDataChanged, 0);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_TRUE(main->isEnabled());

    // Unchanged: Close asks nothing.
    OpenStored();
    Click(Forms::Get<frmRound>().cmdexit);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(boxes.Count(), 4);
}

TEST_F(RoundWindow, CloseOfANewRoundWithChangesCancelsSavesOrDrops)
{
    StoreCourses({pine});
    frmRound &f = OpenNew();
    MarkTournament(f);
    // refused: the save that follows a Yes refuses the card (no SLOPE), with its own message.
    const auto ask = [&](MsgAnswer answer, bool refused = false) {
        const size_t before = size_t(boxes.Count());
        boxes.Answer(answer);
        if (refused)
            boxes.Answer(MsgAnswer::Ok);
        Click(f.cmdexit);
        ASSERT_GT(boxes.Calls().size(), before);
        const MsgBoxCall &prompt = boxes.Calls()[before];
        EXPECT_EQ(prompt.text, QStringLiteral("   Save  Record Changes?"));
        EXPECT_EQ(prompt.style, MsgStyle::YesNoCancel | MsgStyle::Exclamation);
        EXPECT_EQ(prompt.title, QStringLiteral("Record Change"));
    };
    ask(MsgAnswer::Cancel);
    EXPECT_TRUE(Forms::IsLoaded<frmRound>());
    gCalendarClosed = 1;
    ask(MsgAnswer::Yes, true);
    EXPECT_TRUE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(gCalendarClosed.toInt(), 0);
    ask(MsgAnswer::No);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_TRUE(main->isEnabled());
}

// ---- Text that comes into the boxes otherwise than typed ----

// A user's edit of a box of the card, whichever way it comes, marks the card changed, and Close asks before
// the edit is lost (a paste into the round notes by Shift+Insert used to close the card without a word).
// Another round put on the card by the program leaves it unchanged.
TEST_F(RoundWindow, EveryWayTextComesIntoABoxMarksTheCardAndCloseAsks)
{
    using namespace user_edits;
    StoreSixRounds();
    frmRound &f = OpenStored();
    // The rating and SLOPE keys swallow what Ctrl+V and Ctrl+Z type, and with it their paste and undo; the key
    // still marks the card.
    const struct {
        const char *what;
        QWidget *box;
        const char *pasted;
        bool takesCtrlKeys;
    } cardBoxes[] = {{"round notes", f.txtnotes, "Windy", true},
                     {"hole note", f.Text1, "Bunker", true},
                     {"fee", f.txtfee, "3", true},
                     {"rating", f.txtRating, "7", false},
                     {"SLOPE", f.txtslope, "1", false}};
    int row = 5;
    for (const auto &b : cardBoxes)
        for (EditPath path : kAllPaths) {
            SCOPED_TRACE(std::string(b.what) + ", " + PathName(path));
            ASSERT_EQ(gDataChanged, 0);
            const bool holeNote = b.box == f.Text1;
            if (holeNote) {
                if (f.f1->isHidden())
                    Click(f.Command1);
                Click(f.note[GridOfHole(4)]);
                ASSERT_FALSE(f.frnote->isHidden());
            }
            b.box->setFocus();
            if (IsUndo(path)) {
                ReplaceAllByAKey(b.box);
                gDataChanged = 0; // as if saved since
            }
            const QString before = TextOf(b.box);
            const bool done = Edit(b.box, path, QString::fromLatin1(b.pasted));
            const QString after = TextOf(b.box);
            if (holeNote)
                Click(f.Command2); // the note goes with the card
            if (!done) {
                ASSERT_EQ(path, EditPath::MiddleButton) << "the context menu came with its command";
                gDataChanged = 0;
                continue; // this system has no selection to paste
            }
            const bool ctrlKey = path == EditPath::CtrlV || path == EditPath::CtrlZ;
            EXPECT_EQ(after != before, b.takesCtrlKeys || !ctrlKey);
            EXPECT_EQ(gDataChanged, 1);

            // Close asks; Escape keeps the card with its edit.
            const int asked = boxes.Count();
            boxes.Escape();
            Click(f.cmdexit);
            ASSERT_EQ(boxes.Count(), asked + 1);
            EXPECT_EQ(boxes.Last().text, QStringLiteral("The Round Record has Changed.\nDo you want to Save Changes?"));
            EXPECT_TRUE(Forms::IsLoaded<frmRound>());
            EXPECT_EQ(gDataChanged, 1);

            // Another round chosen and the edit dropped: the card shows that round, unchanged.
            boxes.Answer(MsgAnswer::No);
            row = row == 5 ? 4 : 5;
            ClickRow(f.rndlst, row);
            EXPECT_EQ(boxes.Count(), asked + 2);
            EXPECT_EQ(f.Card().ShownListIndex, row);
            EXPECT_EQ(gDataChanged, 0);
        }
}

// The rating and SLOPE take what comes in otherwise than typed as their keys would, whole or not at all (a
// pasted rating "7x1.5" used to become 71.5 and a SLOPE "1x2x5" 125, saved without a word). Only what goes in
// marks the card changed; Ctrl+V stays a key their rules swallow. A refused drop is not accepted, so that the
// text stays where it was dragged from.
TEST_F(RoundWindow, ARatingOrSlopeIsPastedWholeOrNotAtAll)
{
    using namespace user_edits;
    StoreSixRounds();
    frmRound &f = OpenStored();
    ExpectRatingAndSlopeHeldToTheirKeys(f.txtRating, f.txtslope,
                                        {{"7x1.5", false, false},
                                         {"1x2x5", false, false},
                                         {"abc", false, false},
                                         {"71.5", true, false},
                                         {"125", true, true},
                                         {"125\n", false, false}});
}

// Text moved with the mouse out of the round notes goes into a box whole or stays in the notes (a move into
// the hole note used to take what fitted and the notes lost all of it).
TEST_F(RoundWindow, TextMovedOutOfTheNotesGoesInWholeOrStaysThere)
{
    using namespace user_edits;
    StoreSixRounds();
    frmRound &f = OpenStored();
    if (f.f1->isHidden())
        Click(f.Command1);
    Click(f.note[GridOfHole(4)]);
    ASSERT_FALSE(f.frnote->isHidden());
    const QString note(round_card::kHoleNoteMaxLength, QLatin1Char('n'));
    ExpectMovedWholeOrNotAtAll(f.txtnotes, {{"hole note, filled", f.Text1, note, true},
                                            {"hole note, one too many", f.Text1, note + QLatin1Char('n'), false},
                                            {"rating", f.txtRating, QStringLiteral("71.5"), true},
                                            {"rating, not its keys", f.txtRating, QStringLiteral("7x1.5"), false}});
}

// What the card writes into its boxes itself marks nothing: a round put on the card by the list, Back and
// Next, the note editor filled and emptied. Close then asks nothing.
TEST_F(RoundWindow, WhatTheCardWritesItselfMarksNothing)
{
    StoreSixRounds();
    frmRound &f = OpenStored();
    ClickRow(f.rndlst, 2);
    Click(f.Command1);
    Click(f.Command4);
    Click(f.Command3);
    ASSERT_EQ(f.Card().ShownListIndex, 2);
    ClickRow(f.rndlst, 5);
    Click(f.note[GridOfHole(4)]);
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Into the water off the tee."));
    Click(f.Command2);
    Click(f.note[GridOfHole(5)]);
    EXPECT_EQ(f.Text1->toPlainText(), QString());
    Click(f.Command2);
    EXPECT_EQ(gDataChanged, 0);
    Click(f.cmdexit);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(boxes.Count(), 0);
}

// ---- A new round: the course ----

TEST_F(RoundWindow, NewRoundOfAnEighteenHoleGolferTakesOnlyEighteenHoleCourses)
{
    const CourseRecord lakeside = Course(QStringLiteral("Lakeside Nine"), kPars9, 35.5f, 118, 12);
    const CourseRecord zeta = Course(QStringLiteral("Zeta Links"), kPars18, 70.1f, 131, 40);
    StoreCourses({lakeside, pine, zeta});
    StoreSixRounds();
    StoreCourses({lakeside, pine, zeta});
    frmRound &f = OpenNew();

    // The first course is selected while loading: no message, nothing prepared.
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(f.cboCourse->ListIndex(), 0);
    EXPECT_FALSE(f.cboCourse->isHidden());
    EXPECT_EQ(f.tcname->text(), QStringLiteral("Click Button to Select Course"));
    EXPECT_EQ(f.par[1]->text(), QString());
    EXPECT_EQ(f.Caption(), QStringLiteral("Round Detail Entry"));
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Click Button to Pick Round Date --->"));
    EXPECT_FALSE(f.cmdrlist->isEnabled());
    EXPECT_FALSE(f.cmdprint->isEnabled());
    EXPECT_FALSE(f.Command3d1->isEnabled());
    EXPECT_TRUE(f.txtrcname->isHidden());
    EXPECT_TRUE(f.Label16->isHidden());
    EXPECT_EQ(f.HelpContextID, 410);
    EXPECT_EQ(gSkipHolesCheck, 0);
    EXPECT_EQ(gRoundFormLoading, 0);

    // The golfer picks the next course with the keyboard: Pine Valley.
    f.cboCourse->setFocus();
    QTest::keyClick(f.cboCourse, Qt::Key_Down);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(f.tcname->text(), QStringLiteral("Pine Valley"));
    EXPECT_EQ(gCurrentCourse, 2);
    EXPECT_EQ(f.Caption(), QStringLiteral("Add Round # 7"));
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("71.3"));
    EXPECT_EQ(f.txtslope->text(), QStringLiteral("128"));
    EXPECT_EQ(f.txtfee->text(), QStringLiteral("25"));
    EXPECT_EQ(f.par[10]->text(), QStringLiteral("36"));
    EXPECT_EQ(f.yrd[21]->text(), QString::number(f.yrd[10]->text().toInt() + f.yrd[20]->text().toInt()));
    EXPECT_EQ(f.Card().FairwayHoleCount, 14);
    EXPECT_EQ(QApplication::focusWidget(), f.st[1]);

    // Back to the nine-hole course: refused, the card keeps Pine Valley.
    boxes.Answer(MsgAnswer::Ok);
    QTest::keyClick(f.cboCourse, Qt::Key_Up);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("18 hole golfers may only use 18 hole courses."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("The Parvane"));
    EXPECT_EQ(f.tcname->text(), QStringLiteral("Pine Valley"));
    EXPECT_EQ(gCurrentCourse, 2);

    // With something entered the change asks first: No keeps the card, Yes empties it for the new course.
    MarkTournament(f);
    boxes.Answer(MsgAnswer::No);
    QTest::keyClick(f.cboCourse, Qt::Key_Down);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Changing the Course Name will remove all Round Data!!\n"
                                                "Do you want Change the Course Name?"));
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));
    boxes.Answer(MsgAnswer::Yes);
    QTest::keyClick(f.cboCourse, Qt::Key_Down);
    EXPECT_EQ(f.tcname->text(), QStringLiteral("Zeta Links"));
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("70.1"));
    EXPECT_EQ(f.pnltournament->text(), QString());
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(boxes.Count(), 4);
}

TEST_F(RoundWindow, NewRoundOfANineHoleGolferOnALongerCourseProposesTheNineHoleRating)
{
    gHolesMode = 9;
    gHandicapIndex = 3000;
    const CourseRecord lakeside = Course(QStringLiteral("Lakeside Nine"), kPars9, 35.5f, 118, 12);
    const CourseRecord valley = Course(QStringLiteral("Pine Valley"), kPars18, 71.2f, 125, 30);
    StoreCourses({lakeside, valley});
    frmRound &f = OpenNew();
    EXPECT_EQ(boxes.Count(), 0);

    boxes.Answer(MsgAnswer::Ok);
    f.cboCourse->setFocus();
    QTest::keyClick(f.cboCourse, Qt::Key_Down);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("You must change the Course Rating to the rating for the 9 Holes played. If not changed, "
                             "the 9 hole Course Rating will be set to 35.6.  This is 50% of the 18 hole Course Rating "
                             "of 71.2. You may also have to change the SLOPE if the 9 hole SLOPE is different from the "
                             "18 hole SLOPE."));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly);
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("35.6"));

    QTest::keyClick(f.cboCourse, Qt::Key_Up);
    EXPECT_EQ(boxes.Count(), 1) << "a nine-hole course takes its own rating";
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("35.5"));
    EXPECT_EQ(f.par[11]->text(), QString());
    EXPECT_EQ(f.par[20]->text(), QString()) << "an In sum of 0 is emptied with the holes";
    EXPECT_EQ(f.par[21]->text(), f.par[10]->text());
}

// ---- Marks and notes ----

TEST_F(RoundWindow, MarksOfAPlayedHoleToggleAndRecount)
{
    StoreSixRounds();
    frmRound &f = OpenStored(1); // round 1: no marks
    Click(f.Command1);

    // Fairway: a par 3 has none; a par 4 toggles.
    boxes.Answer(MsgAnswer::Ok);
    Click(f.fh[3]);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Fairway Hits are not counted on Par 3 holes."));
    EXPECT_EQ(boxes.Last().style, MsgStyle::OkOnly | MsgStyle::Information);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Fairway Hits"));
    EXPECT_EQ(gDataChanged, 1) << "every fairway click marks the card";
    EXPECT_EQ(Back(f.fh[3]), Bgr(0xC0FFFF));
    Click(f.fh[1]);
    EXPECT_EQ(Back(f.fh[1]), Bgr(0xFFFFC0));
    EXPECT_EQ(f.fh[10]->text(), QStringLiteral("1"));
    EXPECT_EQ(f.pfdog->text(), QStringLiteral("1"));
    EXPECT_EQ(f.PNLFHTOT->text(), QStringLiteral("7.1"));
    Click(f.fh[1]);
    EXPECT_EQ(f.PNLFHTOT->text(), QStringLiteral(".0"));

    // Bunker and sand save go together.
    gDataChanged = 0;
    Click(f.save[5]);
    EXPECT_EQ(Back(f.sand[5]), Bgr(0x80FF80));
    EXPECT_EQ(Back(f.save[5]), Bgr(0x80FF80));
    EXPECT_EQ(gDataChanged, 1);
    Click(f.sand[12]);
    EXPECT_EQ(f.pnlsand->text(), QStringLiteral("2"));
    EXPECT_EQ(f.pnlsave->text(), QStringLiteral("50.0"));
    Click(f.sand[5]);
    EXPECT_EQ(Back(f.save[5]), Bgr(0xC0FFFF)) << "no bunker shot, no sand save";
    EXPECT_EQ(f.sand[21]->text(), QStringLiteral("1"));
    EXPECT_EQ(f.pnlsave->text(), QStringLiteral(".0"));

    // Penalties: left clicks count up to 6 and round to empty, a right click counts down.
    for (int i = 1; i <= 6; ++i) {
        Click(f.pen[2]);
        EXPECT_EQ(f.pen[2]->text(), QString::number(i));
    }
    EXPECT_EQ(f.pnlpen->text(), QStringLiteral("6"));
    Click(f.pen[2]);
    EXPECT_EQ(f.pen[2]->text(), QString());
    Click(f.pen[2]);
    Click(f.pen[2], Qt::RightButton);
    EXPECT_EQ(f.pen[2]->text(), QString());
    EXPECT_EQ(f.pen[10]->text(), QStringLiteral("0"));
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(RoundWindow, MarksNeedAPlayedHole)
{
    Holes seventeen = kStrokes18;
    seventeen[17] = 0; // hole 18 not played
    StoreCourses({pine});
    StoreRounds({Round(1, Day(2003, 4, 6), pine, seventeen, kPutts18, 17)});
    frmRound &f = OpenStored();
    EXPECT_EQ(f.pnldif->text(), QString()) << "17 holes: no differential";
    EXPECT_EQ(f.PnlPutavg->text(), QStringLiteral("1.765")) << "30 putts over 17 holes";
    Click(f.Command1);
    for (CardCell *cell : {f.sand[19], f.save[19], f.pen[19], f.note[19], f.sand[10], f.pen[21]})
        Click(cell);
    EXPECT_EQ(Back(f.sand[19]), Bgr(0xC0FFFF));
    EXPECT_EQ(f.pen[19]->text(), QString());
    EXPECT_TRUE(f.frnote->isHidden());
    EXPECT_EQ(gDataChanged, 0);
    Click(f.fh[19]);
    EXPECT_EQ(gDataChanged, 1) << "a fairway click marks the card even where it does nothing";
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(RoundWindow, HoleNoteEditorHoldsTheCardUntilOk)
{
    StoreSixRounds();
    frmRound &f = OpenStored();
    Click(f.Command1);

    Click(f.note[13]);
    ASSERT_FALSE(f.frnote->isHidden());
    EXPECT_EQ(f.frnote->title(), QStringLiteral("Hole #12"));
    EXPECT_EQ(f.NoteHole, 12);
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Three putts from the fringe."));
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    for (QWidget *w :
         std::initializer_list<QWidget *>{f.st[1], f.putt[5], f.note[4], f.pen[13], f.fh[1], f.cmdexit, f.Command5,
                                          f.Command1, f.Command3, f.Command4, f.command3d5, f.cmdtournament, f.cmdhelp})
        EXPECT_FALSE(w->isEnabled());
    for (QWidget *w : std::initializer_list<QWidget *>{f.txtRating, f.txtslope, f.txtfee, f.txtnotes, f.rndlst})
        EXPECT_TRUE(w->isEnabled());

    // The mouse over the fee box brings the focus back to the note.
    f.txtfee->setFocus();
    QTest::mouseMove(f.txtfee);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), f.txtfee->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f.txtfee, &move);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);

    // The SLOPE box gives the focus back when a mouse button is released over it, not when the mouse moves.
    f.txtslope->setFocus();
    QMouseEvent overSlope(QEvent::MouseMove, QPointF(3, 3), f.txtslope->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.txtslope, &overSlope);
    EXPECT_EQ(QApplication::focusWidget(), f.txtslope);
    QTest::mouseRelease(f.txtslope, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);

    // Typing marks the card; the note keeps 140 characters at most.
    QTest::keyClick(f.Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.Text1, QStringLiteral("  ") + QString(150, QLatin1Char('x')));
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_EQ(f.Text1->toPlainText().size(), 140);
    Click(f.Command2);
    EXPECT_TRUE(f.frnote->isHidden());
    EXPECT_EQ(f.NoteHole, 13);
    EXPECT_EQ(gHoleNotes[12], QString(138, QLatin1Char('x')));
    EXPECT_EQ(f.note[13]->text(), QStringLiteral("N"));
    EXPECT_TRUE(f.st[1]->isEnabled());
    EXPECT_TRUE(f.cmdexit->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.st[1]);

    // Blanks only remove the note.
    Click(f.note[4]);
    EXPECT_EQ(f.frnote->title(), QStringLiteral("Hole #4"));
    f.Text1->selectAll();
    QTest::keyClicks(f.Text1, QStringLiteral("   "));
    Click(f.Command2);
    EXPECT_EQ(f.note[4]->text(), QString());
    EXPECT_EQ(gHoleNotes[3], QString());

    // Details hides the editor with the frame.
    Click(f.note[13]);
    f.Command1->setEnabled(true);
    Click(f.Command1);
    EXPECT_TRUE(f.frnote->isHidden());
}

// ---- The calendar's day ----

TEST_F(RoundWindow, ADayPickedDatesOnlyTheRoundItWasPickedFor)
{
    StoreSixRounds();
    gRounds[1].IndexAtRound = 12.5f;
    frmRound &f = OpenStored(4);
    const auto pick = [&](int day) {
        gCalendarDate = TaggedValue::Date(Day(2003, 4, 1));
        Click(f.command3d5);
        frmCal &cal = Forms::Get<frmCal>();
        ASSERT_TRUE(cal.isVisible());
        QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), day))], Qt::LeftButton);
        Forms::FlushDeleted();
        EXPECT_FALSE(Forms::IsLoaded<frmCal>());
    };
    // 2 April: the index in force is that of the round of 6 April, 12.5; at SLOPE 128 the handicap is 14.
    pick(2);
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Wednesday, April 02, 2003"));
    EXPECT_EQ(f.pnlhandicap->text(), QStringLiteral(" 14"));
    EXPECT_EQ(gHandicapIndex.toDouble(), 12.5f);
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_EQ(gCalendarClosed.toInt(), 1);
    EXPECT_EQ(f.PickedDateForCard(), Day(2003, 4, 2));

    // Another round chosen without saving: the day no longer dates anything.
    boxes.Answer(MsgAnswer::No);
    ClickRow(f.rndlst, 1);
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Sunday, April 13, 2003"));
    EXPECT_FALSE(f.PickedDateForCard().has_value());

    // A day for this round, saved as its date by the Yes of the list's prompt; the pick is then used up.
    pick(9);
    EXPECT_EQ(f.PickedDateForCard(), Day(2003, 4, 9));
    boxes.Answer(MsgAnswer::Yes);
    ClickRow(f.rndlst, 3);
    EXPECT_EQ(f.Card().ShownListIndex, 1);
    EXPECT_EQ(gRounds[2].Date.toDouble(), Day(2003, 4, 9));
    EXPECT_FALSE(f.PickedDateForCard().has_value());
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Wednesday, April 09, 2003"));
}

TEST_F(RoundWindow, ADayPickedForANewRoundWithoutAnIndexGreysTheHandicapFigures)
{
    gHolesMode = 9;
    gHandicapIndex = 3000;
    const CourseRecord lakeside = Course(QStringLiteral("Lakeside Nine"), kPars9, 35.5f, 118, 12);
    StoreCourses({lakeside});
    frmRound &f = OpenNew();
    gCalendarDate = TaggedValue::Date(Day(2004, 7, 1));
    Click(f.command3d5);
    frmCal &cal = Forms::Get<frmCal>();
    QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), 3))], Qt::LeftButton);
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Saturday, July 03, 2004"));
    EXPECT_EQ(Ink(f.pnlhandicap), Bgr(0xC0C0C0));
    EXPECT_EQ(Ink(f.pnlns), Bgr(0xC0C0C0));
    EXPECT_EQ(Ink(f.pnlag), QColor(Qt::black)) << "the features are on";
    EXPECT_EQ(f.PickedDateForCard(), Day(2004, 7, 3));
    EXPECT_EQ(f.Caption(), QStringLiteral("Round Detail Entry")) << "no course chosen yet";
}

// ---- What other windows tell the card ----

TEST_F(RoundWindow, AnotherGolfersDataClosesTheCardAndTheIndexGreysItsHandicap)
{
    StoreSixRounds();
    frmRound &f = OpenStored();
    emit AppEvents::instance().courseHandicapColourChanged(0xC0C0C0);
    EXPECT_EQ(Ink(f.pnlhandicap), Bgr(0xC0C0C0));
    MarkTournament(f);
    emit AppEvents::instance().golferDataReloaded();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>()) << "closed without a question";
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(RoundWindow, TheCoverGoesASecondAfterPaintingAndComesBackForTheRoundsList)
{
    StoreSixRounds();
    frmRound &f = OpenStored();
    EXPECT_FALSE(f.p1->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.p1->isHidden(); }, 3000));
    EXPECT_FALSE(f.Timer1->isActive());

    // The rounds list shows round 2 on the open card, which another window had covered.
    frmFakeMain other; // any other window of the program
    other.Load();
    const auto activateOther = [&] {
        other.show();
        other.activateWindow();
        return QTest::qWaitForWindowActive(&other);
    };
    ASSERT_TRUE(activateOther());
    gRoundFormLoading = 1;
    gCurrentRound = 2;
    gFormMode = kModeStoredRound;
    f.CoverWhileBuilding();
    EXPECT_FALSE(f.p1->isHidden());
    f.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Card().ShownListIndex == 1; }));
    EXPECT_EQ(f.rndlst->ListIndex(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.p1->isHidden(); }, 3000));

    // A later activation without the flag leaves the card alone.
    ClickRow(f.rndlst, 4);
    ASSERT_TRUE(activateOther());
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.Card().ShownListIndex, 4);
}

TEST_F(RoundWindow, HelpOpensTheTopicOfTheMode)
{
    StoreSixRounds();
    frmRound &f = OpenStored();
    Click(f.cmdhelp);
    ASSERT_TRUE(Forms::IsLoaded<frmHelp>());
    EXPECT_EQ(Forms::Get<frmHelp>().ShownContext(), 430);
}

// ---- Pictures of the card ----

TEST_F(RoundWindow, PicturesOfTheCardInModes11And12)
{
    StoreSixRounds();
    frmRound &stored = OpenStored();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.p1->isHidden(); }, 3000));
    EXPECT_TRUE(SaveShot(stored, QStringLiteral("parvane-frmRound-12")));
    Click(stored.Command1);
    for (int g = 1; g < round_card::kGridItems; ++g) {
        const bool sum = g == 10 || g == 20 || g == 21;
        EXPECT_EQ(Back(stored.hole2[g]), Bgr(sum ? 0xC0C0C0 : 0xC0FFFF)) << "row " << g;
    }
    EXPECT_TRUE(SaveShot(stored, QStringLiteral("parvane-frmRound-12-details")));
    Click(stored.note[13]);
    EXPECT_TRUE(SaveShot(stored, QStringLiteral("parvane-frmRound-12-note")));
    Click(stored.Command2);
    Click(stored.cmdexit);
    Forms::FlushDeleted();

    StoreCourses({Course(QStringLiteral("Augusta Pines"), kPars18, 72.4f, 135, 80), pine});
    frmRound &fresh = OpenNew();
    fresh.cboCourse->setFocus();
    QTest::keyClick(fresh.cboCourse, Qt::Key_Down);
    gCalendarDate = TaggedValue::Date(Day(2003, 6, 1));
    Click(fresh.command3d5);
    frmCal &cal = Forms::Get<frmCal>();
    QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), 7))], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.p1->isHidden(); }, 3000));
    EXPECT_TRUE(SaveShot(fresh, QStringLiteral("parvane-frmRound-11")));
}

// ---- Strokes, putts and the header boxes by the keyboard ----

// Keys as a keyboard gives them: each to the control that has the focus at that moment.
void Keys(const QString &chars)
{
    for (QChar c : chars)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

TEST_F(RoundWindow, StrokesAndPuttsTypedHoleByHole)
{
    StoreCourses({pine});
    frmRound &f = OpenNew();
    f.cboCourse->SetListIndex(0); // the only course, chosen
    ASSERT_EQ(QApplication::focusWidget(), f.st[1]);

    Keys(QStringLiteral("5"));
    EXPECT_EQ(f.st[1]->text(), QStringLiteral("5"));
    EXPECT_EQ(f.srp[1]->text(), QStringLiteral("+ 1"));
    EXPECT_EQ(QApplication::focusWidget(), f.st[2]) << "a value above 1 moves on";
    EXPECT_EQ(gDataChanged, 1);

    // 1 then 2 gives 12: the 1 keeps the focus, the 2 follows it and moves on.
    Keys(QStringLiteral("1"));
    EXPECT_EQ(QApplication::focusWidget(), f.st[2]);
    Keys(QStringLiteral("2"));
    EXPECT_EQ(f.st[2]->text(), QStringLiteral("12"));
    EXPECT_EQ(f.srp[2]->text(), QStringLiteral("+ 8"));
    EXPECT_EQ(QApplication::focusWidget(), f.st[3]);
    EXPECT_EQ(f.st[10]->text(), QStringLiteral("17")) << "the card is recalculated";

    // A letter is hidden and counts nothing; the next digit replaces it.
    Keys(QStringLiteral("x"));
    EXPECT_EQ(f.st[3]->palette().color(QPalette::Text), f.st[3]->palette().color(QPalette::Base));
    EXPECT_EQ(f.st[10]->text(), QStringLiteral("17"));
    Keys(QStringLiteral("3"));
    EXPECT_EQ(f.st[3]->text(), QStringLiteral("3"));
    EXPECT_EQ(f.st[3]->palette().color(QPalette::Text), QColor(Qt::black));

    // Overtyping: 4 over 5 gives 4, not 54.
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f.st[1]);
    Keys(QStringLiteral("4"));
    EXPECT_EQ(f.st[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(f.srp[1]->text(), QStringLiteral("  0"));

    // A modifier alone and a chord change nothing; Delete on a single digit empties the cell.
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    gDataChanged = 0;
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
        Key(k);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.st[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(QApplication::focusWidget(), f.st[1]);
    // No paste of any kind puts text into a cell: "1e5" would show + 99996 and save 0 strokes. Shift+Insert
    // is a key to the rules (as any other key, it empties the cell), never a paste.
    QApplication::clipboard()->setText(QStringLiteral("1e5"));
    for (QLineEdit *cell : {f.putt[1], f.st[1]}) {
        cell->setFocus();
        Key(Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(cell, Qt::MiddleButton);
        QMimeData dragged;
        dragged.setText(QStringLiteral("77"));
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        EXPECT_EQ(cell->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(cell->text(), QString());
    }
    EXPECT_EQ(f.srp[1]->text(), QString());
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    Keys(QStringLiteral("4"));
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    gDataChanged = 0;
    Key(Qt::Key_Delete);
    EXPECT_EQ(f.st[1]->text(), QString());
    EXPECT_EQ(f.srp[1]->text(), QString());
    EXPECT_EQ(gDataChanged, 0) << "Delete in a strokes cell does not mark the card";

    // The arrows and Enter walk the column; Enter on hole 18 goes to the putts of hole 1.
    Key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.st[2]);
    Key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.st[1]);
    QTest::mouseClick(f.st[19], Qt::LeftButton);
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.putt[1]);
    EXPECT_EQ(boxes.Count(), 0);

    // Putts: a hole without strokes takes none; a putt below the strokes is taken and moves on.
    boxes.Answer(MsgAnswer::Ok);
    Keys(QStringLiteral("1"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Putts Entry Cannot be  =  or  > then Strokes Entry!"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Entry Violation"));
    EXPECT_EQ(f.putt[1]->text(), QString());
    QTest::mouseClick(f.putt[2], Qt::LeftButton);
    Keys(QStringLiteral("2"));
    EXPECT_EQ(f.putt[2]->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget(), f.putt[3]);
    // The one putt is in the sums at once, its nine's and the Total, each a blank and the digit.
    EXPECT_EQ(f.putt[10]->text(), QStringLiteral(" 2"));
    EXPECT_EQ(f.putt[20]->text(), QStringLiteral(" 0"));
    EXPECT_EQ(f.putt[21]->text(), QStringLiteral(" 2"));

    // Strokes against putts: 2 over 12 strokes with 2 putts is refused, 3 is taken.
    QTest::mouseClick(f.st[2], Qt::LeftButton);
    boxes.Answer(MsgAnswer::Ok);
    Keys(QStringLiteral("2"));
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Strokes Entry cannot be <  or = to Putts!"));
    EXPECT_EQ(f.st[2]->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), f.st[2]);
    Keys(QStringLiteral("3"));
    EXPECT_EQ(f.st[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(boxes.Count(), 2);
}

// A course not taken (refused, or its warning answered No) leaves the card working with the course it shows:
// the strokes cells take keys, the choice under the name box is that course, the picked day stays.
TEST_F(RoundWindow, ACourseNotTakenLeavesTheCardOnItsCourseAndDay)
{
    const CourseRecord lakeside = Course(QStringLiteral("Lakeside Nine"), kPars9, 35.5f, 118, 12);
    const CourseRecord zeta = Course(QStringLiteral("Zeta Links"), kPars18, 70.1f, 131, 40);
    StoreCourses({lakeside, pine, zeta});
    frmRound &f = OpenNew();
    f.cboCourse->setFocus();
    QTest::keyClick(f.cboCourse, Qt::Key_Down); // Pine Valley
    ASSERT_EQ(f.tcname->text(), QStringLiteral("Pine Valley"));
    gCalendarDate = TaggedValue::Date(Day(2003, 6, 1));
    Click(f.command3d5);
    frmCal &cal = Forms::Get<frmCal>();
    QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), 7))], Qt::LeftButton);
    const QString day = f.pnldate->text();
    ASSERT_EQ(day, QStringLiteral("Saturday, June 07, 2003"));

    const struct {
        const char *name;
        Qt::Key key;
        MsgAnswer answer;
        const char *message;
    } cases[] = {
        {"refused", Qt::Key_Up, MsgAnswer::Ok, "18 hole golfers may only use 18 hole courses."},
        {"warning answered No", Qt::Key_Down, MsgAnswer::No,
         "Changing the Course Name will remove all Round Data!!\nDo you want Change the Course Name?"},
    };
    int hole = 1;
    for (const auto &c : cases) {
        boxes.Clear();
        boxes.Answer(c.answer);
        f.cboCourse->setFocus();
        QTest::keyClick(f.cboCourse, c.key);
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.Last().text, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(f.tcname->text(), QStringLiteral("Pine Valley")) << c.name;
        EXPECT_EQ(f.cboCourse->ListIndex(), 1) << c.name;
        EXPECT_EQ(f.cboCourse->Text().trimmed(), QStringLiteral("Pine Valley")) << c.name;
        EXPECT_EQ(gCurrentCourse, 2) << c.name;
        EXPECT_EQ(f.pnldate->text(), day) << c.name;
        EXPECT_EQ(f.PickedDateForCard(), Day(2003, 6, 7)) << c.name;

        // The card takes strokes: no "select a Course" message.
        QTest::mouseClick(f.st[GridOfHole(hole)], Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), f.st[GridOfHole(hole)]) << c.name;
        Keys(QStringLiteral("5"));
        EXPECT_EQ(f.st[GridOfHole(hole)]->text(), QStringLiteral("5")) << c.name;
        EXPECT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(gDataChanged, 1) << c.name;
        ++hole;
    }
}

TEST_F(RoundWindow, TheNoteEditorOfANewRoundGivesBackTheButtonsOfANewRound)
{
    StoreCourses({pine});
    frmRound &f = OpenNew();
    f.cboCourse->SetListIndex(0); // Pine Valley, the only course, chosen
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    Keys(QStringLiteral("5"));
    Click(f.Command1);
    Click(f.note[1]);
    ASSERT_FALSE(f.frnote->isHidden());
    QTest::keyClicks(f.Text1, QStringLiteral("Left of the green."));
    Click(f.Command2);
    EXPECT_TRUE(f.frnote->isHidden());
    EXPECT_EQ(gHoleNotes[0], QStringLiteral("Left of the green."));
    for (QWidget *w : std::initializer_list<QWidget *>{f.Command3d1, f.cmdrlist, f.cmdprint})
        EXPECT_FALSE(w->isEnabled()) << "a new round has nothing to delete, list or print";
    EXPECT_TRUE(f.Command3->isHidden());
    EXPECT_TRUE(f.Command4->isHidden());
    EXPECT_FALSE(f.tcname->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{f.Command5, f.cmdexit, f.cboCourse, f.st[2]})
        EXPECT_TRUE(w->isEnabled());
}

TEST_F(RoundWindow, CellsOfANewRoundAskForTheCourseFirst)
{
    StoreCourses({pine});
    frmRound &f = OpenNew();
    for (QWidget *w : {static_cast<QWidget *>(f.st[3]), static_cast<QWidget *>(f.putt[5]),
                       static_cast<QWidget *>(f.txtRating), static_cast<QWidget *>(f.txtfee)}) {
        gDataChanged = 1;
        boxes.Answer(MsgAnswer::Ok);
        QTest::mouseClick(w, Qt::LeftButton);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("You must select a Course before entering Round Data"));
        EXPECT_EQ(gDataChanged, 0);
        EXPECT_EQ(QApplication::focusWidget(), f.cboCourse);
    }
    // The white label beside the rating box leads into it without asking.
    const int asked = boxes.Count();
    QTest::mouseClick(f.Label19, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(boxes.Count(), asked);
    EXPECT_EQ(QApplication::focusWidget(), f.txtRating);
}

TEST_F(RoundWindow, ANineHoleGolferFillsNineHolesAndNoTenth)
{
    gHolesMode = 9;
    StoreCourses({pine});
    Holes nine{};
    for (int hole = 1; hole <= 9; ++hole)
        nine[size_t(hole - 1)] = kStrokes18[size_t(hole - 1)];
    StoreRounds({Round(1, Day(2003, 4, 6), pine, nine, kPutts18, 8)});
    frmRound &f = OpenStored();
    QTest::mouseClick(f.st[GridOfHole(12)], Qt::LeftButton);
    boxes.Answer(MsgAnswer::Ok);
    Keys(QStringLiteral("4"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("A 9 hole golfer may only enter 9 holes."));
    EXPECT_EQ(f.st[GridOfHole(12)]->text(), QString());
    // A hole already played can still be changed, and the arrows still move.
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    Keys(QStringLiteral("4"));
    EXPECT_EQ(f.st[1]->text(), QStringLiteral("4"));
    Key(Qt::Key_Up);
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(RoundWindow, RatingAndSlopeBoxesByTheKeyboard)
{
    StoreSixRounds();
    gHandicapIndex = 10.0;
    frmRound &f = OpenStored();

    f.txtRating->setFocus();
    f.txtRating->clear();
    gDataChanged = 0;
    Keys(QStringLiteral("7a2"));
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("72"));
    EXPECT_EQ(gDataChanged, 1) << "a refused key marks the card as well";
    Key(Qt::Key_Return);
    EXPECT_EQ(f.txtRating->text(), QStringLiteral("72.0"));
    EXPECT_EQ(QApplication::focusWidget(), f.rndlst);
    EXPECT_EQ(f.pnldif->text(), QStringLiteral("16.8")) << "the differential at the new rating";

    f.txtslope->setFocus();
    f.txtslope->clear();
    Keys(QStringLiteral("5.4"));
    EXPECT_EQ(f.txtslope->text(), QStringLiteral("54"));
    const QString handicap = f.pnlhandicap->text();
    boxes.Answer(MsgAnswer::Ok);
    Key(Qt::Key_Return);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("SLOPE value must be from 55 to 155."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("SLOPE"));
    EXPECT_EQ(f.pnlhandicap->text(), handicap);
    EXPECT_EQ(QApplication::focusWidget(), f.txtslope);

    f.txtslope->clear();
    Keys(QStringLiteral("130"));
    Key(Qt::Key_Return);
    EXPECT_EQ(f.txtslope->text(), QStringLiteral("130"));
    EXPECT_EQ(f.pnlhandicap->text(), QStringLiteral("  12"));
    EXPECT_EQ(QApplication::focusWidget(), f.rndlst);
}

// ---- Saving and deleting ----

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of records 1 to count of a table, as the files hold them.
template <typename Table>
QByteArray TableBytes(const Table &table, int count, int recordLength)
{
    QByteArray bytes(count * recordLength, '\0');
    for (int i = 1; i <= count; ++i)
        Encode(table[i], std::span<uint8_t>(reinterpret_cast<uint8_t *>(bytes.data()) + (i - 1) * recordLength,
                                            size_t(recordLength)));
    return bytes;
}

class RoundSave : public RoundWindow {
protected:
    void SetUp() override
    {
        RoundWindow::SetUp();
        StoreSixRounds();
    }
    QString roundFile() const { return path(QStringLiteral("round.dat")); }
    QString noteFile() const { return path(QStringLiteral("note.dat")); }

    // A new round at Pine Valley on 7 June 2003 (monthsBack earlier), every hole typed.
    frmRound &TypeNewRound(int monthsBack = 0)
    {
        frmRound &f = OpenNew();
        f.cboCourse->SetListIndex(0); // Pine Valley, the only course, chosen
        Click(f.command3d5);
        frmCal &cal = Forms::Get<frmCal>();
        if (monthsBack != 0)
            cal.hscrDate->setValue(cal.hscrDate->value() - monthsBack);
        QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), 7))], Qt::LeftButton);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(f.st[1], Qt::LeftButton);
        for (int s : kStrokes18)
            Keys(QString::number(s));
        return f;
    }
};

TEST_F(RoundSave, WhatTheBoxesShowIsWhatIsStored)
{
    frmRound &f = TypeNewRound();
    // Pasted: a NUL (which would cut the note at the next load), an emoji and a Greek letter are left out;
    // the round notes keep their line breaks.
    QApplication::clipboard()->setText(QStringLiteral("Lost ball") + QChar(0) +
                                       QStringLiteral(" in the \u03a9 bush \U0001F600\r\nthen par."));
    Click(f.Command1);
    Click(f.note[4]);
    QTest::keyClick(f.Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Lost ball in the  bush \nthen par."));
    Click(f.Command2);
    f.txtnotes->setFocus();
    QTest::keyClick(f.txtnotes, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.txtnotes->toPlainText(), QStringLiteral("Lost ball in the  bush \nthen par."));
    // The fee as typed, a currency sign before it.
    f.txtfee->clear();
    QApplication::clipboard()->setText(QStringLiteral("$30.00"));
    f.txtfee->paste();

    boxes.Answer(MsgAnswer::No);
    Click(f.Command5);
    ASSERT_EQ(boxes.Count(), 1);
    ASSERT_EQ(gRoundCount, 7);
    const RoundRecord &r = gRounds[7];
    EXPECT_EQ(r.Fee, 30.0f);
    EXPECT_EQ(r.Notes.str().trimmed(), QStringLiteral("Lost ball in the  bush \nthen par."));
    QString note;
    for (int i = 1; i <= gHoleNoteCount; ++i)
        if (gHoleNoteRecords[i].RoundId == 7)
            note = gHoleNoteRecords[i].Text.str().trimmed();
    EXPECT_EQ(note, QStringLiteral("Lost ball in the  bush \nthen par."));
}

TEST_F(RoundSave, AFeeTheRecordCannotHoldIsRefused)
{
    frmRound &f = TypeNewRound();
    f.txtfee->clear();
    QApplication::clipboard()->setText(QString(40, QLatin1Char('9')));
    f.txtfee->paste();
    boxes.Answer(MsgAnswer::Ok);
    Click(f.Command5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The Fee is too large to be stored."));
    EXPECT_EQ(boxes.Last().style, MsgStyle::Exclamation);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Fee"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtfee);
    EXPECT_EQ(gRoundCount, 6);
    EXPECT_TRUE(Forms::IsLoaded<frmRound>());
}

TEST_F(RoundSave, ANewRoundIsStoredWithItsNotesAndTheWindowAsksForAnother)
{
    frmRound &f = TypeNewRound();
    EXPECT_EQ(QApplication::focusWidget(), f.putt[1]);
    EXPECT_EQ(f.st[21]->text(), QStringLiteral("94"));
    ASSERT_FALSE(f.pnldif->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.p1->isHidden(); }, 3000));
    EXPECT_TRUE(SaveShot(f, QStringLiteral("parvane-frmRound-typed")));
    // A note on hole 4.
    Click(f.Command1);
    Click(f.note[4]);
    QTest::keyClicks(f.Text1, QStringLiteral("Lost ball."));
    Click(f.Command2);

    QSignalSpy changed(&AppEvents::instance(), &AppEvents::roundsChanged);
    boxes.Answer(MsgAnswer::No);
    Click(f.Command5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Current Round Saved...Add Another?"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::YesNo | MsgStyle::Question);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Save"));
    EXPECT_EQ(changed.count(), 1);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_TRUE(main->isEnabled());

    ASSERT_EQ(gRoundCount, 7);
    const RoundRecord &r = gRounds[7];
    EXPECT_EQ(r.Id, 7);
    EXPECT_EQ(gLastRoundId, 7);
    EXPECT_EQ(r.Date.toDouble(), Day(2003, 6, 7));
    EXPECT_EQ(r.CourseName.str().trimmed(), QStringLiteral("Pine Valley"));
    EXPECT_EQ(r.TotalStrokes, 94);
    EXPECT_EQ(r.Strokes[4], 8);
    EXPECT_EQ(r.Par[GridOfHole(12)], 5);
    EXPECT_EQ(r.Srp[0], 1);
    EXPECT_EQ(r.Srp[9], 0);
    EXPECT_EQ(r.Reserved4, 0) << "a new record starts zeroed";
    EXPECT_EQ(FileBytes(roundFile()), TableBytes(gRounds, 7, kRoundRecordLength));
    // The notes by round: the stored three and the new one.
    ASSERT_EQ(gHoleNoteCount, 4);
    EXPECT_EQ(FileBytes(noteFile()), TableBytes(gHoleNoteRecords, 4, kHoleNoteRecordLength));
    EXPECT_EQ(gHoleNoteRecords[1].RoundId, 3);
    EXPECT_EQ(gHoleNoteRecords[4].RoundId, 7);
    EXPECT_EQ(gHoleNoteRecords[4].GridIndex, 4);
    EXPECT_TRUE(gHoleNoteRecords[4].Text.str().startsWith(QStringLiteral("Lost ball.")));
    EXPECT_EQ(gDataChanged, 0);
}

TEST_F(RoundSave, AddAnotherKeepsTheCourseAndEmptiesTheCard)
{
    frmRound &f = TypeNewRound();
    boxes.Answer(MsgAnswer::Yes);
    Click(f.Command5);
    ASSERT_TRUE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(gFormMode, kModeAddRound);
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Click Button to Pick Round Date --->"));
    EXPECT_EQ(f.st[1]->text(), QString());
    EXPECT_EQ(f.st[21]->text(), QString());
    EXPECT_EQ(f.par[1]->text(), QStringLiteral("4")) << "the course stays";
    EXPECT_EQ(f.rndlst->ListCount(), 7);
    EXPECT_EQ(f.Caption(), QStringLiteral("Add Round # 8 for ") + kGolfer)
        << "the number of the round to be added, and the golfer";
    EXPECT_EQ(QApplication::focusWidget(), f.cboCourse);
    EXPECT_EQ(gDataChanged, 0);

    // The next save without a date is refused before anything changes.
    boxes.Answer(MsgAnswer::Ok);
    Click(f.Command5);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Choose a date now."));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("No Date Chosen"));
    EXPECT_EQ(gRoundCount, 7);
}

TEST_F(RoundSave, AnEditedRoundIsRewrittenInPlaceAndTheNoticeShows)
{
    frmRound &f = OpenStored();
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    Keys(QStringLiteral("4"));
    Click(f.Command5);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(gRounds[6].Strokes[1], 4);
    EXPECT_EQ(gRounds[6].TotalStrokes, 93);
    EXPECT_EQ(gRounds[6].Id, 6);
    EXPECT_EQ(FileBytes(roundFile()), TableBytes(gRounds, 6, kRoundRecordLength));
    EXPECT_EQ(gHoleNoteCount, 3) << "the round's two notes are kept, not doubled";
    EXPECT_EQ(FileBytes(noteFile()), TableBytes(gHoleNoteRecords, 3, kHoleNoteRecordLength));
    EXPECT_EQ(f.rndlst->ListIndex(), 5);
    EXPECT_EQ(f.st[1]->text(), QStringLiteral("4"));

    // The notice lies over the list and holds the card until a key.
    frmsaved *notice = Forms::IfLoaded<frmsaved>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(notice));
    EXPECT_EQ(notice->pmlsave->text(), QStringLiteral("Round Saved"));
    const QRect list(f.rndlst->mapToGlobal(QPoint(0, 0)), f.rndlst->size());
    EXPECT_TRUE(list.contains(notice->pos())) << "its corner over the round list";
    // A dialog frame without a title bar: raised, its outer edge black at the right and the bottom.
    const QImage shot = notice->grab().toImage();
    EXPECT_TRUE(SaveShot(*notice, QStringLiteral("parvane-frmsaved")));
    EXPECT_EQ(notice->frameGeometry().size(), notice->size()) << "no title bar";
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() / 2), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 1), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(1, shot.height() / 2), notice->palette().color(QPalette::Light));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isEnabled(); }, 1000));
    QTest::keyClick(notice, Qt::Key_A);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmsaved>());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));

    // With the details on screen no notice shows; it would go on its own after two seconds anyway.
    Click(f.Command1);
    QTest::mouseClick(f.st[2], Qt::LeftButton);
    Keys(QStringLiteral("5"));
    Click(f.Command5);
    EXPECT_FALSE(Forms::IsLoaded<frmsaved>());
    EXPECT_EQ(gRounds[6].Strokes[2], 5);
}

TEST_F(RoundSave, TheNoticeGoesByItselfAfterTwoSeconds)
{
    frmRound &f = OpenStored();
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    Keys(QStringLiteral("4"));
    Click(f.Command5);
    ASSERT_TRUE(Forms::IsLoaded<frmsaved>());
    EXPECT_TRUE(QTest::qWaitFor([] { return !Forms::IsLoaded<frmsaved>(); }, 4000));
    EXPECT_TRUE(f.isEnabled());
}

// The notes of the round saved are appended after the others' and the gaps filled from the end before the
// sort by round, which keeps no order among one round's notes: the file holds them as Save wrote them.
TEST_F(RoundSave, NotesAreWrittenInTheOrderTheSaveLeavesThem)
{
    frmRound &f = OpenStored();
    Click(f.Command1);
    Click(f.note[1]);
    QTest::keyClicks(f.Text1, QStringLiteral("Drive left."));
    Click(f.Command2);
    Click(f.Command5);

    const QByteArray bytes = FileBytes(noteFile());
    ASSERT_EQ(bytes.size(), 4 * kHoleNoteRecordLength);
    std::vector<std::pair<int, int>> written;
    std::vector<QString> texts;
    for (int i = 0; i < 4; ++i) {
        HoleNoteRecord n;
        ASSERT_TRUE(Decode(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(bytes.constData()) + i * kHoleNoteRecordLength,
                                     size_t(kHoleNoteRecordLength)),
            n));
        written.emplace_back(n.RoundId, n.GridIndex);
        texts.push_back(n.Text.str().trimmed());
    }
    EXPECT_EQ(written, (std::vector<std::pair<int, int>>{{3, 2}, {6, 4}, {6, 13}, {6, 1}}));
    EXPECT_EQ(texts, (std::vector<QString>{
                         QStringLiteral("Another round's note."), QStringLiteral("Into the water off the tee."),
                         QStringLiteral("Three putts from the fringe."), QStringLiteral("Drive left.")}));
}

// A new round dated before every stored one becomes the first round, with the index an 18-hole golfer's
// first rounds carry, and the first line of the list.
TEST_F(RoundSave, ANewRoundDatedBeforeAllOthersComesFirst)
{
    gCalendarDate = TaggedValue::Date(Day(2003, 3, 1)); // the calendar opens on March: the round of 7 March
    frmRound &f = TypeNewRound();
    boxes.Answer(MsgAnswer::Yes);
    Click(f.Command5);
    ASSERT_EQ(gRoundCount, 7);
    std::vector<int> ids;
    for (int i = 1; i <= 7; ++i)
        ids.push_back(gRounds[i].Id);
    EXPECT_EQ(ids, (std::vector<int>{7, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(gRounds[1].Date.toDouble(), Day(2003, 3, 7));
    EXPECT_EQ(gRounds[1].IndexAtRound, 36.4f);
    EXPECT_EQ(FileBytes(roundFile()), TableBytes(gRounds, 7, kRoundRecordLength));
    ASSERT_EQ(f.rndlst->ListCount(), 7);
    EXPECT_TRUE(f.rndlst->List(0).startsWith(QStringLiteral(" 03-07-03"))) << f.rndlst->List(0).toStdString();
}

// A stored round re-dated before every other one goes to the front, is found again by its id and stays
// on the card, with the starting index of an 18-hole golfer's first rounds.
TEST_F(RoundSave, AnEditedRoundReDatedToTheFrontIsReSortedAndReSelected)
{
    gGolferSexCode = 3;
    frmRound &f = OpenStored();
    ClickRow(f.rndlst, 3); // round 4, 27 April
    ASSERT_EQ(f.Card().ShownListIndex, 3);
    gCalendarDate = TaggedValue::Date(Day(2003, 4, 1));
    Click(f.command3d5);
    frmCal &cal = Forms::Get<frmCal>();
    QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), 2))], Qt::LeftButton);
    Forms::FlushDeleted();
    Click(f.Command5);

    std::vector<int> ids;
    for (int i = 1; i <= 6; ++i)
        ids.push_back(gRounds[i].Id);
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 2, 3, 5, 6}));
    EXPECT_EQ(gRounds[1].Date.toDouble(), Day(2003, 4, 2));
    EXPECT_EQ(gRounds[1].IndexAtRound, 40.4f);
    EXPECT_EQ(FileBytes(roundFile()), TableBytes(gRounds, 6, kRoundRecordLength));
    EXPECT_EQ(f.rndlst->ListIndex(), 0);
    EXPECT_EQ(f.Card().ShownListIndex, 0);
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Wednesday, April 02, 2003"));
    EXPECT_TRUE(f.rndlst->List(0).startsWith(QStringLiteral(" 04-02-03")));
    EXPECT_EQ(gDataChanged, 0);
}

TEST_F(RoundSave, AFailedWriteLeavesTablesAndFilesAsTheyWere)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("round.dat")));
    frmRound &f = TypeNewRound();
    const RoundRecord sixth = gRounds[6];
    const int16_t notes = gHoleNoteCount;
    QSignalSpy changed(&AppEvents::instance(), &AppEvents::roundsChanged);
    boxes.Answer(MsgAnswer::Ok);
    Click(f.Command5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text.toStdString(),
              "The round was not saved.\nCould not save to the file round.dat (the folder round.dat is in the way).\n"
              "The files round.dat and note.dat have both been left as they were.");
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Save"));
    EXPECT_EQ(gRoundCount, 6);
    EXPECT_EQ(gLastRoundId, 6);
    EXPECT_EQ(gHoleNoteCount, notes);
    EXPECT_EQ(TableBytes(gRounds, 6, kRoundRecordLength).right(kRoundRecordLength),
              TableBytes(std::vector<RoundRecord>{RoundRecord{}, sixth}, 1, kRoundRecordLength));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmsaved>());
    EXPECT_TRUE(Forms::IsLoaded<frmRound>());
    EXPECT_FALSE(QFile::exists(noteFile()));
    EXPECT_EQ(f.st[21]->text(), QStringLiteral("94")) << "the card keeps what was typed";
}

// The note file cannot be written after the round file could: nothing of the Save stays, in the files (byte
// for byte, the round file's slot beyond the count included) or in memory, and the next start reads the
// rounds the golfer was told are stored.
class RoundSaveNoteFailure : public RoundSave {
protected:
    // monthsBack: a new round that many months before 7 June 2003; -1: an edit of the newest round.
    void SaveWithTheNoteFileInTheWay(int monthsBack)
    {
        ASSERT_TRUE(RewriteRecordFile(QStringLiteral("round.dat"), kRoundRecordLength, gRounds, gRoundCount));
        {
            const QByteArray first = FileBytes(roundFile()).left(kRoundRecordLength);
            QFile beyond(roundFile()); // a slot beyond the count, as a rewrite keeps it
            ASSERT_TRUE(beyond.open(QIODevice::Append));
            beyond.write(first);
        }
        ASSERT_TRUE(
            RewriteRecordFile(QStringLiteral("note.dat"), kHoleNoteRecordLength, gHoleNoteRecords, gHoleNoteCount));
        const QByteArray roundsBefore = FileBytes(roundFile());
        const QByteArray notesBefore = FileBytes(noteFile());
        const QByteArray tableBefore = TableBytes(gRounds, 6, kRoundRecordLength);
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Nx1.dat"))); // the notes' temporary file is in the way

        frmRound &f = monthsBack >= 0 ? TypeNewRound(monthsBack) : OpenStored();
        if (monthsBack < 0) {
            QTest::mouseClick(f.st[1], Qt::LeftButton);
            Keys(QStringLiteral("4"));
        } else {
            const std::optional<double> picked = f.PickedDateForCard();
            ASSERT_TRUE(picked.has_value());
            EXPECT_EQ(*picked<gRounds[1].Date.toDouble(), monthsBack> 0);
        }
        boxes.Answer(MsgAnswer::Ok);
        Click(f.Command5);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Last().text.toStdString(),
                  "The round was not saved.\nCould not save to the file note.dat (the folder Nx1.dat is in the "
                  "way).\nThe files round.dat and note.dat have both been left as they were.");
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Save"));
        if (qEnvironmentVariableIsSet("PARVANE_SHOTS") && monthsBack == 0) {
            const std::unique_ptr<QMessageBox> box = BuildMsgBox(boxes.Last());
            box->show();
            SaveShot(*box, QStringLiteral("round_not_saved"));
        }
        EXPECT_EQ(FileBytes(roundFile()), roundsBefore);
        EXPECT_EQ(FileBytes(noteFile()), notesBefore);
        EXPECT_EQ(gRoundCount, 6);
        EXPECT_EQ(gLastRoundId, 6);
        EXPECT_EQ(gHoleNoteCount, 3);
        EXPECT_EQ(TableBytes(gRounds, 6, kRoundRecordLength), tableBefore);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral(".round.dat.new"))));
        EXPECT_TRUE(Forms::IsLoaded<frmRound>());

        // The next start reads what the golfer was told: the rounds as they were.
        ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Nx1.dat")));
        ASSERT_TRUE(LoadAllDataAtStartup());
        EXPECT_EQ(gRoundCount, 7) << "the six rounds and the slot beyond them";
        EXPECT_EQ(TableBytes(gRounds, 6, kRoundRecordLength), tableBefore);
        EXPECT_EQ(gHoleNoteCount, 3);
    }
};

TEST_F(RoundSaveNoteFailure, ANewRoundDatedAfterAllOthers)
{
    SaveWithTheNoteFileInTheWay(0);
}

TEST_F(RoundSaveNoteFailure, ANewRoundDatedBeforeAllOthers)
{
    SaveWithTheNoteFileInTheWay(3);
}

TEST_F(RoundSaveNoteFailure, AnEditedRound)
{
    SaveWithTheNoteFileInTheWay(-1);
}

TEST_F(RoundSave, DeleteRemovesTheSelectedRoundAndTheLastOneEmptiesTheNotes)
{
    frmRound &f = OpenStored(2);
    // No keeps everything, the changed flag included.
    gDataChanged = 1;
    boxes.Answer(MsgAnswer::No);
    Click(f.Command3d1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("DELETE Current Round ?"));
    EXPECT_EQ(boxes.Last().style, MsgStyle::YesNo | MsgStyle::Critical);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Delete"));
    EXPECT_EQ(gRoundCount, 6);
    EXPECT_EQ(gDataChanged, 1);
    gDataChanged = 0;

    QSignalSpy changed(&AppEvents::instance(), &AppEvents::roundsChanged);
    boxes.Answer(MsgAnswer::Yes);
    Click(f.Command3d1);
    ASSERT_EQ(gRoundCount, 5);
    EXPECT_EQ(changed.count(), 1);
    std::vector<int> ids;
    for (int i = 1; i <= 5; ++i)
        ids.push_back(gRounds[i].Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 6})) << "the last round filled the gap and went back in order";
    EXPECT_EQ(FileBytes(roundFile()), TableBytes(gRounds, 5, kRoundRecordLength));
    EXPECT_EQ(f.rndlst->ListCount(), 5);
    EXPECT_EQ(f.rndlst->ListIndex(), 4);
    EXPECT_EQ(f.Card().ShownListIndex, 4);

    // Down to one round, then none: the note file is emptied and the window closes.
    for (int left = 5; left > 1; --left) {
        boxes.Answer(MsgAnswer::Yes);
        Click(f.Command3d1);
    }
    ASSERT_EQ(gRoundCount, 1);
    boxes.Answer(MsgAnswer::Yes);
    Click(f.Command3d1);
    Forms::FlushDeleted();
    EXPECT_EQ(gRoundCount, 0);
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_EQ(FileBytes(roundFile()).size(), 0);
    ASSERT_TRUE(QFile::exists(noteFile()));
    EXPECT_EQ(QFileInfo(noteFile()).size(), 0);
    EXPECT_EQ(gHoleNoteCount, 0);
}

TEST_F(RoundSave, DeleteStoresTheCourseAveragesOfTheRoundsLeft)
{
    // Totals by round; round 4 was played at another course. Every stored average is stale.
    const int totals[] = {10, 20, 4, 7, 9, 2};
    for (int i = 1; i <= 6; ++i) {
        gRounds[i].TotalSrp = int16_t(totals[i - 1]);
        gRounds[i].CourseAverageSrp = 99;
    }
    gRounds[4].CourseName = QStringLiteral("Zeta Links");
    frmRound &f = OpenStored();
    f.rndlst->SetListIndex(1); // round 2
    boxes.Answer(MsgAnswer::Yes);
    Click(f.Command3d1);
    ASSERT_EQ(gRoundCount, 5);

    // The file holds the averages of the rounds left, without the deleted round's 20: the first round at a
    // course its own total, every later one the rounded mean of the earlier ones there.
    const QByteArray bytes = FileBytes(roundFile());
    ASSERT_EQ(bytes.size(), 5 * kRoundRecordLength);
    std::vector<std::pair<int, float>> stored;
    for (int i = 0; i < 5; ++i) {
        RoundRecord r;
        ASSERT_TRUE(Decode(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(bytes.constData()) + i * kRoundRecordLength,
                                     size_t(kRoundRecordLength)),
            r));
        stored.emplace_back(r.Id, r.CourseAverageSrp);
    }
    EXPECT_EQ(stored, (std::vector<std::pair<int, float>>{{1, 10.0f}, {3, 10.0f}, {4, 7.0f}, {5, 7.0f}, {6, 8.0f}}));
}

TEST_F(RoundSave, DeleteWithoutASelectionDoesNothing)
{
    frmRound &f = OpenStored();
    f.rndlst->SetListIndex(-1);
    Click(f.Command3d1);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(gRoundCount, 6);
}

TEST_F(RoundSave, RListOpensTheRoundsListOverTheCardAfterTheSavePrompt)
{
    RefuseEverySave();
    frmRound &f = OpenStored(1);
    MarkTournament(f);

    // Yes, but the Save is refused: the list stays shut and the card keeps its changes.
    boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
    Click(f.cmdrlist);
    EXPECT_EQ(boxes.PendingAnswers(), 0);
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_EQ(f.pnltournament->text(), QStringLiteral("Tournament Round"));

    boxes.Answer(MsgAnswer::No);
    Click(f.cmdrlist);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The Round Record has Changed.\nDo you want to Save Changes?"));
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_EQ(gFormMode, kModeRoundsList);
    EXPECT_TRUE(Forms::IsLoaded<frmRList>());
    EXPECT_EQ(gRounds[1].Tournament, 0.0f) << "nothing saved";
}

// ---- The checks of Save ----

enum class FocusAfter { Rating, Slope, Stays };

struct SaveCheckCase {
    const char *what;
    int holesMode;
    void (*change)(RoundRecord &); // the stored round shown; nullptr: a new round without a date
    const char *text;
    int style;
    const char *title;
    FocusAfter focus;
};

void Strokes5Holes(RoundRecord &r)
{
    for (int hole = 6; hole <= 18; ++hole) {
        r.Strokes[GridOfHole(hole)] = 0;
        r.Putts[GridOfHole(hole)] = 0;
    }
}

const char *const kRatingText = "Course Rating value must be within 10 of course par.";
const char *const kSlopeText = "SLOPE value must be from 55 to 155.";

const SaveCheckCase kSaveChecks[] = {
    {"rating 10.1 above par", 18, [](RoundRecord &r) { r.Rating = 82.1f; }, kRatingText, MsgStyle::OkOnly,
     "Course Rating", FocusAfter::Rating},
    {"rating 10.1 below par", 18, [](RoundRecord &r) { r.Rating = 61.9f; }, kRatingText, MsgStyle::OkOnly,
     "Course Rating", FocusAfter::Rating},
    {"rating 10 above par passes, SLOPE 156", 18,
     [](RoundRecord &r) {
         r.Rating = 82;
         r.Slope = 156;
     },
     kSlopeText, MsgStyle::OkOnly, "SLOPE", FocusAfter::Slope},
    {"SLOPE 54", 18, [](RoundRecord &r) { r.Slope = 54; }, kSlopeText, MsgStyle::OkOnly, "SLOPE", FocusAfter::Slope},
    {"18-hole golfer, rating 90 and SLOPE 156: the rating first", 18,
     [](RoundRecord &r) {
         r.Rating = 90;
         r.Slope = 156;
     },
     kRatingText, MsgStyle::OkOnly, "Course Rating", FocusAfter::Rating},
    {"9-hole golfer on an 18-hole course: no rating check, SLOPE 156", 9,
     [](RoundRecord &r) {
         r.Rating = 90;
         r.Slope = 156;
     },
     kSlopeText, MsgStyle::OkOnly, "SLOPE", FocusAfter::Slope},
    {"no differential", 18, Strokes5Holes, "You must have stroke values for 18 holes. \n ", MsgStyle::Critical,
     "ROUND SAVE WARNING", FocusAfter::Stays},
    {"no differential of a 9-hole golfer", 9, Strokes5Holes, "You must have stroke values for 9 holes. \n ",
     MsgStyle::Critical, "ROUND SAVE WARNING", FocusAfter::Stays},
    {"strokes at the putts", 18, [](RoundRecord &r) { r.Putts[1] = 5; }, "Strokes Entry cannot be <  or = to Putts!",
     MsgStyle::Exclamation, "Entry Violation", FocusAfter::Stays},
    {"a new round without a date", 18, nullptr, "Choose a date now.", MsgStyle::Exclamation, "No Date Chosen",
     FocusAfter::Stays},
};

void PrintTo(const SaveCheckCase &c, std::ostream *os)
{
    *os << c.what;
}

class SaveChecks : public RoundWindow, public testing::WithParamInterface<SaveCheckCase> {};

TEST_P(SaveChecks, RefuseWithTheirMessageAndFocusAndChangeNothing)
{
    const SaveCheckCase &c = GetParam();
    gHolesMode = int16_t(c.holesMode);
    StoreSixRounds();
    frmRound *shown = nullptr;
    if (c.change) {
        c.change(gRounds[6]);
        shown = &OpenStored();
    } else {
        shown = &OpenNew();
        shown->cboCourse->SetListIndex(0);
        QTest::mouseClick(shown->st[1], Qt::LeftButton);
        for (int s : kStrokes18)
            Keys(QString::number(s));
    }
    frmRound &f = *shown;
    const RoundRecord stored = gRounds[6];

    boxes.Answer(MsgAnswer::Ok);
    Click(f.Command5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QString::fromLatin1(c.text));
    EXPECT_EQ(boxes.Last().style, c.style);
    EXPECT_EQ(boxes.Last().title, QString::fromLatin1(c.title));
    QWidget *const focus[] = {f.txtRating, f.txtslope, f.Command5};
    EXPECT_EQ(QApplication::focusWidget(), focus[int(c.focus)]);

    EXPECT_EQ(gRoundCount, 6);
    EXPECT_EQ(gLastRoundId, 6);
    EXPECT_EQ(TableBytes(gRounds, 6, kRoundRecordLength).right(kRoundRecordLength),
              TableBytes(std::vector<RoundRecord>{RoundRecord{}, stored}, 1, kRoundRecordLength));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("round.dat"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("note.dat"))));
    EXPECT_TRUE(Forms::IsLoaded<frmRound>());
}

INSTANTIATE_TEST_SUITE_P(Table, SaveChecks, testing::ValuesIn(kSaveChecks), CaseName<&SaveCheckCase::what>());

// A round saved through the Close question closes the card without the "Round Saved" notice.
TEST_F(RoundSave, CloseSavesAStoredRoundWithoutTheNotice)
{
    frmRound &f = OpenStored();
    QTest::mouseClick(f.st[1], Qt::LeftButton);
    Keys(QStringLiteral("4"));
    boxes.Answer(MsgAnswer::Yes);
    Click(f.cmdexit);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The Round Record has Changed.\nDo you want to Save Changes?"));
    EXPECT_EQ(gRounds[6].Strokes[1], 4) << "saved";
    EXPECT_FALSE(Forms::IsLoaded<frmsaved>());
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    EXPECT_FALSE(Forms::IsLoaded<frmsaved>());
}

// A hole note still being typed when the card is closed by its title bar (its Close button is greyed while the
// editor is open): the note alone is unsaved work that the question asks about, and a Yes saves it with the
// round; No drops it with the card; a question closed by Escape keeps the card, the editor and its text.
struct NoteAtCloseCase {
    const char *what;
    bool newRound;
    enum class Reply { Yes, No, Escape } reply;
};

const NoteAtCloseCase kNotesAtClose[] = {
    {"stored round, Yes", false, NoteAtCloseCase::Reply::Yes},
    {"stored round, No", false, NoteAtCloseCase::Reply::No},
    {"stored round, Escape", false, NoteAtCloseCase::Reply::Escape},
    {"new round, Yes", true, NoteAtCloseCase::Reply::Yes},
    {"new round, No", true, NoteAtCloseCase::Reply::No},
    {"new round, Escape", true, NoteAtCloseCase::Reply::Escape},
};

void PrintTo(const NoteAtCloseCase &c, std::ostream *os)
{
    *os << c.what;
}

class NoteOpenAtClose : public RoundSave, public testing::WithParamInterface<NoteAtCloseCase> {};

TEST_P(NoteOpenAtClose, TheTitleBarsCloseAsksAndSavesTheNoteWithTheRound)
{
    using Reply = NoteAtCloseCase::Reply;
    const NoteAtCloseCase &c = GetParam();
    const QString typed = QStringLiteral("Lost ball, ") + QString::fromLatin1(c.what);
    frmRound &f = c.newRound ? TypeNewRound() : OpenStored();
    const int roundId = c.newRound ? 7 : 6;
    Click(f.Command1);
    Click(f.note[GridOfHole(5)]);
    ASSERT_FALSE(f.frnote->isHidden());
    ASSERT_EQ(gDataChanged, c.newRound ? 1 : 0);
    QTest::keyClicks(f.Text1, typed);
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_TRUE(f.HoldsUnsavedWork());
    EXPECT_FALSE(f.cmdexit->isEnabled());

    if (c.reply == Reply::Escape)
        boxes.Escape();
    else
        boxes.Answer(c.reply == Reply::Yes ? MsgAnswer::Yes : MsgAnswer::No);
    if (c.newRound && c.reply == Reply::Yes)
        boxes.Answer(MsgAnswer::No); // no other round to add
    f.close();
    ASSERT_GE(boxes.Count(), 1);
    EXPECT_EQ(boxes.Calls()[0].text, c.newRound ? QStringLiteral("   Save  Record Changes?")
                                                : QStringLiteral("The Round Record has Changed.\nDo you want to Save "
                                                                 "Changes?"));
    EXPECT_EQ(boxes.Count(), c.newRound && c.reply == Reply::Yes ? 2 : 1);
    Forms::FlushDeleted();

    const bool saved = c.reply == Reply::Yes;
    EXPECT_EQ(FileBytes(noteFile()).contains(typed.toLatin1()), saved);
    QString stored;
    for (int i = 1; i <= gHoleNoteCount; ++i)
        if (gHoleNoteRecords[i].RoundId == roundId && gHoleNoteRecords[i].GridIndex == 5)
            stored = gHoleNoteRecords[i].Text.str().trimmed();
    EXPECT_EQ(stored, saved ? typed : QString());
    EXPECT_EQ(gRoundCount, c.newRound && saved ? 7 : 6);

    if (c.reply != Reply::Escape) {
        EXPECT_FALSE(Forms::IsLoaded<frmRound>());
        return;
    }
    ASSERT_EQ(Forms::IfLoaded<frmRound>(), &f);
    EXPECT_SOON(f.p1->isHidden()); // the cover of the card's first second
    SaveShot(f, QStringLiteral("round_note_kept_") + (c.newRound ? QStringLiteral("new") : QStringLiteral("stored")));
    EXPECT_FALSE(f.frnote->isHidden());
    EXPECT_EQ(f.Text1->toPlainText(), typed);
    EXPECT_EQ(gDataChanged, 1);
    EXPECT_FALSE(QFile::exists(noteFile()));
}

INSTANTIATE_TEST_SUITE_P(Table, NoteOpenAtClose, testing::ValuesIn(kNotesAtClose), CaseName<&NoteAtCloseCase::what>());

// ---- The hole-note editor belongs to its round ----

// The editor open on a hole of the newest round A while the golfer picks round B, the one before it: the editor
// shows A's stored note, or a note typed for A. Whatever shows B first puts the editor's text on A, so that the
// card's question covers it: Yes saves it with A, No drops it with A's other edits, Escape keeps A, its edits
// and the note. After the pick the editor is closed, or still open on A; B's notes are never touched, whether
// the golfer then presses Ok and Save or makes a change and closes the card with Yes (a Save takes a note that
// is still open).
namespace note_pick {

const QString kAThree = QStringLiteral("A: short of the green on 3.");
const QString kBThree = QStringLiteral("B: pulled left on 3.");
const QString kBFive = QStringLiteral("B: three putts on 5.");
const QString kTyped = QStringLiteral("A: chipped in on 5.");
constexpr int kA = 5, kB = 4; // list indexes of rounds 6 and 5

enum class Editor { StoredNoteShown, NoteTyped };
enum class Reply { None, Yes, No, Escape };
enum class Pick { ListKey, ListMouse, RoundsListView };
enum class Ending { OkAndSave, CloseAnsweredYes };

// What the golfer did before the pick and answered, and what follows.
struct Situation {
    const char *what;
    Editor editor;
    bool otherEdit;                     // A's Tournament mark changed before the editor was opened
    Reply reply;                        // None: the card does not ask
    int shownAfterList, shownAfterView; // the round the card shows after the pick
    bool typedNoteStoredWithA;
};
const Situation kSituations[] = {
    {"stored note shown, card unchanged", Editor::StoredNoteShown, false, Reply::None, kB, kB, false},
    {"stored note shown, other edit, Yes", Editor::StoredNoteShown, true, Reply::Yes, kA, kB, false},
    {"stored note shown, other edit, No", Editor::StoredNoteShown, true, Reply::No, kB, kB, false},
    {"stored note shown, other edit, Escape", Editor::StoredNoteShown, true, Reply::Escape, kA, kA, false},
    {"note typed, Yes", Editor::NoteTyped, false, Reply::Yes, kA, kB, true},
    {"note typed, No", Editor::NoteTyped, false, Reply::No, kB, kB, false},
    {"note typed, Escape", Editor::NoteTyped, false, Reply::Escape, kA, kA, true},
};

struct Case {
    std::string name;
    Situation situation;
    Pick pick;
    Ending ending;
};

std::vector<Case> Cases()
{
    const std::pair<Pick, const char *> picks[] = {
        {Pick::ListKey, "list key"}, {Pick::ListMouse, "list mouse"}, {Pick::RoundsListView, "rounds list View"}};
    const std::pair<Ending, const char *> endings[] = {{Ending::OkAndSave, "Ok and Save"},
                                                       {Ending::CloseAnsweredYes, "close answered Yes"}};
    std::vector<Case> cases;
    for (const Situation &s : kSituations)
        for (const auto &[pick, pickName] : picks)
            for (const auto &[ending, endingName] : endings)
                cases.push_back({std::string(s.what) + ", " + pickName + ", " + endingName, s, pick, ending});
    return cases;
}

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

std::string Name(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    return name;
}

// The notes of the note file by round id and grid index.
std::map<std::pair<int, int>, QString> NotesInFile(const QString &path)
{
    std::map<std::pair<int, int>, QString> notes;
    const QByteArray bytes = FileBytes(path);
    for (qsizetype at = 0; at + kHoleNoteRecordLength <= bytes.size(); at += kHoleNoteRecordLength) {
        HoleNoteRecord n;
        if (Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(bytes.constData()) + at,
                                            size_t(kHoleNoteRecordLength)),
                   n))
            notes[{n.RoundId, n.GridIndex}] = n.Text.str().trimmed();
    }
    return notes;
}

} // namespace note_pick

class NoteEditorAtAPick : public RoundSave, public testing::WithParamInterface<note_pick::Case> {};

TEST_P(NoteEditorAtAPick, TheNoteStaysWithTheRoundItWasOpenedOn)
{
    using namespace note_pick;
    const Case &c = GetParam();
    const Situation &s = c.situation;
    StoreNote(6, 3, kAThree);
    StoreNote(5, 3, kBThree);
    StoreNote(5, 5, kBFive);
    frmRound &f = OpenStored(); // round 6, A
    frmRList *list = nullptr;
    if (c.pick == Pick::RoundsListView) {
        // The rounds list over the card, its View wired to the card as the main window wires it.
        QObject::connect(&AppEvents::instance(), &AppEvents::roundWindowRequested, &f,
                         [] { frmRound::OpenOnRequestedRound(); });
        Click(f.cmdrlist);
        list = &Forms::Get<frmRList>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list));
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    if (s.otherEdit) {
        boxes.Answer(MsgAnswer::No); // not a tournament round after all
        Click(f.cmdtournament);
    }
    Click(f.Command1);
    const int noteGrid = s.editor == Editor::StoredNoteShown ? 3 : 5;
    Click(f.note[noteGrid]);
    ASSERT_FALSE(f.frnote->isHidden());
    EXPECT_EQ(f.Text1->toPlainText(), s.editor == Editor::StoredNoteShown ? kAThree : QString());
    if (s.editor == Editor::NoteTyped)
        QTest::keyClicks(f.Text1, kTyped);
    EXPECT_EQ(gDataChanged, s.editor == Editor::NoteTyped || s.otherEdit ? 1 : 0);
    boxes.Clear();

    switch (s.reply) {
    case Reply::None:
        break;
    case Reply::Yes:
        boxes.Answer(MsgAnswer::Yes);
        break;
    case Reply::No:
        boxes.Answer(MsgAnswer::No);
        break;
    case Reply::Escape:
        boxes.Escape();
        break;
    }
    switch (c.pick) {
    case Pick::ListKey:
        f.rndlst->setFocus();
        QTest::keyClick(f.rndlst, Qt::Key_Up);
        break;
    case Pick::ListMouse:
        ClickRow(f.rndlst, kB);
        break;
    case Pick::RoundsListView:
        list->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list));
        ClickRow(list->lstLRound, kB);
        Click(list->CmdView);
        break;
    }
    const int shown = c.pick == Pick::RoundsListView ? s.shownAfterView : s.shownAfterList;
    EXPECT_SOON_EQ(f.Card().ShownListIndex, shown);
    EXPECT_SOON_EQ(f.rndlst->ListIndex(), shown);
    QTest::qWait(50); // the list's own selecting, and the card's activation, are over
    EXPECT_EQ(f.Card().ShownListIndex, shown);
    EXPECT_EQ(boxes.Count(), s.reply == Reply::None ? 0 : 1);
    EXPECT_EQ(boxes.PendingAnswers(), 0);
    EXPECT_EQ(gDataChanged, s.reply == Reply::Escape ? 1 : 0);
    if (!f.frnote->isHidden()) {
        EXPECT_EQ(f.Card().ShownListIndex, kA) << "an editor open on A over another round";
    } else {
        // The shown round's own note, and an Ok that changes nothing marks nothing.
        Click(f.note[3]);
        ASSERT_FALSE(f.frnote->isHidden());
        EXPECT_EQ(f.Text1->toPlainText(), shown == kA ? kAThree : kBThree);
        if (c.name == "note typed, No, list mouse, Ok and Save") {
            EXPECT_SOON(f.p1->isHidden()); // the cover of the card's first second
            SaveShot(f, QStringLiteral("round_note_after_pick"));
        }
        Click(f.Command2);
        EXPECT_EQ(gDataChanged, s.reply == Reply::Escape ? 1 : 0);
    }

    if (c.ending == Ending::OkAndSave) {
        if (!f.frnote->isHidden())
            Click(f.Command2);
        Click(f.Command5);
        EXPECT_EQ(gDataChanged, 0);
    } else {
        f.txtnotes->setFocus();
        QTest::keyClicks(f.txtnotes, QStringLiteral(" Late start."));
        boxes.Answer(MsgAnswer::Yes);
        f.close();
        Forms::FlushDeleted();
        EXPECT_FALSE(Forms::IsLoaded<frmRound>());
    }
    EXPECT_EQ(boxes.PendingAnswers(), 0);

    std::map<std::pair<int, int>, QString> notes = NotesInFile(noteFile());
    EXPECT_EQ(notes.size(), s.typedNoteStoredWithA ? 7U : 6U);
    const auto note = [&notes](int roundId, int grid) { return notes[{roundId, grid}]; };
    EXPECT_EQ(note(5, 3), kBThree);
    EXPECT_EQ(note(5, 5), kBFive);
    EXPECT_EQ(note(6, 3), kAThree);
    EXPECT_EQ(note(6, 5), s.typedNoteStoredWithA ? kTyped : QString());
}

INSTANTIATE_TEST_SUITE_P(Table, NoteEditorAtAPick, testing::ValuesIn(note_pick::Cases()), note_pick::Name);

} // namespace
