// ComboBox: a drop-down list, or an editable field with a drop-down list.
//
// Events besides the control events: Click when an entry is chosen (by the
// user, or by SetListIndex with a new index), Change when the text of an
// editable combo is typed or set by SetText (choosing an entry is a Click
// only), DropDown just before the list opens. The pointer's moves over the
// box stay with the box: the hover of the panel that holds it does not run
// there.
#pragma once
#include <QComboBox>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/TextStyle.h"

namespace platform {

enum class ComboStyle { DropDownCombo = 0, DropDownList = 2 };

class ComboBox : public Control<QComboBox>, public TextStyle {
 public:
  explicit ComboBox(QWidget* parent, ComboStyle style = ComboStyle::DropDownList);

  std::function<void()> Change, DropDown;
  void DropHandlers() override {
    ControlEvents::DropHandlers();
    Change = {}, DropDown = {};
  }


  // Adds an entry at the end, at `index`, or in its sorted place when Sorted.
  void AddItem(std::string_view item, int index = -1);
  // Adds the entries as AddItem adds each in turn, at the end or (Sorted) in
  // their sorted places: into an empty box in one insertion, sorted first.
  void AddItems(const std::vector<std::string>& items);
  void Clear();
  int ListCount() const { return count(); }
  std::string List(int index) const;

  // Selected entry, -1 for none.
  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int index);

  // The text shown (the editable field, or the chosen entry). Set, the
  // entry it names becomes the current row (ListIndex; -1 for none) without
  // a Click, so the arrow keys step on from it.
  std::string Text() const;
  void SetText(std::string_view text);
  // Selection within the editable field.
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int start);
  void SetSelLength(int length);

  // Entries kept in order ignoring letter case.
  void SetSorted(bool s) { sorted_ = s; }

  // The height the box's font gives it (a drop-down stands as high as its
  // font needs): the height to place it at once its font is set.
  int FontHeight() const { return sizeHint().height(); }

  // Opens the drop-down list from code.
  void OpenList() { showPopup(); }

  void showPopup() override;

 protected:
  void StyleChanged() override;
  // The pointer's moves over the box are the box's own, as over a list box:
  // Qt hands the moves a combo leaves unused on to the panel that holds it,
  // whose hover, meant for the rest of the panel, would run with the
  // pointer on the box (a search bar would lay its face back over the combo
  // that the face's own hover has just bared).
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void insertEntries(int at, const QStringList& texts);
  // The first entry that shows `text` exactly, -1 for none.
  int findEntry(const QString& text) const;
  bool sorted_ = false;
  bool quiet_ = false;
};

}  // namespace platform
