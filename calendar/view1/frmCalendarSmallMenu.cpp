// View 1's menus, options menu and window handling: the menu panels shown
// per size, the buttons' lit and pressed faces, the commands (person
// chooser, export, view 2, help, exit), the window-control strip and the
// drag of the borderless window.
#include <cmath>
#include <set>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/pickers/PickerPainters.h"
#include "calendar/view1/textscreens/Agenda.h"
#include "platform/ui/PointerPlace.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::LineMode;
using platform::RGB;

namespace {
void Apply(platform::PictureBox* b, view1::PanelVisibility::State s) {
  if (s != view1::PanelVisibility::Leave) b->SetVisible(s == view1::PanelVisibility::Show);
}
}  // namespace

void frmCalendarSmall::ShowButtons() {
  AppState& a = app();
  PicText->SetVisible(false);
  PicTextItem->SetVisible(false);
  PicMsg->SetVisible(false);
  if (a.centre.CentrePanelOpen > 0) return;
  const view1::PanelVisibility v = view1::ShowButtonsTable(a.prefs.ViewMode, a.view1.MenuBarMode);
  Apply(PicEmptyBox1, v.PicEmptyBox1);
  Apply(PicMenuBase, v.PicMenuBase);
  Apply(PicMenuDate, v.PicMenuDate);
  Apply(PicMenu4, v.PicMenu4);
  Apply(PicMenu5, v.PicMenu5);
  Apply(PicMenuBar, v.PicMenuBar);
  Apply(PicSearchBar, v.PicSearchBar);
  Apply(CmdExit, v.CmdExit);
  Apply(CmdMenu, v.CmdMenu);
  Apply(PicMenu2, v.PicMenu2);
  Apply(PicCmboItemCat, v.PicCmboItemCat);
}

void frmCalendarSmall::HideButtons() {
  AppState& a = app();
  const view1::PanelVisibility v =
      view1::HideButtonsTable(a.prefs.ViewMode, a.view1.MenuBarMode, a.centre.VertListOn == 1);
  Apply(PicMenuBar, v.PicMenuBar);
  Apply(PicMenuBase, v.PicMenuBase);
  Apply(PicMenu4, v.PicMenu4);
  Apply(PicSearchBar, v.PicSearchBar);
  Apply(PicMenuDate, v.PicMenuDate);
}

// The faces, captions and hover flags of the menu groups: group 2 the
// panel-2 row, group 3 the mode buttons, group 4 the search buttons.
namespace {
struct GroupButton {
  platform::PictureBox* face;
  platform::Label* label;
  int captionTop;
};
}  // namespace

static std::vector<GroupButton> GroupOf(frmCalendarSmall& w, int group) {
  switch (group) {
    case 2:
      return {{w.CmdName, w.lblCmdName, 4},       {w.CmdFile, w.lblCmdFile, 4},
              {w.CmdBasic, w.lblCmdBasic, 4},     {w.CmdHelp, w.lblCmdHelp, 4},
              {w.CmdOptions, w.lblCmdOptions, 4}, {w.CmdExit2, w.lblCmdExit2, 4}};
    case 3:
      return {{w.CmdQuad, w.lblCmdQuad, 3},
              {w.CmdYear, w.lblCmdYear, 3},
              {w.CmdSearch, w.lblCmdSearch, 3},
              {w.CmdCompare, w.lblCmdCompare, 3}};
    default:
      return {{w.PicSearch1, w.lblSearch1, 3},
              {w.CmdSearchHistorySort, w.lblSearchHistorySort, 3},
              {w.CmdSearchItemCancel, w.lblSearchItemCancel, 3},
              {w.CmdSearchItemOK, w.lblSearchItemOK, 3}};
  }
}

// The lit buttons of menu group `group` back to normal, but the one
// numbered `spare` (0: none) and those that keep their face: Options while
// its menu is open (the two go together through Menu2ButtonsOff), and Quad
// and Year while their overviews are open (their pressed face).
void frmCalendarSmall::RowFacesOff(int group, int spare) {
  const AppState& a = app();
  auto& hover = group == 2 ? Menu2Hover : (group == 3 ? Menu3Hover : Menu4Hover);
  const auto keepsFace = [&](int n) {
    if (group == 2) return n == 5 && PicBackgdMenu->Visible();
    if (group == 3) return (n == 1 && a.view1.QuadViewOn == 1) || (n == 2 && a.view1.YearViewOn == 1);
    return false;
  };
  const auto buttons = GroupOf(*this, group);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int n = int(i) + 1;
    if (n == spare || hover[size_t(n)] != 1 || keepsFace(n)) continue;
    hover[size_t(n)] = 0;
    PaintMenuFace(buttons[i].face, buttons[i].label, buttons[i].captionTop, 0, 0);
  }
}

// The category selector's lit button back to normal. The selector belongs
// to menu panel 2: this goes also while a menu button is held (the hover of
// the held button runs as the pointer moves, and the press is that
// button's, not the selector's).
void frmCalendarSmall::CatSelOff() {
  AppState& a = app();
  if (a.view1.CatSelHover < 1 || a.view1.CatSelHover > 12) return;
  PaintCatSelButton(a, PicCatSel(a.view1.CatSelHover), a.view1.CatSelHover, Face::Normal, view1::CatSelButtonColors);
  a.view1.CatSelHover = 0;
}

// The options menu closed (but from Options' own hover) and menu panel 2's
// lit buttons, but the one numbered HoverButton, back to normal, the
// category selector's with them, and its heading.
void frmCalendarSmall::Menu2ButtonsOff() {
  AppState& a = app();
  if (a.view1.HoverButton != 5) PicBackgdMenu->SetVisible(false);
  RowFacesOff(2, a.view1.HoverButton);
  CatSelOff();
  PaintMenuBar(a, *PicCatSelHead, Face::Normal);
}

void frmCalendarSmall::Menu3ButtonsOff() { RowFacesOff(3, app().view1.HoverButton); }

