#include "calendar/view2/frmCalendar2.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

#include "calendar/startup/CloseFromOutside.h"
#include "calendar/view2/View2ExportSource.h"
#include "calendar/view2/View2Window.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::Label;
using platform::PictureBox;

PictureBox* frmCalendar2::shownBox(QWidget* parent) {
  auto* b = new PictureBox(parent);
  b->SetBorderStyle(platform::BorderStyle::None);
  return b;
}

PictureBox* frmCalendar2::hiddenBox(QWidget* parent) {
  PictureBox* b = shownBox(parent);
  b->hide();
  return b;
}

Label* frmCalendar2::hiddenLabel(QWidget* parent) {
  auto* l = new Label(parent);
  l->hide();
  return l;
}

frmCalendar2::frmCalendar2(Program& program)
    : Form(platform::FormBorder::None, true), program_(program) {
  SetCaption("Solvane Calendar");
  Picture1 = hiddenBox(this);
  Picture2 = hiddenBox(Picture1);
  Picture3 = hiddenBox(this);
  PicTitle = hiddenBox(Picture2);
  Picture4 = hiddenBox(Picture2);
  lblName = hiddenLabel(Picture4);
  Picture6 = hiddenBox(Picture2);
  lblSpecific = hiddenLabel(Picture6);
  PicImageListShow = hiddenBox(Picture1);
  PicCalMonth2 = hiddenBox(Picture1);
  CalMonth2 = hiddenLabel(PicCalMonth2);
  ImgMiniWheel = new platform::ImageControl(Picture1);
  ImgMiniWheel->hide();

  PicCategoryHead = hiddenBox(Picture1);
  lblMultiCategoryHead = hiddenLabel(PicCategoryHead);
  PicMoonHead = hiddenBox(Picture1);
  lblMoon1 = hiddenLabel(PicMoonHead);
  lblMoon2 = hiddenLabel(PicMoonHead);
  PicHead2 = hiddenBox(Picture1);
  PicMultiBak = hiddenBox(Picture1);
  SymbolBak = hiddenBox(Picture1);
  PicVerticalPlanets = hiddenBox(Picture1);
  PicDayLetter = hiddenBox(Picture1);
  PicDayNumber = hiddenBox(Picture1);
  PicMoonphase = hiddenBox(Picture1);
  PicCalEnd = hiddenBox(Picture1);
  PicCalEnd2 = hiddenBox(Picture1);
  PicLTback = hiddenBox(Picture1);
  PicLThead = hiddenBox(PicLTback);

  PicMenu = hiddenBox(Picture1);
  for (auto* p : {&CmdBack, &CmdNext, &CmdFile, &CmdName, &CmdHelp, &CmdMain, &CmdAstro, &CmdQuit})
    *p = hiddenBox(PicMenu);
  lblCmdBack = hiddenLabel(CmdBack);
  lblCmdNext = hiddenLabel(CmdNext);
  lblCmdFile = hiddenLabel(CmdFile);
  lblCmdName = hiddenLabel(CmdName);
  lblCmdHelp = hiddenLabel(CmdHelp);
  lblCmdMain = hiddenLabel(CmdMain);
  lblCmdAstro = hiddenLabel(CmdAstro);
  lblCmdQuit = hiddenLabel(CmdQuit);

  PicMenuDate = hiddenBox(Picture1);
  PicYearSelect = hiddenBox(PicMenuDate);
  PicYearNext = hiddenBox(PicYearSelect);
  PicYear = hiddenBox(PicYearSelect);
  lblYear = hiddenLabel(PicYear);
  PicYearBack = hiddenBox(PicYearSelect);
  PicCurrent = hiddenBox(PicMenuDate);
  PicCalendar = hiddenBox(PicCurrent);
  PicMonthSelect = hiddenBox(PicMenuDate);

  PicExtras = hiddenBox(Picture1);
  Pic2MoonAsp = hiddenBox(PicExtras);
  Pic2PlusAsp = hiddenBox(PicExtras);
  PicLTTbutton = hiddenBox(PicExtras);
  PicButtonCopy = hiddenBox(PicExtras);
  PicButtonWheel = hiddenBox(PicExtras);
  PicWheelOptions = hiddenBox(Picture1);
  PicZodiacStyle = hiddenBox(PicWheelOptions);
  PicPlanetStyle = hiddenBox(PicWheelOptions);
  PicAspectStyle = hiddenBox(PicWheelOptions);
  PicActive = hiddenBox(PicWheelOptions);

  PicWheelAV1 = hiddenBox(Picture1);
  PicAvData = hiddenBox(Picture1);

  PlanetBox2 = hiddenBox(Picture1);
  PicGlyphHide1 = hiddenBox(Picture1);
  PicText = hiddenBox(Picture1);
  lblPicText1 = hiddenLabel(PicText);
  lblPicText2 = hiddenLabel(PicText);
  PicXtraItems = hiddenBox(Picture1);
  PlanetPics = hiddenBox(Picture1);
  ImgPlanet = new platform::ImageControl(PlanetPics);
  ImgSymbol = new platform::ImageControl(PlanetPics);
  ImgSymbol->hide();
  PicAVBak1 = hiddenBox(Picture1);
  PicAVBak2 = hiddenBox(Picture1);
  PicDayColorMeaning = hiddenBox(Picture1);
  lblDayColorMeaning1 = hiddenLabel(PicDayColorMeaning);
  lblDayColorMeaning2 = hiddenLabel(PicDayColorMeaning);
  PicMixedRate = hiddenBox(Picture1);
  PicDayAspectView = hiddenBox(Picture1);
  PicDayAspectView2 = hiddenBox(Picture1);
  PicDayAspectView3 = hiddenBox(Picture1);
  for (auto* p : {&SymbolPic3, &SymbolPic4, &SymbolPic5, &SymbolPic6, &AspectPic4, &AspectPic5, &AspectPic6})
    *p = hiddenBox(Picture1);

  PicRecentNames1 = hiddenBox(Picture1);
  PicRecentNameOrder = hiddenBox(PicRecentNames1);
  LstEditRecentNames = new platform::ListBox(Picture1);
  LstEditRecentNames->hide();
  LstNamesDB = new platform::ListBox(Picture1);
  LstNamesDB->hide();
  PicYearRange2 = hiddenBox(Picture1);
  PicYearRangeBut = hiddenBox(PicYearRange2);
  PicX = hiddenBox(Picture1);
  PicMisc = hiddenBox(Picture1);
  lblPicMisc1a = hiddenLabel(PicMisc);
  lblPicMisc1b = hiddenLabel(PicMisc);
  f1Box_ = F1Box{PicMisc, lblPicMisc1a, lblPicMisc1b};
  SetupF1Box(f1Box_, F1Window::View2);
  // The name label's hint stands clear of the F1 box its hover fills.
  lblName->SetToolTipClearOf(PicMisc);
  // The help box stands beside the recent-names popup, over the right part
  // of the grid rows: it shows its text but never takes the pointer, so the
  // days under it stay in reach of the inspector.
  PicMisc->setAttribute(Qt::WA_TransparentForMouseEvents);
  PicToolTip = hiddenBox(Picture1);
  // The tick box shows whenever its balloon does.
  PicTipCheck = shownBox(PicToolTip);
  // View 2's tip balloons are drawn in this window's own tip box.
  View2TipWindows().View2 = {Picture1, PicToolTip, PicTipCheck};
  PicFormControl = hiddenBox(Picture1);

  PicMultiCal = hiddenBox(this);

  wheelBox_.PicWheelAV1 = PicWheelAV1;
  wheelBox_.ImgLstGlyphs = &ImgLstGlyphs;
  wheelBox_.ImgLstZodiacs = &ImgLstZodiacs;

  Load = [this] { Form_Load(); };
  // Closed from outside, the window ends the program as its Exit does; a
  // close during a build acts once the build is over.
  ClosedFromOutside = [this] { CloseFromOutsideWhenFree(*this, app().view, [this] { ExitFromView2(); }); };
  wireEvents();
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
  // Unloaded, a window closed while its own load runs is not shown when the
  // load ends.
  w->UnloadForm();
  if (program.frontWindow == w) program.frontWindow = nullptr;
  platform::DeleteWhenIdle(w);
  it->second.window.clear();
}

frmCalendar2* OpenView2(Program& program) {
  CloseView2(program);
  // The F1 topic named a control of the window left: its number means
  // another topic here.
  program.app.tips.F1TipContext = 0;
  auto* w = new frmCalendar2(program);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  holders()[&program].window = w;
  program.frontWindow = w;
  w->Show();
  return w->closing ? nullptr : w;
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
    w->Create_Calendar2();
  });
}

}  // namespace jyx
