// View 1's text screens, agenda, day list, legend and popups drawn on the
// boxes of a stand-in for view 1's drawing area, offscreen: what the user
// sees is asserted in the boxes' pixels and the labels' captions.
#include <gtest/gtest.h>

#include <QApplication>

#include "PanelHost.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/Legends.h"
#include "calendar/view1/textscreens/TextScreens.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using namespace jyx::view1;
using platform::RGB;
using view1test::PanelHost;

namespace {
constexpr platform::Color kEasy = RGB(150, 250, 180);
constexpr platform::Color kHard = RGB(255, 200, 215);
constexpr platform::Color kBarBox = RGB(220, 230, 250);
}  // namespace

TEST(TextDayScreen, ClassWordsBarsAndPaging) {
  PanelHost h;
  h.rateMonth();
  h.openDayText(5);  // class 5, three influences
  platform::PictureBox& p = *h.PicCalText;
  EXPECT_EQ(h.lblCalMonth2->Caption(), "Friday,  March 5,  2010");
  EXPECT_EQ(h.lblCalText(0).Caption(), "Item: ");
  EXPECT_EQ(h.lblCalText(1).Caption(), "Adventure");
  EXPECT_EQ(h.lblCalText(2).Caption().rfind("March 5 is a red day for this item, which means ", 0), 0u);
  EXPECT_EQ(h.lblCalText(3).Top(), 116);
  EXPECT_TRUE(h.PicTextBack->Visible());
  EXPECT_TRUE(h.PicTextNext->Visible());
  // The bar box spans x = W - 36 .. W - 1; bars of 30, 15 and 0.3 pixels.
  EXPECT_EQ(p.Point(320, 25), kHard);    // slot 1: Mars square Mars, exact
  EXPECT_EQ(p.Point(332, 45), kEasy);    // slot 2: trine, orb 1.5, 15 high
  EXPECT_EQ(p.Point(332, 28), kBarBox);  // above it the box
  EXPECT_EQ(p.Point(344, 30), kBarBox);  // slot 3: orb 3, 0.3 high
  const platform::Color beside = p.Point(314, 30);  // the item band's grey, left of the box
  EXPECT_EQ(platform::RedOf(beside), platform::BlueOf(beside));
  // The right end of the heading runs to the class colour; the number " 1" in grey.
  const platform::Color right = p.Point(345, 10);
  EXPECT_GT(platform::RedOf(right), platform::BlueOf(right));
  EXPECT_GT(view1test::PixelsNear(p.Image(), QRect(271, 228, 60, 18), RGB(170, 170, 170), 30), 5);

  // Paging: screen 2 shows slot 1.
  h.centre.TextScreenNumber = 2;
  auto c = h.text();
  ShowCalTextDayInfluences(h.app, h.centre, c);
  const std::string sentence = h.lblCalText(1).Caption();
  EXPECT_EQ(sentence.rfind("Adventure may be influenced in a challenging way by: Assertion, Action, ", 0), 0u);
  EXPECT_NE(sentence.find("Spontaneity. Potential for irritability, rashness, anger, arguments and accidents."),
            std::string::npos);
  EXPECT_EQ(h.lblCalText(1).Height(), 70);
  EXPECT_EQ(h.lblCalText(0).Caption(), "");
  EXPECT_EQ(p.Point(343, 22), kHard);               // a full 40-pixel weight bar
  EXPECT_EQ(p.Point(100, 100), RGB(255, 250, 220));  // the challenging body
  EXPECT_EQ(p.Point(300, 240), RGB(230, 235, 255));  // the number box
}

TEST(TextDayScreen, ADayWithoutInfluences) {
  PanelHost h;
  h.rateMonth();
  h.openDayText(4);  // class 4, none
  platform::PictureBox& p = *h.PicCalText;
  EXPECT_FALSE(h.PicTextBack->Visible());
  EXPECT_FALSE(h.PicTextNext->Visible());
  EXPECT_EQ(h.lblCalText(3).Top(), 131);
  EXPECT_EQ(h.lblCalText(3).Caption().rfind("If the day is white due to no influences", 0), 0u);
  EXPECT_EQ(view1test::PixelsNear(p.Image(), QRect(271, 228, 60, 18), RGB(170, 170, 170), 30), 0);
  const platform::Color left = p.Point(2, 10);  // grey, not green or red
  EXPECT_EQ(platform::RedOf(left), platform::GreenOf(left));
  EXPECT_EQ(platform::GreenOf(left), platform::BlueOf(left));
}

