#include "platform/ui/SortedEntries.h"

#include <algorithm>

#include "platform/ui/UiTypes.h"

namespace platform {

QStringList EntriesToAdd(const std::vector<std::string>& items, bool sorted) {
  QStringList texts;
  texts.reserve(qsizetype(items.size()));
  for (const std::string& item : items) texts.push_back(FromBytes(item));
  // A stable sort: the order that adding them one by one to an empty sorted
  // box leaves them in.
  if (sorted) std::stable_sort(texts.begin(), texts.end(), EntrySortsBefore);
  return texts;
}

}  // namespace platform
