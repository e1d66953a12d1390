/*
 * Form_Load measures view 1's boxes, paints each composed style into its own box from a plan of
 * steps, and leaves one style selected. The selection lives in the shared app_.exporting state as
 * output picture, name and style number: loading and ChooseStyle write it, and CmdSave_Click reads
 * it. Styles 1 to 3 go out through the hidden copy Pic1, 4 to 6 straight from their own boxes.
 * Hovering over a style button changes only the preview. Printing hides the window, while Cancel
 * and Close unload it and so bring view 1 back.
 */
#include "calendar/export/frmFile.h"

#include "calendar/export/ExportSave.h"
#include "calendar/export/ExportWindowParts.h"
#include "calendar/paintkit/PaintBasics.h"
#include "calendar/startup/ExitProgram.h"
#include "platform/ui/ScreenCopy.h"

namespace jyx {

namespace {

constexpr platform::Color kBand = platform::RGB(235, 235, 250);

// A box that view 1 does not supply counts as size 0, so the planning gets numbers for it instead
// of a null pointer.
int widthOf(const platform::PictureBox* b) { return b ? b->Width() : 0; }
int heightOf(const platform::PictureBox* b) { return b ? b->Height() : 0; }

// The calendar a style 1 takes: the vertical day list, the quad overview or
// the month grid.
platform::PictureBox* calendarBox(const View1ExportSource& s) {
  // The vertical list wins when both flags are 1. The month grid is the fallback for any other
  // values.
  if (s.VertListOn == 1) return s.PicCalVertScreen;
  if (s.QuadViewOn == 1) return s.PicCalQuad;
  return s.PicCal1;
}

}  // namespace

frmFile::frmFile(Program& program, View1ExportSource source)
    : Form(platform::FormBorder::FixedSingle, false),
      program_(program),
      app_(program.app),
      source_(std::move(source)),
      buttons_(program.app, true) {
  // Opened, the window takes the keys (none of its controls reads any).
  SetKeyControl(this);
  PicFrmFileBase = new platform::PictureBox(this);
  PicFileStyleBase = new platform::PictureBox(PicFrmFileBase);
  Pic1 = new platform::PictureBox(PicFileStyleBase);
  Pic1->hide();
  // The index is the style number, so slot 0 stays unused here and in plans_ and trimmed_.
  for (int n = 1; n <= 6; ++n) PicFileStyle.Load(n, PicFileStyleBase);
  PicMenuBase = new platform::PictureBox(PicFrmFileBase);
  PicFileStyleHead = new platform::PictureBox(PicMenuBase);
  PicArrow = new platform::PictureBox(PicMenuBase);
  // Comes after the boxes exist, since the whole window is handed over. Form_Load later
  // dereferences Button[1] to Button[12], which nothing else in this constructor fills.
  WireExportWindow(*this, buttons_, View1ExportButtons());
}

frmFile::~frmFile() { DropAllHandlers(); }  // before the members the handlers use go

void frmFile::Form_Load() {
  SetUpExportWindow(*this, source_.frmCalendarSmall, 10000, 8000, *PicFrmFileBase);
  PicFileStyleBase->Move(20, 20, 430, 460);
  FrameBox(*PicFileStyleBase, kExportWhite, kExportFrameGrey);
  PicFileStyleBase->show();

  // What view 1 shows now, read before it hides.
  platform::PictureBox* C = calendarBox(source_);
  // compose plans from these sizes, so they must be complete before the first composer runs.
  sizes_.PicHeadingWidth = widthOf(source_.PicHeading);
  sizes_.PicHeadingHeight = heightOf(source_.PicHeading);
  sizes_.PicNameHeight = heightOf(source_.PicName);
  sizes_.CalWidth = widthOf(C);
  sizes_.CalHeight = heightOf(C);
  sizes_.Picture2Height = heightOf(source_.Picture2);
  sizes_.PicCalCenterWidth = widthOf(source_.PicCalCenter);
  sizes_.PicCalCenterHeight = heightOf(source_.PicCalCenter);
  sizes_.PicLTBaseHeight = heightOf(source_.PicLTBase);
  sizes_.PicLTBakHeight = heightOf(source_.PicLTBak);
  // PlanStyle is given the whole array, so plans left from an earlier load must not reach it.
  plans_ = {};
  using Composer = void (frmFile::*)();
  // The null entry at 0 lets a style number index the table directly. The numbers looped over
  // below must therefore lie in 1 to 6.
  static constexpr Composer kComposers[7] = {nullptr, &frmFile::LoadFilePicBox1, &frmFile::LoadFilePicBox2,
                                             &frmFile::LoadFilePicBox3, &frmFile::LoadFilePicBox4,
                                             &frmFile::LoadFilePicBox5, &frmFile::LoadFilePicBox6};
  // The order of the list matters: a style that copies from style 1, 3 or 4 needs that picture
  // finished first.
  for (int n : StylesComposed(app_.prefs.ViewMode, source_.QuadViewOn)) (this->*kComposers[n])();

  PicMenuBase->Move(470, 20, 170, 460);
  FrameBox(*PicMenuBase, kExportPanelGrey, kExportFrameGrey);
  PicMenuBase->show();
  DrawFileOutputHeading(*PicFileStyleHead, 30, 140);
  app_.exporting.ExportArrowShown = 1;
  PicArrow->Move(15, 90, 22, 22);
  drawArrowAt(90);
  PicArrow->show();

  app_.exporting.HoverButton = 0;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11}) {
    const ButtonState st = View1ButtonState(n, app_.prefs.ViewMode, source_.QuadViewOn);
    platform::PictureBox* b = Button[n];
    PlaceExportButton(*b, View1ExportButtons(), n, 40);
    SkinnedButton* sb = buttons_.Find(n);
    // The button objects live as long as the window, so a hover left from an earlier load is
    // cleared before the normal face is drawn.
    sb->HoverFlag = 0;
    buttons_.DrawNormal(*sb, !st.Enabled);
    b->SetVisible(st.Shown);
    b->SetEnabled(st.Enabled);
  }

  const int n = StartingStyle(source_.QuadViewOn);
  // The starting copy is two rows shorter than its plan, whereas ChooseStyle asks
  // OutputCopyHeight. With a plan height of 400, Pic1 becomes 398 high, and the first Save trims
  // it to 397.
  fillOutputCopy(n, plans_[n].Height - 2);
  // Hides the other candidate before showing the chosen one: style 3 when 1 starts, otherwise
  // style 1.
  PicFileStyle(n == 1 ? 3 : 1).SetVisible(false);
  PicFileStyle(n).SetVisible(true);
  drawArrowAt(ArrowTop(n));
  // These three fields describe one choice and must change together. Save takes the picture and
  // the name from here and uses the style number for its trimming.
  app_.exporting.output.OutputPicture = Pic1;
  app_.exporting.OutputPictureName = "Style" + std::to_string(n);
  app_.exporting.ExportStyle = n;
  update();
}

