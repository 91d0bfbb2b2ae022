// The hole-by-hole window opened from the main menu: a hole that some selected rounds did not play, the hole
// buttons by mouse and keyboard, the view switch, the saved hole across Filter and Print, a filter without
// rounds, closing, and its report on the recording printer and on paper.
#include "round_list/rounds_list_fixture.h"
#include "stat_fixtures.h"

#include "pickers/frmFilter.h"
#include "platform/graph.h"
#include "platform/list_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_qt.h"
#include "reports/frmprt.h"
#include "session/app_events.h"
#include "statistics/frmhole.h"
#include "statistics/help_button.h"
#include "support/pdf_text.h"
#include "support/print_to_pdf.h"
#include "support/recording_printer.h"
#include "support/shots.h"
#include "support/wait.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace rounds_list_fixture;
using namespace statistics;
using stat_fixtures::Hole;

namespace {

// Builds the gaps inside the group box titles, which are compared in full, blanks included.
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A point without a value is turned into -999, which no fixture holds, so an expected vector can
// tell an unset point from a real 0.
std::vector<float> Values(const Graph *graph)
{
    std::vector<float> values;
    for (const GraphPoint &p : graph->DrawnPicture().points)
        values.push_back(p.set ? p.value : -999.0f);
    return values;
}

// The differential is set to 5000, the mark of a round without one, since the hole figures don't
// use it. The date matters more: the first and last ones appear in the report's filter line.
RoundRecord At(const char *course, QDate date, std::initializer_list<Hole> holes)
{
    RoundRecord r = stat_fixtures::Round(QString::fromLatin1(course), holes, 0, date);
    r.Differential = 5000;
    return r;
}

// Five rounds, worked out by hand for hole 12 (par 4):
//        course        strokes SRP putts fairway green sand penalties
//   1    Pine Valley      5    +1    2      1      0    1      0
//   2    Oak Hill         9    +5    4      1      0    0      0
//   3    Pine Valley      -     0    0      1      0    0      0    (nine holes: not played, a fairway stored)
//   4    Pine Valley      3    -1    1      1      1    2      0
//   5    Pine Valley      7    +3    3      0      0    0      2
// and hole 1 (par 4), which the fifth round did not play: 4, 3, 6, 2 strokes.
std::vector<RoundRecord> HoleRounds()
{
    // The rounds are in date order, and the graph values expected below follow it. Where par is
    // left out the scores come out as for a par 4, so 5 strokes give +1. An entry without strokes
    // is a hole not played, even when it holds a fairway hit.
    return {
        At("Pine Valley", QDate(2024, 4, 6),
           {{.hole = 1, .strokes = 4, .putts = 2, .fairway = 1, .green = 1},
            {.hole = 12, .strokes = 5, .putts = 2, .fairway = 1, .sand = 1}}),
        At("Oak Hill", QDate(2024, 5, 11),
           {{.hole = 1, .strokes = 3, .putts = 1}, {.hole = 12, .strokes = 9, .putts = 4, .fairway = 1}}),
        At("Pine Valley", QDate(2024, 6, 1),
           {{.hole = 1, .strokes = 6, .putts = 3, .penalties = 1}, {.hole = 12, .fairway = 1}}),
        At("Pine Valley", QDate(2024, 6, 15),
           {{.hole = 1, .strokes = 2, .green = 1, .sand = 2},
            {.hole = 12, .strokes = 3, .putts = 1, .fairway = 1, .green = 1, .sand = 2}}),
        At("Pine Valley", QDate(2024, 7, 4),
           {{.hole = 1, .fairway = 1}, {.hole = 12, .strokes = 7, .putts = 3, .penalties = 2}}),
    };
}

// Gives every hole par 4 and 350 yards except hole 12, whose yards are the argument. The par and
// yards caption then shows both which course and which hole was looked up.
CourseRecord Course(const char *name, int hole12Yards)
{
    CourseRecord c;
    c.Name.set(QString::fromLatin1(name));
    for (int g = 1; g <= 19; ++g) {
        // Position 10 lies between the nines and is no hole, so holes 10 to 18 sit one index above
        // their number: hole 12 is at 13.
        c.Par[g] = g == 10 ? 0 : 4;
        c.Yards[g] = g == 10 ? 0 : 350;
    }
    c.Yards[13] = int16_t(hole12Yards);
    return c;
}

// Starts the program on the two courses and five rounds above and drives the window through its
// real buttons. The helpers wait for the state that the next step needs, so a test can read the
// window straight after calling them.
class HoleWindowTest : public RoundsListWindowTest {
protected:
    form1 &Start()
    {
        // The course file is written before the program starts on the rounds. Without Pine Valley
        // and Oak Hill in the course table, the par and yards caption would be empty under either
        // course filter.
        writeFile(QStringLiteral("Course.dat"),
                  encoded(std::vector<CourseRecord>{Course("Oak Hill", 410), Course("Pine Valley", 385)}));
        return StartWith(HoleRounds(), false);
    }
    // Stats > Trend > By Hole.
    frmhole &OpenHole(form1 &m) { return OpenByMenu<frmhole>(m.mnuhsp); }
    // cmdcancel is this window's Filter button, not a cancel or close button. Clicking it also
    // saves the hole shown.
    frmFilter &OpenFilter(frmhole &hole) { return OpenFilterBy(hole, hole.cmdcancel); }
    void Apply(frmFilter &filter, frmhole &hole)
    {
        // The figures are read only once the hole window is active and enabled again, as the
        // filter has then handed control back to it.
        QTest::mouseClick(filter.cmdApply, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&hole));
        EXPECT_TRUE(hole.isEnabled());
    }
    // The counts and percentages of the nine category rows, and which rows are marked.
    static QStringList Rows(const frmhole &hole)
    {
        // A row reads as count, slash, percentage, then a star when the count is in bold: one
        // round of four gives 1/25.0%*, an empty row 0/00.0%. Comparing the whole list also
        // catches a mark left over from the previous hole.
        QStringList rows;
        for (size_t i = 0; i < 9; ++i)
            rows << hole.ph[i]->text() + QLatin1Char('/') + hole.pper[i]->text() +
                        (hole.ph[i]->font().bold() ? QStringLiteral("*") : QString());
        return rows;
    }
    void PrintOnce(frmhole &hole)
    {
        // The dialog is answered with two copies, so a test that finds one document shows that the
        // answer does not multiply it. The recording printer has to exist before this is called.
        // The document is finished when the click returns, so callers need no wait.
        SetPrintDialogResponder([] { return std::optional<int>(2); });
        QTest::mouseClick(hole.cmdprint, Qt::LeftButton);
    }
};

} // namespace

