// The people windows' decisions without a window: birth-data lines, the
// chooser's place, its rolls, the names box's key rule and rows, the names
// list's rows and the person picture's file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/paintkit/PersonLists.h"
#include "calendar/people/PeopleRules.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/SharedTables.h"
#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"

using namespace jyx;

namespace {

WordTables words() {
  WordTables w;
  InitWordTables(w, PersonRecord{});
  return w;
}

PersonRecord person(std::string month, std::string hour, std::string min, std::string ampm, std::string dst,
                    std::string country = "U.S.A.", std::string state = "OH") {
  PersonRecord p;
  p.Name = "Ann Lee";
  p.Year = "1961";
  p.Monthnumber = std::move(month);
  p.Day = "5";
  p.Hour = std::move(hour);
  p.Min = std::move(min);
  p.AmPm = std::move(ampm);
  p.Country = std::move(country);
  p.State = std::move(state);
  p.City = "Dayton";
  p.Lat = "45N00";
  p.Long = "75W00";
  p.TZ = "5";
  p.DST = std::move(dst);
  return p;
}

}  // namespace

TEST(BirthLines, DateAndTimeLine) {
  struct Case {
    PersonRecord p;
    std::string line1;
  };
  const Case cases[] = {
      {person("3", "3", "5", "PM", "1 Hr"), "Mar 5, 1961  3:05 PM  minus 1 Hr DST"},
      {person("3", "3", "7", "PM", "0 Hr"), "Mar 5, 1961  3:07 PM"},
      {person("3", "3", "07", "PM", ""), "Mar 5, 1961  3:07 PM"},
      {person("3", "3", "45", "AM", "0 Hr"), "Mar 5, 1961  3:45 AM"},
      {person("3", "3", " 7 ", "AM", "0 Hr"), "Mar 5, 1961  3:07 AM"},
      {person("12", "12", "00", "PM", "0 Hr"), "Dec 5, 1961  Noon"},
      {person("12", "12", "0", "PM", ""), "Dec 5, 1961  Noon"},
      {person("1", "12", "00", "AM", "0 Hr"), "Jan 5, 1961  Midnt"},
      {person("1", "12", "00", "PM", "1 Hr"), "Jan 5, 1961  Noon  minus 1 Hr DST"},
      {person("7", "11", "30", "PM", "2 Hr."), "Jul 5, 1961  11:30 PM  minus 2 Hr. DST"},
      // A hand-edited month outside 1..12 names no month.
      {person("13", "1", "00", "AM", ""), " 5, 1961  1:00 AM"},
      {person("0", "1", "00", "AM", ""), " 5, 1961  1:00 AM"},
      {person("", "1", "00", "AM", ""), " 5, 1961  1:00 AM"},
      {person("-4", "1", "00", "AM", ""), " 5, 1961  1:00 AM"},
  };
  const WordTables w = words();
  for (const Case& c : cases) EXPECT_EQ(MakeBirthLines(c.p, w).Line1, c.line1) << c.line1;
}

TEST(BirthLines, PlaceAndZoneLine) {
  struct Case {
    std::string country, state;
    int known;
    std::string line2;
  };
  const Case cases[] = {
      {"U.S.A.", "OH", 1, "Dayton, OH U.S.A.  45N00  75W00 TZ: 5"},
      {"U.S.A.", ">", 1, "Dayton, U.S.A.  45N00  75W00 TZ: 5"},
      {"U.S.A.", "  >none", 1, "Dayton, U.S.A.  45N00  75W00 TZ: 5"},
      {"U.S.A.", "", 1, "Dayton,  U.S.A.  45N00  75W00 TZ: 5"},
      {">", "OH", 0, ""},
      {"  >No birth place", "OH", 0, ""},
  };
  const WordTables w = words();
  for (const Case& c : cases) {
    const BirthLines b = MakeBirthLines(person("3", "3", "05", "PM", "0 Hr", c.country, c.state), w);
    EXPECT_EQ(b.BirthDataKnown, c.known) << c.country;
    EXPECT_EQ(b.Line2, c.line2) << c.country << "/" << c.state;
  }
}

