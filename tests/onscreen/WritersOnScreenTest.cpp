// Every file the calendar writes by one rule, worked as a user works it:
// settings files kept in a folder outside and linked back stay links and
// get the exit's save (a link to nothing is told with its place); a pipe
// where the print dialog keeps its last settings is told once with its
// cause, as is a pipe where the user saves a settings file; the JPEG takes
// its file's place whole, never by way of a link beside it, and a link to a
// read-only file the user keeps elsewhere gets it through the link. Each
// run starts with something other than a file where the calendar's own
// pictures pass through their scratch file `tmp` (a folder with a file of
// the user's in it, a pipe, a socket): view 1 is whole all the same, and
// that place is left as it stands.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/LibjpegReference.h"
#include "support/ImmutableFolder.h"
#include "support/OnScreen.h"
#include "support/OutsideFolder.h"
#include "support/PlacesInTheWay.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
namespace fs = std::filesystem;
using testsupport::OutsideFolder;
using testsupport::PlaceKind;

// What a user leaves at `tmp`: the kinds of PlacesInTheWay, a folder with
// a note of the user's in it.
void MakeScratchPlace(const Session& s, PlaceKind kind) {
  if (kind == PlaceKind::Folder) {
    ASSERT_TRUE(fs::create_directory(s.file("tmp")));
    ASSERT_TRUE(platform::WriteAllBytes(s.file("tmp") / "notes.txt", "mine\n"));
    return;
  }
  ASSERT_TRUE(testsupport::MakePlace(kind, s.file("tmp")));
}

void ExpectScratchPlaceStands(const Session& s, PlaceKind kind) {
  EXPECT_EQ(fs::symlink_status(s.file("tmp")).type(), testsupport::PlaceType(kind)) << "tmp is gone";
  if (kind == PlaceKind::Folder) {
    EXPECT_EQ(platform::ReadAllBytes(s.file("tmp") / "notes.txt"), "mine\n");
  }
}

// One of the calendar's own pictures as its resource holds it.
QImage OwnPicture(const char* name) {
  return QImage(QString::fromStdString((fs::path(JYX_SOURCE_DIR) / "resources/JYX" / name).string()))
      .convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of `picture` inside its one-pixel frame that the
// grab shows at (left, top), each channel within `tolerance`; the best of
// the places a pixel or two off, as a frame or a border may shift it.
double ShareShown(const QImage& shot, const QImage& picture, int left, int top, int tolerance = 24) {
  double best = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      int same = 0, all = 0;
      for (int y = 1; y + 1 < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x) {
          const QRgb want = picture.pixel(x, y);
          const Rgb got = PixelOf(shot, left + dx + x, top + dy + y);
          ++all;
          same += std::abs(got.r - qRed(want)) <= tolerance && std::abs(got.g - qGreen(want)) <= tolerance &&
                  std::abs(got.b - qBlue(want)) <= tolerance;
        }
      if (all) best = std::max(best, double(same) / all);
    }
  return best;
}

// Places in view 1's Main size (window pixels): the heading strip's top
// left, and the date bar's (the menu panels shown).
constexpr int kHeadingLeft = 41, kHeadingTop = 40;
constexpr int kDateBarLeft = 41, kDateBarTop = 369;

// View 1 (Main) whole: its heading strip and the three icons of its date
// bar (today's date, the vertical calendar, the agenda) show the pictures
// the calendar carries, the menu panels brought and the pointer taken out
// of the window.
void ExpectView1Whole(Session& s, const Window& view1, const std::string& shot) {
  BringMenus(s, view1);
  OutOfBottomStrip(s, view1);
  ASSERT_TRUE(s.settle());
  const QImage picture = s.screenshot(view1, shot);
  const struct {
    const char* resource;
    int left, top;
  } shown[] = {{"FormSmallHeading05.jpg", kHeadingLeft, kHeadingTop},
               {"calendar3.gif", kDateBarLeft + 163 + 7, kDateBarTop + 4},
               {"calvert.gif", kDateBarLeft + 205 + 7, kDateBarTop + 4},
               {"Agenda-Icon.gif", kDateBarLeft + 247 + 7, kDateBarTop + 4}};
  for (const auto& p : shown) EXPECT_GT(ShareShown(picture, OwnPicture(p.resource), p.left, p.top), 0.9) << p.resource;
}

// JYX started, its view 1 whole (ExpectView1Whole), and view 1's export
// window opened from its File button; the window once the screen has
// settled.
std::optional<Window> StartToExportWindow(Session& s, const std::string& view1Shot) {
  if (!s.start()) return std::nullopt;
  const auto view1 = WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  ExpectView1Whole(s, *view1, view1Shot);
  s.moveTo(*view1, 132, 407);
  const auto beforeFile = s.mappedIds();
  s.click(*view1, 132, 407);  // File
  const auto exportWindow = s.waitForNewWindow(beforeFile, 667, 533, 60s);
  if (!exportWindow || !s.settle()) return std::nullopt;
  return exportWindow;
}

