// The tracking average window "Tracking Average SRP (Score Relative to Par)": one graph point for every round
// of the filter, the golfer's course average at the time of that round, with the number of points, the
// highest and lowest of them and their mean (the tracking average); Print prints the same on one page.
//
// Opened from the main menu (Stats > Tracking Average, mode 440), which asks for at least 2 rounds on file
// and computes the course average of every round first. It closes when another golfer's data is loaded and
// when a round is saved as a new round or deleted.
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"
#include "statistics/graph_window.h"

#include <array>

class Graph;
class QFrame;
class QLabel;
class QPushButton;

class frmaverage : public AnalysisWindow {
    Q_OBJECT
public:
    frmaverage();

    Graph *grfDif = nullptr;
    QLabel *Panel3D1 = nullptr; // "Number of Rounds:"
    QLabel *pnlrounds = nullptr;
    QLabel *Label1 = nullptr; // "Highest Average"
    QLabel *pnlhigh = nullptr;
    QLabel *Label2 = nullptr; // "Lowest Average"
    QLabel *pnllow = nullptr;
    QLabel *LabelAvg = nullptr; // the caption of the tracking average
    QLabel *pnlavg = nullptr;
    QLabel *Label3 = nullptr; // "  Filter Details"
    QLabel *pnlCall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label4 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    QPushButton *cmdfilter = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdcancel = nullptr;  // "&Close"
    QPushButton *Command3D1 = nullptr; // "&?", shown once the window has figures
    std::array<QFrame *, 6> Shape1{};  // round each caption and its panels, outlined by the window's paint
    QFrame *Shape2 = nullptr;          // round the graph
    QFrame *Shape3 = nullptr;          // round the figures and the filter details
    PrintDialog dialPrint;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Recompute() override;

public slots:
    void cmdPrint_Click();

private:
    statistics::GraphWindowPanels Panels() const;
};
