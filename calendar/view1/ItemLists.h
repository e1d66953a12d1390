// The item-list file Items.qzv: twelve list names, a "-----" line, then the
// sections. A section is its list name on one line, its item lines ("NN text",
// NN the category 01-10) and a line beginning with "-". The readers here are
// pure: they take the file's bytes and return what the item controls show.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jyx {

inline constexpr int kItemListNameLines = 12;  // lines 1-12 name the lists
inline constexpr int kMaxItemsPerList = 760;   // the most items a section may hold

// One item line split into its parts.
struct ItemLine {
  int category = 0;   // numeric value of columns 1-2
  std::string text;   // column 4 to the end of the line, trailing blanks kept
};

// The list an item control was last loaded with: its name as picked (or as
// the current list holds it) and its number 1-12; 0 while it holds none.
struct ShownItemList {
  std::string name;
  int number = 0;
};

// The list names of lines 1-12 as written, trailing blanks kept (fewer when
// the file ends first). Names are compared trimmed.
std::vector<std::string> ParseItemListNames(const std::string& fileBytes);

struct ItemListSection {
  bool found = false;           // a section of that name was met
  std::vector<ItemLine> items;  // its items in file order
};

// Reads one list the way the calendar loads it: the first twelve lines are
// skipped, the first following line whose trimmed text equals the trimmed
// list name opens the section, and its lines up to one beginning with "-"
// are the items. A name with no section gives nothing.
ItemListSection ParseItemListSection(const std::string& fileBytes, std::string_view listName);

// Splits "NN text" into category and text.
ItemLine SplitItemLine(std::string_view line);
// The item line of a category and text: the category as two digits ("05",
// "10"), a blank, the text as given.
std::string MakeItemLine(int category, std::string_view text);

// The order of the item sections and of the sorted item lists: alphabetical
// without regard to letter case (ASCII), texts that differ only in case by
// character codes.
bool ItemTextLess(std::string_view a, std::string_view b);

}  // namespace jyx
