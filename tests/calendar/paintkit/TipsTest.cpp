// Tip balloons: placing rules, colour schemes, the tip box, the check box
// and the tip-check store.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <filesystem>
#include <ostream>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/PaintBasics.h"
#include "calendar/paintkit/TipTable.h"
#include "calendar/paintkit/Tips.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Fonts.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using namespace paintkit_test;

namespace {

// The two calendar windows' background panels with their tip boxes.
struct TipFixture {
  explicit TipFixture(AppState& app) {
    for (int w : {1, 2}) {
      TipBoxControls& c = w == 1 ? tips.View1 : tips.View2;
      auto* panel = new platform::PictureBox(&host);
      panel->Move(0, 0, 450, w == 1 ? 500 : 535);
      c.Picture1 = panel;
      c.PicToolTip = new platform::PictureBox(panel);
      c.PicTipCheck = new platform::PictureBox(c.PicToolTip);
      SetupTipBox(app, tips, w);
    }
    tips.NoteDelay = 0;
  }
  QWidget host;
  TipWindows tips;
};

int lineCount(const std::string& bytes) {
  int n = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++n;
  return n;
}

}  // namespace

TEST(TipTable, NumbersNamesAndTexts) {
  EXPECT_EQ(TipNumber("PicDayBox"), 1);
  EXPECT_EQ(TipNumber("Background"), 2);
  EXPECT_EQ(TipNumber("TipNote"), 40);
  EXPECT_EQ(TipNumber("AW-PlanetBox"), 49);
  EXPECT_EQ(TipNumber("NoSuchTip"), 0);
  EXPECT_EQ(AllTips().size(), 39u);
  for (int free : {7, 8, 9, 22, 35, 36, 37, 38, 39, 44, 50})
    for (const TipSpec& t : AllTips()) EXPECT_NE(t.number, free) << t.name;
  const TipSpec* m2 = FindTip("PicM2");
  ASSERT_NE(m2, nullptr);
  EXPECT_EQ(TipLines(*m2, 0)[0], "TIP:  Click for Full View.");
  EXPECT_EQ(TipLines(*m2, 1)[0], "TIP:  Click for Main View.");
  EXPECT_EQ(TipLines(*m2, 2)[0], "TIP:  Click for Main View.");
  EXPECT_EQ(FindTip("AW-Pic2MoonAsp")->lines[2], "Gray Bar:    Transiting Moon Aspects Off.");
}

TEST(TipTable, PlacesBySizeOfView1) {
  const TipSpec* monthSel = FindTip("MonthSel");
  const TipSpec* calendar = FindTip("PicCalendar");
  const TipSpec* combo = FindTip("PicComboItem");
  EXPECT_EQ(monthSel->top.at(2), 334);  // Full: 334, the others 422
  EXPECT_EQ(calendar->top.at(2), 422);
  EXPECT_EQ(monthSel->top.at(1), 422);
  EXPECT_EQ(calendar->top.at(1), 422);
  EXPECT_EQ(calendar->top.at(0), 334);
  EXPECT_EQ(combo->top.at(1), 494);
  EXPECT_EQ(monthSel->noteTop.at(1), 390);
  EXPECT_EQ(monthSel->noteTop.at(2), 302);
  EXPECT_EQ(DayBoxTipTop(100), 131);
}

TEST(TipTable, BackgroundPlaceRules) {
  // The balloon's own size, 340 x 74: above the pointer it ends a row above it.
  struct Case {
    float anchor, pointerX;
    int top, left;
  };
  for (Case c : {Case{21, 10, 25, 5}, Case{73, 200, 25, 90}, Case{100, 170, 25, 48}, Case{10, 0, -65, 5},
                 Case{400, 10, 245, 5}}) {
    float anchor = c.anchor;
    auto place = BackgroundTipPlace(anchor, c.pointerX, 74, 340, 500);
    ASSERT_TRUE(place.has_value()) << c.anchor;
    EXPECT_EQ(place->top, c.top) << c.anchor;
    EXPECT_EQ(place->left, c.left) << c.anchor;
  }
  float anchor = 400;
  BackgroundTipPlace(anchor, 10, 74, 340, 500);
  EXPECT_EQ(anchor, 320);  // the limited value is kept
  anchor = 420;            // too close to the bottom: not shown
  EXPECT_FALSE(BackgroundTipPlace(anchor, 10, 74, 340, 500).has_value());
}

