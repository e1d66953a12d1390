// View 2 driven through its handlers, offscreen, in a temporary program
// folder with the built packs: the opening, the grids against the engine's
// classes, the navigation at the ends of the stored ephemeris, the Astro
// View switches, the person picks and their files, the copies, the options
// and the files written on the way out.
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "View2Fixture.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/StartView.h"
#include "calendar/startup/Store.h"
#include "calendar/paintkit/TipTable.h"
#include "calendar/view2/View2Rules.h"
#include "calendar/view2/View2Window.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Waits.h"

using namespace view2test;
using jyx::frmCalendar2;
using MB = jyx::frmCalendar2::MenuButton;

namespace {
// Every cell of the month grid shows the colour of the engine's class for
// its category and day (a neutral day shows one of its halves' classes).
void expectMonthCellsRated(jyx::AppState& a, frmCalendar2& w) {
  const int days = a.date.DaysInMonth;
  int rated = 0;
  for (int c = 1; c <= 10; ++c)
    for (int d = 1; d <= days; ++d) {
      const int cls = a.engine.DayRatings(c, d);
      ASSERT_GE(cls, 1) << "category " << c << " day " << d;
      ASSERT_LE(cls, 7);
      const jyx::ColorValue top = PixelOf(w.PictureMulti2(c), 14 * d - 7, 5);
      if (cls != 4) {
        EXPECT_EQ(top, a.colors.RatingColors[cls]) << "category " << c << " day " << d;
      } else {
        bool anyClass = false;
        for (int k = 1; k <= 7; ++k) anyClass = anyClass || top == a.colors.RatingColors[k];
        EXPECT_TRUE(anyClass) << "category " << c << " day " << d;
      }
      ++rated;
    }
  EXPECT_EQ(rated, 10 * days);
}
}  // namespace

TEST_F(View2Fixture, OpensCentredAtItsSizeAndBuildsTheMonth) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  EXPECT_EQ(v.width(), 800);
  EXPECT_EQ(v.height(), 539);
  const int left = platform::TwipsToPixels(platform::ScreenWidthTwips() / 2.0 - 6000);
  const int top = platform::TwipsToPixels(platform::ScreenHeightTwips() / 2.0 - 4050);
  EXPECT_NEAR(v.Left(), left, 1);
  EXPECT_NEAR(v.Top(), top, 1);
  EXPECT_EQ(a.view.Busy, 0);
  EXPECT_EQ(a.view.ActiveWindow, 2);
  EXPECT_EQ(a.prefs.View2Active, 1);
  EXPECT_EQ(v.CalMonth2->Caption(), "August  2007");
  EXPECT_EQ(v.lblSpecific->Caption(), "Basic Items View");
  EXPECT_EQ(v.lblCmdAstro->Caption(), "Astro");
  EXPECT_EQ(v.lblName->Caption(), a.people.CurrentPerson.Name);
  EXPECT_EQ(a.date.DaysInMonth, 31);
  EXPECT_EQ(v.PictureMulti2(1).Width(), 435);
  EXPECT_EQ(v.PicCalEnd->Left(), 739);
  EXPECT_TRUE(v.PicCalEnd->Visible());
  EXPECT_FALSE(v.PicCalEnd2->Visible());
  EXPECT_TRUE(v.PicLTback->Visible());
  EXPECT_TRUE(v.PicButtonCopy->Visible());
  EXPECT_FALSE(v.PicButtonWheel->Visible());
  EXPECT_FALSE(v.PicWheelAV1->Visible());
  // Phase 24 with the picture window off hides it.
  EXPECT_NE(std::find(program->windows.standInCalls.begin(), program->windows.standInCalls.end(),
                      "showNamePicture 0"),
            program->windows.standInCalls.end());
  expectMonthCellsRated(a, v);
  // No pack file is left behind.
  for (const char* f : {"CW17.jpg", "ZC06.gif", "PG02-01-17x.gif", "PG05-01-15x.bmp", "SG01-01-15x.bmp",
                        "AG01-01-15x.bmp", "M2007-08.EPC"})
    EXPECT_FALSE(fileExists(f)) << f;
}

TEST_F(View2Fixture, LongTermGridCellsCarryTheirClasses) {
  frmCalendar2& v = open({.year = 2007, .month = 8, .longTerm = 1});
  jyx::AppState& a = app();
  EXPECT_EQ(v.CalMonth2->Caption(), "2007");
  EXPECT_TRUE(v.PicCalEnd->Visible());
  EXPECT_TRUE(v.PicCalEnd2->Visible());
  EXPECT_FALSE(v.PicLTback->Visible());
  EXPECT_EQ(v.PicCalEnd->Left(), 533);
  EXPECT_EQ(v.PicCalEnd2->Left(), 769);
  EXPECT_EQ(v.PictureMulti3(1).Left(), 541);
  EXPECT_EQ(v.lblMultiCategoryHead->Caption(), "Long Term Influences");
  for (int c = 1; c <= 10; ++c)
    for (int m = 1; m <= 12; ++m) {
      for (bool prog : {false, true}) {
        const int cls = prog ? a.engine.LTPRatings(c, m) : a.engine.LTTRatings(c, m);
        if (cls < 1 || cls == 4) continue;
        const platform::Canvas& row = prog ? v.PictureMulti3(c) : v.PictureMulti2(c);
        EXPECT_EQ(PixelOf(row, 19 * m - 10, 5), a.colors.RatingColors[cls])
            << (prog ? "progression " : "transit ") << c << " month " << m;
      }
    }
}

TEST_F(View2Fixture, BackAndNextStopAtTheEndsOfTheStoredEphemeris) {
  struct Case {
    int year, month;
    MB button;
    int wantYear, wantMonth;
  };
  const jyx::EphemerisRange r = program->ephemeris.range;
  ASSERT_EQ(r.FirstYear, 1900);
  ASSERT_EQ(r.LastYear, 2050);
  const Case cases[] = {
      {2050, 12, MB::Next, 2050, 12},
      {2050, 11, MB::Next, 2050, 12},
      {1900, 1, MB::Back, 1900, 1},
      {1900, 2, MB::Back, 1900, 1},
      {2010, 12, MB::Next, 2011, 1},
  };
  for (const Case& c : cases) {
    frmCalendar2& v = open({.year = c.year, .month = c.month});
    if (c.button == MB::Back) {
      v.lblCmdBack_MouseDown(1, 0, 20, 10);
      v.lblCmdBack_MouseUp(1, 0, 20, 10);
    } else {
      v.lblCmdNext_MouseDown(1, 0, 20, 10);
      v.lblCmdNext_MouseUp(1, 0, 20, 10);
    }
    EXPECT_EQ(app().date.DisplayedYear, c.wantYear) << c.year << "-" << c.month;
    EXPECT_EQ(app().date.DisplayedMonth, c.wantMonth) << c.year << "-" << c.month;
    EXPECT_EQ(app().date.DisplayedMonthText(), " " + std::to_string(c.wantMonth));
    EXPECT_EQ(app().view.Busy, 0);
  }
  // A release without its own press does nothing.
  frmCalendar2& v = open({.year = 2007, .month = 8});
  v.lblCmdNext_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(app().date.DisplayedMonth, 8);
}

