// The sweep's balloon finder on small made pictures: which rings count as a
// tip balloon's check box, which frames as the balloon around it, and the
// pointer's way from a control onto the balloon and across it to the check
// box, which must stay on the balloon once on it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tools/sweep/Balloon.h"

namespace {

using sweep::BalloonAround;
using sweep::FindBalloons;
using sweep::FindCheckBoxes;
using sweep::FoundBalloon;
using sweep::WayToCheckBox;

constexpr QRgb kOutline = qRgb(80, 60, 40);
constexpr QRgb kFrame = qRgb(200, 200, 200);
constexpr QRgb kPastel = qRgb(255, 250, 190);
constexpr QRgb kLit = qRgb(215, 210, 255);
constexpr QRgb kText = qRgb(140, 120, 110);

QImage Picture(int w, int h, QRgb fill = qRgb(255, 255, 255)) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

void Fill(QImage& image, const QRect& r, QRgb colour) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.rect().contains(x, y)) image.setPixel(x, y, colour);
}

// The outermost ring of pixels of `r` in `colour`.
void Ring(QImage& image, const QRect& r, QRgb colour) {
  Fill(image, QRect(r.left(), r.top(), r.width(), 1), colour);
  Fill(image, QRect(r.left(), r.bottom(), r.width(), 1), colour);
  Fill(image, QRect(r.left(), r.top(), 1, r.height()), colour);
  Fill(image, QRect(r.right(), r.top(), 1, r.height()), colour);
}

// A check box at (x, y): its face, then its outline.
void CheckBox(QImage& image, int x, int y, QRgb face = kPastel) {
  Fill(image, QRect(x, y, 13, 13), face);
  Ring(image, QRect(x, y, 13, 13), kOutline);
}

std::string Rects(const std::vector<QRect>& rs) {
  std::string out;
  for (const QRect& r : rs)
    out += "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
  return out;
}

TEST(FindCheckBoxes, ARingOfTheOutlineThirteenPixelsSquareWithAnotherColourInside) {
  struct Case {
    const char* what;
    void (*draw)(QImage&);
    std::vector<QRect> found;
  };
  const Case cases[] = {
      {"nothing", [](QImage&) {}, {}},
      {"a check box", [](QImage& p) { CheckBox(p, 5, 7); }, {QRect(5, 7, 13, 13)}},
      {"lit and ticked",
       [](QImage& p) {
         CheckBox(p, 20, 4, kLit);
         for (int k = 0; k < 10; ++k) Fill(p, QRect(22 + k, 4 + (k < 4 ? 6 + k : 13 - k), 1, 2), qRgb(0, 0, 0));
       },
       {QRect(20, 4, 13, 13)}},
      {"the face of the outline's colour", [](QImage& p) { Fill(p, QRect(5, 7, 13, 13), kOutline); }, {}},
      {"twelve pixels square", [](QImage& p) { Ring(p, QRect(5, 7, 12, 12), kOutline); }, {}},
      {"fourteen pixels square", [](QImage& p) { Ring(p, QRect(5, 7, 14, 14), kOutline); }, {}},
      {"one pixel of the outline missing",
       [](QImage& p) {
         CheckBox(p, 5, 7);
         p.setPixel(17, 12, kPastel);
       },
       {}},
      {"another colour's ring", [](QImage& p) { Ring(p, QRect(5, 7, 13, 13), qRgb(80, 60, 41)); }, {}},
      {"cut by the picture's edge", [](QImage& p) { CheckBox(p, 40, 30); }, {}},
      {"two, the upper first",
       [](QImage& p) {
         CheckBox(p, 30, 20);
         CheckBox(p, 2, 1);
       },
       {QRect(2, 1, 13, 13), QRect(30, 20, 13, 13)}},
  };
  for (const Case& c : cases) {
    QImage picture = Picture(50, 40);
    c.draw(picture);
    EXPECT_EQ(Rects(FindCheckBoxes(picture)), Rects(c.found)) << c.what;
  }
}