// A balloon stands whole inside its window: past the right or the bottom
// edge it moves left or up just enough; elsewhere, a place partly above or
// left of the window included, it keeps its place.
TEST(TipTable, APlaceInsideTheWindow) {
  struct Case {
    TipPlace place;
    int width, height;
    TipPlace inside;
  };
  for (const Case c : {Case{{334, 165}, 338, 74, {334, 95}},  // the agenda's note in the Main size
                       Case{{422, 175}, 338, 74, {422, 95}},  // the size button's in the Enhanced size
                       Case{{53, 100}, 338, 74, {53, 95}},    // the day list's bars' note
                       Case{{334, 95}, 338, 74, {334, 95}},   // just inside: unchanged
                       Case{{560, 20}, 305, 74, {519, 20}},   // past the bottom: up
                       Case{{-65, 5}, 340, 74, {-65, 5}},     // above the window: as it was
                       Case{{10, 500}, 600, 40, {10, 0}}}) {  // wider than the window: at its left
    const TipPlace got = TipPlaceInside(c.place, c.width, c.height, 433, 593);  // the Enhanced size
    EXPECT_EQ(got.top, c.inside.top) << c.place.top << "," << c.place.left;
    EXPECT_EQ(got.left, c.inside.left) << c.place.top << "," << c.place.left;
  }
}

TEST(TipTable, SchemesRotateYellowTealBlueLilac) {
  EXPECT_EQ(NextTipScheme(0), 1);
  EXPECT_EQ(NextTipScheme(3), 4);
  EXPECT_EQ(NextTipScheme(4), 1);
  EXPECT_EQ(TipSchemeColors(1).back, (Rgb{255, 250, 190}));
  EXPECT_EQ(TipSchemeColors(4).frame2, (Rgb{210, 130, 220}));
}

TEST(Tips, ShowTipPaintsPlacesAndRotatesAcrossWindows) {
  AppState app = makeApp();
  TipFixture f(app);
  app.prefs.ViewMode = 0;
  ShowTip(app, f.tips, "PicCalendar");
  platform::PictureBox& box = *f.tips.View1.PicToolTip;
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Top(), 334);
  EXPECT_EQ(box.Left(), 70);
  EXPECT_EQ(box.Width(), 320);
  EXPECT_EQ(box.Height(), 40);
  EXPECT_EQ(app.tips.TipSchemeIndex, 1);
  EXPECT_EQ(app.tips.TipBackColor, RgbColor(255, 250, 190));
  // The frames from the top edge inwards, then the gradient from white.
  EXPECT_EQ(px(box, 160, 0), (Px{200, 200, 200}));
  EXPECT_EQ(px(box, 160, 1), (Px{185, 180, 50}));
  EXPECT_EQ(px(box, 160, 2), (Px{225, 220, 130}));
  EXPECT_EQ(px(box, 160, 3), (Px{235, 230, 170}));
  EXPECT_EQ(px(box, 160, 5), (Px{255, 250, 190}));  // innermost line: the back colour
  EXPECT_EQ(px(box, 160, 6), px(GradientColor({255, 255, 255}, {245, 240, 170}, 40, 6)));
  EXPECT_FALSE(box.mask().contains(QPoint(0, 0)));   // rounded corner
  // The check box: 13 x 13 one pixel below its place, outlined, back colour inside.
  platform::PictureBox& check = *f.tips.View1.PicTipCheck;
  EXPECT_EQ(check.Left(), 285);
  EXPECT_EQ(check.Top(), 14);
  EXPECT_EQ(check.Width(), 13);
  EXPECT_EQ(px(check, 0, 0), (Px{80, 60, 40}));
  EXPECT_EQ(px(check, 6, 6), (Px{255, 250, 190}));
  // The place left for a note.
  EXPECT_EQ(app.tips.TipBoxTop, 300);
  EXPECT_EQ(app.tips.TipBoxLeft, 95);

  ShowTip(app, f.tips, "AW-PicYearNext");  // view 2's box, next scheme
  EXPECT_TRUE(f.tips.View2.PicToolTip->Visible());
  EXPECT_EQ(f.tips.View2.PicToolTip->Top(), 354);
  EXPECT_EQ(app.tips.TipSchemeIndex, 2);
  app.tips.TipAnchorTop = 100;
  ShowTip(app, f.tips, "PicDayBox");
  EXPECT_EQ(box.Top(), 131);
  EXPECT_EQ(box.Left(), 48);
  EXPECT_EQ(app.tips.TipSchemeIndex, 3);
  // A note stands where the day tip stood, in the next scheme.
  ShowTip(app, f.tips, "TipNote");
  EXPECT_EQ(box.Top(), 131);
  EXPECT_EQ(box.Width(), 338);
  EXPECT_EQ(app.tips.TipSchemeIndex, 4);
  ShowTip(app, f.tips, "PicRecentName");
  EXPECT_EQ(app.tips.TipSchemeIndex, 1);
  // With view 2 active the note goes to view 2's box.
  app.prefs.View2Active = 1;
  f.tips.View2.PicToolTip->SetVisible(false);
  ShowTip(app, f.tips, "AW-PlanetBox");
  ShowTip(app, f.tips, "TipNote");
  EXPECT_EQ(f.tips.View2.PicToolTip->Top(), 41);
  EXPECT_EQ(f.tips.View2.PicToolTip->Left(), 20);
  EXPECT_EQ(f.tips.View2.PicToolTip->Height(), 74);
}

