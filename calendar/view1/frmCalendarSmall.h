// View 1 (frmCalendarSmall): the calendar window most users live in. Its
// load builds every control in code for the Main, Enhanced or Full size;
// Create_Calendar1 rebuilds the month for the current person and item; the
// handlers step through time, open the overviews and the centre-panel
// screens, run the pickers and the menus, switch the size and move the
// borderless window.
//
// The controls are members named as the window names them; each handler is
// a member named after its control and event, and WireEvents
// (frmCalendarSmallEvents.cpp) binds every one of them. The centre-panel
// screens and the legends (textscreens/) are called through `hooks`, which
// the window fills with its own screens and a test may replace.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/ListEditors.h"
#include "calendar/paintkit/PaintBasics.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/startup/Program.h"
#include "calendar/view1/ItemLists.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/pickers/Compare.h"
#include "calendar/view1/pickers/ItemSearch.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "calendar/view1/textscreens/CentrePanel.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"

namespace jyx {

class frmCalendarSmall;

// What one build of view 1 redoes besides the month grid, the day pass and
// today's frame. Whether the long-term bars are due is lasting state
// (View1Mode::LongTermRedraw): a request made in the Main size waits for the
// next build in a larger size.
struct View1Rebuild {
  // Leave the long-term bars as they are, neither hidden nor recomputed (a
  // month step inside the shown year).
  bool keepLongTermBars = false;
  // Lay the window out anew for ViewMode (the load, a size switch, leaving
  // the date bar).
  bool layOutForSize = false;
  // The person chooser closed: the bars are recomputed for the chosen
  // person and the window unrolls over its background tiled anew.
  bool afterChooser = false;
  // Another person was made current from a list: the background takes the
  // next texture.
  bool nextBackground = false;
};

// The screens, legends and picker steps the handlers call at the point
// where they take over. The window fills each with its own; a test may put
// a recorder in its place.
struct View1Hooks {
  // Hover legends of a day box and of a long-term bar (category, day or month).
  std::function<void(frmCalendarSmall&, int category, int day)> PicTextItemFill;
  std::function<void(frmCalendarSmall&, int category, int month)> PicTextItemFillLTT;
  std::function<void(frmCalendarSmall&, int category, int month)> PicTextItemFillLTP;
  // The centre-panel screens (they read SelectedDay, SelectedCategory and
  // the centre-panel state).
  std::function<void(frmCalendarSmall&)> ShowCalTextDay;
  std::function<void(frmCalendarSmall&)> ShowCalTextLTTMonth;
  std::function<void(frmCalendarSmall&)> ShowCalTextLTPMonth;
  std::function<void(frmCalendarSmall&)> ShowCalAgenda;
  // The aspect screens 2.. of a day or month text (TextScreenNumber).
  std::function<void(frmCalendarSmall&)> ShowCalTextDayInfluences;
  std::function<void(frmCalendarSmall&)> ShowCalTextLTTInfluences;
  std::function<void(frmCalendarSmall&)> ShowCalTextLTPInfluences;
  std::function<void(frmCalendarSmall&)> DrawCalVertList;
  std::function<void(frmCalendarSmall&)> ShowCalVertScreen;
  // Called after the shown day's agenda note was saved or deleted (the
  // window sets none).
  std::function<void(frmCalendarSmall&)> SaveAgendaNote;
  // The pickers: the item search box, a list of the category selector
  // picked, the calendar comparison's start and close.
  std::function<void(frmCalendarSmall&)> OpenSearchBox;
  std::function<void(frmCalendarSmall&, int list)> CatSelClick;
  std::function<void(frmCalendarSmall&)> StartCompare;
  std::function<void(frmCalendarSmall&)> EndCompare;
};

// What view 1's pickers keep between events besides their controls.
struct View1PickerState {
  view1::SearchSession search;
  view1::CompareSession compare;
  std::vector<view1::RecentItemRow> recentItems;
  view1::PopupGesture itemsPopup;  // RecentItemPressed, RecentItemLastRow and the row pressed
  std::vector<view1::NameRow> recentNames;
  view1::PopupGesture namesPopup;  // RecentNamePressed, RecentNameLastRow and the row pressed
  int recentPopupOpen = 0;
  std::vector<ItemLine> itemsDb;               // LstItemsDB's entries in its (sorted) order
  std::vector<view1::NameRow> namesDb;         // LstNamesDB's entries in its order
  std::vector<std::string> itemsEditorOpened;  // RecentItems.qzv's entries when the editor opened
  int compareCloseHover = 0;                   // 1 while the comparison's Close button is lit
  int itemCatButtonDown = 0;                   // 1 between a press on the search bar's toggle and its release
  bool itemComboNote = false;                  // PicTip(1) was last drawn with the item combo's note
  EditorDrag editorDrag;                       // the drag of a row of either editor
};

class frmCalendarSmall : public platform::Form {
 public:
  using PB = platform::PictureBox;
  using LB = platform::Label;

  explicit frmCalendarSmall(Program& program);
  ~frmCalendarSmall() override;

  AppState& app() { return program_.app; }
  View1Hooks hooks;

  // ---- The calendar builder and the month grid ----
  // Rebuilds the month for the current person and item; `redo` names what
  // this build redoes besides. A build asked for while one runs returns at
  // once.
  void Create_Calendar1(View1Rebuild redo = {});
  void CalSetup();
  // View 1 shown anew for the displayed month and the current person and
  // item: the month rebuilt, and the day list, when shown, drawn again from
  // its first day; a text or the agenda left open is drawn again for what
  // is now current. After a date step, a choice of person or item, a pick
  // in the names list window and the comparison's end.
  void Redisplay(View1Rebuild redo = {});
  // Whether the heading panel (the name and item labels) takes the pointer,
  // derived from the centre panel's state: not while a text or the agenda
  // covers the calendar. Called wherever that state changes.
  void UpdateHeadingEnabled();
  // The quad and year overviews.
  void DrawCalQuad();
  void DrawCalYear();