TEST(ChooserPlacement, ByReturnViewViewSizeAndDrag) {
  // The chooser is 654 x 442 pixels: 9810 x 6630 twips; H / 5 = 1326,
  // W / 5 = 1962, W / 9 = 1090.
  struct Case {
    int dragged, returnView, viewMode;
    bool moves;
    int top, left;
  };
  const Case cases[] = {
      {0, 1, 0, true, 3000 + 1326, 6000 - 1962}, {0, 1, 1, true, 3000 + 1326, 6000 - 1962},
      {0, 1, 2, true, 3000 + 1326, 6000 + 1090}, {0, 1, 3, true, 3000 + 1326, 777},
      {0, 2, 0, true, 3000 + 1326, 6000 + 1090}, {0, 2, 2, true, 3000 + 1326, 6000 + 1090},
      {0, 0, 0, false, 0, 0},                    {1, 1, 0, true, 150, 300},
      {1, 2, 2, true, 150, 300},                 {1, 0, 0, true, 150, 300},
  };
  for (const Case& c : cases) {
    PeopleWindowState s;
    WindowPositions places;
    places.View1Top = 3000;
    places.View1Left = 6000;
    s.ChooserPosSaved = c.dragged;
    s.ChooserTop = 150;
    s.ChooserLeft = 300;
    const ChooserPlacement p = PlaceChooser(s, places, c.returnView, c.viewMode, 9810, 6630, 777);
    EXPECT_EQ(p.Moves, c.moves) << c.dragged << c.returnView << c.viewMode;
    if (!c.moves) continue;
    EXPECT_EQ(p.TopTwips, c.top) << c.dragged << c.returnView << c.viewMode;
    EXPECT_EQ(p.LeftTwips, c.left) << c.dragged << c.returnView << c.viewMode;
  }
}

TEST(ChooserRolls, RevealAndAstroDataHeights) {
  const std::vector<RegionStep> reveal = RevealSteps(654, 260);
  ASSERT_EQ(reveal.size(), 11u);
  EXPECT_EQ(reveal[0], (RegionStep{11, 632, 0}));  // empty at the first step
  EXPECT_EQ(reveal[1], (RegionStep{8, 638, 26}));
  EXPECT_EQ(reveal[2], (RegionStep{2, 650, 52}));
  EXPECT_EQ(reveal[3], (RegionStep{0, 654, 78}));
  EXPECT_EQ(reveal[10], (RegionStep{0, 654, 260}));

  EXPECT_EQ(AstroRollOpenHeights(), (std::vector<int>{265, 287, 309, 332, 354, 376, 398, 420, 442}));
  EXPECT_EQ(AstroRollShutHeights(), (std::vector<int>{442, 420, 398, 376, 354, 332, 309, 287, 265}));

  const WordTables w = words();
  EXPECT_EQ(AstroDataCaption(w, 0), "   Show Astro Data");
  EXPECT_EQ(AstroDataCaption(w, 1), "   Show Astro Data 2");
  EXPECT_EQ(AstroDataCaption(w, 2), "   Hide Astro Data");
}

