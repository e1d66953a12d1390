/*
 * Takes a search from opening to OK or Cancel, with the state to restore split between two places:
 * the previous list, its index and SearchItemList go to app.picks, the list position to the
 * SearchSession along with the catalogue. SearchItemCancel joins the two again and also ends a
 * successful OK. Both endings therefore need the session that the latest OpenItemSearch returned.
 */
#include "calendar/view1/pickers/ItemSearch.h"

#include "calendar/startup/StoreView1.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Files.h"

namespace jyx::view1 {

SearchSession OpenItemSearch(AppState& app, std::string_view catalogueName, int listNumber) {
  View1Picks& p = app.picks;
  SearchSession s;
  p.PreviousItemList = app.items.CurrentItemList;
  p.PreviousItemListIndex = app.items.ItemListIndex;
  p.PreviousSearchItemList = app.items.SearchItemList;
  // A list picked in the selector or the list combo stays the pending pick:
  // the list its control shows is the one its next choice makes current.
  if (p.ItemListChangePending != 1) {
    p.PickedListName = platform::Trim(catalogueName);
    p.PickedListNumber = listNumber;
  }
  s.recordedPosition = app.items.ItemListPosition;
  app.items.ItemListPosition = 0;
  // With number 0 the catalogue stays empty, so SearchItemOk has no entry to find.
  if (listNumber > 0) s.catalogue = ReadItemListSection(app, platform::Trim(catalogueName), true);
  EnsureSearchHistory();
  return s;
}

std::vector<std::string> SearchHistoryList(AppState& app) {
  std::vector<std::string> lines =
      app.picks.SearchHistorySorted == 1 ? WriteSortedSearchHistory() : ReadSearchHistory();
  // The cut comes after the sort, so the sorted view shows the first 101 lines in sorted order,
  // not the file's first 101 lines sorted.
  if (lines.size() > size_t(kSearchHistoryShown)) lines.resize(kSearchHistoryShown);
  return lines;
}

std::vector<std::string> ToggleSearchHistoryOrder(AppState& app) {
  app.picks.SearchHistorySorted = app.picks.SearchHistorySorted == 1 ? 0 : 1;
  return SearchHistoryList(app);
}

std::string_view SearchSortCaption(const AppState& app) {
  return app.picks.SearchHistorySorted == 1 ? view1texts::StackCaption : std::string_view(view1::text::Sort);
}

void SearchItemCancel(AppState& app, const SearchSession& session) {
  const View1Picks& p = app.picks;
  app.items.CurrentItemList = p.PreviousItemList;
  app.items.ItemListIndex = p.PreviousItemListIndex;
  app.items.SearchItemList = p.PreviousSearchItemList;
  app.items.ItemListPosition = session.recordedPosition;
}

SearchOkResult SearchItemOk(AppState& app, SearchSession& session, std::string_view comboText) {
  SearchOkResult r;
  std::string& term = app.picks.SearchTerm;
  if (term.empty()) term = platform::Trim(comboText);
  if (term.empty()) return r;
  std::vector<std::string> texts;
  for (const ItemLine& e : session.catalogue) texts.push_back(e.text);
  // The texts are copied in catalogue order, so the zero-based result also indexes the catalogue.
  const std::optional<int> p = FindSearchEntry(texts, term);
  if (!p) return r;
  // The entry's own category, whatever list ItemCodes was filled from last.
  r.effects = ApplyItemChoice(app, term, *p, session.catalogue[*p].category, ItemSource::Search);
  AddSearchHistoryTerm(term);
  // Puts back only the list name, its numbers and the position; the current item set above stays.
  SearchItemCancel(app, session);
  r.applied = true;
  return r;
}

}  // namespace jyx::view1
