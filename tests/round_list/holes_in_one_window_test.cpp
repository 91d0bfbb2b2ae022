// The holes-in-one window, opened from the main window: its lines, a double-click handing the round over to
// the round window, a double-click without a line doing nothing, and the ways out.
#include "shell/shell_fixture.h"

#include "model/ole_date.h"
#include "platform/list_box.h"
#include "round_card/frmRound.h"
#include "round_list/frmone.h"
#include "session/app_events.h"
#include "shell/form1.h"
#include "support/shots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A round with 4 strokes on every hole except the given aces. Aces are grid indexes, not hole
// numbers: 10 is the Out total and is left alone, so 11 means hole 10 and 16 means hole 15.
RoundRecord Round(int16_t id, const QDate &date, const QString &course, std::initializer_list<int> aces = {})
{
    RoundRecord r;
    r.Id = id;
    r.Differential = 5000;
    r.Date = TaggedValue::Date(ToOleDate(date));
    r.CourseName.set(course);
    for (int g = 1; g <= 19; ++g)
        if (g != 10)
            r.Strokes[g] = 4;
    for (int g : aces) {
        r.Strokes[g] = 1;
        // The count must go along with the strokes, because a round that counts no hole in one is
        // not searched for aces.
        ++r.HolesInOne;
    }
    return r;
}

// Fixture that opens the main window over stored rounds and the list from its menu, and counts the
// requests for the round window that a double-click sends.
class HolesInOneWindow : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        // Connected before a test creates the main window, and Qt calls slots in the order of
        // their connection, so the round is noted before the main window reacts to the request.
        requests = QObject::connect(&AppEvents::instance(), &AppEvents::roundWindowRequested, [this] {
            ++roundWindowRequests;
            requestedRound = gCurrentRound;
        });
    }
    void TearDown() override
    {
        // The signal's sender outlives the fixture, and the lambda holds `this`; left connected,
        // it would write into a destroyed object during a later test.
        QObject::disconnect(requests);
        ShellWindowTest::TearDown();
    }

    // Writes the rounds before the main window is shown, and drops the messages recorded while it
    // starts.
    form1 &OpenMain(const std::vector<RoundRecord> &rounds)
    {
        writeSettings(2, 18);
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
        form1 &m = Forms::Show<form1>();
        boxes.Clear();
        return m;
    }

    frmone &OpenList(form1 &m)
    {
        m.mnuone->trigger();
        frmone *list = Forms::IfLoaded<frmone>();
        EXPECT_NE(list, nullptr);
        return *list;
    }

    static QStringList Lines(const frmone &w)
    {
        QStringList lines;
        for (int i = 0; i < w.List1->ListCount(); ++i)
            lines << w.List1->List(i);
        return lines;
    }

    QMetaObject::Connection requests;
    int roundWindowRequests = 0;
    // -1 is no round position, so a request that never came cannot be taken for one.
    int requestedRound = -1;
};

// Ids and positions differ on purpose: the third round has id 5, so mixing up the two shows. The
// second round has no ace and gets no line, the third has two aces and gets two.
std::vector<RoundRecord> ThreeRounds()
{
    return {
        Round(21, QDate(1998, 3, 1), QStringLiteral("Pine Valley"), {3}), // hole 3, a par 3
        Round(22, QDate(1998, 4, 1), QStringLiteral("Pine Valley")),
        Round(5, QDate(1998, 5, 1), QStringLiteral("Shinnecock Hills"), {11, 16}), // holes 10 (a par 4) and 15
    };
}