// One key sequence in the names box: the keys typed (a character is added
// to the text before its release, as the box does), and after each release
// the text, the selection, the match and whether OK runs.
TEST(NamesBox, KeySequences) {
  const NamesBoxList list({"Ann Lee", "Anna Berg", "Bob Ray", "Zoe Quist"});
  struct Step {
    int key;
    char typed;  // 0: a key that adds nothing
    std::string text;
    int selStart, selLength, match;
    bool ok;
    int typedMatch;
  };
  struct Sequence {
    const char* what;
    std::vector<Step> steps;
  };
  const Sequence sequences[] = {
      {"first letter completes to the first sorted name",
       {{65, 'a', "Ann Lee", 1, 6, 0, false, 1}, {78, 'n', "Ann Lee", 2, 5, 0, false, 1}}},
      {"another case takes the listed capitals",
       {{66, 'b', "Bob Ray", 1, 6, 2, false, 1}, {79, 'O', "Bob Ray", 2, 5, 2, false, 1}}},
      {"backspace takes the text back to what was typed",
       {{65, 'a', "Ann Lee", 1, 6, 0, false, 1}, {8, 0, "A", 1, 0, -1, false, 0}}},
      {"text that begins no name stays as typed",
       {{81, 'q', "q", 1, 0, -1, false, 0}, {13, 0, "q", 1, 0, -1, false, 0}}},
      {"shift alone neither completes nor clears", {{16, 0, "", 0, 0, -1, false, 0}}},
      {"enter in an empty box fills the first name and runs OK", {{13, 0, "Ann Lee", 0, 7, 0, true, 1}}},
  };
  for (const Sequence& seq : sequences) {
    PeopleWindowState s;
    NamesBoxText box;
    for (const Step& st : seq.steps) {
      if (st.typed) {
        // The typed character replaces the selected tail.
        box.Text = box.Text.substr(0, box.SelStart) + st.typed;
        box.SelStart = int(box.Text.size());
        box.SelLength = 0;
      } else if (st.key == 8 && box.SelLength > 0) {
        box.Text = box.Text.substr(0, box.SelStart);
        box.SelLength = 0;
      }
      const NamesBoxKeyResult r = NamesBoxKeyUp(s, box, list, st.key);
      EXPECT_EQ(box.Text, st.text) << seq.what;
      EXPECT_EQ(box.SelStart, st.selStart) << seq.what;
      EXPECT_EQ(box.SelLength, st.selLength) << seq.what;
      EXPECT_EQ(r.MatchIndex, st.match) << seq.what;
      EXPECT_EQ(r.RunOk, st.ok) << seq.what;
      EXPECT_EQ(s.TypedNameMatch, st.typedMatch) << seq.what;
      EXPECT_EQ(s.NameTyped, 1) << seq.what;
    }
  }
}

// A text typed into the emptied names box and a key released there: the
// box after it, what the box names and the state the key left.
namespace {
struct TypedIn {
  NamesBoxText box;
  NamesBoxKeyResult result;
  PeopleWindowState state;
};
TypedIn TypeIn(const NamesBoxList& list, const std::string& typed) {
  TypedIn t;
  t.box = {typed, int(typed.size()), 0};
  t.result = NamesBoxKeyUp(t.state, t.box, list, 90);
  return t;
}
}  // namespace

// The names box in its alphabetical order: letters typed go first to a name
// that begins with them as typed (accents as typed, case ignored), else to
// the first that begins with them as the list sorts, accents or not; so each
// of two names equal but for an accent can be reached.
TEST(NamesBox, TypingCompletesAcrossAccents) {
  const NamesBoxList list({"\xC9mile Arnaud", "Emile Zola", "\xC9mile Zola", "Eva Stone", "Zoe Adams"});
  const struct {
    const char* typed;
    const char* completed;
    int match;
  } cases[] = {
      {"e", "Emile Zola", 1},            {"E", "Emile Zola", 1},            {"ev", "Eva Stone", 3},
      {"emile z", "Emile Zola", 1},          {"\xC9mile z", "\xC9mile Zola", 2}, {"\xE9MILE ZOLA", "\xC9mile Zola", 2},
      {"EMILE ZOLA", "Emile Zola", 1},       {"\xC9va", "Eva Stone", 3},        {"zo\xEB", "Zoe Adams", 4},
      {"\xC9mile Q", "\xC9mile Q", -1},      {"emile a", "\xC9mile Arnaud", 0}, {"\xE9", "\xC9mile Arnaud", 0},
  };
  for (const auto& c : cases) {
    const TypedIn t = TypeIn(list, c.typed);
    EXPECT_EQ(t.box.Text, c.completed) << c.typed;
    EXPECT_EQ(t.box.SelStart, int(std::string(c.typed).size())) << c.typed;
    EXPECT_EQ(t.box.SelLength, int(std::string(c.completed).size() - std::string(c.typed).size())) << c.typed;
    EXPECT_EQ(t.result.MatchIndex, c.match) << c.typed;
  }
}

