#pragma once
// The About window: the product picture, a short notice and a Close button.
#include "platform/form.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class Orvo : public Form {
    Q_OBJECT
public:
    Orvo();

    QLabel *Image1 = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;
    QPushButton *Command1 = nullptr;

    // The notice text of the window.
    static QString NoticeText();

    void Form_Load() override;
    // Closing by the title bar is the Close button, so the main window is always enabled again.
    void TitleBarClose() override;

public slots:
    void Command1_Click();
};
