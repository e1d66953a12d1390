// Links in the program folder, worked as a user works the calendar: the
// person files kept in a folder outside and linked into the program folder
// stay links and get a new person and its deletion; links at the files the
// program makes for itself (the picture and table scratch files, the Tmp
// copies, the request and gate files, the packs' answers), to files of the
// user's outside or to none, are replaced, and outside nothing is written or
// made, from the start through the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"
#include "support/OutsideFolder.h"
#include "support/StoppedSave.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
namespace fs = std::filesystem;
using testsupport::OutsideFolder;

constexpr const char* kLinked = "LINKED\r\n";

// The files the program makes for itself, each with what it holds once the
// program has ended (nullptr: none is left there).
struct OwnFile {
  const char* name;
  const char* afterExit;
};
constexpr OwnFile kOwnFiles[] = {
    {"tmp", nullptr},                    // the own pictures' scratch file
    {"ED-Natal-Coded.qzv", nullptr},     // the natal table's scratch file
    {"CheckMain.qzv", "0\r\n"},          // the gate
    {"ResSel.qzv", "\r\n"},              // the resource request
    {"EphSel.qzv", "\r\n"},              // the ephemeris request
    {"Eph-Range-Extract.qzv", nullptr},  // the range request
    {"Items.qzv", nullptr},              // an answer of the resource pack
    {"Help.qzv", "\r\n"},                // the help request, emptied at the exit
    {"NamesTmp.qzv", ""},                // the Tmp copies of the person files
    {"BirthDataTmp.qzv", ""},
};

constexpr const char* kPersonFiles[] = {"BirthData.qzv", "Names.qzv", "ActiveData.qzv", "RecentNames.qzv"};

bool isLink(const fs::path& p) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(p, ec));
}

// After the exit: each own file's place holds a plain file of the
// program's (with what it holds, where the exit says) or nothing.
void expectOwnFilesTheProgramsOwn(const Session& s) {
  for (const OwnFile& f : kOwnFiles) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(s.file(f.name), ec).type();
    if (!f.afterExit) {
      EXPECT_EQ(type, fs::file_type::not_found) << f.name;
      continue;
    }
    EXPECT_EQ(type, fs::file_type::regular) << f.name;
    if (*f.afterExit) {
      EXPECT_EQ(s.readFile(f.name), f.afterExit) << f.name;
    }
  }
}

// The Main view 1's panel Exit, and the end of the program.
void ExitFromView1(Session& s) {
  const auto menus = View1WithMenus(s);
  ASSERT_TRUE(menus);
  s.click(*menus, 366, 408);  // Exit
  const auto status = s.waitForExit(60s);
  ASSERT_TRUE(status) << "JYX did not end";
  EXPECT_EQ(*status, 0);
}

}  // namespace

