#include "platform/ui/CommandButton.h"

namespace platform {

CommandButton::CommandButton(QWidget* parent) : Control<QPushButton>(parent) {
  // Qt draws the press and raises clicked (mouse release over the button,
  // space, Enter); Click follows clicked, once.
  passEventsToBase_ = true;
  clickOnRelease_ = false;
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, this, [this] {
    if (Click) Click();
  });
}

}  // namespace platform
