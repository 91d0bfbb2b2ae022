#pragma once
// The owner's second first-start question: does he play 9- or 18-hole rounds.
#include "platform/form.h"

class QLabel;
class QPushButton;

class h9orig : public Form {
    Q_OBJECT
public:
    h9orig();

    QLabel *Panel3D1 = nullptr;
    QPushButton *cmd18 = nullptr;
    QPushButton *cmd9 = nullptr;
    QPushButton *cmd = nullptr; // focus holder

    static QString QuestionText();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;

public slots:
    void cmd18_Click();
    void cmd9_Click();

private:
    void Answer(int16_t holes);
};
