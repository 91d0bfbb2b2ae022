/*
 * Shows the selected rounds as lines of text with their totals below, and leads from a line to the
 * card of its round or from the whole list to the printer. dibble rebuilds everything at once: the
 * lines in the list box, the arrays that tell which round a line stands for, and the summary
 * panels. The buttons work from what dibble left, so the arrays and the list box must change
 * together. View, a double click and Enter all end in OpenSelectedRound, which hands the round
 * over through shared variables and then raises a signal.
 */
#include "round_list/frmRList.h"

#include "model/app_state.h"
#include "platform/help.h"
#include "platform/key_adapter.h"
#include "platform/list_box.h"
#include "platform/paint3d.h"
#include "platform/printer.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "round_card/frmRound.h"
#include "round_list/rounds_list_print.h"
#include "session/app_events.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace rounds_list;

namespace {

constexpr int kClientWidth = 10200;
constexpr int kClientHeight = 7080;
// A share of the window's width, not a position: Form_Load multiplies it by the width in twips, so
// a width of 10200 puts the heading at about 6221.
constexpr double kHandicapHeadingAt = 0.609907120743;

// These settings go to the AnalysisWindow constructor, so how this window differs from its
// relatives in loading, filtering and unloading is decided here and not in the methods below.
AnalysisWindow::Frame RoundsListFrame()
{
    AnalysisWindow::Frame frame;
    frame.filterCaller = QStringLiteral("frmRList");
    frame.copiesFilterAlways = true;
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Never;
    frame.mainWindow = AnalysisWindow::MainWindowRule::WhenRecomputing;
    frame.recomputesAtLoad = true;
    frame.hidesCoverAfterRecompute = true;
    frame.leavesMainDisabledForRoundCard = true;
    frame.hidesFilterOnUnload = true;
    return frame;
}

} // namespace

