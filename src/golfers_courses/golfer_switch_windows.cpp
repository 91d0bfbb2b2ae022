/*
 * Carries out the window steps of a golfer switch on the program's real forms. The golfer, holes,
 * menu and label-visibility steps look the main form up at each call and do nothing when it is not
 * loaded, index steps go to the handicap routines, and the filter and round windows are reached
 * through callbacks kept in one shared GolferSwitchTargets. The golfers window alone is held as a
 * pointer, given at construction.
 */
#include "golfers_courses/golfer_switch_windows.h"

#include "golfers_courses/frmgolfer.h"
#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "model/record_files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/form1.h"
#include "shell/frmCal.h"

#include <QAction>
#include <QLabel>

#include <QCoreApplication>

GolferSwitchTargets &golferSwitchTargets()
{
    // Built on the first call, so a source file that fills in an entry during static
    // initialisation finds it ready whatever the order of initialisation.
    static GolferSwitchTargets targets;
    return targets;
}

void GolferSwitchWindowsOfProgram::SetIndexText(const QString &text)
{
    ShowIndexLabelText(text);
}

void GolferSwitchWindowsOfProgram::SetGolferName(const QString &name)
{
    if (form1 *main = Forms::IfLoaded<form1>())
        main->pnlgolfer->setText(name);
}

void GolferSwitchWindowsOfProgram::SetHolesText(const QString &text)
{
    if (form1 *main = Forms::IfLoaded<form1>())
        main->pnlnumber->setText(text);
}

void GolferSwitchWindowsOfProgram::EnableHandicapMenus()
{
    if (form1 *main = Forms::IfLoaded<form1>())
        for (QAction *item : {main->mnuGDif, main->mnuHdicap, main->mnucrshandi, main->mnucalc})
            item->setEnabled(true);
}

void GolferSwitchWindowsOfProgram::ShowIndexLabels()
{
    if (form1 *main = Forms::IfLoaded<form1>()) {
        main->pnlindex->setVisible(true);
        main->pnlt->setVisible(true);
    }
}

void GolferSwitchWindowsOfProgram::SetIndexTextBlack()
{
    ShowIndexLabelColour(kHandicapBlack);
}

void GolferSwitchWindowsOfProgram::RecomputeIndex18()
{
    CalcHandicapIndex18();
}

void GolferSwitchWindowsOfProgram::RecomputeIndex9()
{
    CalcHandicapIndex9();
}

void GolferSwitchWindowsOfProgram::CloseCalendar()
{
    Forms::Unload<frmCal>();
}

void GolferSwitchWindowsOfProgram::ReloadFilter()
{
    if (golferSwitchTargets().reloadFilter)
        golferSwitchTargets().reloadFilter();
}

void GolferSwitchWindowsOfProgram::CloseRoundWindow()
{
    if (golferSwitchTargets().closeRoundWindow)
        golferSwitchTargets().closeRoundWindow();
}

void GolferSwitchWindowsOfProgram::EnableMain()
{
    Forms::EnableMain(true);
}

void GolferSwitchWindowsOfProgram::CloseGolfersWindow()
{
    // A null pointer skips the step; otherwise the form must still exist, since the pointer is
    // never cleared here.
    if (m_golfers)
        m_golfers->Unload();
}

void ReportUnreadableGolferFile(const QString &fileName)
{
    MsgBox(CorruptedFileMessage(fileName), MsgStyle::OkOnly, QString());
    Forms::UnloadAll();
    QCoreApplication::exit(1);
}
