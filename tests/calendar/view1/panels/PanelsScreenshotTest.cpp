// Each of view 1's text screens and pickers shown on a stand-in for view 1's
// drawing area on a private Xvfb, saved as build/screenshots/view1-host-*.png,
// with sampled pixels of what the screen shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "PanelHost.h"
#include "calendar/view1/pickers/ItemSearch.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/Legends.h"
#include "calendar/view1/textscreens/TextScreens.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/ui/Application.h"
#include "platform/ui/Waits.h"
#include "support/TempProgramFolder.h"
#include "support/WindowTestMain.h"

using namespace jyx;
using namespace jyx::view1;
using platform::RGB;
using view1test::PanelHost;
using view1test::PixelsNear;

namespace {
// Handed to RunScreenshotTests by main; while it is false, SetUp skips the tests.
bool haveX = false;

// What the screen shows of the stand-in window, saved under its name.
QImage shoot(PanelHost& h, const char* name) {
  h.Picture1.show();
  h.Picture1.raise();
  // The X server shows the window only after it was exposed and painted: a
  // grab before that reads black.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&h.Picture1));
  // Exposure alone does not mean the child boxes are painted, so events are pumped for about 100
  // ms more.
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
  QImage shot;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QPoint at = h.Picture1.mapToGlobal(QPoint(0, 0));
    // Grabs the whole screen and cuts out the window's rectangle, so the picture holds what is
    // displayed, stacking order included. RGB32 drops alpha, which keeps the colour comparisons
    // exact.
    shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(at, h.Picture1.size()));
  }
  // With no screen, or an empty grab, shot is still null here, and the picture is taken from the
  // widget instead.
  if (shot.isNull() || shot.size() != h.Picture1.size()) shot = platform::GrabDisplayed(&h.Picture1);
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/" + name + ".png";
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

// Coordinates are relative to the window and are not checked, so they must lie within 800 by 600.
platform::Color at(const QImage& shot, int x, int y) { return platform::FromQRgb(shot.pixel(x, y)); }

// Offsets of the centre panel's screens in the window: PicCalBak (31, 92) + (10, 10).
constexpr int kPanelX = 41, kPanelY = 102;

// GoogleTest makes a new fixture for each test, so panels, flags and ratings changed in one test
// do not reach the next.
class Screenshots : public testing::Test {
 protected:
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    h.rateMonth();
    h.app.people.CurrentPerson.Name = "Ann Lee";
    h.lblName->SetCaption("Ann Lee");
    h.lblSpecific->SetCaption("Adventure");
  }
  // Declared before the host, so the folder exists when the host is built and is removed after it.
  testsupport::TempProgramFolder folder;
  PanelHost h;
};

}  // namespace

