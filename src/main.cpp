// Start-up: the data folder, the splash window (which ends a second copy of the program before anything
// is shown) and, four seconds later, the main window with every data file read.
#include "model/app_state.h"
#include "platform/data_folder.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "round_card/frmRound.h"
#include "shell/Form2.h"

#include <QApplication>

#include <memory>

namespace {

// A later copy was started (a second double-click): the running program comes to the front, and a
// window that holds the main window (a question, the tips) stays over it.
void BringProgramToFront()
{
    Form *main = Forms::Main();
    if (!main || !main->isVisible())
        return; // the splash is still up, in front of everything
    if (main->isMinimized())
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->raise();
    main->activateWindow();
    if (main->isEnabled())
        return;
    for (Form *form : Forms::AllLoaded()) {
        if (form != main && form->isVisible()) {
            form->raise();
            form->activateWindow();
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parvane"));
    UseScreenFontForApplication();

    const DataFolderResult folder = PrepareDataFolder();
    if (!folder.ok) {
        MsgBox(QStringLiteral("The data folder ") + folder.path + QStringLiteral(" cannot be created:\n") +
                   folder.error,
               MsgStyle::OkOnly | MsgStyle::Critical, QString());
        return 1;
    }
    gDataFolder = folder.path;

    // The program ends when its last window is gone: closing the main window closes them all.
    Forms::SetQuitWhenLastUnloaded(true);
    Form2 &splash = Forms::Get<Form2>();
    if (!splash.FirstCopy()) {
        // Another copy runs on this data folder: it is asked to come to the front, and this one ends
        // without a word.
        RequestRaise(gDataFolder);
        return 0;
    }
    auto raiseRequests = std::make_unique<RaiseRequestListener>(gDataFolder);
    QObject::connect(raiseRequests.get(), &RaiseRequestListener::RaiseRequested, &BringProgramToFront);
    splash.Show();
    // The round window, opened often and the largest of all, is built ahead at idle moments (the first
    // while the splash is up), so that opening it costs only its load.
    Forms::KeepWarm<frmRound>();
    const int result = QApplication::exec();
    Forms::DropSpares();
    raiseRequests.reset(); // before the lock goes: a copy started next listens in its place
    ReleaseProgramLock();
    return result;
}
