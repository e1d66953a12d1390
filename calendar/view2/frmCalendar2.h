// View 2 (frmCalendar2): all ten categories of a month or a year at once,
// with the chart wheel and the Astro View. The window is built entirely by
// its load, phase by phase (frmCalendar2Load.cpp); its only redraw is
// Create_Calendar2 (frmCalendar2Build.cpp); the handlers live by theme in
// the other frmCalendar2*.cpp files. A fresh window object per opening.
#pragma once
#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/ChartWheel.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/ListEditors.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/startup/Program.h"
#include "calendar/view2/View2Rules.h"
#include "calendar/view2/inspector/CellDetail.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class frmCalendar2 : public platform::Form {
 public:
  explicit frmCalendar2(Program& program);
  ~frmCalendar2() override;

  AppState& app() { return program_.app; }

  // ---- Public methods other windows and the handlers call ----
  void Create_Calendar2();
  void MultiViewSetup();
  void MultiViewSetupLT();
  void DrawPlanetGlyph2();
  void DrawPlanetGlyph3(int k);
  void DrawVerticalPlanets();
  void ChangeBkgd();
  void LoadPicCopy();
  void LoadAvData();
  void ShowCategoryInfo(int k);
  // The long-term panel boxes' twin: the planet symbol always beside the
  // name box, the cover left alone, the name in 8 points framed in grey.
  void ShowCategoryInfoLT(int k);
  void ShowXtraItems(int k);
  void HideButtons();
  void HideAspectBoxes();
  void HidePlanetInfo();
  void HLoff();
  void HLon();
  void Pic2ButtonsOff();
  void MonthSelectOff();
  void ClearRecentNameData();
  // The person switch of the three person lists: the pick of the stored
  // name behind the row picked (LookUpPersonPick). A name without a record,
  // or one whose birth data cannot be used, switches nothing (false).
  enum class PersonList { Popup, NamesDB, Editor };
  bool SwitchPerson(PersonList list, const PersonPick& pick);
  // SwitchPerson, and on a name without a record `undo` and the box that
  // says so; false then.
  bool switchPersonOrSay(PersonList list, const std::string& storedName, const std::function<void()>& undo);
  // The wheel's resting picture composed anew (wheel, zodiac, natal ring,
  // inner disc) from the pictures held now.
  void RebuildWheelBase(bool ringFirst = false);
  // The date caption restored by the hover rule: month first ("August
  // 2007"), or year first ("2007 August").
  void RestoreDateCaption(bool yearFirst = false);
  // Saves the strip of copies as Multical.bmp while copies exist, then lets
  // pending events run, the window busy meanwhile: a release that comes
  // then (a second click on Name, Main, File or Help) starts nothing while
  // the command that saves the strip runs. False when the window closed
  // meanwhile: that command then stops.
  bool SaveCopyStrip();
  // Where the presentation (the Astro View or the Basic Items View) is
  // switched or applied again: the mini wheel's release and the Astro
  // button's left release switch, its other releases apply it again; a left
  // press on a long-term progression box switches, the long-term boxes' and
  // the long-term grid's other left presses and releases apply it again.
  enum class AstroSwitchFrom { MiniWheel, AstroButton, AstroButtonAgain, LongTermBox, LongTermAgain };
  // AstroViewOn stepped to the other presentation, then applied.
  void SwitchAstroView(AstroSwitchFrom from);
  // The presentation AstroViewOn names applied to the window, whatever
  // switched it: the title, the Astro button, the extras row and the heads
  // as the window opens with them (astroView()), the wheel, the planet
  // strip, the planet-symbol column and the state band. The switches
  // differ only in the wheel (fetched and composed anew by the mini wheel
  // and the Astro button, composed anew by a long-term box, kept with what
  // it shows when applied again from the long-term boxes and grid), in the
  // wheel options (shown with the Astro View by the Astro button only,
  // hidden with the Basic Items View by all), in the category panel's glyph
  // boxes (tidied by the mini wheel and the Astro button, left as the
  // pointer shows them by the long-term boxes and grid) and in the Astro
  // button's own face (its switch puts its light off; it repaints its
  // caption at once).
  void ApplyAstroView(AstroSwitchFrom from);
  // The look of the presentation AstroViewOn names (AstroViewFor) in the
  // grid mode shown.
  view2::AstroViewLook astroView() const;
  // The load's part of the view: the symbol column and the planet pictures'
  // plate with its state band; the other controls are the load's own.
  void ShowAstroViewWhileLoading();

  // ---- Accessors for the export window and the cell inspector ----
  ChartWheelBox& wheelBox() { return wheelBox_; }

  // ---- The cell inspector (inspector/frmCalendar2Inspector.cpp) ----
  view2::CellDetailBoxes cellDetailBoxes();
  view2::AvDayBoxes avDayBoxes();
  // Moves the mouse pointer to a point in client pixels of the window.
  void MovePointerTo(view2::PointerTarget target);
  // The detail panel of a cell and the day rows' details.
  void DrawCellDetail(view2::CellDataSet set, int c, int d);
  void DrawDayDetail(view2::DayDetailRow row, int day);
  // The right press of the day rows, grids and boxes: toggles Active,
  // repaints the Active button and rebuilds the wheel. `zodiacAgain` lays
  // the zodiac ring over the natal ring once more (the progression grid).
  void ToggleActivePlanets(bool hideOptions, bool zodiacAgain = false);

  // ---- Controls (named as the window names them) ----
  platform::PictureBox* Picture1;
  platform::PictureBox* Picture2;
  platform::PictureBox* Picture3;
  platform::PictureBox* Picture4;
  platform::PictureBox* Picture6;
  platform::PictureBox* PicTitle;
  platform::Label* lblName;
  platform::Label* lblSpecific;
  platform::PictureBox* PicImageListShow;
  platform::PictureBox* PicFormControl;
  platform::ControlArray<platform::PictureBox> PicFormControlBut;
  platform::PictureBox* PicCalMonth2;
  platform::Label* CalMonth2;
  platform::ImageControl* ImgMiniWheel;

  // Grid frame.
  platform::PictureBox* PicCategoryHead;
  platform::Label* lblMultiCategoryHead;
  platform::PictureBox* PicMoonHead;
  platform::Label* lblMoon1;
  platform::Label* lblMoon2;
  platform::PictureBox* PicHead2;
  platform::PictureBox* PicMultiBak;
  platform::ControlArray<platform::PictureBox> PictureMulti;
  platform::ControlArray<platform::Label> lblMultiCategory;
  platform::ControlArray<platform::PictureBox> PlanetBox;
  platform::PictureBox* SymbolBak;
  platform::ControlArray<platform::PictureBox> SymbolPic2;
  platform::PictureBox* PicVerticalPlanets;
  platform::PictureBox* PicDayLetter;
  platform::PictureBox* PicDayNumber;
  platform::PictureBox* PicMoonphase;
  platform::ControlArray<platform::PictureBox> PictureMulti2;
  platform::ControlArray<platform::PictureBox> PictureMulti3;
  platform::PictureBox* PicCalEnd;
  platform::PictureBox* PicCalEnd2;

  // Long-term column of the month grid.
  platform::PictureBox* PicLTback;
  platform::PictureBox* PicLThead;
  platform::ControlArray<platform::PictureBox> PicLTTmonth;
  platform::ControlArray<platform::PictureBox> PicLTPmonth;

  // Menu bar.
  platform::PictureBox* PicMenu;
  platform::PictureBox *CmdBack, *CmdNext, *CmdFile, *CmdName, *CmdHelp, *CmdMain, *CmdAstro, *CmdQuit;
  platform::Label *lblCmdBack, *lblCmdNext, *lblCmdFile, *lblCmdName, *lblCmdHelp, *lblCmdMain, *lblCmdAstro,
      *lblCmdQuit;

  // Date selector.
  platform::PictureBox* PicMenuDate;
  platform::PictureBox* PicYearSelect;
  platform::PictureBox* PicYearNext;
  platform::PictureBox* PicYear;
  platform::Label* lblYear;
  platform::PictureBox* PicYearBack;
  platform::PictureBox* PicCurrent;
  platform::PictureBox* PicCalendar;
  platform::PictureBox* PicMonthSelect;
  platform::PictureBox* PicYearRange2;
  platform::PictureBox* PicYearRangeBut;

  // Extras toolbar and wheel options.
  platform::PictureBox* PicExtras;
  platform::PictureBox* Pic2MoonAsp;
  platform::PictureBox* Pic2PlusAsp;
  platform::PictureBox* PicLTTbutton;
  platform::PictureBox* PicButtonCopy;
  platform::PictureBox* PicButtonWheel;
  platform::PictureBox* PicWheelOptions;
  platform::PictureBox* PicZodiacStyle;
  platform::PictureBox* PicPlanetStyle;
  platform::PictureBox* PicAspectStyle;
  platform::PictureBox* PicActive;
  platform::PictureBox* PicX;

  // Person lists.
  platform::PictureBox* PicRecentNames1;
  platform::PictureBox* PicRecentNameOrder;
  platform::ListBox* LstEditRecentNames;
  platform::ListBox* LstNamesDB;

  // Chart wheel and Astro View.
  platform::PictureBox* PicWheelAV1;
  platform::PictureBox* PicAvData;
  platform::ImageList ImgLstGlyphs;
  platform::ImageList ImgLstZodiacs;
  platform::ImageList ImgLstGlyphsAvData;
  platform::ImageList ImgLstGlyphsAvDataSign;
  platform::ImageList ImgLstGlyphsAvDataAsp;

  // Information panels and the cell details.
  platform::PictureBox* PlanetBox2;
  platform::PictureBox* PicGlyphHide1;
  platform::PictureBox* PicText;
  platform::Label* lblPicText1;
  platform::Label* lblPicText2;
  platform::PictureBox* PicXtraItems;
  platform::ControlArray<platform::Label> LblXtraItem;
  platform::PictureBox* PlanetPics;
  platform::ImageControl* ImgPlanet;
  platform::ImageControl* ImgSymbol;
  platform::PictureBox* PicDayColorMeaning;
  platform::Label* lblDayColorMeaning1;
  platform::Label* lblDayColorMeaning2;
  platform::PictureBox* PicMixedRate;
  platform::PictureBox* PicAVBak1;
  platform::PictureBox* PicAVBak2;
  platform::PictureBox* PicDayAspectView;
  platform::PictureBox* PicDayAspectView2;
  platform::PictureBox* PicDayAspectView3;
  platform::PictureBox *SymbolPic3, *SymbolPic4, *SymbolPic5, *SymbolPic6;
  platform::PictureBox *AspectPic4, *AspectPic5, *AspectPic6;
  platform::PictureBox* PicToolTip;
  platform::PictureBox* PicTipCheck;
  platform::PictureBox* PicMisc;
  platform::Label* lblPicMisc1a;
  platform::Label* lblPicMisc1b;

  // Calendar copies (not inside Picture1).
  platform::PictureBox* PicMultiCal;
  platform::ControlArray<platform::PictureBox> PicCopy;

  // ---- Handlers (members named after control and event) ----
  void Form_Load();
  // Exit from view 2: view 2 is recorded as the start view and the program
  // ends (the Exit button, the window-control menu, a close from outside).
  void ExitFromView2();
  void Form_MouseDown(int Button, int Shift, float X, float Y);
  void Form_MouseMove(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);
  void Picture4_MouseMove(int Button, int Shift, float X, float Y);
  void Picture6_MouseMove(int Button, int Shift, float X, float Y);
  void PicFormControl_MouseMove(int Button, int Shift, float X, float Y);
  void PicFormControlBut_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicFormControlBut_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicFormControlBut_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void Picture1_KeyUp(int& KeyCode, int Shift);

  // Menu bar: the eight labels, each with its own handlers; their press,
  // hover and release go through one step per event, told which button.
  enum class MenuButton { Back, Next, File, Name, Help, Main, Astro, Quit };
  static constexpr MenuButton kMenuButtons[] = {MenuButton::Back, MenuButton::Next, MenuButton::File,
                                                MenuButton::Name, MenuButton::Help, MenuButton::Main,
                                                MenuButton::Astro, MenuButton::Quit};
  void lblCmdBack_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdBack_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdBack_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdNext_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdNext_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdNext_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdFile_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdFile_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdFile_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdName_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdName_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdName_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdHelp_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdHelp_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdHelp_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdMain_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdMain_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdMain_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdAstro_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdAstro_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdAstro_MouseUp(int Button, int Shift, float X, float Y);
  void lblCmdQuit_MouseDown(int Button, int Shift, float X, float Y);
  void lblCmdQuit_MouseMove(int Button, int Shift, float X, float Y);
  void lblCmdQuit_MouseUp(int Button, int Shift, float X, float Y);

  // Date selector.
  void lblYear_MouseDown(int Button, int Shift, float X, float Y);
  void lblYear_MouseMove(int Button, int Shift, float X, float Y);
  void lblYear_MouseUp(int Button, int Shift, float X, float Y);
  void PicCalendar_MouseDown(int Button, int Shift, float X, float Y);
  void PicCalendar_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalendar_MouseUp(int Button, int Shift, float X, float Y);
  void PicMonthSelect_MouseDown(int Button, int Shift, float X, float Y);
  void PicMonthSelect_MouseMove(int Button, int Shift, float X, float Y);
  void PicMonthSelect_MouseUp(int Button, int Shift, float X, float Y);
  void PicYearBack_MouseDown(int Button, int Shift, float X, float Y);
  void PicYearBack_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearBack_MouseUp(int Button, int Shift, float X, float Y);
  void PicYearNext_MouseDown(int Button, int Shift, float X, float Y);
  void PicYearNext_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearNext_MouseUp(int Button, int Shift, float X, float Y);
  void PicYear_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearRange2_MouseMove(int Button, int Shift, float X, float Y);
  void PicYearRangeBut_MouseDown(int Button, int Shift, float X, float Y);
  void PicYearRangeBut_MouseUp(int Button, int Shift, float X, float Y);

  // The option buttons: the extras toolbar (Moon Asp, 2+ Asp, the long-term
  // grid, Wheel) and the wheel options (zodiac, planet and aspect styles,
  // active planets), with Copy. Valued by their number in the toolbar, 1..9.
  enum class OptionButton {
    Pic2MoonAsp = 1,
    Pic2PlusAsp,
    PicLTTbutton,
    PicButtonWheel,
    PicZodiacStyle,
    PicPlanetStyle,
    PicAspectStyle,
    PicActive,
    PicButtonCopy,
  };
  void Pic2MoonAsp_MouseMove(int Button, int Shift, float X, float Y);
  void Pic2MoonAsp_MouseDown(int Button, int Shift, float X, float Y);
  void Pic2MoonAsp_MouseUp(int Button, int Shift, float X, float Y);
  void Pic2PlusAsp_MouseMove(int Button, int Shift, float X, float Y);
  void Pic2PlusAsp_MouseDown(int Button, int Shift, float X, float Y);
  void Pic2PlusAsp_MouseUp(int Button, int Shift, float X, float Y);
  void PicLTTbutton_MouseMove(int Button, int Shift, float X, float Y);
  void PicLTTbutton_MouseDown(int Button, int Shift, float X, float Y);
  void PicLTTbutton_MouseUp(int Button, int Shift, float X, float Y);
  void PicButtonWheel_MouseMove(int Button, int Shift, float X, float Y);
  void PicButtonWheel_MouseDown(int Button, int Shift, float X, float Y);
  void PicButtonWheel_MouseUp(int Button, int Shift, float X, float Y);
  void PicZodiacStyle_MouseMove(int Button, int Shift, float X, float Y);
  void PicZodiacStyle_MouseDown(int Button, int Shift, float X, float Y);
  void PicZodiacStyle_MouseUp(int Button, int Shift, float X, float Y);
  void PicPlanetStyle_MouseMove(int Button, int Shift, float X, float Y);
  void PicPlanetStyle_MouseDown(int Button, int Shift, float X, float Y);
  void PicPlanetStyle_MouseUp(int Button, int Shift, float X, float Y);
  void PicAspectStyle_MouseMove(int Button, int Shift, float X, float Y);
  void PicAspectStyle_MouseDown(int Button, int Shift, float X, float Y);
  void PicAspectStyle_MouseUp(int Button, int Shift, float X, float Y);
  void PicActive_MouseMove(int Button, int Shift, float X, float Y);
  void PicActive_MouseDown(int Button, int Shift, float X, float Y);
  void PicActive_MouseUp(int Button, int Shift, float X, float Y);
  void PicButtonCopy_MouseMove(int Button, int Shift, float X, float Y);
  void PicButtonCopy_MouseDown(int Button, int Shift, float X, float Y);
  void PicButtonCopy_MouseUp(int Button, int Shift, float X, float Y);
  void ImgMiniWheel_MouseUp(int Button, int Shift, float X, float Y);
  void ImgMiniWheel_MouseMove(int Button, int Shift, float X, float Y);
  void PicWheelAV1_MouseMove(int Button, int Shift, float X, float Y);
  void PicButtonCopy_KeyDown(int& KeyCode, int Shift);

  // Person lists.
  void lblName_MouseMove(int Button, int Shift, float X, float Y);
  void lblName_MouseUp(int Button, int Shift, float X, float Y);
  void PicRecentNames1_MouseMove(int Button, int Shift, float X, float Y);
  void PicRecentNames1_MouseDown(int Button, int Shift, float X, float Y);
  void PicRecentNames1_MouseUp(int Button, int Shift, float X, float Y);
  void LstNamesDB_MouseUp(int Button, int Shift, float X, float Y);
  void LstNamesDB_MouseMove(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_MouseDown(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_MouseMove(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_MouseUp(int Button, int Shift, float X, float Y);
  void LstEditRecentNames_KeyDown(int& KeyCode, int Shift);
  void PicImageListShow_MouseMove(int Button, int Shift, float X, float Y);
  void PicImageListShow_MouseUp(int Button, int Shift, float X, float Y);

  // Hover housekeeping (frmCalendar2Hover.cpp): title strip, grid headings
  // and ends, category column, planet boxes and strip, information panels.
  void PicTitle_MouseMove(int Button, int Shift, float X, float Y);
  void lblSpecific_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalMonth2_MouseMove(int Button, int Shift, float X, float Y);  // and CalMonth2
  void PicCategoryHead_MouseMove(int Button, int Shift, float X, float Y);
  void lblMultiCategoryHead_MouseMove(int Button, int Shift, float X, float Y);
  void PicMoonHead_MouseMove(int Button, int Shift, float X, float Y);
  void lblMoon1_MouseMove(int Button, int Shift, float X, float Y);
  void lblMoon2_MouseMove(int Button, int Shift, float X, float Y);
  void PicHead2_MouseMove(int Button, int Shift, float X, float Y);
  void PicCalEnd_MouseMove(int Button, int Shift, float X, float Y);  // and PicCalEnd2
  void PicMultiBak_MouseMove(int Button, int Shift, float X, float Y);
  void SymbolBak_MouseMove(int Button, int Shift, float X, float Y);
  void PicMultiCal_MouseMove(int Button, int Shift, float X, float Y);
  void lblMultiCategory_MouseMove(int Index, int Button, int Shift, float X, float Y);  // and PictureMulti
  void PlanetBox_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void SymbolPic2_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicVerticalPlanets_MouseMove(int Button, int Shift, float X, float Y);
  void PlanetBox2_MouseMove(int Button, int Shift, float X, float Y);
  void SymbolPic3_MouseMove(int Button, int Shift, float X, float Y);
  void PicText_MouseMove(int Button, int Shift, float X, float Y);
  void PicDayColorMeaning_MouseMove(int Button, int Shift, float X, float Y);
  void lblDayColorMeaning_MouseMove(int Button, int Shift, float X, float Y);  // 1 and 2
  void PicMixedRate_MouseMove(int Button, int Shift, float X, float Y);
  void PicDayAspectView_MouseMove(int Button, int Shift, float X, float Y);  // and PicDayAspectView2
  void PicAVBak1_MouseMove(int Button, int Shift, float X, float Y);
  void PicAvData_MouseMove(int Button, int Shift, float X, float Y);

  // The cell inspector's handlers (filled in by the inspector; nothing yet).
  void PictureMulti2_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PictureMulti2_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PictureMulti2_KeyDown(int Index, int& KeyCode, int Shift);
  void PictureMulti3_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PictureMulti3_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PictureMulti3_KeyDown(int Index, int& KeyCode, int Shift);
  void PicDayLetter_MouseMove(int Button, int Shift, float X, float Y);
  void PicDayNumber_MouseMove(int Button, int Shift, float X, float Y);
  void PicMoonphase_MouseMove(int Button, int Shift, float X, float Y);
  void PicDayLetter_KeyDown(int& KeyCode, int Shift);
  void PicDayNumber_KeyDown(int& KeyCode, int Shift);
  void PicMoonphase_KeyDown(int& KeyCode, int Shift);
  void PicDayLetter_MouseDown(int Button, int Shift, float X, float Y);
  void PicMoonphase_MouseDown(int Button, int Shift, float X, float Y);
  void PicLTTmonth_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicLTPmonth_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void PicLTTmonth_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicLTPmonth_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void PicLTPmonth_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PictureMulti3_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PicLThead_MouseMove(int Button, int Shift, float X, float Y);
  void Form_KeyDown(int& KeyCode, int Shift);

  // Set when the window is closed (Name, Main): the holder lets it go once
  // the program is idle again. A handler that made a call which may have
  // closed its window does nothing more to it once this is set.
  bool closing = false;
  // While the window's load builds the calendar, the load keeps Busy to its
  // own end: the build leaves it set.
  bool loadKeepsBusy = false;
  // The top year of the year list as it is drawn.
  int yearListTop = 0;
  // Names behind the rows of the popup and the names list.
  std::vector<std::string> popupNames, namesListNames;
  std::vector<std::string> popupRows;  // the popup's rows as shown

 private:
  friend struct View2Load;
  // Load phases (frmCalendar2Load.cpp).
  void LoadPhaseStart();
  void LoadPhaseCopies();
  void LoadPhasePlacement();
  void LoadPhaseTitleStrip();
  void LoadPhaseNatal();
  void LoadPhaseTitleStripRest();
  void LoadPhaseDateCaption();
  void LoadPhaseMiniWheel();
  void LoadPhaseGridFrame();
  void LoadPhaseMenuBar();
  void LoadPhaseDateSelector();
  void LoadPhaseExtras();
  void LoadPhaseWheelOptions();
  void LoadPhaseInfoPanels();
  void LoadPhaseReveal();
  void LoadPhaseNamesAndLongTerm();
  void LoadPhaseWheelBox();
  void LoadPhaseWindowButtons();
  void LoadPhaseWheelPictures();
  // The resource pack's pictures the load's phases ask for, in their order.
  std::vector<std::string> LoadPictureNames();
  void LoadPhaseClosing();
  void LoadPhaseBuild();
  void LoadPhasePersonPicture();

  // Faces and helpers shared by the handlers.
  void paintOptionFace(int k, Face face);
  void showCategoryInfo(int k, bool longTerm);
  void paintOptionIndicator(int k);
  // A month's cell of the month grid in its face; released: the picked
  // month's cell as its button is let go, lit in light violet instead of
  // the hover colour.
  void paintMonthCell(int month, Face face, bool released = false);
  void paintMonthSelect();
  void paintYearList();
  void paintFormControlBut(int k, platform::Color c);
  void paintPicYear(platform::Color c);
  void paintPicCurrent(platform::Color c);
  // Both year arrows drawn at rest (neither lit nor pressed).
  void yearArrowsNormal();
  void closePersonLists();
  platform::PictureBox* optionButton(int k);
  platform::PictureBox* menuButton(MenuButton b);
  platform::Label* menuLabel(MenuButton b);
  int& menuHoverFlag(MenuButton b);
  int* menuLitFlag(MenuButton b);
  // A menu button lit under the pointer (its hover and lit flags set).
  void lightMenuButton(MenuButton b);
  void pressMenuButton(MenuButton b);
  // The menu releases that do more than a line or two.
  // The menu labels' shared steps and the year arrows' (next: PicYearNext).
  void MenuLabelPress(MenuButton b, int Button);
  void MenuLabelHover(MenuButton b);
  void MenuLabelReleased(MenuButton b, int Button);
  void YearArrowPress(bool next, int Button);
  void YearArrowHover(bool next);
  void YearArrowReleased(int Button);
  void stepMonthReleased(MenuButton b, int Button);
  void openFileOutput(int Button);
  void leaveForPersonChooser(int Button);
  void leaveForMainCalendar(int Button);
  // Opens the window that takes over from view 2, then closes this window,
  // unless the opening closed it already.
  void leaveFor(const std::function<void(Program&)>& open);
  void stepYear(int navYear, bool fromList);
  void showCopyStrip();
  void copyReleased(int Button);
  // The option buttons' shared steps: lit on the hover, the press taken or
  // refused, the release acting on a taken press.
  void OptionHover(OptionButton button);
  void OptionPress(OptionButton button, int Button);
  void OptionReleased(OptionButton button, int Button);
  // The strip drawn anew from copies 1..CopyCount, and made its picture.
  void drawCopyStrip();
  void enterArea(int topic, int area);
  void fillNamesList();
  void paintPopup();
  void paintPopupRow(int row, int face);  // 0 normal, 1 lit, 2 pressed
  void prepareAvData();
  // The steps of Create_Calendar2: the controls held and the grid set up,
  // the month's or the year's rows drawn, the month's long-term column
  // (false when the window closed meanwhile), the wheel shown again.
  void prepareBuild();
  void drawMonthRows();
  void drawYearRows();
  bool drawLongTermColumn();
  void showWheelAfterBuild();
  // The steps of the Astro View's forms.
  void showSymbolColumn();
  void paintSymbolBak();
  void hideSymbolColumn();
  void paintAstroStateBand(bool on);  // the band under the planet pictures: grey steps on, black off
  // The wiring of every control's events (frmCalendar2Events.cpp).
  void wireEvents();
  void wireWindowFrame();
  void wireMenuBar();
  void wireDateSelector();
  void wireOptions();
  void wirePersonLists();
  void wireGridFrame();
  void wireInfoPanels();
  void wireInspector();

  // The steps the hover housekeeping combines, run in the order of the
  // fields: the person lists, the button panels, the aspect boxes, the
  // recent-names popup, the planet information, the date caption and the
  // row the detail boxes show.
  enum class PersonLists {
    Keep,
    Hide,               // the popup and the two lists hidden (still marked open)
    HideAndMarkClosed,  // hidden and marked closed
    Close,              // closePersonLists: marked closed, hidden with the help box
  };
  enum class CaptionForm { Keep, MonthFirst, YearFirst };
  struct Housekeeping {
    PersonLists lists = PersonLists::Keep;
    bool hideButtons = false;
    bool hideAspectBoxes = false;
    bool clearRecentNames = false;
    bool hidePlanetInfo = false;
    CaptionForm caption = CaptionForm::Keep;
    bool forgetDetailRow = false;
  };
  void runHousekeeping(const Housekeeping& steps);
  // The steps of the areas that close every information box and forget the
  // detail row, with their own person-list step and caption.
  static constexpr Housekeeping closeInformation(PersonLists lists, CaptionForm caption) {
    return {.lists = lists,
            .hideButtons = true,
            .hideAspectBoxes = true,
            .clearRecentNames = true,
            .hidePlanetInfo = true,
            .caption = caption,
            .forgetDetailRow = true};
  }
  // The wheel shows no day (nor its aspects, nor the Moon's day).
  void clearWheelDay();
  // The steps of the category panel's handlers: the lists and the Astro View
  // backgrounds closed; a day shown on the wheel forgotten; row k noted as
  // the shown one and the last one's boxes closed; the natal spoke drawn.
  void closeForCategoryPanel();
  void forgetAstroDay();
  void takeCategoryRow(int k);
  void enterGridRow(int row);
  // The hovered control of category k: its hint becomes `hint` on every
  // move, so that it names the planet under the pointer whatever the panel
  // showed before; true when the panel shows another category than k (the
  // handler then draws k's panel).
  bool hintAndGuard(platform::Control<QWidget>& control, const std::string& hint, int k);
  // "  Natal <planet k>  ", with " Items" after the planet for the label rows.
  std::string natalHint(int k, bool items);
  void drawNatalSpoke();
  // The picture plate, the name and keyword boxes and the items of k.
  void fillCategoryPanel(int k);

  PassContext passContext();

  Program& program_;
  ChartWheelBox wheelBox_;
  F1Box f1Box_;
  F1Geometry f1Geometry() const;
  // A borderless box or a label inside `parent`, made hidden or shown: the
  // window's load shows the hidden ones as it builds the panels.
  platform::PictureBox* hiddenBox(QWidget* parent);
  platform::PictureBox* shownBox(QWidget* parent);
  platform::Label* hiddenLabel(QWidget* parent);
  int monthSelectHover_ = 0;
  int monthSelectDown_ = 0;
  int recentNamesRowLit_ = 0;
  std::array<bool, 10> optionPressAccepted_{};
  bool monthPressAccepted_ = false;
  bool lastYearStepAccepted_ = false;
  bool todayPressAccepted_ = false;
  int nameListPressed_ = 0;
  EditorDrag editorDrag_;  // the drag of a row of the recent-names editor
  std::string nameToLoad_;
};

// Opens view 2 (a fresh window: its load runs) and keeps it as the open
// calendar window; the window in `program` that view 2 replaces stays the
// caller's concern. Returns the window (owned by the view-2 holder), or null
// when it was closed again while it loaded.
frmCalendar2* OpenView2(Program& program);
// The open view-2 window, or null.
frmCalendar2* OpenView2Window(Program& program);
// Closes (unloads and hides) the open view-2 window; its object is deleted
// once the program is idle again.
void CloseView2(Program& program);

// Fills program.windows.openView2 and wraps rebuildView for view 2.
void RegisterView2Windows(Program& program);

}  // namespace jyx
