// The order of a sorted combo box or list box: entries in the alphabetical
// order of names (Collation.h: capitals and small letters as one letter,
// accents with their letter), each new entry placed after every entry that
// does not sort after it, so entries that sort equal keep the order they
// were added in.
#pragma once
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/runtime/Collation.h"
#include "platform/ui/UiTypes.h"

namespace platform {

// The place of a new entry among `count` entries in order, `at(i)` the i-th:
// after the last one that does not sort after it (a binary search).
template <typename At>
int SortedPlace(int count, At at, const QString& entry) {
  const NameSortKey key = NameSortKeyOf(ToBytes(entry));
  int lo = 0, hi = count;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (key < NameSortKeyOf(ToBytes(at(mid))))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// Entries of Windows-1252 bytes as a box adds them at once: sorted when the
// box is.
QStringList EntriesToAdd(const std::vector<std::string>& items, bool sorted);

}  // namespace platform