// The lit buttons of the menu rows back to normal: menu panel 2's row with
// the category selector, the mode buttons and the search buttons; all but
// button `spare` of group `group` (0: none). The options menu stays as it
// is.
void frmCalendarSmall::MenuRowsOff(int group, int spare) {
  for (int g : {2, 3, 4}) RowFacesOff(g, g == group ? spare : 0);
  CatSelOff();
}

// The pointer anywhere in the window but on a button of the menu rows
// returns their lit buttons to normal, and anywhere but on a button of the
// date bar (or the month strip) returns those to normal: every move that
// reaches a control of the window runs the two resets after that control's
// own hover (which may close the options menu, and Options then goes with
// it), each sparing the button the control belongs to. The rows' buttons,
// faces and captions, light themselves and return the other rows' buttons
// to normal in their own hovers. An array's elements pass their moves to
// the array, also those it loads later.
void frmCalendarSmall::LitButtonsFollowThePointer() {
  std::set<const QWidget*> rowButtons, elements;
  for (int group : {2, 3, 4})
    for (const GroupButton& b : GroupOf(*this, group)) rowButtons.insert({b.face, b.label});
  const auto follow = [this](auto& handler, const void* under, bool rowButton) {
    handler = [this, hover = handler, under, rowButton](auto... args) {
      if (hover) hover(args...);
      if (!rowButton) MenuRowsOff();
      DateBarOff(under);
    };
  };
  const auto arrays = [&](bool rowButton, auto&... array) {
    const auto each = [&](auto& a) {
      for (int n = a.LBound(); n <= a.UBound(); ++n)
        if (a.Exists(n)) elements.insert(a.Get(n));
      follow(a.MouseMove, &a, rowButton);
    };
    (each(array), ...);
  };
  arrays(true, PicCatSel, lblCatSel);
  arrays(false, lblCalText, PicDayBox, PicCalQuadMonth, PicTip, PicMonthRange, lblMonthRange, PicLTTmonth,
         PicLTPmonth, PicFormControlBut, PicBackgdMenuBut);
  QList<QWidget*> controls = findChildren<QWidget*>();
  controls.append(this);
  for (QWidget* w : controls)
    if (auto* c = dynamic_cast<platform::ControlEvents*>(w); c && !elements.count(w))
      follow(c->MouseMove, w, rowButtons.count(w) > 0);
}

void frmCalendarSmall::HidePopups() {
  for (QWidget* w : {static_cast<QWidget*>(PicImageListShow), static_cast<QWidget*>(PicRecentNames1),
                     static_cast<QWidget*>(LstNamesDB), static_cast<QWidget*>(LstEditRecentNames),
                     static_cast<QWidget*>(PicRecentItems), static_cast<QWidget*>(PicPlanets),
                     static_cast<QWidget*>(LstItemsDB), static_cast<QWidget*>(LstEditRecentItems),
                     static_cast<QWidget*>(lblHeading2b), static_cast<QWidget*>(PicHeading2),
                     static_cast<QWidget*>(PicMisc)})
    w->hide();
}

// File exports the month shown: in the quad and year overviews it neither
// lights nor presses (its release still opens the export window).
static bool FileRefused(const AppState& a, int group, int number) {
  return group == 2 && number == 2 && (a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1);
}

namespace {
// A menu row button's group (2 menu panel 2's row, 3 the mode buttons, 4 the
// search box's buttons) and its number in the group, from 1.
int GroupOfButton(frmCalendarSmall::MenuRowButton b) {
  const int i = int(b);
  return i < 6 ? 2 : (i < 10 ? 3 : 4);
}
int NumberOfButton(frmCalendarSmall::MenuRowButton b) {
  const int i = int(b);
  return i < 6 ? i + 1 : (i < 10 ? i - 5 : i - 9);
}
}  // namespace

void frmCalendarSmall::MenuRowHover(MenuRowButton button) {
  const int group = GroupOfButton(button);
  const int number = NumberOfButton(button);
  AppState& a = app();
  if (FileRefused(a, group, number)) return;
  auto& hover = group == 2 ? Menu2Hover : (group == 3 ? Menu3Hover : Menu4Hover);
  // The other lit buttons of the rows go back to normal. Another button of
  // Options' panel closes its menu, and over Options the quad navigator's
  // arrows go normal.
  if (group == 2 && number != 5) PicBackgdMenu->SetVisible(false);
  MenuRowsOff(group, number);
  a.view1.HoverButton = 0;
  if (group == 2 && number == 5) ArrowsOff(PicQuadDateBack, PicQuadDateNext, false);
  if (a.buttons.ButtonPressed == 1 || hover[size_t(number)] == 1) return;
  if (group == 3 && ((number == 1 && a.view1.QuadViewOn == 1) || (number == 2 && a.view1.YearViewOn == 1))) return;
  hover[size_t(number)] = 1;
  const GroupButton b = GroupOf(*this, group)[size_t(number - 1)];
  PaintMenuFace(b.face, b.label, b.captionTop, 1, 0);
  if (group == 2 && number == 2) {
    // Lit File brings back the category selector heading's bottom line
    // (drawn in the Full size), in every size.
    a.prefs.CatSelHeadPlain = 0;
    PaintMenuBar(a, *PicCatSelHead, FaceOf(0, a.buttons.ButtonPressed));
  }
}

void frmCalendarSmall::MenuRowPress(MenuRowButton button) {
  const int group = GroupOfButton(button);
  const int number = NumberOfButton(button);
  AppState& a = app();
  if (a.view.Busy == 1 || FileRefused(a, group, number)) return;
  CoverMenusWhileCentrePanelOpen();
  const GroupButton b = GroupOf(*this, group)[size_t(number - 1)];
  a.buttons.ButtonPressed = 1;
  PaintMenuFace(b.face, b.label, b.captionTop, 0, 1);
}

// The commands of menu panel 2's row and of the search box's buttons (the
// mode buttons have handlers of their own).
void frmCalendarSmall::MenuRowReleased(MenuRowButton button) {
  app().buttons.ButtonPressed = 0;
  if (GroupOfButton(button) == 4) return SearchButtonReleased(NumberOfButton(button));
  PanelButtonReleased(NumberOfButton(button));
}