// Print Output from the export window: the print window once it has
// settled.
std::optional<Window> PrintWindowFrom(Session& s, const Window& exportWindow) {
  const auto before = s.mappedIds();
  s.click(exportWindow, 580, 352);  // Print Output
  const auto printWindow = s.waitForNewWindow(before, 680, 600, 60s);
  if (!printWindow || !s.settle()) return std::nullopt;
  return printWindow;
}

// Close in the print window, then the export window again: the last
// settings Close wrote hold the picture's top and the quality given.
void CloseKeepsTopAndQuality(Session& s, const Window& printWindow, const std::string& top,
                             const std::string& quality) {
  const auto beforeClose = s.mappedIds();
  s.moveTo(printWindow, 588, 508);
  s.click(printWindow, 588, 508);  // Close
  ASSERT_TRUE(s.waitForNewWindow(beforeClose, 667, 533, 60s)) << "no export window after Close";
  const std::vector<std::string> last = platform::LineReader(s.readFile("Last-Print-Settings.qzv")).readAllLines();
  ASSERT_EQ(last.size(), 13u);
  EXPECT_EQ(last[3], top);
  EXPECT_EQ(last[7], quality);
}

// The 13 lines of the print settings record a Save wrote to `saved`, which
// is written once the file dialog has gone; fewer when none came whole.
std::vector<std::string> SavedSettingsRecord(const Session& s, const fs::path& saved) {
  std::vector<std::string> record;
  s.waitUntil(
      [&] {
        record = platform::LineReader(platform::ReadAllBytes(saved)).readAllLines();
        return record.size() == 13u;
      },
      60s);
  return record;
}

// The print window's Settings, then one of its rows (Save at y 368, Open
// at y 389), each lit under the pointer first; the file dialog titled
// `title` once it has settled.
std::optional<Window> ThroughSettingsTo(Session& s, const Window& printWindow, int y, const std::string& title) {
  s.moveTo(printWindow, 588, 347);
  if (!s.settle()) return std::nullopt;
  s.click(printWindow, 588, 347);  // Settings
  if (!s.settle()) return std::nullopt;
  s.moveTo(printWindow, 588, y);
  if (!s.settle()) return std::nullopt;
  const auto before = s.mappedIds();
  s.click(printWindow, 588, y);
  const auto dialog = s.waitForNewWindow(before, [&](const Window& w) { return w.title == title; }, 60s);
  if (!dialog || !s.settle()) return std::nullopt;
  return dialog;
}

// The Main view 1's panel Exit.
void ExitFromView1(Session& s) {
  const auto menus = View1WithMenus(s);
  ASSERT_TRUE(menus);
  s.click(*menus, 366, 408);  // Exit
}

bool IsLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

// A time long before any run: a file outside that shows a later one has
// been written since. (Its inode would not tell: a file replaced twice may
// get back the number its first replace freed.)
const fs::file_time_type kLongAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 20);

}  // namespace

// The settings files moved to a folder outside and linked back, the month
// shown (PlanData.qzv) set to March 2010 there, and Cal1-SearchBarData.qzv a
// link to a folder that is gone; `tmp` a folder with the user's note in it.
// The start reads them through the links (view 1 whole); the month
// caption's click steps to April; Exit says once that
// Cal1-SearchBarData.qzv is a broken link, and every other settings file
// is still a link whose file outside got the exit's save (April 2010 in
// PlanData.qzv); nothing else is made outside, and the folder at `tmp`
// stands with the note.
TEST(WritersOnScreen, SettingsKeptElsewhereGetTheExitsSaveThroughTheirLinks) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("RecentNamesSort.qzv", " 0 \r\n");
  s.writeFile("PlanData.qzv", "2010\r\n 3\r\n");
  MakeScratchPlace(s, PlaceKind::Folder);
  OutsideFolder out;
  const char* linked[] = {"Pref.qzv",     "PlanData.qzv", "TipCheckCalSmall.qzv", "CmboItemCheck.qzv",
                          "ChartWheel.qzv", "F1tipRun.qzv", "RecentNamesSort.qzv"};
  for (const char* f : linked) {
    out.write(f, s.readFile(f));
    fs::last_write_time(out.file(f), kLongAgo);
    fs::remove(s.file(f));
    fs::create_symlink(out.file(f), s.file(f));
  }
  fs::remove(s.file("Cal1-SearchBarData.qzv"));
  fs::create_symlink(out.file("gone") / "Cal1-SearchBarData.qzv", s.file("Cal1-SearchBarData.qzv"));

  ASSERT_TRUE(s.start());
  const auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1 && s.settle());
  ExpectView1Whole(s, *view1, "onscreen_writers_settings_links_view1");
  s.click(*view1, 100, 113);  // the month caption: the next month
  ASSERT_TRUE(s.settle());
  ExitFromView1(s);
  std::string words;
  ASSERT_TRUE(AnswerBox(s, "Save Problem:", "onscreen_writers_settings_links_exit_box", &words)) << "no box at the exit";
  const auto status = s.waitForExit(60s);
  ASSERT_TRUE(status) << "JYX did not end";
  EXPECT_EQ(*status, 0);
  EXPECT_NE(words.find("The file Cal1-SearchBarData.qzv could not be saved (a broken link of that name stands in its "
                       "place). It is left as it stands."),
            std::string::npos)
      << words;

  for (size_t i = 0; i < std::size(linked); ++i) {
    EXPECT_TRUE(IsLink(s.file(linked[i]))) << linked[i] << " is no longer a link";
    EXPECT_GT(fs::last_write_time(out.file(linked[i])), kLongAgo) << linked[i] << " outside got no save";
  }
  EXPECT_EQ(out.read("PlanData.qzv"), "2010\r\n 4\r\n");
  EXPECT_TRUE(IsLink(s.file("Cal1-SearchBarData.qzv")));
  std::vector<std::string> names(std::begin(linked), std::end(linked));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(out.names(), names);
  ExpectScratchPlaceStands(s, PlaceKind::Folder);
}

