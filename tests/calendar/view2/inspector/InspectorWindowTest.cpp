// The cell inspector on view 2, offscreen, in a temporary program folder
// with the built packs: pointer moves over the grids, the panel boxes and
// the day rows draw what the engine's tables hold; keys move the pointer to
// their target and the detail is drawn by the key, not by the move that
// follows (a key comes with the pointer resting where the user brought it);
// presses toggle Active.
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <functional>
#include <cmath>
#include <QImage>
#include <QPoint>

#include "../View2Fixture.h"
#include "calendar/view2/inspector/InspectorRules.h"
#include "platform/ui/Waits.h"

using namespace view2test;
using jyx::frmCalendar2;
namespace v2 = jyx::view2;

namespace {

// The first cell (category, day) of the month with at least `n` aspects.
bool findDailyCell(const jyx::AppState& a, int n, int& c, int& d) {
  for (c = 1; c <= 10; ++c)
    for (d = 1; d <= a.date.DaysInMonth; ++d)
      if (int(a.engine.DailyAspects(c, d, 1, 6)) >= n) return true;
  return false;
}

QPoint clientPoint(frmCalendar2& w) { return w.mapFromGlobal(QCursor::pos()); }

// The colour an aspect row's swatch must show for the cell's first aspect.
jyx::ColorValue swatchOf(const jyx::AppState& a, v2::CellDataSet set, const v2::CellContent& cell, int s) {
  const auto& r = cell.rows[size_t(s)];
  return a.colors.AspectColors[size_t(v2::RowColourIndex(r.kind, v2::IsRuleException(set, r.kind, r.planet, r.natal)))];
}

}  // namespace

TEST_F(View2Fixture, GridMoveDrawsTheEngineCellAndItsRating) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  int c = 0, d = 0;
  ASSERT_TRUE(findDailyCell(a, 1, c, d));
  // An open year-range picker closes, its held step with it.
  v.PicYearRange2->show();
  a.view2Buttons.YearArrowDown2 = 1;
  v.PictureMulti2_MouseMove(c, 0, 0, float(14 * d - 7), 5);
  EXPECT_TRUE(v.PicYearRange2->isHidden());
  EXPECT_EQ(a.view2Buttons.YearArrowDown2, 0);
  const v2::CellContent cell = v2::CellContentOf(a.engine, v2::CellDataSet::Daily, c, d);
  EXPECT_EQ(v.CalMonth2->Caption(), "August " + std::to_string(d) + ",  2007");
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, d);
  EXPECT_EQ(a.date.SelectedCategory, c);
  EXPECT_TRUE(v.PicDayAspectView->Visible());
  EXPECT_EQ(PixelOf(*v.PicDayAspectView, 5, 14), swatchOf(a, v2::CellDataSet::Daily, cell, 1));
  const v2::RatingBoxLook look = v2::RatingBoxFor(v2::CellDataSet::Daily, cell.rating, cell.favourable, cell.challenging);
  EXPECT_EQ(v.lblDayColorMeaning1->Caption(), look.line1);
  EXPECT_EQ(v.lblDayColorMeaning2->Caption(), look.line2);
  EXPECT_EQ(v.PicAVBak1->Height(), v2::BackingHeight1(cell.count));
  // A pointer past the last day draws nothing new.
  v.PictureMulti2_MouseMove(c, 0, 0, float(14 * a.date.DaysInMonth), 5);
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, d);
}

TEST_F(View2Fixture, ArrowKeysMovePointerAndDrawTheDetailWithinTheKey) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  pointTo(&v.PictureMulti2(3), float(14 * 5 - 7), 5);
  int key = v2::kKeyRight;
  v.PictureMulti2_KeyDown(3, key, 0);
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, 6);
  EXPECT_EQ(a.view2Cursor.CursorDay, 6);
  EXPECT_EQ(a.view2Cursor.View2DetailShown, 1);
  EXPECT_EQ(v.CalMonth2->Caption(), "August 6,  2007");
  EXPECT_EQ(clientPoint(v), QPoint(300 + 14 * 6, 122 + 20 * 3));
  // The move that follows lands on row 3 and leaves the key's drawing.
  platform::DoEvents();
  EXPECT_EQ(v.CalMonth2->Caption(), "August 6,  2007");
  key = v2::kKeyDown;
  v.PictureMulti2_KeyDown(3, key, 0);
  EXPECT_EQ(a.date.SelectedCategory, 4);
  EXPECT_EQ(clientPoint(v), QPoint(300 + 14 * 6, 122 + 20 * 4));
  // The last day stops the cursor; a day left from a longer month is clamped.
  platform::DoEvents();  // the Down key's move first
  a.view2Cursor.CursorDayPrev = 40;
  key = v2::kKeyRight;
  v.PictureMulti2_KeyDown(4, key, 0);
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, a.date.DaysInMonth);
  EXPECT_EQ(v.CalMonth2->Caption(), "August 31,  2007");
}

