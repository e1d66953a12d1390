// The item search box's steps without its controls: opening (the catalogue
// and the pick record), the history list, the OK step and Cancel.
#pragma once
#include <string>
#include <vector>

#include "calendar/view1/pickers/Choices.h"

namespace jyx::view1 {

struct SearchSession {
  std::vector<ItemLine> catalogue;  // the combo's entries with their categories
  int recordedPosition = 0;         // ItemListPosition when the box opened
};

// Opening: the catalogue list (the first list name, trimmed) is recorded as
// picked without making it pending, unless a pick is pending, which keeps
// its record; `listNumber` is the list combo's selected position + 1 (0 when
// none, and the catalogue is not reloaded).
// SearchItemHistory.qzv is created when missing.
SearchSession OpenItemSearch(AppState& app, std::string_view catalogueName, int listNumber);
// The history list as shown: file order, or the sorted copy (rewritten);
// at most 101 lines.
std::vector<std::string> SearchHistoryList(AppState& app);
// Sort/Stack: the order switches and the list is filled again.
std::vector<std::string> ToggleSearchHistoryOrder(AppState& app);
// The caption of the Sort/Stack button for the current order.
std::string_view SearchSortCaption(const AppState& app);

struct SearchOkResult {
  bool applied = false;  // an entry was made the current item
  ItemChoiceEffects effects;
};
// The OK step for SearchTerm (or the combo's trimmed text when it is
// empty): an exact catalogue entry becomes the current item, joins the
// history, and the item-list state recorded at opening is put back.
// Anything else changes nothing.
SearchOkResult SearchItemOk(AppState& app, SearchSession& session, std::string_view comboText);
// Cancel: the item-list state recorded at opening is put back.
void SearchItemCancel(AppState& app, const SearchSession& session);

}  // namespace jyx::view1
