// View 2's export window opened from the real view 2 by its File button:
// the Single picture is what view 2 shows of its calendar area; with two
// calendar copies the Multi picture is the strip of both.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "ExportFixture.h"
#include "calendar/export/ExportWindows.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/ui/ScreenCopy.h"
#include "View2Fixture.h"

using namespace exporttest;
using MB = jyx::frmCalendar2::MenuButton;

namespace {

class FromView2 : public view2test::View2Fixture {
 protected:
  void SetUp() override {
    View2Fixture::SetUp();
    jyx::RegisterExportWindows(*program);
  }
  void TearDown() override {
    program->app.exporting.ExportWindow2.reset();
    View2Fixture::TearDown();
  }
  jyx::frmFile2& pressFile(jyx::frmCalendar2& v) {
    v.lblCmdFile_MouseDown(1, 0, 20, 10);
    v.lblCmdFile_MouseUp(1, 0, 20, 10);
    return static_cast<jyx::frmFile2&>(*program->app.exporting.ExportWindow2);
  }
};

bool samePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

}  // namespace

TEST_F(FromView2, SingleAndMultiFromTheRealView) {
  jyx::frmCalendar2& v = open();
  ASSERT_TRUE(v.isVisible());
  const int h = v.Picture1->Height() - 236;
  const QImage area = platform::GrabDisplayedArea(v.Picture1, 20, 29, 758, h);

  jyx::frmFile2& single = pressFile(v);
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(app().exporting.OutputPictureName, "Single");
  EXPECT_TRUE(samePixels(single.PicFileStyle(1).Picture(), area));
  EXPECT_TRUE(samePixels(single.Pic1->Image(), area));
  ClickOn(single.Button[10]);
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(app().view.WindowOpenFlags[2], 1);

  // Two calendar copies (the copy button, twice).
  for (int i = 0; i < 2; ++i) ClickOn(v.PicButtonCopy, {5, 5});
  ASSERT_EQ(app().view2.CopyCount, 2);
  jyx::frmFile2& multi = pressFile(v);
  EXPECT_EQ(app().exporting.OutputPictureName, "Multi");
  ASSERT_EQ(multi.Pic1->ScaleWidth(), 758);
  ASSERT_EQ(multi.Pic1->ScaleHeight(), 2 * h + 4);
  EXPECT_TRUE(samePixels(multi.Pic1->Image(), v.PicMultiCal->Image().copy(0, 0, 758, 2 * h + 4)));
  EXPECT_TRUE(multi.VScroll1->isEnabled());
  EXPECT_EQ(multi.VScroll1->Max(), h - 6);
  multi.close();
  EXPECT_TRUE(v.isVisible());
}
