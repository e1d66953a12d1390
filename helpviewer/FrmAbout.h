// The help viewer's About box: marble background, logo, name and version,
// a link to the maker's web page and a drawn Close button.
#pragma once
#include <QImage>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// The vertical gradient of the painting kit, carried by the help viewer as
// its own copy (the viewer shares no code with the calendar). Scheme 0 ramps
// grey fromGrey to grey toGrey; schemes 1-4 are fixed colour pairs; any other
// scheme starts at the start colour of the previous call and ends at white.
// Bands of `step` rows from row y to y + height, each channel interpolated
// and rounded half to even.
void DrawVertGradient1(platform::Canvas& target, int scheme, int x, int y, int width, int height,
                       int reverse, int step, int fromGrey = 0, int toGrey = 0);

// The maker as the About box names it.
inline constexpr const char* MakerName = "Solvane Software";
inline constexpr const char* MakerWebAddress = "https://solvane.example.com/";
inline constexpr const char* MakerLinkCaption = "solvane.example.com";

// The pictures the box shows, by resource name, and the stand-ins drawn
// when the viewer does not carry them.
inline constexpr const char* LogoResource = "TLLOGOT-35.GIF";
inline constexpr const char* MarbleResource = "About-Marble.jpg";
QImage AboutLogoPicture();     // 330 x 46
QImage AboutMarblePicture();   // 400 x 300, light grey

class FrmAbout : public platform::Form {
 public:
  FrmAbout();

  void Form_Load();
  void Form_MouseMove(int Button, int Shift, float X, float Y);
  void lblMakerLink_MouseMove(int Button, int Shift, float X, float Y);
  void lblMakerLink_MouseUp(int Button, int Shift, float X, float Y);
  void CmdOK_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdOK_MouseMove(int Button, int Shift, float X, float Y);
  void CmdOK_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdOK_MouseDown(int Button, int Shift, float X, float Y);
  void CmdOK_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdOK_MouseUp(int Button, int Shift, float X, float Y);

  // The faces of the Close button.
  void DrawCloseNormal();
  void DrawCloseLit();
  void DrawClosePressed();

  bool closeLit() const { return CloseLitMark != 0; }
  bool linkLit() const { return LinkLitMark != 0; }
  int loadCount() const { return loadCount_; }

  platform::ImageControl* PicLogoIntro;
  platform::Label* lblMakerLink;
  platform::PictureBox* CmdOK;
  platform::Label* lblCmdOK;

  // Opens a web address; replaced by tests so that nothing really opens.
  std::function<bool(const std::string&)> openWebAddress;

 private:
  int CloseLitMark = 0;
  int LinkLitMark = 0;
  int loadCount_ = 0;
};

}  // namespace jyx