TEST_F(View2Fixture, AstroViewSwitchesBothWays) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  // The Astro button: on, then off.
  v.lblCmdAstro_MouseDown(1, 0, 20, 10);
  v.lblCmdAstro_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.AstroViewOn, 1);
  EXPECT_EQ(v.lblCmdAstro->Caption(), "Basic");
  EXPECT_EQ(v.lblSpecific->Caption(), "Basic Items Astro View");
  EXPECT_TRUE(v.PicWheelAV1->Visible());
  EXPECT_TRUE(v.PicButtonWheel->Visible());
  EXPECT_FALSE(v.PicButtonCopy->Visible());
  EXPECT_TRUE(v.PicWheelOptions->Visible());
  EXPECT_EQ(v.SymbolBak->Left(), 285);
  v.lblCmdAstro_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.AstroViewOn, 0);
  EXPECT_EQ(v.lblCmdAstro->Caption(), "Astro");
  EXPECT_FALSE(v.PicWheelAV1->Visible());
  EXPECT_TRUE(v.PicButtonCopy->Visible());
  EXPECT_FALSE(v.PicButtonWheel->Visible());
  EXPECT_EQ(v.SymbolBak->Left(), 20);
  // A right release applies the current view again.
  v.lblCmdAstro_MouseUp(2, 0, 20, 10);
  EXPECT_EQ(a.prefs.AstroViewOn, 0);
  // The mini wheel, any button: Copy and Wheel never share their spot.
  for (int button : {1, 2, 1, 2}) {
    v.ImgMiniWheel_MouseUp(button, 0, 5, 5);
    const bool on = a.prefs.AstroViewOn == 1;
    EXPECT_EQ(v.PicButtonWheel->Visible(), on);
    EXPECT_EQ(v.PicButtonCopy->Visible(), !on);
    EXPECT_EQ(v.PicWheelAV1->Visible(), on);
    EXPECT_EQ(v.lblSpecific->Caption(), on ? "Basic Items Astro View" : "Basic Items View");
  }
}

// The Astro button pressed with no hover before (the pointer left resting on
// it after an earlier click put its face back): the release, or the next
// hover over the window's background, gives it its normal face back.
TEST_F(View2Fixture, TheAstroButtonPressedWithoutAHoverGetsItsNormalFaceBack) {
  const jyx::ColorValue pressedFace = platform::RGB(85, 250, 195);
  const struct {
    const char* what;
    int button;
    bool thenBackground;
  } rows[] = {
      {"left click", 1, false},
      {"right click, then the background", 2, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    frmCalendar2& v = open();
    const jyx::ColorValue normal = PixelOf(*v.CmdAstro, 3, 3);
    v.lblCmdAstro_MouseDown(row.button, 0, 20, 10);
    ASSERT_EQ(PixelOf(*v.CmdAstro, 3, 3), pressedFace);
    v.lblCmdAstro_MouseUp(row.button, 0, 20, 10);
    if (row.thenBackground) v.Picture1_MouseMove(0, 0, 10, 300);
    EXPECT_EQ(PixelOf(*v.CmdAstro, 3, 3), normal);
  }
}

namespace {
// What a user sees of the presentation: the title, the Astro button and its
// tip, Copy or Wheel in the extras row with the Wheel lamp, the wheel and
// the planet strip, the category column or the planet-symbol column, the
// heads over the grid and the band under the planet pictures.
struct PresentationSeen {
  std::string title, button, tip;
  bool copy, wheel;
  jyx::ColorValue lamp;
  bool wheelBox, planetStrip, categoryColumn, categoryHead, longTermHead, symbols;
  int symbolColumnLeft;
  jyx::ColorValue band;
  bool operator==(const PresentationSeen&) const = default;
};
PresentationSeen SeenOf(frmCalendar2& v) {
  return {v.lblSpecific->Caption(),
          v.lblCmdAstro->Caption(),
          v.lblCmdAstro->toolTip().toStdString(),
          v.PicButtonCopy->Visible(),
          v.PicButtonWheel->Visible(),
          PixelOf(*v.PicButtonWheel, 5, 5),
          v.PicWheelAV1->Visible(),
          v.PicVerticalPlanets->Visible(),
          v.PicMultiBak->Visible(),
          v.lblMultiCategoryHead->Visible(),
          v.PicHead2->Visible(),
          v.SymbolPic2.Exists(1) && v.SymbolPic2(1).Visible(),
          v.SymbolBak->Left(),
          PixelOf(*v.PlanetPics, 50, 135)};
}
void PrintTo(const PresentationSeen& p, std::ostream* os) {
  *os << "title \"" << p.title << "\", button \"" << p.button << "\", tip \"" << p.tip << "\", copy " << p.copy
      << ", wheel " << p.wheel << " (lamp " << std::hex << p.lamp << "), wheel box " << p.wheelBox << ", strip "
      << p.planetStrip << ", category column " << p.categoryColumn << ", heads " << p.categoryHead << "/"
      << p.longTermHead << ", symbols " << p.symbols << " at " << std::dec << p.symbolColumnLeft << ", band "
      << std::hex << p.band << std::dec;
}
}  // namespace

// Every switch, from either presentation, leaves the window as it opens
// with the presentation switched to, and every gesture that applies the
// presentation again leaves it so: one after the other, each from where the
// one before left the window.
TEST_F(View2Fixture, EverySwitchShowsThePresentationAsTheWindowOpensWithIt) {
  PresentationSeen opened[2];
  for (int astro : {1, 0}) opened[astro] = SeenOf(open({.astro = astro}));
  ASSERT_FALSE(opened[0] == opened[1]);
  frmCalendar2& v = *w;
  jyx::AppState& a = app();
  const auto progressionBox = [&](int index) {
    v.PicLTPmonth_MouseDown(index, 1, 0, 5, 5);
    v.PicLTPmonth_MouseUp(index, 1, 0, 5, 5);
  };
  const auto astroButton = [&](int button) {
    v.lblCmdAstro_MouseDown(button, 0, 20, 10);
    v.lblCmdAstro_MouseUp(button, 0, 20, 10);
  };
  const struct Gesture {
    const char* what;
    std::function<void()> act;
    bool switches;
  } gestures[] = {
      {"long-term progression box, left click", [&] { progressionBox(3); }, true},
      {"long-term transit box, left press", [&] { v.PicLTTmonth_MouseDown(3, 1, 0, 5, 5); }, false},
      {"Astro button, left click", [&] { astroButton(1); }, true},
      {"long-term progression box, left click again", [&] { progressionBox(5); }, true},
      {"Astro button, right click", [&] { astroButton(2); }, false},
      {"mini wheel, right release", [&] { v.ImgMiniWheel_MouseUp(2, 0, 5, 5); }, true},
      {"Astro button, left click again", [&] { astroButton(1); }, true},
      {"mini wheel, left release", [&] { v.ImgMiniWheel_MouseUp(1, 0, 5, 5); }, true},
      {"long-term transit box, left press again", [&] { v.PicLTTmonth_MouseDown(4, 1, 0, 5, 5); }, false},
      {"mini wheel, left release again", [&] { v.ImgMiniWheel_MouseUp(1, 0, 5, 5); }, true},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.what);
    const int before = a.prefs.AstroViewOn;
    g.act();
    ASSERT_EQ(a.prefs.AstroViewOn, g.switches ? 1 - before : before);
    EXPECT_EQ(SeenOf(v), opened[a.prefs.AstroViewOn]);
  }
}

