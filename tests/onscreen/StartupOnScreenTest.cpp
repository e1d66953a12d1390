// JYX's start on an X server as a user's desktop sees it: before its splash
// shows, it asks the window manager to show the desktop (the other windows
// make way); a healthy start, the pointer brought over view 1, writes
// nothing about painting to its standard error; and a copy that has nowhere
// to meet the others says so before it ends.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"
#include "support/OutsideFolder.h"
#include "support/PlacesInTheWay.h"
#include "support/PrivateTempFolder.h"
#include "support/TakenMeetingFolders.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

TEST(StartupOnScreen, TheSplashAsksTheWindowManagerToShowTheDesktopBeforeItShows) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  RootListener root(s);
  ASSERT_TRUE(s.start());
  ASSERT_TRUE(WaitForSize(s, 433, 460)) << "view 1 never appeared";
  const auto events = root.events();
  const auto request = std::find_if(events.begin(), events.end(), [](const RootEvent& e) {
    return e.kind == RootEvent::Request && e.request == "_NET_SHOWING_DESKTOP";
  });
  ASSERT_NE(request, events.end()) << "no show-desktop request reached the root window";
  EXPECT_EQ(request->data0, 1) << "the request shows the desktop";
  const auto firstMapped =
      std::find_if(events.begin(), events.end(), [](const RootEvent& e) { return e.kind == RootEvent::Mapped; });
  EXPECT_LT(request - events.begin(), firstMapped - events.begin()) << "the request comes before the splash shows";
}

// The start and the first moves over view 1 (its background, where the
// pointer first comes in, and its menu panels).
TEST(StartupOnScreen, AHealthyStartPrintsNoPaintingWarning) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.keepErrorOutput();
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.moveTo(*view1, 200, 440);
  s.moveTo(*view1, 5, 407);
  ASSERT_TRUE(s.settle());
  const std::string errors = s.errorOutput();
  EXPECT_EQ(errors.find("QPainter"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("Paint device returned engine == 0"), std::string::npos) << errors;
}

// Every entry of the folder with its size and the time it was last written.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> FolderEntries(const Session& s) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> entries;
  for (const auto& e : std::filesystem::directory_iterator(s.folder())) {
    std::error_code ec;
    const auto size = e.is_regular_file(ec) ? e.file_size(ec) : 0;
    entries[e.path().filename().string()] = {size, e.last_write_time(ec)};
  }
  return entries;
}

// A user whose copies have nowhere to meet: the session gives no runtime
// folder, another user (nobody) holds jyx-<uid> in the temporary folder, in
// /tmp and in the cache folder, and the program folder, which the user may
// write in, is nobody's. JYX, and JyxHelp started by itself, say so in a
// box that names each lock folder nobody holds, says the program folder is
// another user's and that a copy of it in a folder of the user's own will
// start (it is never offered for removal), and the ways out (the line on
// the standard error stays); the copy waits for the answer, then ends
// without having written anything in the program folder.
TEST(StartupOnScreen, ACopyWithNowhereToMeetSaysWhichFoldersAnotherUserHoldsAndEndsOnceAnswered) {
  const struct {
    const char* program;
    const char* title;
  } rows[] = {{"JYX", "Solvane Calendar"}, {"JyxHelp", "Solvane Calendar Help"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.program);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    testsupport::TakenMeetingFolders taken;
    if (!taken.available()) GTEST_SKIP() << "needs root and mount namespaces";
    ASSERT_EQ(::chown(s.folder().c_str(), 65534, 65534), 0);  // nobody's, and the user may write in it
    const auto before = FolderEntries(s);
    s.keepErrorOutput();
    s.beforeProgramRuns([&taken] { taken.enterInChild(); });
    ASSERT_TRUE(s.start(row.program));
    const auto box = s.waitForWindow("Start Problem:", 60s);
    ASSERT_TRUE(box) << "no box said why the copy ends";
    s.screenshot(*box, std::string("onscreen_startup_nowhere_to_meet_") + row.program);
    const std::string words = s.copyBoxText(30s);
    const std::string own = "jyx-" + std::to_string(::geteuid());
    const std::string programFolder = std::filesystem::canonical(s.folder()).string();
    for (const std::string& said :
         {std::string(row.title) + " cannot start.",
          std::string("Another user holds these folders, which are made for such locks:"),
          "/tmp/" + own + " (held by nobody)",
          "The program folder " + programFolder + " belongs to another user (nobody), so the lock cannot be kept "
              "there; a copy of the program folder in a folder of your own will start.",
          std::string("To start it, ask the owner of one of these lock folders, or the administrator, to remove it, "
                      "or set TMPDIR to a folder of your own.")})
      EXPECT_NE(words.find(said), std::string::npos) << said << "\n" << words;
    // Offered for removal: jyx-<uid> in the temporary folder, in /tmp and
    // in the cache folder; never the program folder, which holds every
    // data file.
    size_t held = 0;
    for (size_t at = 0; (at = words.find("(held by nobody)", at)) != std::string::npos; ++at) ++held;
    EXPECT_EQ(held, 3u) << words;
    EXPECT_EQ(words.find(programFolder + " (held by"), std::string::npos) << words;
    EXPECT_TRUE(s.running()) << "the copy ended before the box was answered";
    s.key("Return");
    const auto status = s.waitForExit(60s);
    ASSERT_TRUE(status) << "the copy did not end once the box was answered";
    EXPECT_EQ(*status, 0);
    EXPECT_NE(s.errorOutput().find("no folder of the user's own for the lock; this copy ends"), std::string::npos)
        << s.errorOutput();
    EXPECT_EQ(FolderEntries(s), before) << "the copy wrote in the program folder";
  }
}

