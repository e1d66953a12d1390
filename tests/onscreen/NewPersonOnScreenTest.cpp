// A new person entered with the mouse and the keyboard only: view 1's Name
// button, the chooser's New Name, a typed name, then every grid of the
// birth-data window by clicks, a country, a city, the daylight-saving row
// and Done. Each grid is painted when it appears; the stored record holds
// what the window showed; view 1 shows the new person.
#include <gtest/gtest.h>

#include <thread>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

constexpr Rgb kBareGrey{170, 170, 170};

// How much of an area of a window is bare window grey (0..1).
double GreyShare(const Session& s, const Window& w, int x, int y, int width, int height) {
  const QImage area = s.grab(w).copy(x, y, width, height);
  int grey = 0;
  for (int j = 0; j < area.height(); ++j)
    for (int i = 0; i < area.width(); ++i)
      if (PixelOf(area, i, j) == kBareGrey) ++grey;
  return double(grey) / (area.width() * area.height());
}

// The birth-data window of a new person with a name typed and Next pressed:
// the year grid is up.
std::optional<Window> NewNameYearStep(Session& s, const char* name, QImage* view1Grid = nullptr) {
  const auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  s.moveTo(*view1, 72, 407);  // over the Name button
  s.settle();
  if (view1Grid) *view1Grid = s.grab(*view1).copy(40, 125, 354, 190);
  const auto beforeName = s.mappedIds();
  s.click(*view1, 72, 407);  // Name
  const auto chooser = WaitForSize(s, beforeName, 654, 442);
  if (!chooser || !s.settle()) return std::nullopt;
  const auto beforeNewName = s.mappedIds();
  s.click(*chooser, 550, 49);  // New Name
  s.settle();
  auto entry = WaitForSize(s, beforeNewName, 654, 442);
  if (!entry) return std::nullopt;
  s.click(*entry, 230, 142);  // the name box
  s.typeText(name);
  s.settle();
  s.screenshot(*entry, "onscreen_new_person_name");
  s.click(*entry, 585, 99);  // Next
  s.settle();
  return entry;
}

TEST(NewPersonOnScreen, EveryStepByMouseAndKeyboard) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  QImage firstGrid;
  const auto entry = NewNameYearStep(s, "ada quill", &firstGrid);
  ASSERT_TRUE(entry);
  const Window& e = *entry;
  s.screenshot(e, "onscreen_new_person_years");
  // The year grid is drawn as it opens.
  EXPECT_LT(GreyShare(s, e, 36, 193, 551, 151), 0.05);

  // The page buttons: earlier years (1900-1949), then later (1950-1999).
  s.click(e, 605, 298);
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_years_page1");
  EXPECT_LT(GreyShare(s, e, 36, 193, 551, 151), 0.05);
  const QImage page1 = s.grab(e).copy(36, 193, 551, 151);
  s.click(e, 605, 328);
  ASSERT_TRUE(s.settle());
  EXPECT_FALSE(s.grab(e).copy(36, 193, 551, 151) == page1);
  EXPECT_LT(GreyShare(s, e, 36, 193, 551, 151), 0.05);

  s.click(e, 118, 238);  // 1961: column 2, row 2
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_months");
  EXPECT_LT(GreyShare(s, e, 132, 193, 89, 151), 0.05);

  s.click(e, 154, 255);  // March: column 1, row 3
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_days");
  EXPECT_LT(GreyShare(s, e, 132, 224, 198, 151), 0.05);

  s.click(e, 280, 236);  // 5: row 1, column 5
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_time_question");
  EXPECT_LT(GreyShare(s, e, 36, 255, 495, 25), 0.05);

  s.click(e, 353, 267);  // the arrow: the time is known
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_hours");
  EXPECT_LT(GreyShare(s, e, 132, 255, 71, 151), 0.05);

  s.click(e, 149, 317);  // 3: column 1, row 3
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_minutes");
  EXPECT_LT(GreyShare(s, e, 231, 255, 350, 151), 0.05);

  s.click(e, 423, 267);  // 5: row 1, column 6
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_ampm");
  EXPECT_LT(GreyShare(s, e, 272, 255, 40, 48), 0.05);

  s.click(e, 292, 291);  // PM: the country step opens
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_country");
  EXPECT_EQ(s.pixel(e, 40, 300), Rgb({250, 245, 175}));  // "Country of Birth"

  s.click(e, 430, 213);  // Canada in the major countries
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_city");
  EXPECT_EQ(s.pixel(e, 40, 330), Rgb({255, 229, 178}));  // "Place of Birth"

  s.click(e, 430, 198);  // Halifax in the major cities
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_dst");
  EXPECT_EQ(s.pixel(e, 40, 362), Rgb({255, 215, 210}));  // the daylight-saving row

  // The daylight-saving row: Change asks first; OK goes on and sets it.
  s.click(e, 345, 363);
  auto note = s.waitForWindow("Note:", 5s);
  ASSERT_TRUE(note);
  s.screenshot(*note, "onscreen_new_person_dst_note");
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 5s));
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_dst_changed");

  s.click(e, 585, 99);  // Next: the Done button
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_done");
  const auto beforeDone = s.mappedIds();
  s.click(e, 550, 124);  // Done

  // Back in the chooser with the new person.
  const auto chooser = WaitForSize(s, beforeDone, 654, 442);
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(s.settle());
  s.screenshot(*chooser, "onscreen_new_person_chooser_after");

  const std::string record =
      "Ada Quill\r\n1961\r\n3\r\nMar\r\n5\r\n3\r\n05\r\nPM\r\nCanada\r\nNS\r\nHalifax\r\n44N39\r\n63W36\r\n4\r\n1 Hr.\r\n"
      "---------------------\r\n";
  EXPECT_EQ(s.readFile("ActiveData.qzv"), record);
  const std::string names = s.readFile("Names.qzv");
  EXPECT_EQ(names.substr(names.size() - 11), "Ada Quill\r\n");
  const std::string births = s.readFile("BirthData.qzv");
  EXPECT_NE(births.find(record), std::string::npos);
  EXPECT_EQ(births.substr(births.size() - record.size()), record);  // appended

  // OK: view 1 with the new person's calendar.
  const auto beforeOk = s.mappedIds();
  s.click(*chooser, 550, 174);
  const auto view1 = WaitForSize(s, beforeOk, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_new_person_view1_after");
  EXPECT_FALSE(s.grab(*view1).copy(40, 125, 354, 190) == firstGrid);  // the new person's days
  EXPECT_EQ(s.pixel(*view1, 230, 232), Rgb({245, 125, 130}));  // 15 August 2007: challenging for her
}

// The year grid is drawn when the year step opens after Next.
TEST(NewPersonOnScreen, TheYearGridIsPaintedWhenItOpens) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto entry = NewNameYearStep(s, "ada quill");
  ASSERT_TRUE(entry);
  EXPECT_LT(GreyShare(s, *entry, 36, 193, 551, 151), 0.05);
}

}  // namespace
