#include "shell/form1.h"

#include "golfers_courses/frmCourse.h"
#include "golfers_courses/frmRange.h"
#include "golfers_courses/frmgolfer.h"
#include "handicap/handicap_procedures.h"
#include "handicap_views/FRMHANDICAP.h"
#include "handicap_views/frmIndex.h"
#include "handicap_views/frmcalc.h"
#include "handicap_views/frmcrshandi.h"
#include "handicap_views/frmsex2.h"
#include "handicap_views/h9orig.h"
#include "handicap_views/owner_questions.h"
#include "model/app_state.h"
#include "model/clock.h"
#include "model/colours.h"
#include "model/ole_date.h"
#include "model/record_files.h"
#include "pickers/frmCal.h"
#include "platform/data_folder.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/shell_ops.h"
#include "platform/twips.h"
#include "reports/frmprt.h"
#include "round_card/frmRound.h"
#include "round_card/frmpringscore.h"
#include "round_list/frmRList.h"
#include "round_list/frmone.h"
#include "round_list/frmpnotes.h"
#include "session/app_events.h"
#include "session/golfer_switch.h"
#include "shell/CopydatD.h"
#include "shell/Orvo.h"
#include "shell/ToolTips.h"
#include "shell/copydatC.h"
#include "shell/frmprint.h"
#include "shell/handicap_gate.h"
#include "shell/pictures.h"
#include "shell/shell_texts.h"
#include "statistics/course_average.h"
#include "statistics/frmGDif.h"
#include "statistics/frmGpar.h"
#include "statistics/frmaverage.h"
#include "statistics/frmcravg.h"
#include "statistics/frmhole.h"
#include "statistics/frmtrend1.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace {

void setColours(QWidget *w, const QColor &background, const QColor &text = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    if (text.isValid())
        p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A sunken white box that holds one label, as the golfer and index fields are shown.
QFrame *sunkenBox(QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setLineWidth(1);
    setColours(box, Qt::white, Qt::black);
    return box;
}

// Frame3's top: screen height - 1150 twips, kept inside the window.
constexpr int kStatusBarHeightTwips = 420;
constexpr int kRoundsLabelWidthTwips = 3000;
constexpr int kClockWidthTwips = 1500;

} // namespace

form1::form1()
{
    SetCaption(kMainCaption);
    SetBorderStyle(BorderStyle::FixedSingle, false);
    HelpContextID = 405;
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    BuildMenus();
    BuildControls();
    ConnectToAppEvents();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &form1::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &form1::Timer2_Timer);
}

form1::~form1() = default;

void form1::ConnectToAppEvents()
{
    AppEvents &events = AppEvents::instance();
    connect(&events, &AppEvents::indexLabelTextChanged, this, &form1::SetIndexLabelText);
    connect(&events, &AppEvents::indexLabelColourChanged, this, &form1::SetIndexLabelColour);
    connect(&events, &AppEvents::golferChanged, pnlgolfer, &QLabel::setText);
    connect(&events, &AppEvents::holesModeChanged, this,
            [this](int holesMode) { pnlnumber->setText(QString::number(holesMode)); });
    connect(&events, &AppEvents::handicapFeaturesChanged, this, &form1::ShowHandicapFeatures);
    connect(&events, &AppEvents::tipsWindowRequested, this, [] {
        Forms::Unload<ToolTips>();
        Forms::Show<ToolTips>();
    });
    // A day picked in the main window's calendar: the round window opens on the round of that day.
    connect(&events, &AppEvents::roundWindowRequested, this, [] { frmRound::OpenOnRequestedRound(); });
    connect(&events, &AppEvents::roundsChanged, this, &form1::ShowRoundsOnFile);
}

void form1::ShowHandicapFeatures(bool on)
{
    pnlindex->setVisible(on);
    if (on)
        pnlt->setVisible(true);
    SetHandicapMenusEnabled(on);
}

void form1::SetIndexLabelText(const QString &text)
{
    pnlindex->setText(text);
}

void form1::SetIndexLabelColour(uint32_t colour)
{
    QPalette p = pnlindex->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(ToArgb(FromBgrValue(colour))));
    pnlindex->setPalette(p);
}

