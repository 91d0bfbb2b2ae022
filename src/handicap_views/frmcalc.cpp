/*
 * Shows the course handicap for a typed SLOPE, leaving the key rules to the functions on
 * CalculatorBox. Each key event copies the two boxes and the pending flag into such a struct, lets
 * the rule function change it and copies the outcome back. The flag has to outlive the press,
 * because a refused key sets it there and the release empties the box. The main window is disabled
 * at load and enabled again at unload.
 */
#include "handicap_views/frmcalc.h"

#include "handicap_views/view_controls.h"
#include "model/app_state.h"
#include "platform/help.h"
#include "platform/key_adapter.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/view_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace handicap_views;

frmcalc::frmcalc()
{
    SetCaption(QStringLiteral("HANDICAP CALCULATOR"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 4440, 2520);
    HelpContextID = 530;

    Label3 = MakeLabel(this, QStringLiteral("Enter the SLOPE of the Course and press Enter"), 120, 150, 4200, 255, 8.25,
                       true);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = MakeLabel(this, QString(), 120, 480, 4200, 30);
    Label4->setFrameShape(QFrame::HLine);
    Label4->setFrameShadow(QFrame::Sunken);
    Label2 = MakeLabel(this, QStringLiteral("Course SLOPE"), 480, 720, 1680, 285);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt1 = MakeTextBox(this, 2340, 720, 975, 285);
    SetMaxLength(txt1, kCalculatorSlopeLength);
    Label1 = MakeLabel(this, QStringLiteral("Course Handicap"), 480, 1140, 1680, 285);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnl1 = MakePanel(this, 2340, 1140, 975, 285);
    Label5 = MakeLabel(this, QString(), 120, 1590, 4200, 30);
    Label5->setFrameShape(QFrame::HLine);
    Label5->setFrameShadow(QFrame::Sunken);
    cmdcancel = MakeButton(this, QStringLiteral("&Close"), 1612, 1860, 1215, 420);
    Command3D2 = MakeButton(this, QString(), 3780, 1890, 360, 360);
    Command3D2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Command3D2->setToolTip(QStringLiteral("Help"));
    SetTabChain({txt1, cmdcancel, Command3D2});

    // The press handler gets the key by reference, so it can change the character the box is about
    // to take.
    AttachKeyEvents(txt1, {nullptr, [this](int &k) { txt1_KeyPress(k); }, [this](int, int) { txt1_KeyUp(); }});
    connect(cmdcancel, &QPushButton::clicked, this, &frmcalc::cmdcancel_Click);
    connect(Command3D2, &QPushButton::clicked, this, &frmcalc::Command3D2_Click);
}

void frmcalc::Form_Load()
{
    setWindowState(Qt::WindowNoState);
    Forms::EnableMain(false);
    pnl1->clear();
    txt1->clear();
}

void frmcalc::Form_Activate()
{
    // Repeats the disabling done at load, in case the main window was enabled while another window
    // was active.
    Forms::EnableMain(false);
}

void frmcalc::txt1_KeyPress(int &keyAscii)
{
    CalculatorBox box{txt1->text(), pnl1->text(), m_clearTextPending};
    keyAscii = CalculatorKeyPress(box, keyAscii, gHandicapIndex);
    m_clearTextPending = box.clearTextPending;
    // Written back only when changed: setText moves the cursor to the end and drops the undo
    // history, which would disturb ordinary typing in the middle of the text.
    if (box.text != txt1->text())
        txt1->setText(box.text);
    pnl1->setText(box.result);
}

void frmcalc::txt1_KeyUp()
{
    // Set again before the text is read; QLineEdit cuts a longer text down to the limit.
    txt1->setMaxLength(kCalculatorSlopeLength);
    CalculatorBox box{txt1->text(), pnl1->text(), m_clearTextPending};
    CalculatorKeyUp(box);
    m_clearTextPending = box.clearTextPending;
    if (box.text != txt1->text())
        txt1->setText(box.text);
}

void frmcalc::Command3D2_Click()
{
    PressHelpKey();
}

void frmcalc::cmdcancel_Click()
{
    Unload();
}

void frmcalc::TitleBarClose()
{
    // Goes through the Close button's handler, so both ways of closing stay the same.
    cmdcancel_Click();
}

void frmcalc::Form_Unload(int &)
{
    Forms::EnableMain(true);
}
