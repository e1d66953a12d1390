// The people windows offscreen, in a temporary program folder with the
// built packs and the first-run files, driven through their handlers: the
// files they write byte for byte, the captions and pictures they show, and
// what they ask of the calendar windows (the stand-ins record it).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "PeopleFixture.h"
#include "calendar/birthdata/frmEditName.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/people/frmName.h"
#include "calendar/people/frmNameImage.h"
#include "calendar/people/frmNameList.h"
#include "calendar/startup/Store.h"
#include "platform/process/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"

using namespace jyx;
namespace fs = std::filesystem;

namespace {

std::string record(std::initializer_list<const char*> fields) {
  std::string out;
  for (const char* f : fields) out += std::string(f) + "\r\n";
  return out + "---------------------\r\n";
}

const std::string kMarianne = record({"Marianne Holloway", "1977", "7", "Jul", "7", "7", "00", "AM", "U.S.A.", "DC",
                                      "Washington", "38N53", "77W00", "5", "1 Hr"});
const std::string kTheo = record({"Theo Brandvold", "1984", "11", "Nov", "23", "3", "45", "PM", "Canada", "ONT",
                                  "Toronto", "43N39", "79W23", "5", "0 Hr"});

// The records of BirthData.qzv as their texts.
std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  const std::string sep = "---------------------\r\n";
  for (size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + sep.size())
    out.push_back(text.substr(start, at + sep.size() - start));
  return out;
}

class PeopleWindowsTest : public peopletest::PeopleFixture {
 protected:
  void TearDown() override {
    PeopleFixture::TearDown();
    platform::SetMessageBoxAnswerer(nullptr);
    platform::SetFileDialogAnswerer(nullptr);
    platform::SetWebAddressAnswerer(nullptr);
  }
  frmName& open(int view) { return people->OpenPersonChooser(view); }
  // Every message box answered `answer`, and kept in boxesShown.
  std::vector<platform::MessageBoxRequest> boxesShown;
  void answerEveryBox(int answer) {
    platform::SetMessageBoxAnswerer([this, answer](const platform::MessageBoxRequest& r) {
      boxesShown.push_back(r);
      return answer;
    });
  }
  void pick(frmName& f, const std::string& name) {
    for (int i = 0; i < f.CmboName->ListCount(); ++i)
      if (f.CmboName->List(i) == name) {
        f.CmboName->SetListIndex(i);
        return;
      }
    FAIL() << name << " not listed";
  }
  // Releases button 1 New Name, 2 Edit Name, 3 Delete Name, 4 Show Astro
  // Data, 5 Cancel or 6 OK.
  void release(frmName& f, int button) {
    using Handler = void (frmName::*)(int, int, float, float);
    static const Handler kReleases[] = {nullptr,
                                        &frmName::lblNewName_MouseUp,
                                        &frmName::lblEditName_MouseUp,
                                        &frmName::lblDeleteName_MouseUp,
                                        &frmName::lblAstroData_MouseUp,
                                        &frmName::lblCancel_MouseUp,
                                        &frmName::lblOK_MouseUp};
    (f.*kReleases[button])(platform::LeftButton, 0, 0, 0);
  }
  std::vector<std::string>& calls() { return program->windows.standInCalls; }
};

}  // namespace

TEST_F(PeopleWindowsTest, LoadShowsTheCurrentPersonSortedNamesAndOkOff) {
  frmName& f = open(1);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.RegionHeight(), 260);
  EXPECT_EQ(f.CmboName->Text(), "Marianne Holloway");
  ASSERT_EQ(f.CmboName->ListCount(), 7);
  EXPECT_EQ(f.CmboName->List(0), "Arvid Lindqvist");
  EXPECT_EQ(f.CmboName->List(6), "Theo Brandvold");
  EXPECT_EQ(f.lblBirth1->Caption(), "Jul 7, 1977  7:00 AM  minus 1 Hr DST");
  EXPECT_EQ(f.lblBirth2->Caption(), "Washington, DC U.S.A.  38N53  77W00 TZ: 5");
  EXPECT_FALSE(f.CmdOk->isEnabled());
  EXPECT_EQ(f.lblNewName->Caption(), "   New Name");
  EXPECT_EQ(f.lblAstroData->Caption(), "   Show Astro Data");
  EXPECT_EQ(app->people.PreviousName, "Marianne Holloway");
  EXPECT_EQ(app->view.ActiveWindow, 3);
  EXPECT_EQ(app->view.Busy, 0);
  EXPECT_NE(app->engine.NatalPositions[1], 0.0f);
}

TEST_F(PeopleWindowsTest, PickThenOkSavesTheChoiceAndReturnsToView1) {
  const std::string recentBefore = folder.read("RecentNames.qzv");
  frmName& f = open(1);
  pick(f, "Theo Brandvold");
  EXPECT_EQ(folder.read("ActiveData.qzv"), kTheo);
  EXPECT_EQ(f.lblBirth1->Caption(), "Nov 23, 1984  3:45 PM");
  EXPECT_TRUE(f.CmdOk->isEnabled());
  EXPECT_EQ(app->peopleWindows.PersonPicked, 1);

  release(f, 6);
  // Theo is listed already: the recent names stay byte for byte.
  EXPECT_EQ(folder.read("RecentNames.qzv"), recentBefore);
  EXPECT_EQ(folder.read("ActiveData.qzv"), kTheo);
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
  EXPECT_EQ(people->Chooser(), nullptr);
  EXPECT_EQ(app->peopleWindows.PersonPicked, 0);
  EXPECT_EQ(app->people.PreviousName, "Theo Brandvold");
  EXPECT_EQ(app->view.Busy, 1);  // the rebuild of view 1 clears it
  EXPECT_EQ(app->places.RestoreWindowPos, 1);

  // A person not yet listed goes first.
  app->view.Busy = 0;
  frmName& g = open(2);
  pick(g, "Arvid Lindqvist");
  release(g, 6);
  EXPECT_EQ(folder.read("RecentNames.qzv"), "Arvid Lindqvist\r\n" + recentBefore);
  EXPECT_EQ(app->recent.RecentNames[1], "Arvid Lindqvist");
  EXPECT_EQ(app->recent.RecentNamesCount, 5);
  EXPECT_EQ(calls().back(), "openView2");
}

TEST_F(PeopleWindowsTest, OkWithTwentyTwoRecentNamesDropsTheOldest) {
  std::string full;
  for (int i = 1; i <= 22; ++i) full += "Person " + std::to_string(i) + "\r\n";
  folder.write("RecentNames.qzv", full);
  frmName& f = open(1);
  pick(f, "Theo Brandvold");
  release(f, 6);
  std::string expected = "Theo Brandvold\r\n";
  for (int i = 1; i <= 21; ++i) expected += "Person " + std::to_string(i) + "\r\n";
  EXPECT_EQ(folder.read("RecentNames.qzv"), expected);
  EXPECT_EQ(app->recent.RecentNamesCount, 22);
}

TEST_F(PeopleWindowsTest, CancelRestoresThePersonCurrentAtTheOpening) {
  frmName& f = open(2);
  pick(f, "Theo Brandvold");
  pick(f, "Lucia Ferrandi");
  EXPECT_EQ(app->people.CurrentPerson.Name, "Lucia Ferrandi");
  release(f, 5);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(folder.read("ActiveData.qzv"), kMarianne);
  EXPECT_EQ(app->view2Cursor.NameWindowClosed, 1);
  EXPECT_EQ(app->peopleWindows.PersonPicked, 0);
  EXPECT_EQ(app->view.ActiveWindow, 2);
  EXPECT_EQ(calls(), (std::vector<std::string>{"openView2"}));
  EXPECT_EQ(people->Chooser(), nullptr);
}

