/*
 * Asks whether the owner plays 9 or 18 holes and records the answer. Both answer buttons lead to
 * Answer, which applies the choice, passes the mode on to the application, saves the settings and
 * unloads the window. Closing from the title bar is refused, and the main window stays disabled
 * until the unload.
 */
#include "handicap_views/h9orig.h"

#include "handicap_views/frmsex2.h"
#include "handicap_views/owner_questions.h"
#include "model/record_files.h"
#include "platform/enter_as_tab.h"
#include "platform/msgbox.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"
#include "session/app_events.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWidthTwips = 5400;
constexpr int kHeightTwips = 2400;

} // namespace

// Static, so the wording can be had without creating the window.
QString h9orig::QuestionText()
{
    return QStringLiteral("Please Choose whether this golfer will be playing 9 or 18-hole rounds.  If the golfer plays "
                          "both, choose \"18-Hole Golfer\" now and enter the golfers name again as a \"9-Hole Golfer\" "
                          "from the main menu.");
}

h9orig::h9orig()
{
    SetBorderStyle(BorderStyle::FixedDialog, false);
    SetClientSizeTwips(this, kWidthTwips, kHeightTwips);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Panel3D1 = MakeTwipsLabel(this, QuestionText(), 180, 150, kWidthTwips - 360, 1200);
    Panel3D1->setFont(ScreenFont(QStringLiteral("Arial"), 9.75));
    Panel3D1->setWordWrap(true);
    Panel3D1->setFrameShape(QFrame::Panel);
    Panel3D1->setFrameShadow(QFrame::Sunken);
    Panel3D1->setMargin(4);

    cmd18 = MakeTwipsButton(this, QStringLiteral("&18-Hole Golfer?"), 600, 1575, 1950, 495);
    cmd9 = MakeTwipsButton(this, QStringLiteral("&9-Hole Golfer?"), 2850, 1575, 1950, 495);
    cmd = MakeTwipsButton(this, QString(), 60, kHeightTwips - 255, 195, 195);

    // Enter on an answer button moves on like Tab instead of answering.
    EnterActsAsTab({cmd18, cmd9});
    connect(cmd18, &QPushButton::clicked, this, &h9orig::cmd18_Click);
    connect(cmd9, &QPushButton::clicked, this, &h9orig::cmd9_Click);
}

void h9orig::Form_Load()
{
    // The main window waits for the answer (after the sex question it is disabled already; asked alone at
    // a start, the question disables it itself).
    Forms::EnableMain(false);
}

void h9orig::Form_Activate()
{
    // The blank button has no click handler here, so a stray press of the space bar does not pick
    // an answer.
    cmd->setFocus();
}

void h9orig::cmd18_Click()
{
    Answer(18);
}

void h9orig::cmd9_Click()
{
    Answer(9);
}

void h9orig::Answer(int16_t holes)
{
    ApplyOwnerHolesAnswer(holes);
    // Reads gHolesMode rather than the parameter, so the answer has to be applied first.
    AppEvents::instance().setHolesMode(gHolesMode);
    // A failed save is reported but does not hold the window open; the answer stays applied in
    // memory.
    if (const FileResult saved = SaveSettings(); !saved)
        MsgBox(WriteFailureMessage(saved), MsgStyle::OkOnly | MsgStyle::Exclamation, QString());
    Unload();
}

void h9orig::Form_QueryUnload(int &cancel, int unloadMode)
{
    // Other unloads pass, including the one Answer makes itself.
    if (unloadMode == UnloadMode::FromTitleBar)
        cancel = 1;
}

void h9orig::Form_Unload(int &)
{
    // Also ends the disabling begun by frmsex2, which opens this window without enabling the main
    // one.
    Forms::EnableMain(true);
}
