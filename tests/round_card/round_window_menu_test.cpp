// The round window as the main window opens it: Add, View and Edit Round, the main window's calendar, and
// what a golfer switch and the index computation tell the card.
#include "shell/shell_fixture.h"

#include "golfers_courses/frmCourse.h"
#include "model/ole_date.h"
#include "pickers/frmCal.h"
#include "pickers/frmFilter.h"
#include "platform/list_box.h"
#include "round_card/card_fixtures.h"
#include "round_card/frmRound.h"
#include "round_list/frmRList.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"
#include "shell/form1.h"
#include "support/wait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace card_fixtures;

namespace {

class RoundWindowMenus : public ShellWindowTest {
protected:
    // The owner's data folder: two courses and three rounds in December 2026, the month the calendar opens on;
    // with `rated` the handicap features are on and the rounds carry Pine Valley's rating and SLOPE, and there
    // are `rated` rounds. Otherwise the rounds carry no SLOPE (a Save of one is refused) unless `slope` gives one.
    form1 &Main(int16_t holes = 18, int rated = 0, float slope = 0)
    {
        writeSettings(2, holes, 1, rated ? 1 : 0);
        writeFile(QStringLiteral("Course.dat"),
                  encoded(std::vector<CourseRecord>{Course(QStringLiteral("Augusta Pines"), kPars18, 72.4f, 135),
                                                    Course(QStringLiteral("Pine Valley"), kPars18, 71.3f, 128)}));
        std::vector<RoundRecord> rounds;
        for (int day : {1, 5, 10, 15, 20, 25}) {
            if (int(rounds.size()) == std::max(rated, 3))
                break;
            RoundRecord r;
            r.Id = int16_t(rounds.size() + 1);
            r.Differential = 5000;
            r.CourseName = QStringLiteral("Pine Valley");
            r.Date = TaggedValue::Date(ToOleDate(QDate(2026, 12, day)));
            if (rated) {
                r.Rating = 71.3f;
                r.Slope = 128;
            } else {
                r.Slope = slope;
                r.Rating = slope > 0 ? 71.3f : 0;
            }
            for (int hole = 1; hole <= 18; ++hole) {
                r.Par[GridOfHole(hole)] = int16_t(kPars18[size_t(hole - 1)]);
                r.Strokes[GridOfHole(hole)] = int16_t(kStrokes18[size_t(hole - 1)]);
            }
            rounds.push_back(r);
        }
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
        form1 &m = Forms::Show<form1>();
        boxes.Clear();
        return m;
    }
    static frmRound *Card() { return Forms::IfLoaded<frmRound>(); }

    // View > Round: the card on the newest round, active.
    static frmRound &ViewRound(form1 &m)
    {
        m.mnuVRound->trigger();
        frmRound &card = Forms::Get<frmRound>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&card));
        return card;
    }
    // The card's R-List: the rounds list over the card, active.
    static frmRList &RoundsListOf(frmRound &card)
    {
        QTest::mouseClick(card.cmdrlist, Qt::LeftButton);
        frmRList &list = Forms::Get<frmRList>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        return list;
    }
    // A change on the card: Yes to its Tournament question.
    void MarkTournament(frmRound &card)
    {
        boxes.Answer(MsgAnswer::Yes);
        QTest::mouseClick(card.cmdtournament, Qt::LeftButton);
        EXPECT_EQ(gDataChanged, 1);
    }
    static void ClickRow(LineListBox *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    // A day of the month the calendar shows, clicked.
    static void PickDay(int day)
    {
        frmCal &cal = Forms::Get<frmCal>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&cal));
        QTest::mouseClick(cal.pnlday[size_t(calendar::PanelOfDay(cal.Layout(), day))], Qt::LeftButton);
    }
};

// Counts the requests to show a round on the card.
struct RoundRequests {
    RoundRequests()
    {
        connection = QObject::connect(&AppEvents::instance(), &AppEvents::roundWindowRequested, [this] { ++count; });
    }
    ~RoundRequests() { QObject::disconnect(connection); }
    int count = 0;
    QMetaObject::Connection connection;
};

