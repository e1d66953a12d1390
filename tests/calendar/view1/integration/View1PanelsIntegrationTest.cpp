// View 1 with its screens and pickers, offscreen, in a program folder with
// the built packs and the first-run files, driven through its handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <filesystem>

#include "calendar/engine/TextHelpers.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/View1Panels.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "platform/runtime/Files.h"
#include "platform/ui/TextBox.h"
#include "support/WindowTest.h"

using jyx::frmCalendarSmall;
using platform::RGB;

namespace {
struct ProgramEnded {};

std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto l : lines) out += std::string(l) + "\r\n";
  return out;
}

class View1PanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousEnder_ = jyx::SetProcessEnder([] { throw ProgramEnded{}; });
    program = testsupport::makeLoadedProgram();
    jyx::RegisterView1Windows(*program);
    jyx::RegisterView1Panels();
  }
  void TearDown() override { jyx::SetProcessEnder(previousEnder_); }

  frmCalendarSmall& open(int viewMode) {
    program->app.prefs.ViewMode = viewMode;
    program->windows.openView1(*program);
    frmCalendarSmall* w = jyx::OpenView1Window(*program);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  std::string file(const char* name) { return platform::ReadAllBytes(folder.file(name)); }
  jyx::AppState& app() { return program->app; }

  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;

 private:
  jyx::ProcessEnder previousEnder_;
};

// The labels on a panel (the window layer's classes carry no meta-object of
// their own, so they are told apart by dynamic_cast).
std::vector<platform::Label*> labelsOn(QWidget* panel) {
  std::vector<platform::Label*> out;
  for (QWidget* w : panel->findChildren<QWidget*>())
    if (auto* l = dynamic_cast<platform::Label*>(w)) out.push_back(l);
  return out;
}

platform::TextBox* textBoxOn(QWidget* panel) {
  for (QWidget* w : panel->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<platform::TextBox*>(w)) return t;
  return nullptr;
}

// A day of the displayed month with at least one influence, 0 when none.
int dayWithInfluences(jyx::AppState& a) {
  for (int d = 1; d <= a.date.DaysInMonth; ++d)
    if (int(a.engine.DailyAspects(a.items.CurrentCategory, d, 1, 6)) > 0) return d;
  return 0;
}
}  // namespace

TEST_F(View1PanelsTest, DayTextPagingAndMonthText) {
  frmCalendarSmall& w = open(1);
  const int d = dayWithInfluences(app());
  ASSERT_GT(d, 0);
  w.PicDayBox_MouseUp(d, 1, 0, 20, 10);
  EXPECT_TRUE(w.PicCalText->Visible());
  EXPECT_EQ(w.lblCalMonth2->Caption().find(",  August " + std::to_string(d) + ",  2007"),
            w.lblCalMonth2->Caption().find(','));
  EXPECT_TRUE(w.PicTextNext->Visible());
  const auto labels = labelsOn(w.PicCalText);
  bool sentence = false;
  for (platform::Label* l : labels)
    if (l->Caption().rfind("August " + std::to_string(d) + " is a ", 0) == 0) sentence = true;
  EXPECT_TRUE(sentence);
  // Next: the first influence screen; back twice wraps round to the last.
  w.PicTextNext->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(app().centre.TextScreenNumber, 2);
  bool influence = false;
  for (platform::Label* l : labelsOn(w.PicCalText))
    if (l->Caption().find(" may be influenced in ") != std::string::npos) influence = true;
  EXPECT_TRUE(influence);
  w.PicTextBack->MouseUp(1, 0, 5, 5);
  w.PicTextBack->MouseUp(1, 0, 5, 5);
  const int n = int(app().engine.DailyAspects(app().items.CurrentCategory, d, 1, 6));
  EXPECT_EQ(app().centre.TextScreenNumber, n + 1);
  w.CentrePanelExit();

  // A transits month: SelectedDay holds the month.
  w.PicLTmonth_MouseUp(true, 4, 1, 0, 5, 5);
  EXPECT_EQ(app().date.SelectedDay, 4);
  EXPECT_EQ(w.lblCalMonth2->Caption(), "April  2007");
}

