// Reader of compiled tz database files (TZif, RFC 8536): the local offset and
// daylight-saving mark of a zone at any moment, its transitions and its
// daylight-saving periods as wall-clock dates. Moments after the last stored
// transition follow the file's POSIX rule string.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tzfile/CivilDate.h"

namespace tzfile {

struct LocalState {
  int32_t utoff = 0;  // seconds east of Greenwich
  bool isdst = false;
  bool operator==(const LocalState&) const = default;
};

struct Transition {
  int64_t at = 0;  // seconds since 1970-01-01 UTC
  LocalState before, after;
};

// One stretch of daylight saving. `start` is the wall clock of standard time
// at which it begins, `end` the wall clock of daylight time at which it ends;
// a wall time t is in the period when start <= t < end.
struct DstPeriod {
  WallTime start;
  WallTime end;
  int saveSeconds = 3600;  // the largest advance over standard time within it
};

class TzFile {
 public:
  static std::optional<TzFile> Load(const std::filesystem::path& file);
  // A zone by its name ("America/New_York") below the zoneinfo folder.
  static std::optional<TzFile> LoadZone(std::string_view zone,
                                        const std::filesystem::path& root = DefaultRoot());
  static std::filesystem::path DefaultRoot();

  LocalState at(int64_t t) const;
  // Changes of offset or daylight-saving mark with from <= at < to.
  std::vector<Transition> transitions(int64_t from, int64_t to) const;
  // Daylight-saving periods that overlap the years fromYear..toYear (local time).
  std::vector<DstPeriod> dstPeriods(int fromYear, int toYear) const;
  // The zone's standard offset in a year: the smaller of its offsets on
  // 15 January and 15 July (daylight saving adds; where the file marks a
  // winter offset as daylight saving, as Dublin's, the smaller is still the
  // standard), an hour less when both dates fall in daylight saving.
  int32_t standardOffset(int year) const;

  struct PosixRule {
    char kind = 'M';  // 'J' (1..365, no 29 Feb), 'D' (0..365), 'M' (month.week.day)
    int n = 0, month = 0, week = 0, weekday = 0;
    int32_t time = 7200;  // local seconds after midnight
  };
  struct PosixTz {
    bool valid = false;
    int32_t stdOff = 0;
    bool hasDst = false;
    int32_t dstOff = 0;
    PosixRule start, end;
  };
  static PosixTz ParsePosix(std::string_view text);

 private:
  std::vector<Transition> footerTransitions(int fromYear, int toYear) const;
  LocalState initialState() const;

  std::vector<int64_t> times_;
  std::vector<uint8_t> index_;
  std::vector<LocalState> types_;
  PosixTz footer_;
};

}  // namespace tzfile
