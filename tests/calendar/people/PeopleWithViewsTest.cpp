// The side windows beside the real calendar windows, offscreen in a
// temporary program folder with the built packs: where the person picture
// window first goes, what the names list closes on the calendar when it
// comes up, and what a pick on it redraws there; and the switches between
// the calendar windows and the chooser, one at a time.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PeopleFixture.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/people/frmName.h"
#include "calendar/people/frmNameImage.h"
#include "calendar/people/frmNameList.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"

using namespace jyx;

namespace {

// What each list shows for the names of the test below: alphabetical, the
// accented names among their plain letters (Änne with A, Émile and émile
// with E, Zoë with Zoe), every initial a capital (accented ones too); names
// equal but for case or accents in the order they always had: the plain
// letter first, then file order.
const std::vector<std::string> kChooserEntries = {
    "",         "",           "Ann",     "Anna Lee", "Anna Lee",  "\xC4" "nne Berg", "Bob Ray",  "Bob Ray",
    "BOB RAY",  "Bob Ray",    "Emile Zola", "\xC9" "mile Zola", "\xC9" "mile Zola", "Mary Ann Lee Smith jones",
    "Mc Donald", "McDonald",  "O'neil",  "O'Neil",   "Zed",       "Zed",       "Zoe Adams", "Zo\xEB" " Adams"};
const std::vector<std::string> kNamesListRows = {
    " Ann",        " Anna Lee",  " Anna Lee",  " \xC4" "nne Berg", " Bob Ray",   " Bob Ray",   " BOB RAY",
    " Bob Ray",    " Emile Zola", " \xC9" "mile Zola", " \xC9" "mile Zola", " Mary Ann Lee Smith jones",
    " Mc Donald",  " McDonald",  " O'neil",    " O'Neil",    " Zed",       " Zed",       " Zoe Adams",
    " Zo\xEB" " Adams"};
const std::vector<std::string> kView1Rows = {
    "Ann ",        "Anna Lee ",  "Anna Lee ",  "\xC4" "nne Berg ", "Bob Ray ",   "Bob Ray ",   "BOB RAY ",
    "Bob Ray ",    "Emile Zola ", "\xC9" "mile Zola ", "\xC9" "mile Zola ", "Mary Ann Lee Smith jones ",
    "Mc Donald ",  "McDonald ",  "O'neil ",    "O'Neil ",    "Zed ",       "Zed ",       "Zoe Adams ",
    "Zo\xEB" " Adams "};
const std::vector<std::string> kView2Rows = kView1Rows;
const std::vector<std::string> kView2Stored = {
    "Ann",         "Anna Lee",   "anna lee",   "\xC4" "nne Berg", "bob ray",    "Bob Ray",    "BOB RAY",
    "bob ray",     "emile zola", "\xC9" "mile Zola", "\xE9" "mile Zola", "mary ann lee smith jones",
    "mc donald",   "McDonald",   "o'neil",     "O'Neil",     "Zed",        "zed",        "zoe adams",
    "Zo\xEB" " Adams"};

class PeopleWithViews : public peopletest::PeopleFixture {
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
  frmCalendarSmall& openView1(int viewMode) {
    app->prefs.ViewMode = viewMode;
    program->windows.openView1(*program);
    frmCalendarSmall* w = OpenView1Window(*program);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  frmCalendar2& openView2() {
    frmCalendar2* w = OpenView2(*program);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // A left-button release on the names list's row naming `shown`.
  void pickRow(const std::string& shown) {
    frmNameList& list = people->NamesList();
    for (int i = 0; i < list.LstNamesDBsidebar->ListCount(); ++i)
      if (list.LstNamesDBsidebar->List(i) == shown) {
        list.LstNamesDBsidebar->SetListIndex(i);
        list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
        return;
      }
    FAIL() << shown << " not listed";
  }
};

}  // namespace

TEST_F(PeopleWithViews, ThePictureWindowFirstGoesBesideView1) {
  app->prefs.NamePictureShown = 1;
  frmCalendarSmall& v = openView1(0);
  ASSERT_TRUE(people->NamePictureExists());
  frmNameImage& w = people->NamePicture();
  EXPECT_TRUE(w.isVisible());
  // 400 twips above and 3620 twips left of view 1's corner.
  EXPECT_NEAR(w.x(), v.x() - 3620 / 15, 1);
  EXPECT_NEAR(w.y(), v.y() - 400 / 15, 1);
}

TEST_F(PeopleWithViews, View2MovesRightAndPutsThePictureWindowBesideItOnceARun) {
  app->prefs.NamePictureShown = 1;
  app->places.RestoreWindowPos = 0;
  frmCalendar2& v = openView2();
  const int centredLeft = platform::ScreenWidthTwips() / 2 - 6000;
  EXPECT_NEAR(v.LeftTwips(), centredLeft + 1600, 15);
  ASSERT_TRUE(people->NamePictureExists());
  frmNameImage& w = people->NamePicture();
  EXPECT_TRUE(w.isVisible());
  EXPECT_NEAR(w.LeftTwips(), v.LeftTwips() - 3620, 15);
  EXPECT_NEAR(w.TopTwips(), v.TopTwips() - 400, 15);

  // Dragged away by the user; view 2 opened again: neither moves.
  w.move(w.x() + 70, w.y() + 30);
  const QPoint left = w.pos();
  CloseView2(*program);
  frmCalendar2& again = openView2();
  EXPECT_NEAR(again.LeftTwips(), centredLeft, 15);
  EXPECT_EQ(w.pos(), left);
  EXPECT_TRUE(w.isVisible());
}

namespace {

// One window switch at a time: a switch opens the next window before the
// one it leaves has gone, and the next window's load lets pending events
// run. A release on the new window's Name or Main that comes meanwhile
// starts nothing inside the switch; once the switch has ended it acts, once.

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

// A left-button release on a menu label of the open view 2, if one is open
// and shown; true when it closed view 2 (its command ran).
bool ReleaseOnView2(Program& program, void (frmCalendar2::*release)(int, int, float, float)) {
  frmCalendar2* w = OpenView2Window(program);
  if (!w || !w->isVisible()) return false;
  (w->*release)(platform::LeftButton, 0, 0, 0);
  return OpenView2Window(program) != w;
}

// Lets events run until `done` holds (a bounded number of passes).
void RunEventsUntil(const std::function<bool()>& done) {
  for (int pass = 0; pass < 2000 && !done(); ++pass) QCoreApplication::processEvents();
}

}  // namespace

// The chooser's Cancel opens view 2 anew and only then closes. A release on
// the new view 2's Name while that runs (the chooser still standing beside
// view 2) is refused; the return ends with view 2 alone, and the next
// release opens one chooser and closes view 2.
TEST_F(PeopleWithViews, View2sNameDuringTheChoosersReturnActsOnlyAfterIt) {
  openView2().lblCmdName_MouseUp(platform::LeftButton, 0, 0, 0);
  QPointer<frmName> first = people->Chooser();
  ASSERT_TRUE(first);
  ASSERT_EQ(OpenView2Window(*program), nullptr);

  bool returning = false;
  int acted = 0, actedWhileReturning = 0;
  AtEveryPass clicks([&] {
    if (!ReleaseOnView2(*program, &frmCalendar2::lblCmdName_MouseUp)) return;
    ++acted;
    actedWhileReturning += returning;
  });
  returning = true;
  first->lblCancel_MouseUp(platform::LeftButton, 0, 0, 0);
  returning = false;
  EXPECT_EQ(actedWhileReturning, 0) << "Name acted inside the chooser's return";
  EXPECT_NE(OpenView2Window(*program), nullptr) << "the return did not end with view 2 open";
  EXPECT_EQ(people->Chooser(), nullptr) << "a chooser stands beside view 2";

  RunEventsUntil([&] { return acted > 0; });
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
TEST_F(PeopleWithViews, View2sMainDuringTheSwitchFromView1ActsOnlyAfterIt) {
  QPointer<frmCalendarSmall> first = &openView1(0);

  bool switching = false;
  int acted = 0, actedWhileSwitching = 0;
  AtEveryPass clicks([&] {
    if (!ReleaseOnView2(*program, &frmCalendar2::lblCmdMain_MouseUp)) return;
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

  RunEventsUntil([&] { return acted > 0; });
  EXPECT_EQ(acted, 1);
  frmCalendarSmall* again = OpenView1Window(*program);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first.data());
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(OpenView2Window(*program), nullptr);
  EXPECT_EQ(app->view.Busy, 0);
}

TEST_F(PeopleWithViews, TheNamesListClosesView2sRecentNamesAndItsPickRedrawsView2) {
  frmCalendar2& v = openView2();
  // The pointer on the name label opens the recent-names popup and the
  // side-window button; the button's left click brings up the names list,
  // which closes both.
  v.lblName_MouseMove(0, 0, 5, 5);
  ASSERT_TRUE(v.PicRecentNames1->isVisible());
  ASSERT_TRUE(v.PicImageListShow->isVisible());
  v.LstEditRecentNames->show();
  v.PicImageListShow_MouseUp(platform::LeftButton, 0, 5, 5);
  EXPECT_EQ(app->prefs.NamesListShown, 1);
  ASSERT_TRUE(people->NamesListExists());
  EXPECT_TRUE(people->NamesList().isVisible());
  EXPECT_FALSE(v.PicRecentNames1->isVisible());
  EXPECT_FALSE(v.PicImageListShow->isVisible());
  EXPECT_FALSE(v.LstEditRecentNames->isVisible());
  EXPECT_EQ(app->view2Cursor.RecentNamesOpen, 0);
  EXPECT_EQ(app->view.Busy, 0);

  const int rowsBefore = v.LstEditRecentNames->ListCount();
  app->view2Cursor.NameBeforeEdit = "Marianne Holloway";
  pickRow(" Theo Brandvold");
  EXPECT_EQ(app->people.CurrentPerson.Name, "Theo Brandvold");
  // The picture window is switched off: neither it nor NameBeforeEdit moves.
  EXPECT_FALSE(people->NamePictureExists());
  EXPECT_EQ(app->view2Cursor.NameBeforeEdit, "Marianne Holloway");
  EXPECT_EQ(v.lblName->Caption(), "Theo Brandvold");
  // The recent names are added to the edit list, one blank before each.
  ASSERT_EQ(v.LstEditRecentNames->ListCount(), rowsBefore + app->recent.RecentNamesCount);
  EXPECT_EQ(v.LstEditRecentNames->List(rowsBefore), " " + app->recent.RecentNames[1]);
  // View 2 was built anew, its wheel ring for the new person included.
  EXPECT_EQ(app->view2Cursor.WheelRedraw, 0);
  EXPECT_EQ(app->view2Cursor.PersonChanged, 0);
  EXPECT_EQ(app->view.ActiveWindow, 2);
  EXPECT_EQ(app->view.Busy, 0);
}

TEST_F(PeopleWithViews, ThePickRedrawsView1sDayListFromItsFirstDay) {
  frmCalendarSmall& v = openView1(0);
  v.PicRecentNames1->SetVisible(true);
  v.PicImageListShow->SetVisible(true);
  v.LstEditRecentNames->SetVisible(true);
  app->prefs.NamesListShown = 1;
  program->windows.showNamesList(*program, true);
  EXPECT_TRUE(people->NamesList().isVisible());
  EXPECT_FALSE(v.PicRecentNames1->Visible());
  EXPECT_FALSE(v.PicImageListShow->Visible());
  EXPECT_FALSE(v.LstEditRecentNames->Visible());

  // The day list, scrolled down a step.
  v.PicCalVertIcon_MouseUp(platform::LeftButton, 0, 0, 0);
  ASSERT_EQ(app->centre.VertListOn, 1);
  QTimer::singleShot(0, [&] { v.PicScrollDown_MouseUp(1, 0, 0, 0); });
  v.PicScrollDown_MouseDown(1, 0, 0, 0);
  ASSERT_GT(v.PicScrollBut->Top(), 22);
  ASSERT_NE(app->centre.VertListTop, -1);
  const QImage before = v.PicCalVert2->Image().copy();
  v.lblCalVertMonth->SetCaption("");

  pickRow(" Theo Brandvold");
  EXPECT_EQ(v.lblName->Caption(), "Theo Brandvold");
  EXPECT_EQ(app->centre.VertListOn, 1);
  // The list alone: no day's text is shown.
  EXPECT_EQ(app->centre.TextPanelOpen, 0);
  EXPECT_EQ(app->centre.AgendaMode, 0);
  EXPECT_EQ(v.PicScrollBut->Top(), 22);
  EXPECT_EQ(v.PicCalVert2->Top(), -1);
  EXPECT_EQ(app->centre.VertListTop, -1);
  EXPECT_EQ(app->centre.ScrollOffset, -1);
  // PlanData.qzv holds August 2007.
  EXPECT_EQ(v.lblCalVertMonth->Caption(), "AUGUST  2007");
  EXPECT_TRUE(v.lblCalVertMonth->Visible());
  EXPECT_FALSE(v.PicEmptyBox4->Visible());
  // The list shows Theo's days now.
  EXPECT_NE(v.PicCalVert2->Image(), before);
  EXPECT_EQ(app->view.Busy, 0);
  EXPECT_EQ(app->view.ActiveWindow, 1);
}

TEST_F(PeopleWithViews, ThePickRebuildsView1AndItsLongTermBarsWithoutTheDayList) {
  std::filesystem::create_directories(folder.file("NameImages"));
  QImage face(67, 80, QImage::Format_RGB32);
  face.fill(qRgb(200, 30, 30));
  ASSERT_TRUE(platform::SavePicture(face, (folder.file("NameImages") / "SCF-Arvid Lindqvist.bmp").string()));
  app->prefs.NamePictureShown = 1;
  frmCalendarSmall& v = openView1(1);
  ASSERT_TRUE(people->NamePictureExists());
  EXPECT_TRUE(people->NamePicture().ImgNameImageFace->Picture().isNull());  // Marianne has none
  app->prefs.NamesListShown = 1;
  program->windows.showNamesList(*program, true);
  ASSERT_EQ(app->centre.VertListOn, 0);
  v.PicLTTmonth(6).Line(0, 0, 24, 23, platform::RGB(1, 2, 3), platform::LineMode::BoxFill);
  const int rowsBefore = v.LstEditRecentNames->ListCount();
  pickRow(" Arvid Lindqvist");
  EXPECT_EQ(v.lblName->Caption(), "Arvid Lindqvist");
  // Arvid was not a recent name: he is first now, and the edit list has
  // the reloaded names added.
  EXPECT_EQ(app->recent.RecentNames[1], "Arvid Lindqvist");
  ASSERT_EQ(v.LstEditRecentNames->ListCount(), rowsBefore + app->recent.RecentNamesCount);
  EXPECT_EQ(v.LstEditRecentNames->List(rowsBefore), " Arvid Lindqvist");
  // The Enhanced size recomputed its long-term bars for Arvid.
  EXPECT_NE(v.PicLTTmonth(6).Point(12, 6), platform::RGB(1, 2, 3));
  EXPECT_EQ(app->view1.LongTermRedraw, 0);
  EXPECT_FALSE(v.PicEmptyBox4->Visible());
  EXPECT_EQ(app->view.Busy, 0);
  // The picture window shows Arvid.
  EXPECT_EQ(app->view2Cursor.NameBeforeEdit, "Arvid Lindqvist");
  EXPECT_EQ(people->NamePicture().ImgNameImageFace->Picture().pixel(5, 5), qRgb(200, 30, 30));
}

// View 2's names database lists a name that has no record (a names file
// edited by hand): the pick says so and the person shown stays.
TEST_F(PeopleWithViews, View2sNamesDatabaseSaysWhenARecordIsMissing) {
  folder.write("Names.qzv", folder.read("Names.qzv") + "Zed Roe\r\n");
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return platform::vbOK;
  });
  frmCalendar2& v = openView2();
  const std::string person = app->people.CurrentPerson.Name;
  const std::string active = folder.read("ActiveData.qzv"), recent = folder.read("RecentNames.qzv");
  v.lblName_MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(v.LstNamesDB->Visible());
  const auto zed = std::find(v.namesListNames.begin(), v.namesListNames.end(), "Zed Roe");
  ASSERT_NE(zed, v.namesListNames.end());
  v.LstNamesDB->SetListIndex(int(zed - v.namesListNames.begin()));
  v.LstNamesDB_MouseUp(1, 0, 5, 5);
  platform::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Prompt, "No birth data is stored for Zed Roe.\r\nThe current name stays selected.");
  EXPECT_EQ(shown[0].Title, "Note:");
  EXPECT_EQ(v.LstNamesDB->ListIndex(), -1);
  EXPECT_EQ(app->people.CurrentPerson.Name, person);
  EXPECT_EQ(v.lblName->Caption(), person);
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);
  EXPECT_EQ(folder.read("RecentNames.qzv"), recent);
}