TEST_F(HoleWindowTest, HoleThatSomeSelectedRoundsDidNotPlay)
{
    // Goes through hole 1, then hole 12, then both views in one window, because part of what is
    // checked is that each step replaces, or leaves alone, what the step before it showed.
    form1 &m = Start();
    frmhole &hole = OpenHole(m);
    EXPECT_EQ(gFormMode, kModeTrendByHole);
    EXPECT_EQ(hole.Caption(), QStringLiteral("Hole SRP(Score Relative to Par) / Putts / Fairway Hits"));
    EXPECT_EQ(hole.HelpContextID, 455);
    EXPECT_FALSE(m.isEnabled());
    EXPECT_EQ(gRefreshPending, 0);
    EXPECT_FALSE(hole.p1->isVisible());

    // Hole 1 first; the fifth round did not play it but holds a fairway hit there.
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("1"));
    // Hole 1 is shown because nothing is saved yet; showing it does not save it.
    EXPECT_EQ(hole.SavedHole, 0);
    EXPECT_EQ(hole.pnlRounds->text(), QStringLiteral("5"));
    // The four played scores are 0, -1, +2 and -2. Their sum of -1 over 4 is -0.25, and the half
    // goes to the even tenth, -0.2.
    EXPECT_EQ(hole.Panel3D4->title(), QStringLiteral("Hole SRP") + Blanks(29) +
                                          QStringLiteral("Average  SRP : - 0.2        Highest: + 2") + Blanks(9) +
                                          QStringLiteral("Lowest: - 2"));
    // One hit comes from the first round and one from the fifth, which did not play the hole: 2
    // hits over 4 played rounds.
    EXPECT_EQ(hole.panel3d6->title(), QStringLiteral("Fairway Hit") + Blanks(26) +
                                          QStringLiteral("Fairway Hits:  50%") + Blanks(10) + QStringLiteral(" 2 / 4"));
    // Scores of -2, -1, 0 and +2 fall in rows 2, 3, 4 and 6, the score plus 4. The unplayed round
    // is in no row, otherwise its stored 0 would make row 4 count two.
    EXPECT_EQ(Rows(hole),
              QStringList({QStringLiteral("0/00.0%"), QStringLiteral("0/00.0%"), QStringLiteral("1/25.0%*"),
                           QStringLiteral("1/25.0%*"), QStringLiteral("1/25.0%*"), QStringLiteral("0/00.0%"),
                           QStringLiteral("1/25.0%*"), QStringLiteral("0/00.0%"), QStringLiteral("0/00.0%")}));
    EXPECT_EQ(hole.phol->text(), QStringLiteral("")); // all courses
    SaveShot(hole, QStringLiteral("parvane-frmhole-hole1"));

    // Hole 12: five selected rounds, four of them played it.
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("12"));
    EXPECT_EQ(hole.SavedHole, 0) << "a hole button does not save the hole";
    EXPECT_EQ(hole.pnlRounds->text(), QStringLiteral("5"));
    // The scores +1, +5, -1 and +3 add up to 8, and 8 / 4 = 2 is written without a decimal.
    EXPECT_EQ(hole.Panel3D4->title(), QStringLiteral("Hole SRP") + Blanks(29) +
                                          QStringLiteral("Average  SRP : + 2        Highest: + 5") + Blanks(9) +
                                          QStringLiteral("Lowest: - 1"));
    // Putts are 10 / 4. The lowest is 1 and not 0, because the unplayed round is left out of the
    // extremes although its 0 is drawn in the graph.
    EXPECT_EQ(hole.Panel3d1->title(), QStringLiteral("Putts/Hole") + Blanks(25) +
                                          QStringLiteral("Average Putts: 2.500       Highest:  4") + Blanks(8) +
                                          QStringLiteral("Lowest:  1"));
    // The unplayed round's stored fairway hit enters the sum, not the divisor.
    EXPECT_EQ(hole.panel3d6->title(), QStringLiteral("Fairway Hit") + Blanks(26) +
                                          QStringLiteral("Fairway Hits:  100%") + Blanks(10) +
                                          QStringLiteral(" 4 / 4"));
    EXPECT_EQ(hole.Panel3d9->title(), QStringLiteral("Green in Regulation (GR)") + Blanks(23) +
                                          QStringLiteral("GR:  25%") + Blanks(12) + QStringLiteral(" 1 / 4"));
    // Scores of -1, +1, +3 and +5 give rows 3, 5, 7 and 8. Row 8 takes +4 and everything above it
    // up to +21. Rows 2, 4 and 6, marked for hole 1, must have lost their marks.
    EXPECT_EQ(Rows(hole),
              QStringList({QStringLiteral("0/00.0%"), QStringLiteral("0/00.0%"), QStringLiteral("0/00.0%"),
                           QStringLiteral("1/25.0%*"), QStringLiteral("0/00.0%"), QStringLiteral("1/25.0%*"),
                           QStringLiteral("0/00.0%"), QStringLiteral("1/25.0%*"), QStringLiteral("1/25.0%*")}));
    // Two rounds hold a sand value, 1 and 2, and one of them is a 2, so the save figure is 1 / 2 =
    // 50.0.
    EXPECT_EQ(QStringList({hole.pnlsand->text(), hole.pnlsave->text(), hole.pnlpen->text()}),
              QStringList({QStringLiteral("2"), QStringLiteral("50.0"), QStringLiteral("2")}));
    // Every selected round has its point, the unplayed one with its stored values.
    EXPECT_EQ(Values(hole.GraphScore), (std::vector<float>{1, 5, 0, -1, 3}));
    EXPECT_EQ(Values(hole.GraphPar), (std::vector<float>{2, 4, 0, 1, 3}));
    EXPECT_EQ(Values(hole.GraphFH), (std::vector<float>{1, 1, 1, 1, 0}));
    EXPECT_EQ(Values(hole.graphgr), (std::vector<float>{0, 0, 0, 1, 0}));
    // Stops the test here if there is no analysis, since the next line reads through it.
    ASSERT_TRUE(hole.Analysis());
    EXPECT_EQ(hole.Analysis()->figures.HolePlayedRounds, 4);
    // The check skips graphs that are hidden, so it covers only the view on screen and is made
    // again after the switch.
    EXPECT_TRUE(HelpButtonClearOfGraphs(hole, hole.Command3D4));
    SaveShot(hole, QStringLiteral("parvane-frmhole-srp"));

    // The other view, and back by the keyboard.
    EXPECT_TRUE(hole.Panel3D4->isVisible());
    // The switch button names the view it leads to, not the one on screen.
    EXPECT_EQ(hole.Command3D1->text(), QStringLiteral("PUTTS/FH/GR"));
    QTest::mouseClick(hole.Command3D1, Qt::LeftButton);
    EXPECT_FALSE(hole.Panel3D4->isVisible());
    EXPECT_TRUE(hole.Panel3d1->isVisible() && hole.panel3d6->isVisible() && hole.Panel3d9->isVisible());
    EXPECT_EQ(hole.Command3D1->text(), QStringLiteral("SRP"));
    EXPECT_TRUE(HelpButtonClearOfGraphs(hole, hole.Command3D4));
    SaveShot(hole, QStringLiteral("parvane-frmhole-others"));
    // An analysis keeps the view.
    QTest::mouseClick(hole.cd1[0], Qt::LeftButton);
    // Choosing another hole computes everything anew but must not bring the score panel back.
    EXPECT_FALSE(hole.Panel3D4->isVisible());
    hole.Command3D1->setFocus();
    QTest::keyClick(hole.Command3D1, Qt::Key_Space);
    EXPECT_TRUE(hole.Panel3D4->isVisible());
    EXPECT_FALSE(hole.Panel3d1->isVisible());
    EXPECT_EQ(hole.Command3D1->text(), QStringLiteral("PUTTS/FH/GR"));
}

