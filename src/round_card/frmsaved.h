// The "Round Saved" notice: laid over the round list of the round window after an edited round was saved,
// it keeps the round window disabled while it shows and goes on its own after two seconds, on any key, or
// when the mouse moves over its grey margin.
#pragma once

#include "platform/form.h"

class QLabel;
class QTimer;

class frmsaved : public Form {
    Q_OBJECT
public:
    frmsaved();

    QLabel *pmlsave = nullptr;
    QTimer *Timer1 = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;

public slots:
    void Timer1_Timer();
    void Form_KeyDown();
    void Form_MouseMove();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Stops the timer, gives the round window back its input and unloads the notice.
    void CloseNotice();
    bool m_closing = false;
};