// Each label of the menu rows and its events.
using MRB = frmCalendarSmall::MenuRowButton;
void frmCalendarSmall::lblCmdName_MouseMove(int, int, float, float) { MenuRowHover(MRB::Name); }
void frmCalendarSmall::lblCmdName_MouseDown(int, int, float, float) { MenuRowPress(MRB::Name); }
void frmCalendarSmall::lblCmdName_MouseUp(int, int, float, float) { MenuRowReleased(MRB::Name); }
void frmCalendarSmall::lblCmdFile_MouseMove(int, int, float, float) { MenuRowHover(MRB::File); }
void frmCalendarSmall::lblCmdFile_MouseDown(int, int, float, float) { MenuRowPress(MRB::File); }
void frmCalendarSmall::lblCmdFile_MouseUp(int, int, float, float) { MenuRowReleased(MRB::File); }
void frmCalendarSmall::lblCmdBasic_MouseMove(int, int, float, float) { MenuRowHover(MRB::Basic); }
void frmCalendarSmall::lblCmdBasic_MouseDown(int, int, float, float) { MenuRowPress(MRB::Basic); }
void frmCalendarSmall::lblCmdBasic_MouseUp(int, int, float, float) { MenuRowReleased(MRB::Basic); }
void frmCalendarSmall::lblCmdHelp_MouseMove(int, int, float, float) { MenuRowHover(MRB::Help); }
void frmCalendarSmall::lblCmdHelp_MouseDown(int, int, float, float) { MenuRowPress(MRB::Help); }
void frmCalendarSmall::lblCmdHelp_MouseUp(int, int, float, float) { MenuRowReleased(MRB::Help); }
void frmCalendarSmall::lblCmdOptions_MouseMove(int, int, float, float) { MenuRowHover(MRB::Options); }
void frmCalendarSmall::lblCmdOptions_MouseDown(int, int, float, float) { MenuRowPress(MRB::Options); }
void frmCalendarSmall::lblCmdOptions_MouseUp(int, int, float, float) { MenuRowReleased(MRB::Options); }
void frmCalendarSmall::lblCmdExit2_MouseMove(int, int, float, float) { MenuRowHover(MRB::Exit2); }
void frmCalendarSmall::lblCmdExit2_MouseDown(int, int, float, float) { MenuRowPress(MRB::Exit2); }
void frmCalendarSmall::lblCmdExit2_MouseUp(int, int, float, float) { MenuRowReleased(MRB::Exit2); }
void frmCalendarSmall::lblCmdQuad_MouseMove(int, int, float, float) { MenuRowHover(MRB::Quad); }
void frmCalendarSmall::lblCmdYear_MouseMove(int, int, float, float) { MenuRowHover(MRB::Year); }
void frmCalendarSmall::lblCmdSearch_MouseMove(int, int, float, float) { MenuRowHover(MRB::Search); }
void frmCalendarSmall::lblCmdSearch_MouseDown(int, int, float, float) { MenuRowPress(MRB::Search); }
void frmCalendarSmall::lblCmdCompare_MouseDown(int, int, float, float) { MenuRowPress(MRB::Compare); }
void frmCalendarSmall::lblSearch1_MouseMove(int, int, float, float) { MenuRowHover(MRB::Search1); }
void frmCalendarSmall::lblSearch1_MouseDown(int, int, float, float) { MenuRowPress(MRB::Search1); }
void frmCalendarSmall::lblSearch1_MouseUp(int, int, float, float) { MenuRowReleased(MRB::Search1); }
void frmCalendarSmall::lblSearchHistorySort_MouseMove(int, int, float, float) { MenuRowHover(MRB::SearchHistorySort); }
void frmCalendarSmall::lblSearchHistorySort_MouseDown(int, int, float, float) { MenuRowPress(MRB::SearchHistorySort); }
void frmCalendarSmall::lblSearchHistorySort_MouseUp(int, int, float, float) { MenuRowReleased(MRB::SearchHistorySort); }
void frmCalendarSmall::lblSearchItemCancel_MouseMove(int, int, float, float) { MenuRowHover(MRB::SearchItemCancel); }
void frmCalendarSmall::lblSearchItemCancel_MouseDown(int, int, float, float) { MenuRowPress(MRB::SearchItemCancel); }
void frmCalendarSmall::lblSearchItemCancel_MouseUp(int, int, float, float) { MenuRowReleased(MRB::SearchItemCancel); }
void frmCalendarSmall::lblSearchItemOK_MouseMove(int, int, float, float) { MenuRowHover(MRB::SearchItemOK); }
void frmCalendarSmall::lblSearchItemOK_MouseDown(int, int, float, float) { MenuRowPress(MRB::SearchItemOK); }
void frmCalendarSmall::lblSearchItemOK_MouseUp(int, int, float, float) { MenuRowReleased(MRB::SearchItemOK); }

// Search opens the search box; Compare starts the comparison.
void frmCalendarSmall::lblCmdSearch_MouseUp(int, int, float, float) {
  app().buttons.ButtonPressed = 0;
  if (hooks.OpenSearchBox) hooks.OpenSearchBox(*this);
}

void frmCalendarSmall::lblCmdCompare_MouseUp(int, int, float, float) {
  app().buttons.ButtonPressed = 0;
  if (hooks.StartCompare) hooks.StartCompare(*this);
}

// The search box closed: the Search buttons that open it (CmdSearch of the
// Full size's mode buttons, PicSearch1 of the larger menu panel) lay under
// it, and the pointer may rest on one with no move to tell it. Each shows
// the pointer's place: lit under it, else normal.
void frmCalendarSmall::SearchButtonsAfterBox() {
  AppState& a = app();
  struct Opener {
    int group, number;
    std::array<int, 8>& hover;
  };
  for (const Opener o : {Opener{3, 3, Menu3Hover}, Opener{4, 1, Menu4Hover}}) {
    const GroupButton b = GroupOf(*this, o.group)[size_t(o.number - 1)];
    const int lit = platform::PointerOver(b.face) ? 1 : 0;
    o.hover[size_t(o.number)] = lit;
    if (lit == 1) a.view1.HoverButton = o.number;
    PaintMenuFace(b.face, b.label, b.captionTop, lit, 0);
  }
}

