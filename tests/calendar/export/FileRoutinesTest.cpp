// The file routines of the export windows: the file-name dialog's request,
// its refusal of an over-long name, and the existence check and removal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "calendar/export/mCommon.h"
#include "platform/ui/Dialogs.h"
#include "support/TempProgramFolder.h"

namespace fs = std::filesystem;

TEST(FileRoutines, FileDialogRequestAndTheOverlongName) {
  std::vector<platform::FileDialogRequest> asked;
  std::vector<platform::MessageBoxRequest> told;
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& r) {
    asked.push_back(r);
    return platform::FileDialogResult{true, "/x/y.jpg", "y.jpg", 1};
  });
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    told.push_back(r);
    return int(platform::vbOK);
  });
  EXPECT_EQ(jyx::ShowFileDialog(nullptr, true, "Save As ...", "A|*.a", "", "*.jpg", ""), "/x/y.jpg");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].Save);
  EXPECT_TRUE(asked[0].OverwritePrompt);
  EXPECT_EQ(asked[0].DefaultExt, "jpg");
  EXPECT_EQ(jyx::ShowFileDialog(nullptr, false, "Open", "A|*.a", std::string(260, 'n'), "", "/tmp"), "/x/y.jpg");
  EXPECT_EQ(asked[1].FileName, std::string(260, 'n'));
  EXPECT_EQ(asked[1].InitDir, "/tmp");
  EXPECT_TRUE(told.empty());

  EXPECT_EQ(jyx::ShowFileDialog(nullptr, true, "Save As ...", "A|*.a", std::string(261, 'n'), "", ""), "");
  EXPECT_EQ(asked.size(), 2u);  // no dialog
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Prompt, "Filename Length Overflow");
  EXPECT_EQ(told[0].Title, "Solvane Calendar - FileDialog Function");
  EXPECT_EQ(told[0].Buttons, platform::vbOKOnly + platform::vbExclamation);

  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) { return platform::FileDialogResult{}; });
  EXPECT_EQ(jyx::ShowFileDialog(nullptr, true, "Save As ...", "A|*.a", "", "", ""), "");
  platform::SetFileDialogAnswerer(nullptr);
  platform::SetMessageBoxAnswerer(nullptr);
}

TEST(FileRoutines, ExistsAndKillReadOnlyFiles) {
  testsupport::TempProgramFolder folder;
  const std::string file = (folder.path() / "ro.jpg").string();
  EXPECT_FALSE(jyx::FileExists(""));
  EXPECT_FALSE(jyx::FileExists(file));
  EXPECT_FALSE(jyx::FileExists(folder.path().string()));  // a folder is no file
  { std::ofstream(file) << "x"; }
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_TRUE(jyx::FileExists(file));
  jyx::KillFileIfExists(file);
  EXPECT_FALSE(fs::exists(file));
  jyx::KillFileIfExists(file);  // nothing there: nothing happens
  EXPECT_FALSE(fs::exists(file));
}
