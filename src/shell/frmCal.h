// The calendar date picker: one month of day panels, a scroll bar that moves month by month, "Today"
// and "Cancel". The caller sets gFormMode (the filter dialog also gCalendarTarget) and shows it; a click
// on a day stores the date in gCalendarDate and writes it into the caller's controls.
#pragma once

#include "platform/form.h"
#include "shell/calendar_logic.h"

#include <QLabel>

#include <array>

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

class frmCal : public Form {
    Q_OBJECT
public:
    frmCal();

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
    void PickInRoundWindowModes(double picked);

    calendar::MonthLayout m_layout;
    std::array<bool, calendar::kDayPanelCount> m_roundMarks{};
    int m_todayPanel = -1;
    bool m_picking = false;
};
