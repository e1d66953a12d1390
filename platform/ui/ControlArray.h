// Control arrays: controls of one kind indexed from 1 (`PicDayBox` 1-31),
// whose events carry the index of the control that raised them.
//
//   ControlArray<PictureBox> PicDayBox;
//   PicDayBox.MouseDown = [&](int Index, int Button, int Shift, float X, float Y) {...};
//   for (int i = 1; i <= 31; ++i) PicDayBox.Load(i, container);
//   PicDayBox(5).SetBackColor(RGB(255, 0, 0));
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/ui/Control.h"

namespace platform {

template <class T>
class ControlArray : private ControlEvents::Owner {
 public:
  ControlArray() = default;
  // The elements' handlers lead to this array: they go with it.
  ~ControlArray() {
    for (auto& [index, control] : elements_)
      if (control) control->DropHandlers();
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  std::function<void(int Index, int Button, int Shift, float X, float Y)> MouseDown, MouseMove, MouseUp;
  std::function<void(int Index)> Click, DblClick, GotFocus, LostFocus;
  std::function<void(int Index, int& KeyCode, int Shift)> KeyDown, KeyUp;
  std::function<void(int Index, int& KeyAscii)> KeyPress;

  // Creates element `index` on `parent` (hidden, as a newly loaded array
  // element is) and routes its events to the array's handlers. An element
  // that exists already is returned as it is: loading an index twice never
  // leaves a second control behind.
  T& Load(int index, QWidget* parent) {
    if (T* existing = Get(index)) return *existing;
    T* control = new T(parent);
    control->hide();
    Add(index, control);
    return *control;
  }
  // Takes an existing control as element `index`.
  void Add(int index, T* control) {
    control->SetIndex(index);
    control->MouseDown = [this, index](int b, int s, float x, float y) { if (MouseDown) MouseDown(index, b, s, x, y); };
    control->MouseMove = [this, index](int b, int s, float x, float y) { if (MouseMove) MouseMove(index, b, s, x, y); };
    control->MouseUp = [this, index](int b, int s, float x, float y) { if (MouseUp) MouseUp(index, b, s, x, y); };
    control->Click = [this, index] { if (Click) Click(index); };
    control->DblClick = [this, index] { if (DblClick) DblClick(index); };
    control->GotFocus = [this, index] { if (GotFocus) GotFocus(index); };
    control->LostFocus = [this, index] { if (LostFocus) LostFocus(index); };
    control->KeyDown = [this, index](int& k, int s) { if (KeyDown) KeyDown(index, k, s); };
    control->KeyUp = [this, index](int& k, int s) { if (KeyUp) KeyUp(index, k, s); };
    control->KeyPress = [this, index](int& k) { if (KeyPress) KeyPress(index, k); };
    control->SetOwner(this);
    elements_[index] = control;
  }
  // Destroys element `index`.
  void Unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) return;
    if (it->second) delete it->second.data();
    elements_.erase(it);
  }

  bool Exists(int index) const {
    auto it = elements_.find(index);
    return it != elements_.end() && it->second;
  }
  T* Get(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.data();
  }
  T& operator()(int index) const {
    T* c = Get(index);
    if (!c) throw std::out_of_range("control array element not loaded");
    return *c;
  }
  int Count() const { return int(elements_.size()); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

 private:
  bool Binds(ControlEvents::Handler handler) const override {
    switch (handler) {
      case ControlEvents::Handler::MouseDown: return bool(MouseDown);
      case ControlEvents::Handler::MouseUp: return bool(MouseUp);
      case ControlEvents::Handler::Click: return bool(Click);
      case ControlEvents::Handler::DblClick: return bool(DblClick);
      case ControlEvents::Handler::KeyDown: return bool(KeyDown);
      case ControlEvents::Handler::KeyUp: return bool(KeyUp);
      case ControlEvents::Handler::KeyPress: return bool(KeyPress);
    }
    return false;
  }

  std::map<int, QPointer<T>> elements_;
};

}  // namespace platform
