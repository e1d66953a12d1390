// Pixel rules of the drawing primitives, on bare canvases and picture boxes.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/Numbers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PictureBox.h"

using namespace platform;

namespace {
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kGreen = RGB(0, 255, 0);
constexpr Color kBlue = RGB(0, 0, 255);

struct Px {
  int x, y;
  Color expected;
};

// Reads each pixel back through Point. A mismatch names its coordinates and the loop goes on, so
// one run reports all the wrong pixels of a list.
void ExpectPixels(const Canvas& c, const std::vector<Px>& pixels) {
  for (const auto& p : pixels)
    EXPECT_EQ(c.Point(p.x, p.y), p.expected) << "pixel (" << p.x << ", " << p.y << ")";
}
}  // namespace

TEST(Canvas, ColourNumbersAreRedPlus256GreenPlus65536Blue) {
  // Red is the lowest byte: 1 + 512 + 196608 = 197121. Qt's QRgb keeps blue lowest instead, so
  // values from a QImage need FromQRgb before they are compared with these colours.
  EXPECT_EQ(RGB(1, 2, 3), 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(RedOf(RGB(12, 34, 56)), 12);
  EXPECT_EQ(GreenOf(RGB(12, 34, 56)), 34);
  EXPECT_EQ(BlueOf(RGB(12, 34, 56)), 56);
  Canvas c(4, 4);
  c.PSet(1, 1, RGB(12, 34, 56));
  EXPECT_EQ(c.Point(1, 1), RGB(12, 34, 56));
  // RGB gives 0 to 16777215 for components of 0 to 255, so -1 cannot be mistaken for a colour.
  EXPECT_EQ(c.Point(4, 0), -1);  // outside
}

TEST(Canvas, LineSetsItsStartPixelAndNotItsEndPixel) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<Px> pixels;
  };
  // The cases run right, left, up and along two slopes. In the last one, column 7 lies at 7 * 2 /
  // 8 = 1.75 and rounds to row 2, while the end pixel (8, 2) stays white.
  std::vector<Case> cases = {
      {2, 3, 10, 3, {{2, 3, kBlack}, {9, 3, kBlack}, {10, 3, kWhite}, {1, 3, kWhite}}},
      {10, 3, 2, 3, {{10, 3, kBlack}, {3, 3, kBlack}, {2, 3, kWhite}}},
      {5, 10, 5, 2, {{5, 10, kBlack}, {5, 3, kBlack}, {5, 2, kWhite}}},
      {0, 0, 5, 5, {{0, 0, kBlack}, {4, 4, kBlack}, {5, 5, kWhite}}},
      {0, 0, 8, 2, {{0, 0, kBlack}, {7, 2, kBlack}, {8, 2, kWhite}}},
  };
  for (const auto& k : cases) {
    Canvas c(20, 20);
    c.Line(k.x1, k.y1, k.x2, k.y2, kBlack);
    SCOPED_TRACE(testing::Message() << "line " << k.x1 << "," << k.y1 << " - " << k.x2 << "," << k.y2);
    ExpectPixels(c, k.pixels);
    // The pen still goes to the end point, although that pixel is not set; a following LineTo
    // starts there and sets it.
    EXPECT_EQ(c.CurrentX(), k.x2);
    EXPECT_EQ(c.CurrentY(), k.y2);
  }
}

TEST(Canvas, PathOfSegmentsContinuesFromThePenAndLaterSegmentsOverwrite) {
  // A raised border as the painting kit draws it: pixel, then a closed path.
  Canvas c(22, 22);
  // PSet also puts the pen at (0, 0), where the first LineTo begins.
  c.PSet(0, 0, Grey(255));
  c.LineTo(21, 0, Grey(255));
  c.LineTo(21, 21, Grey(80));
  c.LineTo(0, 21, Grey(80));
  c.LineTo(0, 0, Grey(255));
  // Each corner takes the colour of the segment that starts there: (21, 0) is 80 from the second
  // and (0, 21) is 255 from the fourth. The fourth ends at (0, 0) without setting it, so that
  // pixel keeps its earlier 255.
  ExpectPixels(c, {{0, 0, Grey(255)}, {21, 0, Grey(80)}, {21, 21, Grey(80)}, {0, 21, Grey(255)},
                   {10, 0, Grey(255)}, {21, 10, Grey(80)}, {10, 21, Grey(80)}, {0, 10, Grey(255)},
                   {10, 10, kWhite}});
}

