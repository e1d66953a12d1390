/*
 * Form_Load looks at view 2's copy count and prepares either the single calendar area or the strip
 * of copies. Both ways end in the hidden box Pic1, which becomes the shared output picture that
 * Save writes. PicFileStyle(1) and PicMulti are previews only, and the scroll bar moves PicMulti
 * inside its base box. Unloading records view 2 as the view to return to and shows it again,
 * whereas printing only hides the window and Exit ends the program.
 */
#include "calendar/export/frmFile2.h"

#include "calendar/export/ExportSave.h"
#include "calendar/export/ExportWindowParts.h"
#include "calendar/startup/ExitProgram.h"
#include "platform/ui/ScreenCopy.h"

namespace jyx {

frmFile2::frmFile2(Program& program, View2ExportSource source)
    : Form(platform::FormBorder::FixedSingle, false),
      program_(program),
      app_(program.app),
      source_(std::move(source)),
      buttons_(program.app) {
  // Opened, the window takes the keys (none of its controls reads any).
  SetKeyControl(this);
  PicFrmFileBase = new platform::PictureBox(this);
  Shape1 = new platform::Shape(PicFrmFileBase, platform::ShapeKind::Rectangle);
  PicFileStyleBase = new platform::PictureBox(PicFrmFileBase);
  PicFileStyle.Load(1, PicFileStyleBase);
  // A child of the base box, so scrolling can slide it upwards behind that box's edge.
  PicMulti = new platform::PictureBox(PicFileStyleBase);
  PicMulti->hide();
  Pic1 = new platform::PictureBox(PicFileStyleBase);
  Pic1->hide();
  VScroll1 = new platform::ScrollBar(PicFrmFileBase, Qt::Vertical);
  VScroll1->hide();
  PicMenuBase = new platform::PictureBox(PicFrmFileBase);
  PicFileStyleHead = new platform::PictureBox(PicMenuBase);
  WireExportWindow(*this, buttons_, View2ExportButtons());
  VScroll1->Change = [this] { VScroll1_Change(); };
  // Both events of the bar run the same handler, so the preview follows whichever one arrives.
  VScroll1->Scroll = [this] { VScroll1_Change(); };
}

frmFile2::~frmFile2() { DropAllHandlers(); }  // before the members the handlers use go

void frmFile2::Form_Load() {
  SetUpExportWindow(*this, source_.frmCalendar2, 12000, 8600, *PicFrmFileBase);
  // One pixel larger than the base box on each side: the shape spans 1 to 773 across, the base box
  // 2 to 772.
  Shape1->Move(1, 1, 772, 332);
  Shape1->SetBorderColor(platform::RGB(100, 100, 100));
  Shape1->show();
  PicFileStyleBase->Move(2, 2, 770, 330);
  PicFileStyleBase->SetBackColor(kExportWhite);
  PicFileStyleBase->show();

  const int copies = source_.CopyCount;
  // Must run before the output copy is made below, which reads the Picture this call leaves in
  // PicFileStyle(1).
  if (copies == 0) composeSingle();

  PicMenuBase->Move(413, 350, 360, 170);
  FrameBox(*PicMenuBase, kExportPanelGrey, kExportFrameGrey);
  PicMenuBase->show();
  DrawFileOutputHeading(*PicFileStyleHead, 20, 170);
  app_.exporting.HoverButton = 0;
  for (int n : {7, 8, 9, 10, 12, 11}) {
    platform::PictureBox* b = Button[n];
    PlaceExportButton(*b, View2ExportButtons(), n, 230);
    SkinnedButton* sb = buttons_.Find(n);
    sb->HoverFlag = 0;
    buttons_.DrawNormal(*sb);
    b->show();
  }

  // A missing Picture1 counts as height 0.
  const int S = StripHeight(copies, source_.Picture1 ? source_.Picture1->Height() : 0);
  if (copies == 0) {
    app_.exporting.OutputPictureName = "Single";
    app_.exporting.View2ShownStyle = 1;
    PicMulti->hide();
    PicFileStyle(1).show();
    Pic1->ClearPicture();
    Pic1->SetBackColor(kExportWhite);
    // The output copy takes the size of the preview just composed, so nothing is cut off.
    Pic1->Move(0, 0, PicFileStyle(1).Width(), PicFileStyle(1).Height());
    Pic1->Cls();
    Pic1->PaintPicture(PicFileStyle(1).Picture(), 0, 0);
    Pic1->SetPictureFromImage();
  } else {
    PicFileStyle(1).hide();
    app_.exporting.OutputPictureName = "Multi";
    app_.exporting.View2ShownStyle = 0;
    QImage strip;
    int stripWidth = 0;
    if (source_.PicMultiCal) {
      // Makes the painted strip available as Picture() before it is read. This acts on view 2's
      // own box. Without that box the strip stays empty and both pictures below get width 0.
      source_.PicMultiCal->SetPictureFromImage();
      strip = source_.PicMultiCal->Picture();
      stripWidth = source_.PicMultiCal->Width();
    }
    PicMulti->ClearPicture();
    PicMulti->SetBackColor(kExportWhite);
    // The preview has a margin of 5 above the strip, the output copy has none: with S at 600,
    // PicMulti is 605 high and Pic1 600.
    PicMulti->Move(5, 5, stripWidth, 5 + S);
    PicMulti->Cls();
    PicMulti->PaintPicture(strip, 0, 5);
    PicMulti->show();
    Pic1->ClearPicture();
    Pic1->SetBackColor(kExportWhite);
    Pic1->Move(0, 0, stripWidth, S);
    Pic1->Cls();
    Pic1->PaintPicture(strip, 0, 0);
    Pic1->SetPictureFromImage();
  }
  // Set for both cases, so Save and Print need not know which one was loaded.
  app_.exporting.output.OutputPicture = Pic1;

  VScroll1->Move(774, 4, 19, 329);
  VScroll1->SetSmallChange(5);
  VScroll1->SetLargeChange(30);
  VScroll1->SetMin(0);
  // One copy leaves nothing to scroll (the maximum would be -10): the bar
  // shows but does not move.
  const StripScroll bar = MultiScroll(copies, source_.Picture1 ? source_.Picture1->Height() : 0);
  // Signals are held back while the range is set. VScroll1_Change would otherwise move the preview
  // to top 0, although it was just placed at 5.
  VScroll1->blockSignals(true);
  VScroll1->SetMax(bar.Max);
  VScroll1->SetValue(0);
  VScroll1->blockSignals(false);
  VScroll1->SetEnabled(bar.Active);
  VScroll1->SetVisible(copies != 0);
  update();
}

void frmFile2::composeSingle() {
  platform::PictureBox& P = PicFileStyle(1);
  P.ClearPicture();
  P.SetBorderStyle(platform::BorderStyle::None);
  P.SetBackColor(kExportWhite);
  // Without Picture1 the height is 0, and the picture comes out empty.
  const int h = source_.Picture1 ? CopyHeight(source_.Picture1->Height()) : 0;
  P.Move(6, 6, 758, h);
  P.Cls();
  // The part of view 2 that its calendar copies take, as the screen shows it.
  const QImage shown = platform::GrabDisplayedArea(source_.Picture1, 20, 29, 758, h);
  if (!shown.isNull()) P.PaintPicture(shown, 0, 0);
  P.SetPictureFromImage();
  P.Refresh();
}

void frmFile2::Form_Unload() {
  // Cancel, Close (which also set ActiveWindow) and the close box.
  app_.view.WindowOpenFlags[2] = 1;
  app_.view.ReturnView = 2;
  app_.prefs.StartView = 2;
  if (activeOnUnload_) app_.view.ActiveWindow = 2;
  app_.prefs.View2Active = 1;
  // Cleared after use, so a later unload by the close box does not inherit the choice of an
  // earlier Cancel or Close.
  activeOnUnload_ = false;
  if (source_.ShowView) source_.ShowView();
}

void frmFile2::backToView2(bool setActiveWindow) {
  // Must be set before UnloadForm, because Form_Unload takes no argument and reads the flag
  // instead.
  activeOnUnload_ = setActiveWindow;
  UnloadForm();
}

void frmFile2::Button_MouseMove(int number) { buttons_.Hover(number); }
void frmFile2::Button_MouseDown(int number) { buttons_.Press(number); }

void frmFile2::Button_MouseUp(int number) {
  buttons_.Released(number);
  RunMenuAction(buttons_, number,
                {[this] { CmdSave_Click(); }, [this] { ButPrintOutput_Click(); }, [this] { backToView2(true); },
                 [this] { CmdExit_Click(); }});
}

void frmFile2::PicMenuBase_MouseMove() {
  // The single picture returns only if it was the one loaded. For a strip View2ShownStyle is 0,
  // and it stays hidden.
  if (buttons_.MenuPanelHover()) PicFileStyle(1).SetVisible(app_.exporting.View2ShownStyle == 1);
}

void frmFile2::Background_MouseMove() { app_.exporting.PanelHoverCleared = 0; }

// The bar's value is the number of pixels scrolled: at 30 the strip's top lies at -30, and the
// left edge stays.
void frmFile2::VScroll1_Change() { PicMulti->Move(PicMulti->Left(), -VScroll1->Value()); }

void frmFile2::CmdSave_Click() {
  platform::PictureBox* out = app_.exporting.output.OutputPicture;
  // With no output picture nothing is written, and the path of the last Save is kept.
  if (!out) return;
  // Every Save writes the picture at its full size.
  CommonDialog1FileName = SaveOutputPicture(app_, *this, *out, app_.exporting.OutputPictureName, bitmapCopy_);
}

void frmFile2::ButPrintOutput_Click() {
  program_.windows.openPrintView2(program_);
  // Hidden, not unloaded: Form_Unload does not run here, so view 2 stays away while its print
  // window is open.
  hide();
}

void frmFile2::CmdExit_Click() {
  // This path does not go through backToView2, so the two start settings are made here, before the
  // program ends.
  app_.prefs.StartView = 2;
  app_.prefs.View2Active = 1;
  ExitProgram(app_);
}

}  // namespace jyx
