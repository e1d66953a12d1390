// Pictures and pages out of the calendar: view 1's export window saves a
// bitmap and a JPEG through the file-name dialog and the JPEG settings,
// view 2's export window the same, the print dialog prints to a PDF through
// the platform's printer dialog, and Help opens the help viewer on its page
// (whatever the temporary folder holds, and after the viewer was closed with
// its About box left open) or brings the open viewer to the front; each
// program takes its socket away when it ends.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "support/LibjpegReference.h"
#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "support/OnScreen.h"
#include "support/PrivateTempFolder.h"
#include "support/TakenMeetingFolders.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// A window of that size, whatever its title (the export and print windows
// have none), as it stands once the screen has settled.
[[maybe_unused]] std::optional<Window> WaitForWindowOfSize(const Session& s, int width, int height) {
  return s.waitForSettledWindow([&](const Window& w) { return w.width == width && w.height == height; }, 60s);
}

// The window of that size that an action brought: not one of the windows
// mapped before it (`before`).
std::optional<Window> WaitForWindowOfSize(const Session& s, const std::vector<unsigned long>& before, int width,
                                          int height) {
  return s.waitForNewWindow(before, width, height, 60s);
}

// A Windows bitmap: "BM", its width and height (bottom-up rows).
struct BmpSize {
  int width = 0, height = 0;
};
std::optional<BmpSize> ReadBmp(const std::string& bytes) {
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  auto le32 = [&](std::size_t at) {
    return int(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8 | std::uint8_t(bytes[at + 2]) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 3])) << 24);
  };
  return BmpSize{le32(18), std::abs(le32(22))};
}

// Save in an export window: the bitmap, the file-name dialog, the JPEG
// settings with their defaults.
void SaveThroughDialogs(Session& s, const Window& exportWindow, int saveX, int saveY, const std::string& jpegName) {
  const auto before = s.mappedIds();
  s.click(exportWindow, saveX, saveY);
  const auto fileDialog = s.waitForNewWindow(before, [](const Window& w) { return w.title == "Save As ..."; }, 60s);
  ASSERT_TRUE(fileDialog);
  ASSERT_TRUE(s.settle());
  s.screenshot(*fileDialog, "onscreen_export_file_dialog");
  s.typeText(s.file(jpegName).string());
  const auto beforeReturn = s.mappedIds();
  s.key("Return");
  const auto jpegDialog = s.waitForNewWindow(
      beforeReturn, [](const Window& w) { return w.title == "JPEG Compression Settings"; }, 60s);
  ASSERT_TRUE(jpegDialog);
  ASSERT_TRUE(s.settle());
  s.screenshot(*jpegDialog, "onscreen_export_jpeg_settings");
  s.click(*jpegDialog, 191, 126);  // OK
  ASSERT_TRUE(s.waitForWindowGone("JPEG Compression Settings", 60s));
  ASSERT_TRUE(s.settle());
}

// The bitmap and the JPEG of one save: the same picture, the JPEG close to it.
void ExpectBmpAndJpeg(const Session& s, const std::string& bmpName, const std::string& jpegName, int minWidth) {
  const auto bmp = ReadBmp(s.readFile(bmpName));
  ASSERT_TRUE(bmp) << bmpName << " is no bitmap";
  EXPECT_GE(bmp->width, minWidth);
  const auto jpeg = testsupport::DecodeJpeg(s.readFile(jpegName));
  ASSERT_TRUE(jpeg.ok) << jpeg.error;
  EXPECT_EQ(jpeg.width, bmp->width);
  EXPECT_EQ(jpeg.height, bmp->height);
  EXPECT_EQ(jpeg.components, 3);
}