// Persons whose names begin with letters that sort as two (Æ as ae, ß as
// ss, Þ as th, Œ as oe), with accents beside their plain letters, and names
// that are first parts of others.
namespace {
std::vector<std::string> accentedNamesBoxList() {
  std::vector<std::string> shown;
  for (const PersonRow& r : NamesBoxRows({"Ann Lee", "Anna Berg", "\xC5" "dne Berg", "Aeneas Ward", "\xC6" "bbe Lund",
                                          "Al", "\xC5" "l", "\xC9" "mile Arnaud", "Emile Zola", "\xC9" "mile Zola",
                                          "Eva Stone", "Strasse Ost", "Stra\xDF" "er Paul", "Stra\xDF" "e",
                                          "\xDE\xF3" "ra Sig", "Thea Holm", "\x8C" "dipe Roi", "Oeland Kai",
                                          "\xD8" "ystein Berg", "Oscar Wilde", "Zoe Adams", "Zo\xEB" " Brand",
                                          "\x8A" "imon Hale", "Simon Dvor"}))
    shown.push_back(r.shown);
  return shown;
}
}  // namespace

// A letter (or a text) typed in the emptied box: the name it completes to
// and the listed name the box then names. The rows are what the box gave
// when it read its list name by name: searching the list by its order finds
// the same names.
TEST(NamesBox, TypedTextsCompleteToTheSameNamesAsTheNameByNameSearch) {
  const NamesBoxList list(accentedNamesBoxList());
  ASSERT_EQ(list.size(), 24u);
  ASSERT_EQ(list[0], "\xC5" "dne Berg");
  ASSERT_EQ(list[23], "Zo\xEB" " Brand");
  const struct {
    const char* typed;
    const char* text;  // the box's text after the key
    int match;
  } cases[] = {
      {"", "\xC5" "dne Berg", 0},
      {"a", "Aeneas Ward", 2},
      {"A", "Aeneas Ward", 2},
      {"\xE5", "\xC5" "dne Berg", 0},
      {"\xE1", "\xC5" "dne Berg", 0},
      {"ae", "Aeneas Ward", 2},
      {"\xE1" "e", "Aeneas Ward", 2},
      {"\xE6", "\xC6" "bbe Lund", 1},
      {"\xC6" "b", "\xC6" "bbe Lund", 1},
      {"aen", "Aeneas Ward", 2},
      {"ann", "Ann Lee", 5},
      {"ANNA", "Anna Berg", 6},
      {"al", "Al", 3},
      {"\xE5" "l", "\xC5" "l", 4},
      {"al ", "al ", 3},
      {"alx", "alx", -1},
      {"a b", "a b", -1},
      {"e", "Emile Zola", 8},
      {"\xE9", "\xC9" "mile Arnaud", 7},
      {"emile z", "Emile Zola", 8},
      {"\xC9" "mile z", "\xC9" "mile Zola", 9},
      {"\xE9" "mile a", "\xC9" "mile Arnaud", 7},
      {"emile q", "emile q", -1},
      {"eva stone", "Eva Stone", 10},
      {"EVA STONE", "Eva Stone", 10},
      {" eva", " eva", -1},
      {"Eva Stone ", "Eva Stone ", 10},
      {"stras", "Strasse Ost", 18},
      {"strass", "Strasse Ost", 18},
      {"STRASSE", "Strasse Ost", 18},
      {"stra\xDF", "Stra\xDF" "e", 17},
      {"stra\xDF" "e", "Stra\xDF" "e", 17},
      {"strasser", "strasser", -1},
      {"strassee", "strassee", -1},
      {"th", "Thea Holm", 20},
      {"the", "Thea Holm", 20},
      {"tho", "tho", -1},
      {"\xFE", "\xDE\xF3" "ra Sig", 21},
      {"\xFE\xF3", "\xDE\xF3" "ra Sig", 21},
      {"o", "Oeland Kai", 12},
      {"oe", "Oeland Kai", 12},
      {"oed", "oed", -1},
      {"\x9C", "\x8C" "dipe Roi", 11},
      {"\x9C" "d", "\x8C" "dipe Roi", 11},
      {"os", "Oscar Wilde", 13},
      {"oy", "\xD8" "ystein Berg", 14},
      {"\xF8", "\xD8" "ystein Berg", 14},
      {"s", "Simon Dvor", 15},
      {"si", "Simon Dvor", 15},
      {"\x9A", "\x8A" "imon Hale", 16},
      {"\x9A" "im", "\x8A" "imon Hale", 16},
      {"q", "q", -1},
      {"z", "Zoe Adams", 22},
      {"zo", "Zoe Adams", 22},
      {"zoe", "Zoe Adams", 22},
      {"zo\xEB", "Zo\xEB" " Brand", 23},
      {"zo\xEB" " b", "Zo\xEB" " Brand", 23},
      {"zoe b", "Zo\xEB" " Brand", 23},
  };
  for (const auto& c : cases) {
    const TypedIn t = TypeIn(list, c.typed);
    EXPECT_EQ(t.box.Text, c.text) << c.typed;
    EXPECT_EQ(t.result.MatchIndex, c.match) << c.typed;
    EXPECT_EQ(t.state.TypedNameMatch, c.match >= 0 ? 1 : 0) << c.typed;
  }
}

