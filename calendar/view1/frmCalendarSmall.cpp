// View 1 (frmCalendarSmall): the window's making (its controls' arrays,
// the handlers bound, the tip and F1 boxes), the painting helpers the other
// files share, the item lists' filling, the person picture window, and
// view 1's entries of program.windows.
#include "calendar/view1/frmCalendarSmall.h"

#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/startup/CloseFromOutside.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/ItemLists.h"
#include "calendar/view1/View1ExportSource.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/pickers/PickerPainters.h"
#include "calendar/view1/textscreens/Agenda.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Waits.h"

#include <QEvent>
#include <QPointer>

namespace jyx {

using platform::Grey;
using platform::LineMode;
using platform::RGB;

namespace {

// The side-window button belongs to the recent-names popup: whatever hides
// the popup (a hover that closes it, a text or the agenda opened under it,
// the names list window) takes the button with it, so the button never
// stands alone over the heading. Only the popup's own hiding counts, not
// its window's.
class HiddenWith : public QObject {
 public:
  HiddenWith(QWidget* follower, QWidget* leader) : QObject(leader), follower_(follower) {
    leader->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden() && follower_) follower_->hide();
    return false;
  }

 private:
  QPointer<QWidget> follower_;
};

}  // namespace

frmCalendarSmall::frmCalendarSmall(Program& program)
    : Form(platform::FormBorder::None, true),
      program_(program),
      passContext_{program.app, program.app.engine, program.ephemeris} {
  Load = [this] { Form_Load(); };
  Unload = [this] { ExitFromView1(); };
  // Closed from outside, the window ends the program as its Exit does (it
  // stays until the exit goes through); a close during a build acts once
  // the build is over.
  ClosedFromOutside = [this] { CloseFromOutsideWhenFree(*this, app().view, [this] { ExitFromView1(); }); };
  SetCaption(view1::text::WindowCaption);
  // Opened, the window gives the keys to its background, whose key handler
  // reads F1 and F2.
  SetKeyControl(Picture1);
  // The design's array elements 1 (the load creates the others).
  PicDayBox.Load(1, PicCal1);
  PicLTTmonth.Load(1, PicLTBak);
  PicLTPmonth.Load(1, PicLTBak);
  PicCalQuadMonth.Load(1, PicCalQuad);
  for (int n = 1; n <= 12; ++n) {
    PicMonthRange.Load(n, PicMonthBak);
    lblMonthRange.Load(n, &PicMonthRange(n));
    PicCatSel.Load(n, PicCategorySelect);
    lblCatSel.Load(n, &PicCatSel(n));
  }
  for (int n = 1; n <= 2; ++n) PicTip.Load(n, Picture1);
  for (int n = 1; n <= 4; ++n) PicFormControlBut.Load(n, PicFormControl);
  for (int n = 1; n <= 5; ++n) PicBackgdMenuBut.Load(n, PicBackgdMenu);
  for (QWidget* w : {static_cast<QWidget*>(PicCalText), static_cast<QWidget*>(PicCalAgenda),
                     static_cast<QWidget*>(PicCalVertScreen), static_cast<QWidget*>(PicCalQuad),
                     static_cast<QWidget*>(PicQuadDate), static_cast<QWidget*>(PicCalYear),
                     static_cast<QWidget*>(PicBackgdMenu), static_cast<QWidget*>(PicToolTip),
                     static_cast<QWidget*>(PicMisc), static_cast<QWidget*>(PicMsg), static_cast<QWidget*>(PicText),
                     static_cast<QWidget*>(ShpCalQuad), static_cast<QWidget*>(ShpCalYearMonth),
                     static_cast<QWidget*>(CmdMore)})
    w->hide();
  // A day's note: keys past its limit type nothing, a paste is cut there;
  // a note longer than the box scrolls.
  TxtAgenda->SetMaxLength(view1::kAgendaNoteLimit);
  TxtAgenda->SetScrollBars(platform::ScrollBars::Vertical);
  WireEvents();
  FillHooks();
  f1Box_ = {PicMisc, lblPicMisc1a, lblPicMisc1b};
  // The box stands beside the name and item pickers' popups and lists and
  // overlaps their edge (the recent items' dot strip whole): they stay in
  // front of it while the pointer is on them or on their label, and go when
  // another control's box opens.
  f1Box_.popups = {{{PicRecentNames1, LstNamesDB, LstEditRecentNames}, {1, 2, 3, 7}, [this] { CloseNamePickers(); }},
                   {{PicRecentItems, PicPlanets, LstItemsDB, LstEditRecentItems}, {4, 5, 6, 8},
                    [this] { CloseItemPickers(); }}};
  SetupF1Box(f1Box_, F1Window::View1);
  new HiddenWith(PicImageListShow, PicRecentNames1);
  // The hints of the labels whose hover fills the F1 box stand clear of it:
  // its "TIP" heading stays readable while the pointer rests on them.
  for (LB* hinted : {lblName, lblSpecific, lblCmdCompare}) hinted->SetToolTipClearOf(PicMisc);
  CalendarTipWindows().View1 = {Picture1, PicToolTip, PicTipCheck};
  SetupTipBox(app(), CalendarTipWindows(), 1);
  // The text screens' first line, and the comparison's frozen panels.
  platform::Label& line0 = lblCalText.Load(0, PicCalText);
  line0.SetTransparent(true);
  line0.SetWordWrap(true);
  PicCompare2 = new PB(Picture1);
  PicCompare2->SetVisible(false);
  PicCompare = new PB(Picture1);
  PicCompare->SetVisible(false);
  // Last, once every control is made and its hover bound.
  LitButtonsFollowThePointer();
}

