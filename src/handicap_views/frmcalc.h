#pragma once
// The handicap calculator: the course handicap of the current Tracking Handicap Index on a course whose SLOPE
// the user types and enters.
#include "handicap_views/handicap_calculator.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmcalc : public Form {
    Q_OBJECT
public:
    frmcalc();

    QLineEdit *txt1 = nullptr; // the SLOPE
    QLabel *pnl1 = nullptr;    // the course handicap
    QLabel *Label3 = nullptr;  // "Enter the SLOPE of the Course and press Enter"
    QLabel *Label2 = nullptr;  // "Course SLOPE"
    QLabel *Label1 = nullptr;  // "Course Handicap"
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command3D2 = nullptr; // help
    QPushButton *cmdcancel = nullptr;  // "&Close"

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

public slots:
    void txt1_KeyPress(int &keyAscii);
    void txt1_KeyUp();
    void Command3D2_Click();
    void cmdcancel_Click();

private:
    bool m_clearTextPending = false; // the key just pressed is refused: the box is emptied at its release
};
