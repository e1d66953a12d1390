// The coefficient table of the planetary orbits ("ED-Natal-Coded"): 393
// numbers, one a line, each line scrambled with XorText and kScrambleKey.
//
// Layout: nine bodies (Earth, Mercury .. Pluto) of 16 lines each: mean anomaly
// polynomial (3 lines, degrees), eccentricity polynomial (3), semi-major axis
// (1, AU), argument of perihelion (3), longitude of the node (3), inclination
// (3); a polynomial is a0 + a1 T + a2 T^2 with T in Julian centuries from
// JD 2415020.0. Jupiter .. Pluto follow their 16 lines with correction groups
// (a polynomial, then terms of amplitude, rate in degrees per century and
// phase in degrees): groups 1 and 2 of N terms, group 3 of N - 1 (none for
// Jupiter), N = 11, 5, 4, 4, 4 for Jupiter, Saturn, Uranus, Neptune, Pluto.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace jyx {

inline constexpr int kNatalLineCount = 393;
inline constexpr int kOrbitBodies = 9;  // Earth, Mercury, Venus, Mars, Jupiter .. Pluto

struct NatalCoefficients {
  // Lines 1..393 by their leading number (element 0 unused).
  std::array<double, kNatalLineCount + 1> value{};
  bool loaded = false;
};

// Body b = 0 (Earth) .. 8 (Pluto): terms per correction group (0 for a body
// without groups), number of groups, first line of the body, lines it holds.
int CorrectionTerms(int body);
int CorrectionGroups(int body);
int BodyFirstLine(int body);
int BodyLineCount(int body);

enum class CoefficientLoad { Ok, Missing, Short, Unusable };

// Loads the table from the bytes of the resource (scrambled lines, CR LF or
// LF). A missing or short table, or one whose orbits cannot be computed (a
// semi-major axis that is not positive, an eccentricity outside 0..1), is
// refused: `table` is left as it was and the reason returned.
CoefficientLoad LoadNatalDataLines(std::string_view resourceBytes, NatalCoefficients& table);

// The resource text for a list of line texts (plain numbers): each scrambled,
// CR LF after each. Used by the generator of the table.
std::string ScrambleNatalDataLines(const std::array<std::string, kNatalLineCount + 1>& plainLines);

}  // namespace jyx