// JYX started, and view 1's export window opened from its File button, the
// screen settled; view 1 (as it stood before) into `view1Out` when asked.
std::optional<Window> StartAndOpenView1Export(Session& s, std::optional<Window>* view1Out = nullptr) {
  if (!s.start()) return std::nullopt;
  const auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  if (view1Out) *view1Out = view1;
  s.moveTo(*view1, 132, 407);
  const auto beforeFile = s.mappedIds();
  s.click(*view1, 132, 407);  // File
  const auto exportWindow = WaitForWindowOfSize(s, beforeFile, 667, 533);
  if (!exportWindow || !s.settle()) return std::nullopt;
  return exportWindow;
}

TEST(ExportPrintHelpOnScreen, View1ExportSavesBmpAndJpegAndPrintsToPdf) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  std::optional<Window> view1;
  const auto exportWindow = StartAndOpenView1Export(s, &view1);
  ASSERT_TRUE(exportWindow);
  s.screenshot(*exportWindow, "onscreen_export_view1");
  EXPECT_FALSE(s.refresh(*view1).value_or(Window{}).mapped);

  SaveThroughDialogs(s, *exportWindow, 575, 331, "view1.jpg");
  ExpectBmpAndJpeg(s, "Style1", "view1.jpg", 300);

  // Print: the print dialog with its preview page; its Print button asks
  // the platform's printer dialog, which prints to a PDF file.
  const auto beforePrint = s.mappedIds();
  s.click(*exportWindow, 575, 352);
  const auto printWindow = WaitForWindowOfSize(s, beforePrint, 680, 600);
  ASSERT_TRUE(printWindow);
  ASSERT_TRUE(s.settle());
  s.screenshot(*printWindow, "onscreen_print_view1");
  EXPECT_FALSE(s.refresh(*exportWindow).value_or(Window{}).mapped);
  const auto beforePrinter = s.mappedIds();
  s.click(*printWindow, 585, 423);  // Print
  const auto printer = s.waitForNewWindow(beforePrinter, [](const Window& w) { return w.title == "Print"; }, 60s);
  ASSERT_TRUE(printer);
  ASSERT_TRUE(s.settle());
  s.screenshot(*printer, "onscreen_print_printer_dialog");
  ASSERT_TRUE(PrintToFile(s, *printer));
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile(kPrintedFile).size() > 1000; }, 60s));
  ASSERT_TRUE(s.settle());
  const std::string pdf = s.readFile(kPrintedFile);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Image"), std::string::npos);  // the calendar picture
}

// A pipe where view 1's export writes its bitmap (Style1): Save says once
// that the file could not be saved, naming the pipe, and goes no further
// (no file-name dialog, no load error); the pipe stands, and the export
// window is there to go on from.
TEST(ExportPrintHelpOnScreen, APipeWhereTheBitmapGoesIsSaidAsNotSaved) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_EQ(mkfifo(s.file("Style1").c_str(), 0600), 0);
  const auto exportWindow = StartAndOpenView1Export(s);
  ASSERT_TRUE(exportWindow);
  s.click(*exportWindow, 575, 331);  // Save
  std::string words;
  ASSERT_TRUE(AnswerBox(s, "Save Problem:", "onscreen_export_bitmap_pipe", &words)) << "no box said it";
  EXPECT_NE(words.find("The file Style1 could not be saved (a pipe of that name stands in its place). It is left as "
                       "it stands."),
            std::string::npos)
      << words;
  ASSERT_TRUE(s.settle());
  for (const char* title : {"Save Problem:", "File Load Error", "Save As ..."})
    EXPECT_TRUE(s.windowsTitled(title).empty()) << title;
  struct stat st {};
  EXPECT_TRUE(::lstat(s.file("Style1").c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "the pipe is gone";
  EXPECT_TRUE(s.refresh(*exportWindow).value_or(Window{}).mapped);
}

TEST(ExportPrintHelpOnScreen, View2ExportSavesBmpAndJpeg) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  s.moveTo(*view1, 192, 407);
  const auto beforeBasic = s.mappedIds();
  s.click(*view1, 192, 407);  // Basic
  const auto view2 = WaitForSize(s, beforeBasic, 800, 539, kView2Unrolled);
  ASSERT_TRUE(view2);
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(1500)));
  s.moveTo(*view2, 636, 470);
  const auto beforeFile = s.mappedIds();
  s.click(*view2, 636, 430);  // File
  const auto exportWindow = WaitForWindowOfSize(s, beforeFile, 800, 573);
  ASSERT_TRUE(exportWindow);
  ASSERT_TRUE(s.settle());
  s.screenshot(*exportWindow, "onscreen_export_view2");
  EXPECT_FALSE(s.refresh(*view2).value_or(Window{}).mapped);
  // The Single picture: view 2's calendar area as the screen showed it.
  SaveThroughDialogs(s, *exportWindow, 707, 380, "view2.jpg");
  ExpectBmpAndJpeg(s, "Single", "view2.jpg", 700);
}