TEST(Canvas, BoxOutlineCoversBothCornerRowsAndColumns) {
  // The same box given from either corner must set the same pixels.
  for (auto [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{{2, 2, 8, 6}, {8, 6, 2, 2}}) {
    Canvas c(12, 12);
    // Unlike a plain line, a box includes its end corner: columns 2 and 8 and rows 2 and 6 are all
    // drawn, and the inside stays as it was.
    c.Line(x1, y1, x2, y2, kRed, LineMode::Box);
    ExpectPixels(c, {{2, 2, kRed}, {8, 2, kRed}, {2, 6, kRed}, {8, 6, kRed}, {5, 2, kRed},
                     {5, 6, kRed}, {2, 4, kRed}, {8, 4, kRed}, {5, 4, kWhite}, {9, 6, kWhite},
                     {8, 7, kWhite}, {1, 2, kWhite}});
  }
}

TEST(Canvas, FilledBoxCoversTheWholeRectangleInTheLineColour) {
  Canvas c(12, 12);
  c.SetFillColor(kBlue);  // not used by a filled box
  c.Line(8, 6, 2, 2, kRed, LineMode::BoxFill);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // Both corners count, so the box is 7 by 5 pixels even though it was given from the lower
      // right.
      bool inside = x >= 2 && x <= 8 && y >= 2 && y <= 6;
      EXPECT_EQ(c.Point(x, y), inside ? kRed : kWhite) << x << "," << y;
    }
}

TEST(Canvas, FilledBoxWhollyOutsideTheCanvasDrawsNothing) {
  Canvas c(6, 6);
  // Boxes beyond an edge must be cut off, not moved to it: clamping this one's columns -9 to -2
  // would paint column 0, and clamping the next one's rows 7 to 12 would paint row 5.
  c.Line(-9, 1, -2, 4, kRed, LineMode::BoxFill);
  c.Line(1, 7, 4, 12, kRed, LineMode::BoxFill);
  c.Line(-3, -3, 0, 0, kRed, LineMode::BoxFill);  // reaches the corner pixel
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(c.Point(x, y), x == 0 && y == 0 ? kRed : kWhite) << x << "," << y;
}

TEST(Canvas, FractionalCoordinatesRoundHalfToEvenInEveryPrimitive) {
  EXPECT_EQ(PixelRound(0.5), 0);
  EXPECT_EQ(PixelRound(1.5), 2);
  EXPECT_EQ(PixelRound(2.5), 2);
  EXPECT_EQ(PixelRound(-0.5), 0);
  EXPECT_EQ(PixelRound(2.4999), 2);
  Canvas c(10, 10);
  c.PSet(2.5, 3.5, kRed);  // -> (2, 4)
  EXPECT_EQ(c.Point(2, 4), kRed);
  c.Line(0.5, 6.5, 4.5, 6.5, kBlue, LineMode::BoxFill);  // -> (0, 6)-(4, 6)
  ExpectPixels(c, {{0, 6, kBlue}, {4, 6, kBlue}, {5, 6, kWhite}});
  // Point rounds as PSet does, so the same fractions find the pixel at (2, 4) again.
  EXPECT_EQ(c.Point(2.5, 3.5), kRed);
}

TEST(Canvas, GradientOfFilledBandsShowsEachBandInItsOwnRows) {
  // A 22-pixel button face, grey 255 at the top to 191, step 1: each band is
  // a filled box from its row to the next, colours rounded half to even.
  Canvas c(10, 22);
  const int L = 22;
  // Each band also covers the first row of the next, which then overwrites it, so the bands must
  // be drawn from the top down. The last one, at p = 22, falls below the canvas, and its grey 191
  // never shows.
  for (int p = 0; p <= L; ++p) {
    // The cast keeps the step at -64 / 22 = -2.909; integer division would make it -2. Row 6 gets
    // 255 - 17.45 = 237.55, rounded to 238.
    int g = int(RoundHalfEven(255 + double(191 - 255) / L * p));
    c.Line(0, p, 10, p + 1, Grey(g), LineMode::BoxFill);
  }
  const int expected[22] = {255, 252, 249, 246, 243, 240, 238, 235, 232, 229, 226,
                            223, 220, 217, 214, 211, 208, 206, 203, 200, 197, 194};
  for (int y = 0; y < 22; ++y) EXPECT_EQ(c.Point(3, y), Grey(expected[y])) << "row " << y;
}

