// The export window tests' fixture: a program folder with the built packs
// and the first-run files, a loaded Program with the export windows
// registered, answerers for message boxes, the file dialog and the JPEG
// dialog, and mouse events sent to the windows' controls.
#pragma once
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "StandInViews.h"
#include "calendar/export/fSaveJPG.h"
#include "calendar/export/frmFile.h"
#include "calendar/export/frmFile2.h"
#include "calendar/startup/Program.h"
#include "platform/ui/Dialogs.h"
#include "support/WindowTest.h"

namespace exporttest {

// Mouse events as a person makes them.
void MoveOver(QWidget* w, QPoint at = {20, 10});
void Press(QWidget* w, QPoint at = {20, 10});
void Release(QWidget* w, QPoint at = {20, 10});
void ClickOn(QWidget* w, QPoint at = {20, 10});

std::string ReadBytes(const std::string& path);

// A skinned button's face as the painters draw it on a bare 130 x 22 canvas.
QImage ReferenceFace(jyx::AppState& app,
                     void (*face)(jyx::AppState&, platform::Canvas&, const std::string&, bool),
                     const std::string& caption);

// The sampling byte (H << 4 | V) of each component in a JPEG's frame header
// and the number of scans.
struct JpegFrame {
  std::vector<int> sampling;
  int scans = 0;
};
JpegFrame ParseJpegFrame(const std::string& bytes);

// Each button through the pointer: the normal face with the normal caption
// after the load, lit and pressed with the lit caption, and after the
// release of a button whose action leaves the window open either lit (a
// style button) or normal again (Save, Print, Help). Cancel, Close and Exit
// are pressed, not released.
void CheckButtonFaces(jyx::AppState& app, platform::Form& window, std::span<const jyx::ExportButtonEntry> entries,
                      const std::array<platform::PictureBox*, 13>& Button);

struct ExportFixture : testing::Test {
  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
  std::vector<platform::MessageBoxRequest> messages;
  std::vector<platform::FileDialogRequest> fileRequests;
  std::string fileAnswer;  // empty: the user cancels
  int jpegDialogs = 0;
  // What the JPEG dialog's person does; by default OK.
  std::function<void(jyx::fSaveJPG&)> jpegPerson;

  void SetUp() override;
  void TearDown() override;
  std::string dataPath(const std::string& name) const;

  jyx::frmFile& openView1(View1StandIn& view, int viewMode);
  jyx::frmFile2& openView2(View2StandIn& view);
};

}  // namespace exporttest