// BirthData.qzv, Names.qzv, ActiveData.qzv and RecentNames.qzv moved to a
// folder outside and linked back, and every file the program makes for
// itself a link to a file of the user's outside. New Name: the person is
// added in the files outside; Delete Name: removed there; OK and the exit.
// The links of the person files stay; no file behind the other links is
// written.
TEST(LinksOnScreen, PersonFilesKeptElsewhereGetANewPersonAndItsDeleteAndNoOutsideFileIsWritten) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder out;
  std::map<std::string, std::string> shipped;
  for (const char* f : kPersonFiles) {
    shipped[f] = s.readFile(f);
    out.write(f, shipped[f]);
    fs::remove(s.file(f));
    fs::create_symlink(out.file(f), s.file(f));
  }
  for (const OwnFile& f : kOwnFiles) {
    const std::string behind = std::string(f.name) + ".user";
    out.write(behind, kLinked);
    fs::create_symlink(out.file(behind), s.file(f.name));
  }
  ASSERT_TRUE(s.start());

  // New Name: a name, the Halifax birth and Done.
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  s.moveTo(*view1, 72, 407);
  s.settle();
  const auto beforeName = s.mappedIds();
  s.click(*view1, 72, 407);  // Name
  const auto chooser = WaitForSize(s, beforeName, 654, 442, kChooserUnrolled);
  ASSERT_TRUE(chooser && s.settle());
  const auto beforeNewName = s.mappedIds();
  s.click(*chooser, 550, 49);  // New Name
  s.settle();
  const auto entry = WaitForSize(s, beforeNewName, 654, 442, kNameStepUnrolled);
  ASSERT_TRUE(entry);
  s.click(*entry, 230, 142);  // the name box
  s.typeText("ada quill");
  s.settle();
  ASSERT_TRUE(NextToYearGrid(s, *entry));
  const auto back = HalifaxBirthDone(s, *entry);
  ASSERT_TRUE(back);
  s.screenshot(*back, "onscreen_links_chooser_after_new_name");

  // The person went into the files outside, through the links.
  const std::string record =
      "Ada Quill\r\n1961\r\n3\r\nMar\r\n5\r\n3\r\n05\r\nPM\r\nCanada\r\nNS\r\nHalifax\r\n44N39\r\n63W36\r\n4\r\n0 Hr\r\n"
      "---------------------\r\n";
  for (const char* f : kPersonFiles) EXPECT_TRUE(isLink(s.file(f))) << f << " after New Name";
  EXPECT_EQ(out.read("BirthData.qzv"), shipped["BirthData.qzv"] + record);
  const std::string names = out.read("Names.qzv");
  ASSERT_GE(names.size(), 11u);
  EXPECT_EQ(names.substr(names.size() - 11), "Ada Quill\r\n");
  EXPECT_EQ(out.read("ActiveData.qzv"), record);

  // Delete Name on her, answered Yes: she is gone from the files outside.
  s.click(*back, 550, 99);  // Delete Name
  const auto question = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(question);
  s.key("y");
  ASSERT_TRUE(s.waitForWindowGone(*question, 60s));
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(out.read("BirthData.qzv"), shipped["BirthData.qzv"]);
  EXPECT_EQ(out.read("Names.qzv").find("Ada Quill"), std::string::npos);
  EXPECT_EQ(out.read("ActiveData.qzv").find("Ada Quill"), std::string::npos);

  // OK: view 1 for the person shown, then the exit.
  const auto beforeOk = s.mappedIds();
  s.click(*back, 550, 174);
  const auto after = WaitForSize(s, beforeOk, 433, 460);
  ASSERT_TRUE(after && s.settle());
  s.screenshot(*after, "onscreen_links_view1_after_delete");
  ExitFromView1(s);

  for (const char* f : kPersonFiles) EXPECT_TRUE(isLink(s.file(f))) << f << " after the exit";
  const std::string current = platform::LineReader(out.read("ActiveData.qzv")).readAllLines().front();
  EXPECT_EQ(platform::LineReader(out.read("RecentNames.qzv")).readAllLines().front(), current);
  for (const OwnFile& f : kOwnFiles) EXPECT_EQ(out.read(std::string(f.name) + ".user"), kLinked) << f.name;
  std::vector<std::string> outside = {"ActiveData.qzv", "BirthData.qzv", "Names.qzv", "RecentNames.qzv"};
  for (const OwnFile& f : kOwnFiles) outside.push_back(std::string(f.name) + ".user");
  std::sort(outside.begin(), outside.end());
  EXPECT_EQ(out.names(), outside);
  expectOwnFilesTheProgramsOwn(s);
}

// A first start in an empty folder whose own files are links to files that
// do not exist, and whose handover file NewNames.qzv is one too: the start
// says once that NewNames.qzv is a link that leads to no file; the
// calendar opens rated, and from the start through the exit no file is made
// where a link leads.
TEST(LinksOnScreen, LinksToNoFileMakeNothingOutsideFromTheFirstStartToTheExit) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  OutsideFolder out;
  for (const OwnFile& f : kOwnFiles) fs::create_symlink(out.file(f.name), s.file(f.name));
  fs::create_symlink(out.file("NewNames.qzv"), s.file("NewNames.qzv"));
  ASSERT_TRUE(s.start());
  const auto box = s.waitForWindow("Save Problem:", 90s);
  ASSERT_TRUE(box) << "the link at NewNames.qzv was not told";
  s.screenshot(*box, "onscreen_links_new_names_box");
  const std::string words = s.copyBoxText(30s);
  EXPECT_NE(words.find("NewNames.qzv"), std::string::npos) << words;
  EXPECT_NE(words.find("link"), std::string::npos) << words;
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Save Problem:", 60s));
  const auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1 && s.settle());
  EXPECT_TRUE(s.windowsTitled("Save Problem:").empty()) << "said twice";
  s.moveTo(view1->x + view1->width + 40, view1->y + 10);
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(*view1, "onscreen_links_first_start_view1");
  // The natal table and the ephemeris came through their places: the
  // second week's boxes are rated, not the grey of days without ratings.
  int unrated = 0;
  for (int x : {80, 130, 180, 230, 280, 330, 375}) unrated += PixelOf(shot, x, 203) == Rgb{240, 240, 240};
  EXPECT_LT(unrated, 7);
  ExitFromView1(s);

  EXPECT_TRUE(out.names().empty()) << out.names().front() << " made outside";
  EXPECT_TRUE(isLink(s.file("NewNames.qzv")));
  expectOwnFilesTheProgramsOwn(s);
}