// The note after the agenda's balloon of a window 433 pixels wide stands
// at the balloon's top and ends at the window's right edge.
TEST(Tips, ANoteStandsWholeInsideItsWindow) {
  AppState app = makeApp();
  TipFixture f(app);
  f.tips.View1.Picture1->Move(0, 0, 433, 460);
  app.prefs.ViewMode = 0;
  ShowTip(app, f.tips, "PicAgenda");
  platform::PictureBox& box = *f.tips.View1.PicToolTip;
  EXPECT_EQ(box.Left(), 165);  // the balloon fits at its own place
  ShowTip(app, f.tips, "TipNote");
  EXPECT_EQ(box.Top(), 334);
  EXPECT_EQ(box.Left(), 433 - 338);
  EXPECT_EQ(box.Width(), 338);
}

// Every tip of the table at the stand-in font: each line keeps clear of the
// check box where it shares rows with it, and inside the frames elsewhere;
// the lines of a tip keep one size, smaller only where a line needs it, and
// never below a readable size.
TEST(Tips, EveryTipsTextFitsBesideItsCheckBox) {
  const int lineHeight = QFontMetrics(platform::MakeFont(kTipFont)).height();
  for (const TipSpec& tip : AllTips())
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << tip.name << " in view size " << mode);
      const platform::FontSpec font = TipFont(tip, mode);
      const auto lines = TipLines(tip, mode);
      bool anyNeedsIt = false;
      for (int i = 0; i < tip.lineCount; ++i) {
        const int room = TipLineRoom(tip, i, lineHeight);
        EXPECT_TRUE(platform::TextFits(font, lines[size_t(i)], room)) << lines[size_t(i)] << " in " << room;
        anyNeedsIt |= !platform::TextFits(kTipFont, lines[size_t(i)], room);
      }
      if (anyNeedsIt)
        EXPECT_GE(platform::FontPixelSize(font.Size), 10);
      else
        EXPECT_EQ(font, kTipFont);
    }
}

// Where a line shares rows with the check box its room ends a gap before
// the box; elsewhere at the frames.
TEST(TipTable, ALinesRoomEndsBeforeTheCheckBoxOnItsRows) {
  const TipSpec& background = *FindTip("Background");  // 340 x 74, check at 39, 310
  EXPECT_EQ(TipLineRoom(background, 0, 15), 340 - kTipFrameInset - 20);  // line 1 at y 20: above the box
  EXPECT_EQ(TipLineRoom(background, 1, 15), 310 - kTipCheckGap - 21);    // line 2 at y 38: beside it
  const TipSpec& oneLine = *FindTip("PicCalendar");  // 320 x 40, check at 13, 285
  EXPECT_EQ(TipLineRoom(oneLine, 0, 15), 285 - kTipCheckGap - 20);
  const TipSpec& three = *FindTip("AW-PictureMulti2");  // 400 x 94, check at 57, 350
  EXPECT_EQ(TipLineRoom(three, 0, 15), 400 - kTipFrameInset - 20);
  EXPECT_EQ(TipLineRoom(three, 1, 15), 400 - kTipFrameInset - 21);  // y 38 .. 53: ends above the box at 58
  EXPECT_EQ(TipLineRoom(three, 2, 15), 350 - kTipCheckGap - 21);
}

