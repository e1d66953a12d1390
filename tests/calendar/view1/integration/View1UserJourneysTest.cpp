// View 1 worked as a user works it, offscreen with its screens and pickers:
// chosen items keep their own list's category, the recent-list editors keep
// the rows a drag did not pick, a person change redraws what belongs to the
// person, notes are never lost, and the windows open where they belong.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/people/PeopleWindows.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/frmIntro.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "support/WindowTest.h"
#include "support/TempProgramFolder.h"
#include "View1Fixture.h"

using jyx::frmCalendarSmall;
using platform::RGB;

namespace {

using testsupport::crlf;
using view1test::ProgramEnded;
using view1test::storedNames;

// Twelve lists; "Items A - Z" (the search catalogue), "Popular Items" and
// "Precious Stones" hold the same texts under other categories and in
// other places.
std::string itemsFile() {
  std::string s = crlf({"Items A - Z", "Popular Items", "Basic Items", "Miscellaneous ", "Accessories", "Services",
                        "Activities", "Subjects", "Food", "Colors", "Precious Stones", "Anatomy  ", "-----"});
  s += crlf({"Items A - Z", "01 Apple", "02 Book", "03 Agate", "-----"});
  s += crlf({"Popular Items", "05 Adventure", "05 Bravery", "-----"});
  s += crlf({"Precious Stones", "03 Agate", "04 Amber", "-----"});
  return s;
}

// The shared fixture, with the message boxes answered OK and their prompts
// kept.
class View1JourneyTest : public view1test::View1Fixture {
 protected:
  void SetUp() override {
    View1Fixture::SetUp();
    platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
      messages.push_back(r.Prompt);
      return int(platform::vbOK);
    });
  }
  void TearDown() override {
    platform::SetMessageBoxAnswerer(nullptr);
    View1Fixture::TearDown();
  }
  bool exists(const char* name) { return std::filesystem::exists(folder.file(name)); }

  std::vector<std::string> messages;
};

// A left release on ListItems, as the mouse gives it.
void releaseOnListItems(frmCalendarSmall& w, int index, int button = 1) {
  w.ListItems->SetListIndex(index);
  w.ListItems->MouseUp(button, 0, 5, 5);
}
}  // namespace

TEST_F(View1JourneyTest, ChosenItemsKeepTheCategoryOfTheirOwnList) {
  folder.write("Items.qzv", itemsFile());
  folder.write("ActiveCategoryEvent.qzv", "Popular Items\r\n");
  frmCalendarSmall& w = open(2);
  // Precious Stones into ListItems, then the Items Database popup of the
  // current list (Popular Items, all category 5) is opened and left.
  w.hooks.CatSelClick(w, 11);
  ASSERT_EQ(w.ListItems->ListCount(), 2);
  w.lblSpecific->MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(w.LstItemsDB->Visible());
  releaseOnListItems(w, 0);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), "03 Agate\r\n");
  EXPECT_EQ(file("ActiveEventNumber.qzv"), " 3 \r\n");
  EXPECT_EQ(w.lblSpecific->Caption(), "Agate");

  // The search box reads its catalogue (Apple 1, Book 2, Agate 3); after
  // Cancel, ListItems still rates its own entries.
  w.hooks.OpenSearchBox(w);
  w.lblSearchItemCancel->MouseUp(1, 0, 5, 5);
  releaseOnListItems(w, 1);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), "04 Amber\r\n");

  // The item combo with Precious Stones, after the search box was opened.
  releaseOnListItems(w, 0);
  ASSERT_EQ(file("ActiveSelectItem.qzv"), "03 Agate\r\n");
  w.CmboCategory->SetListIndex(10);
  ASSERT_EQ(w.CmboItem->ListCount(), 2);
  w.hooks.OpenSearchBox(w);
  w.lblSearchItemCancel->MouseUp(1, 0, 5, 5);
  w.CmboItem->SetListIndex(1);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), "04 Amber\r\n");
  EXPECT_EQ(file("ActiveEventNumber.qzv"), " 4 \r\n");
}

