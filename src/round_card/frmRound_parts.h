// Small helpers the files of the round window share.
#pragma once

#include "model/app_state.h"
#include "model/colours.h"
#include "platform/msgbox.h"
#include "round_card/card_course.h"
#include "round_card/card_model.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace frm_round_parts {

using namespace round_card;

inline QColor Bgr(uint32_t value)
{
    const RgbColour c = FromBgrValue(value);
    return QColor(c.r, c.g, c.b);
}

inline bool IsSumCell(int g)
{
    return g == kOut || g == kIn || g == kTotal;
}

// Colours are written only when they change, so that a card shown again repaints little.
inline void SetRole(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    if (w->palette().color(role) == colour)
        return;
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// Moves the focus to a control when it can take it; otherwise nothing happens.
inline void FocusTo(QWidget *w)
{
    if (w && w->isEnabled() && !w->isHidden())
        w->setFocus(Qt::OtherFocusReason);
}

// The card shows a stored round: in mode 12, and in mode 23 while the rounds list it opened is up.
inline bool CardShowsStoredRound()
{
    return gFormMode == kModeStoredRound || gFormMode == kModeRoundsList;
}

// A message of the card logic: true when answered Yes or OK.
inline bool AskRound(const RoundMessage &m)
{
    const MsgAnswer answer = MsgBox(m.text, m.style, m.title);
    return answer == MsgAnswer::Yes || answer == MsgAnswer::Ok;
}

} // namespace frm_round_parts
