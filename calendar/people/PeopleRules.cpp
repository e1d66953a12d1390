#include "calendar/people/PeopleRules.h"

#include <algorithm>

#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::LTrim;
using platform::SmallLetters;
using platform::Trim;

namespace {

// The number a text begins with (0 when it begins with none).
double LeadingNumber(std::string_view text) { return platform::Val(text); }

bool BeginsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }

}  // namespace

BirthLines MakeBirthLines(const PersonRecord& p, const WordTables& words) {
  BirthLines b;
  b.BirthDataKnown = BeginsWith(LTrim(p.Country), '>') ? 0 : 1;
  // Nobody is current (a blank record): no birth data to show, not the
  // punctuation the lines are built with.
  if (Trim(p.Name).empty()) return b;
  const double month = LeadingNumber(p.Monthnumber);
  std::string monthText;
  if (month >= 1 && month < 13) monthText = words.MonthNames[int(month)].substr(0, 3);
  b.DateLine = monthText + " " + p.Day + ", " + p.Year;

  std::string minutes = Trim(p.Min);
  if (LeadingNumber(minutes) < 10 && minutes.size() == 1) minutes = "0" + minutes;
  std::string time = p.Hour + ":" + minutes + " " + p.AmPm;
  if (time == "12:00 PM") time = words.NameCaptions[7];
  if (time == "12:00 AM") time = words.NameCaptions[8];
  b.TimeLine = LeadingNumber(p.DST) != 0 ? time + "  minus " + p.DST + " DST" : time;
  b.Line1 = b.DateLine + "  " + b.TimeLine;

  if (b.BirthDataKnown == 1) {
    b.PlaceLine = BeginsWith(LTrim(p.State), '>') ? p.City + ", " + p.Country
                                                  : p.City + ", " + p.State + " " + p.Country;
    b.ZoneLine = p.Lat + "  " + p.Long + " TZ: " + p.TZ;
    b.Line2 = b.PlaceLine + "  " + b.ZoneLine;
  }
  return b;
}

ChooserPlacement PlaceChooser(const PeopleWindowState& s, const WindowPositions& places, int returnView,
                              int viewMode, int widthTwips, int heightTwips, int currentLeftTwips) {
  const double W = widthTwips, H = heightTwips;
  if (s.ChooserPosSaved == 1) return {true, s.ChooserTop, s.ChooserLeft};
  auto round = [](double v) { return int(platform::CIntHalfEven(v)); };
  if (returnView == 1) {
    int left = currentLeftTwips;
    if (viewMode == 0 || viewMode == 1)
      left = round(places.View1Left - W / 5);
    else if (viewMode == 2)
      left = round(places.View1Left + W / 9);
    return {true, round(places.View1Top + H / 5), left};
  }
  if (returnView == 2) return {true, round(places.View1Top + H / 5), round(places.View1Left + W / 9)};
  return {};
}

std::vector<int> AstroRollOpenHeights() {
  std::vector<int> h;
  for (int p = 60; p <= 100; p += 5) h.push_back(int(platform::CIntHalfEven(p / 100.0 * 442)));
  return h;
}

std::vector<int> AstroRollShutHeights() {
  std::vector<int> h = AstroRollOpenHeights();
  std::reverse(h.begin(), h.end());
  return h;
}

std::string AstroDataCaption(const WordTables& words, int astroDataShown) {
  switch (astroDataShown) {
    case 1: return words.NameCaptions[12];
    case 2: return words.NameCaptions[13];
    default: return words.NameCaptions[4];
  }
}

namespace {

// The box's text as the user typed it: the characters it still holds from
// the text the last key release left (up to the first one changed since)
// as they were typed then, the rest as the box holds them.
std::string typedLetters(const PeopleWindowState& s, const std::string& text) {
  const size_t n = std::min({text.size(), s.LeftText.size(), s.TypedText.size()});
  size_t same = 0;
  while (same < n && text[same] == s.LeftText[same]) ++same;
  return s.TypedText.substr(0, same) + text.substr(same);
}

}  // namespace

NamesBoxList::NamesBoxList(std::vector<std::string> shown) {
  rows_.reserve(shown.size());
  bool trimmed = true;
  for (std::string& name : shown) {
    Row r;
    r.key = platform::NameSortKeyOf(name);
    // Making capitals small leaves the blanks where they are.
    const std::string& small = r.key.small;
    const size_t first = small.find_first_not_of(' ');
    if (first != std::string::npos) {
      r.trimmedFrom = first;
      r.trimmedLength = small.find_last_not_of(' ') + 1 - first;
    }
    trimmed = trimmed && r.trimmedLength == small.size();
    r.shown = std::move(name);
    rows_.push_back(std::move(r));
  }
  for (size_t i = 1; i < rows_.size() && sorted_; ++i) sorted_ = !(rows_[i].key < rows_[i - 1].key);
  // A sorted list of names without outer blanks is searched for a name by
  // its order too (names equal but for case sort together); any other by
  // its names in the order of what they are matched by.
  if (sorted_ && trimmed) return;
  byMatchKey_.resize(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) byMatchKey_[i] = int(i);
  std::sort(byMatchKey_.begin(), byMatchKey_.end(), [&](int a, int b) {
    const int order = rows_[size_t(a)].matchKey().compare(rows_[size_t(b)].matchKey());
    return order != 0 ? order < 0 : a < b;
  });
}