TEST_F(View1PanelsTest, AgendaNoteIsSavedByteExactAndTheDayListAndLegendShow) {
  frmCalendarSmall& w = open(1);
  w.PicDayBox_MouseUp(9, 2, 0, 20, 10);
  EXPECT_TRUE(w.PicCalAgenda->Visible());
  auto* box = textBoxOn(w.PicCalAgenda);
  ASSERT_NE(box, nullptr);
  box->SetText("Dentist 9:30\r\ncall Ann");
  w.CentrePanelExit();
  EXPECT_EQ(file("Agenda-2007-08-09.qzv"), "Dentist 9:30\r\ncall Ann\r\n");
  // Opened again, the note comes back as typed.
  w.PicDayBox_MouseUp(9, 2, 0, 20, 10);
  EXPECT_EQ(box->Text(), "Dentist 9:30\r\ncall Ann");
  w.CentrePanelExit();
  EXPECT_EQ(file("Agenda-2007-08-09.qzv"), "Dentist 9:30\r\ncall Ann\r\n");

  w.hooks.DrawCalVertList(w);
  w.hooks.ShowCalVertScreen(w);
  EXPECT_EQ(w.lblCalVertMonth->Caption(), "AUGUST  2007");
  EXPECT_EQ(app().centre.VertListOn, 1);
  EXPECT_GE(w.PicCalVert2->Height(), 31 * 12);

  w.CentrePanelExit();
  w.PicDayBox_MouseMove(3, 0, 0, 20, 10);
  EXPECT_TRUE(w.PicTextItem->Visible());
  EXPECT_EQ(w.lblTextItem1->Caption(), "AUG");
  EXPECT_EQ(w.lblTextItem1b->Caption(), "3");
  EXPECT_EQ(w.lblTextItem3b->Caption(), "influence");
}

TEST_F(View1PanelsTest, ItemChoicesWriteTheSelectionFiles) {
  frmCalendarSmall& w = open(2);
  // A list picked in the category selector, then its first item.
  w.hooks.CatSelClick(w, 2);
  ASSERT_GT(w.ListItems->ListCount(), 0);
  const std::string first = platform::Trim(w.ListItems->List(0));
  w.ListItems->SetListIndex(0);
  EXPECT_EQ(app().items.CurrentItemName, first);
  const std::string line = file("ActiveSelectItem.qzv");
  EXPECT_EQ(line.substr(2), " " + first + "\r\n");
  const int category = std::stoi(line.substr(0, 2));
  EXPECT_EQ(file("ActiveEventNumber.qzv"), " " + std::to_string(category) + " \r\n");
  EXPECT_EQ(file("ActiveSpecificEvent.qzv"), app().words.CategoryNames[size_t(category)] + "\r\n");
  EXPECT_EQ(file("ActiveCategoryEvent.qzv"), w.CmboCategory->List(1) + "\r\n");
  EXPECT_EQ(file("Cal1-SearchBarData.qzv").substr(file("Cal1-SearchBarData.qzv").find("\r\n") + 2), " 2 \r\n 0 \r\n");
  // Listed first unless the first-run list held it already.
  EXPECT_NE(file("RecentItems.qzv").find(line.substr(0, line.size() - 2) + "\r\n"), std::string::npos);
  EXPECT_EQ(w.lblSpecific->Caption(), first);

  // The Items Database popup: the sorted entries keep their own categories.
  w.lblSpecific->MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(w.LstItemsDB->Visible());
  const int last = w.LstItemsDB->ListCount() - 1;
  w.LstItemsDB->SetListIndex(last);
  w.LstItemsDB->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(app().items.CurrentItemName, platform::Trim(w.LstItemsDB->List(last)));
  EXPECT_EQ(file("Cal1-SearchBarData.qzv").substr(file("Cal1-SearchBarData.qzv").find("\r\n") + 2),
            " 2 \r\n " + std::to_string(last) + " \r\n");

  // The recent-items popup: a hover lists the file; the bottom margin chooses nothing.
  w.lblSpecific->MouseMove(0, 0, 5, 5);
  ASSERT_TRUE(w.PicRecentItems->Visible());
  const std::string before = file("ActiveSelectItem.qzv");
  const int rows = (w.PicRecentItems->Height() - 3) / 16;
  w.PicRecentItems->MouseUp(1, 0, 5, float(16 * rows + 1));
  EXPECT_EQ(file("ActiveSelectItem.qzv"), before);
  w.PicRecentItems->MouseUp(1, 0, 5, 20);  // row 2
  const std::string second = platform::ReadAllBytes(folder.file("RecentItems.qzv"));
  const std::string row2 = second.substr(second.find("\r\n") + 2, second.find("\r\n", second.find("\r\n") + 2) - second.find("\r\n") - 2);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), platform::Trim(row2) + "\r\n");
  EXPECT_FALSE(w.PicRecentItems->Visible());
}