  // ---- Menus and window handling ----
  void ShowButtons();
  void HideButtons();
  void Menu2ButtonsOff();
  void Menu3ButtonsOff();
  void RowFacesOff(int group, int spare);
  void CatSelOff();
  // The menu rows' lit buttons back to normal (menu panel 2's with the
  // category selector's, the mode buttons' and the search buttons'), but
  // button `spare` of group `group`; the options menu left as it is.
  void MenuRowsOff(int group = 0, int spare = 0);
  // The date bar's and the month strip's lit buttons back to normal, but
  // the one that `under` (one of its controls, or the month cells' array)
  // belongs to; a held button keeps its pressed face.
  void DateBarOff(const void* under);
  // Every move over a control of the window ends with DateBarOff, sparing
  // the date-bar button the control belongs to, and, but over the rows' own
  // buttons, with MenuRowsOff.
  void LitButtonsFollowThePointer();
  // Closes the popups, legends and help boxes that the hovers close.
  void HidePopups();
  // Hovers of the menu area: the full reset over the menu base, the date
  // bar's reset.
  void PicMenuBase_MouseMove();
  void DateBarReset();
  // The F1 help box of this window and what places it (the pickers' hovers
  // use them too).
  F1Box& f1Box() { return f1Box_; }
  F1Geometry f1Geometry() const;
  // Asks for a tip balloon of this window by the request protocol.
  void AskTip(std::string_view name, int area, int tipHover);
  // The end of a program run from view 1: the place and preferences are
  // recorded, the agenda note saved, then ExitProgram.
  void ExitFromView1();