TEST_F(HoleWindowTest, HoleButtonsByKeyboard)
{
    frmhole &hole = OpenHole(Start());
    // The focus is placed by hand because the walk has to start from a known button, wherever the
    // window put it on opening.
    hole.cd1[0]->setFocus();
    // Tab goes along the buttons; Space and Enter press the one with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hole.cd1[1]);
    QTest::keyClick(hole.cd1[1], Qt::Key_Space);
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("2"));
    // Each key goes to whichever widget has the focus by then: eight steps from the second button
    // reach the tenth, crossing from the front nine to the back.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // If the walk ended elsewhere, the Enter below would go to a button without the focus and
    // prove nothing about the keyboard.
    ASSERT_EQ(QApplication::focusWidget(), hole.cd1[9]);
    QTest::keyClick(hole.cd1[9], Qt::Key_Return);
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("10"));
    EXPECT_EQ(hole.Analysis()->holeKey, 10) << "hole 10 is read past the Out position";
    QTest::keyClick(hole.cd1[9], Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), hole.cd1[8]);
    // After hole 18 come the view switch and the buttons.
    hole.cd1[17]->setFocus();
    QTest::keyClick(hole.cd1[17], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hole.Command3D1);
    QTest::keyClick(hole.Command3D1, Qt::Key_Tab);
    // cmdcancel, the next stop after the view switch, is the Filter button.
    EXPECT_EQ(QApplication::focusWidget(), hole.cmdcancel);
    // Holes 2 and 10 were chosen by keyboard, and neither was saved; that is left to Filter and
    // Print.
    EXPECT_EQ(hole.SavedHole, 0);

    // Alt+F opens the filter with the hole saved; Alt+C closes.
    QTest::keyClick(&hole, Qt::Key_F, Qt::AltModifier);
    frmFilter &filter = Forms::Get<frmFilter>();
    // An access key clicks its button after a moment, so the filter is waited for and not expected
    // at once.
    EXPECT_SOON(filter.isVisible());
    // Saved as the filter opened. It is the hole last analysed, not 18, whose button had the focus
    // later without being pressed.
    EXPECT_EQ(hole.SavedHole, 10);
    QTest::mouseClick(filter.Command2, Qt::LeftButton); // Cancel
    EXPECT_SOON(hole.isEnabled());
    hole.activateWindow();
    // Access keys work only in the active window, so Alt+C sent before the activation would be
    // lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hole));
    QTest::keyClick(&hole, Qt::Key_C, Qt::AltModifier);
    // The close also comes a moment after the key, and the main window is enabled again with it.
    EXPECT_SOON(!Forms::IsLoaded<frmhole>());
    EXPECT_TRUE(Forms::MainEnabled());
}