// The chooser and view 1 go by one test of usable birth data: a person the
// chooser refuses at the pick is one that view 1, built for it, leaves
// unrated with one "Birth Data Problem:" box that names the same fault; a
// person the chooser takes, view 1 rates without a word.
TEST_F(PeopleWithViews, TheChooserAndView1AgreeOnWhatBirthDataCannotBeUsed) {
  const struct Case {
    const char* what;
    std::vector<const char*> fields;  // of Zed Roe's record, from the Year on
    const char* fault;                // nullptr: usable
  } cases[] = {
      {"as entered", {"1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "5", "0 Hr"},
       nullptr},
      {"no place given, the time unread",
       {"1990", "1", "Jan", "1", "x", "00", "AM", "> No Country", "> No State", "> No City", "45N00", "75W00", "zz",
        "0 Hr"},
       nullptr},
      {"year abcd, month 13, zone zz",
       {"abcd", "13", "", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "zz", "0 Hr"},
       "the birth date is not one the calendar can place"},
      {"month 13", {"1990", "13", "", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "5", "0 Hr"},
       "the birth date is not one the calendar can place"},
      {"hour 13", {"1990", "1", "Jan", "1", "13", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "5", "0 Hr"},
       "the birth time is not a time of day"},
      {"zone zz", {"1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "zz", "0 Hr"},
       "the time zone is not a number of hours"},
      {"latitude 9X9Q", {"1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "9X9Q", "77W03", "5", "0 Hr"},
       "the latitude or longitude of the birth place is not a number of degrees"},
      {"longitude abc", {"1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "abc", "5", "0 Hr"},
       "the latitude or longitude of the birth place is not a number of degrees"},
      // Completed after its file ended inside it, the daylight saving lost.
      {"daylight saving lost",
       {"1990", "7", "Jul", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "5", "(lost)"},
       "the end of its record was lost (its file was cut short there)"},
  };
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return platform::vbOK;
  });
  openView1(0);
  ASSERT_TRUE(shown.empty());
  const PersonRecord marianne = app->people.CurrentPerson;
  const std::string records = folder.read("BirthData.qzv"), names = folder.read("Names.qzv");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string record = "Zed Roe\r\n";
    for (const char* f : c.fields) record += std::string(f) + "\r\n";
    folder.write("BirthData.qzv", records + record + "---------------------\r\n");
    folder.write("Names.qzv", names + "Zed Roe\r\n");

    // The pick in the chooser.
    shown.clear();
    frmName& f = people->OpenPersonChooser(1);
    for (int i = 0; i < f.CmboName->ListCount(); ++i)
      if (f.CmboName->List(i) == "Zed Roe") f.CmboName->SetListIndex(i);
    if (c.fault) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Prompt, std::string("The birth data of Zed Roe cannot be used: ") + c.fault +
                                     ".\r\nZed Roe stays selected, and the current person stays as it was: Edit "
                                     "Name mends its birth data, Delete Name deletes it.");
      EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(app->people.CurrentPerson.Name, "Zed Roe");
    }
    people->CloseChooser();

    // View 1 built for that person, as after the chooser's OK.
    shown.clear();
    app->people.CurrentPerson = *BirthDataRecordNamed("Zed Roe");
    ComputeNatalPositions(*app);
    app->view.Busy = 0;
    program->windows.rebuildView(*program, 1);
    if (c.fault) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Title, "Birth Data Problem:");
      EXPECT_EQ(shown[0].Prompt, std::string("The birth data of Zed Roe cannot be used: ") + c.fault +
                                     ". The calendar is shown without ratings. Please correct the birth data with "
                                     "Edit Name.");
      for (int d = 1; d <= 28; ++d) ASSERT_EQ(app->engine.DayRatings(1, d), 0) << d;
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(app->engine.NatalUsable, 1);
    }
    app->people.CurrentPerson = marianne;
    app->people.UnusableBirthDataTold.reset();
    ComputeNatalPositions(*app);
  }
  platform::SetMessageBoxAnswerer(nullptr);
}

