// The main window's side of backup and restore: its clock, and its size before a restore's reload.
#include "shell/backup_window.h"
#include "shell/form1.h"

void MaximiseMainWindow()
{
    if (form1 *w = Forms::IfLoaded<form1>())
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void StopMainClock()
{
    if (form1 *w = Forms::IfLoaded<form1>())
        w->StopClock();
}

void StartMainClock()
{
    if (form1 *w = Forms::IfLoaded<form1>())
        w->StartClock();
}
