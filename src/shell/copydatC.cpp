/*
 * Runs a whole backup inside one button click, on the window's own thread. BackupDataFiles copies
 * and asks its question through a callback; a finished copy still has to be committed, and a
 * failed commit is turned into an ordinary failure. Refusal, failure and success therefore all
 * meet in the same reporting code at the end, which works from the CopyResult and the declined
 * flag.
 */
#include "shell/copydatC.h"

#include "model/app_state.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "shell/backup_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {
const QString kBackupPrompt = QStringLiteral("Select destination drive / directory and click Backup.");
const QString kBackupTitle = QStringLiteral("Backup Golf Files");
} // namespace

copydatC::copydatC() : BackupWindowBase(kBackupPrompt)
{
    SetCaption(kBackupTitle);
    Command1 = new QPushButton(QStringLiteral("&Backup "), this);
    SetTwipsGeometry(Command1, 960, 3930, 1500, 450);
    SetTabChain({Dir2, Command1, Command3});
    connect(Command1, &QPushButton::clicked, this, &copydatC::Command1_Click);
}

void copydatC::Dir2_Click()
{
    ShowStatus(prompt_);
}

void copydatC::Command1_Click()
{
    // The button stays off until the last line of this method, so a second backup cannot start
    // while this one runs or a message is open. A return added in between would leave it off.
    Command1->setEnabled(false);
    ShowStatus(QStringLiteral("Copying ... please wait"));
    // Lets the label repaint before the copy occupies the thread. User input is held back, so no
    // click can move the highlight before it is read below.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The folder highlighted, named in full before anything is copied.
    const QString destination = Dir2Path();
    CopyResult result;
    bool declined = false;
    // Canonical paths resolve symbolic links, so a link that leads to the data folder is caught
    // too.
    if (QFileInfo(destination).canonicalFilePath() == QFileInfo(gDataFolder).canonicalFilePath()) {
        // The outcome keeps its default, Failed, and left its default, Idle, so the reporting
        // below needs no case of its own for this.
        result.error = QStringLiteral("This is the folder the program keeps its data in. Choose another folder.");
    } else {
        result = BackupDataFiles(destination, [&](const QStringList &replaced) {
            if (replaced.isEmpty()) {
                // A No here sets declined, and the end of the method then goes back to the prompt
                // without a message.
                declined =
                    MsgBox(QStringLiteral("Back up your golf data files to ") + destination + QStringLiteral("?"),
                           MsgStyle::YesNo | MsgStyle::Question, kBackupTitle) != MsgAnswer::Yes;
                return !declined;
            }
            return MsgBox(QStringLiteral("The folder ") + destination +
                              QStringLiteral(" already holds a backup of these files:\n") +
                              replaced.join(QStringLiteral(", ")) + QStringLiteral("\nReplace them?"),
                          MsgStyle::YesNo | MsgStyle::Question, kBackupTitle) == MsgAnswer::Yes;
        });
    }
    QStringList setAside;
    // The outcome is tested first because files may be null for any result but Copied.
    if (result.outcome == CopyOutcome::Copied && !result.files->Commit()) {
        // The record that would put the folder's old files back could not be replaced: they go back, now or at
        // the folder's next recovery, and a restore from it reads them.
        (void)result.files->PutBack();
        // The error, state and set-aside names are read after PutBack so that the message
        // describes the folder as it stands then.
        result.error = result.files->Error() + QLatin1Char('.');
        result.left = result.files->CopyState();
        setAside = result.files->SetAsideFiles();
        result.outcome = CopyOutcome::Failed;
    }
    if (result.outcome == CopyOutcome::Copied) {
        if (result.files->CopyState() == FileSetCopy::State::KeptUnflushed) // kept, but maybe not on the disk yet
            MsgBox(BackupKeptUnflushedText(result.files->Error(), destination),
                   MsgStyle::OkOnly | MsgStyle::Exclamation, kBackupTitle);
        ShowStatus(QStringLiteral("Backup Successful."), QStringLiteral("Copied to ") + destination);
    } else {
        if (!declined) {
            QString text = kOperationFailed;
            if (!result.error.isEmpty())
                text += QLatin1Char('\n') + result.error;
            // setAside holds names only after a failed commit; for other failures it is empty.
            text += QLatin1Char('\n') + BackupLeftText(result.left, destination, setAside);
            MsgBox(text, MsgStyle::OkOnly);
        }
        ShowStatus(prompt_);
    }
    Command1->setEnabled(true);
}
