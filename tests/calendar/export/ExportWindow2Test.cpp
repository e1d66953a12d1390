// View 2's export window from a stand-in view 2: Single and Multi, the
// scroll bar, Save (the same picture at every Save), Cancel, Close, the
// close box and Exit.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExportFixture.h"
#include "calendar/startup/Store.h"
#include "platform/ui/Picture.h"
#include "support/LibjpegReference.h"

using namespace exporttest;
using platform::RGB;
namespace fs = std::filesystem;

namespace {
using View2Export = ExportFixture;
}

// No copies: the Single picture at (6, 6), 758 x (Picture1 height - 236),
// taken from view 2's point (20, 29); no scroll bar; Save writes "Single".
TEST_F(View2Export, SinglePictureFromTheCalendarArea) {
  View2StandIn view(0, 150);
  jyx::frmFile2& w = openView2(view);
  EXPECT_EQ(w.width(), 800);  // 12000 x 8600 twips
  EXPECT_EQ(w.height(), 573);
  EXPECT_EQ(w.PicFrmFileBase->Height(), 573);
  const platform::PictureBox& p = w.PicFileStyle(1);
  EXPECT_TRUE(p.Visible());
  EXPECT_FALSE(w.PicMulti->Visible());
  EXPECT_FALSE(w.VScroll1->Visible());
  EXPECT_EQ(p.Left(), 6);
  EXPECT_EQ(p.Top(), 6);
  ASSERT_EQ(p.Width(), 758);
  ASSERT_EQ(p.Height(), 150);
  EXPECT_EQ(p.Point(0, 0), RGB(0, 0, 200));       // view 2's pixel (20, 29)
  EXPECT_EQ(p.Point(757, 149), RGB(0, 0, 200));
  EXPECT_EQ(p.Point(100, 20), RGB(200, 0, 0));    // (120, 49)
  EXPECT_EQ(p.Point(5, 5), RGB(230, 230, 230));
  EXPECT_EQ(program->app.exporting.OutputPictureName, "Single");
  EXPECT_EQ(program->app.exporting.View2ShownStyle, 1);
  EXPECT_EQ(program->app.exporting.output.OutputPicture, w.Pic1);
  EXPECT_EQ(w.Pic1->ScaleHeight(), 150);

  fileAnswer = folder.path().string() + "/single.jpg";
  ClickOn(w.Button[7]);
  const std::string reference = folder.path().string() + "/reference.bmp";
  ASSERT_TRUE(platform::SavePicture(p.Picture(), reference));
  const std::string bmp = ReadBytes(dataPath("Single"));
  EXPECT_EQ(bmp, ReadBytes(reference));
  const std::string jpeg = ReadBytes(fileAnswer);
  ASSERT_TRUE(testsupport::DecodeJpeg(jpeg).ok);
  // Saving again writes the same picture, not a smaller one.
  ClickOn(w.Button[7]);
  EXPECT_EQ(ReadBytes(dataPath("Single")), bmp);
  EXPECT_EQ(ReadBytes(fileAnswer), jpeg);
}

// Two copies: the preview shows both 4 pixels apart, the bar runs to h - 6,
// Save writes "Multi" holding exactly the two copies (758 x 2h + 4). One
// copy: the bar shows but does not move; the picture is one copy high.
TEST_F(View2Export, MultiPictureAndItsScrollBar) {
  {
    View2StandIn view(2, 150);
    jyx::frmFile2& w = openView2(view);
    EXPECT_FALSE(w.PicFileStyle(1).Visible());
    EXPECT_TRUE(w.PicMulti->Visible());
    EXPECT_EQ(program->app.exporting.OutputPictureName, "Multi");
    EXPECT_EQ(w.PicMulti->Top(), 5);
    EXPECT_EQ(w.PicMulti->Height(), 5 + 304);
    EXPECT_EQ(w.PicMulti->Point(10, 5), CopyColor(1));
    EXPECT_EQ(w.PicMulti->Point(10, 5 + 152), RGB(255, 255, 255));  // the gap
    EXPECT_EQ(w.PicMulti->Point(10, 5 + 154), CopyColor(2));
    EXPECT_TRUE(w.VScroll1->Visible());
    EXPECT_TRUE(w.VScroll1->Enabled());
    EXPECT_EQ(w.VScroll1->Max(), 150 - 6);
    EXPECT_EQ(w.VScroll1->SmallChange(), 5);
    EXPECT_EQ(w.VScroll1->LargeChange(), 30);
    w.VScroll1->SetValue(30);
    EXPECT_EQ(w.PicMulti->Top(), -30);

    fileAnswer.clear();
    ClickOn(w.Button[7]);
    const QImage multi = platform::LoadPicture(dataPath("Multi"));
    ASSERT_EQ(multi.width(), 758);
    ASSERT_EQ(multi.height(), 2 * 150 + 4);
    EXPECT_EQ(QColor(multi.pixel(10, 0)), QColor(platform::ToQColor(CopyColor(1))));
    EXPECT_EQ(QColor(multi.pixel(10, 303)), QColor(platform::ToQColor(CopyColor(2))));

    // Moving over the menu background shows no Single picture.
    MoveOver(w.PicMenuBase, {5, 100});
    EXPECT_FALSE(w.PicFileStyle(1).Visible());
  }
  {
    View2StandIn view(1, 150);
    jyx::frmFile2& w = openView2(view);
    EXPECT_TRUE(w.VScroll1->Visible());
    EXPECT_FALSE(w.VScroll1->Enabled());
    EXPECT_GE(w.VScroll1->Max(), w.VScroll1->Min());
    EXPECT_EQ(w.Pic1->ScaleHeight(), 150);
  }
}

