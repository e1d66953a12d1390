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

// The first of `count` entries in order, `at(i)` the i-th, for which
// `after(key of the entry)` holds, where it holds for every one after it (a
// binary search).
template <typename At, typename After>
int FirstSortedPlace(int count, At at, After after) {
  int lo = 0, hi = count;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (after(NameSortKeyOf(ToBytes(at(mid)))))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// The place of a new entry among `count` entries in order: after the last
// one that does not sort after it.
template <typename At>
int SortedPlace(int count, At at, const QString& entry) {
  const NameSortKey key = NameSortKeyOf(ToBytes(entry));
  return FirstSortedPlace(count, at, [&](const NameSortKey& k) { return key < k; });
}

// The first of `count` entries in order that shows `entry` exactly, -1 for
// none: among those that sort equal to it, where they begin.
template <typename At>
int SortedFind(int count, At at, const QString& entry) {
  const NameSortKey key = NameSortKeyOf(ToBytes(entry));
  for (int i = FirstSortedPlace(count, at, [&](const NameSortKey& k) { return !(k < key); }); i < count; ++i) {
    if (at(i) == entry) return i;
    if (key < NameSortKeyOf(ToBytes(at(i)))) break;
  }
  return -1;
}

// Entries of Windows-1252 bytes as a box adds them at once: sorted when the
// box is.
QStringList EntriesToAdd(const std::vector<std::string>& items, bool sorted);

}  // namespace platform