TEST_F(View2Fixture, AstroViewWheelKeepsTheNatalRingForEveryGlyphStyle) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  // Planets style 0 (dots): the resting wheel still shows the natal dots.
  a.prefs.PlanetGlyphStyle = 4;
  v.PicPlanetStyle_MouseDown(1, 0, 20, 10);
  v.PicPlanetStyle_MouseUp(1, 0, 20, 10);
  ASSERT_EQ(a.prefs.PlanetGlyphStyle, 0);
  const QImage base = v.PicWheelAV1->Picture();
  ASSERT_FALSE(base.isNull());
  int dotPixels = 0;
  for (int k = 1; k <= 10; ++k) {
    const jyx::ColorValue c = a.colors.CategoryColors[k];
    for (int y = 0; y < base.height(); ++y)
      for (int x = 0; x < base.width(); ++x)
        if (platform::FromQRgb(base.pixel(x, y)) == c) ++dotPixels;
  }
  EXPECT_GT(dotPixels, 10 * 20);
  // The inner disc of aspect style 3 stays after a zodiac change.
  a.prefs.AspectStyle = 3;
  v.PicZodiacStyle_MouseDown(1, 0, 20, 10);
  v.PicZodiacStyle_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(v.PicWheelAV1->Picture().pixel(122 + 30, 121), QColor(245, 245, 245).rgb());
}

TEST_F(View2Fixture, OptionButtonsCycleAndPrefsAreWrittenOnTheWayOut) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  struct Case {
    int k, button;
    int* value;
    int want;
  };
  a.prefs.ZodiacStyle = 8;
  a.prefs.PlanetGlyphStyle = 1;
  a.prefs.AspectStyle = 0;
  a.prefs.ActivePlanetsOnly = 0;
  a.prefs.WheelStyle = 1;
  const Case cases[] = {
      {5, 1, &a.prefs.ZodiacStyle, 0},       {5, 2, &a.prefs.ZodiacStyle, 8},
      {6, 2, &a.prefs.PlanetGlyphStyle, 0},  {6, 2, &a.prefs.PlanetGlyphStyle, 4},
      {7, 2, &a.prefs.AspectStyle, 3},       {7, 1, &a.prefs.AspectStyle, 0},
      {8, 1, &a.prefs.ActivePlanetsOnly, 1}, {8, 2, &a.prefs.ActivePlanetsOnly, 0},
      {4, 2, &a.prefs.WheelStyle, 6},        {4, 1, &a.prefs.WheelStyle, 1},
  };
  // The wheel options' press and release handlers, by button number.
  using Handler = void (frmCalendar2::*)(int, int, float, float);
  const std::map<int, std::pair<Handler, Handler>> option = {
      {4, {&frmCalendar2::PicButtonWheel_MouseDown, &frmCalendar2::PicButtonWheel_MouseUp}},
      {5, {&frmCalendar2::PicZodiacStyle_MouseDown, &frmCalendar2::PicZodiacStyle_MouseUp}},
      {6, {&frmCalendar2::PicPlanetStyle_MouseDown, &frmCalendar2::PicPlanetStyle_MouseUp}},
      {7, {&frmCalendar2::PicAspectStyle_MouseDown, &frmCalendar2::PicAspectStyle_MouseUp}},
      {8, {&frmCalendar2::PicActive_MouseDown, &frmCalendar2::PicActive_MouseUp}},
  };
  for (const Case& c : cases) {
    (v.*option.at(c.k).first)(c.button, 0, 20, 10);
    (v.*option.at(c.k).second)(c.button, 0, 20, 10);
    EXPECT_EQ(*c.value, c.want) << "button " << c.k;
  }
  // A release while a build runs, or without an accepted press, does
  // nothing.
  a.view.Busy = 1;
  v.PicAspectStyle_MouseDown(1, 0, 20, 10);
  a.view.Busy = 0;
  v.PicAspectStyle_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.AspectStyle, 0);
  // The toolbar toggles flip their settings on an accepted press.
  v.Pic2PlusAsp_MouseDown(1, 0, 20, 10);
  v.Pic2PlusAsp_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.TwoPlusAspectsOnly, 1);
  v.Pic2MoonAsp_MouseDown(1, 0, 20, 10);
  v.Pic2MoonAsp_MouseUp(1, 0, 20, 10);
  const int moon = a.prefs.MoonAspectsOn;
  v.PicLTTbutton_MouseDown(1, 0, 20, 10);
  v.PicLTTbutton_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.LongTermView, 1);
  EXPECT_EQ(v.CalMonth2->Caption(), "2007");
  // "Moon Asp" is inert in the long-term grid.
  v.Pic2MoonAsp_MouseDown(1, 0, 20, 10);
  v.Pic2MoonAsp_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.MoonAspectsOn, moon);
  EXPECT_EXIT(
      {
        v.lblCmdQuit_MouseDown(1, 0, 20, 10);
        v.lblCmdQuit_MouseUp(1, 0, 20, 10);
      },
      ::testing::ExitedWithCode(0), "");
  // What the exit wrote (the child's files are in the same folder).
  const std::string pref = fileBytes("Pref.qzv");
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < pref.size()) {
    const size_t end = pref.find("\r\n", start);
    lines.push_back(platform::Trim(pref.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[0], "2");   // StartView
  EXPECT_EQ(lines[1], "1");   // View2Active
  EXPECT_EQ(lines[5], "1");   // 2+ Aspects
  EXPECT_EQ(lines[12], "1");  // LongTermView
  EXPECT_EQ(lines[13], "1");  // WheelStyle
  EXPECT_EQ(lines[14], "8");  // ZodiacStyle
  EXPECT_EQ(lines[15], "0");  // ActivePlanetsOnly
  EXPECT_EQ(lines[16], "4");  // PlanetGlyphStyle
  EXPECT_EQ(lines[18], "0");  // AspectStyle
}

TEST_F(View2Fixture, PersonPicksWriteActiveDataAndRecentNames) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  const std::string recentBefore = fileBytes("RecentNames.qzv");
  // The popup: row 2 of the file order.
  v.lblName_MouseMove(0, 0, 5, 5);
  ASSERT_TRUE(v.PicRecentNames1->Visible());
  ASSERT_GE(v.popupNames.size(), 2u);
  const std::string second = v.popupNames[1];
  v.PicRecentNames1_MouseDown(1, 0, 5, 20);
  v.PicRecentNames1_MouseUp(1, 0, 300, 300);  // let go outside: still row 2
  EXPECT_EQ(a.people.CurrentPerson.Name, second);
  EXPECT_EQ(v.lblName->Caption(), second);
  EXPECT_FALSE(v.PicRecentNames1->Visible());
  // ActiveData.qzv: the record of BirthData.qzv, byte for byte.
  const std::string birth = fileBytes("BirthData.qzv");
  const size_t at = birth.find(second + "\r\n");
  ASSERT_NE(at, std::string::npos);
  const size_t end = birth.find("---------------------\r\n", at);
  EXPECT_EQ(fileBytes("ActiveData.qzv"), birth.substr(at, end + 23 - at));
  EXPECT_EQ(fileBytes("RecentNames.qzv"), recentBefore);
  EXPECT_EQ(a.view.Busy, 0);

  // The names database: a name not yet recent goes first.
  v.lblName_MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(v.LstNamesDB->Visible());
  const auto it = std::find(v.namesListNames.begin(), v.namesListNames.end(), "Arvid Lindqvist");
  ASSERT_NE(it, v.namesListNames.end());
  v.LstNamesDB->SetListIndex(int(it - v.namesListNames.begin()));
  v.LstNamesDB_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.people.CurrentPerson.Name, "Arvid Lindqvist");
  EXPECT_EQ(fileBytes("RecentNames.qzv"), "Arvid Lindqvist\r\n" + recentBefore);
  // The last-first form still finds the stored name.
  v.LstNamesDB_MouseUp(2, 0, 5, 5);
  EXPECT_EQ(a.view2Cursor.NameOrder, 1);
  const auto lucia = std::find(v.namesListNames.begin(), v.namesListNames.end(), "Lucia Ferrandi");
  ASSERT_NE(lucia, v.namesListNames.end());
  EXPECT_EQ(v.LstNamesDB->List(int(lucia - v.namesListNames.begin())), "Ferrandi, Lucia ");
  v.LstNamesDB->SetListIndex(int(lucia - v.namesListNames.begin()));
  v.LstNamesDB_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.people.CurrentPerson.Name, "Lucia Ferrandi");
}