TEST(TextMonthScreen, UnratedMonthAndTheProgressionsFlags) {
  PanelHost h;
  h.rateMonth();
  h.app.date.SelectedCategory = 5;
  h.centre.TextPanelOpen = 1;
  h.centre.TextScreenNumber = 1;
  h.PicCalText->SetVisible(true);
  auto c = h.text();
  // A month rated before: its words are replaced, not left stale.
  h.app.engine.LTTRatings(5, 2) = 6;
  h.centre.LTTTextShown = 1;
  h.centre.LTTMonthPicked = 2;
  ShowCalTextLTTMonth(h.app, h.centre, c);
  EXPECT_EQ(h.lblCalText(2).Caption().rfind("February is a red month for this item", 0), 0u);
  EXPECT_EQ(h.lblCalMonth2->Caption(), "February  2010");
  h.centre.LTTMonthPicked = 3;  // class 0: the engine could not rate it
  ShowCalTextLTTMonth(h.app, h.centre, c);
  EXPECT_EQ(h.app.date.SelectedDay, 3);
  EXPECT_EQ(h.lblCalText(2).Caption(), "");
  EXPECT_EQ(h.lblCalText(3).Caption(), "");
  const platform::Color left = h.PicCalText->Point(2, 10);
  EXPECT_EQ(platform::RedOf(left), platform::BlueOf(left));

  h.app.engine.LTPRatings(5, 7) = 2;
  h.centre.LTPMonthPicked = 7;
  ShowCalTextLTPMonth(h.app, h.centre, c);
  EXPECT_EQ(h.centre.LTPTextShown, 1);
  EXPECT_EQ(h.centre.LTTTextShown, 0);
  EXPECT_EQ(h.app.date.SelectedDay, 7);
}

TEST(TextMonthScreen, InfluenceScreensOfTransitsAndProgressions) {
  PanelHost h;
  h.rateMonth();
  h.app.date.SelectedCategory = 5;
  h.centre.TextPanelOpen = 1;
  h.PicCalText->SetVisible(true);
  auto c = h.text();
  auto& t = h.app.engine.LTTAspects;
  t(5, 8, 1, 6) = 2;
  const float transits[3][4] = {{}, {9, 1, 5, 0}, {7, 1, 2, 1.5f}};
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= 4; ++f) t(5, 8, s, f) = transits[s][f - 1];
  h.centre.LTTTextShown = 1;
  h.centre.LTTMonthPicked = 8;
  h.app.date.SelectedDay = 1;  // the screens take the month from the pick
  h.centre.TextScreenNumber = 2;
  ShowCalTextLTTInfluences(h.app, h.centre, c);
  EXPECT_EQ(h.app.date.SelectedDay, 8);
  EXPECT_EQ(h.lblCalText(1).Height(), 60);
  EXPECT_EQ(h.PicCalText->Point(343, 22), kEasy);  // Neptune conjunct natal Mars: easy, no warning
  EXPECT_EQ(h.lblCalText(1).Caption().find("Potential"), std::string::npos);
  h.centre.TextScreenNumber = 3;
  ShowCalTextLTTInfluences(h.app, h.centre, c);
  EXPECT_EQ(h.PicCalText->Point(100, 100), RGB(255, 250, 220));  // Saturn conjunction: challenging

  auto& p = h.app.engine.LTPAspects;
  p(5, 9, 1, 6) = 1;
  p(5, 9, 1, 1) = 4;
  p(5, 9, 1, 2) = 1;
  p(5, 9, 1, 3) = 5;
  h.centre.LTTTextShown = 0;
  h.centre.LTPTextShown = 1;
  h.centre.LTPMonthPicked = 9;
  h.centre.TextScreenNumber = 2;
  ShowCalTextLTPInfluences(h.app, h.centre, c);
  // Progressed Venus conjunct natal Mars: challenging, without a warning.
  EXPECT_EQ(h.PicCalText->Point(100, 100), RGB(255, 250, 220));
  EXPECT_EQ(h.lblCalText(1).Caption().find("Potential"), std::string::npos);
  EXPECT_GT(view1test::PixelsNear(h.PicCalText->Image(), QRect(271, 228, 60, 18), RGB(170, 170, 170), 30), 5);
}

