/*
 * Reads a TZif file into transition times with matching type indexes, a table of local states and
 * a rule parsed from the footer, then answers questions about offsets from them. Load fills these
 * fields and the const queries only read them. The central query is at(): transitions() takes from
 * it the state just before its range, dstPeriods() pairs the resulting changes into stretches, and
 * standardOffset() samples two dates. From the last stored transition onward, a valid footer rule
 * decides, expanded year by year.
 */
#include "tools/tzfile/TzFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tzfile {

namespace {

uint32_t Be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
int64_t Be64(const unsigned char* p) {
  return int64_t((uint64_t(Be32(p)) << 32) | uint64_t(Be32(p + 4)));
}

struct Counts {
  uint32_t isut, isstd, leap, time, type, chars;
};

bool ReadHeader(const std::string& d, size_t at, Counts& c, char& version) {
  // The length test comes first, so neither the compare nor the count reads below can run past the
  // data.
  if (d.size() < at + 44 || d.compare(at, 4, "TZif") != 0) return false;
  version = d[at + 4];
  auto p = reinterpret_cast<const unsigned char*>(d.data() + at + 20);
  c = {Be32(p), Be32(p + 4), Be32(p + 8), Be32(p + 12), Be32(p + 16), Be32(p + 20)};
  return true;
}

// Sums the bytes after a 44-byte header. Times take 4 or 8 bytes depending on the block, which
// also changes the size of each leap record.
size_t BlockSize(const Counts& c, int timeSize) {
  return size_t(c.time) * timeSize + c.time + size_t(c.type) * 6 + c.chars +
         size_t(c.leap) * (timeSize + 4) + c.isstd + c.isut;
}

// Parses [+-]hh[:mm[:ss]] and returns seconds.
bool ParseHms(std::string_view s, size_t& i, int32_t& out) {
  int sign = 1;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++] == '-' ? -1 : 1;
  int parts[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (i >= s.size() || s[i] != ':') break;
      ++i;
    }
    if (i >= s.size() || !isdigit((unsigned char)s[i])) return false;
    int v = 0;
    while (i < s.size() && isdigit((unsigned char)s[i])) v = v * 10 + (s[i++] - '0');
    parts[k] = v;
  }
  // The sign covers all parts: "-3:30" gives -(10800 + 1800) = -12600.
  out = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
  return true;
}

// Only moves i past the name, which is not kept. Names with digits or signs must stand in angle
// brackets; bare ones need at least three letters.
bool ParseName(std::string_view s, size_t& i) {
  if (i < s.size() && s[i] == '<') {
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    i = close + 1;
    return true;
  }
  size_t start = i;
  while (i < s.size() && isalpha((unsigned char)s[i])) ++i;
  return i - start >= 3;
}

bool ParseRule(std::string_view s, size_t& i, TzFile::PosixRule& r) {
  if (i >= s.size()) return false;
  auto number = [&](int& v) {
    if (i >= s.size() || !isdigit((unsigned char)s[i])) return false;
    v = 0;
    while (i < s.size() && isdigit((unsigned char)s[i])) v = v * 10 + (s[i++] - '0');
    return true;
  };
  if (s[i] == 'J') {
    ++i;
    r.kind = 'J';
    if (!number(r.n)) return false;
  } else if (s[i] == 'M') {
    ++i;
    r.kind = 'M';
    if (!number(r.month) || i >= s.size() || s[i++] != '.') return false;
    if (!number(r.week) || i >= s.size() || s[i++] != '.') return false;
    if (!number(r.weekday)) return false;
  } else {
    r.kind = 'D';
    if (!number(r.n)) return false;
  }
  // Without a "/time" part the change happens at 2:00. ParseHms takes a sign, so "/-1" means 23:00
  // on the day before.
  r.time = 7200;
  if (i < s.size() && s[i] == '/') {
    ++i;
    if (!ParseHms(s, i, r.time)) return false;
  }
  return true;
}

int64_t RuleDay(const TzFile::PosixRule& r, int year) {
  const int64_t jan1 = DaysFromCivil(year, 1, 1);
  // Numbering skips 29 February, so from day 60 on a leap year needs one more day: J60 is 1 March
  // in every year.
  if (r.kind == 'J') return jan1 + r.n - 1 + (IsLeapYear(year) && r.n >= 60 ? 1 : 0);
  if (r.kind == 'D') return jan1 + r.n;
  const int64_t first = DaysFromCivil(year, r.month, 1);
  // Finds the first such weekday, then adds weeks. M3.2.0 in 2024: 1 March is a Friday, so 1 + 2 +
  // 7 = 10 March. Week 5 means the last one: M10.5.0 gives 34, which the loop brings back to 27.
  int day = 1 + (r.weekday - WeekdayOfDays(first) + 7) % 7 + 7 * (r.week - 1);
  while (day > DaysInMonth(year, r.month)) day -= 7;
  return first + day - 1;
}

}  // namespace

