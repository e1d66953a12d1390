// F1 help boxes: the switch and its toggle, the hover protocol, the box's
// place and contents, and the F1 tip window.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <ostream>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/FormTip.h"

using namespace jyx;
using namespace paintkit_test;

namespace {

struct BoxFixture {
  BoxFixture() {
    panel = new platform::PictureBox(&host);
    panel->Move(0, 0, 600, 500);
    box.PicMisc = new platform::PictureBox(panel);
    box.lblPicMisc1a = new platform::Label(box.PicMisc);
    box.lblPicMisc1b = new platform::Label(box.PicMisc);
    SetupF1Box(box, F1Window::View1);
  }
  QWidget host;
  platform::PictureBox* panel;
  F1Box box;
  F1Geometry geometry;
};

}  // namespace

TEST(F1Help, ToggleNeedsATopicAndTheF1Key) {
  AppState app = makeApp();
  app.input.LastKey = platform::Key::F1;
  EXPECT_EQ(F1Toggle(app), F1Action::None);  // no topic
  EXPECT_EQ(app.tips.F1TipShown[1], 0);
  app.tips.F1TipContext = 2;
  app.input.LastKey = platform::Key::F2;
  EXPECT_EQ(F1Toggle(app), F1Action::None);
  app.input.LastKey = platform::Key::F1;
  EXPECT_EQ(F1Toggle(app), F1Action::Show);
  EXPECT_EQ(app.tips.F1TipShown[1], 1);
  app.tips.HoverArea = 2;
  EXPECT_EQ(F1Toggle(app), F1Action::Hide);
  EXPECT_EQ(app.tips.F1TipShown[1], 0);
  EXPECT_EQ(app.tips.F1TipContext, 0);
  EXPECT_EQ(app.tips.HoverArea, 0);
  EXPECT_EQ(F1Toggle(app), F1Action::None);  // a third F1 does nothing
}

TEST(F1Help, HoverFillsOncePerArea) {
  AppState app = makeApp();
  EXPECT_FALSE(F1Hover(app, 5, 1));  // switch off: the topic is kept, no box
  EXPECT_EQ(app.tips.F1TipContext, 5);
  EXPECT_EQ(app.tips.HoverArea, 1);
  app.tips.F1TipShown[1] = 1;
  EXPECT_FALSE(F1Hover(app, 4, 1));  // same area: no refill
  EXPECT_EQ(app.tips.F1TipContext, 4);
  EXPECT_TRUE(F1Hover(app, 2, 2));
  EXPECT_FALSE(F1Hover(app, 3, 2));
}

TEST(F1Help, BoxPlacesByWindowAndTopic) {
  F1Geometry g;
  F1BoxLayout l = F1Layout(F1Window::View1, 9, g);
  EXPECT_EQ(l.box, (F1Rect{170, 80, 222, 370}));
  l = F1Layout(F1Window::View1, 5, g);
  EXPECT_EQ(l.box, (F1Rect{41, 80, 174, 370}));
  EXPECT_EQ(l.body, (F1Rect{10, 80, 154, 240}));
  EXPECT_EQ(l.footer, (F1Rect{10, 320, 154, 40}));
  EXPECT_EQ(F1Layout(F1Window::View1, 1, g).box, (F1Rect{220, 80, 172, 370}));
  EXPECT_EQ(F1Layout(F1Window::View1, 10, g).box, (F1Rect{109, 80, 222, 370}));
  g.RecentNamesWidth = 150;
  g.RecentNamesTop = 60;
  EXPECT_EQ(F1Layout(F1Window::View2, 2, g).box, (F1Rect{453, 60, 197, 274}));
  l = F1Layout(F1Window::View2, 6, g);
  EXPECT_EQ(l.box, (F1Rect{-40, 60, 307, 274}));
  EXPECT_EQ(l.body, (F1Rect{10, 65, 270, 220}));
  EXPECT_EQ(l.footer, (F1Rect{10, 225, 154, 50}));
  g.AreaWidth = 266;
  g.AreaHeight = 400;
  EXPECT_EQ(F1Layout(F1Window::FormTip, 10, g).box, (F1Rect{0, 0, 266, 400}));
  EXPECT_EQ(F1Layout(F1Window::FormTip, 6, g).box, (F1Rect{41, 0, 174, 400}));
}

