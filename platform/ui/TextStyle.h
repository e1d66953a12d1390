// The colours and font that every text control (label, combo, list and
// text box) carries, with the same setters.
#pragma once
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/ui/Fonts.h"
#include "platform/ui/UiTypes.h"

namespace platform {

class TextStyle {
 public:
  explicit TextStyle(Color back = RGB(255, 255, 255)) : back_(back) {}
  virtual ~TextStyle() = default;

  Color ForeColor() const { return fore_; }
  void SetForeColor(Color c) {
    fore_ = c;
    StyleChanged();
  }
  Color BackColor() const { return back_; }
  void SetBackColor(Color c) {
    back_ = c;
    StyleChanged();
  }
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f) {
    font_ = f;
    StyleChanged();
  }
  void SetFontName(std::string_view name) {
    font_.Name = std::string(name);
    StyleChanged();
  }
  void SetFontSize(double points) {
    font_.Size = points;
    StyleChanged();
  }
  void SetFontBold(bool b) {
    font_.Bold = b;
    StyleChanged();
  }
  void SetFontItalic(bool b) {
    font_.Italic = b;
    StyleChanged();
  }
  void SetFontUnderline(bool b) {
    font_.Underline = b;
    StyleChanged();
  }

 protected:
  // Applies the colours and font to the widget.
  virtual void StyleChanged() = 0;

 private:
  Color fore_ = RGB(0, 0, 0);
  Color back_;
  FontSpec font_;
};

// Text and background colours and the font of a Qt widget, for every role
// the Fusion style paints text and fields with.
void ApplyTextStyle(QWidget* widget, const TextStyle& style);

}  // namespace platform