TEST_F(PeopleWindowsTest, DeleteAnsweredNoChangesNothingAndYesRemovesThePerson) {
  std::vector<platform::MessageBoxRequest> asked;
  int answer = platform::vbNo;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    asked.push_back(r);
    return answer;
  });
  const std::string birth = folder.read("BirthData.qzv"), names = folder.read("Names.qzv"),
                    recent = folder.read("RecentNames.qzv");
  frmName& f = open(1);
  pick(f, "Theo Brandvold");
  release(f, 3);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Prompt, "Are you sure you want to delete Theo Brandvold?");
  EXPECT_EQ(asked[0].Title, "Note:");
  EXPECT_EQ(asked[0].Buttons, platform::vbYesNo | platform::vbDefaultButton2);
  EXPECT_EQ(folder.read("BirthData.qzv"), birth);
  EXPECT_EQ(folder.read("Names.qzv"), names);
  EXPECT_EQ(folder.read("RecentNames.qzv"), recent);
  EXPECT_TRUE(f.CmdDeleteName->isEnabled());

  answer = platform::vbYes;
  release(f, 3);
  // Every other record stays as stored and in its order.
  std::vector<std::string> expected = records(birth);
  std::erase(expected, kTheo);
  EXPECT_EQ(records(folder.read("BirthData.qzv")), expected);
  EXPECT_EQ(folder.read("Names.qzv").find("Theo"), std::string::npos);
  std::string recentLeft = recent;
  recentLeft.erase(recentLeft.find("Theo Brandvold\r\n"), 16);
  EXPECT_EQ(folder.read("RecentNames.qzv"), recentLeft);
  // The list in memory no longer offers Theo.
  for (int i = 1; i <= app->recent.RecentNamesCount; ++i) EXPECT_NE(app->recent.RecentNames[i], "Theo Brandvold");
  EXPECT_EQ(app->recent.RecentNamesCount, 3);
  // The first remaining name becomes current and saved.
  EXPECT_EQ(app->people.CurrentPerson.Name, "Arvid Lindqvist");
  EXPECT_EQ(f.CmboName->Text(), " Arvid Lindqvist");
  EXPECT_EQ(f.CmboName->ListCount(), 6);
  EXPECT_EQ(records(folder.read("ActiveData.qzv")).size(), 1u);
  EXPECT_EQ(folder.read("ActiveData.qzv").rfind("Arvid Lindqvist\r\n", 0), 0u);
  EXPECT_EQ(people->Chooser(), &f);
}

// Delete Name answered Yes fills the names box once, with one insertion
// whatever the number of persons.
TEST_F(PeopleWindowsTest, DeleteFillsTheNamesBoxOnce) {
  platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return platform::vbYes; });
  frmName& f = open(1);
  int insertions = 0;
  QObject::connect(f.CmboName->model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  pick(f, "Theo Brandvold");
  release(f, 3);
  EXPECT_EQ(insertions, 1);
  EXPECT_EQ(f.CmboName->ListCount(), 6);
  EXPECT_EQ(f.CmboName->List(0), "Arvid Lindqvist");
}

TEST_F(PeopleWindowsTest, CancelAfterDeletingThePreviousPersonKeepsTheNewCurrentPerson) {
  platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return platform::vbYes; });
  frmName& f = open(1);
  release(f, 3);  // deletes Marianne, who was current at the opening
  const std::string active = folder.read("ActiveData.qzv");
  ASSERT_EQ(app->people.CurrentPerson.Name, "Arvid Lindqvist");
  release(f, 5);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Arvid Lindqvist");
  EXPECT_EQ(app->people.CurrentPerson.Year, "1991");
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);
}

TEST_F(PeopleWindowsTest, TheOnlyPersonIsNotDeleted) {
  folder.write("BirthData.qzv", kMarianne);
  folder.write("Names.qzv", "Marianne Holloway\r\n");
  int asked = 0;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest&) {
    ++asked;
    return platform::vbYes;
  });
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return platform::vbYes;
  });
  frmName& f = open(1);
  release(f, 3);
  EXPECT_EQ(asked, 0);
  // The user is told why nothing is deleted; no question is asked.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Prompt,
            "Marianne Holloway is the only name stored and cannot be deleted.\r\nEnter another name with New Name "
            "first.");
  EXPECT_EQ(shown[0].Title, "Note:");
  EXPECT_EQ(shown[0].Buttons, platform::vbOKOnly);
  EXPECT_TRUE(f.CmdDeleteName->isEnabled());
  EXPECT_EQ(folder.read("BirthData.qzv"), kMarianne);
  EXPECT_EQ(folder.read("Names.qzv"), "Marianne Holloway\r\n");
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
}

// A name stored in small letters ("zed roe", as a first-run import takes
// it) shows capitalised and is picked there, from the list and typed: its
// record becomes current, under its stored name.
TEST_F(PeopleWindowsTest, ANameStoredInSmallLettersIsPickedWhereItShowsCapitalised) {
  const std::string zed = record({"zed roe", "1990", "1", "Jan", "1", "1", "00", "AM", "Peru", ">", "Lima", "12S03",
                                  "77W03", "5", "0 Hr"});
  folder.write("BirthData.qzv", folder.read("BirthData.qzv") + zed);
  folder.write("Names.qzv", folder.read("Names.qzv") + "zed roe\r\n");
  answerEveryBox(platform::vbOK);
  frmName& f = open(1);
  pick(f, "Zed Roe");
  EXPECT_EQ(app->people.CurrentPerson.Name, "zed roe");
  EXPECT_EQ(folder.read("ActiveData.qzv"), zed);
  EXPECT_EQ(f.lblBirth1->Caption(), "Jan 1, 1990  1:00 AM");
  pick(f, "Marianne Holloway");
  f.CmboName->SetText("z");
  f.CmboName_KeyUp(90, 0);
  EXPECT_EQ(f.CmboName->Text(), "Zed Roe");
  EXPECT_EQ(folder.read("ActiveData.qzv"), zed);
  EXPECT_TRUE(boxesShown.empty()) << boxesShown.front().Prompt;
}

TEST_F(PeopleWindowsTest, ANameWithoutARecordKeepsTheCurrentPerson) {
  // Names.qzv lists a person that no record bears (a hand edit).
  folder.write("BirthData.qzv", folder.read("BirthData.qzv") +
                                    record({"Zed Roy", "1990", "1", "Jan", "1", "1", "00", "AM", "Peru", ">",
                                            "Lima", "12S03", "77W03", "5", "0 Hr"}));
  folder.write("Names.qzv", folder.read("Names.qzv") + "Zed Roe\r\n");
  const std::string active = folder.read("ActiveData.qzv");
  answerEveryBox(platform::vbOK);
  frmName& f = open(1);
  pick(f, "Zed Roe");
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(app->people.CurrentPerson.Year, "1977");
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);
  EXPECT_EQ(f.lblBirth1->Caption(), "Jul 7, 1977  7:00 AM  minus 1 Hr DST");
  // The user is told, and the box names the person whose lines it shows.
  ASSERT_EQ(boxesShown.size(), 1u);
  EXPECT_EQ(boxesShown[0].Prompt, "No birth data is stored for Zed Roe.\r\nThe current name stays selected.");
  EXPECT_EQ(boxesShown[0].Title, "Note:");
  EXPECT_EQ(f.CmboName->Text(), "Marianne Holloway");
  EXPECT_FALSE(f.CmdOk->isEnabled());

  // Typed to completion: the same message; OK then keeps the person shown.
  f.CmboName->SetText("z");
  f.CmboName_KeyUp(90, 0);
  EXPECT_EQ(boxesShown.size(), 2u);
  EXPECT_EQ(f.CmboName->Text(), "Marianne Holloway");
  release(f, 6);
  EXPECT_EQ(boxesShown.size(), 2u);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
}