TEST(BalloonAround, TheFramePixelsNearestTheCheckBoxOnEachSide) {
  // A balloon 120 x 40 at (10, 20) of a 200 x 100 picture: its frame, a
  // line of text left of the check box on its row, the check box at 13, 90.
  const QRect balloon(10, 20, 120, 40);
  const auto draw = [&](QImage& p) {
    Fill(p, balloon.adjusted(1, 1, -1, -1), kPastel);
    Ring(p, balloon, kFrame);
    Fill(p, QRect(balloon.x() + 20, balloon.y() + 14, 60, 10), kText);
    CheckBox(p, balloon.x() + 90, balloon.y() + 14);
  };
  const QRect check(balloon.x() + 90, balloon.y() + 14, 13, 13);
  struct Case {
    const char* what;
    void (*spoil)(QImage&, const QRect&);
    std::optional<QRect> found;
  };
  const Case cases[] = {
      {"the whole frame", [](QImage&, const QRect&) {}, balloon},
      {"no bottom line", [](QImage& p, const QRect& b) { Fill(p, QRect(b.left(), b.bottom(), b.width(), 1), kPastel); },
       std::nullopt},
      {"no left line", [](QImage& p, const QRect& b) { Fill(p, QRect(b.left(), b.top(), 1, b.height()), kPastel); },
       std::nullopt},
      {"a grey pixel nearer, in the check box's column",
       [](QImage& p, const QRect& b) { p.setPixel(b.x() + 96, b.y() + 5, kFrame); }, QRect(10, 25, 120, 35)},
  };
  for (const Case& c : cases) {
    QImage picture = Picture(200, 100);
    draw(picture);
    c.spoil(picture, balloon);
    const auto found = BalloonAround(picture, check);
    EXPECT_EQ(found.has_value(), c.found.has_value()) << c.what;
    if (found && c.found) {
      EXPECT_EQ(Rects({*found}), Rects({*c.found})) << c.what;
    }
  }
  // A frame further from the check box than any balloon reaches.
  QImage wide = Picture(1200, 100);
  Ring(wide, QRect(10, 20, 1100, 40), kFrame);
  CheckBox(wide, 1000, 34);
  EXPECT_FALSE(BalloonAround(wide, QRect(1000, 34, 13, 13)).has_value());

  // FindBalloons: only the check box inside a frame counts.
  QImage two = Picture(200, 100);
  draw(two);
  CheckBox(two, 150, 70);
  const auto balloons = FindBalloons(two);
  ASSERT_EQ(balloons.size(), 1u);
  EXPECT_EQ(Rects({balloons[0].check}), Rects({check}));
  EXPECT_EQ(Rects({balloons[0].balloon}), Rects({balloon}));
}

// Whether `p` lies on a balloon whose frame's pixels are `b`: inside it and
// not in a rounded corner.
bool OnBalloon(QPoint p, const QRect& b) {
  if (!b.contains(p)) return false;
  const int r = sweep::kBalloonCorner;
  const int cx = std::clamp(p.x(), b.left() + r, b.right() - r), cy = std::clamp(p.y(), b.top() + r, b.bottom() - r);
  return std::hypot(p.x() - cx, p.y() - cy) <= r;
}

TEST(WayToCheckBox, OntoTheBalloonByItsStraightSideThenAcrossItToTheCheckBox) {
  // A balloon 270 x 36 at (282, 412), its check box at (512, 426): view
  // 2's past-year balloon, as the frame's pixels give it.
  const FoundBalloon found{QRect(512, 426, 13, 13), QRect(282, 412, 266, 36)};
  const QPoint target = found.check.center();
  struct Case {
    const char* what;
    QPoint from;
    std::vector<QPoint> way;
  };
  const Case cases[] = {
      {"below, in its columns: straight up", QPoint(397, 458), {QPoint(397, 445), target}},
      {"above, in its columns: straight down", QPoint(300, 380), {QPoint(300, 414), target}},
      {"beside, in its rows: sideways", QPoint(600, 430), {QPoint(545, 430), target}},
      {"off a corner: to the nearest point clear of it", QPoint(250, 470), {QPoint(299, 430), target}},
      {"under a corner's columns: as off a corner", QPoint(290, 470), {QPoint(299, 430), target}},
      {"on it: straight to the check box", QPoint(400, 430), {target}},
      {"on the check box", target, {target}},
  };
  for (const Case& c : cases) {
    const auto way = WayToCheckBox(c.from, found);
    std::string got;
    for (const QPoint& p : way) got += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    std::string want;
    for (const QPoint& p : c.way) want += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    EXPECT_EQ(got, want) << c.what;
    // From the first point on the balloon to the check box, every step
    // stays on it.
    ASSERT_FALSE(way.empty()) << c.what;
    EXPECT_EQ(way.back(), target) << c.what;
    const QPoint start = way.size() == 1 ? c.from : way.front();
    for (int k = 0; k <= 100; ++k) {
      const QPoint p = start + (target - start) * k / 100;
      if (way.size() == 1 && !OnBalloon(c.from, found.balloon)) break;
      EXPECT_TRUE(OnBalloon(p, found.balloon)) << c.what << " at " << p.x() << "," << p.y();
    }
  }
}

}  // namespace