int NamesBoxList::Completion(std::string_view typed) const {
  const size_t length = typed.size();
  const std::string small = SmallLetters(typed);
  const std::string letters = platform::NameSortKeyOf(typed).letters;
  auto beginsWithLetters = [&](const Row& r) { return std::string_view(r.key.letters).starts_with(letters); };
  // Every name that either search takes has letters that begin with the
  // letters typed: in alphabetical order they stand together, and a search
  // finds where. (A list in another order is read whole.)
  auto from = rows_.begin(), to = rows_.end();
  if (sorted_) {
    from = std::partition_point(rows_.begin(), rows_.end(), [&](const Row& r) { return r.key.letters < letters; });
    to = std::partition_point(from, rows_.end(), beginsWithLetters);
  }
  int sameLetters = -1;
  for (auto r = from; r != to; ++r) {
    if (!beginsWithLetters(*r)) continue;
    // Begins with the typed text, case ignored: the first such name wins.
    if (r->key.small.size() >= length && r->key.small.compare(0, length, small) == 0) return int(r - rows_.begin());
    // As many characters as were typed give the letters typed (a name
    // shorter than the typed text, whole): looked at until one does, most
    // often the first name there is.
    if (sameLetters < 0 && platform::SameLetters(std::string_view(r->shown).substr(0, length), typed))
      sameLetters = int(r - rows_.begin());
  }
  return sameLetters;
}

int NamesBoxList::Match(std::string_view text) const {
  const std::string wanted = SmallLetters(Trim(text));
  if (byMatchKey_.size() != rows_.size()) {
    // Sorted, without outer blanks: the name sorts where its small letters
    // do, the first of the names equal to it first.
    const platform::NameSortKey key{platform::NameSortKeyOf(wanted).letters, wanted};
    const auto at = std::partition_point(rows_.begin(), rows_.end(), [&](const Row& r) { return r.key < key; });
    return at != rows_.end() && at->key.small == wanted ? int(at - rows_.begin()) : -1;
  }
  const auto at = std::partition_point(byMatchKey_.begin(), byMatchKey_.end(),
                                       [&](int row) { return rows_[size_t(row)].matchKey() < wanted; });
  return at != byMatchKey_.end() && rows_[size_t(*at)].matchKey() == wanted ? *at : -1;
}

NamesBoxKeyResult NamesBoxKeyUp(PeopleWindowState& s, NamesBoxText& box, const NamesBoxList& list, int keyCode) {
  constexpr int kBackspace = 8, kDelete = 46, kShift = 16, kEnter = 13;
  NamesBoxKeyResult result;
  s.NameTyped = 1;
  // A completion shows the listed name's letters (É where "e" was typed);
  // the next completion goes by what the user typed.
  std::string typed = typedLetters(s, box.Text);
  if (keyCode == kBackspace || keyCode == kDelete) {
    if (!box.Text.empty()) {
      const int keep = std::max(0, s.AutoCompleteLength);
      if (int(box.Text.size()) > keep) box.Text.resize(keep);
      box.SelStart = int(box.Text.size());
      box.SelLength = 0;
      typed.resize(box.Text.size());
    }
  } else if (keyCode != kShift) {
    const size_t length = box.Text.size();
    s.AutoCompleteLength = int(length);
    // "emile z" reaches "Emile Zola" and "émile z" "Émile Zola"; "zoë"
    // reaches "Zoe Adams" when no name begins with it as typed.
    if (const int found = list.Completion(typed); found >= 0) {
      const std::string& name = list[size_t(found)];
      box.Text = name;
      box.SelStart = s.AutoCompleteLength;
      box.SelLength = int(name.size()) - s.AutoCompleteLength;
      typed += name.substr(length);
    }
  }
  s.LeftText = box.Text;
  s.TypedText = typed;
  if (!box.Text.empty()) {
    result.MatchIndex = list.Match(box.Text);
    s.TypedNameMatch = result.MatchIndex >= 0 ? 1 : 0;
  }
  result.RunOk = keyCode == kEnter && s.TypedNameMatch == 1;
  return result;
}

void NamesBoxTextReplaced(PeopleWindowState& s) {
  s.LeftText.clear();
  s.TypedText.clear();
}

std::string OnlyNameMessage(const std::string& name) {
  return platform::Trim(name) + " is the only name stored and cannot be deleted.\r\nEnter another name with New Name first.";
}

std::string NobodySelectedMessage(NobodySelectedFor command) {
  const bool deleting = command == NobodySelectedFor::Delete;
  return std::string("No person is current, and none is selected in the names box.\r\nSelect the person to ") +
         (deleting ? "delete in the names box first." : "mend in the names box first, or enter one with New Name.");
}

}  // namespace jyx