TEST(AgendaScreen, RowsNoteAreaAndTheNote) {
  testsupport::TempProgramFolder folder;
  folder.write("Agenda-2010-03-05.qzv", "Dentist 9:30\r\n");
  PanelHost h;
  h.rateMonth();
  h.openAgenda(5);
  platform::PictureBox& p = *h.PicCalAgenda;
  EXPECT_EQ(h.lblCalMonth3->Caption(), "Friday,  March 5,  2010");
  EXPECT_EQ(h.TxtAgenda->Text(), "Dentist 9:30");
  EXPECT_EQ(h.TxtAgenda->Top(), 103);
  EXPECT_EQ(h.TxtAgenda->Height(), 65);
  EXPECT_EQ(p.Point(100, 98), RGB(50, 50, 50));      // the note area's line
  EXPECT_EQ(p.Point(2, 45), RGB(255, 235, 180));     // row 1: challenging
  EXPECT_EQ(p.Point(2, 65), RGB(200, 255, 180));     // row 2: easy
  EXPECT_EQ(p.Point(2, 85), RGB(255, 235, 180));     // row 3: Sun conjunct Mars
  EXPECT_EQ(p.Point(310, 50), kHard);                // closeness bar of an exact aspect

  // No influences: the note area from y 38, the box at 43, 125 high.
  h.openAgenda(4);
  EXPECT_EQ(h.TxtAgenda->Top(), 43);
  EXPECT_EQ(h.TxtAgenda->Height(), 125);
  EXPECT_EQ(h.TxtAgenda->Text(), "");
}

TEST(AgendaScreen, TrineThenMarsConjunctionColoursBothEnds) {
  testsupport::TempProgramFolder folder;
  PanelHost h;
  h.rateMonth();
  h.openAgenda(6);
  const platform::Color left = h.PicCalAgenda->Point(2, 10), right = h.PicCalAgenda->Point(348, 10);
  EXPECT_GT(platform::GreenOf(left), platform::RedOf(left));
  EXPECT_GT(platform::RedOf(right), platform::GreenOf(right));
}

TEST(DayListScreen, BlocksCellsAndCaption) {
  PanelHost h;
  h.rateMonth();
  h.openDayList();
  platform::PictureBox& list = *h.PicCalVert2;
  EXPECT_EQ(h.app.date.DaysInMonth, 31);
  EXPECT_EQ(list.Height(), 12 * (29 + 3 + 2));
  EXPECT_EQ(h.centre.VertListDay[5], 48);
  EXPECT_EQ(h.centre.VertListDay[6], 84);
  EXPECT_EQ(h.centre.VertListOn, 1);
  EXPECT_EQ(h.lblCalVertMonth->Caption(), "MARCH  2010");
  EXPECT_EQ(list.Point(5, 90), RGB(225, 220, 250));  // Saturday 6: lilac
  EXPECT_EQ(list.Point(5, 3), RGB(210, 245, 250));   // Monday 1
  EXPECT_EQ(list.Point(38, 90), h.app.colors.RatingColors[6]);
  EXPECT_EQ(list.Point(260, 50), RGB(250, 245, 200));  // day 5 line 1: challenging
  EXPECT_EQ(list.Point(260, 62), RGB(220, 255, 200));  // line 2: easy
  EXPECT_EQ(list.Point(41 + 100, 60), RGB(170, 160, 150));  // separator of line 2
  EXPECT_EQ(list.Point(list.ScaleWidth() - 3, 54), kHard);  // an exact bar reaches the edge
  EXPECT_EQ(DayListDayAt(h.centre.VertListDay, 31, 83), 5);
  EXPECT_EQ(DayListDayAt(h.centre.VertListDay, 31, 84), 6);
  EXPECT_EQ(list.Top(), -1);
}