// Each tip as shown: no text is printed under its check box ("... Right-
// click for options." ran into it), nor in the gap left of it.
TEST(Tips, NoTipPrintsUnderItsCheckBox) {
  AppState app = makeApp();
  TipFixture f(app);
  for (const TipSpec& tip : AllTips()) {
    SCOPED_TRACE(tip.name);
    app.tips.TipAnchorTop = 100;  // the day box's top; the pointer for "Background"
    app.tips.TipPointerX = 10;
    ShowTip(app, f.tips, tip.name);
    const platform::PictureBox& box = tip.window == TipWindow::View2 ? *f.tips.View2.PicToolTip : *f.tips.View1.PicToolTip;
    ASSERT_TRUE(box.Visible());
    ASSERT_EQ(box.Width(), tip.width);
    int ink = 0;
    for (int y = tip.checkTop + 1; y < tip.checkTop + 14; ++y)
      for (int x = tip.checkLeft - kTipCheckGap + 1; x < tip.checkLeft + 13; ++x) {
        const Px p = px(box, x, y);
        if (p.r + p.g + p.b < 600) ++ink;  // the text's brown against the pale gradient
      }
    EXPECT_EQ(ink, 0);
  }
}

TEST(Tips, BackgroundTipFollowsThePointerOrStaysAway) {
  AppState app = makeApp();
  TipFixture f(app);
  platform::PictureBox& box = *f.tips.View1.PicToolTip;
  // The first tip, the box at its design size (104 x 28): near the top edge
  // the balloon stands above the pointer at its own height, clear of it.
  app.tips.TipAnchorTop = 15;
  app.tips.TipPointerX = 300;
  ShowTip(app, f.tips, "Background");
  EXPECT_EQ(box.Height(), 74);
  EXPECT_EQ(box.Top(), 15 - 75);
  app.tips.TipAnchorTop = 24;
  app.tips.TipPointerX = 200;  // right of the balloon's middle
  ShowTip(app, f.tips, "Background");
  EXPECT_EQ(box.Top(), 25);
  EXPECT_EQ(box.Left(), 90);
  EXPECT_EQ(box.Width(), 340);
  EXPECT_EQ(app.tips.TipShownFlag, 1);
  // The balloon is 340 x 74: the pointer low on the panel cannot take it.
  app.tips.TipAnchorTop = 420;
  app.tips.TipPending = 1;
  ShowTip(app, f.tips, "Background");
  EXPECT_EQ(box.Top(), 25);  // left as it was
  EXPECT_EQ(app.tips.TipPending, 0);
  EXPECT_EQ(app.tips.TipShownFlag, 0);  // nothing shown
  EXPECT_EQ(app.tips.TipBoxTop, 500 - 130);
  EXPECT_EQ(app.tips.TipBoxLeft, 48);
  app.tips.TipAnchorTop = 300;
  app.tips.TipPointerX = 60;  // left of it
  ShowTip(app, f.tips, "Background");
  EXPECT_EQ(box.Top(), 300 - 75);
  EXPECT_EQ(box.Left(), 5);
}

TEST(Tips, RequestProtocolAreasPendingAndTickedTips) {
  AppState app = makeApp();
  TipFixture f(app);
  platform::PictureBox& box = *f.tips.View1.PicToolTip;
  RequestTip(app, f.tips, 1, "PicMonthNext", 1, 0);  // tips off: nothing
  EXPECT_FALSE(box.Visible());
  app.tips.TipsOn = 1;
  RequestTip(app, f.tips, 1, "PicMonthNext", 1, 0);
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(app.tips.TipSchemeIndex, 1);
  RequestTip(app, f.tips, 1, "PicMonthNext", 1, 0);  // same area: asked once
  EXPECT_EQ(app.tips.TipSchemeIndex, 1);
  app.tips.TipChecked[14] = 1;
  RequestTip(app, f.tips, 1, "PicMonthBack", 2, 0);  // ticked: the box goes
  EXPECT_FALSE(box.Visible());
  EXPECT_EQ(app.tips.TipName, "PicMonthBack");
  RequestTip(app, f.tips, 1, "PicTextNext", 10, 1);
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(app.tips.TipHover, 1);
}

