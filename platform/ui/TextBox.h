// TextBox: a text field, single- or multi-line.
//
// Change runs whenever the text changes, typed or set by SetText. Line
// breaks of a multi-line text read and write as CR LF.
#pragma once
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/TextStyle.h"

namespace platform {

enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

class TextBox : public Control<QPlainTextEdit>, public TextStyle {
 public:
  explicit TextBox(QWidget* parent, bool multiLine = false);

  std::function<void()> Change;
  void DropHandlers() override {
    ControlEvents::DropHandlers();
    Change = {};
  }

  std::string Text() const;
  void SetText(std::string_view text);
  // Selection and caret, in characters (a line break counts one).
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int start);
  void SetSelLength(int length);

  // Locked: the text can be read and selected, not changed.
  bool Locked() const { return isReadOnly(); }
  void SetLocked(bool l) { setReadOnly(l); }
  // Most characters the user can type or paste (0: no limit), counted as
  // Text() has them: a line break of a multi-line box is two (CR LF). A key
  // that would pass it types nothing, a paste is cut where it would, and
  // what the box holds stays as it was.
  void SetMaxLength(int n) { maxLength_ = n; }
  void SetScrollBars(platform::ScrollBars s);
  void SetBorder(bool single);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void StyleChanged() override { ApplyTextStyle(this, *this); }

 private:
  // How much more text MaxLength lets in where the selection is replaced
  // (-1: no limit).
  int Room() const;
  // The longest start of `text` that fits in `room`.
  QString Fitting(const QString& text, int room) const;

  bool multiLine_;
  int maxLength_ = 0;
};

}  // namespace platform