frmRList::frmRList() : AnalysisWindow(RoundsListFrame())
{
    SetUpFace(QStringLiteral("Rounds List"), kClientWidth, kClientHeight, 440, true);

    Label3 = MakeTwipsLabel(this, QStringLiteral("Round Details"), 120, 90, 2400, 255);
    Label3->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    MakeFilterRow({{2760, 90, 3120, 285}, {6060, 90, 1740, 285}, {7860, 90, 300, 285}, {8220, 90, 1740, 285}},
                  FigurePanels(), pnlcall, pnlfrom, Label2, pnlto);

    Label22 = MakeTwipsLabel(this, kHandicapHeading, 6180, 480, 900, 210);
    Label1 = MakeTwipsLabel(this, kListHeading, 120, 690, 9960, 240);
    Label1->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 9.75));
    lstLRound = new LineListBox(this);
    lstLRound->setFont(ScreenFont(QStringLiteral("Courier New"), 9));
    SetTwipsGeometry(lstLRound, 120, 930, 9960, 3300);

    // The panels and captions inside the boxes are children of the window, not of the boxes, so
    // they use window coordinates. The boxes are made first because Qt stacks later siblings above
    // earlier ones.
    Frame1 = new QGroupBox(QStringLiteral("Round Summary"), this);
    SetTwipsGeometry(Frame1, 120, 4320, 7200, 1980);
    Frame2 = new QGroupBox(QStringLiteral("Range Summary"), this);
    SetTwipsGeometry(Frame2, 7440, 4320, 2640, 1980);

    // Each panel followed by the caption of its label, in three columns of four.
    struct PanelPlace {
        // Holds the address of the member pointer, since the panel itself does not exist until the
        // loop creates it and stores it through this address.
        QLabel **panel;
        const char *caption;
    };
    const PanelPlace roundPanels[] = {
        {&pnltotround, "Rounds"},
        {&pnltournament, "Tournament"},
        {&pnlpen, "Penalty Strokes"},
        {&pnltotcost, "Total Costs $"},
        {&pnlavgs, "Average SRP"},
        {&pnlhighs, "Highest SRP"},
        {&pnllows, "Lowest SRP"},
        {&pnlputtavg, "Avg. Putts"},
        {&pnltotdist, "Avg. Fairway Hit % "},
        {&pnlgr, "Avg. Greens in Reg.%"},
        {&pnlsand, "Sand"},
        {&pnlsave, "Save %"},
    };
    // The table fills each column from top to bottom: i / 4 picks the column and i % 4 the row.
    // Entry 5, pnlhighs, gets left 270 + 2280 = 2550 and top 4650 + 390 = 5040. The captions of
    // the third column end at 4830 + 810 + 1680 = 7320, exactly the right edge of Frame1, so there
    // is no room to widen them.
    for (int i = 0; i < 12; ++i) {
        const int left = 270 + (i / 4) * 2280;
        const int top = 4650 + (i % 4) * 390;
        *roundPanels[i].panel = MakeTwipsFigurePanel(this, left, top, 750, 285);
        MakeTwipsLabel(this, QString::fromLatin1(roundPanels[i].caption), left + 810, top, 1680, 285);
    }
    const PanelPlace rangePanels[] = {
        {&pnldrive, "Drives"},
        {&pnliron, "Irons"},
        {&pnltotball, "Total Balls"},
        {&pnltotrange, "Range Costs $"},
    };
    // A single column with the same row step as the round panels, so the rows of both boxes line
    // up.
    for (int i = 0; i < 4; ++i) {
        const int top = 4650 + i * 390;
        *rangePanels[i].panel = MakeTwipsFigurePanel(this, 7590, top, 840, 285);
        MakeTwipsLabel(this, QString::fromLatin1(rangePanels[i].caption), 8490, top, 1560, 285);
    }

    const int buttonsTop = 6480;
    cmdbest = MakeTwipsButton(this, QStringLiteral("&Best Round"), 120, buttonsTop, 1560, 435);
    CmdView = MakeTwipsButton(this, QStringLiteral("&View"), 1800, buttonsTop, 1560, 435);
    cmdPrint = MakeTwipsButton(this, QStringLiteral("&Print"), 3480, buttonsTop, 1560, 435);
    CmdFilter = MakeTwipsButton(this, QStringLiteral("&Filter"), 5160, buttonsTop, 1560, 435);
    CmdCancel = MakeTwipsButton(this, QStringLiteral("&Close"), 6840, buttonsTop, 1560, 435);
    Command3D1 = MakeTwipsButton(this, QStringLiteral("&Help"), 8520, buttonsTop, 1560, 435);

    MakeCover(kClientWidth, kClientHeight);

    SetTabChain({lstLRound, cmdbest, CmdView, cmdPrint, CmdFilter, CmdCancel, Command3D1});

    connect(cmdbest, &QPushButton::clicked, this, [this] { cmdbest_Click(); });
    connect(CmdView, &QPushButton::clicked, this, [this] { CmdView_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(CmdFilter, &QPushButton::clicked, this, [this] { CmdFilter_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(Command3D1, &QPushButton::clicked, this, [this] { Command3D1_Click(); });
    connect(lstLRound, &LineListBox::DblClick, this, [this] { lstLRound_DblClick(); });
    AttachKeyEvents(lstLRound, {nullptr, [this](int &k) { lstLRound_KeyPress(k); }, nullptr});
}

void frmRList::Open()
{
    // Set before the window is shown, so that code which runs while it loads already finds the new
    // mode.
    gFormMode = kModeRoundsList;
    Forms::Show<frmRList>();
}

void frmRList::Form_Load()
{
    // Replaces the left position of 6180 given in the constructor with one that follows the actual
    // width; top and size stay as they were.
    SetTwipsGeometry(Label22, static_cast<int>(std::lround(kHandicapHeadingAt * PixelsToTwips(width()))), 480, 900,
                     210);
    AnalysisWindow::Form_Load();
}

void frmRList::Form_Paint()
{
    PaintOutlinedControls(*this);
}

void frmRList::TitleBarClose()
{
    // Takes the path of the Close button, so the shared mode and the change flag are dealt with
    // the same way.
    CmdCancel_Click();
}

void frmRList::dibble()
{
    mBestLine = 0;
    gCalendarClosed = 0;
    const RoundsList list = BuildRoundsList(round_filter::RoundsOnFile(), round_filter::RangeVisitsOnFile(),
                                            CurrentSelection(), gHandicapEnabled == 1);
    // Redrawing is off while the lines are exchanged and has to be turned on again afterwards.
    lstLRound->SetRedraw(false);
    const RoundLines lines = list.lines;
    // The function keeps its own copy of the lines, because the list built here is gone when
    // dibble returns while the list box may still ask for lines.
    lstLRound->SetLines(lines.size(), [lines](int i) { return lines.at(i); });
    lstLRound->SetRedraw(true);
    // Both arrays belong to the lines just set. OpenSelectedRound uses the list index directly as
    // an index into mLineRoundIds, so an array left from an earlier list would open the wrong
    // round.
    mLineRoundIds = list.lineRoundIds;
    mLinePositions = list.linePositions;
    mPrintLines = list.lines;
    mBestLine = list.bestLine;
    // Selects the last line, and so has to follow SetLines. An empty list gives -1, which
    // OpenSelectedRound turns away.
    lstLRound->SetListIndex(lstLRound->ListCount() - 1);
    ShowSummaries(list.round, list.range);
}

// The texts arrive ready for display. cmdPrint_Click reads them back from these panels, so a
// change of wording here also reaches the printed list.
void frmRList::ShowSummaries(const RoundSummary &round, const RangeSummary &range)
{
    pnltotround->setText(round.rounds);
    pnltournament->setText(round.tournament);
    pnlavgs->setText(round.averageSrp);
    pnlhighs->setText(round.highestSrp);
    pnllows->setText(round.lowestSrp);
    pnlputtavg->setText(round.putts);
    pnltotdist->setText(round.fairways);
    pnlgr->setText(round.greens);
    pnlsand->setText(round.sand);
    pnlsave->setText(round.save);
    pnlpen->setText(round.penalties);
    pnltotcost->setText(round.costs);
    pnldrive->setText(range.drives);
    pnliron->setText(range.irons);
    pnltotball->setText(range.balls);
    pnltotrange->setText(range.costs);
}

// ---- Buttons ----

void frmRList::cmdbest_Click()
{
    // The indices are selected one after another, so the last one stays selected; if there are
    // none, the selection does not move.
    for (int index : BestRoundSelections(mBestLine, lstLRound->ListIndex(), lstLRound->ListCount()))
        lstLRound->SetListIndex(index);
    lstLRound->setFocus(Qt::OtherFocusReason);
}

void frmRList::OpenSelectedRound()
{
    const int line = lstLRound->ListIndex();
    // With an empty list, no selection or a line that has no round id, nothing happens and the
    // shared variables keep their values.
    if (lstLRound->ListCount() == 0 || line < 0 || line >= static_cast<int>(mLineRoundIds.size()))
        return;
    // Taken before the open card asks its question, so that the choice no longer depends on the
    // list or on the order of the rounds.
    const int16_t roundId = mLineRoundIds[static_cast<std::size_t>(line)];
    // Unsaved changes on the open card are the card's to ask about first; while they stay, so does the card.
    if (frmRound *card = Forms::IfLoaded<frmRound>(); card && !card->AskBeforeAnotherRound())
        return;
    // From here to the signal the order matters: a directly connected slot runs inside the emit,
    // so the round, the mode and the cleared change flag must be in place before it. The early
    // returns above leave them all untouched.
    gRoundFormLoading = 1;
    // Found by its id: a Save just now may have moved rounds.
    gCurrentRound = static_cast<int16_t>(PositionOfRound(round_filter::RoundsOnFile(), roundId));
    gFormMode = kModeStoredRound;
    gDataChanged = 0;
    // The round window opens (with its cover while it builds the card) on round gCurrentRound.
    emit AppEvents::instance().roundWindowRequested();
}

void frmRList::CmdView_Click()
{
    OpenSelectedRound();
}
void frmRList::lstLRound_DblClick()
{
    OpenSelectedRound();
}

void frmRList::lstLRound_KeyPress(int &KeyAscii)
{
    // 13 is the carriage return that the Enter key sends; other keys pass through unchanged.
    if (KeyAscii == 13)
        OpenSelectedRound();
}

void frmRList::cmdPrint_Click()
{
    // The printout is a copy of what the window shows, taken when the button is pressed, not a new
    // calculation.
    RoundsListPrintout printout;
    printout.lines = mPrintLines.toStringList();
    printout.linePositions = mLinePositions;
    printout.roundCount = gRoundCount;
    printout.course = pnlcall->text();
    printout.from = pnlfrom->text();
    printout.to = pnlto->text();
    printout.count = pnltotround->text();
    // The values are matched by position, in the order in which ShowSummaries sets the panels, not
    // the order on screen. All are plain strings, so two that change places still compile but
    // print under each other's label.
    printout.round = {pnltotround->text(), pnltournament->text(), pnlavgs->text(),    pnlhighs->text(),
                      pnllows->text(),     pnlputtavg->text(),    pnltotdist->text(), pnlgr->text(),
                      pnlsand->text(),     pnlsave->text(),       pnlpen->text(),     pnltotcost->text()};
    printout.range = {pnldrive->text(), pnliron->text(), pnltotball->text(), pnltotrange->text()};
    printout.handicapEnabled = gHandicapEnabled == 1;
    // The function refers to the local printout, so printing has to be over before this method
    // returns.
    RunFramedReport(dialPrint, this,
                    [&printout](ReportProgress &progress) { PrintRoundsList(Printer(), printout, progress); });
}

void frmRList::CmdFilter_Click()
{
    OpenFilter();
}

void frmRList::CmdCancel_Click()
{
    // Changes on an open card stay the card's: its Close still asks about them.
    if (!Forms::IsLoaded<frmRound>())
        gDataChanged = 0;
    // Ends the mode that Open set. Unload stays the last step, so that nothing of the window is
    // used after it.
    gFormMode = kModeStoredRound;
    Unload();
}

void frmRList::Command3D1_Click()
{
    PressHelpKey();
}