// Every filler of the item lists writes an entry as one blank and the item
// text: the load (as the builder's switch to the Full size and the search
// box's OK fill them), the category selector and the list combo.
TEST_F(View1JourneyTest, EveryFillerWritesTheItemEntriesAlike) {
  folder.write("Items.qzv", itemsFile());
  folder.write("ActiveCategoryEvent.qzv", "Popular Items\r\n");
  frmCalendarSmall& w = open(2);
  auto entries = [](auto& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
  };
  const std::vector<std::string> popular{" Adventure", " Bravery"}, stones{" Agate", " Amber"};
  EXPECT_EQ(entries(*w.ListItems), popular);
  EXPECT_EQ(entries(*w.CmboItem), popular);
  w.hooks.CatSelClick(w, 11);
  EXPECT_EQ(entries(*w.ListItems), stones);
  w.CmboCategory->SetListIndex(10);
  EXPECT_EQ(entries(*w.CmboItem), stones);
}

TEST_F(View1JourneyTest, ListItemsChoosesOnTheLeftReleaseOnly) {
  folder.write("Items.qzv", itemsFile());
  folder.write("ActiveCategoryEvent.qzv", "Popular Items\r\n");
  frmCalendarSmall& w = open(2);
  w.hooks.CatSelClick(w, 11);
  releaseOnListItems(w, 0);
  ASSERT_EQ(file("ActiveSelectItem.qzv"), "03 Agate\r\n");
  // A right button moves the selection and chooses nothing.
  releaseOnListItems(w, 1, 2);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), "03 Agate\r\n");
  EXPECT_EQ(w.lblSpecific->Caption(), "Agate");
  // Another item chosen elsewhere, then a left click on the entry that is
  // still selected in ListItems chooses it again.
  w.CmboCategory->SetListIndex(0);
  w.CmboItem->SetListIndex(1);
  ASSERT_EQ(file("ActiveSelectItem.qzv"), "02 Book\r\n");
  ASSERT_EQ(w.ListItems->ListIndex(), 1);
  w.ListItems->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), "04 Amber\r\n");
}

TEST_F(View1JourneyTest, AnEntryPickedInTheSearchCombosListIsTheOneApplied) {
  folder.write("Items.qzv", itemsFile());
  folder.write("ActiveCategoryEvent.qzv", "Popular Items\r\n");
  frmCalendarSmall& w = open(1);
  // "Book" typed and applied with Enter.
  w.hooks.OpenSearchBox(w);
  w.CmboSearchItem->SetText("Book");
  int enter = 13;
  w.CmboSearchItem->KeyUp(enter, 0);
  ASSERT_EQ(file("ActiveSelectItem.qzv"), "02 Book\r\n");
  ASSERT_FALSE(w.PicSearchBox->Visible());
  // Next time Agate is picked in the combo's drop-down and OK pressed.
  w.hooks.OpenSearchBox(w);
  w.CmboSearchItem->SetListIndex(2);
  w.lblSearchItemOK->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), "03 Agate\r\n");
  EXPECT_EQ(w.lblSpecific->Caption(), "Agate");
}

