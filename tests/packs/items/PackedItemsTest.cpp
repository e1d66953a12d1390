// JyxRes writes the item lists it carries: "Items.qzv" as stored and
// "CRC-SolItems.qzv" deciphered, both the bytes of resources/JyxRes/Items.qzv.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/process/Process.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

TEST(PackedItems, BothCopiesGiveTheShippedLists) {
  const std::string shipped =
      platform::ReadAllBytes(std::filesystem::path(JYX_SOURCE_DIR) / "resources" / "JyxRes" / "Items.qzv");
  ASSERT_FALSE(shipped.empty());

  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxRes");
  folder.write("CheckMain.qzv", "1\r\n");
  folder.write("Items.qzv", std::string(40000, 'x'));  // an older, longer copy is replaced whole
  folder.write("ResSel.qzv", "Items.qzv\r\nCRC-SolItems.qzv\r\n");
  ASSERT_EQ(platform::RunProgramAndWait("JyxRes"), platform::RunResult::Finished);

  EXPECT_EQ(folder.read("Items.qzv"), shipped);
  EXPECT_EQ(folder.read("SolItems.qzv"), shipped);
  EXPECT_FALSE(platform::FileExists(folder.file("CRC-SolItems.qzv")));
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
