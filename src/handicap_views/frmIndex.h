// The index history window "Tracking Handicap Index ": the Tracking Handicap Index in force at each round of
// the filter from the golfer's sixth round on, and the current index when the filter reaches the newest
// round, as one graph, with the highest and lowest plotted index, the current index and the number of
// rounds in the filter under it. It has no print.
//
// Opened from the main menu (Tracking Handicap Index > History, mode 944). It refuses to draw with fewer than
// 6 rounds on file (and closes), and with fewer than 2 rounds in the filter or nothing to plot (and offers
// the filter again). It closes when another golfer's data is loaded and when a round is saved as a new
// round or deleted.
#pragma once

#include "pickers/analysis_window.h"

class Graph;
class QFrame;
class QLabel;
class QPushButton;

class frmIndex : public AnalysisWindow {
    Q_OBJECT
public:
    frmIndex();

    Graph *grfDif = nullptr;
    QFrame *Shape2 = nullptr; // frames the graph
    QFrame *Shape1 = nullptr; // frames the values and the filter details
    QLabel *Label7 = nullptr; // "Number of Indexed Rounds:"
    QLabel *pnlrounds = nullptr;
    QLabel *Label1 = nullptr; // "Highest Index:"
    QLabel *pnlhigh = nullptr;
    QLabel *Label6 = nullptr; // "Lowest Index:"
    QLabel *pnllow = nullptr;
    QLabel *Label5 = nullptr; // "Current Index:"
    QLabel *pnlavg = nullptr;
    QLabel *Label4 = nullptr; // "  Filter Details:"
    QLabel *pnlCall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label3 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    QPushButton *cmdfilter = nullptr;
    QPushButton *cmdcancel = nullptr;  // "&Close"
    QPushButton *Command3D4 = nullptr; // "&?"

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Recompute() override;

public slots:
    void cmdFilter_Click();
};
