// The sequences that make a list entry the current item and a person the
// current person in view 1, with the files they write. The window calls them
// from its handlers and does the repainting and the rebuild they ask for.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/paintkit/ListEditors.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/startup/SharedState.h"
#include "calendar/view1/ItemLists.h"

namespace jyx::view1 {

// ---- Item lists ----------------------------------------------------------------

// One list of Items.qzv as read now: the entries in file order, each with its
// category. ItemListCount becomes 0 and, when `codes`, the list's count with
// ItemCodes[1..] its categories.
std::vector<ItemLine> ReadItemListSection(AppState& app, std::string_view listName, bool codes);
// The entries as the sorted Items Database popup lists them, each keeping its
// own category.
std::vector<ItemLine> SortedItemEntries(std::vector<ItemLine> entries);

// A list picked in the category selector (`fromSelector`) or a list combo.
void PickItemList(AppState& app, int number, std::string_view listedName, bool fromSelector);
// A choice from an item control makes the list that control shows current
// (ActiveCategoryEvent.qzv and Cal1-SearchBarData.qzv written) while a pick
// is pending or when it shows another list than the current one; a control
// that holds no known list commits the pending pick. Nothing otherwise.
void CommitPickedItemList(AppState& app, const ShownItemList& shown);

// Where a choice comes from.
enum class ItemSource { ListItems, LstItemsDB, CmboItem, Search };
// What the window does after a choice.
struct ItemChoiceEffects {
  bool rebuild = false;        // run Create_Calendar1
  bool longTermRedraw = false; // recompute the long-term bars at the rebuild
};
// Makes the entry (text trimmed, its position in its control and its own
// category) the current item: the recent items, ActiveSpecificEvent.qzv,
// ActiveSelectItem.qzv, ActiveEventNumber.qzv and (but for a search)
// Cal1-SearchBarData.qzv are written, Busy set. A search leaves
// ItemComboText as it was and always rebuilds.
ItemChoiceEffects ApplyItemChoice(AppState& app, std::string_view text, int position, int category, ItemSource source);

// Why the recent item stored as `storedLine` cannot be made current: its
// line names no item, or its category (columns 1-2) is not one of 01 to 10.
// No value: it can.
std::optional<std::string> RecentItemRefusal(std::string_view storedLine);
// The recent-items popup's choice of a row standing for `storedLine`: the
// row's own line becomes the current item (no recent-items change, no
// search-bar file). A line RecentItemRefusal refuses chooses nothing
// (false).
bool ApplyRecentItemChoice(AppState& app, std::string_view storedLine);

// The recent-items editor's rewrite of RecentItems.qzv from its rows (after
// a drag or a delete); `opened` are the entries read when it opened.
void RewriteRecentItemsFromEditor(AppState& app, const std::vector<std::string>& rows,
                                  const std::vector<std::string>& opened);
// A release on the recent-items editor, as on every editor (EditorReleased),
// its rows written to RecentItems.qzv. When the right click removed the
// current item's row: the line now first in RecentItems.qzv, which the
// window makes current as the popup's choice does (told when refused).
std::optional<std::string> RecentItemsEditorRelease(AppState& app, platform::ListBox& editor, EditorDrag& drag,
                                                    int button, const std::vector<std::string>& opened);

// ---- Persons -------------------------------------------------------------------

// A names-database or recent-names row: what the list shows and the name
// as stored, which a choice looks up.
using NameRow = PersonRow;  // shared with view 2's person lists
// Names.qzv as the names database lists it, alphabetical: each name
// capitalised, last name first when `nameOrder` is 1, followed by a blank.
std::vector<NameRow> NamesDatabaseRows(int nameOrder);

enum class PersonSource { Database, Popup, Editor };
// What a person choice does besides the files.
struct PersonChoiceHooks {
  std::function<void()> computeNatal;  // ComputeNatalPositions for CurrentPerson
};
// Makes the person of a pick (LookUpPersonPick) current: on a name without
// a record, or birth data that cannot be used (the pick's refusal), nothing
// changes and the result is false.
// ActiveData.qzv is written (from the popup before the natal computation);
// a database choice puts a person not yet listed first in RecentNames.qzv.
bool ApplyPersonChoice(AppState& app, const PersonPick& pick, PersonSource source, const PersonChoiceHooks& hooks);

}  // namespace jyx::view1
