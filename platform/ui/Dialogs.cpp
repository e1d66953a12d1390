#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <vector>

#include "platform/runtime/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"

namespace platform {

namespace {
MessageBoxAnswerer gMessageAnswerer;
FileDialogAnswerer gFileAnswerer;
std::string gApplicationTitle;

// A chance to break a line that shows nothing (ZERO WIDTH SPACE).
constexpr QChar kBreakChance(0x200B);

std::vector<std::string> SplitBars(std::string_view s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == '|') {
      parts.emplace_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

// A message box whose words Ctrl+C copies, as a Windows message box does:
// its title, its text and its buttons, each after a line of hyphens.
class CopyableMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!e->matches(QKeySequence::Copy)) {
      QMessageBox::keyPressEvent(e);
      return;
    }
    const QString line = QStringLiteral("---------------------------\n");
    QString names;
    for (const QAbstractButton* b : buttons()) names += QString(b->text()).remove(u'&') + QStringLiteral("   ");
    // The break chances a long word was given are no part of its words.
    QGuiApplication::clipboard()->setText(line + windowTitle() + u'\n' + line + QString(text()).remove(kBreakChance) +
                                          u'\n' + line + names + u'\n' + line);
  }
};

// A box grows no wider than the screen lets it (800 pixels on a screen of
// 1280) and breaks its lines between words only: a word longer than a line
// (a path, a long file name) would run past its edge, cut. Such a word gets
// a chance to break after each of its characters, so it is shown whole.
constexpr int kLongWord = 40;
QString BreakableText(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QString word = text.mid(start, end - start);
    if (word.size() <= kLongWord) {
      out += word;
    } else {
      for (qsizetype i = 0; i < word.size(); ++i) {
        out += word[i];
        if (!word[i].isHighSurrogate() && i + 1 < word.size()) out += kBreakChance;
      }
    }
    for (start = end; start < text.size() && text[start].isSpace(); ++start) out += text[start];
  }
  return out;
}

int ShowBox(const std::string& shownPrompt, int buttons, std::string_view title);
}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { gMessageAnswerer = std::move(answerer); }
void SetFileDialogAnswerer(FileDialogAnswerer answerer) { gFileAnswerer = std::move(answerer); }

void SetApplicationTitle(std::string_view title) { gApplicationTitle = std::string(title); }
const std::string& ApplicationTitle() { return gApplicationTitle; }

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
  return ShowBox(Cp1252ToUtf8(prompt), buttons, title);
}

int MsgBoxShown(std::string_view prompt, int buttons, std::string_view title) {
  return ShowBox(std::string(prompt), buttons, title);
}

namespace {
int ShowBox(const std::string& prompt, int buttons, std::string_view title) {
  if (title.empty()) title = gApplicationTitle;
  MessageBoxRequest req{prompt, buttons, std::string(title)};
  if (gMessageAnswerer) return gMessageAnswerer(req);

  CopyableMessageBox box(QApplication::activeWindow());
  QString text;
  auto lines = SplitLines(prompt);
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + QString::fromStdString(std::string(lines[i]));
  box.setText(BreakableText(text));
  box.setWindowTitle(title.empty() ? QApplication::applicationDisplayName() : FromBytes(title));
  switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (buttons & 0x0F) {
    case vbOKCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case vbYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case vbYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
  }
  if (buttons & vbDefaultButton2) {
    const int set = buttons & 0x0F;
    const auto second = set == vbYesNo || set == vbYesNoCancel ? QMessageBox::No
                        : set == vbOKCancel ? QMessageBox::Cancel : QMessageBox::Ok;
    box.setDefaultButton(second);
  }
  int r = box.exec();
  switch (r) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    default: return vbOK;
  }
}
}  // namespace

namespace {
// As a name is typed in the file dialog's name field, the dialog selects in
// its list what the name names, on the way to it too (/, /tmp, a folder),
// and a file the name names with the default suffix added ("print" selects
// print.ups); Return, or the Save or Open button, takes what the list has
// selected before the typed name, and the button's words ("Open" for a
// folder) follow the selection. The dialog drops what the name no longer
// names only while the field has the keyboard focus of the active window,
// and its lists follow the folders as it reads them, in a thread of their
// own, which a busy machine lets come late: a folder on the way could stay
// selected, the button read "Open", and Return open that folder instead of
// saving the name typed. Nor does the dialog know a pattern: "*.jpg" was
// taken for a file's name.
//
// Here a name typed into the field is the field's until the user picks in
// the dialog's list or details view. Until then the selection holds only
// what the name names, whatever changed it (the typed name, or the lists
// reading and sorting a folder), and is not written into the field; and
// Return or the button acts on the whole text as it stands, resolved
// against the folder shown: a folder is entered, a name with * or ? (or
// several, parted by ";") becomes the list's filter and saves nothing, any
// other name is the answer (with the default suffix, the question before a
// file is replaced and the file that must exist, as the dialog asks them).
class TypedNameKeeper : public QObject {
 public:
  TypedNameKeeper(QFileDialog& dlg, QLineEdit& field, QItemSelectionModel& selection)
      : QObject(&dlg), dlg_(dlg), field_(field), selection_(selection) {}

  // Whether the field holds a name typed since the user last picked in a
  // view.
  bool typedLast = false;