TEST_F(HoleWindowTest, SavedHoleSurvivesFilterAndPrint)
{
    // Put in place before the first Print, so that the pages are recorded instead of going to a
    // real printer.
    RecordingPrinter rec;
    frmhole &hole = OpenHole(Start());
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);

    // Filter: hole 12 is saved and analysed again with Pine Valley's rounds (one of the four did not play it).
    frmFilter &filter = OpenFilter(hole);
    // Opening the filter is what saves the hole. The analysis after Apply starts from this value,
    // and without it the window would fall back to hole 1.
    EXPECT_EQ(hole.SavedHole, 12);
    filter.Combo1->setFocus();
    // Home picks Pine Valley in this list and End picks Oak Hill.
    QTest::keyClick(filter.Combo1, Qt::Key_Home);
    Apply(filter, hole);
    EXPECT_EQ(hole.pnlCall->text(), QStringLiteral("Pine Valley").leftJustified(25));
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("12"));
    EXPECT_EQ(hole.pnlRounds->text(), QStringLiteral("4"));
    // Pine Valley has four of the five rounds, and one of them did not play hole 12.
    EXPECT_EQ(hole.Analysis()->figures.HolePlayedRounds, 3);
    EXPECT_EQ(hole.phol->text(), QStringLiteral("Par  4 -  385 yards"));
    // Without Oak Hill's +5 the scores are +1, -1 and +3: 3 / 3 = 1.
    EXPECT_EQ(hole.Panel3D4->title(), QStringLiteral("Hole SRP") + Blanks(29) +
                                          QStringLiteral("Average  SRP : + 1        Highest: + 3") + Blanks(9) +
                                          QStringLiteral("Lowest: - 1"));

    // A button changes the hole shown, not the saved one; Print saves it.
    QTest::mouseClick(hole.cd1[2], Qt::LeftButton);
    // The shown and the saved hole now differ, 3 against 12, and stay so until the next Filter or
    // Print.
    EXPECT_EQ(hole.SavedHole, 12);
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("3"));
    PrintOnce(hole);
    EXPECT_EQ(rec->documentsEnded, 1);
    EXPECT_EQ(hole.SavedHole, 3);
    // The report's title follows the hole on screen, not the one that was saved before Print.
    EXPECT_TRUE(rec->TextsOf(1).contains(QStringLiteral("Hole 3 SRP")));

    // Apply analyses the hole saved by Print; Cancel keeps what is shown.
    QTest::mouseClick(hole.cd1[0], Qt::LeftButton);
    OpenFilter(hole);
    // Opening the filter has replaced the 3 that Print saved. Cancel does not put it back.
    EXPECT_EQ(hole.SavedHole, 1);
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    EXPECT_SOON(hole.isEnabled());
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);
    PrintOnce(hole);
    // Print saves 12 once more, so the value is known before hole 5 is chosen.
    EXPECT_EQ(hole.SavedHole, 12);
    QTest::mouseClick(hole.cd1[4], Qt::LeftButton);
    OpenFilter(hole);
    // The filter saves the hole shown as it opens, replacing 12 by 5, and Apply then analyses hole
    // 5.
    EXPECT_EQ(hole.SavedHole, 5);
    filter.Combo1->setFocus();
    QTest::keyClick(filter.Combo1, Qt::Key_End);
    Apply(filter, hole);
    EXPECT_EQ(hole.Panel3D8->text(), QStringLiteral("5"));
    EXPECT_EQ(hole.pnlRounds->text(), QStringLiteral("1"));
    // 350 yards is the length of every hole but the twelfth, so the caption was looked up for the
    // hole analysed and not for the 12 saved earlier.
    EXPECT_EQ(hole.phol->text(), QStringLiteral("Par  4 -  350 yards"));
    // Oak Hill's one round did not play hole 5: plain sums, nothing divided; two points, the second unset.
    EXPECT_EQ(hole.Panel3D4->title(), QStringLiteral("Hole SRP") + Blanks(29) +
                                          QStringLiteral("Average  SRP :  0        Highest:  0") + Blanks(9) +
                                          QStringLiteral("Lowest:  0"));
    EXPECT_EQ(hole.panel3d6->title(), QStringLiteral("Fairway Hit") + Blanks(26) + QStringLiteral("Fairway Hits:  0%") +
                                          Blanks(10) + QStringLiteral(" 0 / 0"));
    EXPECT_EQ(Rows(hole), QStringList(9, QStringLiteral("0/00.0%")));
    // A graph has at least two points, so one round leaves the second unset, seen here as -999.
    EXPECT_EQ(Values(hole.GraphScore), (std::vector<float>{0, -999}));
}

