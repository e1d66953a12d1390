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
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  // A single border: one black line.
  bool Border() const { return border_; }
  void SetBorder(bool b);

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
  bool fitting_ = false;
};

}  // namespace platform
