// View 1 with its screens and pickers, offscreen, in a program folder with
// the built packs and the first-run files, driven through its handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <functional>

#include "calendar/engine/TextHelpers.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/pickers/PickerPainters.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "platform/runtime/Files.h"
#include "platform/ui/TextBox.h"
#include "support/WindowTest.h"
#include "support/TempProgramFolder.h"
#include "View1Fixture.h"

using jyx::frmCalendarSmall;
using platform::RGB;

namespace {

using testsupport::crlf;
using view1test::storedNames;

class View1PanelsTest : public view1test::View1Fixture {};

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
  // Over the text the name label hides the F1 tip window and nothing more:
  // no popup, no F1 topic.
  int formTipHidden = 0;
  program->windows.hideFormTip = [&](jyx::Program&) { ++formTipHidden; };
  app().tips.F1TipContext = 0;
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(formTipHidden, 1);
  EXPECT_EQ(app().tips.F1TipContext, 0);
  EXPECT_FALSE(w.PicRecentNames1->Visible());
  w.lblSpecific->MouseMove(0, 0, 5, 5);  // the item label as well
  EXPECT_EQ(app().tips.F1TipContext, 0);
  EXPECT_FALSE(w.PicRecentItems->Visible());
  w.CentrePanelExit();

  // A transits month: SelectedDay holds the month.
  w.PicLTTmonth_MouseUp(4, 1, 0, 5, 5);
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

TEST_F(View1PanelsTest, AMenuPanelButtonHoverReturnsTheLitSelectorButtonToNormal) {
  frmCalendarSmall& w = open(2);
  jyx::AppState& a = app();
  w.lblCatSel(3).MouseMove(0, 0, 50, 5);
  EXPECT_EQ(a.view1.CatSelHover, 3);
  EXPECT_EQ(w.PicCatSel(3).Point(60, 9), a.colors.HoverColor);
  // Moving onto the Name button of the same panel puts the selector button back.
  w.lblCmdName_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(a.view1.CatSelHover, 0);
  EXPECT_EQ(w.PicCatSel(3).Point(5, 9), jyx::view1::CatSelButtonColors[3]);
  EXPECT_NE(w.PicCatSel(3).Point(60, 9), a.colors.HoverColor);
  EXPECT_EQ(w.PicCatSel(3).Point(0, 0), RGB(60, 60, 60));
  // The next hover over the same selector button lights it again.
  w.lblCatSel(3).MouseMove(0, 0, 50, 5);
  EXPECT_EQ(w.PicCatSel(3).Point(60, 9), a.colors.HoverColor);
  // Over the heading label the selector and the panel both return to normal.
  w.lblCatSelHead->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(a.view1.CatSelHover, 0);
  EXPECT_EQ(w.PicCatSel(3).Point(5, 9), jyx::view1::CatSelButtonColors[3]);
  EXPECT_EQ(w.PicCatSelHead->Point(5, w.PicCatSelHead->ScaleHeight() - 1), RGB(0, 0, 0));  // heading line
}

TEST_F(View1PanelsTest, ItemChoicesWriteTheSelectionFiles) {
  frmCalendarSmall& w = open(2);
  // A list picked in the category selector, then its first item.
  w.hooks.CatSelClick(w, 2);
  ASSERT_GT(w.ListItems->ListCount(), 0);
  const std::string first = platform::Trim(w.ListItems->List(0));
  w.ListItems->SetListIndex(0);
  w.ListItems->MouseUp(1, 0, 5, 5);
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
  // The item-class panel follows the chosen item's category.
  EXPECT_EQ(w.lblItemBaseHead2->Caption(), " Current Item Class:  " + app().words.CategoryNames[size_t(category)]);
  EXPECT_EQ(w.PicItemHead->Point(5, 30), app().colors.CategoryColors2[size_t(category)]);

  // The Items Database popup: the sorted entries keep their own categories.
  w.lblSpecific->MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(w.LstItemsDB->Visible());
  w.LstItemsDB->MouseMove(0, 0, 5, 5);  // the pointer goes over the popup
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
  w.PicRecentItems->MouseDown(1, 0, 5, float(16 * rows + 1));
  w.PicRecentItems->MouseUp(1, 0, 5, float(16 * rows + 1));
  EXPECT_EQ(file("ActiveSelectItem.qzv"), before);
  w.PicRecentItems->MouseDown(1, 0, 5, 20);  // row 2
  w.PicRecentItems->MouseUp(1, 0, 5, 20);
  const std::string second = platform::ReadAllBytes(folder.file("RecentItems.qzv"));
  const std::string row2 = second.substr(second.find("\r\n") + 2, second.find("\r\n", second.find("\r\n") + 2) - second.find("\r\n") - 2);
  EXPECT_EQ(file("ActiveSelectItem.qzv"), platform::Trim(row2) + "\r\n");
  EXPECT_FALSE(w.PicRecentItems->Visible());

  // The pointer going over the right half's item panels closes the popup.
  struct Hover {
    std::function<void()> move;
    bool headingHidden;
  } hovers[] = {{[&] { w.ListItems->MouseMove(0, 0, 5, 5); }, true},
                {[&] { w.PicItemHead->MouseMove(0, 0, 5, 5); }, true},
                {[&] { w.picItemBase->MouseMove(0, 0, 5, 5); }, false}};
  for (const Hover& h : hovers) {
    w.Picture1_MouseMove(0, 0, 5, 5);
    w.lblSpecific->MouseMove(0, 0, 5, 5);
    w.PicRecentItems->MouseMove(0, 0, 5, 5);  // the heading shows the row's class
    ASSERT_TRUE(w.PicRecentItems->Visible());
    ASSERT_TRUE(w.PicHeading2->Visible());
    h.move();
    EXPECT_FALSE(w.PicRecentItems->Visible());
    EXPECT_FALSE(w.PicPlanets->Visible());
    EXPECT_EQ(w.PicHeading2->Visible(), !h.headingHidden);
  }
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
  // A press and release leaves the buttons free to light again.
  w.lblSearchItemCancel->MouseDown(1, 0, 5, 5);
  EXPECT_EQ(app().buttons.ButtonPressed, 1);
  w.lblSearchItemCancel->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(app().buttons.ButtonPressed, 0);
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
  w.lblCmdCompare_MouseUp(1, 0, 0, 0);  // Compare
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

namespace {
std::vector<std::string> rowsOf(platform::ListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}
}  // namespace

TEST_F(View1PanelsTest, RecentNamesEditorDragsAndRemovesTheCurrentPerson) {
  const std::vector<std::string> names = storedNames(folder);
  ASSERT_GE(names.size(), 3u);
  folder.write("RecentNames.qzv", crlf({names[0], " ", names[1], names[2]}));
  frmCalendarSmall& w = open(1);
  const std::optional<jyx::PersonRecord> record = jyx::FindBirthDataRecord(names[1]);
  ASSERT_TRUE(record);
  jyx::SetPersonFromRecord(app(), *record);
  w.lblName->MouseUp(2, 0, 5, 5);
  ASSERT_TRUE(w.LstEditRecentNames->Visible());
  // The blank value is not taken; each row is the name and one blank.
  EXPECT_EQ(rowsOf(*w.LstEditRecentNames),
            (std::vector<std::string>{names[0] + " ", names[1] + " ", names[2] + " "}));
  EXPECT_EQ(w.LstEditRecentNames->Height(), 16 * 3 + 4);
  // While the editor is open a hover over the label leaves it alone.
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_TRUE(w.LstEditRecentNames->Visible());
  EXPECT_FALSE(w.PicRecentNames1->Visible());

  // The first row dragged below the last, released: the file follows the rows.
  w.LstEditRecentNames->MouseDown(1, 0, 5, 2);
  w.LstEditRecentNames->MouseMove(1, 0, 5, 40);
  w.LstEditRecentNames->MouseUp(1, 0, 5, 40);
  EXPECT_EQ(file("RecentNames.qzv"), crlf({names[1], names[2], names[0]}));

  // Every row selected: nothing is removed.
  for (int i = 0; i < 3; ++i) w.LstEditRecentNames->SetSelected(i, true);
  w.LstEditRecentNames->MouseUp(2, 0, 5, 5);
  EXPECT_EQ(w.LstEditRecentNames->ListCount(), 3);
  EXPECT_EQ(file("RecentNames.qzv"), crlf({names[1], names[2], names[0]}));

  // The current person removed: the first remaining row becomes current.
  for (int i = 0; i < 3; ++i) w.LstEditRecentNames->SetSelected(i, i == 0);
  w.LstEditRecentNames->MouseUp(2, 0, 5, 5);
  EXPECT_EQ(file("RecentNames.qzv"), crlf({names[2], names[0]}));
  EXPECT_EQ(app().people.CurrentPerson.Name, names[2]);
  EXPECT_EQ(w.lblName->Caption(), names[2]);
  EXPECT_EQ(file("ActiveData.qzv").rfind(names[2] + "\r\n", 0), 0u);
  EXPECT_TRUE(w.LstEditRecentNames->Visible());  // the editor stays open

  // Its hover clears the open-marker: the next hover over the label lists the popup.
  w.LstEditRecentNames->MouseMove(0, 0, 5, 5);
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(w.LstEditRecentNames->Visible());
  EXPECT_TRUE(w.PicRecentNames1->Visible());
  EXPECT_EQ(w.PicRecentNames1->Height(), 16 * 2 + 3);
}

TEST_F(View1PanelsTest, LabelBalloonsShowOncePerArrivalAndTheF1BoxFollowsThePickers) {
  frmCalendarSmall& w = open(1);
  jyx::AppState& a = app();
  a.tips.TipsOn = 1;
  int formTipHidden = 0;
  program->windows.hideFormTip = [&](jyx::Program&) { ++formTipHidden; };
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(formTipHidden, 1);  // the F1 tip window beside the picture window goes
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_EQ(a.tips.TipName, "PicRecentName");
  EXPECT_EQ(w.lblName->toolTip().toStdString(), "");
  // Not again while the pointer stays on the label.
  w.PicToolTip->SetVisible(false);
  w.lblName->MouseMove(0, 0, 6, 5);
  EXPECT_FALSE(w.PicToolTip->Visible());
  // The item label is another area: its balloon.
  w.lblSpecific->MouseMove(0, 0, 5, 5);
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_EQ(a.tips.TipName, "PicRecentItem");
  // A click lets it show again at the next hover; a ticked tip does not show.
  w.lblSpecific->MouseUp(2, 0, 5, 5);
  EXPECT_FALSE(w.PicToolTip->Visible());
  w.LstEditRecentItems->MouseMove(0, 0, 5, 5);
  w.Picture1_MouseMove(0, 0, 5, 5);
  w.lblSpecific->MouseMove(0, 0, 5, 5);
  EXPECT_TRUE(w.PicToolTip->Visible());
  a.tips.TipChecked[6] = 1;
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(w.PicToolTip->Visible());

  // With the F1 box on, each picker shows its topic.
  a.tips.TipsOn = 0;
  a.tips.F1TipShown[1] = 1;
  struct Case {
    std::function<void()> hover;
    int topic;
  } cases[] = {
      {[&] { w.lblName->MouseMove(0, 0, 5, 5); }, 7},
      {[&] { w.PicRecentNames1->MouseMove(0, 0, 5, 5); }, 1},
      {[&] { w.lblSpecific->MouseMove(0, 0, 5, 5); }, 8},
      {[&] { w.PicRecentItems->MouseMove(0, 0, 5, 5); }, 4},
      {[&] { w.LstItemsDB->MouseMove(0, 0, 5, 5); }, 5},
      {[&] { w.LstNamesDB->MouseMove(0, 0, 5, 5); }, 2},
      {[&] { w.LstEditRecentNames->MouseMove(0, 0, 5, 5); }, 3},
      {[&] { w.LstEditRecentItems->MouseMove(0, 0, 5, 5); }, 6},
  };
  for (const Case& c : cases) {
    a.tips.HoverArea = 0;
    w.PicMisc->SetVisible(false);
    c.hover();
    EXPECT_EQ(a.tips.F1TipContext, c.topic);
    EXPECT_TRUE(w.PicMisc->Visible()) << c.topic;
    EXPECT_EQ(w.lblPicMisc1a->Caption(), jyx::F1TopicText(jyx::F1Window::View1, c.topic)->body) << c.topic;
  }
}

TEST_F(View1PanelsTest, LabelClicksKeepTheirListsAndTheSideWindowButtonTogglesTheSideWindows) {
  frmCalendarSmall& w = open(1);
  jyx::AppState& a = app();
  w.lblName->MouseUp(1, 0, 5, 5);
  ASSERT_TRUE(w.LstNamesDB->Visible());
  w.lblName->MouseMove(0, 0, 5, 5);  // the pointer still on the label
  EXPECT_TRUE(w.LstNamesDB->Visible());
  w.lblSpecific->MouseMove(0, 0, 5, 5);
  EXPECT_TRUE(w.LstNamesDB->Visible());
  w.LstNamesDB->MouseMove(0, 0, 5, 5);
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(w.LstNamesDB->Visible());
  EXPECT_TRUE(w.PicImageListShow->Visible());

  // The side-window button: left the names list, right the picture window.
  const int names = a.prefs.NamesListShown, picture = a.prefs.NamePictureShown;
  program->windows.standInCalls.clear();
  w.PicImageListShow->MouseMove(0, 0, 5, 5);
  EXPECT_TRUE(w.PicRecentNames1->Visible());
  w.PicImageListShow->MouseUp(1, 0, 5, 5);
  w.PicImageListShow->MouseUp(2, 0, 5, 5);
  EXPECT_EQ(a.prefs.NamesListShown, 1 - names);
  EXPECT_EQ(a.prefs.NamePictureShown, 1 - picture);
  EXPECT_EQ(program->windows.standInCalls,
            (std::vector<std::string>{"showNamesList " + std::to_string(1 - names),
                                      "showNamePicture " + std::to_string(1 - picture)}));
  // With the picture window on, a choice in the popup shows the new person's picture.
  if (a.prefs.NamePictureShown == 0) w.PicImageListShow->MouseUp(2, 0, 5, 5);
  w.lblName->MouseMove(0, 0, 5, 5);
  ASSERT_TRUE(w.PicRecentNames1->Visible());
  program->windows.standInCalls.clear();
  w.PicRecentNames1->MouseDown(1, 0, 5, 2);
  EXPECT_EQ(w.PicRecentNames1->Point(150, 8), RGB(150, 250, 200));  // the pressed row
  w.PicRecentNames1->MouseUp(1, 0, 5, 2);
  EXPECT_EQ(program->windows.standInCalls, (std::vector<std::string>{"showNamePicture 1"}));
  // The label does not open the popup again until the pointer has crossed the background.
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(w.PicRecentNames1->Visible());
  w.Picture1->MouseMove(0, 0, 5, 200);
  // The window background closes the popup and the button.
  w.lblName->MouseMove(0, 0, 5, 5);
  w.Picture1->MouseMove(0, 0, 5, 200);
  EXPECT_FALSE(w.PicRecentNames1->Visible());
  EXPECT_FALSE(w.PicImageListShow->Visible());
}

TEST_F(View1PanelsTest, SearchBarToggleNoteAndCover) {
  frmCalendarSmall& w = open(1);
  jyx::AppState& a = app();
  ASSERT_EQ(w.lblItemCat->Caption(), "Item");
  // Hover in item mode: the label names the mode a click leads to, the note shows.
  w.lblItemCat->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.lblItemCat->Caption(), "Cat");
  platform::PictureBox& note = w.PicTip(1);
  EXPECT_TRUE(note.Visible());
  EXPECT_EQ(note.Left(), 40);
  EXPECT_EQ(note.Top(), 505);
  EXPECT_EQ(note.Width(), 146);
  EXPECT_EQ(note.Point(note.ScaleWidth() - 2, note.ScaleHeight() - 2), RGB(235, 235, 250));
  // Press: the pressed face; release: list mode, the list combo bared.
  w.lblItemCat->MouseDown(1, 0, 5, 5);
  EXPECT_EQ(w.PicItemCat->Point(20, 2), RGB(85, 250, 195));
  EXPECT_EQ(w.PicItemCat->Point(0, 0), RGB(0, 0, 0));
  w.lblItemCat->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(a.view1.ItemCatComboOpen, 1);
  EXPECT_EQ(w.lblItemCat->Caption(), "Cat");
  EXPECT_FALSE(note.Visible());
  EXPECT_TRUE(w.CmboCategory->Visible());
  EXPECT_FALSE(w.PicCmboItemCat->Visible());
  EXPECT_NE(w.PicItemCat->Point(20, 2), RGB(85, 250, 195));
  w.CmboCategory->SetListIndex(3);
  w.CmboCategory->Click();
  EXPECT_EQ(a.view1.ItemCatComboOpen, 0);
  EXPECT_EQ(w.lblItemCat->Caption(), "Item");
  EXPECT_FALSE(w.CmboCategory->Visible());
  EXPECT_TRUE(w.CmboItem->Visible());
  EXPECT_EQ(w.CmboItem->ForeColor(), RGB(50, 50, 50));

  // The cover picture: the note names the pending list, 6 pixels a character plus 14.
  w.PicSearchBar->MouseMove(0, 0, 100, 38);
  EXPECT_TRUE(w.PicCmboItemCat->Visible());
  w.PicCmboItemCat->MouseMove(0, 0, 5, 5);
  const std::string text = "Category:  " + a.picks.PickedListName;
  EXPECT_EQ(note.Left(), 87);
  EXPECT_EQ(note.Width(), 6 * int(text.size()) + 14);
  EXPECT_FALSE(w.PicCmboItemCat->Visible());
  // The rest of the bar: the note goes, the cover comes back.
  w.PicSearchBar->MouseMove(0, 0, 100, 38);
  EXPECT_FALSE(note.Visible());
  EXPECT_TRUE(w.PicCmboItemCat->Visible());

  // Balloons once per arrival from the rest of the bar, and 50 pixels lower notes.
  a.tips.TipsOn = 1;
  w.lblItemCat->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(note.Top(), 555);
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_EQ(a.tips.TipName, "PicComboCat");
  w.PicCmboItemCat->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(a.tips.TipName, "PicComboCat");
  a.tips.TipShownFlag = 1;  // the background's tip was up
  w.PicSearchBar->MouseMove(0, 0, 100, 38);
  EXPECT_FALSE(w.PicToolTip->Visible());
  EXPECT_EQ(a.tips.TipShownFlag, 0);
  EXPECT_EQ(a.tips.TipHover, 0);
  w.PicCmboItemCat->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(a.tips.TipName, "PicComboItem");
  EXPECT_TRUE(w.PicToolTip->Visible());

  // The bare combo, while its note is up: its moves draw nothing again (the
  // balloon keeps its colours). Reached again with the note gone and no move
  // over the bar's margin (the window's background hid the note and showed
  // its own balloon): its first move is an arrival, with the note and the
  // combo's balloon.
  const int scheme = a.tips.TipSchemeIndex;
  w.CmboItem->MouseMove(0, 0, 20, 5);
  EXPECT_EQ(a.tips.TipSchemeIndex, scheme);
  w.Picture1->MouseMove(0, 0, 5, 200);
  EXPECT_FALSE(note.Visible());
  a.tips.TipName = "Background";
  w.CmboItem->MouseMove(0, 0, 20, 5);
  EXPECT_TRUE(note.Visible());
  EXPECT_EQ(note.Left(), 87);
  EXPECT_EQ(a.tips.TipName, "PicComboItem");
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_FALSE(w.PicCmboItemCat->Visible());
}

TEST_F(View1PanelsTest, CompareFreezesTheItemPanelsForClose) {
  frmCalendarSmall& w = open(2);
  w.lblCmdCompare_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().view1.CompareOn, 1);
  for (platform::PictureBox* p : {w.Picture2, w.PicCalBak, w.PicLTBase}) EXPECT_EQ(p->Left(), 403);
  // A person chosen in the side window's names list bares the right half.
  EXPECT_TRUE(w.PicEmptyBox4->Visible());
  program->windows.rebuildView(*program, 1);
  EXPECT_FALSE(w.PicEmptyBox4->Visible());
  // The frozen copy of the right half's item panels: hidden until Close.
  platform::PictureBox* frozen = nullptr;
  for (QWidget* c : w.Picture1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (auto* p = dynamic_cast<platform::PictureBox*>(c); p && p->Left() == 403 && p->Height() == 420) frozen = p;
  ASSERT_NE(frozen, nullptr);
  EXPECT_FALSE(frozen->Visible());
  EXPECT_EQ(frozen->Width(), 372);
  // Its top-left is the item-class panel's frame as it was shown.
  const QPoint head = w.PicItemHead->mapTo(w.PicItemHeadBase, QPoint(0, 0));
  EXPECT_EQ(frozen->Point(head.x(), head.y()), RGB(0, 0, 0));
  // The Close button lights under the pointer and goes back to normal over
  // the heading panel.
  const platform::Color normal = w.CmdCompareExit->Point(40, 3);
  w.lblCmdCompareExit->MouseMove(0, 0, 5, 5);
  EXPECT_NE(w.CmdCompareExit->Point(40, 3), normal);
  w.PicEmptyBox2->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(w.CmdCompareExit->Point(40, 3), normal);
  w.lblCmdCompareExit->MouseDown(1, 0, 5, 5);
  w.hooks.EndCompare(w);
  EXPECT_FALSE(frozen->Visible());
  EXPECT_TRUE(w.ListItems->Visible());
  EXPECT_EQ(w.CmdCompareExit->Point(40, 3), normal);
  EXPECT_EQ(app().buttons.ButtonPressed, 0);
  for (platform::PictureBox* p : {w.Picture2, w.PicCalBak, w.PicLTBase}) EXPECT_EQ(p->Left(), 31);
}

TEST_F(View1PanelsTest, CompareMovesTheOpenOverviewToTheRightHalfAndCloseBringsItBack) {
  struct Case {
    const char* name;
    std::function<void(frmCalendarSmall&)> openOverview;
    bool quad;
  } cases[] = {
      {"quad", [](frmCalendarSmall& w) { w.lblCmdQuad_MouseUp(1, 0, 0, 0); }, true},
      {"year", [](frmCalendarSmall& w) { w.lblCmdYear_MouseUp(1, 0, 0, 0); }, false},
  };
  for (const Case& c : cases) {
    frmCalendarSmall& w = open(2);
    c.openOverview(w);
    ASSERT_EQ(c.quad ? app().view1.QuadViewOn : app().view1.YearViewOn, 1) << c.name;
    platform::PictureBox* shown = c.quad ? w.PicCalQuad : w.PicCalYear;
    platform::PictureBox* other = c.quad ? w.PicCalYear : w.PicCalQuad;
    w.lblCmdCompare_MouseUp(1, 0, 0, 0);  // Compare
    ASSERT_EQ(app().view1.CompareOn, 1) << c.name;
    EXPECT_EQ(shown->Left(), 403) << c.name;
    EXPECT_NE(other->Left(), 403) << c.name;  // only the open overview moves
    EXPECT_EQ(w.PicCalBak->Left(), 403) << c.name;
    w.hooks.EndCompare(w);
    EXPECT_EQ(app().view1.CompareOn, 0) << c.name;
    EXPECT_EQ(shown->Left(), 31) << c.name;
    EXPECT_EQ(w.PicCalBak->Left(), 31) << c.name;
    EXPECT_EQ(c.quad ? app().view1.QuadViewOn : app().view1.YearViewOn, 1) << c.name;  // still open after Close
    EXPECT_TRUE(shown->Visible()) << c.name;
  }
}

TEST_F(View1PanelsTest, TheMonthHeadingAndTheNameBoxCloseTheRecentNamesPopup) {
  frmCalendarSmall& w = open(1);
  struct Case {
    const char* name;
    std::function<void()> hover;
  };
  const Case cases[] = {
      {"month heading", [&] { w.lblCalMonth->MouseMove(0, 0, 5, 5); }},
      {"name box", [&] { w.PicName->MouseMove(0, 0, 2, 2); }},
  };
  for (const Case& c : cases) {
    w.Picture1->MouseMove(0, 0, 5, 200);
    w.lblName->MouseMove(0, 0, 5, 5);
    ASSERT_TRUE(w.PicRecentNames1->Visible()) << c.name;
    ASSERT_TRUE(w.PicImageListShow->Visible()) << c.name;
    c.hover();
    EXPECT_FALSE(w.PicRecentNames1->Visible()) << c.name;
    EXPECT_FALSE(w.PicImageListShow->Visible()) << c.name;
    // Closed for good: the side-window button does not bring it back.
    w.PicImageListShow->MouseMove(0, 0, 5, 5);
    EXPECT_FALSE(w.PicRecentNames1->Visible()) << c.name;
    EXPECT_EQ(w.lblName->Caption(), app().people.CurrentPerson.Name) << c.name;
  }
}
