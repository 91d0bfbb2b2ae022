// The main window's side of backup and restore.
#include "shell/backup_reload.h"
#include "shell/backup_window.h"

namespace {
class NoMainWindow : public RestoreMainWindowView
{
public:
    void Maximise() override {}
    void ShowIndexLabels() override {}
    void HideIndexAndHandicapMenus() override {}
    void ShowGolfer(const QString &) override {}
    void ShowHolesMode(int) override {}
};
} // namespace

RestoreMainWindowView &MainWindowForRestore()
{
    static NoMainWindow view;
    return view;
}

void StopMainClock() {}
void StartMainClock() {}