TEST_F(View2Fixture, ListsSwitchNothingOnAMissOrAnEmptyRelease) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  const std::string person = a.people.CurrentPerson.Name;
  const std::string active = fileBytes("ActiveData.qzv");
  EXPECT_FALSE(v.SwitchPerson(frmCalendar2::PersonList::Popup, jyx::LookUpPersonPick(a, "Nobody Listed")));
  EXPECT_EQ(a.people.CurrentPerson.Name, person);
  EXPECT_EQ(fileBytes("ActiveData.qzv"), active);
  // A release on the names list with nothing chosen does nothing.
  v.lblName_MouseUp(1, 0, 5, 5);
  v.LstNamesDB->SetListIndex(-1);
  v.LstNamesDB_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.people.CurrentPerson.Name, person);
  // A popup release without a press on a row does nothing either.
  v.lblName_MouseMove(0, 0, 5, 5);
  v.PicRecentNames1_MouseDown(1, 0, 5, 16.0f * float(v.popupNames.size()) + 1);
  v.PicRecentNames1_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.people.CurrentPerson.Name, person);
}

TEST_F(View2Fixture, RecentNamesEditorDragsAndRefuses) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  v.lblName_MouseUp(2, 0, 5, 5);
  platform::ListBox& list = *v.LstEditRecentNames;
  ASSERT_TRUE(list.Visible());
  auto names = [&] {
    std::vector<std::string> n;
    for (const std::string& row : jyx::EditorRows(list)) n.push_back(platform::Trim(row));
    return n;
  };
  const std::vector<std::string> before = names();
  ASSERT_GE(before.size(), 3u);
  const int h = list.ItemHeight();
  // Row 3 dragged up to row 1 through the list itself, in motions of 4
  // pixels: the list's own drag selection runs as well, and the dragged row
  // ends the only one selected.
  QWidget* port = list.viewport();
  QTest::mousePress(port, Qt::LeftButton, {}, QPoint(20, 2 * h + 8));
  for (int y = 2 * h + 4; y >= 8; y -= 4) QTest::mouseMove(port, QPoint(20, y));
  QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(20, 8));
  std::string expected = before[2] + "\r\n" + before[0] + "\r\n" + before[1] + "\r\n";
  for (size_t i = 3; i < before.size(); ++i) expected += before[i] + "\r\n";
  EXPECT_EQ(fileBytes("RecentNames.qzv"), expected);
  EXPECT_EQ(a.recent.RecentNames[1], before[2]);
  std::vector<bool> onlyFirst(before.size(), false);
  onlyFirst[0] = true;
  EXPECT_EQ(jyx::EditorSelection(list), onlyFirst) << "rows the drag passed over stayed selected";
  // Every row selected: nothing is deleted.
  for (int i = 0; i < list.ListCount(); ++i) list.SetSelected(i, true);
  v.LstEditRecentNames_MouseUp(2, 0, 5, 5);
  EXPECT_EQ(fileBytes("RecentNames.qzv"), expected);
  // Deleting the current person makes the first remaining name current.
  const std::string current = a.people.CurrentPerson.Name;
  const std::vector<std::string> shown = names();
  const auto row = std::find(shown.begin(), shown.end(), current);
  ASSERT_NE(row, shown.end());
  for (int i = 0; i < list.ListCount(); ++i) list.SetSelected(i, i == int(row - shown.begin()));
  v.LstEditRecentNames_MouseUp(2, 0, 5, 5);
  EXPECT_NE(a.people.CurrentPerson.Name, current);
  EXPECT_EQ(a.people.CurrentPerson.Name, names().front());
  EXPECT_EQ(fileBytes("RecentNames.qzv").find(current + "\r\n"), std::string::npos);
  EXPECT_FALSE(fileExists("RecentNames.qzv.tmp"));
}

// The pointer that leaves Copy while the copy is being saved (the save lets
// pending input through): the button ends with its normal face, not lit for
// a pointer that has gone; hovered again, it lights.
TEST_F(View2Fixture, CopyLeftWhileSavingEndsUnlit) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  auto face = [&] { return v.PicButtonCopy->Image().pixel(20, 4); };
  const QRgb normal = face();
  v.PicButtonCopy_MouseMove(0, 0, 20, 10);
  const QRgb lit = face();
  ASSERT_NE(lit, normal);
  v.PicButtonCopy_MouseDown(1, 0, 20, 10);
  QCoreApplication::postEvent(v.Picture1, new QMouseEvent(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10),
                                                          Qt::NoButton, Qt::NoButton, Qt::NoModifier));
  v.PicButtonCopy_MouseUp(1, 0, 20, 10);
  ASSERT_EQ(a.view2.CopyCount, 1);
  EXPECT_NE(face(), lit);
  v.PicButtonCopy_MouseMove(0, 0, 20, 10);
  EXPECT_EQ(face(), lit);
}