// A listed person whose birth data no chart can be computed from (a record
// edited by hand, a record cut short at the end of BirthData.qzv), picked
// from the list, typed to completion and taken by OK, and picked on the
// names list: one box says why, the person shown stays current and
// ActiveData.qzv keeps it byte for byte.
TEST_F(PeopleWindowsTest, APersonWhoseBirthDataCannotBeUsedKeepsTheCurrentPerson) {
  const struct Case {
    const char* what;
    std::string appended;  // to BirthData.qzv, with "Zed Roe" listed
    const char* reason;
  } cases[] = {
      {"year abcd, month 13, zone zz",
       record({"Zed Roe", "abcd", "13", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "zz",
               "0 Hr"}),
       "the birth date is not one the calendar can place"},
      {"month 13 alone",
       record({"Zed Roe", "1990", "13", "", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "5", "0 Hr"}),
       "the birth date is not one the calendar can place"},
      {"zone zz alone",
       record({"Zed Roe", "1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "77W03", "zz",
               "0 Hr"}),
       "the time zone is not a number of hours"},
      {"cut after the day", "Zed Roe\r\n1990\r\n1\r\nJan\r\n1\r\n",
       "the end of its record was lost (its file was cut short there)"},
      {"cut after the name", "Zed Roe\r\n", "the end of its record was lost (its file was cut short there)"},
      {"latitude 9X9Q",
       record({"Zed Roe", "1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "9X9Q", "77W03", "5",
               "0 Hr"}),
       "the latitude or longitude of the birth place is not a number of degrees"},
      {"longitude abc",
       record({"Zed Roe", "1990", "1", "Jan", "1", "1", "00", "AM", "Peru", "", "Lima", "12S03", "abc", "5", "0 Hr"}),
       "the latitude or longitude of the birth place is not a number of degrees"},
  };
  const std::string records = folder.read("BirthData.qzv"), names = folder.read("Names.qzv");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("BirthData.qzv", records + c.appended);
    folder.write("Names.qzv", names + "Zed Roe\r\n");
    const std::string active = folder.read("ActiveData.qzv");
    // The chooser keeps the refused name selected for Edit Name and Delete
    // Name; the names list points to the chooser.
    const std::string told = std::string("The birth data of Zed Roe cannot be used: ") + c.reason +
                             ".\r\nZed Roe stays selected, and the current person stays as it was: Edit Name mends "
                             "its birth data, Delete Name deletes it.";
    const std::string toldByList =
        std::string("The birth data of Zed Roe cannot be used: ") + c.reason +
        ".\r\nThe current name stays selected. To mend or delete it, select it in the person chooser (Name) and use "
        "Edit Name or Delete Name.";
    std::vector<platform::MessageBoxRequest> shown;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
      shown.push_back(r);
      return platform::vbOK;
    });
    auto keptMarianne = [&](frmName& f, size_t boxes) {
      ASSERT_EQ(shown.size(), boxes);
      EXPECT_EQ(shown.back().Prompt, told);
      EXPECT_EQ(shown.back().Title, "Note:");
      EXPECT_EQ(shown.back().Buttons, platform::vbOKOnly);
      EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
      EXPECT_EQ(app->people.CurrentPerson.Year, "1977");
      EXPECT_EQ(folder.read("ActiveData.qzv"), active);
      EXPECT_EQ(f.lblBirth1->Caption(), "Jul 7, 1977  7:00 AM  minus 1 Hr DST");
      EXPECT_EQ(f.CmboName->Text(), "Zed Roe");
    };

    frmName& f = open(1);
    pick(f, "Zed Roe");
    keptMarianne(f, 1);
    EXPECT_FALSE(f.CmdOk->isEnabled());
    // Typed to completion: said once more; OK then keeps the person shown.
    f.CmboName->SetText("z");
    f.CmboName_KeyUp(90, 0);
    keptMarianne(f, 2);
    // The full name typed and taken by OK: said again, the chooser stays.
    app->peopleWindows.NameTyped = 1;
    app->peopleWindows.TypedNameMatch = 1;
    f.CmboName->SetText("Zed Roe");
    release(f, 6);
    keptMarianne(f, 3);
    EXPECT_EQ(people->Chooser(), &f);
    EXPECT_TRUE(calls().empty());
    release(f, 5);  // Cancel: back to view 1 with the person shown
    EXPECT_EQ(folder.read("ActiveData.qzv"), active);

    // The names list's row: the same box, nothing changes.
    app->view.Busy = 0;
    frmNameList& list = people->NamesList();
    int zed = -1;
    for (int i = 0; i < list.LstNamesDBsidebar->ListCount(); ++i)
      if (list.LstNamesDBsidebar->List(i) == " Zed Roe") zed = i;
    ASSERT_GE(zed, 0);
    list.LstNamesDBsidebar->SetListIndex(zed);
    const std::string recent = folder.read("RecentNames.qzv");
    calls().clear();
    list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back().Prompt, toldByList);
    EXPECT_EQ(list.LstNamesDBsidebar->ListIndex(), -1);
    EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
    EXPECT_EQ(folder.read("ActiveData.qzv"), active);
    EXPECT_EQ(folder.read("RecentNames.qzv"), recent);
    EXPECT_TRUE(calls().empty());
    calls().clear();
    platform::SetMessageBoxAnswerer(nullptr);
  }
}

// Delete Name makes the first listed person current whose birth data can be
// used, passing over one that sorts first but cannot be used.
TEST_F(PeopleWindowsTest, DeleteMakesTheFirstUsablePersonCurrent) {
  folder.write("BirthData.qzv", folder.read("BirthData.qzv") +
                                    record({"Aaron Broken", "abcd", "13", "", "1", "1", "00", "AM", "Peru", "",
                                            "Lima", "12S03", "77W03", "zz", "0 Hr"}));
  folder.write("Names.qzv", folder.read("Names.qzv") + "Aaron Broken\r\n");
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest&) { return platform::vbYes; });
  frmName& f = open(1);
  ASSERT_EQ(f.CmboName->List(0), "Aaron Broken");
  f.lblDeleteName_MouseDown(platform::LeftButton, 0, 0, 0);
  release(f, 3);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Arvid Lindqvist");
  EXPECT_EQ(folder.read("ActiveData.qzv").substr(0, 17), "Arvid Lindqvist\r\n");
}

