// The hole-by-hole window "Hole SRP(Score Relative to Par) / Putts / Fairway Hits": one hole position over the
// rounds of the filter, with the score categories, the average, highest and lowest SRP, putts, fairway hits,
// greens in regulation, bunker shots, sand saves and penalty strokes of that hole, and four graphs with one
// point per selected round. The hole buttons 1 to 18 choose the hole; the view switch shows the SRP view or
// the putts, fairway and greens view. Print prints the hole report of the last analysis that found rounds.
//
// Opened from the main menu (Stats > Trend > By Hole, mode 429), which asks for at least 2 rounds on file and
// closes an open hole window first, so the window always starts on hole 1. It closes when another golfer's
// data is loaded and when a round is saved as a new round or deleted.
#pragma once

#include "pickers/analysis_window.h"
#include "platform/print_dialog.h"
#include "statistics/hole_analysis.h"

#include <array>
#include <cstdint>
#include <optional>

class Graph;
class QGroupBox;
class QLabel;
class QPushButton;

class frmhole : public AnalysisWindow {
    Q_OBJECT
public:
    frmhole();

    // The hole number saved by Filter and Print (1 to 18), analysed again after the filter's Apply; 0 after
    // loading (hole 1).
    int16_t SavedHole = 0;

    std::array<QPushButton *, 18> cd1{}; // the hole buttons "1" to "18"
    QLabel *Label2 = nullptr;            // "Hole #"
    QLabel *Panel3D8 = nullptr;          // the number of the hole analysed

    QGroupBox *Panel3D4 = nullptr; // the SRP view, over the three frames below
    Graph *GraphScore = nullptr;
    // The category captions, in the order of ph and pper.
    QLabel *Label1 = nullptr, *Label12 = nullptr, *Label11 = nullptr, *Label10 = nullptr, *Label5 = nullptr,
           *Label9 = nullptr, *Label8 = nullptr, *Label7 = nullptr, *Label6 = nullptr;
    std::array<QLabel *, 9> ph{};   // rounds per category
    std::array<QLabel *, 9> pper{}; // per cent of the played rounds per category
    QLabel *phol = nullptr;         // par and yards of the hole when one course is filtered

    QGroupBox *Panel3d1 = nullptr;
    Graph *GraphPar = nullptr; // putts
    QGroupBox *panel3d6 = nullptr;
    Graph *GraphFH = nullptr; // fairway hit (0 or 1)
    QGroupBox *Panel3d9 = nullptr;
    Graph *graphgr = nullptr; // green in regulation (0 or 1)

    QLabel *Label19 = nullptr; // "Sand"
    QLabel *pnlsand = nullptr;
    QLabel *Label18 = nullptr; // "Save%"
    QLabel *pnlsave = nullptr;
    QLabel *Label17 = nullptr; // "Penalty Strokes"
    QLabel *pnlpen = nullptr;
    QLabel *pnlCall = nullptr;
    QLabel *pnlfrom = nullptr;
    QLabel *Label15 = nullptr; // "to"
    QLabel *pnlto = nullptr;
    QLabel *Label16 = nullptr; // "#Rnds:"
    QLabel *pnlRounds = nullptr;

    QPushButton *Command3D1 = nullptr; // the view switch
    QPushButton *cmdcancel = nullptr;  // "&Filter"
    QPushButton *cmdprint = nullptr;   // "&Print"
    QPushButton *Command1 = nullptr;   // "&Close"
    QPushButton *Command3D4 = nullptr; // "&?"
    PrintDialog dialPrint;

    // The last analysis that found rounds (none before it): what the window shows and the report prints.
    const std::optional<statistics::HoleAnalysis> &Analysis() const { return m_analysis; }
    // The graph control of each of the four graphs.
    Graph *GraphOf(statistics::HoleGraph graph) const;

    void Form_Load() override;
    // Form_Activate's analysis: the saved hole (hole 1 when none was saved), with at least 2 rounds on file.
    void Recompute() override;
    // The analysis of hole key k (0 to 8 for holes 1 to 9, 10 to 18 for holes 10 to 18).
    void ShowHoleStats(int k);

public slots:
    void cd1_Click(int Index);
    void Command3D1_Click();
    void cmdcancel_Click();
    void cmdPrint_Click();

private:
    // The number that the hole label shows (0 when it shows none).
    int16_t HoleShown() const;

    std::optional<statistics::HoleAnalysis> m_analysis;
};
