// A new person entered with the mouse and the keyboard only: view 1's Name
// button, the chooser's New Name, a typed name, then every grid of the
// birth-data window by clicks, a country, a city, the daylight-saving row
// and Done. Each grid is painted when it appears; the stored record holds
// what the window showed; view 1 shows the new person.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

constexpr Rgb kBareGrey{170, 170, 170};

constexpr ButtonLook kOn{Caption::Enabled, Face::Normal}, kOff{Caption::Greyed, Face::Normal};
constexpr ButtonLook kNextPressed{Caption::Enabled, Face::Pressed};
// Next after a grid click: pressed until the pointer has crossed the
// background on its way, which depends on the motions the server passed on.
constexpr ButtonLook kNextOn{Caption::Enabled, Face::Any};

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
  const auto chooser = WaitForSize(s, beforeName, 654, 442, kChooserUnrolled);
  if (!chooser || !s.settle()) return std::nullopt;
  const auto beforeNewName = s.mappedIds();
  s.click(*chooser, 550, 49);  // New Name
  s.settle();
  auto entry = WaitForSize(s, beforeNewName, 654, 442, kNameStepUnrolled);
  if (!entry) return std::nullopt;
  // It opened with its Help button under the pointer.
  ExpectLitUnderThePointer(s, *entry, kBirthDataHelp, kBirthDataBackgroundX, kBirthDataBackgroundY);
  // No name yet: Back and Next disabled.
  ExpectBirthDataRow(s, *entry, "opened", kOff, kOff);
  s.click(*entry, 230, 142);  // the name box
  s.typeText(name);
  s.settle();
  // A name: Next enabled, Back still disabled.
  ExpectBirthDataRow(s, *entry, "name typed", kOff, kOn);
  s.screenshot(*entry, "onscreen_new_person_name");
  if (!NextToYearGrid(s, *entry)) return std::nullopt;
  // The year step: both enabled; Next keeps its pressed face until the
  // pointer reaches the background.
  ExpectBirthDataRow(s, *entry, "year step", kOn, kNextPressed);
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
  ExpectBirthDataRow(s, e, "earlier years page", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 36, 193, 551, 151), 0.05);
  const QImage page1 = s.grab(e).copy(36, 193, 551, 151);
  s.click(e, 605, 328);
  ASSERT_TRUE(s.settle());
  EXPECT_FALSE(s.grab(e).copy(36, 193, 551, 151) == page1);
  EXPECT_LT(GreyShare(s, e, 36, 193, 551, 151), 0.05);

  s.click(e, 118, 238);  // 1961: column 2, row 2
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_months");
  ExpectBirthDataRow(s, e, "month step", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 132, 193, 89, 151), 0.05);

  s.click(e, 154, 255);  // March: column 1, row 3
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_days");
  ExpectBirthDataRow(s, e, "day step", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 132, 224, 198, 151), 0.05);

  s.click(e, 280, 236);  // 5: row 1, column 5
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_time_question");
  ExpectBirthDataRow(s, e, "time question", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 36, 255, 495, 25), 0.05);

  s.click(e, 353, 267);  // the arrow: the time is known
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_hours");
  ExpectBirthDataRow(s, e, "hour step", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 132, 255, 71, 151), 0.05);

  s.click(e, 149, 317);  // 3: column 1, row 3
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_minutes");
  ExpectBirthDataRow(s, e, "minute step", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 231, 255, 350, 151), 0.05);

  s.click(e, 423, 267);  // 5: row 1, column 6
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_ampm");
  ExpectBirthDataRow(s, e, "AM/PM step", kOn, kNextOn);
  EXPECT_LT(GreyShare(s, e, 272, 255, 40, 48), 0.05);

  s.click(e, 292, 291);  // PM: the country step opens
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_country");
  ExpectBirthDataRow(s, e, "country step", kOn, kNextOn);
  EXPECT_EQ(s.pixel(e, 40, 300), Rgb({250, 245, 175}));  // "Country of Birth"

  s.click(e, 430, 213);  // Canada in the major countries
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_city");
  ExpectBirthDataRow(s, e, "city step", kOn, kNextOn);
  EXPECT_EQ(s.pixel(e, 40, 330), Rgb({255, 229, 178}));  // "Place of Birth"

  s.click(e, 430, 198);  // Halifax in the major cities
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_dst");
  ExpectBirthDataRow(s, e, "daylight-saving step", kOn, kNextOn);
  EXPECT_EQ(s.pixel(e, 40, 362), Rgb({255, 215, 210}));  // the daylight-saving row

  // The daylight-saving row: Change asks first; OK goes on and sets it.
  s.click(e, 345, 363);
  auto note = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(note);
  s.screenshot(*note, "onscreen_new_person_dst_note");
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s));
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_dst_changed");

  s.click(e, 585, 99);  // Next: the Done button
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_new_person_done");
  ExpectBirthDataRow(s, e, "end step", kOn, kNextPressed);
  // Done: back in the chooser with the new person.
  const auto chooser = DoneBackToChooser(s, e);
  ASSERT_TRUE(chooser);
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