TEST_F(View1PanelsTest, SearchBoxAppliesAnEntryAndKeepsItsHistory) {
  frmCalendarSmall& w = open(1);
  w.hooks.OpenSearchBox(w);
  EXPECT_TRUE(w.PicSearchBox->Visible());
  EXPECT_EQ(file("SearchItemHistory.qzv"), "");
  w.CmboSearchItem->SetText("ab");
  int key = 'B';
  w.CmboSearchItem->KeyUp(key, 0);
  EXPECT_EQ(w.CmboSearchItem->Text(), "Abstract");
  key = 13;
  w.CmboSearchItem->KeyUp(key, 0);
  EXPECT_FALSE(w.PicSearchBox->Visible());
  EXPECT_EQ(app().items.CurrentItemName, "Abstract");
  EXPECT_EQ(file("SearchItemHistory.qzv"), "Abstract\r\n");
  EXPECT_EQ(file("SearchItemHistoryTmp.qzv"), "Abstract\r\n");
  w.hooks.OpenSearchBox(w);
  w.lblSearchHistorySort->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(w.lblSearchHistorySort->Caption(), "Stack");
  EXPECT_EQ(file("SearchItemHistorySorted.qzv"), "Abstract\r\n");
  w.lblSearchItemCancel->MouseUp(1, 0, 5, 5);
  EXPECT_FALSE(w.PicSearchBox->Visible());
}

TEST_F(View1PanelsTest, NamesDatabaseRecentNamesAndCompare) {
  frmCalendarSmall& w = open(2);
  const std::string first = app().people.CurrentPerson.Name;
  w.lblName->MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(w.LstNamesDB->Visible());
  ASSERT_GT(w.LstNamesDB->ListCount(), 0);
  // The other order, written as listed.
  w.LstNamesDB->MouseUp(2, 0, 5, 5);
  std::string listed;
  for (int i = 0; i < w.LstNamesDB->ListCount(); ++i) listed += w.LstNamesDB->List(i) + "\r\n";
  EXPECT_EQ(file("ListNames.qzv"), listed);
  EXPECT_NE(listed.find(", "), std::string::npos);

  app().tips.TipsOn = 1;
  w.MenuButton_MouseUp(3, 4, 1);  // Compare
  EXPECT_EQ(app().view1.CompareOn, 1);
  EXPECT_EQ(app().tips.TipsOn, 0);
  EXPECT_TRUE(w.PicEmptyBox2->Visible());
  // A second person from the names database.
  int pick = -1;
  for (int i = 0; i < w.LstNamesDB->ListCount() && pick < 0; ++i)
    if (platform::Trim(jyx::NameFirstLast(platform::Trim(w.LstNamesDB->List(i)))) != first) pick = i;
  ASSERT_GE(pick, 0);
  w.LstNamesDB->SetListIndex(pick);
  w.LstNamesDB->MouseUp(1, 0, 5, 5);
  EXPECT_NE(app().people.CurrentPerson.Name, first);
  EXPECT_EQ(file("RecentNames.qzv").rfind(app().people.CurrentPerson.Name + "\r\n", 0), 0u);
  EXPECT_EQ(file("ActiveData.qzv").rfind(app().people.CurrentPerson.Name + "\r\n", 0), 0u);

  w.hooks.EndCompare(w);
  EXPECT_EQ(app().view1.CompareOn, 0);
  EXPECT_EQ(app().tips.TipsOn, 1);
  EXPECT_EQ(app().people.CurrentPerson.Name, first);
  EXPECT_EQ(file("ActiveData.qzv").rfind(first + "\r\n", 0), 0u);
  EXPECT_EQ(w.lblName->Caption(), first);
  jyx::saveTipCheckFile(app());
  EXPECT_EQ(file("TipCheckCalSmall.qzv").rfind(" 1 \r\n", 0), 0u);
}