  // A press or a key in the list or the details view is a pick there.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
        e->type() == QEvent::KeyPress)
      typedLast = false;
    return false;
  }

  // Only what the typed name names (with the default suffix too) stays
  // selected.
  void dropWhatTheNameLeaves() {
    const QString text = field_.text();
    // Several names in quotes, which the dialog reads apart.
    if (text.contains(u'"')) return;
    const QString typed = QDir::cleanPath(dlg_.directory().absoluteFilePath(text));
    QStringList named{typed};
    const QFileInfo info(typed);
    if (!dlg_.defaultSuffix().isEmpty() && !info.isDir() && !info.fileName().contains(u'.'))
      named << typed + u'.' + dlg_.defaultSuffix();
    for (const QModelIndex& row : selection_.selectedRows()) {
      if (!named.contains(QDir::cleanPath(row.data(QFileSystemModel::FilePathRole).toString())))
        selection_.select(row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
  }

  // Return or the Save/Open button on a typed name. True when done here (a
  // pattern), false for the dialog's own answer, which then reads the text.
  bool actOnTheTypedName() {
    const QString text = field_.text();
    if (!typedLast || text.isEmpty() || text.contains(u'"')) return false;
    selection_.clearSelection();
    const QFileInfo typed(dlg_.directory().absoluteFilePath(text));
    const QString name = typed.fileName();
    if (!name.contains(u'*') && !name.contains(u'?')) return false;
    const QString folder = QDir::cleanPath(typed.path());
    if (QFileInfo(folder).isDir() && folder != QDir::cleanPath(dlg_.directory().absolutePath()))
      dlg_.setDirectory(folder);
    QStringList patterns;
    for (const QString& p : name.split(u';', Qt::SkipEmptyParts))
      if (!p.trimmed().isEmpty()) patterns << p.trimmed();
    if (auto* model = dlg_.findChild<QFileSystemModel*>()) model->setNameFilters(patterns);
    return true;
  }

 private:
  QFileDialog& dlg_;
  QLineEdit& field_;
  QItemSelectionModel& selection_;
};

// The dialog whose Return and Save/Open button go through the keeper.
class TypedNameDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  // The keeper goes first: the views that go with the dialog tell it of
  // their selection no more.
  ~TypedNameDialog() override { delete keeper_; }

  void accept() override {
    if (keeper_ && keeper_->actOnTheTypedName()) return;
    QFileDialog::accept();
  }

  void keepTheTypedName();

 private:
  TypedNameKeeper* keeper_ = nullptr;
};

void TypedNameDialog::keepTheTypedName() {
  auto* field = findChild<QLineEdit*>("fileNameEdit");
  auto* list = findChild<QListView*>("listView");
  if (!field || !list || !list->selectionModel()) return;
  QItemSelectionModel* selection = list->selectionModel();
  auto* keeper = new TypedNameKeeper(*this, *field, *selection);
  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list), findChild<QAbstractItemView*>("treeView")}) {
    if (!view) continue;
    view->installEventFilter(keeper);
    view->viewport()->installEventFilter(keeper);
  }
  // The dialog's own answer to a selection (the names into the field) goes
  // through here.
  if (QObject::disconnect(selection, SIGNAL(selectionChanged(QItemSelection,QItemSelection)), this,
                          SLOT(_q_selectionChanged()))) {
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, keeper, [this, keeper] {
      if (keeper->typedLast) keeper->dropWhatTheNameLeaves();
      QMetaObject::invokeMethod(this, keeper->typedLast ? "_q_updateOkButton" : "_q_selectionChanged",
                                Qt::DirectConnection);
    });
  }
  // A key's edit is told (textEdited) before the text's change, on which
  // the dialog selects (textChanged); this handler of the change runs after
  // the dialog's.
  QObject::connect(field, &QLineEdit::textEdited, keeper, [keeper] { keeper->typedLast = true; });
  QObject::connect(field, &QLineEdit::textChanged, keeper, [keeper] {
    if (keeper->typedLast) keeper->dropWhatTheNameLeaves();
  });
  keeper_ = keeper;
}
}  // namespace

std::string QtFileFilter(std::string_view filter) {
  auto parts = SplitBars(filter);
  std::string out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    std::string desc = parts[i];
    // Qt reads the patterns from the last bracket group: add it unless the
    // description already ends with exactly these patterns.
    std::string group = "(" + patterns + ")";
    bool named = desc.size() >= group.size() && desc.compare(desc.size() - group.size(), group.size(), group) == 0;
    if (!named) desc += " " + group;
    if (!out.empty()) out += ";;";
    out += desc;
  }
  return out;
}

FileDialogResult ShowFileDialog(const FileDialogRequest& req, QWidget* owner) {
  if (gFileAnswerer) return gFileAnswerer(req);
  TypedNameDialog dlg(owner, FromBytes(req.Title));
  dlg.setAcceptMode(req.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(req.Save ? QFileDialog::AnyFile
                           : (req.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  if (!req.OverwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  QStringList filters = QString::fromStdString(QtFileFilter(req.Filter)).split(";;", Qt::SkipEmptyParts);
  // Patterns match names in any letter case (*.jpg also lists PHOTO.JPG),
  // as on the desktop the filters were written for.
  dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    int i = std::clamp(req.FilterIndex, 1, int(filters.size())) - 1;
    dlg.selectNameFilter(filters[i]);
  }
  // Paths come and go as the file system's bytes.
  if (!req.InitDir.empty()) dlg.setDirectory(QFile::decodeName(QByteArray::fromStdString(req.InitDir)));
  if (!req.FileName.empty()) dlg.selectFile(QFile::decodeName(QByteArray::fromStdString(req.FileName)));
  if (!req.DefaultExt.empty()) dlg.setDefaultSuffix(FromBytes(req.DefaultExt));
  dlg.keepTheTypedName();
  FileDialogResult result;
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return result;
  QString path = dlg.selectedFiles().first();
  result.Ok = true;
  result.FileName = QFile::encodeName(path).toStdString();
  result.FileTitle = QFile::encodeName(QFileInfo(path).fileName()).toStdString();
  result.FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
  if (result.FilterIndex < 1) result.FilterIndex = 1;
  return result;
}

}  // namespace platform
