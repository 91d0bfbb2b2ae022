#pragma once
// The main window: the menu bar from which every other window is opened, the bar across the top with the
// golfer, the holes type and the Tracking Handicap Index beside the two picture buttons, and the status bar
// with the rounds on file and the clock. Its load reads every data file (see Form_Load).
#include "platform/form.h"
#include "shell/menu_guard.h"

#include <QString>

#include <cstdint>

struct FileResult;

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

class form1 : public Form {
    Q_OBJECT
public:
    form1();
    ~form1() override;

    // ---- Menus. Every menu entry is an action; a submenu's action carries its menu (action->menu()). ----
    QMenuBar *MenuBar = nullptr;
    QAction *mnuFile = nullptr, *mnuPWS = nullptr, *mnubackup = nullptr, *mnuRestore = nullptr, *space = nullptr,
            *mnuExit = nullptr;
    QAction *mnuadd = nullptr, *mnuARound = nullptr, *mnuACourse = nullptr, *mnuARange = nullptr,
            *mnuaddgolfe = nullptr;
    QAction *mnuView = nullptr, *mnuVRound = nullptr, *mnuVRlist = nullptr, *mnunotes = nullptr, *vy = nullptr,
            *mnuVCourse = nullptr, *mnuCList = nullptr, *mnuPhone = nullptr, *oyigf = nullptr, *mnuVRange = nullptr,
            *awee = nullptr, *mnuVCalender = nullptr;
    QAction *mnuEdit = nullptr, *mnuERound = nullptr, *mnuECourse = nullptr;
    QAction *mnuStats = nullptr, *mnuTrend = nullptr, *mnutround = nullptr, *mnuhsp = nullptr, *mnuHTrend = nullptr,
            *mnucrsavg = nullptr, *mnuaverage = nullptr, *mnuone = nullptr, *fghjk = nullptr, *mnuGDif = nullptr,
            *mnuHdicap = nullptr, *mnuchi = nullptr, *mnuthi = nullptr, *mnucrshandi = nullptr, *mnucalc = nullptr;
    QAction *mnugolfers = nullptr, *mnuaddgolfer = nullptr, *mnusagolfer = nullptr;
    QAction *mnuHelp = nullptr, *mnuAHelp = nullptr, *mnuHSearch = nullptr, *mnuts = nullptr, *mnuVisit = nullptr,
            *mnutip = nullptr, *space2 = nullptr, *mnuAGolf = nullptr, *space3 = nullptr;

    // ---- Controls (inside Client, the area under the menu bar). ----
    QWidget *Client = nullptr;
    QFrame *panel3d6 = nullptr;        // the light grey bar across the top
    QPushButton *Command3D1 = nullptr; // the Tracking Handicap Index button
    QPushButton *Command3d2 = nullptr; // the calendar button
    QFrame *Frame1 = nullptr;
    QLabel *pnlindex = nullptr; // the current index text
    QLabel *pnlt = nullptr;     // "Tracking Handicap Index"
    QFrame *Frame2 = nullptr;
    QLabel *Label1 = nullptr;    // "Golfer:"
    QLabel *pnlgolfer = nullptr; // the current golfer's name
    QLabel *Label4 = nullptr;    // "Hole"
    QLabel *pnlnumber = nullptr; // the holes type: 18, 9 or 0
    QFrame *Line1 = nullptr;     // rule under the top bar
    QFrame *Frame3 = nullptr;    // the status bar
    QLabel *Panel3D1 = nullptr;  // rounds on file
    QLabel *Panel3D2 = nullptr;  // clock
    QTimer *Timer1 = nullptr;    // clock
    QTimer *Timer2 = nullptr;    // tips at start-up

    // Enables or disables the four handicap menu entries (Performance by Handicap Differential, the Tracking
    // Handicap Index submenu, Course Handicaps, Handicap Calculator).
    void SetHandicapMenusEnabled(bool enabled);

    // True when the load met a data file it could not read: the corrupted-file message has been shown and
    // the program is to end.
    bool StartupFailed() const { return m_startupFailed; }

    // Lays the bars out across a screen of this size in twips (the load uses the window's screen).
    void LayOutForScreen(int screenWidthTwips, int screenHeightTwips);

    // The index label as the handicap procedures show it (through the change notifier).
    void SetIndexLabelText(const QString &text);
    void SetIndexLabelColour(uint32_t colour);
    // The index label and its title, and the handicap menus, as the handicap features are on or off.
    void ShowHandicapFeatures(bool on);
    // The number of rounds on file (gRoundCount) in the status bar.
    void ShowRoundsOnFile();
    // The clock stops while a backup or restore copies, and starts again after it with the time now.
    void StopClock();
    void StartClock();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int &cancel) override;
    // Closed by its title bar: a window holding unsaved work asks its own question first, as its Close
    // does; while that work stays, the program runs on.
    void TitleBarClose() override;

public slots:
    void Timer1_Timer();
    void Timer2_Timer();

    void mnuPWS_Click();
    void mnubackup_Click();
    void mnuRestore_Click();
    void mnuExit_Click();
    void mnuARound_Click();
    void mnuACourse_Click();
    void mnuARange_Click();
    void mnuaddgolfe_Click(int index = 1);
    void mnuVRound_Click();
    void mnuVRlist_Click();
    void mnunotes_Click();
    void mnuVCourse_Click();
    void mnuCList_Click();
    void mnuPhone_Click();
    void mnuVRange_Click();
    void mnuVCalender_Click();
    void mnuERound_Click();
    void mnuECourse_Click();
    void mnutround_Click();
    void mnuhsp_Click();
    void mnuHTrend_Click();
    void mnucrsavg_Click();
    void mnuaverage_Click();
    void mnuone_Click();
    void mnuGDif_Click();
    void mnuchi_Click();
    void mnuthi_Click();
    void mnucrshandi_Click();
    void mnucalc_Click();
    void mnuaddgolfer_Click();
    void mnusagolfer_Click();
    void mnuAHelp_Click();
    void mnuHSearch_Click();
    void mnuts_Click();
    void mnuVisit_Click();
    void mnutip_Click();
    void mnuAGolf_Click();
    void Command3D1_Click();
    void Command3d2_Click();

private:
    void ConnectToAppEvents();
    void BuildMenus();
    void BuildControls();
    GuardFacts Facts() const;
    // Shows the verdict's message when it has one; true when the command goes on.
    bool Passes(const GuardVerdict &verdict);
    void WarnNoCourses();
    void WarnNoRounds();
    // The data folder could not be read: the message naming the file (or what stood in the way of a change
    // left unfinished), then the program ends.
    void FailStartup(const FileResult &failure);
    void AddGolferSteps(bool switchHandicapOn);
    void ViewOrEditCourse(int16_t mode);
    void ViewOrEditRound();
    void IndexCurrent(bool withGate);

    bool m_startupFailed = false;
};
