/*
 * Works out the derived figures of a score card from its cell texts and mark colours, and writes
 * them back as text. Recalculate sums each nine, builds the totals from those sums, then adds the
 * handicap figures and averages if enough holes were played, and calls fair for the fairways. It
 * takes its settings from a CardContext; RecalculateCardFromState fills that from the shared state
 * and stores the results there afterwards. Sand saves and penalties are not part of that run:
 * sandsave and penalty have to be called separately.
 */
#include "round_card/card_figures.h"

#include "handicap/handicap_procedures.h"
#include "handicap/round_rules.h"
#include "model/app_state.h"
#include "model/legacy_format.h"
#include "model/legacy_number.h"
#include "model/legacy_text.h"

#include <array>

namespace round_card {

using handicap::Fixed;
using handicap::HolesType;

MarkColumn::MarkColumn()
{
    // The background colour is the mark itself: the counts below compare it with the colour of a
    // hit, a green or a bunker. Hole cells therefore start unmarked, and sum cells get a colour of
    // their own.
    for (int g = 0; g < kGridItems; ++g)
        back[g] = IsHoleCell(g) ? kUnmarked : kSumCellBack;
}

double CellValue(const QString &text)
{
    return Val(text);
}

int CellInt(const QString &text)
{
    // A value that TryCInt does not accept counts as 0, so one odd cell does not stop a sum.
    return TryCInt(Val(text)).value_or(0);
}

namespace {

// First hole cell and sum cell of each nine, with index 0 for Out and 1 for In. The holes take
// cells 1 to 9 and 11 to 19.
constexpr int kNineFirst[2] = {1, 11};
constexpr int kNineSum[2] = {kOut, kIn};

// A nine's strokes or putts sum: a leading blank while it has one digit (" 0" for an empty nine).
QString NineSumText(int sum)
{
    return sum > 9 ? CStr(sum) : QLatin1Char(' ') + CStr(sum);
}

bool HasStrokes(const RoundCard &card, int g)
{
    // This is the test for a hole played: an empty or 0 strokes cell leaves it out of the hole
    // count and the fairway count.
    return CellValue(card.st[g]) > 0;
}

// The text colours of the net score, course handicap and adjusted gross labels, for an index above 0.
void SetHandicapColours(RoundCard &card, const CardContext &ctx, bool nine)
{
    // In other modes the labels keep the colours they have.
    if (ctx.formMode != kModeAddRound && ctx.formMode != kModeStoredRound)
        return;
    auto all = [&card](uint32_t c) { card.pnlnsColour = card.pnlhandicapColour = card.pnlagColour = c; };
    if (ctx.handicapEnabled == 0) {
        all(kTextGrey);
        return;
    }
    // One of the golfer's first five rounds: its index is still the starting value.
    const bool early =
        ctx.formMode == kModeStoredRound ? (ctx.listIndex >= 0 && ctx.listIndex <= 4) : ctx.roundCount < 5;
    // List index 4 is the fifth stored round; a new round is the fifth when roundCount is 4. A
    // stored round without a list index (below 0) is not early.
    if (early) {
        card.pnlnsColour = kTextGrey;
        card.pnlhandicapColour = nine ? kTextGrey : kTextBlack;
        card.pnlagColour = kTextBlack;
        return;
    }
    if (nine && ctx.formMode == kModeAddRound && ctx.handicapIndex > Fixed::Whole(2000)) {
        all(kTextGrey);
        return;
    }
    all(kTextBlack);
}

// Shared by difcal and difcal9; nine selects the handicap rules and the differential formula. The
// order of the steps matters, because later ones read cells that earlier ones wrote.
CardFigures Recalculate(RoundCard &card, const CardContext &ctx, bool nine)
{
    CardFigures out;
    out.courseHoles = ctx.courseHoles;
    const HolesType type = nine ? HolesType::Nine : HolesType::Eighteen;

    // Out and In sums.
    for (int n = 0; n < 2; ++n) {
        int strokes = 0, putts = 0, srp = 0, greens = 0;
        // The sum cell lies outside this range, so the result of an earlier run is never added in.
        for (int g = kNineFirst[n]; g < kNineFirst[n] + 9; ++g) {
            strokes += CellInt(card.st[g]);
            putts += CellInt(card.putt[g]);
            srp += CellInt(card.srp[g]);
            // Greens are counted by colour, not by caption.
            if (card.gr.back[g] == kGreenInRegulation)
                ++greens;
        }
        const int s = kNineSum[n];
        card.st[s] = NineSumText(strokes);
        card.putt[s] = NineSumText(putts);
        card.srp[s] = CStr(srp);
        card.gr.caption[s] = CStr(greens);
    }

    // Totals, from the Out and In cells.
    const int gross = CellInt(card.st[kOut]) + CellInt(card.st[kIn]);
    const int putts = CellInt(card.putt[kOut]) + CellInt(card.putt[kIn]);
    card.st[kTotal] = CStr(gross);
    card.putt[kTotal] = NineSumText(putts);
    card.srp[kTotal] = CStr(CellInt(card.srp[kOut]) + CellInt(card.srp[kIn]));
    card.gr.caption[kTotal] = CStr(CellInt(card.gr.caption[kOut]) + CellInt(card.gr.caption[kIn]));

    std::array<int16_t, 18> strokes{}, scoreToPar{};
    int h = 0;
    for (int hole = 1; hole <= 18; ++hole) {
        // The arrays run over holes 0 to 17 without a gap, while the grid has the Out cell in the
        // middle; GridOfHole steps over it.
        const int g = GridOfHole(hole);
        strokes[hole - 1] = int16_t(CellInt(card.st[g]));
        scoreToPar[hole - 1] = int16_t(CellInt(card.srp[g]));
        if (HasStrokes(card, g))
            ++h;
    }
    out.holesPlayed = h;

    // The gate depends on the holes played and the golfer's type. When it fails, gatePassed stays
    // false and StoreCardFigures leaves the shared handicap figures alone.
    out.gatePassed = handicap::HolesGatePassed(type, h);
    if (out.gatePassed) {
        // A new round takes its course handicap from the current index and the SLOPE typed; a stored
        // round keeps the one stored with it. A result outside 16 bits leaves the card's value.
        if (ctx.formMode == kModeAddRound) {
            if (auto slope = handicap::FromDouble(CellValue(card.txtslope)))
                if (auto c = handicap::CourseHandicap(ctx.handicapIndex, *slope))
                    card.CardCourseHandicap = *c;
        }
        // Read after the update above, because the limit per hole and the adjusted gross that
        // follow depend on the course handicap.
        const int c = card.CardCourseHandicap;
        out.courseHandicap = c;
        if (nine)
            out.courseHoles = 9;

        const handicap::EscLimit limit = handicap::EscMaximum(type, c);
        out.escMax = limit.max;
        // The panel is emptied before the net score reads it, so the net score of such a round
        // equals its gross.
        if (ctx.formMode == kModeStoredRound && ctx.listIndex < 0)
            card.pnlhandicap.clear();
        out.escExcess = handicap::EscExcess(limit, strokes, scoreToPar);
        const int adjusted = handicap::AdjustedGross(gross, out.escExcess);

        // The differential starts at 0: a SLOPE of 0 (or a figure that cannot be read) shows 0.0.
        std::optional<int16_t> tenths;
        auto rating = handicap::FromDouble(CellValue(card.txtRating));
        auto slope = handicap::FromDouble(CellValue(card.txtslope));
        // Only the 18-hole formula takes the number of holes played, since such a card can pass
        // with fewer than 18. Without both rating and SLOPE, tenths stays empty.
        if (rating && slope)
            tenths = nine ? handicap::DifferentialTenths(adjusted, *rating, *slope)
                          : handicap::ProratedDifferentialTenths(adjusted, *rating, *slope, h);
        card.pnldif = handicap::FormatTenths(tenths.value_or(0));
        card.pnlag = CStr(adjusted);

        // With an index of 0 or below, the labels keep their colours.
        if (ctx.handicapIndex > Fixed{})
            SetHandicapColours(card, ctx, nine);
        // The net score takes the course handicap shown, with its own sign: a plus handicap adds.
        card.pnlns = CStr(int64_t(gross) - ShownCourseHandicap(card.pnlhandicap));
    } else {
        card.pnldif.clear();
        card.pnlag.clear();
    }

    // The averages have their own limit of nine holes, independent of the gate. It also keeps the
    // divisor h above 0.
    if (h > 8) {
        if (out.courseHoles == 0)
            out.courseHoles = 1;
        const int puttsTotal = CellInt(card.putt[kTotal]);
        const int greensTotal = CellInt(card.gr.caption[kTotal]);
        // Quotients rounded to thousandths, exact halves to the even thousandth.
        const int64_t puttThousandths = handicap::DivHalfEven(handicap::Wide(puttsTotal) * 1000, h);
        // Thousandths of the ratio are tenths of a percent: 7 greens on 18 holes give 389, shown
        // as 38.9. The putts are shown per hole instead, so 31 on 18 become 1.722.
        const int64_t greenThousandths = handicap::DivHalfEven(handicap::Wide(greensTotal) * 1000, h);
        card.PnlPutavg = Format(double(puttThousandths) / 1000.0, QStringLiteral("##.000"));
        card.pnlgregtot = Format(double(greenThousandths) / 10.0, QStringLiteral("###.0"));
        card.pfcat = CStr(greensTotal);
    } else {
        card.PnlPutavg = QStringLiteral("0");
        card.pnlgregtot.clear();
    }

    // A 9-hole golfer without an index yet: his course handicap means nothing.
    if (nine && ctx.handicapIndex > Fixed::Whole(2000))
        card.pnlhandicapColour = kTextGrey;
    // This colour follows only the handicap switch, in every mode and whether or not the gate was
    // passed.
    card.pnldifColour = ctx.handicapEnabled == 0 ? kTextGrey : kTextBlack;

    if (!nine || HasStrokes(card, 1))
        fair(card);
    return out;
}

} // namespace

CardContext CardContextFromState(int listIndex)
{
    CardContext ctx;
    ctx.formMode = gFormMode;
    ctx.holesMode = gHolesMode;
    // An index that cannot be read becomes 0, which makes Recalculate skip the colour rules.
    ctx.handicapIndex = IndexFigure(gHandicapIndex).value_or(Fixed{});
    ctx.roundCount = gRoundCount;
    ctx.handicapEnabled = gHandicapEnabled;
    ctx.listIndex = listIndex;
    ctx.courseHoles = gCourseHoles;
    return ctx;
}

void StoreCardFigures(const CardFigures &figures)
{
    // The hole counts are stored after every run, but the handicap figures only when they were
    // worked out; otherwise the earlier ones remain.
    gHolesPlayed = TaggedValue(figures.holesPlayed);
    gCourseHoles = int16_t(figures.courseHoles);
    if (figures.gatePassed) {
        gCourseHandicap = TaggedValue(figures.courseHandicap);
        gEscMax = TaggedValue(figures.escMax);
        gEscExcess = TaggedValue(figures.escExcess);
    }
}

CardFigures difcal(RoundCard &card, const CardContext &ctx)
{
    return Recalculate(card, ctx, false);
}

CardFigures difcal9(RoundCard &card, const CardContext &ctx)
{
    return Recalculate(card, ctx, true);
}

CardFigures RecalculateCard(RoundCard &card, const CardContext &ctx)
{
    // Any mode other than 18 is treated as nine holes.
    return ctx.holesMode == 18 ? difcal(card, ctx) : difcal9(card, ctx);
}

CardFigures RecalculateCardFromState(RoundCard &card, int listIndex)
{
    // The context is a copy taken before the run, so the stored figures take effect from the next
    // recalculation. gCourseHoles goes both ways: it is read here and written back below.
    const CardFigures figures = RecalculateCard(card, CardContextFromState(listIndex));
    StoreCardFigures(figures);
    return figures;
}

void fair(RoundCard &card)
{
    int hits[2] = {0, 0};
    int holes = 0;
    for (int n = 0; n < 2; ++n)
        for (int g = kNineFirst[n]; g < kNineFirst[n] + 9; ++g) {
            if (card.fh.back[g] == kFairwayHit)
                ++hits[n];
            // Par 3 holes and holes without strokes are left out of the base of the percentage.
            // Hits are counted by their mark alone.
            if (CellValue(card.par[g]) > 3 && HasStrokes(card, g))
                ++holes;
        }
    card.FairwayHoleCount = holes;
    const int total = hits[0] + hits[1];
    card.fh.caption[kOut] = CStr(hits[0]);
    card.fh.caption[kIn] = CStr(hits[1]);
    card.fh.caption[kTotal] = CStr(total);
    card.pfdog = CStr(total);
    // Without a countable hole there is nothing to divide by, and the percentage keeps its last
    // text. Otherwise 9 hits on 14 holes show 64.3.
    if (holes > 0)
        card.PNLFHTOT = PercentText(total, holes);
}

void sandsave(RoundCard &card)
{
    int bunkers[2] = {0, 0}, saves[2] = {0, 0};
    for (int n = 0; n < 2; ++n)
        for (int g = kNineFirst[n]; g < kNineFirst[n] + 9; ++g) {
            // Bunkers and saves use the same mark colour; the column tells them apart.
            if (card.sand.back[g] == kSandMark)
                ++bunkers[n];
            if (card.save.back[g] == kSandMark)
                ++saves[n];
        }
    for (int n = 0; n < 2; ++n) {
        card.sand.caption[kNineSum[n]] = CStr(bunkers[n]);
        card.save.caption[kNineSum[n]] = CStr(saves[n]);
    }
    const int bunkerTotal = bunkers[0] + bunkers[1];
    const int saveTotal = saves[0] + saves[1];
    card.sand.caption[kTotal] = CStr(bunkerTotal);
    card.save.caption[kTotal] = CStr(saveTotal);
    card.pnlsand = CStr(bunkerTotal);
    // PercentText must not get a total of 0, so a round without bunkers shows a plain 0. Two saves
    // from three bunkers show 66.7.
    card.pnlsave = bunkerTotal == 0 ? QStringLiteral("0") : PercentText(saveTotal, bunkerTotal);
}

void penalty(RoundCard &card)
{
    int sums[2] = {0, 0};
    // Only hole cells are added, so the sums written below do not count again on the next call.
    for (int n = 0; n < 2; ++n)
        for (int g = kNineFirst[n]; g < kNineFirst[n] + 9; ++g)
            sums[n] += CellInt(card.pen[g]);
    card.pen[kOut] = CStr(sums[0]);
    card.pen[kIn] = CStr(sums[1]);
    card.pen[kTotal] = CStr(sums[0] + sums[1]);
    card.pnlpen = card.pen[kTotal];
}

int ShownCourseHandicap(const QString &panelText)
{
    // The number is read without regard to the plus, which then turns the sign: "+2" becomes -2
    // and " 12" stays 12. This reverses StoredCourseHandicapText.
    const int size = CellInt(panelText);
    return Trim(panelText).startsWith(QLatin1Char('+')) ? -size : size;
}

QString StoredCourseHandicapText(int courseHandicap)
{
    // A plus handicap is stored as a negative number: -3 gives "+3" and 12 gives " 12". Widening
    // before the negation keeps the lowest int from overflowing.
    return courseHandicap < 0 ? QLatin1Char('+') + CStr(-int64_t(courseHandicap))
                              : QLatin1Char(' ') + CStr(courseHandicap);
}

QString PercentText(int count, int total)
{
    // The total must not be 0; the callers check that. The factor 1000 gives tenths of a percent:
    // 9 of 14 is 642.86, rounded to 643 and shown as 64.3.
    const int64_t tenths = handicap::DivHalfAwayFromZero(handicap::Wide(count) * 1000, total);
    return Format(double(tenths) / 10.0, QStringLiteral("###.0"));
}

} // namespace round_card