TEST_F(View1JourneyTest, TheRecentItemsEditorKeepsTheRowsADragPassedOver) {
  std::vector<std::string> lines;
  std::string recent;
  for (int k = 1; k <= 18; ++k) {
    lines.push_back("0" + std::to_string(1 + k % 9) + " Item " + std::to_string(k));
    recent += lines.back() + "\r\n";
  }
  folder.write("RecentItems.qzv", recent);
  frmCalendarSmall& w = open(1);
  w.lblSpecific->MouseUp(2, 0, 5, 5);
  platform::ListBox& list = *w.LstEditRecentItems;
  ASSERT_TRUE(list.Visible());
  ASSERT_EQ(list.ListCount(), 18);
  // The rows are drawn as far apart as the drag reads them.
  for (int r : {1, 9, 17}) EXPECT_EQ(list.visualItemRect(list.item(r)).top(), 16 * r) << r;

  // Row 1 dragged down over rows 2..12 and released on row 12, as the mouse
  // gives it (the list's own handling runs with the editor's).
  QWidget* v = list.viewport();
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(20, 16 + 8));
  for (int r = 2; r <= 12; ++r) QTest::mouseMove(v, QPoint(20, 16 * r + 8));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(20, 16 * 12 + 8));
  EXPECT_EQ(list.List(12), " Item 2");
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_TRUE(list.Selected(12));
  std::vector<std::string> moved = lines;
  moved.erase(moved.begin() + 1);
  moved.insert(moved.begin() + 12, lines[1]);
  std::string expected;
  for (const std::string& l : moved) expected += l + "\r\n";
  EXPECT_EQ(file("RecentItems.qzv"), expected);

  // The right click deletes that one row only.
  list.MouseUp(2, 0, 20, 16 * 12 + 8);
  EXPECT_EQ(list.ListCount(), 17);
  moved.erase(moved.begin() + 12);
  expected.clear();
  for (const std::string& l : moved) expected += l + "\r\n";
  EXPECT_EQ(file("RecentItems.qzv"), expected);
}

TEST_F(View1JourneyTest, TheRecentNamesEditorDragPicksTheRowUnderThePointer) {
  const std::vector<std::string> names = storedNames(folder);
  ASSERT_GE(names.size(), 5u);
  folder.write("RecentNames.qzv", crlf({names[0], names[1], names[2], names[3], names[4]}));
  frmCalendarSmall& w = open(1);
  w.lblName->MouseUp(2, 0, 5, 5);
  platform::ListBox& list = *w.LstEditRecentNames;
  ASSERT_EQ(list.ListCount(), 5);
  QWidget* v = list.viewport();
  QTest::mousePress(v, Qt::LeftButton, {}, QPoint(20, 8));
  for (int r = 1; r <= 3; ++r) QTest::mouseMove(v, QPoint(20, 16 * r + 8));
  QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(20, 16 * 3 + 8));
  EXPECT_EQ(file("RecentNames.qzv"), crlf({names[1], names[2], names[3], names[0], names[4]}));
  EXPECT_EQ(list.SelCount(), 1);
  list.MouseUp(2, 0, 20, 16 * 3 + 8);
  EXPECT_EQ(file("RecentNames.qzv"), crlf({names[1], names[2], names[3], names[4]}));
}

TEST_F(View1JourneyTest, RemovingTheCurrentPersonInTheEditorRedrawsTheLongTermBars) {
  const std::vector<std::string> names = storedNames(folder);
  ASSERT_GE(names.size(), 2u);
  folder.write("RecentNames.qzv", crlf({names[0], names[1]}));
  frmCalendarSmall& w = open(1);
  const std::optional<jyx::PersonRecord> record = jyx::FindBirthDataRecord(names[0]);
  ASSERT_TRUE(record);
  jyx::SetPersonFromRecord(app(), *record);
  w.lblName->MouseUp(2, 0, 5, 5);
  ASSERT_EQ(w.LstEditRecentNames->ListCount(), 2);
  for (int m : {1, 6, 12})
    w.PicLTTmonth(m).Line(0, 0, 24, 23, RGB(1, 2, 3), platform::LineMode::BoxFill);  // the removed person's bars
  w.LstEditRecentNames->SetSelected(0, true);
  w.LstEditRecentNames->MouseUp(2, 0, 5, 5);
  ASSERT_EQ(app().people.CurrentPerson.Name, names[1]);
  for (int m : {1, 6, 12}) EXPECT_NE(w.PicLTTmonth(m).Point(12, 6), RGB(1, 2, 3)) << m;
  EXPECT_EQ(app().view1.LongTermRedraw, 0);
}