void frmFile::Form_Unload() {
  // Cancel, Close and the close box: view 1 shows again as it was.
  if (source_.ShowView) source_.ShowView();
}

// ---- The style composers.

void frmFile::LoadFilePicBox1() { compose(1); }
void frmFile::LoadFilePicBox2() { compose(2); }
void frmFile::LoadFilePicBox3() { compose(3); }
void frmFile::LoadFilePicBox4() { compose(4); }
void frmFile::LoadFilePicBox5() { compose(5); }
void frmFile::LoadFilePicBox6() { compose(6); }

QImage frmFile::sourceImage(const ComposeStep& step) const {
  // Takes the step's rectangle from the box as displayed, so the result depends on what the screen
  // shows at load time.
  auto screen = [&](platform::PictureBox* box) {
    return platform::GrabDisplayedArea(box, step.srcX, step.srcY, step.srcW, step.srcH);
  };
  switch (step.Source) {
    case ComposeSource::HeadingFramed: {
      // The frame goes on a copy: view 1's own heading stays as it is.
      if (!source_.PicHeading) return {};
      // The canvas has exactly the step's size and the heading is painted from its top left
      // corner. For 200 by 50 the frame runs from (0, 0) to (199, 49), the last column and row.
      platform::Canvas framed(step.srcW, step.srcH);
      framed.PaintPicture(source_.PicHeading->Image(), 0, 0);
      framed.Line(0, 0, step.srcW - 1, step.srcH - 1, kExportBlack, platform::LineMode::Box);
      return framed.Image();
    }
    case ComposeSource::PicName: return screen(source_.PicName);
    case ComposeSource::Calendar: return screen(calendarBox(source_));
    case ComposeSource::Picture2: return screen(source_.Picture2);
    case ComposeSource::PicCalCenter: return screen(source_.PicCalCenter);
    case ComposeSource::PicLTBak: return screen(source_.PicLTBak);
    case ComposeSource::PicLTBase: return screen(source_.PicLTBase);
    // Reads a style composed earlier in the same load. Picture() holds its content only because
    // compose ends with SetPictureFromImage.
    case ComposeSource::Style1: return PicFileStyle(1).Picture().copy(step.srcX, step.srcY, step.srcW, step.srcH);
    case ComposeSource::Style3: return PicFileStyle(3).Picture().copy(step.srcX, step.srcY, step.srcW, step.srcH);
    case ComposeSource::Style4: return PicFileStyle(4).Picture().copy(step.srcX, step.srcY, step.srcW, step.srcH);
  }
  return {};
}

