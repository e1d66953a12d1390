// The file layer against what is not a readable file, failed writes and
// kills: readers never throw, appends and replacements are whole or nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FileLimit.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

namespace fs = std::filesystem;
using testsupport::TempProgramFolder;

namespace {
}  // namespace

TEST(FilesSafety, WhatIsNotAReadableFileReadsAsNothing) {
  TempProgramFolder folder;
  fs::create_directory(folder.file("Folder.qzv"));
  ASSERT_EQ(mkfifo(folder.file("Pipe.qzv").c_str(), 0600), 0);
  fs::create_symlink(folder.file("Loop.qzv"), folder.file("Loop.qzv"));
  fs::create_symlink(folder.file("Gone.qzv"), folder.file("Dangling.qzv"));
  for (const char* name : {"Folder.qzv", "Pipe.qzv", "Loop.qzv", "Dangling.qzv", "Missing.qzv"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(EXPECT_EQ(platform::ReadAllBytes(folder.file(name)), ""));
    EXPECT_FALSE(platform::ReadWholeFile(folder.file(name)).has_value());
    EXPECT_EQ(platform::LineReader::FromFile(folder.file(name)).readAllLines().size(), 0u);
    // Nothing is written through them, and a copy from them changes nothing.
    folder.write("Target.qzv", "kept\r\n");
    EXPECT_FALSE(platform::CopyFileOver(folder.file(name), folder.file("Target.qzv")));
    EXPECT_EQ(folder.read("Target.qzv"), "kept\r\n");
  }
  // A folder in the way of a save stays, and the save says it failed.
  EXPECT_FALSE(platform::RewriteThroughTmp(folder.file("Folder.qzv"), "new\r\n"));
  EXPECT_FALSE(platform::ReplaceFileBytes(folder.file("Folder.qzv"), "new\r\n"));
  EXPECT_FALSE(platform::AppendBytes(folder.file("Folder.qzv"), "new\r\n"));
  EXPECT_TRUE(fs::is_directory(folder.file("Folder.qzv")));
  EXPECT_FALSE(platform::AppendBytes(folder.file("Pipe.qzv"), "new\r\n"));
}

TEST(FilesSafety, AnAppendIsWholeOrNotAtAll) {
  TempProgramFolder folder;
  const std::string old = "line one\r\nline two\r\n";
  folder.write("Names.qzv", old);
  const std::string added(4000, 'x');
  for (const bool durable : {false, true}) {
    const int code = testsupport::WithFileLimit(old.size() + 100, [&] {
      return platform::AppendBytes(folder.file("Names.qzv"), added, durable) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.read("Names.qzv"), old);
  }
  EXPECT_TRUE(platform::AppendBytes(folder.file("Names.qzv"), "line three\r\n", true));
  EXPECT_EQ(folder.read("Names.qzv"), old + "line three\r\n");
}

TEST(FilesSafety, AFailedReplacementKeepsTheOldFileAndLeavesNoScratch) {
  TempProgramFolder folder;
  folder.write("BirthData.qzv", "old\r\n");
  const int code = testsupport::WithFileLimit(2, [&] {
    const bool replaced = platform::ReplaceFileBytes(folder.file("BirthData.qzv"), "a new content\r\n", true);
    const bool rewritten = platform::RewriteThroughTmp(folder.file("BirthData.qzv"), "a new content\r\n", true);
    return replaced || rewritten ? 1 : 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(folder.read("BirthData.qzv"), "old\r\n");
  for (const auto& e : fs::directory_iterator(folder.path()))
    EXPECT_TRUE(e.path().filename() == "BirthData.qzv" || e.path().filename() == "BirthDataTmp.qzv")
        << e.path().filename();
}

TEST(FilesSafety, ACopyOverReplacesTheTargetWhole) {
  TempProgramFolder folder;
  folder.write("From.qzv", "new content\r\n");
  folder.write("To.qzv", "old content that is longer\r\n");
  struct stat before {};
  stat(folder.file("To.qzv").c_str(), &before);
  ASSERT_TRUE(platform::CopyFileOver(folder.file("From.qzv"), folder.file("To.qzv")));
  struct stat after {};
  stat(folder.file("To.qzv").c_str(), &after);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file, not the old one cut and rewritten
  EXPECT_EQ(folder.read("To.qzv"), "new content\r\n");
}

TEST(FilesSafety, AScratchFileIsPrivateAndWhole) {
  TempProgramFolder folder;
  const fs::path a = platform::WriteScratchFile(folder.path(), "Table.qzv", "abc");
  const fs::path b = platform::WriteScratchFile(folder.path(), "Table.qzv", "def");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(platform::ReadAllBytes(a), "abc");
  EXPECT_EQ(platform::ReadAllBytes(b), "def");
  EXPECT_EQ(a.parent_path(), folder.path());
  EXPECT_TRUE(platform::WriteScratchFile(folder.file("NoSuchFolder"), "x", "abc").empty());
}

// What a writer stopped mid-way leaves is removed, and nothing else: the
// scratch copies of one file, then those of every kind of file the programs
// write; never the file itself, a name that only looks alike, or a folder.
TEST(FilesSafety, ScratchLeftoversAreRemovedAndNothingElse) {
  TempProgramFolder folder;
  ASSERT_FALSE(platform::WriteScratchFile(folder.path(), "M2005-03.EPC", "half").empty());
  for (const char* name : {"M2005-03.EPC", ".M2005-03.EPC.Ab12Cd", ".M2005-03.EPC.Ab12", ".M2005-03.EPC.Ab12Cd.x",
                           ".M2005-03.EPCX.Ab12Cd", ".Items.qzv.Qw34Er", ".notes.txt.Ab12Cd"})
    folder.write(name, "half");
  fs::create_directory(folder.file(".M2005-03.EPC.Fo1der"));
  fs::create_directory(folder.file(".Names.qzv.Fo1der"));
  const auto names = [&] {
    std::set<std::string> in;
    for (const auto& e : fs::directory_iterator(folder.path())) in.insert(e.path().filename().string());
    return in;
  };
  EXPECT_EQ(platform::RemoveScratchCopiesOf(folder.file("M2005-03.EPC")), 2);
  EXPECT_EQ(names(), (std::set<std::string>{"M2005-03.EPC", ".M2005-03.EPC.Ab12", ".M2005-03.EPC.Ab12Cd.x",
                                            ".M2005-03.EPCX.Ab12Cd", ".Items.qzv.Qw34Er", ".notes.txt.Ab12Cd",
                                            ".M2005-03.EPC.Fo1der", ".Names.qzv.Fo1der"}));
  EXPECT_EQ(platform::RemoveScratchFiles(folder.path()), 1);
  EXPECT_EQ(names(), (std::set<std::string>{"M2005-03.EPC", ".M2005-03.EPC.Ab12", ".M2005-03.EPC.Ab12Cd.x",
                                            ".M2005-03.EPCX.Ab12Cd", ".notes.txt.Ab12Cd", ".M2005-03.EPC.Fo1der", ".Names.qzv.Fo1der"}));
}
