#include "handicap_views/frmsex2.h"

#include "handicap/handicap_display.h"
#include "handicap/handicap_procedures.h"
#include "handicap_views/h9orig.h"
#include "handicap_views/owner_questions.h"
#include "model/app_state.h"
#include "model/record_files.h"
#include "platform/enter_as_tab.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/golfer_switch.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kWidthTwips = 4500;
constexpr int kHeightTwips = 2010;
constexpr int kPromptMarginTwips = 120;

} // namespace

frmsex2::frmsex2()
{
    SetBorderStyle(BorderStyle::FixedDialog, false);
    SetClientSizeTwips(this, kWidthTwips, kHeightTwips);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    pnluser = MakeTwipsLabel(this, QString(), 0, 150, kWidthTwips, 300);
    pnluser->setAlignment(Qt::AlignCenter);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    SetTwipsGeometry(Frame1, 600, 600, 3300, 1110);

    cmdmale = MakeTwipsButton(Frame1, QStringLiteral("&Male?"), 240, 300, 1320, 495);
    cmdfemale = MakeTwipsButton(Frame1, QStringLiteral("&Female?"), 1740, 300, 1320, 495);
    cmd = MakeTwipsButton(this, QString(), 60, kHeightTwips - 255, 195, 195);

    // Enter on an answer button moves on like Tab instead of answering.
    EnterActsAsTab({cmdmale, cmdfemale});
    connect(cmdmale, &QPushButton::clicked, this, &frmsex2::cmdmale_Click);
    connect(cmdfemale, &QPushButton::clicked, this, &frmsex2::cmdfemale_Click);
}

void frmsex2::Form_Load()
{
    Forms::EnableMain(false);
    const QString prompt = OwnerSexPrompt(gOwnerName);
    pnluser->setText(prompt);
    // Widened for a long name: by the characters of the prompt, and at least to the prompt's width in the
    // window's bold font, so that the whole name is shown.
    const int textWidth = PixelsToTwips(pnluser->fontMetrics().horizontalAdvance(prompt)) + 2 * kPromptMarginTwips;
    const int width = std::max(OwnerSexWindowWidthTwips(PixelsToTwips(this->width()), prompt), textWidth);
    if (width != PixelsToTwips(this->width())) {
        SetClientSizeTwips(this, width, kHeightTwips);
        SetTwipsGeometry(pnluser, 0, 150, width, 300);
        Frame1->move((this->width() - Frame1->width()) / 2, Frame1->y());
    }
}

void frmsex2::Form_Activate()
{
    cmd->setFocus();
}

void frmsex2::cmdfemale_Click()
{
    ApplyOwnerSexAnswer(3);
    SaveAndClose();
}

void frmsex2::cmdmale_Click()
{
    const SexAnswer answer = ApplyOwnerSexAnswer(2);
    if (answer.indexCapped) {
        ShowIndexLabelText(answer.indexText);
        RecomputeIndexForHolesMode();
    }
    SaveAndClose();
}

void frmsex2::SaveAndClose()
{
    m_answered = true;
    if (const FileResult saved = SaveSettings(); !saved)
        MsgBox(WriteFailureMessage(saved), MsgStyle::OkOnly | MsgStyle::Exclamation, QString());
    Unload();
}

void frmsex2::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The question must be answered: the window is not closed from its frame.
    if (unloadMode == UnloadMode::FromTitleBar)
        cancel = 1;
}

void frmsex2::Form_Unload(int &)
{
    // The holes question follows the answer; when the program ends with the question open, nothing follows.
    if (m_answered)
        Forms::Show<h9orig>();
}
