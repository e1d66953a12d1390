// Ephemeris loading: the month and year texts of the ephemeris pack,
// deciphered and split into records, and the ten longitudes of a day record.
//
// Plain form of a text (what the pack's texts decipher to): a month text is
// one day record per day, each introduced by "D"; a year text is twelve month
// records, each introduced by "M". A record's columns (1 = the first character
// after the letter): 1-5 the day or month number and blanks, then the
// longitudes of Sun .. Pluto in seven columns each from column 6, 14, ... 78
// (6 + 8 (k - 1) for planet k), one blank between them. Each record ends with
// CR LF, so a text's last character, which the split drops, is a line feed.
//
// The loader does not start the pack itself: it is given the fetch, a function
// that hands back the whole produced file of a resource name (and leaves no
// file behind) or nothing when the pack could not produce it.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/engine/ClsCA.h"

namespace jyx {

// The key every ephemeris text is enciphered with.
inline constexpr std::string_view kEphKey = "VTHB8MXRN3PDCY614970";

// First and last month of the stored ephemeris (both included).
struct EphemerisRange {
  int FirstYear = 0;
  int FirstMonth = 0;
  int LastYear = 0;
  int LastMonth = 0;
};
// Reads the range file: four whole numbers, first year, first month, last
// year, last month. Reading stops at the first value that is missing or holds
// no number (or one no int holds); the values not read stay 0.
EphemerisRange ParseEphemerisRange(std::string_view bytes);
bool MonthInRange(const EphemerisRange& range, int year, int month);
bool YearInRange(const EphemerisRange& range, int year);
// False when the range holds no month (the range file missing or unreadable).
bool RangeHasMonths(const EphemerisRange& range);
// The month a calendar window opens on, from the year and month numbers of
// PlanData.qzv: that month when it is a month 1..12 inside the range, else
// today's month clamped into the range (`replaced`). A range without months
// keeps the saved month (else today's).
struct DisplayMonth {
  int year = 0, month = 0;
  bool replaced = false;
};
DisplayMonth CheckedDisplayMonth(const EphemerisRange& range, int year, int month, int todayYear, int todayMonth);

// Resource names: "M2005-03.EPC" for a month, "Y2005.EPC" for a year.
std::string EphMonthName(int year, int month);
std::string EphYearName(int year);

// Records 1..32 (element 0 is never written).
using EphRecordTable = std::array<std::string, 33>;
inline constexpr int kEphFieldWidth = 7;
constexpr int EphFieldColumn(int planet) { return 6 + 8 * (planet - 1); }

// Splits a text at `letter` into records 1..maxRecords (a single pass): the
// characters in front of the first letter open record 1, the text's last
// character belongs to no record, the split ends at the letter after record
// maxRecords; records after the last one found keep their content. Returns
// the number of the last record stored (0 when none).
int SplitEphText(std::string_view text, char letter, int maxRecords, EphRecordTable& records);
// The number in the seven columns of planet k (1..10) of a record: blanks,
// tabs and line ends inside are skipped; a field without digits, or missing
// at the end of a short record, reads 0. Single precision.
float ReadEphField(std::string_view record, int planet);

// What fetches a produced ephemeris file by resource name.
using EphemerisFetch = std::function<std::optional<std::string>(const std::string& resourceName)>;

enum class EphLoadResult { Loaded, OutOfRange, NoData };

class EphemerisLoader {
 public:
  explicit EphemerisLoader(EphemerisFetch fetch = {}) : fetch_(std::move(fetch)) {}
  void setFetch(EphemerisFetch fetch) {
    fetch_ = std::move(fetch);
    recordsOf_.clear();
  }

  EphemerisRange range;             // read at start-up from the range file
  std::string EphKey{kEphKey};
  EphRecordTable EphRecords;        // the records of the last text loaded
  int OutOfRange = 0;               // 1 when the last load asked outside the range
  // 1 when the last load found no usable text: the pack could not be started,
  // did not end in time or produced no file, or the text did not decipher to
  // an ephemeris text. The records are then empty (every field reads 0): the
  // month or year has no data and a pass must not rate it.
  int dataMissing = 0;

  // Loads the day records of a month; outside the range nothing is fetched and
  // the records stay as they were.
  EphLoadResult LoadEphMonth(int DisplayedYear, int DisplayedMonth);
  // Loads the twelve month records of a year (any year of the range, the last
  // one included whatever its last month).
  EphLoadResult LoadEphYear(int DisplayedYear);
  // The longitudes of planets 1..10 (Sun .. Pluto) of day record WorkDay in
  // elements 1..10; element 0 is 0. The caller copies them where it keeps
  // them (the shared result array of the position routines).
  std::array<float, 11> ParseEphDay(int WorkDay) const;

 private:
  EphLoadResult load(const std::string& name, char letter, int maxRecords);
  EphemerisFetch fetch_;
  std::unique_ptr<clsCA> cipher_;  // made at its first use, kept until exit
  // The text the records hold, when the last fetch gave a usable one: the
  // same text asked for again (two passes of one build reading the same
  // year) is taken from them instead of starting the pack once more.
  std::string recordsOf_;
};

}  // namespace jyx
