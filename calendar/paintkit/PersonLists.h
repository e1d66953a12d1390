// The person lists of both calendar windows: the recent-names popup, the
// names database list and the recent-names editor. Each row keeps the name
// as stored behind what it shows, so that a choice looks up the stored name
// whatever form the list shows; the popup's row under the pointer, the
// list row under a pointer, the editor's drag and its removal of the
// selected rows.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/EngineState.h"
#include "calendar/startup/SharedState.h"

namespace jyx {

// A row of a person list: what it shows and the name as stored.
struct PersonRow {
  std::string shown;
  std::string stored;
  bool operator==(const PersonRow&) const = default;
};

// The recent-names popup: file order, or (sorted) in alphabetical order
// with every name shown in small letters capitalised word by word.
std::vector<PersonRow> RecentNamePopupRows(const std::vector<std::string>& names, bool sorted);

// The names database list: every non-blank name trimmed and capitalised,
// last name first when nameOrder is 1, in alphabetical order of what is
// shown; each row keeps its stored line.
std::vector<PersonRow> NamesListRows(const std::vector<std::string>& storedNames, int nameOrder);

// The person chooser's names box: every name of Names.qzv trimmed and
// capitalised, in alphabetical order of what is shown (the order the box
// sorts them in); each row keeps its stored line.
std::vector<PersonRow> NamesBoxRows(const std::vector<std::string>& storedNames);
// The stored name behind a text that a list shows: the row `preferred` (the
// one chosen, -1 none) when it shows that text, else the first row that
// does (outer blanks and case ignored, accents kept); so a name shown with
// capitals it is not stored with ("oscar Wilde" as "Oscar Wilde") finds its
// record, and of two rows shown alike the one chosen is the one picked. The
// text trimmed when no row shows it.
std::string StoredNameOf(const std::vector<PersonRow>& rows, std::string_view text, int preferred);

// Row of a popup under a pointer y: 1..rows for rows `rowHeight` pixels
// high from the top, 0 above the first row or below the last (the margin).
int PopupRowAt(int y, int rows, int rowHeight);

// What the row under a pointer asks of a list box.
struct ListRowGeometry {
  int itemHeight = 16;     // pixels of one entry
  int twipsPerPixel = 15;  // vertical twips per pixel of the screen
  int topIndex = 0;        // the first visible entry
  int count = 0;           // entries of the list
};
// Number (from 0) of the list entry under a pointer at y twips below the
// list's top: the pixel y rounded half to even, divided by the item height
// with the fraction dropped toward zero, plus the top index; at most the
// last entry; -1 for an empty list (and below 0 a whole row above the list).
int ListRowCalc(const ListRowGeometry& list, double yTwips);

// The editor's drag: the held row `from` moves to `to`, the rows between
// shifting by one; nothing (false) when either is outside the rows or they
// are equal.
bool MoveListRow(std::vector<std::string>& rows, int from, int to);

// An editor's removal of the selected rows: refused with only one row or
// with every row selected; says whether the current entry was among them.
struct EditorRemoval {
  bool refused = false;
  bool currentRemoved = false;
  std::vector<std::string> remaining;
};
EditorRemoval RemoveSelectedRows(const std::vector<std::string>& rows, const std::vector<bool>& selected,
                                 const std::string& currentName);
// What a refused removal does to the selection: view 2's editor leaves it,
// view 1's editors keep only the first row selected.
enum class RefusedRemoval { SelectionKept, FirstRowOnly };
// The removal done on an editor's rows and selection in place: the rows
// left, none selected; when refused the rows stay and the selection goes as
// `refused` says.
EditorRemoval ApplyEditorRemoval(std::vector<std::string>& rows, std::vector<bool>& selected,
                                 const std::string& currentName, RefusedRemoval refused);

// What a person list says when a listed name has no birth-data record (a
// names file edited by hand), or when BirthData.qzv cannot be read because
// something other than a file stands in its place (named with it): the
// current person stays.
std::string MissingRecordMessage(const std::string& name);
// What it says when the record's birth data cannot be used (a record edited
// by hand or cut short; PersonRecordFault): the current person stays, and
// the person chooser is where the record is mended or deleted.
std::string UnusableRecordMessage(const std::string& name, BirthDataFault fault);
// What the person chooser says then: the refused name stays selected in
// its names box, where Edit Name mends it and Delete Name deletes it.
std::string UnusableChooserRecordMessage(const std::string& name, BirthDataFault fault);

// A person list's pick of a stored name, BirthData.qzv read once for it:
// the record named so (the name trimmed), what keeps its birth data from
// being used, and why the list cannot make it current: no record bears the
// name, or its birth data cannot be used (the two messages above); no
// refusal when the pick may go on. Every list of every window asks this
// before it changes the current person or ActiveData.qzv, and makes the
// record it gives current.
struct PersonPick {
  std::optional<PersonRecord> record;
  BirthDataFault fault = BirthDataFault::None;
  std::optional<std::string> refusal;
};
PersonPick LookUpPersonPick(const AppState& app, const std::string& storedName);
// What the person chooser's names box says of the same pick. `mendable`:
// the record is stored but its birth data cannot be used, so the chooser
// keeps it selected for Edit Name and Delete Name.
struct ChooserPickRefusal {
  std::string message;
  bool mendable = false;
};
std::optional<ChooserPickRefusal> ChooserRefusal(const PersonPick& pick, const std::string& storedName);

}  // namespace jyx