TEST_F(View1JourneyTest, ThePersonPictureFollowsADatabaseChoiceButNotAPopupChoiceOverTheDayList) {
  const std::vector<std::string> names = storedNames(folder);
  ASSERT_GE(names.size(), 2u);
  folder.write("RecentNames.qzv", crlf({names[0], names[1]}));
  app().prefs.NamePictureShown = 1;
  frmCalendarSmall& w = open(1);
  w.PicCalVertIcon_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().centre.VertListOn, 1);
  auto& calls = program->windows.standInCalls;

  // The names database list: the picture window gets the chosen person.
  calls.clear();
  w.lblName->MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(w.LstNamesDB->Visible());
  w.LstNamesDB->SetListIndex(1);
  w.LstNamesDB->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showNamePicture 1"), 1);
  EXPECT_EQ(app().centre.VertListOn, 1);

  // The recent-names popup over the day list leaves it.
  w.Picture1->MouseMove(0, 0, 5, 5);
  w.lblName->MouseMove(0, 0, 5, 5);
  ASSERT_TRUE(w.PicRecentNames1->Visible());
  calls.clear();
  const std::string before = app().people.CurrentPerson.Name;
  w.PicRecentNames1->MouseDown(1, 0, 5, 8 + 16);
  w.PicRecentNames1->MouseUp(1, 0, 5, 8 + 16);
  ASSERT_NE(app().people.CurrentPerson.Name, before);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "showNamePicture 1"), 0);
}

TEST_F(View1JourneyTest, AnExitDuringAComparisonSavesTheTipSwitchTheUserHad) {
  app().tips.TipsOn = 1;
  frmCalendarSmall& w = open(1);
  app().tips.TipsOn = 1;
  w.hooks.StartCompare(w);
  ASSERT_EQ(app().tips.TipsOn, 0);
  EXPECT_THROW(w.lblCmdExit_MouseUp(1, 0, 5, 5), ProgramEnded);
  EXPECT_EQ(file("TipCheckCalSmall.qzv").rfind(" 1 \r\n", 0), 0u);
}