TEST_F(Screenshots, TextScreens) {
  h.openDayText(5);
  QImage shot = shoot(h, "view1-host-text-day");
  // The day's bars fill a box 36 wide at the panel's right edge, 12 pixels a slot, from x 315. 320
  // therefore falls in slot 1, the exact square.
  EXPECT_EQ(at(shot, kPanelX + 320, kPanelY + 25), RGB(255, 200, 215));
  // The wide tolerance also counts the softened edges of the letters, so the check does not hang
  // on exact glyph shapes.
  EXPECT_GT(PixelsNear(shot, QRect(kPanelX + 6, kPanelY + 56, 300, 60), RGB(0, 0, 0), 60), 100);  // the sentence

  // Screen 1 is the summary and screen n shows slot n - 1, so 3 shows slot 2, the trine.
  h.centre.TextScreenNumber = 3;
  auto c = h.text();
  ShowCalTextDayInfluences(h.app, h.centre, c);
  shot = shoot(h, "view1-host-text-influence");
  EXPECT_EQ(at(shot, kPanelX + 100, kPanelY + 120), RGB(235, 255, 225));  // easy body (the trine)
  EXPECT_GT(PixelsNear(shot, QRect(kPanelX + 6, kPanelY + 137, 200, 14), RGB(50, 100, 160), 40), 20);

  auto& a = h.app.engine.LTTAspects;
  // The long-term arrays take a month where the daily ones take a day: this rates March for
  // category 5, with two influences counted in field 6.
  h.app.engine.LTTRatings(5, 3) = 6;
  a(5, 3, 1, 6) = 2;
  const float aspectRows[3][4] = {{}, {10, 3, 5, 0.5f}, {9, 1, 5, 2}};
  for (int s = 1; s <= 2; ++s)
    for (int f = 1; f <= 4; ++f) a(5, 3, s, f) = aspectRows[s][f - 1];
  // The month screen takes its month from LTTMonthPicked, and the screen number must go back from
  // 3 to the summary.
  h.centre.LTTTextShown = 1;
  h.centre.LTTMonthPicked = 3;
  h.centre.TextScreenNumber = 1;
  // openDayText made these two visible, so they have to be hidden by hand before the month screen
  // is drawn.
  h.PicTextBackDay->SetVisible(false);
  h.PicTextNextDay->SetVisible(false);
  ShowCalTextLTTMonth(h.app, h.centre, c);
  shot = shoot(h, "view1-host-text-ltt");
  // Two influences make the bar box two slots wide, so it starts at 351 - 24 = 327; adding 6 hits
  // the middle of the first bar.
  EXPECT_EQ(at(shot, kPanelX + 351 - 24 + 6, kPanelY + 45), RGB(255, 200, 215));  // Pluto square
  EXPECT_EQ(at(shot, kPanelX + 351 - 12 + 6, kPanelY + 45), RGB(150, 250, 180));  // Neptune conjunction
}

TEST_F(Screenshots, AgendaDayListAndLegend) {
  // Written before openAgenda, which looks the note up by the date in the file name.
  folder.write("Agenda-2010-03-05.qzv", "Dentist 9:30\r\nCall Ann about the trip\r\n");
  h.openAgenda(5);
  QImage shot = shoot(h, "view1-host-agenda");
  // Influence rows are 20 high and the note area's line follows them: 38 with no rows, 38 + 3 * 20
  // = 98 with three.
  EXPECT_EQ(at(shot, kPanelX + 100, kPanelY + 98), RGB(50, 50, 50));
  EXPECT_EQ(at(shot, kPanelX + 2, kPanelY + 65), RGB(200, 255, 180));

  h.PicCalAgenda->SetVisible(false);
  // openDayList hides the agenda panel but not this text box, so the test does it.
  h.TxtAgenda->SetVisible(false);
  h.centre.AgendaOpen = 0;
  h.openDayList();
  shot = shoot(h, "view1-host-daylist");
  // The strip sits at (1, -1) inside a window 22 below the panel's top, so this is point (5, 90)
  // of the list. Day 6, a Saturday, starts at 84.
  EXPECT_EQ(at(shot, kPanelX + 1 + 5, kPanelY + 22 - 1 + 90), RGB(225, 220, 250));
  EXPECT_GT(PixelsNear(shot, QRect(kPanelX, kPanelY, 351, 22), RGB(100, 100, 100), 30), 20);  // caption

  h.PicCalVertScreen->SetVisible(false);
  // Set again, though the agenda left the same values, so the legend does not depend on the steps
  // before it.
  h.app.date.SelectedCategory = 5;
  h.app.date.SelectedDay = 5;
  auto lc = h.legend();
  PicTextItemFill(h.app, lc, 5, 5);
  shot = shoot(h, "view1-host-legend");
  EXPECT_EQ(at(shot, 31 + 250, 450 + 56), RGB(250, 245, 200));
  EXPECT_EQ(at(shot, 31 + 340, 450 + 60), RGB(255, 200, 215));
}

