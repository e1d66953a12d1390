// View 1's export window opened from the real view 1 by its File button, in
// each size and with the quad view: the styles are composed from what view 1
// shows, view 1 hides while the window is open and comes back unchanged.
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/ui/ScreenCopy.h"

using namespace exporttest;

namespace {

struct FromView1 : ExportFixture {
  void SetUp() override {
    ExportFixture::SetUp();
    jyx::RegisterView1Windows(*program);
  }
  jyx::frmCalendarSmall& openView(int viewMode) {
    program->app.prefs.ViewMode = viewMode;
    program->windows.openView1(*program);
    jyx::frmCalendarSmall* v = jyx::OpenView1Window(*program);
    EXPECT_NE(v, nullptr);
    return *v;
  }
  // View 1's File button (menu panel 2, button 2).
  jyx::frmFile& pressFile(jyx::frmCalendarSmall& v) {
    v.lblCmdFile_MouseDown(1, 0, 0, 0);
    v.lblCmdFile_MouseUp(1, 0, 0, 0);
    return static_cast<jyx::frmFile&>(*program->app.exporting.ExportWindow1);
  }
};

// The rows of `part` equal the area of `picture` at (x, y).
bool sameArea(const QImage& picture, int x, int y, const QImage& part) {
  for (int r = 0; r < part.height(); ++r)
    for (int c = 0; c < part.width(); ++c)
      if ((picture.pixel(x + c, y + r) & 0xFFFFFF) != (part.pixel(c, r) & 0xFFFFFF)) return false;
  return true;
}

}  // namespace

TEST_F(FromView1, StylesComeFromWhatViewOneShowsInEachSize) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    jyx::frmCalendarSmall& v = openView(mode);
    ASSERT_TRUE(v.isVisible());
    const int CW = v.PicCal1->Width(), CH = v.PicCal1->Height();
    const int HH = v.PicHeading->Height(), NH = v.PicName->Height();
    const QImage heading = v.PicHeading->Image().copy();
    const QImage name = platform::GrabDisplayedArea(v.PicName, 0, 0, CW - 2, NH - 1);
    const QImage grid = platform::GrabDisplayedArea(v.PicCal1, 1, 1, CW - 2, CH - 2);
    const QImage header = platform::GrabDisplayedArea(v.Picture2, 0, 0, v.PicCalCenter->Width(), 40);

    jyx::frmFile& w = pressFile(v);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(w.isVisible());
    const QImage p1 = w.PicFileStyle(1).Picture();
    ASSERT_EQ(p1.width(), CW);
    ASSERT_EQ(p1.height(), HH + NH + CH);
    EXPECT_EQ(p1.pixel(0, 0) & 0xFFFFFF, 0u);  // the heading's frame
    EXPECT_EQ(p1.pixel(5, 5), heading.pixel(5, 5));
    EXPECT_TRUE(sameArea(p1, 0, HH - 1, name));
    EXPECT_TRUE(sameArea(p1, 0, HH + NH - 2, grid));
    EXPECT_TRUE(sameArea(w.PicFileStyle(3).Picture(), 0, 0, header));
    // View 1's own heading keeps no frame.
    EXPECT_EQ(v.PicHeading->Image(), heading);
    for (int n = 4; n <= 6; ++n) EXPECT_EQ(w.Button[n]->Visible(), mode != 0) << n;
    if (mode != 0) {
      const int LT = v.PicLTBak->Height();
      EXPECT_EQ(w.PicFileStyle(4).Height(), p1.height() + LT + 2);
      EXPECT_EQ(w.PicFileStyle(6).Height(), w.PicFileStyle(3).Height() + v.PicLTBase->Height());
    }
    ClickOn(w.Button[10]);  // Cancel: view 1 again
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(w.IsLoaded());
  }
}

TEST_F(FromView1, QuadViewStartsAtStyleThreeFromTheRealView) {
  jyx::frmCalendarSmall& v = openView(1);
  v.lblCmdQuad_MouseUp(1, 0, 0, 0);  // the quad view
  ASSERT_EQ(program->app.view1.QuadViewOn, 1);
  jyx::frmFile& w = pressFile(v);
  EXPECT_EQ(program->app.exporting.ExportStyle, 3);
  EXPECT_EQ(w.Plans()[1].Width, 0);
  EXPECT_GT(w.Plans()[6].Height, w.Plans()[3].Height);
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.Button[n]->Enabled(), n == 3 || n == 6) << n;
  EXPECT_EQ(w.Source().QuadSavedYear, program->app.view1.QuadSavedYear);
}
