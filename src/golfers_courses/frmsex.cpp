#include "golfers_courses/frmsex.h"

#include "golfers_courses/frmgolfer.h"
#include "golfers_courses/h9or18.h"
#include "model/app_state.h"
#include "platform/enter_as_tab.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "platform/view_controls.h"

#include <QPushButton>

frmsex::frmsex()
{
    SetBorderStyle(BorderStyle::FixedDialog, false);
    SetCaption(QString());
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetClientSizeTwips(this, 3510, 780);
    cmdfemale = MakeTwipsButton(this, QStringLiteral("&Female?"), 240, 180, 1365, 435);
    cmdmale = MakeTwipsButton(this, QStringLiteral("&Male?"), 1905, 180, 1365, 435);
    cmd = MakeTwipsButton(this, QString(), 30, 30, 105, 105);
    cmd->setFlat(true);
    // An Enter typed on an answer button becomes a Tab, so that it does not answer.
    EnterActsAsTab({cmdfemale, cmdmale});
    connect(cmdmale, &QPushButton::clicked, this, [this] { cmdmale_Click(); });
    connect(cmdfemale, &QPushButton::clicked, this, [this] { cmdfemale_Click(); });
}

void frmsex::Form_Load()
{
    if (frmgolfer *golfers = Forms::IfLoaded<frmgolfer>())
        golfers->setEnabled(false);
    CenterOnScreen();
}

void frmsex::Form_Activate()
{
    cmd->setFocus();
}

void frmsex::cmdmale_Click()
{
    Answer(2, QStringLiteral("M"));
}

void frmsex::cmdfemale_Click()
{
    Answer(3, QStringLiteral("F"));
}

void frmsex::Answer(int sexCode, const QString &letter)
{
    if (gGolferCount < 1)
        return;
    gGolfers[gGolferCount].SexCode = TaggedValue::Integer(static_cast<int16_t>(sexCode));
    if (frmgolfer *golfers = Forms::IfLoaded<frmgolfer>())
        golfers->ShowNewGolferSex(letter);
    m_answered = true;
    Unload();
}

void frmsex::Form_Unload(int &cancel)
{
    (void)cancel;
    if (!m_answered)
        return; // closed without an answer (the program ends): the add goes no further
    // With five golfers the golfers window closes here already; the holes question still follows.
    if (gGolferCount == 5)
        Forms::Unload<frmgolfer>();
    Forms::Show<h9or18>();
}
