// Builds Items.qzv, the item lists that JyxRes carries, from the hand-written
// list sources in tools/items/lists (one file per list; see README.md).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace jyx::itemsgen {

struct ListSource {
  std::string name;  // as written on its line of Items.qzv, blanks included
  std::string file;  // source file in the lists folder; empty for a section with no items
  bool named;        // one of the twelve lists (lines 1-12)
};

// The twelve lists in their order, then the two sections no list names.
const std::vector<ListSource>& ListSources();

struct Generated {
  std::string bytes;  // the whole file, CR LF line ends; empty on error
  std::string error;  // what is wrong with the sources
};

// Reads every source, checks it and writes the file: each section sorted
// alphabetically without regard to case, the first list ("Items A - Z")
// holding every item of the other lists plus the items of its own source.
Generated GenerateItemsFile(const std::filesystem::path& listsFolder);

}  // namespace jyx::itemsgen