// Search (PicSearch1) opens the search box; the box's Sort, Cancel and OK
// stay lit and act.
void frmCalendarSmall::SearchButtonReleased(int number) {
  if (number == 1) {
    if (hooks.OpenSearchBox) hooks.OpenSearchBox(*this);
    return;
  }
  const GroupButton b = GroupOf(*this, 4)[size_t(number - 1)];
  PaintMenuFace(b.face, b.label, b.captionTop, 1, 0);
  if (number == 2) SearchHistorySort();
  if (number == 3) SearchItemCancel();
  if (number == 4) SearchItemOK();
}

// Name, File, Basic, Help, Options and Exit of menu panel 2.
void frmCalendarSmall::PanelButtonReleased(int number) {
  AppState& a = app();
  // A window already left (hidden for the chooser, the export window or
  // view 2) takes no command.
  if (!IsOpenCalendarWindow(program_, *this)) return;
  const GroupButton b = GroupOf(*this, 2)[size_t(number - 1)];
  Menu2Hover[size_t(number)] = 1;
  PaintMenuFace(b.face, b.label, b.captionTop, 1, 0);
  switch (number) {
    case 1: {  // Name: the person chooser, view 1 hidden
      ComputeNatalPositions(a);
      a.view.WindowOpenFlags[1] = 1;
      a.view.ReturnView = 1;
      a.view.ActiveWindow = 3;
      a.peopleWindows.PersonPicked = 0;
      a.peopleWindows.AstroDataShown = 0;
      a.view.Busy = 1;
      a.places.View1Top = TopTwips();
      a.places.View1Left = LeftTwips();
      Menu2Hover[1] = 0;
      PaintMenuFace(b.face, b.label, b.captionTop, 0, 0);
      hide();
      LeaveFor([](Program& p) { p.windows.openPersonChooser(p, 1); });
      break;
    }
    case 2:  // File: the export window, view 1 hidden
      hide();
      if (!LeaveFor([](Program& p) { p.windows.openExportView1(p); })) break;
      a.view1.HoverButton = 0;
      Menu2ButtonsOff();
      break;
    case 3: {  // Basic: view 2, with the selections saved
      a.view.WindowOpenFlags[1] = 1;
      a.view.ReturnView = 1;
      a.places.RestoreWindowPos = 0;
      if (!SaveShownAgendaNote()) break;
      if (a.view1.CompareOn == 1) a.tips.TipsOn = TipsOnToSave();
      SavePlanData(a);
      SavePreferences(a);
      saveCmboItemCheck(a);
      saveSearchBarData(a);
      Menu2Hover[3] = 0;
      PaintMenuFace(b.face, b.label, b.captionTop, 0, 0);
      hide();
      LeaveFor([](Program& p) { p.windows.openView2(p); });
      break;
    }
    case 4:  // Help
      ShowHelpPage(view1::text::HelpContents);
      Menu2Hover[4] = 0;
      PaintMenuFace(b.face, b.label, b.captionTop, 0, 0);
      break;
    case 5: {  // Options: the options menu
      PB& m = *PicBackgdMenu;
      m.Move(Picture1->Left() + 245, Picture1->Top() + (a.prefs.ViewMode > 0 ? 328 : 238), 130, 160);
      m.SetVisible(true);
      m.raise();
      for (int n = 1; n <= 5; ++n) {
        PB& e = PicBackgdMenuBut(n);
        e.Move(10, 145 - 19 * n, 110, 20);
        e.SetFillStyle(platform::FillStyle::Transparent);
        e.SetFont({"Arial", 9, true});
        e.SetForeColor(RGB(90, 90, 90));
        e.SetVisible(true);
        PaintOptionsEntry(n, RGB(240, 240, 240), true);
      }
      break;
    }
    case 6:  // Exit
      ExitFromView1();
      break;
  }
}

// One entry of the options menu in the given back colour: its frame, its
// caption and (with `check`) the check box of a switch, ticked while on.
void frmCalendarSmall::PaintOptionsEntry(int n, platform::Color back, bool check) {
  AppState& a = app();
  PB& e = PicBackgdMenuBut(n);
  e.Line(0, 0, 109, 19, back, LineMode::BoxFill);
  e.Line(0, 0, 109, 19, RGB(50, 50, 50), LineMode::Box);
  e.SetCurrentX(7);
  e.SetCurrentY(2);
  static const int kCaption[6] = {0, 17, 18, 19, 20, 0};
  e.Print(n == 5 ? std::string("Name Image") : a.words.View1Captions[size_t(kCaption[n])]);
  if (!check || (n != 1 && n != 4 && n != 5)) return;
  DrawCheckMarkBox(e);
  const int on = n == 1 ? a.prefs.FixedTextureOn : (n == 4 ? a.tips.TipsOn : a.prefs.NamePictureShown);
  if (on == 1) DrawCheckMark(e);
}

// Opens another window for which view 1 was hidden. While that window is
// still a stand-in (it opens nothing), view 1 shows again, so the user is
// never left without a window. False when the opening closed view 1 (it is
// no longer the open view 1): nothing more is done to it then.
bool frmCalendarSmall::LeaveFor(const std::function<void(Program&)>& open) {
  const size_t before = program_.windows.standInCalls.size();
  open(program_);
  if (OpenView1Window(program_) != this) return false;
  if (program_.windows.standInCalls.size() == before) return true;
  AppState& a = app();
  a.view.Busy = 0;
  a.view.ActiveWindow = 1;
  show();
  return true;
}