// The same search over every first part of every name, typed as listed, in
// small letters, in capitals and in plain letters, against the box's search
// name by name (below), in the box's order, in another (reversed) order and
// with names that have blanks around them.
TEST(NamesBox, EveryFirstPartOfEveryNameCompletesAsNameByName) {
  // The first name that begins with the typed text ignoring case, else the
  // first whose as many characters give the same letters.
  auto completionNameByName = [](const std::vector<std::string>& names, const std::string& typed) {
    for (size_t i = 0; i < names.size(); ++i)
      if (platform::SmallLetters(names[i].substr(0, typed.size())) == platform::SmallLetters(typed)) return int(i);
    for (size_t i = 0; i < names.size(); ++i)
      if (platform::SameLetters(names[i].substr(0, typed.size()), typed)) return int(i);
    return -1;
  };
  auto matchNameByName = [](const std::vector<std::string>& names, const std::string& text) {
    for (size_t i = 0; i < names.size(); ++i)
      if (platform::SmallLetters(platform::Trim(names[i])) == platform::SmallLetters(platform::Trim(text)))
        return int(i);
    return -1;
  };
  std::vector<std::string> sorted = accentedNamesBoxList();
  std::vector<std::string> typedTexts = {"", " ", "ab", "zz", "stra\xDF" "er paul x"};
  for (const std::string& name : sorted) {
    std::string capitals = name;
    for (char& ch : capitals) ch = platform::CapitalLetter(ch);
    for (const std::string& form :
         {name, platform::SmallLetters(name), capitals, platform::NameSortKeyOf(name).letters, name + " "})
      for (size_t n = 1; n <= form.size(); ++n) typedTexts.push_back(form.substr(0, n));
  }
  std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
  std::vector<std::string> blanks = sorted;
  blanks[10] = " " + blanks[10] + " ";
  blanks.push_back("Zoe Adams  ");
  for (const std::vector<std::string>& names : {sorted, reversed, blanks}) {
    const NamesBoxList list(names);
    for (const std::string& typed : typedTexts) {
      EXPECT_EQ(list.Completion(typed), completionNameByName(names, typed)) << typed;
      EXPECT_EQ(list.Match(typed), matchNameByName(names, typed)) << typed;
    }
  }
}