TEST(Canvas, BandEdgesAtHalfPixelsRoundToEven) {
  // Bands 1.5 pixels wide: edges 0, 1.5, 3, 4.5, 6, 7.5, 9 land on columns
  // 0, 2, 3, 4, 6, 8, 9; each later band overwrites the shared column.
  Canvas c(12, 4);
  // Band 0 covers columns 0 to 2 and band 1 covers 2 to 3, so column 2 ends up with band 1 and
  // column 3 with band 2, which starts there.
  for (int p = 0; p <= 6; ++p) c.Line(1.5 * p, 0, 1.5 * p + 1.5, 3, Grey(10 * p), LineMode::BoxFill);
  const int bandOfColumn[10] = {0, 0, 1, 2, 3, 3, 4, 4, 5, 6};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(c.Point(x, 1), Grey(10 * bandOfColumn[x])) << "column " << x;
}

TEST(Canvas, BackColorClearsTheDrawing) {
  Canvas c(10, 10);
  c.Line(0, 0, 9, 9, kBlack, LineMode::BoxFill);
  // A pen position other than 0 shows that SetBackColor moves the pen back as well as clearing the
  // drawing.
  c.SetCurrentX(5);
  c.SetBackColor(kGreen);
  for (int y = 0; y < 10; y += 3)
    for (int x = 0; x < 10; x += 3) EXPECT_EQ(c.Point(x, y), kGreen);
  EXPECT_EQ(c.CurrentX(), 0);
}

TEST(Canvas, ClsReturnsToTheBackgroundPicture) {
  QImage pic(4, 3, QImage::Format_RGB32);
  pic.fill(QColor(0, 0, 255));
  Canvas c(10, 10);
  c.SetBackColor(kWhite);
  c.SetPicture(pic);
  EXPECT_EQ(c.Point(3, 2), kBlue);
  c.Line(0, 0, 9, 9, kRed, LineMode::BoxFill);
  EXPECT_EQ(c.Point(1, 1), kRed);
  c.Cls();
  // The 4 by 3 picture covers columns 0 to 3 and rows 0 to 2; beyond it Cls restores the
  // background colour.
  ExpectPixels(c, {{0, 0, kBlue}, {3, 2, kBlue}, {4, 2, kWhite}, {3, 3, kWhite}, {9, 9, kWhite}});
}

TEST(Canvas, TheDrawingBecomesThePicture) {
  Canvas c(10, 10);
  c.Line(0, 0, 4, 4, kRed, LineMode::BoxFill);
  // The picture is taken at this moment and includes the white around the red box. The blue box
  // drawn afterwards is not part of it, so Cls removes it.
  c.SetPictureFromImage();
  c.Line(5, 5, 9, 9, kBlue, LineMode::BoxFill);
  c.Cls();
  ExpectPixels(c, {{0, 0, kRed}, {4, 4, kRed}, {7, 7, kWhite}});
  c.SetBackColor(kGreen);  // the picture still shows over the new colour
  ExpectPixels(c, {{2, 2, kRed}, {7, 7, kWhite}});  // the whole-box picture covers it
}