TEST_F(View2Fixture, UpFromRowOneHandsTheCursorToTheMoonRow) {
  for (int astro : {0, 1}) {
    frmCalendar2& v = open({.astro = astro});
    jyx::AppState& a = app();
    pointTo(&v.PictureMulti2(1), float(14 * 9 - 7), 5);
    int key = v2::kKeyUp;
    v.PictureMulti2_KeyDown(1, key, 0);
    EXPECT_EQ(a.wheel.WheelShowsMoonDay, 1) << astro;
    EXPECT_EQ(a.view2Cursor.AstroDayShown, 0) << astro;
    EXPECT_EQ(a.view2Cursor.CursorDay, 9) << astro;
    EXPECT_EQ(clientPoint(v), QPoint(300 + 14 * 9, astro ? 122 : 142)) << astro;
    jyx::CloseView2(*program);
    platform::DoEvents();
  }
}

TEST_F(View2Fixture, KeysReturnWhileBusyAndDoNothingOutsideTheGrid) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  pointTo(&v.PictureMulti2(2), float(14 * 4 - 7), 5);
  a.view.Busy = 1;
  int key = v2::kKeyRight;
  v.PictureMulti2_KeyDown(2, key, 0);
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, 4);
  a.view.Busy = 0;
  a.view2Cursor.AstroDayShown = 0;
  v.PictureMulti2_KeyDown(2, key, 0);
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, 4);
}

TEST_F(View2Fixture, LongTermGridMovesKeysAndTheProgressionHandOver) {
  frmCalendar2& v = open({.longTerm = 1});
  jyx::AppState& a = app();
  pointTo(&v.PictureMulti2(2), float(19 * 4 - 9), 5);
  EXPECT_EQ(v.CalMonth2->Caption(), "2007 April");
  EXPECT_EQ(a.view2Cursor.CursorMonth, 4);
  const v2::CellContent cell = v2::CellContentOf(a.engine, v2::CellDataSet::LTTGrid, 2, 4);
  const v2::RatingBoxLook look = v2::RatingBoxFor(v2::CellDataSet::LTTGrid, cell.rating, cell.favourable, cell.challenging);
  EXPECT_EQ(v.lblDayColorMeaning1->Caption(), look.line1);
  a.view2Cursor.CursorColumn = 12;
  int key = v2::kKeyRight;
  v.PictureMulti2_KeyDown(2, key, 0);
  EXPECT_EQ(a.view2Cursor.CellDetailLTP, 1);
  EXPECT_EQ(a.view2Cursor.CursorColumn, 1);
  EXPECT_EQ(clientPoint(v), QPoint(551, 122 + 40));
  platform::DoEvents();
  key = v2::kKeyRight;
  v.PictureMulti3_KeyDown(2, key, 0);
  EXPECT_EQ(a.view2Cursor.CursorMonth, 2);
  EXPECT_EQ(v.CalMonth2->Caption(), "2007");
  EXPECT_EQ(clientPoint(v), QPoint(533 + 19 * 2, 122 + 40));
  platform::DoEvents();
  a.view2Cursor.CursorColumn = 1;
  key = v2::kKeyLeft;
  v.PictureMulti3_KeyDown(2, key, 0);
  EXPECT_EQ(a.view2Cursor.CellDetailLTP, 0);
  EXPECT_EQ(a.view2Cursor.CursorColumn, 12);
  EXPECT_EQ(clientPoint(v), QPoint(525, 122 + 40));
}

