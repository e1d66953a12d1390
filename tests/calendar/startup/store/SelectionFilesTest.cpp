#include <gtest/gtest.h>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using testsupport::TempProgramFolder;

namespace {
std::string items22() {
  std::string out;
  for (int i = 1; i <= 22; ++i) out += "0" + std::to_string(1 + i % 9) + " Item " + std::to_string(i) + "\r\n";
  return out;
}
}  // namespace

TEST(SelectionFiles, CurrentSelectionRoundTrips) {
  TempProgramFolder folder;
  AppState app;
  app.date.ShowYear(2007);
  app.date.ShowMonth(8, Spelling::Bare);
  app.items.CurrentItemList = "Anatomy  ";
  app.items.CurrentItemCategory = "Communication Mind";
  app.items.CurrentItemLine = "03 Communication";
  SavePlanData(app);
  SaveActiveCategoryEvent(app);
  SaveActiveSpecificEvent(app);
  saveActiveSelectItem(app);
  EXPECT_EQ(folder.read("PlanData.qzv"), crlf({"2007", "8"}));
  EXPECT_EQ(folder.read("ActiveCategoryEvent.qzv"), crlf({"Anatomy  "}));
  EXPECT_EQ(folder.read("ActiveSpecificEvent.qzv"), crlf({"Communication Mind"}));
  EXPECT_EQ(folder.read("ActiveSelectItem.qzv"), crlf({"03 Communication"}));

  AppState again;
  LoadPlanData(again);
  LoadActiveCategoryEvent(again);
  LoadActiveSpecificEvent(again);
  LoadActiveSelectItem(again);
  EXPECT_EQ(again.date.DisplayedYearText(), "2007");
  EXPECT_EQ(again.date.DisplayedMonthText(), "8");
  EXPECT_EQ(again.items.CurrentItemList, "Anatomy  ");  // trailing blanks kept
  EXPECT_EQ(again.items.CurrentItemCategory, "Communication Mind");
  EXPECT_EQ(again.items.CurrentItemLine, "03 Communication");
}

TEST(SelectionFiles, LoadersTrimAsEachFileIsReadAndKeepValuesOfMissingFiles) {
  TempProgramFolder folder;
  AppState app;
  app.date.ShowYear(2001);
  app.date.ShowMonth(1, Spelling::Bare);
  app.items.CurrentItemList = "Food";
  app.items.CurrentItemCategory = "Energy Self";
  app.items.CurrentItemLine = "01 Energy";
  LoadPlanData(app);
  LoadActiveCategoryEvent(app);
  LoadActiveSpecificEvent(app);
  LoadActiveSelectItem(app);
  EXPECT_EQ(app.date.DisplayedYearText(), "2001");
  EXPECT_EQ(app.items.CurrentItemList, "Food");
  EXPECT_EQ(app.items.CurrentItemCategory, "Energy Self");
  EXPECT_EQ(app.items.CurrentItemLine, "01 Energy");

  folder.write("PlanData.qzv", crlf({"2010"}));  // the month is missing
  folder.write("ActiveCategoryEvent.qzv", crlf({" Popular Items  "}));
  folder.write("ActiveSpecificEvent.qzv", crlf({"  Home Emotions  "}));
  folder.write("ActiveSelectItem.qzv", crlf({"  04 Dating  "}));
  LoadPlanData(app);
  LoadActiveCategoryEvent(app);
  LoadActiveSpecificEvent(app);
  LoadActiveSelectItem(app);
  EXPECT_EQ(app.date.DisplayedYearText(), "2010");
  EXPECT_EQ(app.date.DisplayedMonthText(), "1");
  EXPECT_EQ(app.items.CurrentItemList, " Popular Items  ");
  EXPECT_EQ(app.items.CurrentItemCategory, "Home Emotions");
  EXPECT_EQ(app.items.CurrentItemLine, "04 Dating");

  // The month written with its sign position keeps the blank in the file
  // and loses it on reading.
  app.date.ShowMonth(5);
  SavePlanData(app);
  EXPECT_EQ(folder.read("PlanData.qzv"), crlf({"2010", " 5"}));
  LoadPlanData(app);
  EXPECT_EQ(app.date.DisplayedMonthText(), "5");
}