// A person chosen in view 1's names database shows in the person picture
// window while that is switched on, and leaves it alone while it is off.
TEST_F(View1PanelsTest, APersonChoiceShowsItsPictureWhileThePictureWindowIsOn) {
  frmCalendarSmall& w = open(1);
  for (const int shown : {1, 0}) {
    app().prefs.NamePictureShown = shown;
    const std::string first = app().people.CurrentPerson.Name;
    w.lblName->MouseUp(1, 0, 5, 5);
    int pick = -1;
    for (int i = 0; i < w.LstNamesDB->ListCount() && pick < 0; ++i)
      if (platform::Trim(jyx::NameFirstLast(platform::Trim(w.LstNamesDB->List(i)))) != first) pick = i;
    ASSERT_GE(pick, 0);
    auto& calls = program->windows.standInCalls;
    calls.clear();
    app().view2Cursor.NameBeforeEdit = "";
    w.LstNamesDB->SetListIndex(pick);
    w.LstNamesDB->MouseUp(1, 0, 5, 5);
    ASSERT_NE(app().people.CurrentPerson.Name, first);
    const bool asked = std::count(calls.begin(), calls.end(), "showNamePicture 1") > 0;
    EXPECT_EQ(asked, shown == 1) << "NamePictureShown " << shown;
    EXPECT_EQ(app().view2Cursor.NameBeforeEdit, shown == 1 ? app().people.CurrentPerson.Name : "");
  }
}

TEST_F(View1PanelsTest, RecentItemsEditorDragsAndDeletes) {
  folder.write("RecentItems.qzv", crlf({"05 Adventure", "04 Dating", "", "02 Real Estate"}));
  frmCalendarSmall& w = open(1);
  w.lblSpecific->MouseUp(2, 0, 5, 5);
  ASSERT_TRUE(w.LstEditRecentItems->Visible());
  ASSERT_EQ(w.LstEditRecentItems->ListCount(), 3);  // the blank line is skipped
  EXPECT_EQ(w.LstEditRecentItems->Height(), 16 * 3 + 4);
  // Row 3 dragged to the top, released: rewritten in sentence case.
  w.LstEditRecentItems->MouseDown(1, 0, 5, 40);
  w.LstEditRecentItems->MouseMove(1, 0, 5, 2);
  w.LstEditRecentItems->MouseUp(1, 0, 5, 2);
  EXPECT_EQ(file("RecentItems.qzv"), crlf({"02 Real estate", "05 Adventure", "04 Dating"}));
  // Every row selected: a right click deletes nothing.
  for (int i = 0; i < 3; ++i) w.LstEditRecentItems->SetSelected(i, true);
  w.LstEditRecentItems->MouseUp(2, 0, 5, 5);
  EXPECT_EQ(w.LstEditRecentItems->ListCount(), 3);
  EXPECT_EQ(file("RecentItems.qzv"), crlf({"02 Real estate", "05 Adventure", "04 Dating"}));
  // One row deleted.
  for (int i = 0; i < 3; ++i) w.LstEditRecentItems->SetSelected(i, i == 2);
  w.LstEditRecentItems->MouseUp(2, 0, 5, 5);
  EXPECT_EQ(file("RecentItems.qzv"), crlf({"02 Real estate", "05 Adventure"}));
}
