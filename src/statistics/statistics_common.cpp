/*
 * Helpers shared by the statistics windows and reports: they place graphs on a page, turn tenths
 * and whole numbers into text, and ask for round data ahead of its use. The page functions go
 * through PlacePageGraph, and the signed texts put a sign text before a magnitude. None of them
 * keeps state.
 */
#include "statistics/statistics_common.h"

#include "model/legacy_number.h"
#include "model/legacy_sign.h"
#include "model/records.h"

#include <cstdlib>

namespace statistics {

PageGraphPlace PlacePageGraph(const PageGraphRow &row, double scaleWidth, double scaleHeight, PageScale scale)
{
    const double w = scale == PageScale::WholePixels ? double(CInt(scaleWidth)) : scaleWidth;
    const double h = scale == PageScale::WholePixels ? double(CInt(scaleHeight)) : scaleHeight;
    PageGraphPlace place;
    // A divisor of 0 leaves titleY empty and also avoids dividing by zero.
    if (row.titleDivisor > 0)
        place.titleY = h / row.titleDivisor;
    place.rect.left = CInt(w / 16);
    place.rect.top = CInt(h / row.topDivisor);
    place.rect.right = CInt(scaleWidth);
    place.rect.height = CInt(scaleHeight * row.heightFactor);
    return place;
}

GraphRect FullWidthGraphRect(double scaleWidth, double scaleHeight)
{
    return PlacePageGraph({.topDivisor = 10.5, .heightFactor = 0.4}, scaleWidth, scaleHeight, PageScale::WholePixels)
        .rect;
}

double FullWidthSummaryY(double scaleHeight)
{
    // With H 6600 the graph runs from 629 to 3269, and this line lies just below it at 3300.
    return double(CInt(scaleHeight)) / 2;
}

int GraphPointCount(int values)
{
    return values > 2 ? values : 2;
}

QString PlainTenthsText(int64_t tenths)
{
    // Negating in unsigned arithmetic gives the right magnitude even for the lowest int64_t, which
    // has no positive counterpart.
    const uint64_t a = tenths < 0 ? uint64_t(0) - uint64_t(tenths) : uint64_t(tenths);
    QString text = QString::number(a / 10);
    if (a % 10 != 0)
        text += QLatin1Char('.') + QString::number(a % 10);
    return text;
}

QString SignedTenthsText(int64_t tenths)
{
    return SignText(double(tenths)) + PlainTenthsText(tenths);
}

QString SignedWholeText(int64_t value)
{
    return SignText(double(value)) + CStr(std::llabs(value));
}

void PrefetchHoles(const RoundRecord &round)
{
    // Par, Yards, Strokes and Srp lie one after the other, the date further on.
    const char *first = reinterpret_cast<const char *>(round.Par.data());
    const char *last = reinterpret_cast<const char *>(round.Srp.data() + decltype(round.Srp)::Count);
    for (const char *p = first; p < last; p += 64)
        __builtin_prefetch(p);
    // The steps of 64 start at Par, which need not begin a cache line, so the last bytes may lie
    // in a line the loop did not reach.
    __builtin_prefetch(last - 1);
    __builtin_prefetch(&round.Date);
}

void PrefetchHole(const RoundRecord &round, int g)
{
    for (const int16_t *p : {&round.Strokes[g], &round.Srp[g - 1], &round.Putts[g], &round.FairwayHit[g],
                             &round.GreenInRegulation[g], &round.Sand[g], &round.Penalties[g]})
        __builtin_prefetch(p);
    __builtin_prefetch(&round.Date);
}

} // namespace statistics
