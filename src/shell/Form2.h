#pragma once
// The splash window: the product picture for four seconds while the program starts. It ends a second
// running copy of the program before anything is shown.
#include "platform/form.h"

class QLabel;
class QTimer;

class Form2 : public Form {
    Q_OBJECT
public:
    Form2();

    QLabel *Image1 = nullptr;
    QTimer *Timer1 = nullptr;

    // False when another copy of the program already runs: this copy is to end without a word.
    bool FirstCopy() const { return m_firstCopy; }

    void Form_Load() override;
    void Form_Unload(int &cancel) override;

public slots:
    void Timer1_Timer();

private:
    bool m_firstCopy = true;
};

// Gives up the guard against a second copy that the splash took (the end of the program, and tests).
void ReleaseProgramLock();
