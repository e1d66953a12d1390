// The selection files: the displayed month, the current item with its list
// and category, the recent items and the sort switch of the recent names.
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"

#include <algorithm>

#include "platform/runtime/Numbers.h"

namespace jyx {

using namespace storedetail;
using platform::LineReader;
using platform::LineWriter;
using platform::Trim;

namespace {

void writeSingleLine(std::string_view fileName, std::string_view text) {
  LineWriter out;
  out.text(text);
  writeFile(fileName, out);
}

}  // namespace

// Cuts the number and its blank off by position: "03 Communication" gives "Communication". A
// trimmed line of three characters or fewer gives an empty text.
std::string ItemNameOfLine(std::string_view line) {
  const std::string t = Trim(line);
  return t.size() > 3 ? Trim(std::string_view(t).substr(3)) : std::string();
}

// Only the first two characters are read, so digits inside a name cannot join the number: "03
// Communication" gives 3.
int ItemCategoryOfLine(std::string_view line) {
  const std::string t = Trim(line);
  return platform::ValInt(t.substr(0, std::min<size_t>(2, t.size())));
}

int PlanDataNumber(std::string_view item) {
  return platform::CIntIfHeld(platform::Val(Trim(item))).value_or(0);
}

void LoadPlanData(AppState& app) {
  LineReader in = readerOf(files::PlanData);
  std::string item;
  // With no first item the date stays as it was; a file with one item changes the year alone.
  if (!in.readItem(item)) return;
  app.date.ShowYear(PlanDataNumber(item), Spelling::Bare);
  // Bare must be passed here, since ShowMonth defaults to Signed and the next SavePlanData would
  // then write " 8" for an 8.
  if (in.readItem(item)) app.date.ShowMonth(PlanDataNumber(item), Spelling::Bare);
}

void SavePlanData(const AppState& app) {
  LineWriter out;
  out.text(app.date.DisplayedYearText());
  out.text(app.date.DisplayedMonthText());
  writeFile(files::PlanData, out);
}

void LoadActiveCategoryEvent(AppState& app) {
  readerOf(files::ActiveCategoryEvent).readLine(app.items.CurrentItemList);  // untrimmed
}

void SaveActiveCategoryEvent(const AppState& app) {
  writeSingleLine(files::ActiveCategoryEvent, app.items.CurrentItemList);
}

void LoadActiveSpecificEvent(AppState& app) {
  std::string line;
  if (readerOf(files::ActiveSpecificEvent).readLine(line)) app.items.CurrentItemCategory = Trim(line);
}

void SaveActiveSpecificEvent(const AppState& app) {
  writeSingleLine(files::ActiveSpecificEvent, app.items.CurrentItemCategory);
}

void LoadActiveSelectItem(AppState& app) {
  std::string item;
  if (readerOf(files::ActiveSelectItem).readItem(item)) app.items.CurrentItemLine = Trim(item);
}

void saveActiveSelectItem(const AppState& app) { writeSingleLine(files::ActiveSelectItem, app.items.CurrentItemLine); }

// Puts the current item at the head of the recent list. Items are matched by name, without their
// number, and a listed one returns false before either file is written.
bool AddRecentItem(AppState& app) {
  RecentLists& r = app.recent;
  const std::string key = ItemNameOfLine(app.items.CurrentItemLine);
  std::vector<std::string> lines = readLines(files::RecentItems);
  for (const std::string& line : lines)
    if (ItemNameOfLine(line) == key) return false;  // listed: the list keeps its order
  // Entry 0 is unused, so the 26 elements hold 25 entries at most; the default RecentItemsMax of
  // 22 gives a limit of 22.
  const int limit = std::min<int>(r.RecentItemsMax, int(r.RecentItems.size()) - 1);
  int count = 1;
  r.RecentItems[1] = app.items.CurrentItemLine;
  // The old lines move down one place behind the new item: of 22 lines, the first 21 fill entries
  // 2 to 22 and the last drops out.
  for (const std::string& line : lines) {
    if (count >= limit) break;
    r.RecentItems[++count] = line;
  }
  r.RecentItemsCount = count;
  saveRecentItems(app);
  saveActiveSelectItem(app);
  return true;
}

void saveRecentItems(const AppState& app) {
  LineWriter out;
  for (int i = 1; i <= app.recent.RecentItemsCount; ++i) out.text(app.recent.RecentItems[i]);
  writeFile(files::RecentItems, out);
}

void LoadRecentNamesSort(AppState& app) {
  // A missing or empty file is written with 0, while RecentNamesSorted keeps the value it had.
  if (platform::FileLength(platform::DataPath(files::RecentNamesSort)) <= 0) {
    LineWriter out;
    out.number(0);
    writeFile(files::RecentNamesSort, out);
    return;
  }
  LineReader in = readerOf(files::RecentNamesSort);
  readWholeNumber(in, app.recent.RecentNamesSorted);
}

}  // namespace jyx
