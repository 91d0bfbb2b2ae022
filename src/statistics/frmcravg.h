// The window "Current Course Averages": every course the golfer has played, with the number of his rounds
// there and his current average there (the mean total SRP of his newest 20 rounds there at most), sorted by
// course name; Print prints the same list. It covers all rounds on file, without a filter, computed once
// when the window loads.
//
// Opened from the main menu (Stats > Current Course Averages), which asks for at least one round on file. It
// closes when another golfer's data is loaded and when a round is saved as a new round or deleted.
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"

#include <QStringList>

class ListBox;
class QGroupBox;
class QPushButton;

class frmcravg : public AnalysisWindow {
    Q_OBJECT
public:
    frmcravg();

    QGroupBox *Frame1 = nullptr; // its caption is the list's column header
    ListBox *List1 = nullptr;    // one line per course, by name
    QPushButton *cmdprint = nullptr;
    QPushButton *Command3D1 = nullptr; // "&Close"
    PrintDialog dialPrint;

    // The list lines in the printed report's order (entries 0 to CourseLineCount - 1).
    QStringList CourseLines;
    int CourseLineCount = 0;

    void Recompute() override;

public slots:
    void cmdPrint_Click();
};