TEST(Tips, TickingStoresFiftyOneLinesAndShowsTheNote) {
  testsupport::TempProgramFolder folder;
  folder.write("TipCheckCalSmall.qzv", " 1 \r\n 0 \r\n");  // short, whatever it held
  AppState app = makeApp();
  app.tips.TipsOn = 1;
  TipFixture f(app);
  app.tips.TipAnchorTop = 100;
  app.tips.TipName = "PicDayBox";
  app.tips.TipHover = 0;
  ShowTip(app, f.tips, "PicDayBox");
  platform::PictureBox& check = *f.tips.View1.PicTipCheck;
  PicTipCheck_MouseDown(app, f.tips, f.tips.View1);
  EXPECT_EQ(px(check, 6, 6), (Px{85, 250, 195}));
  EXPECT_EQ(px(check, 5, 10), (Px{0, 0, 0}));  // the tick
  PicTipCheck_MouseUp(app, f.tips, f.tips.View1);
  EXPECT_EQ(app.tips.TipChecked[1], 1);
  const std::string file = folder.read("TipCheckCalSmall.qzv");
  EXPECT_EQ(lineCount(file), 51);
  EXPECT_EQ(file.substr(0, 10), " 1 \r\n 1 \r\n");
  // The note replaced the tip at the day tip's place.
  EXPECT_EQ(app.tips.TipName, "TipNote");
  EXPECT_TRUE(f.tips.View1.PicToolTip->Visible());
  EXPECT_EQ(f.tips.View1.PicToolTip->Top(), 131);
  EXPECT_EQ(f.tips.View1.PicToolTip->Width(), 338);
  // Ticking the note itself sets flag 40 and hides the box.
  PicTipCheck_MouseDown(app, f.tips, f.tips.View1);
  PicTipCheck_MouseUp(app, f.tips, f.tips.View1);
  EXPECT_EQ(app.tips.TipChecked[40], 1);
  EXPECT_FALSE(f.tips.View1.PicToolTip->Visible());
  EXPECT_EQ(lineCount(folder.read("TipCheckCalSmall.qzv")), 51);
}

TEST(Tips, TickWithoutNoteAndTheCheckBoxFaces) {
  testsupport::TempProgramFolder folder;
  AppState app = makeApp();
  TipFixture f(app);
  app.tips.TipName = "PicTextNext";
  app.tips.TipHover = 1;
  ShowTip(app, f.tips, "PicTextNext");
  platform::PictureBox& check = *f.tips.View1.PicTipCheck;
  PicTipCheck_MouseMove(app, f.tips, f.tips.View1);  // lit, no tick
  EXPECT_EQ(px(check, 6, 6), (Px{215, 210, 255}));
  EXPECT_EQ(px(check, 5, 10), (Px{215, 210, 255}));
  PicTipCheck_MouseDown(app, f.tips, f.tips.View1);
  PicTipCheck_MouseUp(app, f.tips, f.tips.View1);
  EXPECT_EQ(app.tips.TipChecked[20], 1);
  EXPECT_EQ(app.tips.TipName, "PicTextNext");  // no note follows
  EXPECT_EQ(px(check, 5, 10), (Px{0, 0, 0}));  // the ticked tip stays with its tick
  // Moving over the tip box puts the face back; the tick goes.
  PicToolTip_MouseMove(app, f.tips, f.tips.View1, 0);
  EXPECT_EQ(px(check, 5, 10), px(app.tips.TipBackColor));
  EXPECT_EQ(px(check, 0, 0), (Px{80, 60, 40}));  // the outline is never painted over
  // The ticked day tip keeps its tick on the face.
  app.tips.TipName = "PicDayBox";
  app.tips.TipChecked[1] = 1;
  DrawTipCheckBox(app, f.tips.View1);
  EXPECT_EQ(px(check, 5, 10), (Px{0, 0, 0}));
}

TEST(Tips, SaveTipCheckIntoAFolderThatCannotBeWrittenGoesOn) {
  testsupport::TempProgramFolder folder;
  // A folder in place of the file: it cannot be written, whoever runs.
  std::filesystem::create_directory(folder.file("TipCheckCalSmall.qzv"));
  AppState app = makeApp();
  SaveTipCheck(app, "PicCalendar");
  EXPECT_EQ(app.tips.TipChecked[12], 1);  // the tick holds for the run
  SaveTipCheck(app, "Nonsense");           // no flag for a name that is no tip
  int set = 0;
  for (int n = 0; n <= 50; ++n) set += app.tips.TipChecked[size_t(n)];
  EXPECT_EQ(set, 1);
}