frmCalendarSmall::~frmCalendarSmall() {
  DropAllHandlers();  // before the members the handlers use go
  TipBoxControls& mine = CalendarTipWindows().View1;
  if (mine.PicToolTip == PicToolTip) mine = {};
}

TipWindows& CalendarTipWindows() {
  static TipWindows tips;
  return tips;
}

F1Geometry frmCalendarSmall::f1Geometry() const {
  F1Geometry g;
  g.RecentNamesWidth = program_.app.recent.RecentNamesWidth;
  g.RecentItemsWidth = program_.app.recent.RecentItemsWidth;
  return g;
}

void frmCalendarSmall::AskTip(std::string_view name, int area, int tipHover) {
  RequestTip(app(), CalendarTipWindows(), 1, name, area, tipHover);
}

// A menu button's face and caption through PaintMenuButton; the pressed
// flag given is the window's held state from here on.
void frmCalendarSmall::PaintMenuFace(PB* face, LB* caption, int captionTop, int highlighted, int pressed) {
  AppState& a = app();
  a.buttons.ButtonPressed = pressed;
  if (face) PaintMenuButton(a, *face, caption, FaceOf(highlighted, pressed), captionTop);
}

// The drawn close face of a centre-panel screen.
void frmCalendarSmall::PaintDrawnCloseFace(PB* box) {
  box->SetBackColor(RGB(240, 240, 240));
  box->Line(0, 0, 21, 21, 0, LineMode::Box);
  box->SetDrawWidth(1);
  box->Line(0, 0, 21, 21, 0, LineMode::Box);
  box->SetFont({"MS Sans Serif", 12, true});
  box->SetForeColor(RGB(90, 90, 90));
  box->SetCurrentX(7);
  box->SetCurrentY(0);
  box->Print(view1::text::CloseMark);
}

// The Full size's twelve category-selector buttons in three columns of four,
// painted unlit, and the selector's frame.
void frmCalendarSmall::LayCategorySelectorButtons() {
  view1::DrawPicCatSelButtons(app(), PicCatSel, *PicCategorySelect);
}

// Fills CmboItem and ListItems with the items of CurrentItemList; entry k
// (from 1) has the category ItemCodes[k], which both lists keep as their own
// codes. Item lines not starting 01..10 are skipped. An entry is one blank
// and the item text, as every other filler of the item lists writes it, so
// the entries start at one place whoever filled the list.
void frmCalendarSmall::FillItemLists() {
  AppState& a = app();
  ListItems->Clear();
  ListItems->SetForeColor(Grey(80));
  CmboItem->Clear();
  a.itemCodes.ItemListCount = 0;
  a.itemCodes.ItemCodes.assign(1, 0);
  ListItemsCodes.assign(1, 0);
  CmboItemCodes.assign(1, 0);
  ListItemsShows = CmboItemShows = ShownItemList{};
  if (platform::Trim(a.items.CurrentItemList).empty()) return;
  ListItemsShows = CmboItemShows = ShownItemList{a.items.CurrentItemList, a.items.ItemListIndex};
  const std::string items = platform::ReadAllBytes(platform::DataPath("Items.qzv"));
  const ItemListSection section = ParseItemListSection(items, a.items.CurrentItemList);
  for (const ItemLine& line : section.items) {
    if (line.category < 1 || line.category > 10) continue;
    CmboItem->AddItem(" " + line.text);
    ListItems->AddItem(" " + line.text);
    a.itemCodes.ItemCodes.push_back(line.category);
    ++a.itemCodes.ItemListCount;
  }
  ListItemsCodes = a.itemCodes.ItemCodes;
  CmboItemCodes = a.itemCodes.ItemCodes;
}