void form1::BuildMenus()
{
    // F1 on a highlighted menu entry opens that entry's help topic.
    InstallMenuHelpKey();
    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    MenuBar->setFont(QApplication::font("QMenu")); // the menus' font, not the window's bold one
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);

    auto tagged = [](QAction *a, const char *name, int help) {
        a->setObjectName(QString::fromLatin1(name));
        if (help)
            SetHelpContext(a, help);
        return a;
    };
    auto submenu = [&](QMenu *parent, const QString &caption, const char *name, int help) {
        QMenu *m = parent ? parent->addMenu(caption) : MenuBar->addMenu(caption);
        return tagged(m->menuAction(), name, help);
    };
    auto item = [&](QAction *menu, const QString &caption, const char *name, int help, void (form1::*slot)()) {
        QAction *a = menu->menu()->addAction(caption);
        tagged(a, name, help);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto separator = [&](QAction *menu, const char *name) { return tagged(menu->menu()->addSeparator(), name, 0); };

    mnuFile = submenu(nullptr, QStringLiteral("&File"), "mnuFile", 405);
    mnuPWS = item(mnuFile, QStringLiteral("Print &Scorecard"), "mnuPWS", 515, &form1::mnuPWS_Click);
    mnubackup = item(mnuFile, QStringLiteral("Backup Data"), "mnubackup", 989, &form1::mnubackup_Click);
    mnuRestore = item(mnuFile, QStringLiteral("Restore Data"), "mnuRestore", 989, &form1::mnuRestore_Click);
    space = separator(mnuFile, "space");
    mnuExit = item(mnuFile, QStringLiteral("E&xit"), "mnuExit", 0, &form1::mnuExit_Click);

    mnuadd = submenu(nullptr, QStringLiteral("&Add"), "mnuadd", 405);
    mnuARound = item(mnuadd, QStringLiteral("&Round"), "mnuARound", 410, &form1::mnuARound_Click);
    mnuACourse = item(mnuadd, QStringLiteral("&Course"), "mnuACourse", 415, &form1::mnuACourse_Click);
    mnuARange = item(mnuadd, QStringLiteral("Ra&nge"), "mnuARange", 420, &form1::mnuARange_Click);
    mnuaddgolfe = item(mnuadd, QStringLiteral("&Golfer"), "mnuaddgolfe", 422, nullptr);
    connect(mnuaddgolfe, &QAction::triggered, this, [this] { mnuaddgolfe_Click(1); });

    mnuView = submenu(nullptr, QStringLiteral("&View"), "mnuView", 405);
    mnuVRound = item(mnuView, QStringLiteral("&Round"), "mnuVRound", 430, &form1::mnuVRound_Click);
    mnuVRlist = item(mnuView, QStringLiteral("Rounds &List"), "mnuVRlist", 440, &form1::mnuVRlist_Click);
    mnunotes = item(mnuView, QStringLiteral("Round &Notes"), "mnunotes", 442, &form1::mnunotes_Click);
    vy = separator(mnuView, "vy");
    mnuVCourse = item(mnuView, QStringLiteral("&Course "), "mnuVCourse", 425, &form1::mnuVCourse_Click);
    mnuCList = item(mnuView, QStringLiteral("Course L&ist"), "mnuCList", 517, &form1::mnuCList_Click);
    mnuPhone = item(mnuView, QStringLiteral("&Phone Numbers"), "mnuPhone", 0, &form1::mnuPhone_Click);
    oyigf = separator(mnuView, "oyigf");
    mnuVRange = item(mnuView, QStringLiteral("Ran&ge"), "mnuVRange", 435, &form1::mnuVRange_Click);
    awee = separator(mnuView, "awee");
    mnuVCalender = item(mnuView, QStringLiteral("C&alendar"), "mnuVCalender", 448, &form1::mnuVCalender_Click);

    mnuEdit = submenu(nullptr, QStringLiteral("&Edit"), "mnuEdit", 405);
    mnuERound = item(mnuEdit, QStringLiteral("&Round"), "mnuERound", 430, &form1::mnuERound_Click);
    mnuECourse = item(mnuEdit, QStringLiteral("&Course"), "mnuECourse", 425, &form1::mnuECourse_Click);

    mnuStats = submenu(nullptr, QStringLiteral("&Stats"), "mnuStats", 405);
    mnuTrend = submenu(mnuStats->menu(), QStringLiteral("&Trend SRP/Putt/Fairway "), "mnuTrend", 455);
    mnutround = item(mnuTrend, QStringLiteral("By &Round"), "mnutround", 0, &form1::mnutround_Click);
    mnuhsp = item(mnuTrend, QStringLiteral("By &Hole "), "mnuhsp", 0, &form1::mnuhsp_Click);
    mnuHTrend = item(mnuStats, QStringLiteral("Score &Distribution by Par"), "mnuHTrend", 450, &form1::mnuHTrend_Click);
    mnucrsavg = item(mnuStats, QStringLiteral("C&urrent Course Averages"), "mnucrsavg", 525, &form1::mnucrsavg_Click);
    mnuaverage = item(mnuStats, QStringLiteral("Tracking &Average"), "mnuaverage", 457, &form1::mnuaverage_Click);
    mnuone = item(mnuStats, QStringLiteral("Holes in &One"), "mnuone", 0, &form1::mnuone_Click);
    fghjk = separator(mnuStats, "fghjk");
    mnuGDif =
        item(mnuStats, QStringLiteral("&Performance by Handicap Differential"), "mnuGDif", 460, &form1::mnuGDif_Click);
    mnuHdicap = submenu(mnuStats->menu(), QStringLiteral("Tracking Handicap &Index"), "mnuHdicap", 458);
    mnuchi = item(mnuHdicap, QStringLiteral("&Current"), "mnuchi", 458, &form1::mnuchi_Click);
    mnuthi = item(mnuHdicap, QStringLiteral("&History"), "mnuthi", 458, &form1::mnuthi_Click);
    mnucrshandi = item(mnuStats, QStringLiteral("&Course Handicaps"), "mnucrshandi", 459, &form1::mnucrshandi_Click);
    mnucalc = item(mnuStats, QStringLiteral("&Handicap Calculator"), "mnucalc", 530, &form1::mnucalc_Click);

    mnugolfers = submenu(nullptr, QStringLiteral("&Golfers"), "mnugolfers", 0);
    mnuaddgolfer = item(mnugolfers, QStringLiteral("&Add a Golfer"), "mnuaddgolfer", 422, &form1::mnuaddgolfer_Click);
    mnusagolfer =
        item(mnugolfers, QStringLiteral("&Select / Delete a Golfer"), "mnusagolfer", 422, &form1::mnusagolfer_Click);

    mnuHelp = submenu(nullptr, QStringLiteral("&Help"), "mnuHelp", 505);
    mnuAHelp = item(mnuHelp, QStringLiteral("&About Help"), "mnuAHelp", 505, &form1::mnuAHelp_Click);
    mnuHSearch = item(mnuHelp, QStringLiteral("&Search for Help on..."), "mnuHSearch", 405, &form1::mnuHSearch_Click);
    mnuts = item(mnuHelp, QStringLiteral("Technical Support and &Inquires"), "mnuts", 599, &form1::mnuts_Click);
    // The web site's caption has no access key: a "&" in an address is shown as it is.
    mnuVisit = item(mnuHelp, QString(kVisitCaption).replace(QLatin1Char('&'), QLatin1String("&&")), "mnuVisit", 599,
                    &form1::mnuVisit_Click);
    mnutip = item(mnuHelp, QStringLiteral("&Tips and Trivia"), "mnutip", 0, &form1::mnutip_Click);
    space2 = separator(mnuHelp, "space2");
    mnuAGolf = item(mnuHelp, QStringLiteral("About The &Parvane"), "mnuAGolf", 0, &form1::mnuAGolf_Click);
    space3 = separator(mnuHelp, "space3");
    // The Help menu ends in a rule under "About": shown, not folded away as a trailing separator, and with
    // room under it, so that it reads as a rule and not as the menu's border.
    mnuHelp->menu()->setSeparatorsCollapsible(false);
    mnuHelp->menu()->setContentsMargins(0, 0, 0, 4);
}

