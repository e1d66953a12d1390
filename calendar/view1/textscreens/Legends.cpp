/*
 * Paints the hover legend: a strip with the date, the rating's words and its strength, and in the
 * taller form a table of influences below it. The three PicTextItemFill functions call one fill
 * with a different LegendKind, which selects the rating table, the labels and the influence rows.
 * The AspectData functions draw the rows through aspectRows and do not clear the box, so fill
 * calls them after its own Cls. One rating K settles both the gradients and the captions.
 */
#include "calendar/view1/textscreens/Legends.h"

#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/view1/textscreens/TextScreenWords.h"
#include "calendar/view1/textscreens/CentrePanel.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Files.h"

namespace jyx::view1 {

namespace t = view1texts;
using platform::LineMode;
using platform::RGB;

namespace {

// A null label is skipped, so a window may leave some of them out. The label is transparent, which
// lets the gradient behind it show through.
void setLabel(platform::Label* l, int left, int top, int width, int height, std::string_view text) {
  if (!l) return;
  l->Move(left, top, width, height);
  l->SetFontName("Verdana");
  l->SetFontSize(8);
  l->SetFontBold(true);
  l->SetForeColor(RGB(70, 70, 70));
  l->SetAlignment(platform::Alignment::Center);
  l->SetTransparent(true);
  l->SetBorder(false);
  l->SetCaption(text);
  l->SetVisible(true);
}

// Rows are 15 high from y 53: the third runs from 83 to 98, and the 112 pixel box has room for
// three whole ones. Without influences nothing is drawn, not even the frame.
void aspectRows(AppState& app, LegendControls& c, InfluenceKind kind, const std::vector<Influence>& influences) {
  platform::PictureBox& box = *c.PicTextItem;
  const int n = int(influences.size());
  if (n == 0) return;
  box.Line(10, 53, 360, 53 + 15 * n, RGB(230, 230, 255), LineMode::BoxFill);
  box.Line(10, 53, 360, 53 + 15 * n, kBlack, LineMode::Box);
  // Declared outside the loop because the closing line below needs the last row's bottom.
  int bottom = 68;
  for (int k = 1; k <= n; ++k) {
    const Influence& a = influences[k - 1];
    const int top = 53 + 15 * (k - 1);
    bottom = 68 + 15 * (k - 1);
    // Class 3 gets a green ground and class 5 a yellow one; other classes keep the lilac of the
    // table. The wording follows this class while the bar's colour follows IsChallenging, so a
    // change to one rule does not carry over to the other.
    const int rowClass = LegendRowClass(kind, a);
    if (rowClass == 3) box.Line(11, top + 1, 277, bottom - 1, RGB(220, 255, 200), LineMode::BoxFill);
    if (rowClass == 5) box.Line(11, top + 1, 277, bottom - 1, RGB(250, 245, 200), LineMode::BoxFill);
    if (k >= 2) box.Line(11, top, 360, top, kBlack);
    box.SetFontName("Arial");
    box.SetFontSize(8);
    box.SetFontBold(true);
    box.SetForeColor(RGB(100, 100, 100));
    box.SetCurrentX(18);
    box.SetCurrentY(top + 1);
    box.Print(InfluenceRowText(app.words, rowClass > 4, a.moving));
    box.Line(277, top, 277, bottom, kBlack);
    const float w = AspectWeightOf(a.orb);
    // The bar has 83 pixels to the table's right edge: weight 1 ends at 360, weight 0.5 at 318.5.
    box.Line(277, top + 1, 277 + 83 * w, bottom - 1, InfluenceColor(IsChallenging(kind, a)), LineMode::BoxFill);
    box.Line(277, top, 277 + 83 * w, bottom, kBlack, LineMode::Box);
  }
  box.Line(10, bottom, 360, bottom, kBlack);
}

enum class LegendKind { Day, Transits, Progressions };

// ND is a day of the month for Day and a month number for the other kinds. NAP is the first index
// of the rating tables. PicTextItem must be set; the labels may be null.
void fill(AppState& app, LegendControls& c, LegendKind kind, int NAP, int ND) {
  platform::PictureBox& box = *c.PicTextItem;
  box.SetVisible(true);
  if (app.prefs.ViewMode == 0)
    box.Move(31, 360, 372, 55);
  else
    box.Move(31, 450, 372, 112);
  box.SetFontName("Arial");
  box.SetFontSize(8);
  box.SetFontBold(true);
  box.SetForeColor(RGB(70, 70, 70));
  box.SetBackColor(RGB(220, 220, 220));
  // Cleared after the new back colour is set and before the border and rows, which it would wipe.
  box.Cls();
  box.SetBorderStyle(platform::BorderStyle::None);
  box.SetFillStyle(platform::FillStyle::Transparent);
  Border3Dup(box);
  // The table starts at y 53, so the 55 pixel box of view mode 0 has no room for it.
  if (app.prefs.ViewMode > 0) {
    if (kind == LegendKind::Day) DailyAspectData(app, c);
    if (kind == LegendKind::Transits) LTTAspectData(app, c);
    if (kind == LegendKind::Progressions) LTPAspectData(app, c);
  }

  int K = 0;
  std::string monthText, secondText;
  // An index out of range leaves K at 0, which later counts as unrated, and the rating tables are
  // not read.
  const bool cellOk = NAP >= 0 && NAP <= 10;
  if (kind == LegendKind::Day) {
    if (c.lblCalMonth) {
      c.lblCalMonth->SetFontName("Arial");
      c.lblCalMonth->SetFontSize(11);
      c.lblCalMonth->SetFontBold(true);
      c.lblCalMonth->SetFontItalic(false);
      c.lblCalMonth->SetForeColor(RGB(100, 100, 100));
      c.lblCalMonth->SetCaption(LegendMonthHeading(app.words, app.date.DisplayedYear, app.date.DisplayedMonth));
    }
    if (cellOk && ND >= 0 && ND <= 31) K = app.engine.DayRatings(NAP, ND);
    const int m = app.date.DisplayedMonth;
    // A month outside 1 to 12 gives an empty string, and substr from 0 is still valid on it. A
    // name such as "September" becomes "SEP".
    monthText = platform::UpperCase((m >= 1 && m <= 12 ? app.words.MonthNames[m] : std::string()).substr(0, 3));
    secondText = std::to_string(ND);
  } else {
    if (cellOk && ND >= 0 && ND <= 12)
      K = kind == LegendKind::Transits ? app.engine.LTTRatings(NAP, ND) : app.engine.LTPRatings(NAP, ND);
    monthText = platform::UpperCase(ND >= 1 && ND <= 12 ? app.words.MonthAbbreviations[ND] : std::string());
    secondText = std::to_string(app.date.DisplayedYear);
  }
  // Guards the caption tables too: an unrated cell gets empty captions instead of a lookup with a
  // K outside 1 to 7.
  const bool rated = K >= 1 && K <= 7;
  const int scheme = rated ? K : 4;  // an unrated cell shows the neutral face

  box.Line(10, 9, 60, 44, RGB(240, 240, 240), LineMode::BoxFill);
  setLabel(c.lblTextItem1, 11, 13, 50, 15, monthText);
  setLabel(c.lblTextItem1b, 11, 27, 50, 15, secondText);
  DrawHorizGradient7(box, scheme, 61, 10, 222, 33, 5);
  box.Line(10, 9, 60, 44, RGB(240, 240, 240), LineMode::BoxFill);
  // The dividers and the outer frame are drawn after the fills they border, which could otherwise
  // cover them.
  box.Line(61, 9, 61, 44, kDark);
  setLabel(c.lblTextItem2, 52, 13, 230, 15, rated ? t::LegendLine1[K] : "");
  setLabel(c.lblTextItem2b, 52, 27, 230, 15, rated ? t::LegendLine2[K] : "");
  DrawHorizGradient7(box, scheme, 277, 10, 80, 33, 2);
  box.Line(277, 9, 277, 44, kDark);
  box.Line(10, 9, 360, 44, kDark, LineMode::Box);
  setLabel(c.lblTextItem3, 290, 13, 60, 15, rated ? t::LegendStrength[K] : "");
  setLabel(c.lblTextItem3b, 290, 27, 60, 15, t::LegendInfluence);
  box.Changed();
}

}  // namespace

void PicTextItemFill(AppState& app, LegendControls& c, int NAP, int ND) { fill(app, c, LegendKind::Day, NAP, ND); }
// Here ND picks a month: 3 shows the third abbreviation above the displayed year.
void PicTextItemFillLTT(AppState& app, LegendControls& c, int NAP, int ND) {
  fill(app, c, LegendKind::Transits, NAP, ND);
}
void PicTextItemFillLTP(AppState& app, LegendControls& c, int NAP, int ND) {
  fill(app, c, LegendKind::Progressions, NAP, ND);
}

// Reads the selected category and day from app.date, not the NAP and ND given to the legend, so
// app.date must be set before the call.
void DailyAspectData(AppState& app, LegendControls& c) {
  aspectRows(app, c, InfluenceKind::Day,
             InfluencesOf(app.engine.DailyAspects, app.date.SelectedCategory, app.date.SelectedDay));
}
void LTTAspectData(AppState& app, LegendControls& c) {
  aspectRows(app, c, InfluenceKind::Transits,
             InfluencesOf(app.engine.LTTAspects, app.date.SelectedCategory, app.date.SelectedDay));
}
void LTPAspectData(AppState& app, LegendControls& c) {
  aspectRows(app, c, InfluenceKind::Progressions,
             InfluencesOf(app.engine.LTPAspects, app.date.SelectedCategory, app.date.SelectedDay));
}

}  // namespace jyx::view1