// A pipe where the print dialog of view 1 keeps its last settings, and one
// at `tmp`. File, Print Output, Close: one box says the settings file could
// not be saved and that a pipe stands in its place; a second Print Output
// and Close say nothing more. Settings, Save, a name that is a broken link:
// its box gives that cause too. View 1 is whole, and both pipes stand.
TEST(WritersOnScreen, PrintSettingsThatCannotBeSavedAreToldWithTheirCause) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  MakeScratchPlace(s, PlaceKind::Pipe);
  ASSERT_TRUE(testsupport::MakePlace(PlaceKind::Pipe, s.file("Last-Print-Settings.qzv")));
  OutsideFolder out;
  fs::create_symlink(out.file("gone") / "mine.ups", s.file("mine.ups"));

  auto exportWindow = StartToExportWindow(s, "onscreen_writers_print_pipe_view1");
  ASSERT_TRUE(exportWindow) << "no export window";

  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time == 0 ? "the first Close" : "the second Close");
    const auto printWindow = PrintWindowFrom(s, *exportWindow);
    ASSERT_TRUE(printWindow);
    if (time == 1) {
      // Settings, Save, and a name that leads nowhere.
      ASSERT_TRUE(ThroughSettingsTo(s, *printWindow, 368, "Save Print Settings"));
      s.typeText(s.file("mine.ups").string());
      const auto beforeReturn = s.mappedIds();
      s.key("Return");
      const auto box = s.waitForNewWindow(beforeReturn, [](const Window& w) { return w.title == kCaption; }, 60s);
      ASSERT_TRUE(box) << "the Save said nothing";
      s.screenshot(*box, "onscreen_writers_user_settings_box");
      const std::string said = s.copyBoxText(30s);
      EXPECT_NE(said.find("The print settings could not be saved to " + s.file("mine.ups").string() +
                          " (a broken link of that name stands in its place)."),
                std::string::npos)
          << said;
      s.key("Return");
      ASSERT_TRUE(s.waitForWindowGone(*box, 60s));
      ASSERT_TRUE(s.settle());
    }
    const auto beforeClose = s.mappedIds();
    s.moveTo(*printWindow, 588, 508);
    s.click(*printWindow, 588, 508);  // Close
    if (time == 0) {
      std::string words;
      ASSERT_TRUE(AnswerBox(s, "Save Problem:", "onscreen_writers_print_pipe_box", &words)) << "Close said nothing";
      EXPECT_NE(words.find("The file Last-Print-Settings.qzv could not be saved (a pipe of that name stands in its "
                           "place). It is left as it stands."),
                std::string::npos)
          << words;
    }
    exportWindow = s.waitForNewWindow(beforeClose, 667, 533, 60s);
    ASSERT_TRUE(exportWindow && s.settle()) << "no export window after Close";
    EXPECT_TRUE(s.windowsTitled("Save Problem:").empty()) << "said again";
  }
  EXPECT_EQ(fs::symlink_status(s.file("Last-Print-Settings.qzv")).type(), fs::file_type::fifo);
  EXPECT_TRUE(IsLink(s.file("mine.ups")));
  EXPECT_TRUE(out.names().empty());
  ExpectScratchPlaceStands(s, PlaceKind::Pipe);
}

