// The file routines of the export windows: the file-name dialog's request
// and its refusal of an over-long name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/export/mCommon.h"
#include "platform/ui/Dialogs.h"

TEST(FileRoutines, FileDialogRequestAndTheOverlongName) {
  std::vector<platform::FileDialogRequest> asked;
  std::vector<platform::MessageBoxRequest> told;
  // The answerers copy each request into the local vectors, so the checks below can read what was
  // asked after the call has returned.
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
  // The default extension is handed on without the pattern's star and dot: "*.jpg" becomes "jpg".
  EXPECT_EQ(asked[0].DefaultExt, "jpg");
  // A name of 260 characters is the longest that still reaches the dialog.
  EXPECT_EQ(jyx::ShowFileDialog(nullptr, false, "Open", "A|*.a", std::string(260, 'n'), "", "/tmp"), "/x/y.jpg");
  EXPECT_EQ(asked[1].FileName, std::string(260, 'n'));
  EXPECT_EQ(asked[1].InitDir, "/tmp");
  EXPECT_TRUE(told.empty());

  // One character more is refused before any dialog request is made, and the caller gets an empty
  // string, just as for the empty dialog result below.
  EXPECT_EQ(jyx::ShowFileDialog(nullptr, true, "Save As ...", "A|*.a", std::string(261, 'n'), "", ""), "");
  EXPECT_EQ(asked.size(), 2u);  // no dialog
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Prompt, "Filename Length Overflow");
  EXPECT_EQ(told[0].Title, "Solvane Calendar - FileDialog Function");
  EXPECT_EQ(told[0].Buttons, platform::vbOKOnly + platform::vbExclamation);

  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) { return platform::FileDialogResult{}; });
  EXPECT_EQ(jyx::ShowFileDialog(nullptr, true, "Save As ...", "A|*.a", "", "", ""), "");
  // The message box answerer still refers to the local vector told, so the hooks are cleared
  // before it goes out of scope.
  platform::SetFileDialogAnswerer(nullptr);
  platform::SetMessageBoxAnswerer(nullptr);
}
