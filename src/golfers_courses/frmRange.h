// The driving-range log of the current golfer: entry of a visit (date from the calendar, balls hit with
// the driver and with irons, cost), the list of all visits with their sums, and delete.
#pragma once

#include "golfers_courses/range_logic.h"
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmRange : public Form {
    Q_OBJECT
public:
    frmRange();

    // The main window's Add > Range and View > Range: the window in the range mode, the main window disabled
    // until it closes, the focus on the calendar button that dates the next visit.
    static void Open();

    QLabel *Label1 = nullptr;
    QLabel *pnlDate = nullptr;
    QPushButton *Command3D5 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtDrives = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtIrons = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtTotal = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *txtcost = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *cmdcancel = nullptr;
    QPushButton *cmdsave = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QListWidget *lstRange = nullptr;
    QPushButton *cmdDelete = nullptr;
    QLabel *pnldrives = nullptr;
    QLabel *pnlirons = nullptr;
    QLabel *pnltotal = nullptr;
    QLabel *pnlcost = nullptr;
    QPushButton *Command3D4 = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

    // The date of the next visit, shown in pnlDate ("mmm. dd, yyyy"); the calendar sets it on a pick.
    void SetVisitDate(double date);
    double VisitDate() const { return m_visitDate; }

public slots:
    void Command3D5_Click();
    void txtDrives_KeyPress(int &KeyAscii);
    void txtIrons_KeyPress(int &KeyAscii);
    void txtcost_KeyPress(int &KeyAscii);
    void txtDrives_KeyUp();
    void txtIrons_KeyUp();
    void txtcost_KeyUp();
    void txtDrives_Change();
    void txtIrons_Change();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdcancel_Click();
    void Command3D4_Click();

private:
    // A day picked in the calendar that this window opened.
    void DatePicked(int mode, double oleDate, int target);
    void RefreshRangeList();
    void KeyPressIn(range::RangeBox box, int &KeyAscii);
    void KeyUpIn(range::RangeBox box);
    // Empties the box, with the limit message, as the check says.
    void ApplyCheck(range::RangeBox box, const range::KeyUpOutcome &outcome);
    QLineEdit *BoxEdit(range::RangeBox box) const;

    range::RangeEntryRules m_rules; // holds mBadKey, the flag the three boxes share
    double m_visitDate = 0;
};
