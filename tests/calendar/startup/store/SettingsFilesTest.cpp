#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using testsupport::TempProgramFolder;

TEST(SettingsFiles, ItemSelectorFilesRoundTrip) {
  TempProgramFolder folder;
  folder.write("CmboItemCheck.qzv", crlf({" 0 ", " Communication"}));
  folder.write("Cal1-SearchBarData.qzv", crlf({" 0 ", " 2 ", " 2 "}));
  AppState app;
  loadCmboItemCheck(app);
  loadSearchBarData(app);
  EXPECT_EQ(app.items.ItemComboFlag, 0);
  EXPECT_EQ(app.items.ItemComboText, "Communication");
  EXPECT_EQ(app.items.ItemListIndex, 2);
  EXPECT_EQ(app.items.ItemListPosition, 2);

  app.items.ItemComboFlag = 1;
  app.items.ItemComboText = "Dating";
  app.items.SearchBarReserved = -7;
  app.items.ItemListIndex = 12;
  app.items.ItemListPosition = 0;
  saveCmboItemCheck(app);
  saveSearchBarData(app);
  EXPECT_EQ(folder.read("CmboItemCheck.qzv"), crlf({" 1 ", "Dating"}));
  EXPECT_EQ(folder.read("Cal1-SearchBarData.qzv"), crlf({"-7 ", " 12 ", " 0 "}));
  AppState again;
  loadCmboItemCheck(again);
  loadSearchBarData(again);
  EXPECT_EQ(again.items.ItemComboFlag, 1);
  EXPECT_EQ(again.items.ItemComboText, "Dating");
  EXPECT_EQ(again.items.SearchBarReserved, -7);
  EXPECT_EQ(again.items.ItemListIndex, 12);
  EXPECT_EQ(again.items.ItemListPosition, 0);

  // Short or missing files leave the values not read as they were.
  folder.write("CmboItemCheck.qzv", crlf({" 0 "}));
  folder.write("Cal1-SearchBarData.qzv", crlf({" 3 "}));
  loadCmboItemCheck(again);
  loadSearchBarData(again);
  EXPECT_EQ(again.items.ItemComboFlag, 0);
  EXPECT_EQ(again.items.ItemComboText, "Dating");
  EXPECT_EQ(again.items.SearchBarReserved, 3);
  EXPECT_EQ(again.items.ItemListIndex, 12);
}

TEST(SettingsFiles, F1AndAstroViewSwitchesAtStart) {
  TempProgramFolder folder;
  AppState app;
  app.prefs.AstroViewOn = 1;  // as Pref.qzv line 12 gave it
  app.tips.F1TipContext = 4;
  loadF1TipRun(app);
  loadChartWheel(app);
  EXPECT_EQ(folder.read("F1tipRun.qzv"), crlf({"0000000000"}));
  EXPECT_EQ(folder.read("ChartWheel.qzv"), crlf({" 0 "}));
  EXPECT_EQ(app.tips.F1TipShown[1], 0);
  EXPECT_EQ(app.tips.F1TipFlags[1], 1);
  EXPECT_EQ(app.tips.F1TipContext, 0);
  EXPECT_EQ(app.prefs.AstroViewOn, 0);

  folder.write("F1tipRun.qzv", crlf({"1000000000"}));
  folder.write("ChartWheel.qzv", crlf({" 1 "}));
  loadF1TipRun(app);
  loadChartWheel(app);
  EXPECT_EQ(app.tips.F1TipShown[1], 1);
  EXPECT_EQ(app.tips.HoverArea, 1);
  EXPECT_EQ(app.prefs.AstroViewOn, 1);

  folder.write("ChartWheel.qzv", crlf({"on"}));  // no number: Pref.qzv's value stays
  app.prefs.AstroViewOn = 1;
  loadChartWheel(app);
  EXPECT_EQ(app.prefs.AstroViewOn, 1);
}

