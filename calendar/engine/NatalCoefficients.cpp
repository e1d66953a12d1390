/*
 * Lays out the coefficient table as consecutive blocks of lines, one block a body, and fills it
 * from scrambled text. The block sizes must match the order in which the orbit computation reads
 * its values, since the chart runs one cursor through all bodies without repositioning it.
 */
#include "NatalCoefficients.h"

#include <cmath>

#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {
constexpr int kTerms[kOrbitBodies] = {0, 0, 0, 0, 11, 5, 4, 4, 4};
constexpr int kElementLines = 16;
}  // namespace

int CorrectionTerms(int body) { return kTerms[body]; }

int CorrectionGroups(int body) {
  if (kTerms[body] == 0) return 0;
  return body == 4 ? 2 : 3;  // Jupiter has no group 3
}

int BodyLineCount(int body) {
  int n = kTerms[body];
  int lines = kElementLines;
  // A group is three polynomial lines plus three lines a term: body 5, with 5 terms, has 16 + 18 +
  // 18 + 15 = 67 lines.
  for (int g = 1; g <= CorrectionGroups(body); ++g) lines += 3 + 3 * (g == 3 ? n - 1 : n);
  return lines;
}

int BodyFirstLine(int body) {
  int line = 1;
  for (int b = 0; b < body; ++b) line += BodyLineCount(b);
  return line;
}

CoefficientLoad LoadNatalDataLines(std::string_view resourceBytes, NatalCoefficients& table) {
  if (resourceBytes.empty()) return CoefficientLoad::Missing;
  platform::LineReader reader{std::string(resourceBytes)};
  std::vector<std::string> lines = reader.readAllLines();
  if ((int)lines.size() < kNatalLineCount) return CoefficientLoad::Short;

  // Filled apart from the caller's table, which therefore keeps its old content whenever a check
  // below fails.
  NatalCoefficients loaded;
  for (int i = 1; i <= kNatalLineCount; ++i) loaded.value[i] = platform::Val(XorText(kScrambleKey, lines[i - 1]));

  // The orbits divide by the semi-major axis and take the root of 1 - e^2.
  for (int b = 0; b < kOrbitBodies; ++b) {
    const int first = BodyFirstLine(b);
    const double a = loaded.value[first + 6];
    const double e = loaded.value[first + 3];
    // The negated comparisons also refuse a NaN, for which a > 0 is false.
    if (!(a > 0) || !std::isfinite(a) || !(e >= 0 && e < 1)) return CoefficientLoad::Unusable;
  }
  for (int i = 1; i <= kNatalLineCount; ++i)
    if (!std::isfinite(loaded.value[i])) return CoefficientLoad::Unusable;

  loaded.loaded = true;
  table = loaded;
  return CoefficientLoad::Ok;
}

// Applies the same XorText and key as the load; the line ends are added afterwards and stay plain.
std::string ScrambleNatalDataLines(const std::array<std::string, kNatalLineCount + 1>& plainLines) {
  std::string out;
  for (int i = 1; i <= kNatalLineCount; ++i) {
    out += XorText(kScrambleKey, plainLines[i]);
    out += "\r\n";
  }
  return out;
}

}  // namespace jyx