TEST_F(HoleWindowTest, FilterWithoutRoundsKeepsTheLastAnalysis)
{
    RecordingPrinter rec;
    frmhole &hole = OpenHole(Start());
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);
    // The caption, the analysis and the drawn picture are copied before the failing attempt, to be
    // compared afterwards with what the window still holds.
    const QString caption = hole.Panel3D4->title();
    ASSERT_TRUE(hole.Analysis());
    const HoleAnalysis analysis = *hole.Analysis();
    const auto drawn = hole.GraphScore->DrawnPicture();

    // Tournament rounds only (chosen in the dialog and cancelled): none is on file.
    gFilterTournamentOnly = 1;
    // The answer is set before the click because the message comes up while the click is handled;
    // the count is checked right after it without waiting.
    boxes.Answer(MsgAnswer::Ok);
    QTest::mouseClick(hole.cd1[6], Qt::LeftButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("There are no rounds in the Filter for Hole Graphing.\n"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Hole Analysis"));
    EXPECT_EQ(boxes.Last().style, 0);
    frmFilter &filter = Forms::Get<frmFilter>();
    // After the message the window opens the filter by itself, with no press of the Filter button.
    EXPECT_SOON(filter.isVisible());
    EXPECT_EQ(gFilterCaller.toString(), QStringLiteral("frmhole"));
    // On this path the window stays enabled behind the filter.
    EXPECT_TRUE(hole.isEnabled());
    // Neither the hole button nor the filter opened after the message saves a hole, unlike the
    // Filter button.
    EXPECT_EQ(hole.SavedHole, 0);
    // The categories are reset; captions, figures and the drawn graphs stay.
    EXPECT_EQ(Rows(hole), QStringList(9, QStringLiteral("0/00.0%")));
    EXPECT_EQ(hole.Panel3D4->title(), caption);
    ASSERT_TRUE(hole.Analysis());
    // Still hole 12, although the button of hole 7 was pressed: an attempt that selects no round
    // does not replace the stored analysis.
    EXPECT_EQ(hole.Analysis()->holeKey, 12);
    EXPECT_EQ(hole.Analysis()->figures, analysis.figures);
    EXPECT_EQ(hole.GraphScore->DrawnPicture(), drawn);
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    EXPECT_SOON(!filter.isVisible());

    // The report prints the analysis that found rounds, under its own hole number.
    PrintOnce(hole);
    // The filter still selects nothing, so the printed title and figures can only come from the
    // stored analysis.
    const QStringList texts = rec->TextsOf(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("Hole 12 SRP")));
    EXPECT_TRUE(texts.contains(caption));
}

