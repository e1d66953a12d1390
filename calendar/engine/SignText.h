// A longitude as sign, degrees and minutes, for the natal data list and the
// Astro View data panel.
#pragma once

#include <string>

namespace jyx {

struct SignText {
  float SignNumber = 1;           // 1 Aries .. 12 Pisces
  std::string DegreeText;         // whole degrees in the sign, two characters (" 5", "17")
  std::string MinuteText;         // minutes 0..59, no leading blank or zero
  std::string DegreeDecimalText;  // degrees in the sign with one decimal (" 5.3", "30.0")
};

// A longitude of 360 or more (or below 0) is first brought into 0..360.
SignText LongitudeToSignText(float longitude);

}  // namespace jyx
