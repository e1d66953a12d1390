// The order of a sorted combo box or list box: entries compared ignoring
// letter case, each new entry placed after every entry that does not sort
// after it, so entries that compare equal keep the order they were added in.
#pragma once
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace platform {

// Whether entry a sorts before entry b.
inline bool EntrySortsBefore(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// The place of a new entry among `count` entries in order, `at(i)` the i-th:
// after the last one that does not sort after it (a binary search).
template <typename At>
int SortedPlace(int count, At at, const QString& entry) {
  int lo = 0, hi = count;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (EntrySortsBefore(entry, at(mid)))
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