void frmFile::compose(int n) {
  platform::PictureBox& P = PicFileStyle(n);
  P.SetBorderStyle(platform::BorderStyle::None);
  P.ClearPicture();
  P.SetBackColor(kExportWhite);
  // Style 1 keeps its visibility, style 2 hides itself, and a later style also hides the ones
  // below it: composing 4 hides 1 to 4. Form_Load shows the starting style afterwards.
  if (n >= 2) P.SetVisible(false);
  for (int k = 1; k < n && n >= 3; ++k) PicFileStyle(k).SetVisible(false);
  // Stored by style number because later plans, fillOutputCopy and the starting height read it
  // from there.
  plans_[n] = PlanStyle(n, sizes_, source_.VertListOn, plans_);
  const StylePlan& plan = plans_[n];
  P.Move(plan.Left, plan.Top, plan.Width, plan.Height);
  P.Cls();
  // Steps are painted in list order, so a later one covers an earlier one where they overlap.
  for (const ComposeStep& s : plan.Steps) {
    switch (s.Op) {
      case ComposeOp::Copy: {
        const QImage img = sourceImage(s);
        // A source without an image leaves its place white, and the remaining steps still run.
        if (!img.isNull()) P.PaintPicture(img, s.x, s.y);
        break;
      }
      case ComposeOp::Frame: P.Line(s.x, s.y, s.x2, s.y2, kExportBlack, platform::LineMode::Box); break;
      case ComposeOp::HLine: P.Line(s.x, s.y, s.x2, s.y2, kExportBlack); break;
      case ComposeOp::BandFill:
        // Fill first, outline second: both use the same corners, so the other order would paint
        // over the outline.
        P.Line(s.x, s.y, s.x2, s.y2, kBand, platform::LineMode::BoxFill);
        P.Line(s.x, s.y, s.x2, s.y2, kExportBlack, platform::LineMode::Box);
        break;
    }
  }
  // Turns what was painted into the box's Picture, which ClearPicture emptied above. Styles built
  // on this one and fillOutputCopy read that Picture.
  P.SetPictureFromImage();
}

// ---- Output copy, preview and arrow.

