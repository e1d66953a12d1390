// Something other than a file where a file of the program goes (a pipe, a
// socket, a folder, a broken link), met by the real programs: the box that
// tells it names the place and what stands there, once, in true words, and
// the place is left as it stands. Without the natal data table no day is
// rated; without a readable person file the calendar says what it goes
// without.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"
#include "support/PlacesInTheWay.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
using testsupport::PlaceKind;

void ExpectNoBox(const Session& s, const std::string& when) {
  for (const char* title : kProblemBoxTitles) EXPECT_TRUE(s.windowsTitled(title).empty()) << title << " " << when;
}

// The middle of the second week row of view 1's month grid (Main size): all
// seven days unrated grey, the pointer parked beside the window.
void ExpectWeekTwoUnrated(Session& s, const Window& view1, const std::string& shot) {
  s.moveTo(view1.x + view1.width + 40, view1.y + 10);
  s.settle();
  const QImage picture = s.screenshot(view1, shot);
  for (int x : {80, 130, 180, 230, 280, 330, 375}) EXPECT_EQ(PixelOf(picture, x, 203), (Rgb{240, 240, 240})) << x;
}

std::string Capitalised(std::string text) {
  text[0] = char(std::toupper((unsigned char)text[0]));
  return text;
}

}  // namespace

// A pipe, a socket or a folder where the natal data table's scratch copy
// goes: one box at the start names the place and what stands there; no
// chart is computed, so view 1 shows the current person's month unrated
// (never rated against planets at 0 degrees), and no box blames the
// person's birth data; the place is left as it stands.
TEST(PlacesOnScreen, ANatalTableThatCannotBeLoadedIsSaidOnceAndNoDayIsRated) {
  for (const PlaceKind kind : {PlaceKind::Pipe, PlaceKind::Socket, PlaceKind::Folder}) {
    const std::string what = testsupport::PlaceWords(kind);
    SCOPED_TRACE(what);
    [&] {
      Session s;
      if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      WriteRestoredFolder(s);
      ASSERT_TRUE(testsupport::MakePlace(kind, s.file("ED-Natal-Coded.qzv")));
      const std::string shot = "onscreen_places_natal_table_" + testsupport::PlaceShortName(kind);
      std::string words;
      const auto view1 = StartPastOneBox(s, "Birth Chart Problem:", shot + "_box", &words);
      ASSERT_TRUE(view1) << "no box, or no view 1 after it";
      EXPECT_NE(words.find("The birth charts cannot be computed: the table of the planets' orbits could not be "
                           "written to ED-Natal-Coded.qzv in the program folder, from where the calendar reads it (" +
                           what + " of that name stands in its place). It is left as it stands. The calendar is "
                           "shown without ratings."),
                std::string::npos)
          << words;
      ExpectNoBox(s, "after the start");
      ExpectWeekTwoUnrated(s, *view1, shot + "_view1");
      EXPECT_TRUE(testsupport::PlaceStands(kind, s.file("ED-Natal-Coded.qzv")));
    }();
  }
}

