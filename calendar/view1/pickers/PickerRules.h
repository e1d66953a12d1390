// Pure decisions of view 1's item and person pickers: the list row under a
// pointer, completion of the search combo, the recent lists' sorted forms,
// the editors' drag and rewrite, and the popups' row under a pointer with
// their press, hover and release. No window here.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/paintkit/PersonLists.h"

namespace jyx::view1 {

// ---- ListRowCalc -------------------------------------------------------------

// The list row under a pointer (the person lists' rule, shared by every list).
using jyx::ListRowCalc;
using jyx::ListRowGeometry;

// ---- Search completion -------------------------------------------------------

struct Completion {
  std::vector<std::string> matches;  // entries that begin with the text, in order
  std::string text;                  // the combo's text afterwards
  int selStart = 0;                  // selection start and length afterwards
  int selLength = 0;
};
// The first n characters of each entry against the text without regard to
// case; an empty text matches every entry. With a match the text becomes
// the first match and the part after the typed characters is selected.
Completion AutoComplete(const std::vector<std::string>& entries, std::string_view text);
// Backspace or Delete after a completion: the text cut to the typed length
// (the caret at its end, nothing selected) and its matches; an empty text
// gives no matches.
Completion BackspaceComplete(const std::vector<std::string>& entries, std::string_view text, int typedLength);
// First entry p (from 0) whose trimmed text equals the term exactly; none
// when no entry does.
std::optional<int> FindSearchEntry(const std::vector<std::string>& entries, std::string_view term);

// ---- Recent items ------------------------------------------------------------

// A recent item as the popup lists it and the line it stands for.
struct RecentItemRow {
  std::string shown;   // the row's line: "05 Adventure", sentence case when sorted
  std::string stored;  // the entry's line as stored in RecentItems.qzv
};
// The popup's rows in file order (each row its own stored line).
std::vector<RecentItemRow> RecentItemsInFileOrder(const std::vector<std::string>& lines);
// The popup's rows sorted by their lower-cased text, each shown with only its
// first letter in capitals under its own category. Each row keeps the line
// it was made from, so choosing it applies that line; of entries whose texts
// differ only in letter case the later one stands for all.
std::vector<RecentItemRow> SortedRecentItems(const std::vector<std::string>& lines);
// The line a recent-item row stands for, in file order: the trimmed line
// with its text in sentence case ("02 Real Estate" -> "02 Real estate").
std::string SentenceCaseItemLine(std::string_view line);

// Popup row under a pointer (the person lists' rule, shared by the item popup).
using jyx::PopupRowAt;

// ---- The popups of the two labels --------------------------------------------

// The press, hover and release of a recent list's popup under the item label
// (the recent items) or the name label (the recent names): one rule for
// both, the rows 16 pixels high from the popup's top.
struct PopupGesture {
  int Pressed = 0;     // 1 from a press of any button on the popup to its release
  int LastRow = 0;     // the row the last hover lit (0: none, or the bottom margin)
  int PressedRow = 0;  // the row the left press took (0: the margin), chosen by its release
};
// A hover at y over a popup of `rows` rows: while a button is held nothing
// changes (none); otherwise the row under the pointer (0 in the bottom
// margin) is lit and the row the hover before lit goes back to normal.
struct PopupHoverRows {
  int row = 0;
  int previous = 0;
};
std::optional<PopupHoverRows> PopupHover(PopupGesture& gesture, int y, int rows);
// A press at y: the popup held until the release. A left press takes the row
// under the pointer, which is drawn pressed; the result is that row (0 for
// another button or the margin: nothing drawn pressed).
int PopupPress(PopupGesture& gesture, int button, int y, int rows);
// A release, wherever the pointer is now: the right button switches the
// popup's order; the left button after a left press on a row chooses that
// row (the one drawn pressed), never the row under the pointer.
struct PopupRelease {
  enum Action { None, SwitchOrder, Choose } action = None;
  int row = 0;  // the row chosen
};
PopupRelease PopupReleased(PopupGesture& gesture, int button);

// ---- The editors -------------------------------------------------------------

// Drag: the held row moves (the person lists' rule, shared by both editors).
using jyx::MoveListRow;
// The recent-items editor's rewrite: for each row, the first entry read when
// the editor opened whose lower-cased text equals the row's gives its first
// three characters; the text follows in sentence case. A row no entry
// matches keeps its own trimmed text.
std::vector<std::string> RecentItemsFromEditor(const std::vector<std::string>& rows,
                                               const std::vector<std::string>& openedEntries);

}  // namespace jyx::view1

namespace jyx::view1 {

// ---- Category selector and search bar ----------------------------------------

// What a hover over selector button n repaints: the lit button before it
// (normal) and n (lit); nothing when n is lit already.
struct CatSelRepaint {
  int normal = 0;  // button to paint normal, 0 none
  int lit = 0;     // button to paint lit, 0 none
};
CatSelRepaint CatSelHoverRepaint(int litButton, int n);
// Place of selector button n (1..12) of `width` pixels: columns share their
// border column, rows 18 apart from 18.
struct CatSelPlace {
  int left = 0, top = 0;
};
CatSelPlace CatSelButtonPlace(int n, int width);
// Width of the search bar's note box for a text: 6 pixels a character plus `extra`.
int NoteBoxWidth(std::string_view text, int extra);
// Top of the note box: under the bar of the Main size (345) or of the other
// sizes (505), 50 pixels lower while tip balloons are on.
int SearchNoteTop(int viewMode, int tipsOn);

}  // namespace jyx::view1