TEST(SelectionFiles, AddRecentItem) {
  TempProgramFolder folder;
  AppState app;
  app.items.CurrentItemLine = "04 Dating";
  EXPECT_TRUE(AddRecentItem(app));  // no list yet: the item is new
  EXPECT_EQ(folder.read("RecentItems.qzv"), crlf({"04 Dating"}));
  EXPECT_EQ(folder.read("ActiveSelectItem.qzv"), crlf({"04 Dating"}));

  // A full list: the new item first and the 21 newest old ones.
  folder.write("RecentItems.qzv", items22());
  app.items.CurrentItemLine = "02 Real Estate";
  EXPECT_TRUE(AddRecentItem(app));
  std::string list = folder.read("RecentItems.qzv");
  std::string old = items22();
  std::string first21 = old.substr(0, old.rfind("\r\n", old.size() - 3) + 2);
  EXPECT_EQ(list, "02 Real Estate\r\n" + first21);
  EXPECT_EQ(app.recent.RecentItemsCount, 22);
  EXPECT_EQ(app.recent.RecentItems[1], "02 Real Estate");

  // A listed text, also under another category number, writes nothing.
  folder.write("ActiveSelectItem.qzv", crlf({"02 Real Estate"}));
  for (const char* line : {"07 Item 3", " 05 Real Estate ", "02 Real Estate"}) {
    app.items.CurrentItemLine = line;
    EXPECT_FALSE(AddRecentItem(app)) << line;
    EXPECT_EQ(folder.read("RecentItems.qzv"), list);
    EXPECT_EQ(folder.read("ActiveSelectItem.qzv"), crlf({"02 Real Estate"}));
  }
  // Letter case counts.
  app.items.CurrentItemLine = "02 real estate";
  EXPECT_TRUE(AddRecentItem(app));
}

// One reading of an item line for the saved current item, the recent items
// and their popup: the name from the fourth character of the trimmed line,
// trimmed, so the item read back after a restart is the item chosen.
TEST(SelectionFiles, AnItemLinesNameAndCategory) {
  struct Case {
    const char* line;
    const char* name;
    int category;
  };
  const Case cases[] = {{"03 Communication Mind", "Communication Mind", 3},
                        {" 03 Communication Mind ", "Communication Mind", 3},
                        {"10 Research", "Research", 10},
                        {"06 Knowledge Enhancement ", "Knowledge Enhancement", 6},
                        {"04  Dating", "Dating", 4},
                        {"07", "", 7},
                        {"", "", 0},
                        {"xx Apple", "Apple", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemNameOfLine(c.line), c.name) << c.line;
    EXPECT_EQ(ItemCategoryOfLine(c.line), c.category) << c.line;
  }
  // The saved current item reads back as the name it was saved under.
  TempProgramFolder folder;
  folder.write("ActiveSelectItem.qzv", crlf({"03 Communication Mind"}));
  AppState app;
  LoadActiveSelectItem(app);
  EXPECT_EQ(ItemNameOfLine(app.items.CurrentItemLine), "Communication Mind");
}

TEST(SelectionFiles, RecentNamesSortCreatedWhenEmpty) {
  TempProgramFolder folder;
  AppState app;
  LoadRecentNamesSort(app);
  EXPECT_EQ(folder.read("RecentNamesSort.qzv"), crlf({" 0 "}));
  EXPECT_EQ(app.recent.RecentNamesSorted, 0);

  folder.write("RecentNamesSort.qzv", crlf({" 1 "}));
  LoadRecentNamesSort(app);
  EXPECT_EQ(app.recent.RecentNamesSorted, 1);
  folder.write("RecentNamesSort.qzv", "");
  LoadRecentNamesSort(app);
  EXPECT_EQ(app.recent.RecentNamesSorted, 1);  // created with 0, the value held stays
  EXPECT_EQ(folder.read("RecentNamesSort.qzv"), crlf({" 0 "}));
}