void frmCalendarSmall::TwoEndGradients(platform::Canvas& c, Rgb from, Rgb to, int leftX, int rightX, int y,
                                       int width, int height) {
  for (int side = 0; side < 2; ++side)
    DrawHorizGradX(c, 0, side == 0 ? leftX : rightX, y, width, height, side == 0 ? 1 : 0, 2, {from, to});
}

void frmCalendarSmall::GridHeadingGradients(PB& grid) {
  TwoEndGradients(grid, {255, 255, 255}, {210, 210, 225}, 1, grid.Width() - 122, 1, 120, 25);
}

void frmCalendarSmall::SideHeadingGradients(platform::Canvas& heading, int height) {
  TwoEndGradients(heading, {250, 250, 250}, {210, 215, 225}, 0, 192, 0, 152, height);
}

// The person picture window shown or hidden. The first time it shows in a
// run it is placed beside view 1 as view 1 stands now (after any build
// moved it): 400 twips above and 3620 twips left of view 1's corner, so it
// overlaps view 1's left edge by 380 twips; later it shows where it was
// left. View 1 keeps the keyboard (F1, F2) afterwards: the picture window
// takes no keys by being shown.
void frmCalendarSmall::ShowNamePictureWindow(bool show) {
  AppState& a = app();
  if (show && a.places.NamePicturePlaced == 0) {
    a.places.NamePicturePlaced = 1;
    a.places.NamePictureTop = TopTwips() - 400;
    a.places.NamePictureLeft = LeftTwips() - 3620;
    a.places.View1TopOffset = 400;
    a.places.View1LeftOffset = 3620;
  }
  program_.windows.showNamePicture(program_, show);
  if (show && isVisible()) Picture1->SetFocus();
}

// ---- Registration ----

frmCalendarSmall* OpenView1Window(Program& program) {
  return dynamic_cast<frmCalendarSmall*>(program.view1Window.get());
}

void RegisterView1Windows(Program& program) {
  PublishView1ExportSource(program);
  program.windows.openView1 = [](Program& p) {
    // A fresh window each opening; the previous one (if any) goes once the
    // program is idle, so that no handler still running on it is cut short.
    if (p.view1Window) {
      p.view1Window->hide();
      platform::DeleteWhenIdle(p.view1Window.release());
    }
    // The F1 topic named a control of the window left: its number means
    // another topic here.
    p.app.tips.F1TipContext = 0;
    auto window = std::make_unique<frmCalendarSmall>(p);
    frmCalendarSmall* w = window.get();
    p.view1Window = std::move(window);
    p.frontWindow = w;
    w->LoadForm();
  };
  auto previous = program.windows.rebuildView;
  program.windows.rebuildView = [previous](Program& p, int view) {
    if (view != 1) {
      if (previous) previous(p, view);
      return;
    }
    frmCalendarSmall* w = OpenView1Window(p);
    if (!w) return;
    w->Create_Calendar1({.afterChooser = true});
    // During a comparison the person chosen elsewhere shows in the right half.
    if (p.app.view1.CompareOn == 1) w->PicEmptyBox4->SetVisible(false);
  };
  // The names list side window: view 1 closes its recent-names popup, edit
  // list and side-window button when the list is built, and shows the
  // person the list picked.
  TakeViewCalls(program.windows.namesListCreated, 1, [](Program& p) {
    frmCalendarSmall* w = OpenView1Window(p);
    if (!w) return;
    w->PicRecentNames1->SetVisible(false);
    w->PicRecentNames1->Refresh();
    w->PicImageListShow->SetVisible(false);
    w->LstEditRecentNames->SetVisible(false);
    w->LstEditRecentNames->Refresh();
  });
  TakeViewCalls(program.windows.namesListPicked, 1, [](Program& p) {
    frmCalendarSmall* w = OpenView1Window(p);
    if (!w) return;
    AppState& a = p.app;
    w->lblName->SetCaption(a.people.CurrentPerson.Name);
    // The edit list is emptied and refilled whenever it opens; a pick only
    // adds to it.
    for (int i = 1; i <= a.recent.RecentNamesCount; ++i) w->LstEditRecentNames->AddItem(" " + a.recent.RecentNames[i]);
    // The day list, when shown, is drawn again from the month's first day.
    w->Redisplay();
    w->PicEmptyBox4->SetVisible(false);
    w->PicLTBak->Refresh();
    w->PicLTBase->Refresh();
  });
}

}  // namespace jyx