TEST_F(View1JourneyTest, AgendaNotesAreNeverLostOrCutAndLeaveNoCopies) {
  frmCalendarSmall& w = open(0);
  const int y = app().date.DisplayedYear, m = app().date.DisplayedMonth;
  auto name = [&](int d, bool tmp = false) {
    char b[48];
    std::snprintf(b, sizeof b, "Agenda-%04d-%02d-%02d%s.qzv", y, m, d, tmp ? "Tmp" : "");
    return std::string(b);
  };
  // A note saved: the day's file, and no temporary copy beside it.
  w.PicDayBox_MouseUp(8, 2, 0, 10, 10);
  ASSERT_EQ(app().centre.AgendaMode, 1);
  w.TxtAgenda->SetText("Dentist at 10");
  w.AgendaExit();
  EXPECT_EQ(file(name(8).c_str()), "Dentist at 10\r\n");
  EXPECT_FALSE(exists(name(8, true).c_str()));
  EXPECT_TRUE(messages.empty());

  // A note that cannot be written: the user is told once (by the program's
  // save-failure box), the agenda stays on the day with the text in the box;
  // once the folder takes it, it is saved.
  jyx::TellSaveFailures();
  struct Untell {
    ~Untell() { jyx::SetSaveFailureReporter({}); }
  } untell;
  std::filesystem::create_directory(folder.file(name(9, true)));
  folder.write(name(9, true) + "/keep", "x");
  w.PicDayBox_MouseUp(9, 2, 0, 10, 10);
  w.TxtAgenda->SetText("Call Anna");
  w.AgendaExit();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("could not be saved"), std::string::npos);
  EXPECT_EQ(app().centre.AgendaMode, 1);
  EXPECT_TRUE(w.PicCalAgenda->Visible());
  EXPECT_EQ(w.TxtAgenda->Text(), "Call Anna");
  EXPECT_FALSE(exists(name(9).c_str()));
  // Moving to another day is refused the same way.
  w.PicCalDayRange_MouseDown(1, 0, 35, 10);
  EXPECT_EQ(app().date.SelectedDay, 9);
  EXPECT_EQ(messages.size(), 2u);
  std::filesystem::remove_all(folder.file(name(9, true)));
  w.AgendaExit();
  EXPECT_EQ(file(name(9).c_str()), "Call Anna\r\n");
  EXPECT_EQ(app().centre.AgendaMode, 0);

  // Characters the note file cannot hold: not turned into "?" silently.
  w.PicDayBox_MouseUp(10, 2, 0, 10, 10);
  w.TxtAgenda->setPlainText(QString::fromUtf8("Meet \xce\xa9mega at caf\xc3\xa9"));
  w.AgendaExit();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[2].find("cannot store"), std::string::npos);
  EXPECT_FALSE(exists(name(10).c_str()));
  EXPECT_EQ(app().centre.AgendaMode, 1);
  EXPECT_EQ(w.TxtAgenda->toPlainText(), QString::fromUtf8("Meet \xce\xa9mega at caf\xc3\xa9"));
  // Without them it is kept, in the file's code page (é is one byte).
  w.TxtAgenda->setPlainText(QString::fromUtf8("Meet Omega at caf\xc3\xa9"));
  w.AgendaExit();
  EXPECT_EQ(file(name(10).c_str()), "Meet Omega at caf\xe9\r\n");

  // A note longer than the box's 1500 characters, opened and closed
  // without an edit, keeps its file whole.
  const std::string longNote = std::string(1400, 'a') + std::string(300, 'b');
  folder.write(name(11), longNote + "\r\n");
  w.PicDayBox_MouseUp(11, 2, 0, 10, 10);
  EXPECT_EQ(w.TxtAgenda->Text().size(), 1500u);
  w.AgendaExit();
  EXPECT_EQ(file(name(11).c_str()), longNote + "\r\n");

  // Deleting a note (a right click on its day in the strip) takes a copy an
  // interrupted save left with it.
  folder.write(name(8, true), "Dentist at 10\r\n");
  w.PicDayBox_MouseUp(9, 2, 0, 10, 10);
  w.PicCalDayRange_MouseDown(2, 0, 75, 10);
  EXPECT_FALSE(exists(name(8).c_str()));
  EXPECT_FALSE(exists(name(8, true).c_str()));
  EXPECT_EQ(messages.size(), 3u);

  // The 31st picked in the strip, a note written, the next month (30 days):
  // the note is kept and the agenda shows the 30th.
  ASSERT_EQ(app().date.DaysInMonth, 31);
  w.PicCalDayRange_MouseDown(1, 0, 305, 10);
  ASSERT_EQ(app().date.SelectedDay, 31);
  w.TxtAgenda->SetText("Month end");
  w.PicAgendaNext_MouseDown(1, 0, 0, 0);
  w.PicAgendaNext_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(file(name(31).c_str()), "Month end\r\n");
  EXPECT_EQ(app().date.DisplayedMonth, m + 1);
  EXPECT_EQ(app().date.SelectedDay, 30);
  EXPECT_EQ(app().centre.AgendaMode, 1);
}

TEST_F(View1JourneyTest, ThePersonPictureWindowIsPlacedFromWhereView1StandsWhenItFirstShows) {
  // Switched on in the Full size at the load: placed from view 1's place
  // after the first build, overlapping it by 380 twips only.
  app().prefs.NamePictureShown = 1;
  frmCalendarSmall& w = open(2);
  EXPECT_EQ(app().places.NamePicturePlaced, 1);
  EXPECT_EQ(app().places.NamePictureLeft, w.LeftTwips() - 3620);
  EXPECT_EQ(app().places.NamePictureTop, w.TopTwips() - 400);
}

