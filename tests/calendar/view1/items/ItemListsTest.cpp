// The item-list reader on small files.
#include <gtest/gtest.h>

#include "calendar/view1/ItemLists.h"

using namespace jyx;

namespace {

// Twelve names (two with trailing blanks), the separator, then sections in
// an order of their own. "Fruit" has two sections: only the first counts.
const std::string kFile =
    "Alpha\r\nFruit \r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nTools  \r\n-----\r\n"
    "Tools\r\n05 Hammer\r\n10 Saw  \r\n-----\r\n"
    "  Fruit\r\n04 Apple\r\n01 Orange\r\n-\r\n"
    "Fruit\r\n09 Wrong\r\n-----\r\n"
    "Empty\r\n-----\r\n"
    "Alpha\r\n07 Last\r\n-----";  // the last line without its line end

}  // namespace

TEST(ItemListNames, TwelveLinesAsWritten) {
  const auto names = ParseItemListNames(kFile);
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], "Alpha");
  EXPECT_EQ(names[1], "Fruit ");
  EXPECT_EQ(names[11], "Tools  ");
  EXPECT_EQ(ParseItemListNames("One\r\nTwo").size(), 2u);
  EXPECT_TRUE(ParseItemListNames("").empty());
}

TEST(ItemListSection, FindsTheFirstSectionByTrimmedName) {
  struct Case {
    const char* name;
    bool found;
    std::vector<std::pair<int, std::string>> items;
  };
  const Case cases[] = {
      {"Tools  ", true, {{5, "Hammer"}, {10, "Saw  "}}},
      {" Fruit", true, {{4, "Apple"}, {1, "Orange"}}},  // ended by a lone "-"; the later "Fruit" is never read
      {"Empty", true, {}},
      {"Alpha", true, {{7, "Last"}}},  // the name line 1 is skipped, the section is found below
      {"Missing", false, {}},
      {"C", false, {}},  // named on line 3 but without a section
  };
  for (const Case& c : cases) {
    const auto section = ParseItemListSection(kFile, c.name);
    EXPECT_EQ(section.found, c.found) << c.name;
    ASSERT_EQ(section.items.size(), c.items.size()) << c.name;
    for (size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(section.items[i].category, c.items[i].first) << c.name;
      EXPECT_EQ(section.items[i].text, c.items[i].second) << c.name;
    }
  }
}

TEST(ItemListSection, ASectionWithoutItsEndLineReadsToTheEnd) {
  const std::string file = std::string(12, '\n') + "-----\r\nOpen\r\n03 One\r\n03 Two\r\n";
  const auto section = ParseItemListSection(file, "Open");
  EXPECT_TRUE(section.found);
  ASSERT_EQ(section.items.size(), 2u);
  EXPECT_EQ(section.items[1].text, "Two");
}

TEST(ItemLine, SplitAndMake) {
  EXPECT_EQ(MakeItemLine(5, "Adventure"), "05 Adventure");
  EXPECT_EQ(MakeItemLine(10, "Research"), "10 Research");
  auto item = SplitItemLine("10 Research");
  EXPECT_EQ(item.category, 10);
  EXPECT_EQ(item.text, "Research");
  item = SplitItemLine("06 Knowledge Enhancement ");
  EXPECT_EQ(item.category, 6);
  EXPECT_EQ(item.text, "Knowledge Enhancement ");
  item = SplitItemLine("07");
  EXPECT_EQ(item.category, 7);
  EXPECT_EQ(item.text, "");
}

TEST(ItemTextLess, AlphabeticalWithoutRegardToCase) {
  const std::vector<std::string> ordered = {"apple", "Art", "Art gallery", "arts", "Banana", "BEAUTY", "beef",
                                            "Belief", "zebra"};
  for (size_t i = 0; i + 1 < ordered.size(); ++i) {
    EXPECT_TRUE(ItemTextLess(ordered[i], ordered[i + 1])) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_FALSE(ItemTextLess(ordered[i + 1], ordered[i])) << ordered[i + 1] << " !< " << ordered[i];
  }
  // Texts equal but for case: by character codes, upper case first.
  EXPECT_TRUE(ItemTextLess("Gold", "gold"));
  EXPECT_FALSE(ItemTextLess("gold", "Gold"));
  EXPECT_FALSE(ItemTextLess("Gold", "Gold"));
}