void frmCalendarSmall::PicBackgdMenuBut_MouseUp(int Index, int Button, int, float, float) {
  AppState& a = app();
  PB& e = PicBackgdMenuBut(Index);
  PaintOptionsEntry(Index, RGB(90, 250, 200), false);
  switch (Index) {
    case 1:
      DrawCheckMarkBox(e);
      a.prefs.FixedTextureOn = a.prefs.FixedTextureOn + 1 > 1 ? 0 : a.prefs.FixedTextureOn + 1;
      if (a.prefs.FixedTextureOn == 1) {
        a.prefs.SavedTexture = a.background.TextureName;
        DrawCheckMark(e);
      }
      break;
    case 2:
      if (a.prefs.FixedTextureOn == 0) {
        int t = view1::NumberOf(a.background.TextureName.size() > 8 ? a.background.TextureName.substr(8, 3) : "1");
        if (Button == 1) t = t >= 5 ? 1 : t + 1;
        if (Button == 2) t = t <= 1 ? 5 : t - 1;
        if (t < 1 || t > 5) t = 1;
        a.background.BackgroundTexture = t;
        a.background.TextureName = TextureNameOf(t);
        TilePicture(*Picture1, program_.pictures.TexturePictures[size_t(t)]);
        // The side windows beside the calendar take the new background too.
        program_.windows.repaintSidePanels(program_);
      }
      DrawBkgd(a, *Picture1, nullptr, nullptr, program_.pictures.TexturePictures);
      break;
    case 3:
      a.view1.HoverButton = 0;
      Menu2ButtonsOff();
      PicBackgdMenu->SetVisible(false);
      SetWindowState(platform::WindowState::Minimized);
      ShowNamePictureWindow(false);
      program_.windows.showNamesList(program_, false);
      break;
    case 4:
      PicMisc->SetVisible(false);
      a.tips.F1TipShown[1] = 0;
      a.tips.F1TipContext = 0;
      a.tips.HoverArea = 0;
      DrawCheckMarkBox(e);
      a.tips.TipsOn = a.tips.TipsOn + 1 > 1 ? 0 : a.tips.TipsOn + 1;
      for (int k = 1; k <= 50; ++k) a.tips.TipChecked[size_t(k)] = a.tips.TipsOn == 1 ? 0 : 1;
      if (a.tips.TipsOn == 1) DrawCheckMark(e);
      break;
    case 5:
      DrawCheckMarkBox(e);
      a.prefs.NamePictureShown = a.prefs.NamePictureShown + 1 > 1 ? 0 : a.prefs.NamePictureShown + 1;
      if (a.prefs.NamePictureShown == 1) DrawCheckMark(e);
      ShowNamePictureWindow(a.prefs.NamePictureShown == 1);
      break;
  }
}

// The date bar back to normal: exits, size button, icon buttons, month box,
// arrows, the lit month cell.
void frmCalendarSmall::DateBarReset() {
  AppState& a = app();
  RangeExitOff(*PicRangeExit);
  if (ViewSizeButtonHover == 1) {
    ViewSizeButtonHover = 0;
    PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown));
  }
  for (auto [box, back] : {std::pair{PicButCalVert, RGB(190, 225, 255)}, {PicAgendaBut, RGB(195, 240, 245)},
                           {PicCurrent, RGB(195, 240, 245)}}) {
    box->SetBackColor(back);
    box->Line(0, 0, box->Width() - 1, box->Height() - 1, 0, LineMode::Box);
  }
  CurrentButtonHover = 0;
  RangeExitOff(*PicDateExit);
  PicMonthSel->SetBackColor(RGB(195, 245, 235));
  PicMonthSel->Line(0, 0, 41, 21, 0, LineMode::Box);
  MenuBarFacesOff();
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  ArrowsOff(PicMonthBack, PicMonthNext, false);
  // The lit flags follow the faces painted normal above, and the lit month
  // cell of the strip goes back to normal (it stays the remembered cell).
  VertButtonHover = 0;
  AgendaButtonHover = 0;
  DateExitHover = 0;
  DateExitDown = 0;
  MonthSelButtonHover = 0;
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, RGB(195, 245, 235));
}

// The menu base: the full reset of the menu area.
void frmCalendarSmall::PicMenuBase_MouseMove() {
  AppState& a = app();
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  for (QWidget* w : {static_cast<QWidget*>(PicMisc), static_cast<QWidget*>(PicImageListShow),
                     static_cast<QWidget*>(lblHeading2b), static_cast<QWidget*>(PicHeading2)})
    w->hide();
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(true);
    return;
  }
  if (a.prefs.ViewMode > 0 && (a.centre.AgendaMode == 1 || a.centre.AgendaOpen == 1)) {
    PicLTBase->SetVisible(true);
    PicEmptyBox1->SetVisible(false);
  }
  if (a.view1.QuadViewOn == 1) ShpCalQuad->SetVisible(false);
  if (a.view1.YearViewOn == 1) ShpCalYearMonth->SetVisible(false);
  a.view1.HoverButton = 0;
  a.buttons.ButtonPressed = 0;
  ArrowsOff(PicQuadDateBack, PicQuadDateNext, false);
  ShowButtons();
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
  PicBackgdMenu->SetVisible(false);
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  DateBarReset();
}

// Compact menu bar: Exit and Menu.
void frmCalendarSmall::lblCmdExit_MouseUp(int, int, float, float) {
  AppState& a = app();
  if (!IsOpenCalendarWindow(program_, *this)) return;
  a.view.WindowOpenFlags[1] = 1;
  a.view.ReturnView = 1;
  a.prefs.StartView = 1;
  a.prefs.View2Active = 0;
  ExitFromView1();
}

// The menu bar's buttons back to normal, their hover guards cleared.
void frmCalendarSmall::MenuBarFacesOff() {
  HLoff(*CmdMenu, *CmdExit, *PicCurrent, MenuButtonHover, ExitButtonHover, app().buttons.CalendarButtonDown);
  MenuButtonLit = 0;
  ExitButtonLit = 0;
}

void frmCalendarSmall::lblCmdMenu_MouseUp(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  if (a.view1.QuadViewOn == 1) PicQuadDate->SetVisible(true);
  MenuBarFacesOff();
  a.view1.MenuBarMode = 1;
  CmboCategory->SetVisible(false);
  ShowButtons();
}