  // ---- Handlers (named after control and event) ----
  void PicDayBox_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicDayBox_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicDayBox_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicMonthBack_MouseDown(int Button, int Shift, float X, float Y);
  void PicMonthNext_MouseDown(int Button, int Shift, float X, float Y);
  void PicMonthBack_MouseMove(int Button, int Shift, float X, float Y);
  void PicMonthNext_MouseMove(int Button, int Shift, float X, float Y);
  void PicMonthBack_MouseUp(int Button, int Shift, float X, float Y);
  void PicMonthNext_MouseUp(int Button, int Shift, float X, float Y);
  void PicYearBack_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearNext_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearBack_MouseUp(int Button, int Shift, float X, float Y);
  void PicYearNext_MouseUp(int Button, int Shift, float X, float Y);
  void MonthArrowReleased();
  void PicYearBack_MouseDown(int Button, int Shift, float X, float Y);
  void PicYearNext_MouseDown(int Button, int Shift, float X, float Y);
  void lblCalMonth_MouseUp(int Button, int Shift, float X, float Y);
  void PicCurrent_MouseDown(int Button, int Shift, float X, float Y);
  void PicCurrent_MouseUp(int Button, int Shift, float X, float Y);
  void PicCalendar_MouseUp(int Button, int Shift, float X, float Y);
  void lblMonthSel_MouseUp(int Button, int Shift, float X, float Y);
  void PicMonthRange_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicRangeExit_MouseUp(int Button, int Shift, float X, float Y);
  void PicDateExit_MouseUp(int Button, int Shift, float X, float Y);
  void PicM2_MouseDown(int Button, int Shift, float X, float Y);
  void PicM2_MouseMove(int Button, int Shift, float X, float Y);
  void PicM2_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdQuad_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdQuad_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdYear_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdYear_MouseUp(int Button, int Shift, float X, float Y);
  void PicQuadDateBack_MouseDown(int Button, int Shift, float X, float Y);
  void PicQuadDateNext_MouseDown(int Button, int Shift, float X, float Y);
  void PicQuadDateBack_MouseMove(int Button, int Shift, float X, float Y);
  void PicQuadDateNext_MouseMove(int Button, int Shift, float X, float Y);
  void PicQuadDateBack_MouseUp(int Button, int Shift, float X, float Y);
  void PicQuadDateNext_MouseUp(int Button, int Shift, float X, float Y);
  void QuadDateArrowReleased(int which);
  void PicCalQuadMonth_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicCalQuadMonth_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicCalQuadMonth_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicCalYearMonth_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalYearMonth_MouseUp(int Button, int Shift, float X, float Y);
  void PicLTTmonth_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicLTPmonth_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicLTTmonth_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicLTPmonth_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicLTTmonth_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicLTPmonth_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void LTmonthHover(bool transits, int Index, int Button, int Shift, float X, float Y);
  void LTmonthReleased(bool transits, int Index, int Button, int Shift, float X, float Y);
  // The labels of the menu rows, each with its own handlers: menu panel 2's
  // row (Name, File, Basic, Help, Options, Exit), the mode buttons (Quad,
  // Year, Search, Compare) and the search box's buttons (Search, Sort,
  // Cancel, OK). Their hover, press and release go through one step per
  // event, told which button by MenuRowButton.
  // The buttons of the menu rows, in their rows' order.
  enum class MenuRowButton {
    Name, File, Basic, Help, Options, Exit2,                     // menu panel 2's row
    Quad, Year, Search, Compare,                                 // the mode buttons
    Search1, SearchHistorySort, SearchItemCancel, SearchItemOK,  // the search box's buttons
  };
  void lblCmdName_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdName_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdName_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdFile_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdFile_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdFile_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdBasic_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdBasic_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdBasic_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdHelp_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdHelp_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdHelp_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdOptions_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdOptions_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdOptions_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdExit2_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdExit2_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdExit2_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdQuad_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdYear_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdSearch_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdSearch_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdSearch_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdCompare_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdCompare_MouseUp(int Button, int Shift, float X, float Y);
  void lblSearch1_MouseMove(int Button, int Shift, float X, float Y);
  void lblSearch1_MouseDown(int Button, int Shift, float X, float Y);
  void lblSearch1_MouseUp(int Button, int Shift, float X, float Y);
  void lblSearchHistorySort_MouseMove(int Button, int Shift, float X, float Y);
  void lblSearchHistorySort_MouseDown(int Button, int Shift, float X, float Y);
  void lblSearchHistorySort_MouseUp(int Button, int Shift, float X, float Y);
  void lblSearchItemCancel_MouseMove(int Button, int Shift, float X, float Y);
  void lblSearchItemCancel_MouseDown(int Button, int Shift, float X, float Y);
  void lblSearchItemCancel_MouseUp(int Button, int Shift, float X, float Y);
  void lblSearchItemOK_MouseMove(int Button, int Shift, float X, float Y);
  void lblSearchItemOK_MouseDown(int Button, int Shift, float X, float Y);
  void lblSearchItemOK_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdExit_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdMenu_MouseUp(int Button, int Shift, float X, float Y);
  void PicBackgdMenuBut_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicFormControlBut_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Picture1_KeyUp(int& KeyCode, int Shift);
  void CentrePanelExit();
  void OpenTextPanel(bool daySteps);
  void OpenAgendaPanel();
  void TextOrAgendaExit();
  // Pages the open text (delta -1 / +1), wrapping round its screens.
  void TextPage(int delta);
  // The vertical day list: opened from its date-bar icon, redrawn for a new
  // month while open, a day clicked in it.
  void PicCalVertIcon_MouseUp(int Button, int Shift, float X, float Y);
  void PicButCalVert_MouseUp(int Button, int Shift, float X, float Y);
  void PicScrollVertBar_MouseDown(int Button, int Shift, float X, float Y);
  void PicCalVert2_MouseUp(int Button, int Shift, float X, float Y);
  void PicScrollUp_MouseDown(int Button, int Shift, float X, float Y);
  void PicScrollDown_MouseDown(int Button, int Shift, float X, float Y);
  void PicScrollUp_MouseMove(int Button, int Shift, float X, float Y);
  void PicScrollDown_MouseMove(int Button, int Shift, float X, float Y);
  void PicScrollUp_MouseUp(int Button, int Shift, float X, float Y);
  void PicScrollDown_MouseUp(int Button, int Shift, float X, float Y);
  void ScrollArrowReleased();
  void PicScrollBut_MouseMove(int Button, int Shift, float X, float Y);
  // The list picture follows the thumb; a held arrow steps on its schedule.
  void ApplyThumbPosition();
  void ResetDayListScroll();
  // Redisplay's day list: the month rebuilt and the list drawn from its
  // first day, under a text or the agenda that stays open over it.
  void RedrawDayList(View1Rebuild redo);
  // A text or the agenda left open over a redisplay drawn again for the
  // person, item and day now current.
  void RedrawOpenScreen();
  void ScrollArrowPress(int direction);
  void PicTextBackDay_MouseDown(int Button, int Shift, float X, float Y);
  void PicTextNextDay_MouseDown(int Button, int Shift, float X, float Y);
  void PicAgendaBack_MouseDown(int Button, int Shift, float X, float Y);
  void PicAgendaNext_MouseDown(int Button, int Shift, float X, float Y);
  void PicAgendaBack_MouseMove(int Button, int Shift, float X, float Y);
  void PicAgendaNext_MouseMove(int Button, int Shift, float X, float Y);
  void PicAgendaBack_MouseUp(int Button, int Shift, float X, float Y);
  void PicAgendaNext_MouseUp(int Button, int Shift, float X, float Y);
  void AgendaArrowPress(int delta);
  void PicVertBackMonth_MouseDown(int Button, int Shift, float X, float Y);
  // The agenda: opened from the date bar on day 1, its month arrows, its
  // day strip (left: show the day, right: delete the day's note) and exit.
  void PicAgendaBut_MouseUp(int Button, int Shift, float X, float Y);
  void AgendaArrowReleased(int delta);
  void PicCalDayRange_MouseDown(int Button, int Shift, float X, float Y);
  void AgendaExit();
  // Keeps the shown day's note when the user changed it: the store writes
  // it (or deletes the day's file when it was erased to blanks). False when
  // it could not be kept: the user was told, the box keeps the text and the
  // caller stays on the day.
  // The day list opened (left button); from the icon it starts at its top.
  void MenuBarFacesOff();
  void QuadButtonNormal();
  // The long-term panel's year caption, frame and bar presses.
  void HideLongTermPopups();
  void lblLTYear_MouseMove();
  void PicLTBase_MouseMove();
  void LTmonthPress();
  void ShowSteppedDayText();
  void OpenDayList(int Button, bool keepScroll);
  bool SaveShownAgendaNote();
  // Puts the shown day's note into TxtAgenda (at most what the box holds).
  void LoadShownAgendaNote();
  // The box's text as the last load left it, and the day (year, month,
  // day) whose note it loaded.
  std::string AgendaLoadedText;
  std::array<int, 3> AgendaLoadedDay{};
  // CmboItem and ListItems loaded with the current item list.
  void FillItemLists();
  // The person picture window shown or hidden, placed beside view 1 the
  // first time it shows in a run.
  void ShowNamePictureWindow(bool show);
  void PicVertNextMonth_MouseDown(int Button, int Shift, float X, float Y);
  // Lit and pressed faces of the date bar, the month strip and the centre
  // panels' buttons, with the tip balloons their hovers ask for.
  void MonthArrowHover(int next);
  void YearArrowHover(int next);
  void PicCurrent_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalendar_MouseMove(int Button, int Shift, float X, float Y);
  void lblMonthSel_MouseMove(int Button, int Shift, float X, float Y);
  void PicMonthSel_MouseMove(int Button, int Shift, float X, float Y);
  void lblMonthSel_MouseDown(int Button, int Shift, float X, float Y);
  void PicMonthSel_MouseDown(int Button, int Shift, float X, float Y);
  void CurrentHover(bool image);
  void MonthSelPress(bool label);
  void MonthSelHover(bool label);
  void PicMonthRange_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicMonthRange_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicMonthBak_MouseMove();
  void PicRangeExit_MouseDown();
  void PicRangeExit_MouseMove();
  void PicDateExit_MouseDown();
  void PicDateExit_MouseMove();
  void PicAgendaBut_MouseDown(int Button, int Shift, float X, float Y);
  void PicAgendaBut_MouseMove(int Button, int Shift, float X, float Y);
  void PicAgendaIcon_MouseMove(int Button, int Shift, float X, float Y);
  void AgendaButHover(bool icon);
  void PicButCalVert_MouseDown();
  void PicButCalVert_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalVertIcon_MouseMove(int Button, int Shift, float X, float Y);
  void CalVertButtonHover(bool icon);
  // The four arrows of the text panel, valued by their HoverButton numbers.
  enum class TextArrowButton { PicTextBack = 1, PicTextNext = 2, PicTextBackDay = 4, PicTextNextDay = 5 };
  void PicTextBack_MouseMove(int Button, int Shift, float X, float Y);
  void PicTextBack_MouseDown(int Button, int Shift, float X, float Y);
  void PicTextBack_MouseUp(int Button, int Shift, float X, float Y);
  void PicTextNext_MouseMove(int Button, int Shift, float X, float Y);
  void PicTextNext_MouseDown(int Button, int Shift, float X, float Y);
  void PicTextNext_MouseUp(int Button, int Shift, float X, float Y);
  void PicTextBackDay_MouseMove(int Button, int Shift, float X, float Y);
  void PicTextBackDay_MouseUp(int Button, int Shift, float X, float Y);
  void PicTextNextDay_MouseMove(int Button, int Shift, float X, float Y);
  void PicTextNextDay_MouseUp(int Button, int Shift, float X, float Y);
  // Their shared steps: lit on the hover; pressed while held, lit on the
  // release, which pages the screens (back, next) or steps the day (refused
  // at the ends of the ephemeris range, without the pressed face, and then
  // normal again).
  void TextArrowHover(TextArrowButton button);
  void TextArrowPress(TextArrowButton button);
  void TextArrowReleased(TextArrowButton button);
  platform::PictureBox* TextArrow(int number) const;
  void PaintTextArrow(int number);
  // A back or next button (next 1) of the centre screens and a close button
  // of theirs, each in the face its panel's flags give: lit AgendaNavHover
  // and held TextNavDown; lit TextExitHover and held TextExitDown.
  void PaintNavArrow(PB* box, int next);
  void PaintCloseButton(PB* box);
  void PicTextExit_MouseMove();
  void PicCalText_MouseMove(int Button, int Shift, float X, float Y);
  // A text line of the panel: every button of the panel back to normal,
  // the tip and the legend hidden.
  void lblCalText_MouseMove(int Index, int Button, int Shift, float X, float Y);
  // The hover legend hides itself under the pointer.
  void PicTextItem_MouseMove();
  void AgendaArrowHover(int delta);
  void PicAgendaExit_MouseMove();
  void PicCalAgenda_MouseMove();
  void PicCalDayRange_MouseMove(int Button, int Shift, float X, float Y);
  void TxtAgenda_MouseMove();
  void PicCalVert2_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalVertExit_MouseMove();
  // The day list's screen margins, its viewport's edge and its caption:
  // the scroll arrows (and, but over the caption, the exit) back to normal.
  void PicCalVertScreen_MouseMove();
  void PicCalVert_MouseMove();
  void lblCalVertMonth_MouseMove();
  // -1 PicScrollUp, +1 PicScrollDown.
  void ScrollArrowHover(int direction);
  void ScrollArrowsNormal();
  // A scroll arrow of the day list (down 1 for PicScrollDown) in the face
  // ScrollHover and ScrollButtonDown give.
  void PaintScrollArrow(PB* box, int down);
  // The calendar panels' hovers: popups closed, menu panels by size, lit
  // buttons back to normal (the last steps once per visit).
  void lblCalMonth_MouseMove();
  void PicCal1_MouseMove();
  void PicCalBak_MouseMove();
  void PicCalBak_Click();
  void PicCalCenter_MouseMove();
  // In the Full size, while a text or the agenda is open in the centre
  // panel, the blank panel covers the menu panels' place below the
  // long-term panel.
  void CoverMenusWhileCentrePanelOpen();
  // The menu panels off: the date bar's base and the menu and search panels
  // of the larger sizes; with the Main size's menu bar as well.
  void MenuPanelsOff();
  void CalendarPanelMenusOff();
  // The heading strip's hovers: popups closed, menu panels by size.
  void Picture2_MouseMove();
  void PicHeading_MouseMove();
  void PicHeading2_MouseMove();
  void PicName_MouseMove();
  void PicSpecific_MouseMove();
  void HeadingPopupSweep();
  // The quad navigator: its arrows lit under the pointer, the strip's
  // background returns them (and the year arrows) to normal.
  void QuadDateArrowHover(int next);
  void PicQuadDate_MouseMove();
  // The window-control strip's two buttons: lit under the pointer, pressed
  // until released.
  void PicFormControlBut_MouseMove(int Index, int Button);
  void PicFormControlBut_MouseDown(int Index, int Button);
  void PaintFormControlButton(int n, platform::Color back);
  void PaintOptionsEntry(int n, platform::Color back, bool check);
  void PicLTBak_MouseMove(int Button, int Shift, float X, float Y);
  // The window's own surface (its margins): drags the window.
  void Form_MouseMove(int Button, int Shift, float X, float Y);