TEST_F(View2Fixture, CopiesUpToFourAndTheStrip) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  for (int n = 1; n <= 5; ++n) {
    v.PicButtonCopy_MouseDown(1, 0, 20, 10);
    v.PicButtonCopy_MouseUp(1, 0, 20, 10);
  }
  EXPECT_EQ(a.view2.CopyCount, 4);
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "PicCopy" + std::to_string(n) + ".bmp";
    ASSERT_TRUE(fileExists(name)) << name;
    QImage img(QString::fromStdString(platform::DataPath(name).string()));
    EXPECT_EQ(img.width(), 758);
    EXPECT_EQ(img.height(), 304);
    const std::string bytes = fileBytes(name);
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(int(uint8_t(bytes[28])), 24);
  }
  EXPECT_FALSE(fileExists("PicCopy5.bmp"));
  EXPECT_EQ(a.view2.CopyCaptions[1], "Aug");
  EXPECT_EQ(a.view2.CopyCaptions2[1], "2007");
  EXPECT_EQ(a.view2.CopyPictureNames[1], v.lblName->Caption());
  EXPECT_EQ(a.date.DisplayedMonthText(), " 8");
  EXPECT_TRUE(v.PicMultiCal->Visible());
  EXPECT_EQ(v.PicMultiCal->Height(), 1228);
  // The copy holds the title strip as shown: its frame line and back colour.
  const QImage copy1 = v.PicCopy(1).Picture();
  EXPECT_EQ(platform::FromQRgb(copy1.pixel(400, 0)), platform::RGB(0, 0, 0));
  EXPECT_EQ(platform::FromQRgb(copy1.pixel(5, 5)), platform::RGB(215, 220, 255));
  // A right click takes the newest copy back.
  v.PicButtonCopy_MouseDown(2, 0, 20, 10);
  v.PicButtonCopy_MouseUp(2, 0, 20, 10);
  EXPECT_EQ(a.view2.CopyCount, 3);
  // Help saves the strip and writes its page.
  v.lblCmdHelp_MouseDown(1, 0, 20, 10);
  v.lblCmdHelp_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(fileBytes("Help.qzv"), "Basic-Items-View.htm\r\n");
  QImage strip(QString::fromStdString(platform::DataPath("Multical.bmp").string()));
  EXPECT_EQ(strip.width(), 758);
  EXPECT_EQ(strip.height(), 1228);
  // Reopened (as after the person chooser), the copies come back.
  frmCalendar2& again = open();
  EXPECT_FALSE(again.PicCopy(3).Picture().isNull());
  EXPECT_EQ(again.PicMultiCal->Picture().width(), 758);
}

TEST_F(View2Fixture, FileRefusalInTheAstroViewLeavesTheMessageTablesAlone) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  const std::string title = a.words.MessageTitles[1], message = a.words.Messages[1];
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return platform::vbOK;
  });
  v.lblCmdFile_MouseDown(1, 0, 20, 10);
  v.lblCmdFile_MouseUp(1, 0, 20, 10);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Attention");
  EXPECT_EQ(shown[0].Prompt,
            "  To use the File utility, please click on Basic (menu button) to turn off Astro View. ");
  EXPECT_EQ(a.words.MessageTitles[1], title);
  EXPECT_EQ(a.words.Messages[1], message);
  EXPECT_TRUE(program->windows.standInCalls.empty() ||
              std::find(program->windows.standInCalls.begin(), program->windows.standInCalls.end(),
                        "openExportView2") == program->windows.standInCalls.end());
  // In the Basic Items View the export window opens and view 2 hides.
  v.lblCmdAstro_MouseUp(1, 0, 20, 10);
  v.lblCmdFile_MouseUp(1, 0, 20, 10);
  EXPECT_NE(std::find(program->windows.standInCalls.begin(), program->windows.standInCalls.end(),
                      "openExportView2"),
            program->windows.standInCalls.end());
  EXPECT_FALSE(v.isVisible());
}

TEST_F(View2Fixture, MainAndNameLeaveThroughTheOtherWindows) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  v.lblCmdMain_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(a.prefs.StartView, 1);
  EXPECT_EQ(a.prefs.View2Active, 0);
  EXPECT_EQ(a.view.ActiveWindow, 1);
  EXPECT_EQ(jyx::OpenView2Window(*program), nullptr);
  EXPECT_EQ(program->windows.standInCalls.back(), "openView1");
  frmCalendar2& w2 = open();
  w2.lblCmdName_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(program->windows.standInCalls.back(), "openPersonChooser 2");
  EXPECT_EQ(a.view.ReturnView, 2);
  EXPECT_EQ(a.view.Busy, 1);
  EXPECT_EQ(jyx::OpenView2Window(*program), nullptr);
  a.view.Busy = 0;
}

TEST_F(View2Fixture, TodayJumpsInsideTheRangeAndMarksTodayOnlyInItsMonth) {
  frmCalendar2& v = open({.year = 2007, .month = 8});
  jyx::AppState& a = app();
  // A month picked in the month grid first (March, row 1 column 3).
  v.PicMonthSelect_MouseDown(1, 0, 57 * 2 + 10, 10);
  v.PicMonthSelect_MouseUp(1, 0, 57 * 2 + 10, 10);
  ASSERT_EQ(a.view2.PickedMonth, 3);
  v.PicCalendar_MouseDown(1, 0, 5, 5);
  v.PicCalendar_MouseUp(1, 0, 5, 5);
  const platform::DateParts today = platform::Today();
  const jyx::view2::TodayJump t = jyx::view2::TodayTarget(today, program->ephemeris.range);
  EXPECT_EQ(a.date.DisplayedYear, t.year);
  EXPECT_EQ(a.date.DisplayedMonth, t.month);
  // The month grid picks the month shown.
  EXPECT_EQ(a.view2.PickedMonth, t.month);
  EXPECT_EQ(a.view2.MonthSelectRow, (t.month + 2) / 3);
  EXPECT_EQ(a.view2.MonthSelectCol, t.month - 3 * ((t.month + 2) / 3 - 1));
  if (t.markToday) {
    EXPECT_EQ(PixelOf(*v.PicDayNumber, 14 * today.day - 7, 2), platform::RGB(150, 225, 255));
  }
  // Any other month carries no mark.
  open({.year = 2007, .month = 8});
  for (int d = 1; d <= 31; ++d) EXPECT_NE(PixelOf(*w->PicDayNumber, 14 * d - 7, 2), platform::RGB(150, 225, 255));
}

TEST_F(View2Fixture, MonthSelectorAndYearArrows) {
  frmCalendar2& v = open({.year = 2007, .month = 8});
  jyx::AppState& a = app();
  // A press on the frame's last column picks nothing.
  v.PicMonthSelect_MouseDown(1, 0, 171, 50);
  v.PicMonthSelect_MouseUp(1, 0, 171, 50);
  EXPECT_EQ(a.date.DisplayedMonth, 8);
  // May: the border line belongs to the cell to its right.
  v.PicMonthSelect_MouseDown(1, 0, 57, 30);
  v.PicMonthSelect_MouseUp(1, 0, 57, 30);
  EXPECT_EQ(a.date.DisplayedMonth, 5);
  EXPECT_EQ(a.date.DisplayedMonthText(), " 5");
  v.PicYearNext_MouseDown(1, 0, 5, 5);
  v.PicYearNext_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.date.DisplayedYear, 2008);
  EXPECT_EQ(v.lblYear->Caption(), "2008");
  // The year list offers the stored years around the displayed one.
  v.lblYear_MouseUp(1, 0, 5, 5);
  EXPECT_TRUE(v.PicYearRange2->Visible());
  EXPECT_EQ(v.yearListTop, 2013);
  v.PicYearRange2_MouseMove(0, 0, 5, 27 * 10 + 5);  // row 11: 2003
  v.PicYearRangeBut_MouseDown(1, 0, 5, 5);
  v.PicYearRangeBut_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.date.DisplayedYear, 2003);
  EXPECT_FALSE(v.PicYearRange2->Visible());
  // At the range's end the arrow changes nothing.
  open({.year = 2050, .month = 3});
  w->PicYearNext_MouseDown(1, 0, 5, 5);
  EXPECT_EQ(a.date.DisplayedYear, 2050);
}

