// The round window's list of rounds, Back and Next, showing a round, and the rounds list window it opens.
#include "round_card/frmRound.h"

#include "model/app_state.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "round_card/card_show.h"
#include "round_card/frmRound_parts.h"
#include "round_list/frmRList.h"
#include "session/app_events.h"

#include <QTimer>

#include <algorithm>

using namespace round_card;
using namespace frm_round_parts;

void frmRound::FillRoundList()
{
    // Entry k of the list is round k + 1. Its line is made when it is shown; the list is filled again
    // whenever the rounds change under it.
    rndlst->SetRedraw(false);
    rndlst->SetLines(std::min<int>(gRoundCount, gRounds.UBound()), [](int row) {
        return row < gRoundCount && row + 1 <= gRounds.UBound() ? RoundListLine(gRounds[row + 1]) : QString();
    });
    rndlst->SetRedraw(true);
}

void frmRound::ShowRound(int index)
{
    // A day picked for the round shown before does not date the round shown now.
    if (gFormMode != kModeAddRound)
        m_pick.reset();
    ReadCard();
    ShowRoundFromState(m_card, index, rndlst->ListIndex(), AppEvents::instance().golferName());
    WriteCard();
    m_keys.ReadCard(m_card);
    m_keys.CardRewritten();
}

QPoint frmRound::RoundListPlace() const
{
    return rndlst->pos();
}

// ---- The round list, Back and Next ----

void frmRound::rndlst_Click()
{
    if (m_quietList)
        return;
    // A note still open belongs to the round on the card: it goes onto that round before the question, which
    // then saves it with that round or drops it with the round's other edits.
    if (CardShowsStoredRound())
        PutNoteOnCard();
    if (gDataChanged == 1 && CardShowsStoredRound()) {
        gDataChanged = 0;
        AskSaveRoundChanges();
    } else {
        ShowRound(rndlst->ListIndex());
    }
}

void frmRound::AskSaveRoundChanges()
{
    const MsgAnswer answer = AskBeforeDroppingWork(
        MsgLines({QStringLiteral("The round record has changed."), QStringLiteral("Do you want to save changes?")}),
        MsgStyle::YesNo | MsgStyle::Exclamation, QStringLiteral("Warning"));
    if (answer == MsgAnswer::No) {
        ShowRound(rndlst->ListIndex());
        gDataChanged = 0;
        return;
    }
    // Yes saves the card to the round it shows, not to the one just chosen. When it is not saved, or the
    // box was closed without an answer, the edits stay on the card, still unsaved.
    if (answer != MsgAnswer::Yes || !Command5_Click())
        gDataChanged = 1;
    // The list shows the round on the card again (after a save, the round saved). A key that moved the
    // selection finishes its own selecting after this handler, so the list is looked at once more then.
    SelectShownRound();
    QTimer::singleShot(0, this, [this] {
        if (CardShowsStoredRound())
            SelectShownRound();
    });
}

void frmRound::SelectShownRound()
{
    if (rndlst->ListIndex() == m_card.ShownListIndex)
        return;
    m_quietList = true;
    rndlst->SetListIndex(m_card.ShownListIndex);
    m_quietList = false;
}

void frmRound::Command3_Click()
{
    const int index = rndlst->ListIndex();
    if (index <= 0)
        return; // the first round (or none chosen): nothing before it
    rndlst->SetListIndex(index - 1);
    // The list click has shown the round, or kept the card when its edits could not be saved.
    if (gFormMode != kModeAddRound && gDataChanged != 1)
        ShowRound(rndlst->ListIndex());
}

void frmRound::Command4_Click()
{
    const int index = rndlst->ListIndex();
    if (index >= rndlst->ListCount() - 1)
        return; // the last round: nothing after it
    rndlst->SetListIndex(index + 1);
    if (gDataChanged != 1)
        ShowRound(rndlst->ListIndex());
}

// ---- The rounds list window ----

void frmRound::cmdrlist_Click()
{
    gCurrentRound = 0;
    if (gDataChanged == 1 && CardShowsStoredRound()) {
        exitchg();
        if (gDataChanged != 0)
            return; // the changes are still unsaved
    }
    gFormMode = kModeRoundsList;
    gRListFromRound = 1;
    // A list that its own filter left disabled takes input again.
    Forms::Get<frmRList>().setEnabled(true);
    frmRList::Open();
}
