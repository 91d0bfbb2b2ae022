/*
 * Fills a list with one course handicap line per course and prints a report from the same globals.
 * Recompute brings the index up to date before it builds the lines; cmdPrint_Click formats its own
 * lines and does not recalculate, so it relies on the index as it stands.
 */
#include "handicap_views/frmcrshandi.h"

#include "handicap_views/course_handicap_print.h"
#include "handicap_views/course_handicaps.h"
#include "model/app_state.h"
#include "platform/list_box.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/golfer_switch.h"

#include <QFrame>
#include <QPushButton>

frmcrshandi::frmcrshandi() : AnalysisWindow(UnfilteredFrame())
{
    SetUpFace(QStringLiteral("Course Handicaps"), 6600, 4860, 459);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Frame1, 120, 120, 6360, 3960);
    List1 = new ListBox(Frame1);
    // A fixed-pitch font keeps columns that are spaced with blanks aligned.
    List1->setFont(ScreenFont(QStringLiteral("Courier New"), 9.75));
    SetTwipsGeometry(List1, 120, 180, 6120, 3660);

    MakePrintAndCloseRow({.first = {1560, 4260, 1215, 420},
                          .step = 2265,
                          .font = ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true),
                          .onPrint = [this] { cmdPrint_Click(); }},
                         cmdPrint, Command3d1);
    SetTabChain({List1, cmdPrint, Command3d1});
}

void frmcrshandi::Recompute()
{
    // Must come before the lines are built, as they are worked out from gHandicapIndex.
    RecomputeIndexForHolesMode();
    List1->Clear();
    // Redrawing is off while the lines are added, so the list does not repaint for each course; it
    // must be switched on again afterwards.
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
