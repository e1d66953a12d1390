#include <gtest/gtest.h>

#include <algorithm>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Numbers.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using testsupport::TempProgramFolder;

namespace {
// The preferences file as the first run restores it: 19 lines.
const std::string kShippedPref = crlf({" 1 ", " 0 ", " 0 ", " 1 ", " 1 ", " 0 ", " 0 ", " 1 ", "Texture-001", " 0 ",
                                       "C:\\Pictures\\Solvane\\Sample.jpg", " 1 ", " 0 ", " 2 ", " 6 ", " 0 ", " 2 ",
                                       " 0 ", " 3 "});

std::string tipFile(int tipsOn, int firstFlags = 0) {
  std::string out = platform::FileNumber(tipsOn) + "\r\n";
  for (int n = 1; n <= 50; ++n) out += platform::FileNumber(n <= firstFlags ? 1 : 0) + "\r\n";
  return out;
}
}  // namespace

TEST(Preferences, ShippedFileLoadsAndSavesAllTwentyOneLines) {
  TempProgramFolder folder;
  folder.write("Pref.qzv", kShippedPref);
  AppState app;
  LoadPreferences(app);
  const Preferences& p = app.prefs;
  EXPECT_EQ(p.StartView, 1);
  EXPECT_EQ(p.View2HoverDetail, 1);
  EXPECT_EQ(p.FixedTextureOn, 1);
  EXPECT_EQ(p.SavedTexture, "Texture-001");
  EXPECT_EQ(p.PrefLine11, "C:\\Pictures\\Solvane\\Sample.jpg");
  EXPECT_EQ(p.AstroViewOn, 1);
  EXPECT_EQ(p.WheelStyle, 2);
  EXPECT_EQ(p.ZodiacStyle, 6);
  EXPECT_EQ(p.PlanetGlyphStyle, 2);
  EXPECT_EQ(p.AspectStyle, 3);
  EXPECT_EQ(p.NamesListShown, 0);  // lines 20 and 21 are absent
  EXPECT_EQ(p.NamePictureShown, 0);
  EXPECT_EQ(app.background.TextureName, "Texture-005");
  EXPECT_EQ(app.background.BackgroundTexture, 5);

  // Saving with no background paint in between keeps the stepped-back name.
  app.prefs.NamePictureShown = 1;
  app.prefs.ViewMode = -2;
  SavePreferences(app);
  std::string saved = folder.read("Pref.qzv");
  EXPECT_EQ(saved, crlf({" 1 ", " 0 ", "-2 ", " 1 ", " 1 ", " 0 ", " 0 ", " 1 ", "Texture-005", " 0 ",
                         "C:\\Pictures\\Solvane\\Sample.jpg", " 1 ", " 0 ", " 2 ", " 6 ", " 0 ", " 2 ", " 0 ", " 3 ",
                         " 0 ", " 1 "}));

  // What was written reads back to the same values and writes the same bytes.
  AppState again;
  LoadPreferences(again);
  EXPECT_EQ(again.prefs, app.prefs);
  again.background.TextureName = app.prefs.SavedTexture;  // as if that texture were painted
  SavePreferences(again);
  EXPECT_EQ(folder.read("Pref.qzv"), saved);
}

TEST(Preferences, TextureStepsBackOne) {
  struct Case {
    std::string saved;
    std::string name;
    int number;
  };
  for (const Case& c : std::vector<Case>{{"Texture-003", "Texture-002", 3 - 1},
                                         {"Texture-001", "Texture-005", 5},
                                         {"Texture-005", "Texture-004", 4},
                                         {"0", "Texture-005", 5},
                                         {"", "Texture-005", 5},
                                         {"   ", "Texture-005", 5},
                                         {"Texture-011", "Texture-010", 10},
                                         {"Nonsense", "Texture-005", 5},
                                         // A number no int holds reads as none.
                                         {"Texture9e9", "Texture-005", 5}}) {
    BackgroundState bg;
    deriveTexture(c.saved, bg);
    EXPECT_EQ(bg.TextureName, c.name) << c.saved;
    EXPECT_EQ(bg.BackgroundTexture, c.number) << c.saved;
  }
}