// New Name after a BirthData.qzv whose last record (Sofia Marenko's) was cut
// after its line 8, as a hand edit or an append an older program broke off
// leaves it: Done completes the cut record with its lost fields marked
// "(lost)" and its separator, and the new person's record starts the next
// one. Read sixteen lines a record, every listed name starts a record.
TEST(NewPersonOnScreen, ANewPersonAfterACutLastRecordStartsARecordOfItsOwn) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const std::string cut = WriteRestoredFolderWithCutLastRecord(s);
  const std::string names = s.readFile("Names.qzv");
  ASSERT_TRUE(s.start());
  const auto entry = NewNameYearStep(s, "zed newcomer");
  ASSERT_TRUE(entry);
  const auto chooser = HalifaxBirthDone(s, *entry);
  ASSERT_TRUE(chooser);
  s.screenshot(*chooser, "onscreen_new_person_after_cut_record");

  const std::string zed = s.readFile("ActiveData.qzv");
  ASSERT_EQ(LineOf(zed, 1), "Zed Newcomer");
  const std::string completion =
      CrLfLines({"(lost)", "(lost)", "(lost)", "(lost)", "(lost)", "(lost)", "(lost)", "---------------------"});
  EXPECT_EQ(s.readFile("BirthData.qzv"), cut + completion + zed);
  EXPECT_EQ(s.readFile("Names.qzv"), names + "Zed Newcomer\r\n");
  ExpectEveryNameStartsARecord(s);

  // The completed record reads as a person whose birth data cannot be used:
  // picked, Sofia Marenko is refused with one box that says how to mend or
  // delete her, and the new person stays current.
  s.click(*chooser, 200, 142);  // the names box's text
  ASSERT_TRUE(s.settle());
  s.key("BackSpace");  // the first takes the text back to what was typed,
  s.key("BackSpace");  // the second empties it
  ASSERT_TRUE(s.settle());
  s.key("S");
  const auto refused = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(refused) << "Sofia Marenko was not refused";
  s.screenshot(*refused, "onscreen_new_person_cut_record_refused");
  const std::string words = s.copyBoxText(30s);
  EXPECT_NE(words.find("The birth data of Sofia Marenko cannot be used"), std::string::npos) << words;
  EXPECT_NE(words.find("Edit Name mends its birth data, Delete Name deletes it."), std::string::npos) << words;
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone(*refused, 60s));
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "a second box";
  EXPECT_EQ(s.readFile("ActiveData.qzv"), zed);
}