TEST_F(View2Fixture, DayRowsDrawTheDataPanelFromTheDayTables) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  pointTo(v.PicDayLetter, float(14 * 3 - 7), 5);
  EXPECT_EQ(a.wheel.WheelShowsDay, 1);
  EXPECT_EQ(a.date.SelectedDay, 3);
  EXPECT_TRUE(v.PicAvData->Visible());
  for (int r = 1; r <= 10; ++r) {
    const int rating = a.engine.DayRatings(r, 3);
    if (rating == 4) continue;  // halves depend on the scores
    EXPECT_EQ(PixelOf(*v.PicAvData, 556, 17 * r - 8), a.colors.RatingColors[size_t(rating)]) << r;
  }
  // Keys step the day; the long-term view leaves the day rows alone.
  int key = v2::kKeyRight;
  v.PicDayLetter_KeyDown(key, 0);
  EXPECT_EQ(a.view2Cursor.CursorDay, 4);
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, 4);
  EXPECT_EQ(clientPoint(v), QPoint(300 + 14 * 4, 102));
  key = v2::kKeyDown;
  v.PicDayLetter_KeyDown(key, 0);
  EXPECT_EQ(a.wheel.WheelShowsMoonDay, 1);
  EXPECT_EQ(clientPoint(v), QPoint(300 + 14 * 4, 122));
  platform::DoEvents();
  key = v2::kKeyDown;
  v.PicMoonphase_KeyDown(key, 0);
  EXPECT_EQ(a.view2Cursor.AstroDayShown, 1);
  EXPECT_EQ(a.date.SelectedCategory, 1);
  EXPECT_EQ(clientPoint(v), QPoint(300 + 14 * 4, 142));
}

TEST_F(View2Fixture, RightClicksOnTheDayRowsToggleActive) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  const int before = a.prefs.ActivePlanetsOnly;
  v.PicDayLetter_MouseDown(2, 0, 5, 5);
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, 1 - before);
  EXPECT_EQ(a.wheel.WheelShowsDay, 0);
  v.PicMoonphase_MouseDown(2, 0, 5, 5);
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, before);
  v.PicDayLetter_MouseDown(1, 0, 5, 5);  // the left button does nothing
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, before);
  a.prefs.AstroViewOn = 0;
  v.PicDayLetter_MouseDown(2, 0, 5, 5);
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, before);
}

TEST_F(View2Fixture, LongTermHeadingTipsFollowThePointer) {
  frmCalendar2& v = open();
  v.PicLThead_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(v.PicLThead->toolTip().toStdString(), "  Long Term Influences in August  2007  ");
  v.PicLThead_MouseMove(0, 0, 20, 50);
  EXPECT_EQ(v.PicLThead->toolTip().toStdString(), "  Progressions  ");
  v.PicLThead_MouseMove(0, 0, 40, 50);  // outside every zone: kept
  EXPECT_EQ(v.PicLThead->toolTip().toStdString(), "  Progressions  ");
}

TEST_F(View2Fixture, PressTogglesReachPrefAndChartWheelOnExit) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  const int active = a.prefs.ActivePlanetsOnly;
  // A left press on a long-term progression box turns the Astro View on and
  // rebuilds the wheel's base; a right press on the weekday letters then
  // toggles Active.
  v.PicLTPmonth_MouseDown(3, 1, 0, 5, 5);
  ASSERT_EQ(a.prefs.AstroViewOn, 1);
  v.PicDayLetter_MouseDown(2, 0, 5, 5);
  ASSERT_EQ(a.prefs.ActivePlanetsOnly, 1 - active);
  EXPECT_EXIT(
      {
        v.lblCmdQuit_MouseDown(1, 0, 20, 10);
        v.lblCmdQuit_MouseUp(1, 0, 20, 10);
      },
      ::testing::ExitedWithCode(0), "");
  const std::string pref = fileBytes("Pref.qzv");
  std::vector<std::string> lines;
  for (size_t start = 0; start < pref.size();) {
    const size_t end = pref.find("\r\n", start);
    lines.push_back(pref.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(lines[11], " 1 ");                                  // AstroViewOn
  EXPECT_EQ(lines[15], " " + std::to_string(1 - active) + " ");  // ActivePlanetsOnly
  EXPECT_EQ(fileBytes("ChartWheel.qzv"), " 1 \r\n");
}

TEST_F(View2Fixture, DayRowEntryKeepsTheDiscButNoCellOverlayInTheWheelPicture) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  a.prefs.AspectStyle = 1;
  a.prefs.ActivePlanetsOnly = 0;
  v.RebuildWheelBase();
  const QImage before = v.PicWheelAV1->Picture().convertToFormat(QImage::Format_RGB32);
  int c = 0, d = 0;
  ASSERT_TRUE(findDailyCell(a, 1, c, d));
  v.PictureMulti2_MouseMove(c, 0, 0, float(14 * d - 7), 5);  // the cell's overlay on the wheel
  ASSERT_NE(v.PicWheelAV1->Image().convertToFormat(QImage::Format_RGB32), before);
  v.PicDayLetter_MouseMove(0, 0, float(14 * a.date.DaysInMonth), 5);  // enters, on no day
  EXPECT_EQ(v.CalMonth2->Caption(), "August  2007");
  const QImage after = v.PicWheelAV1->Picture().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(after.size(), before.size());
  int changedOutsideDisc = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const int dx = x - a.wheel.WheelCenterX, dy = y - a.wheel.WheelCenterY;
      if (dx * dx + dy * dy <= 37 * 37) continue;
      changedOutsideDisc += after.pixel(x, y) != before.pixel(x, y);
    }
  EXPECT_EQ(changedOutsideDisc, 0);
  EXPECT_EQ(after.pixel(a.wheel.WheelCenterX, a.wheel.WheelCenterY), qRgb(245, 245, 245));
}