// A person whose birth data cannot be used, refused in the chooser, stays
// selected there: Edit Name opens it to be mended, Delete Name deletes its
// record, its listed name and its recent name and nothing else; the current
// person stays. Once another person is chosen, both act on the current
// person again.
TEST_F(PeopleWindowsTest, ARefusedPersonIsMendedOrDeletedFromTheChooser) {
  const std::string records = folder.read("BirthData.qzv"), names = folder.read("Names.qzv"),
                    recent = folder.read("RecentNames.qzv"), active = folder.read("ActiveData.qzv");
  const std::string damaged = record({"Zed Roe", "abcd", "13", "Jan", "45", "99", "00", "XM", "Peru", "", "Lima",
                                      "12S03", "77W03", "zz", "0 Hr"});
  folder.write("BirthData.qzv", records + damaged);
  folder.write("Names.qzv", names + "Zed Roe\r\n");
  folder.write("RecentNames.qzv", recent + "Zed Roe\r\n");
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return r.Buttons & platform::vbYesNo ? platform::vbYes : platform::vbOK;
  });

  // Refused, then Edit Name: the birth-data window mends Zed Roe.
  frmName& f = open(1);
  pick(f, "Zed Roe");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(f.CmboName->Text(), "Zed Roe");
  EXPECT_EQ(f.CmboName->SelLength(), 7);
  release(f, 2);
  EXPECT_EQ(calls(), (std::vector<std::string>{"mendBirthData Zed Roe"}));
  EXPECT_EQ(people->Chooser(), nullptr);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);

  // Refused again, then Delete Name: Zed Roe alone goes.
  calls().clear();
  frmName& g = open(1);
  pick(g, "Zed Roe");
  ASSERT_EQ(shown.size(), 2u);
  release(g, 3);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back().Prompt, "Are you sure you want to delete Zed Roe?");
  EXPECT_EQ(folder.read("BirthData.qzv"), records);
  EXPECT_EQ(folder.read("Names.qzv"), names);
  EXPECT_EQ(folder.read("RecentNames.qzv"), recent);
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(g.CmboName->Text(), " Marianne Holloway");
  EXPECT_EQ(g.lblBirth1->Caption(), "Jul 7, 1977  7:00 AM  minus 1 Hr DST");
  ASSERT_EQ(g.CmboName->ListCount(), 7);
  EXPECT_TRUE(calls().empty());

  // Refused, then another person chosen: Edit Name edits the current person.
  folder.write("BirthData.qzv", records + damaged);
  folder.write("Names.qzv", names + "Zed Roe\r\n");
  release(g, 5);
  calls().clear();
  frmName& h = open(1);
  pick(h, "Zed Roe");
  pick(h, "Theo Brandvold");
  release(h, 2);
  EXPECT_EQ(calls(), (std::vector<std::string>{"openBirthData 1"}));
}

// Delete Name of the only person whose birth data can be used: no person
// whose birth data cannot be used becomes current. Nobody is current,
// ActiveData.qzv says so, one box tells it, and the calendar's own box for
// unusable birth data does not say it again; OK records no blank recent
// name.
TEST_F(PeopleWindowsTest, DeletingTheLastUsablePersonLeavesNobodyCurrentAndSaysSoOnce) {
  const std::string damaged = record({"Zed Roe", "abcd", "13", "Jan", "45", "99", "00", "XM", "Peru", "", "Lima",
                                      "9X9Q", "abc", "zz", "0 Hr"});
  folder.write("BirthData.qzv", kMarianne + damaged);
  folder.write("Names.qzv", "Marianne Holloway\r\nZed Roe\r\n");
  folder.write("RecentNames.qzv", "Marianne Holloway\r\n");
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return r.Buttons & platform::vbYesNo ? platform::vbYes : platform::vbOK;
  });
  frmName& f = open(1);
  release(f, 3);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Prompt, "Are you sure you want to delete Marianne Holloway?");
  EXPECT_EQ(shown[1].Prompt,
            "No person left has birth data the calendar can use, so no person is current and the calendar is shown "
            "without ratings.\r\nSelect a person in the names box and mend it with Edit Name, or enter one with New "
            "Name.");
  EXPECT_EQ(shown[1].Title, "Note:");
  EXPECT_EQ(app->people.CurrentPerson.Name, "");
  EXPECT_EQ(app->people.CurrentPerson.Year, "");
  EXPECT_EQ(folder.read("ActiveData.qzv"), record({"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(folder.read("BirthData.qzv"), damaged);
  EXPECT_EQ(folder.read("Names.qzv"), "Zed Roe\r\n");
  EXPECT_EQ(folder.read("RecentNames.qzv"), "");
  EXPECT_EQ(app->engine.NatalUsable, 0);
  // The calendar built for nobody says nothing more.
  TellIfBirthDataUnusable(*app);
  EXPECT_EQ(shown.size(), 2u);
  // Nobody current and no person in the box: Edit Name and Delete Name say
  // how to choose one; no empty record is edited, nothing is deleted.
  release(f, 2);
  release(f, 3);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2].Prompt,
            "No person is current, and none is selected in the names box.\r\nSelect the person to mend in the names "
            "box first, or enter one with New Name.");
  EXPECT_EQ(shown[3].Prompt,
            "No person is current, and none is selected in the names box.\r\nSelect the person to delete in the "
            "names box first.");
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(people->Chooser(), &f);
  EXPECT_EQ(folder.read("BirthData.qzv"), damaged);
  EXPECT_EQ(folder.read("Names.qzv"), "Zed Roe\r\n");
  // Zed Roe is still refused: nobody stays current.
  pick(f, "Zed Roe");
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_EQ(app->people.CurrentPerson.Name, "");
  release(f, 6);
  EXPECT_EQ(folder.read("RecentNames.qzv"), "");
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
}