void form1::BuildControls()
{
    // The window's dark green, under the menu bar (which keeps the desktop's colours).
    Client = new QWidget(this);
    setColours(Client, QColor(0, 64, 0));
    layout()->addWidget(Client);

    panel3d6 = new QFrame(Client);
    panel3d6->setFrameShape(QFrame::Panel);
    panel3d6->setFrameShadow(QFrame::Raised);
    setColours(panel3d6, QColor(192, 192, 192), Qt::black);
    SetTwipsGeometry(panel3d6, 0, 0, 15360, 900);

    Command3D1 = new QPushButton(panel3d6);
    Command3D1->setIcon(IndexButtonPicture());
    Command3D1->setIconSize(IndexButtonPicture().size());
    Command3D1->setToolTip(QStringLiteral("Tracking Handicap Index"));
    SetTwipsGeometry(Command3D1, 120, 90, 720, 720);
    connect(Command3D1, &QPushButton::clicked, this, &form1::Command3D1_Click);

    Command3d2 = new QPushButton(panel3d6);
    Command3d2->setIcon(CalendarButtonPicture());
    Command3d2->setIconSize(CalendarButtonPicture().size());
    Command3d2->setToolTip(QStringLiteral("Calendar"));
    SetTwipsGeometry(Command3d2, 900, 90, 720, 720);
    connect(Command3d2, &QPushButton::clicked, this, &form1::Command3d2_Click);

    Label1 = new QLabel(QStringLiteral("Golfer:"), panel3d6);
    SetTwipsGeometry(Label1, 1860, 120, 1500, 255);
    Frame2 = sunkenBox(panel3d6);
    SetTwipsGeometry(Frame2, 1860, 390, 4200, 420);
    pnlgolfer = new QLabel(Frame2);
    pnlgolfer->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    SetTwipsGeometry(pnlgolfer, 60, 45, 4080, 330);

    pnlt = new QLabel(QStringLiteral("Tracking Handicap Index"), panel3d6);
    SetTwipsGeometry(pnlt, 6300, 120, 2700, 255);
    Frame1 = sunkenBox(panel3d6);
    SetTwipsGeometry(Frame1, 6300, 390, 2100, 420);
    pnlindex = new QLabel(Frame1);
    pnlindex->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    pnlindex->setAlignment(Qt::AlignCenter);
    SetTwipsGeometry(pnlindex, 60, 45, 1980, 330);

    Label4 = new QLabel(QStringLiteral("Hole"), panel3d6);
    SetTwipsGeometry(Label4, 9300, 450, 900, 300);

    // The holes type stands on the window itself, over the right end of the bar.
    pnlnumber = new QLabel(Client);
    pnlnumber->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    pnlnumber->setAlignment(Qt::AlignCenter);
    pnlnumber->setFrameShape(QFrame::Panel);
    pnlnumber->setFrameShadow(QFrame::Sunken);
    setColours(pnlnumber, Qt::white, Qt::black);
    SetTwipsGeometry(pnlnumber, 8640, 390, 600, 420);
    pnlnumber->raise();

    Line1 = new QFrame(Client);
    setColours(Line1, Qt::black);
    SetTwipsGeometry(Line1, 0, 900, 15360, 15);

    Frame3 = new QFrame(Client);
    Frame3->setFrameShape(QFrame::Panel);
    Frame3->setFrameShadow(QFrame::Raised);
    setColours(Frame3, QColor(192, 192, 192), Qt::black);
    SetTwipsGeometry(Frame3, 0, 9000, 15360, kStatusBarHeightTwips);

    Panel3D1 = new QLabel(Frame3);
    Panel3D1->setFrameShape(QFrame::Panel);
    Panel3D1->setFrameShadow(QFrame::Sunken);
    Panel3D2 = new QLabel(Frame3);
    Panel3D2->setFrameShape(QFrame::Panel);
    Panel3D2->setFrameShadow(QFrame::Sunken);
    Panel3D2->setAlignment(Qt::AlignCenter);
}

