/*
 * Turns a year or month into ten longitudes: a load checks the request against the range, fetches
 * and deciphers the text and splits it into records, and a later parse reads fixed columns of one
 * record. Month and year texts share one record table, so a caller must parse the records it wants
 * before loading another text. The name of the last usable text is kept beside the records, which
 * lets a repeated request skip the fetch. The range functions also choose the month a window opens
 * on.
 */
#include "calendar/engine/Ephemeris.h"

#include <cstdio>

#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

EphemerisRange ParseEphemerisRange(std::string_view bytes) {
  EphemerisRange r;
  int* fields[4] = {&r.FirstYear, &r.FirstMonth, &r.LastYear, &r.LastMonth};
  platform::LineReader reader{std::string(bytes)};
  std::string item;
  for (int* f : fields) {
    // Stopping early leaves a partial range: with only 1990, 1 and 2030 read, LastMonth stays 0
    // and RangeHasMonths answers false.
    if (!reader.readItem(item)) break;
    const auto v = platform::ValIfNumber(item);
    const auto whole = v ? platform::CIntIfHeld(*v) : std::nullopt;
    if (!whole) break;  // a number no int holds reads as no number
    *f = *whole;
  }
  return r;
}

// The month matters only in the two boundary years: for March 2005 to June 2007, February 2005 is
// out while December 2006 is in.
bool MonthInRange(const EphemerisRange& r, int year, int month) {
  if (year < r.FirstYear || year > r.LastYear) return false;
  if (year == r.FirstYear && month < r.FirstMonth) return false;
  if (year == r.LastYear && month > r.LastMonth) return false;
  return true;
}

bool RangeHasMonths(const EphemerisRange& r) {
  const bool months = r.FirstMonth >= 1 && r.FirstMonth <= 12 && r.LastMonth >= 1 && r.LastMonth <= 12;
  return months && r.FirstYear >= 1 &&
         (r.FirstYear < r.LastYear || (r.FirstYear == r.LastYear && r.FirstMonth <= r.LastMonth));
}

bool YearInRange(const EphemerisRange& r, int year) { return year >= r.FirstYear && year <= r.LastYear; }

DisplayMonth CheckedDisplayMonth(const EphemerisRange& r, int year, int month, int todayYear, int todayMonth) {
  DisplayMonth d{year, month};
  if (!RangeHasMonths(r)) {
    // No range could be read (no ephemeris): nothing is rated anyway, and
    // clamping into the empty range would give month 0 of year 0. The saved
    // month stays, or today's month is shown.
    if (d.month >= 1 && d.month <= 12 && d.year >= 1) return d;
    return {todayYear, todayMonth, true};
  }
  // The 1..12 test is needed here because MonthInRange lets month 13 of an inner year through.
  if (d.month >= 1 && d.month <= 12 && MonthInRange(r, d.year, d.month)) return d;
  // With a range ending in June 2030, a today of January 2031 gives June 2030; replaced stays true
  // even when today needs no clamping.
  d = {todayYear, todayMonth, true};
  if (todayYear > r.LastYear || (todayYear == r.LastYear && todayMonth > r.LastMonth)) {
    d.year = r.LastYear;
    d.month = r.LastMonth;
  } else if (todayYear < r.FirstYear || (todayYear == r.FirstYear && todayMonth < r.FirstMonth)) {
    d.year = r.FirstYear;
    d.month = r.FirstMonth;
  }
  return d;
}

std::string EphMonthName(int year, int month) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "M%d-%02d.EPC", year, month);
  return buf;
}

std::string EphYearName(int year) { return "Y" + std::to_string(year) + ".EPC"; }

// With letter D, "D1aD2bx" stores "1a" as record 1 when the second D arrives and "2b" as record 2
// at the final x, and returns 2.
int SplitEphText(std::string_view text, char letter, int maxRecords, EphRecordTable& records) {
  int r = 0;
  int lastStored = 0;
  std::string acc;
  const std::size_t n = text.size();
  for (std::size_t idx = 0; idx < n; ++idx) {
    const char c = text[idx];
    if (idx + 1 == n) {  // the last character ends the split and is stored nowhere
      if (r > 0) records[r] = acc, lastStored = r;
      break;
    }
    if (c != letter) {
      acc += c;
      continue;
    }
    if (r > 0) {
      records[r] = acc;
      lastStored = r;
      acc.clear();
    }
    if (++r > maxRecords) break;  // the letter after the last record place ends the split
  }
  return lastStored;
}

float ReadEphField(std::string_view record, int planet) {
  // Columns count from 1 but string positions from 0: planet 2 has column 14, so positions 13 to
  // 19 are read. The size test must come before substr, which throws when start lies past the end.
  const std::size_t start = std::size_t(EphFieldColumn(planet) - 1);
  if (start >= record.size()) return 0.0f;
  return float(platform::Val(record.substr(start, kEphFieldWidth)));
}

std::array<float, 11> EphemerisLoader::ParseEphDay(int WorkDay) const {
  std::array<float, 11> out{};
  if (WorkDay < 1 || WorkDay > 32) return out;
  for (int k = 1; k <= 10; ++k) out[k] = ReadEphField(EphRecords[WorkDay], k);
  return out;
}

namespace {
// A deciphered ephemeris text is plain text holding its introducing letter; a
// wrong key or damaged bytes give anything else.
bool LooksLikeEphemerisText(std::string_view text, char letter) {
  if (text.find(letter) == std::string_view::npos) return false;
  for (unsigned char c : text)
    if (!(c == '\t' || c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F))) return false;
  return true;
}
}  // namespace

EphLoadResult EphemerisLoader::load(const std::string& name, char letter, int maxRecords) {
  if (!name.empty() && name == recordsOf_) {
    dataMissing = 0;
    return EphLoadResult::Loaded;
  }
  // Forgotten before the fetch, so that a failed load cannot leave the old name standing for
  // records that are cleared below.
  recordsOf_.clear();
  std::optional<std::string> produced;
  if (fetch_) produced = fetch_(name);
  std::string text;
  bool usable = produced.has_value();
  if (usable) {
    if (!cipher_) cipher_ = std::make_unique<clsCA>();
    text = cipher_->DecryptString(*produced, EphKey);
    // Deciphering with a wrong key still returns characters, so the look of the text decides
    // whether it is used.
    usable = LooksLikeEphemerisText(text, letter);
  }
  if (!usable) {
    dataMissing = 1;
    for (int k = 1; k <= 32; ++k) EphRecords[k].clear();
    return EphLoadResult::NoData;
  }
  dataMissing = 0;
  SplitEphText(text, letter, maxRecords, EphRecords);
  recordsOf_ = name;
  return EphLoadResult::Loaded;
}

EphLoadResult EphemerisLoader::LoadEphMonth(int DisplayedYear, int DisplayedMonth) {
  OutOfRange = MonthInRange(range, DisplayedYear, DisplayedMonth) ? 0 : 1;
  if (OutOfRange) return EphLoadResult::OutOfRange;
  return load(EphMonthName(DisplayedYear, DisplayedMonth), 'D', 32);
}

EphLoadResult EphemerisLoader::LoadEphYear(int DisplayedYear) {
  OutOfRange = YearInRange(range, DisplayedYear) ? 0 : 1;
  if (OutOfRange) return EphLoadResult::OutOfRange;
  return load(EphYearName(DisplayedYear), 'M', 12);
}

}  // namespace jyx
