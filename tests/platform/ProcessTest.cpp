#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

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

TEST(Process, WebAddressAnswererSeesTheAddressAndNoBrowserStarts) {
  std::vector<std::string> asked;
  SetWebAddressAnswerer([&](std::string_view address) {
    asked.emplace_back(address);
    return false;
  });
  EXPECT_FALSE(OpenWebAddress("https://example.org/a b"));
  SetWebAddressAnswerer(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "https://example.org/a b");
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