TEST_F(View1JourneyTest, ThePersonPictureSwitchedOnLaterIsPlacedBesideView1) {
  app().prefs.NamePictureShown = 0;
  frmCalendarSmall& w = open(0);
  ASSERT_EQ(app().places.NamePicturePlaced, 0);
  app().tips.TipsOn = 0;
  int f2 = 113;
  w.Picture1_KeyUp(f2, 0);
  EXPECT_EQ(app().prefs.NamePictureShown, 1);
  EXPECT_EQ(app().places.NamePicturePlaced, 1);
  EXPECT_EQ(app().places.NamePictureLeft, w.LeftTwips() - 3620);
  EXPECT_EQ(app().places.NamePictureTop, w.TopTwips() - 400);
  EXPECT_EQ(program->windows.standInCalls.back(), "showNamePicture 1");
}

TEST_F(View1JourneyTest, View1KeepsTheKeysWhenThePersonPictureWindowShows) {
  jyx::RegisterPeopleWindows(*program);
  app().prefs.NamePictureShown = 0;
  frmCalendarSmall& w = open(0);
  app().tips.TipsOn = 0;
  w.activateWindow();
  w.Picture1->SetFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &w);
  int f2 = 113;
  w.Picture1_KeyUp(f2, 0);
  QApplication::processEvents();
  ASSERT_FALSE(program->windows.namePictureHidden(*program));
  EXPECT_EQ(QApplication::activeWindow(), &w);
  EXPECT_EQ(QApplication::focusWidget(), w.Picture1);
  // So the next F2 reaches view 1 and hides the window again.
  w.Picture1_KeyUp(f2, 0);
  EXPECT_TRUE(program->windows.namePictureHidden(*program));
}

TEST_F(View1JourneyTest, View1ReopensWhereThePersonChooserWasDragged) {
  frmCalendarSmall& w = open(0);
  // The chooser, dragged, records its place as view 1's; closing it asks
  // view 1 to restore that place.
  const int left = w.LeftTwips() + 150 * 15, top = w.TopTwips() + 60 * 15;
  app().places.View1Left = left;
  app().places.View1Top = top;
  app().places.RestoreWindowPos = 1;
  program->windows.rebuildView(*program, 1);
  EXPECT_EQ(w.LeftTwips(), left);
  EXPECT_EQ(w.TopTwips(), top);
  EXPECT_EQ(app().places.RestoreWindowPos, 0);
  EXPECT_EQ(app().places.View1Left, left);
}

// ---- Controls that answer ----

TEST_F(View1JourneyTest, TheDayListsTrackMovesTheThumbAndTheMarginKeepsThePlace) {
  frmCalendarSmall& w = open(0);
  w.PicCalVertIcon_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().centre.VertListOn, 1);
  ASSERT_EQ(w.PicScrollBut->Top(), 22);
  const float ratio = app().centre.ScrollRatio;
  ASSERT_GT(ratio, 0.0f);
  // The list's own month arrows are not part of it.
  EXPECT_FALSE(w.PicVertBackMonth->Visible());
  EXPECT_FALSE(w.PicVertNextMonth->Visible());
  // 50 pixels below the thumb's bottom edge: the thumb comes down 50 pixels.
  w.PicScrollVertBar->MouseDown(1, 0, 10, 22 + 20 + 50);
  EXPECT_EQ(w.PicScrollBut->Top(), 72);
  EXPECT_EQ(w.PicCalVert2->Top(), int(-(50 * ratio) - 1));
  // Above it: its top edge comes to the click; the right button alike.
  w.PicScrollVertBar->MouseDown(2, 0, 10, 40);
  EXPECT_EQ(w.PicScrollBut->Top(), 40);
  // Just below the thumb: nothing.
  w.PicScrollVertBar->MouseDown(1, 0, 10, 40 + 21);
  EXPECT_EQ(w.PicScrollBut->Top(), 40);
  // Far below: the thumb stops above the down arrow.
  w.PicScrollVertBar->MouseDown(1, 0, 10, 200);
  EXPECT_EQ(w.PicScrollBut->Top(), 161);
  w.PicScrollVertBar->MouseDown(1, 0, 10, 40);
  const int listTop = app().centre.VertListTop;

  // Closed and opened from the button's margin: where it was left.
  w.CentrePanelExit();
  ASSERT_EQ(app().centre.VertListOn, 0);
  w.PicButCalVert->MouseUp(1, 0, 2, 2);
  EXPECT_EQ(app().centre.VertListOn, 1);
  EXPECT_EQ(w.PicScrollBut->Top(), 40);
  EXPECT_EQ(app().centre.VertListTop, listTop);
  EXPECT_EQ(w.PicCalVert2->Top(), listTop);
  // From the icon: from the top.
  w.CentrePanelExit();
  w.PicCalVertIcon->MouseUp(1, 0, 2, 2);
  EXPECT_EQ(w.PicScrollBut->Top(), 22);
  EXPECT_EQ(w.PicCalVert2->Top(), -1);
}