TEST(Preferences, MissingShortAndDamagedFilesKeepWhatIsHeld) {
  TempProgramFolder folder;
  AppState app;
  app.prefs.WheelStyle = 4;
  app.prefs.SavedTexture = "";
  LoadPreferences(app);  // no files at all
  EXPECT_EQ(app.prefs.WheelStyle, 4);
  EXPECT_EQ(app.background.TextureName, "Texture-005");
  EXPECT_EQ(app.tips.TipsOn, 1);  // tips on, nothing ticked

  // Three lines, the second no number: line 2 keeps its value, the rest too.
  folder.write("Pref.qzv", crlf({" 2 ", "x", " 2 "}));
  app.prefs.View2Active = 1;
  LoadPreferences(app);
  EXPECT_EQ(app.prefs.StartView, 2);
  EXPECT_EQ(app.prefs.View2Active, 1);
  EXPECT_EQ(app.prefs.ViewMode, 2);
  EXPECT_EQ(app.prefs.WheelStyle, 4);

  // More than 21 lines: the extra ones are ignored.
  std::string longer = kShippedPref + crlf({" 1 ", " 1 ", " 9 ", " 9 "});
  folder.write("Pref.qzv", longer);
  LoadPreferences(app);
  EXPECT_EQ(app.prefs.NamesListShown, 1);
  EXPECT_EQ(app.prefs.NamePictureShown, 1);
}

TEST(Preferences, TipFileShortEmptyAndFull) {
  TempProgramFolder folder;
  AppState app;
  app.tips.TipChecked[3] = 1;

  folder.write("TipCheckCalSmall.qzv", crlf({" 0 "}));  // only the switch: flags stay
  LoadPreferences(app);
  EXPECT_EQ(app.tips.TipsOn, 0);
  EXPECT_EQ(app.tips.TipChecked[3], 1);

  folder.write("TipCheckCalSmall.qzv", "");  // empty: tips on, every flag cleared
  LoadPreferences(app);
  EXPECT_EQ(app.tips.TipsOn, 1);
  EXPECT_EQ(app.tips.TipChecked[3], 0);

  folder.write("TipCheckCalSmall.qzv", crlf({"on", " 1 "}));  // no number in line 1
  app.tips.TipChecked[1] = 1;
  app.tips.TipsOn = 0;
  LoadPreferences(app);
  EXPECT_EQ(app.tips.TipsOn, 1);
  EXPECT_EQ(app.tips.TipChecked[1], 0);

  // An error after line 1 keeps what was read before it and the rest.
  app.tips.TipChecked[4] = 1;
  folder.write("TipCheckCalSmall.qzv", crlf({" 1 ", " 1 ", " 1 ", "?", " 0 "}));
  LoadPreferences(app);
  EXPECT_EQ(app.tips.TipChecked[1], 1);
  EXPECT_EQ(app.tips.TipChecked[2], 1);
  EXPECT_EQ(app.tips.TipChecked[4], 1);

  // Over 51 lines: the flags beyond 50 are ignored.
  folder.write("TipCheckCalSmall.qzv", tipFile(1, 50) + crlf({" 7 "}));
  LoadPreferences(app);
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(app.tips.TipChecked[n], 1);
  EXPECT_EQ(app.tips.TipChecked[0], 0);
}

TEST(Preferences, TipFileIsAlwaysFiftyOneLines) {
  TempProgramFolder folder;
  for (const std::string& before : {std::string(), crlf({" 1 "}), tipFile(0, 7) + crlf({" 1 ", " 1 "})}) {
    folder.write("TipCheckCalSmall.qzv", before);
    AppState app;
    LoadPreferences(app);
    SavePreferences(app);
    std::string saved = folder.read("TipCheckCalSmall.qzv");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 51);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\r'), 51);
    AppState again;
    LoadPreferences(again);
    EXPECT_EQ(again.tips.TipsOn, app.tips.TipsOn);
    EXPECT_EQ(again.tips.TipChecked, app.tips.TipChecked);
  }
  EXPECT_EQ(folder.read("TipCheckCalSmall.qzv"), tipFile(0, 7));
}