// A folder D the user chose, with a link at three.jpg.part to a place
// outside where nothing is, and two.jpg a link to a read-only JPEG the user
// keeps outside; `tmp` a socket. Save as D/three.jpg: a plain JPEG file
// there, the .part link as it stood, nothing made outside. Save as
// D/two.jpg, Yes to replace it: two.jpg is still the link, and the file it
// leads to holds the new JPEG, still read-only. No scratch file is left on
// either side; view 1 is whole, and the socket stands.
TEST(WritersOnScreen, TheJpegTakesItsPlaceWholeAndNeverByWayOfALink) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  MakeScratchPlace(s, PlaceKind::Socket);
  OutsideFolder chosen, out;
  fs::create_symlink(out.file("three-part.jpg"), chosen.file("three.jpg.part"));
  out.write("two.jpg", "OLD");
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(out.file("two.jpg"), readOnly);
  fs::create_symlink(out.file("two.jpg"), chosen.file("two.jpg"));

  const auto exportWindow = StartToExportWindow(s, "onscreen_writers_jpeg_view1");
  ASSERT_TRUE(exportWindow) << "no export window";

  for (const char* name : {"three.jpg", "two.jpg"}) {
    SCOPED_TRACE(name);
    const auto beforeSave = s.mappedIds();
    s.click(*exportWindow, 575, 331);  // Save
    const auto fileDialog =
        s.waitForNewWindow(beforeSave, [](const Window& w) { return w.title == "Save As ..."; }, 60s);
    ASSERT_TRUE(fileDialog && s.settle());
    s.typeText(chosen.file(name).string());
    const auto beforeReturn = s.mappedIds();
    s.key("Return");
    if (std::string(name) == "two.jpg") {
      // The file dialog asks before the file the link leads to is replaced.
      const auto ask = s.waitForNewWindow(
          beforeReturn, [&](const Window& w) { return w.title == "Save As ..." && w.id != fileDialog->id; }, 60s);
      ASSERT_TRUE(ask && s.settle()) << "no question before the replace";
      s.screenshot(*ask, "onscreen_writers_jpeg_replace_question");
      s.key("y");
    }
    const auto jpegDialog = s.waitForNewWindow(
        beforeReturn, [](const Window& w) { return w.title == "JPEG Compression Settings"; }, 60s);
    ASSERT_TRUE(jpegDialog && s.settle());
    s.click(*jpegDialog, 191, 126);  // OK
    ASSERT_TRUE(s.waitForWindowGone("JPEG Compression Settings", 60s));
    ASSERT_TRUE(s.settle());
  }

  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chosen.file("three.jpg"))));
  const auto three = testsupport::DecodeJpeg(chosen.read("three.jpg"));
  EXPECT_TRUE(three.ok) << three.error;
  EXPECT_TRUE(IsLink(chosen.file("three.jpg.part")));
  EXPECT_TRUE(IsLink(chosen.file("two.jpg")));
  EXPECT_TRUE(out.read("two.jpg") == chosen.read("three.jpg")) << "the file two.jpg leads to holds no new JPEG";
  EXPECT_EQ(fs::status(out.file("two.jpg")).permissions(), readOnly);
  EXPECT_EQ(out.names(), std::vector<std::string>{"two.jpg"});
  EXPECT_EQ(chosen.names(), (std::vector<std::string>{"three.jpg", "three.jpg.part", "two.jpg"}));
  EXPECT_TRUE(testsupport::HiddenFilesIn(chosen.path()).empty());
  ExpectScratchPlaceStands(s, PlaceKind::Socket);
}

// Where the keyboard focus follows the pointer, the pointer resting on the
// Save As dialog: the keys go to the dialog, which the calendar was not
// told has the focus. A whole path typed there and Return save the JPEG
// at that path, as with the focus given to the dialog; the folders typed
// on the way to it (/, /tmp, the chosen folder) are not opened instead.
TEST(WritersOnScreen, APathTypedWhereTheFocusFollowsThePointerSavesTheJpegThere) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder chosen;

  const auto exportWindow = StartToExportWindow(s, "onscreen_writers_jpeg_pointer_focus_view1");
  ASSERT_TRUE(exportWindow) << "no export window";
  const auto beforeSave = s.mappedIds();
  s.click(*exportWindow, 575, 331);  // Save
  const auto fileDialog =
      s.waitForNewWindow(beforeSave, [](const Window& w) { return w.title == "Save As ..."; }, 60s);
  ASSERT_TRUE(fileDialog && s.settle());
  s.moveTo(*fileDialog, fileDialog->width / 2, 8);  // the dialog's top margin
  s.focusFollowsPointer();
  ASSERT_TRUE(s.settle());
  ASSERT_TRUE(s.keysGoTo({fileDialog->id})) << "the keys do not go to the file dialog";
  s.typeText(chosen.file("cal.jpg").string());
  const auto beforeReturn = s.mappedIds();
  s.key("Return");
  const auto jpegDialog = s.waitForNewWindow(
      beforeReturn, [](const Window& w) { return w.title == "JPEG Compression Settings"; }, 60s);
  ASSERT_TRUE(jpegDialog && s.settle()) << "Return did not take the typed path";
  s.click(*jpegDialog, 191, 126);  // OK
  ASSERT_TRUE(s.waitForWindowGone("JPEG Compression Settings", 60s));
  ASSERT_TRUE(s.settle());

  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chosen.file("cal.jpg"))));
  const auto jpeg = testsupport::DecodeJpeg(chosen.read("cal.jpg"));
  EXPECT_TRUE(jpeg.ok) << jpeg.error;
  EXPECT_EQ(chosen.names(), std::vector<std::string>{"cal.jpg"});
}