// A first start (no data files yet) whose first-run marker InstallCheck.qzv
// is a link to a file that is not there: the marker holds nothing, so the
// restore runs: the start says once that the marker is a broken link it
// leaves as it stands, and view 1 shows the shipped person's rated month.
// The data files are the shipped ones.
TEST(StartupOnScreen, AMarkerThatIsABrokenLinkCountsAsNoneAndTheRestoreRuns) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  testsupport::OutsideFolder out;
  std::filesystem::create_symlink(out.file("gone") / "InstallCheck.qzv", s.file("InstallCheck.qzv"));
  std::string words;
  const auto view1 = StartPastOneBox(s, "Save Problem:", "onscreen_startup_marker_broken_link_box", &words);
  ASSERT_TRUE(view1) << "no view 1 after one box";
  EXPECT_NE(words.find("The file InstallCheck.qzv could not be saved (a broken link of that name stands in its "
                       "place). It is left as it stands."),
            std::string::npos)
      << words;
  s.screenshot(*view1, "onscreen_startup_marker_broken_link_view1");
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "a box about the people";
  const std::filesystem::path shipped = std::filesystem::path(JYX_SOURCE_DIR) / "resources/JYX";
  for (const char* f : {"Names.qzv", "BirthData.qzv", "ActiveData.qzv", "Pref.qzv"})
    EXPECT_EQ(s.readFile(f), platform::ReadAllBytes(shipped / (std::string("BAS-") + f))) << f;
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(s.file("InstallCheck.qzv"))));
  EXPECT_TRUE(out.names().empty());
}

// Several places at the start that cannot be written (F1tipRun.qzv,
// ChartWheel.qzv and RecentNamesSort.qzv links to nothing, each empty as a
// start finds it, so the start writes it) and a person file it cannot read
// (a pipe at RecentNames.qzv): one box tells them all, and view 1 follows
// with no other box.
TEST(StartupOnScreen, SeveralPlacesTheStartCannotWriteAreToldInOneBox) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  testsupport::OutsideFolder out;
  const char* broken[] = {"F1tipRun.qzv", "ChartWheel.qzv", "RecentNamesSort.qzv"};
  for (const char* f : broken) {
    std::filesystem::remove(s.file(f));
    std::filesystem::create_symlink(out.file("gone") / f, s.file(f));
  }
  std::filesystem::remove(s.file("RecentNames.qzv"));
  ASSERT_TRUE(testsupport::MakePlace(testsupport::PlaceKind::Pipe, s.file("RecentNames.qzv")));
  std::string words;
  const auto view1 = StartPastOneBox(s, "Save Problem:", "onscreen_startup_places_one_box", &words);
  ASSERT_TRUE(view1) << "no view 1 after one box";
  for (const char* f : broken) EXPECT_NE(words.find(f), std::string::npos) << f << " untold: " << words;
  EXPECT_NE(words.find("broken links of those names stand in their place"), std::string::npos) << words;
  EXPECT_NE(words.find("A pipe named RecentNames.qzv stands in the program folder"), std::string::npos) << words;
  EXPECT_TRUE(s.windowsTitled("Birth Data Problem:").empty()) << "a second box";
  s.screenshot(*view1, "onscreen_startup_places_view1");
  for (const char* f : broken) EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(s.file(f))));
  EXPECT_TRUE(out.names().empty());
}