  // The menu bar's Menu and Exit buttons (label or face), the menu
  // panels' backgrounds and the options menu.
  void lblCmdMenu_MouseMove(int Button, int Shift, float X, float Y);
  void CmdMenu_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdExit_MouseMove(int Button, int Shift, float X, float Y);
  void CmdExit_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdMenu_MouseDown(int Button, int Shift, float X, float Y);
  void CmdMenu_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdExit_MouseDown(int Button, int Shift, float X, float Y);
  void CmdExit_MouseDown(int Button, int Shift, float X, float Y);
  void MenuBarButtonHover(bool menu, bool label);
  void MenuBarButtonPress(PB* face, bool label);
  void PicMenuBar_MouseMove();
  void PicMenuDate_MouseMove();
  void PicMenu2_MouseMove();
  void PicMenu5_MouseMove();
  void PicBackgdMenu_MouseMove();
  void PicBackgdMenuBut_MouseMove(int Index);
  void PicBackgdMenuBut_MouseDown(int Index);
  // The date bar's year box and year arrows' release.
  void lblYearSelect_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearSelect_MouseMove(int Button, int Shift, float X, float Y);
  void YearSelectHover();
  void YearArrowReleased();
  // The close buttons of the centre screens.
  void PicTextExit_MouseDown(int Button, int Shift, float X, float Y);
  void PicAgendaExit_MouseDown(int Button, int Shift, float X, float Y);
  void PicCalVertExit_MouseDown(int Button, int Shift, float X, float Y);
  void CloseButtonPress(PB* box);
  void PicTextExit_MouseUp();
  void PicAgendaExit_MouseUp();
  void PicCalVertExit_MouseUp();
  void TxtAgenda_Change();
  void PicScrollBut_MouseDown(int Button, int Shift, float X, float Y);
  void PicScrollBut_MouseUp();
  void PicScrollVertBar_MouseMove();
  void PicEmptyBox1_MouseMove();
  void PicMisc_MouseMove();
  void PicTip_MouseMove(int Index);
  void PicText_MouseMove();
  void PicFormControl_MouseMove();
  void PicCalQuad_MouseMove();
  // The year overview's panel outside its rows: the row frame hidden.
  void PicCalYear_MouseMove();

