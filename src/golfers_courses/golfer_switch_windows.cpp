#include "golfers_courses/golfer_switch_windows.h"

#include "golfers_courses/frmgolfer.h"
#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "model/record_files.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/frmCal.h"

#include <QCoreApplication>

GolferSwitchTargets &golferSwitchTargets()
{
    static GolferSwitchTargets targets;
    return targets;
}

void GolferSwitchWindowsOfProgram::SetIndexText(const QString &text)
{
    ShowIndexLabelText(text);
}

void GolferSwitchWindowsOfProgram::SetGolferName(const QString &name)
{
    (void)name;
}

void GolferSwitchWindowsOfProgram::SetHolesText(const QString &text)
{
    (void)text;
}

void GolferSwitchWindowsOfProgram::EnableHandicapMenus() {}

void GolferSwitchWindowsOfProgram::ShowIndexLabels() {}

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
    if (m_golfers)
        m_golfers->Unload();
}

void ReportUnreadableGolferFile(const QString &fileName)
{
    MsgBox(CorruptedFileMessage(fileName), MsgStyle::OkOnly, QString());
    Forms::UnloadAll();
    QCoreApplication::exit(1);
}
