#include "statistics/frmcravg.h"

#include "model/app_state.h"
#include "platform/list_box.h"
#include "platform/printer.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/report_frame.h"
#include "reports/report_header.h"
#include "reports/report_progress.h"
#include "reports/report_services.h"
#include "statistics/current_course_averages.h"

#include <QGroupBox>
#include <QPushButton>

#include <optional>

using namespace statistics;

namespace {

AnalysisWindow::Frame CourseAveragesFrame()
{
    AnalysisWindow::Frame frame;
    frame.loadRefresh = AnalysisWindow::LoadRefresh::Never;
    frame.mainWindow = AnalysisWindow::MainWindowRule::AtLoad;
    frame.recomputesAtLoad = true;
    return frame;
}

// The column headings over the course lines, then one empty line.
void PrintColumnHeadings(PrinterObject &p)
{
    SetReportFont(p, QStringLiteral("Courier New"), 11, true);
    p.Print(kCourseAveragesHeading);
    p.Print();
    p.FontBold = false;
}

} // namespace

frmcravg::frmcravg() : AnalysisWindow(CourseAveragesFrame())
{
    SetCaption(QStringLiteral("Current Course Averages"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 8760, 5160);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    HelpContextID = 525;

    Frame1 = new QGroupBox(kCourseAveragesFrameCaption, this);
    SetTwipsGeometry(Frame1, 120, 120, 8520, 4320);
    List1 = new ListBox(Frame1);
    List1->setFont(ScreenFont(QStringLiteral("Courier New"), 9.75));
    QPalette white = List1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    List1->setPalette(white);
    SetTwipsGeometry(List1, 120, 300, 8280, 3900);

    cmdprint = MakeTwipsButton(this, QStringLiteral("&Print"), 2640, 4590, 1215, 420);
    Command3D1 = MakeTwipsButton(this, QStringLiteral("&Close"), 4905, 4590, 1215, 420);
    SetTabChain({List1, cmdprint, Command3D1});

    connect(cmdprint, &QPushButton::clicked, this, &frmcravg::cmdPrint_Click);
    connect(Command3D1, &QPushButton::clicked, this, &frmcravg::Command3D1_Click);
}

void frmcravg::Recompute()
{
    const CurrentCourseAverages averages = ComputeCurrentCourseAverages(round_filter::RoundsOnFile());
    List1->Clear();
    List1->SetRedraw(false);
    for (const QString &line : averages.screenLines)
        List1->AddItem(line);
    List1->SetRedraw(true);
    CourseLines = averages.reportLines;
    CourseLineCount = int(CourseLines.size());
}

void frmcravg::TitleBarClose()
{
    Command3D1_Click();
}

void frmcravg::Command3D1_Click()
{
    Unload();
}

void frmcravg::cmdPrint_Click()
{
    // The lines stay after a print, so that a second print lists the courses again.
    const QStringList lines = CourseLines.mid(0, CourseLineCount);
    const std::optional<QString> dateLine = CourseAveragesDateLine(round_filter::RoundsOnFile());
    RunFramedReport(
        dialPrint, this,
        [&](ReportProgress &progress) {
            PrinterObject &p = Printer();
            SetReportFont(p, QStringLiteral("arial"), 8, false);
            PrintHeaderLine(p, gOwnerName, ReportGolferName(), p.ScaleWidth());
            progress.Show();
            SetReportFont(p, QStringLiteral("Arial"), 12, false);
            for (int i = 0; i < 3; ++i)
                p.Print();
            p.Print(dateLine.value_or(QString()));
            for (int i = 0; i < 3; ++i)
                p.Print();
            PrintColumnHeadings(p);
            const int count = int(lines.size());
            for (int i = 0; i < count; ++i) {
                progress.SetBar(progress.FullWidth() * CourseAveragesProgressBefore(i + 1, count));
                // A line that would run past the page starts the next one, under the headings again.
                if (p.CurrentY() + p.TextHeight() > p.ScaleHeight()) {
                    p.NewPage();
                    PrintColumnHeadings(p);
                }
                p.Print(CourseAveragesReportLine(lines.at(i)));
            }
            progress.SetBar(progress.FullWidth() * kCourseAveragesProgressEnd);
        },
        false);
}