void frmFile::fillOutputCopy(int n, int height) {
  const QImage picture = PicFileStyle(n).Picture();
  Pic1->ClearPicture();
  Pic1->SetBackColor(kExportWhite);
  // The width comes from the plan but the height from the caller, so a smaller height cuts rows
  // off the bottom. The move also undoes the trimming of an earlier Save, which is why the flag is
  // reset below.
  Pic1->Move(0, 0, plans_[n].Width, height);
  Pic1->Cls();
  Pic1->PaintPicture(picture, 0, 0);
  Pic1->SetPictureFromImage();
  trimmed_[n] = false;
}

void frmFile::showOnly(int n) {
  // A number outside 1 to 6 leaves all six previews hidden.
  for (int k = 1; k <= 6; ++k) PicFileStyle(k).SetVisible(false);
  if (n >= 1 && n <= 6) PicFileStyle(n).SetVisible(true);
}

void frmFile::drawArrowAt(int top) {
  PicArrow->Move(15, top, 22, 22);
  PicArrow->SetBackColor(kExportPanelGrey);
  DrawArrow(app_, *PicArrow);
}

// ---- Pointer handling.

void frmFile::Button_MouseMove(int number) {
  // When Hover returns false the preview is left alone. Buttons 7 to 12 can light up but have no
  // preview.
  if (!buttons_.Hover(number)) return;
  if (number <= 6) showOnly(number);  // a preview only: the choice stays
}

void frmFile::Button_MouseDown(int number) { buttons_.Press(number); }

void frmFile::Button_MouseUp(int number) {
  buttons_.Released(number);
  if (number <= 6) {
    ChooseStyle(number);  // the style button stays lit
    return;
  }
  // The actions stand in the order save, print, return to view 1, exit.
  RunMenuAction(buttons_, number,
                {[this] { CmdSave_Click(); }, [this] { ButPrintOutput_Click(); }, [this] { UnloadForm(); },
                 [this] { CmdExit_Click(); }});
}

void frmFile::PicMenuBase_MouseMove() {
  // Puts the chosen style back after a hover: with style 2 chosen and button 5 hovered, 5 is
  // previewed until the pointer reaches the panel, then 2 shows again.
  if (buttons_.MenuPanelHover()) showOnly(app_.exporting.ExportStyle);
}

void frmFile::Background_MouseMove() { app_.exporting.PanelHoverCleared = 0; }

// ---- Actions.

void frmFile::ChooseStyle(int n) {
  if (n <= 3) {
    // Refilling gives Pic1 its full size again, so the next Save trims it once more.
    fillOutputCopy(n, OutputCopyHeight(n, plans_[n].Height));
    app_.exporting.output.OutputPicture = Pic1;
  } else {
    app_.exporting.output.OutputPicture = &PicFileStyle(n);
  }
  app_.exporting.OutputPictureName = "Style" + std::to_string(n);
  app_.exporting.ExportStyle = n;
  drawArrowAt(ArrowTop(n));
}

void frmFile::CmdSave_Click() {
  platform::PictureBox* out = app_.exporting.output.OutputPicture;
  const int style = app_.exporting.ExportStyle;
  if (!out) return;
  // The right column and bottom row drop out once per filling of the
  // output picture, not again at each Save.
  if (style >= 1 && style <= 6 && !trimmed_[style]) {
    // Shrinks the box itself: 640 by 400 becomes 639 by 399 and stays so for later Saves.
    out->Move(out->Left(), out->Top(), out->Width() - 1, out->Height() - 1);
    trimmed_[style] = true;
  }
  // The bitmap copy is a member, so the image outlives this call and BitmapCopy() can still return
  // it.
  CommonDialog1FileName = SaveOutputPicture(app_, *this, *out, app_.exporting.OutputPictureName, bitmapCopy_);
}

void frmFile::ButPrintOutput_Click() {
  // The window is hidden, not unloaded, so Form_Unload does not bring view 1 back and the output
  // picture stays in place for printing.
  program_.windows.openPrintView1(program_);
  hide();
}

void frmFile::CmdExit_Click() {
  // View 1 is ended first, without ShowView, so it is not brought back on the way out.
  EndView1ForExit(app_, source_);
  ExitProgram(app_);
}

}  // namespace jyx
