/*
 * Fills the list with course averages and prints the same averages on paper. Recompute runs one
 * computation over the rounds on file, puts its screen lines into the list and keeps its report
 * lines in CourseLines. cmdPrint_Click reads those kept lines, so it needs an earlier Recompute to
 * have something to list.
 */
#include "statistics/frmcravg.h"

#include "model/app_state.h"
#include "platform/list_box.h"
#include "platform/printer.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "reports/report_progress.h"
#include "statistics/course_averages_print.h"
#include "statistics/current_course_averages.h"

#include <QGroupBox>
#include <QPushButton>

#include <optional>

using namespace statistics;

frmcravg::frmcravg() : AnalysisWindow(UnfilteredFrame())
{
    SetUpFace(QStringLiteral("Current Course Averages"), 8760, 5160, 525);

    Frame1 = new QGroupBox(kCourseAveragesFrameCaption, this);
    SetTwipsGeometry(Frame1, 120, 120, 8520, 4320);
    List1 = new ListBox(Frame1);
    List1->setFont(ScreenFont(QStringLiteral("Courier New"), 9.75));
    QPalette white = List1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    List1->setPalette(white);
    SetTwipsGeometry(List1, 120, 300, 8280, 3900);

    MakePrintAndCloseRow({.first = {2640, 4590, 1215, 420}, .step = 2265, .onPrint = [this] { cmdPrint_Click(); }},
                         cmdprint, Command3D1);
    SetTabChain({List1, cmdprint, Command3D1});
}

void frmcravg::Recompute()
{
    const CurrentCourseAverages averages = ComputeCurrentCourseAverages(round_filter::RoundsOnFile());
    List1->Clear();
    // Redrawing is off while the lines go in, so a long list is not repainted for every added
    // line; it has to be switched on again afterwards.
    List1->SetRedraw(false);
    for (const QString &line : averages.screenLines)
        List1->AddItem(line);
    List1->SetRedraw(true);
    CourseLines = averages.reportLines;
    CourseLineCount = int(CourseLines.size());
}

void frmcravg::cmdPrint_Click()
{
    // The lines stay after a print, so that a second print lists the courses again.
    const QStringList lines = CourseLines.mid(0, CourseLineCount);
    // The date line is taken from the rounds on file at the moment of printing, not kept by
    // Recompute; it is optional, so the report may get none.
    const std::optional<QString> dateLine = CourseAveragesDateLine(round_filter::RoundsOnFile());
    RunFramedReport(
        dialPrint, this,
        [&](ReportProgress &progress) { PrintCourseAveragesReport(Printer(), lines, dateLine, progress); }, false);
}
