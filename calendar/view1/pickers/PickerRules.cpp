/*
 * Works out completions, recent-item rows, popup gestures and pixel positions from plain values
 * and draws nothing. Only the popup functions change an argument: PopupHover, PopupPress and
 * PopupReleased share the caller's PopupGesture, where a press holds back hovers and may record a
 * row, and the release reads that record before clearing it. The sorted list and the editor's
 * rewrite both match entries by lower-cased item name, but on duplicates the first takes the last
 * entry and the second takes the first.
 */
#include "calendar/view1/pickers/PickerRules.h"

#include <algorithm>

#include "calendar/engine/TextHelpers.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx::view1 {

using platform::LowerCase;
using platform::Trim;

Completion AutoComplete(const std::vector<std::string>& entries, std::string_view text) {
  Completion c;
  c.text = std::string(text);
  const size_t n = text.size();
  for (const std::string& e : entries)
    if (platform::EqualsIgnoreCase(std::string_view(e).substr(0, std::min(n, e.size())), text) && e.size() >= n)
      c.matches.push_back(e);
  c.selStart = int(n);
  if (!c.matches.empty()) {
    c.text = c.matches.front();
    c.selLength = int(c.text.size());
  }
  return c;
}

Completion BackspaceComplete(const std::vector<std::string>& entries, std::string_view text, int typedLength) {
  Completion c;
  if (text.empty()) return c;
  // A negative typedLength becomes 0 before the cast, which would otherwise turn it into a huge
  // size and keep the whole text. "venus" with 3 gives "ven" and the caret at 3; with 0 the cut is
  // empty and every entry matches.
  std::string cut(text.substr(0, std::min<size_t>(text.size(), size_t(std::max(0, typedLength)))));
  c.text = cut;
  c.selStart = int(cut.size());
  for (const std::string& e : entries)
    if (e.size() >= cut.size() && platform::EqualsIgnoreCase(std::string_view(e).substr(0, cut.size()), cut))
      c.matches.push_back(e);
  return c;
}

std::optional<int> FindSearchEntry(const std::vector<std::string>& entries, std::string_view term) {
  // Without this an entry of blanks, trimmed to nothing, would be found for an empty term.
  if (term.empty()) return std::nullopt;
  for (size_t p = 0; p < entries.size(); ++p)
    if (Trim(entries[p]) == term) return int(p);
  return std::nullopt;
}

std::vector<RecentItemRow> RecentItemsInFileOrder(const std::vector<std::string>& lines) {
  std::vector<RecentItemRow> rows;
  for (const std::string& l : lines) rows.push_back({l, l});
  return rows;
}

std::string SentenceCaseItemLine(std::string_view line) {
  const std::string t = Trim(line);
  const std::string key = LowerCase(ItemNameOfLine(t));
  std::string out = t.substr(0, std::min<size_t>(3, t.size()));
  if (!key.empty()) out += platform::UpperCase(key.substr(0, 1)) + key.substr(1);
  return Trim(out);
}

std::vector<RecentItemRow> SortedRecentItems(const std::vector<std::string>& lines) {
  const int n = int(lines.size());
  // Slot 0 stays unused: keys[i] belongs to lines[i - 1].
  std::vector<std::string> keys(n + 1);
  for (int i = 1; i <= n; ++i) keys[i] = LowerCase(ItemNameOfLine(lines[i - 1]));
  std::vector<std::string> sorted = keys;
  ShellSortList(n, sorted);
  std::vector<RecentItemRow> rows;
  for (int p = 1; p <= n; ++p) {
    // The sort must only reorder the keys: j is then at least 1 when lines[j - 1] is read. The row
    // count stays n, so a duplicate key shows its later line twice.
    int j = 0;
    for (int i = 1; i <= n; ++i)
      if (keys[i] == sorted[p]) j = i;  // the last entry of that key
    const std::string& stored = lines[j - 1];
    rows.push_back({SentenceCaseItemLine(stored), stored});
  }
  return rows;
}

std::optional<PopupHoverRows> PopupHover(PopupGesture& g, int y, int rows) {
  if (g.Pressed == 1) return std::nullopt;
  // Takes the old LastRow before the next line overwrites it.
  const PopupHoverRows lit{PopupRowAt(y, rows, 16), g.LastRow};
  g.LastRow = lit.row;
  return lit;
}

int PopupPress(PopupGesture& g, int button, int y, int rows) {
  g.Pressed = 1;
  // Pressed is set before this test, so a right press holds back hovers too.
  if (button != 1) return 0;
  g.PressedRow = PopupRowAt(y, rows, 16);
  return g.PressedRow;
}

PopupRelease PopupReleased(PopupGesture& g, int button) {
  // Both values are copied before the reset, as the choice below still needs them.
  const bool held = g.Pressed == 1;
  const int row = g.PressedRow;
  g.Pressed = 0;
  g.PressedRow = 0;
  if (button == 2) return {PopupRelease::SwitchOrder, 0};
  if (button == 1 && held && row >= 1) return {PopupRelease::Choose, row};
  return {};
}

std::vector<std::string> RecentItemsFromEditor(const std::vector<std::string>& rows,
                                               const std::vector<std::string>& openedEntries) {
  std::vector<std::string> out;
  for (const std::string& row : rows) {
    const std::string key = LowerCase(Trim(row));
    std::string line = Trim(row);
    for (const std::string& e : openedEntries) {
      if (LowerCase(ItemNameOfLine(e)) == key) {
        std::string head = e.substr(0, std::min<size_t>(3, e.size()));
        line = head + (key.empty() ? std::string() : platform::UpperCase(key.substr(0, 1)) + key.substr(1));
        break;
      }
    }
    out.push_back(Trim(line));
  }
  return out;
}

}  // namespace jyx::view1

namespace jyx::view1 {

CatSelRepaint CatSelHoverRepaint(int litButton, int n) {
  CatSelRepaint r;
  if (n == litButton) return r;
  if (litButton >= 1 && litButton <= 12) r.normal = litButton;
  r.lit = n;
  return r;
}

CatSelPlace CatSelButtonPlace(int n, int width) {
  // Buttons run down columns of four: n = 6 gives column 2, row 2, so with width 80 it stands at
  // left 79, top 36.
  const int c = (n - 1) / 4 + 1, r = (n - 1) % 4 + 1;
  return {(c - 1) * (width - 1), 18 * r};
}

int NoteBoxWidth(std::string_view text, int extra) { return 6 * int(text.size()) + extra; }

int SearchNoteTop(int viewMode, int tipsOn) { return (viewMode == 0 ? 345 : 505) + (tipsOn == 1 ? 50 : 0); }

}  // namespace jyx::view1
