/*
 * Builds the About box, a centred marble window with a logo, a version text, a web link and a
 * Close button, and supplies the gradient routine that paints that button. The constructor creates
 * the controls and wires the handlers, then Load places and draws everything. Highlighting depends
 * on two marks, CloseLitMark and LinkLitMark: moving over a control sets a mark, and moving over
 * the bare form clears it and restores the resting look. Both pictures come from resources, with
 * painted substitutes when loading gives a null image.
 */
#include "helpviewer/FrmAbout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

#include "platform/process/Process.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Picture.h"

namespace jyx {

using platform::Color;
using platform::LineMode;
using platform::RGB;

namespace {
constexpr Color FrameColor = RGB(50, 50, 50);
constexpr Color HoverColor = RGB(210, 205, 255);
constexpr Color PressedColor = RGB(85, 250, 195);
constexpr Color LinkLitColor = RGB(100, 50, 200);

// Start colour of the last gradient, for the schemes that continue from it.
int gLastStart[3] = {0, 0, 0};
}  // namespace

// Paints horizontal bands from a start colour to an end colour. Scheme 0 takes its greys from the
// arguments, schemes 1 to 4 have fixed pairs, and any other number runs from the start colour of
// the previous call to white. That makes the result of such a scheme depend on call order, across
// all callers; before any call the remembered colour is black.
void DrawVertGradient1(platform::Canvas& target, int scheme, int x, int y, int width, int height,
                       int reverse, int step, int fromGrey, int toGrey) {
  int from[3], to[3];
  auto set = [](int* c, int r, int g, int b) { c[0] = r, c[1] = g, c[2] = b; };
  switch (scheme) {
    case 0: set(from, fromGrey, fromGrey, fromGrey), set(to, toGrey, toGrey, toGrey); break;
    case 1: set(from, 170, 220, 255), set(to, 230, 200, 255); break;
    case 2: set(from, 247, 250, 250), set(to, 187, 190, 190); break;
    case 3: set(from, 200, 230, 250), set(to, 193, 178, 243); break;
    case 4: set(from, 180, 255, 240), set(to, 30, 220, 170); break;
    default: set(from, gLastStart[0], gLastStart[1], gLastStart[2]), set(to, 255, 255, 255); break;
  }
  // Remembered before the swap below, so a reversed ramp still hands on its unreversed start
  // colour.
  for (int c = 0; c < 3; ++c) gLastStart[c] = from[c];
  if (reverse == 1)
    for (int c = 0; c < 3; ++c) std::swap(from[c], to[c]);
  // A band height below one would never finish; an empty area has no ramp.
  if (step < 1) step = 1;
  // Both ends are included, and each band ends on the row where the next begins, which leaves no
  // gap. The last band can reach y + height + step, so the ramp may run past the given height.
  for (int i = 0; i <= height; i += step) {
    int ch[3];
    for (int c = 0; c < 3; ++c) {
      // Linear blend with a guard against dividing by a zero height. From 255 to 191 over a height
      // of 22, i = 11 gives 255 - 64 / 22 * 11 = 223.
      double v = height > 0 ? from[c] + double(to[c] - from[c]) / height * i : from[c];
      ch[c] = int(platform::RoundHalfEven(v));
    }
    target.Line(x, y + i, x + width, y + i + step, RGB(ch[0], ch[1], ch[2]), LineMode::BoxFill);
  }
  target.Changed();
}

QImage AboutLogoPicture() {
  QImage logo = platform::LoadPictureResource(LogoResource);
  if (!logo.isNull()) return logo;
  // Stand-in until the viewer carries its logo: the product name in a
  // framed strip of the logo's size.
  QImage img(330, 46, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 46);
  g.setColorAt(0, QColor(245, 240, 252));
  g.setColorAt(1, QColor(214, 200, 236));
  p.fillRect(img.rect(), g);
  p.setPen(QColor(120, 80, 160));
  // Qt's one-pixel outline covers one pixel more than the given size, so 329 x 45 frames the 330 x
  // 46 image exactly.
  p.drawRect(0, 0, 329, 45);
  p.setPen(QColor(160, 100, 190));
  p.setBrush(QColor(250, 210, 120));
  p.drawEllipse(QPointF(26, 23), 13, 13);
  QFont f = platform::MakeFont({"Verdana", 18, true});
  p.setFont(f);
  p.setPen(QColor(90, 60, 130));
  p.drawText(QRect(50, 0, 276, 46), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Solvane Calendar"));
  return img;
}

QImage AboutMarblePicture() {
  QImage marble = platform::LoadPictureResource(MarbleResource);
  if (!marble.isNull()) return marble;
  // Stand-in until the viewer carries its marble: light grey with soft
  // diagonal veins, the same every time.
  QImage img(400, 300, QImage::Format_RGB32);
  // The fixed seed makes the pattern repeatable. The four phases are drawn first, then one grain
  // value per pixel in row order; changing that order changes the picture.
  QRandomGenerator rng(1957);
  double phase[4];
  for (double& ph : phase) ph = rng.generateDouble() * 6.2831853;
  for (int y = 0; y < 300; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < 400; ++x) {
      double t = std::sin((x + 2.0 * y) / 37.0 + 3.0 * std::sin(x / 53.0 + phase[0]) +
                          2.0 * std::sin(y / 41.0 + phase[1]));
      // The high power keeps the veins thin: t = 1 gives 1, but t = 0 gives 0.5^12, about 0.0002.
      double vein = std::pow(0.5 + 0.5 * t, 12.0);
      double cloud = 0.5 + 0.25 * std::sin(x / 29.0 + phase[2]) * std::sin(y / 23.0 + phase[3]);
      int grain = int(rng.bounded(7)) - 3;
      // With cloud between 0.25 and 0.75, vein between 0 and 1 and grain from -3 to 3, the grey
      // stays within 201 to 246. The clamp matters once these constants change.
      int g = int(236 + 10 * cloud - 34 * vein) + grain;
      g = std::clamp(g, 0, 255);
      row[x] = qRgb(g, g, g);
    }
  }
  return img;
}

FrmAbout::FrmAbout() : Form(platform::FormBorder::Sizable, true) {
  // Opened by the user's About, the box takes the keys.
  SetKeyControl(this);
  PicLogoIntro = new platform::ImageControl(this);
  lblMakerLink = new platform::Label(this);
  CmdOK = new platform::PictureBox(this);
  // A child of the button, so it moves with it and its coordinates count from the button's corner.
  // It covers most of the face, which is why it has mouse handlers of its own.
  lblCmdOK = new platform::Label(CmdOK);
  // Kept in a member so that another opener can be put in its place; the link's handler tests for
  // an empty one before calling.
  openWebAddress = [](const std::string& address) { return platform::OpenWebAddress(address); };

  Load = [this] { Form_Load(); };
  MouseMove = platform::HandlerOf(this, &FrmAbout::Form_MouseMove);
  lblMakerLink->MouseMove = platform::HandlerOf(this, &FrmAbout::lblMakerLink_MouseMove);
  lblMakerLink->MouseUp = platform::HandlerOf(this, &FrmAbout::lblMakerLink_MouseUp);
  CmdOK->MouseMove = platform::HandlerOf(this, &FrmAbout::CmdOK_MouseMove);
  CmdOK->MouseDown = platform::HandlerOf(this, &FrmAbout::CmdOK_MouseDown);
  CmdOK->MouseUp = platform::HandlerOf(this, &FrmAbout::CmdOK_MouseUp);
  lblCmdOK->MouseMove = platform::HandlerOf(this, &FrmAbout::lblCmdOK_MouseMove);
  lblCmdOK->MouseDown = platform::HandlerOf(this, &FrmAbout::lblCmdOK_MouseDown);
  lblCmdOK->MouseUp = platform::HandlerOf(this, &FrmAbout::lblCmdOK_MouseUp);
}

void FrmAbout::Form_Load() {
  ++loadCount_;
  // The marks must agree with the resting faces drawn further down, or the first hover would be
  // ignored.
  CloseLitMark = 0;
  LinkLitMark = 0;
  // A sizable window without minimise and maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // 5940 x 3780 twips, centred on the screen; the inside gets the whole
  // size so that the Close button at the bottom shows whole.
  const int w = platform::TwipsToPixels(5940), h = platform::TwipsToPixels(3780);
  Move((platform::ScreenWidth() - w) / 2, (platform::ScreenHeight() - h) / 2, w, h);
  // Changing the window flags hides a Qt widget, so showing it has to come afterwards.
  show();
  std::string caption(MakerName);
  caption.append(" Solvane Calendar ");
  SetCaption(caption);
  SetPicture(AboutMarblePicture());

  PicLogoIntro->Move(67, 22, 330, 46);
  PicLogoIntro->SetPicture(AboutLogoPicture());
  PicLogoIntro->SetVisible(true);

  SetFontTransparent(true);
  SetFont({"verdana", 20, false});
  SetForeColor(RGB(160, 100, 190));
  SetCurrentX(146);
  SetCurrentY(80);
  Print("solvane calendar");
  SetFont({"ms sans serif", 9, false});
  SetForeColor(RGB(50, 50, 50));
  SetCurrentX(146);
  SetCurrentY(125);
  Print("Version 1.5");

  lblMakerLink->SetCaption(MakerLinkCaption);
  lblMakerLink->SetFont({"Verdana", 8, false, false, true});
  lblMakerLink->SetForeColor(RGB(0, 0, 0));
  lblMakerLink->SetTransparent(true);
  lblMakerLink->Move(145, 170, 150, 20);
  lblMakerLink->SetVisible(true);

  CmdOK->SetBorderStyle(platform::BorderStyle::None);
  CmdOK->Move(310, 210, 50, 22);
  DrawCloseNormal();
  show();

  lblCmdOK->Move(0, 4, 50, 24);
  lblCmdOK->SetAlignment(platform::Alignment::Center);
  lblCmdOK->SetFont({"Arial", 8, true});
  lblCmdOK->SetForeColor(RGB(110, 110, 110));
  lblCmdOK->SetTransparent(true);
  lblCmdOK->SetCaption("Close");
  lblCmdOK->SetVisible(true);
}

void FrmAbout::DrawCloseNormal() {
  CmdOK->SetBackColor(RGB(255, 255, 255));
  DrawVertGradient1(*CmdOK, 0, 0, 2, CmdOK->ScaleWidth(), CmdOK->ScaleHeight(), 0, 1, 255, 191);
  CmdOK->Line(0, 0, CmdOK->ScaleWidth() - 1, CmdOK->ScaleHeight() - 1, FrameColor, LineMode::Box);
  CmdOK->Refresh();
  CmdOK->SetVisible(true);
}

void FrmAbout::DrawCloseLit() {
  CmdOK->SetBackColor(HoverColor);
  CmdOK->Line(0, 0, CmdOK->ScaleWidth() - 1, CmdOK->ScaleHeight() - 1, FrameColor, LineMode::Box);
  CmdOK->Refresh();
}

void FrmAbout::DrawClosePressed() {
  // Fills one pixel inside the frame, so the border drawn earlier stays visible.
  CmdOK->Line(1, 1, CmdOK->ScaleWidth() - 2, CmdOK->ScaleHeight() - 2, PressedColor, LineMode::BoxFill);
  CmdOK->Refresh();
}

// Stands in for a leave event: a move that reaches the form itself means the pointer is on neither
// the link nor the button.
void FrmAbout::Form_MouseMove(int, int, float, float) {
  CmdOK->Move(310, 210, 50, 22);
  DrawCloseNormal();
  CloseLitMark = 0;
  if (LinkLitMark == 1) {
    LinkLitMark = 0;
    DrawCloseNormal();
    lblMakerLink->SetForeColor(RGB(0, 0, 0));
    lblMakerLink->SetFontUnderline(true);
    lblMakerLink->SetFontBold(false);
  }
}

void FrmAbout::lblMakerLink_MouseMove(int, int, float, float) {
  LinkLitMark = 1;
  lblMakerLink->SetForeColor(LinkLitColor);
  lblMakerLink->SetFontBold(true);
}

void FrmAbout::lblMakerLink_MouseUp(int, int, float, float) {
  SetWindowState(platform::WindowState::Normal);
  // A page that cannot be opened shows nothing.
  if (openWebAddress) openWebAddress(MakerWebAddress);
}

void FrmAbout::CmdOK_MouseMove(int, int, float, float) {
  // Lights the face once per arrival. As the mark stays set during a press, further moves do not
  // paint over the pressed face.
  if (CloseLitMark != 0) return;
  CloseLitMark = 1;
  DrawCloseLit();
}

void FrmAbout::lblCmdOK_MouseMove(int, int, float, float) {
  // Shares the button's mark, so crossing between the caption and the button's edge does not
  // redraw.
  if (CloseLitMark != 0) return;
  CloseLitMark = 1;
  DrawCloseLit();
  LinkLitMark = 1;
}

void FrmAbout::CmdOK_MouseDown(int, int, float, float) { DrawClosePressed(); }
void FrmAbout::lblCmdOK_MouseDown(int, int, float, float) { DrawClosePressed(); }

void FrmAbout::lblCmdOK_MouseUp(int, int, float, float) { UnloadForm(); }

void FrmAbout::CmdOK_MouseUp(int, int, float, float) {
  // Drawn before unloading, so that nothing touches the button once the form has been unloaded.
  DrawCloseNormal();
  UnloadForm();
}

}  // namespace jyx