TEST_F(HoleWindowTest, FirstAnalysisWithoutRoundsPrintsNoFigures)
{
    RecordingPrinter rec;
    form1 &m = Start();
    // Set before the window opens, so that its very first analysis finds no round and there is no
    // earlier one to fall back on.
    gFilterTournamentOnly = 1;
    boxes.Answer(MsgAnswer::Ok);
    m.mnuhsp->trigger();
    frmhole &hole = Forms::Get<frmhole>();
    // The first analysis runs some time after the menu item is triggered, so the message is waited
    // for here, unlike after a hole button.
    EXPECT_SOON_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Hole Analysis"));
    // The cover stays until the filter's Cancel.
    EXPECT_TRUE(hole.p1->isVisible());
    frmFilter &filter = Forms::Get<frmFilter>();
    EXPECT_SOON(filter.isVisible());
    QTest::mouseClick(filter.Command2, Qt::LeftButton);
    // Cancel takes the cover away without another analysis and so without a second message; the
    // count at the end of the test is still 1.
    EXPECT_SOON(!hole.p1->isVisible());
    EXPECT_FALSE(hole.Analysis());

    PrintOnce(hole);
    EXPECT_EQ(rec->documentsEnded, 1);
    const QStringList texts = rec->TextsOf(1);
    // With no analysis to take a number from, the titles still name hole 1, the default when none
    // is saved.
    EXPECT_TRUE(texts.contains(QStringLiteral("Hole 1 SRP")));
    // These words appear in the figure lines and not in the titles, so finding none of them shows
    // that the lines were left out rather than printed with zeros.
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("Average")) || text.contains(QStringLiteral("Fairway Hits:")) ||
                     text.contains(QStringLiteral("GR:")))
            << text.toStdString();
    EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(HoleWindowTest, MenuOpensAFreshWindowAndNewRoundsCloseIt)
{
    form1 &m = Start();
    frmhole &hole = OpenHole(m);
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);
    // The Filter button is pressed only to get hole 12 saved, so that the fresh window has
    // something it could wrongly carry over.
    QTest::mouseClick(hole.cmdcancel, Qt::LeftButton);
    ASSERT_EQ(hole.SavedHole, 12);
    frmFilter &filter = Forms::Get<frmFilter>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&filter));
    QTest::mouseClick(filter.Command2, Qt::LeftButton); // Cancel
    EXPECT_SOON(hole.isEnabled());

    // By Hole with the window open: it is closed and opened afresh on hole 1.
    QPointer<frmhole> old = &hole;
    // The handler is called directly, as the main window is disabled while the analysis window is
    // open and would take no click on its menu.
    m.mnuhsp_Click();
    // Carries out the pending deletions, after which the guarded pointer must be null. From here
    // on the hole reference is dead, and the test goes on with fresh.
    Forms::FlushDeleted();
    EXPECT_TRUE(old.isNull());
    frmhole &fresh = Forms::Get<frmhole>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    // The saved hole belongs to the window object, so 12 is gone together with the old window.
    EXPECT_EQ(fresh.SavedHole, 0);
    EXPECT_EQ(fresh.Panel3D8->text(), QStringLiteral("1"));
    EXPECT_FALSE(m.isEnabled());

    emit AppEvents::instance().roundsChanged();
    // The window is unloaded before the signal returns, so nothing is waited for.
    EXPECT_FALSE(Forms::IsLoaded<frmhole>());
    EXPECT_TRUE(m.isEnabled());
    // It was 0 while the window was open; closing leaves a refresh pending for the main window.
    EXPECT_EQ(gRefreshPending, 1);
}

