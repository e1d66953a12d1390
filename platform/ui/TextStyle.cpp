/*
 * Copies a style's two colours into three palette roles each, keeping the widget's other palette
 * entries, then sets its font and asks for a repaint.
 */
#include "platform/ui/TextStyle.h"

namespace platform {

void ApplyTextStyle(QWidget* widget, const TextStyle& style) {
  QPalette pal = widget->palette();
  for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    pal.setColor(role, ToQColor(style.ForeColor()));
  for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
    pal.setColor(role, ToQColor(style.BackColor()));
  widget->setPalette(pal);
  widget->setFont(MakeFont(style.Font()));
  widget->update();
}

}  // namespace platform
