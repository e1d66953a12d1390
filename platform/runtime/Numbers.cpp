#include "Numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

bool isSkippable(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Collects the characters of the leading number into a clean text that strtod
// reads, and tells whether any digit of the mantissa was seen.
std::string collectNumber(std::string_view text, bool& hadDigits) {
  std::string out;
  hadDigits = false;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && isSkippable(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    out += text[i++];
    skip();
  }
  bool seenPoint = false;
  while (i < text.size()) {
    char c = text[i];
    if (isDigit(c)) {
      out += c;
      hadDigits = true;
    } else if (c == '.' && !seenPoint) {
      out += c;
      seenPoint = true;
    } else if (!isSkippable(c)) {
      break;
    }
    ++i;
  }
  if (!hadDigits) return {};
  // Exponent: E or D, optional sign, digits. Without digits after it the
  // exponent is not part of the number.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    while (j < text.size() && isSkippable(text[j])) ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    bool expDigits = false;
    while (j < text.size()) {
      if (isDigit(text[j])) {
        exp += text[j];
        expDigits = true;
      } else if (!isSkippable(text[j])) {
        break;
      }
      ++j;
    }
    if (expDigits) out += exp;
  }
  return out;
}

// Formats |value| with at most `digits` significant digits in the runtime's
// style, without the sign position.
std::string formatMagnitude(double v, int digits) {
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
  // buf: d.ddddde[+-]XX
  std::string s(buf);
  size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::atoi(s.c_str() + e + 1);
  std::string ds;
  for (char c : mant)
    if (isDigit(c)) ds += c;
  while (ds.size() > 1 && ds.back() == '0') ds.pop_back();
  // Plain notation for exponents within the significant range, as the
  // runtime does; exponent form outside it.
  if (exp >= digits || exp < -4) {
    std::string r = ds.substr(0, 1);
    if (ds.size() > 1) r += "." + ds.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    return r + eb;
  }
  std::string r;
  if (exp >= 0) {
    std::string intPart = ds.substr(0, std::min<size_t>(ds.size(), exp + 1));
    while ((int)intPart.size() < exp + 1) intPart += '0';
    std::string frac = ds.size() > size_t(exp + 1) ? ds.substr(exp + 1) : "";
    r = intPart;
    if (!frac.empty()) r += "." + frac;
  } else {
    r = "." + std::string(-exp - 1, '0') + ds;
  }
  return r;
}

std::string withSign(double v, const std::string& mag) { return (v < 0 ? "-" : " ") + mag; }

}  // namespace

std::optional<double> ValIfNumber(std::string_view text) {
  bool hadDigits = false;
  std::string clean = collectNumber(text, hadDigits);
  if (!hadDigits) return std::nullopt;
  return std::strtod(clean.c_str(), nullptr);
}

double Val(std::string_view text) { return ValIfNumber(text).value_or(0.0); }

std::string StrInt(long long value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -(unsigned long long)value : (unsigned long long)value);
}

std::string StrSingle(float value) {
  if (std::isnan(value) || std::isinf(value)) return " 0";
  return withSign(value, formatMagnitude(std::fabs((double)value), 7));
}

std::string StrDouble(double value) {
  if (std::isnan(value) || std::isinf(value)) return " 0";
  return withSign(value, formatMagnitude(std::fabs(value), 15));
}

std::string FileNumber(long long value) { return StrInt(value) + " "; }
std::string FileNumberSingle(float value) { return StrSingle(value) + " "; }

double RoundHalfEven(double x) { return std::nearbyint(x); }  // default mode: to nearest, ties to even

namespace {
// x (already whole) as a long long, NaN as 0 and values beyond the range as
// its nearest end. 2^63 is exactly a double; the largest double below it fits.
long long saturated(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
  if (x < -9223372036854775808.0) return std::numeric_limits<long long>::min();
  return (long long)x;
}

std::optional<int> heldInt(double whole) {
  // NaN fails both comparisons.
  if (!(whole >= double(std::numeric_limits<int>::min()) && whole <= double(std::numeric_limits<int>::max())))
    return std::nullopt;
  return int(whole);
}
}  // namespace

long long CIntHalfEven(double x) { return saturated(RoundHalfEven(x)); }

double RoundDecimals(double x, int decimals) {
  double f = std::pow(10.0, decimals);
  return RoundHalfEven(x * f) / f;
}

std::optional<int> CIntIfHeld(double x) { return heldInt(RoundHalfEven(x)); }
std::optional<int> IntFloorIfHeld(double x) { return heldInt(std::floor(x)); }
std::optional<int> FixIfHeld(double x) { return heldInt(std::trunc(x)); }
int ValInt(std::string_view text) { return FixIfHeld(Val(text)).value_or(0); }
int Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

}  // namespace platform
