/*
 * Fills List1 from the shared rounds array and turns a double-clicked line back into its round.
 * Loading disables the main window and stores one round id for each line added; a double click
 * uses the line's index to fetch that id, sets the shared round state and asks for the round
 * window. Closing with the button or the title bar enables the main window again, while opening a
 * round does not.
 */
#include "round_list/frmone.h"

#include "model/app_state.h"
#include "platform/list_box.h"
#include "platform/screen_font.h"
#include "platform/twips.h"
#include "round_list/holes_in_one.h"
#include "session/app_events.h"

#include <QLabel>
#include <QPushButton>

frmone::frmone()
{
    SetCaption(QStringLiteral("Holes in One"));
    SetBorderStyle(BorderStyle::FixedSingle);
    SetClientSizeTwips(this, 6000, 3960);
    setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Label1 = new QLabel(QStringLiteral("   Rnd#     Course                                                     Date"
                                       "                     Hole"),
                        this);
    SetTwipsGeometry(Label1, 120, 120, 5760, 255);
    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(ScreenFont(QStringLiteral("Courier New"), 8.25));
    SetTwipsGeometry(List1, 120, 420, 5760, 2730);
    CMDEXIT = new QPushButton(QStringLiteral("&Close"), this);
    SetTwipsGeometry(CMDEXIT, 2378, 3330, 1245, 465);

    setTabOrder(List1, CMDEXIT);
    connect(List1, &ListBox::DblClick, this, &frmone::List1_DblClick);
    connect(CMDEXIT, &QPushButton::clicked, this, &frmone::CMDEXIT_Click);
}

void frmone::Form_Load()
{
    Forms::EnableMain(false);
    List1->SetRedraw(false);
    for (const HoleInOneLine &line : HoleInOneLines(gRounds, gRoundCount)) {
        List1->AddItem(line.text);
        // Pushed in step with AddItem, so a ListIndex of List1 is also the index of its round id.
        // A round with two holes in one has its id here twice.
        HoleInOneRoundIds.push_back(line.roundId);
    }
    List1->SetRedraw(true);
}

void frmone::List1_DblClick()
{
    // Without a selected line there is no round to open.
    const int line = List1->ListIndex();
    if (line < 0 || line >= static_cast<int>(HoleInOneRoundIds.size()))
        return;
    // The number printed on the line is not read back: the stored id is searched for again to get
    // the round's current position.
    gCurrentRound = static_cast<int16_t>(RoundPositionOfId(gRounds, gRoundCount, HoleInOneRoundIds[line]));
    gFormMode = kModeStoredRound;
    // The three shared values are set before the signal goes out, so a directly connected handler
    // already finds them.
    gDataChanged = 0;
    emit AppEvents::instance().roundWindowRequested();
    // The main window stays disabled: the round window enables it when it closes.
    Unload();
}

void frmone::CMDEXIT_Click()
{
    Forms::EnableMain(true);
    Unload();
}

void frmone::TitleBarClose()
{
    CMDEXIT_Click();
}