// The Astro View switch takes only its two presentations, from
// ChartWheel.qzv and from line 12 of Pref.qzv alike: any other number leaves
// the value held (Pref.qzv's, or the start's 0), as a value that is no
// number does.
TEST(SettingsFiles, AstroViewSwitchTakesOnlyItsTwoPresentations) {
  struct Case {
    const char* prefLine12;
    const char* chartWheel;
    int want;
  };
  const Case cases[] = {
      {" 0 ", " 1 ", 1}, {" 1 ", " 0 ", 0}, {" 1 ", " 5 ", 1},  {" 0 ", " 5 ", 0},  {" 1 ", "-1 ", 1},
      {" 0 ", " 2 ", 0}, {" 5 ", " 5 ", 0}, {" 5 ", " 1 ", 1},  {"-3 ", " 7 ", 0}, {" 1 ", "on", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Pref.qzv line 12 \"") + c.prefLine12 + "\", ChartWheel.qzv \"" + c.chartWheel + "\"");
    TempProgramFolder folder;
    std::string pref;  // 21 lines, line 12 the switch
    for (int line = 1; line <= 21; ++line)
      pref += (line == 9 ? std::string("Texture-001") : line == 12 ? std::string(c.prefLine12) : " 0 ") + "\r\n";
    folder.write("Pref.qzv", pref);
    folder.write("ChartWheel.qzv", crlf({c.chartWheel}));
    AppState app;
    LoadPreferences(app);
    loadChartWheel(app);
    EXPECT_EQ(app.prefs.AstroViewOn, c.want);
  }
}

TEST(SettingsFiles, ExitWritesEverySettingsFile) {
  TempProgramFolder folder;
  for (const char* staged : {"Items.qzv", "Eph-Range-Extract.qzv"}) folder.write(staged, "x\r\n");
  folder.write("F1tipRun.qzv", crlf({"1010101010"}));
  folder.write("EphSel.qzv", crlf({"M2007-08.EPC"}));
  folder.write("Help.qzv", crlf({"Contents.htm"}));
  folder.write("CheckMain.qzv", crlf({"1"}));
  AppState app;
  app.date.ShowYear(2007);
  app.date.ShowMonth(8);
  app.prefs.StartView = 2;
  app.prefs.View2Active = 1;
  app.background.TextureName = "Texture-003";
  app.tips.TipsOn = 1;
  app.tips.TipChecked[50] = 1;
  app.items.ItemComboText = "Dating";
  app.items.ItemListIndex = 2;
  app.recent.RecentNamesSorted = 1;
  app.prefs.AstroViewOn = 1;

  // The files land in the program folder whatever the process's folder is.
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  saveExitFiles(app);
  std::filesystem::current_path(previous);

  EXPECT_FALSE(platform::FileExists(folder.file("Items.qzv")));
  EXPECT_FALSE(platform::FileExists(folder.file("Eph-Range-Extract.qzv")));
  EXPECT_EQ(folder.read("EphSel.qzv"), "\r\n");
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  EXPECT_EQ(folder.read("CheckMain.qzv"), "0\r\n");
  EXPECT_EQ(folder.read("PlanData.qzv"), crlf({"2007", " 8"}));
  std::string pref = folder.read("Pref.qzv");
  EXPECT_EQ(pref.substr(0, 10), " 2 \r\n 1 \r\n");
  EXPECT_NE(pref.find("\r\nTexture-003\r\n"), std::string::npos);
  std::string tips = folder.read("TipCheckCalSmall.qzv");
  EXPECT_EQ(tips.substr(0, 5), " 1 \r\n");
  EXPECT_EQ(tips.substr(tips.size() - 5), " 1 \r\n");
  EXPECT_EQ(folder.read("CmboItemCheck.qzv"), crlf({" 0 ", "Dating"}));
  EXPECT_EQ(folder.read("Cal1-SearchBarData.qzv"), crlf({" 0 ", " 2 ", " 0 "}));
  EXPECT_EQ(folder.read("RecentNamesSort.qzv"), crlf({" 1 "}));
  EXPECT_EQ(folder.read("F1tipRun.qzv"), crlf({"0010101010"}));  // only the first character changes
  EXPECT_EQ(folder.read("ChartWheel.qzv"), crlf({" 1 "}));

  // A second exit with the same state writes the same files.
  std::string before = folder.read("Pref.qzv") + folder.read("TipCheckCalSmall.qzv") + folder.read("F1tipRun.qzv");
  saveExitFiles(app);
  EXPECT_EQ(folder.read("Pref.qzv") + folder.read("TipCheckCalSmall.qzv") + folder.read("F1tipRun.qzv"), before);

  app.tips.F1TipShown[1] = 1;
  platform::DeleteFile(folder.file("F1tipRun.qzv"));
  saveExitFiles(app);
  EXPECT_EQ(folder.read("F1tipRun.qzv"), crlf({"1000000000"}));
}
