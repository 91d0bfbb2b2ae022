#pragma once

#include "platform/form.h"

class QPushButton;

// The small dialog that asks whether a new golfer plays 9- or 18-hole rounds.
class h9or18 : public Form {
    Q_OBJECT
public:
    h9or18();
    QPushButton *cmd9 = nullptr;
    QPushButton *cmd18 = nullptr;
    QPushButton *cmd = nullptr;

    void Form_Load() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override {}

public slots:
    void cmd18_Click();
    void cmd9_Click();

private:
    void Answer(int holes);
    bool m_answered = false;
};