// Names that differ only in case, in accents (Windows-1252 letters), in
// blanks, and names stored twice: every person list (the chooser's and the
// names list window's boxes, the names databases of both views) shows them
// in one alphabetical order, and each list is filled with one insertion
// whatever the number of persons.
TEST_F(PeopleWithViews, EveryPersonListSortsTrickyNamesInOneOrderAndFillsInOneInsertion) {
  const std::vector<std::string> stored = {
      "bob ray",      "Bob Ray",    "BOB RAY",     "\xC9mile Zola", "emile zola", "\xE9mile Zola",
      "Zo\xEB Adams", "zoe adams",  "",            "  ",            " Anna Lee",  "anna lee",
      "\xC4nne Berg", "Ann",        "o'neil",      "O'Neil",        "mc donald",  "McDonald",
      "Zed",          "zed",        "bob ray",     "mary ann lee smith jones"};
  std::string names;
  for (const std::string& n : stored) names += n + "\r\n";
  folder.write("Names.qzv", names);
  auto entries = [](auto& box) {
    std::vector<std::string> out;
    for (int i = 0; i < box.ListCount(); ++i) out.push_back(box.List(i));
    return out;
  };
  auto insertions = [](auto& box) {
    auto count = std::make_shared<int>(0);
    QObject::connect(box.model(), &QAbstractItemModel::rowsInserted, [count] { ++*count; });
    return count;
  };

  frmName& chooser = people->OpenPersonChooser(1);
  EXPECT_EQ(entries(*chooser.CmboName), kChooserEntries);
  people->CloseChooser();

  EXPECT_EQ(entries(*people->NamesList().LstNamesDBsidebar), kNamesListRows);

  frmCalendarSmall& v1 = openView1(0);
  const auto v1Inserted = insertions(*v1.LstNamesDB);
  v1.lblName_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(entries(*v1.LstNamesDB), kView1Rows);
  EXPECT_EQ(*v1Inserted, 1);

  frmCalendar2& v2 = openView2();
  const auto v2Inserted = insertions(*v2.LstNamesDB);
  v2.lblName_MouseUp(1, 0, 5, 5);
  EXPECT_EQ(entries(*v2.LstNamesDB), kView2Rows);
  EXPECT_EQ(*v2Inserted, 1);
  // Each row keeps the stored name it came from.
  ASSERT_EQ(v2.namesListNames.size(), kView2Stored.size());
  EXPECT_EQ(v2.namesListNames, kView2Stored);
}

int main(int argc, char** argv) { return testsupport::RunWindowTests(argc, argv); }
