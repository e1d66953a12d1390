/*
 * Paints the detail of one calendar cell: its aspect rows, glyph boxes, rating box, score bars
 * and, in the Astro View, the wheel overlay. DrawCellDetail is the entry point: it reads the cell
 * once into a CellContent through CellContentOf and hands that copy to the painters, so they agree
 * on count, scores and rating. The boxes are reached through pointers that may be null, and a
 * missing one is skipped. Along the way the painters write shared state in app.shown,
 * app.inspector and app.words, and borrow app.date.SelectedCategory for the wheel.
 */
#include "calendar/view2/inspector/CellDetail.h"

#include <algorithm>
#include <cmath>

#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Painters.h"

namespace jyx::view2 {

using platform::Canvas;
using platform::Color;
using platform::PictureBox;
using platform::RGB;

namespace {

constexpr Color kPanelBlue = RGB(215, 220, 255);

// A template because the daily, transit and progression tables need share only their call syntax.
// Category c and day or month d must already be in range; CellContentOf clamps them first.
template <typename Grid, typename Scores, typename Ratings>
CellContent readCell(const Grid& aspects, const Scores& scores, const Ratings& ratings, int c, int d) {
  CellContent cell;
  // The number of aspects sits in field 6 of slot 1. It is kept as stored, even above 3, because
  // drawAspectRowsAndWheel tells such a cell apart; only the copying loop is held to three slots.
  cell.count = static_cast<int>(aspects(c, d, 1, 6));
  for (int s = 1; s <= std::clamp(cell.count, 0, 3); ++s) {
    CellContent::Row& row = cell.rows[size_t(s)];
    row.planet = static_cast<int>(aspects(c, d, s, 1));
    row.kind = static_cast<int>(aspects(c, d, s, 2));
    row.natal = static_cast<int>(aspects(c, d, s, 3));
    row.orb = aspects(c, d, s, 4);
    row.longitude = aspects(c, d, s, 5);
  }
  cell.favourable = scores(c, d, 1);
  cell.challenging = scores(c, d, 2);
  cell.rating = ratings(c, d);
  return cell;
}

void hide(PictureBox* b) {
  if (b) b->hide();
}
void show(PictureBox* b) {
  if (b) b->show();
}

WheelElement wheelElementOf(CellDataSet set) {
  switch (set) {
    case CellDataSet::Daily: return WheelElement::DailyCell;
    case CellDataSet::LTTGrid: return WheelElement::LongTermCell;
    case CellDataSet::LTPGrid: return WheelElement::ProgressionCell;
    case CellDataSet::LTTBox: return WheelElement::LTTMonthBox;
    case CellDataSet::LTPBox: return WheelElement::LTPMonthBox;
  }
  // Reached only by a value outside the enumeration, since each named set returns above.
  return WheelElement::DailyCell;
}

// The moving longitudes of the cell's day or month, by planet.
std::array<float, 11> movingLongitudes(const EngineState& e, CellDataSet set, int d) {
  // Index 0 stays 0, so planets 1 to 10 index the array directly.
  std::array<float, 11> out{};
  for (int p = 1; p <= 10; ++p) {
    switch (set) {
      // A day outside 0 to 31, or a month outside 0 to 12 below, gives longitude 0 instead of
      // reading past the table. CellContentOf differs: it moves such an index to the nearest end.
      case CellDataSet::Daily: out[size_t(p)] = d >= 0 && d < 32 ? e.DayLongitudes[size_t(p)][size_t(d)] : 0; break;
      case CellDataSet::LTTGrid:
      case CellDataSet::LTTBox: out[size_t(p)] = d >= 0 && d < 13 ? e.LTTLongitudes[size_t(p)][size_t(d)] : 0; break;
      case CellDataSet::LTPGrid:
      case CellDataSet::LTPBox:
        out[size_t(p)] = d >= 0 && d < 13 ? e.ProgressedLongitudes[size_t(p)][size_t(d)] : 0;
        break;
    }
  }
  return out;
}

Longitudes natalOf(const AppState& app) { return Longitudes(app.engine.NatalPositions.data(), 11); }

// A glyph box beside row s: the picture, 21 x 18 at the row's left - 20,
// a black frame (0,0)-(20,17).
void placeGlyph(PictureBox* glyph, PictureBox* row, const QImage& picture, int topOffset) {
  // topOffset picks the line of the row: 0 sets the aspect glyph beside the upper line, 17 the
  // planet glyph beside the lower one. At 18 high the two overlap by one pixel, where their frames
  // meet.
  if (!glyph || !row) return;
  glyph->SetPicture(picture);
  glyph->Move(row->Left() - 20, row->Top() + topOffset, 21, 18);
  glyph->Cls();
  Frame(*glyph, 0, 0, 20, 17);
  glyph->show();
}

// The daily and progression grid cells show their glyph boxes only in the
// Astro View; the long-term transit cells and the panel boxes always.
bool glyphsAlways(CellDataSet set) { return set != CellDataSet::Daily && set != CellDataSet::LTPGrid; }

// Paints one row as two bands, the aspect from y 0 to 17 and its planet from 17 to 35. Fills and
// gradients come before the text and dividing lines that lie on them.
void drawAspectRow(AppState& app, CellDetailBoxes& boxes, CellDataSet set, int s, const CellContent::Row& a,
                   int c) {
  PictureBox* B = boxes.rows[size_t(s)];
  if (!B) return;
  const ColorTables& colors = app.colors;
  const WordTables& words = app.words;
  const int W = B->Width();
  const int textWidths = W - 261;  // PicText + PlanetBox2 widths
  // A row with natal 0 names no natal planet of its own, so the cell's category c stands in for it
  // in the rule test.
  const bool rule = IsRuleException(set, a.kind, a.planet, a.natal ? a.natal : c);
  const int J = RowColourIndex(a.kind, rule);
  app.shown.ShownAspectSlot = s;
  app.shown.RuleException = rule ? 1 : 0;
  const bool astro = app.prefs.AstroViewOn == 1;
  const bool glyphs = astro || glyphsAlways(set);
  // Kind 0 has a picture but no name, so this test admits it while the text below starts at 1.
  if (glyphs && boxes.pictures && a.kind >= 0 && a.kind <= 5) {
    const QImage& pic = rule && a.kind == 1 ? boxes.pictures->AspectPictures2[1]
                                            : boxes.pictures->AspectPictures[size_t(a.kind)];
    placeGlyph(boxes.aspectGlyphs[size_t(s)], B, pic, 0);
  }
  // RowColourIndex may give an index outside the five aspect colours; the block and the strength
  // bar are then black.
  const Color X = J >= 1 && J <= 5 ? Color(colors.AspectColors[size_t(J)]) : kBlack;
  const platform::FontSpec font = Arial(8);
  FillBox(*B, 0, 0, 84, 17, X);
  if (a.kind >= 1 && a.kind <= 5) PrintAt(*B, 10, 2, words.AspectNamesUpper2[size_t(a.kind)], font, RGB(50, 50, 50));
  DrawHorizGradient5(app, *B, J, 84, 0, 381, 17, 10, 0);
  DrawHorizGradient5(app, *B, J, 475, 0, 205, 17, 5, 2);
  // Strength bar: white ground, the bar, the scale.
  FillBox(*B, 683, 0, 736, 17, RGB(255, 255, 255));
  const double bar = WeightBarLength(set, a.orb);
  const bool boxSet = set == CellDataSet::LTTBox || set == CellDataSet::LTPBox;
  // The month boxes store the clamped weight, the grid cells the plain difference: an orb of 1.2
  // gives 1.8, and an orb above 3 gives a negative weight.
  app.inspector.AspectWeight = static_cast<float>(boxSet ? ClampedAspectWeight(a.orb) : 3 - a.orb);
  if (bar > 0) B->Line(683, 0, 683 + bar, 17, X, platform::LineMode::BoxFill);
  // The scale goes over the bar so it stays visible: long ticks at x 701, 719 and 737, then short
  // ones halfway before them at 692, 710 and 728.
  for (int n = 1; n <= 3; ++n) B->Line(683 + 18 * n, 6, 683 + 18 * n, 17, RGB(50, 50, 50));
  for (int n = 1; n <= 3; ++n) B->Line(674 + 18 * n, 10, 674 + 18 * n, 17, RGB(50, 50, 50));
  // Heading 1 depends on the rule test, so it is set again for each row before it is printed.
  // `words` refers to the same tables, so the print below sees the new text.
  app.words.AspectGroupHeadings[1] = GroupOneHeading(rule);
  if (a.kind >= 1 && a.kind <= 5) PrintAt(*B, 92, 2, words.AspectGroupHeadings[size_t(a.kind)], font, RGB(50, 50, 50));
  B->Line(475, 0, 475, 17, kBlack);
  B->Line(682, 0, 682, 17, kBlack);
  PrintAt(*B, 482, 2, StrengthWord(a.orb), font, RGB(50, 50, 50));
  B->Line(0, 0, W, 0, kBlack);
  const int p = a.planet;
  if (glyphs && boxes.pictures && p >= 0 && p <= 10)
    placeGlyph(boxes.planetGlyphs[size_t(s)], B, boxes.pictures->PlanetSymbolPictures2[size_t(p)], 17);
  if (p >= 1 && p <= 10) {
    // The first row's fill starts one pixel further in than those of the other rows.
    FillBox(*B, s == 1 ? 1 : 0, 17, 84, 35, colors.CategoryColors[size_t(p)]);
    PrintAt(*B, 10, 19, words.PlanetNamesUpper[size_t(p)], font, s == 1 ? RGB(70, 70, 70) : RGB(50, 50, 50));
    DrawHorizGradient6(app, *B, p, 84, 17, textWidths + 204, 17, 10, 0);
    std::string keywords;
    // Joins the ten keywords with commas and leaves none after the tenth.
    for (int i = 1; i <= 10; ++i) keywords += words.CategoryKeywords[size_t(p)][size_t(i)] + (i < 10 ? ", " : "");
    PrintAt(*B, 92, 19, keywords, font, RGB(50, 50, 50));
  }
  // textWidths + 262 is W + 1, so the divider reaches past the right edge whatever the row's
  // width.
  B->Line(0, 17, textWidths + 262, 17, kBlack);
  B->Line(84, 0, 84, 35, kBlack);
  B->show();
  // The right and bottom borders come last so that the gradients cannot cover them.
  B->Line(W - 1, 0, W - 1, 35, kBlack);
  B->Line(0, 34, W - 1, 34, kBlack);
}

// Rows are wiped as well as hidden, so an old aspect does not come back with the box. The glyph
// boxes need no wipe, as placeGlyph gives them a new picture before showing them.
void clearAndHideRows(CellDetailBoxes& boxes) {
  for (int s = 1; s <= 3; ++s) {
    if (PictureBox* r = boxes.rows[size_t(s)]) {
      r->Cls();
      r->hide();
    }
    hide(boxes.aspectGlyphs[size_t(s)]);
    hide(boxes.planetGlyphs[size_t(s)]);
  }
}

void setRatingBack(AppState& app, PictureBox* box, int rating) {
  if (!box) return;
  // A cell without a class shows a white box, not the black of an empty entry.
  box->SetBackColor(rating >= 1 && rating <= 7 ? Color(app.colors.RatingColors[size_t(rating)]) : RGB(255, 255, 255));
  Frame(*box, 0, 0, box->ScaleWidth() - 1, box->ScaleHeight() - 1);
}

}  // namespace

// Out-of-range input reads the nearest entry: day 40 reads day 31, month 15 reads month 12. A
// month box shares its tables with the grid of the same family.
CellContent CellContentOf(const EngineState& e, CellDataSet set, int c, int d) {
  c = std::clamp(c, 0, 10);
  switch (set) {
    case CellDataSet::Daily:
      return readCell(e.DailyAspects, e.DayScores, e.DayRatings, c, std::clamp(d, 0, 31));
    case CellDataSet::LTTGrid:
    case CellDataSet::LTTBox: return readCell(e.LTTAspects, e.LTTScores, e.LTTRatings, c, std::clamp(d, 0, 12));
    case CellDataSet::LTPGrid:
    case CellDataSet::LTPBox: return readCell(e.LTPAspects, e.LTPScores, e.LTPRatings, c, std::clamp(d, 0, 12));
  }
  return {};
}

// In the long-term view the caption is the year alone and `day` is ignored.
std::string DayRowCaption(const AppState& app, int day) {
  if (app.prefs.LongTermView == 1) return YearCaption(app.date.DisplayedYear);
  return DayCaption(app.view2Cursor.MonthCaption, day, app.date.DisplayedYear);
}

std::string DayRowEntryCaption(const AppState& app, bool moonRow) {
  const int year = app.date.DisplayedYear;
  if (app.prefs.LongTermView == 1) return YearCaption(year);
  if (moonRow) return YearCaption(year) + " " + app.view2Cursor.MonthCaption;
  // A minus sign takes the place of the second space: May of 2020 gives "May  2020", May of -44
  // gives "May -44".
  return app.view2Cursor.MonthCaption + " " + (year < 0 ? std::to_string(year) : " " + std::to_string(year));
}

namespace {

// The side panels the cell's data set shows beside the rows.
void showSidePanels(AppState& app, CellDetailBoxes& boxes, CellDataSet set, int rating) {
  // The two month-box sets match neither branch, so their side panels stay as they were.
  if (set == CellDataSet::Daily) {
    hide(boxes.PicXtraItems);
    hide(boxes.PlanetPics);
    show(boxes.PicMixedRate);
    show(boxes.PicDayColorMeaning);
  } else if (set == CellDataSet::LTTGrid || set == CellDataSet::LTPGrid) {
    // Progression cells show these two boxes in either view, transit cells only in the Astro View.
    if (app.prefs.AstroViewOn == 1 || set == CellDataSet::LTPGrid) {
      show(boxes.SymbolPic3);
      show(boxes.PlanetBox2);
    }
    show(boxes.PicText);
    show(boxes.PicDayColorMeaning);
    show(boxes.PicMixedRate);
    setRatingBack(app, boxes.PicDayColorMeaning, rating);
  }
}

// The aspect rows of the cell (up to three) and, in the Astro View, the
// wheel's overlay of them.
void drawAspectRowsAndWheel(AppState& app, CellDetailBoxes& boxes, CellDataSet set, const CellContent& cell, int c,
                            int d) {
  const bool astro = app.prefs.AstroViewOn == 1;
  // One null test on `wheel` now covers both the wheel box and its picture.
  ChartWheelBox* wheel = boxes.wheel && boxes.wheel->PicWheelAV1 ? boxes.wheel : nullptr;
  const int n = cell.count;
  if (wheel) {
    // With aspects, a daily cell clears the wheel even outside the Astro View, and a progression
    // month box leaves it uncleared, so its overlay is drawn over what is there. Without aspects,
    // only the Astro View decides.
    const bool clear = n >= 1 ? (set == CellDataSet::Daily || (astro && set != CellDataSet::LTPBox)) : astro;
    if (clear) wheel->PicWheelAV1->Cls();
  }
  // A count above 3 is treated like an empty cell here, and it gets no overlay below either.
  if (n == 0 || n > 3) clearAndHideRows(boxes);
  if (n >= 1 && n <= 3) {
    if (n == 1)
      for (int s = 2; s <= 3; ++s) {
        hide(boxes.rows[size_t(s)]);
        hide(boxes.aspectGlyphs[size_t(s)]);
        hide(boxes.planetGlyphs[size_t(s)]);
      }
    if (n == 2) {
      hide(boxes.rows[3]);
      hide(boxes.aspectGlyphs[3]);
      hide(boxes.planetGlyphs[3]);
    }
    for (int s = 1; s <= n; ++s) {
      if (PictureBox* r = boxes.rows[size_t(s)]) r->Cls();
      drawAspectRow(app, boxes, set, s, cell.rows[size_t(s)], c);
    }
  }
  if (astro && wheel && n <= 3) {
    ElementAspects aspects;
    aspects.count = std::clamp(n, 0, 3);
    for (int s = 1; s <= aspects.count; ++s)
      aspects.slot[size_t(s)] = {cell.rows[size_t(s)].planet, cell.rows[size_t(s)].kind,
                                 cell.rows[size_t(s)].longitude};
    // The category is lent to DrawWheelOverlay and put back afterwards, so the caller's selection
    // survives the drawing.
    const int keep = app.date.SelectedCategory;
    app.date.SelectedCategory = c;
    const auto moving = movingLongitudes(app.engine, set, d);
    DrawWheelOverlay(app, *wheel, wheelElementOf(set), natalOf(app), Longitudes(moving.data(), moving.size()),
                     aspects);
    app.date.SelectedCategory = keep;
    // The panel's own rule test stands for the last row drawn.
    if (aspects.count > 0) {
      const auto& last = cell.rows[size_t(aspects.count)];
      app.shown.RuleException = IsRuleException(set, last.kind, last.planet, last.natal ? last.natal : c) ? 1 : 0;
    }
  }
}

// The backing frames behind the rows, as tall as the rows they back.
void drawBackingFrames(AppState& app, CellDetailBoxes& boxes, int count) {
  // A negative height means no frame for this count: the box is then neither resized nor shown,
  // and it is not hidden either. The second frame also needs the Astro View to be off.
  if (PictureBox* bak = boxes.PicAVBak1; bak && BackingHeight1(count) >= 0) {
    bak->SetHeight(BackingHeight1(count));
    bak->SetBackColor(kPanelBlue);
    Frame(*bak, 0, 0, bak->Width() - 1, bak->Height() - 1);
    bak->show();
  }
  if (PictureBox* bak = boxes.PicAVBak2; bak && app.prefs.AstroViewOn != 1 && BackingHeight2(count) >= 0) {
    bak->SetHeight(BackingHeight2(count));
    bak->SetBackColor(kPanelBlue);
    bak->show();
  }
}

// The rating box with its two captions and the score bars.
void drawRatingAndScores(AppState& app, CellDetailBoxes& boxes, CellDataSet set, const CellContent& cell) {
  app.inspector.CellFavourableScore = static_cast<float>(cell.favourable);
  app.inspector.CellChallengingScore = static_cast<float>(cell.challenging);
  const RatingBoxLook look = RatingBoxFor(set, cell.rating, cell.favourable, cell.challenging);
  PictureBox* rate = boxes.PicDayColorMeaning;
  PictureBox* bars = boxes.PicMixedRate;
  if (rate) {
    // look.known guards the index, because a cell without a class may hold a rating outside the
    // colour table.
    rate->SetBackColor(look.known ? Color(app.colors.RatingColors[size_t(cell.rating)]) : RGB(255, 255, 255));
    const int w = rate->ScaleWidth();
    if (look.upperHalf) FillBox(*rate, 1, 1, w - 1, 19, app.colors.RatingColors[size_t(look.favourableColour)]);
    if (look.lowerHalf) FillBox(*rate, 1, 20, w - 1, 38, app.colors.RatingColors[size_t(look.challengingColour)]);
  }
  // A cell without a class clears the captions rather than keep the last cell's.
  if (boxes.lblDayColorMeaning1) boxes.lblDayColorMeaning1->SetCaption(look.line1);
  if (boxes.lblDayColorMeaning2) boxes.lblDayColorMeaning2->SetCaption(look.line2);
  if (bars) {
    // Ten pixels a point: a favourable score of 7 fills x 1 to 70 in the upper lane, and the
    // challenging score does the same in the lower lane. A colour of 0 draws no bar, but the grey
    // end mark is still drawn.
    if (look.favourableColour > 0)
      bars->Line(1, 1, 10 * cell.favourable, 19, app.colors.RatingColors[size_t(look.favourableColour)],
                 platform::LineMode::BoxFill);
    if (look.challengingColour > 0)
      bars->Line(1, 21, 10 * cell.challenging, 38, app.colors.RatingColors[size_t(look.challengingColour)],
                 platform::LineMode::BoxFill);
    bars->Line(10 * cell.favourable, 1, 10 * cell.favourable, 20, RGB(150, 150, 150));
    bars->Line(10 * cell.challenging, 21, 10 * cell.challenging, 39, RGB(150, 150, 150));
    Frame(*bars, 0, 0, bars->ScaleWidth() - 1, 39);
  }
  // The half fills reach x = w - 1, the frame's own right column, so the frame follows them.
  if (rate) Frame(*rate, 0, 0, rate->ScaleWidth() - 1, rate->ScaleHeight() - 1);
}

}  // namespace

void DrawCellDetail(AppState& app, CellDetailBoxes& boxes, CellDataSet set, int c, int d) {
  // The daily caption; the long-term callers write theirs.
  if (set == CellDataSet::Daily && boxes.CalMonth2)
    boxes.CalMonth2->SetCaption(DayCaption(app.view2Cursor.MonthCaption, d, app.date.DisplayedYear));
  // A row past the last category stands for the last one.
  if (c > 10) {
    // Also written to the shared selection, so later readers see category 10. A c below 1 is
    // raised for this drawing only.
    c = 10;
    app.date.SelectedCategory = 10;
  }
  c = std::max(c, 1);
  const CellContent cell = CellContentOf(app.engine, set, c, d);
  showSidePanels(app, boxes, set, cell.rating);
  // With hover detail off, the rows and the wheel keep their last state, while the frames, rating
  // and scores still follow the cell.
  if (app.prefs.View2HoverDetail == 1) drawAspectRowsAndWheel(app, boxes, set, cell, c, d);
  drawBackingFrames(app, boxes, cell.count);
  // Runs after showSidePanels, which colours the same rating box plainly; the two halves and the
  // captions have to come on top of that.
  drawRatingAndScores(app, boxes, set, cell);
}

}  // namespace jyx::view2