TEST_F(View1JourneyTest, ADayStepInATextShowsTheNewDaysFirstScreen) {
  frmCalendarSmall& w = open(0);
  int day = 0;
  for (int d = 1; d < app().date.DaysInMonth && day == 0; ++d)
    if (int(app().engine.DailyAspects(app().items.CurrentCategory, d, 1, 6)) > 0) day = d;
  ASSERT_GT(day, 0);
  w.PicDayBox_MouseUp(day, 1, 0, 5, 5);
  w.TextPage(+1);
  ASSERT_EQ(app().centre.TextScreenNumber, 2);
  w.PicTextNextDay_MouseDown(1, 0, 5, 5);  // pressed; the release steps
  w.PicTextNextDay_MouseUp(0, 0, 0, 0);
  EXPECT_EQ(app().date.SelectedDay, day + 1);
  EXPECT_EQ(app().centre.TextScreenNumber, 1);
  // The next page goes on from the new day's first screen.
  const int n = int(app().engine.DailyAspects(app().items.CurrentCategory, day + 1, 1, 6));
  w.TextPage(+1);
  EXPECT_EQ(app().centre.TextScreenNumber, n > 0 ? 2 : 1);
}

TEST_F(View1JourneyTest, OverviewButtonsAreNotLeftPressed) {
  frmCalendarSmall& w = open(1);
  const platform::Color normal = w.CmdYear->Point(8, 6);
  w.lblCmdQuad_MouseDown(1, 0, 0, 0);
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().view1.QuadViewOn, 1);
  EXPECT_NE(w.CmdQuad->Point(8, 6), normal);  // pressed while open
  // A rebuild in the overview leaves no shared pressed state behind.
  program->windows.rebuildView(*program, 1);
  EXPECT_EQ(app().buttons.ButtonPressed, 0);
  EXPECT_NE(w.CmdQuad->Point(8, 6), normal);
  // A tile closes the overview: the Quad button is normal again.
  w.PicCalQuadMonth_MouseUp(2, 1, 0, 0, 0);
  ASSERT_EQ(app().view1.QuadViewOn, 0);
  EXPECT_EQ(w.CmdQuad->Point(8, 6), normal);
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  w.PicCalQuadMonth_MouseUp(3, 2, 0, 0, 0);
  ASSERT_EQ(app().view1.QuadViewOn, 0);
  EXPECT_EQ(w.CmdQuad->Point(8, 6), normal);
}

TEST_F(View1JourneyTest, TheMenuBarsButtonsShowPressedAndLightOncePerVisit) {
  frmCalendarSmall& w = open(0);
  const platform::Color pressed = RGB(85, 250, 195);
  w.lblCmdMenu->MouseDown(1, 0, 5, 5);
  EXPECT_EQ(w.CmdMenu->Point(5, 5), pressed);
  w.CmdExit->MouseDown(1, 0, 5, 5);
  EXPECT_EQ(w.CmdExit->Point(5, 5), pressed);
  // Lit once: a mark put on the lit face stays through further moves.
  w.lblCmdMenu->MouseMove(0, 0, 5, 5);
  const platform::Color lit = w.CmdMenu->Point(5, 5);
  EXPECT_NE(lit, pressed);
  w.CmdMenu->PSet(5, 5, RGB(1, 2, 3));
  w.lblCmdMenu->MouseMove(0, 0, 6, 5);
  w.CmdMenu->MouseMove(0, 0, 7, 5);
  EXPECT_EQ(w.CmdMenu->Point(5, 5), RGB(1, 2, 3));
  // Over Exit: Exit lit, Menu back to normal; back over Menu it lights again.
  w.lblCmdExit->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.CmdExit->Point(5, 5), lit);
  EXPECT_NE(w.CmdMenu->Point(5, 5), lit);
  w.lblCmdMenu->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.CmdMenu->Point(5, 5), lit);
  EXPECT_NE(w.CmdExit->Point(5, 5), lit);
}

