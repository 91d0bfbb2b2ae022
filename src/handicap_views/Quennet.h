#pragma once
// The enable-handicap form: the golfer gives his address, country, club, the index his club issued and its
// I.D.; OK checks them and switches the handicap features on for him (the index and the flag are stored, the
// rest is only checked), then the notice on the Tracking Handicap Index follows.
#include "platform/form.h"

#include <array>

class ComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Quennet : public Form {
    Q_OBJECT
public:
    Quennet();

    QLabel *Label5 = nullptr; // "Please fill in the following information."
    QLabel *Label1 = nullptr; // the golfer's name
    QLabel *Label4 = nullptr; // the golfer's sex
    // The text boxes: 5 address, 0 city, 1 state, 2 zip code, 4 club or association, 6 handicap index, 7 I.D.
    // (there is no box 3).
    std::array<QLineEdit *, 8> t1{};
    ComboBox *c1 = nullptr; // country
    QPushButton *cmdok = nullptr;
    QPushButton *cmdcancel = nullptr;  // Exit
    QPushButton *Command3D1 = nullptr; // Help
    std::array<QLabel *, 10> l1{};     // the field labels and the I.D. note
    std::array<QLabel *, 5> Label2{};  // the notice paragraphs
    std::array<QLabel *, 5> Image1{};  // the pictures beside them
    std::array<QLabel *, 4> Label3{};  // decoration

    void Form_Load() override;
    void Form_Paint() override;
    void TitleBarClose() override;

public slots:
    void cmdok_Click();
    void cmdcancel_Click();
    void Command3D1_Click();
    // Enter moves along address, city, state, club, index and I.D.
    void t1_KeyPress(int index, int &keyAscii);
};
