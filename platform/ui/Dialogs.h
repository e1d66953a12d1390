// Message boxes and file dialogs. Both can be answered by a test (or any
// caller) without a person: set an answerer, and no window appears.
#pragma once
#include <functional>
#include <string>
#include <string_view>

class QPrinter;
class QWidget;

namespace platform {

// Buttons and icon of a message box (add one of each).
enum MsgBoxStyle : int {
  vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  // The button that Enter chooses (the first one unless given).
  vbDefaultButton1 = 0, vbDefaultButton2 = 256,
};
// The button chosen.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

struct MessageBoxRequest {
  std::string Prompt;  // the words as shown (UTF-8); CR LF breaks lines
  int Buttons = vbOKOnly;
  std::string Title;   // the title given, or the application title
};

// The application title that message boxes without a title of their own
// carry ("Solvane Calendar"); empty: the program's name.
void SetApplicationTitle(std::string_view title);
const std::string& ApplicationTitle();

// Shows a modal message box and returns the button chosen. Closing the box
// counts as Cancel (OK/Cancel), No (Yes/No) or OK (OK only). Ctrl+C on the
// box copies its title, text and buttons. The prompt and the title are
// Windows-1252 text. A long word (a path) is shown whole, broken over lines
// where the box is too narrow for it.
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = {});
// The same for a prompt already in the screen's code (UTF-8): words that
// name a path by the file system's bytes (PathShown) among the program's
// words. The title is Windows-1252 text, as MsgBox's.
int MsgBoxShown(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = {});

// While set, MsgBox shows nothing and returns what the answerer says.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// The texts of a file dialog are Windows-1252 (the program's words); the
// paths (InitDir, FileName and the answer's names) are the file system's
// bytes, used as they come.
struct FileDialogRequest {
  bool Save = false;          // save dialog (else open)
  std::string Title;
  std::string Filter;         // "JPEG Files (*.jpg)|*.jpg|All Files (*.*)|*.*"
  int FilterIndex = 1;        // 1-based pair of Filter
  std::string InitDir;        // a path
  std::string FileName;       // proposed name (may hold a folder): a path
  std::string DefaultExt;     // added to a typed name without extension ("jpg")
  bool OverwritePrompt = true;   // save: ask before replacing a file
  bool FileMustExist = true;     // open: only existing files
};

struct FileDialogResult {
  bool Ok = false;            // false: cancelled
  std::string FileName;       // full path, the file system's bytes
  std::string FileTitle;      // name without folder, the same
  int FilterIndex = 1;
};

FileDialogResult ShowFileDialog(const FileDialogRequest& request, QWidget* owner = nullptr);

// While set, ShowFileDialog shows nothing and returns what the answerer says.
using FileDialogAnswerer = std::function<FileDialogResult(const FileDialogRequest&)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// The printer dialog: settings are written into `printer`; false when
// cancelled. Answerable like the others (the answerer may change `printer`).
bool ShowPrinterDialog(QPrinter& printer, QWidget* owner = nullptr);
using PrinterDialogAnswerer = std::function<bool(QPrinter&)>;
void SetPrinterDialogAnswerer(PrinterDialogAnswerer answerer);

// Converts a filter of "description|pattern|..." pairs (patterns joined by
// ";") into Qt's form "description (pattern pattern);;...".
std::string QtFileFilter(std::string_view filter);

}  // namespace platform
