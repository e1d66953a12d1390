#include "ExportFixture.h"

#include <QApplication>
#include <fstream>
#include <sstream>

#include "calendar/export/ExportWindows.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Modal.h"

namespace exporttest {

namespace {
// sendEvent delivers synchronously, so the handler has finished by the time this returns and the
// caller can check the widget at once.
void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint at) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
}  // namespace

void MoveOver(QWidget* w, QPoint at) { send(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at); }
void Press(QWidget* w, QPoint at) { send(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at); }
// The held-buttons argument is empty because Qt reports the state after the event, when the left
// button is already up.
void Release(QWidget* w, QPoint at) { send(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at); }
void ClickOn(QWidget* w, QPoint at) {
  MoveOver(w, at);
  Press(w, at);
  Release(w, at);
}

// A file that can't be opened gives an empty string, not an error.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

QImage ReferenceFace(jyx::AppState& app,
                     void (*face)(jyx::AppState&, platform::Canvas&, const std::string&, bool),
                     const std::string& caption) {
  platform::Canvas c(130, 22);
  face(app, c, caption, false);
  return c.Image();
}

void CheckButtonFaces(jyx::AppState& app, platform::Form& window, std::span<const jyx::ExportButtonEntry> entries,
                      const std::array<platform::PictureBox*, 13>& Button) {
  for (const jyx::ExportButtonEntry& b : entries) {
    SCOPED_TRACE(b.Name);
    // Number indexes the 13-slot array directly, so it must lie in 0 to 12.
    platform::PictureBox& box = *Button[b.Number];
    EXPECT_EQ(box.Image(), ReferenceFace(app, &jyx::ButtonUp, b.NormalCaption));
    MoveOver(&box);
    EXPECT_EQ(box.Image(), ReferenceFace(app, &jyx::MouseOver, b.LitCaption));
    EXPECT_EQ(app.exporting.HoverButton, b.Number);
    Press(&box);
    EXPECT_EQ(box.Image(), ReferenceFace(app, &jyx::ButtonDown, b.LitCaption));
    if (b.Number >= 10) continue;  // Cancel, Close and Exit leave the window
    Release(&box);
    if (b.Number <= 6)
      EXPECT_EQ(box.Image(), ReferenceFace(app, &jyx::MouseOver, b.LitCaption));
    else
      EXPECT_EQ(box.Image(), ReferenceFace(app, &jyx::ButtonUp, b.NormalCaption));
    if (b.Number == 8) window.Show();  // back from the print dialog
  }
}

JpegFrame ParseJpegFrame(const std::string& b) {
  JpegFrame f;
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    if (std::uint8_t(b[i]) != 0xFF) continue;
    const std::uint8_t m = std::uint8_t(b[i + 1]);
    if (m == 0xC0 && i + 10 < b.size()) {
      const int n = std::uint8_t(b[i + 9]);
      // Each component takes three bytes (id, sampling, table), so sampling bytes sit at i + 11, i
      // + 14 and i + 17; 2x2 sampling reads as 0x22. The bound drops a component whose triple is
      // cut off.
      for (int c = 0; c < n && i + 12 + 3 * c < b.size(); ++c) f.sampling.push_back(std::uint8_t(b[i + 11 + 3 * c]));
    }
    if (m == 0xDA) ++f.scans;
  }
  return f;
}

void ExportFixture::SetUp() {
  program = testsupport::makeLoadedProgram();
  jyx::RegisterExportWindows(*program);
  platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
    messages.push_back(r);
    return int(platform::vbOK);
  });
  platform::SetFileDialogAnswerer([this](const platform::FileDialogRequest& r) {
    fileRequests.push_back(r);
    platform::FileDialogResult res;
    res.Ok = !fileAnswer.empty();
    res.FileName = fileAnswer;
    return res;
  });
  platform::SetModalAnswerer([this](platform::Form& form) {
    auto* dlg = dynamic_cast<jyx::fSaveJPG*>(&form);
    // On failure this returns from the lambda alone, before dlg is used or counted.
    ASSERT_NE(dlg, nullptr);
    ++jpegDialogs;
    if (jpegPerson)
      jpegPerson(*dlg);
    else
      ClickOn(&dlg->cmdFinish(1), {10, 10});
  });
}

// The answerers capture this fixture, so they must be cleared before it is destroyed.
void ExportFixture::TearDown() {
  platform::SetMessageBoxAnswerer(nullptr);
  platform::SetFileDialogAnswerer(nullptr);
  platform::SetModalAnswerer(nullptr);
  program->app.exporting.ExportWindow1.reset();
  program->app.exporting.ExportWindow2.reset();
}

std::string ExportFixture::dataPath(const std::string& name) const { return platform::DataPath(name).string(); }

// The source lambda holds view by reference, so view must outlive every use of it. The returned
// window belongs to the exporting state and dies when ExportWindow1 is reset.
jyx::frmFile& ExportFixture::openView1(View1StandIn& view, int viewMode) {
  program->app.prefs.ViewMode = viewMode;
  program->app.exporting.View1Source = [&view] { return view.source(); };
  program->windows.openExportView1(*program);
  return static_cast<jyx::frmFile&>(*program->app.exporting.ExportWindow1);
}

jyx::frmFile2& ExportFixture::openView2(View2StandIn& view) {
  program->app.exporting.View2Source = [&view] { return view.source(); };
  program->windows.openExportView2(*program);
  return static_cast<jyx::frmFile2&>(*program->app.exporting.ExportWindow2);
}

}  // namespace exporttest
