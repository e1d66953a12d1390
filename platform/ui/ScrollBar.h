// ScrollBar: a horizontal or vertical scroll bar.
//
// Change runs when the value changes by a click on the arrows or the track,
// by the keyboard, by SetValue, or when the thumb is let go after dragging;
// Scroll runs while the thumb is dragged.
#pragma once
#include <QScrollBar>
#include <functional>

#include "platform/ui/Control.h"

namespace platform {

class ScrollBar : public Control<QScrollBar> {
 public:
  ScrollBar(QWidget* parent, Qt::Orientation orientation);

  std::function<void()> Change, Scroll;
  void DropHandlers() override {
    ControlEvents::DropHandlers();
    Change = {}, Scroll = {};
  }

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Value() const { return value(); }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void SetMin(int v) { setMinimum(v); }
  void SetMax(int v) { setMaximum(v); }
  void SetValue(int v) { setValue(v); }
  void SetSmallChange(int v) { setSingleStep(v); }
  void SetLargeChange(int v) { setPageStep(v); }

 private:
  bool dragged_ = false;
};

}  // namespace platform