TEST_F(Screenshots, ItemPickers) {
  // The leading digits choose the dot's colour, while the order follows the name. Adventure comes
  // first, so the top dot has colour 5 although Real Estate carries 02.
  const auto rows = SortedRecentItems({"05 Adventure", "04 Dating", "02 Real Estate", "07 Career", "10 Zen"});
  DrawRecentItemsPopup(h.app, *h.PicRecentItems, *h.PicPlanets, rows);
  h.PicRecentItems->SetVisible(true);
  h.PicPlanets->SetVisible(true);
  h.PicRecentItems->raise();
  h.PicPlanets->raise();
  // Row 2 is lit and the last argument, the row lit before, is 0 for none.
  HighlightRecentItemRow(*h.PicRecentItems, rows, 2, 0);
  DrawItemHeading(*h.PicHeading2, *h.lblHeading2a, *h.lblHeading2b, h.app.colors.CategoryColors2[4],
                  std::string(view1texts::ItemClassHeading) + h.app.words.PlanetNames[4], h.app.words.CategoryNames[4]);
  QImage shot = shoot(h, "view1-host-recent-items");
  EXPECT_EQ(at(shot, 214 + 150, 80 + 20), RGB(220, 215, 255));
  EXPECT_EQ(at(shot, 191 + 12, 80 + 9), h.app.colors.CategoryColors[5]);
  // PicHeading2 lies at (10, 10) in Picture2, itself at (31, 30). It was hidden until
  // DrawItemHeading, which also shows it.
  EXPECT_EQ(at(shot, 31 + 10 + 300, 30 + 10 + 3), h.app.colors.CategoryColors2[4]);

  // The item list opens at the same corner, (214, 80), so the popup has to go first.
  h.PicRecentItems->SetVisible(false);
  h.PicPlanets->SetVisible(false);
  for (const char* item : {" Adventure", " Zen", " Beauty", " Abstract", " Career", " Dating"})
    h.LstItemsDB->AddItem(item);
  h.LstItemsDB->SetHeight(16 * 6 + 4);
  h.LstItemsDB->SetVisible(true);
  h.LstItemsDB->raise();
  DrawItemHeading(*h.PicHeading2, *h.lblHeading2a, *h.lblHeading2b, RGB(240, 240, 240),
                  view1texts::CurrentItemCategoryHeading, "Popular Items");
  shot = shoot(h, "view1-host-items-db");
  // The items were added out of order; the list's own sorting puts Abstract on top.
  EXPECT_EQ(h.LstItemsDB->List(0), " Abstract");
  EXPECT_EQ(at(shot, 214 + 170, 80 + 50), RGB(225, 230, 255));

  h.LstItemsDB->SetVisible(false);
  h.PicHeading2->SetVisible(false);
  const std::vector<std::string> catalogue = {"Abstract", "Beauty", "Bed", "Belief", "Bells", "Career"};
  for (const auto& e : catalogue) h.CmboSearchItem->AddItem(e);
  // Matching ignores case: "be" finds Beauty, Bed, Belief and Bells, and the text is completed to
  // the first of them.
  const Completion comp = AutoComplete(catalogue, "be");
  h.CmboSearchItem->SetText(comp.text);
  for (const auto& m : comp.matches) h.LstSearchItems->AddItem(m);
  for (const char* t : {"Zen", "Adventure", "Beauty"}) h.LstSearchItemHistory->AddItem(t);
  h.PicSearchBox->SetFontName("Arial");
  h.PicSearchBox->SetFontSize(10);
  h.PicSearchBox->SetFontBold(true);
  h.PicSearchBox->SetForeColor(RGB(80, 80, 80));
  // Each heading is printed one pixel left of the control below it, at 10 and 190.
  for (auto [x, text] : {std::pair{9, view1::text::SearchForItem}, std::pair{189, view1::text::SearchHistory}}) {
    h.PicSearchBox->SetCurrentX(x);
    h.PicSearchBox->SetCurrentY(5);
    h.PicSearchBox->Print(text);
  }
  h.PicSearchBox->SetVisible(true);
  h.PicSearchBox->raise();
  shot = shoot(h, "view1-host-search");
  EXPECT_EQ(h.CmboSearchItem->Text(), "Beauty");
  EXPECT_EQ(h.LstSearchItems->ListCount(), 4);
  EXPECT_GT(PixelsNear(shot, QRect(31 + 9, 360 + 5, 120, 16), RGB(80, 80, 80), 40), 20);
}

