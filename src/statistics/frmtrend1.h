// The trend window "Round SRP (Score Relative to Par)/ Putts / Fairway /Greens": one point per round of the
// filter, in date order, on four graphs (SRP, putts per hole, fairways hit, greens in regulation), with the
// average, highest and lowest of each in the frames' captions and the bunker, sand-save and penalty totals.
// The view switch shows the SRP graph or the three others; Print prints the trend report of the last
// computation that found rounds.
//
// Opened from the main menu (Stats > Trend > By Round, mode 42), which asks for at least 2 rounds on file. It
// closes when another golfer's data is loaded and when a round is saved as a new round or deleted.
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"
#include "statistics/trend_figures.h"

#include <array>
#include <optional>

class Graph;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class frmtrend1 : public AnalysisWindow {
    Q_OBJECT
public:
    frmtrend1();

    QGroupBox *panel3d4 = nullptr; // the SRP view, over the three frames below
    Graph *GraphScore = nullptr;
    QGroupBox *panel3d1 = nullptr;
    Graph *GraphPar = nullptr; // putts per hole
    QGroupBox *panel3d6 = nullptr;
    Graph *GraphFH = nullptr; // fairway-hit percentage
    QGroupBox *panel3d7 = nullptr;
    Graph *graphgr = nullptr;          // greens-in-regulation percentage
    QPushButton *Command3D1 = nullptr; // the view switch
    QPushButton *cmdcancel = nullptr;  // "&Filter"
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command1 = nullptr;   // "&Close"
    QPushButton *Command3D4 = nullptr; // "&?"
    QLabel *pnlCall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label4 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    QLabel *Label5 = nullptr; // "#Rnds:"
    QLabel *pnlRounds = nullptr;
    QLabel *Label1 = nullptr; // "Sand"
    QLabel *pnlsand = nullptr;
    QLabel *Label2 = nullptr; // "Save%"
    QLabel *pnlsave = nullptr;
    QLabel *Label3 = nullptr; // "Penalty Strokes"
    QLabel *pnlpen = nullptr;
    QFrame *Line1 = nullptr;          // the rule between the graphs and the figures
    std::array<QFrame *, 5> Shape1{}; // outlines of the figure groups: sand, save, penalties, filter, rounds
    PrintDialog dialPrint;

    // The figures of the last computation that found rounds (none before it).
    const std::optional<statistics::TrendFigures> &Figures() const { return m_figures; }
    // The graph control of each of the four graphs.
    Graph *GraphOf(statistics::TrendGraph graph) const;

    void Form_Load() override;
    void Form_Paint() override;
    void Recompute() override;

public slots:
    void Command3D1_Click();
    void cmdPrint_Click();

private:
    std::optional<statistics::TrendFigures> m_figures;
};