// The JPEG saved where the user names it, by the name's own bytes: a name
// with accents typed in the file dialog (é on the keyboard) is the file's
// name on disk in UTF-8, as the file dialog and every other program show
// it; a folder with accents in its name (made in UTF-8) takes the JPEG; a
// name of 250 bytes is written; a path with a name longer than the file
// system takes (a folder's: the file dialog refuses a file's own) is said
// as such in a box that shows the whole path, broken over its lines, and
// nothing is written. No scratch file is left in the folder.
TEST(WritersOnScreen, TheJpegGoesWhereTheNamesBytesSayAndEveryNameAFolderTakes) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder chosen;
  const std::string summerUtf8 = "\xC3\xA9t\xC3\xA9", summerTyped = "\xE9t\xE9";  // été
  ASSERT_TRUE(fs::create_directory(chosen.file("Photos-" + summerUtf8)));
  const std::string longName = std::string(246, 'a') + ".jpg", tooLong = std::string(256, 'b') + "/cal.jpg";
  const struct {
    const char* what;
    std::string typed;  // after the chosen folder, as the keys type it (Windows-1252)
    std::string onDisk;  // the file's path below the chosen folder, empty: none is written
  } rows[] = {
      {"an accented file name", "ete-" + summerTyped + ".jpg", "ete-" + summerUtf8 + ".jpg"},
      {"a folder with accents", "Photos-" + summerTyped + "/cal.jpg", "Photos-" + summerUtf8 + "/cal.jpg"},
      {"a name of 250 bytes", longName, longName},
      {"a name too long for the file system", tooLong, ""},
  };

  const auto exportWindow = StartToExportWindow(s, "onscreen_writers_jpeg_names_view1");
  ASSERT_TRUE(exportWindow) << "no export window";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto beforeSave = s.mappedIds();
    s.click(*exportWindow, 575, 331);  // Save
    const auto fileDialog =
        s.waitForNewWindow(beforeSave, [](const Window& w) { return w.title == "Save As ..."; }, 60s);
    ASSERT_TRUE(fileDialog && s.settle());
    s.typeText(chosen.path().string() + "/" + row.typed);
    const auto beforeReturn = s.mappedIds();
    s.key("Return");
    const auto jpegDialog = s.waitForNewWindow(
        beforeReturn, [](const Window& w) { return w.title == "JPEG Compression Settings"; }, 60s);
    ASSERT_TRUE(jpegDialog && s.settle());
    const auto beforeOk = s.mappedIds();
    s.click(*jpegDialog, 191, 126);  // OK
    if (row.onDisk.empty()) {
      const auto box = s.waitForNewWindow(beforeOk, [](const Window& w) { return w.title == kCaption; }, 60s);
      ASSERT_TRUE(box && s.settle()) << "nothing said";
      const QImage shot = s.screenshot(*box, "onscreen_writers_jpeg_name_too_long_box");
      const std::string said = s.copyBoxText(30s);
      const std::string path = chosen.path().string() + "/" + tooLong;
      EXPECT_NE(said.find("The JPEG file could not be written (its path holds a name too long for the file "
                          "system):\n\"" + path + "\""),
                std::string::npos)
          << said;
      // The whole path is shown, broken over lines: a box grows up to the
      // width the screen lets it have (1000 pixels at most) and a path
      // that does not fit runs on past its edge, cut; one that fits leaves
      // the box below that width.
      const int widest = std::min(s.grabScreen().width() - 480, 1000);
      EXPECT_LT(box->width, widest) << "the box stands at its widest: the path runs past its edge";
      EXPECT_LE(box->x + box->width, s.grabScreen().width());
      s.key("Return");
      ASSERT_TRUE(s.waitForWindowGone(*box, 60s));
    }
    ASSERT_TRUE(s.waitForWindowGone("JPEG Compression Settings", 60s));
    ASSERT_TRUE(s.settle());
    if (!row.onDisk.empty()) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chosen.file(row.onDisk)))) << "no file " << row.onDisk;
      const auto jpeg = testsupport::DecodeJpeg(chosen.read(row.onDisk));
      EXPECT_TRUE(jpeg.ok) << jpeg.error;
    }
  }
  EXPECT_EQ(chosen.names(), (std::vector<std::string>{"Photos-" + summerUtf8, longName, "ete-" + summerUtf8 + ".jpg"}));
  EXPECT_TRUE(testsupport::HiddenFilesIn(chosen.path()).empty());
  EXPECT_TRUE(testsupport::HiddenFilesIn(chosen.file("Photos-" + summerUtf8)).empty());
}

