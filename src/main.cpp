// Start-up: the data folder, the splash window (which ends a second copy of the program before anything
// is shown) and, four seconds later, the main window with every data file read.
#include "model/app_state.h"
#include "platform/data_folder.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "shell/Form2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parvane"));

    const DataFolderResult folder = PrepareDataFolder();
    if (!folder.ok) {
        MsgBox(QStringLiteral("The data folder ") + folder.path + QStringLiteral(" cannot be created:\n") + folder.error,
               MsgStyle::OkOnly | MsgStyle::Critical, QString());
        return 1;
    }
    gDataFolder = folder.path;

    // The program ends when its last window is gone: closing the main window closes them all.
    Forms::SetQuitWhenLastUnloaded(true);
    Form2 &splash = Forms::Get<Form2>();
    if (!splash.FirstCopy())
        return 0; // another copy runs: end without a word
    splash.Show();
    const int result = QApplication::exec();
    ReleaseProgramLock();
    return result;
}
