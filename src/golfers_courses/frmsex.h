/*
 * Writes the answer into the last golfer of the list and unloads; the unload opens the holes
 * question only when m_answered shows that an answer button caused it.
 */
#pragma once

#include "platform/form.h"

class QPushButton;

// The small dialog that asks a new golfer's sex.
class frmsex : public Form {
    Q_OBJECT
public:
    frmsex();
    QPushButton *cmdfemale = nullptr;
    QPushButton *cmdmale = nullptr;
    QPushButton *cmd = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override {}

public slots:
    void cmdmale_Click();
    void cmdfemale_Click();

private:
    void Answer(int sexCode, const QString &letter);
    bool m_answered = false;
};