TEST_F(PeopleWindowsTest, TypingCompletesChoosesAndEnterRunsOk) {
  frmName& f = open(1);
  f.CmboName->SetText("t");
  f.CmboName_KeyUp(84, 0);
  EXPECT_EQ(f.CmboName->Text(), "Theo Brandvold");
  EXPECT_EQ(f.CmboName->SelStart(), 1);
  EXPECT_EQ(f.CmboName->SelLength(), 13);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Theo Brandvold");
  EXPECT_EQ(folder.read("ActiveData.qzv"), kTheo);
  EXPECT_TRUE(f.CmdOk->isEnabled());
  f.CmboName_KeyUp(13, 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
  EXPECT_EQ(people->Chooser(), nullptr);
}

// Real key strokes in the names box: each release completes what was typed
// (the completed tail selected, so the next letter replaces it), Backspace
// takes the tail back off, and Enter on a listed name runs OK.
TEST_F(PeopleWindowsTest, KeyStrokesInTheNamesBox) {
  frmName& f = open(1);
  f.activateWindow();
  f.CmboName->SetText("");
  f.CmboName->setFocus();
  // The keys go where a user's go: to the box, which has the focus and
  // hands them to its text field.
  QWidget* edit = f.CmboName;
  QTest::keyClick(edit, Qt::Key_T);
  EXPECT_EQ(f.CmboName->Text(), "Theo Brandvold");
  EXPECT_EQ(f.CmboName->SelStart(), 1);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Theo Brandvold");
  QTest::keyClick(edit, Qt::Key_X);  // replaces the tail; no name begins "Tx"
  EXPECT_EQ(f.CmboName->Text(), "Tx");
  EXPECT_EQ(app->peopleWindows.TypedNameMatch, 0);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(f.CmboName->Text(), "T");
  QTest::keyClick(edit, Qt::Key_H);
  EXPECT_EQ(f.CmboName->Text(), "Theo Brandvold");
  EXPECT_EQ(app->peopleWindows.TypedNameMatch, 1);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
  EXPECT_EQ(people->Chooser(), nullptr);
}

// The buttons act on a real release over their caption, of either mouse
// button: Show Astro Data with the left, Cancel with the right.
TEST_F(PeopleWindowsTest, ButtonsActOnARealReleaseOfEitherButton) {
  frmName& f = open(1);
  QTest::mouseClick(f.lblAstroData, Qt::LeftButton, {}, QPoint(40, 8));
  EXPECT_EQ(app->peopleWindows.AstroDataShown, 1);
  EXPECT_EQ(f.RegionHeight(), 442);
  EXPECT_EQ(f.lblAstroData->Caption(), "   Show Astro Data 2");
  QTest::mouseClick(f.lblCancel, Qt::RightButton, {}, QPoint(40, 8));
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
  EXPECT_EQ(people->Chooser(), nullptr);
}

TEST_F(PeopleWindowsTest, OkAfterUnknownTextEmptiesTheBoxAndStays) {
  frmName& f = open(1);
  f.CmboName->SetText("qq");
  f.CmboName_KeyUp(81, 0);
  release(f, 6);
  EXPECT_EQ(f.CmboName->Text(), "");
  EXPECT_EQ(people->Chooser(), &f);
  EXPECT_TRUE(calls().empty());
}

TEST_F(PeopleWindowsTest, TypingLeftOverFromAnEarlierOpeningDoesNotRefuseOk) {
  // An earlier opening ended with unknown text typed; the birth-data entry
  // then saved a new person and opened the chooser again.
  app->peopleWindows.NameTyped = 1;
  app->peopleWindows.TypedNameMatch = 0;
  app->peopleWindows.AutoCompleteLength = 9;
  app->birth.NewNameSaved = 1;
  frmName& f = open(1);
  EXPECT_TRUE(f.CmdOk->isEnabled());
  release(f, 6);
  EXPECT_EQ(calls(), (std::vector<std::string>{"rebuildView 1"}));
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
}

TEST_F(PeopleWindowsTest, NewNameHandsOverToTheBirthDataWindowWhoseCancelReopensTheChooser) {
  RegisterBirthDataWindows(*program);
  frmName& f = open(1);
  pick(f, "Theo Brandvold");
  release(f, 1);
  EXPECT_EQ(people->Chooser(), nullptr);
  frmEditName* entry = OpenBirthDataWindow(*program);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(app->birth.EditMode, "New Name");
  entry->lblCancel_MouseUp();
  // A fresh chooser for the same view, still holding the pick: OK is on.
  ASSERT_NE(people->Chooser(), nullptr);
  EXPECT_EQ(app->view.ReturnView, 1);
  EXPECT_TRUE(people->Chooser()->CmdOk->isEnabled());
  EXPECT_EQ(people->Chooser()->CmboName->Text(), "Theo Brandvold");
}

// The birth-data window opens exactly over the chooser, wherever the
// calendar's size put the chooser, and the chooser comes back to that place.
TEST_F(PeopleWindowsTest, TheBirthDataWindowOpensOverTheChooserWhichComesBackThere) {
  RegisterBirthDataWindows(*program);
  for (int viewMode : {0, 1, 2}) {
    for (int newName : {1, 2}) {
      app->prefs.ViewMode = viewMode;
      app->places.View1Top = 150 * 15;
      app->places.View1Left = 300 * 15;
      frmName& f = open(1);
      const QPoint chooser = f.pos();
      release(f, newName);
      frmEditName* entry = OpenBirthDataWindow(*program);
      ASSERT_NE(entry, nullptr);
      entry->rollPause = 0;
      EXPECT_EQ(entry->pos(), chooser) << viewMode << " " << newName;
      EXPECT_EQ(entry->size(), QSize(654, 442));
      entry->lblCancel_MouseUp();
      ASSERT_NE(people->Chooser(), nullptr);
      EXPECT_EQ(people->Chooser()->pos(), chooser) << viewMode << " " << newName;
      release(*people->Chooser(), 5);
      app->view.Busy = 0;
    }
  }
}

TEST_F(PeopleWindowsTest, NewAndEditNameHandOverToTheBirthDataWindow) {
  frmName& f = open(1);
  app->birth.NewNameSaved = 1;
  release(f, 1);
  EXPECT_EQ(app->birth.NewNameSaved, 0);
  EXPECT_EQ(app->view.WindowOpenFlags[3], 1);
  EXPECT_EQ(people->Chooser(), nullptr);
  frmName& g = open(1);
  release(g, 2);
  EXPECT_EQ(calls(), (std::vector<std::string>{"openBirthData 0", "openBirthData 1"}));
}

TEST_F(PeopleWindowsTest, ShowAstroDataThreeTimes) {
  frmName& f = open(1);
  struct Step {
    const char* caption;
    int height;
    bool natalShown;
  };
  const Step steps[] = {{"   Show Astro Data 2", 442, true}, {"   Hide Astro Data", 442, true},
                        {"   Show Astro Data", 260, false}};
  for (const Step& s : steps) {
    release(f, 4);
    EXPECT_EQ(f.lblAstroData->Caption(), s.caption);
    EXPECT_EQ(f.RegionHeight(), s.height) << s.caption;
    EXPECT_EQ(f.PicListNatAstro->Visible(), s.natalShown) << s.caption;
    EXPECT_EQ(f.PicWheelName1->Visible(), s.natalShown) << s.caption;
    EXPECT_EQ(f.PicAstroDatahead->Visible(), s.natalShown) << s.caption;
  }
  EXPECT_EQ(app->peopleWindows.AstroDataShown, 0);
  // The second page was printed over the list's back colour.
  int printed = 0;
  for (int y = 0; y < f.PicListNatAstro->ScaleHeight(); ++y)
    for (int x = 0; x < f.PicListNatAstro->ScaleWidth(); ++x)
      printed += f.PicListNatAstro->Point(x, y) != platform::RGB(208, 213, 255);
  EXPECT_GT(printed, 200);
}

TEST_F(PeopleWindowsTest, HeadingTexturesTakeTurnsOneToFour) {
  frmName& f = open(1);
  std::vector<int> shown{app->birth.HeadingTitleFlag};
  for (int i = 0; i < 4; ++i) {
    f.PicHeading_MouseDown(platform::LeftButton, 0, 5, 5);
    shown.push_back(app->birth.HeadingTitleFlag);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 1}));
  // Below the bands and right of the title the texture shows untouched.
  const QImage& texture = program->pictures.HeadingPictures[1];
  ASSERT_FALSE(texture.isNull());
  EXPECT_EQ(f.PicHeading->Point(300, 70) & 0xFFFFFF,
            platform::FromQRgb(texture.pixel(300 % texture.width(), 70 % texture.height())));
}

TEST_F(PeopleWindowsTest, ButtonFacesNormalLitAndPressed) {
  frmName& f = open(1);
  // The load's face: white back, gradient from row 2, dark outline.
  EXPECT_EQ(f.CmdCancel->Point(5, 2), platform::RGB(255, 255, 255));
  EXPECT_EQ(f.CmdCancel->Point(0, 0), platform::RGB(50, 50, 50));
  f.lblCancel_MouseMove(0, 0, 3, 3);
  EXPECT_EQ(f.CmdCancel->Point(5, 5), app->colors.HoverColor);
  EXPECT_EQ(app->birth.CancelHover, 1);
  // Moving onto another button returns the first one to normal.
  f.lblEditName_MouseMove(0, 0, 3, 3);
  EXPECT_EQ(app->birth.CancelHover, 0);
  EXPECT_EQ(f.CmdCancel->Point(5, 0), platform::RGB(50, 50, 50));
  EXPECT_EQ(f.CmdCancel->Point(5, 1), platform::RGB(253, 253, 253));  // 255 - 64 / 26
  f.lblEditName_MouseDown(platform::LeftButton, 0, 3, 3);
  EXPECT_EQ(f.CmdEditName->Point(5, 5), app->colors.PressedColor);
  EXPECT_EQ(f.lblEditName->ForeColor(), platform::RGB(90, 90, 90));
}

