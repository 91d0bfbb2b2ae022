// The rounds list "Rounds List": the golfer's rounds that pass the round filter, one fixed-pitch line each,
// with the round summary of the listed rounds and the range summary of the driving-range visits in the
// filter's date range. Best Round selects the line of the lowest handicap differential; View (or a double
// click, or Enter in the list) opens the selected round in the round window; Print prints the list with its
// summaries; Filter opens the round filter dialog.
//
// Opened from the main menu (View > Rounds List) and from the round window's R-List button, both through
// Open(). While the round window that opened it is up (gRListFromRound = 1), closing the list leaves the main
// window disabled: the round window enables it when it closes. The list closes when another golfer's data is
// loaded and when a round is saved as a new round or deleted (AppEvents::roundsChanged).
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"
#include "round_list/rounds_list.h"

#include <cstdint>
#include <vector>

class LineListBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmRList : public AnalysisWindow {
    Q_OBJECT
public:
    frmRList();

    // Sets the mode code of the rounds list and shows it (the opener sets gRListFromRound first).
    static void Open();

    QPushButton *cmdbest = nullptr;
    QPushButton *CmdView = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *CmdFilter = nullptr;
    QPushButton *CmdCancel = nullptr;
    QPushButton *Command3D1 = nullptr;
    QLabel *Label3 = nullptr;  // "Round Details"
    QLabel *Label1 = nullptr;  // the column heading
    QLabel *Label22 = nullptr; // "Handicap"
    LineListBox *lstLRound = nullptr;
    QLabel *pnlcall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label2 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    QGroupBox *Frame1 = nullptr; // "Round Summary"
    QLabel *pnltotround = nullptr;
    QLabel *pnltournament = nullptr;
    QLabel *pnlavgs = nullptr;
    QLabel *pnlhighs = nullptr;
    QLabel *pnllows = nullptr;
    QLabel *pnlputtavg = nullptr;
    QLabel *pnltotdist = nullptr;
    QLabel *pnlgr = nullptr;
    QLabel *pnlsand = nullptr;
    QLabel *pnlsave = nullptr;
    QLabel *pnlpen = nullptr;
    QLabel *pnltotcost = nullptr;
    QGroupBox *Frame2 = nullptr; // "Range Summary"
    QLabel *pnldrive = nullptr;
    QLabel *pnliron = nullptr;
    QLabel *pnltotball = nullptr;
    QLabel *pnltotrange = nullptr;
    PrintDialog dialPrint;

    // Rebuilds the list, the line table, the best line and both summaries from the shared arrays and the
    // window's filter texts.
    void dibble();
    void Recompute() override { dibble(); }

    void Form_Load() override;
    void Form_Paint() override;
    void TitleBarClose() override;

    // The line (1 = the first) of the best round, 0 when no listed round has a differential.
    int BestLine() const { return mBestLine; }
    const std::vector<int16_t> &LineRoundIds() const { return mLineRoundIds; }
    // The lines of the list as printed (every line's text).
    QStringList PrintLines() const { return mPrintLines.toStringList(); }

public slots:
    void cmdbest_Click();
    void CmdView_Click();
    void lstLRound_DblClick();
    void lstLRound_KeyPress(int &KeyAscii);
    void cmdPrint_Click();
    void CmdFilter_Click();
    void CmdCancel_Click();
    void Command3D1_Click();

private:
    void OpenSelectedRound();
    void ShowSummaries(const rounds_list::RoundSummary &round, const rounds_list::RangeSummary &range);

    std::vector<int16_t> mLineRoundIds;
    std::vector<int> mLinePositions;
    int mBestLine = 0;
    rounds_list::RoundLines mPrintLines;
};
