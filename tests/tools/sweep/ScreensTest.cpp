// The sweep's comparison of two screens: a text caret read on in one
// picture and off in the other (its blink caught at another moment) is
// told from a difference of the program's own, and only it is left out.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

#include "tools/sweep/Screens.h"

namespace {

using sweep::CaretBars;
using sweep::ScreenDifference;

constexpr QRgb kBox = qRgb(220, 215, 255);
constexpr QRgb kText = qRgb(0, 0, 0);

// A names box with a line of text in it: its glyphs stand for the
// program's own drawing.
QImage TextBox() {
  QImage image(120, 60, QImage::Format_RGB32);
  image.fill(kBox);
  QPainter p(&image);
  p.fillRect(10, 8, 6, 14, kText);   // a letter
  p.fillRect(20, 12, 5, 10, kText);  // another
  return image;
}

QImage With(QImage image, const QRect& r, QRgb colour) {
  QPainter p(&image);
  p.fillRect(r, colour);
  return image;
}

// The toolkit's caret: what lies beneath it inverted.
QImage Inverted(QImage image, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) image.setPixel(x, y, image.pixel(x, y) ^ 0xffffffu);
  return image;
}

TEST(SweepScreens, OnlyACaretShownOnOneSideIsLeftOut) {
  const QRect at(300, 200, 120, 60);
  const QImage off = TextBox();
  const struct {
    const char* what;
    QImage other;
    std::vector<QRect> carets;  // on the screen
    QRect left;                 // what differs once they are masked
  } rows[] = {
      {"a caret after the text", With(off, QRect(28, 8, 1, 15), kText), {QRect(328, 208, 1, 15)}, {}},
      {"a two pixel caret on a letter's edge", With(off, QRect(15, 6, 2, 18), qRgb(40, 40, 40)),
       {QRect(315, 206, 2, 18)}, {}},
      {"an inverting caret across a letter's edge", Inverted(off, QRect(15, 6, 1, 18)), {QRect(315, 206, 1, 18)},
       {}},
      {"a bar of two colours", With(With(off, QRect(28, 8, 1, 7), kText), QRect(28, 15, 1, 8), qRgb(90, 0, 0)),
       {}, QRect(328, 208, 1, 15)},
      {"a bar five pixels wide", With(off, QRect(28, 8, 5, 15), kText), {}, QRect(328, 208, 5, 15)},
      {"a bar taller than a line", With(off, QRect(28, 5, 1, 45), kText), {}, QRect(328, 205, 1, 45)},
      {"a box colour run through a letter", With(off, QRect(12, 8, 1, 14), kBox), {}, QRect(312, 208, 1, 14)},
      {"a caret beside a changed letter", With(With(off, QRect(60, 8, 1, 15), kText), QRect(20, 12, 5, 10), kBox),
       {QRect(360, 208, 1, 15)}, QRect(320, 212, 5, 10)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    for (const bool caretAfter : {true, false}) {
      const QImage& a = caretAfter ? off : row.other;
      const QImage& b = caretAfter ? row.other : off;
      const std::vector<QRect> carets = CaretBars(a, at, b, at, {});
      EXPECT_EQ(carets, row.carets);
      EXPECT_EQ(ScreenDifference(a, at, b, at, carets), row.left);
    }
  }
  // A masked caret is no caret to find.
  const QImage on = With(off, QRect(28, 8, 1, 15), kText);
  EXPECT_TRUE(CaretBars(off, at, on, at, {QRect(328, 208, 1, 15)}).empty());
}

}  // namespace