// Cancel and Close record the way back to view 2 with ActiveWindow 2; the
// close box the same without ActiveWindow; view 2 shows again each time.
TEST_F(View2Export, CancelCloseAndTheCloseBoxGoBackToViewTwo) {
  View2StandIn view(0, 150);
  for (int way : {10, 11, 0}) {
    SCOPED_TRACE(way);
    jyx::AppState& app = program->app;
    app.view.WindowOpenFlags[2] = 0;
    app.view.ReturnView = 0;
    app.view.ActiveWindow = 1;
    app.prefs.StartView = 1;
    app.prefs.View2Active = 0;
    view.shown = 0;
    jyx::frmFile2& w = openView2(view);
    MoveOver(w.Button[way ? way : 7]);
    EXPECT_EQ(w.Button[way ? way : 7]->Point(120, 10), RGB(210, 205, 255));
    if (way)
      ClickOn(w.Button[way]);
    else
      w.close();
    EXPECT_EQ(view.shown, 1);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(app.view.WindowOpenFlags[2], 1);
    EXPECT_EQ(app.view.ReturnView, 2);
    EXPECT_EQ(app.prefs.StartView, 2);
    EXPECT_EQ(app.prefs.View2Active, 1);
    EXPECT_EQ(app.view.ActiveWindow, way ? 2 : 1);
  }
}

TEST_F(View2Export, PrintHidesTheWindowAndExitStartsViewTwoNextTime) {
  View2StandIn view(2, 150);
  jyx::frmFile2& w = openView2(view);
  ClickOn(w.Button[8]);
  EXPECT_EQ(program->windows.standInCalls.back(), "openPrintView2");
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(program->app.exporting.output.OutputPicture, w.Pic1);
  w.Show();
  program->app.prefs.StartView = 1;
  EXPECT_EXIT(ClickOn(w.Button[12]), testing::ExitedWithCode(0), "");
  jyx::AppState saved;
  jyx::LoadPreferences(saved);
  EXPECT_EQ(saved.prefs.StartView, 2);
  EXPECT_EQ(saved.prefs.View2Active, 1);
}

// Save, Print and Help leave the window open: lit, pressed, then normal with
// the normal caption ("Save File" back to "Save").
TEST_F(View2Export, ButtonsThatLeaveTheWindowOpenReturnToNormal) {
  View2StandIn view(0, 150);
  jyx::frmFile2& w = openView2(view);
  CheckButtonFaces(program->app, w, jyx::View2ExportButtons(), w.Button);
}

// Before a view publishes its boxes the windows still open, with empty
// pictures, save an empty picture without a JPEG and close again.
TEST_F(View2Export, WindowsOpenWithoutAPublishedView) {
  program->app.prefs.ViewMode = 2;
  program->windows.openExportView1(*program);
  auto& w1 = static_cast<jyx::frmFile&>(*program->app.exporting.ExportWindow1);
  EXPECT_TRUE(w1.isVisible());
  EXPECT_EQ(w1.PicFileStyle(1).Width(), 0);
  fileAnswer = folder.path().string() + "/nothing.jpg";
  ClickOn(w1.Button[7]);
  EXPECT_FALSE(fs::exists(fileAnswer));
  ClickOn(w1.Button[10]);
  EXPECT_FALSE(w1.IsLoaded());

  program->windows.openExportView2(*program);
  auto& w2 = static_cast<jyx::frmFile2&>(*program->app.exporting.ExportWindow2);
  EXPECT_TRUE(w2.isVisible());
  EXPECT_FALSE(w2.VScroll1->Visible());
  ClickOn(w2.Button[11]);
  EXPECT_FALSE(w2.IsLoaded());
}