// A first start in a program folder whose path is about 4 KB long: no name
// in it is too long, but the paths of the files the start saves (and of
// the scratch file a save writes beside its file) are longer than the file
// system takes. The user meets one box: the files whose paths are too long
// (the first-run marker, the natal table's scratch copy, a file the packs
// are asked through: at 4080 bytes the ephemeris's range request, at 4083
// the gate of both packs too), said once of the path, not of a name, and
// that none stood there and none could be made there (never that they keep
// what they held); then what the calendar goes without for them: no birth
// chart, no default files, so nobody current. No box comes before it or
// after the build (not that JyxEph, which is there, is missing, nor that
// no person left has usable birth data).
TEST(StartupOnScreen, AProgramFolderTooDeepForItsFilesSaysTheyCouldNotBeMadeThere) {
  namespace fs = std::filesystem;
  const struct {
    size_t length;             // of the program folder's path
    const char* askedThrough;  // the first file the packs are asked through whose path is too long
  } rows[] = {{4080, "Eph-Range-Extract.qzv"}, {4083, "CheckMain.qzv"}};
  for (const auto& row : rows) {
    const std::string name = std::to_string(row.length);
    SCOPED_TRACE(name);
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // The folders on the way, at most 200 bytes a name, so that the program
    // folder made in the last one ("/jyx-test-" and six characters) is as
    // long as the row asks.
    fs::path deep = base.path().toStdString();
    const size_t needed = row.length - std::string("/jyx-test-XXXXXX").size() - deep.native().size();
    const size_t names = (needed + 200) / 201;
    for (size_t i = 0; i < names; ++i) deep /= std::string(needed / names + (i < needed % names) - 1, 'd');
    ASSERT_TRUE(fs::create_directories(deep));
    std::optional<Session> session;
    {
      const testsupport::ScopedEnv temporary("TMPDIR", deep.string());
      session.emplace();
    }
    Session& s = *session;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_EQ(s.folder().native().size(), row.length);
    const std::vector<BoxMet> met = StartPastTheBoxes(s, "onscreen_startup_deep_folder_" + name);
    std::vector<std::string> titles;
    for (const BoxMet& box : met) titles.push_back(box.title);
    EXPECT_EQ(titles, std::vector<std::string>{"Save Problem:"});
    ASSERT_FALSE(met.empty());
    const std::string& words = met.front().words;
    const std::string files = words.substr(0, words.find(" could not be saved"));
    for (const char* file : {"InstallCheck.qzv", "ED-Natal-Coded.qzv", row.askedThrough})
      EXPECT_NE(files.find(file), std::string::npos) << file << "\n" << words;
    for (const char* said :
         {"could not be saved (their paths are too long for the file system). They were not there before and could "
          "not be made there.",
          "The birth charts cannot be computed: the table of the planets' orbits could not be written to "
          "ED-Natal-Coded.qzv in the program folder, from where the calendar reads it. The calendar is shown without "
          "ratings.",
          "The default files cannot be set up until InstallCheck.qzv can be saved, so no person is current."})
      EXPECT_NE(words.find(said), std::string::npos) << said << "\n" << words;
    EXPECT_EQ(words.find("too long"), words.rfind("too long")) << "the cause said twice\n" << words;
    EXPECT_EQ(words.find("held before"), std::string::npos) << words;
    EXPECT_EQ(words.find("name too long"), std::string::npos) << words;
  }
}

}  // namespace
