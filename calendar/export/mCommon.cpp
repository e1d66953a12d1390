/*
 * Wraps the platform's file dialog with a length check, a cleaned default extension and an owner
 * that is disabled meanwhile, and supplies the title for message boxes.
 */
#include "calendar/export/mCommon.h"

#include <QWidget>

#include "platform/ui/Dialogs.h"

namespace jyx {

std::string ApplicationTitle() {
  // The platform:: prefix matters: without it this function would call itself.
  const std::string& t = platform::ApplicationTitle();
  return t.empty() ? std::string("Solvane Calendar") : t;
}

std::string ShowFileDialog(QWidget* owner, bool save, std::string_view title, std::string_view filter,
                           std::string_view initialName, std::string_view defaultExt,
                           std::string_view initialFolder) {
  // 260 characters still pass, 261 are refused. The check returns before the owner is disabled, so
  // no path leaves it locked.
  if (initialName.size() > 260) {
    platform::MsgBox("Filename Length Overflow", platform::vbOKOnly + platform::vbExclamation,
                     ApplicationTitle() + " - FileDialog Function");
    return {};
  }
  if (owner) owner->setEnabled(false);
  platform::FileDialogRequest req;
  req.Save = save;
  req.Title = std::string(title);
  req.Filter = std::string(filter);
  req.FilterIndex = 1;
  req.InitDir = std::string(initialFolder);
  req.FileName = std::string(initialName);
  // "*.jpg" as the default extension: the dialog adds ".jpg" to a name typed
  // without one.
  std::string ext(defaultExt);
  // Only a leading "*." is removed: "*.jpg" becomes "jpg", while "jpg" passes unchanged.
  if (ext.rfind("*.", 0) == 0) ext.erase(0, 2);
  req.DefaultExt = ext;
  req.OverwritePrompt = true;  // asks before an existing file is replaced
  req.FileMustExist = !save;
  const platform::FileDialogResult r = platform::ShowFileDialog(req, owner);
  if (owner) owner->setEnabled(true);
  return r.Ok ? r.FileName : std::string();
}

}  // namespace jyx