namespace {
// The two file dialogs that save, each opened from the export window: the
// JPEG's Save As, and the print settings' Save (the print window left open
// after it).
struct SavingDialog {
  const char* title;
  const char* shot;  // its screenshots' name
  std::function<bool(Session&, const Window& exportWindow)> open;
};
const SavingDialog kSavingDialogs[] = {
    {"Save As ...", "jpeg",
     [](Session& s, const Window& exportWindow) {
       const auto before = s.mappedIds();
       s.click(exportWindow, 575, 331);  // Save
       const auto dialog = s.waitForNewWindow(before, [](const Window& w) { return w.title == "Save As ..."; }, 60s);
       return dialog && s.settle();
     }},
    {"Save Print Settings", "print_settings",
     [](Session& s, const Window& exportWindow) {
       const auto printWindow = PrintWindowFrom(s, exportWindow);
       return printWindow && ThroughSettingsTo(s, *printWindow, 368, "Save Print Settings");
     }},
};

// The rows the file dialog's list shows: runs of pixel rows in its Name
// column that hold anything but the list's white.
int ListedRows(const QImage& dialog) {
  constexpr int kLeft = 100, kRight = 290, kTop = 62, kBottomMargin = 72;
  int rows = 0;
  bool inRow = false;
  for (int y = kTop; y < dialog.height() - kBottomMargin; ++y) {
    bool marked = false;
    for (int x = kLeft; x < kRight && !marked; ++x) marked = PixelOf(dialog, x, y) != Rgb{255, 255, 255};
    rows += marked && !inRow;
    inRow = marked;
  }
  return rows;
}
}  // namespace

// A whole path typed at once into a file dialog that shows another folder,
// and Return: all of it reaches the dialog in one go, before the dialog has
// read a folder the path goes through. The one Return saves there, in the
// JPEG's Save As (the JPEG's settings come, and OK writes it) and in the
// print settings' Save (the record is written); the folder "b" that the
// path goes into is not entered instead.
TEST(WritersOnScreen, AWholePathTypedAtOnceIsSavedByTheOneReturn) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder chosen;
  ASSERT_TRUE(fs::create_directory(chosen.file("b")));
  const auto exportWindow = StartToExportWindow(s, "onscreen_writers_typed_at_once_view1");
  ASSERT_TRUE(exportWindow) << "no export window";
  const struct {
    const SavingDialog& dialog;
    std::string typed, onDisk;  // the name after b/ as typed (Windows-1252) and on disk
  } rows[] = {
      {kSavingDialogs[0], "ete-\xE9t\xE9.jpg", "ete-\xC3\xA9t\xC3\xA9.jpg"},
      {kSavingDialogs[1], "print.ups", "print.ups"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dialog.title);
    ASSERT_TRUE(row.dialog.open(s, *exportWindow));
    const auto beforeReturn = s.mappedIds();
    ASSERT_TRUE(s.whileProgramHeld([&] {
      s.typeText(chosen.path().string() + "/b/" + row.typed);
      s.key("Return");
    }));
    const fs::path saved = chosen.file("b") / row.onDisk;
    if (row.onDisk == "print.ups") {
      ASSERT_TRUE(s.waitForWindowGone(row.dialog.title, 60s)) << "Return did not take the typed path";
      const auto record = SavedSettingsRecord(s, saved);
      ASSERT_EQ(record.size(), 13u) << "no settings saved in " << saved;
      EXPECT_EQ(record[0], "Print-Settings-01.ups");
    } else {
      const auto jpegDialog = s.waitForNewWindow(
          beforeReturn, [](const Window& w) { return w.title == "JPEG Compression Settings"; }, 60s);
      ASSERT_TRUE(jpegDialog && s.settle()) << "Return did not take the typed path";
      EXPECT_TRUE(s.windowsTitled(row.dialog.title).empty()) << "the file dialog stayed";
      s.click(*jpegDialog, 191, 126);  // OK
      ASSERT_TRUE(s.waitForWindowGone("JPEG Compression Settings", 60s));
      ASSERT_TRUE(s.settle());
      const auto jpeg = testsupport::DecodeJpeg(platform::ReadAllBytes(saved));
      EXPECT_TRUE(jpeg.ok) << jpeg.error;
    }
  }
}

// "*.jpg" typed into a saving file dialog that shows the program folder,
// which holds a.jpg, b.jpeg, c.ups and d.ups, and Return: the dialog stays,
// its list filtered to the one file the pattern names (a row fewer than
// its own filter showed: a.jpg and b.jpeg for the JPEG, c.ups and d.ups for
// the print settings), and nothing is written.
TEST(WritersOnScreen, APatternTypedFiltersTheListAndSavesNothing) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  for (const char* name : {"a.jpg", "b.jpeg", "c.ups", "d.ups"}) s.writeFile(name, "mine\n");
  const auto exportWindow = StartToExportWindow(s, "onscreen_writers_pattern_view1");
  ASSERT_TRUE(exportWindow) << "no export window";
  for (const SavingDialog& dialog : kSavingDialogs) {
    SCOPED_TRACE(dialog.title);
    ASSERT_TRUE(dialog.open(s, *exportWindow));
    const auto shown = s.windowsTitled(dialog.title);
    ASSERT_EQ(shown.size(), 1u);
    const std::string shot = std::string("onscreen_writers_pattern_") + dialog.shot;
    const int before = ListedRows(s.screenshot(shown[0], shot + "_before"));
    // The print settings' dialog opens with its own name in the field.
    s.keyDown("Control_L");
    s.key("a");
    s.keyUp("Control_L");
    s.typeText("*.jpg");
    s.key("Return");
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(s.windowsTitled(dialog.title).size(), 1u) << "the dialog went";
    EXPECT_TRUE(s.windowsTitled("JPEG Compression Settings").empty()) << "taken as a name";
    EXPECT_EQ(ListedRows(s.screenshot(shown[0], shot + "_filtered")), before - 1);
    s.key("Escape");
    ASSERT_TRUE(s.waitForWindowGone(dialog.title, 60s));
    ASSERT_TRUE(s.settle());
  }
  EXPECT_FALSE(s.fileExists("*.jpg"));
}