// Leaving the program from view 1: an open overview gives back its saved
// date (PlanData.qzv records the month shown before it), the shown agenda
// note is kept, then ExitProgram saves every settings file.
void frmCalendarSmall::ExitFromView1() {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (!SaveShownAgendaNote()) return;
  // During a comparison the tip balloons are off for it only: the exit
  // saves the switch the user had.
  if (m.CompareOn == 1) a.tips.TipsOn = TipsOnToSave();
  if (m.QuadViewOn == 1 || m.YearViewOn == 1) {
    m.QuadViewOn = 0;
    m.YearViewOn = 0;
    CloseOverviewRestore();
    PicCalQuad->SetVisible(false);
    PicQuadDate->SetVisible(false);
    PicCalYear->SetVisible(false);
  }
  a.buttons.ButtonPressed = 0;
  m.MenuBarMode = 0;
  a.view.WindowOpenFlags[1] = 1;
  a.view.ReturnView = 1;
  a.prefs.StartView = 1;
  a.prefs.View2Active = 0;
  ExitProgram(a);
}

void frmCalendarSmall::PicFormControlBut_MouseUp(int Index, int Button, int, float, float) {
  app().view1.LastMouseButton = Button;
  FormControlDown = 0;
  PicFormControl->SetVisible(false);
  if (Index == 1) {
    SetWindowState(platform::WindowState::Minimized);
    ShowNamePictureWindow(false);
    program_.windows.showNamesList(program_, false);
  } else if (Index == 2) {
    ExitFromView1();
  }
}

// The background: the drag of the borderless window, the popups closed,
// the window-control strip near the top edge, the menu panels of the size
// back, every lit button returned to normal, and the background's tip; the
// pickers' markers cleared whatever step the hover stopped at.
void frmCalendarSmall::Picture1_MouseMove(int Button, int, float X, float Y) {
  BackgroundHover(Button, X, Y);
  PickersOffOverBackground();
}

// The steps of a hover over the background; each says whether the hover
// goes on.
void frmCalendarSmall::BackgroundHover(int Button, float X, float Y) {
  if (!BackgroundSideWindowsOrDrag(Button)) return;
  if (!BackgroundPanelsOff(Y)) return;
  if (!BackgroundMenusBySize()) return;
  if (!BackgroundScreenButtonsNormal()) return;
  BackgroundDateBarNormal(Y);
  BackgroundTip(X, Y);
}

void frmCalendarSmall::TakeFocus() { Picture1->SetFocus(); }

// The keys, the side windows a minimise hid, and the canvas drag (the
// place is then kept for every load of view 1 in the run).
bool frmCalendarSmall::BackgroundSideWindowsOrDrag(int Button) {
  AppState& a = app();
  TakeFocus();
  // The side windows a minimise hid come back while their switches are on.
  ProgramWindows& windows = program_.windows;
  if (a.prefs.NamePictureShown == 1 && windows.namePictureHidden(program_)) ShowNamePictureWindow(true);
  if (a.prefs.NamesListShown == 1 && windows.namesListHidden(program_)) windows.showNamesList(program_, true);
  windows.hideFormTip(program_);
  PicImageListShow->SetVisible(false);
  if (Button != 1) return true;
  a.places.View1PosSaved = 1;
  StartDrag([this] {
    AppState& s = app();
    s.places.View1DragTop = TopTwips();
    s.places.View1DragLeft = LeftTwips();
  });
  return false;
}

// The legend, popups, notes and overview frames closed; the menu buttons
// back; over the day list (or with the category combo open) no more.
bool frmCalendarSmall::BackgroundPanelsOff(float Y) {
  AppState& a = app();
  View1Mode& m = a.view1;
  CentrePanelState& c = a.centre;
  PicTextItem->SetVisible(false);
  PicText->SetVisible(false);
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  m.MouseHeld = 0;
  HidePopups();
  ShowButtons();
  PicEmptyBox1->SetVisible(false);
  PicFormControl->SetVisible(view1::FormControlZone(Y));
  if (c.VertListOn == 1) {
    MenuPanelsOff();
    PicEmptyBox1->SetVisible(a.prefs.ViewMode == 2);
    return false;
  }
  if (a.prefs.ViewMode > 0 && (c.AgendaMode == 1 || c.AgendaOpen == 1)) {
    PicLTBase->SetVisible(true);
    PicEmptyBox1->SetVisible(false);
  }
  PicTip(1).SetVisible(false);
  PicTip(2).SetVisible(false);
  if (m.QuadViewOn == 1) ShpCalQuad->SetVisible(false);
  if (m.YearViewOn == 1) ShpCalYearMonth->SetVisible(false);
  return m.ItemCatComboOpen != 1;
}

// The menu panels of the size, their buttons normal; nothing more while
// busy or comparing.
bool frmCalendarSmall::BackgroundMenusBySize() {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.centre.CentrePanelOpen == 0) {
    if (a.prefs.ViewMode == 1)
      for (PB* b : {PicSearchBar, PicMenu4, PicMenuDate}) b->SetVisible(true);
    if (a.prefs.ViewMode == 2) {
      PicSearchBar->SetVisible(false);
      PicMenu5->SetVisible(true);
      PicMenuDate->SetVisible(true);
    }
  } else {
    PicEmptyBox1->SetVisible(false);
    CalendarPanelMenusOff();
  }
  PicBackgdMenu->SetVisible(false);
  MonthSelNormal();
  return a.view.Busy != 1 && m.CompareOn != 1;
}

// The quad arrows, the day-list and agenda buttons normal; while the
// background's tip is up every second move stops here, and over a centre
// screen nothing more.
bool frmCalendarSmall::BackgroundScreenButtonsNormal() {
  AppState& a = app();
  View1Mode& m = a.view1;
  const CentrePanelState& c = a.centre;
  PicMsg->SetVisible(false);
  if (m.QuadViewOn == 1) ShpCalQuad->SetVisible(false);
  ArrowsOff(PicQuadDateBack, PicQuadDateNext, false);
  ShowButtons();
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
  a.tips.TipShownFlag = 0;
  if (a.tips.TipPending == 1) {
    a.tips.TipPending = 0;
    return false;
  }
  PicBackgdMenu->SetVisible(false);
  VertButtonHover = 0;
  PaintFlatButton(PicButCalVert, RGB(190, 225, 255));
  if (ScrollHover == 1) ScrollArrowsNormal();
  if (AgendaNavHover == 1) {
    AgendaNavHover = 0;
    for (int k = 0; k < 2; ++k) {
      PaintNavArrow(k == 0 ? PicAgendaBack : PicAgendaNext, k);
      m.HoverButton = 0;
    }
  }
  return !(c.TextPanelOpen == 1 || c.VertListOn == 1 || c.AgendaOpen == 1 || c.AgendaMode == 1);
}