void form1::LayOutForScreen(int screenWidthTwips, int screenHeightTwips)
{
    const int clientHeightTwips = PixelsToTwips(Client->height() > 0 ? Client->height() : height());
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        SetTwipsGeometry(w, left, top, width, height);
    };
    const QRect bar = panel3d6->geometry();
    place(panel3d6, 0, 0, screenWidthTwips, PixelsToTwips(bar.height()));
    place(Line1, 0, 900, screenWidthTwips, 15);
    int frameTop = screenHeightTwips - 1150;
    if (clientHeightTwips > 0 && frameTop + kStatusBarHeightTwips > clientHeightTwips)
        frameTop = clientHeightTwips - kStatusBarHeightTwips;
    place(Frame3, 0, frameTop, screenWidthTwips, kStatusBarHeightTwips);
    place(Panel3D1, screenWidthTwips / 2 - kRoundsLabelWidthTwips, 60, kRoundsLabelWidthTwips, 300);
    place(Panel3D2, screenWidthTwips - kClockWidthTwips - 120, 60, kClockWidthTwips, 300);
}

void form1::SetHandicapMenusEnabled(bool enabled)
{
    for (QAction *a : {mnuGDif, mnuHdicap, mnucrshandi, mnucalc})
        a->setEnabled(enabled);
    // The submenu itself too: a submenu takes its entry's state from its own widget whenever the main window is
    // enabled again (after every window it opens), so switching the entry alone would not last.
    mnuHdicap->menu()->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------------
// Start-up

void form1::Form_Load()
{
    Forms::SetMain(this);

    // The windows' start values; nothing here can stop the start.
    gTipIndex = static_cast<int16_t>(QRandomGenerator::global()->bounded(47));
    gCalendarClosed = 0;
    gShowIndexLabels = 1;
    gCalendarDate = TaggedValue::Date(ToOleDate(Clock::Today()));

    // Layout across the screen. The window's normal place is the screen's available area, its frame
    // included, so that it never asks for more room than the screen has and, un-maximised, shows its status
    // bar on the screen; it is set before the window becomes maximised, which keeps it as the size to come
    // back to (the bars are laid out the screen's width).
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        setGeometry(avail.marginsRemoved(ExpectedFrameMargins()));
        LayOutForScreen(PixelsToTwips(avail.width()), PixelsToTwips(avail.height()));
    }
    setWindowState(windowState() | Qt::WindowMaximized);

    // The data: the owner's files and settings (the settings, the courses, the golfers, the owner's rounds,
    // range visits and notes). A file that cannot be read ends the program with a message naming it.
    const FileResult loaded = LoadAllDataAtStartup();
    if (!loaded) {
        FailStartup(loaded);
        return;
    }
    SetHandicapMenusEnabled(true);
    gOwnerName = ResolveOwnerName(gDataFolder);

    // The owner's first-start questions: his sex, then the holes type. When the program ended between the
    // two, the holes question is asked now, or the owner's index would never be computed.
    const OwnerSettingsRecord &settings = gOwnerSettings[1];
    const OwnerQuestion question = PendingOwnerQuestion(settings.SexCode, settings.HolesMode);
    if (question == OwnerQuestion::Sex)
        Forms::Show<frmsex2>();
    if (question == OwnerQuestion::Holes)
        Forms::Show<h9orig>();

    AppEvents::instance().setHolesMode(gHolesMode);
    RecomputeIndexForHolesMode();
    Forms::Get<frmCal>(); // the calendar is loaded now and shown when it is asked for
    AppEvents::instance().setGolferName(gOwnerName);
    ShowRoundsOnFile();
    if (settings.HideTips == 0)
        Timer2->start();
    StartClock();
    // The full width of the "Printing" window's progress bar (this loads that window, hidden).
    gPrintProgressWidth = 0.8 * PixelsToTwips(Forms::Get<frmprt>().width());
}

