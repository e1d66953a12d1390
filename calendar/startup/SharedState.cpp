/*
 * Maps a number to the PersonRecord member at that place in the record files, so that loops can
 * fill or write a person. Both field overloads share one template, which keeps their order the
 * same.
 */
#include "calendar/startup/SharedState.h"

namespace jyx {

namespace {
template <typename Record, typename Text>
Text& fieldOf(Record& p, int n) {
  switch (n) {
    case 1: return p.Name;
    case 2: return p.Year;
    case 3: return p.Monthnumber;
    case 4: return p.Monthname;
    case 5: return p.Day;
    case 6: return p.Hour;
    case 7: return p.Min;
    case 8: return p.AmPm;
    case 9: return p.Country;
    case 10: return p.State;
    case 11: return p.City;
    case 12: return p.Lat;
    case 13: return p.Long;
    case 14: return p.TZ;
    // Any number outside 1..14 ends here, so callers must keep n within 1..15.
    default: return p.DST;  // 15
  }
}
}  // namespace

std::string& PersonRecord::field(int n) { return fieldOf<PersonRecord, std::string>(*this, n); }
const std::string& PersonRecord::field(int n) const {
  return fieldOf<const PersonRecord, const std::string>(*this, n);
}

}  // namespace jyx