// The daylight-saving note names the province in full, and the stand-in
// for its font runs wider than its box allows: a birth in St. John's
// (Newfoundland and Labrador) on 5 July 1961, a summer the province kept
// daylight saving only in places, brings the note with the longest name.
// Its last word shows: the text ends inside the note box, clear of its
// right edge, instead of being cut there ("... Needs verificatio").
TEST(NewPersonOnScreen, TheDaylightSavingNotesLastWordShows) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto entry = NewNameYearStep(s, "ada quill");
  ASSERT_TRUE(entry);
  const Window& e = *entry;
  s.click(e, 118, 238);  // 1961
  ASSERT_TRUE(s.settle());
  s.click(e, 198, 205);  // July: column 2, row 1
  ASSERT_TRUE(s.settle());
  s.click(e, 280, 236);  // 5
  ASSERT_TRUE(s.settle());
  s.click(e, 353, 267);  // the time is known
  ASSERT_TRUE(s.settle());
  s.click(e, 149, 317);  // 3
  ASSERT_TRUE(s.settle());
  s.click(e, 423, 267);  // 05
  ASSERT_TRUE(s.settle());
  s.click(e, 292, 291);  // PM
  ASSERT_TRUE(s.settle());
  s.click(e, 430, 213);  // Canada
  ASSERT_TRUE(s.settle());
  s.click(e, 545, 243);  // St. John's in the major cities
  ASSERT_TRUE(s.settle());
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(e, "onscreen_new_person_dst_note_fits");
  // The note box at (36, 382), 435 x 24, in its rose; the text in dark grey.
  constexpr int kBoxLeft = 36, kBoxTop = 382, kBoxWidth = 435, kBoxHeight = 24;
  ASSERT_EQ(PixelOf(shot, kBoxLeft + 2, kBoxTop + 1), Rgb({255, 215, 210})) << "no daylight-saving note";
  int inkLeft = kBoxWidth, inkRight = -1;
  for (int y = kBoxTop; y < kBoxTop + kBoxHeight; ++y)
    for (int x = kBoxLeft; x < kBoxLeft + kBoxWidth; ++x)
      if (PixelOf(shot, x, y).r < 200) {
        inkLeft = std::min(inkLeft, x - kBoxLeft);
        inkRight = std::max(inkRight, x - kBoxLeft);
      }
  EXPECT_NEAR(inkLeft, 6, 2);               // the text starts at the label's place
  EXPECT_GT(inkRight, kBoxWidth * 3 / 4);   // it runs most of the way
  EXPECT_LT(inkRight, kBoxWidth - 3);       // and ends inside the box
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

// The first glyph of the black text in a data box: its left column and top
// row from the box's corner (the box's edge rows and columns left out).
struct Glyph {
  int left = -1, top = -1;
};
Glyph FirstGlyph(const Session& s, const Window& w, int x, int y, int width, int height) {
  const QImage box = s.grab(w).copy(x, y, width, height);
  auto dark = [&](int i, int j) {
    const Rgb p = PixelOf(box, i, j);
    return p.r + p.g + p.b < 200;
  };
  auto columnInked = [&](int i) {
    for (int j = 2; j < box.height() - 2; ++j)
      if (dark(i, j)) return true;
    return false;
  };
  Glyph g;
  for (int i = 2; i < box.width() - 2 && g.left < 0; ++i)
    if (columnInked(i)) g.left = i;
  if (g.left < 0) return g;
  int right = g.left;
  while (right + 1 < box.width() - 2 && columnInked(right + 1)) ++right;
  for (int j = 2; j < box.height() - 2 && g.top < 0; ++j)
    for (int i = g.left; i <= right; ++i)
      if (dark(i, j)) {
        g.top = j;
        break;
      }
  return g;
}

