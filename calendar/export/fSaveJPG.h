// The JPEG settings dialog: quality bar and sub-sampling list; OK encodes
// the image handed in by SaveImage and writes the file. Shown modally by
// the export windows:
//   fSaveJPG dlg(app); dlg.SaveImage(image, path); dlg.ShowOver(exportWindow);
#pragma once
#include <memory>
#include <string>

#include "calendar/export/cImage.h"
#include "calendar/export/cJpeg.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"

namespace jyx {

class fSaveJPG : public platform::Form {
 public:
  explicit fSaveJPG(AppState& app);
  ~fSaveJPG() override;

  // Keeps a reference to the image and a copy of the path; loads nothing.
  void SaveImage(cImage& TheImage, const std::string& FileName);
  // Loads, centres on the owner and shows modally; returns when unloaded.
  void ShowOver(platform::Form* owner);

  platform::Label* lblQuality;
  platform::ScrollBar* hscQuality;
  platform::Label* lblSubSample;
  platform::ComboBox* cboSubSample;
  platform::ControlArray<platform::CommandButton> cmdFinish;   // 0 Cancel, 1 OK
  platform::ControlArray<platform::CommandButton> cmdHelpJPG;  // 2 Help (no action)

  void Form_Load();
  void cboSubSample_Click();
  void hscQuality_Change();
  void cmdFinish_Click(int Index);

  // The encoder while the dialog is loaded (null otherwise).
  const cJpeg* Encoder() const { return jpeg_.get(); }

 private:
  // Samples, writes beside the target and renames over it; says so when a
  // step fails and leaves no partial file.
  void encodeAndWrite();
  // The list's font made small enough for every entry to show whole in
  // its field.
  void fitEntries();

  AppState& app_;
  platform::Form* owner_ = nullptr;
  cImage* image_ = nullptr;
  std::string fileName_;
  std::unique_ptr<cJpeg> jpeg_;
};

}  // namespace jyx