TEST_F(PeopleWindowsTest, NamesListPick) {
  app->view.ActiveWindow = 1;
  const std::string recent = folder.read("RecentNames.qzv");
  frmNameList& list = people->NamesList();
  // Built while view 1 is active: view 1 closes its recent-names popup,
  // edit list and side-window button.
  EXPECT_EQ(calls(), (std::vector<std::string>{"namesListCreated 1"}));
  EXPECT_EQ(app->view.Busy, 0);
  calls().clear();
  ASSERT_EQ(list.LstNamesDBsidebar->ListCount(), 7);
  EXPECT_EQ(list.LstNamesDBsidebar->List(0), " Arvid Lindqvist");
  const int theo = 6;
  ASSERT_EQ(list.LstNamesDBsidebar->List(theo), " Theo Brandvold");

  // Right button: nothing; no row selected: nothing; a build running: nothing.
  list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
  list.LstNamesDBsidebar->SetListIndex(theo);
  list.LstNamesDBsidebar_MouseUp(platform::RightButton, 0, 0, 0);
  app->view.Busy = 1;
  list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
  app->view.Busy = 0;
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_TRUE(calls().empty());

  list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Theo Brandvold");
  EXPECT_EQ(folder.read("ActiveData.qzv"), kTheo);
  EXPECT_EQ(folder.read("RecentNames.qzv"), recent);
  EXPECT_EQ(app->people.PreviousName, "Theo Brandvold");
  EXPECT_EQ(app->view2Cursor.PersonChanged, 1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"namesListPicked 1"}));

  // View 2 captions its label from the current person.
  app->view.ActiveWindow = 2;
  list.LstNamesDBsidebar->SetListIndex(0);
  list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
  EXPECT_EQ(app->view2Cursor.PersonChanged, 0);
  EXPECT_EQ(calls().back(), "namesListPicked 2");
  EXPECT_EQ(folder.read("RecentNames.qzv"), "Arvid Lindqvist\r\n" + recent);
}

// A real click on a row: the left button makes that row's person current;
// the right button selects nothing and changes nobody.
TEST_F(PeopleWindowsTest, NamesListRowClickedWithTheMouse) {
  app->view.ActiveWindow = 1;
  app->prefs.NamesListShown = 1;
  people->ShowNamesList(true);
  frmNameList& list = people->NamesList();
  calls().clear();
  const int theo = 6;
  ASSERT_EQ(list.LstNamesDBsidebar->List(theo), " Theo Brandvold");
  QWidget* rows = list.LstNamesDBsidebar->viewport();
  const QPoint at = list.LstNamesDBsidebar->visualItemRect(list.LstNamesDBsidebar->item(theo)).center();
  QTest::mouseClick(rows, Qt::RightButton, {}, at);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_TRUE(calls().empty());
  QTest::mouseClick(rows, Qt::LeftButton, {}, at);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Theo Brandvold");
  EXPECT_EQ(folder.read("ActiveData.qzv"), kTheo);
  EXPECT_EQ(calls(), (std::vector<std::string>{"namesListPicked 1"}));
}

TEST_F(PeopleWindowsTest, NamesListRowsTurnBackInTheOrderTheyWereBuiltIn) {
  app->view2Cursor.NameOrder = 1;
  folder.write("Names.qzv", folder.read("Names.qzv") + "Ghost Name\r\n");
  frmNameList& list = people->NamesList();
  int theo = -1, ghost = -1;
  for (int i = 0; i < list.LstNamesDBsidebar->ListCount(); ++i) {
    if (list.LstNamesDBsidebar->List(i) == " Brandvold, Theo") theo = i;
    if (list.LstNamesDBsidebar->List(i) == " Name, Ghost") ghost = i;
  }
  ASSERT_GE(theo, 0);
  ASSERT_GE(ghost, 0);
  // A row without a record says so and changes nothing.
  std::vector<platform::MessageBoxRequest> shown;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    shown.push_back(r);
    return platform::vbOK;
  });
  const std::string active = folder.read("ActiveData.qzv"), recent = folder.read("RecentNames.qzv");
  calls().clear();
  list.LstNamesDBsidebar->SetListIndex(ghost);
  list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Prompt, "No birth data is stored for Ghost Name.\r\nThe current name stays selected.");
  EXPECT_EQ(shown[0].Title, "Note:");
  EXPECT_EQ(shown[0].Buttons, platform::vbOKOnly);
  EXPECT_EQ(list.LstNamesDBsidebar->ListIndex(), -1);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Marianne Holloway");
  EXPECT_EQ(folder.read("ActiveData.qzv"), active);
  EXPECT_EQ(folder.read("RecentNames.qzv"), recent);
  EXPECT_TRUE(calls().empty());
  // The order changed after the rows were built: the row still names Theo.
  app->view2Cursor.NameOrder = 0;
  list.LstNamesDBsidebar->SetListIndex(theo);
  list.LstNamesDBsidebar_MouseUp(platform::LeftButton, 0, 0, 0);
  EXPECT_EQ(app->people.CurrentPerson.Name, "Theo Brandvold");
  EXPECT_EQ(folder.read("ActiveData.qzv"), kTheo);
}

TEST_F(PeopleWindowsTest, PictureChosenThroughTheFileDialog) {
  fs::remove_all(folder.file("NameImages"));
  QImage source(40, 20, QImage::Format_RGB32);
  source.fill(qRgb(200, 30, 40));
  const std::string jpeg = (folder.path() / "face.JPG").string();
  ASSERT_TRUE(source.save(QString::fromStdString(jpeg), "JPEG"));
  folder.write("notapicture.bmp", "hello");

  std::string answer = jpeg;
  bool ok = true;
  std::vector<platform::FileDialogRequest> asked;
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& r) {
    asked.push_back(r);
    return platform::FileDialogResult{ok, answer, "", 1};
  });
  app->prefs.NamePictureShown = 1;
  people->ShowNamePictureWindow(true);
  frmNameImage& w = people->NamePicture();
  EXPECT_TRUE(w.ImgNameImageFace->Picture().isNull());

  const fs::path bmp = folder.file("NameImages") / "SCF-Marianne Holloway.bmp";
  // Cancelled, or a file that is no picture: nothing is written.
  ok = false;
  w.ImgNameImageFace_MouseUp(platform::LeftButton, 0, 5, 5);
  ok = true;
  answer = (folder.path() / "notapicture.bmp").string();
  w.ImgNameImageFace_MouseUp(platform::LeftButton, 0, 5, 5);
  EXPECT_FALSE(fs::exists(bmp));
  EXPECT_FALSE(fs::exists(folder.file("Names-Images-List.qzv")));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].Filter, "(*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp");
  EXPECT_FALSE(asked[0].Save);

  answer = jpeg;
  for (int i = 0; i < 2; ++i) w.ImgNameImageFace_MouseUp(platform::LeftButton, 0, 5, 5);
  ASSERT_TRUE(fs::exists(bmp));
  const std::string bytes = folder.read("NameImages/SCF-Marianne Holloway.bmp");
  ASSERT_GT(bytes.size(), 30u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(int(bytes[28]), 24);  // 24 bits a pixel
  const QImage saved = platform::LoadPicture(bmp.string());
  EXPECT_EQ(saved.size(), QSize(w.PicNameImageFace->ScaleWidth(), w.PicNameImageFace->ScaleHeight()));
  EXPECT_NEAR(qRed(saved.pixel(10, 10)), 200, 12);
  EXPECT_EQ(folder.read("Names-Images-List.qzv"), "Marianne Holloway\r\n");
  EXPECT_FALSE(w.ImgNameImageFace->Picture().isNull());

  // Another person without a picture: an empty face; back: the saved one.
  w.ShowNamePicture("Theo Brandvold");
  EXPECT_TRUE(w.ImgNameImageFace->Picture().isNull());
  w.ShowNamePicture("Marianne Holloway");
  EXPECT_FALSE(w.ImgNameImageFace->Picture().isNull());

  // A name with a path separator gets no picture.
  app->people.CurrentPerson.Name = "../Evil";
  w.ImgNameImageFace_MouseUp(platform::LeftButton, 0, 5, 5);
  EXPECT_FALSE(fs::exists(folder.path() / "SCF-Evil.bmp"));
  EXPECT_EQ(folder.read("Names-Images-List.qzv"), "Marianne Holloway\r\n");
}

