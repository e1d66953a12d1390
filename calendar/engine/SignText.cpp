#include "SignText.h"

#include <cmath>

#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {
std::string twoCharacters(int degrees) { return (degrees < 10 ? " " : "") + std::to_string(degrees); }
}  // namespace

SignText LongitudeToSignText(float longitude) {
  // A position that is no number (a chart that could not be computed) is
  // shown as the start of Aries rather than converted undefined.
  float lambda = std::isfinite(longitude) ? longitude : 0.0f;
  if (lambda >= 360.0f || lambda < 0.0f) lambda = lambda - std::floor(lambda / 360.0f) * 360.0f;
  if (lambda >= 360.0f) lambda = 0.0f;

  SignText out;
  out.SignNumber = std::floor(lambda / 30.0f) + 1;
  const float p = lambda - 30.0f * (out.SignNumber - 1);
  int degrees = (int)std::floor(p);
  int minutes = (int)std::floor((double)(p - std::floor(p)) * 60.0 + 0.5);
  if (minutes == 60) {
    // A position within half a minute of the next degree shows as that
    // degree of the same sign.
    minutes = 0;
    degrees += 1;
  }
  out.DegreeText = twoCharacters(degrees);
  out.MinuteText = std::to_string(minutes);
  const long long tenths = (long long)platform::RoundHalfEven((double)p * 10.0);
  out.DegreeDecimalText = twoCharacters((int)(tenths / 10)) + "." + std::to_string(tenths % 10);
  return out;
}

}  // namespace jyx
