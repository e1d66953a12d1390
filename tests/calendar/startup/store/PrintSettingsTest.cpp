#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "support/OutsideFolder.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using testsupport::TempProgramFolder;

namespace {

PrintSettingsRecord sample() {
  PrintSettingsRecord r;
  r.SettingsName = "Last-Print-Settings.qzv";
  r.PaperIndex = 1;
  r.UnitIndex = 2;
  r.RecordPictureTop = 44;
  r.RecordPictureLeft = 0.5f;
  r.RecordPictureWidth = 283.7333f;
  r.RecordPictureHeight = 141.8667f;
  r.QualityIndex = 3;
  r.AddedPicturePath = "/home/u/logos, old/a.gif";
  r.AddedPictureTop = -12.5f;
  r.AddedPictureLeft = 50;
  r.AddedPictureWidth = 100;
  r.AddedPictureHeight = 80;
  return r;
}

}  // namespace

TEST(PrintSettings, WritesThirteenLinesInTheirNumberForms) {
  TempProgramFolder folder;
  ASSERT_TRUE(WritePrintSettingsRecord(platform::DataPath(files::LastPrintSettings1), sample()));
  EXPECT_EQ(folder.read("Last-Print-Settings.qzv"),
            crlf({"Last-Print-Settings.qzv", " 1 ", " 2 ", " 44 ", " .5 ", " 283.7333 ", " 141.8667 ", " 3 ",
                  "/home/u/logos, old/a.gif", "-12.5 ", " 50 ", " 100 ", " 80 "}));

  // Read back whole: the comma stays in the path, every number as written.
  PrintSettingsRecord back;
  ASSERT_TRUE(ReadPrintSettingsRecord(platform::DataPath(files::LastPrintSettings1), back));
  const PrintSettingsRecord want = sample();
  EXPECT_EQ(back.UnitIndex, want.UnitIndex);
  EXPECT_EQ(back.QualityIndex, want.QualityIndex);
  EXPECT_FLOAT_EQ(back.RecordPictureLeft, 0.5f);
  EXPECT_FLOAT_EQ(back.RecordPictureWidth, 283.7333f);
  EXPECT_EQ(back.AddedPicturePath, want.AddedPicturePath);
  EXPECT_FLOAT_EQ(back.AddedPictureTop, -12.5f);
  EXPECT_FLOAT_EQ(back.AddedPictureHeight, 80);
}

TEST(PrintSettings, MissingOrEmptyFileReadsNothingAndIsNotCreated) {
  TempProgramFolder folder;
  PrintSettingsRecord r = sample();
  const auto path = platform::DataPath(files::LastPrintSettings2);
  EXPECT_FALSE(ReadPrintSettingsRecord(path, r));
  EXPECT_FALSE(platform::FileExists(path));
  folder.write("Last-Print-Settings2.qzv", "");
  EXPECT_FALSE(ReadPrintSettingsRecord(path, r));
  EXPECT_EQ(r.AddedPicturePath, sample().AddedPicturePath);
}

