#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/process/Process.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using namespace platform;

TEST(Process, MissingProgramIsReportedNotFound) {
  testsupport::TempProgramFolder folder;
  EXPECT_EQ(RunProgramAndWait("NoSuchPack"), RunResult::NotFound);
  EXPECT_FALSE(StartProgram("NoSuchPack"));
}

TEST(Process, RunsInTheProgramFolderAndTimesOut) {
  testsupport::TempProgramFolder folder;
  folder.write("writer", "#!/bin/sh\necho done > ran.txt\n");
  std::filesystem::permissions(folder.file("writer"), std::filesystem::perms::owner_all);
  EXPECT_EQ(RunProgramAndWait("writer"), RunResult::Finished);
  EXPECT_EQ(folder.read("ran.txt"), "done\n");

  folder.write("hang", "#!/bin/sh\nexec sleep 30\n");
  std::filesystem::permissions(folder.file("hang"), std::filesystem::perms::owner_all);
  EXPECT_EQ(RunProgramAndWait("hang", 300), RunResult::TimedOut);
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
