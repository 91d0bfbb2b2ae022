#include "shell/CopydatD.h"

#include "model/app_state.h"
#include "model/record_files.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "shell/backup_files.h"
#include "reports/frmprt.h"
#include "session/backup_reload.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kRestorePrompt = QStringLiteral("Select source drive / directory and click Restore");
}

CopydatD::CopydatD() : BackupWindowBase(kRestorePrompt)
{
    SetCaption(QStringLiteral("Restore Golf Files"));
    Command2 = new QPushButton(QStringLiteral("Restore/Import"), this);
    SetTwipsGeometry(Command2, 960, 3930, 1500, 450);
    connect(Command2, &QPushButton::clicked, this, &CopydatD::Command2_Click);
}

void CopydatD::Command2_Click()
{
    Command2->setEnabled(false);
    lbl1->setText(QStringLiteral("Copying ... please wait"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto giveUp = [&] {
        Command2->setEnabled(true);
        lbl1->setText(prompt_);
    };

    const QString source = Dir2Path();
    if (MsgBox(QStringLiteral("Are you sure you want to replace all of your Parvane data with the backup data from ") +
                   source + QStringLiteral("?"),
               MsgStyle::YesNo | MsgStyle::Critical | MsgStyle::DefaultButton2,
               QStringLiteral("The Parvane Restore Utility")) != MsgAnswer::Yes) {
        giveUp();
        return;
    }

    // The backup is checked before anything is replaced; a folder that fails the check changes nothing.
    if (const QString problem = CheckRestoreSource(source, gDataFolder); !problem.isEmpty()) {
        MsgBox(problem, MsgStyle::OkOnly | MsgStyle::Exclamation, QStringLiteral("Restore Golf Files"));
        giveUp();
        return;
    }
    const CopyResult result = CopyDataFiles(source, gDataFolder);
    if (result.outcome != CopyOutcome::Copied)
        MsgBox(QStringLiteral("Operation Failed") + QLatin1Char('\n') + result.error, MsgStyle::OkOnly);
    if (result.copied.isEmpty()) {
        giveUp();
        return;
    }

    MaximiseMainWindow();
    if (const FileResult reload = ReloadOwnerDataAfterRestore(); !reload) {
        // The data folder now holds files that cannot be read: the program cannot go on with them.
        MsgBox(RestoredFileCorruptedMessage(reload.fileName), MsgStyle::OkOnly);
        Forms::UnloadAll();
        QCoreApplication::exit(1);
        return;
    }
    gPrintProgressWidth = TaggedValue::Double(Forms::Get<frmprt>().FullBarWidth());
    Command2->setEnabled(true);
    lbl1->setText(result.outcome == CopyOutcome::Copied ? QStringLiteral("Restore Successful.") : prompt_);
}