// Every button of the date bar and the menu bar normal, the popups closed.
void frmCalendarSmall::BackgroundDateBarNormal(float Y) {
  AppState& a = app();
  if (RangeExitHover == 1) {
    RangeExitHover = 0;
    RangeExitDown = 0;
    RangeExitOff(*PicRangeExit);
  }
  DateExitHover = 0;
  DateExitDown = 0;
  RangeExitOff(*PicDateExit);
  MenuBarFacesOff();
  // Its face goes back to normal in the reset that follows every move.
  CurrentButtonHover = 0;
  MonthSelNormal();
  ArrowsOff(PicYearBack, PicYearNext, true);
  ArrowsOff(PicMonthBack, PicMonthNext, false);
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, RGB(195, 245, 235));
  PicFormControl->SetVisible(view1::FormControlZone(Y));
  for (PB* b : {PicBackgdMenu, PicRecentNames1, PicRecentItems, PicPlanets, PicHeading2, PicTextItem})
    b->SetVisible(false);
  CalPanelHover = 0;
  CalBakHover = 0;
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  a.view1.LegendBoxIndex = 0;
}

// The background's tip near the pointer.
void frmCalendarSmall::BackgroundTip(float X, float Y) {
  AppState& a = app();
  if (a.tips.TipsOn != 1 || a.tips.TipShownFlag != 0) return;
  a.tips.TipPointerX = X;
  a.tips.TipAnchorTop = Y;
  AskTip("Background", 0, 0);
}

// The month button lit by a hover back to normal.
void frmCalendarSmall::MonthSelNormal() {
  if (MonthSelButtonHover != 1) return;
  MonthSelButtonHover = 0;
  PaintMonthSel(RGB(195, 245, 235));
}

// A press on the background ends a drag of the day list's scroll thumb
// whose release was lost outside the thumb.
void frmCalendarSmall::Picture1_MouseDown(int, int, float, float) {
  ThumbDragActive = 0;
  ThumbDragStartY = 0;
}

// Keys on the background: F1 toggles the help box (with tips on, any key
// switches the help off); F2 shows or hides the person picture window.
void frmCalendarSmall::Picture1_KeyUp(int& KeyCode, int) {
  AppState& a = app();
  const bool tipsOn = a.tips.TipsOn == 1;
  F1KeyUp(a, f1Box_, F1Window::View1, f1Geometry(), KeyCode);
  if (tipsOn) return;
  if (KeyCode == 113) {
    a.prefs.NamePictureShown = a.prefs.NamePictureShown == 1 ? 0 : 1;
    ShowNamePictureWindow(a.prefs.NamePictureShown == 1);
  }
}

// The drawn scroll bar of the day list: the thumb's place moves the list
// picture; a held arrow steps at once, after 0.2 s and then every 0.12 s
// (letting pending events run, so its release is seen); the thumb stays
// between the arrows.
void frmCalendarSmall::ApplyThumbPosition() {
  CentrePanelState& c = app().centre;
  c.ScrollOffset = float(PicScrollBut->Top() - 22) * c.ScrollRatio;
  PicCalVert2->SetTop(int(-c.ScrollOffset - 1));
  c.VertListTop = int(std::lround(-c.ScrollOffset - 1));
}

void frmCalendarSmall::ScrollArrowPress(int direction) {
  if (direction < 0) HideButtons();
  ScrollButtonDown = 1;
  ScrollHover = 0;
  PaintScrollArrow(direction > 0 ? PicScrollDown : PicScrollUp, direction > 0 ? 1 : 0);
  ScrollArrowHeld = 1;
  auto step = [&] {
    PicScrollBut->SetTop(view1::ClampThumbTop(PicScrollBut->Top() + 6 * direction, PicScrollVertBar->Height()));
    ApplyThumbPosition();
  };
  const double start = platform::Clock();
  for (double at : view1::AutoRepeatSchedule(3600)) {
    while (platform::Clock() < start + at && ScrollArrowHeld == 1) platform::WaitWithEvents(0.005);
    if (at > 0 && ScrollArrowHeld != 1) break;
    step();
    if (ScrollArrowHeld != 1) break;
  }
  ScrollArrowHeld = 0;
}

void frmCalendarSmall::PicScrollUp_MouseDown(int, int, float, float) { ScrollArrowPress(-1); }
void frmCalendarSmall::PicScrollDown_MouseDown(int, int, float, float) { ScrollArrowPress(+1); }

void frmCalendarSmall::PicScrollUp_MouseUp(int, int, float, float) { ScrollArrowReleased(); }
void frmCalendarSmall::PicScrollDown_MouseUp(int, int, float, float) { ScrollArrowReleased(); }

void frmCalendarSmall::ScrollArrowReleased() {
  ScrollArrowHeld = 0;
  ScrollButtonDown = 0;
}

// A click on the track: the thumb's bottom edge comes to a click below it,
// its top edge to a click above it (a click in the two pixels just below the
// thumb does nothing). Any button.
void frmCalendarSmall::PicScrollVertBar_MouseDown(int, int, float, float Y) {
  const int track = PicScrollVertBar->Height();
  auto moveThumb = [&](int top) {
    const int clamped = view1::ClampThumbTop(top, track);
    if (clamped != top) ThumbStopY = int(std::lround(Y));
    PicScrollBut->SetTop(clamped);
    ApplyThumbPosition();
  };
  int top = PicScrollBut->Top();
  if (Y > top + 22) moveThumb(top + int(std::nearbyint(std::fabs(Y - (top + 20)))));
  top = PicScrollBut->Top();
  if (Y < top) moveThumb(top - int(std::nearbyint(std::fabs(Y - top))));
}

