// The round window's marks of each hole (fairways, bunkers, saves, penalties) and its hole-note editor.
#include "round_card/frmRound.h"

#include "model/app_state.h"
#include "platform/list_box.h"
#include "round_card/card_marks.h"
#include "round_card/frmRound_parts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace round_card;
using namespace frm_round_parts;

// ---- Marks and notes ----

void frmRound::fairway()
{
    // The answer is not used: the message only informs, and fh_Click writes the card whichever
    // button closed the box.
    AskRound(FairwayPar3Message());
}

void frmRound::fh_Click(int index)
{
    gDataChanged = 1; // every click, whatever it does
    ReadCard();
    const FairwayClickResult result = FairwayClick(m_card, index);
    if (result.message)
        fairway();
    WriteCard();
}

void frmRound::sand_Click(int index)
{
    ReadCard();
    // When BunkerClick returns false, the round is not marked as changed and m_card is not written
    // back.
    if (!BunkerClick(m_card, index))
        return;
    gDataChanged = 1;
    WriteCard();
}

void frmRound::save_Click(int index)
{
    ReadCard();
    if (!SandSaveClick(m_card, index))
        return;
    gDataChanged = 1;
    WriteCard();
}

void frmRound::pen_MouseDown(int index, int button)
{
    ReadCard();
    switch (PenaltyMouseDown(m_card, index, button == 1, NoteEditorOpen())) {
    case PenaltyClick::Ignored:
        return;
    case PenaltyClick::FocusNoteEditor:
        FocusNoteText();
        return;
    case PenaltyClick::Changed:
        gDataChanged = 1;
        WriteCard();
        return;
    }
}

void frmRound::note_Click(int index)
{
    ReadCard();
    const std::optional<HoleNoteOpening> opening = OpenHoleNote(m_card, gHoleNotes, index);
    if (!opening)
        return; // only a played hole has a note
    // The holes and buttons are locked while a note is open. The round list is not among them: its
    // click puts the note on a stored round's card before it changes rounds.
    SetCardEnabledForNote(false);
    NoteHole = opening->noteHole;
    frnote->setTitle(opening->caption);
    Text1->setPlainText(opening->text);
    frnote->show();
    frnote->raise();
    FocusNoteText();
}

void frmRound::Command2_Click()
{
    PutNoteOnCard();
    FocusTo(st[1]);
}

// The round list's click and the save call this too, whether or not a note is open. Hiding frnote
// at the end makes a second call return at once.
void frmRound::PutNoteOnCard()
{
    if (!NoteEditorOpen())
        return;
    SetCardEnabledForNote(true);
    // Enabling the whole card has also enabled three buttons that stay off while a round is added,
    // so they are switched off again after it, not before.
    if (gFormMode == kModeAddRound)
        SetNewRoundButtons();
    // NoteHole changes here from the hole number to its grid item, so the number is kept first for
    // CloseHoleNote.
    const int holeNumber = NoteHole;
    NoteHole = GridOfHole(holeNumber);
    ReadCard();
    // Typing in the note has marked the card already; a text the program left there marks it only when it is
    // not the note the round holds.
    if (CloseHoleNote(m_card, gHoleNotes, holeNumber, Text1->toPlainText()))
        gDataChanged = 1;
    Text1->clear();
    frnote->hide();
    WriteCard();
}

void frmRound::SetCardEnabledForNote(bool enabled)
{
    // The casts give the braced list one element type; with mixed control types it could not be
    // deduced.
    for (int g = 0; g < kGridItems; ++g)
        for (QWidget *w :
             {static_cast<QWidget *>(st[g]), static_cast<QWidget *>(putt[g]), static_cast<QWidget *>(sand[g]),
              static_cast<QWidget *>(save[g]), static_cast<QWidget *>(pen[g]), static_cast<QWidget *>(note[g]),
              static_cast<QWidget *>(fh[g])})
            w->setEnabled(enabled);
    for (QWidget *w :
         {static_cast<QWidget *>(Command3d1), static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command1),
          static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command5), static_cast<QWidget *>(command3d5),
          static_cast<QWidget *>(cmdrlist), static_cast<QWidget *>(cmdprint), static_cast<QWidget *>(cmdhelp),
          static_cast<QWidget *>(cmdexit), static_cast<QWidget *>(cmdtournament), static_cast<QWidget *>(cboCourse)})
        w->setEnabled(enabled);
}

void frmRound::SetNewRoundButtons()
{
    Command3d1->setEnabled(false);
    cmdrlist->setEnabled(false);
    cmdprint->setEnabled(false);
    tcname->show();
    Command3->hide();
    Command4->hide();
}

void frmRound::FocusNoteText()
{
    Text1->setFocus(Qt::OtherFocusReason);
}

bool frmRound::NoteEditorOpen() const
{
    // isHidden asks about the frame itself. isVisible would also be false while the whole window
    // is hidden, and PutNoteOnCard would then skip a note still open.
    return !frnote->isHidden();
}