const QString kCardQuestion = QStringLiteral("The Round Record has Changed.\nDo you want to Save Changes?");

TEST_F(RoundWindowMenus, AddViewAndEditRoundOpenTheCardInTheirModes)
{
    form1 &m = Main();
    m.mnuARound->trigger();
    ASSERT_NE(Card(), nullptr);
    frmRound &added = *Card();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&added));
    EXPECT_EQ(gFormMode, kModeAddRound);
    EXPECT_EQ(added.Caption(), QStringLiteral("Round Detail Entry"));
    EXPECT_FALSE(added.cmdrlist->isEnabled());
    EXPECT_FALSE(added.cboCourse->isHidden());
    EXPECT_TRUE(added.txtrcname->isHidden());
    EXPECT_EQ(added.pnldate->text(), QStringLiteral("Click Button to Pick Round Date --->"));
    EXPECT_EQ(added.cboCourse->count(), 2);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_FALSE(m.isEnabled());
    QTest::mouseClick(added.cmdexit, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(m.isEnabled());

    for (QAction *command : {m.mnuVRound, m.mnuERound}) {
        command->trigger();
        ASSERT_NE(Card(), nullptr);
        frmRound &shown = *Card();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
        EXPECT_EQ(gFormMode, kModeStoredRound);
        EXPECT_EQ(shown.Caption(), QStringLiteral("View/Edit Round # 3 for ") + AppEvents::instance().golferName());
        EXPECT_EQ(shown.txtrcname->text(), QStringLiteral("Pine Valley"));
        EXPECT_EQ(shown.st[21]->text(), QStringLiteral("94"));
        EXPECT_FALSE(m.isEnabled());
        QTest::mouseClick(shown.cmdexit, Qt::LeftButton);
        Forms::FlushDeleted();
        EXPECT_TRUE(m.isEnabled());
    }
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(RoundWindowMenus, TheMainCalendarOpensTheRoundOfThePickedDay)
{
    form1 &m = Main();
    QTest::mouseClick(m.Command3d2, Qt::LeftButton);
    frmCal *cal = Forms::IfLoaded<frmCal>();
    ASSERT_NE(cal, nullptr);
    ASSERT_TRUE(cal->isVisible());
    EXPECT_EQ(gFormMode, kModeCalendar);
    EXPECT_EQ(cal->panel3d2->text(), QStringLiteral("December 2026"));

    // 3 December: the round of 5 December.
    QTest::mouseClick(cal->pnlday[size_t(calendar::PanelOfDay(cal->Layout(), 3))], Qt::LeftButton);
    ASSERT_NE(Card(), nullptr);
    frmRound &f = *Card();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(f.rndlst->ListIndex(), 1);
    EXPECT_EQ(f.Card().ShownListIndex, 1);
    EXPECT_EQ(f.pnldate->text(), QStringLiteral("Saturday, December 05, 2026"));
    EXPECT_EQ(gCurrentRound, 0);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmCal>()) << "the calendar closes when the card comes up";
    EXPECT_FALSE(m.isEnabled());
}

TEST_F(RoundWindowMenus, DeleteTellsTheMainWindowTheRoundsOnFileAndEmptiesTheIndexBelowFiveRounds)
{
    form1 &m = Main(18, 6);
    EXPECT_EQ(m.Panel3D1->text(), QStringLiteral(" 6 Rounds on File"));
    m.mnuERound->trigger();
    ASSERT_NE(Card(), nullptr);
    frmRound &f = *Card();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));

    boxes.Answer(MsgAnswer::Yes);
    QTest::mouseClick(f.Command3d1, Qt::LeftButton);
    EXPECT_EQ(m.Panel3D1->text(), QStringLiteral(" 5 Rounds on File"));
    const QString index = m.pnlindex->text();
    EXPECT_FALSE(index.isEmpty()) << "five rounds give an index";

    boxes.Answer(MsgAnswer::Yes);
    QTest::mouseClick(f.Command3d1, Qt::LeftButton);
    EXPECT_EQ(m.Panel3D1->text(), QStringLiteral(" 4 Rounds on File"));
    EXPECT_EQ(m.pnlindex->text(), QString());

    for (int left = 4; left >= 1; --left) {
        boxes.Answer(MsgAnswer::Yes);
        QTest::mouseClick(f.Command3d1, Qt::LeftButton);
    }
    Forms::FlushDeleted();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(m.Panel3D1->text(), QStringLiteral(" 0 Rounds on File"));
    EXPECT_EQ(m.pnlindex->text(), QString());
    EXPECT_TRUE(m.isEnabled());
}

