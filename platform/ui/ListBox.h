// ListBox: a list of text entries, one or more columns, single or multiple
// selection.
//
// Events besides the control events: Click when the selection changes (by
// the user, or by SetListIndex with a new index) and when an entry is
// clicked again; DblClick on a double click of an entry.
#pragma once
#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/TextStyle.h"

namespace platform {

// None: one entry; Simple: a click toggles an entry; Extended: Shift and
// Ctrl extend the selection.
enum class MultiSelect { None = 0, Simple = 1, Extended = 2 };

class ListBox : public Control<QListWidget>, public TextStyle {
 public:
  explicit ListBox(QWidget* parent);

  // Adds an entry at the end, at `index`, or in its sorted place when Sorted.
  void AddItem(std::string_view item, int index = -1);
  // Adds the entries as AddItem adds each in turn, at the end or (Sorted) in
  // their sorted places: into an empty list in one insertion, sorted first.
  void AddItems(const std::vector<std::string>& items);
  void Clear();
  int ListCount() const { return count(); }
  std::string List(int index) const;
  void SetList(int index, std::string_view text);

  // The entry with the focus (the selected one in a single-selection list),
  // -1 for none.
  int ListIndex() const { return currentRow(); }
  void SetListIndex(int index);
  std::string Text() const;
  // The entry under a point of the list as its mouse events give it, -1 for
  // none (the list's empty part).
  int EntryAt(float x, float y) const;
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const { return int(selectedItems().size()); }

  // Entries kept in order ignoring letter case (set before adding).
  void SetSorted(bool s) { sorted_ = s; }
  platform::MultiSelect MultiSelect() const { return multi_; }
  void SetMultiSelect(platform::MultiSelect m);
  // 0: one column scrolling down; n >= 1: entries run down in columns of
  // width Width / n and the list scrolls sideways.
  int Columns() const { return columns_; }
  void SetColumns(int n);
  // First entry shown at the top.
  int TopIndex() const;
  // Height of every entry in pixels (the font's line height by default).
  int ItemHeight() const { return rowHeight_; }
  void SetItemHeight(int pixels);

 protected:
  void GeometryChanged() override { layoutColumns(); }
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void StyleChanged() override;

 private:
  void layoutColumns();
  bool sorted_ = false;
  bool quiet_ = false;
  bool changedInPress_ = false;
  int columns_ = 0;
  int rowHeight_ = 0;
  bool rowHeightSet_ = false;
  platform::MultiSelect multi_ = platform::MultiSelect::None;
};

}  // namespace platform