// Over the thumb the menu panels close and the arrows go back to normal;
// while the thumb is held, it follows the pointer a pixel a move.
void frmCalendarSmall::PicScrollBut_MouseMove(int, int, float X, float Y) {
  AppState& a = app();
  for (PB* p : {PicMenuBase, PicSearchBar, PicMenu4, PicMenu5}) p->SetVisible(false);
  if (ScrollHover == 1) ScrollArrowsNormal();
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  if (ThumbDragActive != 1 || X <= -20 || X >= 30 || int(std::lround(Y)) == ThumbStopY) return;
  const int top = PicScrollBut->Top();
  int moved = top;
  if (Y > ThumbDragStartY + 1) moved = top + 1;
  else if (Y < ThumbDragStartY - 1) moved = top - 1;
  const int clamped = view1::ClampThumbTop(moved, PicScrollVertBar->Height());
  if (clamped != moved) ThumbStopY = int(std::lround(Y));
  PicScrollBut->SetTop(clamped);
  ApplyThumbPosition();
}

void frmCalendarSmall::PicScrollBut_MouseDown(int, int, float, float Y) {
  ThumbDragActive = 1;
  ThumbDragStartY = int(std::lround(Y));
}

void frmCalendarSmall::PicScrollBut_MouseUp() { ThumbDragActive = 0; }

void frmCalendarSmall::PicScrollVertBar_MouseMove() {
  AppState& a = app();
  for (PB* p : {PicMenuBase, PicSearchBar, PicMenu4, PicMenu5}) p->SetVisible(false);
  ScrollArrowsNormal();
  HideButtons();
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
}

// ---- The menu bar and the menu panels' backgrounds ----

// The menu bar's hovers light their button once per arrival; a move over
// a lit button paints nothing.
void frmCalendarSmall::lblCmdMenu_MouseMove(int, int, float, float) { MenuBarButtonHover(true, true); }
void frmCalendarSmall::CmdMenu_MouseMove(int, int, float, float) { MenuBarButtonHover(true, false); }
void frmCalendarSmall::lblCmdExit_MouseMove(int, int, float, float) { MenuBarButtonHover(false, true); }
void frmCalendarSmall::CmdExit_MouseMove(int, int, float, float) { MenuBarButtonHover(false, false); }

void frmCalendarSmall::MenuBarButtonHover(bool menu, bool label) {
  AppState& a = app();
  if (menu) {
    if (MenuButtonHover == 1) return;
    ExitButtonLit = 0;
    if (MenuButtonLit == 1) return;
  } else {
    MenuButtonLit = 0;
    if (ExitButtonLit == 1) return;
  }
  HLoff(*CmdMenu, *CmdExit, *PicCurrent, MenuButtonHover, ExitButtonHover, a.buttons.CalendarButtonDown);
  (menu ? MenuButtonHover : ExitButtonHover) = 1;
  HLon(a, *CmdMenu, *CmdExit, MenuButtonHover, ExitButtonHover);
  (menu ? MenuButtonLit : ExitButtonLit) = 1;
  if (menu && label) {
    a.tips.TipPending = 0;
    PicToolTip->SetVisible(false);
  }
}

// A press shows the button's pressed face (the labels not while busy).
void frmCalendarSmall::lblCmdMenu_MouseDown(int, int, float, float) { MenuBarButtonPress(CmdMenu, true); }
void frmCalendarSmall::CmdMenu_MouseDown(int, int, float, float) { MenuBarButtonPress(CmdMenu, false); }
void frmCalendarSmall::lblCmdExit_MouseDown(int, int, float, float) { MenuBarButtonPress(CmdExit, true); }
void frmCalendarSmall::CmdExit_MouseDown(int, int, float, float) { MenuBarButtonPress(CmdExit, false); }

void frmCalendarSmall::MenuBarButtonPress(PB* face, bool label) {
  if (label && app().view.Busy == 1) return;
  face->Line(1, 1, face->ScaleWidth() - 2, face->ScaleHeight() - 2, RGB(85, 250, 195), platform::LineMode::BoxFill);
}

void frmCalendarSmall::PicMenuBar_MouseMove() {
  AppState& a = app();
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  ButVG1(*PicItemCat);
  MenuBarFacesOff();
  ReplaceHighlight(*PicYearBack, *PicYearNext);
}

void frmCalendarSmall::PicMenuDate_MouseMove() {
  if (app().centre.VertListOn == 1) return;
  lblHeading2b->SetVisible(false);
  PicHeading2->SetVisible(false);
  app().tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  DateBarReset();
}

// The menu panels' backgrounds return their lit buttons to normal.
void frmCalendarSmall::PicMenu2_MouseMove() {
  AppState& a = app();
  if (a.view1.CompareOn == 1) {
    PicEmptyBox1->SetVisible(true);
    PicMisc->SetVisible(false);
    a.tips.F1TipContext = 0;
    a.tips.HoverArea = 0;
    return;
  }
  PicBackgdMenu->SetVisible(false);
}

void frmCalendarSmall::PicMenu5_MouseMove() {
  AppState& a = app();
  PicMisc->SetVisible(false);
  a.tips.F1TipContext = 0;
  a.tips.HoverArea = 0;
}

// The options menu: its entries normal over the menu, lit under the
// pointer, pressed until released.
void frmCalendarSmall::PicBackgdMenu_MouseMove() {
  for (int n = 1; n <= 5; ++n) PaintOptionsEntry(n, RGB(240, 240, 240), true);
}

void frmCalendarSmall::PicBackgdMenuBut_MouseMove(int Index) {
  for (int n = 1; n <= 5; ++n) PaintOptionsEntry(n, RGB(240, 240, 240), true);
  PaintOptionsEntry(Index, RGB(215, 210, 255), true);
}

void frmCalendarSmall::PicBackgdMenuBut_MouseDown(int Index) { PaintOptionsEntry(Index, RGB(90, 250, 200), true); }

}  // namespace jyx
