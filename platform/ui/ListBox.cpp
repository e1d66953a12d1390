/*
 * Builds a list of text entries on QListWidget and decides which changes count as a Click. Row
 * changes reach Click through the currentRowChanged connection; quiet_ mutes it while code adds,
 * clears or selects entries, and SetListIndex then calls Click itself. changedInPress_ carries
 * from press to release whether the row already changed, so a click on the current entry still
 * counts once. The row height goes from StyleChanged or SetItemHeight to both the delegate and the
 * column grid.
 */
#include "platform/ui/ListBox.h"

#include <QFontMetrics>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/ui/SortedEntries.h"

namespace platform {

namespace {
// Every row the same height, as the list's ItemHeight says.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  RowHeightDelegate(const int* height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    return QSize(s.width(), *height_);
  }

 private:
  // Points into the owning list, so sizeHint reads the height as it is at that moment and a new
  // height needs no new delegate.
  const int* height_;
};
}  // namespace

ListBox::ListBox(QWidget* parent) : Control<QListWidget>(parent) {
  passEventsToBase_ = true;
  baseMovesFirst_ = true;
  clickOnRelease_ = false;
  setItemDelegate(new RowHeightDelegate(&rowHeight_, this));
  setUniformItemSizes(true);
  setFocusPolicy(Qt::StrongFocus);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  viewport()->setMouseTracking(true);
  QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Set even while quiet_, so the release after a press that moved the row does not fire Click
    // again.
    changedInPress_ = true;
    if (!quiet_ && row >= 0 && Click) Click();
  });
  QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    if (DblClick) DblClick();
  });
  StyleChanged();
}

// The left button chooses an entry; the other buttons reach the handlers
// (MouseDown, MouseUp) and leave the selection as it was.
void ListBox::mousePressEvent(QMouseEvent* e) {
  // A handler run during the base call may delete the list; the flag is put back only if the list
  // survived.
  QPointer<ListBox> alive(this);
  changedInPress_ = false;
  const bool toBase = passEventsToBase_;
  if (e->button() != Qt::LeftButton) passEventsToBase_ = false;
  Control<QListWidget>::mousePressEvent(e);
  if (alive) passEventsToBase_ = toBase;
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
  QPointer<ListBox> alive(this);
  // Worked out before the base call, whose handlers may change the list or the row.
  bool again = !changedInPress_ && e->button() == Qt::LeftButton && itemAt(e->position().toPoint());
  const bool toBase = passEventsToBase_;
  if (e->button() != Qt::LeftButton) passEventsToBase_ = false;
  Control<QListWidget>::mouseReleaseEvent(e);
  if (!alive) return;
  passEventsToBase_ = toBase;
  if (again && Click) Click();
  // Back to true, so a release with no press before it fires no Click.
  if (alive) changedInPress_ = true;
}

// Taking the focus chooses no entry: the view would make its first entry
// current, which reads as a pick.
void ListBox::focusInEvent(QFocusEvent* e) {
  const int before = currentRow();
  quiet_ = true;
  Control<QListWidget>::focusInEvent(e);
  if (before < 0 && currentRow() >= 0) {
    setCurrentRow(-1);
    clearSelection();
  }
  quiet_ = false;
}

void ListBox::AddItem(std::string_view item, int index) {
  QString text = FromBytes(item);
  int at = index < 0 || index > count() ? count() : index;
  // In a sorted list the place found here replaces the caller's index. The parameter item hides
  // the method of that name, hence this->.
  if (sorted_) at = SortedPlace(count(), [this](int i) { return this->item(i)->text(); }, text);
  quiet_ = true;
  insertItem(at, text);
  quiet_ = false;
}

void ListBox::AddItems(const std::vector<std::string>& items) {
  // Into a list that holds entries, each goes to its own place.
  if (sorted_ && count() > 0) {
    for (const std::string& item : items) AddItem(item);
    return;
  }
  quiet_ = true;
  insertItems(count(), EntriesToAdd(items, sorted_));
  quiet_ = false;
}

void ListBox::Clear() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

std::string ListBox::List(int index) const {
  if (index < 0 || index >= count()) return {};
  return ToBytes(item(index)->text());
}

void ListBox::SetList(int index, std::string_view text) {
  if (index < 0 || index >= count()) return;
  item(index)->setText(FromBytes(text));
}

void ListBox::SetListIndex(int index) {
  // With 3 entries, -1 to 2 pass, and -1 clears the choice without a Click. Setting the current
  // row again does nothing.
  if (index < -1 || index >= count() || index == currentRow()) return;
  quiet_ = true;
  if (index < 0) {
    setCurrentRow(-1);
    clearSelection();
  } else {
    setCurrentRow(index);
  }
  quiet_ = false;
  // Called once quiet_ is off, so a handler that moves the row itself gets a Click for that too.
  if (index >= 0 && Click) Click();
}

std::string ListBox::Text() const {
  int r = currentRow();
  return r < 0 ? std::string() : List(r);
}

int ListBox::EntryAt(float x, float y) const {
  const QListWidgetItem* it = itemAt(QPoint(int(x), int(y)));
  return it ? row(it) : -1;
}

bool ListBox::Selected(int index) const {
  return index >= 0 && index < count() && item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= count()) return;
  quiet_ = true;
  item(index)->setSelected(selected);
  quiet_ = false;
}

void ListBox::SetMultiSelect(platform::MultiSelect m) {
  multi_ = m;
  switch (m) {
    case platform::MultiSelect::None: setSelectionMode(QAbstractItemView::SingleSelection); break;
    case platform::MultiSelect::Simple: setSelectionMode(QAbstractItemView::MultiSelection); break;
    case platform::MultiSelect::Extended: setSelectionMode(QAbstractItemView::ExtendedSelection); break;
  }
}

void ListBox::SetColumns(int n) {
  columns_ = n < 0 ? 0 : n;
  layoutColumns();
}

void ListBox::layoutColumns() {
  if (columns_ == 0) {
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setGridSize(QSize());
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return;
  }
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // From the list's own width: the viewport of a list not yet shown still
  // has Qt's default size.
  int inner = width() - 2 * frameWidth();
  // A list 204 wide with a 2 pixel frame has inner = 200, so 3 columns get 66 pixels each. The
  // lower bound of 1 keeps a cell from vanishing when the list is narrower than its column count.
  setGridSize(QSize(std::max(1, inner / columns_), std::max(1, rowHeight_)));
}

int ListBox::TopIndex() const {
  QListWidgetItem* it = itemAt(QPoint(1, 1));
  // With no entry at that point, a filled list reports 0 and an empty one -1.
  return it ? row(it) : (count() ? 0 : -1);
}

void ListBox::SetItemHeight(int pixels) {
  rowHeight_ = std::max(1, pixels);
  // From now on a font change leaves the height alone.
  rowHeightSet_ = true;
  doItemsLayout();
  layoutColumns();
}

void ListBox::StyleChanged() {
  ApplyTextStyle(this, *this);
  // The constructor runs this too, which replaces the initial 0 with the font's line height.
  if (!rowHeightSet_) rowHeight_ = QFontMetrics(MakeFont(Font())).height();
  doItemsLayout();
  layoutColumns();
}

}  // namespace platform