TEST_F(RoundWindowMenus, AGolferSwitchClosesTheCard)
{
    form1 &m = Main();
    m.mnuVRound->trigger();
    ASSERT_NE(Card(), nullptr);
    EXPECT_TRUE(SwitchGolfer(0, QStringLiteral("Owner")).ok);
    Forms::FlushDeleted();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

// ---- Unsaved changes on the card ----

// View, a double click and Enter in the rounds list ask the card's question before another round takes
// the card: No drops the changes and shows the round chosen, Yes saves first, a refused Save and a question
// closed by Escape keep the card with its changes.
TEST_F(RoundWindowMenus, TheRoundsListAsksBeforeAnotherRoundTakesAChangedCard)
{
    form1 &m = Main(18, 0, 128);
    enum class Reply { No, YesSaved, YesRefused, Escape };
    const struct {
        const char *name;
        Reply reply;
    } replies[] = {{"No", Reply::No},
                   {"Yes", Reply::YesSaved},
                   {"Yes, Save refused", Reply::YesRefused},
                   {"Escape", Reply::Escape}};
    enum class Way { View, DoubleClick, Enter };
    for (Way way : {Way::View, Way::DoubleClick, Way::Enter}) {
        for (const auto &r : replies) {
            const std::string name = std::string(r.name) + (way == Way::View          ? " after View"
                                                            : way == Way::DoubleClick ? " after a double click"
                                                                                      : " after Enter");
            for (int i = 1; i <= gRoundCount; ++i) {
                gRounds[i].Slope = r.reply == Reply::YesRefused ? 54 : 128;
                gRounds[i].Tournament = 0;
            }
            frmRound &card = ViewRound(m);                    // round 3
            QTest::mouseClick(card.Command1, Qt::LeftButton); // the details: a Save shows no notice
            frmRList &list = RoundsListOf(card);
            MarkTournament(card);
            boxes.Clear();
            RoundRequests requests;

            switch (r.reply) {
            case Reply::No:
                boxes.Answer(MsgAnswer::No);
                break;
            case Reply::YesSaved:
                boxes.Answer(MsgAnswer::Yes);
                break;
            case Reply::YesRefused:
                boxes.Answer({MsgAnswer::Yes, MsgAnswer::Ok});
                break;
            case Reply::Escape:
                boxes.Escape();
                break;
            }
            ClickRow(list.lstLRound, 0);
            if (way == Way::View) {
                QTest::mouseClick(list.CmdView, Qt::LeftButton);
            } else if (way == Way::DoubleClick) {
                const QPoint at = list.lstLRound->visualRect(list.lstLRound->model()->index(0, 0)).center();
                QTest::mouseDClick(list.lstLRound->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::keyClick(list.lstLRound, Qt::Key_Return);
            }

            ASSERT_GE(boxes.Count(), 1) << name;
            EXPECT_EQ(boxes.Calls()[0].text, kCardQuestion) << name;
            EXPECT_EQ(boxes.Calls()[0].style, MsgStyle::YesNo | MsgStyle::Exclamation) << name;
            EXPECT_EQ(boxes.Calls()[0].title, QStringLiteral("Warning")) << name;
            EXPECT_EQ(boxes.PendingAnswers(), 0) << name;
            const bool shown = r.reply == Reply::No || r.reply == Reply::YesSaved;
            EXPECT_EQ(requests.count, shown ? 1 : 0) << name;
            EXPECT_EQ(gRounds[3].Tournament, r.reply == Reply::YesSaved ? 1.0f : 0.0f) << name;
            if (shown) {
                EXPECT_SOON_EQ(card.Card().ShownListIndex, 0);
                EXPECT_EQ(card.pnltournament->text(), QString()) << name;
                EXPECT_EQ(gDataChanged, 0) << name;
            } else {
                QTest::qWait(50);
                EXPECT_EQ(card.Card().ShownListIndex, 2) << name;
                EXPECT_EQ(card.rndlst->ListIndex(), 2) << name;
                EXPECT_EQ(card.pnltournament->text(), QStringLiteral("Tournament Round")) << name;
                EXPECT_EQ(gDataChanged, 1) << name;
            }

            gDataChanged = 0;
            QTest::mouseClick(card.cmdexit, Qt::LeftButton);
            Forms::FlushDeleted();
            ASSERT_EQ(Card(), nullptr) << name;
            boxes.Clear();
        }
    }
}

// The rounds list over the card: its View covers the card while the chosen round is put on it, R-List gives
// input back to a list that its own filter disabled, and the list closes with the card.
TEST_F(RoundWindowMenus, TheRoundsListOverTheCardIsCoveredEnabledAndClosedWithIt)
{
    form1 &m = Main();
    frmRound &card = ViewRound(m);
    EXPECT_SOON(card.p1->isHidden());
    frmRList &list = RoundsListOf(card);

    ClickRow(list.lstLRound, 0);
    QTest::mouseClick(list.CmdView, Qt::LeftButton);
    EXPECT_FALSE(card.p1->isHidden()) << "the cover goes over the card at once";
    EXPECT_TRUE(card.Timer1->isActive());
    EXPECT_SOON_EQ(card.Card().ShownListIndex, 0);
    EXPECT_SOON(card.p1->isHidden());
    EXPECT_FALSE(card.Timer1->isActive());

    // The list's Filter disables the list; the card's R-List brings it back enabled.
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTest::mouseClick(list.CmdFilter, Qt::LeftButton);
    ASSERT_TRUE(Forms::IsLoaded<frmFilter>());
    EXPECT_FALSE(list.isEnabled());
    card.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    QTest::mouseClick(card.cmdrlist, Qt::LeftButton);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_EQ(gFormMode, kModeRoundsList);

    // The same after the card's save question was answered No.
    QTest::mouseClick(list.CmdFilter, Qt::LeftButton);
    EXPECT_FALSE(list.isEnabled());
    card.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    MarkTournament(card);
    boxes.Answer(MsgAnswer::No);
    QTest::mouseClick(card.cmdrlist, Qt::LeftButton);
    EXPECT_EQ(boxes.Last().text, kCardQuestion);
    EXPECT_TRUE(list.isEnabled());

    // Close of the card closes the list too, and gives the main window back.
    card.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    QTest::mouseClick(card.cmdexit, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_TRUE(m.isEnabled());
}

// A day picked in the filter of the rounds list that the card opened gives the card its mode back: its
// Close asks about its changes, and its own date button reaches it again.
TEST_F(RoundWindowMenus, ADatePickedInTheFilterGivesTheCardItsModeBack)
{
    form1 &m = Main();
    frmRound &card = ViewRound(m);
    frmRList &list = RoundsListOf(card);
    ClickRow(list.lstLRound, 1);
    QTest::mouseClick(list.CmdView, Qt::LeftButton); // the card, in its mode 12, with the list still up
    EXPECT_SOON_EQ(card.Card().ShownListIndex, 1);
    EXPECT_EQ(gFormMode, kModeStoredRound);
    MarkTournament(card);

    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    QTest::mouseClick(list.CmdFilter, Qt::LeftButton);
    frmFilter &filter = Forms::Get<frmFilter>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    QTest::mouseClick(filter.Command3d2, Qt::LeftButton); // From
    PickDay(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    EXPECT_EQ(filter.FromText(), QStringLiteral("Dec. 02, 2026"));
    EXPECT_EQ(gFormMode, kModeStoredRound);
    QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    EXPECT_EQ(list.lstLRound->ListCount(), 2);

    card.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    QTest::mouseClick(card.command3d5, Qt::LeftButton);
    PickDay(4);
    EXPECT_EQ(card.pnldate->text(), QStringLiteral("Friday, December 04, 2026"));

    // The list's Close leaves the card's changes to the card.
    QTest::mouseClick(list.CmdCancel, Qt::LeftButton);
    EXPECT_FALSE(Forms::IsLoaded<frmRList>());
    EXPECT_EQ(gDataChanged, 1);
    boxes.Clear();
    boxes.Answer(MsgAnswer::No);
    QTest::mouseClick(card.cmdexit, Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, kCardQuestion);
    Forms::FlushDeleted();
    EXPECT_EQ(Card(), nullptr);
    EXPECT_TRUE(m.isEnabled());
}

// The card's save questions closed by Escape keep the card and its changes, as Cancel does: Close, R-List
// and a click in its round list.
TEST_F(RoundWindowMenus, EscapeOnTheCardsSaveQuestionsKeepsTheChanges)
{
    form1 &m = Main();
    frmRound &card = ViewRound(m);
    MarkTournament(card);
    const struct {
        const char *name;
        QWidget *target;
        const char *question;
    } cases[] = {
        {"Close", card.cmdexit, "The Round Record has Changed.\nDo you want to Save Changes?"},
        {"R-List", card.cmdrlist, "The Round Record has Changed.\nDo you want to Save Changes?"},
        {"round list", nullptr, "The round record has changed.\nDo you want to save changes?"},
    };
    for (const auto &c : cases) {
        boxes.Clear();
        boxes.Escape();
        if (c.target)
            QTest::mouseClick(c.target, Qt::LeftButton);
        else
            ClickRow(card.rndlst, 0);
        ASSERT_EQ(boxes.Count(), 1) << c.name;
        EXPECT_EQ(boxes.Last().text, QString::fromLatin1(c.question)) << c.name;
        EXPECT_TRUE(boxes.Last().keepsWork) << c.name;
        Forms::FlushDeleted();
        ASSERT_NE(Card(), nullptr) << c.name;
        EXPECT_FALSE(Forms::IsLoaded<frmRList>()) << c.name;
        EXPECT_EQ(card.Card().ShownListIndex, 2) << c.name;
        EXPECT_SOON_EQ(card.rndlst->ListIndex(), 2);
        EXPECT_EQ(card.pnltournament->text(), QStringLiteral("Tournament Round")) << c.name;
        EXPECT_EQ(gDataChanged, 1) << c.name;
    }
}

// Closing the main window by its title bar while a window holds unsaved work asks that window's question
// first: Cancel (or Escape) keeps the program running with the work, No closes everything.
TEST_F(RoundWindowMenus, ClosingTheMainWindowAsksTheWindowWithUnsavedWorkFirst)
{
    form1 &m = Main();
    // A new round half typed.
    m.mnuARound->trigger();
    frmRound &card = *Card();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    card.cboCourse->SetListIndex(1); // Pine Valley
    QTest::mouseClick(card.st[1], Qt::LeftButton);
    for (char strokes : {'5', '4', '6'})
        QTest::keyClick(QApplication::focusWidget(), strokes);
    ASSERT_EQ(card.st[1]->text(), QStringLiteral("5"));
    ASSERT_EQ(gDataChanged, 1);
    const auto typed = [&card] {
        QStringList texts;
        for (int g = 1; g <= 21; ++g)
            texts << card.st[size_t(g)]->text() << card.putt[size_t(g)]->text();
        return texts;
    };
    const QStringList before = typed();
    boxes.Clear();

    boxes.Answer(MsgAnswer::Cancel);
    m.close();
    boxes.Escape();
    m.close();
    ASSERT_EQ(boxes.Count(), 2);
    for (const MsgBoxCall &call : boxes.Calls()) {
        EXPECT_EQ(call.text, QStringLiteral("   Save  Record Changes?"));
        EXPECT_EQ(call.title, QStringLiteral("Record Change"));
    }
    Forms::FlushDeleted();
    ASSERT_EQ(Card(), &card);
    EXPECT_TRUE(Forms::IsLoaded<form1>());
    EXPECT_EQ(typed(), before);
    EXPECT_EQ(gDataChanged, 1);

    boxes.Answer(MsgAnswer::No);
    m.close();
    Forms::FlushDeleted();
    EXPECT_EQ(boxes.Count(), 3);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(Forms::IsLoaded<form1>());
}

// A hole note being typed on a stored round is unsaved work the main window's close asks about: Escape keeps
// the program, the card and the note in its editor; Yes saves the round with the note and everything closes.
TEST_F(RoundWindowMenus, ClosingTheMainWindowSavesTheHoleNoteBeingTyped)
{
    form1 &m = Main(18, 0, 128);
    frmRound &card = ViewRound(m);
    QTest::mouseClick(card.Command1, Qt::LeftButton);
    QTest::mouseClick(card.note[GridOfHole(7)], Qt::LeftButton);
    ASSERT_FALSE(card.frnote->isHidden());
    QTest::keyClicks(card.Text1, QStringLiteral("Chipped in from the bunker."));
    ASSERT_EQ(gDataChanged, 1);
    const QByteArray notesBefore = fileBytes(CurrentNoteFileName());
    boxes.Clear();

    boxes.Escape();
    m.close();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("The Round Record has Changed.\nDo you want to Save Changes?"));
    Forms::FlushDeleted();
    ASSERT_EQ(Card(), &card);
    EXPECT_TRUE(Forms::IsLoaded<form1>());
    EXPECT_FALSE(card.frnote->isHidden());
    EXPECT_EQ(card.Text1->toPlainText(), QStringLiteral("Chipped in from the bunker."));
    EXPECT_EQ(fileBytes(CurrentNoteFileName()), notesBefore);

    boxes.Answer(MsgAnswer::Yes);
    m.close();
    Forms::FlushDeleted();
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_FALSE(Forms::IsLoaded<form1>());
    const QByteArray notes = fileBytes(CurrentNoteFileName());
    ASSERT_EQ(notes.size(), kHoleNoteRecordLength);
    EXPECT_TRUE(notes.contains("Chipped in from the bunker.")) << notes.toStdString();
    EXPECT_EQ(notes.left(4).toHex(' '), QByteArray("03 00 07 00")) << "round 3, hole 7";
}

// The course window's question comes the same way; a window without changes asks nothing.
TEST_F(RoundWindowMenus, ClosingTheMainWindowAsksTheCourseWindowFirst)
{
    form1 &m = Main();
    m.mnuACourse->trigger();
    frmCourse &course = Forms::Get<frmCourse>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&course));
    course.txtCNAME->setFocus();
    QTest::keyClicks(course.txtCNAME, QStringLiteral("Oak"));
    ASSERT_EQ(gDataChanged, 1);
    boxes.Clear();
    boxes.Escape();
    m.close();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Save Changes?"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Exit Course"));
    EXPECT_TRUE(Forms::IsLoaded<frmCourse>());
    EXPECT_TRUE(Forms::IsLoaded<form1>());
    EXPECT_EQ(course.txtCNAME->text(), QStringLiteral("Oak"));

    gDataChanged = 0;
    m.close();
    Forms::FlushDeleted();
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(Forms::IsLoaded<frmCourse>());
    EXPECT_FALSE(Forms::IsLoaded<form1>());
}

TEST_F(RoundWindowMenus, ANineHoleGolferWithoutAnIndexHasTheCourseHandicapGreyed)
{
    Main(9).mnuARound->trigger();
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->pnlhandicap->palette().color(QPalette::WindowText), QColor(192, 192, 192));
}

} // namespace
