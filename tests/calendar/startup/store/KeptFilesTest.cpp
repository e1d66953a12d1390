// The files the user keeps, each a link in the program folder to a file
// kept in a folder outside, written by the store's writer of that file: the
// link stays and the file it leads to gets the save, byte for byte what the
// writer writes where no link stands; a link that leads to nothing is told
// with its place and nothing is made where it leads. The program's own
// copies replace a link in their place and never reach the file outside.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "StoreTestUtil.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "support/ImmutableFolder.h"
#include "platform/runtime/Files.h"
#include "support/OutsideFolder.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
namespace fs = std::filesystem;
using testsupport::OutsideFolder;
using testsupport::TempProgramFolder;

namespace {

// A file the user keeps and the store's writer that saves it.
// `toldEachTime`: a save the user asks for, told at each failure; else one
// the program makes on its own, told once a run.
struct KeptWrite {
  const char* file;
  std::function<void(AppState&)> write;
  bool toldEachTime = false;
};

PrintSettingsRecord printRecord() {
  PrintSettingsRecord r;
  r.SettingsName = std::string(files::LastPrintSettings1);
  r.RecordPictureTop = 44;
  r.RecordPictureLeft = 59;
  r.RecordPictureWidth = 284;
  r.RecordPictureHeight = 283.7333f;
  r.AddedPicturePath = "/home/ann/a, b.jpg";
  return r;
}

AppState sampleState() {
  AppState app;
  app.people.CurrentPerson = storetest::person("Ann Lee");
  app.items.ItemComboText = "Dating";
  app.items.ActiveEventNumber = 4;
  app.recent.RecentNamesSorted = 1;
  app.recent.RecentItems[1] = "04 Dating";
  app.recent.RecentItems[2] = "07 Work";
  app.recent.RecentItemsCount = 2;
  return app;
}

const std::vector<KeptWrite>& keptWrites() {
  static const std::vector<KeptWrite> writes = {
      {"Pref.qzv", [](AppState& a) { SavePreferences(a); }},
      {"TipCheckCalSmall.qzv", [](AppState& a) { saveTipCheckFile(a); }},
      {"PlanData.qzv", [](AppState& a) { SavePlanData(a); }},
      {"ActiveCategoryEvent.qzv", [](AppState& a) { SaveActiveCategoryEvent(a); }},
      {"ActiveSpecificEvent.qzv", [](AppState& a) { SaveActiveSpecificEvent(a); }},
      {"ActiveSelectItem.qzv", [](AppState& a) { saveActiveSelectItem(a); }},
      {"RecentItems.qzv", [](AppState& a) { saveRecentItems(a); }},
      {"RecentNamesSort.qzv", [](AppState& a) { LoadRecentNamesSort(a); }},  // made when empty
      {"CmboItemCheck.qzv", [](AppState& a) { saveCmboItemCheck(a); }},
      {"Cal1-SearchBarData.qzv", [](AppState& a) { saveSearchBarData(a); }},
      {"F1tipRun.qzv", [](AppState& a) { loadF1TipRun(a); }},    // made when empty
      {"ChartWheel.qzv", [](AppState& a) { loadChartWheel(a); }},  // made when empty
      {"ActiveEventNumber.qzv", [](AppState& a) { SaveActiveEventNumber(a); }},
      {"SearchItemHistory.qzv", [](AppState&) { AddSearchHistoryTerm("Dating"); }},
      {"ListNames.qzv", [](AppState&) { WriteListNames({"Ann Lee", "Bo Day"}); }},
      {"Last-Print-Settings.qzv",
       [](AppState&) { SaveLastPrintSettings(files::LastPrintSettings1, printRecord()); }},
      {"Last-Print-Settings2.qzv",
       [](AppState&) { SaveLastPrintSettings(files::LastPrintSettings2, printRecord()); }},
      {"ActiveData.qzv", [](AppState& a) { SaveActiveData(a); }, true},
      {"Agenda-2024-01-05.qzv", [](AppState&) { WriteAgendaNote(2024, 1, 5, "Dentist"); }, true},
  };
  return writes;
}

bool isLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

// What the saves told the user, box by box.
std::vector<std::string> toldDuring(const std::function<void()>& saves) {
  std::vector<std::string> told;
  SetSaveFailureReporter([&](const std::vector<std::string>& f) { told.push_back(SaveFailureMessage(f)); });
  saves();
  SetSaveFailureReporter({});
  return told;
}

}  // namespace

