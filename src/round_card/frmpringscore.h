// The score card printing window: a paper score card to be filled in by hand, blank or with one course's
// hole handicaps, yards and par already on it, and a date picked on the calendar. The window shows the card
// in a narrow portrait layout (holes as rows) and prints it from what it shows. While it is open the main
// window is disabled.
#pragma once

#include "platform/form.h"
#include "platform/print_dialog.h"
#include "round_card/card_model.h"

#include <array>

class ComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class frmpringscore : public Form {
    Q_OBJECT
public:
    frmpringscore();

    // ---- Controls ----
    ComboBox *CBOCNAME = nullptr;    // "Blank Score Card", then the courses in course order
    QLabel *Label2 = nullptr;        // the box around the date
    QLabel *Label3 = nullptr;        // the date
    QPushButton *Command3 = nullptr; // opens the calendar
    QWidget *Shape1 = nullptr;       // the card's background with its lines
    std::array<QLabel *, round_card::kGridItems> hole{}, hcp{}, yrd{}, par{}, srp{};
    QLabel *Label4 = nullptr;                                     // "Score"
    QLabel *Label1 = nullptr;                                     // "Putts"
    std::array<QLineEdit *, round_card::kGridItems> st{}, putt{}; // items 1-21
    QPushButton *Command1 = nullptr;                              // "&Print"
    QPushButton *Command2 = nullptr;                              // "&Close"
    // Hidden: the chosen course's name, rating, fee and SLOPE as shown, and the frame with the columns of
    // the marks, the penalties and the notes.
    QLineEdit *txtCNAME = nullptr, *txtRating = nullptr, *txtfee = nullptr, *txtslope = nullptr;
    QFrame *f1 = nullptr;
    std::array<QLabel *, round_card::kGridItems> gr{}, fh{}, sand{}, save{}, note{}, hole2{}, pen{};
    PrintDialog dialprint;

    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void TitleBarClose() override;

public slots:
    void CBOCNAME_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    // Puts the chosen course, or the blank card, on the screen.
    void ShowScoreCardCourse();
    // A day picked in the calendar opened from this window.
    void DatePicked(int mode, double oleDate, int target);
};