TEST_F(View2Fixture, CategoryLabelsShowTheirPanelAndIgnoreOtherRows) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  v.lblMultiCategory_MouseMove(1, 0, 0, 5, 5);
  EXPECT_TRUE(v.PlanetBox2->Visible());
  EXPECT_TRUE(v.PicXtraItems->Visible());
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 1);
  EXPECT_EQ(v.lblPicText1->Caption().substr(0, 6), "Energy");
  EXPECT_FALSE(v.PicMenu->Visible());
  // A row outside 1..10 reaches no panel and changes nothing.
  v.lblMultiCategory_MouseMove(11, 0, 0, 5, 5);
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 1);
  // The background brings the menus back and closes the panel.
  v.Picture1_MouseMove(0, 0, 400, 300);
  EXPECT_TRUE(v.PicMenu->Visible());
  EXPECT_FALSE(v.PicXtraItems->Visible());
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 0);
}

TEST_F(View2Fixture, DamagedStylesAreClampedWhenViewTwoOpens) {
  app().prefs.ZodiacStyle = 14;
  app().prefs.PlanetGlyphStyle = -3;
  app().prefs.WheelStyle = 0;
  app().prefs.AspectStyle = 9;
  open({.astro = 1});
  EXPECT_EQ(app().prefs.ZodiacStyle, 8);
  EXPECT_EQ(app().prefs.PlanetGlyphStyle, 0);
  EXPECT_EQ(app().prefs.WheelStyle, 1);
  EXPECT_EQ(app().prefs.AspectStyle, 3);
}

TEST_F(View2Fixture, HousekeepingClosesPanelsAndWritesTheCaptionForms) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  v.lblMultiCategory_MouseMove(2, 0, 0, 5, 5);
  ASSERT_TRUE(v.PicXtraItems->Visible());
  // The moon header: everything closes, the caption takes the year first.
  v.PicMoonHead->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(v.PicXtraItems->Visible());
  EXPECT_FALSE(v.PicMenu->Visible());
  EXPECT_EQ(v.CalMonth2->Caption(), "2007 August");
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 0);
  // The date caption itself writes the month first again.
  v.PicCalMonth2_MouseMove(0, 0, 5, 5);
  EXPECT_EQ(v.CalMonth2->Caption(), "August  2007");
  // The planet boxes react even while a build runs; the labels do not.
  a.view.Busy = 1;
  v.lblMultiCategory_MouseMove(5, 0, 0, 5, 5);
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 0);
  v.PlanetBox(4).MouseMove(0, 0, 5, 5);
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 4);
  EXPECT_TRUE(v.PlanetBox2->Visible());
  EXPECT_EQ(PixelOf(*v.PlanetBox2, 3, 3), a.colors.CategoryColors[4]);
  a.view.Busy = 0;
  // The wheel strip picks the planet under the pointer; a separator row
  // keeps the last one.
  struct Case {
    float y;
    int category;
  };
  for (Case c : {Case{10, 1}, Case{40, 1}, Case{165, 9}, Case{195, 10}}) {
    v.PicVerticalPlanets_MouseMove(0, 0, 5, c.y);
    EXPECT_EQ(a.date.SelectedCategory, c.category) << c.y;
  }
}

TEST_F(View2Fixture, ACopyThatCannotBeWrittenIsTakenBackAndMissingSlotsOpenEmpty) {
  // Copies held from earlier in the run whose files are gone: the window
  // opens, without them.
  app().view2.CopyCount = 2;
  open();
  EXPECT_EQ(app().view.Busy, 0);
  EXPECT_EQ(app().view2.CopyCount, 0);
  frmCalendar2& v = open();
  for (int n = 1; n <= 2; ++n) {
    v.PicButtonCopy_MouseDown(1, 0, 20, 10);
    v.PicButtonCopy_MouseUp(1, 0, 20, 10);
  }
  ASSERT_EQ(app().view2.CopyCount, 2);
  // A bitmap that cannot be written (a folder stands in its place): the
  // copy is not kept.
  ASSERT_TRUE(platform::MakeFolder(platform::DataPath("PicCopy3.bmp")));
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return platform::vbOK;
  });
  v.PicButtonCopy_MouseDown(1, 0, 20, 10);
  v.PicButtonCopy_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(app().view2.CopyCount, 2);
  EXPECT_TRUE(v.PicCopy(3).Picture().isNull());
  // The user is told, and the calendar stays in view: no strip over it.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].Prompt.find("PicCopy3.bmp"), std::string::npos) << shown[0].Prompt;
  EXPECT_NE(shown[0].Prompt.find("could not"), std::string::npos) << shown[0].Prompt;
  EXPECT_FALSE(v.PicMultiCal->Visible());
  // With no copy held before, the failed copy leaves no strip either.
  app().view2.CopyCount = 0;
  frmCalendar2& fresh = open();
  ASSERT_TRUE(platform::DeleteFile(platform::DataPath("PicCopy1.bmp")));
  ASSERT_TRUE(platform::MakeFolder(platform::DataPath("PicCopy1.bmp")));
  fresh.PicButtonCopy_MouseDown(1, 0, 20, 10);
  fresh.PicButtonCopy_MouseUp(1, 0, 20, 10);
  EXPECT_EQ(app().view2.CopyCount, 0);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_FALSE(fresh.PicMultiCal->Visible());
  // What the window shows at a day cell is that cell's colour.
  for (int i = 0; i < 5; ++i) platform::DoEvents();
  const QImage shown1 = platform::GrabDisplayed(&fresh);
  const QPoint cell = at(&fresh.PictureMulti2(3), 14 * 10 - 7, 10);
  EXPECT_EQ(platform::FromQRgb(shown1.pixel(cell)), PixelOf(fresh.PictureMulti2(3), 14 * 10 - 7, 10));
}

TEST_F(View2Fixture, MonthStripsOfAShortAndALongMonth) {
  // October 2007 starts on a Monday: Saturday 6 and Monday 8 open and close
  // the weekend with a black line and a grey one beside it.
  frmCalendar2& v = open({.year = 2007, .month = 10});
  const platform::Color black = platform::RGB(0, 0, 0), grey = platform::RGB(150, 150, 150);
  for (int d : {6, 8}) {
    EXPECT_EQ(PixelOf(*v.PicDayNumber, 14 * d - 14, 10), black) << d;
    EXPECT_EQ(PixelOf(*v.PicDayNumber, 14 * d - 13, 10), grey) << d;
    EXPECT_EQ(PixelOf(*v.PicDayLetter, 14 * d - 14, 10), black) << d;
    EXPECT_EQ(PixelOf(*v.PicDayLetter, 14 * d - 13, 10), grey) << d;
  }
  // Day 1: black on the number strip, no grey line after it.
  EXPECT_EQ(PixelOf(*v.PicDayNumber, 0, 10), black);
  EXPECT_EQ(PixelOf(*v.PicDayNumber, 1, 3), platform::RGB(250, 250, 250));
  // The weekend days are tinted, weekdays not.
  EXPECT_EQ(PixelOf(*v.PicDayNumber, 14 * 7 - 7, 20), platform::RGB(240, 220, 255));
  EXPECT_EQ(PixelOf(*v.PicDayLetter, 14 * 7 - 7, 2), platform::RGB(215, 215, 255));
  EXPECT_EQ(PixelOf(*v.PicDayLetter, 14 * 3 - 7, 2), platform::RGB(215, 230, 250));
  EXPECT_EQ(v.PicDayNumber->Width(), 435);
  // February 2007: 28 days.
  frmCalendar2& f = open({.year = 2007, .month = 2});
  EXPECT_EQ(app().date.DaysInMonth, 28);
  EXPECT_EQ(f.PicDayNumber->Width(), 393);
  EXPECT_EQ(f.PictureMulti2(10).Width(), 393);
  EXPECT_EQ(f.PicCalEnd->Left(), 697);
  EXPECT_EQ(f.PicCalEnd->Width(), 81);
  EXPECT_EQ(PixelOf(*f.PicMoonphase, 392, 10), black);  // the frame's right side
}

