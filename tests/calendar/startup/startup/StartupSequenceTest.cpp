// The start-up sequence in this process, as a user starts the calendar in an
// empty program folder: restore, initialiser against the real packs, the
// start view; then the exit from the start view's Exit button, watched file
// by file.
#include <gtest/gtest.h>

#include <QTest>
#include <sys/inotify.h>
#include <unistd.h>

#include "StartupFixture.h"
#include "calendar/startup/InitProgram.h"
#include "calendar/startup/IntroProgress.h"
#include "calendar/startup/StartView.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/startup/frmIntro.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/SingleInstance.h"
#include "support/WindowTest.h"

using startuptest::makeProgram;
using startuptest::ProgramFolder;
using startuptest::resourceText;

namespace {
// The files written (closed after writing) and deleted in a folder, in
// order; deletions as "-name". A file written beside its place under a
// hidden scratch name and renamed over it counts as written under its place
// when the rename lands.
class FolderWatch {
 public:
  explicit FolderWatch(const std::filesystem::path& folder) {
    fd_ = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_TO);
  }
  ~FolderWatch() { close(fd_); }
  std::vector<std::string> events() {
    std::vector<std::string> out;
    alignas(inotify_event) char buf[65536];
    ssize_t n;
    while ((n = read(fd_, buf, sizeof buf)) > 0) {
      for (char* p = buf; p < buf + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        const std::string name = e->len ? std::string(e->name) : std::string();
        const bool scratch = !name.empty() && name[0] == '.';
        if (!name.empty() && !scratch) out.push_back(((e->mask & IN_DELETE) ? "-" : "") + name);
        p += sizeof(inotify_event) + e->len;
      }
    }
    return out;
  }

 private:
  int fd_;
};

platform::Label* labelCaptioned(QWidget* window, std::string_view caption) {
  // The window layer's controls carry no meta-object of their own, so a
  // typed findChildren would hand back every widget: look at each one.
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* label = dynamic_cast<platform::Label*>(w); label && label->Caption() == caption) return label;
  return nullptr;
}
}  // namespace

TEST(IntroProgress, CountsStagesAndDots) {
  jyx::IntroProgress p;
  const struct {
    int countBefore;
    int countAfter;
    int stage;
    int dotX;
  } cases[] = {{0, 1, 1, 151},   {18, 19, 1, 151},  {19, 20, 2, 174},   {20, 21, 2, 174},
               {24, 25, 3, 197}, {59, 60, 10, 358}, {60, 62, 10, 358}, {62, 64, 10, 358}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.countBefore);
    p.IntroProgressCount = c.countBefore;
    if (c.countBefore < 20) p.IntroProgressStage = 1;
    EXPECT_EQ(jyx::advanceIntroProgress(p), c.dotX);
    EXPECT_EQ(p.IntroProgressCount, c.countAfter);
    EXPECT_EQ(p.IntroProgressStage, c.stage);
  }

  // On the strip: the dots of the stages reached stay, 23 pixels apart.
  auto program = makeProgram();
  platform::Canvas strip(249, 16);
  program->intro.PicBar2 = &strip;
  jyx::IntroProgressStep(*program);  // StartupPhase 0: nothing
  EXPECT_EQ(program->intro.IntroProgressCount, 0);
  program->app.view.StartupPhase = 1;
  for (int i = 0; i < 25; ++i) jyx::IntroProgressStep(*program);
  const platform::Color dot = platform::RGB(200, 255, 215), back = strip.Point(5, 5);
  EXPECT_EQ(strip.Point(151, 6), dot);
  EXPECT_EQ(strip.Point(174, 6), dot);
  EXPECT_EQ(strip.Point(197, 6), dot);
  EXPECT_EQ(strip.Point(220, 6), back);
  EXPECT_EQ(strip.Point(162, 6), back);
}

TEST(StartView, RuleOfThePreferences) {
  const struct {
    int startView, view2Active, opens;
  } cases[] = {{2, 1, 2}, {1, 1, 1}, {2, 0, 1}, {1, 0, 1}, {0, 1, 2}, {2, 5, 2}, {1, 5, 1}, {7, 9, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.startView) + "," + std::to_string(c.view2Active));
    jyx::AppState app;
    app.prefs.StartView = c.startView;
    app.prefs.View2Active = c.view2Active;
    EXPECT_EQ(jyx::chooseStartView(app), c.opens);
    EXPECT_EQ(app.prefs.StartView, c.opens);
    EXPECT_EQ(app.prefs.View2Active, c.opens == 2 ? 1 : 0);
    EXPECT_EQ(app.view.ReturnView, c.opens);
    EXPECT_EQ(app.view.ActiveWindow, c.opens);
  }
}

TEST(ProgramWindows, AnEntryNobodyFilledInRecordsTheCallAndARegisteredOneIsCalled) {
  jyx::Program program;
  program.windows.openView2(program);
  program.windows.openPersonChooser(program, 1);
  program.windows.showNamesList(program, true);
  EXPECT_EQ(program.windows.standInCalls,
            (std::vector<std::string>{"openView2", "openPersonChooser 1", "showNamesList 1"}));
  int opened = 0;
  program.windows.openExportView1 = [&](jyx::Program&) { ++opened; };
  program.windows.openExportView1(program);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(program.windows.standInCalls.size(), 3u);
}

TEST(WindowTestSupport, ALoadedProgramHoldsTheFirstRunPersonAndOpensNoWindow) {
  testsupport::WindowTestFolder folder;
  auto program = testsupport::makeLoadedProgram();
  EXPECT_FALSE(program->app.people.CurrentPerson.Name.empty());
  EXPECT_TRUE(program->app.engine.Coefficients.loaded);
  EXPECT_GE(program->ephemeris.range.FirstYear, 1900);
  EXPECT_TRUE(std::filesystem::exists(folder.file("Names.qzv")));
  EXPECT_EQ(program->view1Window, nullptr);
  EXPECT_TRUE(program->windows.standInCalls.empty());
}

