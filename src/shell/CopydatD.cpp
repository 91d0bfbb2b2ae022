/*
 * Lets the user pick a folder in the shared backup window and put its files in place of those in
 * the data folder. One click runs the whole job: the button is locked, the user confirms,
 * RestoreDataFiles does the file work and is given a callback that reloads the owner's data, and
 * the outcome it returns decides what the user is told. After every outcome but CannotGoOn the
 * window stays open, ready for another try.
 */
#include "shell/CopydatD.h"

#include "model/app_state.h"
#include "model/record_files.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "reports/frmprt.h"
#include "session/backup_reload.h"
#include "shell/backup_files.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {
const QString kRestorePrompt = QStringLiteral("Select source drive / directory and click Restore");
}

CopydatD::CopydatD() : BackupWindowBase(kRestorePrompt)
{
    SetCaption(QStringLiteral("Restore Golf Files"));
    Command2 = new QPushButton(QStringLiteral("Restore/Import"), this);
    SetTwipsGeometry(Command2, 960, 3930, 1500, 450);
    SetTabChain({Dir2, Command2, Command3});
    connect(Command2, &QPushButton::clicked, this, &CopydatD::Command2_Click);
}

void CopydatD::Command2_Click()
{
    Command2->setEnabled(false);
    ShowStatus(QStringLiteral("Copying ... please wait"));
    // Paints the disabled button and the status text now, because the work below blocks the event
    // loop. User input stays queued, so no click or key can act in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto giveUp = [&] {
        Command2->setEnabled(true);
        ShowStatus(prompt_);
    };

    // The folder highlighted, named in full in the question.
    const QString source = Dir2Path();
    // No is the default button, so a stray Enter replaces nothing.
    if (MsgBox(QStringLiteral("Are you sure you want to replace all of your Parvane data with the backup data from ") +
                   source + QStringLiteral("?"),
               MsgStyle::YesNo | MsgStyle::Critical | MsgStyle::DefaultButton2,
               QStringLiteral("The Parvane Restore Utility")) != MsgAnswer::Yes) {
        giveUp();
        return;
    }

    // The backup is checked before anything is replaced, and the user's files come back when the
    // restored ones cannot be read.
    const RestoreResult result = RestoreDataFiles(source, gDataFolder, [] {
        MaximiseMainWindow();
        return ReloadOwnerDataAfterRestore();
    });
    if (result.outcome == RestoreOutcome::Restored || result.outcome == RestoreOutcome::PutBack)
        gPrintProgressWidth = TaggedValue::Double(Forms::Get<frmprt>().FullBarWidth());
    switch (result.outcome) {
    case RestoreOutcome::Restored:
        if (!result.message.isEmpty()) // kept, but maybe not on the disk yet
            MsgBox(result.message, MsgStyle::OkOnly | MsgStyle::Exclamation, QStringLiteral("Restore Golf Files"));
        // Success returns from here and not through giveUp, which would overwrite the success text
        // with the prompt.
        Command2->setEnabled(true);
        ShowStatus(QStringLiteral("Restore Successful."), QStringLiteral("Restored from ") + source);
        return;
    case RestoreOutcome::Refused:
        MsgBox(result.message, MsgStyle::OkOnly | MsgStyle::Exclamation, QStringLiteral("Restore Golf Files"));
        break;
    case RestoreOutcome::Failed:
    case RestoreOutcome::PutBack:
        MsgBox(result.message, MsgStyle::OkOnly);
        break;
    case RestoreOutcome::CannotGoOn:
        // The data folder holds files that cannot be read: the program cannot go on with them.
        MsgBox(result.message, MsgStyle::OkOnly);
        // exit only asks the event loop to stop, so the method must return by itself, without
        // giveUp, which would touch widgets of a window just unloaded.
        Forms::UnloadAll();
        QCoreApplication::exit(1);
        return;
    }
    giveUp();
}
