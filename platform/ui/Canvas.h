// Canvas: a kept image with the drawing primitives of a picture box.
//
// Pixel rules (the same for forms, picture boxes and bare canvases):
// - coordinates are pixels from the top-left corner; a fractional coordinate
//   is rounded by PixelRound (to nearest, a half to even) in every primitive;
// - a line sets its start pixel and not its end pixel;
// - a box outline covers both corner rows and columns; a filled box covers
//   the whole rectangle, corners included;
// - what is drawn stays (persistent drawing) until Cls, a new BackColor or
//   a new picture;
// - the background picture is kept apart from the drawing: Cls shows it
//   again; SetPictureFromImage makes the current drawing the picture.
#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/UiTypes.h"

namespace platform {

enum class LineMode { Line, Box, BoxFill };
// Fill of circles, pies and polygons: Solid fills in FillColor.
enum class FillStyle { Solid = 0, Transparent = 1 };

class Canvas {
 public:
  explicit Canvas(int width = 0, int height = 0);
  virtual ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Drawing area in pixels (the inside of a box, without its border).
  int ScaleWidth() const { return image_.width(); }
  int ScaleHeight() const { return image_.height(); }

  // Setting the back colour clears the drawing to that colour (and shows
  // the background picture again on top of it, as Cls does).
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c) { foreColor_ = c; }
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color c) { fillColor_ = c; }
  platform::FillStyle FillStyle() const { return fillStyle_; }
  void SetFillStyle(platform::FillStyle s) { fillStyle_ = s; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
  // Print draws only the glyphs (true) or fills each text cell in
  // BackColor first (false).
  void SetFontTransparent(bool t) { fontTransparent_ = t; }

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f);
  void SetFontName(std::string_view name);
  void SetFontSize(double points);
  void SetFontBold(bool b);
  void SetFontItalic(bool b);

  // The pen: where Print writes next and where LineTo continues from.
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // Clears the drawing to BackColor, shows the background picture at (0, 0)
  // and puts the pen at (0, 0).
  void Cls();

  // Line (x1, y1)-(x2, y2), colour, B or BF. The colour defaults to
  // ForeColor; a box fill uses the line colour, not FillColor. The pen
  // moves to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
            LineMode mode = LineMode::Line);
  void Line(double x1, double y1, double x2, double y2, LineMode mode) {
    Line(x1, y1, x2, y2, std::nullopt, mode);
  }
  // Line -(x2, y2): continues from the pen.
  void LineTo(double x2, double y2, std::optional<Color> color = {}, LineMode mode = LineMode::Line);

  // Circle (x, y), radius, colour, start, end, aspect. Without angles a whole
  // circle (or ellipse); with angles an arc from start to end, radians,
  // counter-clockwise as seen on the screen with 0 pointing right. A negative
  // angle also draws the radius to that end (both negative: a pie, filled
  // like a circle). Aspect is height / width; the radius is the larger of
  // the two half-axes. Outline in the colour (ForeColor by default), filled
  // in FillColor when FillStyle is Solid. The pen moves to the centre.
  void Circle(double x, double y, double radius, std::optional<Color> color = {},
              std::optional<double> start = {}, std::optional<double> end = {}, double aspect = 1.0);

  // Filled polygon: fill in FillColor when FillStyle is Solid, outline in
  // ForeColor with DrawWidth, alternate fill rule.
  void Polygon(const std::vector<QPoint>& points);

  // Sets one pixel (DrawWidth > 1: a dot of that size); the pen moves there.
  void PSet(double x, double y, std::optional<Color> color = {});
  // The colour of a pixel, -1 outside the canvas.
  Color Point(double x, double y) const;

  // Print text at the pen: the top-left of the text at (CurrentX, CurrentY),
  // in Font and ForeColor. Line breaks (CR LF, CR or LF) start a new line
  // at the left edge. Afterwards, with newline the pen goes to the left edge
  // of the next line (CurrentX 0, CurrentY + the font's line height); without ("Print
  // text;") it stays on the line just after the text.
  void Print(std::string_view text, bool newline = true);
  double TextWidth(std::string_view text) const;   // widest line

  // PaintPicture at natural size, or scaled to (width, height) from the
  // source area (sx, sy, sw, sh) of the picture (whole picture by default).
  // Scaling takes the nearest pixel; a negative width or height mirrors.
  void PaintPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                    std::optional<double> height = {}, std::optional<double> sx = {},
                    std::optional<double> sy = {}, std::optional<double> sw = {},
                    std::optional<double> sh = {});

  // The background picture (null when none). Setting it clears the drawing
  // and shows it; with AutoSize the owner takes its size.
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  void ClearPicture();
  // "The drawing becomes the picture": Cls returns to what is shown now.
  void SetPictureFromImage();

  // The kept drawing itself (32-bit RGB): the device context of the box for
  // the block transfers and pixel calls. Call Changed() after writing to it
  // directly so a shown box repaints.
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  // Gives the canvas a new size, keeping what is drawn; new area in BackColor.
  void ResizeCanvas(int width, int height);

  // Tells the owner that the drawing changed (a window repaints).
  virtual void Changed() {}
  // Tells the owner that only `area` of the drawing (canvas pixels) changed,
  // so a window repaints just that much.
  virtual void ChangedArea(const QRect& area) {
    (void)area;
    Changed();
  }

 protected:
  // Called when a picture is set, so a box with AutoSize can take its size.
  virtual void PictureSizeChanged() {}

 private:
  void plot(int x, int y, unsigned rgb);
  void fillRectPixels(int x1, int y1, int x2, int y2, unsigned rgb);
  void lineSegment(int x1, int y1, int x2, int y2, unsigned rgb);
  void wideLine(int x1, int y1, int x2, int y2, Color c);
  void box(int x1, int y1, int x2, int y2, Color c);
  void arc(const QRect& rect, int cx, int cy, double a, double span, Color c);
  QFont qfont() const;
  // A canvas of no pixels (a box not sized yet) takes no drawing: Qt would
  // refuse to paint on it and say so on the standard error.
  bool hasPixels() const { return !image_.isNull(); }

  QImage image_;
  QImage picture_;
  Color backColor_ = RGB(255, 255, 255);
  Color foreColor_ = RGB(0, 0, 0);
  Color fillColor_ = RGB(0, 0, 0);
  platform::FillStyle fillStyle_ = platform::FillStyle::Transparent;
  int drawWidth_ = 1;
  bool fontTransparent_ = true;
  FontSpec font_;
  double currentX_ = 0, currentY_ = 0;
};

// Splits a text at its line breaks (CR LF, CR or LF).
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace platform
