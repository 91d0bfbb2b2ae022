// The holes-in-one window: every hole the golfer played in one stroke, over all of his rounds. A double-click
// on a line opens that round in the round window. The main window is disabled while it is open.
#pragma once

#include "platform/form.h"

#include <cstdint>
#include <vector>

class ListBox;
class QLabel;
class QPushButton;

class frmone : public Form {
    Q_OBJECT
public:
    frmone();

    QLabel *Label1 = nullptr;       // the column heading
    ListBox *List1 = nullptr;       // one line per hole in one
    QPushButton *CMDEXIT = nullptr; // "&Close"

    // The id of the round each line of List1 shows, by line.
    std::vector<int16_t> HoleInOneRoundIds;

    void Form_Load() override;
    void TitleBarClose() override;

public slots:
    void List1_DblClick();
    void CMDEXIT_Click();
};
