#pragma once
// Number <-> text conversions and the blank-trimming helpers the windows and reports use.
//
// Str: a number's text with a blank before a non-negative number and a minus sign before a negative
// one.  Whole numbers are written in full.  A Single (float) is written in its shortest decimal form of
// at most 7 significant digits, a Double in at most 15, with no zero before the decimal point:
//   Str(71) = " 71", Str(-3) = "-3", Str(71.7f) = " 71.7", Str(0.5f) = " .5", Str(-0.5f) = "-.5".
// Values below .0001 in magnitude, and values needing more digits before the point than the precision
// has, are written in E-notation: Str(12345678.0f) = " 1.234568E+07", Str(0.00001) = " 1E-05".
//
// CStr: the same text without the blank and with a zero before the point of a value below 1
// ("71.7", "0.5", "-0.5"): the plain text a number gets when it is put into a caption or a text box.
//
// Val: the number a text begins with, 0 when it begins with none.  Blanks, tabs and line feeds are
// ignored wherever they stand (so "+ 5" and "- 3" read as 5 and -3, and " 1 2" as 12); one sign, digits,
// one decimal point and an exponent (E or D) are read up to the first other character:
//   Val(" 12.5abc") = 12.5, Val("36.4N") = 36.4, Val(".5") = 0.5, Val("abc") = 0.
// "&H" and "&O" read hexadecimal and octal whole numbers ("&HFF" = 255, "&HFFFF" = -1 as a 16-bit
// value, "&HFFFF&" = 65535).  A text whose number is too large for a Double gives +/- infinity.
//
// IsNumeric: the whole text, blanks around it aside, is one number (sign, digits with at most one
// point, optional exponent), as Val would read it.
//
// Trim, LTrim and RTrim remove blanks (spaces) only, not tabs or line breaks.
//
// UCase: the text upper-cased character by character, so that it keeps its length; a character whose
// upper case is not one character of the Windows-1252 code page (the data files' text) stays as it is:
//   UCase("Straße") = "STRAßE", UCase("église") = "ÉGLISE", UCase("ÿ") = "Ÿ", UCase("µ") = "µ".
#include <QString>

#include <concepts>
#include <cstdint>

QString Str(double value);
QString Str(float value);
QString Str(int64_t value);
template <std::integral T>
requires(!std::same_as<T, bool>) QString Str(T value)
{
    return Str(static_cast<int64_t>(value));
}

QString CStr(double value);
QString CStr(float value);
QString CStr(int64_t value);
template <std::integral T>
requires(!std::same_as<T, bool>) QString CStr(T value)
{
    return CStr(static_cast<int64_t>(value));
}

double Val(const QString &text);
bool IsNumeric(const QString &text);

QString Trim(const QString &text);
QString LTrim(const QString &text);
QString RTrim(const QString &text);

QString UCase(const QString &text);