namespace {
// The panel's state as the long-term boxes' switch leaves it.
struct PanelState {
  bool wheel, strip, categoryHead, multiBak;
  int symbolLeft;
  jyx::ColorValue lamp;
};
PanelState panelOf(frmCalendar2& v) {
  return {!v.PicWheelAV1->isHidden(), !v.PicVerticalPlanets->isHidden(), !v.lblMultiCategoryHead->isHidden(),
          !v.PicMultiBak->isHidden(), v.SymbolBak->Left(), PixelOf(*v.PicButtonWheel, 5, 13)};
}
}  // namespace

TEST_F(View2Fixture, ProgressionBoxPressAndReleaseSwitchTheAstroPanelOnce) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  const int G = a.view2.View2GridLeft;
  auto expectPanel = [&](bool on, const char* when) {
    SCOPED_TRACE(when);
    const PanelState p = panelOf(v);
    EXPECT_EQ(p.wheel, on);
    EXPECT_EQ(p.strip, on);
    EXPECT_EQ(p.categoryHead, !on);
    EXPECT_EQ(p.multiBak, !on);
    EXPECT_EQ(p.symbolLeft, on ? G + 265 : G);
    EXPECT_EQ(p.lamp, on ? platform::RGB(50, 230, 190) : platform::RGB(225, 225, 225));
  };
  v.PicLTPmonth_MouseDown(4, 1, 0, 5, 5);
  EXPECT_EQ(a.prefs.AstroViewOn, 1);
  EXPECT_EQ(a.view2Buttons.ButtonIndex, 4);
  expectPanel(true, "press turns the view on");
  v.PicLTPmonth_MouseUp(4, 1, 0, 5, 5);
  EXPECT_EQ(a.prefs.AstroViewOn, 1);
  expectPanel(true, "release repeats it");
  // The view switched on names itself and offers Wheel in Copy's place.
  EXPECT_EQ(v.lblSpecific->Caption(), "Basic Items Astro View");
  EXPECT_EQ(v.lblCmdAstro->Caption(), "Basic");
  EXPECT_FALSE(v.PicButtonWheel->isHidden());
  EXPECT_TRUE(v.PicButtonCopy->isHidden());
  click([&](int b, int s, float x, float y) { v.PicLTPmonth_MouseDown(4, b, s, x, y); },
        [&](int b, int s, float x, float y) { v.PicLTPmonth_MouseUp(4, b, s, x, y); });
  EXPECT_EQ(a.prefs.AstroViewOn, 0);
  expectPanel(false, "second click turns it off");

  // A transit box's press and a progression row's release switch the panel
  // for the value as it stands, without toggling it.
  a.prefs.AstroViewOn = 1;
  v.PicLTTmonth_MouseDown(2, 1, 0, 5, 5);
  EXPECT_EQ(a.prefs.AstroViewOn, 1);
  expectPanel(true, "transit box press");
  a.prefs.AstroViewOn = 0;
  v.PictureMulti3_MouseUp(2, 1, 0, 5, 5);
  expectPanel(false, "progression row release");
  v.PictureMulti3_MouseUp(2, 2, 0, 5, 5);  // a right release does nothing
  a.prefs.AstroViewOn = 1;
  v.PicLTPmonth_MouseUp(2, 2, 0, 5, 5);
  expectPanel(false, "right release");

  // While Busy the press is refused, the release still switches.
  a.view.Busy = 1;
  v.PicLTPmonth_MouseDown(2, 1, 0, 5, 5);
  EXPECT_EQ(a.prefs.AstroViewOn, 1);
  expectPanel(false, "busy press");
  v.PicLTPmonth_MouseUp(2, 1, 0, 5, 5);
  expectPanel(true, "busy release");
  a.view.Busy = 0;

  // A hand-edited value other than 0 or 1 changes neither lamp nor panel.
  a.prefs.AstroViewOn = 2;
  v.PicLTPmonth_MouseUp(2, 1, 0, 5, 5);
  expectPanel(true, "value 2");
}