// The stored bitmap is the save box's inner area, the picture scaled to the
// box's outer 67 x 80: the picture's last two columns and rows fall outside.
TEST_F(PeopleWindowsTest, TheStoredPictureIsTheSaveBoxsInnerArea) {
  QImage source(67, 80, QImage::Format_RGB32);
  source.fill(qRgb(200, 30, 40));
  for (int y = 0; y < 80; ++y)
    for (int x = 65; x < 67; ++x) source.setPixel(x, y, qRgb(20, 40, 220));
  for (int x = 0; x < 67; ++x)
    for (int y = 78; y < 80; ++y) source.setPixel(x, y, qRgb(20, 40, 220));
  const std::string path = (folder.path() / "face.bmp").string();
  ASSERT_TRUE(platform::SavePicture(source, path));
  platform::SetFileDialogAnswerer(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{true, path, "face.bmp", 1}; });
  frmNameImage& w = people->NamePicture();
  w.ImgNameImageFace_MouseUp(platform::LeftButton, 0, 5, 5);
  const QImage saved = platform::LoadPicture(folder.file("NameImages/SCF-Marianne Holloway.bmp").string());
  ASSERT_EQ(saved.size(), QSize(65, 78));
  for (const QPoint p : {QPoint(0, 0), QPoint(64, 40), QPoint(30, 77), QPoint(64, 77)})
    EXPECT_EQ(saved.pixel(p), qRgb(200, 30, 40)) << p.x() << "," << p.y();
}

TEST_F(PeopleWindowsTest, APictureThatCannotBeSavedIsNotListed) {
  // A file stands where the pictures' folder should be: no picture can be
  // saved, so the name is not listed either.
  fs::remove_all(folder.file("NameImages"));
  folder.write("NameImages", "not a folder");
  QImage source(10, 10, QImage::Format_RGB32);
  source.fill(qRgb(1, 2, 3));
  const std::string path = (folder.path() / "face.bmp").string();
  ASSERT_TRUE(platform::SavePicture(source, path));
  platform::SetFileDialogAnswerer(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{true, path, "face.bmp", 1}; });
  people->NamePicture().ImgNameImageFace_MouseUp(platform::LeftButton, 0, 5, 5);
  EXPECT_FALSE(fs::exists(folder.file("Names-Images-List.qzv")));
  EXPECT_EQ(folder.read("NameImages"), "not a folder");
}

// A new background chosen in the calendar: the switched-on side windows
// are tiled with it anew (their frames drawn again); a switched-off one is
// left as it was.
TEST_F(PeopleWindowsTest, SideWindowsTakeANewBackgroundTexture) {
  auto& textures = program->pictures.TexturePictures;
  app->background.BackgroundTexture = 1;
  app->prefs.NamePictureShown = 1;
  app->prefs.NamesListShown = 1;
  people->ShowNamePictureWindow(true);
  people->ShowNamesList(true);
  frmNameImage& picture = people->NamePicture();
  frmNameList& list = people->NamesList();
  // A panel point clear of the frames and of the list and face.
  const QPoint at(150, 15);
  auto texel = [&](int t) {
    const QImage& tex = textures[size_t(t)];
    return tex.pixel(at.x() % tex.width(), at.y() % tex.height());
  };
  ASSERT_NE(texel(1), texel(3));
  EXPECT_EQ(list.PicNameList->Image().pixel(at), texel(1));
  EXPECT_EQ(picture.PicNameImage->Image().pixel(at), texel(1));

  app->background.BackgroundTexture = 3;
  app->prefs.NamePictureShown = 0;
  program->windows.repaintSidePanels(*program);
  EXPECT_EQ(list.PicNameList->Image().pixel(at), texel(3));
  EXPECT_EQ(picture.PicNameImage->Image().pixel(at), texel(1));
  // The outer frame line is grey 120 again over the new texture.
  EXPECT_EQ(list.PicNameList->Image().pixel(130, 1), qRgb(120, 120, 120));

  app->prefs.NamePictureShown = 1;
  program->windows.repaintSidePanels(*program);
  EXPECT_EQ(picture.PicNameImage->Image().pixel(at), texel(3));
}

TEST_F(PeopleWindowsTest, PictureWindowGalleryBorderAndKeys) {
  std::vector<std::string> opened;
  platform::SetWebAddressAnswerer([&](std::string_view a) {
    opened.emplace_back(a);
    return true;
  });
  app->prefs.NamePictureShown = 1;
  people->ShowNamePictureWindow(true);
  frmNameImage& w = people->NamePicture();
  // Brought up by a switch before a calendar placed it: its design place.
  EXPECT_EQ(app->places.NamePicturePlaced, 0);
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  w.ImgNameImageFace_MouseUp(platform::RightButton, 0, 5, 5);
  EXPECT_EQ(opened, (std::vector<std::string>{kPictureGalleryAddress}));
  EXPECT_FALSE(fs::exists(folder.file("Names-Images-List.qzv")));

  // The help tip: over the face the topic is set; F1 shows the tip window.
  app->tips.TipsOn = 0;
  app->tips.F1TipShown[1] = 0;
  w.ImgNameImageFace_MouseMove(0, 0, 5, 5);
  EXPECT_EQ(app->tips.F1TipContext, 10);
  EXPECT_EQ(app->tips.HoverArea, 7);
  EXPECT_EQ(w.ImgNameImageFace->toolTip().toStdString(), "  Current Name  (Press F1 for Tip)  ");
  w.PicNameImage_KeyUp(112, 0);
  EXPECT_EQ(app->tips.F1TipShown[1], 1);
  ASSERT_NE(w.FormTip(), nullptr);
  EXPECT_TRUE(w.FormTip()->isVisible());
  EXPECT_TRUE(w.FormTip()->PicMisc->Visible());
  w.PicNameImage_KeyUp(112, 0);
  EXPECT_EQ(app->tips.F1TipShown[1], 0);
  EXPECT_FALSE(w.FormTip()->PicMisc->Visible());

  // With tip balloons on F2 only switches the F1 tips off.
  app->tips.TipsOn = 1;
  w.PicNameImage_KeyUp(113, 0);
  EXPECT_EQ(app->prefs.NamePictureShown, 1);
  app->tips.TipsOn = 0;
  w.PicNameImage_KeyUp(113, 0);
  EXPECT_EQ(app->prefs.NamePictureShown, 0);
  EXPECT_FALSE(w.isVisible());
  w.PicNameImage_KeyUp(113, 0);
  EXPECT_TRUE(w.isVisible());

  // A click on the border hides the window and switches it off.
  w.PicNameImage_MouseUp(platform::LeftButton, 0, 2, 2);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(app->prefs.NamePictureShown, 0);
}