TEST(Startup, FirstRunOpensTheStartViewAndTheExitSavesEverySettingInOrder) {
  ProgramFolder folder(true);
  std::filesystem::remove(folder.file("CheckMain.qzv"));  // the start opens the gate itself
  auto program = makeProgram();
  jyx::RegisterView1Windows(*program);
  int opened = 0;
  program->openStartView = [&](jyx::Program& p, int view) {
    opened = view;
    jyx::OpenStartView(p, view);
  };
  jyx::StartCalendar(*program);

  // The restore ran and then marked itself done.
  EXPECT_EQ(folder.read("InstallCheck.qzv"), " 1 \r\n");
  EXPECT_EQ(folder.read("Names.qzv"), resourceText("BAS-Names.qzv"));
  EXPECT_EQ(folder.read("Nation-Codes.qzv"), resourceText("BAS-Nation-Codes.qzv"));
  EXPECT_EQ(folder.read("F1tipRun.qzv"), "1000000000\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("NameImages")));
  EXPECT_EQ(folder.read("CheckMain.qzv"), "1\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder.file("Items.qzv")));
  EXPECT_FALSE(program->pictures.TexturePictures[5].isNull());
  EXPECT_GT(program->ephemeris.range.LastYear, 0);

  // The shipped preferences open view 1; the person is the shipped one.
  EXPECT_EQ(opened, 1);
  const jyx::AppState& app = program->app;
  EXPECT_EQ(app.people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(app.people.SavedPerson.City, "Washington");
  EXPECT_EQ(app.people.CompareOriginalName, "Marianne Holloway");
  EXPECT_EQ(app.items.ItemComboText, "Communication");
  EXPECT_EQ(app.date.DisplayedYearText(), "2007");
  EXPECT_EQ(app.tips.F1TipShown[1], 1);
  EXPECT_EQ(app.view.StartupPhase, 2);
  // The main window's step, the initialiser's, then view 1's load (five)
  // and its first build (three).
  EXPECT_EQ(program->intro.IntroProgressCount, 1 + jyx::kInitProgramSteps + 5 + 3);

  // View 1 shows with the calendar's caption; the splash is gone.
  ASSERT_NE(program->view1Window, nullptr);
  EXPECT_TRUE(program->view1Window->isVisible());
  EXPECT_EQ(program->view1Window->Caption(), "Solvane Calendar");
  EXPECT_FALSE(program->splash->isVisible());
  EXPECT_FALSE(program->mainWindow->isVisible());
  EXPECT_EQ(program->frontWindow, program->view1Window.get());

  // A later copy brings the calendar window forward.
  program->view1Window->SetWindowState(platform::WindowState::Minimized);
  emit program->instance->activationRequested();
  EXPECT_EQ(program->view1Window->WindowState(), platform::WindowState::Normal);

  // Exit: the button ends the process after saving, in this order. The
  // request and gate files are the program's own: each is made anew where
  // the old one stood (removed first).
  platform::Label* exitButton = labelCaptioned(program->view1Window.get(), "Exit");
  ASSERT_NE(exitButton, nullptr);
  FolderWatch watch(folder.path());
  EXPECT_EXIT(QTest::mouseClick(exitButton, Qt::LeftButton), testing::ExitedWithCode(0), "");
  EXPECT_EQ(watch.events(),
            (std::vector<std::string>{"-Items.qzv", "-Eph-Range-Extract.qzv", "-EphSel.qzv", "EphSel.qzv",
                                      "PlanData.qzv", "Pref.qzv", "TipCheckCalSmall.qzv", "CmboItemCheck.qzv",
                                      "Cal1-SearchBarData.qzv", "Help.qzv", "-CheckMain.qzv", "CheckMain.qzv",
                                      "RecentNamesSort.qzv", "F1tipRun.qzv", "ChartWheel.qzv"}));
  EXPECT_EQ(folder.read("CheckMain.qzv"), "0\r\n");
  EXPECT_EQ(folder.read("EphSel.qzv"), "\r\n");
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  EXPECT_EQ(folder.read("F1tipRun.qzv"), "1000000000\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("Items.qzv")));
  EXPECT_FALSE(std::filesystem::exists(folder.file("Eph-Range-Extract.qzv")));
  EXPECT_EQ(folder.read("Pref.qzv").substr(0, 10), " 1 \r\n 0 \r\n");

  // The next start skips the restore and opens the view the preferences
  // name: view 2 here.
  program.reset();
  folder.write("Countries.qzv", "Atlantis\r\n");
  std::string pref = folder.read("Pref.qzv");
  folder.write("Pref.qzv", " 2 \r\n 1 \r\n" + pref.substr(10));
  auto second = makeProgram();
  jyx::RegisterView1Windows(*second);
  second->openStartView = [&](jyx::Program& p, int view) {
    opened = view;
    jyx::OpenStartView(p, view);
  };
  jyx::StartCalendar(*second);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(folder.read("Countries.qzv"), "Atlantis\r\n");
  // View 2 has no window of its own yet: it was asked for, and view 1 opened.
  ASSERT_FALSE(second->windows.standInCalls.empty());
  EXPECT_EQ(second->windows.standInCalls.front(), "openView2");
  ASSERT_NE(second->view1Window, nullptr);
  EXPECT_TRUE(second->view1Window->isVisible());
  EXPECT_EQ(second->app.prefs.View2Active, 0);
  EXPECT_TRUE(std::filesystem::exists(folder.file("Items.qzv")));
}
