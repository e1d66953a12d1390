#include "platform/ui/SortedEntries.h"

#include <algorithm>

namespace platform {

QStringList SortedEntries(QStringList entries) {
  std::stable_sort(entries.begin(), entries.end(), EntrySortsBefore);
  return entries;
}

}  // namespace platform
