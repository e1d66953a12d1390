#include "calendar/view2/frmCalendar2.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "calendar/view2/View2ExportSource.h"
#include "calendar/view2/View2Window.h"

namespace jyx {

using platform::Label;
using platform::PictureBox;

PictureBox* frmCalendar2::makeBox(QWidget* parent) {
  auto* b = new PictureBox(parent);
  b->SetBorderStyle(platform::BorderStyle::None);
  b->hide();
  return b;
}

Label* frmCalendar2::makeLabel(QWidget* parent) {
  auto* l = new Label(parent);
  l->hide();
  return l;
}

frmCalendar2::frmCalendar2(Program& program)
    : Form(platform::FormBorder::None, true), program_(program) {
  SetCaption("Solvane Calendar");
  Picture1 = makeBox(this);
  Picture2 = makeBox(Picture1);
  Picture3 = makeBox(this);
  PicTitle = makeBox(Picture2);
  Picture4 = makeBox(Picture2);
  lblName = makeLabel(Picture4);
  Picture6 = makeBox(Picture2);
  lblSpecific = makeLabel(Picture6);
  PicImageListShow = makeBox(Picture1);
  PicCalMonth2 = makeBox(Picture1);
  CalMonth2 = makeLabel(PicCalMonth2);
  ImgMiniWheel = new platform::ImageControl(Picture1);
  ImgMiniWheel->hide();

  PicCategoryHead = makeBox(Picture1);
  lblMultiCategoryHead = makeLabel(PicCategoryHead);
  PicMoonHead = makeBox(Picture1);
  lblMoon1 = makeLabel(PicMoonHead);
  lblMoon2 = makeLabel(PicMoonHead);
  PicHead2 = makeBox(Picture1);
  PicMultiBak = makeBox(Picture1);
  SymbolBak = makeBox(Picture1);
  PicVerticalPlanets = makeBox(Picture1);
  PicDayLetter = makeBox(Picture1);
  PicDayNumber = makeBox(Picture1);
  PicMoonphase = makeBox(Picture1);
  PicCalEnd = makeBox(Picture1);
  PicCalEnd2 = makeBox(Picture1);
  PicLTback = makeBox(Picture1);
  PicLThead = makeBox(PicLTback);

  PicMenu = makeBox(Picture1);
  for (auto* p : {&CmdBack, &CmdNext, &CmdFile, &CmdName, &CmdHelp, &CmdMain, &CmdAstro, &CmdQuit})
    *p = makeBox(PicMenu);
  lblCmdBack = makeLabel(CmdBack);
  lblCmdNext = makeLabel(CmdNext);
  lblCmdFile = makeLabel(CmdFile);
  lblCmdName = makeLabel(CmdName);
  lblCmdHelp = makeLabel(CmdHelp);
  lblCmdMain = makeLabel(CmdMain);
  lblCmdAstro = makeLabel(CmdAstro);
  lblCmdQuit = makeLabel(CmdQuit);

  PicMenuDate = makeBox(Picture1);
  PicYearSelect = makeBox(PicMenuDate);
  PicYearNext = makeBox(PicYearSelect);
  PicYear = makeBox(PicYearSelect);
  lblYear = makeLabel(PicYear);
  PicYearBack = makeBox(PicYearSelect);
  PicCurrent = makeBox(PicMenuDate);
  PicCalendar = makeBox(PicCurrent);
  PicMonthSelect = makeBox(PicMenuDate);

  PicExtras = makeBox(Picture1);
  Pic2MoonAsp = makeBox(PicExtras);
  Pic2PlusAsp = makeBox(PicExtras);
  PicLTTbutton = makeBox(PicExtras);
  PicButtonCopy = makeBox(PicExtras);
  PicButtonWheel = makeBox(PicExtras);
  PicWheelOptions = makeBox(Picture1);
  PicZodiacStyle = makeBox(PicWheelOptions);
  PicPlanetStyle = makeBox(PicWheelOptions);
  PicAspectStyle = makeBox(PicWheelOptions);
  PicActive = makeBox(PicWheelOptions);

  PicWheelAV1 = makeBox(Picture1);
  PicAvData = makeBox(Picture1);

  PlanetBox2 = makeBox(Picture1);
  PicGlyphHide1 = makeBox(Picture1);
  PicText = makeBox(Picture1);
  lblPicText1 = makeLabel(PicText);
  lblPicText2 = makeLabel(PicText);
  PicXtraItems = makeBox(Picture1);
  PlanetPics = makeBox(Picture1);
  ImgPlanet = new platform::ImageControl(PlanetPics);
  ImgSymbol = new platform::ImageControl(PlanetPics);
  ImgSymbol->hide();
  PicAVBak1 = makeBox(Picture1);
  PicAVBak2 = makeBox(Picture1);
  PicDayColorMeaning = makeBox(Picture1);
  lblDayColorMeaning1 = makeLabel(PicDayColorMeaning);
  lblDayColorMeaning2 = makeLabel(PicDayColorMeaning);
  PicMixedRate = makeBox(Picture1);
  PicDayAspectView = makeBox(Picture1);
  PicDayAspectView2 = makeBox(Picture1);
  PicDayAspectView3 = makeBox(Picture1);
  for (auto* p : {&SymbolPic3, &SymbolPic4, &SymbolPic5, &SymbolPic6, &AspectPic4, &AspectPic5, &AspectPic6})
    *p = makeBox(Picture1);

  PicRecentNames1 = makeBox(Picture1);
  PicRecentNameOrder = makeBox(PicRecentNames1);
  LstEditRecentNames = new platform::ListBox(Picture1);
  LstEditRecentNames->hide();
  LstNamesDB = new platform::ListBox(Picture1);
  LstNamesDB->hide();
  PicYearRange2 = makeBox(Picture1);
  PicYearRangeBut = makeBox(PicYearRange2);
  PicX = makeBox(Picture1);
  PicMisc = makeBox(Picture1);
  lblPicMisc1a = makeLabel(PicMisc);
  lblPicMisc1b = makeLabel(PicMisc);
  f1Box_ = F1Box{PicMisc, lblPicMisc1a, lblPicMisc1b};
  SetupF1Box(f1Box_, F1Window::View2);
  // The help box stands beside the recent-names popup, over the right part
  // of the grid rows: it shows its text but never takes the pointer, so the
  // days under it stay in reach of the inspector.
  PicMisc->setAttribute(Qt::WA_TransparentForMouseEvents);
  PicToolTip = makeBox(Picture1);
  PicTipCheck = makeBox(PicToolTip);
  // View 2's tip balloons are drawn in this window's own tip box.
  View2TipWindows().View2 = {Picture1, PicToolTip, PicTipCheck};
  PicFormControl = makeBox(Picture1);

  PicMultiCal = makeBox(this);

  wheelBox_.PicWheelAV1 = PicWheelAV1;
  wheelBox_.ImgLstGlyphs = &ImgLstGlyphs;
  wheelBox_.ImgLstZodiacs = &ImgLstZodiacs;

  Load = [this] { Form_Load(); };
  ClosedFromOutside = [this] {
    if (app().view.Busy != 1) ExitFromView2();
  };
  wireEvents();
  wireHousekeeping();
}

frmCalendar2::~frmCalendar2() {
  DropAllHandlers();  // before the members the handlers use go
  TipBoxControls& mine = View2TipWindows().View2;
  if (mine.PicToolTip == PicToolTip) mine = {};
}

F1Geometry frmCalendar2::f1Geometry() const {
  F1Geometry g;
  g.RecentNamesWidth = program_.app.recent.RecentNamesWidth;
  g.View2GridLeft = program_.app.view2.View2GridLeft;
  g.RecentNamesTop = 59;
  g.AreaWidth = Picture1->Width();
  g.AreaHeight = Picture1->Height();
  return g;
}

PassContext frmCalendar2::passContext() { return PassContext{program_.app, program_.app.engine, program_.ephemeris}; }

void frmCalendar2::Form_KeyDown(int&, int) {}

// ---- The holder of the open view-2 window ----

namespace {
struct Holder {
  QPointer<frmCalendar2> window;
};
std::map<const Program*, Holder>& holders() {
  static std::map<const Program*, Holder> h;
  return h;
}
}  // namespace

frmCalendar2* OpenView2Window(Program& program) {
  auto it = holders().find(&program);
  if (it == holders().end() || !it->second.window || it->second.window->closing) return nullptr;
  return it->second.window.data();
}

void CloseView2(Program& program) {
  auto it = holders().find(&program);
  if (it == holders().end() || !it->second.window) return;
  frmCalendar2* w = it->second.window.data();
  w->closing = true;
  w->hide();
  if (program.frontWindow == w) program.frontWindow = nullptr;
  w->deleteLater();
  it->second.window.clear();
}

frmCalendar2* OpenView2(Program& program) {
  CloseView2(program);
  auto* w = new frmCalendar2(program);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  holders()[&program].window = w;
  program.frontWindow = w;
  w->Show();
  return w;
}

TipWindows& View2TipWindows() {
  static TipWindows tips;
  return tips;
}

void RegisterView2Windows(Program& program) {
  PublishView2ExportSource(program);
  program.windows.openView2 = [](Program& p) { OpenView2(p); };
  auto previous = program.windows.rebuildView;
  program.windows.rebuildView = [previous](Program& p, int view) {
    if (view == 2) {
      if (frmCalendar2* w = OpenView2Window(p)) {
        if (p.app.view.Busy == 1) return;
        p.app.view.Busy = 1;
        w->Create_Calendar2();
        return;
      }
    }
    if (previous) previous(p, view);
  };
  // The names list side window: view 2 closes its recent-names popup, edit
  // list and side-window button when the list is built, and shows the
  // person the list picked.
  TakeViewCalls(program.windows.namesListCreated, 2, [](Program& p) {
    frmCalendar2* w = OpenView2Window(p);
    if (!w) return;
    w->ClearRecentNameData();
    w->PicRecentNames1->hide();
    w->PicRecentNames1->Refresh();
    w->PicImageListShow->hide();
    w->LstEditRecentNames->hide();
    w->LstEditRecentNames->Refresh();
  });
  TakeViewCalls(program.windows.namesListPicked, 2, [](Program& p) {
    frmCalendar2* w = OpenView2Window(p);
    if (!w) return;
    AppState& a = p.app;
    w->lblName->SetCaption(a.people.CurrentPerson.Name);
    for (int i = 1; i <= a.recent.RecentNamesCount; ++i) w->LstEditRecentNames->AddItem(" " + a.recent.RecentNames[i]);
    if (a.view.Busy == 1) return;
    // The wheel's natal ring is drawn anew for the person.
    a.view2Cursor.WheelRedraw = 1;
    a.view.Busy = 1;
    w->Create_Calendar2();
  });
}

}  // namespace jyx
