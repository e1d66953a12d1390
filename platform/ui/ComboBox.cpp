#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QListView>
#include <QLineEdit>
#include <QPointer>

#include "platform/ui/SortedEntries.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent, ComboStyle style) : Control<QComboBox>(parent) {
  passEventsToBase_ = true;
  clickOnRelease_ = false;
  setEditable(style == ComboStyle::DropDownCombo);
  setInsertPolicy(QComboBox::NoInsert);
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(8);
  // Every entry has the box's one font: the drop-down list measures one row
  // for all, so it opens as fast with many entries as with a few.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
  if (QLineEdit* edit = lineEdit()) {
    setCompleter(nullptr);
    edit->setMouseTracking(true);
    QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
      if (Change) Change();
    });
  }
  QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (!quiet_ && Click) Click();
  });
  setCurrentIndex(-1);
  StyleChanged();
}

void ComboBox::mouseMoveEvent(QMouseEvent* e) {
  Control<QComboBox>::mouseMoveEvent(e);
  e->accept();
}

void ComboBox::AddItem(std::string_view item, int index) {
  QString text = FromBytes(item);
  int at = index < 0 || index > count() ? count() : index;
  if (sorted_) at = SortedPlace(count(), [this](int i) { return itemText(i); }, text);
  insertEntries(at, {text});
}

void ComboBox::AddItems(const std::vector<std::string>& items) {
  // Into a box that holds entries, each goes to its own place.
  if (sorted_ && count() > 0) {
    for (const std::string& item : items) AddItem(item);
    return;
  }
  insertEntries(count(), EntriesToAdd(items, sorted_));
}

void ComboBox::insertEntries(int at, const QStringList& texts) {
  if (texts.isEmpty()) return;
  int before = currentIndex();
  QString shown = isEditable() ? currentText() : QString();
  quiet_ = true;
  insertItems(at, texts);
  // Adding entries selects nothing; the editable field keeps its text.
  if (before < 0) {
    setCurrentIndex(-1);
    if (isEditable()) lineEdit()->setText(shown);
  }
  quiet_ = false;
}

void ComboBox::Clear() {
  quiet_ = true;
  clear();
  if (isEditable()) lineEdit()->clear();
  quiet_ = false;
}

std::string ComboBox::List(int index) const {
  if (index < 0 || index >= count()) return {};
  return ToBytes(itemText(index));
}

void ComboBox::SetListIndex(int index) {
  if (index < -1 || index >= count()) return;
  if (index == currentIndex()) return;
  quiet_ = true;
  setCurrentIndex(index);
  if (index < 0 && isEditable()) lineEdit()->clear();
  quiet_ = false;
  if (index >= 0 && Click) Click();
}

std::string ComboBox::Text() const { return ToBytes(currentText()); }

void ComboBox::SetText(std::string_view text) {
  QString t = FromBytes(text);
  if (isEditable()) {
    // The list follows the text: the entry it names (exactly) becomes the
    // current row, none when it names none, so the arrow keys step from
    // the name the field shows. No Click: nothing was chosen. A current
    // row that shows the text already stays (two entries may show alike).
    const bool rowShowsIt = currentIndex() >= 0 && itemText(currentIndex()) == t;
    const int row = rowShowsIt ? currentIndex() : findEntry(t);
    const bool changed = lineEdit()->text() != t;
    if (row != currentIndex()) {
      quiet_ = true;
      setCurrentIndex(row);
      quiet_ = false;
    }
    if (lineEdit()->text() != t) lineEdit()->setText(t);
    if (changed && Change) Change();
    return;
  }
  // A drop-down list shows only its entries: the text chooses one.
  int i = findText(t, Qt::MatchFixedString);
  if (i >= 0) SetListIndex(i);
}

int ComboBox::findEntry(const QString& text) const {
  // A sorted box finds it where it sorts, not by reading every entry.
  if (sorted_) return SortedFind(count(), [this](int i) { return itemText(i); }, text);
  return findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

int ComboBox::SelStart() const {
  if (!isEditable()) return 0;
  QLineEdit* e = lineEdit();
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

int ComboBox::SelLength() const {
  if (!isEditable()) return 0;
  return int(lineEdit()->selectedText().size());
}

void ComboBox::SetSelStart(int start) {
  if (!isEditable()) return;
  lineEdit()->setCursorPosition(std::max(0, start));
}

void ComboBox::SetSelLength(int length) {
  if (!isEditable()) return;
  QLineEdit* e = lineEdit();
  int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  if (length <= 0)
    e->setCursorPosition(start);
  else
    e->setSelection(start, length);
}

void ComboBox::StyleChanged() {
  ApplyTextStyle(this, *this);
  if (QLineEdit* e = lineEdit()) ApplyTextStyle(e, *this);
  ApplyTextStyle(view(), *this);
}

void ComboBox::showPopup() {
  QPointer<ComboBox> alive(this);
  if (DropDown) DropDown();
  if (!alive) return;
  QComboBox::showPopup();
}

}  // namespace platform