// A user's hidden files in the program folder and beside a file he keeps
// elsewhere (Pref.qzv linked to his folder mysync): a backup of his, a
// sync tool's file still being received. A start leaves them all as they
// are, and view 1 opens with no box. The person save an earlier version
// stopped after its journal, its new contents under that version's names
// (".BirthData.qzv.Ab12Cd", ".Names.qzv.Cd34Ef"), is still finished at
// that start, and those go.
TEST(LinksOnScreen, AUsersHiddenFilesStayAfterAStartAndAStoppedSaveIsFinished) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder mysync;
  mysync.write("Pref.qzv", s.readFile("Pref.qzv"));
  fs::remove(s.file("Pref.qzv"));
  fs::create_symlink(mysync.file("Pref.qzv"), s.file("Pref.qzv"));
  const std::map<std::string, std::string> inFolder = {{".BirthData.qzv.backup", "my records\r\n"},
                                                       {".Pref.qzv.bak", "my settings\r\n"},
                                                       {".Pref.qzv.Xy12Ab", "half received\r\n"}};
  const std::map<std::string, std::string> inMysync = {{".Pref.qzv.backup", "my settings\r\n"},
                                                       {".Pref.qzv.Xy12Ab", "half received\r\n"},
                                                       {".Pref.qzv.bak", "my settings\r\n"}};
  for (const auto& [name, bytes] : inFolder) s.writeFile(name, bytes);
  for (const auto& [name, bytes] : inMysync) mysync.write(name, bytes);
  // The stopped save: a person added to BirthData.qzv and Names.qzv.
  const std::string birthData = s.readFile("BirthData.qzv"), names = s.readFile("Names.qzv");
  const std::string separator = "---------------------\r\n";
  const std::string first = birthData.substr(0, birthData.find(separator) + separator.size());
  const std::string added = "Ada Quill" + first.substr(first.find("\r\n"));
  s.writeFile(".BirthData.qzv.Ab12Cd", birthData + added);
  s.writeFile(".Names.qzv.Cd34Ef", names + "Ada Quill\r\n");
  s.writeFile(".PersonSave.qzv", testsupport::WholeJournal({{"BirthData.qzv", ".BirthData.qzv.Ab12Cd"},
                                                            {"Names.qzv", ".Names.qzv.Cd34Ef"}}));
  const auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.screenshot(*view1, "onscreen_links_hidden_files_view1");
  EXPECT_TRUE(s.windowsTitled("Save Problem:").empty());
  for (const auto& [name, bytes] : inFolder) EXPECT_EQ(s.readFile(name), bytes) << name << " in the program folder";
  for (const auto& [name, bytes] : inMysync) EXPECT_EQ(mysync.read(name), bytes) << name << " in mysync";
  EXPECT_EQ(s.readFile("BirthData.qzv"), birthData + added);
  EXPECT_EQ(s.readFile("Names.qzv"), names + "Ada Quill\r\n");
  for (const char* gone : {".BirthData.qzv.Ab12Cd", ".Names.qzv.Cd34Ef", ".PersonSave.qzv"})
    EXPECT_FALSE(s.fileExists(gone)) << gone;
  EXPECT_TRUE(isLink(s.file("Pref.qzv")));
}

// The note of 5 August 2007 kept in a folder outside and linked into the
// program folder. Its agenda (a right click on the day's box) shows it; the
// note cleared and the agenda closed, then Exit: the note is gone where it
// is kept (the file outside empty), and the link stays, so the day's next
// note goes there again.
TEST(LinksOnScreen, ALinkedNoteDeletedIsGoneWhereItIsKept) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  OutsideFolder out;
  out.write("dentist.qzv", "Dentist at nine\r\n");
  fs::create_symlink(out.file("dentist.qzv"), s.file("Agenda-2007-08-05.qzv"));
  const auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";

  // The agenda panel's places in the Main size, and the 5th's day box in
  // August 2007 (7 columns from Sunday, the 1st a Wednesday).
  constexpr int kAgendaLeft = 41, kAgendaTop = 102;
  const QImage before = s.grab(*view1);
  s.click(*view1, 41 + 50 * 0 + 25, 130 + 38 * 1 + 19, 3);  // the 5th, a Sunday: its agenda
  ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(*view1) == before); }, 60s)) << "the agenda never showed";
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_links_agenda_note_shown");
  s.click(*view1, kAgendaLeft + 150, kAgendaTop + 150);  // into the note
  ASSERT_TRUE(s.settle());
  s.keyDown("Control_L");
  s.key("a");
  s.keyUp("Control_L");
  s.key("BackSpace");
  ASSERT_TRUE(s.settle());
  s.click(*view1, kAgendaLeft + 340, kAgendaTop + 237);  // the agenda's close button
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Save Problem:").empty());
  ExitFromView1(s);

  EXPECT_TRUE(isLink(s.file("Agenda-2007-08-05.qzv"))) << "the link is gone";
  EXPECT_EQ(out.read("dentist.qzv"), "") << "the note is still kept outside";
  EXPECT_EQ(out.names(), std::vector<std::string>{"dentist.qzv"});
  EXPECT_TRUE(testsupport::HiddenFilesIn(out.path()).empty());
}
