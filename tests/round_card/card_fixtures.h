// Cards, courses and rounds that the round card tests share.
#pragma once

#include "model/legacy_sign.h"
#include "model/legacy_text.h"
#include "model/records.h"
#include "round_card/card_model.h"

#include <QString>

#include <array>
#include <cstdlib>

namespace card_fixtures {

using round_card::GridOfHole;
using round_card::RoundCard;

using Holes = std::array<int, 18>; // hole 1 first; 0 = no value

// The 18-hole course of the worked examples: par 72.
inline constexpr Holes kPars18 = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4};
// Its round: Out 46, In 48, gross 94; SRP Out 10, In 12, Total 22.
inline constexpr Holes kStrokes18 = {5, 6, 4, 8, 5, 4, 3, 5, 6, 5, 4, 9, 4, 5, 6, 4, 6, 5};
// A nine of par 36 and its round of 51 (SRP 15).
inline constexpr Holes kPars9 = {4, 4, 3, 5, 4, 4, 3, 4, 5};
inline constexpr Holes kStrokes9 = {6, 7, 3, 9, 5, 4, 6, 5, 6};

// A card with the course rows and the strokes entered, the SRP texts written as the stroke entry writes
// them (a blank after the sign on the front nine, none on the back nine).
inline RoundCard CardWith(const Holes &pars, const Holes &strokes, const QString &rating = QStringLiteral("71.3"),
                          const QString &slope = QStringLiteral("113"))
{
    RoundCard card;
    for (int hole = 1; hole <= 18; ++hole) {
        const int g = GridOfHole(hole);
        const int par = pars[hole - 1];
        const int s = strokes[hole - 1];
        card.par[g] = par ? CStr(par) : QString();
        card.st[g] = s ? CStr(s) : QString();
        if (s) {
            const int r = s - par;
            card.srp[g] = hole <= 9 ? SignedScoreText(r) : SignChar(r) + CStr(std::abs(r));
        }
    }
    card.txtRating = rating;
    card.txtslope = slope;
    return card;
}

// Sets the putts of every hole with strokes.
inline void SetPutts(RoundCard &card, const Holes &putts)
{
    for (int hole = 1; hole <= 18; ++hole)
        if (putts[hole - 1])
            card.putt[GridOfHole(hole)] = CStr(putts[hole - 1]);
}

inline CourseRecord Course(const QString &name, const Holes &pars, float rating, float slope, float fee = 25)
{
    CourseRecord c;
    c.Name = name;
    c.Rating = rating;
    c.Slope = slope;
    c.Fee = fee;
    int holes = 0;
    for (int hole = 1; hole <= 18; ++hole) {
        const int g = GridOfHole(hole);
        c.Par[g] = int16_t(pars[hole - 1]);
        c.Yards[g] = int16_t(pars[hole - 1] ? 100 * pars[hole - 1] + hole : 0);
        c.HoleHandicap[g] = int16_t(pars[hole - 1] ? hole : 0);
        if (pars[hole - 1])
            ++holes;
    }
    c.HoleCount = int16_t(holes);
    return c;
}

} // namespace card_fixtures
