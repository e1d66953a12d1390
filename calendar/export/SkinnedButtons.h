// Skinned buttons of the export windows and the print dialogs: a button is a
// picture box into which the face painters print the caption themselves
// (normal face: white top rows over a grey ramp; lit face in HoverColor;
// pressed face in PressedColor; a grey outline), and a hover protocol keeps
// at most one button of a window lit.
//
// The painters take the button and its caption. A window keeps its buttons
// in a SkinnedButtonSet, which paints them and runs the protocol:
//   set.Add(7, CmdSave, "Save", "Save File");
//   CmdSave->MouseMove = [&](...) { if (set.Hover(7)) { /* lit: more */ } };
//   CmdSave->MouseDown = [&](...) { set.Press(7); };
//   CmdSave->MouseUp   = [&](...) { set.Released(7); Save(); set.EndAction(7); };
#pragma once
#include <string>
#include <vector>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace platform {
class PictureBox;
}

namespace jyx {

// Faces of `box` with `caption`; honourGreyOnce as for InsertCaption.
void ButtonUp(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce = false);
void MouseOver(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce = false);
void ButtonDown(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce = false);
// Prints the caption at CaptionX (or the one-shot CaptionXOverride),
// CaptionY in Verdana 8 bold. With honourGreyOnce a set CaptionGreyOnce
// prints it in RGB(180,180,180) once and is cleared.
void InsertCaption(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce = false);
// The normal face's background: white, then the grey ramp 255 -> 210 from
// row 5 to the bottom row (the painting kit's DrawVertGradient1).
void ButGradV(platform::Canvas& box);

// The arrow marker of the chosen style, on `box` (22 x 22): a triangle
// filled RGB(195,225,250), outlined in the box's fore colour, pointing right
// while ExportArrowShown is 1, else left.
void DrawArrow(const AppState& app, platform::Canvas& box);
// The triangle's corners for a direction (1 right, else left).
struct ArrowCorners {
  int x1, y1, x2, y2, x3, y3;
};
ArrowCorners ArrowCornersFor(int exportArrowShown);

// Horizontal gradient of the print dialogs: bands `step` wide from `left`,
// the end colour (colors.to) at the left edge, the start colour
// (colors.from) at x = left + width, and one more band in the last colour.
// Returns the colours, the position past the last band computed and its
// colour.
GradientRun DrawHorizGradient6(platform::Canvas& box, int left, int top, int width, int height, int step,
                               const Gradient& colors);
// The print dialog's slider thumb: DrawHorizGradient6 over the whole box
// in `colors`, an RGB(80,80,80) outline and a triangle filled
// RGB(175,208,240), outlined RGB(70,70,70), pointing right.
void ButArrowGradH(platform::Canvas& box, const Gradient& colors);

// One skinned button of a window.
struct SkinnedButton {
  int Number = 0;  // the value of HoverButton while it is lit
  platform::PictureBox* Box = nullptr;
  std::string NormalCaption;
  std::string LitCaption;
  int CaptionX = 0;  // 0: the default x; 30 or 72 in the print dialogs
  int HoverFlag = 0;
};

// The skinned buttons of one window, in the order ButtonsOff visits them,
// and the window's HoverButton (program-wide: app.exporting.HoverButton).
class SkinnedButtonSet {
 public:
  // greyCaptions: CaptionGreyOnce is honoured (view 1's export window only).
  SkinnedButtonSet(AppState& app, bool greyCaptions = false);

  SkinnedButton& Add(int number, platform::PictureBox* box, std::string normalCaption, std::string litCaption,
                     int captionX = 0);
  SkinnedButton* Find(int number);
  const std::vector<SkinnedButton>& Buttons() const { return buttons_; }

  // The three faces of a button with its captions (normal / lit / lit).
  void DrawNormal(SkinnedButton& b, bool greyCaption = false);
  void DrawLit(SkinnedButton& b);
  void DrawPressed(SkinnedButton& b);

  // Pointer moves over the button: nothing when it is lit already (false);
  // else it is lit, becomes HoverButton and every other lit button returns
  // to normal (true).
  bool Hover(int number);
  // Pressed face.
  void Press(int number);
  // Release: its flag 0 and the lit face; the caller then acts.
  void Released(int number);
  // After an action that leaves the window open: HoverButton 0, the flag 1,
  // ButtonsOff, so the button shows its normal face until the pointer moves.
  void EndAction(int number);
  // Every lit button except HoverButton back to its normal face.
  void ButtonsOff();
  // The pointer on the export windows' menu-panel background: the first
  // time since a button or base panel was hovered, HoverButton 0 and every
  // lit button back to normal (true); afterwards nothing (false).
  bool MenuPanelHover();

 private:
  void paint(SkinnedButton& b, void (*face)(AppState&, platform::Canvas&, const std::string&, bool),
             const std::string& caption);
  AppState& app_;
  bool greyCaptions_;
  std::vector<SkinnedButton> buttons_;
};

}  // namespace jyx
