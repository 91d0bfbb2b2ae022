// The calendar date picker: one month of day panels, a scroll bar that moves month by month, "Today"
// and "Cancel". The caller sets gFormMode (the filter dialog also gCalendarTarget) and shows it; a click
// on a day stores the date in gCalendarDate and tells the change notifier (datePicked), so that the
// window that opened the calendar in that mode takes the date into its controls.
#pragma once

#include "pickers/calendar_logic.h"
#include "platform/form.h"

#include <QLabel>

#include <array>
#include <cstdint>
#include <optional>

class QFrame;
class QPushButton;
class QScrollBar;

// A day panel: a label that reports a click while it is enabled.
class CalendarDayPanel : public QLabel {
    Q_OBJECT
public:
    explicit CalendarDayPanel(QWidget *parent) : QLabel(parent) {}
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A day picked for the round window (modes 11 and 12): the index in force on that day goes into
// gHandicapIndex, that of the first round dated on or after it, or the current index computed anew when
// the day is after every round.
void SetIndexInForceOnDay(double picked);
// What the round window shows for the picked day, with the index in force and its SLOPE text: the date
// label, the course handicap, and which labels are greyed for want of an index (-1 none; 0 the course
// handicap and net score; 1 the adjusted gross score too, with the handicap features off).
struct RoundCardPick {
    QString dateText;
    QString courseHandicap;
    int grey = -1;
};
RoundCardPick RoundCardForPickedDay(double picked, const QString &slopeText);

// Whether the round filter dialog is open and visible (its help topic then wins in the calendar).
bool FilterDialogVisible();

class frmCal : public Form {
    Q_OBJECT
public:
    frmCal();

    // Shows the calendar for a day picked in `mode` by a window whose own mode code is not that one:
    // gFormMode holds `mode` while the calendar is open and is put back as it was when the calendar
    // closes, with a day picked, by Cancel or when another window is taken (unless something else set
    // gFormMode meanwhile).
    static void ShowInMode(int mode);

    QFrame *Frame1 = nullptr;
    QLabel *panel3d2 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<CalendarDayPanel *, calendar::kDayPanelCount> pnlday{};
    QScrollBar *hscrDate = nullptr;
    QPushButton *cmdtoday = nullptr;
    QPushButton *Command3d1 = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(int &cancel) override;

    // Shows the calendar on the month of date (a date value): the date of the window that asks, so that a
    // day picked for another window does not decide where it opens. Shown without it, the calendar opens
    // on gCalendarDate.
    void ShowOnDate(double date);

    // The month shown and its layout (read by tests).
    const calendar::MonthLayout &Layout() const { return m_layout; }

public slots:
    void hscrDate_Change();
    void cmdtoday_Click();
    void pnlDay_Click(int index);
    void Command3D1_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OpenOnCalendarDate();
    void LayOutMonth(const calendar::YearMonth &shown);
    void PaintPanels();

    calendar::MonthLayout m_layout;
    std::array<bool, calendar::kDayPanelCount> m_roundMarks{};
    int m_todayPanel = -1;
    bool m_picking = false;
    // The mode code ShowInMode replaced, and the one it set.
    std::optional<int16_t> m_modeBeforePick;
    int16_t m_pickMode = 0;
    std::optional<double> m_openingDate; // for the next showing, from ShowOnDate
};
