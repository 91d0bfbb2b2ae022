// The frame rules of each real list and analysis window, as the window itself carries them: when its load asks
// for a recomputation, who disables the main window and when, which flags it resets, what its Filter button
// names and what its closing does. The rules' behaviour is tried on stand-ins in filter_window_test.cpp; this
// pins each window to its rules, with its title and help topic.
#include "handicap_views/FRMHANDICAP.h"
#include "handicap_views/frmIndex.h"
#include "handicap_views/frmcrshandi.h"
#include "pickers/analysis_window.h"
#include "round_list/frmRList.h"
#include "statistics/frmGDif.h"
#include "statistics/frmGpar.h"
#include "statistics/frmaverage.h"
#include "statistics/frmcravg.h"
#include "statistics/frmhole.h"
#include "statistics/frmtrend1.h"
#include "support/window_fixture.h"

#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using Frame = AnalysisWindow::Frame;
using Load = AnalysisWindow::LoadRefresh;
using Main = AnalysisWindow::MainWindowRule;
using Cancelled = AnalysisWindow::CancelledReset;

// One window's expectations. The row holds a factory instead of a window, so nothing is built
// while the table is set up and each window lives for just one pass of the loop.
struct Row {
    const char *window;
    std::function<std::unique_ptr<AnalysisWindow>()> make;
    const char *title;
    int help;
    // Members that a row leaves out keep the defaults of Frame. They are compared as well, so a
    // changed default shows up as a failure in the rows that do not name it.
    Frame frame;
};

// Returns the window as its base class, which gives all the factories one signature and lets them
// share a table. W has to derive from AnalysisWindow and be constructible without arguments.
template <class W>
std::unique_ptr<AnalysisWindow> Make()
{
    return std::make_unique<W>();
}

class AnalysisWindowFrames : public WindowTest {};

TEST_F(AnalysisWindowFrames, EachWindowCarriesItsOwnRules)
{
    // Designated initializers have to follow the declaration order of Frame's members, so
    // reordering those members stops this table from compiling. The titles are exact, trailing
    // blanks included: frmIndex ends in one blank and FRMHANDICAP in three, and trimming either
    // fails the caption check.
    const Row rows[] = {
        {"frmRList", Make<frmRList>, "Rounds List", 440,
         Frame{.filterCaller = QStringLiteral("frmRList"),
               .copiesFilterAlways = true,
               .loadRefresh = Load::Never,
               .mainWindow = Main::WhenRecomputing,
               .recomputesAtLoad = true,
               .hidesCoverAfterRecompute = true,
               .leavesMainDisabledForRoundCard = true,
               .hidesFilterOnUnload = true}},
        {"frmtrend1", Make<frmtrend1>, "Round SRP (Score Relative to Par)/ Putts / Fairway /Greens", 455,
         Frame{.filterCaller = QStringLiteral("frmtrend1"),
               .mainWindow = Main::EveryActivation,
               .cancelledReset = Cancelled::EveryActivation}},
        {"frmGpar", Make<frmGpar>, "Score Distribution by Par", 450,
         Frame{.filterCaller = QStringLiteral("frmGpar"), .cancelledReset = Cancelled::WhenRecomputing}},
        {"frmGDif", Make<frmGDif>, "Performance by Handicap Differential", 460,
         Frame{.filterCaller = QStringLiteral("frmGDif"), .loadRefresh = Load::WithRounds}},
        {"frmhole", Make<frmhole>, "Hole SRP(Score Relative to Par) / Putts / Fairway Hits", 455,
         Frame{.filterCaller = QStringLiteral("frmhole")}},
        {"frmIndex", Make<frmIndex>, "Tracking Handicap Index ", 458,
         Frame{.filterCaller = QStringLiteral("frmIndex"), .disablesItselfWhenReopeningFilter = true}},
        {"frmaverage", Make<frmaverage>, "Tracking Average SRP (Score Relative to Par)", 457,
         Frame{.filterCaller = QStringLiteral("frmaverage"), .mainWindow = Main::EveryActivation}},
        {"FRMHANDICAP", Make<FRMHANDICAP>, "Tracking Handicap Index   ", 458,
         Frame{.filterCaller = QString(),
               .loadRefresh = Load::Never,
               .mainWindow = Main::AtLoad,
               .recomputesAtLoad = true}},
        {"frmcrshandi", Make<frmcrshandi>, "Course Handicaps", 459,
         Frame{.filterCaller = QString(),
               .loadRefresh = Load::Never,
               .mainWindow = Main::AtLoad,
               .recomputesAtLoad = true}},
        {"frmcravg", Make<frmcravg>, "Current Course Averages", 525,
         Frame{.filterCaller = QString(),
               .loadRefresh = Load::Never,
               .mainWindow = Main::AtLoad,
               .recomputesAtLoad = true}},
    };
    for (const Row &row : rows) {
        // The EXPECT checks carry on after a failure, so without the window's name in the trace a
        // message could belong to any of the rows.
        SCOPED_TRACE(row.window);
        // The window is neither shown nor registered through Forms here. All that is checked below
        // must therefore be in place once the constructor has returned, before any activation.
        const std::unique_ptr<AnalysisWindow> window = row.make();
        EXPECT_EQ(window->Caption(), QString::fromLatin1(row.title));
        EXPECT_EQ(window->HelpContextID, row.help);
        const Frame &got = window->FrameRules();
        const Frame &want = row.frame;
        // The rules are compared one by one so that a failure names the rule that differs. A
        // member added to Frame stays untested until it gets its own line here.
        EXPECT_EQ(got.filterCaller, want.filterCaller);
        // Being filtered is tied to having a caller name: an empty filterCaller, as in the
        // FRMHANDICAP, frmcrshandi and frmcravg rows, must make IsFiltered answer false.
        EXPECT_EQ(window->IsFiltered(), !want.filterCaller.isEmpty());
        EXPECT_EQ(got.copiesFilterAlways, want.copiesFilterAlways);
        EXPECT_EQ(got.loadRefresh, want.loadRefresh);
        EXPECT_EQ(got.mainWindow, want.mainWindow);
        EXPECT_EQ(got.cancelledReset, want.cancelledReset);
        EXPECT_EQ(got.recomputesAtLoad, want.recomputesAtLoad);
        EXPECT_EQ(got.hidesCoverAfterRecompute, want.hidesCoverAfterRecompute);
        EXPECT_EQ(got.disablesItselfWhenReopeningFilter, want.disablesItselfWhenReopeningFilter);
        EXPECT_EQ(got.leavesMainDisabledForRoundCard, want.leavesMainDisabledForRoundCard);
        EXPECT_EQ(got.hidesFilterOnUnload, want.hidesFilterOnUnload);
        // The filtered windows cover themselves while they open (p1).
        EXPECT_EQ(window->p1 != nullptr, window->IsFiltered()) << "cover";
    }
}

