/*
 * Checks how the calendar's settings files are read at the start and written at the exit. Each
 * test works in its own TempProgramFolder: it stages raw file texts there, runs the loaders or
 * saveExitFiles on an AppState, then compares fields or the bytes left behind. The byte
 * comparisons are exact, so sign blanks and CR LF ends count. Loaders replace only the values they
 * can read, which is why some tests load into an AppState that already holds others. Where both
 * files give the Astro View switch, Pref.qzv is loaded first and ChartWheel.qzv after it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "support/HangGuard.h"
#include "support/PlacesInTheWay.h"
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

  // Every field gets a value other than the one just loaded, so a field that is not written shows
  // up. The negative number shows the sign position: -7 is written as "-7 ", while 12 becomes " 12
  // ".
  app.items.ItemComboFlag = 1;
  app.items.ItemComboText = "Dating";
  app.items.SearchBarReserved = -7;
  app.items.ItemListIndex = 12;
  app.items.ItemListPosition = 0;
  saveCmboItemCheck(app);
  saveSearchBarData(app);
  EXPECT_EQ(folder.read("CmboItemCheck.qzv"), crlf({" 1 ", "Dating"}));
  EXPECT_EQ(folder.read("Cal1-SearchBarData.qzv"), crlf({"-7 ", " 12 ", " 0 "}));
  // A fresh state, so the values checked below can only come from the files.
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
  // The state still holds 1, "Dating", -7, 12 and 0 from the load above. With one line in each
  // file only the first field of each may change, to 0 and 3.
  loadCmboItemCheck(again);
  loadSearchBarData(again);
  EXPECT_EQ(again.items.ItemComboFlag, 0);
  EXPECT_EQ(again.items.ItemComboText, "Dating");
  EXPECT_EQ(again.items.SearchBarReserved, 3);
  EXPECT_EQ(again.items.ItemListIndex, 12);
}

// A missing file is not the same as an unreadable one. When ChartWheel.qzv is missing, the loader
// creates it with 0 and switches the view off, even though Pref.qzv gave 1; when it holds "on",
// the 1 stays.
TEST(SettingsFiles, F1AndAstroViewSwitchesAtStart) {
  TempProgramFolder folder;
  AppState app;
  app.prefs.AstroViewOn = 1;  // as Pref.qzv line 12 gave it
  app.tips.F1TipContext = 4;
  loadF1TipRun(app);
  loadChartWheel(app);
  EXPECT_EQ(folder.read("F1tipRun.qzv"), crlf({"0000000000"}));
  EXPECT_EQ(folder.read("ChartWheel.qzv"), crlf({" 0 "}));
  // F1TipShown[1] follows the first character of F1tipRun.qzv: 0 from the file just created, 1
  // from the one staged below.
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
  // With " 1 " and " 5 " the 5 is refused and the 1 of Pref.qzv stays. With " 5 " twice both are
  // refused and the start's 0 is left. With " 5 " and " 1 " the bad line in Pref.qzv does not keep
  // ChartWheel.qzv from setting 1.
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
    // The order matters: ChartWheel.qzv has the last word, so " 0 " here and " 1 " there must end
    // as 1.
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
  // The current folder belongs to the whole process, so it is put back before anything else runs.
  std::filesystem::current_path(previous);

  EXPECT_FALSE(platform::FileExists(folder.file("Items.qzv")));
  EXPECT_FALSE(platform::FileExists(folder.file("Eph-Range-Extract.qzv")));
  EXPECT_EQ(folder.read("EphSel.qzv"), "\r\n");
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  EXPECT_EQ(folder.read("CheckMain.qzv"), "0\r\n");
  // The month was shown without Spelling::Bare, so it keeps its sign position in the file: " 8",
  // not "8".
  EXPECT_EQ(folder.read("PlanData.qzv"), crlf({"2007", " 8"}));
  std::string pref = folder.read("Pref.qzv");
  // StartView and View2Active are the first two lines, five bytes each with their ends, hence ten.
  EXPECT_EQ(pref.substr(0, 10), " 2 \r\n 1 \r\n");
  EXPECT_NE(pref.find("\r\nTexture-003\r\n"), std::string::npos);
  std::string tips = folder.read("TipCheckCalSmall.qzv");
  EXPECT_EQ(tips.substr(0, 5), " 1 \r\n");
  // TipsOn opens the file and TipChecked[50] closes it, so both ends are compared.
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
  // With the old file gone there are no characters to keep: the other nine come out as 0 behind
  // the 1 from F1TipShown[1].
  saveExitFiles(app);
  EXPECT_EQ(folder.read("F1tipRun.qzv"), crlf({"1000000000"}));
}

// A pipe, a socket or a folder where a file of the exit goes: the exit
// never waits on it, leaves it as it stands, saves every other file and
// tells the place once, with what stands there. A request place a pack's
// box has told already is not told again.
TEST(SettingsFiles, ExitPastAPipeSavesTheRestAndTellsThePlaceOnce) {
  using testsupport::PlaceKind;
  const auto notSaved = [](const std::string& file, const std::string& what) {
    return "The file " + file + " could not be saved (" + what + " of that name stands in its place). It is left as "
           "it stands.";
  };
  const struct Row {
    const char* place;
    PlaceKind kind;
  } rows[] = {
      {"EphSel.qzv", PlaceKind::Pipe},    {"Help.qzv", PlaceKind::Pipe},    {"CheckMain.qzv", PlaceKind::Pipe},
      {"Pref.qzv", PlaceKind::Pipe},      {"Help.qzv", PlaceKind::Folder},  {"Help.qzv", PlaceKind::Socket},
      {"CheckMain.qzv", PlaceKind::Socket}, {"Pref.qzv", PlaceKind::Folder},
  };
  // Opening a pipe with nobody at the other end can block for good, so the run stands under a time
  // guard.
  testsupport::HangGuard guard(std::chrono::seconds(60));
  for (const Row& row : rows) {
    const std::string what = testsupport::PlaceWords(row.kind);
    const std::string where = std::string(row.place) + " " + what;
    SCOPED_TRACE(where);
    // A note made in one run must not silence a later one: Help.qzv is noted in its pipe row and
    // must still be told in the first run of its folder row.
    for (const bool toldBefore : {false, true}) {
      TempProgramFolder folder;
      ASSERT_TRUE(testsupport::MakePlace(row.kind, folder.file(row.place)));
      // As a pack's box at a build tells it (only request places are told so).
      if (toldBefore) NoteRequestPlaceTold(row.place);
      std::vector<std::string> told;
      // The callback holds told by reference, so it has to be taken out again before told goes out
      // of scope.
      SetSaveFailureReporter([&](const std::vector<std::string>& f) { told.push_back(SaveFailureMessage(f)); });
      AppState app;
      app.date.ShowYear(2007);
      app.date.ShowMonth(8);
      guard.step("the exit's files with " + where);
      {
        // The inner block ends the batch while the reporter is still set and before told is
        // examined.
        SaveFailureBatch batch;
        saveExitFiles(app);
      }
      SetSaveFailureReporter({});
      const bool requestPlace = std::string(row.place) != "Pref.qzv";
      // Pref.qzv is no request place, so the earlier note does not count for it and one message is
      // expected in both runs.
      if (toldBefore && requestPlace) {
        EXPECT_TRUE(told.empty()) << "told again: " << (told.empty() ? "" : told[0]);
      } else {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], notSaved(row.place, what));
      }
      EXPECT_TRUE(testsupport::PlaceStands(row.kind, folder.file(row.place)));
      // The rest is saved.
      const std::pair<const char*, std::string> saved[] = {
          {"EphSel.qzv", "\r\n"}, {"Help.qzv", "\r\n"}, {"CheckMain.qzv", "0\r\n"},
          {"PlanData.qzv", crlf({"2007", " 8"})}, {"RecentNamesSort.qzv", crlf({" 0 "})},
          {"ChartWheel.qzv", crlf({" 0 "})}, {"F1tipRun.qzv", crlf({"0000000000"})}};
      for (const auto& [file, bytes] : saved) {
        // The occupied place is skipped, since reading a pipe could wait for a writer. The
        // std::string makes this a comparison of texts rather than of pointers.
        if (file != std::string(row.place)) { EXPECT_EQ(folder.read(file), bytes) << file; }
      }
      for (const char* file : {"Pref.qzv", "TipCheckCalSmall.qzv", "CmboItemCheck.qzv", "Cal1-SearchBarData.qzv"}) {
        if (file != std::string(row.place)) { EXPECT_GT(platform::FileLength(folder.file(file)), 0) << file; }
      }
    }
  }
}
