#pragma once
// The notice shown once the handicap features are switched on ("ATTENTION!!"): the Tracking Handicap Index
// only monitors the index a golf club issues. Up to 1 January 1998 it has a second page on the changes of the
// Equitable Stroke Control rules. It informs and stores nothing; closing it offers the tips when they are on.
#include "platform/form.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

class Notice : public Form {
    Q_OBJECT
public:
    Notice();

    QPushButton *Command3d1 = nullptr; // "&Ok"
    std::array<QLabel *, 5> Label2{};  // the paragraphs
    QLabel *Label4 = nullptr;          // the note of the second page, hidden until then
    QLabel *Label1 = nullptr;          // hidden
    std::array<QLabel *, 5> Image1{};  // the pictures beside the paragraphs, elements 1 to 4
    std::array<QLabel *, 4> Label3{};  // decoration
    QTimer *Timer1 = nullptr;

    int16_t NoticePageState() const { return m_pageState; }

    // Shows the notice for the enabling form, which has set gNoticeFromEnable = 1: its timer stays off.
    void ShowFromEnable();

    void Form_Load() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

public slots:
    void Command3D1_Click();
    void Timer1_Timer();

private:
    void ArrangeForEarlyUsers();
    void ShowSecondPage();
    void CloseNotice();

    int16_t m_pageState = 0;
};