TEST_F(View2Fixture, RightPressesToggleActiveOnGridsAndBoxesWithTheWheelRebuilt) {
  frmCalendar2& v = open();
  jyx::AppState& a = app();
  a.prefs.AspectStyle = 1;  // no inner disc: the two ways of building the wheel agree pixel for pixel
  a.prefs.ActivePlanetsOnly = 0;
  auto picture = [&] { return v.PicWheelAV1->Picture().convertToFormat(QImage::Format_RGB32); };
  auto lamp = [&] { return PixelOf(*v.PicActive, 5, 14); };
  v.RebuildWheelBase();
  const QImage withRing = picture();
  v.RebuildWheelBase(true);
  const QImage ringUnderZodiac = picture();

  // The month grid's right press waits for the Astro View; it still ends the
  // progression rows' keyboard control.
  a.view2Cursor.CellDetailLTP = 1;
  v.PictureMulti2_MouseDown(3, 2, 0, 5, 5);
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, 0);
  EXPECT_EQ(a.view2Cursor.CellDetailLTP, 0);

  // The other rows and boxes toggle with the view off, the wheel built for
  // when it is next shown.
  struct Case {
    const char* name;
    std::function<void()> press;
    int active;
    const QImage* wheel;  // the resting picture expected, or none
  };
  const Case cases[] = {
      {"transit box", [&] { v.PicLTTmonth_MouseDown(1, 2, 0, 5, 5); }, 1, nullptr},
      {"progression box", [&] { v.PicLTPmonth_MouseDown(1, 2, 0, 5, 5); }, 0, &withRing},
      {"progression row", [&] { v.PictureMulti3_MouseDown(1, 2, 0, 5, 5); }, 1, nullptr},
      {"progression row back", [&] { v.PictureMulti3_MouseDown(1, 2, 0, 5, 5); }, 0, &ringUnderZodiac},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    EXPECT_EQ(a.prefs.AstroViewOn, 0);
    EXPECT_EQ(a.prefs.ActivePlanetsOnly, c.active);
    EXPECT_EQ(lamp(), c.active == 1 ? platform::RGB(50, 230, 190) : platform::RGB(225, 225, 225));
    if (c.wheel) EXPECT_EQ(picture(), *c.wheel);
    else EXPECT_NE(picture(), withRing);
  }
  EXPECT_EQ(v.PicActive->Left(), 0);
  EXPECT_EQ(v.PicActive->Top(), 81);

  // The Astro View on: the month grid toggles too; Busy refuses every press.
  a.prefs.AstroViewOn = 1;
  v.PictureMulti2_MouseDown(3, 2, 0, 5, 5);
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, 1);
  a.view.Busy = 1;
  a.view2Cursor.CellDetailLTP = 1;
  v.PictureMulti2_MouseDown(3, 2, 0, 5, 5);
  v.PictureMulti3_MouseDown(3, 2, 0, 5, 5);
  v.PicLTTmonth_MouseDown(3, 2, 0, 5, 5);
  v.PicLTPmonth_MouseDown(3, 2, 0, 5, 5);
  EXPECT_EQ(a.prefs.ActivePlanetsOnly, 1);
  EXPECT_EQ(a.view2Cursor.CellDetailLTP, 1);
  a.view.Busy = 0;
}

TEST_F(View2Fixture, MoonRowWithTheAstroViewOffTidiesAndCaptionsOnly) {
  for (int longTerm : {0, 1}) {
    SCOPED_TRACE(longTerm);
    frmCalendar2& v = open({.longTerm = longTerm});
    jyx::AppState& a = app();
    a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.view2Cursor.AstroDayShown = 1;
    a.view2Cursor.LastDetailRow = 4;
    a.input.LastKey = 39;
    a.date.SelectedDay = 9;
    v.PicMisc->show();
    v.PicAvData->hide();
    const std::string before = v.CalMonth2->Caption();
    v.PicMoonphase_MouseMove(0, 0, float(14 * 3 - 7), 5);
    EXPECT_EQ(a.wheel.WheelShowsMoonDay, 1);
    EXPECT_EQ(a.wheel.WheelShowsDay + a.wheel.WheelShowsDayAspects + a.view2Cursor.AstroDayShown, 0);
    EXPECT_EQ(a.view2Cursor.LastDetailRow, 0);
    EXPECT_EQ(a.input.LastKey, 0);
    EXPECT_TRUE(v.PicMisc->isHidden());
    EXPECT_EQ(v.CalMonth2->Caption(), longTerm ? "2007" : "2007 August");
    // No day is shown: the day, the data panel and the caption stay.
    v.CalMonth2->SetCaption(before);
    a.view2Cursor.LastDetailRow = 4;
    v.PicMoonphase_MouseMove(0, 0, float(14 * 5 - 7), 5);
    EXPECT_EQ(v.CalMonth2->Caption(), before);
    EXPECT_EQ(a.date.SelectedDay, 9);
    EXPECT_TRUE(v.PicAvData->isHidden());
    EXPECT_EQ(a.view2Cursor.LastDetailRow, 0);  // cleared on every move
  }
}

