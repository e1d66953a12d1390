/*
 * Puts a chosen list, item or person into the shared AppState and then calls the routines that
 * save it. A list choice takes two steps: PickItemList records a pending pick, and
 * CommitPickedItemList later makes that pick, or the known list its control shows, the current
 * one. Recent lines and person picks are tested before any state changes, so a refusal leaves
 * everything as it was. The save routines receive only the AppState, so the fields they may need
 * are set before the calls.
 */
#include "calendar/view1/pickers/Choices.h"

#include <algorithm>

#include "calendar/engine/TextHelpers.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "platform/runtime/Files.h"

namespace jyx::view1 {

using platform::Trim;

namespace {
std::string itemsFile() { return platform::ReadAllBytes(platform::DataPath(files::Items)); }
}  // namespace

std::vector<ItemLine> ReadItemListSection(AppState& app, std::string_view listName, bool codes) {
  ItemCodeList& codeList = app.itemCodes;
  codeList.ItemListCount = 0;
  ItemListSection section = ParseItemListSection(itemsFile(), listName);
  // An item line not starting 01..10 names no category: it is left out.
  std::erase_if(section.items, [](const ItemLine& item) { return item.category < 1 || item.category > 10; });
  // Filled after the filter, so ItemCodes[k] and the returned entry k-1 are the same item:
  // categories 3 and 7 give ItemCodes {0, 3, 7} and a count of 2. Without `codes` the count is 0
  // and ItemCodes keeps its former contents.
  if (codes) {
    codeList.ItemCodes.assign(1, 0);
    for (const ItemLine& item : section.items) {
      codeList.ItemCodes.push_back(item.category);
      ++codeList.ItemListCount;
    }
  }
  return std::move(section.items);
}


std::vector<ItemLine> SortedItemEntries(std::vector<ItemLine> entries) {
  // Entries that compare equal keep the order they came in; the blank before each text exists only
  // in the comparison.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ItemLine& a, const ItemLine& b) { return ItemTextLess(" " + a.text, " " + b.text); });
  return entries;
}

// CurrentItemList and its index stay untouched until the commit, so a second pick before it
// replaces the first and still records the same previous list.
void PickItemList(AppState& app, int number, std::string_view listedName, bool fromSelector) {
  View1Picks& p = app.picks;
  p.PreviousItemList = app.items.CurrentItemList;
  p.PickedListName = std::string(listedName);
  p.PreviousItemListIndex = app.items.ItemListIndex;
  p.PickedListNumber = number;
  p.PreviousSearchItemList = app.items.SearchItemList;
  if (fromSelector) app.items.ItemListPosition = 0;
  p.ItemListChangePending = 1;
}

void CommitPickedItemList(AppState& app, const ShownItemList& shown) {
  View1Picks& p = app.picks;
  const bool known = shown.number >= 1;
  // A different name or a different number is enough: a control showing list 3 while ItemListIndex
  // is 5 commits even with no pick pending.
  const bool another =
      known && (Trim(shown.name) != Trim(app.items.CurrentItemList) || shown.number != app.items.ItemListIndex);
  if (p.ItemListChangePending != 1 && !another) return;
  const std::string name = known ? shown.name : p.PickedListName;
  const int number = known ? shown.number : p.PickedListNumber;
  app.items.CurrentItemList = name;
  app.items.ItemListIndex = number;
  app.items.SearchItemList = number;
  // A position counts within one list, so it restarts here. A commit run after ApplyItemChoice
  // would wipe the position stored there.
  app.items.ItemListPosition = 0;
  SaveActiveCategoryEvent(app);
  saveSearchBarData(app);
  p.ItemListChangePending = 0;
}

namespace {

void setCurrentCategory(AppState& app, int category) {
  app.items.ActiveEventNumber = category;
  app.items.CurrentCategory = category;
  // Other numbers are still stored above but get an empty name, which keeps the index into
  // CategoryNames within 1 to 10.
  app.items.CurrentItemCategory = (category >= 1 && category <= 10) ? app.words.CategoryNames[category] : std::string();
}

}  // namespace

ItemChoiceEffects ApplyItemChoice(AppState& app, std::string_view text, int position, int category, ItemSource source) {
  ItemSelection& it = app.items;
  // An owned copy, since the text may be a view into app itself: SearchItemOk passes
  // picks.SearchTerm.
  const std::string name = Trim(text);
  if (source != ItemSource::Search) it.ItemComboText = name;
  it.CurrentItemName = name;
  if (source != ItemSource::Search) it.ItemListPosition = position;
  it.ActiveEventNumber = category;
  it.CurrentCategory = category;
  it.CurrentItemLine = MakeItemLine(category, name);
  AddRecentItem(app);
  setCurrentCategory(app, category);
  SaveActiveSpecificEvent(app);
  saveActiveSelectItem(app);
  SaveActiveEventNumber(app);
  if (source != ItemSource::Search) saveSearchBarData(app);
  ItemChoiceEffects e;
  // The two effects are independent: a search with ViewMode 0 asks for a rebuild without the
  // long-term redraw, a list choice with ViewMode 1 and FirstShow 0 for the reverse.
  e.longTermRedraw = app.prefs.ViewMode > 0;
  app.view.Busy = 1;
  e.rebuild = source == ItemSource::Search || app.view.FirstShow == 2;
  return e;
}

std::optional<std::string> RecentItemRefusal(std::string_view storedLine) {
  const std::string line = Trim(storedLine);
  const std::string stays = "\r\nThe current item stays selected.";
  const std::string name = ItemNameOfLine(line);
  if (name.empty()) return "The recent item \"" + line + "\" names no item." + stays;
  const int category = ItemCategoryOfLine(line);
  if (category < 1 || category > 10)
    return "The recent item " + name + " cannot be chosen: its category \"" + line.substr(0, 2) +
           "\" is not one of 01 to 10." + stays;
  return std::nullopt;
}

bool ApplyRecentItemChoice(AppState& app, std::string_view storedLine) {
  if (RecentItemRefusal(storedLine)) return false;
  const std::string line = Trim(storedLine);
  const int category = ItemCategoryOfLine(line);
  ItemSelection& it = app.items;
  it.CurrentItemLine = line;
  it.CurrentItemName = ItemNameOfLine(line);
  setCurrentCategory(app, category);
  saveActiveSelectItem(app);
  SaveActiveEventNumber(app);
  SaveActiveSpecificEvent(app);
  app.view.Busy = 1;
  return true;
}

void RewriteRecentItemsFromEditor(AppState& app, const std::vector<std::string>& rows,
                                  const std::vector<std::string>& opened) {
  RecentLists& r = app.recent;
  const std::vector<std::string> lines = RecentItemsFromEditor(rows, opened);
  // Slot 0 is not written, so 21 slots would take at most 20 lines. Further rows are dropped, and
  // slots past the limit keep their old text beyond RecentItemsCount.
  const int limit = std::min<int>(int(lines.size()), int(r.RecentItems.size()) - 1);
  for (int k = 1; k <= limit; ++k) r.RecentItems[k] = lines[k - 1];
  r.RecentItemsCount = limit;
  saveRecentItems(app);
}

std::optional<std::string> RecentItemsEditorRelease(AppState& app, platform::ListBox& editor, EditorDrag& drag,
                                                    int button, const std::vector<std::string>& opened) {
  const EditorEdit edit =
      EditorReleased(editor, drag, button, app.items.CurrentItemName, RefusedRemoval::FirstRowOnly,
                     [&](const std::vector<std::string>& rows) { RewriteRecentItemsFromEditor(app, rows, opened); });
  // The callback has refilled RecentItems by now; the count test keeps an emptied list from
  // handing out a leftover line in slot 1.
  if (!edit.currentRemoved || app.recent.RecentItemsCount < 1) return std::nullopt;
  return app.recent.RecentItems[1];
}

std::vector<NameRow> NamesDatabaseRows(int nameOrder) {
  // View 1's list shows each name followed by one blank.
  std::vector<NameRow> rows = NamesListRows(readNamesFile(), nameOrder);
  for (NameRow& r : rows) r.shown += " ";
  return rows;
}

bool ApplyPersonChoice(AppState& app, const PersonPick& pick, PersonSource source, const PersonChoiceHooks& hooks) {
  PeopleState& people = app.people;
  // A name that no record bears, or whose birth data cannot be used, leaves
  // the current person as it is.
  if (pick.refusal || !pick.record) return false;
  app.view2Cursor.PersonChanged = 1;
  SetPersonFromRecord(app, *pick.record);
  // Calling an empty std::function throws, so a missing hook falls back to the direct computation.
  auto natal = [&] {
    if (hooks.computeNatal)
      hooks.computeNatal();
    else
      ComputeNatalPositions(app);
  };
  if (source == PersonSource::Popup) {
    // The popup writes ActiveData.qzv before the natal computation.
    people.PreviousName = people.CurrentPerson.Name;
    SaveActiveData(app);
    natal();
  } else {
    // Here the file is written after the computation. In both branches PreviousName is taken after
    // SetPersonFromRecord, so it names the person just set.
    natal();
    people.PreviousName = people.CurrentPerson.Name;
    SaveActiveData(app);
  }
  if (source == PersonSource::Database) {
    pushRecentName(app, people.CurrentPerson.Name);
    loadRecentNames(app);
  }
  return true;
}

}  // namespace jyx::view1
