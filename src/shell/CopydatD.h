// "Restore Golf Files": after a question, copies every data file of a folder the user picks into the data
// folder, replacing the files there, and reloads the owner's data.
#pragma once

#include "shell/backup_window.h"

class CopydatD : public BackupWindowBase {
    Q_OBJECT
public:
    CopydatD();
    QPushButton *Command2 = nullptr; // "Restore/Import"

public slots:
    void Command2_Click();
};
