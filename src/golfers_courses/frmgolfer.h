// The golfers window: the owner and up to eight further golfers as a column of option buttons, each
// with a label of his sex and holes type. In add mode (gFormMode 5555) a name box adds one golfer,
// whose sex and holes type the two small dialogs frmsex and h9or18 then ask; in select mode (4555) a
// golfer is made the golfer in use (Apply) or deleted with his files (Delete).
#pragma once

#include "platform/form.h"

#include <QRadioButton>
#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

class frmgolfer : public Form {
    Q_OBJECT
public:
    frmgolfer();

    QLabel *pnl5 = nullptr;
    QLabel *Panel3D1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QVector<QRadioButton *> optbutton; // element 0 the owner, element i golfer i
    QVector<QLabel *> pnlsex;
    QPushButton *Command3D3 = nullptr;
    QPushButton *cmdapply = nullptr;
    QPushButton *Command3D2 = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_Unload(int &cancel) override;
    void TitleBarClose() override;

    // Moves the owner's option (top in twips); the options added later follow it.
    void MoveOwnerOption(int top);

    // The answers about the golfer just added, on his label: his sex letter ("M", "F"), the name box then
    // emptied; then his holes type after it ("M18").
    void ShowNewGolferSex(const QString &letter);
    void ShowNewGolferHoles(int holes);

public slots:
    void optbutton_Click(int index);
    void optbutton_DblClick(int index);
    void cmdapply_click();
    void Command3D3_Click();
    void Command3d2_Click();
    void Text1_KeyPress(int &KeyAscii);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *MakeOption(int index, int top, const QString &caption, bool enabled);
    QLabel *MakeSexLabel(int index, int top, const QString &text);
    void SelectOption(int index);
    void RebuildGolferOptions();
    void AddGolfer();

    QString m_selectedCaption;
    QVector<int> m_optionTops; // tops of the options in twips
};

// The add-golfer steps of the main window's menus after their checks: add mode, the window loaded,
// the name box shown and the owner's option moved below it. The caller then makes it visible.
frmgolfer &PrepareGolfersWindowToAdd();
// Select / Delete a Golfer: select mode, the window loaded with Delete and Apply shown. The caller
// then makes it visible.
frmgolfer &PrepareGolfersWindowToSelect();