// The print settings saved to a folder whose name has accents (UTF-8), the
// path typed in the dialog with é on the keyboard: the file is there, the
// record whole. Changed there (quality Draft, the picture 100 pixels down)
// and opened again from the same path, then Close: the last settings hold
// what was opened.
TEST(WritersOnScreen, PrintSettingsAreSavedToAndOpenedFromAFolderWithAccents) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder chosen;
  const std::string folderUtf8 = "R\xC3\xA9glages-\xC3\xA9t\xC3\xA9", folderTyped = "R\xE9glages-\xE9t\xE9";
  ASSERT_TRUE(fs::create_directory(chosen.file(folderUtf8)));
  const fs::path saved = chosen.file(folderUtf8) / "print.ups";
  const std::string typed = chosen.path().string() + "/" + folderTyped + "/print.ups";

  const auto exportWindow = StartToExportWindow(s, "onscreen_writers_settings_accents_view1");
  ASSERT_TRUE(exportWindow) << "no export window";
  const auto printWindow = PrintWindowFrom(s, *exportWindow);
  ASSERT_TRUE(printWindow);

  // Settings, then Save (y 368) or Open (y 389), the path typed, Return.
  const auto throughSettings = [&](int y, const char* title) {
    ASSERT_TRUE(ThroughSettingsTo(s, *printWindow, y, title)) << title;
    s.typeText(typed);
    s.key("Return");
    ASSERT_TRUE(s.waitForWindowGone(title, 60s));
    ASSERT_TRUE(s.settle());
    EXPECT_TRUE(s.windowsTitled(kCaption).empty()) << title << ": a box";
  };
  throughSettings(368, "Save Print Settings");
  const std::vector<std::string> record = SavedSettingsRecord(s, saved);
  ASSERT_EQ(record.size(), 13u) << "no settings saved in " << saved;
  EXPECT_EQ(record[0], "Print-Settings-01.ups");

  std::vector<std::string> changed = record;
  changed[3] = " 100 ";  // the picture's top
  changed[7] = " 1 ";    // Draft
  platform::LineWriter out;
  for (const std::string& line : changed) out.text(line);
  ASSERT_TRUE(platform::WriteAllBytes(saved, out.bytes()));
  throughSettings(389, "Open Print Settings");
  s.screenshot(*printWindow, "onscreen_writers_settings_opened_from_accents");

  CloseKeepsTopAndQuality(s, *printWindow, " 100 ", " 1 ");
}

namespace {
// A print settings record of view 1 as a user's old file holds it (its
// first line a name of its own), quality Low.
std::string OldPrintRecord() {
  return "my settings\r\n 1 \r\n 1 \r\n 44 \r\n 59 \r\n 284 \r\n 220 \r\n 2 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
}

// Print Output from the export window, then Close: the export window again.
// What Close said (the box's words) in `words`, empty when it said nothing.
void PrintOutputAndClose(Session& s, std::optional<Window>& exportWindow, std::string* words) {
  const auto printWindow = PrintWindowFrom(s, *exportWindow);
  ASSERT_TRUE(printWindow);
  const auto beforeClose = s.mappedIds();
  s.moveTo(*printWindow, 588, 508);
  s.click(*printWindow, 588, 508);  // Close
  // The box, if one comes, before the export window shows again.
  const auto next = s.waitForNewWindow(
      beforeClose, [](const Window& w) { return w.title == "Save Problem:" || (w.width == 667 && w.height == 533); },
      60s);
  ASSERT_TRUE(next) << "nothing after Close";
  words->clear();
  if (next->title == "Save Problem:") {
    ASSERT_TRUE(s.settle());
    s.screenshot(*next, "onscreen_writers_close_box");
    *words = s.copyBoxText(30s);
    s.key("Return");
    ASSERT_TRUE(s.waitForWindowGone(*next, 60s));
    exportWindow = s.waitForNewWindow(beforeClose, 667, 533, 60s);
  } else {
    exportWindow = next;
  }
  ASSERT_TRUE(exportWindow && s.settle()) << "no export window after Close";
}
}  // namespace