TEST_F(Screenshots, NamesCategorySelectorAndCompare) {
  // Must exist before NamesDatabaseRows reads it. The lower-case zed stands third in the file but
  // comes out last and capitalised, with a trailing space.
  folder.write("Names.qzv", "Ann Lee\r\nBob Allan Smith\r\nzed Doe\r\nMary McBride\r\n");
  for (const NameRow& r : NamesDatabaseRows(0)) h.LstNamesDB->AddItem(r.shown);
  h.LstNamesDB->SetVisible(true);
  h.LstNamesDB->raise();
  QImage shot = shoot(h, "view1-host-names-db");
  EXPECT_EQ(h.LstNamesDB->List(3), "Zed Doe ");
  // Four rows of 16 end at 64, so this point shows the list's bare background.
  EXPECT_EQ(at(shot, 41 + 170, 80 + 200), RGB(225, 230, 255));
  h.LstNamesDB->SetVisible(false);

  const char* lists[] = {" Items A - Z", " Popular Items", " Basic Items", " Miscellaneous ", " Accessories",
                         " Services", " Activities", " Subjects", " Food", " Colors", " Precious Stones", " Anatomy  "};
  for (int n = 1; n <= 12; ++n) h.lblCatSel(n).SetCaption(lists[n - 1]);
  DrawPicCatSelButtons(h.app, h.PicCatSel, *h.PicCategorySelect);
  shot = shoot(h, "view1-host-catsel");
  EXPECT_EQ(at(shot, 413 + 5, 92 + 18 + 9), RGB(230, 250, 250));  // button 1's strip
  EXPECT_EQ(at(shot, 413 + 115 + 5, 92 + 18 + 9), RGB(230, 250, 250));  // button 5 shares colour 4
  EXPECT_EQ(at(shot, 413, 92 + 18), RGB(60, 60, 60));  // its frame

  // Compare: calendar 1 frozen at the left, the headings under each half;
  // the item panels of the right half are hidden.
  h.PicCategorySelect->SetVisible(false);
  Border3Dup(*h.PicEmptyBox2);
  Border3Dup(*h.PicEmptyBox3);
  // The left panel must be fully drawn before SnapshotPanel copies it, and copied before the live
  // boxes move to the right half.
  h.openDayText(5);
  SnapshotPanel(*h.Picture2, *h.PicCompare2, 31);
  DrawCompareHeadings(*h.PicEmptyBox2, *h.PicEmptyBox3);
  h.PicCompare2->SetVisible(true);
  h.PicCompare2->raise();
  h.PicEmptyBox2->raise();
  h.PicEmptyBox3->raise();
  h.Picture2->Move(403, 30, 372, 62);
  // 403 is 31 + 372, so the halves touch. Moving the back box carries the centre box and its open
  // text panel along.
  h.PicCalBak->Move(403, 92, 372, 268);
  shot = shoot(h, "view1-host-compare");
  // In the copy the calendar begins 62 down, the height of Picture2, so both bars are sampled at y
  // 127, 372 pixels apart.
  EXPECT_EQ(at(shot, 31 + 10 + 320, 30 + 62 + 10 + 25), RGB(255, 200, 215));  // the frozen bar
  EXPECT_EQ(at(shot, 403 + 10 + 320, 92 + 10 + 25), RGB(255, 200, 215));     // the live one
  EXPECT_GT(PixelsNear(shot, QRect(31 + 13, 450 + 10, 160, 18), RGB(60, 60, 60), 30), 20);
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
