// The rounds list's window tests: a data folder with five rounds and three range visits of the owner, the
// main window loaded from it, and the list opened by its menu entry.
#pragma once

#include "model/app_state.h"
#include "model/ole_date.h"
#include "pickers/frmFilter.h"
#include "platform/print_dialog.h"
#include "round_list/frmRList.h"
#include "session/app_events.h"
#include "shell/form1.h"
#include "shell/shell_fixture.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace rounds_list_fixture {

inline double D(int y, int m, int d)
{
    return ToOleDate(QDate(y, m, d));
}

struct RoundFigures {
    double date;
    const char *course;
    bool tournament;
    int16_t srp;
    float differential;
    float putts, fairways, greens;
    float sandShots, sandSaves;
    int16_t penalties;
    float fee;
};

inline RoundRecord MakeRound(int16_t id, const RoundFigures &f)
{
    RoundRecord r;
    r.Id = id;
    r.Date = TaggedValue::Date(f.date);
    r.CourseName.set(QString::fromLatin1(f.course));
    r.Tournament = f.tournament ? 1.0f : 0.0f;
    r.TotalSrp = f.srp;
    r.Differential = f.differential;
    r.PuttsPerHole = f.putts;
    r.FairwayPercent = f.fairways;
    r.GreensPercent = f.greens;
    r.SandShots = f.sandShots;
    r.SandSaves = f.sandSaves;
    r.TotalPenalties = f.penalties;
    r.Fee = f.fee;
    return r;
}

// Five rounds: a differential shared by rounds 2 and 4 (the best), one round without a differential.
inline std::vector<RoundRecord> SampleRounds()
{
    const RoundFigures figures[] = {
        {D(2024, 4, 6), "Pine Valley", false, 5, 12.3f, 1.944444f, 50, 33.3f, 2, 1, 1, 35},
        {D(2024, 5, 11), "Oak Hill", true, -2, 8.4f, 1.7f, 71.4f, 50, 1, 1, 0, 40},
        {D(2024, 6, 1), "Pine Valley", false, 12, 5000, 2.1f, 0, 9.5f, 0, 0, 2, 0},
        {D(2024, 6, 15), "Augusta", true, 0, 8.4f, 1.8f, 100, 61.1f, 0, 0, 0, 0},
        {D(2024, 7, 4), "Pine Valley", false, 7, 14.0f, 2.0f, 42.9f, 22.2f, 1, 0, 1, 0},
    };
    std::vector<RoundRecord> rounds;
    int16_t id = 11; // identifiers that are not positions
    for (const RoundFigures &f : figures)
        rounds.push_back(MakeRound(id++, f));
    return rounds;
}

inline RangeRecord MakeVisit(double date, int16_t drives, int16_t irons, float cost)
{
    RangeRecord v;
    v.Date = TaggedValue::Date(date);
    v.Drives = drives;
    v.Irons = irons;
    v.Total = static_cast<int16_t>(drives + irons);
    v.Cost = cost;
    return v;
}

class RoundsListWindowTest : public ShellWindowTest {
protected:
    void TearDown() override
    {
        SetPrintDialogResponder(nullptr);
        ShellWindowTest::TearDown();
    }
    // Writes the data folder and shows the main window loaded from it.
    form1 &StartWith(const std::vector<RoundRecord> &rounds, bool handicap = true)
    {
        writeSettings(2, 18, 1, handicap ? 1 : 0, 10.0f);
        writeFile(QStringLiteral("round.dat"), encoded(rounds));
        writeFile(QStringLiteral("range.dat"), encoded(std::vector<RangeRecord>{MakeVisit(D(2024, 4, 6), 30, 40, 7.5f),
                                                                                MakeVisit(D(2024, 7, 4), 10, 20, 5),
                                                                                MakeVisit(D(2024, 8, 1), 99, 99, 9)}));
        form1 &m = Forms::Show<form1>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m));
        boxes.Clear();
        return m;
    }
    // View > Rounds List.
    frmRList &OpenList(form1 &m)
    {
        m.mnuVRlist->trigger();
        frmRList &list = Forms::Get<frmRList>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        return list;
    }
    // A window opened by its menu entry, once it is active.
    template <class Window>
    Window &OpenByMenu(QAction *entry)
    {
        entry->trigger();
        Window &window = Forms::Get<Window>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // A window opened by its menu entry and closed three ways in turn: a click on its Close button (after which
    // the main window is to be refreshed), Alt+C, and new rounds. Each unloads it and enables the main window.
    template <class Window>
    void ExpectEveryCloseUnloads(form1 &m, QAction *entry, QPushButton *Window::*closeButton)
    {
        Window &window = OpenByMenu<Window>(entry);
        QTest::mouseClick(window.*closeButton, Qt::LeftButton);
        EXPECT_FALSE(Forms::IsLoaded<Window>());
        EXPECT_TRUE(m.isEnabled());
        EXPECT_EQ(gRefreshPending, 1);

        Window &again = OpenByMenu<Window>(entry);
        QTest::keyClick(&again, Qt::Key_C, Qt::AltModifier);
        EXPECT_SOON(!Forms::IsLoaded<Window>());
        EXPECT_TRUE(m.isEnabled());

        OpenByMenu<Window>(entry);
        emit AppEvents::instance().roundsChanged();
        EXPECT_FALSE(Forms::IsLoaded<Window>());
        EXPECT_TRUE(m.isEnabled());
    }
    // The filter dialog opened by a click on a window's Filter button: the window waits for it, disabled.
    template <class Window>
    frmFilter &OpenFilterBy(Window &window, QAbstractButton *filterButton)
    {
        QTest::mouseClick(filterButton, Qt::LeftButton);
        frmFilter &filter = Forms::Get<frmFilter>();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&filter));
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(gFilterCaller.toString(), QLatin1String(Window::staticMetaObject.className()));
        return filter;
    }
};

} // namespace rounds_list_fixture
