/*
 * Turns stored names into list rows, finds the stored name behind a shown text, maps pointer
 * positions to rows, reorders and removes rows, and words the refusals of a pick. The row builders
 * pair a display form with the stored string; StoredNameOf goes back from the display form to that
 * string, and LookUpPersonPick then searches for the record under its trimmed form. ChooserRefusal
 * takes the finished pick and words it anew for the chooser, so the record is not looked up twice.
 * Nothing here keeps state between calls: the editor functions work on the rows and selection
 * flags the caller passes in.
 */
#include "calendar/paintkit/PersonLists.h"

#include <algorithm>
#include <cmath>

#include "calendar/engine/TextHelpers.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"

namespace jyx {

namespace {
// The rows in alphabetical order of what `key` gives of each.
template <typename Key>
std::vector<PersonRow> inNameOrder(std::vector<PersonRow> rows, Key key) {
  // The keys are all taken before a row is moved, because the loop below empties the strings the
  // keys are read from.
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const PersonRow& r : rows) keys.push_back(key(r));
  std::vector<PersonRow> sorted;
  sorted.reserve(rows.size());
  // The order is a list of indices into the unsorted rows, so keys and rows must stay parallel.
  for (const size_t i : platform::NameOrderOf(keys)) sorted.push_back(std::move(rows[i]));
  return sorted;
}
}  // namespace

std::vector<PersonRow> RecentNamePopupRows(const std::vector<std::string>& names, bool sorted) {
  std::vector<PersonRow> rows;
  for (const std::string& n : names) rows.push_back({n, n});
  if (!sorted) return rows;
  // Sorted by the stored form while both fields are still equal; the display form is rewritten
  // afterwards, so the capitals put in below have no part in the order.
  rows = inNameOrder(std::move(rows), [](const PersonRow& r) { return r.stored; });
  for (PersonRow& r : rows) r.shown = CapitalizeName(platform::SmallLetters(r.stored));
  return rows;
}

std::vector<PersonRow> NamesListRows(const std::vector<std::string>& storedNames, int nameOrder) {
  std::vector<PersonRow> rows;
  rows.reserve(storedNames.size());
  for (const std::string& n : storedNames) {
    // A blank line gives no row, so a row's index need not match its index in storedNames; go by
    // the row's stored field instead.
    if (platform::Trim(n).empty()) continue;
    const std::string capital = CapitalizeName(platform::Trim(n));
    rows.push_back({platform::Trim(nameOrder == 1 ? NameLastFirst(capital) : NameFirstLast(capital)), n});
  }
  return inNameOrder(std::move(rows), [](const PersonRow& r) { return r.shown; });
}

std::vector<PersonRow> NamesBoxRows(const std::vector<std::string>& storedNames) {
  std::vector<PersonRow> rows;
  rows.reserve(storedNames.size());
  // Unlike NamesListRows, this keeps a row for each stored name, blank ones included.
  for (const std::string& n : storedNames) rows.push_back({CapitalizeName(n), n});
  return inNameOrder(std::move(rows), [](const PersonRow& r) { return r.shown; });
}

std::string StoredNameOf(const std::vector<PersonRow>& rows, std::string_view text, int preferred) {
  const std::string wanted = platform::SmallLetters(platform::Trim(text));
  auto shows = [&](const PersonRow& r) { return platform::SmallLetters(platform::Trim(r.shown)) == wanted; };
  // The chosen row counts only while it still shows the text. If rows 0 and 1 both show "Oscar
  // Wilde", preferred 1 returns row 1's stored name; if the text has changed since, the search
  // below decides. The size check covers an index left from a longer list.
  if (preferred >= 0 && size_t(preferred) < rows.size() && shows(rows[size_t(preferred)]))
    return rows[size_t(preferred)].stored;
  for (const PersonRow& r : rows)
    if (shows(r)) return r.stored;
  return platform::Trim(text);
}

int PopupRowAt(int y, int rows, int rowHeight) {
  // Negative y needs its own test: division truncates toward zero, so y = -5 with rows 16 high
  // would otherwise come out as row 1.
  if (y < 0 || rowHeight <= 0) return 0;
  // With 5 rows 16 high, y = 15 gives row 1, y = 16 gives row 2, and y = 80 gives 6, which is past
  // the last row and becomes 0.
  const int r = y / rowHeight + 1;
  return r <= rows ? r : 0;
}

int ListRowCalc(const ListRowGeometry& list, double yTwips) {
  // Without usable measures there is nothing to divide by, so the first visible entry is the
  // answer, still capped at the last one.
  if (list.itemHeight <= 0 || list.twipsPerPixel <= 0) return std::min(list.topIndex, list.count - 1);
  const double pixels = std::nearbyint(yTwips / list.twipsPerPixel);  // halves to even
  // For example 600 twips at 15 per pixel are 40 pixels; at 16 per entry that is 2, and with
  // topIndex 3 the result is 5. A pointer 1 to 15 pixels above the list still gives topIndex.
  const int row = list.topIndex + int(pixels) / list.itemHeight;
  return std::min(row, list.count - 1);
}

