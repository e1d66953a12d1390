// The About box driven through mouse events, as a person uses it, and its
// own copy of the vertical gradient.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <string>
#include <vector>

#include "helpviewer/FrmAbout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Fonts.h"

using namespace jyx;
using platform::RGB;

namespace {
QPoint InWindow(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
void MoveTo(QWidget* w, QPoint p) { QTest::mouseMove(w->window()->windowHandle(), InWindow(w, p)); }
void Press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mousePress(w->window()->windowHandle(), b, {}, InWindow(w, p));
}
void Release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QTest::mouseRelease(w->window()->windowHandle(), b, {}, InWindow(w, p));
}

struct About {
  FrmAbout box;
  std::vector<std::string> opened;
  About() {
    box.openWebAddress = [this](const std::string& a) {
      opened.push_back(a);
      return true;
    };
    box.Show();
    QApplication::processEvents();
  }
  platform::Color button(int x, int y) const { return box.CmdOK->Point(x, y); }
};

constexpr platform::Color Frame = RGB(50, 50, 50);
}  // namespace

TEST(AboutBox, LoadsWithItsTextsLinkAndNormalCloseFace) {
  About a;
  EXPECT_TRUE(a.box.isVisible());
  EXPECT_EQ(a.box.Caption(), "Solvane Software Solvane Calendar ");
  EXPECT_EQ(a.box.size(), QSize(396, 252));
  EXPECT_EQ(a.box.lblMakerLink->geometry(), QRect(145, 170, 150, 20));
  EXPECT_EQ(a.box.CmdOK->geometry(), QRect(310, 210, 50, 22));
  EXPECT_EQ(a.box.lblCmdOK->Caption(), "Close");
  EXPECT_EQ(a.box.PicLogoIntro->geometry(), QRect(67, 22, 330, 46));
  // The name is drawn in lilac, the version in dark grey: some pixels of
  // those colours lie in their text rows.
  auto rowHas = [&](int y0, int y1, platform::Color c) {
    for (int y = y0; y < y1; ++y)
      for (int x = 146; x < 396; ++x)
        if (a.box.Point(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(rowHas(80, 115, RGB(160, 100, 190)));
  EXPECT_TRUE(rowHas(125, 140, RGB(50, 50, 50)));
  // Normal face: frame, white at the top, grey towards the bottom.
  EXPECT_EQ(a.button(0, 0), Frame);
  EXPECT_EQ(a.button(49, 21), Frame);
  EXPECT_EQ(a.button(10, 1), RGB(255, 255, 255));
  EXPECT_EQ(a.button(10, 2), RGB(255, 255, 255));
  EXPECT_EQ(a.button(10, 13), RGB(223, 223, 223));  // band 11 of 22: 255 - 64 / 22 * 11
  EXPECT_EQ(a.button(10, 20), RGB(203, 203, 203));  // band 18: 202.6
  EXPECT_FALSE(a.box.closeLit());
}

TEST(AboutBox, LinkLightsAndReturnsToBlackOnTheBackground) {
  About a;
  MoveTo(a.box.lblMakerLink, {20, 10});
  EXPECT_TRUE(a.box.linkLit());
  EXPECT_EQ(a.box.lblMakerLink->ForeColor(), RGB(100, 50, 200));
  EXPECT_TRUE(a.box.lblMakerLink->Font().Bold);

  MoveTo(&a.box, {20, 230});
  EXPECT_FALSE(a.box.linkLit());
  EXPECT_EQ(a.box.lblMakerLink->ForeColor(), RGB(0, 0, 0));
  EXPECT_FALSE(a.box.lblMakerLink->Font().Bold);
  EXPECT_TRUE(a.box.lblMakerLink->Font().Underline);
}

TEST(AboutBox, LinkCaptionFitsItsLabelEvenWhenLit) {
  for (bool bold : {false, true}) {
    QFontMetrics m(platform::MakeFont({"Verdana", 8, bold, false, true}));
    EXPECT_LT(m.horizontalAdvance(QString::fromLatin1(MakerLinkCaption)), 150) << bold;
  }
}

TEST(AboutBox, ReleaseOnTheLinkOpensTheMakersPage) {
  About a;
  Press(a.box.lblMakerLink, {20, 10});
  Release(a.box.lblMakerLink, {20, 10});
  ASSERT_EQ(a.opened.size(), 1u);
  EXPECT_EQ(a.opened[0], MakerWebAddress);
  EXPECT_TRUE(a.box.isVisible());
  // A page that cannot be opened changes nothing.
  a.box.openWebAddress = [](const std::string&) { return false; };
  Release(a.box.lblMakerLink, {20, 10});
  EXPECT_TRUE(a.box.isVisible());
}

TEST(AboutBox, CloseButtonLightsOnceAndReturnsToNormalOnTheBackground) {
  About a;
  MoveTo(a.box.CmdOK, {25, 2});
  EXPECT_TRUE(a.box.closeLit());
  EXPECT_EQ(a.button(10, 10), RGB(210, 205, 255));
  EXPECT_EQ(a.button(0, 0), Frame);
  // A second move inside does not draw the face again: a mark drawn on the
  // face stays.
  a.box.CmdOK->PSet(5, 5, RGB(1, 2, 3));
  MoveTo(a.box.CmdOK, {30, 2});
  MoveTo(a.box.lblCmdOK, {25, 8});
  EXPECT_EQ(a.button(5, 5), RGB(1, 2, 3));

  MoveTo(&a.box, {20, 230});
  EXPECT_FALSE(a.box.closeLit());
  EXPECT_EQ(a.button(5, 5), RGB(246, 246, 246));  // band 3: 246.3
  EXPECT_EQ(a.button(10, 13), RGB(223, 223, 223));
}

TEST(AboutBox, PressAndReleaseOnLabelOrStripCloses) {
  struct Where {
    bool onLabel;
    QPoint at;
  };
  for (Where w : {Where{true, {25, 8}}, Where{false, {25, 2}}}) {
    About a;
    QWidget* target = w.onLabel ? static_cast<QWidget*>(a.box.lblCmdOK) : a.box.CmdOK;
    Press(target, w.at);
    EXPECT_EQ(a.button(10, 10), RGB(85, 250, 195));  // pressed face
    EXPECT_EQ(a.button(0, 0), Frame);
    Release(target, w.at);
    EXPECT_FALSE(a.box.isVisible()) << w.onLabel;
    EXPECT_FALSE(a.box.IsLoaded());
    // Opening it again loads it anew with the normal face.
    a.box.Show();
    EXPECT_EQ(a.box.loadCount(), 2);
    EXPECT_EQ(a.button(10, 2), RGB(255, 255, 255));
  }
}

TEST(AboutBox, RightButtonPressesToo) {
  About a;
  Press(a.box.CmdOK, {25, 2}, Qt::RightButton);
  EXPECT_EQ(a.button(10, 10), RGB(85, 250, 195));
  Release(a.box.CmdOK, {25, 2}, Qt::RightButton);
  EXPECT_FALSE(a.box.isVisible());
}

TEST(AboutGradient, BandsRoundHalvesToEvenAndFollowTheSchemes) {
  platform::Canvas c(10, 10);
  // Grey 0 to 5 over a height of 2: the middle band is 2.5, which goes to 2.
  DrawVertGradient1(c, 0, 0, 0, 9, 2, 0, 1, 0, 5);
  EXPECT_EQ(c.Point(3, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.Point(3, 1), RGB(2, 2, 2));
  EXPECT_EQ(c.Point(3, 2), RGB(5, 5, 5));
  EXPECT_EQ(c.Point(3, 3), RGB(5, 5, 5));   // the last band is step + 1 rows
  EXPECT_EQ(c.Point(3, 4), RGB(255, 255, 255));

  // Scheme 2, reversed: from (187,190,190) at the top to (247,250,250).
  DrawVertGradient1(c, 2, 0, 0, 9, 6, 1, 1);
  EXPECT_EQ(c.Point(0, 0), RGB(187, 190, 190));
  EXPECT_EQ(c.Point(0, 6), RGB(247, 250, 250));
  EXPECT_EQ(c.Point(0, 3), RGB(217, 220, 220));

  // Another scheme starts where the last call started and ends at white.
  DrawVertGradient1(c, 4, 0, 0, 9, 4, 0, 1);
  DrawVertGradient1(c, 9, 0, 0, 9, 4, 0, 2);
  EXPECT_EQ(c.Point(0, 0), RGB(180, 255, 240));
  EXPECT_EQ(c.Point(0, 2), RGB(218, 255, 248));  // band 2 of 4, rows 2 and 3
  EXPECT_EQ(c.Point(0, 4), RGB(255, 255, 255));

  // No height and no step draw one band and end.
  platform::Canvas d(4, 4);
  DrawVertGradient1(d, 1, 0, 0, 3, 0, 0, 0);
  EXPECT_EQ(d.Point(1, 0), RGB(170, 220, 255));
}

TEST(AboutPictures, StandInsHaveTheSizesOfTheRealOnes) {
  const QImage logo = AboutLogoPicture();
  EXPECT_EQ(logo.size(), QSize(330, 46));
  const QImage marble = AboutMarblePicture();
  ASSERT_EQ(marble.size(), QSize(400, 300));
  // Light grey: every pixel grey, and light on average.
  long long sum = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      QRgb p = marble.pixel(x, y);
      ASSERT_EQ(qRed(p), qGreen(p));
      ASSERT_EQ(qGreen(p), qBlue(p));
      sum += qRed(p);
    }
  EXPECT_GT(sum / (400 * 300), 200);
}
