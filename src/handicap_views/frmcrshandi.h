#pragma once
// The Course Handicaps window: the course handicap of the current Tracking Handicap Index on each course, and
// its printout. An unfiltered analysis window: it builds its list once, when it loads, with the main window
// disabled until it closes.
#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"

class ListBox;
class QFrame;
class QPushButton;

class frmcrshandi : public AnalysisWindow {
    Q_OBJECT
public:
    frmcrshandi();

    ListBox *List1 = nullptr; // one line per course, in Courier New
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command3d1 = nullptr; // "&Close"
    QFrame *Frame1 = nullptr;
    PrintDialog dialPrint;

    void Recompute() override;

public slots:
    void cmdPrint_Click();
};
