/*
 * Supplies the main window's round count and clock texts, and how long the clock text stays
 * current.
 */
#include "shell/shell_texts.h"

#include "model/legacy_format.h"
#include "model/legacy_text.h"

QString RoundsOnFileText(int roundCount)
{
    return Str(roundCount) + QStringLiteral(" Rounds on File");
}

QString ClockText(const QDateTime &now)
{
    return Format(now, QStringLiteral("hh:mm am/pm"));
}

int MillisecondsToNextMinute(const QTime &now)
{
    const int intoMinute = now.second() * 1000 + now.msec();
    // 60000 on the full minute, 1 at 59.999 seconds.
    return 60000 - intoMinute;
}