// Keys typed one by one, each doing to the text what the box does before
// its release (a character replaces the selected tail, BackSpace removes
// the selection or the character before the caret, End keeps the text):
// the letters the user typed decide every completion, not the accents an
// earlier completion showed, also after BackSpace; a name chosen in the
// list is no typing.
TEST(NamesBox, TypedKeyByKeyGoesByTheLettersTyped) {
  const NamesBoxList list({"\xC9mile Arnaud", "Emile Zola", "\xC9mile Zola", "Eva Stone", "Oscar Wilde",
                           "\xD8ystein Berg"});
  constexpr const char* kBack = "BackSpace";
  constexpr const char* kEnd = "End";
  constexpr const char* kChosen = "chosen";  // the list's third name chosen with the mouse
  struct Step {
    const char* key;
    const char* text;
    int match;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
  } sequences[] = {
      {"emile z",
       {{"e", "Emile Zola", 1}, {"m", "Emile Zola", 1}, {"i", "Emile Zola", 1}, {"l", "Emile Zola", 1},
        {"e", "Emile Zola", 1}, {" ", "Emile Zola", 1}, {"z", "Emile Zola", 1}}},
      {"\xE9mile z",
       {{"\xE9", "\xC9mile Arnaud", 0}, {"m", "\xC9mile Arnaud", 0}, {"i", "\xC9mile Arnaud", 0},
        {"l", "\xC9mile Arnaud", 0}, {"e", "\xC9mile Arnaud", 0}, {" ", "\xC9mile Arnaud", 0},
        {"z", "\xC9mile Zola", 2}}},
      {"emile a, two BackSpaces, z",
       {{"e", "Emile Zola", 1}, {"m", "Emile Zola", 1}, {"i", "Emile Zola", 1}, {"l", "Emile Zola", 1},
        {"e", "Emile Zola", 1}, {" ", "Emile Zola", 1}, {"a", "\xC9mile Arnaud", 0}, {kBack, "\xC9mile A", -1},
        {kBack, "\xC9mile ", -1}, {"z", "Emile Zola", 1}}},
      {"oys", {{"o", "Oscar Wilde", 4}, {"y", "\xD8ystein Berg", 5}, {"s", "\xD8ystein Berg", 5}}},
      {"e, then a name chosen in the list, then End",
       {{"e", "Emile Zola", 1}, {kChosen, "\xC9mile Zola", -1}, {kEnd, "\xC9mile Zola", 2}}},
  };
  for (const auto& seq : sequences) {
    PeopleWindowState s;
    NamesBoxText box;
    for (const Step& st : seq.steps) {
      const std::string key = st.key;
      int code = 65;
      if (key == kBack) {
        code = 8;
        if (box.SelLength > 0)
          box.Text.erase(size_t(box.SelStart));
        else if (!box.Text.empty())
          box.Text.pop_back();
      } else if (key == kEnd) {
        code = 35;
      } else if (key == kChosen) {
        box.Text = list[2];
        NamesBoxTextReplaced(s);
        continue;
      } else {
        box.Text = box.Text.substr(0, size_t(box.SelStart)) + key;
      }
      box.SelStart = int(box.Text.size());
      box.SelLength = 0;
      const NamesBoxKeyResult r = NamesBoxKeyUp(s, box, list, code);
      EXPECT_EQ(box.Text, st.text) << seq.what << ", key " << key;
      EXPECT_EQ(r.MatchIndex, st.match) << seq.what << ", key " << key;
    }
  }
}

TEST(NamesBox, FullNameMatchIgnoresCaseAndOuterBlanksAndEmptyTextKeepsTheMatch) {
  const NamesBoxList list({"Ann Lee", "Bob Ray"});
  PeopleWindowState s;
  NamesBoxText box{"  bob ray ", 10, 0};
  s.AutoCompleteLength = 10;
  EXPECT_EQ(NamesBoxKeyUp(s, box, list, 16).MatchIndex, 1);
  EXPECT_EQ(s.TypedNameMatch, 1);
  // Emptying the box leaves the last match as it was.
  box = {"", 0, 0};
  s.AutoCompleteLength = 0;
  EXPECT_EQ(NamesBoxKeyUp(s, box, list, 8).MatchIndex, -1);
  EXPECT_EQ(s.TypedNameMatch, 1);
}

