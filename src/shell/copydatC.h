// "Backup Golf Files": copies every data file of the data folder into a folder the user picks.
#pragma once

#include "shell/backup_window.h"

class copydatC : public BackupWindowBase {
    Q_OBJECT
public:
    copydatC();
    QPushButton *Command1 = nullptr; // "&Backup "

public slots:
    void Command1_Click();
    void Dir2_Click();

protected:
    void FolderClicked() override { Dir2_Click(); }
};
