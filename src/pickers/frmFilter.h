// The round filter dialog "Filter": the date range (From and To by the calendar, a year, or a month of it),
// one course or all courses, and tournament rounds only, with the number of rounds the choice selects.
// Seven windows open it from their Filter button (see analysis_window.h); Apply hands the From, To and
// course texts to the window that opened it (gFilterCaller), Cancel leaves that window as it was.
//
// There is one dialog for the whole run: loaded hidden the first time a window reads its texts, only hidden
// by Apply and Cancel, so the filter last set in it, applied or not, is where the next window starts. It
// loads again, with the golfer's whole history and all courses, when another golfer's data is loaded and
// when a round is saved as a new round or deleted.
#pragma once

#include "pickers/round_filter.h"
#include "platform/form.h"

#include <QLabel>

#include <array>

class ComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// A label that reports a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent) : QLabel(parent) {}
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class frmFilter : public Form {
    Q_OBJECT
public:
    frmFilter();

    QGroupBox *Frame1 = nullptr;
    QPushButton *Command3d2 = nullptr; // From
    ClickLabel *pnlfrom = nullptr;
    QPushButton *Command3d3 = nullptr; // To
    ClickLabel *pnlto = nullptr;
    QPushButton *cmdyear = nullptr;
    QLabel *pnlyearview = nullptr;
    QLabel *Pnlenter = nullptr;
    QLineEdit *txtyear = nullptr;
    std::array<QPushButton *, 12> Command1{}; // the months, January to December
    QGroupBox *Frame2 = nullptr;
    ComboBox *Combo1 = nullptr;
    QPushButton *Command3d1 = nullptr; // All Courses
    QLineEdit *pnlall = nullptr;
    QPushButton *cmdtournamen = nullptr;
    QPushButton *cmdAllrounds = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *pnltotround = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *Command2 = nullptr;   // Cancel
    QPushButton *Command3D4 = nullptr; // Help

    // What the windows read: From, To, the course text and the count.
    QString FromText() const;
    QString ToText() const;
    QString CourseText() const;
    QString CountText() const;

    void Form_Load() override;
    void Form_Activate() override;
    void TitleBarClose() override;

public slots:
    void Command3d2_Click();
    void Command3d3_Click();
    void pnlFrom_Click();
    void pnlTo_Click();
    void cmdyear_Click();
    void Txtyear_KeyPress(int &KeyAscii);
    void txtyear_LostFocus();
    void Command1_Click(int index);
    void Combo1_Click();
    void Command3d1_Click();
    void cmdtournamen_Click();
    void cmdAllrounds_Click();
    void cmdApply_Click();
    void Command2_Click();
    void Command3D4_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The dialog's state before a step (the shared flags read in) and after it (shown, flags written back).
    void ReadShared();
    void WriteShared();
    void ShowState(bool refillCourses);
    // cmdtournamen bold while only tournament rounds count.
    void ShowTournamentState();
    void HideYearPrompt();
    void ApplyTypedYear();
    void RecountAndCheck();
    void FocusApply();
    void OpenCalendar(int target);
    // A day picked in the calendar that this dialog opened.
    void DatePicked(int mode, double oleDate, int target);
    // The golfer's rounds changed: the dialog starts afresh.
    static void Reload();

    round_filter::DialogState m_state;
    bool m_applyingYear = false;
};