// Each file the user keeps, empty where no link stands and empty outside
// behind a link (kept private there): the writer leaves the link as it was,
// and the file it leads to holds what the writer writes where no link
// stands, byte for byte, with its permissions; nothing is told, made or
// left on either side.
TEST(KeptFiles, AUsersFileKeptElsewhereGetsTheSaveThroughItsLink) {
  for (const KeptWrite& w : keptWrites()) {
    SCOPED_TRACE(w.file);
    std::string plain;
    {
      TempProgramFolder folder;
      folder.write(w.file, "");
      AppState app = sampleState();
      w.write(app);
      plain = folder.read(w.file);
      EXPECT_FALSE(isLink(folder.file(w.file)));
    }
    ASSERT_FALSE(plain.empty());
    TempProgramFolder folder;
    OutsideFolder out;
    out.write("kept.qzv", "");
    fs::permissions(out.file("kept.qzv"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(out.file("kept.qzv"), folder.file(w.file));
    AppState app = sampleState();
    const std::vector<std::string> told = toldDuring([&] { w.write(app); });
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_TRUE(isLink(folder.file(w.file)));
    EXPECT_EQ(fs::read_symlink(folder.file(w.file)), out.file("kept.qzv"));
    EXPECT_EQ(out.read("kept.qzv"), plain);
    EXPECT_EQ(fs::status(out.file("kept.qzv")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(out.names(), std::vector<std::string>{"kept.qzv"});
    EXPECT_TRUE(testsupport::HiddenFilesIn(folder.path()).empty()) << testsupport::HiddenFilesIn(folder.path()).front();
  }
}

// Each file the user keeps, a link to nothing (a file kept in a folder that
// is gone): the writer fails, says so once with the place and what stands
// there (a save the program makes on its own says it the first time only,
// one the user asks for at each), makes nothing where the link leads and
// leaves the link as it stands.
TEST(KeptFiles, ALinkToNothingIsToldWithItsPlaceAndMakesNothing) {
  for (const KeptWrite& w : keptWrites()) {
    SCOPED_TRACE(w.file);
    TempProgramFolder folder;
    OutsideFolder out;
    fs::create_symlink(out.file("gone") / w.file, folder.file(w.file));
    std::vector<std::string> told;
    SetSaveFailureReporter([&](const std::vector<std::string>& f) { told.push_back(SaveFailureMessage(f)); });
    for (int time = 0; time < 2; ++time) {
      AppState app = sampleState();
      w.write(app);
    }
    SetSaveFailureReporter({});
    const std::string said = "The file " + std::string(w.file) +
                             " could not be saved (a broken link of that name stands in its place). It is left as "
                             "it stands.";
    EXPECT_EQ(told, std::vector<std::string>(w.toldEachTime ? 2 : 1, said));
    EXPECT_TRUE(isLink(folder.file(w.file)));
    EXPECT_TRUE(out.names().empty()) << out.names().front();
    EXPECT_TRUE(testsupport::HiddenFilesIn(folder.path()).empty()) << testsupport::HiddenFilesIn(folder.path()).front();
  }
}

// The program's own copies of the search history (its rewrite copy and its
// sorted copy) replace a link in their place: the file outside keeps what
// it held, and the copies are plain files of the program folder.
TEST(KeptFiles, TheProgramsOwnCopiesReplaceALink) {
  TempProgramFolder folder;
  OutsideFolder out;
  for (std::string_view own : {files::SearchItemHistoryTmp, files::SearchItemHistorySorted}) {
    out.write(own, "LINKED\r\n");
    fs::create_symlink(out.file(own), folder.file(own));
  }
  folder.write("SearchItemHistory.qzv", "Work\r\n");
  ASSERT_TRUE(AddSearchHistoryTerm("Dating"));
  EXPECT_EQ(WriteSortedSearchHistory(), (std::vector<std::string>{"Dating", "Work"}));
  EXPECT_EQ(folder.read("SearchItemHistory.qzv"), "Dating\r\nWork\r\n");
  for (std::string_view own : {files::SearchItemHistoryTmp, files::SearchItemHistorySorted}) {
    EXPECT_FALSE(isLink(folder.file(own))) << own;
    EXPECT_EQ(out.read(own), "LINKED\r\n") << own;
  }
  EXPECT_EQ(folder.read("SearchItemHistorySorted.qzv"), "Dating\r\nWork\r\n");
}

// Each file the user keeps, made read-only by him (empty, so that every
// writer writes it), in the program folder and kept outside behind a link:
// one outcome for both. The save replaces it and it stays read-only;
// nothing is told.
TEST(KeptFiles, AFileTheUserMadeReadOnlyIsSavedAndStaysReadOnlyInPlaceOrThroughALink) {
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const KeptWrite& w : keptWrites()) {
    for (const bool linked : {false, true}) {
      SCOPED_TRACE(std::string(w.file) + (linked ? " through a link" : " in place"));
      TempProgramFolder folder;
      OutsideFolder out;
      const fs::path kept = linked ? out.file("kept.qzv") : folder.file(w.file);
      ASSERT_TRUE(platform::WriteAllBytes(kept, ""));
      fs::permissions(kept, readOnly);
      if (linked) fs::create_symlink(kept, folder.file(w.file));
      AppState app = sampleState();
      const std::vector<std::string> told = toldDuring([&] { w.write(app); });
      EXPECT_TRUE(told.empty()) << told.front();
      EXPECT_FALSE(platform::ReadAllBytes(kept).empty()) << "not saved";
      EXPECT_EQ(fs::status(kept).permissions(), readOnly);
      EXPECT_EQ(isLink(folder.file(w.file)), linked);
    }
  }
}

// Every file the user keeps, linked into one folder outside that is
// read-only (immutable, so that it holds for root too): the first save
// that meets the folder says so by its name (not as the program folder),
// and no save of this run says it again; the files keep what they held.
TEST(KeptFiles, AReadOnlyFolderALinkLeadsToIsToldOnceByItsName) {
  TempProgramFolder folder;
  OutsideFolder out;
  for (const KeptWrite& w : keptWrites()) {
    out.write(w.file, "");
    fs::create_symlink(out.file(w.file), folder.file(w.file));
  }
  const std::string place = out.path().string();
  const testsupport::ImmutableFolder readOnly(out.path());
  if (!readOnly.made()) GTEST_SKIP() << "the folder's file system cannot make it immutable";
  const std::vector<std::string> told = toldDuring([] {
    for (int time = 0; time < 2; ++time)
      for (const KeptWrite& w : keptWrites()) {
        AppState app = sampleState();
        w.write(app);
      }
  });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.front(), "The file " + std::string(keptWrites().front().file) + " could not be saved (the folder " +
                              place + " or the file is read-only). It keeps what it held before.");
  for (const KeptWrite& w : keptWrites()) EXPECT_EQ(out.read(w.file), "") << w.file;
}

// A day's note deleted where the user keeps it: in the program folder the
// file goes; kept outside behind a link, the file there is emptied, with
// its mode, and the link stays (no day shows the note, and its next note
// goes there again); a link to nothing is left as it stands.
TEST(KeptFiles, ANoteDeletedIsGoneWhereverItIsKept) {
  TempProgramFolder folder;
  OutsideFolder out;
  folder.write("Agenda-2024-01-05.qzv", "Dentist\r\n");
  DeleteAgendaNote(2024, 1, 5);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file("Agenda-2024-01-05.qzv"))));

  out.write("note.qzv", "Dentist\r\n");
  fs::permissions(out.file("note.qzv"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(out.file("note.qzv"), folder.file("Agenda-2024-01-06.qzv"));
  DeleteAgendaNote(2024, 1, 6);
  EXPECT_TRUE(isLink(folder.file("Agenda-2024-01-06.qzv")));
  EXPECT_EQ(out.read("note.qzv"), "");
  EXPECT_EQ(fs::status(out.file("note.qzv")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(AgendaNoteHasText(2024, 1, 6));
  EXPECT_EQ(ReadAgendaNote(2024, 1, 6), "");
  ASSERT_EQ(WriteAgendaNote(2024, 1, 6, "Dentist again"), AgendaSave::Written);
  EXPECT_EQ(out.read("note.qzv"), "Dentist again\r\n");

  fs::create_symlink(out.file("gone") / "note.qzv", folder.file("Agenda-2024-01-07.qzv"));
  DeleteAgendaNote(2024, 1, 7);
  EXPECT_TRUE(isLink(folder.file("Agenda-2024-01-07.qzv")));
  EXPECT_EQ(out.names(), std::vector<std::string>{"note.qzv"});
  EXPECT_TRUE(testsupport::HiddenFilesIn(out.path()).empty());
}
