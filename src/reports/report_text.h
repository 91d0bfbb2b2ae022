// Text rules shared by the printed reports and the list preview (no printing here).
#pragma once

#include <QString>
#include <QStringList>

// A note (course notes, a hole note or round notes) as the lines a report prints: at most four lines, each
// ending after the first blank at or after its 76th character, reading at most 300 characters of the note
// (trimmed of blanks at both ends), with line breaks, backspaces and tabs read as blanks. Lines are given as
// built (a line keeps the blank it ended on); lines holding only blanks are left out.
QStringList WrapNoteLines(const QString &note);

// The score relative to par of one hole in the note list: "+ 2", "   0", "-  1".
QString HoleSrpSignText(int srp);
// The score relative to par of a round in the note list: "+5", "  0", "- 3".
QString RoundSrpSignText(int srp);

// The page test made before a block of a long report: a new page is started when more than nine tenths of
// the printable height are used (exactly nine tenths still prints on the page).
bool PageTestStartsNewPage(double currentY, double printableHeight);

// The filter line of a report whose window has the round filter: "For " course "  from  " From "  to  " To,
// fourteen blanks, the count and " Rounds", each text as the window's panel shows it.
QString ReportFilterLine(const QString &course, const QString &from, const QString &to, const QString &count);
