// Items.qzv as JyxRes carries it, read with the calendar's item-list reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "calendar/view1/ItemLists.h"
#include "platform/runtime/Files.h"

using namespace jyx;

namespace {

const std::filesystem::path kResources = std::filesystem::path(JYX_SOURCE_DIR) / "resources" / "JyxRes";

const std::string& Shipped() {
  static const std::string bytes = platform::ReadAllBytes(kResources / "Items.qzv");
  return bytes;
}

struct ListSpec {
  const char* name;
  size_t count;
};
// The twelve lists, names as written (blanks included), with their sizes.
const ListSpec kLists[] = {
    {"Items A - Z", 755}, {"Popular Items", 55}, {"Basic Items", 10}, {"Miscellaneous ", 73},
    {"Accessories", 26},  {"Services", 51},      {"Activities", 41},  {"Subjects", 49},
    {"Food", 75},         {"Colors", 12},        {"Precious Stones", 12}, {"Anatomy  ", 57},
};

std::map<std::string, int> Catalogue() {
  std::map<std::string, int> byText;
  for (const auto& item : ParseItemListSection(Shipped(), "Items A - Z").items) byText[item.text] = item.category;
  return byText;
}

// The first catalogue entry that begins with the typed text, case ignored:
// what the search box completes the text to.
std::string Completion(std::string_view typed) {
  for (const auto& item : ParseItemListSection(Shipped(), "Items A - Z").items) {
    if (item.text.size() >= typed.size() && platform::EqualsIgnoreCase(item.text.substr(0, typed.size()), typed))
      return item.text;
  }
  return {};
}

}  // namespace

TEST(ShippedItems, LayoutNamesAndCounts) {
  ASSERT_FALSE(Shipped().empty()) << "resources/JyxRes/Items.qzv is missing";
  const auto names = ParseItemListNames(Shipped());
  ASSERT_EQ(names.size(), 12u);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(names[i], kLists[i].name) << "line " << i + 1;

  // Every line ends with CR LF; line 13 is the separator; nothing holds a
  // comma or a double quote, so each line reads whole as one value.
  const std::string& bytes = Shipped();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
  EXPECT_EQ(bytes.find(','), std::string::npos);
  EXPECT_EQ(bytes.find('"'), std::string::npos);
  const auto lines = platform::LineReader(bytes).readAllLines();
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(lines[12], "-----");

  for (const ListSpec& list : kLists) {
    const auto section = ParseItemListSection(bytes, list.name);
    EXPECT_TRUE(section.found) << list.name;
    EXPECT_EQ(section.items.size(), list.count) << list.name;
    EXPECT_LE(section.items.size(), static_cast<size_t>(kMaxItemsPerList)) << list.name;
  }
  // Two further sections that no list names, both empty.
  for (const char* name : {"Behavior", "Traits"}) {
    const auto section = ParseItemListSection(bytes, name);
    EXPECT_TRUE(section.found) << name;
    EXPECT_TRUE(section.items.empty()) << name;
  }
}

TEST(ShippedItems, ItemLinesAreWellFormedSortedAndUnique) {
  const std::string& bytes = Shipped();
  // Item lines by their raw columns: two digits 01-10, a blank, a text that
  // begins with a letter.
  const auto lines = platform::LineReader(bytes).readAllLines();
  std::set<std::string> sectionNames = {"Behavior", "Traits"};
  for (const ListSpec& list : kLists) sectionNames.insert(platform::Trim(list.name));
  size_t itemLines = 0;
  for (size_t i = 13; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (sectionNames.count(platform::Trim(line)) || line == "-----") continue;
    ++itemLines;
    ASSERT_GE(line.size(), 4u) << "line " << i + 1;
    const bool digits = std::isdigit(static_cast<unsigned char>(line[0])) && std::isdigit(static_cast<unsigned char>(line[1]));
    EXPECT_TRUE(digits && line[2] == ' ' && std::isalpha(static_cast<unsigned char>(line[3]))) << "line " << i + 1 << ": " << line;
  }
  size_t total = 0;
  for (const ListSpec& list : kLists) total += list.count;
  EXPECT_EQ(itemLines, total);

  for (const ListSpec& list : kLists) {
    const auto items = ParseItemListSection(bytes, list.name).items;
    std::set<std::string> seen;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_GE(items[i].category, 1) << list.name << ": " << items[i].text;
      EXPECT_LE(items[i].category, 10) << list.name << ": " << items[i].text;
      EXPECT_TRUE(seen.insert(platform::LowerCase(platform::Trim(items[i].text))).second)
          << list.name << ": " << items[i].text << " twice";
      if (i > 0) {
        EXPECT_TRUE(ItemTextLess(items[i - 1].text, items[i].text))
            << list.name << ": " << items[i - 1].text << " before " << items[i].text;
      }
    }
  }
}