void form1::FailStartup(const FileResult &failure)
{
    m_startupFailed = true;
    MsgBox(StartupFailureMessage(failure), MsgStyle::OkOnly, QString());
}

void form1::Form_Activate()
{
    ShowRoundsOnFile();
    HelpContextID = 405;
    // An open first-start question comes forward again; the main window waits for its answer.
    switch (PendingOwnerQuestion(gOwnerSettings[1].SexCode, gOwnerSettings[1].HolesMode)) {
    case OwnerQuestion::Sex:
        Forms::Show<frmsex2>();
        break;
    case OwnerQuestion::Holes:
        Forms::EnableMain(false);
        Forms::Show<h9orig>();
        break;
    case OwnerQuestion::None:
        break;
    }
}

void form1::Form_Resize()
{
    if (!Panel3D2)
        return;
    LayOutForScreen(PixelsToTwips(Client->width()), PixelsToTwips(Client->height()) + 1150);
}

void form1::Form_Unload(int &)
{
    Timer1->stop();
    Timer2->stop();
    // Closing the main window closes every window; nothing is asked and nothing is written. A window that
    // another one opens as it closes is closed in the next round, so that nothing outlives the main window.
    std::size_t left = SIZE_MAX;
    for (;;) {
        Forms::UnloadAll(this);
        const std::vector<Form *> loaded = Forms::AllLoaded();
        const std::size_t others =
            std::size_t(std::count_if(loaded.begin(), loaded.end(), [this](Form *f) { return f != this; }));
        if (others == 0 || others >= left) // none left, or only windows that refuse to close
            break;
        left = others;
    }
}

