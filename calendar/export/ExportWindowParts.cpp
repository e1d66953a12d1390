/*
 * Builds and places the common parts of the export windows and carries out their menu commands.
 * The button tables supply number, caption and top, and the number ties a button to its handlers
 * and to RunMenuAction. What a command does comes from callbacks the window supplies.
 * EndView1ForExit works on the application state instead, closing the views before the program
 * ends.
 */
#include "calendar/export/ExportWindowParts.h"

namespace jyx {

// Button is indexed by Number, so slots without an entry stay as they were. The handlers are
// copied into each button, so they must be set before this call; later changes to `handlers` have
// no effect.
void MakeExportButtons(SkinnedButtonSet& set, std::span<const ExportButtonEntry> entries, QWidget* parent,
                       std::array<platform::PictureBox*, 13>& Button, const ExportButtonHandlers& handlers) {
  for (const ExportButtonEntry& entry : entries) {
    auto* b = new platform::PictureBox(parent);
    b->setObjectName(entry.Name);
    Button[entry.Number] = b;
    set.Add(entry.Number, b, entry.NormalCaption, entry.LitCaption);
    const int n = entry.Number;
    b->MouseMove = [h = handlers.MouseMove, n](int, int, float, float) { h(n); };
    b->MouseDown = [h = handlers.MouseDown, n](int, int, float, float) { h(n); };
    b->MouseUp = [h = handlers.MouseUp, n](int, int, float, float) { h(n); };
    if (n == 8) b->SetToolTipText(kPrintOutputTip);
  }
}

// Leaves the window hidden, so the caller has to show it. Without a view it is centred on the
// screen.
void SetUpExportWindow(platform::Form& window, const platform::Form* view, int widthTwips, int heightTwips,
                       platform::PictureBox& PicFrmFileBase) {
  window.hide();
  window.SetCaption("");
  window.SetBackColor(kExportWindowGrey);
  TwipPlace at{(platform::ScreenWidthTwips() - widthTwips) / 2, (platform::ScreenHeightTwips() - heightTwips) / 2};
  if (view)
    at = CentreOn(view->LeftTwips(), view->TopTwips(), view->WidthTwips(), view->HeightTwips(), widthTwips,
                  heightTwips);
  // Must come before the base is sized, which reads the window's new width and height.
  window.MoveTwips(at.Left, at.Top, widthTwips, heightTwips);
  // The base covers the whole inside of the window.
  PicFrmFileBase.Move(0, 0, window.width(), window.height());
  PicFrmFileBase.SetBackColor(kExportWindowGrey);
  PicFrmFileBase.show();
}

void FrameBox(platform::PictureBox& box, platform::Color back, platform::Color frame) {
  box.SetBackColor(back);
  box.Line(0, 0, box.ScaleWidth() - 1, box.ScaleHeight() - 1, frame, platform::LineMode::Box);
}

void DrawFileOutputHeading(platform::PictureBox& head, int top, int width) {
  // The size is set first because FrameBox takes the outline from the box's current size.
  head.Move(0, top, width, 22);
  FrameBox(head, platform::RGB(230, 255, 250), kExportFrameGrey);
  head.SetFont({"Verdana", 9, true});
  head.SetForeColor(kExportFrameGrey);
  head.SetCurrentX(12);
  head.SetCurrentY(3);
  head.Print(kFileOutputHeading);
  head.show();
}

// A number not in the table leaves the button where it is. Buttons are 22 high at steps of 21, so
// neighbours share one pixel row.
void PlaceExportButton(platform::PictureBox& button, std::span<const ExportButtonEntry> entries, int number,
                       int left) {
  for (const ExportButtonEntry& entry : entries)
    if (entry.Number == number) button.Move(left, entry.Top, 130, 22);
}

// Save runs before its button's action is ended, Print after. Back and Exit do not touch `set`
// again once their callback has run.
void RunMenuAction(SkinnedButtonSet& set, int number, const ExportMenuActions& a) {
  switch (number) {
    case 7:
      a.Save();
      set.EndAction(7);
      break;
    case 8:
      set.EndAction(8);
      a.Print();
      break;
    case 9:  // Help: no page is named for these windows
      set.EndAction(9);
      break;
    case 10: case 11:
      a.Back();
      break;
    case 12:
      a.Exit();
      break;
    default:
      break;
  }
}

void EndView1ForExit(AppState& app, View1ExportSource& source) {
  // The flag is cleared before EndQuadView runs, and the year and month saved for the quad view
  // are put back after it.
  if (source.QuadViewOn == 1) {
    source.QuadViewOn = 0;
    if (source.EndQuadView) source.EndQuadView();
    app.date.ShowYear(source.QuadSavedYear);
    app.date.ShowMonth(source.QuadSavedMonth);
  }
  // Both preferences are set before either view is unloaded, so code run by the unloading already
  // finds the new values.
  app.prefs.StartView = 1;
  app.prefs.View2Active = 0;
  if (source.UnloadView) source.UnloadView();
  if (app.view.WindowOpenFlags[2] == 1 && app.exporting.View2Source) {
    View2ExportSource v2 = app.exporting.View2Source();
    if (v2.UnloadView) v2.UnloadView();
  }
}

}  // namespace jyx