// The help viewer's process and its window.
struct HelpViewer {
  int pid = 0;
  Window window;
};
// The help viewer that a Help button started: its process and its window,
// as it stands once the screen has settled.
std::optional<HelpViewer> WaitForViewer(Session& s) {
  if (!s.waitUntil([&] { return !s.processesOf("JyxHelp").empty(); }, 60s)) return std::nullopt;
  const int help = s.processesOf("JyxHelp").front();
  if (!s.waitUntil([&] { return !s.windows(help).empty(); }, 60s) || !s.settle()) return std::nullopt;
  const auto viewer = s.waitForWindow("Solvane Calendar Help", 60s, help);
  if (!viewer || !s.settle()) return std::nullopt;
  return HelpViewer{help, *viewer};
}

std::optional<HelpViewer> ClickHelp(Session& s, const Window& view1) {
  s.moveTo(view1, 247, 407);
  s.click(view1, 247, 407);  // Help
  return WaitForViewer(s);
}

// The calendar started, view 1's Help clicked, then the viewer's About: the
// About box once mapped (no wait for its drawing or its focus). Nothing when
// one of them never came.
struct AboutOpen {
  Window view1;
  HelpViewer help;
  Window about;
};
std::optional<AboutOpen> OpenAbout(Session& s) {
  if (!s.start()) return std::nullopt;
  const auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  const auto help = ClickHelp(s, *view1);
  if (!help) return std::nullopt;
  const auto before = s.mappedIds(help->pid);
  s.click(help->window, 289, 13);  // About
  const auto about = s.waitForNewWindow(
      before, [](const Window& w) { return w.title != "Solvane Calendar Help"; }, 60s, help->pid);
  if (!about) return std::nullopt;
  return AboutOpen{*view1, *help, *about};
}

// The help viewer's journeys run on the bare server and under a window
// manager.
class HelpViewerWindows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(HelpViewerWindows);

// The help viewer started by each window's Help button has the keyboard:
// Tab four times from its first button (Back) reaches About, and the space
// bar opens the About box; the viewer is the active window.
TEST_P(HelpViewerWindows, TheViewerTakesTheKeysFromEveryHelpButton) {
  const struct {
    const char* from;
    std::function<std::optional<HelpViewer>(Session&)> open;
  } rows[] = {
      {"view 1",
       [](Session& s) -> std::optional<HelpViewer> {
         if (!s.start()) return std::nullopt;
         const auto view1 = View1WithMenus(s);
         return view1 ? ClickHelp(s, *view1) : std::nullopt;
       }},
      {"view 2",
       [](Session& s) -> std::optional<HelpViewer> {
         const auto view2 = StartInView2(s);
         if (!view2) return std::nullopt;
         ClickView2Menu(s, *view2, 651, 457);  // Help
         return WaitForViewer(s);
       }},
      {"the birth-data entry",
       [](Session& s) -> std::optional<HelpViewer> {
         const auto view1 = StartMainView1(s);
         const auto chooser = view1 ? ChooserOf(s, *view1) : std::nullopt;
         if (!chooser) return std::nullopt;
         const auto before = s.mappedIds();
         s.click(*chooser, 550, 74);  // Edit Name
         const auto entry = WaitForSize(s, before, 654, 442, kNameStepUnrolled);
         if (!entry || !s.settle()) return std::nullopt;
         s.click(*entry, 550, 49);  // Help
         return WaitForViewer(s);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.from);
    Session s(manager());
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto help = row.open(s);
    ASSERT_TRUE(help) << "no help viewer opened";
    const auto before = s.mappedIds(help->pid);
    for (int i = 0; i < 4; ++i) s.key("Tab");
    s.key("space");
    ASSERT_TRUE(s.settle());
    const auto after = s.windows(help->pid);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [&](const Window& w) {
                              return std::find(before.begin(), before.end(), w.id) == before.end();
                            }))
        << "Tab Tab Tab Tab space opened no About box";
    const auto active = s.activeWindow();
    EXPECT_TRUE(active && active->pid == help->pid) << "the active window is " << (active ? active->title : "none");
  }
}

