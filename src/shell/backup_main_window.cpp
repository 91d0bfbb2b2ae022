// The main window's side of backup and restore: its clock, and what a restore's reload changes on it.
#include "shell/backup_reload.h"
#include "shell/backup_window.h"
#include "shell/form1.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace {
class MainWindowView : public RestoreMainWindowView
{
public:
    void Maximise() override
    {
        if (form1 *w = Forms::IfLoaded<form1>())
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
    }
    void ShowIndexLabels() override
    {
        if (form1 *w = Forms::IfLoaded<form1>()) {
            w->pnlindex->clear();
            w->pnlindex->setVisible(true);
            w->pnlt->setVisible(true);
        }
    }
    void HideIndexAndHandicapMenus() override
    {
        if (form1 *w = Forms::IfLoaded<form1>()) {
            w->pnlindex->setVisible(false);
            for (QAction *item : {w->mnuGDif, w->mnuHdicap, w->mnucrshandi, w->mnucalc})
                item->setEnabled(false);
        }
    }
    void ShowGolfer(const QString &name) override
    {
        if (form1 *w = Forms::IfLoaded<form1>())
            w->pnlgolfer->setText(name);
    }
    void ShowHolesMode(int holesMode) override
    {
        if (form1 *w = Forms::IfLoaded<form1>())
            w->pnlnumber->setText(QString::number(holesMode));
    }
};
} // namespace

RestoreMainWindowView &MainWindowForRestore()
{
    static MainWindowView view;
    return view;
}

void StopMainClock()
{
    if (form1 *w = Forms::IfLoaded<form1>())
        w->Timer1->stop();
}

void StartMainClock()
{
    if (form1 *w = Forms::IfLoaded<form1>())
        w->Timer1_Timer(); // shows the time and ticks again at the next minute
}
