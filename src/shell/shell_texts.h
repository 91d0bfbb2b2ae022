#pragma once
// Texts of the main window and the start-up, and the program's fixed addresses.
#include <QDateTime>
#include <QString>

inline const QString kMainCaption = QStringLiteral("The Parvane Pro (ver. 6.21)");
inline const QString kWebAddress = QStringLiteral("https://www.parvane.org/");
inline const QString kVisitCaption = QStringLiteral("Visit www.parvane.org");

// The status bar's count: the number as Str gives it (a blank before a number that is not negative),
// then " Rounds on File".
QString RoundsOnFileText(int roundCount);

// The clock: "hh:mm am/pm" (12-hour clock, two-digit hour and minute, am or pm in lower case).
QString ClockText(const QDateTime &now);

// Milliseconds from `now` to the start of the next minute (at least 1), so that the clock changes with the minute.
int MillisecondsToNextMinute(const QTime &now);