bool MoveListRow(std::vector<std::string>& rows, int from, int to) {
  const int n = int(rows.size());
  if (to == from || to < 0 || from < 0 || to >= n || from >= n) return false;
  // Copied first, since the shifting overwrites this slot. Moving 0 to 2 in A B C D gives B C A D.
  const std::string held = rows[size_t(from)];
  if (to > from)
    for (int e = from; e < to; ++e) rows[size_t(e)] = rows[size_t(e + 1)];
  else
    for (int e = from; e > to; --e) rows[size_t(e)] = rows[size_t(e - 1)];
  rows[size_t(to)] = held;
  return true;
}

EditorRemoval RemoveSelectedRows(const std::vector<std::string>& rows, const std::vector<bool>& selected,
                                 const std::string& currentName) {
  EditorRemoval r;
  const size_t n = rows.size();
  size_t count = 0;
  // The flags may be fewer or more than the rows: a row without a flag counts as not selected, and
  // surplus flags are ignored.
  for (size_t i = 0; i < n && i < selected.size(); ++i) count += selected[i] ? 1 : 0;
  // An empty list is refused too. With two or more rows and none selected the call is not refused
  // and returns all rows.
  if (n <= 1 || count == n) {
    r.refused = true;
    r.remaining = rows;
    return r;
  }
  for (size_t i = 0; i < n; ++i) {
    if (i < selected.size() && selected[i]) {
      if (platform::Trim(rows[i]) == platform::Trim(currentName)) r.currentRemoved = true;
      continue;
    }
    r.remaining.push_back(rows[i]);
  }
  return r;
}

EditorRemoval ApplyEditorRemoval(std::vector<std::string>& rows, std::vector<bool>& selected,
                                 const std::string& currentName, RefusedRemoval refused) {
  EditorRemoval r = RemoveSelectedRows(rows, selected, currentName);
  if (r.refused) {
    // Flag 0 is left as it was, and the flags after it are cleared.
    if (refused == RefusedRemoval::FirstRowOnly)
      for (size_t i = 1; i < selected.size(); ++i) selected[i] = false;
    return r;
  }
  rows = r.remaining;
  // Resizes the flags along with the rows, so that index i means the same row in both.
  selected.assign(rows.size(), false);
  return r;
}

std::string MissingRecordMessage(const std::string& name) {
  const std::string stays = ".\r\nThe current name stays selected.";
  if (const std::string holder = WhatStandsInPlaceOf(files::BirthData); !holder.empty())
    return "The birth data of " + platform::Trim(name) + " cannot be read: " + holder + " named " +
           std::string(files::BirthData) + " stands in the program folder in place of the file that holds it" + stays;
  return "No birth data is stored for " + platform::Trim(name) + stays;
}

std::string UnusableRecordMessage(const std::string& name, BirthDataFault fault) {
  return "The birth data of " + platform::Trim(name) + " cannot be used: " + BirthDataFaultText(fault) +
         ".\r\nThe current name stays selected. To mend or delete it, select it in the person chooser (Name) and "
         "use Edit Name or Delete Name.";
}

std::string UnusableChooserRecordMessage(const std::string& name, BirthDataFault fault) {
  const std::string n = platform::Trim(name);
  return "The birth data of " + n + " cannot be used: " + BirthDataFaultText(fault) + ".\r\n" + n +
         " stays selected, and the current person stays as it was: Edit Name mends its birth data, Delete Name "
         "deletes it.";
}

std::optional<ChooserPickRefusal> ChooserRefusal(const PersonPick& pick, const std::string& storedName) {
  const std::string name = platform::Trim(storedName);
  // Nothing is stored under the name, so there is nothing to mend and the pick is not kept.
  if (!pick.record) return ChooserPickRefusal{MissingRecordMessage(name), false};
  if (pick.fault != BirthDataFault::None)
    return ChooserPickRefusal{UnusableChooserRecordMessage(name, pick.fault), true};
  return std::nullopt;
}

PersonPick LookUpPersonPick(const AppState& app, const std::string& storedName) {
  const std::string name = platform::Trim(storedName);
  PersonPick pick{BirthDataRecordNamed(name), BirthDataFault::None, std::nullopt};
  // The order matters: the fault check dereferences the record, so a missing one must be caught
  // first. The fault is stored inside the condition and stays in the pick for ChooserRefusal.
  if (!pick.record)
    pick.refusal = MissingRecordMessage(name);
  else if ((pick.fault = PersonRecordFault(app, *pick.record)) != BirthDataFault::None)
    pick.refusal = UnusableRecordMessage(name, pick.fault);
  return pick;
}

}  // namespace jyx
