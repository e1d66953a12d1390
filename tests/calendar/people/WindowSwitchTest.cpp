// One window switch at a time, offscreen with the real calendar windows and
// the person chooser: a switch opens the next window before the one it
// leaves has gone, and the next window's load lets pending events run. A
// release on the new window's Name or Main that comes meanwhile starts
// nothing inside the switch; once the switch has ended it acts, once.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <functional>

#include "PeopleFixture.h"
#include "calendar/people/frmName.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view2/frmCalendar2.h"
#include "support/WindowTestMain.h"

using namespace jyx;

namespace {

// Runs `step` at every pass over the events from now on, while it lives (a
// timer of no interval fires at each pass): it stands in for a user whose
// click may come at any moment the program lets events run.
class AtEveryPass {
 public:
  explicit AtEveryPass(std::function<void()> step) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, std::move(step));
    timer_.start();
  }

 private:
  QTimer timer_;
};

class WindowSwitch : public peopletest::PeopleFixture {
 protected:
  void SetUp() override {
    PeopleFixture::SetUp();
    RegisterView1Windows(*program);
    RegisterView2Windows(*program);
  }
  void TearDown() override {
    CloseView2(*program);
    PeopleFixture::TearDown();
  }
  // A left-button release on a menu label of the open view 2, if one is
  // open and shown; true when it closed view 2 (its command ran).
  bool releaseOnView2(void (frmCalendar2::*release)(int, int, float, float)) {
    frmCalendar2* w = OpenView2Window(*program);
    if (!w || !w->isVisible()) return false;
    (w->*release)(platform::LeftButton, 0, 0, 0);
    return OpenView2Window(*program) != w;
  }
  // Lets events run until `done` holds (a bounded number of passes).
  static void runEventsUntil(const std::function<bool()>& done) {
    for (int pass = 0; pass < 2000 && !done(); ++pass) QCoreApplication::processEvents();
  }
};

}  // namespace

// The chooser's Cancel opens view 2 anew and only then closes. A release on
// the new view 2's Name while that runs (the chooser still standing beside
// view 2) is refused; the return ends with view 2 alone, and the next
// release opens one chooser and closes view 2.
TEST_F(WindowSwitch, View2sNameDuringTheChoosersReturnActsOnlyAfterIt) {
  frmCalendar2* v = OpenView2(*program);
  ASSERT_NE(v, nullptr);
  v->lblCmdName_MouseUp(platform::LeftButton, 0, 0, 0);
  QPointer<frmName> first = people->Chooser();
  ASSERT_TRUE(first);
  ASSERT_EQ(OpenView2Window(*program), nullptr);

  bool returning = false;
  int acted = 0, actedWhileReturning = 0;
  AtEveryPass clicks([&] {
    if (!releaseOnView2(&frmCalendar2::lblCmdName_MouseUp)) return;
    ++acted;
    actedWhileReturning += returning;
  });
  returning = true;
  first->lblCancel_MouseUp(platform::LeftButton, 0, 0, 0);
  returning = false;
  EXPECT_EQ(actedWhileReturning, 0) << "Name acted inside the chooser's return";
  EXPECT_NE(OpenView2Window(*program), nullptr) << "the return did not end with view 2 open";
  EXPECT_EQ(people->Chooser(), nullptr) << "a chooser stands beside view 2";

  runEventsUntil([&] { return acted > 0; });
  EXPECT_EQ(acted, 1);
  ASSERT_NE(people->Chooser(), nullptr);
  EXPECT_NE(people->Chooser(), first.data());
  EXPECT_TRUE(people->Chooser()->isVisible());
  EXPECT_EQ(OpenView2Window(*program), nullptr);
  EXPECT_EQ(app->view.ReturnView, 2);
  EXPECT_EQ(app->view.Busy, 0);
}

// View 1's Basic opens view 2 and view 1 waits hidden. A release on the new
// view 2's Main while that runs is refused; after it, Main opens a fresh
// view 1 and closes view 2, and the view 1 that Basic left goes.
TEST_F(WindowSwitch, View2sMainDuringTheSwitchFromView1ActsOnlyAfterIt) {
  app->prefs.ViewMode = 0;
  program->windows.openView1(*program);
  QPointer<frmCalendarSmall> first = OpenView1Window(*program);
  ASSERT_TRUE(first);

  bool switching = false;
  int acted = 0, actedWhileSwitching = 0;
  AtEveryPass clicks([&] {
    if (!releaseOnView2(&frmCalendar2::lblCmdMain_MouseUp)) return;
    ++acted;
    actedWhileSwitching += switching;
  });
  switching = true;
  first->lblCmdBasic_MouseUp(platform::LeftButton, 0, 0, 0);
  switching = false;
  EXPECT_EQ(actedWhileSwitching, 0) << "Main acted inside the switch to view 2";
  ASSERT_TRUE(first) << "the view 1 that Basic left went while Basic ran";
  EXPECT_EQ(OpenView1Window(*program), first.data());
  EXPECT_FALSE(first->isVisible());
  EXPECT_NE(OpenView2Window(*program), nullptr) << "the switch did not end with view 2 open";

  runEventsUntil([&] { return acted > 0; });
  EXPECT_EQ(acted, 1);
  frmCalendarSmall* again = OpenView1Window(*program);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first.data());
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(OpenView2Window(*program), nullptr);
  EXPECT_EQ(app->view.Busy, 0);
}

int main(int argc, char** argv) { return testsupport::RunWindowTests(argc, argv); }