void form1::TitleBarClose()
{
    std::vector<QPointer<Form>> others;
    for (Form *form : Forms::AllLoaded())
        if (form != this)
            others.emplace_back(form);
    for (const QPointer<Form> &other : others) {
        Form *window = other.data();
        if (!window || !window->IsFormLoaded() || !window->HoldsUnsavedWork())
            continue;
        window->raise();
        window->activateWindow();
        window->TitleBarClose();
        window = other.data();
        if (window && window->IsFormLoaded() && window->HoldsUnsavedWork())
            return; // the work stays, and so does the program
    }
    Form::TitleBarClose();
}

void form1::StartClock()
{
    Timer1_Timer(); // shows the time and ticks again at the next minute
}

void form1::StopClock()
{
    Timer1->stop();
}

void form1::ShowRoundsOnFile()
{
    Panel3D1->setText(RoundsOnFileText(gRoundCount));
}

void form1::Timer1_Timer()
{
    const QDateTime now = Clock::Now();
    Panel3D2->setText(ClockText(now));
    // The clock changes with the minute: the next tick comes at the start of the next minute.
    Timer1->start(MillisecondsToNextMinute(now.time()));
}

void form1::Timer2_Timer()
{
    Timer2->stop();
    // The tips are offered at start-up when the owner asked for them and is past the first-start questions.
    if (gOwnerSettings[1].HideTips == 0 && gOwnerSettings[1].SexCode != 0 && !Forms::IsLoaded<ToolTips>())
        mnutip_Click();
}

// ---------------------------------------------------------------------------------------------------
// Shared steps of the commands

GuardFacts form1::Facts() const
{
    GuardFacts f;
    f.roundCount = gRoundCount;
    f.courseCount = gCourseCount;
    f.golferCount = gGolferCount;
    f.handicapEnabled = gHandicapEnabled;
    f.handicapIndex = gHandicapIndex.toDouble();
    return f;
}

bool form1::Passes(const GuardVerdict &verdict)
{
    switch (verdict.action) {
    case GuardVerdict::Proceed:
        return true;
    case GuardVerdict::ShowMessage:
        MsgBox(verdict.text, MsgStyle::OkOnly | (verdict.informationIcon ? MsgStyle::Information : 0), verdict.title);
        return false;
    case GuardVerdict::StopSilently:
    case GuardVerdict::RunGate:
        return false;
    }
    return false;
}

void form1::WarnNoCourses()
{
    MsgBox(WarnNoCoursesText(), MsgStyle::OkOnly | MsgStyle::Information, QStringLiteral("Warning"));
}

void form1::WarnNoRounds()
{
    MsgBox(WarnNoRoundsText(), MsgStyle::OkOnly | MsgStyle::Information, QStringLiteral("Warning"));
}

// ---------------------------------------------------------------------------------------------------
// File menu

void form1::mnuPWS_Click()
{
    gCalendarClosed = 0;
    gFormMode = kModePrintScorecard;
    Forms::Show<frmpringscore>();
}

void form1::mnubackup_Click()
{
    Forms::EnableMain(false);
    Forms::Show<copydatC>();
}

void form1::mnuRestore_Click()
{
    Forms::EnableMain(false);
    Forms::Show<CopydatD>();
}

