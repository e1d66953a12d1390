#include "calendar/people/PeopleRules.h"

#include <algorithm>

#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::LTrim;
using platform::SameLetters;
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

NamesBoxKeyResult NamesBoxKeyUp(PeopleWindowState& s, NamesBoxText& box, const std::vector<std::string>& list,
                                int keyCode) {
  constexpr int kBackspace = 8, kDelete = 46, kShift = 16, kEnter = 13;
  NamesBoxKeyResult result;
  s.NameTyped = 1;
  if (keyCode == kBackspace || keyCode == kDelete) {
    if (!box.Text.empty()) {
      const int keep = std::max(0, s.AutoCompleteLength);
      if (int(box.Text.size()) > keep) box.Text.resize(keep);
      box.SelStart = int(box.Text.size());
      box.SelLength = 0;
    }
  } else if (keyCode != kShift) {
    const size_t typed = box.Text.size();
    s.AutoCompleteLength = int(typed);
    // The first name that begins with the letters typed as the list sorts
    // them (é with e); when accented letters were typed, the first that
    // begins with them as typed comes before, so that typing reaches
    // "Émile Zola" beside "Emile Zola".
    const std::string small = SmallLetters(box.Text);
    const bool accented =
        std::any_of(box.Text.begin(), box.Text.end(), [](char c) { return (unsigned char)c >= 0x80; });
    auto found = list.end();
    if (accented)
      found = std::find_if(list.begin(), list.end(),
                           [&](const std::string& name) { return SmallLetters(name.substr(0, typed)) == small; });
    if (found == list.end())
      found = std::find_if(list.begin(), list.end(),
                           [&](const std::string& name) { return SameLetters(name.substr(0, typed), box.Text); });
    if (found != list.end()) {
      box.Text = *found;
      box.SelStart = s.AutoCompleteLength;
      box.SelLength = int(found->size()) - s.AutoCompleteLength;
    }
  }
  if (!box.Text.empty()) {
    s.TypedNameMatch = 0;
    const std::string wanted = SmallLetters(Trim(box.Text));
    for (size_t i = 0; i < list.size(); ++i) {
      if (SmallLetters(Trim(list[i])) != wanted) continue;
      result.MatchIndex = int(i);
      s.TypedNameMatch = 1;
      break;
    }
  }
  result.RunOk = keyCode == kEnter && s.TypedNameMatch == 1;
  return result;
}

std::string NamesListRow(std::string_view item, int nameOrder) {
  const std::string name = CapitalizeName(Trim(item));
  return " " + Trim(nameOrder == 1 ? NameLastFirst(name) : NameFirstLast(name));
}

std::string NameOfNamesListRow(std::string_view row, int builtNameOrder) {
  const std::string text = Trim(row);
  return Trim(builtNameOrder == 1 ? NameFirstLast(text) : text);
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
