// The window "Performance by Handicap Differential": the handicap differentials of the rounds of the filter,
// one point per round in date order, with their number, the highest, the lowest and the average under the
// graph. Print prints the report "PERFORMANCE BY DIFFERENTIAL" (graph_report_print.h).
//
// Opened from the main menu (Stats > Performance by Handicap Differential, mode 44), which asks for the
// handicap features and at least 2 rounds on file; the window's load shows it. Fewer than 2 rounds with a
// differential in the filter: a message, and the filter is offered again while the window keeps what it
// showed. It closes when another golfer's data is loaded and when a round is saved as a new round or deleted.
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"
#include "statistics/differential_figures.h"
#include "statistics/graph_window.h"

#include <optional>

class Graph;
class QFrame;
class QLabel;
class QPushButton;

class frmGDif : public AnalysisWindow {
    Q_OBJECT
public:
    frmGDif();

    Graph *grfDif = nullptr;
    QFrame *Shape2 = nullptr; // frames the graph
    QFrame *Shape1 = nullptr; // frames the values and the filter details
    QLabel *Label1 = nullptr; // "Number of Indexed Rounds:"
    QLabel *pnlrounds = nullptr;
    QLabel *Label5 = nullptr; // "Highest Differential:"
    QLabel *pnlhigh = nullptr;
    QLabel *Label4 = nullptr; // "Lowest Differential:"
    QLabel *pnllow = nullptr;
    QLabel *Label3 = nullptr; // "Average Differential:"
    QLabel *pnlavg = nullptr;
    QLabel *Label2 = nullptr; // "  Filter Details"
    QLabel *pnlCall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label6 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    // The white boxes behind the value and filter labels: rounds, highest, lowest, average, course, from, to.
    QLabel *Label7 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QPushButton *cmdfilter = nullptr; // "&Filter"
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdcancel = nullptr;  // "&Close"
    QPushButton *Command3D1 = nullptr; // "&?"
    PrintDialog dialPrint;

    // The figures of the last computation that found enough rounds (none before it).
    const std::optional<statistics::DifferentialPerformance> &Performance() const { return m_performance; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Recompute() override;

public slots:
    void cmdPrint_Click();

private:
    statistics::GraphWindowPanels Panels() const;
    std::optional<statistics::DifferentialPerformance> m_performance;
};
