#include "StandInViews.h"

namespace exporttest {

namespace {
// The parent widget deletes the box, so the returned pointer is valid only as long as the form
// lives.
platform::PictureBox* box(QWidget* parent, int l, int t, int w, int h, platform::Color c) {
  auto* b = new platform::PictureBox(parent);
  b->Move(l, t, w, h);
  b->SetBackColor(c);
  b->show();
  return b;
}
}  // namespace

View1StandIn::View1StandIn(int quadViewOn, int vertListOn) : QuadViewOn(quadViewOn), VertListOn(vertListOn) {
  form = std::make_unique<platform::Form>(platform::FormBorder::FixedSingle, false);
  form->Move(100, 80, 404, 430);
  form->SetBackColor(platform::RGB(128, 128, 128));
  Picture2 = box(form.get(), 0, 0, 404, 60, kPicture2Color);
  PicHeading = box(Picture2, 0, 0, 404, 30, kHeadingColor);
  PicHeading->SetForeColor(platform::RGB(0, 0, 128));
  PicHeading->SetCurrentX(150);
  PicHeading->SetCurrentY(8);
  PicHeading->Print("May 2026");
  PicName = box(Picture2, 0, 30, 200, 28, kNameColor);
  lblName = new platform::Label(PicName);
  lblName->Move(4, 6, 150, 16);
  lblName->SetCaption("Ada Example");
  lblName->show();
  PicCalCenter = box(form.get(), 0, 60, 404, 300, kCenterColor);
  PicCal1 = box(PicCalCenter, 0, 0, 404, 280, kGridColor);
  // Seven columns by five rows: the last box ends at x 396 and y 272, inside the grid, and the
  // gaps leave the grid colour visible.
  for (int i = 0; i < 35; ++i) box(PicCal1, 4 + (i % 7) * 57, 4 + (i / 7) * 55, 50, 48, kDayBoxColor);
  PicCalQuad = box(PicCalCenter, 0, 0, 404, 280, kQuadColor);
  PicCalVertScreen = box(PicCalCenter, 0, 0, 300, 280, kVertListColor);
  // Both boxes lie over the month grid at the same origin, so each is shown only when its flag is
  // exactly 1.
  PicCalQuad->SetVisible(quadViewOn == 1);
  PicCalVertScreen->SetVisible(vertListOn == 1);
  PicLTBase = box(form.get(), 0, 360, 404, 60, kLTBaseColor);
  PicLTBak = box(PicLTBase, 2, 2, 400, 50, kLTBakColor);
  form->LoadForm();
  form->show();
}

jyx::View1ExportSource View1StandIn::source() {
  jyx::View1ExportSource s;
  s.frmCalendarSmall = form.get();
  s.Picture2 = Picture2;
  s.PicHeading = PicHeading;
  s.PicName = PicName;
  s.PicCalCenter = PicCalCenter;
  s.PicCal1 = PicCal1;
  s.PicCalQuad = PicCalQuad;
  s.PicCalVertScreen = PicCalVertScreen;
  s.PicLTBase = PicLTBase;
  s.PicLTBak = PicLTBak;
  s.VertListOn = VertListOn;
  s.QuadViewOn = QuadViewOn;
  s.QuadSavedYear = 2025;
  s.QuadSavedMonth = 5;
  s.ShowView = [this] { ++shown; form->show(); };
  // Unloading only counts the call; the form and its boxes stay alive for later checks.
  s.UnloadView = [this] { ++unloaded; };
  s.EndQuadView = [this] { ++quadEnded; };
  return s;
}

// The components stay within 0 to 255 for n from 1 to 6; copy 1 is (40, 170, 120).
platform::Color CopyColor(int n) { return platform::RGB(40 * n, 200 - 30 * n, 120); }

View2StandIn::View2StandIn(int copies, int h) : CopyCount(copies), copyHeight(h) {
  form = std::make_unique<platform::Form>(platform::FormBorder::FixedSingle, false);
  form->Move(60, 40, 800, 236 + h + 20);
  form->SetBackColor(platform::RGB(128, 128, 128));
  Picture1 = box(form.get(), 0, 0, 800, 236 + h, platform::RGB(230, 230, 230));
  // The calendar area the copies take: a frame and a diagonal band.
  Picture1->Line(20, 29, 20 + 757, 29 + h - 1, platform::RGB(0, 0, 200), platform::LineMode::Box);
  Picture1->Line(30, 40, 300, 60, platform::RGB(200, 0, 0), platform::LineMode::BoxFill);
  Picture1->Line(0, 0, 19, 28, platform::RGB(0, 0, 0), platform::LineMode::BoxFill);  // outside the area
  // Room for four copies of height h with three gaps of 4: at h = 150 they start at 0, 154, 308
  // and 462, and the last ends on row 611 of a 612 high strip.
  PicMultiCal = box(form.get(), 0, 0, 758, 4 * h + 12, platform::RGB(255, 255, 255));
  PicMultiCal->hide();
  for (int n = 1; n <= copies; ++n)
    PicMultiCal->Line(0, (n - 1) * (h + 4), 757, (n - 1) * (h + 4) + h - 1, CopyColor(n),
                      platform::LineMode::BoxFill);
  form->LoadForm();
  form->show();
}

jyx::View2ExportSource View2StandIn::source() {
  jyx::View2ExportSource s;
  s.frmCalendar2 = form.get();
  s.Picture1 = Picture1;
  s.PicMultiCal = PicMultiCal;
  s.CopyCount = CopyCount;
  s.ShowView = [this] { ++shown; form->show(); };
  s.UnloadView = [this] { ++unloaded; };
  return s;
}

}  // namespace exporttest