TEST_F(HoleWindowTest, ReportOnTheRecordingPrinter)
{
    RecordingPrinter rec;
    frmhole &hole = OpenHole(Start());
    // Hole 12 is used because its figures differ from those of hole 1, so a report that ignored
    // the button would not match.
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);
    PrintOnce(hole);
    EXPECT_EQ(rec->documentsEnded, 1); // one copy whatever the dialog said
    EXPECT_EQ(rec->pagesPerDocument, QVector<int>({1}));
    const QStringList texts = rec->TextsOf(1);
    // Most figure lines are taken from the window's own titles. The putts line is spelled out
    // because the report has its own text for it: an average below 1 keeps the zero before the
    // point there.
    for (const QString &expected :
         {QStringLiteral("HOLE  SRP/PUTTS/FAIRWAY                          Printed on Dec. 12, 2026"),
          QStringLiteral("For  ALL COURSES  from  Apr. 06, 2024  to  Jul. 04, 2024              5 Rounds"),
          QStringLiteral("Hole 12 SRP"), QStringLiteral("Hole 12 Putts"), QStringLiteral("Hole 12 Fairway Hit %"),
          QStringLiteral("Hole 12 Greens in Regulation %"), hole.Panel3D4->title(),
          QStringLiteral("Putts/Hole") + Blanks(25) + QStringLiteral("Average Putts: 2.500       Highest:  4") +
              Blanks(8) + QStringLiteral("Lowest:  1"),
          hole.panel3d6->title(), hole.Panel3d9->title()})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();

    // The page in pixels (300 per inch): W = 2400, H = 3150.
    struct Place {
        double top, height;
    };
    // Fractions of H = 3150: the first top is 3150 / 10.5 = 300 and the second 3150 / 2 = 1575;
    // the heights are 0.3, 0.12 and 0.08 of H, that is 945, 378 and 252.
    const Place graphs[] = {{300, 945}, {1575, 378}, {2193, 252}, {2621, 252}};
    // Stops the test if a graph is missing, since the loop reads four pictures by index.
    ASSERT_EQ(rec->pictures.size(), 4);
    for (size_t i = 0; i < 4; ++i) {
        const QRectF r = rec->pictures[qsizetype(i)].rect;
        // The left edge is W / 16 = 150. One pixel of tolerance allows for places cut to whole
        // pixels.
        EXPECT_NEAR(r.left(), 150, 1) << i;
        EXPECT_NEAR(r.width(), 1800, 1) << i; // 0.75 of the width
        EXPECT_NEAR(r.top(), graphs[i].top, 1) << i;
        EXPECT_NEAR(r.height(), graphs[i].height, 1) << i;
    }
    // Figure lines at column 18 (17 average widths of Arial 12: 2040 twips) on their heights.
    const std::pair<QString, double> lines[] = {{hole.Panel3D4->title(), 3150 / 2.2},
                                                {hole.panel3d6->title(), 3150 / 1.283},
                                                {hole.Panel3d9->title(), 3150 / 1.091119456025}};
    for (const auto &[text, y] : lines) {
        const auto it = std::find_if(rec->texts.begin(), rec->texts.end(),
                                     [&text](const RecordedText &t) { return t.text == text; });
        // Ends the test when the text was not printed, as the lines below read through the
        // iterator.
        ASSERT_NE(it, rec->texts.end()) << text.toStdString();
        EXPECT_NEAR(it->x, 2040, 1) << text.toStdString();
        // Texts are recorded in twips and the heights above are in pixels: 1440 / 300 = 4.8 twips
        // a pixel. The score line is thus at 3150 / 2.2 = 1431.8 pixels, about 6873 twips. The
        // tolerance of 5 is roughly one pixel.
        EXPECT_NEAR(it->y, y * 4.8, 5) << text.toStdString();
        EXPECT_FALSE(it->font.bold);
    }
    EXPECT_EQ(boxes.Count(), 0);
    // The printing window must be gone once the document has ended.
    EXPECT_FALSE(Forms::IsLoaded<frmprt>());

    // A second Print prints the same page again.
    QTest::mouseClick(hole.cmdprint, Qt::LeftButton);
    // Shows that printing leaves the analysis and the saved hole fit for another run; the texts
    // have to match those of the first document exactly.
    EXPECT_EQ(rec->documentsEnded, 2);
    EXPECT_EQ(rec->TextsOf(2), texts);
}