// The chosen day and hour stand in their data boxes by their length: the
// day at x 8 (one digit), 6 (10-19) or 7 (20-31), y 3; the hour at x 8 (one
// digit) or 6, y 2. Each is read against the minute's box (x 6, y 3) with
// a minute of the same first digit.
TEST(NewPersonOnScreen, TheDayAndHourValuesStandByTheirLength) {
  struct Case {
    int day, hour, minute;
    int dayLeft, hourLeft;  // where the values print
  };
  for (const Case c : {Case{1, 12, 12, 8, 6}, Case{12, 1, 10, 6, 8}, Case{21, 2, 20, 7, 8}}) {
    SCOPED_TRACE("day " + std::to_string(c.day) + ", hour " + std::to_string(c.hour));
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    const auto entry = NewNameYearStep(s, "ada quill");
    ASSERT_TRUE(entry);
    const Window& e = *entry;
    s.click(e, 118, 238);  // 1961
    ASSERT_TRUE(s.settle());
    s.click(e, 154, 255);  // March
    ASSERT_TRUE(s.settle());
    s.click(e, 132 + 33 * ((c.day - 1) % 6) + 16, 224 + 25 * ((c.day - 1) / 6) + 12);
    ASSERT_TRUE(s.settle());
    const Glyph day = FirstGlyph(s, e, 132, 224, 45, 24);
    s.click(e, 353, 267);  // the arrow: the time is known
    ASSERT_TRUE(s.settle());
    s.click(e, 132 + 35 * (c.hour > 6 ? 1 : 0) + 17, 255 + 25 * ((c.hour - 1) % 6) + 12);
    ASSERT_TRUE(s.settle());
    s.click(e, 231 + 35 * (c.minute % 10) + 17, 255 + 25 * (c.minute / 10) + 12);
    ASSERT_TRUE(s.settle());
    s.screenshot(e, "onscreen_new_person_values_day" + std::to_string(c.day));
    const Glyph hour = FirstGlyph(s, e, 132, 255, 45, 24);
    const Glyph minute = FirstGlyph(s, e, 231, 255, 35, 24);
    ASSERT_GE(day.left, 0);
    ASSERT_GE(hour.left, 0);
    ASSERT_GE(minute.left, 0);
    EXPECT_EQ(day.left - minute.left, c.dayLeft - 6);
    EXPECT_EQ(day.top, minute.top);
    EXPECT_EQ(hour.left - minute.left, c.hourLeft - 6);
    EXPECT_EQ(hour.top - minute.top, 2 - 3);
  }
}

// A lit button of the birth-data window goes back to normal wherever else
// the pointer comes, also when the pointer jumps there in one motion (as a
// busy machine merges the motions of a quick way) and no move over the
// window's background comes between: the year step, each button of the
// command row lit, then the pointer jumped onto each other kind of control.
TEST(NewPersonOnScreen, ALitButtonGoesBackToNormalWhereverElseThePointerJumps) {
  struct Place {
    const char* name;
    int x, y;
  };
  constexpr ButtonPlace kBack{"Back", 480, 86, 71, 26};
  constexpr ButtonPlace kLitButtons[] = {kBirthDataHelp, kBirthDataCancel, kBack};
  constexpr Place kHome{"Picture1", kBirthDataBackgroundX, kBirthDataBackgroundY};
  constexpr Place kElsewhere[] = {
      kHome,           {"PicHeading", 200, 60}, {"TxtName", 230, 142}, {"lblName", 60, 142},
      {"PicYears", 118, 238}, {"PicYears_page", 605, 298}, {"lblHelp", 510, 49}, {"lblCancel", 510, 74},
      {"lblBack", 505, 99},
  };
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto entry = NewNameYearStep(s, "ada quill");
  ASSERT_TRUE(entry);
  for (const ButtonPlace& b : kLitButtons) {
    const Place on{b.name, b.x + 30, b.y + 13};
    for (const Place& e : kElsewhere) {
      if (std::abs(e.x - on.x) < 40 && e.y > b.y && e.y < b.y + b.height) continue;  // the button itself
      SCOPED_TRACE(std::string(b.name) + " then " + e.name);
      for (const Place& p : {kHome, on}) {
        s.moveTo(*entry, p.x, p.y, 1);
        ASSERT_TRUE(s.settle());
      }
      ASSERT_EQ(ReadButton(s.grab(*entry), b).face, Face::Lit) << "the button did not light";
      s.moveTo(*entry, e.x, e.y, 1);
      ASSERT_TRUE(s.settle());
      s.screenshot(*entry, std::string("birthdata_lit_") + b.name + "_then_" + e.name);
      EXPECT_EQ(ReadButton(s.grab(*entry), b).face, Face::Normal) << "the button stayed lit";
    }
  }
}

}  // namespace
