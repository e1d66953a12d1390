// Number reading and writing rules shared by every data file, table line and
// ephemeris field of the programs.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads the leading number of a text: blanks, tabs, CR and LF anywhere in it
// are skipped; an optional sign, digits, one decimal point and an exponent
// (E or D, with its own sign) are understood; reading stops at the first
// character that cannot continue the number. "1 2" reads 12, " -3.5x" -3.5,
// a text without digits 0. "&H" hexadecimal prefixes are not understood.
double Val(std::string_view text);

// As Val, but tells a text that holds no digits apart from one that reads 0.
std::optional<double> ValIfNumber(std::string_view text);

// Number texts as the program writes them in its files and texts: a sign
// position (a blank or "-") before the digits. Whole numbers as they are; singles with up to 7
// significant digits, doubles with up to 15, no trailing zeros, and no zero
// before the decimal point (0.5 -> " .5", -0.25 -> "-.25"). Very large or
// small values use the exponent form ("1E+20", "1E-05": beyond the significant digits, or below 0.0001).
std::string StrInt(long long value);
std::string StrSingle(float value);
std::string StrDouble(double value);

// The form numbers take in data files: the number text and a blank after it
// (" 1 ", "-1 ", " 2.5 ").
std::string FileNumber(long long value);
std::string FileNumberSingle(float value);

// Whole number nearest to x, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);
long long CIntHalfEven(double x);
// Rounds to a number of decimals, a half to the even neighbour at that place.
double RoundDecimals(double x, int decimals);
// CIntHalfEven is meant for values the program computes itself; for any
// other it stays defined: NaN gives 0 and values beyond long long its nearest
// end.

// Whole-number conversions for numbers read from outside (files, tables,
// typed fields), rounded a half to even (as CIntHalfEven), down (Int(-1.5) =
// -2) or toward zero (Fix(-1.5) = -1): the whole number when an int holds it,
// nothing for NaN, the infinities and values beyond int. A reader takes nothing as it takes a
// text without a number: the value it holds stays.
std::optional<int> CIntIfHeld(double x);
std::optional<int> IntFloorIfHeld(double x);
std::optional<int> FixIfHeld(double x);
// The whole part of Val(text) when an int holds it, else 0: a number no int
// holds reads as a text without one.
int ValInt(std::string_view text);
// -1, 0 or 1.
int Sgn(double x);

}  // namespace platform
