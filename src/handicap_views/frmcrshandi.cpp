#include "handicap_views/frmcrshandi.h"

#include "handicap_views/course_handicap_print.h"
#include "handicap_views/course_handicaps.h"
#include "handicap_views/view_controls.h"
#include "model/app_state.h"
#include "platform/list_box.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/golfer_switch.h"

#include <QFrame>
#include <QPushButton>

using namespace handicap_views;

frmcrshandi::frmcrshandi() : AnalysisWindow(UnfilteredFrame())
{
    SetCaption(QStringLiteral("Course Handicaps"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 6600, 4860);
    HelpContextID = 459;

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Frame1, 120, 120, 6360, 3960);
    List1 = new ListBox(Frame1);
    List1->setFont(ScreenFont(QStringLiteral("Courier New"), 9.75));
    SetTwipsGeometry(List1, 120, 180, 6120, 3660);

    cmdPrint = MakeButton(this, QStringLiteral("&Print"), 1560, 4260, 1215, 420);
    Command3d1 = MakeButton(this, QStringLiteral("&Close"), 3825, 4260, 1215, 420);
    SetTabChain({List1, cmdPrint, Command3d1});

    connect(cmdPrint, &QPushButton::clicked, this, &frmcrshandi::cmdPrint_Click);
    connect(Command3d1, &QPushButton::clicked, this, &frmcrshandi::Command3D1_Click);
}

void frmcrshandi::Recompute()
{
    RecomputeIndexForHolesMode();
    List1->Clear();
    List1->SetRedraw(false);
    for (const QString &line : CourseHandicapWindowLines(gCourses, gCourseCount, gHandicapIndex, gHolesMode))
        List1->AddItem(line);
    List1->SetRedraw(true);
    SetCaption(CourseHandicapsCaption(gHolesMode));
}

void frmcrshandi::cmdPrint_Click()
{
    RunCourseHandicapPrint(dialPrint, this,
                           CourseHandicapReportLines(gCourses, gCourseCount, gHandicapIndex, gHolesMode), gHolesMode);
}

void frmcrshandi::Command3D1_Click()
{
    Unload();
}

void frmcrshandi::TitleBarClose()
{
    Command3D1_Click();
}