TEST(Canvas, CircleOutlineAndFill) {
  Canvas c(40, 40);
  c.SetFillStyle(FillStyle::Solid);
  c.SetFillColor(kGreen);
  c.Circle(20, 20, 6, kBlack);
  // Radius 6 puts the ring at 20 - 6 = 14 and 20 + 6 = 26 on both axes, with 13 and 27 just
  // outside.
  ExpectPixels(c, {{20, 20, kGreen}, {23, 22, kGreen}, {26, 20, kBlack}, {14, 20, kBlack},
                   {20, 14, kBlack}, {20, 26, kBlack}, {27, 20, kWhite}, {13, 20, kWhite},
                   {20, 27, kWhite}, {15, 15, kWhite}});
  EXPECT_EQ(c.CurrentX(), 20);

  Canvas t(40, 40);  // transparent fill: only the ring
  t.Circle(20, 20, 6, kBlack);
  ExpectPixels(t, {{20, 20, kWhite}, {26, 20, kBlack}});

  Canvas e(40, 40);  // aspect 0.5: half as high as wide
  // The two empty values leave out the start and end angles. The radius of 10 holds across, and 10
  // * 0.5 = 5 holds up and down, giving rows 15 and 25.
  e.Circle(20, 20, 10, kBlack, std::nullopt, std::nullopt, 0.5);
  ExpectPixels(e, {{30, 20, kBlack}, {10, 20, kBlack}, {20, 15, kBlack}, {20, 25, kBlack}, {20, 13, kWhite}});
}

TEST(Canvas, PieWithNegativeAnglesIsOutlinedAndFilled) {
  // Quarter pie from 0 (right) to pi/2 (up): the upper-right quarter.
  Canvas c(40, 40);
  c.SetFillStyle(FillStyle::Solid);
  c.SetFillColor(kGreen);
  // The minus signs ask for lines from the centre to the ends of the arc; the angles themselves
  // are the absolute values. A negative zero does not compare below zero, so the start lies a hair
  // past it.
  c.Circle(20, 20, 10, kBlack, -0.0001, -1.5707963);
  ExpectPixels(c, {{24, 16, kGreen}, {16, 16, kWhite}, {24, 24, kWhite}, {16, 24, kWhite},
                   {25, 20, kBlack}, {20, 15, kBlack}});
}

TEST(Canvas, ArcRunsCounterClockwiseFromStartToEnd) {
  // The top-right quarter of a rounded frame: from 2 pi (right) to pi / 2 (up).
  Canvas c(40, 40);
  // The start is greater than the end, so the arc passes through a full turn and covers one
  // quarter, not the other three. Positive angles draw no lines to the centre, which stays white.
  c.Circle(20, 20, 10, kBlack, 6.28318, 1.570795);
  ExpectPixels(c, {{30, 20, kBlack}, {20, 10, kBlack}, {10, 20, kWhite}, {20, 30, kWhite}, {20, 20, kWhite}});
  bool upperRight = false, otherQuarters = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      if (c.Point(x, y) != kBlack) continue;
      if (x >= 20 && y <= 20) upperRight = true;
      // One pixel of slack beside column 20 and below row 20 allows for the rounded ends of the
      // arc.
      if (x < 19 || y > 21) otherQuarters = true;
    }
  EXPECT_TRUE(upperRight);
  EXPECT_FALSE(otherQuarters);
}

TEST(Canvas, PolygonFillsInFillColorAndOutlinesInForeColor) {
  Canvas c(40, 40);
  c.SetForeColor(kBlack);
  c.SetFillColor(kRed);
  c.SetFillStyle(FillStyle::Solid);
  c.Polygon({{10, 10}, {30, 10}, {20, 30}});
  // The last point is joined back to the first. On row 20 that left edge is at x = 15, so (12, 20)
  // lies outside the triangle.
  ExpectPixels(c, {{20, 15, kRed}, {20, 12, kRed}, {10, 10, kBlack}, {30, 10, kBlack},
                   {20, 10, kBlack}, {20, 30, kBlack}, {20, 9, kWhite}, {5, 5, kWhite},
                   {12, 20, kWhite}});
  Canvas hollow(40, 40);
  hollow.Polygon({{10, 10}, {30, 10}, {20, 30}});
  ExpectPixels(hollow, {{20, 15, kWhite}, {20, 10, kBlack}});
}