TEST_F(View2Fixture, EachOpeningShowsTheNextTexture) {
  app().prefs.FixedTextureOn = 0;
  app().background.BackgroundTexture = 4;
  open();
  EXPECT_EQ(app().background.BackgroundTexture, 5);
  EXPECT_EQ(app().background.TextureName, "Texture-005");
  open();
  EXPECT_EQ(app().background.BackgroundTexture, 1);
  app().prefs.FixedTextureOn = 1;
  app().prefs.SavedTexture = "Texture-003";
  open();
  EXPECT_EQ(app().background.BackgroundTexture, 3);
}

TEST_F(View2Fixture, TheStartViewOpensViewTwo) {
  app().date.ShowYear(2007, jyx::Spelling::Signed);
  app().date.ShowMonth(8);
  jyx::OpenStartView(*program, 2);
  frmCalendar2* v = jyx::OpenView2Window(*program);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(program->frontWindow, v);
  EXPECT_EQ(app().view.ActiveWindow, 2);
  EXPECT_EQ(app().view.Busy, 0);
}

TEST_F(View2Fixture, PlacesAfterTheChooserAndAfterADrag) {
  struct Case {
    int restore, dragged;
    int view1Top, view1Left, view2Top, view2Left;
    int wantTop, wantLeft;  // pixels
  };
  // After the chooser the window opens at the calendar's place; a place
  // dragged earlier in the run wins over it.
  const Case cases[] = {{1, 0, 1500, 3000, 0, 0, 100, 200}, {1, 1, 1500, 3000, 600, 900, 40, 60}};
  jyx::WindowPositions& p = app().places;
  for (const Case& c : cases) {
    p.RestoreWindowPos = c.restore;
    p.View2PosSaved = c.dragged;
    p.View1Top = c.view1Top;
    p.View1Left = c.view1Left;
    p.View2Top = c.view2Top;
    p.View2Left = c.view2Left;
    frmCalendar2& v = open();
    EXPECT_EQ(v.Top(), c.wantTop);
    EXPECT_EQ(v.Left(), c.wantLeft);
    EXPECT_EQ(p.RestoreWindowPos, 0);
    EXPECT_EQ(p.View1Top, v.TopTwips());
    EXPECT_EQ(p.View1Left, v.LeftTwips());
  }
}

TEST_F(View2Fixture, ThePersonPictureWindowIsPlacedOncePerRun) {
  frmCalendar2& v = open({.namePicture = 1});
  const jyx::WindowPositions& p = app().places;
  const int centredLeft = platform::ScreenWidthTwips() / 2 - 6000;
  EXPECT_NEAR(v.LeftTwips(), centredLeft + 1600, 15);
  EXPECT_EQ(p.NamePicturePlaced, 1);
  EXPECT_EQ(p.NamePictureTop, v.TopTwips() - 400);
  EXPECT_EQ(p.NamePictureLeft, v.LeftTwips() - 3620);
  EXPECT_EQ(program->windows.standInCalls.back(), "showNamePicture 1");
  // The next opening in the run does not move view 2 again.
  frmCalendar2& again = open({.namePicture = 1});
  EXPECT_NEAR(again.LeftTwips(), centredLeft, 15);
}

TEST_F(View2Fixture, F1TogglesTheHelpBoxOfTheLastTopicWhileTipsAreOff) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  a.tips.TipsOn = 0;
  a.tips.F1TipFlags[1] = 1;  // the box has been offered before
  a.tips.F1TipShown[1] = 0;
  v.lblName_MouseMove(0, 0, 5, 5);
  EXPECT_EQ(a.tips.F1TipContext, 1);
  EXPECT_FALSE(v.PicMisc->Visible());
  int f1 = 112;
  v.Picture1->KeyUp(f1, 0);
  EXPECT_TRUE(v.PicMisc->Visible());
  v.Picture1->KeyUp(f1, 0);
  EXPECT_FALSE(v.PicMisc->Visible());
}

// With tips on, each of view 2's controls that has a tip shows its balloon
// in view 2's own tip box, once per entry into its area.
TEST_F(View2Fixture, ViewTwoControlsShowTheirTipBalloons) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  a.tips.TipsOn = 1;
  a.tips.TipChecked.fill(0);
  jyx::View2TipWindows().NoteDelay = 0;  // the note after a tick shows at once
  struct Case {
    const char* tip;
    std::function<void()> move;
  };
  const Case cases[] = {
      {"AW-PicMonthSelect", [&] { v.PicMonthSelect_MouseMove(0, 0, 20, 10); }},
      {"AW-PicYearNext", [&] { v.PicYearNext_MouseMove(0, 0, 5, 5); }},
      {"AW-PicYearBack", [&] { v.PicYearBack_MouseMove(0, 0, 5, 5); }},
      {"AW-Pic2MoonAsp", [&] { v.Pic2MoonAsp_MouseMove(0, 0, 20, 10); }},
      {"AW-Pic2PlusAsp", [&] { v.Pic2PlusAsp_MouseMove(0, 0, 20, 10); }},
      {"AW-lblMultiCategory", [&] { v.lblMultiCategory_MouseMove(4, 0, 0, 5, 5); }},
      {"AW-PlanetBox", [&] { v.PlanetBox.MouseMove(6, 0, 0, 5, 5); }},
      {"AW-PictureMulti2", [&] { v.PictureMulti2_MouseMove(2, 0, 0, 14 * 8 - 7, 5); }},
  };
  for (const Case& c : cases) {
    v.Picture1_MouseMove(0, 0, 400, 300);
    ASSERT_FALSE(v.PicToolTip->Visible()) << c.tip;
    c.move();
    EXPECT_TRUE(v.PicToolTip->Visible()) << c.tip;
    EXPECT_EQ(a.tips.TipName, c.tip);
    EXPECT_TRUE(QRect(0, 0, 800, 540).contains(v.PicToolTip->geometry())) << c.tip;
    // Ticking the balloon's check box keeps that tip away from then on.
    v.PicTipCheck->MouseDown(1, 0, 5, 5);
    v.PicTipCheck->MouseUp(1, 0, 5, 5);
    EXPECT_EQ(a.tips.TipChecked[size_t(jyx::TipNumber(c.tip))], 1) << c.tip;
    v.Picture1_MouseMove(0, 0, 400, 300);
    c.move();
    EXPECT_FALSE(v.PicToolTip->Visible()) << c.tip;
  }
  EXPECT_NE(fileBytes("TipCheckCalSmall.qzv"), "");
}

