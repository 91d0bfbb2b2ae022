// The score distribution window "Score Distribution by Par": every scored hole of the rounds of the filter put
// into one of six categories by its score relative to par, counted for the par-3, par-4 and par-5 holes and
// for the three together. Four bar graphs show each category's share of its group in per cent; the Details
// button lays four lists with the counts and percentages over the graphs; Print prints the report "HOLE
// DISTRIBUTION BY PAR" of the last computation that found holes.
//
// Opened from the main menu (Stats > Score Distribution by Par, mode 41), which asks for at least one round on
// file. It closes when another golfer's data is loaded and when a round is saved as a new round or deleted.
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"
#include "statistics/score_distribution.h"

#include <optional>

class Graph;
class ListBox;
class QLabel;
class QPushButton;

class frmGpar : public AnalysisWindow {
    Q_OBJECT
public:
    frmGpar();

    Graph *Graph3 = nullptr;
    Graph *Graph4 = nullptr;
    Graph *Graph5 = nullptr;
    Graph *GraphAll = nullptr;
    ListBox *List2 = nullptr;          // the Details lines of the par-3 holes
    ListBox *List3 = nullptr;          // par 4
    ListBox *List4 = nullptr;          // par 5
    ListBox *List1 = nullptr;          // all holes
    QPushButton *Command3d2 = nullptr; // "&Details" / "Graphs"
    QPushButton *cmdCancel = nullptr;  // "&Filter"
    QPushButton *cmdprint = nullptr;
    QPushButton *Command1 = nullptr;   // "&Close"
    QPushButton *Command3D1 = nullptr; // "&?"
    QLabel *pnlcall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label2 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    QLabel *Label3 = nullptr; // "#Rnds:"
    QLabel *pnlrounds = nullptr;
    PrintDialog dialPrint;

    // The counts of the last computation that found holes (none before it).
    const std::optional<statistics::ScoreDistribution> &Distribution() const { return m_distribution; }
    // The graph and the Details list of each group.
    Graph *GraphOf(statistics::ParGroup group) const;
    ListBox *ListOf(statistics::ParGroup group) const;

    void Form_Load() override;
    void Recompute() override;

public slots:
    void Command3d2_Click();
    void cmdcancel_Click();
    void cmdPrint_Click();

private:
    void ShowDetails(bool shown);

    std::optional<statistics::ScoreDistribution> m_distribution;
};