TEST(Canvas, PaintPictureAtNaturalSizeAndScaled) {
  QImage pic(2, 2, QImage::Format_RGB32);
  pic.setPixel(0, 0, qRgb(255, 0, 0));
  pic.setPixel(1, 0, qRgb(0, 255, 0));
  pic.setPixel(0, 1, qRgb(0, 0, 255));
  pic.setPixel(1, 1, qRgb(0, 0, 0));
  Canvas c(30, 30);
  c.PaintPicture(pic, 1, 1);
  ExpectPixels(c, {{1, 1, kRed}, {2, 1, kGreen}, {1, 2, kBlue}, {2, 2, kBlack}, {3, 3, kWhite}});
  c.PaintPicture(pic, 10, 10, 10.0, 10.0);
  // Each source pixel becomes a plain 5 by 5 block with no blending between neighbours: column 14
  // is still red and column 15 already green.
  ExpectPixels(c, {{10, 10, kRed}, {14, 14, kRed}, {15, 10, kGreen}, {19, 14, kGreen},
                   {10, 15, kBlue}, {14, 19, kBlue}, {19, 19, kBlack}, {20, 20, kWhite}});
  // A source area: only the right column, stretched.
  c.PaintPicture(pic, 22, 0, 4.0, 4.0, 1.0, 0.0, 1.0, 2.0);
  // The source is 1 wide and 2 high, so each of its pixels fills 4 columns and 2 rows: green on
  // rows 0 and 1, black on rows 2 and 3.
  ExpectPixels(c, {{22, 0, kGreen}, {25, 1, kGreen}, {22, 2, kBlack}, {25, 3, kBlack}});
}

TEST(Canvas, MaskBlendReadsAndWritesThreeCanvases) {
  // Destination, source and a grey mask: each pixel is mixed by the mask's
  // red value, reading all three and writing the destination.
  Canvas dest(3, 1), src(3, 1), mask(3, 1);
  dest.SetBackColor(Grey(0));
  src.SetBackColor(Grey(255));
  mask.PSet(0, 0, Grey(255));
  mask.PSet(1, 0, Grey(0));
  mask.PSet(2, 0, Grey(128));
  for (int x = 0; x < 3; ++x) {
    // Both colours are read before the PSet below overwrites the destination pixel.
    Color s = src.Point(x, 0), d = dest.Point(x, 0);
    int m = RedOf(mask.Point(x, 0));
    auto mix = [&](int dc, int sc) {
      // Mask 128 over black and white gives 127 / 255 * 0 + 128 / 255 * 255 = 128. Rounding before
      // the cast keeps a result a hair below 128 from being cut to 127.
      return int(RoundHalfEven((255.0 - m) / 255.0 * dc + m / 255.0 * sc));
    };
    dest.PSet(x, 0, RGB(mix(RedOf(d), RedOf(s)), mix(GreenOf(d), GreenOf(s)), mix(BlueOf(d), BlueOf(s))));
  }
  EXPECT_EQ(dest.Point(0, 0), Grey(255));
  EXPECT_EQ(dest.Point(1, 0), Grey(0));
  EXPECT_EQ(dest.Point(2, 0), Grey(128));
}

TEST(Canvas, PrintPlacesTextTopLeftAtThePenAndMovesIt) {
  Canvas c(200, 60);
  c.SetFont({"Arial", 9, true});
  Canvas probe(10, 10);
  probe.SetFont({"Arial", 9, true});
  // Print ends the line unless told otherwise, so the probe's pen moves from 0 down by exactly one
  // line height.
  probe.Print("X");
  const double h = probe.CurrentY();  // one line
  double w = c.TextWidth("Hello");
  EXPECT_GT(h, 10);
  EXPECT_LT(h, 20);
  EXPECT_GT(w, 20);
  c.SetCurrentX(10);
  c.SetCurrentY(5);
  c.Print("Hello", false);  // Print "Hello";
  EXPECT_EQ(c.CurrentX(), 10 + w);
  EXPECT_EQ(c.CurrentY(), 5);
  c.Print("!");
  // The new line starts at 0, not at the 10 where the text began.
  EXPECT_EQ(c.CurrentX(), 0);
  EXPECT_EQ(c.CurrentY(), 5 + h);
  // Ink lies right of and below the pen, nothing above or left of it.
  bool inkInside = false, inkOutside = false;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      if (c.Point(x, y) == kWhite) continue;
      if (x >= 10 && y >= 5 && y < 5 + h) inkInside = true;
      if (x < 10 || y < 5) inkOutside = true;
    }
  EXPECT_TRUE(inkInside);
  EXPECT_FALSE(inkOutside);
  c.SetCurrentY(0);
  // The carriage return and line feed count as one line break, and Print adds its own at the end,
  // so the pen moves down two lines. This draws at the top left and must come after the ink scan.
  c.Print("a\r\nb");
  EXPECT_EQ(c.CurrentY(), 2 * h);
}

