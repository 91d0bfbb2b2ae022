#pragma once
// The owner's first-start question: his sex. Answered, it opens the holes question (h9orig).
#include "platform/form.h"

class QFrame;
class QLabel;
class QPushButton;

class frmsex2 : public Form {
    Q_OBJECT
public:
    frmsex2();

    QLabel *pnluser = nullptr;
    QPushButton *cmdmale = nullptr;
    QPushButton *cmdfemale = nullptr;
    QPushButton *cmd = nullptr; // takes the focus, so that neither answer is preselected
    QFrame *Frame1 = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;

public slots:
    void cmdmale_Click();
    void cmdfemale_Click();

private:
    void SaveAndClose();

    bool m_answered = false; // the window closes after an answer (else the program is ending)
};
