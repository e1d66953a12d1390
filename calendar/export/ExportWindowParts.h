// What the export windows of both views build alike: the window's size and
// place centred on its view, the skinned buttons of the menu panel with
// their pointer handlers, the "File Output" heading and framed panels.
#pragma once
#include <array>
#include <functional>
#include <span>

#include "calendar/export/ExportLayout.h"
#include "calendar/export/SkinnedButtons.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// The export windows' plain white and black.
inline constexpr platform::Color kExportWhite = platform::RGB(255, 255, 255);
inline constexpr platform::Color kExportBlack = platform::RGB(0, 0, 0);

// Background of the window and its base panel; the menu panel's grey.
inline constexpr platform::Color kExportWindowGrey = platform::RGB(210, 210, 210);
inline constexpr platform::Color kExportPanelGrey = platform::RGB(230, 230, 230);
inline constexpr platform::Color kExportFrameGrey = platform::RGB(110, 110, 110);

// Pointer handlers of a window's buttons, by button number.
struct ExportButtonHandlers {
  std::function<void(int number)> MouseMove, MouseDown, MouseUp;
};

// Makes the buttons of `entries` on `parent` (hidden until the load shows
// them), enters them in `set` and `Button` by number and routes their
// pointer events; ButPrintOutput gets its tool tip.
void MakeExportButtons(SkinnedButtonSet& set, std::span<const ExportButtonEntry> entries, QWidget* parent,
                       std::array<platform::PictureBox*, 13>& Button, const ExportButtonHandlers& handlers);

// Makes the buttons of an export window and routes the pointer events of
// the buttons, the menu panel and the backgrounds, and the load and unload,
// to the window's handlers.
template <class Window>
void WireExportWindow(Window& w, SkinnedButtonSet& set, std::span<const ExportButtonEntry> entries) {
  MakeExportButtons(set, entries, w.PicMenuBase, w.Button,
                    {[&w](int n) { w.Button_MouseMove(n); }, [&w](int n) { w.Button_MouseDown(n); },
                     [&w](int n) { w.Button_MouseUp(n); }});
  w.PicMenuBase->MouseMove = [&w](int, int, float, float) { w.PicMenuBase_MouseMove(); };
  w.PicFrmFileBase->MouseMove = [&w](int, int, float, float) { w.Background_MouseMove(); };
  w.PicFileStyleBase->MouseMove = [&w](int, int, float, float) { w.Background_MouseMove(); };
  w.MouseMove = [&w](int, int, float, float) { w.Background_MouseMove(); };
  w.Load = [&w] { w.Form_Load(); };
  w.Unload = [&w] { w.Form_Unload(); };
}

// The load's first steps: the window hidden, without a title text, grey,
// widthTwips x heightTwips centred on the view's window (on the screen when
// there is none), the base panel covering the inside.
void SetUpExportWindow(platform::Form& window, const platform::Form* view, int widthTwips, int heightTwips,
                       platform::PictureBox& PicFrmFileBase);

// A box cleared to `back` with a one-pixel frame on its outermost pixels.
void FrameBox(platform::PictureBox& box, platform::Color back, platform::Color frame);

// The heading box: light cyan, framed, "          File Output" at (12, 3)
// in Verdana 9 bold, grey.
void DrawFileOutputHeading(platform::PictureBox& PicFileStyleHead, int top, int width);

// The actions of the menu buttons 7 to 12 of both export windows.
struct ExportMenuActions {
  std::function<void()> Save, Print, Back, Exit;
};
// After the release drew button `number` lit: Save, Print and Help act
// and return the button to normal (Print after the normal face); Cancel
// and Close go back to the view; Exit ends the program.
void RunMenuAction(SkinnedButtonSet& set, int number, const ExportMenuActions& actions);

// Exit on view 1's road (its export window and its print dialog): a quad
// view ends with the month and year it saved shown again, view 1 becomes
// the view to open at the next start, view 1 unloads and view 2 as well
// when it is open. The caller then ends the program.
void EndView1ForExit(AppState& app, View1ExportSource& source);

// Places button `number` of `entries` at (left, its top), 130 x 22.
void PlaceExportButton(platform::PictureBox& button, std::span<const ExportButtonEntry> entries, int number,
                       int left);

}  // namespace jyx