// A settings file opened from the dialog: by its whole path typed where
// the focus follows the pointer (the dialog never the active window), the
// name typed stays as typed however the list follows it (at ".../print"
// the list selects print.ups, the name with the default suffix); or picked
// in the list after its folder was typed, the pick is the name. Either way
// the file is the one opened: Close keeps its picture top and its quality
// (Draft).
TEST(WritersOnScreen, ASettingsFileTypedOrPickedInTheDialogIsTheOneOpened) {
  for (const bool picked : {false, true}) {
    SCOPED_TRACE(picked ? "picked in the list" : "typed where the focus follows the pointer");
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    OutsideFolder chosen;
    std::string draft = OldPrintRecord();
    draft.replace(draft.find(" 44 "), 4, " 100 ");
    draft.replace(draft.find(" 2 \r\n\r\n"), 3, " 1 ");
    ASSERT_TRUE(platform::WriteAllBytes(chosen.file("print.ups"), draft));

    const auto exportWindow = StartToExportWindow(s, "onscreen_writers_open_settings_view1");
    ASSERT_TRUE(exportWindow) << "no export window";
    const auto printWindow = PrintWindowFrom(s, *exportWindow);
    ASSERT_TRUE(printWindow);
    const auto dialog = ThroughSettingsTo(s, *printWindow, 389, "Open Print Settings");
    ASSERT_TRUE(dialog);
    if (picked) {
      s.typeText(chosen.path().string());
      s.key("Return");  // into the folder
      ASSERT_TRUE(s.settle());
      // The file's row, first in the list (a first click may only close the
      // name completer's list).
      for (int i = 0; i < 2; ++i) {
        s.moveTo(*dialog, 140, 71);
        ASSERT_TRUE(s.settle());
        s.click(*dialog, 140, 71);
        ASSERT_TRUE(s.settle());
      }
      s.screenshot(*dialog, "onscreen_writers_open_settings_picked");
    } else {
      s.moveTo(*dialog, dialog->width / 2, 8);  // the dialog's top margin
      s.focusFollowsPointer();
      ASSERT_TRUE(s.settle());
      ASSERT_TRUE(s.keysGoTo({dialog->id})) << "the keys do not go to the file dialog";
      s.typeText(chosen.file("print.ups").string());
    }
    s.key("Return");
    ASSERT_TRUE(s.waitForWindowGone("Open Print Settings", 60s));
    ASSERT_TRUE(s.settle());
    EXPECT_TRUE(s.windowsTitled(kCaption).empty()) << "a box";

    CloseKeepsTopAndQuality(s, *printWindow, " 100 ", " 1 ");
  }
}

// Last-Print-Settings.qzv made read-only by the user, in the program folder
// and kept outside behind a link: one outcome for both. Print Output, Close:
// nothing is said, the file holds the record Close wrote, and it is still
// read-only (the link still a link).
TEST(WritersOnScreen, AReadOnlyLastSettingsFileIsWrittenAndStaysReadOnlyInPlaceOrThroughALink) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "through a link" : "in place");
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    OutsideFolder out;
    const fs::path kept = linked ? out.file("Last-Print-Settings.qzv") : s.file("Last-Print-Settings.qzv");
    ASSERT_TRUE(platform::WriteAllBytes(kept, OldPrintRecord()));
    fs::permissions(kept, readOnly);
    if (linked) fs::create_symlink(kept, s.file("Last-Print-Settings.qzv"));

    auto exportWindow = StartToExportWindow(s, "onscreen_writers_read_only_settings_view1");
    ASSERT_TRUE(exportWindow) << "no export window";
    std::string words;
    PrintOutputAndClose(s, exportWindow, &words);
    EXPECT_EQ(words, "") << "Close said something";
    EXPECT_EQ(platform::LineReader(platform::ReadAllBytes(kept)).readAllLines().front(), "Last-Print-Settings.qzv")
        << "Close wrote no record";
    EXPECT_EQ(fs::status(kept).permissions(), readOnly);
    EXPECT_EQ(IsLink(s.file("Last-Print-Settings.qzv")), linked);
    EXPECT_TRUE(testsupport::HiddenFilesIn(out.path()).empty());
  }
}

// Last-Print-Settings.qzv kept in a folder outside that is read-only
// (immutable, so that it holds for root too), behind a link. Print Output,
// Close: one box names that folder, not the program folder, and the file
// keeps what it held; a second Print Output and Close say nothing more.
TEST(WritersOnScreen, ALinkIntoAReadOnlyFolderIsToldOnceWithThatFolder) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder out;
  out.write("Last-Print-Settings.qzv", OldPrintRecord());
  fs::create_symlink(out.file("Last-Print-Settings.qzv"), s.file("Last-Print-Settings.qzv"));
  const std::string folder = out.path().string();
  const testsupport::ImmutableFolder readOnly(out.path());
  if (!readOnly.made()) GTEST_SKIP() << "the folder's file system cannot make it immutable";

  auto exportWindow = StartToExportWindow(s, "onscreen_writers_read_only_folder_view1");
  ASSERT_TRUE(exportWindow) << "no export window";
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time == 0 ? "the first Close" : "the second Close");
    std::string words;
    PrintOutputAndClose(s, exportWindow, &words);
    if (time == 0) {
      EXPECT_NE(words.find("The file Last-Print-Settings.qzv could not be saved (the folder " + folder +
                           " or the file is read-only). It keeps what it held before."),
                std::string::npos)
          << words;
    } else {
      EXPECT_EQ(words, "") << "said again";
    }
  }
  EXPECT_EQ(out.read("Last-Print-Settings.qzv"), OldPrintRecord());
  EXPECT_TRUE(IsLink(s.file("Last-Print-Settings.qzv")));
}