// The viewer clicked into keeps the keyboard while the pointer crosses view
// 1's background on its way: PageDown scrolls the viewer's page before and
// after, and view 1 does not come in front of the viewer.
TEST_P(HelpViewerWindows, APointerCrossingView1LeavesTheKeysInTheViewer) {
  Session s(manager());
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  const auto help = ClickHelp(s, *view1);
  ASSERT_TRUE(help) << "no help viewer opened";
  const QRect page(1, 27, 450, 390);
  s.click(help->window, 200, 200);  // into the page
  ASSERT_TRUE(s.settle());
  const QImage top = s.grab(help->window).copy(page);
  s.key("Page_Down");
  ASSERT_TRUE(s.settle());
  const QImage scrolled = s.grab(help->window).copy(page);
  ASSERT_TRUE(scrolled != top) << "PageDown does not scroll the page clicked into";
  for (const QPoint& p : {QPoint(15, 300), QPoint(25, 320), QPoint(418, 300)}) {
    s.moveTo(*view1, p.x(), p.y());
    ASSERT_TRUE(s.settle());
  }
  s.key("Page_Down");
  ASSERT_TRUE(s.settle());
  s.screenshot(help->window, "onscreen_help_viewer_keys_after_view1_crossed");
  EXPECT_TRUE(s.grab(help->window).copy(page) != scrolled)
      << "PageDown after the pointer crossed view 1 scrolled nothing";
  EXPECT_TRUE(s.isAbove(help->window, *view1)) << "view 1 came in front of the viewer";
  ExpectActiveWindow(s, help->window);
}

// The page heading in the page colour under the viewer's buttons.
int HeadingPixels(const QImage& shot) {
  int heading = 0;
  for (int y = 60; y < 100; ++y)
    for (int x = 5; x < 200; ++x)
      if (const Rgb p = PixelOf(shot, x, y); p.r > 60 && p.g < 90 && p.b > 120) ++heading;  // purple
  return heading;
}

TEST(ExportPrintHelpOnScreen, HelpOpensTheHelpViewerOnItsPage) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  const auto help = ClickHelp(s, *view1);
  ASSERT_TRUE(help);
  const QImage shot = s.screenshot(help->window, "onscreen_help_viewer");
  EXPECT_EQ(s.readFile("Help.qzv"), "Contents.htm\r\n");
  // The page is shown: its heading in the page colour under the buttons.
  EXPECT_GT(HeadingPixels(shot), 50);
  // One viewer runs.
  EXPECT_EQ(s.processesOf("JyxHelp").size(), 1u);
}

// The name the copies of a program of that folder meet under: the
// program's name, "-" and the first 16 hex digits of the SHA-1 of the
// folder's path.
std::string KeyOf(const char* program, const std::filesystem::path& folder) {
  const std::string path = std::filesystem::weakly_canonical(folder).string();
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha1);
  return program + ("-" + digest.toHex().left(16).toStdString());
}

