/*
 * Builds a text field on Qt's plain-text editor, which holds line breaks as single line feeds,
 * while callers get Windows-1252 bytes with CR LF. Typed keys, pastes and input-method commits are
 * each measured against Room before the editor gets them: a key that does not fit is refused
 * whole, the other two are cut by Fitting. SetText skips that check, so the program can store more
 * than the maximum length.
 */
#include "platform/ui/TextBox.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/ui/Canvas.h"

namespace platform {

namespace {
// The length of a text as Text() has it: a line break of a multi-line box
// is CR LF.
int BoxLength(const QString& text, bool multiLine) {
  return int(text.size() + (multiLine ? text.count(QChar('\n')) : 0));
}

QString Joined(std::string_view bytes, bool multiLine) {
  QString s;
  auto lines = SplitLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) s += multiLine ? QChar('\n') : QChar(' ');
    s += FromBytes(lines[i]);
  }
  return s;
}
}  // namespace

TextBox::TextBox(QWidget* parent, bool multiLine) : Control<QPlainTextEdit>(parent), multiLine_(multiLine) {
  passEventsToBase_ = true;
  clickOnRelease_ = true;
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  document()->setDocumentMargin(1);
  if (!multiLine) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (Change) Change();
  });
  // Applies the default colours and font here, as the base constructors run too early to reach
  // this class's override.
  StyleChanged();
}

std::string TextBox::Text() const {
  QString t = toPlainText();
  t.replace(QChar('\n'), QStringLiteral("\r\n"));
  return ToBytes(t);
}

void TextBox::SetText(std::string_view text) {
  QString t = Joined(text, multiLine_);
  // Setting the same text again keeps the caret and undo history, which setPlainText would reset,
  // and does not run Change.
  if (t == toPlainText()) return;
  setPlainText(t);
}

int TextBox::SelStart() const { return textCursor().selectionStart(); }
int TextBox::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void TextBox::SetSelStart(int start) {
  QTextCursor c = textCursor();
  int n = int(toPlainText().size());
  // Moving without KeepAnchor drops the selection, so to select a range set the start first, then
  // the length.
  c.setPosition(std::clamp(start, 0, n));
  setTextCursor(c);
}

void TextBox::SetSelLength(int length) {
  QTextCursor c = textCursor();
  int start = c.selectionStart();
  int n = int(toPlainText().size());
  c.setPosition(start);
  // The anchor stays at the start: in ten characters, start 7 and length 5 select 7 to 10.
  c.setPosition(std::clamp(start + std::max(length, 0), 0, n), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void TextBox::SetScrollBars(platform::ScrollBars s) {
  bool v = s == platform::ScrollBars::Vertical || s == platform::ScrollBars::Both;
  bool h = s == platform::ScrollBars::Horizontal || s == platform::ScrollBars::Both;
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (multiLine_) setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::SetBorder(bool single) { setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame); }

int TextBox::Room() const {
  if (maxLength_ <= 0) return -1;
  // The selection will be replaced, so it does not count. With a limit of 10, a multi-line "ab",
  // break, "cd" counts 6; with "cd" selected 4 are kept and the room is 6. Text already over the
  // limit gives 0, since -1 would mean no limit.
  const int kept = BoxLength(toPlainText(), multiLine_) - BoxLength(textCursor().selection().toPlainText(), multiLine_);
  return std::max(maxLength_ - kept, 0);
}

QString TextBox::Fitting(const QString& text, int room) const {
  if (room < 0) return text;
  qsizetype n = 0;
  for (int used = 0; n < text.size(); ++n) {
    const int add = multiLine_ && text[n] == QChar('\n') ? 2 : 1;
    if (used + add > room) break;
    used += add;
  }
  // A character in two halves is kept whole or not at all.
  if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate()) --n;
  return text.left(n);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Backspace and the like carry control characters or no text, so typed stays empty and they
  // still work in a full box.
  const bool typing = !e->text().isEmpty() && e->text().at(0).isPrint();
  // What the key would put in the box: its text, or a line break.
  const QString typed = enter ? QStringLiteral("\n") : typing ? e->text() : QString();
  const int room = Room();
  const bool full = room >= 0 && !typed.isEmpty() && BoxLength(typed, multiLine_) > room;
  if ((enter && !multiLine_) || full) {
    // The key events still run; the field takes no new line or character.
    passEventsToBase_ = false;
    Control<QPlainTextEdit>::keyPressEvent(e);
    passEventsToBase_ = true;
    return;
  }
  Control<QPlainTextEdit>::keyPressEvent(e);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  QString t = source->text();
  // Done before Fitting, which would otherwise count a CR LF as three in a multi-line box.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!multiLine_) t.replace(QChar('\n'), QChar(' '));
  t = Fitting(t, Room());
  textCursor().insertText(t);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
  const int room = Room();
  if (room >= 0 && BoxLength(e->commitString(), multiLine_) > room) {
    // Keeps the preedit text, attributes and replacement range, so the composition goes on as it
    // would have and just the committed text is shorter.
    QInputMethodEvent cut(e->preeditString(), e->attributes());
    cut.setCommitString(Fitting(e->commitString(), room), e->replacementStart(), e->replacementLength());
    Control<QPlainTextEdit>::inputMethodEvent(&cut);
    return;
  }
  Control<QPlainTextEdit>::inputMethodEvent(e);
}

}  // namespace platform