std::filesystem::path TzFile::DefaultRoot() { return "/usr/share/zoneinfo"; }

std::optional<TzFile> TzFile::LoadZone(std::string_view zone, const std::filesystem::path& root) {
  return Load(root / std::string(zone));
}

std::optional<TzFile> TzFile::Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Counts c{};
  char version = 0;
  if (!ReadHeader(d, 0, c, version)) return std::nullopt;
  size_t at = 44;
  int timeSize = 4;
  if (version >= '2') {
    // From version 2 on, a block with 32-bit times precedes a second header and a 64-bit block.
    // Its size must be taken before ReadHeader overwrites the counts.
    at += BlockSize(c, 4);
    if (!ReadHeader(d, at, c, version)) return std::nullopt;
    at += 44;
    timeSize = 8;
  }
  // One test covers the whole block, so the loops below need no bounds checks of their own.
  if (d.size() < at + BlockSize(c, timeSize) || c.type == 0) return std::nullopt;
  auto p = reinterpret_cast<const unsigned char*>(d.data() + at);
  TzFile z;
  for (uint32_t k = 0; k < c.time; ++k, p += timeSize)
    z.times_.push_back(timeSize == 8 ? Be64(p) : int64_t(int32_t(Be32(p))));
  for (uint32_t k = 0; k < c.time; ++k) z.index_.push_back(*p++);
  for (uint32_t k = 0; k < c.type; ++k, p += 6) z.types_.push_back({int32_t(Be32(p)), p[4] != 0});
  // Checked once here because the queries index types_ with these values directly.
  for (auto ix : z.index_)
    if (ix >= z.types_.size()) return std::nullopt;
  at += BlockSize(c, timeSize);
  // The rule text stands between two newlines after the 64-bit block. If it is missing or does not
  // parse, loading still succeeds with footer_.valid false.
  if (timeSize == 8 && at < d.size() && d[at] == '\n') {
    size_t end = d.find('\n', at + 1);
    if (end != std::string::npos) z.footer_ = ParsePosix(std::string_view(d).substr(at + 1, end - at - 1));
  }
  return z;
}

TzFile::PosixTz TzFile::ParsePosix(std::string_view s) {
  PosixTz tz;
  size_t i = 0;
  int32_t off = 0;
  if (!ParseName(s, i) || !ParseHms(s, i, off)) return tz;
  // POSIX counts offsets west of Greenwich as positive, the reverse of utoff: "EST5" gives -18000.
  tz.stdOff = -off;
  if (i == s.size()) {
    tz.valid = true;
    return tz;
  }
  if (!ParseName(s, i)) return tz;
  tz.hasDst = true;
  tz.dstOff = tz.stdOff + 3600;
  if (i < s.size() && s[i] != ',') {
    if (!ParseHms(s, i, off)) return tz;
    tz.dstOff = -off;
  }
  if (i >= s.size() || s[i++] != ',' || !ParseRule(s, i, tz.start)) return tz;
  if (i >= s.size() || s[i++] != ',' || !ParseRule(s, i, tz.end)) return tz;
  // Leftover text makes the whole rule invalid.
  tz.valid = i == s.size();
  return tz;
}

LocalState TzFile::initialState() const {
  return types_.empty() ? LocalState{} : types_[0];
}

std::vector<Transition> TzFile::footerTransitions(int fromYear, int toYear) const {
  std::vector<Transition> out;
  if (!footer_.valid || !footer_.hasDst) return out;
  const LocalState stdState{footer_.stdOff, false}, dstState{footer_.dstOff, true};
  for (int y = fromYear; y <= toYear; ++y) {
    // Rule times are wall-clock times in force before the change, hence a different offset for
    // each end. For New York, 2:00 is 7:00 UTC at the start and 6:00 UTC at the end.
    int64_t start = RuleDay(footer_.start, y) * 86400 + footer_.start.time - footer_.stdOff;
    int64_t end = RuleDay(footer_.end, y) * 86400 + footer_.end.time - footer_.dstOff;
    out.push_back({start, stdState, dstState});
    out.push_back({end, dstState, stdState});
  }
  // South of the equator the end comes before the start within a calendar year.
  std::sort(out.begin(), out.end(), [](const Transition& a, const Transition& b) { return a.at < b.at; });
  return out;
}

