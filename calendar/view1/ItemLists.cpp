/*
 * Reads the bytes of the item-list file into list names and item sections, and formats and orders
 * item lines. ParseItemListSection passes each item line to SplitItemLine, whose column layout
 * MakeItemLine reproduces, so the two must change together. No state is kept between calls.
 */
#include "calendar/view1/ItemLists.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

std::vector<std::string> ParseItemListNames(const std::string& fileBytes) {
  platform::LineReader reader(fileBytes);
  std::vector<std::string> names;
  std::string line;
  while (static_cast<int>(names.size()) < kItemListNameLines && reader.readLine(line)) names.push_back(line);
  return names;
}

ItemListSection ParseItemListSection(const std::string& fileBytes, std::string_view listName) {
  platform::LineReader reader(fileBytes);
  std::string line;
  // A list name also stands among these lines, so a search from the top would take it for the
  // section's heading.
  for (int i = 0; i < kItemListNameLines && reader.readLine(line); ++i) {
  }
  const std::string wanted = platform::Trim(listName);
  ItemListSection section;
  while (reader.readLine(line)) {
    if (platform::Trim(line) != wanted) continue;
    section.found = true;
    while (reader.readLine(line) && !(line.size() > 0 && line[0] == '-')) section.items.push_back(SplitItemLine(line));
    break;
  }
  return section;
}

ItemLine SplitItemLine(std::string_view line) {
  ItemLine item;
  item.category = static_cast<int>(platform::Val(line.substr(0, std::min<size_t>(2, line.size()))));
  // "05 Tea" gives category 5 and "Tea"; a line of three characters or fewer keeps an empty text.
  if (line.size() > 3) item.text = std::string(line.substr(3));
  return item;
}

std::string MakeItemLine(int category, std::string_view text) {
  char digits[16];
  // The layout SplitItemLine reads back holds for categories 0 to 99, since a third digit would
  // push the text one column on.
  std::snprintf(digits, sizeof digits, "%02d ", category);
  return digits + std::string(text);
}

bool ItemTextLess(std::string_view a, std::string_view b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = lower(static_cast<unsigned char>(a[i]));
    const int cb = lower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace jyx