  // ---- The pickers (frmCalendarSmallPickers.cpp) ----
  // The person label, its popup, the names database and the name editor;
  // the side-window button.
  void lblName_MouseMove(int Button, int Shift, float X, float Y);
  void lblName_MouseUp(int Button, int Shift, float X, float Y);
  void PicRecentNames1_MouseMove(int Button, int Shift, float X, float Y);
  void PicRecentNames1_MouseDown(int Button, int Shift, float X, float Y);
  void PicRecentNames1_MouseUp(int Button, int Shift, float X, float Y);
  void LstNamesDB_MouseMove(int Button, int Shift, float X, float Y);
  void LstNamesDB_MouseUp(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_MouseDown(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_MouseMove(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_MouseUp(int Button, int Shift, float X, float Y);
  void PicImageListShow_MouseMove(int Button, int Shift, float X, float Y);
  void PicImageListShow_MouseUp(int Button, int Shift, float X, float Y);
  // The item label, its popup, the items database and the item editor;
  // the Full size's item list and panels; the item and category combos.
  void lblSpecific_MouseMove(int Button, int Shift, float X, float Y);
  void lblSpecific_MouseUp(int Button, int Shift, float X, float Y);
  void PicRecentItems_MouseMove(int Button, int Shift, float X, float Y);
  void PicRecentItems_MouseDown(int Button, int Shift, float X, float Y);
  void PicRecentItems_MouseUp(int Button, int Shift, float X, float Y);
  void LstItemsDB_MouseMove(int Button, int Shift, float X, float Y);
  void LstItemsDB_MouseUp(int Button, int Shift, float X, float Y);
  void LstEditRecentItems_MouseDown(int Button, int Shift, float X, float Y);
  void LstEditRecentItems_MouseMove(int Button, int Shift, float X, float Y);
  void LstEditRecentItems_MouseUp(int Button, int Shift, float X, float Y);
  void ListItems_MouseMove(int Button, int Shift, float X, float Y);
  void ListItems_MouseUp(int Button, int Shift, float X, float Y);
  void PicItemHead_MouseMove(int Button, int Shift, float X, float Y);
  void lblItemBaseHead_MouseMove(int Button, int Shift, float X, float Y);
  void PicItemHeadBase_MouseMove(int Button, int Shift, float X, float Y);
  void CmboItem_Click();
  void CmboItem_GotFocus();
  void CmboItem_DropDown();
  void CmboItem_MouseMove(int Button, int Shift, float X, float Y);
  void CmboCategory_Click();
  void CmboCategory_DropDown();
  // The category selector: a list picked fills ListItems.
  void PicCatSel_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicCatSel_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicCatSel_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicCatSelBase_MouseMove(int Button, int Shift, float X, float Y);
  void lblCatSelHead_MouseMove(int Button, int Shift, float X, float Y);
  void CatSelClick(int n);
  // The search bar's toggle between the item and the category combo.
  void PicSearchBar_MouseMove(int Button, int Shift, float X, float Y);
  void PicItemCat_MouseMove(int Button, int Shift, float X, float Y);
  void PicItemCat_MouseDown(int Button, int Shift, float X, float Y);
  void PicItemCat_MouseUp(int Button, int Shift, float X, float Y);
  void lblItemCat_MouseMove(int Button, int Shift, float X, float Y);
  void lblItemCat_MouseDown(int Button, int Shift, float X, float Y);
  void lblItemCat_MouseUp(int Button, int Shift, float X, float Y);
  void PicCmboItemCat_MouseMove(int Button, int Shift, float X, float Y);
  // The item search box (its Sort, Cancel and OK buttons are the menu
  // group 4's buttons 2 to 4).
  void OpenSearchBox();
  void SearchItemOK();
  void SearchItemCancel();
  void SearchHistorySort();
  void CmboSearchItem_KeyUp(int& KeyCode, int Shift);
  void CmboSearchItem_Click();
  void LstSearchItems_Click();
  void LstSearchItemHistory_Click();
  // The comparison: started by Compare, closed by its Close button.
  void StartCompare();
  void EndCompare();
  // The tip switch an exit saves (during a comparison the one it found).
  int TipsOnToSave() const;
  void lblCmdCompare_MouseMove(int Button, int Shift, float X, float Y);
  void PicEmptyBox2_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdCompareExit_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdCompareExit_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdCompareExit_MouseUp(int Button, int Shift, float X, float Y);
  // The recent-names popup closed, the label given the person's name back.
  void ClearRecentNameData();
  // The open-markers of the label clicks cleared: hovering the labels
  // opens their lists again.
  void ClearLabelListMarks();

  // The controls each centre-panel screen and the legend draw on.
  view1::TextPanelControls textControls();
  view1::AgendaControls agendaControls();
  view1::DayListControls dayListControls();
  view1::LegendControls legendControls();
  View1PickerState pickers;

  // ---- Controls (containers before what they hold) ----
  PB* Picture1 = new PB(this);
  // Header.
  PB* Picture2 = new PB(Picture1);
  PB* PicHeading = new PB(Picture2);
  PB* PicHeading2 = new PB(Picture2);
  LB* lblHeading2a = new LB(PicHeading2);
  LB* lblHeading2b = new LB(PicHeading2);
  PB* PicImageListShow = new PB(Picture1);
  PB* PicName = new PB(Picture2);
  LB* lblName = new LB(PicName);
  PB* PicRecentNames1 = new PB(Picture1);
  platform::ListBox* LstEditRecentNames = new platform::ListBox(Picture1);
  platform::ListBox* LstNamesDB = new platform::ListBox(Picture1);
  PB* PicSpecific = new PB(Picture2);
  LB* lblSpecific = new LB(PicSpecific);
  PB* PicRecentItems = new PB(Picture1);
  PB* PicPlanets = new PB(Picture1);
  platform::ListBox* LstEditRecentItems = new platform::ListBox(Picture1);
  platform::ListBox* LstItemsDB = new platform::ListBox(Picture1);
  // Centre.
  PB* PicCalBak = new PB(Picture1);
  PB* PicCalCenter = new PB(PicCalBak);
  PB* PicCal1 = new PB(PicCalCenter);
  LB* lblCalMonth = new LB(PicCal1);
  PB* PicCalText = new PB(PicCalCenter);
  LB* lblCalMonth2 = new LB(PicCalText);
  platform::ControlArray<LB> lblCalText;  // the text screens' lines (element 0 loaded with the window)
  PB* PicCalAgenda = new PB(PicCalCenter);
  LB* lblCalMonth3 = new LB(PicCalAgenda);
  PB* PicCalVertScreen = new PB(PicCalCenter);
  LB* lblCalVertMonth = new LB(PicCalVertScreen);
  PB* PicCalVert = new PB(PicCalVertScreen);
  PB* PicCalVert2 = new PB(PicCalVert);
  PB* PicScrollVertBar = new PB(PicCalVertScreen);
  PB* PicScrollBut = new PB(PicScrollVertBar);
  PB* PicScrollUp = new PB(PicScrollVertBar);
  PB* PicScrollDown = new PB(PicScrollVertBar);
  platform::ControlArray<PB> PicDayBox;
  // Text, agenda and day-list buttons.
  PB* PicTextBackDay = new PB(PicCalText);
  PB* PicTextNextDay = new PB(PicCalText);
  PB* PicTextBack = new PB(PicCalText);
  PB* PicTextNext = new PB(PicCalText);
  PB* PicTextExit = new PB(PicCalText);
  PB* PicVertBackMonth = new PB(PicCalVertScreen);
  PB* PicVertNextMonth = new PB(PicCalVertScreen);
  PB* PicCalVertExit = new PB(PicCalVertScreen);
  PB* PicAgendaBack = new PB(PicCalAgenda);
  PB* PicAgendaNext = new PB(PicCalAgenda);
  PB* PicAgendaExit = new PB(PicCalAgenda);
  PB* PicCalDayRange = new PB(PicCalAgenda);
  platform::TextBox* TxtAgenda = new platform::TextBox(PicCalAgenda, true);
  PB* PicAgendaMoon = new PB(PicCalAgenda);
  // Overviews.
  PB* PicCalQuad = new PB(Picture1);
  platform::ControlArray<PB> PicCalQuadMonth;
  platform::Shape* ShpCalQuad = new platform::Shape(PicCalQuad);
  PB* PicQuadDate = new PB(Picture1);
  PB* PicQuadDateBack = new PB(PicQuadDate);
  PB* PicQuadDateNext = new PB(PicQuadDate);
  PB* PicCalYear = new PB(Picture1);
  PB* PicCalYearMonth = new PB(PicCalYear);
  platform::Shape* ShpCalYearMonth = new platform::Shape(PicCalYearMonth);
  // Search bar and menu bar.
  PB* PicSearchBar = new PB(Picture1);
  platform::ControlArray<PB> PicTip;
  PB* PicItemCat = new PB(PicSearchBar);
  LB* lblItemCat = new LB(PicItemCat);
  PB* PicCmboItemCat = new PB(PicSearchBar);
  platform::ComboBox* CmboItem = new platform::ComboBox(PicSearchBar);
  platform::ComboBox* CmboCategory = new platform::ComboBox(PicSearchBar);
  PB* PicMenuBar = new PB(Picture1);
  PB* CmdExit = new PB(PicMenuBar);
  LB* lblCmdExit = new LB(CmdExit);
  PB* CmdMenu = new PB(PicMenuBar);
  LB* lblCmdMenu = new LB(CmdMenu);
  // Date bar, menu base and month range.
  PB* PicMenuBase = new PB(Picture1);
  PB* PicMenuDate = new PB(PicMenuBase);
  PB* PicMenu2 = new PB(PicMenuBase);
  PB* PicYearSelect = new PB(PicMenuDate);
  LB* lblYearSelect = new LB(PicYearSelect);
  PB* PicYearBack = new PB(PicMenuDate);
  PB* PicYearNext = new PB(PicMenuDate);
  PB* PicMonthSel = new PB(PicMenuDate);
  LB* lblMonthSel = new LB(PicMonthSel);
  PB* PicMonthBack = new PB(PicMenuDate);
  PB* PicMonthNext = new PB(PicMenuDate);
  PB* PicCurrent = new PB(PicMenuDate);
  platform::ImageControl* PicCalendar = new platform::ImageControl(PicCurrent);
  PB* PicButCalVert = new PB(PicMenuDate);
  platform::ImageControl* PicCalVertIcon = new platform::ImageControl(PicButCalVert);
  PB* PicAgendaBut = new PB(PicMenuDate);
  platform::ImageControl* PicAgendaIcon = new platform::ImageControl(PicAgendaBut);
  PB* PicM2 = new PB(PicMenuDate);
  PB* PicDateExit = new PB(PicMenuDate);
  PB* PicMonthBak = new PB(PicMenuBase);
  platform::ControlArray<PB> PicMonthRange;
  platform::ControlArray<LB> lblMonthRange;
  PB* PicRangeExit = new PB(PicMonthBak);
  // Long-term panel.
  PB* PicLTBase = new PB(Picture1);
  PB* PicLTBak = new PB(PicLTBase);
  LB* lblLTYear = new LB(PicLTBak);
  platform::ControlArray<PB> PicLTTmonth;
  platform::ControlArray<PB> PicLTPmonth;
  // Menu panels and their buttons.
  PB* CmdName = new PB(PicMenu2);
  LB* lblCmdName = new LB(CmdName);
  PB* CmdFile = new PB(PicMenu2);
  LB* lblCmdFile = new LB(CmdFile);
  PB* CmdBasic = new PB(PicMenu2);
  LB* lblCmdBasic = new LB(CmdBasic);
  PB* CmdHelp = new PB(PicMenu2);
  LB* lblCmdHelp = new LB(CmdHelp);
  PB* CmdOptions = new PB(PicMenu2);
  LB* lblCmdOptions = new LB(CmdOptions);
  PB* CmdExit2 = new PB(PicMenu2);
  LB* lblCmdExit2 = new LB(CmdExit2);
  PB* PicMenu4 = new PB(Picture1);
  PB* PicSearch1 = new PB(PicMenu4);
  LB* lblSearch1 = new LB(PicSearch1);
  PB* PicMenu5 = new PB(Picture1);
  PB* CmdQuad = new PB(PicMenu5);
  LB* lblCmdQuad = new LB(CmdQuad);
  PB* CmdYear = new PB(PicMenu5);
  LB* lblCmdYear = new LB(CmdYear);
  PB* CmdSearch = new PB(PicMenu5);
  LB* lblCmdSearch = new LB(CmdSearch);
  PB* CmdCompare = new PB(PicMenu5);
  LB* lblCmdCompare = new LB(CmdCompare);
  PB* CmdMore = new PB(PicMenu5);
  // Item search box.
  PB* PicSearchBox = new PB(Picture1);
  platform::ComboBox* CmboSearchItem = new platform::ComboBox(PicSearchBox, platform::ComboStyle::DropDownCombo);
  platform::ListBox* LstSearchItemHistory = new platform::ListBox(PicSearchBox);
  platform::ListBox* LstSearchItems = new platform::ListBox(PicSearchBox);
  PB* CmdSearchHistorySort = new PB(PicSearchBox);
  LB* lblSearchHistorySort = new LB(CmdSearchHistorySort);
  PB* CmdSearchItemCancel = new PB(PicSearchBox);
  LB* lblSearchItemCancel = new LB(CmdSearchItemCancel);
  PB* CmdSearchItemOK = new PB(PicSearchBox);
  LB* lblSearchItemOK = new LB(CmdSearchItemOK);
  // Window-control strip.
  PB* PicFormControl = new PB(Picture1);
  platform::ControlArray<PB> PicFormControlBut;
  // Legend and blank panels.
  PB* PicTextItem = new PB(Picture1);
  LB* lblTextItem1 = new LB(PicTextItem);
  LB* lblTextItem1b = new LB(PicTextItem);
  LB* lblTextItem2 = new LB(PicTextItem);
  LB* lblTextItem2b = new LB(PicTextItem);
  LB* lblTextItem3 = new LB(PicTextItem);
  LB* lblTextItem3b = new LB(PicTextItem);
  PB* PicEmptyBox1 = new PB(Picture1);
  PB* PicEmptyBox2 = new PB(Picture1);
  PB* PicEmptyBox3 = new PB(Picture1);
  PB* PicEmptyBox4 = new PB(Picture1);
  PB* CmdCompareExit = new PB(PicEmptyBox2);
  LB* lblCmdCompareExit = new LB(CmdCompareExit);
  // The comparison's frozen header and right-half item panels (made last,
  // above the rest).
  PB* PicCompare2 = nullptr;
  PB* PicCompare = nullptr;
  // Options menu.
  PB* PicBackgdMenu = new PB(Picture1);
  platform::ControlArray<PB> PicBackgdMenuBut;
  // Full-size side panels.
  PB* PicItemHeadBase = new PB(Picture1);
  PB* PicItemHead = new PB(PicItemHeadBase);
  LB* lblItemBaseHead = new LB(PicItemHead);
  LB* lblItemBaseHead2 = new LB(PicItemHead);
  PB* picItemBase = new PB(Picture1);
  platform::ListBox* ListItems = new platform::ListBox(picItemBase);
  // The categories of the entries of ListItems and CmboItem, each list its
  // own: element k (from 1) is the category of entry k - 1.
  std::vector<int> ListItemsCodes{0};
  std::vector<int> CmboItemCodes{0};
  // The list each of them was last loaded with, which a choice from it
  // makes the current list.
  ShownItemList ListItemsShows, CmboItemShows;
  PB* PicScrollVertBar2 = new PB(picItemBase);
  PB* PicScrollBut2 = new PB(PicScrollVertBar2);
  PB* PicScrollUp2 = new PB(PicScrollVertBar2);
  PB* PicScrollDown2 = new PB(PicScrollVertBar2);
  PB* PicCatSelBase = new PB(Picture1);
  PB* PicCategorySelect = new PB(PicCatSelBase);
  PB* PicCatSelHead = new PB(PicCategorySelect);
  LB* lblCatSelHead = new LB(PicCatSelHead);
  platform::ControlArray<PB> PicCatSel;
  platform::ControlArray<LB> lblCatSel;
  // Tip balloon and F1 box.
  PB* PicToolTip = new PB(Picture1);
  PB* PicTipCheck = new PB(PicToolTip);
  PB* PicMisc = new PB(Picture1);
  LB* lblPicMisc1a = new LB(PicMisc);
  LB* lblPicMisc1b = new LB(PicMisc);
  PB* PicMsg = new PB(Picture1);
  PB* PicText = new PB(Picture1);

  // Flags of this window's buttons.
  int MonthArrowDown = 0;
  int YearArrowDown = 0;
  int CalendarIconDown = 0;
  int CurrentButtonHover = 0;
  int MonthSelButtonHover = 0;
  int MonthRangeHover = 0;  // the lit cell of the month strip, 0 none
  int MonthCellLit = 0;     // 1 while the cell MonthRangeHover is drawn lit
  // The faces of the buttons whose hover flag also keeps them from asking
  // their tip again while the pointer stays: 1 while drawn lit. DateBarOff
  // puts out the face only, so a reset never changes when a tip is asked.
  int CurrentFaceLit = 0;
  int VertFaceLit = 0;
  int AgendaFaceLit = 0;
  int ViewSizeFaceLit = 0;
  int DateExitFaceLit = 0;
  // True while `hover` is up: the hover asks nothing more, and its face,
  // put out by DateBarOff meanwhile, is lit again by `lit`.
  template <class Lit>
  static bool LitAgainOnly(int hover, int& faceLit, Lit lit) {
    if (hover != 1) return false;
    if (faceLit == 0) lit();
    faceLit = 1;
    return true;
  }
  // The year arrow and the month arrow drawn lit, or none.
  PB* LitYearArrow = nullptr;
  PB* LitMonthArrow = nullptr;
  int MonthRangeDown = 0;
  int RangeExitHover = 0;
  int RangeExitDown = 0;
  int DateExitHover = 0;
  int DateExitDown = 0;
  int AgendaButtonHover = 0;
  // 1 while the menu bar's Menu or Exit button is lit by its hover.
  int MenuButtonLit = 0;
  int ExitButtonLit = 0;
  // The menu bar's Menu and Exit buttons painted lit (HLoff returns them).
  int MenuButtonHover = 0;
  int ExitButtonHover = 0;
  // The size button (PicM2), the text panel's arrows and close button, the
  // day list's scroll arrows: lit and held.
  int ViewSizeButtonHover = 0;
  int ViewSizeButtonDown = 0;
  int AgendaNavHover = 0;
  int TextNavDown = 0;
  int TextExitHover = 0;
  int TextExitDown = 0;
  int ScrollHover = 0;
  int ScrollButtonDown = 0;
  int AgendaButtonDown = 0;
  int VertButtonHover = 0;
  int FormControlDown = 0;
  int CalPanelHover = 0;  // once-flags of the month grid's and the background panel's hovers
  int CalBakHover = 0;
  int LTTooltipColumn = 0;  // month column of the long-term panel's last tool tip
  int ScrollArrowHeld = 0;
  int ThumbDragActive = 0;
  int ThumbDragStartY = 0;
  int ThumbStopY = -1000;
  int AgendaArrowAccepted = 0;
  int LastLTTransitBar = 0;
  // Hover flags of the menu buttons by group (2: PicMenu2, 3: PicMenu5,
  // 4: the search buttons), button 1.. of the group.
  std::array<int, 8> Menu2Hover{};
  std::array<int, 8> Menu3Hover{};
  std::array<int, 8> Menu4Hover{};
  // Times of the last builds (the bench reads them).
  double lastBuildSeconds = 0;

 private:
  void Form_Load();
  // Load phases.
  void LoadWindowBasics();
  void LoadHeader();
  void RestoreCurrentItem();
  void LoadItemBoxes();
  void LoadCentre();
  void LoadSearchBar();
  void LoadMenuBar();
  void LoadDateBar();
  void LoadLongTermPanel();
  void LoadMenuButtons();
  void LoadSearchBox();
  void LoadFormControl();
  void LoadLegendPanels();
  void LoadCentreButtons();
  void LoadOptionsMenu();
  void LoadPersonAndDayBoxes();
  void LoadDisplayDate();
  void LoadSidePanels();
  void LoadItemList();
  void LoadCompletion();
  // Binds every handler to its control and event.
  void WireEvents();
  void FillHooks();
  // The steps of Picture1_MouseMove.
  void BackgroundHover(int Button, float X, float Y);
  bool BackgroundSideWindowsOrDrag(int Button);
  // View 1 takes the focus: it becomes the active window, and its keys (F1,
  // F2) go to the background.
  void TakeFocus();
  bool BackgroundPanelsOff(float Y);
  bool BackgroundMenusBySize();
  bool BackgroundScreenButtonsNormal();
  void BackgroundDateBarNormal(float Y);
  void BackgroundTip(float X, float Y);
  void MonthSelNormal();
  void PickersOffOverBackground();
  // The shared steps of the menu rows' labels: lit on the hover, pressed
  // face on the press, the command on the release.
  void MenuRowHover(MenuRowButton button);
  void MenuRowPress(MenuRowButton button);
  void MenuRowReleased(MenuRowButton button);
  void SearchButtonReleased(int number);
  void SearchButtonsAfterBox();
  void PanelButtonReleased(int number);
  void CloseButtonReleased(PB* box);
  void DrawAgendaDayRange();
  // The pickers' steps.
  void RebuildAfterChoice(bool longTerm, View1Rebuild redo = {});
  // The current item shown wherever view 1 names it: the item label's
  // caption and category dot, and the Full size's item-class panel.
  void ShowCurrentItem();
  // The item-class panel from the current item: its band in the category's
  // colour and its caption (kept current in every size, shown in the Full).
  void PaintItemClassPanel();
  void ApplyItem(const std::string& text, int position, int category, view1::ItemSource source);
  void OpenRecentItemsPopup();
  void ChooseRecentItem(int row);
  bool MakeRecentItemCurrent(const std::string& stored);
  void OpenItemsDatabase();
  void OpenRecentItemsEditor();
  void OpenRecentNamesPopup();
  // The name pickers' popup, lists and side-window button closed, and the
  // item pickers' popup, dot strip, lists and heading strip: when another
  // control's F1 box opens.
  void CloseNamePickers();
  void CloseItemPickers();
  void OpenNamesDatabase();
  void OpenRecentNamesEditor();
  void AfterPersonChoice(view1::PersonSource source);
  // A pick the person lists refused: the box says why, once; the current
  // person stays.
  // The box that says why the pick of a stored name was refused.
  void SayPersonRefused(const PersonPick& pick, const std::string& storedName);
  void PickerListHover(int topic, int area);
  void PickSearchListEntry(platform::ListBox& list);
  // The note box shows the item combo's note (the pointer has arrived on
  // the combo's place and not left it for another part of the window).
  bool itemComboNoteUp();
  // Paints one of the date bar's flat buttons (back colour and frame).
  void PaintFlatButton(PB* box, platform::Color back);
  // One cell of the month strip in the given back colour with its frame.
  void PaintMonthCell(int n, platform::Color back);
  void PaintMonthSel(platform::Color back);
  // Both arrows of a pair in their normal faces (year or month arrows).
  void ArrowsOff(PB* back, PB* next, bool year);

  // Builder parts: the steps of Create_Calendar1 and of CalSetup.
  void BuildStart(View1Rebuild& redo);
  void BuildMonth();
  void BuildDayBoxes(const View1Rebuild& redo);
  void BuildTodayFrame();
  void BuildPanels(const View1Rebuild& redo);
  void BuildFinish();
  void CalSetupPanels();
  view1::MonthGrid CalSetupHeading();
  void DrawGridFrameRows(const view1::MonthGrid& grid);
  void CalSetupDayBoxes(const view1::MonthGrid& grid);
  void CalSetupFiveRows(const view1::MonthGrid& grid);
  void CalSetupSixRows(const view1::MonthGrid& grid);
  void LayoutForSize();
  void FullItemList2();
  void LayCategorySelectorButtons();
  void RevealAfterShow();
  void RevealAfterChooser();
  void UnrollSteps(bool showPicture1);
  void RunLongTermPasses();

  // Helpers.
  void PaintMenuFace(PB* face, LB* caption, int captionTop, int highlighted, int pressed);
  void SetMonthCaption();
  void StepMonth(int delta, int button);
  void StepYear(int delta);
  void JumpToToday(bool fromImage);
  void PaintCurrentButton(platform::Color c);
  void SwitchSize(int Button);
  void CloseOverviewRestore();
  void QuadNavigatorCaptions();
  void QuadNavigatorStep(int delta);
  // A horizontal gradient at each end of a strip (DrawHorizGradX, scheme 0,
  // bands of 2): the left one from the end colour, the right one to it.
  void TwoEndGradients(platform::Canvas& c, Rgb from, Rgb to, int leftX, int rightX, int y, int width, int height);
  // The heading gradients: the month grid's top band, and the Full size's
  // item and category headings (`height` high).
  void GridHeadingGradients(PB& grid);
  void SideHeadingGradients(platform::Canvas& heading, int height);
  void PaintDrawnCloseFace(PB* box);
  bool LeaveFor(const std::function<void(Program&)>& open);

  Program& program_;
  PassContext passContext_;
  bool building_ = false;
  bool keepLoadPlace_ = false;  // the load placed the window at a kept or dragged place
  F1Box f1Box_;
};

// The tip boxes of the calendar windows, kept for the run (view 1 fills its
// entry while a view-1 window exists).
TipWindows& CalendarTipWindows();

// View 1's entries of program.windows: openView1 (a fresh window each time)
// and rebuildView for view 1 (other views are passed on to the previous
// entry).
void RegisterView1Windows(Program& program);
// The open view-1 window, or null.
frmCalendarSmall* OpenView1Window(Program& program);

}  // namespace jyx