void form1::mnuExit_Click()
{
    Unload();
}

// ---------------------------------------------------------------------------------------------------
// Add menu

void form1::mnuARound_Click()
{
    // The round window starts afresh.
    Forms::Unload<frmRound>();
    gDataChanged = 0;
    gSkipHolesCheck = 1;
    if (GuardCommand(MenuCommand::AddRound, Facts()).action != GuardVerdict::Proceed) {
        WarnNoCourses();
        return;
    }
    // Mode 11, the date label asking for the round's date, the course choice; the window shows.
    frmRound::OpenForNewRound();
    gDataChanged = 0;
    RecomputeIndexForHolesMode();
}

void form1::mnuACourse_Click()
{
    frmCourse::OpenForAdd();
}

void form1::mnuARange_Click()
{
    frmRange::Open();
}

void form1::AddGolferSteps(bool switchHandicapOn)
{
    if (!Passes(GuardCommand(MenuCommand::AddGolfer, Facts())))
        return;
    frmgolfer &golfers = PrepareGolfersWindowToAdd();
    if (switchHandicapOn)
        gHandicapEnabled = 1;
    golfers.Show();
}

void form1::mnuaddgolfe_Click(int)
{
    AddGolferSteps(false);
}

// ---------------------------------------------------------------------------------------------------
// View and Edit menus

void form1::ViewOrEditRound()
{
    gCurrentRound = 0;
    if (GuardCommand(MenuCommand::ViewRound, Facts()).action != GuardVerdict::Proceed) {
        WarnNoRounds();
        return;
    }
    gFormMode = kModeStoredRound;
    gCalendarClosed = 0;
    gDataChanged = 0;
    gAskSaveOnSwitch = 0;
    // The round window opens on the last round of its list.
    frmRound::OpenOnStoredRounds();
}

void form1::mnuVRound_Click()
{
    ViewOrEditRound();
}

void form1::mnuERound_Click()
{
    ViewOrEditRound();
}

void form1::mnuVRlist_Click()
{
    gRListFromRound = 0;
    gCalendarClosed = 0;
    if (GuardCommand(MenuCommand::RoundsList, Facts()).action != GuardVerdict::Proceed) {
        WarnNoRounds();
        return;
    }
    frmRList::Open();
}

void form1::mnunotes_Click()
{
    if (GuardCommand(MenuCommand::RoundNotes, Facts()).action != GuardVerdict::Proceed) {
        WarnNoRounds();
        return;
    }
    Forms::EnableMain(false);
    const bool fresh = !Forms::IsLoaded<frmpnotes>();
    frmpnotes &notes = Forms::Get<frmpnotes>();
    if (fresh) // its View shows the notes list in the list preview
        connect(&notes, &frmpnotes::PreviewRequested, &notes, &ShowNoteListPreview);
    notes.Show();
}

void form1::ViewOrEditCourse(int16_t mode)
{
    if (GuardCommand(MenuCommand::ViewCourse, Facts()).action != GuardVerdict::Proceed) {
        WarnNoCourses();
        return;
    }
    frmCourse::OpenForViewOrEdit(mode);
}

void form1::mnuVCourse_Click()
{
    ViewOrEditCourse(kModeViewCourse);
}

void form1::mnuECourse_Click()
{
    ViewOrEditCourse(kModeEditCourse);
}

void form1::mnuCList_Click()
{
    ShowCourseListPreview();
}

void form1::mnuPhone_Click()
{
    ShowPhoneNumbersPreview();
}

void form1::mnuVRange_Click()
{
    mnuARange_Click();
}

void form1::mnuVCalender_Click()
{
    gCalendarClosed = 0;
    gFormMode = kModeCalendar;
    Forms::Show<frmCal>();
}

// ---------------------------------------------------------------------------------------------------
// Stats menu

void form1::mnutround_Click()
{
    if (!Passes(GuardCommand(MenuCommand::TrendByRound, Facts())))
        return;
    gFormMode = kModeTrendByRound;
    Forms::Show<frmtrend1>();
}

void form1::mnuhsp_Click()
{
    // An open hole window is closed, so that the command opens it afresh on hole 1.
    Forms::Unload<frmhole>();
    if (!Passes(GuardCommand(MenuCommand::TrendByHole, Facts())))
        return;
    gFormMode = kModeTrendByHole;
    Forms::Show<frmhole>();
}

