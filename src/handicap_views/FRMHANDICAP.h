// The Tracking Handicap Index window: the current golfer's index, the rounds of the index window one line
// each (those whose differentials made the index marked "<--"), its printed report, and a double-click that
// opens a listed round on the round card. One of the unfiltered list windows: built once when it loads, from
// what the index computation has just left in the shared state; the main window stays disabled while it is open.
#pragma once

#include "handicap_views/index_window_lines.h"
#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"

#include <cstdint>

class ListBox;
class QFrame;
class QLabel;
class QPushButton;

class FRMHANDICAP : public AnalysisWindow {
    Q_OBJECT
public:
    FRMHANDICAP();

    QFrame *Frame1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Panel3D2 = nullptr; // the title line
    QLabel *Panel3D4 = nullptr; // the index line
    QLabel *panel3d3 = nullptr; // the column heads
    ListBox *List1 = nullptr;
    QPushButton *Command3d2 = nullptr; // Print
    QPushButton *Command3d1 = nullptr; // Close
    PrintDialog dialPrint;

    // The load's computation: the list, the title and the index line, or the message that there is none.
    void Recompute() override;

    // What the load built: the listed rounds (the report's lines and the Ids behind the list), title and index.
    const handicap_views::IndexWindowContent &Content() const { return m_content; }

public slots:
    void List1_DblClick();
    void Command3d2_Click();

private:
    // The index line's colour (&HBBGGRR&), as the tournament-score reduction sets it.
    void SetTournamentLabelColour(uint32_t colour);

    handicap_views::IndexWindowContent m_content;
};
