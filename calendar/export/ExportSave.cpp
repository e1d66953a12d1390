#include "calendar/export/ExportSave.h"

#include "calendar/export/ExportLayout.h"
#include "calendar/export/fSaveJPG.h"
#include "calendar/export/mCommon.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

std::string SaveOutputPicture(AppState& app, platform::Form& owner, platform::PictureBox& output,
                              const std::string& bitmapName, std::unique_ptr<cImage>& bitmapCopy) {
  const std::string bitmapPath = platform::DataPath(bitmapName).string();
  // A bitmap that could not be written (a pipe in its place, a full disk) is
  // said as not saved, with its cause, and the save ends there.
  if (const QImage picture = output.Image(); !picture.isNull() && !platform::SavePicture(picture, bitmapPath)) {
    ReportSaveFailure(bitmapName);
    return bitmapPath;
  }
  const QImage readBack = platform::LoadPicture(bitmapPath);
  if (readBack.isNull()) {
    platform::MsgBoxShown(FileLoadErrorText(bitmapPath), platform::vbOKOnly + platform::vbExclamation,
                          "File Load Error");
    return bitmapPath;
  }
  auto copy = std::make_unique<cImage>();
  short bitCount = 0;
  copy->CopyStdPicture(readBack, bitCount);
  bitmapCopy = std::move(copy);

  const std::string jpegPath =
      ShowFileDialog(&owner, true, kSaveAsTitle, kJpegFilter, "", kJpegDefaultExt, "");
  if (jpegPath.empty()) return bitmapPath;
  fSaveJPG dialog(app);
  dialog.SaveImage(*bitmapCopy, jpegPath);
  dialog.ShowOver(&owner);
  return bitmapPath;
}

}  // namespace jyx
