/*
 * Builds a fixed tree of boxes, labels and lists under one 800 by 600 picture box and lends
 * subsets of it to the calendar's drawing functions, so tests can sample what these paint. The
 * constructor makes the controls and fills the word and colour tables; rateMonth then supplies a
 * month of ratings. After that an open function sets the selection and the panel flags and calls
 * the drawing code. The open functions copy the category that rateMonth sets, so it has to run
 * first. All of them share app and centre, and the state one call leaves behind is what the next
 * starts from.
 */
#include "PanelHost.h"

#include "calendar/startup/SharedTables.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/TextScreens.h"

namespace view1test {

using platform::RGB;

namespace {

// Size and colour are set before Cls, so the clear works on a surface that already has both.
// Nothing deletes the box explicitly; it is created under its parent widget.
platform::PictureBox* box(QWidget* parent, int x, int y, int w, int h, platform::Color back, bool visible = true) {
  auto* b = new platform::PictureBox(parent);
  b->SetBorderStyle(platform::BorderStyle::None);
  b->Move(x, y, w, h);
  b->SetBackColor(back);
  b->Cls();
  b->SetVisible(visible);
  return b;
}

// Transparent, so that what the parent box has painted, such as a heading's colour run, shows
// behind the letters.
platform::Label* label(QWidget* parent, int x, int y, int w, int h, const char* font, double size, bool bold,
                       platform::Color fore, platform::Alignment align = platform::Alignment::Left) {
  auto* l = new platform::Label(parent);
  l->Move(x, y, w, h);
  l->SetFontName(font);
  l->SetFontSize(size);
  l->SetFontBold(bold);
  l->SetForeColor(fore);
  l->SetTransparent(true);
  l->SetAlignment(align);
  l->SetVisible(true);
  return l;
}

// Unlike box and label, a list starts hidden and the caller shows it. The item height of 16 equals
// the recent items' row height set in the constructor.
platform::ListBox* list(QWidget* parent, int x, int y, int w, int h, platform::Color fore, platform::Color back) {
  auto* l = new platform::ListBox(parent);
  l->Move(x, y, w, h);
  l->SetFontName("Arial");
  l->SetFontSize(10);
  l->SetFontBold(true);
  l->SetForeColor(fore);
  l->SetBackColor(back);
  l->SetItemHeight(16);
  l->SetVisible(false);
  return l;
}

}  // namespace

PanelHost::PanelHost() {
  Picture1.Move(0, 0, 800, 600);
  Picture1.SetBackColor(RGB(200, 205, 215));
  Picture1.Cls();
  jyx::InitWordTables(app.words, jyx::PersonRecord{});
  jyx::initColorTables(app.colors);
  // 178 is also the width of PicRecentItems and LstItemsDB. 22 rows of 16 take 352 pixels, which
  // fits the 356 of the two database lists.
  app.recent.RecentItemRowHeight = 16;
  app.recent.RecentItemsWidth = 178;
  app.recent.RecentItemsMax = 22;
  app.recent.RecentNamesMax = 22;
  // The legend's size depends on this: with 2 it keeps the full 112 pixels, with 0 PicTextItemFill
  // makes it 55 high and moves it to y 360.
  app.prefs.ViewMode = 2;

  Picture2 = box(&Picture1, 31, 30, 372, 62, RGB(240, 240, 245));
  lblName = label(Picture2, 17, 32, 150, 21, "Arial", 10, true, RGB(90, 90, 90));
  lblSpecific = label(Picture2, 165, 32, 174, 21, "Arial", 10, true, RGB(90, 90, 90), platform::Alignment::Right);
  PicHeading2 = box(Picture2, 10, 10, 351, 21, RGB(255, 255, 255), false);
  lblHeading2a = label(PicHeading2, 4, 2, 175, 17, "Arial", 10, true, RGB(90, 90, 90));
  lblHeading2b = label(PicHeading2, 175, 2, 167, 17, "Arial", 10, true, RGB(90, 90, 90), platform::Alignment::Right);

  PicCalBak = box(&Picture1, 31, 92, 372, 268, RGB(220, 220, 220));
  PicCalCenter = box(PicCalBak, 0, 0, 372, 268, RGB(220, 220, 220));
  lblCalMonth = label(PicCalCenter, 0, 2, 353, 20, "Arial", 11, true, RGB(100, 100, 100), platform::Alignment::Center);

  // The text, agenda and day list screens are siblings with this same rectangle, so they cover
  // each other. They start hidden, and the open functions hide rivals before showing one.
  PicCalText = box(PicCalCenter, 10, 10, 351, 248, RGB(250, 250, 250), false);
  lblCalMonth2 = label(PicCalText, 0, 2, 353, 20, "Arial", 9, true, RGB(50, 50, 50), platform::Alignment::Center);
  // Only element 0 is made here. The tests read elements 1 to 3 after a draw, so the text screens
  // add those themselves.
  platform::Label& l0 = lblCalText.Load(0, PicCalText);
  l0.SetTransparent(true);
  l0.SetWordWrap(true);
  // The 22-pixel buttons stand 21 apart and so share a one-pixel edge. The last ends at 329 + 22 =
  // 351 and 226 + 22 = 248, the panel's corner.
  PicTextBackDay = box(PicCalText, 0, 226, 22, 22, RGB(235, 235, 245));
  PicTextNextDay = box(PicCalText, 21, 226, 22, 22, RGB(235, 235, 245));
  // Hidden until a day has influences to page through: ShowCalTextDay shows this pair for day 5
  // and leaves it hidden for day 4.
  PicTextBack = box(PicCalText, 287, 226, 22, 22, RGB(235, 235, 245), false);
  PicTextNext = box(PicCalText, 308, 226, 22, 22, RGB(235, 235, 245), false);
  PicTextExit = box(PicCalText, 329, 226, 22, 22, RGB(235, 235, 245));

  PicCalAgenda = box(PicCalCenter, 10, 10, 351, 248, RGB(250, 250, 250), false);
  lblCalMonth3 = label(PicCalAgenda, 0, 2, 353, 23, "Arial", 9, true, RGB(50, 50, 50), platform::Alignment::Center);
  // No position is given, because ShowCalAgenda sets it from the number of influence rows. Three
  // rows give top 103 and height 65, none gives 43 and 125; both end at 168, above the moon strip
  // at 172.
  TxtAgenda = new platform::TextBox(PicCalAgenda, true);
  TxtAgenda->SetScrollBars(platform::ScrollBars::Vertical);
  TxtAgenda->SetMaxLength(1500);
  TxtAgenda->SetVisible(false);
  PicAgendaMoon = box(PicCalAgenda, 0, 172, 300, 15, RGB(245, 245, 245));
  PicCalDayRange = box(PicCalAgenda, 0, 187, 330, 62, RGB(245, 245, 245));
  PicAgendaBack = box(PicCalAgenda, 329, 184, 22, 22, RGB(235, 235, 245));
  PicAgendaNext = box(PicCalAgenda, 329, 205, 22, 22, RGB(235, 235, 245));
  PicAgendaExit = box(PicCalAgenda, 329, 226, 22, 22, RGB(235, 235, 245));

  PicCalVertScreen = box(PicCalCenter, 10, 10, 351, 248, RGB(250, 250, 250), false);
  lblCalVertMonth =
      label(PicCalVertScreen, 0, 2, 353, 23, "Arial", 11, true, RGB(100, 100, 100), platform::Alignment::Center);
  PicCalVert = box(PicCalVertScreen, 0, 22, 329, 203, RGB(250, 250, 250));
  // The long strip inside the 203-pixel window of PicCalVert, which clips it. Its resting top is
  // -1, and 1200 is only a starting height: drawing the rated month makes it 12 * 34 = 408.
  PicCalVert2 = box(PicCalVert, 1, -1, 329, 1200, RGB(250, 250, 250));
  PicScrollVertBar = box(PicCalVertScreen, 329, 21, 22, 205, RGB(230, 230, 235));
  PicScrollBut = box(PicScrollVertBar, 1, 22, 20, 20, RGB(200, 200, 210));
  PicCalVertExit = box(PicCalVertScreen, 329, 225, 22, 22, RGB(235, 235, 245));

  PicTextItem = box(&Picture1, 31, 450, 372, 112, RGB(220, 220, 220), false);
  lblTextItem1 = label(PicTextItem, 11, 13, 50, 15, "Verdana", 8, true, RGB(70, 70, 70));
  lblTextItem1b = label(PicTextItem, 11, 27, 50, 15, "Verdana", 8, true, RGB(70, 70, 70));
  lblTextItem2 = label(PicTextItem, 52, 13, 230, 15, "Verdana", 8, true, RGB(70, 70, 70));
  lblTextItem2b = label(PicTextItem, 52, 27, 230, 15, "Verdana", 8, true, RGB(70, 70, 70));
  lblTextItem3 = label(PicTextItem, 290, 13, 60, 15, "Verdana", 8, true, RGB(70, 70, 70));
  lblTextItem3b = label(PicTextItem, 290, 27, 60, 15, "Verdana", 8, true, RGB(70, 70, 70));

  PicCategorySelect = box(&Picture1, 413, 92, 346, 91, RGB(245, 245, 245));
  // Numbered from 1, like the categories' captions. All twelve start at the same spot;
  // DrawPicCatSelButtons spreads them in columns of four, 115 apart, which gives the parent's
  // width of 3 * 115 + 1 = 346.
  for (int n = 1; n <= 12; ++n) {
    platform::PictureBox& b = PicCatSel.Load(n, PicCategorySelect);
    b.SetBorderStyle(platform::BorderStyle::None);
    b.Move(0, 0, 116, 19);
    platform::Label& l = lblCatSel.Load(n, &b);
    l.Move(0, 2, 116, 19);
    l.SetFontName("Arial");
    l.SetFontSize(8);
    l.SetFontBold(true);
    l.SetForeColor(RGB(90, 90, 90));
    l.SetTransparent(true);
    l.SetAlignment(platform::Alignment::Center);
    l.SetVisible(true);
  }

  PicSearchBox = box(&Picture1, 31, 360, 372, 202, RGB(220, 220, 220), false);
  CmboSearchItem = new platform::ComboBox(PicSearchBox, platform::ComboStyle::DropDownCombo);
  CmboSearchItem->Move(10, 25, 170, 24);
  LstSearchItems = list(PicSearchBox, 10, 58, 170, 155, RGB(70, 70, 70), RGB(255, 255, 255));
  LstSearchItemHistory = list(PicSearchBox, 190, 25, 171, 140, RGB(70, 70, 70), RGB(255, 255, 255));
  // These two can be visible from the start because their parent box is hidden; showing
  // PicSearchBox brings up both.
  LstSearchItems->SetVisible(true);
  LstSearchItemHistory->SetVisible(true);
  LstSearchItemHistory->SetFontSize(9);

  // The popup starts 3 pixels high and DrawRecentItemsPopup grows it by 16 a row, so three rows
  // make 51.
  PicRecentItems = box(&Picture1, 214, 80, 178, 3, RGB(245, 245, 245), false);
  PicPlanets = box(&Picture1, 191, 80, 24, 3, RGB(250, 250, 250), false);
  LstItemsDB = list(&Picture1, 214, 80, 178, 356, RGB(70, 70, 90), RGB(225, 230, 255));
  LstItemsDB->SetSorted(true);
  PicRecentNames1 = box(&Picture1, 41, 80, 180, 3, RGB(245, 245, 245), false);
  // Not sorted by the control, unlike LstItemsDB: rows stay in the order they are added, so the
  // caller must supply them ordered.
  LstNamesDB = list(&Picture1, 41, 80, 180, 356, RGB(70, 70, 90), RGB(225, 230, 255));

  PicEmptyBox2 = box(&Picture1, 31, 450, 372, 112, RGB(220, 220, 220), false);
  PicEmptyBox3 = box(&Picture1, 403, 450, 372, 112, RGB(220, 220, 220), false);
  PicCompare2 = box(&Picture1, 31, 30, 372, 420, RGB(220, 220, 220), false);
}

PanelHost::~PanelHost() = default;

// The controls are listed by position, so they must follow the member order of the struct; two
// swapped pointers of one type would still compile. The result points into this host and must not
// outlive it.
jyx::view1::TextPanelControls PanelHost::text() {
  return {PicCalText, lblCalMonth2, &lblCalText, PicTextBack, PicTextNext};
}
jyx::view1::AgendaControls PanelHost::agenda() {
  return {PicCalBak, PicCalCenter, PicCalAgenda, lblCalMonth3, TxtAgenda, PicAgendaMoon, PicCalDayRange, PicAgendaExit};
}
jyx::view1::DayListControls PanelHost::dayList() {
  return {PicCalBak, PicCalCenter, PicCalVertScreen, lblCalVertMonth, PicCalVert, PicCalVert2, PicScrollVertBar,
          PicCalVertExit};
}
// lblCalMonth lies outside the legend box but is included because filling the legend also rewrites
// the month caption.
jyx::view1::LegendControls PanelHost::legend() {
  return {PicTextItem, lblTextItem1, lblTextItem1b, lblTextItem2, lblTextItem2b, lblTextItem3, lblTextItem3b, lblCalMonth};
}

void PanelHost::rateMonth() {
  app.date.DisplayedYear = 2010;
  app.date.DisplayedMonth = 3;
  app.date.DaysInMonth = 31;
  app.items.CurrentCategory = 5;
  app.items.CurrentItemName = "Adventure";
  // Day 5 gets class 5, day 7 class 7, day 8 class 1 again and day 31 class 1 + 30 % 7 = 3.
  for (int d = 1; d <= 31; ++d) app.engine.DayRatings(5, d) = 1 + (d - 1) % 7;
  // Indexed by category, day, slot and field, with slots and fields counted from 1. Field 6 of
  // slot 1 holds the day's number of influences; field 4 is the orb.
  auto& a = app.engine.DailyAspects;
  a(5, 5, 1, 6) = 3;
  // Row 0 is an empty filler so that s can index the rows directly, while the fields need f - 1.
  // The row {5, 3, 5, 0} is Mars square Mars, exact.
  const float aspectRows[4][4] = {{}, {5, 3, 5, 0}, {6, 4, 5, 1.5f}, {1, 1, 5, 3}};
  for (int s = 1; s <= 3; ++s)
    for (int f = 1; f <= 4; ++f) a(5, 5, s, f) = aspectRows[s][f - 1];
  a(5, 6, 1, 6) = 2;
  a(5, 6, 1, 1) = 6;
  a(5, 6, 1, 2) = 4;
  a(5, 6, 1, 3) = 4;
  a(5, 6, 1, 4) = 1;
  a(5, 6, 2, 1) = 5;
  a(5, 6, 2, 2) = 1;
  a(5, 6, 2, 3) = 4;
  a(5, 6, 2, 4) = 2;
}

// Clears both month flags and returns to screen 1, so a month or influence screen shown earlier
// does not carry over.
void PanelHost::openDayText(int d) {
  app.date.SelectedCategory = app.items.CurrentCategory;
  app.date.SelectedDay = d;
  centre.LTTTextShown = centre.LTPTextShown = 0;
  centre.TextScreenNumber = 1;
  centre.TextPanelOpen = 1;
  centre.AgendaOpen = 0;
  PicCalText->Cls();
  // 372 - 21 = 351 and 268 - 20 = 248, the size the constructor gave, but taken from the centre
  // box so that it follows a resize.
  PicCalText->Move(10, 10, PicCalCenter->Width() - 21, PicCalCenter->Height() - 20);
  PicCalText->SetVisible(true);
  PicTextExit->SetVisible(true);
  PicTextBackDay->SetVisible(true);
  PicTextNextDay->SetVisible(true);
  auto c = text();
  jyx::view1::ShowCalTextDay(app, centre, c);
}

// Does not show the agenda panel itself; ShowCalAgenda does. The note for the date is loaded on
// opening, so a test must write its file beforehand.
void PanelHost::openAgenda(int d) {
  app.date.SelectedCategory = app.items.CurrentCategory;
  app.date.SelectedDay = d;
  centre.AgendaOpen = 1;
  centre.TextPanelOpen = 0;
  PicCalText->SetVisible(false);
  auto c = agenda();
  jyx::view1::ShowCalAgenda(app, centre, c, nullptr);
}

void PanelHost::openDayList() {
  app.date.SelectedCategory = app.items.CurrentCategory;
  centre.TextPanelOpen = 0;
  centre.AgendaOpen = 0;
  PicCalText->SetVisible(false);
  PicCalAgenda->SetVisible(false);
  auto c = dayList();
  // The scroll position is reset first so the list starts at its top. DrawCalVertList then fills
  // centre.VertListDay, the day offsets used to find the day at a given y.
  jyx::view1::ResetDayListScroll(centre, c, PicScrollBut);
  jyx::view1::DrawCalVertList(app, centre, c);
  jyx::view1::ShowCalVertScreen(app, centre, c);
}

int PixelsNear(const QImage& image, const QRect& area, platform::Color colour, int tolerance) {
  int n = 0;
  // Clipping keeps pixel() inside the image. An area wholly outside, or a null image, leaves an
  // empty rectangle whose loops do not run, so the count is 0.
  const QRect a = area.intersected(image.rect());
  for (int y = a.top(); y <= a.bottom(); ++y)
    for (int x = a.left(); x <= a.right(); ++x) {
      const platform::Color p = platform::FromQRgb(image.pixel(x, y));
      // The tolerance applies to each channel separately and is inclusive: black with 60 accepts
      // anything up to RGB(60, 60, 60).
      if (std::abs(platform::RedOf(p) - platform::RedOf(colour)) <= tolerance &&
          std::abs(platform::GreenOf(p) - platform::GreenOf(colour)) <= tolerance &&
          std::abs(platform::BlueOf(p) - platform::BlueOf(colour)) <= tolerance)
        ++n;
    }
  return n;
}

}  // namespace view1test
