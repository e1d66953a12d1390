// The export window of view 1: composes up to six picture styles from view
// 1's boxes while view 1 is still on screen, previews the chosen one, saves
// it (bitmap "Style1".."Style6" in the program folder, then JPEG) or hands
// it to view 1's print dialog, returns to view 1 or ends the program.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "calendar/export/ExportLayout.h"
#include "calendar/export/SkinnedButtons.h"
#include "calendar/export/cImage.h"
#include "calendar/startup/Program.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class frmFile : public platform::Form {
 public:
  frmFile(Program& program, View1ExportSource source);
  ~frmFile() override;

  platform::PictureBox* PicFrmFileBase;
  platform::PictureBox* PicFileStyleBase;
  platform::PictureBox* Pic1;  // the hidden output copy of styles 1 to 3
  platform::ControlArray<platform::PictureBox> PicFileStyle;  // 1..6
  platform::PictureBox* PicMenuBase;
  platform::PictureBox* PicFileStyleHead;
  platform::PictureBox* PicArrow;
  // The buttons by number (1..12): cmdFileStyle01..06, CmdSave,
  // ButPrintOutput, CmdHelp, CmdCancel, CmdClose, CmdExit.
  std::array<platform::PictureBox*, 13> Button{};
  // The path of the intermediate bitmap of the last Save.
  std::string CommonDialog1FileName;

  void Form_Load();
  void Form_Unload();
  void LoadFilePicBox1();
  void LoadFilePicBox2();
  void LoadFilePicBox3();
  void LoadFilePicBox4();
  void LoadFilePicBox5();
  void LoadFilePicBox6();

  // The pointer protocol of the buttons (by number) and the backgrounds.
  void Button_MouseMove(int number);
  void Button_MouseDown(int number);
  void Button_MouseUp(int number);
  void PicMenuBase_MouseMove();
  void Background_MouseMove();  // the window, PicFrmFileBase, PicFileStyleBase

  // Actions of the buttons.
  void ChooseStyle(int n);
  void CmdSave_Click();
  void ButPrintOutput_Click();
  void CmdExit_Click();

  // What the load composed (sizes, places, steps) per style, 1..6.
  const std::array<StylePlan, 7>& Plans() const { return plans_; }
  const cImage* BitmapCopy() const { return bitmapCopy_.get(); }
  const View1ExportSource& Source() const { return source_; }

 private:
  void compose(int n);
  QImage sourceImage(const ComposeStep& step) const;
  void drawArrowAt(int top);
  void showOnly(int n);
  void fillOutputCopy(int n, int height);

  Program& program_;
  AppState& app_;
  View1ExportSource source_;
  View1BoxSizes sizes_;
  std::array<StylePlan, 7> plans_{};
  SkinnedButtonSet buttons_;
  std::unique_ptr<cImage> bitmapCopy_;
  // The output picture of each style has been trimmed by its column and row
  // since it was filled (a second Save does not trim again).
  std::array<bool, 7> trimmed_{};
};

}  // namespace jyx