// Copies held from earlier in the run whose files cannot be read back when
// view 2 opens again (a copy's bitmap gone, the strip's damaged): the copies
// that came back close up in order with their descriptions and files, and
// the count, the strip and the preview's caption lines tell of them alone.
TEST_F(View2Fixture, CopiesThatCannotBeReadBackAreDroppedAtTheNextOpening) {
  using jyx::view2::CopyFileName;
  using jyx::view2::CopyStripY;
  struct Case {
    const char* what;
    std::vector<int> gone;
    bool stripDamaged;
    std::vector<int> kept;
  };
  const std::vector<Case> cases = {
      {"every file read back", {}, false, {1, 2, 3}},
      {"the strip damaged", {}, true, {1, 2, 3}},
      {"copy 2 gone", {2}, false, {1, 3}},
      {"copy 1 gone and the strip damaged", {1}, true, {2, 3}},
      {"every copy gone", {1, 2, 3}, false, {}},
  };
  const QColor colours[] = {{}, QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jyx::View2Layout& held = app().view2;
    held.CopyCount = 3;
    QImage strip(758, 1228, QImage::Format_RGB32);
    strip.fill(Qt::white);
    for (int n = 1; n <= 3; ++n) {
      held.CopyCaptions[n] = "Aug";
      held.CopyCaptions2[n] = "200" + std::to_string(n);
      held.CopyPictureNames[n] = "Person " + std::to_string(n);
      held.CopyGridModes[n] = n == 3 ? 1 : 0;
      QImage copy(758, 304, QImage::Format_RGB32);
      copy.fill(colours[n]);
      ASSERT_TRUE(platform::SavePicture(copy, platform::DataPath(CopyFileName(n)).string()));
      for (int y = 0; y < 304; ++y)
        for (int x = 0; x < 758; ++x) strip.setPixelColor(x, CopyStripY(n, 540) + y, colours[n]);
    }
    ASSERT_TRUE(platform::SavePicture(strip, platform::DataPath("Multical.bmp").string()));
    for (int n : c.gone) platform::DeleteFile(platform::DataPath(CopyFileName(n)));
    if (c.stripDamaged) {
      ASSERT_TRUE(platform::WriteAllBytes(platform::DataPath("Multical.bmp"), "BM damaged"));
    }

    frmCalendar2& v = open();
    const int count = static_cast<int>(c.kept.size());
    ASSERT_EQ(held.CopyCount, count);
    const QImage shownStrip = v.PicMultiCal->Picture();
    for (int k = 1; k <= count; ++k) {
      const int was = c.kept[k - 1];
      EXPECT_EQ(held.CopyPictureNames[k], "Person " + std::to_string(was)) << k;
      EXPECT_EQ(held.CopyCaptions2[k], "200" + std::to_string(was)) << k;
      EXPECT_EQ(held.CopyGridModes[k], was == 3 ? 1 : 0) << k;
      EXPECT_EQ(v.PicCopy(k).Picture().pixelColor(10, 10), colours[was]) << k;
      // Its file holds it, for the openings after this one.
      EXPECT_EQ(platform::LoadPicture(platform::DataPath(CopyFileName(k)).string()).pixelColor(10, 10), colours[was])
          << k;
      ASSERT_FALSE(shownStrip.isNull());
      EXPECT_EQ(shownStrip.pixelColor(10, CopyStripY(k, 540) + 10), colours[was]) << k;
    }
    for (int k = count + 1; k <= 3; ++k) {
      EXPECT_TRUE(v.PicCopy(k).Picture().isNull()) << k;
      EXPECT_EQ(held.CopyPictureNames[k], "") << k;
      if (!shownStrip.isNull()) {
        EXPECT_EQ(shownStrip.pixelColor(10, CopyStripY(k, 540) + 10), QColor(Qt::white)) << k;
      }
    }

    // The Copy button's preview: the strip and one caption line a copy.
    v.PicExtras->show();
    v.PicButtonCopy_MouseMove(0, 0, 20, 10);
    EXPECT_EQ(v.PicX->Visible(), count > 0);
    if (count == 0) continue;
    const QImage preview = v.PicX->Image();
    EXPECT_EQ(preview.pixelColor(40 + 100, 20 + 10), colours[c.kept[0]]);
    for (int line = 1; line <= 3; ++line) {
      int ink = 0;
      for (int y = 15 * line + 417; y < 15 * line + 428; ++y)
        for (int x = 40; x < 300; ++x) ink += preview.pixelColor(x, y) != QColor(Qt::white);
      EXPECT_EQ(ink > 20, line <= count) << "caption line " << line << ": " << ink;
    }
  }
}

// With the F1 box on, hovering Copy shows the Copy help, whichever topic
// the box held before.
TEST_F(View2Fixture, HoveringCopyShowsTheCopyHelp) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  a.tips.TipsOn = 0;
  a.tips.F1TipShown[1] = 1;
  for (bool viaBackground : {true, false}) {
    v.PictureMulti2_MouseMove(4, 0, 0, 14 * 2 - 7, 5);
    ASSERT_EQ(v.lblPicMisc1a->Caption().substr(0, 31), "Move mouse cursor over calendar");
    if (viaBackground) v.Picture1_MouseMove(0, 0, 400, 300);
    v.PicExtras->show();
    v.PicButtonCopy_MouseMove(0, 0, 20, 10);
    EXPECT_TRUE(v.PicMisc->Visible()) << viaBackground;
    EXPECT_EQ(v.lblPicMisc1a->Caption().substr(0, 25), "Click to copy calendar(s)") << viaBackground;
    EXPECT_EQ(v.PicMisc->Width(), 307) << viaBackground;
    EXPECT_EQ(a.tips.F1TipContext, 6);
    EXPECT_EQ(a.tips.HoverArea, 1);
  }
}

// The data panel marks a planet retrograde at birth on that planet's own
// row: for the person shown, exactly the rows the natal marker text marks.
TEST_F(View2Fixture, TheDataPanelMarksTheRetrogradePlanetsOnTheirRows) {
  jyx::AppState& a = app();
  // Born 1 July 2020: Mercury, Jupiter, Saturn, Neptune and Pluto were
  // retrograde; Venus, Mars and Uranus were not.
  jyx::PersonRecord& p = a.people.CurrentPerson;
  p.Year = "2020", p.Monthnumber = "7", p.Day = "1", p.Hour = "12", p.Min = "00", p.AmPm = "PM", p.DST = "0";
  p.Country = "United States", p.Lat = "45N30", p.Long = "75W00", p.TZ = "5";
  frmCalendar2& v = open({.astro = 1});
  const QImage panel = v.PicAvData->Picture();
  ASSERT_FALSE(panel.isNull());
  auto darkAtMark = [&](int r) {
    int dark = 0;
    for (int y = 17 * r - 14; y <= 17 * r - 3; ++y)
      for (int x = 131; x <= 138; ++x) {
        const QRgb c = panel.pixel(x, y);
        if (qRed(c) < 160 && qGreen(c) < 160 && qBlue(c) < 160) ++dark;
      }
    return dark;
  };
  const std::set<int> retrograde{3, 6, 7, 9, 10};
  for (int r = 1; r <= 10; ++r) {
    if (retrograde.count(r))
      EXPECT_GT(darkAtMark(r), 6) << "row " << r;
    else
      EXPECT_EQ(darkAtMark(r), 0) << "row " << r;
  }
}