TEST_F(HoleWindowTest, ReportOnPaper)
{
    frmhole &hole = OpenHole(Start());
    QTest::mouseClick(hole.cd1[11], Qt::LeftButton);
    // The directory and the PDF in it are removed when the test ends, so the file has to be read
    // and kept before that.
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("hole.pdf"));
    PrintToPdf(hole.cmdprint, path);

    // Runs of blanks are reduced to one, because the wide gaps of the captions don't survive
    // reliably in text taken from a PDF. The expected strings are therefore written with single
    // blanks.
    const QString text = PdfText(path).simplified();
    for (const QString &expected : {QStringLiteral("HOLE SRP/PUTTS/FAIRWAY Printed on Dec. 12, 2026"),
                                    QStringLiteral("For ALL COURSES from Apr. 06, 2024 to Jul. 04, 2024 5 Rounds"),
                                    QStringLiteral("Hole 12 SRP"), QStringLiteral("Hole 12 Greens in Regulation %"),
                                    QStringLiteral("Average SRP : + 2 Highest: + 5 Lowest: - 1"),
                                    QStringLiteral("Average Putts: 2.500 Highest: 4 Lowest: 1"),
                                    QStringLiteral("Fairway Hits: 100% 4/4"), QStringLiteral("GR: 25% 1/4")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Printing on paper must not raise any message either.
    EXPECT_EQ(boxes.Count(), 0);
    KeepShot(path, QStringLiteral("parvane-hole.pdf"));
}
