// The Save of both export windows: the output picture as a Windows bitmap in
// the program folder, read back into the window's bitmap copy, then the
// file-name dialog and the JPEG settings dialog.
#pragma once
#include <memory>
#include <string>

#include "calendar/export/cImage.h"
#include "calendar/startup/SharedState.h"

namespace platform {
class Form;
class PictureBox;
}  // namespace platform

namespace jyx {

// Writes the picture of `output` (its kept drawing) to the program folder
// under `bitmapName`, reads it back into `bitmapCopy` and, when a JPEG path
// is chosen, shows the JPEG settings dialog over `owner`. A bitmap that
// cannot be written ends the save, told as not saved with its cause (the
// store's save-failure report); one that cannot be read back ends it after
// the "File Load Error" message.
// Returns the bitmap's path.
std::string SaveOutputPicture(AppState& app, platform::Form& owner, platform::PictureBox& output,
                              const std::string& bitmapName, std::unique_ptr<cImage>& bitmapCopy);

}  // namespace jyx