TEST(ShippedItems, CatalogueHoldsEveryItemOfTheOtherLists) {
  const auto catalogue = Catalogue();
  for (size_t l = 1; l < std::size(kLists); ++l) {
    for (const auto& item : ParseItemListSection(Shipped(), kLists[l].name).items) {
      auto at = catalogue.find(platform::Trim(item.text));
      ASSERT_NE(at, catalogue.end()) << kLists[l].name << ": " << item.text << " not in Items A - Z";
      EXPECT_EQ(at->second, item.category) << item.text;
    }
  }
}

TEST(ShippedItems, TheItemsTheCalendarExpects) {
  const auto popular = ParseItemListSection(Shipped(), "Popular Items").items;
  ASSERT_GE(popular.size(), 3u);
  EXPECT_EQ(MakeItemLine(popular[0].category, popular[0].text), "05 Adventure");
  // The shipped selection: list 2, position 2, "03 Communication".
  EXPECT_EQ(MakeItemLine(popular[2].category, popular[2].text), "03 Communication");

  // Basic Items: the ten category names under their own numbers.
  const char* categoryNames[] = {"Energy Self",         "Home Emotions",     "Communication Mind",
                                 "Pleasure Relationships", "Assertion Action", "Knowledge Enhancement",
                                 "Restriction System",  "Unusual Alternative", "Ideals Fantasy",
                                 "Complicated Profound"};
  std::map<int, std::string> basic;
  for (const auto& item : ParseItemListSection(Shipped(), "Basic Items").items) basic[item.category] = item.text;
  ASSERT_EQ(basic.size(), 10u);
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(platform::Trim(basic[c]), categoryNames[c - 1]);
  EXPECT_EQ(basic[6], "Knowledge Enhancement ");

  // The default recent items, the items other screens name, in the catalogue
  // under the categories those files give them.
  const char* expected[] = {"01 Energy",        "02 Family",         "03 Communication", "04 Entertainment",
                            "05 Exercise",      "06 Knowledge",      "07 Work",          "08 Unusual",
                            "09 Imagination",   "10 Research",       "07 Institution",   "02 Home matters",
                            "08 Improvement",   "04 Money matters",  "06 Major project", "04 Dating",
                            "05 Adventure",     "04 Social event",   "06 Foreign culture", "02 Real Estate",
                            "05 Assertion Action", "09 Abstract",    "04 Beauty",        "09 Belief"};
  const auto catalogue = Catalogue();
  for (const char* line : expected) {
    const ItemLine want = SplitItemLine(line);
    auto at = catalogue.find(want.text);
    ASSERT_NE(at, catalogue.end()) << line;
    EXPECT_EQ(at->second, want.category) << line;
  }

  // The search box completes "ab", "be" and "bel" to these entries.
  EXPECT_EQ(Completion("ab"), "Abstract");
  EXPECT_EQ(Completion("be"), "Beauty");
  EXPECT_EQ(Completion("bel"), "Belief");
}

TEST(ShippedItems, TheEncipheredResourceHoldsTheSameLists) {
  EXPECT_EQ(platform::ReadAllBytes(kResources / "enciphered" / "SolItems.qzv"), Shipped());
}
