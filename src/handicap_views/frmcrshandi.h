#pragma once
// The Course Handicaps window: the course handicap of the current Tracking Handicap Index on each course, and
// its printout.
#include "platform/form.h"
#include "platform/print_dialog.h"

class ListBox;
class QFrame;
class QPushButton;

class frmcrshandi : public Form {
    Q_OBJECT
public:
    frmcrshandi();

    ListBox *List1 = nullptr; // one line per course, in Courier New
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command3d1 = nullptr; // "&Close"
    QFrame *Frame1 = nullptr;
    PrintDialog dialPrint;

    void Form_Load() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

public slots:
    void cmdPrint_Click();
    void Command3D1_Click();
};
