// The Astro View data panel's day rows: one line a category with the day's
// aspect blocks, its rating and its two score gauges, and the day's wheel.
#include <algorithm>

#include "calendar/view2/View2Draw.h"
#include "calendar/view2/inspector/CellDetail.h"

namespace jyx::view2 {

using platform::Color;
using platform::PictureBox;
using platform::RGB;

namespace {


// One aspect block of row r at x0.
void drawAspectBlock(AppState& app, AvDayBoxes& boxes, int r, int x0, const CellContent::Row& a) {
  PictureBox& P = *boxes.PicAvData;
  const ColorTables& colors = app.colors;
  const int top = 17 * r - 17, bottom = 17 * r;
  const int kind = std::clamp(a.kind, 0, 5);
  const bool rule = IsRuleException(CellDataSet::Daily, a.kind, a.planet, r);
  // The data panel draws a rule exception in the square's colour.
  const Color X = rule ? Color(colors.AspectColors[3]) : kind >= 1 ? Color(colors.AspectColors[size_t(kind)]) : kBlack;
  FillBox(P, x0, top + 1, x0 + 90, bottom - 1, X);
  P.Line(x0, top + 1, x0, bottom, kBlack);
  if (boxes.aspectGlyphs) {
    boxes.aspectGlyphs->SetMaskColor(RGB(255, 255, 255));
    if (kind >= 1 && kind <= boxes.aspectGlyphs->Count()) boxes.aspectGlyphs->Draw(P, kind, x0 + 4, top + 2);
  }
  if (a.planet >= 1 && a.planet <= 10) {
    FillBox(P, x0 + 21, top + 1, x0 + 41, bottom - 1, colors.CategoryColors[size_t(a.planet)]);
    if (boxes.planetGlyphs && a.planet <= boxes.planetGlyphs->Count())
      boxes.planetGlyphs->Draw(P, a.planet, x0 + 24, top + 2);
  }
  P.Line(x0 + 21, top + 1, x0 + 21, bottom, RGB(100, 100, 100));
  P.Line(x0 + 41, top + 1, x0 + 41, bottom, RGB(100, 100, 100));
  const std::string orb = OrbText(a.orb);
  PrintAt(P, x0 + 46, top + 1, orb, Arial(8), RGB(90, 90, 90));
  PrintAt(P, x0 + 46 + P.TextWidth(orb), top + 1, "\xB0", Arial(8), kBlack);  // the degree sign
  const double w = ClampedAspectWeight(a.orb);
  app.inspector.AspectWeight = static_cast<float>(w);
  FillBox(P, x0 + 76, top, x0 + 91, bottom, RGB(240, 240, 240));
  Frame(P, x0 + 76, top, x0 + 91, bottom);
  FillBox(P, x0 + 77, static_cast<int>(bottom - 17 * w), x0 + 91, bottom, X);
  P.Line(x0 + 76, bottom - 17 * w, x0 + 91, bottom, RGB(50, 50, 50), platform::LineMode::Box);
  const Color top2 = kind >= 1 ? Color(colors.AspectColors2[size_t(kind)]) : kBlack;
  P.Line(x0 + 77, bottom - 17 * w, x0 + 91, bottom - 17 * w, top2);
  Frame(P, x0, top, x0 + 91, bottom);
}

// Rating box and gauges of row r (weekday-letter row).
void drawRatingColumns(AppState& app, PictureBox& P, int r, int day) {
  const ColorTables& colors = app.colors;
  const int rating = app.engine.DayRatings(r, day);
  const int fav = DayRowScoreCap(app.engine.DayScores(r, day, 1));
  const int chal = DayRowScoreCap(app.engine.DayScores(r, day, 2));
  app.inspector.CellFavourableScore = static_cast<float>(fav);
  app.inspector.CellChallengingScore = static_cast<float>(chal);
  const int top = 17 * r - 17, bottom = 17 * r;
  const bool known = rating >= 1 && rating <= 7;
  // A day without a class shows a white box, not an empty entry's black.
  FillBox(P, 552, top + 1, 728, bottom - 1, known ? Color(colors.RatingColors[size_t(rating)]) : RGB(255, 255, 255));
  FillBox(P, 729, top, 756, bottom - 1, RGB(240, 240, 240));
  const DayRowBars bars = known ? DayRowBarColours(rating, fav, chal) : DayRowBars{};
  if (rating == 4) {
    if (fav > 0 && bars.favourableColour)
      FillBox(P, 552, top + 1, 642, bottom - 1, colors.RatingColors[size_t(bars.favourableColour)]);
    if (chal > 0 && bars.challengingColour)
      FillBox(P, 642, top + 1, 728, bottom - 1, colors.RatingColors[size_t(bars.challengingColour)]);
  }
  if (fav > 0 && bars.favourableColour) {
    FillBox(P, 729, bottom - 1 - 2 * fav, 743, bottom - 1, colors.RatingColors[size_t(bars.favourableColour)]);
    P.Line(729, bottom - 1 - 2 * fav, 743, bottom - 1 - 2 * fav, colors.AspectColors2[4]);
  }
  if (chal > 0 && bars.challengingColour) {
    FillBox(P, 744, bottom - 1 - 2 * chal, 756, bottom - 1, colors.RatingColors[size_t(bars.challengingColour)]);
    P.Line(744, bottom - 1 - 2 * chal, 756, bottom - 1 - 2 * chal, colors.AspectColors2[5]);
  }
  Frame(P, 551, top, 729, bottom);
  PrintAt(P, 560, top + 2, DayRowRatingText(rating, fav, chal), Arial(8), RGB(100, 100, 100));
  Frame(P, 729, top, 743, bottom);
  Frame(P, 743, top, 757, bottom);
}

}  // namespace

void DrawAvDayRows(AppState& app, AvDayBoxes& boxes, DayDetailRow row, int day) {
  day = ClampCursorDay(day, app.date.DaysInMonth);
  const int keep = app.date.SelectedCategory;
  if (boxes.CalMonth2) boxes.CalMonth2->SetCaption(DayRowCaption(app, day));
  std::array<float, 11> moving{};
  for (int p = 1; p <= 10; ++p) moving[size_t(p)] = app.engine.DayLongitudes[size_t(p)][size_t(day)];
  const Longitudes natal(app.engine.NatalPositions.data(), 11);
  ChartWheelBox* wheel = boxes.wheel && boxes.wheel->PicWheelAV1 ? boxes.wheel : nullptr;
  if (row == DayDetailRow::Number) {
    // The wheel only: all ten moving planets and the ten natal spokes.
    if (app.prefs.LongTermView == 0 && wheel) {
      wheel->PicWheelAV1->Cls();
      DrawWheelDayPlanets(app, *wheel, Longitudes(moving.data(), moving.size()));
      for (int q = 1; q <= 10; ++q) {
        app.date.SelectedCategory = q;
        DrawWheelNatalSpoke(app, *wheel, natal);
      }
    }
    app.date.SelectedCategory = keep;
    return;
  }
  app.date.SelectedDay = day;
  PictureBox* P = boxes.PicAvData;
  if (P) {
    P->Cls();
    P->show();
    // The panel lies over the rating and score boxes it overlaps, so its own
    // rating column stays readable.
    P->raise();
  }
  // The wheel: the day's planets, the aspects of the row, the natal spokes.
  std::array<ElementAspects, 11> byCategory{};
  std::array<CellContent, 11> cells{};
  for (int r = 1; r <= 10; ++r) {
    cells[size_t(r)] = CellContentOf(app.engine, CellDataSet::Daily, r, day);
    ElementAspects& e = byCategory[size_t(r)];
    e.count = std::clamp(cells[size_t(r)].count, 0, 3);
    for (int h = 1; h <= e.count; ++h)
      e.slot[size_t(h)] = {cells[size_t(r)].rows[size_t(h)].planet, cells[size_t(r)].rows[size_t(h)].kind,
                           cells[size_t(r)].rows[size_t(h)].longitude};
  }
  if (wheel) {
    wheel->PicWheelAV1->Cls();
    DrawWheelDayRowOverlay(app, *wheel, natal, Longitudes(moving.data(), moving.size()), byCategory);
  }
  if (P && app.prefs.AspectStyle > 0) {
    for (int r = 1; r <= 10; ++r) {
      const ElementAspects& e = byCategory[size_t(r)];
      for (int h = 1; h <= e.count; ++h) {
        const CellContent::Row& a = cells[size_t(r)].rows[size_t(h)];
        const bool drawn = row == DayDetailRow::Moon ? a.planet == 2 : a.planet >= 1 && a.planet <= 6;
        if (!drawn) continue;
        app.shown.ShownPlanet = a.planet;
        app.shown.ShownAspectKind = a.kind;
        app.shown.ShownLongitude = a.longitude;
        app.shown.RuleException = IsRuleException(CellDataSet::Daily, a.kind, a.planet, r) ? 1 : 0;
        drawAspectBlock(app, boxes, r, row == DayDetailRow::Moon ? 244 : 244 + 102 * (h - 1), a);
      }
      if (row == DayDetailRow::Letter) drawRatingColumns(app, *P, r, day);
    }
  }
  if (P && row == DayDetailRow::Moon) FillBox(*P, 551, 1, 756, 169, RGB(190, 196, 221));
  // The row pass leaves SelectedCategory as the caller had it, so the grid's
  // next cell is drawn for its own row.
  app.date.SelectedCategory = keep;
}

}  // namespace jyx::view2