// Covers the three windows whose filterCaller is empty in the table above. They are not shown, so
// the positions and sizes compared are those given at construction.
TEST_F(AnalysisWindowFrames, UnfilteredWindowsTakeTheirPrintAndCloseRowFromTheFrame)
{
    struct Case {
        const char *window;
        // The windows give these buttons different member names, so each case brings a function
        // that picks its own pair in a fixed order.
        std::function<std::pair<QPushButton *, QPushButton *>()> buttons; // Print, Close
        const char *print;
        const char *close;
    };
    // The windows are declared before the table because its lambdas capture them by reference and
    // are called in the loop.
    FRMHANDICAP index;
    frmcrshandi handicaps;
    frmcravg averages;
    const Case cases[] = {
        {"FRMHANDICAP", [&] { return std::pair(index.Command3d2, index.Command3d1); }, "Print", "Close"},
        {"frmcrshandi", [&] { return std::pair(handicaps.cmdPrint, handicaps.Command3d1); }, "&Print", "&Close"},
        {"frmcravg", [&] { return std::pair(averages.cmdprint, averages.Command3D1); }, "&Print", "&Close"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        const auto [print, close] = c.buttons();
        // This is an ASSERT because the next lines dereference both pointers. A missing button
        // ends the whole test, including the cases still to come.
        ASSERT_TRUE(print && close);
        // The text is returned with its mnemonic marker, so "&Print" and "Print" count as
        // different: the FRMHANDICAP buttons must have no Alt key, the others must have one.
        EXPECT_EQ(print->text(), QLatin1String(c.print));
        EXPECT_EQ(close->text(), QLatin1String(c.close));
        EXPECT_EQ(print->y(), close->y());
        EXPECT_EQ(print->size(), close->size());
        // QRect::right() is the last column inside the button, x + width - 1. Buttons that just
        // touch therefore pass: Print at x 10 with width 80 ends at 89, and Close may start at 90.
        EXPECT_LT(print->geometry().right(), close->x()) << "Print, then Close to its right";
        EXPECT_EQ(close->parentWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    }
}

} // namespace