TEST_F(View1JourneyTest, HoversReturnTheirNeighboursToNormal) {
  frmCalendarSmall& w = open(0);
  const platform::Color agendaNormal = RGB(195, 240, 245);
  // The size button's hover returns the lit agenda button to normal.
  w.PicAgendaBut_MouseMove(0, 0, 0, 0);
  ASSERT_NE(w.PicAgendaBut->Point(3, 3), agendaNormal);
  w.PicM2_MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.PicAgendaBut->Point(3, 3), agendaNormal);
  EXPECT_EQ(w.AgendaButtonHover, 0);
  // The date-bar reset returns the lit month cell of the strip to normal.
  w.PicMonthRange_MouseMove(3, 0, 0, 5, 5);
  const platform::Color cellLit = w.PicMonthRange(3).Point(5, 5);
  ASSERT_NE(cellLit, RGB(195, 245, 235));
  w.PicMenuDate->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.PicMonthRange(3).Point(5, 5), RGB(195, 245, 235));
}

TEST_F(View1JourneyTest, TheLongTermPanelClosesPopupsAndFollowsTheOverviewsYear) {
  frmCalendarSmall& w = open(1);
  const std::string year = app().date.DisplayedYearText();
  // The year caption, the frame and a bar press close the popups.
  w.PicRecentItems->SetVisible(true);
  w.lblLTYear->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(w.PicRecentItems->Visible());
  w.PicTextItem->SetVisible(true);
  app().view1.LegendBoxIndex = 5;
  w.PicLTBase->MouseMove(0, 0, 2, 2);
  EXPECT_FALSE(w.PicTextItem->Visible());
  EXPECT_EQ(app().view1.LegendBoxIndex, 0);
  w.PicRecentNames1->SetVisible(true);
  w.PicLTTmonth.MouseDown(3, 1, 0, 5, 5);
  EXPECT_FALSE(w.PicRecentNames1->Visible());

  // The quad overview stepped into the next year, then the year overview:
  // it shows the saved year, and so does the panel.
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  w.PicQuadDateNext_MouseDown(1, 0, 0, 0);
  w.PicQuadDateNext_MouseUp(1, 0, 0, 0);
  w.PicQuadDateNext_MouseDown(1, 0, 0, 0);
  w.PicQuadDateNext_MouseUp(1, 0, 0, 0);
  ASSERT_NE(w.lblLTYear->Caption(), year);
  w.lblCmdYear_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().view1.YearViewOn, 1);
  EXPECT_EQ(app().date.DisplayedYearText(), year);
  EXPECT_EQ(w.lblLTYear->Caption(), year);
}

TEST_F(View1JourneyTest, TheGreyCellsOfASixthRowCarryNoGridLines) {
  frmCalendarSmall& w = open(0);
  // March 2008 begins on a Saturday: row 6 holds the 30th and 31st.
  app().date.ShowYear(2008);
  app().date.ShowMonth(3);
  app().view.Busy = 1;
  w.Create_Calendar1();
  ASSERT_EQ(w.PicCal1->Height(), 249);
  const platform::Color grey = RGB(210, 210, 210);
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(w.PicCal1->Point(50 * c + 1, 230), grey) << c;
  EXPECT_EQ(w.PicCal1->Point(50 * 1 + 1, 230), RGB(0, 0, 0));  // between the 30th and the 31st
}
