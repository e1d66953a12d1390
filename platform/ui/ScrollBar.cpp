/*
 * Turns Qt's value signal into Scroll while the thumb is held and into Change otherwise.
 */
#include "platform/ui/ScrollBar.h"

namespace platform {

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : Control<QScrollBar>(orientation, parent) {
  passEventsToBase_ = true;
  clickOnRelease_ = false;
  setRange(0, 32767);
  setSingleStep(1);
  setPageStep(1);
  QObject::connect(this, &QScrollBar::valueChanged, this, [this](int) {
    if (isSliderDown()) {
      dragged_ = true;
      if (Scroll) Scroll();
    } else if (Change) {
      Change();
    }
  });
  QObject::connect(this, &QScrollBar::sliderReleased, this, [this] {
    // A thumb pressed and let go without moving never set dragged_, so Change does not run.
    if (dragged_ && Change) Change();
    dragged_ = false;
  });
}

}  // namespace platform