// The names list window's rows are the calendars' names database rows: the
// stored name trimmed and capitalised, last name first in the Last, First
// order; each row keeps the stored name a pick looks up.
TEST(NamesList, RowsInBothOrdersKeepTheStoredName) {
  struct Case {
    std::string item;
    int order;
    std::string row;
  };
  const Case cases[] = {
      {"ann marie lee", 1, "Lee, Ann Marie"},     {"ann marie lee", 0, "Ann Marie Lee"},
      {"  Bob Ray  ", 1, "Ray, Bob"},             {"cher", 1, "Cher"},
      {"cher", 0, "Cher"},                        {"lee, ann", 0, "Ann Lee"},
      {"a b c d e", 0, "A B C D e"},              {"oscar Wilde", 0, "Oscar Wilde"},
      {"\xE9mile Zola", 1, "Zola, \xC9mile"},
  };
  for (const Case& c : cases) {
    const std::vector<PersonRow> rows = NamesListRows({c.item}, c.order);
    ASSERT_EQ(rows.size(), 1u) << c.item;
    EXPECT_EQ(rows[0].shown, c.row) << c.item;
    EXPECT_EQ(rows[0].stored, c.item) << c.item;
  }
}

// The chooser's names box: every stored name capitalised, in alphabetical
// order, the stored name behind each row. A text the box shows finds the
// name as stored ("Oscar Wilde" the record "oscar Wilde"); of two rows shown
// alike, the one chosen is the one picked, else the first; accents count.
TEST(NamesBox, RowsKeepTheStoredNameBehindTheCapitalisedOne) {
  const std::vector<PersonRow> rows =
      NamesBoxRows({"oscar Wilde", "\xE9mile Zola", "Emile Zola", "\xC9mile Zola", " Eva Stone "});
  EXPECT_EQ(rows, (std::vector<PersonRow>{{"Emile Zola", "Emile Zola"},
                                          {"\xC9mile Zola", "\xE9mile Zola"},
                                          {"\xC9mile Zola", "\xC9mile Zola"},
                                          {"Eva Stone", " Eva Stone "},
                                          {"Oscar Wilde", "oscar Wilde"}}));
  const struct {
    const char* text;
    int chosen;
    const char* stored;
  } cases[] = {
      {"Oscar Wilde", -1, "oscar Wilde"},      {" oscar wilde ", -1, "oscar Wilde"},
      {"\xC9mile Zola", -1, "\xE9mile Zola"}, {"\xC9mile Zola", 2, "\xC9mile Zola"},
      {"\xC9mile Zola", 1, "\xE9mile Zola"},  {"\xC9mile Zola", 0, "\xE9mile Zola"},
      {"Emile Zola", 2, "Emile Zola"},         {"Eva Stone", -1, " Eva Stone "},
      {" Nobody ", -1, "Nobody"},              {"Oscar Wilde", 9, "oscar Wilde"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredNameOf(rows, c.text, c.chosen), c.stored) << c.text << " " << c.chosen;
}

TEST(NamePicture, FileOfAName) {
  EXPECT_EQ(NamePictureFile("/p", "Ann Lee"), "/p/NameImages/SCF-Ann Lee.bmp");
  EXPECT_EQ(NamePictureFile("/p/", " Ann "), "/p/NameImages/SCF- Ann .bmp");
  EXPECT_EQ(NamePictureFile("/p", "../Ann"), "");
  EXPECT_EQ(NamePictureFile("/p", "a\\b"), "");
  EXPECT_EQ(NamePictureFile("/p", ""), "");
}