// F2 pressed in the picture window (it took the focus as the pointer came
// over it) hides it and switches it off; F1 there shows the tip of the face.
TEST_F(PeopleWindowsTest, RealKeysInThePictureWindow) {
  app->prefs.NamePictureShown = 1;
  app->tips.TipsOn = 0;
  app->tips.F1TipShown[1] = 0;
  people->ShowNamePictureWindow(true);
  frmNameImage& w = people->NamePicture();
  w.activateWindow();
  QTest::mouseMove(w.ImgNameImageFace, QPoint(10, 10));
  w.ImgNameImageFace_MouseMove(0, 0, 10, 10);
  QTest::keyClick(w.PicNameImage, Qt::Key_F1);
  EXPECT_EQ(app->tips.F1TipShown[1], 1);
  ASSERT_NE(w.FormTip(), nullptr);
  EXPECT_TRUE(w.FormTip()->PicMisc->Visible());
  QTest::keyClick(w.PicNameImage, Qt::Key_F2);
  EXPECT_EQ(app->prefs.NamePictureShown, 0);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(PeopleWindowsTest, ChooserPickShowsThePictureWhileThePictureWindowIsOn) {
  fs::create_directories(folder.file("NameImages"));
  QImage face(67, 80, QImage::Format_RGB32);
  face.fill(qRgb(10, 200, 10));
  ASSERT_TRUE(platform::SavePicture(face, (folder.file("NameImages") / "SCF-Theo Brandvold.bmp").string()));
  app->prefs.NamePictureShown = 1;
  frmName& f = open(1);
  pick(f, "Theo Brandvold");
  ASSERT_TRUE(people->NamePictureExists());
  EXPECT_EQ(people->NamePicture().ImgNameImageFace->Picture().pixel(5, 5), qRgb(10, 200, 10));
  release(f, 5);  // Cancel: Marianne has no picture
  EXPECT_TRUE(people->NamePicture().ImgNameImageFace->Picture().isNull());
}

TEST_F(PeopleWindowsTest, PictureWindowGoesOnceToThePlaceTheCalendarRecorded) {
  app->prefs.NamePictureShown = 1;
  app->places.NamePicturePlaced = 1;
  app->places.NamePictureTop = 200 * 15;
  app->places.NamePictureLeft = 100 * 15;
  people->ShowNamePictureWindow(true);
  frmNameImage& w = people->NamePicture();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.pos(), QPoint(100, 200));
  // Moved by the user, hidden, and shown again by a calendar that recorded
  // another place: it stays where the user left it.
  w.move(40, 50);
  people->ShowNamePictureWindow(false);
  EXPECT_FALSE(w.isVisible());
  app->places.NamePictureTop = 300 * 15;
  people->ShowNamePictureWindow(true);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.pos(), QPoint(40, 50));
}

// The chooser's panel dragged with the left button: the window follows the
// pointer, and its place becomes the chooser's and the calendar's saved
// place, where every later opening in the run puts it.
// The side windows drag by their bare panel; the release that ends a drag
// of the picture window is no click on its border, so it stays shown.
TEST_F(PeopleWindowsTest, DraggingTheSideWindows) {
  app->prefs.NamePictureShown = 1;
  app->prefs.NamesListShown = 1;
  people->ShowNamePictureWindow(true);
  people->ShowNamesList(true);
  struct Case {
    platform::Form* window;
    platform::PictureBox* panel;
    QPoint grip;  // on the panel, clear of the list and the face
  };
  frmNameList& list = people->NamesList();
  frmNameImage& picture = people->NamePicture();
  for (const Case& c : {Case{&list, list.PicNameList, QPoint(150, 15)},
                        Case{&picture, picture.PicNameImage, QPoint(150, 200)}}) {
    const QPoint start = c.window->pos();
    QWindow* handle = c.window->windowHandle();
    ASSERT_NE(handle, nullptr);
    // The pointer's path in screen pixels, placed in the window where it
    // stands at each event (it moves under the pointer).
    const QPoint pressed = handle->mapToGlobal(c.panel->mapTo(c.window, c.grip));
    auto at = [&](QPoint d) { return handle->mapFromGlobal(pressed + d); };
    QTest::mousePress(handle, Qt::LeftButton, {}, at({0, 0}));
    QTest::mouseMove(handle, at({1, 1}));
    QTest::mouseMove(handle, at({31, 11}));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at({31, 11}));
    // The pressed point stayed under the pointer.
    EXPECT_EQ(c.window->pos(), start + QPoint(31, 11));
    EXPECT_TRUE(c.window->isVisible());
  }
  EXPECT_EQ(app->prefs.NamePictureShown, 1);

  // A click on the picture window's border, without a drag, hides it.
  const QPoint border = picture.PicNameImage->mapTo(&picture, QPoint(150, 200));
  QTest::mouseClick(picture.windowHandle(), Qt::LeftButton, {}, border);
  EXPECT_FALSE(picture.isVisible());
  EXPECT_EQ(app->prefs.NamePictureShown, 0);
}

TEST_F(PeopleWindowsTest, DraggingTheChooserKeepsItsPlaceForTheRun) {
  app->places.View1Top = 150 * 15;
  app->places.View1Left = 300 * 15;
  app->prefs.ViewMode = 0;
  frmName& f = open(1);
  const QPoint start = f.pos();
  QWindow* handle = f.windowHandle();
  ASSERT_NE(handle, nullptr);
  const QPoint grip = f.Picture1->mapTo(&f, QPoint(420, 230));  // bare panel

  // While a build runs the panel does not drag.
  app->view.Busy = 1;
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  QTest::mouseMove(handle, grip + QPoint(1, 1));
  QTest::mouseMove(handle, grip + QPoint(41, 21));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(41, 21));
  EXPECT_EQ(f.pos(), start);
  EXPECT_EQ(app->peopleWindows.ChooserPosSaved, 0);
  app->view.Busy = 0;

  // The pointer's path in screen pixels, placed in the window where it
  // stands at each event (it moves under the pointer).
  const QPoint pressed = handle->mapToGlobal(grip);
  auto at = [&](QPoint d) { return handle->mapFromGlobal(pressed + d); };
  QTest::mousePress(handle, Qt::LeftButton, {}, at({0, 0}));
  QTest::mouseMove(handle, at({1, 1}));    // starts the drag
  QTest::mouseMove(handle, at({41, 21}));  // 41 right, 21 down from the press
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at({41, 21}));
  // The pressed point stayed under the pointer.
  const QPoint moved = start + QPoint(41, 21);
  EXPECT_EQ(f.pos(), moved);
  const PeopleWindowState& s = app->peopleWindows;
  EXPECT_EQ(s.ChooserPosSaved, 1);
  EXPECT_EQ(s.ChooserTop, moved.y() * 15);
  EXPECT_EQ(s.ChooserLeft, moved.x() * 15);
  EXPECT_EQ(app->places.View1Top, moved.y() * 15);
  EXPECT_EQ(app->places.View1Left, moved.x() * 15);

  // Later openings from either view, in any size, come up there.
  release(f, 5);
  app->view.Busy = 0;
  app->places.View1Top = 10 * 15;
  app->places.View1Left = 20 * 15;
  for (int view : {2, 1}) {
    app->prefs.ViewMode = 2;
    frmName& g = open(view);
    EXPECT_EQ(g.pos(), moved) << view;
    release(g, 5);
    app->view.Busy = 0;
  }
}

int main(int argc, char** argv) { return testsupport::RunWindowTests(argc, argv); }

TEST_F(PeopleWindowsTest, TheCalendarsAskWhetherTheSideWindowsAreHiddenAndHideTheHelpTip) {
  jyx::ProgramWindows& w = program->windows;
  // Not made yet: hidden (showing makes them), and no tip to hide.
  EXPECT_TRUE(w.namePictureHidden(*program));
  EXPECT_TRUE(w.namesListHidden(*program));
  w.hideFormTip(*program);
  EXPECT_FALSE(people->NamePictureExists());
  w.showNamePicture(*program, true);
  w.showNamesList(*program, true);
  EXPECT_FALSE(w.namePictureHidden(*program));
  EXPECT_FALSE(w.namesListHidden(*program));
  w.showNamePicture(*program, false);
  w.showNamesList(*program, false);
  EXPECT_TRUE(w.namePictureHidden(*program));
  EXPECT_TRUE(w.namesListHidden(*program));
  // The picture window's F1 tip window, shown by F1, goes with hideFormTip.
  w.showNamePicture(*program, true);
  frmNameImage& picture = people->NamePicture();
  app->tips.TipsOn = 0;
  app->tips.F1TipShown[1] = 0;
  picture.ImgNameImageFace_MouseMove(0, 0, 5, 5);
  picture.PicNameImage_KeyUp(112, 0);
  ASSERT_NE(picture.FormTip(), nullptr);
  ASSERT_TRUE(picture.FormTip()->isVisible());
  w.hideFormTip(*program);
  EXPECT_FALSE(picture.FormTip()->isVisible());
}

