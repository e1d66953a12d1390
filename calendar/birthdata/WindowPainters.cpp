/*
 * Paints button faces onto canvases the caller supplies, with colours picked from the state passed
 * in and the app's colour settings. Each painter lays down the background, draws outline or arrow
 * over it and calls Changed last. Nothing is remembered between calls, so a new hover or press
 * state needs a new call. Arrow coordinates are fixed and do not follow the face size.
 */
#include "calendar/birthdata/WindowPainters.h"

#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/WindowGradient.h"
#include "platform/runtime/Numbers.h"

namespace jyx::editname {

using platform::RGB;

void PaintButtonFace(const AppState& app, platform::Canvas& face, Face state) {
  const int w = face.ScaleWidth(), h = face.ScaleHeight();
  switch (state) {
    case Face::Normal:
      DrawButtonRamp(face, 0, float(w), h);
      break;
    case Face::Lit:
      face.SetBackColor(app.colors.HoverColor);
      break;
    case Face::Pressed:
      face.SetBackColor(app.colors.PickerSelectColor);
      break;
  }
  face.Line(0, 0, w - 1, h - 1, RGB(60, 60, 60), platform::LineMode::Box);
  face.Changed();
}

void PaintLoadFace(platform::Canvas& face) {
  const int w = face.ScaleWidth(), h = face.ScaleHeight();
  face.SetBackColor(RGB(255, 255, 255));
  DrawButtonRamp(face, 2, float(w), h - 2);
  face.Line(0, 0, w - 1, h - 1, RGB(60, 60, 60), platform::LineMode::Box);
  face.Changed();
}

void PaintArrowFace(const AppState& app, platform::Canvas& face, int hover, int down, int direction) {
  const int w = face.ScaleWidth(), h = face.ScaleHeight();
  if (hover == 0) {
    face.SetBackColor(RGB(240, 240, 240));
    DrawButtonRamp(face, 2, float(w), h);
  }
  if (down == 1) face.SetBackColor(RGB(85, 250, 195));
  // Set after the pressed colour, so hover wins when both flags are 1.
  if (hover == 1) face.SetBackColor(app.colors.HoverColor);
  face.Line(0, 0, w - 1, h - 1, RGB(0, 0, 0), platform::LineMode::Box);
  // A nonzero direction puts the tip at the right, x 19; zero puts it at the left, x 4.
  std::vector<QPoint> points = direction != 0 ? std::vector<QPoint>{{19, 12}, {6, 4}, {6, 19}}
                                              : std::vector<QPoint>{{4, 12}, {18, 4}, {18, 19}};
  face.SetFillStyle(platform::FillStyle::Solid);
  face.SetFillColor(RGB(175, 208, 240));
  face.Polygon(points);
  // Set back so that shapes drawn later on this canvas are not filled.
  face.SetFillStyle(platform::FillStyle::Transparent);
  face.Changed();
}

void PaintYearPageButton(const AppState& app, platform::Canvas& face, bool up, bool pressed, bool firstFace) {
  DrawBandGradient(face, 10, float(face.ScaleWidth()), face.ScaleHeight(), 0, 0, 1, 1);
  const platform::Color fill =
      pressed ? app.colors.PickerSelectColor : firstFace ? RGB(202, 222, 255) : RGB(180, 190, 255);
  const platform::Color edge = pressed ? RGB(50, 130, 50) : up ? RGB(70, 70, 150) : RGB(0, 0, 130);
  // Twelve rows build the triangle, each half a unit shorter at both ends. The up arrow runs from
  // y 19 (x 4.5 to 18.5) to y 8 (x 10 to 13).
  for (int i = 1; i <= 12; ++i) {
    if (up)
      face.Line(4 + i / 2.0, 20 - i, 19 - i / 2.0, 20 - i, fill);
    else if (pressed)
      face.Line(4 + i / 2.0, 7 + i, 19 - i / 2.0, 7 + i, fill);
    else
      face.Line(3 + i / 2.0, 7 + i, 20 - i / 2.0, 7 + i, fill);
  }
  // The edges come after the fill rows so that they stay on top.
  if (up) {
    face.Line(3, 20, 19, 20, edge);
    face.Line(19, 20, 12, 6, edge);
    face.Line(12, 6, 3, 20, edge);
  } else {
    face.Line(3, 8, 19, 8, edge);
    face.Line(19, 8, 11, 21, edge);
    face.Line(11, 21, 3, 8, edge);
  }
  face.Changed();
}

}  // namespace jyx::editname