void form1::mnuHTrend_Click()
{
    if (!Passes(GuardCommand(MenuCommand::ScoreDistribution, Facts())))
        return;
    gFormMode = kModeScoreDistribution;
    Forms::Show<frmGpar>();
}

void form1::mnucrsavg_Click()
{
    if (!Passes(GuardCommand(MenuCommand::CurrentCourseAverages, Facts())))
        return;
    Forms::Show<frmcravg>();
}

void form1::mnuaverage_Click()
{
    if (!Passes(GuardCommand(MenuCommand::TrackingAverage, Facts())))
        return;
    gFormMode = kModeTrackingAverage;
    // The window plots the course average of every round, fresh for the rounds on file.
    statistics::CalcCourseAverageSrp();
    Forms::Show<frmaverage>();
}

void form1::mnuone_Click()
{
    gCalendarClosed = 0;
    Forms::Show<frmone>();
}

void form1::mnuGDif_Click()
{
    if (!Passes(GuardCommand(MenuCommand::PerformanceByDifferential, Facts())))
        return;
    gFormMode = kModePerformanceByDifferential;
    // The window's load shows it.
    Forms::Get<frmGDif>();
}

void form1::IndexCurrent(bool withGate)
{
    GuardVerdict verdict = GuardCommand(withGate ? MenuCommand::IndexButton : MenuCommand::IndexCurrent, Facts());
    if (verdict.action == GuardVerdict::ShowMessage && verdict.test == 1) {
        Passes(verdict); // the five-rounds message comes before anything else
        return;
    }
    // An open index window is closed, so that the command opens it afresh.
    Forms::Unload<FRMHANDICAP>();
    gCalendarClosed = 0;
    if (verdict.action == GuardVerdict::RunGate) {
        if (gCurrentGolfer > 0)
            CheckGolferHandicapFeature();
        else
            CheckHandicapFeature();
        verdict = GuardCommand(MenuCommand::IndexButtonAfterGate, Facts());
    }
    if (!Passes(verdict))
        return;
    RecomputeIndexForHolesMode();
    Forms::Show<FRMHANDICAP>();
}

void form1::mnuchi_Click()
{
    IndexCurrent(false);
}

void form1::Command3D1_Click()
{
    IndexCurrent(true);
}

void form1::mnuthi_Click()
{
    if (!Passes(GuardCommand(MenuCommand::IndexHistory, Facts())))
        return;
    gFormMode = kModeIndexHistory;
    Forms::Show<frmIndex>();
}

void form1::mnucrshandi_Click()
{
    if (!Passes(GuardCommand(MenuCommand::CourseHandicaps, Facts())))
        return;
    Forms::Show<frmcrshandi>();
}

void form1::mnucalc_Click()
{
    if (!Passes(GuardCommand(MenuCommand::HandicapCalculator, Facts())))
        return;
    RecomputeIndexForHolesMode();
    Forms::Show<frmcalc>();
}

// ---------------------------------------------------------------------------------------------------
// Golfers menu

void form1::mnuaddgolfer_Click()
{
    AddGolferSteps(true);
}

void form1::mnusagolfer_Click()
{
    PrepareGolfersWindowToSelect().Show();
    gHandicapEnabled = 1;
}

// ---------------------------------------------------------------------------------------------------
// Help menu and the calendar button

void form1::mnuAHelp_Click()
{
    ShowHelp(505);
}

void form1::mnuHSearch_Click()
{
    // The help index: every topic by title, with a box to find one by its words.
    ShowHelpIndex();
}

void form1::mnuts_Click()
{
    ShowHelp(599);
}

void form1::mnuVisit_Click()
{
    OpenWebPage(kWebAddress);
}

void form1::mnutip_Click()
{
    Forms::Unload<ToolTips>();
    Forms::Show<ToolTips>();
    Forms::EnableMain(false);
}

void form1::mnuAGolf_Click()
{
    Forms::EnableMain(false);
    Forms::Show<Orvo>();
}

void form1::Command3d2_Click()
{
    mnuVCalender_Click();
}
