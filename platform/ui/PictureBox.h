// PictureBox: a control that keeps what is drawn on it (see Canvas) and
// holds other controls.
#pragma once
#include <QImage>
#include <QWidget>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace platform {

enum class BorderStyle { None = 0, Single = 1 };
// A single border is one black line (Flat) or a two-pixel sunken edge (ThreeD).
enum class Appearance { Flat = 0, ThreeD = 1 };

class PictureBox : public Control<QWidget>, public Canvas, public ClientArea {
 public:
  explicit PictureBox(QWidget* parent);

  platform::BorderStyle BorderStyle() const { return border_; }
  void SetBorderStyle(platform::BorderStyle b);
  platform::Appearance Appearance() const { return appearance_; }
  void SetAppearance(platform::Appearance a);
  // AutoSize: the box takes the size of each picture set (plus its border).
  void SetAutoSize(bool a);

  // Rounded region of the box in its own pixels (see RoundRectRegion).
  void SetRoundRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);

  // What the screen shows of the box: its drawing with the controls on it.
  QImage GrabDisplayed();

  QPoint ClientOffset() const override;
  void Changed() override { update(); }
  void ChangedArea(const QRect& area) override {
    update(area.translated(borderWidth(), borderWidth()));
  }

 protected:
  void PictureSizeChanged() override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void GeometryChanged() override;

 private:
  int borderWidth() const;
  platform::BorderStyle border_ = platform::BorderStyle::None;
  platform::Appearance appearance_ = platform::Appearance::ThreeD;
  bool autoSize_ = false;
};

// Paints the frame of a single border on a widget (shared with the image
// control): flat = one black line, 3-D = a sunken two-pixel edge.
void PaintSingleBorder(QWidget* widget, Appearance appearance);

// What the screen shows of any widget with its children.
QImage GrabDisplayed(QWidget* widget);

}  // namespace platform