TEST_F(HolesInOneWindow, ADoubleClickOnALineOpensItsRound)
{
    form1 &m = OpenMain(ThreeRounds());
    // Raised first, so that the 0 below shows that opening the list resets it.
    gCalendarClosed = 1;
    frmone &w = OpenList(m);
    EXPECT_EQ(gCalendarClosed.toInt(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Holes in One"));
    EXPECT_EQ(w.Label1->text(),
              QStringLiteral("   Rnd#     Course                                                     Date"
                             "                     Hole"));
    EXPECT_EQ(w.List1->font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(Lines(w), QStringList({QStringLiteral("   1   Pine Valley                01-Mar-98     3"),
                                     QStringLiteral("   3   Shinnecock Hills           01-May-98     10"),
                                     QStringLiteral("   3   Shinnecock Hills           01-May-98     15")}));
    // One id for each line, in the order of the lines. The line at index 2 leads to id 5 and from
    // there to position 3, the round requested below.
    EXPECT_EQ(w.HoleInOneRoundIds, (std::vector<int16_t>{21, 5, 5}));
    SaveShot(w, QStringLiteral("h-notes-frmone"));

    // Start values that differ from those the double-click has to leave behind.
    gFormMode = 0;
    gDataChanged = 1;
    const QRect line = w.List1->visualItemRect(w.List1->item(2));
    // A double-click: the first click selects the line, the second opens its round.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, line.center());
    Forms::FlushDeleted();
    EXPECT_EQ(roundWindowRequests, 1);
    EXPECT_EQ(requestedRound, 3);
    EXPECT_EQ(gFormMode, kModeStoredRound);
    EXPECT_EQ(gDataChanged, 0);
    EXPECT_FALSE(Forms::IsLoaded<frmone>());

    // The main window opens the round window on that round, and it enables the main window when it closes.
    frmRound *card = Forms::IfLoaded<frmRound>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(card));
    // The list counts from 0, so round 3 is index 2.
    EXPECT_EQ(card->rndlst->ListIndex(), 2);
    EXPECT_EQ(card->pnldate->text(), QStringLiteral("Friday, May 01, 1998"));
    // The holes-in-one list has closed, yet the main window must not be enabled between the two
    // windows; that is left to the round window's exit.
    EXPECT_FALSE(m.isEnabled());
    QTest::mouseClick(card->cmdexit, Qt::LeftButton);
    Forms::FlushDeleted();
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(HolesInOneWindow, ADoubleClickWithoutASelectedLineDoesNothing)
{
    form1 &m = OpenMain(ThreeRounds());
    frmone &w = OpenList(m);
    ASSERT_EQ(w.List1->ListIndex(), -1);
    // Below the last line, and the list's own double-click event with nothing selected.
    QTest::mouseDClick(w.List1->viewport(), Qt::LeftButton, {}, QPoint(10, w.List1->viewport()->height() - 5));
    emit w.List1->DblClick();
    Forms::FlushDeleted();
    EXPECT_EQ(roundWindowRequests, 0);
    EXPECT_TRUE(Forms::IsLoaded<frmone>());

    // Nor on an empty list.
    w.CMDEXIT_Click();
    Forms::FlushDeleted();
    // Opening the list again builds its lines from the rounds in memory, so a count of 0 is enough
    // to empty it and the file can stay.
    gRoundCount = 0;
    frmone &empty = OpenList(m);
    EXPECT_EQ(empty.List1->ListCount(), 0);
    emit empty.List1->DblClick();
    EXPECT_EQ(roundWindowRequests, 0);
    EXPECT_TRUE(Forms::IsLoaded<frmone>());
}

TEST_F(HolesInOneWindow, CloseAndTheTitleBarEnableTheMainWindow)
{
    form1 &m = OpenMain({Round(1, QDate(1998, 3, 1), QStringLiteral("Pine Valley"))});
    frmone &w = OpenList(m);
    EXPECT_EQ(w.List1->ListCount(), 0) << "no hole in one";
    w.CMDEXIT->setFocus();
    QTest::keyClick(w.CMDEXIT, Qt::Key_Return);
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmone>());
    EXPECT_TRUE(m.isEnabled());

    // close() takes the way of the title bar's close box, without the button's click handler.
    OpenList(m).close();
    Forms::FlushDeleted();
    EXPECT_FALSE(Forms::IsLoaded<frmone>());
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(roundWindowRequests, 0);
}

} // namespace
