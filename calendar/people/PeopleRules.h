// The decisions of the people windows, free of any window: the birth-data
// lines, where the chooser opens, the heights of its rolls and the names
// box's completion.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "calendar/paintkit/WindowReveal.h"
#include "calendar/startup/SharedState.h"
#include "platform/runtime/Collation.h"

namespace jyx {

// ---- Birth-data lines ---------------------------------------------------

// The chooser's two lines of a person: date and time; place and zone.
struct BirthLines {
  std::string DateLine, TimeLine, PlaceLine, ZoneLine;
  int BirthDataKnown = 1;  // 0: no birth place (Country begins with ">")
  std::string Line1;       // date, two blanks, time
  std::string Line2;       // place, two blanks, zone (empty when not known)
};
// NameCaptions 7 and 8 give "Noon" and "Midnt". A Monthnumber outside 1..12
// has no month name: the date line then begins with an empty name.
BirthLines MakeBirthLines(const PersonRecord& p, const WordTables& words);

// ---- Where the chooser opens ----------------------------------------------

struct ChooserPlacement {
  bool Moves = false;  // false: the window keeps its place
  int TopTwips = 0, LeftTwips = 0;
};
// The chooser of `widthTwips` x `heightTwips`: at the place of its last drag
// once dragged; else H / 5 below the calendar's top and, from view 1, W / 5
// left of it (Main, Enhanced) or W / 9 right of it (Full); from view 2 W / 9
// right. Any other view (or view size) leaves the window (or its left) as it is.
ChooserPlacement PlaceChooser(const PeopleWindowState& s, const WindowPositions& places, int returnView,
                              int viewMode, int widthTwips, int heightTwips, int currentLeftTwips);

// ---- Rolls --------------------------------------------------------------

// The load's reveal is RevealSteps (calendar/paintkit/WindowReveal.h),
// shared with the birth-data window.

// Show Astro Data's rolls of the 442-row panel: open 60 % .. 100 % in steps
// of 5 (265 .. 442), shut the same heights backwards.
std::vector<int> AstroRollOpenHeights();
std::vector<int> AstroRollShutHeights();
// The caption of Show Astro Data for a state 0, 1, 2 (NameCaptions 4, 12, 13).
std::string AstroDataCaption(const WordTables& words, int astroDataShown);

// ---- Names box ------------------------------------------------------------

// The names box's list, its keys made once when the box is filled, so that
// a key typed searches it by its order instead of reading every name.
// `shown` is the box's list in its order: alphabetical (NameOrderOf) for
// the chooser's sorted box. A list in another order is searched name by
// name, with the same results.
class NamesBoxList {
 public:
  NamesBoxList() = default;
  explicit NamesBoxList(std::vector<std::string> shown);
  size_t size() const { return rows_.size(); }
  const std::string& operator[](size_t row) const { return rows_[row].shown; }
  // The first listed name that begins with `typed` ignoring case, accents
  // as typed; failing that, the first that begins with it as the list
  // sorts (case and accents ignored: the letters of as many of its
  // characters as were typed are the letters typed). -1 when none does.
  int Completion(std::string_view typed) const;
  // The first listed name equal to `text`, both trimmed, ignoring case
  // (accents count); -1 when none is.
  int Match(std::string_view text) const;

 private:
  struct Row {
    std::string shown;
    platform::NameSortKey key;                  // what shown sorts by
    size_t trimmedFrom = 0, trimmedLength = 0;  // key.small without outer blanks
    std::string_view matchKey() const { return std::string_view(key.small).substr(trimmedFrom, trimmedLength); }
  };
  std::vector<Row> rows_;
  bool sorted_ = true;           // rows_ in the order of their keys
  std::vector<int> byMatchKey_;  // unless sorted without outer blanks: rows by matchKey, then by place
};

// The names box's text and selection and the state its key rule keeps.
struct NamesBoxText {
  std::string Text;
  int SelStart = 0, SelLength = 0;
};
struct NamesBoxKeyResult {
  int MatchIndex = -1;  // listed name the text now names (its Click runs), -1 none
  bool RunOk = false;   // Enter on a listed name: OK runs
};
// The completion of one key release in the box whose sorted list is `list`:
// Backspace (8) and Delete (46) take the text back to its typed part; any
// other key but Shift (16) completes it to the first listed name beginning
// with the letters the user typed, ignoring case and accents as the list
// sorts, a name beginning with them as typed (accents as typed) before the
// others, and selects the completed tail; then the text is matched against
// the list (trimmed, ignoring case). The box shows the listed name's
// letters; what the user typed is kept beside it (TypedText, LeftText), so
// the next key completes by the letters typed. Sets LastKey-like state in
// `s`: NameTyped, TypedNameMatch, AutoCompleteLength, TypedText, LeftText.
NamesBoxKeyResult NamesBoxKeyUp(PeopleWindowState& s, NamesBoxText& box, const NamesBoxList& list, int keyCode);
// The box's text replaced, not typed (a name chosen in its list, a text the
// chooser puts there): nothing of it is what the user typed.
void NamesBoxTextReplaced(PeopleWindowState& s);

// What Delete Name says when the person shown is the only one stored.
std::string OnlyNameMessage(const std::string& name);
// What Edit Name and Delete Name say when nobody is current and the names
// box holds no person to act on.
enum class NobodySelectedFor { Edit, Delete };
std::string NobodySelectedMessage(NobodySelectedFor command);

}  // namespace jyx
