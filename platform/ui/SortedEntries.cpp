#include "platform/ui/SortedEntries.h"

#include <algorithm>

#include "platform/ui/UiTypes.h"

namespace platform {

QStringList SortedEntries(QStringList entries) {
  std::stable_sort(entries.begin(), entries.end(), EntrySortsBefore);
  return entries;
}

QStringList EntriesToAdd(const std::vector<std::string>& items, bool sorted) {
  QStringList texts;
  texts.reserve(qsizetype(items.size()));
  for (const std::string& item : items) texts.push_back(FromBytes(item));
  return sorted ? SortedEntries(std::move(texts)) : texts;
}

}  // namespace platform