TEST_F(View2Fixture, DayRowKeysShowTheScoreScaleThePointerLeavesIt) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  v.PicMixedRate->hide();
  v.PicDayColorMeaning->hide();
  pointTo(v.PicDayLetter, float(14 * 6 - 7), 5);
  EXPECT_FALSE(v.PicAvData->isHidden());
  EXPECT_TRUE(v.PicMixedRate->isHidden());
  EXPECT_TRUE(v.PicDayColorMeaning->isHidden());
  int key = 'A';  // any key redraws the day
  v.PicDayLetter_KeyDown(key, 0);
  EXPECT_EQ(a.date.SelectedDay, 6);
  EXPECT_FALSE(v.PicMixedRate->isHidden());
  EXPECT_FALSE(v.PicDayColorMeaning->isHidden());
}

TEST_F(View2Fixture, PanelBoxesShowTheLongTermCategoryInformation) {
  frmCalendar2& v = open();  // Astro View off
  jyx::AppState& a = app();
  v.PicGlyphHide1->hide();
  v.SymbolPic3->hide();
  v.PicLTTmonth_MouseMove(6, 0, 0, 5, 5);
  EXPECT_EQ(a.view2Buttons.ButtonIndex, 6);
  // The planet symbol beside the name box whatever the view, the cover
  // left alone, the name box framed in grey on the category's colour.
  EXPECT_FALSE(v.SymbolPic3->isHidden());
  EXPECT_TRUE(v.PicGlyphHide1->isHidden());
  EXPECT_EQ(PixelOf(*v.PlanetBox2, 0, 10), platform::RGB(80, 80, 80));
  EXPECT_EQ(PixelOf(*v.PlanetBox2, 84, 10), platform::RGB(80, 80, 80));
  EXPECT_EQ(PixelOf(*v.PlanetBox2, 80, 17), jyx::ColorValue(a.colors.CategoryColors[6]));
  v.PicLTPmonth_MouseMove(7, 0, 0, 5, 5);
  EXPECT_EQ(a.view2Buttons.ButtonIndex, 7);
  EXPECT_EQ(PixelOf(*v.PlanetBox2, 0, 10), platform::RGB(80, 80, 80));
  // The grid's own category information keeps the black frame and shows
  // the cover with the Astro View off.
  v.PictureMulti2_MouseMove(2, 0, 0, 20, 5);
  EXPECT_EQ(PixelOf(*v.PlanetBox2, 0, 10), platform::RGB(0, 0, 0));
  EXPECT_FALSE(v.PicGlyphHide1->isHidden());
}

TEST_F(View2Fixture, HandlersDrawTheHoveredRowWhateverCategoryAnotherLeft) {
  frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  // A day-row pass leaves the category as the grid had it.
  v.PictureMulti2_MouseMove(3, 0, 0, float(14 * 5 - 7), 5);
  ASSERT_EQ(a.date.SelectedCategory, 3);
  v.PicDayLetter_MouseMove(0, 0, float(14 * 5 - 7), 5);
  EXPECT_EQ(a.date.SelectedCategory, 3);
  // 11 left behind by a category loop, over the same row: the hovered row's
  // cell is drawn, not category 10's.
  struct Case {
    const char* handler;
    v2::CellDataSet set;
    int row, column;
  };
  for (const Case& c : {Case{"grid", v2::CellDataSet::Daily, 7, 12}, Case{"transit box", v2::CellDataSet::LTTBox, 6, 8},
                        Case{"progression box", v2::CellDataSet::LTPBox, 4, 8}}) {
    SCOPED_TRACE(c.handler);
    auto move = [&] {
      if (c.set == v2::CellDataSet::Daily) v.PictureMulti2_MouseMove(c.row, 0, 0, float(14 * c.column - 7), 5);
      if (c.set == v2::CellDataSet::LTTBox) v.PicLTTmonth_MouseMove(c.row, 0, 0, 5, 5);
      if (c.set == v2::CellDataSet::LTPBox) v.PicLTPmonth_MouseMove(c.row, 0, 0, 5, 5);
    };
    move();
    a.date.SelectedCategory = 11;
    v.lblDayColorMeaning1->SetCaption("stale");
    move();
    EXPECT_EQ(a.date.SelectedCategory, c.row);
    const v2::CellContent cell = v2::CellContentOf(a.engine, c.set, c.row, c.column);
    EXPECT_EQ(v.lblDayColorMeaning1->Caption(),
              v2::RatingBoxFor(c.set, cell.rating, cell.favourable, cell.challenging).line1);
  }
}

