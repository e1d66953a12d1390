/*
 * Draws the displayed month as a column of day blocks, and separately the frame that surrounds it.
 * DrawCalVertList gathers the influences of the whole month first, because the block positions and
 * the list's height depend on the counts, and then paints day by day. ShowCalVertScreen paints
 * only the frame, caption and bands, so the list needs its own call. The functions share
 * CentrePanelState: ResetDayListScroll stores the top position that the next DrawCalVertList
 * applies.
 */
#include "calendar/view1/textscreens/DayList.h"

#include <algorithm>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/view1/textscreens/TextScreenWords.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Dates.h"

namespace jyx::view1 {

namespace t = view1texts;
using platform::LineMode;
using platform::RGB;

namespace {

// Sets font, weight and colour on each call, so the text does not depend on what was printed
// before it.
void printAt(platform::Canvas& box, double x, double y, bool bold, platform::Color fore, std::string_view text) {
  box.SetFontName("Arial");
  box.SetFontSize(7);
  box.SetFontBold(bold);
  box.SetForeColor(fore);
  box.SetCurrentX(x);
  box.SetCurrentY(y);
  box.Print(text);
}
}  // namespace

void DrawCalVertList(AppState& app, CentrePanelState& s, DayListControls& c) {
  platform::PictureBox& list = *c.PicCalVert2;
  list.Cls();
  // A VertListTop of 0 counts as not set and becomes -1, the top of the list; another value keeps
  // the scroll position through a redraw.
  list.SetTop(s.VertListTop == 0 ? -1 : s.VertListTop);
  const int c1 = app.date.SelectedCategory;
  const int Y = app.date.DisplayedYear, M = app.date.DisplayedMonth;
  const int D = platform::DaysInMonth(Y, M);
  app.date.DaysInMonth = D;

  // One slot more than the days, so that a day number is its own index; slot 0 stays empty.
  std::vector<std::vector<Influence>> days(D + 1);
  std::vector<int> counts(D + 1, 0);
  for (int d = 1; d <= D; ++d) {
    days[d] = InfluencesOf(app.engine.DailyAspects, c1, d);
    counts[d] = int(days[d].size());
  }
  const DayListLayout layout = DayListLayoutFor(counts);
  // The height is set before the painting, so that the last blocks of a long month have room.
  list.SetHeight(layout.height);
  s.ScrollRatio = DayListScrollRatio(c.PicCalVert ? c.PicCalVert->Height() : 203, layout.height,
                                     c.PicScrollVertBar ? c.PicScrollVertBar->Height() : 205);
  // Cleared first so that days past the month's end hold 0, not a position from a longer month.
  s.VertListDay.fill(0);
  const int W = list.ScaleWidth();

  for (int d = 1; d <= D; ++d) {
    const int y = layout.blockTop[d];
    // A day without influences still takes one row of 12 pixels; three influences take 36.
    const int m = std::max(1, counts[d]);
    s.VertListDay[d] = y;
    list.Line(0, y, W - 1, y, RGB(0, 0, 0));
    const int wd = platform::Weekday(Y, M, d);
    // The two arms give one temporary string, which the reference keeps alive to the end of this
    // pass.
    const std::string& name = (wd >= 1 && wd <= 7) ? app.words.WeekdayNames[wd] : std::string();
    const char initial = name.empty() ? ' ' : char(std::toupper(static_cast<unsigned char>(name[0])));
    // The weekend is told by the initial alone, so the names in WeekdayNames decide it.
    const bool weekend = initial == 'S';
    list.Line(0, y + 1, 19, y + 12 * m - 1, weekend ? RGB(225, 220, 250) : RGB(210, 245, 250), LineMode::BoxFill);
    printAt(list, WeekdayInitialX(initial), y + 1, weekend, RGB(0, 0, 0), std::string(1, initial));
    const int K = app.engine.DayRatings(c1, d);
    // The range test keeps a rating outside 1 to 7 from indexing the colours; such a day gets a
    // pale cell.
    const platform::Color cell = (K >= 1 && K <= 7) ? app.colors.RatingColors[K] : RGB(250, 250, 250);
    list.Line(20, y, 41, y + 12 * m, cell, LineMode::BoxFill);
    list.Line(20, y, 41, y + 12 * m, kDark, LineMode::Box);
    printAt(list, d <= 9 ? 25 : 22, y + 1, false, RGB(0, 0, 0), NumberText(d) + " ");
    list.Line(280, y, 280, y + 12, kDark);
    list.Line(W - 49, y + 1, W - 1, y + 12, RGB(227, 237, 255), LineMode::BoxFill);
    if (counts[d] == 0) {
      printAt(list, 50, y + 1, false, RGB(130, 130, 130), t::NeutralNoInfluences);
      list.Line(279, y, 279, y + 12, kDark);
    }
    for (int slot = 1; slot <= counts[d]; ++slot) {
      const Influence& a = days[d][slot - 1];
      // The bottom of the slot's row. With y = 100, slot 2 has tt 124: its fill runs from 113 to
      // 124 and its dividing line lies at 112. Slot 1 needs no such line, as the day's top line is
      // there.
      const int tt = y + 12 * slot;
      const bool hard = IsChallenging(InfluenceKind::Day, a);
      list.Line(W - 49, tt - 11, W - 1, tt, RGB(227, 237, 255), LineMode::BoxFill);
      list.Line(42, tt - 11, 280, tt, hard ? RGB(250, 245, 200) : RGB(220, 255, 200), LineMode::BoxFill);
      if (slot >= 2) list.Line(41, tt - 12, 280, tt - 12, RGB(170, 160, 150));
      printAt(list, 50, tt - 11, false, kDark, InfluenceRowText(app.words, hard, a.moving));
      list.Line(280, tt - 12, 280, tt, kDark);
      const float w = AspectWeightOf(a.orb);
      // A weight of 0.5 gives a bar 25 pixels wide, from W - 50 to W - 25.
      list.Line(W - 50, tt - 12, W - 50 + 50 * w, tt, InfluenceColor(hard), LineMode::BoxFill);
      list.Line(W - 50, tt - 12, W - 50 + 50 * w, tt, kDark, LineMode::Box);
    }
  }
  list.Changed();
}

void ShowCalVertScreen(AppState& app, CentrePanelState& s, DayListControls& c) {
  if (c.PicCalBak) c.PicCalBak->SetHeight(268);
  if (c.PicCalCenter) {
    c.PicCalCenter->SetHeight(268);
    DrawBevelBorder(*c.PicCalCenter);
    c.PicCalCenter->Refresh();
  }
  platform::PictureBox& screen = *c.PicCalVertScreen;
  screen.Cls();
  if (c.PicCalCenter) screen.Move(10, 10, c.PicCalCenter->Width() - 21, c.PicCalCenter->Height() - 20);
  screen.SetBackColor(RGB(250, 250, 250));
  screen.SetBorderStyle(platform::BorderStyle::None);
  const int SW = screen.ScaleWidth(), SH = screen.ScaleHeight();
  screen.Line(0, 0, SW - 1, SH - 2, RGB(0, 0, 0), LineMode::Box);
  screen.Line(0, SH - 1, SW - 1, SH - 1, RGB(220, 220, 220));
  screen.SetVisible(true);
  if (c.PicCalVertExit) c.PicCalVertExit->SetVisible(true);
  // Set before PanelsFor builds its view from s.
  s.VertListOn = 1;

  TextPanels panels = PanelsFor(s, nullptr, nullptr, &screen);
  // Cleared in the local copy only, so that an open text panel or agenda in s does not claim the
  // bands drawn here.
  panels.TextPanelOpen = 0;
  panels.AgendaMode = 0;
  auto band = [&](float x, float y, float length, int height, int reverse) {
    DrawScreenGradient(panels, 0, x, y, length, height, reverse, 2, {{250, 250, 250}, {210, 210, 215}});
  };
  band(1, 1, 120, 21, 1);
  band(float(SW - 122), 1, 120, 21, 0);
  // In a screen 248 high this band starts at 226, just under the rule drawn at 225.
  band(1, float(SH - 22), float(SW - 1), 19, 1);
  if (c.lblCalVertMonth) {
    c.lblCalVertMonth->SetCaption(DayListCaption(app.words, app.date.DisplayedYear, app.date.DisplayedMonth));
    c.lblCalVertMonth->SetVisible(true);
  }
  screen.Line(0, 21, SW, 21, kDark);
  screen.Line(0, 225, SW, 225, kDark);
  screen.Changed();
}

void ResetDayListScroll(CentrePanelState& s, DayListControls& c, platform::PictureBox* PicScrollBut) {
  if (PicScrollBut) PicScrollBut->SetTop(22);
  s.ScrollOffset = -1;
  if (c.PicCalVert2) c.PicCalVert2->SetTop(-1);
  // Stored as well as applied, or the next DrawCalVertList would move the list back to its old
  // place.
  s.VertListTop = -1;
}

}  // namespace jyx::view1