TEST(HoverLegend, MainAndFullSizes) {
  PanelHost h;
  h.rateMonth();
  h.app.date.SelectedCategory = 5;
  h.app.date.SelectedDay = 5;
  auto c = h.legend();
  h.app.prefs.ViewMode = 0;
  PicTextItemFill(h.app, c, 5, 5);
  EXPECT_EQ(h.PicTextItem->Height(), 55);
  EXPECT_EQ(h.PicTextItem->Top(), 360);
  EXPECT_EQ(h.lblTextItem1->Caption(), "MAR");
  EXPECT_EQ(h.lblTextItem1b->Caption(), "5");
  EXPECT_EQ(h.lblTextItem2->Caption(), " Challenging attitude, stress");
  EXPECT_EQ(h.lblTextItem3->Caption(), "Light");
  EXPECT_EQ(h.lblTextItem3b->Caption(), "influence");
  EXPECT_EQ(h.lblCalMonth->Caption(), "MARCH  2010    ");

  h.app.prefs.ViewMode = 2;
  PicTextItemFill(h.app, c, 5, 5);
  platform::PictureBox& p = *h.PicTextItem;
  EXPECT_EQ(p.Height(), 112);
  EXPECT_EQ(p.Point(250, 56), RGB(250, 245, 200));  // row 1 challenging fill
  EXPECT_EQ(p.Point(250, 71), RGB(220, 255, 200));  // row 2 easy
  EXPECT_EQ(p.Point(340, 60), kHard);               // 83-pixel bar of an exact aspect
  EXPECT_EQ(p.Point(200, 100), RGB(220, 220, 220)); // below the three rows

  // A month of the long-term panel: abbreviation and year; a Neptune
  // conjunction reads easy without a row fill.
  h.app.engine.LTTRatings(5, 4) = 3;
  auto& a = h.app.engine.LTTAspects;
  a(5, 4, 1, 6) = 1;
  a(5, 4, 1, 1) = 9;
  a(5, 4, 1, 2) = 1;
  a(5, 4, 1, 3) = 5;
  h.app.date.SelectedDay = 4;
  PicTextItemFillLTT(h.app, c, 5, 4);
  EXPECT_EQ(h.lblTextItem1->Caption(), "APR");
  EXPECT_EQ(h.lblTextItem1b->Caption(), "2010");
  EXPECT_EQ(p.Point(250, 60), RGB(230, 230, 255));
  EXPECT_EQ(p.Point(300, 60), kEasy);
}

TEST(RecentItemsPopup, RowsDotsAndRowsOutsideTheEntries) {
  PanelHost h;
  const auto rows = SortedRecentItems({"04 Dating", "02 Real Estate", "05 Assertion Action"});
  DrawRecentItemsPopup(h.app, *h.PicRecentItems, *h.PicPlanets, rows);
  EXPECT_EQ(h.PicRecentItems->Height(), 51);
  EXPECT_EQ(h.PicPlanets->Point(12, 9), h.app.colors.CategoryColors[5]);
  EXPECT_EQ(h.PicPlanets->Point(12, 41), h.app.colors.CategoryColors[2]);
  const QImage before = h.PicRecentItems->Image().copy();
  HighlightRecentItemRow(*h.PicRecentItems, rows, 4, 0);  // the bottom margin
  EXPECT_EQ(h.PicRecentItems->Image(), before);
  HighlightRecentItemRow(*h.PicRecentItems, rows, 2, 0);
  EXPECT_EQ(h.PicRecentItems->Point(150, 20), RGB(220, 215, 255));
  HighlightRecentItemRow(*h.PicRecentItems, rows, 3, 2);
  EXPECT_EQ(h.PicRecentItems->Point(150, 20), RGB(245, 245, 245));
}
