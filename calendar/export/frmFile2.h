// The export window of view 2: one picture, decided at load from view 2's
// calendar copies: "Single" (view 2's calendar area as the screen shows it)
// or "Multi" (the strip of 1 to 4 copies, scrolled in the preview). Save,
// Print, Cancel, Close and Exit as view 1's export window.
#pragma once
#include <memory>
#include <string>

#include "calendar/export/ExportLayout.h"
#include "calendar/export/SkinnedButtons.h"
#include "calendar/export/cImage.h"
#include "calendar/startup/Program.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"

namespace jyx {

class frmFile2 : public platform::Form {
 public:
  frmFile2(Program& program, View2ExportSource source);
  ~frmFile2() override;

  platform::PictureBox* PicFrmFileBase;
  platform::Shape* Shape1;
  platform::PictureBox* PicFileStyleBase;
  platform::ControlArray<platform::PictureBox> PicFileStyle;  // 1: the Single picture
  platform::PictureBox* PicMulti;
  platform::PictureBox* Pic1;  // the output picture
  platform::ScrollBar* VScroll1;
  platform::PictureBox* PicMenuBase;
  platform::PictureBox* PicFileStyleHead;
  // Buttons by number 7..12: CmdSave, ButPrintOutput, CmdHelp, CmdCancel,
  // CmdClose, CmdExit.
  std::array<platform::PictureBox*, 13> Button{};
  std::string CommonDialog1FileName;

  void Form_Load();
  void Form_Unload();
  void Button_MouseMove(int number);
  void Button_MouseDown(int number);
  void Button_MouseUp(int number);
  void PicMenuBase_MouseMove();
  void Background_MouseMove();
  void VScroll1_Change();
  void CmdSave_Click();
  void ButPrintOutput_Click();
  void CmdExit_Click();

  const cImage* BitmapCopy() const { return bitmapCopy_.get(); }

 private:
  void composeSingle();
  void backToView2(bool setActiveWindow);

  Program& program_;
  AppState& app_;
  View2ExportSource source_;
  SkinnedButtonSet buttons_;
  std::unique_ptr<cImage> bitmapCopy_;
  bool activeOnUnload_ = false;
};

}  // namespace jyx
