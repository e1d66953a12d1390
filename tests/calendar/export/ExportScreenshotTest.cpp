// The export windows and the JPEG settings dialog on a real X server, saved
// as PNGs in build/screenshots, opened from the stand-in views.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "StandInViews.h"
#include "calendar/export/ExportWindows.h"
#include "calendar/export/fSaveJPG.h"
#include "calendar/export/frmFile.h"
#include "calendar/export/frmFile2.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Modal.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"
#include "support/Screenshots.h"

using namespace exporttest;

namespace {
bool haveX = false;

QImage shoot(QWidget& w, const char* name) { return testsupport::ShootWindow(w, JYX_SCREENSHOT_DIR, name); }

struct Screens : testing::Test {
  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    program = testsupport::makeLoadedProgram();
    jyx::RegisterExportWindows(*program);
  }
  // Google Test calls this even after SetUp has skipped, when program is still null. Otherwise the
  // export windows go first, while the program they belong to still exists.
  void TearDown() override {
    if (program) {
      program->app.exporting.ExportWindow1.reset();
      program->app.exporting.ExportWindow2.reset();
    }
  }
  // The mode must be in the preferences before the window opens, since it decides which styles and
  // buttons appear. The source lambda holds v by reference, so v has to outlive each call of it.
  // The returned reference is good only until ExportWindow1 is reset or replaced.
  jyx::frmFile& open1(View1StandIn& v, int mode) {
    program->app.prefs.ViewMode = mode;
    v.form->move(200, 150);  // the window centres on the view: keep it on the screen
    program->app.exporting.View1Source = [&v] { return v.source(); };
    program->windows.openExportView1(*program);
    v.form->hide();
    return static_cast<jyx::frmFile&>(*program->app.exporting.ExportWindow1);
  }
  jyx::frmFile2& open2(View2StandIn& v) {
    v.form->move(100, 250);
    program->app.exporting.View2Source = [&v] { return v.source(); };
    program->windows.openExportView2(*program);
    v.form->hide();
    return static_cast<jyx::frmFile2&>(*program->app.exporting.ExportWindow2);
  }
};

// Allows a difference of 2 per channel, inclusive: for an expected 110, values 108 to 112 pass.
// Alpha is not compared.
bool near(QRgb p, int r, int g, int b) {
  return std::abs(qRed(p) - r) <= 2 && std::abs(qGreen(p) - g) <= 2 && std::abs(qBlue(p) - b) <= 2;
}
}  // namespace

TEST_F(Screens, View1MainAndFullQuad) {
  {
    View1StandIn view;
    QTest::qWaitForWindowExposed(view.form.get());
    jyx::frmFile& w = open1(view, 0);
    // The pointer rests on Save, so that button is the lit one in the picture and the style
    // buttons keep their normal faces.
    QTest::mouseMove(w.Button[7], QPoint(30, 10));
    const QImage shot = shoot(w, "export-view1-main");
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(near(shot.pixel(5, 5), 210, 210, 210));
    EXPECT_TRUE(near(shot.pixel(20, 20), 110, 110, 110));    // the preview's frame
    EXPECT_TRUE(near(shot.pixel(480, 25), 230, 230, 230));   // the menu column
    EXPECT_TRUE(near(shot.pixel(470 + 40 + 1, 20 + 90 + 1), 255, 255, 255));  // a normal face's top rows
  }
  {
    View1StandIn view(1, 0);
    QTest::qWaitForWindowExposed(view.form.get());
    jyx::frmFile& w = open1(view, 2);
    const QImage shot = shoot(w, "export-view1-full-quad");
    ASSERT_FALSE(shot.isNull());
    // Buttons 4 to 6 are hidden in mode 0, so a visible sixth button shows that mode 2 took
    // effect.
    EXPECT_TRUE(w.Button[6]->Visible());
  }
}

// From the real view 1 in its Full size, through its File button.
TEST_F(Screens, View1FullFromTheRealView) {
  jyx::RegisterView1Windows(*program);
  program->app.prefs.ViewMode = 2;
  program->windows.openView1(*program);
  jyx::frmCalendarSmall* v = jyx::OpenView1Window(*program);
  ASSERT_NE(v, nullptr);
  QTest::qWaitForWindowExposed(v);
  // Press and release are called directly as a pair. The window is dereferenced right after, so it
  // must be open by the time the release returns.
  v->lblCmdFile_MouseDown(1, 0, 0, 0);
  v->lblCmdFile_MouseUp(1, 0, 0, 0);
  auto& w = static_cast<jyx::frmFile&>(*program->app.exporting.ExportWindow1);
  QTest::mouseMove(w.Button[5], QPoint(30, 10));
  const QImage shot = shoot(w, "export-view1-real-full");
  ASSERT_FALSE(shot.isNull());
  // Hovering over button 5 previews style 5 without choosing it.
  EXPECT_TRUE(w.PicFileStyle(5).isVisible());
}

// From the real view 2 with two calendar copies, through its File button.
TEST_F(Screens, View2MultiFromTheRealView) {
  jyx::RegisterView2Windows(*program);
  // Year, month and astro setting are fixed before the view opens, so that it does not start from
  // whatever the loaded program holds.
  program->app.date.DisplayedYear = 2007;
  program->app.date.DisplayedMonth = 8;
  program->app.prefs.AstroViewOn = 0;
  jyx::frmCalendar2* v = jyx::OpenView2(*program);
  ASSERT_NE(v, nullptr);
  QTest::qWaitForWindowExposed(v);
  for (int i = 0; i < 2; ++i) QTest::mouseClick(v->PicButtonCopy, Qt::LeftButton, {}, QPoint(5, 5));
  // Stops here on a wrong count, because with no copies the export window would show the Single
  // picture and not PicMulti.
  ASSERT_EQ(program->app.view2.CopyCount, 2);
  v->lblCmdFile_MouseDown(1, 0, 20, 10);
  v->lblCmdFile_MouseUp(1, 0, 20, 10);
  auto& w = static_cast<jyx::frmFile2&>(*program->app.exporting.ExportWindow2);
  const QImage shot = shoot(w, "export-view2-real-multi");
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(w.PicMulti->isVisible());
  // Closing the export window shows view 2 again, so it has to close before the view does.
  w.close();
  jyx::CloseView2(*program);
}

