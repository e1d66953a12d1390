#include "platform/ui/SortedEntries.h"

namespace platform {

QStringList EntriesToAdd(const std::vector<std::string>& items, bool sorted) {
  QStringList texts;
  texts.reserve(qsizetype(items.size()));
  if (!sorted) {
    for (const std::string& item : items) texts.push_back(FromBytes(item));
    return texts;
  }
  // A stable order: the one that adding them one by one to an empty sorted
  // box leaves them in.
  for (const std::size_t i : NameOrderOf(items)) texts.push_back(FromBytes(items[i]));
  return texts;
}

}  // namespace platform
