// Label: a caption on a form or picture box that raises its own mouse events.
#pragma once
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiTypes.h"

namespace platform {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public Control<QWidget>, public TextStyle {
 public:
  explicit Label(QWidget* parent);

  // Line breaks in the caption (CR LF, CR or LF) start new lines.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  // Transparent (the default here): only the text is drawn over what lies
  // below; opaque fills the label in BackColor first.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  platform::Alignment Alignment() const { return alignment_; }
  void SetAlignment(platform::Alignment a);
  // WordWrap off (the default): each line of the caption stays one line,
  // cut at the label's right edge. WordWrap on: the text wraps at the
  // label's width. Without AutoSize the text is clipped to the label's
  // size; with AutoSize the label takes the size of its text (WordWrap on:
  // keeps its width and grows downwards).
  void SetAutoSize(bool a);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  // A single border: one black line.
  bool Border() const { return border_; }
  void SetBorder(bool b);
  // ShrinkToFit on (the default): a caption that the label, as far as its
  // container shows it, has no room for (a line wider than it; with
  // WordWrap, a word wider than it or lines beyond its height) is drawn in
  // a smaller size of its font, so that every word shows (FitFont). Off: it
  // is cut at the edges. Not with AutoSize, which fits the label instead.
  void SetShrinkToFit(bool s);
  // The font the caption is drawn in now (Font(), or the smaller size that
  // ShrinkToFit chose).
  FontSpec DrawnFont() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void OwnEnabledChanged() override { update(); }  // grey text when off
  void GeometryChanged() override { fitSize(); }
  void StyleChanged() override {
    fitSize();
    update();
  }

 private:
  void fitSize();
  QString text() const;
  std::string caption_;
  bool transparent_ = true;
  platform::Alignment alignment_ = platform::Alignment::Left;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  bool border_ = false;
  bool shrinkToFit_ = true;
  bool fitting_ = false;
  // The room the caption has: the text area as far as the container shows
  // it, from where the text starts (by the alignment).
  QSize captionRoom() const;
  // The last font ShrinkToFit chose, and what it was chosen for.
  mutable struct {
    std::string caption;
    FontSpec font;
    QSize room;
    bool wrap = false;
    FontSpec fitted;
    bool valid = false;
  } fit_;
};

}  // namespace platform
