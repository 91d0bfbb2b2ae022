#include "shell/copydatC.h"

#include "model/app_state.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "shell/backup_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kBackupPrompt = QStringLiteral("Select destination drive / directory and click Backup.");
}

copydatC::copydatC() : BackupWindowBase(kBackupPrompt)
{
    SetCaption(QStringLiteral("Backup Golf Files"));
    Command1 = new QPushButton(QStringLiteral("&Backup "), this);
    SetTwipsGeometry(Command1, 960, 3930, 1500, 450);
    connect(Command1, &QPushButton::clicked, this, &copydatC::Command1_Click);
}

void copydatC::Dir2_Click() { lbl1->setText(prompt_); }

void copydatC::Command1_Click()
{
    Command1->setEnabled(false);
    lbl1->setText(QStringLiteral("Copying ... please wait"));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString destination = Dir2Path();
    CopyResult result;
    if (QFileInfo(destination).canonicalFilePath() == QFileInfo(gDataFolder).canonicalFilePath()) {
        result.error = QStringLiteral("This is the folder the program keeps its data in. Choose another folder.");
    } else {
        result = CopyDataFiles(gDataFolder, destination, [&](const QStringList &replaced) {
            return MsgBox(QStringLiteral("The folder ") + destination +
                              QStringLiteral(" already holds a backup of these files:\n") + replaced.join(QStringLiteral(", ")) +
                              QStringLiteral("\nReplace them?"),
                          MsgStyle::YesNo | MsgStyle::Question, QStringLiteral("Backup Golf Files")) == MsgAnswer::Yes;
        });
    }
    if (result.outcome == CopyOutcome::Copied) {
        lbl1->setText(QStringLiteral("Backup Successful."));
    } else {
        MsgBox(result.error.isEmpty() ? QStringLiteral("Operation Failed")
                                      : QStringLiteral("Operation Failed") + QLatin1Char('\n') + result.error,
               MsgStyle::OkOnly);
        lbl1->setText(prompt_);
    }
    Command1->setEnabled(true);
}
