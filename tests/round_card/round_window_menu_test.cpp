// The round window as the main window opens it: Add, View and Edit Round, the main window's calendar, and
// what a golfer switch and the index computation tell the card.
#include "shell/shell_fixture.h"

#include "model/ole_date.h"
#include "pickers/frmCal.h"
#include "platform/list_box.h"
#include "round_card/card_fixtures.h"
#include "round_card/frmRound.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"
#include "shell/form1.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace card_fixtures;

namespace {

class RoundWindowMenus : public ShellWindowTest {
protected:
    // The owner's data folder: two courses and three rounds in December 2026, the month the calendar opens on;
    // with `rated` the handicap features are on and the rounds carry Pine Valley's rating and SLOPE, and there
    // are `rated` rounds.
    form1 &Main(int16_t holes = 18, int rated = 0)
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
};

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

TEST_F(RoundWindowMenus, ANineHoleGolferWithoutAnIndexHasTheCourseHandicapGreyed)
{
    Main(9).mnuARound->trigger();
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->pnlhandicap->palette().color(QPalette::WindowText), QColor(192, 192, 192));
}

} // namespace
