/*
 * Turns hand-written text lists into one sorted item file held in memory. GenerateItemsFile reads
 * each source through ReadSource, which has ParseSourceLine check the item lines, into a vector
 * that runs parallel to ListSources. It then merges the later sections into a catalogue keyed by
 * lower-cased, trimmed text, appends that to the first section, and only then sorts and writes.
 * The first problem found ends the run with error set and bytes still empty, so a caller tests
 * error before using bytes.
 */
#include "tools/items/ItemsGenerator.h"

#include <algorithm>
#include <map>

#include "calendar/view1/ItemLists.h"
#include "platform/runtime/Files.h"

namespace jyx::itemsgen {

// The order is part of the result: sections are written in it, and index 0 is the list that
// receives the merged items.
const std::vector<ListSource>& ListSources() {
  static const std::vector<ListSource> sources = {
      {"Items A - Z", "01-items-a-z.txt", true},
      {"Popular Items", "02-popular-items.txt", true},
      {"Basic Items", "03-basic-items.txt", true},
      {"Miscellaneous ", "04-miscellaneous.txt", true},
      {"Accessories", "05-accessories.txt", true},
      {"Services", "06-services.txt", true},
      {"Activities", "07-activities.txt", true},
      {"Subjects", "08-subjects.txt", true},
      {"Food", "09-food.txt", true},
      {"Colors", "10-colors.txt", true},
      {"Precious Stones", "11-precious-stones.txt", true},
      {"Anatomy  ", "12-anatomy.txt", true},
      {"Behavior", "", false},
      {"Traits", "", false},
  };
  return sources;
}

namespace {

struct Item {
  int category = 0;
  std::string text;  // as it is written after "NN "
};

// Case and blanks at the ends do not count for identity: "Ruby " and "ruby" share one key.
std::string Key(std::string_view text) { return platform::LowerCase(platform::Trim(text)); }

// Source line: "NN text". The text runs to the end of the line, trailing
// blanks dropped, or to a "|" that ends it exactly (blanks before it kept).
bool ParseSourceLine(const std::string& line, Item& item, std::string& error) {
  // The size test comes first because line[2] is read next; four characters are also the least
  // that leave one for the text.
  if (line.size() < 4 || line[2] != ' ' || line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9') {
    error = "not an item line \"NN text\"";
    return false;
  }
  item.category = (line[0] - '0') * 10 + (line[1] - '0');
  if (item.category < 1 || item.category > 10) {
    error = "category outside 01-10";
    return false;
  }
  std::string text = line.substr(3);
  // "03 Tea  |" gives "Tea  " with both blanks, since the bar is the last character; without the
  // bar the same line gives "Tea".
  if (auto bar = text.find('|'); bar != std::string::npos) {
    if (bar + 1 != text.size()) {
      error = "text after the \"|\" end mark";
      return false;
    }
    text.erase(bar);
  } else {
    text = platform::RTrim(text);
  }
  // Letters and single inner blanks only: no comma or double quote can reach
  // the file, and the case-blind order is the same for every collation.
  if (text.empty() || text[0] == ' ' || platform::Trim(text).find("  ") != std::string::npos) {
    error = "empty text, leading blank or double blank";
    return false;
  }
  for (unsigned char c : text) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ')) {
      error = "character other than a letter or a blank";
      return false;
    }
  }
  item.text = text;
  return true;
}

bool ReadSource(const std::filesystem::path& path, std::vector<Item>& items, std::string& error) {
  if (!platform::FileExists(path)) {
    error = path.string() + ": missing";
    return false;
  }
  platform::LineReader reader = platform::LineReader::FromFile(path);
  std::map<std::string, int> seen;  // key -> line number
  std::string line;
  // Skipped lines count too, because continue still runs ++number, so messages give the line as an
  // editor shows it.
  for (int number = 1; reader.readLine(line); ++number) {
    if (platform::Trim(line).empty() || line[0] == '#') continue;
    Item item;
    std::string why;
    if (!ParseSourceLine(line, item, why)) {
      error = path.string() + ":" + std::to_string(number) + ": " + why;
      return false;
    }
    // emplace leaves an existing entry alone, so at->second is the line of the first occurrence. A
    // repeat is refused even when its category agrees.
    auto [at, fresh] = seen.emplace(Key(item.text), number);
    if (!fresh) {
      error = path.string() + ":" + std::to_string(number) + ": \"" + item.text + "\" already on line " +
              std::to_string(at->second);
      return false;
    }
    items.push_back(std::move(item));
  }
  return true;
}

void Sort(std::vector<Item>& items) {
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return ItemTextLess(a.text, b.text); });
}

}  // namespace

Generated GenerateItemsFile(const std::filesystem::path& listsFolder) {
  const auto& sources = ListSources();
  std::vector<std::vector<Item>> lists(sources.size());
  Generated out;
  for (size_t i = 0; i < sources.size(); ++i) {
    if (!sources[i].file.empty() && !ReadSource(listsFolder / sources[i].file, lists[i], out.error)) return out;
  }

  // The catalogue: every item of lists 2-12 once, trimmed, under the one
  // category all its lists agree on; then the items only the catalogue holds.
  struct Origin {
    Item item;
    size_t list;
  };
  std::map<std::string, Origin> catalogue;
  for (size_t i = 1; i < sources.size(); ++i) {
    for (const Item& item : lists[i]) {
      // Only this copy is trimmed; the list keeps its own trailing blanks. "Ruby " and "Ruby" in
      // two lists therefore agree, while "ruby" meets the same key with other text and is an
      // error.
      Item trimmed{item.category, platform::Trim(item.text)};
      auto [at, fresh] = catalogue.emplace(Key(item.text), Origin{trimmed, i});
      if (!fresh && (at->second.item.category != item.category || at->second.item.text != trimmed.text)) {
        out.error = sources[i].file + ": \"" + item.text + "\" differs from its entry in " +
                    sources[at->second.list].file;
        return out;
      }
    }
  }
  for (const Item& item : lists[0]) {
    if (auto at = catalogue.find(Key(item.text)); at != catalogue.end()) {
      out.error = sources[0].file + ": \"" + item.text + "\" is taken from " + sources[at->second.list].file +
                  " already";
      return out;
    }
  }
  // Appended only after the check above, which must see the list's own items alone; otherwise each
  // merged item would clash with itself. The order does not matter yet, as every section is sorted
  // below.
  for (const auto& [key, origin] : catalogue) lists[0].push_back(origin.item);

  platform::LineWriter file;
  for (const ListSource& source : sources) {
    if (source.named) file.text(source.name);
  }
  file.text("-----");
  for (size_t i = 0; i < sources.size(); ++i) {
    Sort(lists[i]);
    file.text(sources[i].name);
    for (const Item& item : lists[i]) file.text(MakeItemLine(item.category, item.text));
    file.text("-----");
  }
  out.bytes = file.bytes();
  return out;
}

}  // namespace jyx::itemsgen