TEST_F(View2Fixture, DayRowKeysDoNothingInTheLongTermView) {
  frmCalendar2& v = open({.astro = 1, .longTerm = 1});
  jyx::AppState& a = app();
  pointTo(v.PicDayLetter, float(14 * 3 - 7), 5);  // arrives: the row's flag is set
  ASSERT_EQ(a.wheel.WheelShowsDay, 1);
  a.view2Cursor.CursorDay = 3;
  platform::DoEvents();
  const QPoint pointer = clientPoint(v);
  const std::string caption = v.CalMonth2->Caption();
  for (int key : {v2::kKeyRight, v2::kKeyLeft, v2::kKeyDown, v2::kKeyUp}) {
    int k = key;
    v.PicDayLetter_KeyDown(k, 0);
    EXPECT_EQ(a.view2Cursor.CursorDay, 3) << key;
    EXPECT_EQ(a.wheel.WheelShowsDay, 1) << key;
    EXPECT_EQ(a.view2Cursor.View2KeyNavigation, 0) << key;
    EXPECT_EQ(clientPoint(v), pointer) << key;
    EXPECT_EQ(v.CalMonth2->Caption(), caption) << key;
  }
}

TEST_F(View2Fixture, AstroViewPressShowsTheWheelOfTheCurrentPerson) {
  frmCalendar2& v = open();  // Astro View off
  jyx::AppState& a = app();
  a.prefs.ActivePlanetsOnly = 0;
  const QImage old = v.PicWheelAV1->Picture().convertToFormat(QImage::Format_RGB32);
  // Another person while the view is off: the natal planets move.
  for (int p = 1; p <= 10; ++p) a.engine.NatalPositions[size_t(p)] = std::fmod(a.engine.NatalPositions[size_t(p)] + 97.f, 360.f);
  v.PicLTPmonth_MouseDown(4, 1, 0, 5, 5);
  ASSERT_EQ(a.prefs.AstroViewOn, 1);
  const QImage shown = v.PicWheelAV1->Picture().convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(shown, old);
  v.RebuildWheelBase();
  EXPECT_EQ(shown, v.PicWheelAV1->Picture().convertToFormat(QImage::Format_RGB32));
}

// The grids and the long-term boxes share one balloon: it appears in view
// 2's own tip box over the calendar when the pointer comes in from another
// tip area, in both grid modes, and stays hidden once ticked off.
TEST_F(View2Fixture, GridsAndPanelBoxesShowTheirTipBalloon) {
  struct Case {
    const char* what;
    int longTerm;
    std::function<void(frmCalendar2&)> move;
  };
  const Case cases[] = {
      {"day cell", 0, [](frmCalendar2& v) { v.PictureMulti2_MouseMove(4, 0, 0, 14 * 3 - 7, 5); }},
      {"transit box", 0, [](frmCalendar2& v) { v.PicLTTmonth_MouseMove(2, 0, 0, 5, 5); }},
      {"progression box", 0, [](frmCalendar2& v) { v.PicLTPmonth_MouseMove(2, 0, 0, 5, 5); }},
      {"transit month", 1, [](frmCalendar2& v) { v.PictureMulti2_MouseMove(4, 0, 0, 19 * 3 - 9, 5); }},
      {"progression month", 1, [](frmCalendar2& v) { v.PictureMulti3_MouseMove(4, 0, 0, 19 * 3 - 9, 5); }},
  };
  for (const Case& c : cases) {
    frmCalendar2& v = open({.longTerm = c.longTerm});
    jyx::AppState& a = app();
    a.tips.TipsOn = 1;
    a.tips.TipChecked.fill(0);
    v.Picture1_MouseMove(0, 0, 400, 300);  // from the background: another area
    ASSERT_FALSE(v.PicToolTip->Visible()) << c.what;
    c.move(v);
    EXPECT_TRUE(v.PicToolTip->Visible()) << c.what;
    EXPECT_EQ(a.tips.TipName, "AW-PictureMulti2") << c.what;
    EXPECT_EQ(v.PicToolTip->parentWidget(), v.Picture1) << c.what;
    const QRect inside(0, 0, v.Picture1->Width(), v.Picture1->Height());
    EXPECT_TRUE(inside.contains(v.PicToolTip->geometry())) << c.what;
    // The balloon carries its own frame and text, not a bare box: the
    // frame's grey ring and more than the back colour inside.
    EXPECT_NE(PixelOf(*v.PicToolTip, v.PicToolTip->Width() / 2, 2), PixelOf(*v.PicToolTip, 40, 20)) << c.what;
    // Ticked off, the balloon stays away.
    v.Picture1_MouseMove(0, 0, 400, 300);
    a.tips.TipChecked[47] = 1;
    c.move(v);
    EXPECT_FALSE(v.PicToolTip->Visible()) << c.what;
  }
}