TEST_F(Screens, View2SingleAndMulti) {
  {
    View2StandIn view(0, 150);
    QTest::qWaitForWindowExposed(view.form.get());
    jyx::frmFile2& w = open2(view);
    const QImage shot = shoot(w, "export-view2-single");
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(near(shot.pixel(1, 1), 100, 100, 100));  // Shape1
    // Pixel (8, 8): the Single picture sits at (6, 6) in its base, and the other 2 are the base's
    // own offset. It is the picture's top left corner.
    EXPECT_TRUE(near(shot.pixel(2 + 6, 2 + 6), 0, 0, 200));
  }
  {
    View2StandIn view(3, 150);
    QTest::qWaitForWindowExposed(view.form.get());
    jyx::frmFile2& w = open2(view);
    const QImage shot = shoot(w, "export-view2-multi");
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(w.VScroll1->isVisible());
  }
}

TEST_F(Screens, JpegSettings) {
  View1StandIn view;
  jyx::frmFile& w = open1(view, 0);
  QTest::qWaitForWindowExposed(&w);
  QImage shot;
  // An accepted file name is needed to get any further: a cancelled file dialog opens no JPEG
  // dialog.
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, folder.path().string() + "/shot.jpg", "shot.jpg", 1};
  });
  platform::SetModalAnswerer([&](platform::Form& f) {
    shot = shoot(f, "jpeg-settings");
    // Button 0 is Cancel, so the dialog ends and no JPEG is written.
    static_cast<jyx::fSaveJPG&>(f).cmdFinish(0).click();
  });
  w.CmdSave_Click();
  // Both answerers capture locals of this test by reference and must be removed before those go
  // out of scope.
  platform::SetFileDialogAnswerer(nullptr);
  platform::SetModalAnswerer(nullptr);
  // Also fails when the dialog never came up, since shot is then still null.
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(248, 164));
}

// The sub-sampling list: every entry shows whole, the longest ("1:1  [Max
// Quality]", "4:4  [Max Compress]") too, chosen in the closed field and in
// the opened list.
TEST_F(Screens, JpegSettingsListShowsItsEntriesWhole) {
  View1StandIn view;
  jyx::frmFile& w = open1(view, 0);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  QImage closed, opened;
  // Collects the texts themselves, so that a failure names the entries that are cut.
  std::vector<std::string> cutInField, cutInList;
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, folder.path().string() + "/shot.jpg", "shot.jpg", 1};
  });
  platform::SetModalAnswerer([&](platform::Form& f) {
    auto& dlg = static_cast<jyx::fSaveJPG&>(f);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    platform::ComboBox& combo = *dlg.cboSubSample;
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    // The style gives the text area without frame and arrow, which is narrower than the combo box
    // itself.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
    const QFontMetrics fieldFont(combo.font());
    for (int i = 0; i < combo.ListCount(); ++i) {
      const QString text = QString::fromStdString(combo.List(i));
      if (fieldFont.horizontalAdvance(text) > field.width()) cutInField.push_back(text.toStdString());
    }
    // The last of the 16 entries, "4:4  [Max Compress]", is one of the longest.
    combo.SetListIndex(15);
    QTest::qWait(50);
    closed = testsupport::ShootWindow(dlg, JYX_SCREENSHOT_DIR, "jpeg-settings-max-compress");
    combo.OpenList();
    QAbstractItemView* list = combo.view();
    // The opened list is a popup in a window of its own, so that window is awaited and shot, not
    // the dialog.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::qWait(100);
    opened = testsupport::ShootWindow(*list->window(), JYX_SCREENSHOT_DIR, "jpeg-settings-list");
    // An entry of the list shows whole when its row needs no eliding.
    const QFontMetrics fm(list->font());
    // Qt's item drawing keeps this margin on both sides of the text: with a margin of 3, a row 120
    // wide leaves 114 for it.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < combo.ListCount(); ++i) {
      const QString text = QString::fromStdString(combo.List(i));
      const QRect row = list->visualRect(list->model()->index(i, 0));
      // Two ways to be cut: the row is too narrow, or the row is wide enough but runs past the
      // viewport. With a margin of 3, a text 100 wide starting at 0 needs 106, so a viewport of
      // 100 cuts it even in a row of 106.
      if (fm.elidedText(text, Qt::ElideRight, row.width() - 2 * margin) != text ||
          row.left() + fm.horizontalAdvance(text) + 2 * margin > list->viewport()->width())
        cutInList.push_back(text.toStdString());
    }
    combo.hidePopup();
    dlg.cmdFinish(0).click();
  });
  w.CmdSave_Click();
  platform::SetFileDialogAnswerer(nullptr);
  platform::SetModalAnswerer(nullptr);
  ASSERT_FALSE(closed.isNull());
  ASSERT_FALSE(opened.isNull());
  EXPECT_EQ(cutInField, std::vector<std::string>{});
  EXPECT_EQ(cutInList, std::vector<std::string>{});
}

int main(int argc, char** argv) {
  platform::SetApplicationTitle("Solvane Calendar");
  return testsupport::RunScreenshotTests(argc, argv, haveX);
}
