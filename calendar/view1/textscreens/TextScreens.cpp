/*
 * Paints the text panel: screen 1 for a day or long-term month, then screens 2 to n + 1, one for
 * each of its n kept influences. The public functions choose the cell from the selected date or
 * picked month, read its aspects from the engine grids and pass them to one of two painters;
 * ScreenOne lets days and months share the first. An influence screen repaints only from y 21 down
 * and leaves the heading as it stands, so screen 1 has to be drawn before it. The month functions
 * also store their month in SelectedDay.
 */
#include "calendar/view1/textscreens/TextScreens.h"

#include <algorithm>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/view1/textscreens/TextScreenWords.h"
#include "calendar/view1/textscreens/View1Texts.h"

namespace jyx::view1 {

namespace t = view1texts;
using platform::LineMode;
using platform::RGB;

// Canvases the caller will not draw on may be passed as null, as both painters here do for the
// agenda and the vertical list.
TextPanels PanelsFor(const CentrePanelState& s, platform::Canvas* text, platform::Canvas* agenda,
                     platform::Canvas* vert) {
  TextPanels p;
  p.PicCalText = text;
  p.PicCalAgenda = agenda;
  p.PicCalVertScreen = vert;
  p.TextPanelOpen = s.TextPanelOpen;
  p.AgendaMode = s.AgendaOpen;
  p.VertListOn = s.VertListOn;
  return p;
}

namespace {

constexpr platform::Color kPanelBack = RGB(250, 250, 250);

// Creates label i on first use, under the same parent as label 0 and with its transparency and
// word wrap. Label 0 is the pattern for the others.
platform::Label& textLabel(TextPanelControls& c, int i) {
  auto& arr = *c.lblCalText;
  if (!arr.Exists(i)) {
    platform::Label& base = arr(0);
    platform::Label& l = arr.Load(i, base.parentWidget());
    l.SetTransparent(base.Transparent());
    l.SetWordWrap(base.WordWrap());
  }
  return arr(i);
}

// Sets every property on each call because the two painters reuse the same labels at different
// places and sizes. The arguments run top, left, height, width, while Move takes left, top, width,
// height.
void setLabel(platform::Label& l, int top, int left, int height, int width, const char* font, double size, bool bold,
              platform::Color fore, std::string_view text) {
  l.Move(left, top, width, height);
  l.SetFontName(font);
  l.SetFontSize(size);
  l.SetFontBold(bold);
  l.SetFontItalic(false);
  l.SetForeColor(fore);
  l.SetBorder(false);
  l.SetTransparent(true);
  l.SetWordWrap(true);
  l.SetCaption(text);
  l.SetVisible(true);
  l.Refresh();
}

// With newline false the next Print continues on the same line, in the same font.
void printAt(platform::Canvas& box, double x, double y, const char* font, double size, bool bold,
             platform::Color fore, std::string_view text, bool newline = true) {
  box.SetFontName(font);
  box.SetFontSize(size);
  box.SetFontBold(bold);
  box.SetFontItalic(false);
  box.SetForeColor(fore);
  box.SetCurrentX(x);
  box.SetCurrentY(y);
  box.Print(text, newline);
}

// What differs between screen 1 of a day and of a month.
struct ScreenOne {
  bool month = false;
  // Stays 0 when the cell is out of range, which leaves both texts empty and gives the neutral
  // heading.
  int K = 0;
  std::vector<Influence> influences;
  InfluenceKind kind = InfluenceKind::Day;
  std::string heading;
  std::string sentence;
  std::string paragraph;
  // The day and month strips end at the same x: 41 + 245 and 1 + 285 are both 286. Without
  // influences the painter uses a length of 325 instead.
  float bottomX = 41;
  float bottomLength = 245;
};

void drawScreenOne(AppState& app, CentrePanelState& s, TextPanelControls& c, const ScreenOne& one) {
  platform::PictureBox& box = *c.PicCalText;
  TextPanels panels = PanelsFor(s, &box, nullptr, nullptr);
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  const int n = int(one.influences.size());
  const bool rated = one.K >= 1 && one.K <= 7;

  // Stops at H - 23, above the bottom strip, which gets its own gradient further down.
  box.Line(0, 0, W - 1, H - 23, kPanelBack, LineMode::BoxFill);
  // A month the engine could not rate shows the neutral face.
  const HeadingSchemes schemes = rated ? ScreenHeadingSchemes(one.K, one.influences) : HeadingSchemes{4, 4};
  DrawTextGradient(panels, schemes.left, -50, 1, 170, 20, 1, 4);
  DrawTextGradient(panels, schemes.right, 224, 1, 160, 20, 0, 4);
  if (c.lblCalMonth2) c.lblCalMonth2->SetCaption(one.heading);

  box.Line(0, 20, W, 20, kDark);
  box.Line(1, 21, W - 2, 49, kPanelBack, LineMode::BoxFill);
  box.Line(0, 50, W, 50, kDark);
  DrawScreenGradient(panels, 0, 100, 21, float(W - 102), 28, 0, 2, {{250, 250, 250}, {225, 225, 225}});

  // One column of 12 pixels per influence, set against the right edge. InfluencesOf keeps at most
  // 3, so the band is never wider than 36.
  box.Line(W - 12 * n, 20, W - 1, 50, RGB(220, 230, 250), LineMode::BoxFill);
  if (n > 0) box.Line(W - 12 * n, 20, W - 1, 50, kDark, LineMode::Box);
  for (int slot = 1; slot <= n; ++slot) {
    const Influence& a = one.influences[slot - 1];
    const float w = AspectWeightOf(a.orb);
    const platform::Color colour = InfluenceColor(IsChallenging(one.kind, a));
    // Slot 1 is leftmost: with n = 2, slot 1 starts at W - 24 and slot 2 at W - 12.
    const double x = W - 12 * (n + 1 - slot);
    // The bar grows upwards from y 50 and is at most 30 high. An orb of 1.5 gives weight 0.5 and a
    // top at y 35. The fill comes before the outline, which it would otherwise cover.
    box.Line(x, 50, x + 12, 50 - 30 * w, colour, LineMode::BoxFill);
    box.Line(x, 50, x + 12, 50 - 30 * w, kDark, LineMode::Box);
    box.Line(x, 20, x, 50, kDark);
  }
  box.Line(0, 0, W - 1, H - 1, kDark, LineMode::Box);

  setLabel(textLabel(c, 0), 26, 6, 20, 130, "Verdana", 10, true, RGB(50, 100, 160), t::ItemLabel);
  setLabel(textLabel(c, 1), 26, 55, 20, 200, "Verdana", 10, true, kDark, app.items.CurrentItemName);
  setLabel(textLabel(c, 2), 56, 6, 65, W - 12, "Arial", 10, false, RGB(0, 0, 0), one.sentence);
  setLabel(textLabel(c, 3), ParagraphTop(one.K), 6, 80, W - 10, "Arial", 10, false, RGB(0, 0, 0), one.paragraph);

  DrawScreenGradient(panels, 0, one.bottomX, 227, n == 0 ? 325 : one.bottomLength, 19, 1, 2,
                     {{230, 235, 255}, {220, 220, 220}});
  box.Line(0, 226, W, 226, kDark);

  // Without influences screen 1 is the only screen, so the page buttons and the page number are
  // left out.
  const bool paging = n >= 1;
  if (c.PicTextBack) c.PicTextBack->SetVisible(paging);
  if (c.PicTextNext) c.PicTextNext->SetVisible(paging);
  if (paging) printAt(box, W - 80, 228, "Arial", 11, true, RGB(170, 170, 170), NumberText(s.TextScreenNumber));
  box.Changed();
}

// Influence screen of one slot.
void drawInfluenceScreen(AppState& app, CentrePanelState& s, TextPanelControls& c, InfluenceKind kind,
                         const std::vector<Influence>& influences) {
  platform::PictureBox& box = *c.PicCalText;
  TextPanels panels = PanelsFor(s, &box, nullptr, nullptr);
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  const int slot = s.TextScreenNumber - 1;
  // Returning before any drawing leaves the previous screen untouched.
  if (slot < 1 || slot > int(influences.size())) return;  // the callers page within 2 .. n + 1
  const Influence& a = influences[slot - 1];
  const WordTables& words = app.words;

  box.Line(1, 21, W - 5, H - 23, kPanelBack, LineMode::BoxFill);
  box.Line(0, 60, W, 60, kDark);
  // Labels 0 and 2 are not used on this screen and would still show the texts of screen 1; 1 and 3
  // are filled again below.
  for (int i = 0; i <= 3; ++i) textLabel(c, i).SetCaption("");
  DrawScreenGradient(panels, 0, 149, 21, float(W - 152), 37, 0, 2, {{250, 250, 250}, {225, 225, 225}});

  const float w = AspectWeightOf(a.orb);
  const bool hard = IsChallenging(kind, a);
  const platform::Color colour = InfluenceColor(hard);
  // The same weight as on screen 1 at a larger scale: 40 pixels high and 15 wide, so an orb of 1.5
  // puts the top at y 40.
  box.Line(W - 15, 60, W, 60 - 40 * w, colour, LineMode::BoxFill);
  box.Line(W - 15, 60, W, 60 - 40 * w, kDark, LineMode::Box);
  box.Line(W - 15, 20, W - 15, 60, kDark);
  box.Line(0, 0, W - 1, H - 1, kDark, LineMode::Box);

  printAt(box, 6, 25, "Verdana", 9, true, kDark, app.items.CurrentItemName);
  box.Line(1, 61, W - 2, H - 23, hard ? RGB(255, 250, 220) : RGB(235, 255, 225), LineMode::BoxFill);
  // The same test as in InfluenceSentence, so the pair printed here and the list below start at
  // the same keyword. The clamp is needed because the table is indexed directly, without the range
  // check of keyword().
  const int k0 = KeywordStart(app.items.CurrentItemName, words.CategoryKeywords[std::clamp(a.moving, 0, 11)][1],
                              words.CategoryKeywords[std::clamp(a.moving, 0, 11)][2]);
  printAt(box, 6, 40, "Verdana", 9, true, RGB(50, 100, 160), KeywordLineOpening(hard), false);
  // Only the colour changes; the pair follows the opening on its line, in the same bold font.
  box.SetForeColor(kDark);
  box.Print(KeywordPair(words, a.moving, k0));
  // For a day the label ends at 67 + 70 = 137, exactly where the next heading is printed.
  setLabel(textLabel(c, 1), 67, 6, InfluenceSentenceHeight(kind), W - 12, "Arial", 9, false, kDark,
           InfluenceSentence(words, kind, a, app.items.CurrentItemName));
  printAt(box, 6, 137, "Verdana", 9, true, RGB(50, 100, 160), hard ? t::RelatedHard : t::RelatedEasy);
  setLabel(textLabel(c, 3), 155, 6, 60, W - 12, "Arial", 9, false, kDark, RelatedItemList(words, a.moving));
  box.Line(0, 226, W, 226, kDark);

  // The fill at the start stopped above this strip, so the old page number has to be wiped here or
  // the new one would be printed over it.
  box.Line(W - 78, H - 21, W - 4, H - 2, RGB(230, 235, 255), LineMode::BoxFill);
  printAt(box, W - 80, 228, "Arial", 11, true, RGB(170, 170, 170), NumberText(s.TextScreenNumber));
  box.Changed();
}

// Gives 0 when neither kind is open; month 0 has an empty name.
int monthOf(const CentrePanelState& s) {
  int m = s.LTTTextShown == 1 ? s.LTTMonthPicked : 0;
  if (s.LTPTextShown == 1) m = s.LTPMonthPicked;
  return m;
}

void monthScreen(AppState& app, CentrePanelState& s, TextPanelControls& c, bool progressions) {
  // Progressions read their own pick directly, because LTPTextShown is set only at the end of this
  // function and may still be 0 here.
  const int m = progressions ? s.LTPMonthPicked : monthOf(s);
  app.date.SelectedDay = m;
  const int cat = app.date.SelectedCategory;
  ScreenOne one;
  one.month = true;
  one.kind = progressions ? InfluenceKind::Progressions : InfluenceKind::Transits;
  // Outside 0..12 the grids are not read, and K = 0 with no influences leads to the neutral
  // screen.
  if (m >= 0 && m <= 12) {
    one.K = progressions ? app.engine.LTPRatings(cat, m) : app.engine.LTTRatings(cat, m);
    one.influences = progressions ? InfluencesOf(app.engine.LTPAspects, cat, m) : InfluencesOf(app.engine.LTTAspects, cat, m);
  }
  one.heading = MonthHeading(app.words, app.date.DisplayedYear, m);
  one.sentence = ClassSentence(app.words, true, m, 0, one.K);
  one.paragraph = GroupParagraph(true, one.K);
  one.bottomX = 1;
  one.bottomLength = 285;
  drawScreenOne(app, s, c, one);
  if (progressions) {
    s.LTTTextShown = 0;
    s.LTPTextShown = 1;
  }
}

}  // namespace

void ShowCalTextDay(AppState& app, CentrePanelState& s, TextPanelControls& c) {
  const int cat = app.date.SelectedCategory, d = app.date.SelectedDay;
  ScreenOne one;
  // The same guard as for months: a day outside 0..31 keeps K = 0 and is drawn without influences.
  if (d >= 0 && d <= 31) {
    one.K = app.engine.DayRatings(cat, d);
    one.influences = InfluencesOf(app.engine.DailyAspects, cat, d);
  }
  one.heading = DayHeading(app.words, app.date.DisplayedYear, app.date.DisplayedMonth, d);
  one.sentence = ClassSentence(app.words, false, app.date.DisplayedMonth, d, one.K);
  one.paragraph = GroupParagraph(false, one.K);
  drawScreenOne(app, s, c, one);
}

void ShowCalTextLTTMonth(AppState& app, CentrePanelState& s, TextPanelControls& c) {
  // The progressions month wins when both kinds are marked open.
  monthScreen(app, s, c, s.LTPTextShown == 1);
}

void ShowCalTextLTPMonth(AppState& app, CentrePanelState& s, TextPanelControls& c) { monthScreen(app, s, c, true); }

void ShowCalTextDayInfluences(AppState& app, CentrePanelState& s, TextPanelControls& c) {
  drawInfluenceScreen(app, s, c, InfluenceKind::Day,
                      InfluencesOf(app.engine.DailyAspects, app.date.SelectedCategory, app.date.SelectedDay));
}

void ShowCalTextLTTInfluences(AppState& app, CentrePanelState& s, TextPanelControls& c) {
  // Has to come first, since the call below reads SelectedDay as the cell of the grid. A month
  // outside the grid gives an empty list, and nothing is drawn.
  app.date.SelectedDay = monthOf(s);
  drawInfluenceScreen(app, s, c, InfluenceKind::Transits,
                      InfluencesOf(app.engine.LTTAspects, app.date.SelectedCategory, app.date.SelectedDay));
}

void ShowCalTextLTPInfluences(AppState& app, CentrePanelState& s, TextPanelControls& c) {
  app.date.SelectedDay = monthOf(s);
  drawInfluenceScreen(app, s, c, InfluenceKind::Progressions,
                      InfluencesOf(app.engine.LTPAspects, app.date.SelectedCategory, app.date.SelectedDay));
}

}  // namespace jyx::view1
