// The round window's header: the course of a new round, the rating, SLOPE, fee and notes boxes, and the date.
#include "round_card/frmRound.h"

#include "handicap/round_rules.h"
#include "model/app_state.h"
#include "pickers/frmCal.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "round_card/card_course.h"
#include "round_card/frmRound_parts.h"

#include <QLineEdit>

using namespace round_card;
using namespace frm_round_parts;

// ---- A new round: the course ----

void frmRound::cboCourse_Click()
{
    ReadCard();
    const int row = cboCourse->ListIndex();
    const CourseClickResult result = CourseClick(m_card, row, AskRound);
    // A course not taken leaves the choice on the course the card works with (raising no click).
    if (result.refused)
        cboCourse->setCurrentIndex(m_courseRow);
    else
        m_courseRow = row;
    WriteCard();
    if (result.focusFirstStroke)
        FocusTo(st[1]);
}

// ---- Header boxes ----

void frmRound::HeaderFocusTo(round_header::HeaderFocus focus)
{
    using round_header::HeaderFocus;
    switch (focus) {
    case HeaderFocus::Stay:
        return;
    case HeaderFocus::RoundList:
        FocusTo(rndlst);
        return;
    case HeaderFocus::Rating:
        FocusTo(txtRating);
        return;
    case HeaderFocus::Slope:
        FocusTo(txtslope);
        return;
    case HeaderFocus::Fee:
        FocusTo(txtfee);
        return;
    case HeaderFocus::CourseCombo:
        FocusTo(cboCourse);
        return;
    }
}

void frmRound::ApplyHeader(QLineEdit *box, const round_header::HeaderKeyOutcome &outcome)
{
    if (outcome.message)
        MsgBox(outcome.message->text, outcome.message->style, outcome.message->title);
    if (outcome.text)
        box->setText(*outcome.text);
    if (outcome.courseHandicapSlope) {
        if (!gHandicapIndex.isNumber())
            return;
        const std::optional<int16_t> c =
            handicap::CourseHandicap(float(gHandicapIndex.toDouble()), float(*outcome.courseHandicapSlope));
        if (!c)
            return;
        ReadCard();
        m_card.pnlhandicap = round_header::CourseHandicapPanelText(*c);
        WriteCard();
    }
    if (outcome.recalculate)
        Recalculate();
    HeaderFocusTo(outcome.focus);
}

// Every key typed into a header box, taken or refused, has marked the card changed before it comes here
// (the boxes' watch, ConnectHandlers).

void frmRound::txtRating_KeyPress(int &keyAscii)
{
    const round_header::HeaderKeyOutcome outcome = round_header::RatingKeyPress(txtRating->text(), keyAscii);
    keyAscii = outcome.ch;
    ApplyHeader(txtRating, outcome);
}

void frmRound::txtSLOPE_KeyPress(int &keyAscii)
{
    const round_header::HeaderKeyOutcome outcome = round_header::SlopeKeyPress(txtslope->text(), keyAscii);
    keyAscii = outcome.ch;
    ApplyHeader(txtslope, outcome);
}

// The fee and the notes take every key.
void frmRound::txtFee_KeyPress(int &)
{}

void frmRound::txtnotes_KeyPress(int &)
{}

void frmRound::HeaderBoxPressed()
{
    const round_header::HeaderMouseOutcome outcome =
        round_header::HeaderBoxMouseDown(round_entry::CourseStillToPick(gFormMode, tcname->text(), cboCourse->Text()));
    if (outcome.clearDataChanged)
        gDataChanged = 0;
    if (outcome.message)
        MsgBox(outcome.message->text, outcome.message->style, outcome.message->title);
    HeaderFocusTo(outcome.focus);
}

void frmRound::txtfee_MouseDown(int)
{
    HeaderBoxPressed();
}
void frmRound::txtnotes_MouseDown(int)
{
    HeaderBoxPressed();
}
void frmRound::txtRating_MouseDown(int)
{
    HeaderBoxPressed();
}
void frmRound::txtslope_MouseDown(int)
{
    HeaderBoxPressed();
}

void frmRound::Label17_MouseDown(int)
{
    HeaderFocusTo(round_header::LabelMouseDown(round_header::HeaderLabel::Label17));
}
void frmRound::Label18_MouseDown(int)
{
    HeaderFocusTo(round_header::LabelMouseDown(round_header::HeaderLabel::Label18));
}
void frmRound::Label19_MouseDown(int)
{
    HeaderFocusTo(round_header::LabelMouseDown(round_header::HeaderLabel::Label19));
}

// ---- The date ----

void frmRound::Command3D5_Click()
{
    // gFormMode stays 11 or 12: the day picked comes back to this window (DatePicked).
    Forms::Show<frmCal>();
}

std::optional<double> frmRound::PickedDateForCard() const
{
    if (!m_pick)
        return std::nullopt;
    if (gFormMode == kModeAddRound)
        return m_pick->roundId == 0 ? std::optional<double>(m_pick->date) : std::nullopt;
    const int r = m_card.ShownListIndex + 1;
    if (r >= 1 && r <= gRoundCount && r <= gRounds.UBound() && gRounds[r].Id == m_pick->roundId)
        return m_pick->date;
    return std::nullopt;
}

// ---- What other windows tell the card ----

void frmRound::DatePicked(int mode, double oleDate, int)
{
    if (mode != kModeAddRound && mode != kModeStoredRound)
        return;
    ReadCard();
    const RoundCardPick pick = RoundCardForPickedDay(oleDate, m_card.txtslope);
    m_card.pnldate = pick.dateText;
    m_card.pnlhandicap = pick.courseHandicap;
    if (pick.grey >= 0) {
        m_card.pnlhandicapColour = m_card.pnlnsColour = kTextGrey;
        if (pick.grey == 1)
            m_card.pnlagColour = kTextGrey;
    }
    // The day dates only the round it was picked for.
    int roundId = 0;
    if (mode == kModeStoredRound) {
        const int r = m_card.ShownListIndex + 1;
        roundId = r >= 1 && r <= gRoundCount && r <= gRounds.UBound() ? gRounds[r].Id : -1;
    }
    m_pick = Pick{oleDate, roundId};
    WriteCard();
}

void frmRound::CourseHandicapColourChanged(uint32_t colour)
{
    m_card.pnlhandicapColour = colour;
    SetRole(pnlhandicap, QPalette::WindowText, Bgr(colour));
}