// What the temporary folder holds, and (as root) what another user of the
// machine made where the copies meet before the user's first start: a lock
// they hold under the viewer's name in the user's folder of a temporary
// folder whose path is longer than a socket's address holds; or every
// folder where the copies would meet (they then meet in the program
// folder). Help opens the viewer, and a second Help click brings it back in
// front of view 1: one viewer runs.
TEST_P(HelpViewerWindows, HelpComesToTheFrontWhateverTheTemporaryFolderHolds) {
  for (const bool everyFolderTaken : {false, true}) {
    SCOPED_TRACE(everyFolderTaken ? "every folder where copies meet taken" : "their lock in a long temporary folder");
    Session s(manager());
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    std::optional<testsupport::PrivateTempFolder> temp;
    std::optional<testsupport::TakenMeetingFolders> taken;
    const std::string lock = KeyOf("JyxHelp", s.folder()) + ".lock";
    int held = -1;
    if (!everyFolderTaken) {
      temp.emplace(120);
      if (::geteuid() == 0) {
        ASSERT_EQ(::mkdir(temp->meetingFolder().c_str(), 0700), 0);
        held = ::open((temp->meetingFolder() + "/" + lock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::fchown(held, 65534, 65534), 0);  // nobody's
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
      }
    } else {
      taken.emplace();
      if (!taken->available()) {
        std::printf("every folder taken: not run, it needs root and mount namespaces\n");
        continue;
      }
      s.beforeProgramRuns([&taken] { taken->enterInChild(); });
    }
    ASSERT_TRUE(s.start());
    const auto view1 = View1WithMenus(s);
    ASSERT_TRUE(view1);
    const auto help = ClickHelp(s, *view1);
    ASSERT_TRUE(help) << "no help viewer opened";
    ASSERT_TRUE(s.isAbove(help->window, *view1));
    // The viewer took the lock where it looked for one.
    if (held >= 0) {
      struct stat st {};
      EXPECT_EQ(::stat((temp->meetingFolder() + "/" + lock).c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, ::geteuid());
    }
    if (everyFolderTaken) EXPECT_TRUE(s.fileExists(lock));
    // The viewer sent behind view 1, as a user does who goes on with the
    // calendar.
    s.lower(help->window);
    ASSERT_TRUE(s.waitUntil([&] { return s.isAbove(*view1, help->window); }, 60s));
    ASSERT_TRUE(s.settle());
    s.moveTo(*view1, 247, 407);
    s.click(*view1, 247, 407);  // Help again
    EXPECT_TRUE(s.waitUntil([&] { return s.isAbove(help->window, *view1); }, 60s))
        << "the running viewer did not come to the front";
    // The second copy has ended; the first still shows its page.
    EXPECT_TRUE(s.waitUntil([&] { return s.processesOf("JyxHelp") == std::vector<int>{help->pid}; }, 60s));
    ASSERT_TRUE(s.settle());
    EXPECT_GT(HeadingPixels(s.grab(help->window)), 50);
    if (held >= 0) ::close(held);
  }
}

// A program takes its socket away when it ends: the viewer closed by its
// Close button, the calendar by its exit control. Their locks stay, one a
// program.
TEST(ExportPrintHelpOnScreen, TheViewerAndTheCalendarTakeTheirSocketsAwayWhenTheyEnd) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  testsupport::PrivateTempFolder temp;
  const std::string jyx = KeyOf("JYX", s.folder()), viewer = KeyOf("JyxHelp", s.folder());
  const auto meetingFolder = [&] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(temp.meetingFolder()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  const auto help = ClickHelp(s, *view1);
  ASSERT_TRUE(help);
  EXPECT_EQ(meetingFolder(), (std::vector<std::string>{jyx, jyx + ".lock", viewer, viewer + ".lock"}));

  s.click(help->window, 353, 13);  // Close
  ASSERT_TRUE(s.waitUntil([&] { return s.processesOf("JyxHelp").empty(); }, 60s));
  EXPECT_EQ(meetingFolder(), (std::vector<std::string>{jyx, jyx + ".lock", viewer + ".lock"}));

  ASSERT_TRUE(s.settle());
  ByWayOf(s, *view1, 300, 12, 394, 17);
  s.click(*view1, 394, 17);  // the window-control strip's exit
  const auto status = s.waitForExit(60s);
  ASSERT_TRUE(status) << "JYX did not end";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(meetingFolder(), (std::vector<std::string>{jyx + ".lock", viewer + ".lock"}));
}

// The viewer closed while its About box stays open: Help opens the viewer
// again on the page asked for.
TEST(ExportPrintHelpOnScreen, HelpWithOnlyTheAboutBoxOpenShowsThePage) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto open = OpenAbout(s);
  ASSERT_TRUE(open) << "no view 1, viewer or About box";
  const Window& view1 = open->view1;
  const HelpViewer& help = open->help;
  const Window& about = open->about;
  s.click(help.window, 353, 13);  // Close
  ASSERT_TRUE(s.waitForWindowGone(help.window, 60s));
  ASSERT_TRUE(s.settle());
  ASSERT_TRUE(s.refresh(about) && s.refresh(about)->mapped) << "the About box went with the viewer";
  EXPECT_EQ(s.readFile("Help.qzv"), "\r\n");

  // Back from the viewer's Close to view 1's menus through the bottom
  // strip, not over the month grid, whose day panel would take the strip.
  const auto beforeHelp = s.mappedIds(help.pid);
  IntoBottomStrip(s, view1);
  s.moveTo(view1, 247, 407);
  s.click(view1, 247, 407);  // Help
  const auto reopened = s.waitForNewWindow(
      beforeHelp, [](const Window& w) { return w.title == "Solvane Calendar Help"; }, 60s, help.pid);
  ASSERT_TRUE(reopened) << "Help showed no page";
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(*reopened, "onscreen_help_viewer_after_about");
  EXPECT_EQ(s.readFile("Help.qzv"), "Contents.htm\r\n");
  EXPECT_GT(HeadingPixels(shot), 50);
  EXPECT_TRUE(s.waitUntil([&] { return s.processesOf("JyxHelp") == std::vector<int>{help.pid}; }, 60s));
}

// A press on the viewer's Close outlasts the About box taking the focus: a
// busy viewer learns late that the box it opened is mapped and gives it the
// focus then, while the button is already held. The release closes the
// viewer; the box stays.
TEST(ExportPrintHelpOnScreen, ThePressOnCloseOutlastsTheAboutBoxTakingTheFocus) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto open = OpenAbout(s);
  ASSERT_TRUE(open) << "no view 1, viewer or About box";
  ASSERT_TRUE(s.settle());
  const Window& viewer = open->help.window;

  const QRect close(321, 2, 63, 23);
  s.moveTo(viewer, 353, 13);
  ASSERT_TRUE(s.settle());
  const QImage normal = s.grab(viewer).copy(close);  // lit by the pointer, not pressed
  s.press();
  EXPECT_TRUE(s.waitUntil([&] { return s.grab(viewer).copy(close) != normal; }, 60s))
      << "Close shows no press";
  s.giveFocus(open->about);
  ASSERT_TRUE(s.waitUntil([&] { return s.hasFocus(open->about); }, 60s));
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.grab(viewer).copy(close) != normal) << "Close let go of the press with the focus";
  s.release();
  EXPECT_TRUE(s.waitForWindowGone(viewer, 60s)) << "the release on Close did not close the viewer";
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.refresh(open->about) && s.refresh(open->about)->mapped) << "the About box went with the viewer";
  EXPECT_EQ(s.readFile("Help.qzv"), "\r\n");
}

}  // namespace