// Values out of range: paper and units clamped, the others keep the value
// held (a quality 9 would index no quality name).
TEST(PrintSettings, ChecksWhatItReads) {
  struct Case {
    const char* what;
    int line;  // 0-based line replaced
    const char* text;
    std::function<void(const PrintSettingsRecord&)> check;
  };
  const std::vector<Case> cases = {
      {"paper 4 becomes 1", 1, " 4 ", [](auto& r) { EXPECT_EQ(r.PaperIndex, 1); }},
      {"units 3 become 2", 2, " 3 ", [](auto& r) { EXPECT_EQ(r.UnitIndex, 2); }},
      {"units 0 become 1", 2, " 0 ", [](auto& r) { EXPECT_EQ(r.UnitIndex, 1); }},
      {"quality 9 keeps the held", 7, " 9 ", [](auto& r) { EXPECT_EQ(r.QualityIndex, 3); }},
      {"quality 0 keeps the held", 7, " 0 ", [](auto& r) { EXPECT_EQ(r.QualityIndex, 3); }},
      {"quality 1 taken", 7, " 1 ", [](auto& r) { EXPECT_EQ(r.QualityIndex, 1); }},
      {"zero width keeps the held", 5, " 0 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f); }},
      {"width beyond a single kept", 5, " 1E+300 ",
       [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f); }},
      {"text in a number kept", 3, "abc", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureTop, 44); }},
      {"negative added width kept", 11, "-5 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureWidth, 100); }},
      {"blank path taken", 8, "   ", [](auto& r) { EXPECT_EQ(r.AddedPicturePath, "   "); }},
      // Places and sizes are preview-page pixels (402 x 486): absurd ones
      // keep the values held.
      {"top 1E+30 kept", 3, " 1E+30 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureTop, 44); }},
      {"top below the page kept", 3, " 486 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureTop, 44); }},
      {"top above the page kept", 3, "-150 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureTop, 44); }},
      {"top partly above the page taken", 3, "-100 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureTop, -100); }},
      {"left 1E+30 kept", 4, " 1E+30 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureLeft, 0.5f); }},
      {"left right of the page kept", 4, " 402 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureLeft, 0.5f); }},
      {"left wholly left of the page kept", 4, "-300 ",
       [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureLeft, 0.5f); }},
      {"width 1E+30 kept", 5, " 1E+30 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f); }},
      {"width wider than the page kept", 5, " 403 ",
       [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f); }},
      {"width of the page taken", 5, " 402 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 402); }},
      {"height item 1E+30 kept", 6, " 1E+30 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureHeight, 141.8667f); }},
      {"added top 1E+30 kept", 9, " 1E+30 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureTop, -12.5f); }},
      {"added left wholly off the page kept", 10, "-700 ",
       [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureLeft, 50); }},
      {"added left partly off the page taken", 10, "-60 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureLeft, -60); }},
      {"added width 1E+30 kept", 11, " 1E+30 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureWidth, 100); }},
      {"added height 40000 kept", 12, " 40000 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureHeight, 80); }},
      // The calendar picture is at least an inch wide (47 px), as the
      // dialog itself keeps it; the added picture no larger than the page.
      {"width .4 kept", 5, " .4 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f); }},
      {"width 46.9 kept", 5, " 46.9 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f); }},
      {"width of one inch taken", 5, " 47 ", [](auto& r) { EXPECT_FLOAT_EQ(r.RecordPictureWidth, 47); }},
      {"added width wider than the page kept", 11, " 800 ",
       [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureWidth, 100); }},
      {"added width 30000 kept", 11, " 30000 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureWidth, 100); }},
      {"added width of the page taken", 11, " 402 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureWidth, 402); }},
      {"added height higher than the page kept", 12, " 487 ",
       [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureHeight, 80); }},
      {"added height of the page taken", 12, " 486 ", [](auto& r) { EXPECT_FLOAT_EQ(r.AddedPictureHeight, 486); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    std::vector<std::string> lines = {"Last-Print-Settings.qzv", " 1 ", " 2 ", " 44 ", " .5 ", " 283.7333 ",
                                      " 141.8667 ", " 3 ", "/a.gif", "-12.5 ", " 50 ", " 100 ", " 80 "};
    lines[c.line] = c.text;
    std::string text;
    for (auto& l : lines) text += l + "\r\n";
    folder.write("Last-Print-Settings.qzv", text);
    PrintSettingsRecord r = sample();
    ASSERT_TRUE(ReadPrintSettingsRecord(platform::DataPath(files::LastPrintSettings1), r));
    c.check(r);
  }
}

TEST(PrintSettings, ShortRecordKeepsTheRest) {
  TempProgramFolder folder;
  folder.write("Last-Print-Settings.qzv", crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 100 ", " 70.5 "}));
  PrintSettingsRecord r = sample();
  ASSERT_TRUE(ReadPrintSettingsRecord(platform::DataPath(files::LastPrintSettings1), r));
  EXPECT_EQ(r.UnitIndex, 1);
  EXPECT_FLOAT_EQ(r.RecordPictureTop, 100);
  EXPECT_FLOAT_EQ(r.RecordPictureLeft, 70.5f);
  EXPECT_FLOAT_EQ(r.RecordPictureWidth, 283.7333f);
  EXPECT_EQ(r.QualityIndex, 3);
  EXPECT_EQ(r.AddedPicturePath, sample().AddedPicturePath);
}

// The last-settings file of a first opening is left behind empty; a user's
// file is never created by reading it.
TEST(PrintSettings, AMissingLastSettingsFileIsLeftEmpty) {
  TempProgramFolder folder;
  PrintSettingsRecord r = sample();
  const auto path = platform::DataPath(files::LastPrintSettings1);
  EXPECT_FALSE(ReadLastPrintSettings(path, r));
  EXPECT_TRUE(platform::FileExists(path));
  EXPECT_EQ(platform::FileLength(path), 0);
  EXPECT_EQ(r.AddedPicturePath, sample().AddedPicturePath);
  // A file with a record is read as it is.
  ASSERT_TRUE(WritePrintSettingsRecord(path, sample()));
  PrintSettingsRecord back;
  ASSERT_TRUE(ReadLastPrintSettings(path, back));
  EXPECT_EQ(back.QualityIndex, 3);
  const auto user = folder.file("Mine.ups");
  EXPECT_FALSE(ReadPrintSettingsRecord(user, r));
  EXPECT_FALSE(platform::FileExists(user));
}

// The last-settings file is written by the store as the user's file it is:
// the same thirteen lines as any record file, through a link to a file kept
// elsewhere. Where something other than a file stands (a pipe), every save
// fails, the first one says so with the place and what stands there, the
// later ones of the run say nothing more, and the pipe stands.
TEST(PrintSettings, TheLastSettingsAreSavedByTheStoreAndAPlaceThatRefusesThemIsToldOnce) {
  TempProgramFolder folder;
  ASSERT_TRUE(WritePrintSettingsRecord(folder.file("Mine.ups"), sample()));
  ASSERT_TRUE(SaveLastPrintSettings(files::LastPrintSettings1, sample()));
  EXPECT_EQ(folder.read("Last-Print-Settings.qzv"), folder.read("Mine.ups"));

  const auto place = platform::DataPath(files::LastPrintSettings2);
  ASSERT_EQ(mkfifo(place.c_str(), 0600), 0);
  std::vector<std::string> told;
  SetSaveFailureReporter([&](const std::vector<std::string>& f) { told.push_back(SaveFailureMessage(f)); });
  for (int time = 0; time < 3; ++time) EXPECT_FALSE(SaveLastPrintSettings(files::LastPrintSettings2, sample()));
  SetSaveFailureReporter({});
  EXPECT_EQ(told, std::vector<std::string>{"The file Last-Print-Settings2.qzv could not be saved (a pipe of that name "
                                           "stands in its place). It is left as it stands."});
  EXPECT_EQ(std::filesystem::symlink_status(place).type(), std::filesystem::file_type::fifo);
}

// A user's settings file (any name, any folder) that is a link to a file
// kept elsewhere is written through it; one that cannot be written gives
// the cause its Save tells, in words for a folder of the user's.
TEST(PrintSettings, AUsersFileIsWrittenThroughItsLinkAndAFailureHasItsCause) {
  TempProgramFolder folder;
  testsupport::OutsideFolder out;
  out.write("kept.ups", "old\r\n");
  std::filesystem::create_symlink(out.file("kept.ups"), folder.file("Mine.ups"));
  ASSERT_TRUE(WritePrintSettingsRecord(folder.file("Mine.ups"), sample()));
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(folder.file("Mine.ups"))));
  EXPECT_EQ(out.read("kept.ups").substr(0, 25), "Last-Print-Settings.qzv\r\n");

  std::filesystem::create_symlink(out.file("gone") / "x.ups", folder.file("Gone.ups"));
  ASSERT_EQ(mkfifo(folder.file("Pipe.ups").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* cause;
  } places[] = {{"Gone.ups", "a broken link of that name stands in its place"},
                {"Pipe.ups", "a pipe of that name stands in its place"}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.name);
    EXPECT_FALSE(WritePrintSettingsRecord(folder.file(p.name), sample()));
    EXPECT_EQ(UserFileCauseText(platform::LastFileError()), p.cause);
  }
  EXPECT_EQ(out.names(), std::vector<std::string>{"kept.ups"});
  EXPECT_EQ(UserFileCauseText(EACCES), "the folder or the file is read-only");
  EXPECT_EQ(UserFileCauseText(ENOSPC), "the disk is full");
  EXPECT_FALSE(WritePrintSettingsRecord(folder.file("No folder") / "x.ups", sample()));
  EXPECT_EQ(UserFileCauseText(platform::LastFileError()), "its folder is not there");
}