LocalState TzFile::at(int64_t t) const {
  if (!times_.empty() && t < times_.front()) return initialState();
  if (!times_.empty() && t < times_.back()) {
    // Finds the first time after t, so the entry before it is in force; a transition exactly at t
    // already counts. The test against front() keeps the index from going below zero.
    auto it = std::upper_bound(times_.begin(), times_.end(), t);
    return types_[index_[size_t(it - times_.begin()) - 1]];
  }
  LocalState last = times_.empty() ? initialState() : types_[index_.back()];
  if (!footer_.valid) return last;
  if (!footer_.hasDst) return {footer_.stdOff, false};
  const int y = WallFromSeconds(t).date.year;
  LocalState s{footer_.stdOff, false};
  bool found = false;
  // The year before supplies the change still in force in early January.
  for (const auto& tr : footerTransitions(y - 1, y + 1)) {
    if (tr.at > t) break;
    s = tr.after;
    found = true;
  }
  return found ? s : last;
}

std::vector<Transition> TzFile::transitions(int64_t from, int64_t to) const {
  std::vector<Transition> out;
  LocalState prev = at(from - 1);
  // Drops entries that alter neither offset nor mark, and chains each `before` to the last state
  // reported.
  auto push = [&](int64_t when, LocalState next) {
    if (when < from || when >= to || next == prev) return;
    out.push_back({when, prev, next});
    prev = next;
  };
  for (size_t k = 0; k < times_.size(); ++k) push(times_[k], types_[index_[k]]);
  if (footer_.valid) {
    // Rule changes count only after the last stored one, so none is listed twice.
    const int64_t after = times_.empty() ? INT64_MIN : times_.back();
    const int firstYear = WallFromSeconds(std::max(from, after == INT64_MIN ? from : after)).date.year - 1;
    const int lastYear = WallFromSeconds(to).date.year + 1;
    if (!footer_.hasDst) {
      if (after != INT64_MIN && after >= from) push(after, {footer_.stdOff, false});
    } else {
      for (const auto& tr : footerTransitions(firstYear, lastYear))
        if (tr.at > after) push(tr.at, tr.after);
    }
  }
  return out;
}

std::vector<DstPeriod> TzFile::dstPeriods(int fromYear, int toYear) const {
  // Ranges from July to July keep southern summers, which cross New Year, in one piece.
  const int64_t from = DaysFromCivil(fromYear - 1, 7, 1) * 86400;
  const int64_t to = DaysFromCivil(toYear + 1, 7, 1) * 86400;
  std::vector<DstPeriod> out;
  LocalState cur = at(from);
  std::optional<DstPeriod> open;
  int32_t standard = cur.isdst ? cur.utoff - 3600 : cur.utoff;
  if (cur.isdst) open = DstPeriod{WallFromSeconds(from + standard), {}, cur.utoff - standard};
  for (const auto& tr : transitions(from, to)) {
    cur = tr.after;
    if (!tr.after.isdst) standard = tr.after.utoff;
    if (!tr.before.isdst && tr.after.isdst) {
      open = DstPeriod{WallFromSeconds(tr.at + tr.before.utoff), {}, tr.after.utoff - tr.before.utoff};
    } else if (tr.before.isdst && tr.after.isdst && open) {
      // A change within daylight saving, such as to double summer time, does not split the period
      // but can raise its saving.
      open->saveSeconds = std::max(open->saveSeconds, int(tr.after.utoff - standard));
    } else if (tr.before.isdst && !tr.after.isdst && open) {
      open->end = WallFromSeconds(tr.at + tr.before.utoff);
      out.push_back(*open);
      open.reset();
    }
  }
  if (open) {
    // A period still running at the end of the range is cut off there.
    open->end = WallFromSeconds(to + cur.utoff);
    out.push_back(*open);
  }
  // Keep the periods that touch the years asked for.
  std::vector<DstPeriod> kept;
  for (const auto& p : out)
    if (p.end.date.year >= fromYear && p.start.date.year <= toYear) kept.push_back(p);
  return kept;
}

int32_t TzFile::standardOffset(int year) const {
  // Mid-January and mid-July lie in opposite seasons. New York gives -18000 and -14400, so the
  // result is -18000.
  const LocalState jan = at(DaysFromCivil(year, 1, 15) * 86400 + 43200);
  const LocalState jul = at(DaysFromCivil(year, 7, 15) * 86400 + 43200);
  // Both in daylight saving (the U.S.A. in 1974): standard is an hour less.
  if (jan.isdst && jul.isdst) return std::min(jan.utoff, jul.utoff) - 3600;
  return std::min(jan.utoff, jul.utoff);
}

}  // namespace tzfile