TEST(PictureBox, BorderInsetsTheDrawingAndAutoSizeTakesThePicture) {
  PictureBox box(nullptr);
  box.Move(0, 0, 50, 40);
  EXPECT_EQ(box.ScaleWidth(), 50);
  box.SetBorderStyle(BorderStyle::Single);
  // The edge is taken off both sides: 50 - 2 * 2 = 46. The flat look below has a one-pixel edge:
  // 40 - 2 * 1 = 38.
  EXPECT_EQ(box.ScaleWidth(), 46);  // 3-D edge of two pixels
  box.SetAppearance(Appearance::Flat);
  EXPECT_EQ(box.ScaleHeight(), 38);
  QImage pic(30, 20, QImage::Format_RGB32);
  pic.fill(Qt::red);
  box.SetAutoSize(true);
  box.SetPicture(pic);
  // AutoSize adds the flat border to the picture: 30 + 2 wide and 20 + 2 high.
  EXPECT_EQ(box.Width(), 32);
  EXPECT_EQ(box.Height(), 22);
  EXPECT_EQ(box.Point(29, 19), kRed);
  // The kept drawing survives a repaint and shows on screen inside the border.
  box.Line(0, 0, 5, 5, kBlue, LineMode::BoxFill);
  box.show();
  box.repaint();
  QImage shown = box.GrabDisplayed();
  // The displayed image includes the border, so drawing pixel (0, 0) appears at (1, 1), and (0, 0)
  // is the black border itself.
  EXPECT_EQ(FromQRgb(shown.pixel(1, 1)), kBlue);
  EXPECT_EQ(FromQRgb(shown.pixel(0, 0)), kBlack);
  EXPECT_EQ(FromQRgb(shown.pixel(20, 15)), kRed);
}

// A canvas of no pixels (a box not sized yet) takes every kind of drawing
// without a word from Qt on the standard error, and the pen moves on as on
// any canvas.
TEST(Canvas, ACanvasWithoutPixelsTakesDrawingSilently) {
  // The handler is passed as a plain function pointer and cannot capture, so the list it fills
  // must be static. It outlives the test and is therefore cleared before use.
  static std::vector<std::string> messages;
  messages.clear();
  // The handler applies to the whole process. The previous one is put back at the end, and the
  // checks between are EXPECTs, which do not return early and skip that.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        messages.push_back(m.toStdString());
      });
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const struct {
    const char* name;
    void (*draw)(Canvas&, const QImage&);
  } cases[] = {
      {"a filled triangle",
       [](Canvas& c, const QImage&) {
         c.SetFillStyle(FillStyle::Solid);
         c.Polygon({QPoint(0, 0), QPoint(5, 0), QPoint(0, 5)});
       }},
      {"a circle", [](Canvas& c, const QImage&) { c.Circle(5, 5, 3); }},
      {"an arc", [](Canvas& c, const QImage&) { c.Circle(5, 5, 3, {}, -0.5, -2.0); }},
      {"a wide line",
       [](Canvas& c, const QImage&) {
         c.SetDrawWidth(3);
         c.Line(0, 0, 9, 9);
       }},
      {"a wide box",
       [](Canvas& c, const QImage&) {
         c.SetDrawWidth(3);
         c.Line(0, 0, 9, 9, LineMode::Box);
       }},
      {"text", [](Canvas& c, const QImage&) { c.Print("Tip", false); }},
      {"a picture", [](Canvas& c, const QImage& p) { c.PaintPicture(p, 0, 0); }},
      {"a background picture", [](Canvas& c, const QImage& p) { c.SetPicture(p); }},
  };
  for (const auto& k : cases) {
    // A fresh canvas for each case keeps one case's draw width or fill style out of the next.
    Canvas empty(0, 0);
    k.draw(empty, picture);
    EXPECT_TRUE(messages.empty()) << k.name << ": " << (messages.empty() ? "" : messages.front());
    messages.clear();
  }
  Canvas empty(0, 0);
  empty.Print("Tip", false);
  EXPECT_GT(empty.CurrentX(), 0) << "the pen moves past the text";
  qInstallMessageHandler(previous);
}