// With the F1 box on, the box stands beside the recent-names popup over
// the right part of the grid: every day of a 31-day month is still the
// grid's under the pointer, and hovering it shows that day's cell.
TEST_F(View2Fixture, TheF1BoxNeverTakesThePointerFromTheGrid) {
  frmCalendar2& v = open({.year = 2007, .month = 8});
  jyx::AppState& a = app();
  ASSERT_EQ(a.date.DaysInMonth, 31);
  a.tips.TipsOn = 0;
  a.tips.F1TipShown[1] = 1;
  v.PictureMulti2_MouseMove(5, 0, 0, 7, 10);
  ASSERT_TRUE(v.PicMisc->Visible());
  const QRect box = v.PicMisc->geometry();
  int covered = 0;
  for (int row : {1, 5, 10})
    for (int d = 1; d <= 31; ++d) {
      const QPoint p = at(&v.PictureMulti2(row), 14 * d - 7, 10);
      if (box.contains(v.Picture1->mapFrom(&v, p))) ++covered;
      EXPECT_EQ(v.childAt(p), &v.PictureMulti2(row)) << "row " << row << " day " << d;
    }
  EXPECT_GT(covered, 3 * 10);  // the box does lie over the later days
  // The pointer over the covered last day draws that day's cell, and the box
  // stays shown with the grid's help.
  const QPoint last = at(&v.PictureMulti2(5), 14 * 31 - 7, 10);
  QMouseEvent move(QEvent::MouseMove, QPointF(v.PictureMulti2(5).mapFrom(&v, last)), QPointF(v.mapToGlobal(last)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(v.childAt(last), &move);
  EXPECT_EQ(v.CalMonth2->Caption(), "August 31,  2007");
  EXPECT_EQ(a.view2Cursor.CursorDayPrev, 31);
  EXPECT_TRUE(v.PicMisc->Visible());
  EXPECT_EQ(v.lblPicMisc1a->Caption().substr(0, 31), "Move mouse cursor over calendar");
}

// The category panel (name box, glyph, keywords) comes back on the same
// grid row after the pointer visited any of the day rows.
TEST_F(View2Fixture, TheCategoryPanelReturnsAfterTheDayRows) {
  enum Row { Letter, Number, Moon };
  for (int astro : {0, 1})
    for (Row row : {Letter, Number, Moon}) {
      frmCalendar2& v = open({.astro = astro});
      jyx::AppState& a = app();
      const std::string what = std::string(row == Letter ? "letter" : row == Number ? "number" : "moon") +
                               " row, astro " + std::to_string(astro);
      v.PictureMulti2_MouseMove(3, 0, 0, 14 * 5 - 7, 5);
      ASSERT_TRUE(v.PlanetBox2->Visible()) << what;
      if (row == Letter) v.PicDayLetter_MouseMove(0, 0, 14 * 5 - 7, 5);
      if (row == Number) v.PicDayNumber_MouseMove(0, 0, 14 * 5 - 7, 5);
      if (row == Moon) v.PicMoonphase_MouseMove(0, 0, 14 * 5 - 7, 5);
      EXPECT_FALSE(v.PlanetBox2->Visible()) << what;
      EXPECT_FALSE(v.PicText->Visible()) << what;
      v.PictureMulti2_MouseMove(3, 0, 0, 14 * 6 - 7, 5);
      EXPECT_TRUE(v.PlanetBox2->Visible()) << what;
      EXPECT_TRUE(v.PicText->Visible()) << what;
      EXPECT_EQ(v.PicGlyphHide1->Visible(), astro == 0) << what;
      EXPECT_EQ(v.SymbolPic3->Visible(), astro == 1) << what;
      EXPECT_EQ(v.lblPicText1->Caption(), [&] {
        std::string line;
        for (int i = 1; i <= 5; ++i) line += a.words.CategoryKeywords[3][i] + " ";
        return line;
      }()) << what;
      // The name box shows the category's colour, not a blank box.
      EXPECT_EQ(PixelOf(*v.PlanetBox2, 5, 10), a.colors.CategoryColors[3]) << what;
    }
}
