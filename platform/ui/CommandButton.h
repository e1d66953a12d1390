// CommandButton: a push button with a caption. Click runs when the button
// is released over itself or pressed with the keyboard (space or Enter
// while it has the focus); the mouse events arrive as on every control.
#pragma once
#include <QPushButton>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/Fonts.h"

namespace platform {

class CommandButton : public Control<QPushButton> {
 public:
  explicit CommandButton(QWidget* parent);

  std::string Caption() const { return ToBytes(text()); }
  void SetCaption(std::string_view caption) { setText(FromBytes(caption)); }
};

}  // namespace platform