// The four person files, each with something other than a file in its
// place, the kinds rotated over four starts so that every file meets every
// kind: one box at the start names each place with what stands there and
// what the calendar goes without (no person current, none to choose, no
// name listed, no recent name listed); no second box says that nobody is
// current; view 1 shows its month unrated; every place is left as it
// stands.
TEST(PlacesOnScreen, PersonFilesThatAreNotFilesAreNamedOnceAtTheStart) {
  // Each file, and what the calendar goes without.
  const std::pair<const char*, const char*> places[] = {
      {"ActiveData.qzv", "no person is current and the calendar is shown without ratings."},
      {"BirthData.qzv", "no person can be chosen."},
      {"Names.qzv", "no name is listed."},
      {"RecentNames.qzv", "no recent name is listed."},
  };
  for (size_t turn = 0; turn < std::size(testsupport::kPlaceKinds); ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    [&] {
      Session s;
      if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      WriteRestoredFolder(s);
      PlaceKind kinds[std::size(places)];
      for (size_t i = 0; i < std::size(places); ++i) {
        kinds[i] = testsupport::kPlaceKinds[(i + turn) % std::size(testsupport::kPlaceKinds)];
        std::filesystem::remove(s.file(places[i].first));
        ASSERT_TRUE(testsupport::MakePlace(kinds[i], s.file(places[i].first)));
      }
      const std::string shot = "onscreen_places_person_files_" + std::to_string(turn);
      std::string words;
      const auto view1 = StartPastOneBox(s, "Birth Data Problem:", shot + "_box", &words);
      ASSERT_TRUE(view1) << "no box, or no view 1 after it";
      for (size_t i = 0; i < std::size(places); ++i) {
        const std::string file = places[i].first;
        const size_t at = words.find(Capitalised(testsupport::PlaceWords(kinds[i])) + " named " + file +
                                     " stands in the program folder in place of the file that ");
        EXPECT_TRUE(at != std::string::npos && words.find(std::string(", so ") + places[i].second, at) != std::string::npos)
            << file << "\n" << words;
      }
      EXPECT_NE(words.find("They are left as they stand."), std::string::npos) << words;
      EXPECT_EQ(words.find("No person is current"), std::string::npos) << words;
      ExpectNoBox(s, "after the start");
      ExpectWeekTwoUnrated(s, *view1, shot + "_view1");
      for (size_t i = 0; i < std::size(places); ++i)
        EXPECT_TRUE(testsupport::PlaceStands(kinds[i], s.file(places[i].first))) << places[i].first;
    }();
  }
}

// A socket or a folder where the help request goes (met at the exit) or
// where the first run's handover file NewNames.qzv goes (met at the first
// start): one box says the file could not be saved, names what stands in
// its place, and that it is left as it stands (it never held the file);
// the program goes on, and the place stands.
TEST(PlacesOnScreen, ASocketOrAFolderWhereAFileIsSavedIsNamedAndLeftAsItStands) {
  const struct {
    const char* place;
    bool atExit;  // else at the first start
  } places[] = {{"Help.qzv", true}, {"NewNames.qzv", false}};
  for (const auto& place : places) {
    for (const PlaceKind kind : {PlaceKind::Socket, PlaceKind::Folder}) {
      const std::string what = testsupport::PlaceWords(kind);
      SCOPED_TRACE(std::string(place.place) + " " + what);
      [&] {
        Session s;
        if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
        if (place.atExit) WriteRestoredFolder(s);
        ASSERT_TRUE(testsupport::MakePlace(kind, s.file(place.place)));
        const std::string said = "The file " + std::string(place.place) + " could not be saved (" + what +
                                 " of that name stands in its place). It is left as it stands.";
        const std::string shot = "onscreen_places_" + std::string(place.place) + "_" + testsupport::PlaceShortName(kind);
        std::string words;
        std::optional<Window> view1;
        if (place.atExit) {
          ASSERT_TRUE(s.start());
          view1 = WaitForSize(s, 433, 460);
          ASSERT_TRUE(view1 && s.settle()) << "no view 1";
          ExpectNoBox(s, "at the start");
          const auto menus = View1WithMenus(s);
          ASSERT_TRUE(menus);
          s.click(*menus, 366, 408);  // Exit
          ASSERT_TRUE(AnswerBox(s, "Save Problem:", shot, &words)) << "no box at the exit";
          ASSERT_TRUE(s.waitForExit(60s)) << "the exit did not end the program";
          EXPECT_EQ(s.readFile("CheckMain.qzv"), "0\r\n");
        } else {
          view1 = StartPastOneBox(s, "Save Problem:", shot, &words);
          ASSERT_TRUE(view1) << "no box, or no view 1 after it";
          ExpectNoBox(s, "after the start");
        }
        EXPECT_NE(words.find(said), std::string::npos) << words;
        EXPECT_EQ(words.find("held before"), std::string::npos) << words;
        EXPECT_TRUE(testsupport::PlaceStands(kind, s.file(place.place)));
      }();
    }
  }
}
