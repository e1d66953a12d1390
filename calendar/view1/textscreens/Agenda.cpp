/*
 * Paints one day's note screen in the centre panel and fills its text box. ShowCalAgenda sizes the
 * panel, draws the heading bands and one row per influence, sets the text box below the rows, then
 * calls LoadAgendaText and lastly marks the day on the strip. Later drawing covers earlier
 * drawing, so the order of the steps matters. AgendaBoxText and LoadAgendaText share the limit
 * kAgendaNoteLimit.
 */
#include "calendar/view1/textscreens/Agenda.h"

#include <algorithm>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/textscreens/TextScreenWords.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Files.h"

namespace jyx::view1 {

namespace t = view1texts;
using platform::LineMode;
using platform::RGB;

std::string AgendaBoxText(std::string_view text) {
  // When nothing is cut, n equals the size and the test below stops at once, so text[n] is never
  // read past the end.
  size_t n = std::min<size_t>(text.size(), kAgendaNoteLimit);
  // A line break (CR LF) is kept whole or not at all.
  if (n < text.size() && n > 0 && text[n - 1] == '\r' && text[n] == '\n') --n;
  return std::string(text.substr(0, n));
}

// Replaces whatever is in the box without keeping it, so a caller that wants the old text must
// take it first. The date in app.date must already be the new one.
void LoadAgendaText(AppState& app, AgendaControls& c) {
  if (!c.TxtAgenda) return;
  c.TxtAgenda->SetText("");
  const CalendarDate& d = app.date;
  c.TxtAgenda->SetText(ReadAgendaNote(d.DisplayedYear, d.DisplayedMonth, d.SelectedDay, kAgendaNoteLimit));
}

// PicCalAgenda must be set; the other controls used here may be null and are then skipped.
void ShowCalAgenda(AppState& app, CentrePanelState& s, AgendaControls& c, const std::function<void()>& drawDayRange) {
  if (c.PicCalBak) c.PicCalBak->SetHeight(268);
  if (c.PicCalCenter) {
    c.PicCalCenter->SetHeight(268);
    DrawBevelBorder(*c.PicCalCenter);
    c.PicCalCenter->Refresh();
  }
  platform::PictureBox& box = *c.PicCalAgenda;
  box.SetVisible(false);
  // 249 rows high in the 268 of the centre panel: the day strip (62 rows
  // from y 187) shows its bottom bar whole.
  if (c.PicCalCenter) box.Move(10, 10, c.PicCalCenter->Width() - 21, c.PicCalCenter->Height() - 19);
  box.SetBackColor(RGB(250, 250, 250));
  box.SetBorderStyle(platform::BorderStyle::None);
  // Measured after the move and the change of border, since the drawing below counts from these
  // sizes.
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  box.Line(0, 0, W - 1, H - 1, RGB(0, 0, 0), LineMode::Box);
  box.SetVisible(true);
  box.Line(0, 0, W - 1, H - 23, RGB(250, 250, 250), LineMode::BoxFill);
  if (c.PicAgendaExit) c.PicAgendaExit->SetVisible(true);

  const std::vector<Influence> influences =
      InfluencesOf(app.engine.DailyAspects, app.date.SelectedCategory, app.date.SelectedDay);
  const AgendaFlags flags = AgendaHeadingFlags(influences);
  TextPanels panels = PanelsFor(s, nullptr, &box, nullptr);
  // Set on the local copy only: the gradients are steered to the agenda's canvas while s stays as
  // it was.
  panels.TextPanelOpen = 0;
  panels.AgendaMode = 1;
  // The left band takes scheme 2 when an influence is easy, the right one 6 when one is
  // challenging; otherwise both use the neutral 4.
  DrawTextGradient(panels, flags.easy ? 2 : 4, -50, 1, 170, 19, 1, 4);
  DrawTextGradient(panels, flags.challenging ? 6 : 4, 224, 1, 160, 19, 0, 4);
  // Drawn again because the pale fill started at 0, 0 and covered the frame's top and left edges.
  box.Line(0, 0, W - 1, H - 1, RGB(0, 0, 0), LineMode::Box);

  if (c.lblCalMonth3) {
    c.lblCalMonth3->SetTop(2);
    c.lblCalMonth3->SetFontSize(9);
    c.lblCalMonth3->SetCaption(DayHeading(app.words, app.date.DisplayedYear, app.date.DisplayedMonth, app.date.SelectedDay));
  }
  box.Line(0, 20, W, 20, kDark);
  box.SetFontName("Arial");
  box.SetFontSize(8);
  box.SetFontBold(true);
  box.SetForeColor(RGB(70, 70, 70));
  for (int x : {7, 297}) {
    box.SetCurrentX(x);
    box.SetCurrentY(3);
    box.Print(t::AgendaWord);
  }

  DrawTextGradient(panels, 0, 101, 21, float(W - 104), 18, 0, 4);
  box.SetFontName("Tahoma");
  box.SetFontSize(8);
  box.SetFontBold(true);
  box.SetForeColor(kDark);
  box.SetCurrentX(6);
  box.SetCurrentY(23);
  box.Print(app.items.CurrentItemName);

  // Rows are 20 pixels apart from y 40, so three influences end at 100. The strength bar is 49 * w
  // wide: a weight of 0.5 gives 24.5 pixels from W - 50.
  int y = 40;
  for (const Influence& a : influences) {
    const bool hard = IsChallenging(InfluenceKind::Day, a);
    const float w = AspectWeightOf(a.orb);
    box.Line(1, y, W - 2, y + 20, hard ? RGB(255, 235, 180) : RGB(200, 255, 180), LineMode::BoxFill);
    box.Line(1, y, W - 1, y, hard ? RGB(190, 70, 70) : RGB(0, 140, 0));
    box.SetForeColor(RGB(70, 70, 70));
    box.SetCurrentX(6);
    box.SetCurrentY(y + 3);
    box.Print(InfluenceRowText(app.words, hard, a.moving));
    box.Line(W - 50, y + 1, W - 2, y + 19, RGB(205, 225, 255), LineMode::BoxFill);
    box.Line(W - 50, y, W - 50 + 49 * w, y + 20, InfluenceColor(hard), LineMode::BoxFill);
    box.Line(W - 50, y, W - 50 + 49 * w, y + 20, kDark, LineMode::Box);
    y += 20;
  }

  // The layout is told only the number of rows, so its noteLine has to agree with the loop's start
  // and 20 pixel step.
  const AgendaLayout layout = AgendaLayoutFor(int(influences.size()));
  box.Line(1, layout.noteLine + 1, W - 2, H - 22, RGB(200, 210, 240), LineMode::BoxFill);
  box.Line(0, layout.noteLine, W, layout.noteLine, kDark);
  if (c.TxtAgenda) {
    c.TxtAgenda->Move(4, layout.boxTop, 342, layout.boxHeight);
    c.TxtAgenda->SetBorder(false);
    c.TxtAgenda->SetText("");
    c.TxtAgenda->SetBackColor(RGB(245, 245, 245));
    c.TxtAgenda->SetVisible(true);
    c.TxtAgenda->SetFocus();
  }
  box.Line(0, 226, W, 226, kDark);
  LoadAgendaText(app, c);

  if (drawDayRange) drawDayRange();
  if (c.PicCalDayRange) {
    platform::PictureBox& strip = *c.PicCalDayRange;
    const int d = app.date.SelectedDay;
    // Painted after drawDayRange, which would otherwise cover the mark. Days are 10 pixels apart:
    // day 1 fills x 1 to 9, day 31 fills 301 to 309.
    strip.Line(10 * d - 9, 31, 10 * d - 1, 39, RGB(170, 180, 255), LineMode::BoxFill);
    strip.Line(0, strip.ScaleHeight() - 2, strip.ScaleWidth(), strip.ScaleHeight(), kDark, LineMode::BoxFill);
  }
  box.Changed();
}

}  // namespace jyx::view1