TEST(F1Help, TopicTextsOfBothTables) {
  EXPECT_EQ(F1TopicText(F1Window::View1, 5)->body,
            "Left-Click on an item to load calendar. \r\n\nListed items are from current item category "
            "selected in the menu (below the calendar).\r\n\n");
  EXPECT_EQ(F1TopicText(F1Window::View2, 1)->body, F1TopicText(F1Window::View1, 7)->body);
  EXPECT_EQ(F1TopicText(F1Window::View2, 1)->heading, "Names List");
  EXPECT_EQ(F1TopicText(F1Window::FormTip, 10)->heading, "Insert Name's Image");
  EXPECT_EQ(F1TopicText(F1Window::View2, 7), nullptr);
  EXPECT_EQ(F1TopicText(F1Window::View1, 0), nullptr);
}

TEST(F1Help, KeyOnTheBackgroundTogglesTheFilledBox) {
  AppState app = makeApp();
  BoxFixture f;
  // Over the name label: topic 7, area 7, switch off: no box yet.
  F1HoverControl(app, f.box, F1Window::View1, f.geometry, 7, 7);
  EXPECT_FALSE(f.box.PicMisc->Visible());
  F1KeyUp(app, f.box, F1Window::View1, f.geometry, platform::Key::F1);
  ASSERT_TRUE(f.box.PicMisc->Visible());
  EXPECT_EQ(f.box.PicMisc->Left(), 220);
  EXPECT_EQ(f.box.PicMisc->Width(), 172);
  EXPECT_EQ(f.box.lblPicMisc1a->Caption(), F1TopicText(F1Window::View1, 7)->body);
  EXPECT_EQ(f.box.lblPicMisc1a->Width(), 152);
  EXPECT_EQ(f.box.lblPicMisc1b->Caption(), "Press the F1 key to toggle this tip On or Off.");
  EXPECT_EQ(f.box.lblPicMisc1b->Top(), 320);
  // Body and footer wrap in the narrow box: the footer takes two lines.
  for (platform::Label* l : {f.box.lblPicMisc1a, f.box.lblPicMisc1b}) {
    const QImage shown = l->grab().toImage();
    int secondLine = 0;
    for (int y = 17; y < 32 && y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) secondLine += qGray(shown.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_GT(secondLine, 20) << l->Caption();
  }
  EXPECT_EQ(px(*f.box.PicMisc, 0, 0), (Px{0, 0, 0}));       // frame
  EXPECT_EQ(px(*f.box.PicMisc, 171, 369), (Px{0, 0, 0}));
  EXPECT_EQ(px(*f.box.PicMisc, 100, 200), (Px{255, 255, 255}));
  int tipInk = 0;
  for (int y = 10; y < 25; ++y)
    for (int x = 8; x < 40; ++x) tipInk += px(*f.box.PicMisc, x, y) == (Px{255, 255, 255}) ? 0 : 1;
  EXPECT_GT(tipInk, 10);  // "TIP"
  // Another key does nothing; F1 again hides the box and clears the topic.
  F1KeyUp(app, f.box, F1Window::View1, f.geometry, platform::Key::F2);
  EXPECT_TRUE(f.box.PicMisc->Visible());
  F1KeyUp(app, f.box, F1Window::View1, f.geometry, platform::Key::F1);
  EXPECT_FALSE(f.box.PicMisc->Visible());
  EXPECT_EQ(app.tips.F1TipContext, 0);
  F1KeyUp(app, f.box, F1Window::View1, f.geometry, platform::Key::F1);
  EXPECT_FALSE(f.box.PicMisc->Visible());
  EXPECT_EQ(app.tips.F1TipShown[1], 0);
}

// The box a hover fills goes in front of the panels of its container but
// right under the lowest of the window's popups that is shown, so a popup
// and whatever stands in front of it (a tip balloon) stay in front of the
// box; a hidden popup does not count.
TEST(F1Help, TheBoxGoesUnderTheShownPopupsOfItsWindow) {
  AppState app = makeApp();
  BoxFixture f;
  auto* panel = new platform::PictureBox(f.panel);  // made after the box: in front of it at first
  auto* hidden = new platform::PictureBox(f.panel);
  auto* popup = new platform::PictureBox(f.panel);
  auto* strip = new platform::PictureBox(f.panel);
  auto* balloon = new platform::PictureBox(f.panel);
  f.box.popups = {{{hidden, popup, strip}, {4, 8}}};
  hidden->SetVisible(false);
  for (platform::PictureBox* p : {panel, popup, strip, balloon}) p->SetVisible(true);
  auto place = [&](QWidget* w) { return f.panel->children().indexOf(w); };
  app.tips.F1TipShown[1] = 1;
  F1HoverControl(app, f.box, F1Window::View1, f.geometry, 4, 1);
  ASSERT_TRUE(f.box.PicMisc->Visible());
  EXPECT_LT(place(panel), place(f.box.PicMisc));
  EXPECT_LT(place(hidden), place(f.box.PicMisc));
  EXPECT_EQ(place(f.box.PicMisc) + 1, place(popup));
  EXPECT_LT(place(popup), place(strip));
  EXPECT_LT(place(strip), place(balloon));
  // No popup shown: the box is in front of everything.
  popup->SetVisible(false);
  strip->SetVisible(false);
  F1HoverControl(app, f.box, F1Window::View1, f.geometry, 8, 8);
  EXPECT_EQ(place(f.box.PicMisc), f.panel->children().size() - 1);
}

// A text of the box keeps the room that the popups standing over it leave:
// {text, covers, room} in the container's pixels.
TEST(F1Help, TheTextsWrapInTheRoomThePopupsLeave) {
  const F1Rect body{51, 160, 154, 240};
  const struct {
    const char* what;
    std::vector<F1Rect> covers;
    F1Rect room;
  } rows[] = {
      {"nothing over it", {}, body},
      {"a strip over its right end", {{191, 80, 24, 355}}, {51, 160, 130, 240}},
      {"a strip above it", {{191, 80, 24, 51}}, body},
      {"a popup right of it", {{214, 80, 178, 355}}, body},
      {"a popup over its left end", {{0, 150, 70, 20}}, {80, 160, 125, 240}},
      {"two over its right end", {{191, 80, 24, 355}, {170, 390, 40, 20}}, {51, 160, 109, 240}},
      {"one over the whole of it", {{0, 0, 600, 600}}, {51, 160, 0, 240}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(F1TextRoom(body, r.covers), r.room);
  }
}

// The box filled for a topic: the shown popups of other topics go (by the
// window's own close where it has one), hidden ones are left alone, and the
// texts wrap left of the parts of the topic's own popup that stand over them.
TEST(F1Help, TheBoxOpeningClosesOtherControlsPopups) {
  AppState app = makeApp();
  BoxFixture f;
  auto* names = new platform::PictureBox(f.panel);
  auto* items = new platform::PictureBox(f.panel);
  auto* strip = new platform::PictureBox(f.panel);
  auto* lists = new platform::PictureBox(f.panel);
  names->Move(41, 80, 180, 100);
  items->Move(214, 80, 178, 355);
  strip->Move(191, 80, 24, 355);
  lists->Move(41, 80, 180, 356);
  int namesClosed = 0;
  f.box.popups = {{{names}, {1, 7}, [&] {
                    ++namesClosed;
                    names->SetVisible(false);
                  }},
                  {{items, strip}, {4, 8}},
                  {{lists}, {2}}};
  for (platform::PictureBox* p : {names, items, strip}) p->SetVisible(true);
  lists->SetVisible(false);
  app.tips.F1TipShown[1] = 1;
  F1HoverControl(app, f.box, F1Window::View1, f.geometry, 8, 8);
  ASSERT_TRUE(f.box.PicMisc->Visible());
  EXPECT_EQ(namesClosed, 1);
  EXPECT_FALSE(names->Visible());
  EXPECT_TRUE(items->Visible());
  EXPECT_TRUE(strip->Visible());
  EXPECT_EQ(f.box.lblPicMisc1a->geometry(), QRect(10, 80, 130, 240));  // left of the strip
  EXPECT_EQ(f.box.lblPicMisc1b->geometry(), QRect(10, 320, 130, 40));
  // Another control's box: the items go, and the texts have their whole width.
  F1HoverControl(app, f.box, F1Window::View1, f.geometry, 9, 1);
  EXPECT_FALSE(items->Visible());
  EXPECT_FALSE(strip->Visible());
  EXPECT_EQ(namesClosed, 1);
  EXPECT_EQ(f.box.lblPicMisc1a->geometry(), QRect(10, 80, 202, 240));
}

TEST(F1Help, TipBalloonsOnSwitchTheHelpOffInsteadOfToggling) {
  AppState app = makeApp();
  BoxFixture f;
  app.tips.F1TipShown[1] = 1;
  F1HoverControl(app, f.box, F1Window::View1, f.geometry, 2, 2);
  EXPECT_TRUE(f.box.PicMisc->Visible());
  app.tips.TipsOn = 1;
  F1KeyUp(app, f.box, F1Window::View1, f.geometry, platform::Key::F1);
  EXPECT_FALSE(f.box.PicMisc->Visible());
  EXPECT_EQ(app.tips.F1TipShown[1], 0);
  EXPECT_EQ(app.tips.F1TipContext, 0);
  EXPECT_EQ(app.tips.HoverArea, 0);
  // View 2's copy button: the help goes off but a shown box stays.
  app.tips.F1TipShown[1] = 1;
  app.tips.F1TipContext = 6;
  F1TipTextBox(app, f.box, F1Window::View2, f.geometry);
  EXPECT_TRUE(f.box.PicMisc->Visible());
  EXPECT_EQ(f.box.PicMisc->Width(), 307);
  F1KeyDownView2(app, f.box, f.geometry, platform::Key::F1);
  EXPECT_EQ(app.tips.F1TipShown[1], 0);
  EXPECT_TRUE(f.box.PicMisc->Visible());
}

TEST(F1Help, TipWindowIsCreatedOnceAndLeavesBusyAsItWas) {
  AppState app = makeApp();
  frmFormTip tip(app);
  app.view.Busy = 1;  // a calendar build is running
  frmFormTip::Anchor nameImage{3000, 1500, 4000, 4650};
  tip.EnsureCreated(nameImage, F1Geometry{});
  EXPECT_TRUE(tip.Created());
  EXPECT_EQ(app.view.Busy, 1);
  EXPECT_EQ(app.tips.F1TipContext, 10);
  EXPECT_EQ(tip.Left(), platform::TwipsToPixels(3000 + 0.8 * 4000));
  EXPECT_EQ(tip.Top(), platform::TwipsToPixels(1500 + 0.2 * 4650));
  EXPECT_EQ(tip.Width(), 267);
  EXPECT_EQ(tip.Height(), 400);
  EXPECT_EQ(tip.PicMisc->Width(), 267);
  EXPECT_TRUE(tip.PicMisc->Visible());
  EXPECT_EQ(tip.lblPicMisc1a->Caption(), F1TopicText(F1Window::FormTip, 10)->body);
  EXPECT_EQ(px(*tip.PicMisc, 100, 200), (Px{245, 245, 245}));
  app.view.Busy = 0;
  tip.EnsureCreated(nameImage, F1Geometry{});  // created once
  EXPECT_EQ(app.view.Busy, 0);
  // Without a topic the window hides its box.
  app.tips.F1TipContext = 0;
  tip.F1TipTextBox(F1Geometry{});
  EXPECT_FALSE(tip.PicMisc->Visible());
  tip.Hide();
}
