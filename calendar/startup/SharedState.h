// The program-wide state that more than one window uses, as typed groups
// gathered in one owner (`AppState`). The windows and the store receive the
// owner by reference; a test builds its own. Plain C++: no window here.
//
// Arrays keep the index ranges the windows use: entries count from 1 and
// entry 0 exists and stays empty (or 0). Texts are Windows-1252 bytes.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/AspectDefinitions.h"
#include "calendar/engine/EngineState.h"
#include "platform/runtime/Numbers.h"

namespace platform {
class Canvas;
class PictureBox;
class Label;
class Form;
class Printer;
}  // namespace platform

namespace jyx {

// A colour value as the windows use it: red + 256 green + 65536 blue.
using ColorValue = std::int32_t;
constexpr ColorValue RgbColor(int r, int g, int b) { return ColorValue(r + 256 * g + 65536 * b); }
constexpr int RedOf(ColorValue c) { return c & 0xFF; }
constexpr int GreenOf(ColorValue c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorValue c) { return (c >> 16) & 0xFF; }

// One person: the fifteen text fields in the order of the record files.
struct PersonRecord {
  std::string Name;
  std::string Year;
  std::string Monthnumber;
  std::string Monthname;
  std::string Day;
  std::string Hour;
  std::string Min;
  std::string AmPm;
  std::string Country;
  std::string State;
  std::string City;
  std::string Lat;
  std::string Long;
  std::string TZ;
  std::string DST;

  static constexpr int kFieldCount = 15;
  // Field n (1..15) in file order.
  std::string& field(int n);
  const std::string& field(int n) const;
  bool operator==(const PersonRecord&) const = default;
};

// The separator line that ends every record in the record files.
inline constexpr const char* kRecordSeparator = "---------------------";

// The persons and names the windows keep from one call to the next. What a
// store routine needs for one call (the person to save, the name to look
// up, delete or remove) it takes as an argument, and what it finds it
// returns.
struct PeopleState {
  PersonRecord CurrentPerson;  // the person whose calendar is shown
  // The person last told that their birth data cannot be used (told once);
  // none while nobody has been told (a person without a name is one too).
  std::optional<std::string> UnusableBirthDataTold;
  PersonRecord EditPerson;     // the record the birth-data entry builds, step by step
  PersonRecord SavedPerson;    // copy taken when a choice or an edit begins
                               // (Monthnumber and DST are not used)
  std::string NameText;
  std::string PreviousName;         // the person current before the last change (Cancel goes back to it)
  std::string CompareOriginalName;  // the person current when the comparison began
};

// The 21 values of Pref.qzv, in file order.
struct Preferences {
  int StartView = 0;           // 1
  int View2Active = 0;         // 2
  int ViewMode = 0;            // 3: view 1's size, 0 Main, 1 Enhanced, 2 Full
  int View2HoverDetail = 0;    // 4
  int MoonAspectsOn = 0;       // 5
  int TwoPlusAspectsOnly = 0;  // 6
  int PrefLine7 = 0;           // 7: kept and written back
  int FixedTextureOn = 0;      // 8
  std::string SavedTexture;    // 9 (text)
  int MaximizeMainWindow = 0;  // 10
  std::string PrefLine11;      // 11 (text): kept and written back
  int AstroViewOn = 0;         // 12
  int LongTermView = 0;        // 13
  int WheelStyle = 0;          // 14
  int ZodiacStyle = 0;         // 15
  int ActivePlanetsOnly = 0;   // 16
  int PlanetGlyphStyle = 0;    // 17
  int CatSelHeadPlain = 0;     // 18
  int AspectStyle = 0;         // 19
  int NamesListShown = 0;      // 20
  int NamePictureShown = 0;    // 21
  bool operator==(const Preferences&) const = default;
};

// The background texture now shown, derived from Preferences::SavedTexture.
struct BackgroundState {
  std::string TextureName;
  int BackgroundTexture = 0;  // 1..5
};

// Tip balloons and the F1 help box.
struct TipState {
  int TipsOn = 0;
  std::array<int, 51> TipChecked{};  // 1..50
  std::array<int, 21> F1TipShown{};  // element 1: the F1 help box is on
  std::array<int, 21> F1TipFlags{};  // element 1: the box has been offered
  int F1TipContext = 0;
  int HoverArea = 0;
  int TipArea = 0;
  int TipPending = 0;
  int TipHover = 0;
  int TipShownFlag = 0;     // the background's tip is up
  std::string TipName;
  float TipPointerX = 0;    // pointer x over view 1's background
  float TipAnchorTop = 0;   // pointer y, or the Top of the hovered day box
  int TipBoxTop = 0;        // place and size of the tip box about to be drawn;
  int TipBoxLeft = 0;       // after some tips the place of a following note
  int TipBoxHeight = 0;
  int TipBoxWidth = 0;
  int TipCheckTop = 0;      // place of the check box inside the tip box
  int TipCheckLeft = 0;
  int TipSchemeIndex = 0;   // colour scheme 1..4 of the last tip box, 0 before
  ColorValue TipBackColor = 0;
  int TipCheckDown = 0;     // 1 between a press on a check box and its release
};

// Key code stored by a window's key handler just before its F1 toggle runs.
struct InputState {
  int LastKey = 0;
};

// Lit and held states of buttons that several windows share, kept from one
// event to the next: a press holds ButtonPressed until its release (hovers
// wait for it) in view 1, the chooser and the birth-data window; view 2's
// calendar icon leaves CalendarButtonDown for view 1's HLoff. The painters
// take the face they draw as an argument, which the handlers derive from
// these; a window's own buttons keep their flags in the window.
struct ButtonStates {
  int ButtonPressed = 0;
  int CalendarButtonDown = 0;
};

// What the chart-wheel painters and view 2's handlers share.
struct WheelState {
  int WheelCenterX = 122;
  int WheelCenterY = 121;
  int WheelShowsDay = 0;         // the weekday-letter row is current
  int WheelShowsDayAspects = 0;  // the day-number row is current
  int WheelShowsMoonDay = 0;     // the moon-phase row is current
  int GlyphSize = 0;
  int GlyphOffset = 0;
  int GlyphRadius = 6;
};

// The aspect that view 2's cell inspector shows on the chart wheel.
struct ShownAspect {
  int ShownPlanet = 0;
  float ShownLongitude = 0;
  int ShownAspectKind = 0;
  int ShownAspectSlot = 0;  // 1..3 within the cell
  int RuleException = 0;    // 1: a conjunction with Mars, drawn as an opposition
};

// Recent persons and recent items (newest first) and their sort switches.
struct RecentLists {
  std::array<std::string, 26> RecentNames;  // 1..RecentNamesCount
  int RecentNamesCount = 0;
  int RecentNamesMax = 22;
  int RecentNamesSorted = 0;  // 0 file order, 1 alphabetical
  std::array<std::string, 26> RecentItems;  // 1..RecentItemsCount
  int RecentItemsCount = 0;
  int RecentItemsMax = 22;
  int RecentItemsSorted = 0;
  int RecentNameRowHeight = 0;
  int RecentNamesWidth = 0;
  int RecentItemRowHeight = 0;
  int RecentItemsWidth = 0;
};

// The current item, its list and category, and view 1's item selectors.
struct ItemSelection {
  int ActiveEventNumber = 0;
  int CurrentCategory = 0;
  std::string CurrentItemLine;      // "03 Communication"
  std::string CurrentItemName;
  std::string CurrentItemCategory;  // one of CategoryNames
  std::string CurrentItemList;
  int SearchBarReserved = 0;
  int ItemListIndex = 0;
  int ItemListPosition = 0;
  int SearchItemList = 0;
  int ItemComboFlag = 0;
  std::string ItemComboText;
};

// How PlanData.qzv spells a number of the shown date: bare ("2007"), or
// after the blank a signed number's writer leaves for the sign (" 8"; the year
// too after a jump to today). Reading a file drops the blank, so a date read
// back is bare until a step writes it anew.
enum class Spelling { Bare, Signed };

inline std::string SpelledNumber(int n, Spelling s) {
  return s == Spelling::Signed ? platform::StrInt(n) : std::to_string(n);
}

// The displayed year and month of both calendars, the selection, today.
// The date is held as numbers; its texts are made where PlanData.qzv is
// written or a tip quotes the year.
struct CalendarDate {
  int DisplayedYear = 0;  // 1900..2050
  int DisplayedMonth = 0;
  Spelling YearSpelling = Spelling::Bare;
  Spelling MonthSpelling = Spelling::Signed;
  // Lines 1 and 2 of PlanData.qzv.
  std::string DisplayedYearText() const { return SpelledNumber(DisplayedYear, YearSpelling); }
  std::string DisplayedMonthText() const { return SpelledNumber(DisplayedMonth, MonthSpelling); }
  // A step to another year or month, spelled as the steps write them.
  void ShowYear(int year, Spelling s = Spelling::Bare) {
    DisplayedYear = year;
    YearSpelling = s;
  }
  void ShowMonth(int month, Spelling s = Spelling::Signed) {
    DisplayedMonth = month;
    MonthSpelling = s;
  }
  int SelectedDay = 0;
  int SelectedCategory = 0;
  int DaysInMonth = 0;
  std::string TodayMonthText;
  std::string TodayYearText;
  int TodayShown = 0;
};

// Which windows are active and open, and the start-up phase.
struct ViewState {
  int ActiveWindow = 0;
  int ReturnView = 0;
  int StartupPhase = 0;
  int FirstShow = 0;
  int SkipFirstBuild = 0;
  int Busy = 0;
  std::array<int, 13> WindowOpenFlags{};
};

// Busy for one build or one long step: 1 from the scope's start, 0 when it
// ends, whichever way the routine leaves. Meanwhile the handlers that would
// start another build return at once.
class BusyScope {
 public:
  explicit BusyScope(ViewState& view) : view_(view) { view_.Busy = 1; }
  ~BusyScope() { view_.Busy = 0; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  ViewState& view_;
};

// The fixed vocabulary, filled once by InitWordTables.
struct WordTables {
  std::array<std::string, 13> CategoryCodeRows;  // 1..10
  std::array<std::string, 13> CategoryNames;     // 1..10
  std::array<std::string, 13> CategoryNamesCopy;
  std::array<std::array<std::string, 12>, 12> CategoryKeywords;  // [category][keyword]
  std::array<std::array<std::string, 29>, 11> CategoryItems;     // [category][item]
  std::array<std::string, 12> PlanetNames;       // 1..10
  std::array<std::string, 12> PlanetNamesUpper;  // 1..10
  std::array<std::string, 13> SignNames;         // 1..12
  std::array<std::string, 8> WeekdayNames;       // 1..7 from Sunday
  std::array<std::string, 13> MonthNames;        // 1..12
  std::array<std::string, 14> MonthAbbreviations;  // 1..12
  std::array<std::string, 6> AspectNamesUpper2;    // 1..5
  std::array<std::string, 6> AspectGroupHeadings;  // 1..5
  std::array<std::string, 36> View1Captions;       // 1..28
  std::array<std::string, 36> View2Captions;       // 1..22
  std::array<std::string, 21> NameCaptions;        // 1..13
  std::array<std::string, 21> EditCaptions;        // filled by the birth-data window
  std::array<std::string, 4> ChartWords;           // 1..3
  std::array<std::string, 6> LTHeadings;           // 0..3
  std::array<std::string, 3> LTHeadings2;          // 1..2
  std::string ColorWordRed;
  std::string ColorWordGreen;
  std::string ColorWordMixed;
  std::array<std::string, 21> Messages;
  std::array<std::string, 21> MessageTitles;
};

// The fixed colours, filled once by initColorTables.
struct ColorTables {
  ColorValue HoverColor = 0;
  ColorValue PressedColor = 0;
  ColorValue MonthHoverBorderColor = 0;
  ColorValue PickerSelectColor = 0;
  std::array<ColorValue, 8> RatingColors{};      // class 1..7
  std::array<ColorValue, 6> AspectColors{};      // kind 1..5
  std::array<ColorValue, 6> AspectColors2{};     // kind 1..5
  std::array<ColorValue, 13> CategoryColors{};   // 1..10
  std::array<ColorValue, 13> CategoryColors2{};  // 1..10
  std::array<int, 12> PlanetColorRed{};          // planet 1..10
  std::array<int, 12> PlanetColorGreen{};
  std::array<int, 12> PlanetColorBlue{};
  std::array<int, 6> GradientStartRed{};  // scheme 1..5
  std::array<int, 6> GradientStartGreen{};
  std::array<int, 6> GradientStartBlue{};
  std::array<int, 6> GradientEndRed{};
  std::array<int, 6> GradientEndGreen{};
  std::array<int, 6> GradientEndBlue{};
  std::array<ColorValue, 8> QuadRatingColors{};  // entries 5..7
};

// ---- People windows: the person chooser, the names list, the person picture
// What the chooser, the names list and the picture window keep for the whole
// run, and what the calendar windows and the birth-data window read of it.
struct PeopleWindowState {
  int AstroDataShown = 0;      // chooser's natal display: 0 hidden, 1 page 1, 2 page 2
  int PersonPicked = 0;        // a person was chosen in the chooser's names box
  int NameTyped = 0;           // the names box was typed in since the last pick
  int TypedNameMatch = 0;      // the typed text names a listed person
  int AutoCompleteLength = 0;  // length of the typed part before the last completion
  std::string LeftText;        // the names box's text the last key release left
  std::string TypedText;       // that text as the user typed it (the box shows listed letters)
  int ChooserPosSaved = 0;     // the chooser was dragged in this run
  int ChooserTop = 0;          // its place after the last drag (twips)
  int ChooserLeft = 0;
  int HoverButton = 0;         // chooser button under the pointer (1..6)
  int NewNameHover = 0;        // lit flags of the chooser's buttons (Cancel's
                               // is the birth-data window's CancelHover)
  int EditNameHover = 0;
  int DeleteNameHover = 0;
  int AstroDataHover = 0;
  int OKHover = 0;
  int ChooserShownTop = 0;     // where the chooser stood as it handed over to
  int ChooserShownLeft = 0;    // the birth-data window (twips)
};

// ---- Birth-data entry (frmEditName) ----------------------------------------
// The wizard's program-wide state: it outlives the window (the window's load
// resets what must not carry over from one opening to the next).
struct BirthEntryState {
  int EditStep = 0;            // 0 name .. 11 end
  std::string EditMode;        // "New Name" or "Edit Name"
  int NameFormDirty = 0;       // 1 while the name box holds an accepted name
  int NewNameSaved = 0;        // 1: Done stored a new record
  int SkipYearReveal = 0;      // 1 while Back rebuilds the year step
  // Typed birth place: 0 none (a listed city), 1 city typed, 2 state,
  // 3 latitude, 4 longitude, 5 zone, 6 daylight saving, 7 complete.
  int PlaceEntryStage = 0;
  int AddCityMode = 0;         // 1 from Add City on
  int PlaceEntryStarted = 0;   // 1 once a typed place was taken into EditPerson
  int CountryHasStates = 0;
  int CountryListExpanded = 0;
  int CityListExpanded = 0;
  int DSTChangeCount = 0;      // Change button: 0 note first, 1..3 "0 Hr." .. "2 Hr."
  std::string CountryName;     // chosen birth country and its code
  std::string CountryCode;
  std::string SelectedCityEntry;
  std::string CityEntryState;
  std::string PlaceText;
  std::string CityLatText, CityLongText, CityZoneText;
  // Picker state of the grids.
  int PickerYearPage = 2;      // 1..3: 1900, 1950, 2000
  int PickerPageStart = 1950;
  int PickerYear = 1950;
  int YearCellColumn = -1;     // highlighted year cell, -1 none
  int YearCellRow = -1;
  int PickerMonth = 1;
  int PickerDay = 1;
  int DaysInPickerMonth = 31;
  int PickerDayPressed = 0;
  int PickerHour = 1;
  int PickerMinute = 0;
  int PickerAmPm = 1;          // 1 AM, 2 PM
  // The arrow button.
  int ArrowButtonHover = 0;
  int ArrowButtonDown = 0;
  int ArrowDirection = 1;      // 1 points right
  // Lit flags of the window's buttons.
  int DoneHover = 0, CancelHover = 0, HelpButtonHover = 0, NextHover = 0, BackHover = 0;
  int DSTChangeHover = 0, CityOnlineHover = 0, ExpandCountryHover = 0, ExpandCityHover = 0,
      AddCityHover = 0;
  int HeadingTitleFlag = 0;    // heading background last shown, 1..4
  // Results of the daylight-saving finder for the note under the DST value.
  long DstFound = 0;
  std::string DstRuleFlag;
  long DstPlaceListed = 0;
  std::string DstStateName;
};

// ---- View 1 (frmCalendarSmall): its modes, one-shot build requests, the
// centre panel, the current item list's category codes and the calendar
// windows' places. ----

// What view 1 shows and the modes it is in across builds.
struct View1Mode {
  int QuadViewOn = 0;        // the four-month overview is shown
  int YearViewOn = 0;        // the twelve-month overview is shown
  int QuadFirstMonth = 1;    // 1, 5 or 9
  int QuadPage = 1;          // 1..3
  int QuadSavedYear = 0;     // the date shown when an overview opened
  int QuadSavedMonth = 0;
  int QuadTilePressed = 0;
  int YearHoverMonth = 0;    // the month row lit last in the year overview
  int YearViewRated = 0;     // first month the year pass did not draw (13: all)
  int CompareOn = 0;         // the two-person comparison is shown
  int MenuBarMode = 0;       // 0 search bar and menu bar, 1 menu panels
  int LongTermRedraw = 0;    // the long-term bars are due (kept until a larger size builds them)
  int SixRows = 0;           // valid during a build: the month needs six rows
  int MonthSelectOpen = 0;   // the month-range strip is open
  int TodayDay = 0;
  int TodayClamped = 0;      // today lies after the last month of the range
  int OutOfRange = 0;        // the last step's candidate was refused
  int NavYear = 0;           // the last step's candidate
  int NavMonth = 0;
  int PickedItemList = 0;
  int ItemCatComboOpen = 0;
  int LastDetailRow = 0;
  int LegendBoxIndex = 0;    // the box or bar whose legend was filled last
  int LegendKind = 0;        // 0 a day, 1 a transit bar, 2 a progression bar
  int LastMouseButton = 0;
  int HoverButton = 0;       // the button of a group the reset routines spare
  int CatSelHover = 0;       // the lit button of the category selector, 0 none
  int FirstWeekday = 1;      // weekday of the 1st of the month last laid out
  int MouseHeld = 0;
  std::string MonthCaption;  // the displayed month's name in capitals
};

// View 1's centre panel: which screen covers the month grid.
struct CentrePanelState {
  int CentrePanelOpen = 0;   // 1 opened from the grid, 2 from the day list
  int CentrePanelLevel = 0;
  int TextPanelOpen = 0;
  int AgendaMode = 0;
  int AgendaOpen = 0;
  int VertListOn = 0;
  int VertListTop = -1;      // top of the day list picture, -1 = first row
  int TextScreenNumber = 0;  // open text screen (1 the summary), 0 none
  int LTTTextShown = 0;
  int LTPTextShown = 0;
  int LTTMonthPicked = 0;
  int LTPMonthPicked = 0;
  float ScrollOffset = -1;
  float ScrollRatio = 0;
  std::array<int, 33> VertListDay{};  // y of the first line of day 1..31
  int AgendaDay = 0;         // the day picked in the agenda's day strip
};

// The category number (1..10) of each entry of the current item list; the
// list grows with the file (entry 0 unused).
struct ItemCodeList {
  int ItemListCount = 0;
  std::vector<int> ItemCodes{0};
};

// The calendar windows' kept and recorded places (twips) and the person
// picture window's place beside view 1.
struct WindowPositions {
  int RestoreWindowPos = 0;
  int View1Top = 0;
  int View1Left = 0;
  int View1PosSaved = 0;     // view 1 was dragged in this run
  int View1DragTop = 0;
  int View1DragLeft = 0;
  int View1ShownTop = 0;     // top and height after the last re-layout
  int View1ShownHeight = 0;
  int NamePicturePlaced = 0;
  int NamePictureTop = 0;
  int NamePictureLeft = 0;
  int View1TopOffset = 0;
  int View1LeftOffset = 0;
  int View2PosSaved = 0;     // view 2 was dragged in this run
  int View2Top = 0;
  int View2Left = 0;
};

// ---- View 2 (frmCalendar2): layout, copies, window places, buttons, cursor ----

// View 2's layout, its date selector's picked cell and its calendar copies
// (copy n = element n, 1..CopyCount; element 0 stays empty).
struct View2Layout {
  int View2GridLeft = 20;  // left margin of every panel of the calendar area
  int View2Width = 800;    // width of Picture1, right edge of the window region
  int PickedMonth = 0;
  int MonthSelectRow = 0, MonthSelectCol = 0;          // cell of PickedMonth
  int MonthSelectRowPrev = 0, MonthSelectColPrev = 0;  // cell last lit by the hover
  int CopyCount = 0;  // 0..4
  std::array<std::string, 5> CopyCaptions;      // "Jan"
  std::array<std::string, 5> CopyCaptions2;     // "2007"
  std::array<std::string, 5> CopyPictureNames;  // the name shown
  std::array<int, 5> CopyGridModes{};           // LongTermView of the copy
  int RegionCornerSize = 0;
};

// View 2's button flags: its menu buttons' highlight and lit flags, its
// option buttons (1..9) and its date selector.
struct View2Buttons {
  int BackButtonHover = 0, BackButtonDown = 0;
  int NextButtonHover = 0, NextButtonDown = 0;
  int FileMenuHover = 0, FileMenuDown = 0;
  int NameMenuHover = 0, NameMenuDown = 0;
  int HelpMenuHover = 0, HelpMenuDown = 0;
  int MainMenuHover = 0, MainMenuDown = 0;
  int AstroButtonHover = 0;
  int QuitMenuHover = 0, QuitMenuDown = 0;
  int NavPressRefused = 0;  // the Back or Next press of this click was refused
  int View2OptionDown = 0;
  int LongTermButtonDown = 0;
  std::array<int, 11> View2ButtonDown{};
  int View2ButtonHover = 0;
  int YearArrowDown2 = 0;
  int YearArrowHover = 0;  // 1 next-year arrow (up), 0 previous-year (down)
  int YearLabelHover = 0;
  int YearRangeOpen = 0;
  int YearListRow = 0;     // row of the year list lit last
  int CalendarIconDown = 0;
  int FormControlDown = 0;
  int LastMouseButton = 0;
  int ButtonIndex = 0;
};

// View 2's cursor over the grids, the person lists and what a build or a
// hover leaves for the next one.
struct View2Cursor {
  int CursorDayPrev = 0, CursorDay = 0, CursorColumn = 0, CursorMonth = 0;
  int CellDetailLTP = 0;
  int AstroDayShown = 0;  // the category grid is the wheel's source
  int View2KeyNavigation = 0, View2DetailShown = 0, View2HoverRow = 0;
  int LastDetailRow = 0;  // category of the information panel shown (0 none)
  int PersonChanged = 0;
  int RecentNameClicked = 0;
  int WheelRedraw = 0;
  int NameWindowClosed = 0;
  int NameOrder = 0;  // names lists: 0 first name first, 1 last name first
  int NamesDBListOpen = 0, RecentNamesEditOpen = 0;
  int RecentNamesOpen = 0;     // the recent-names popup is open
  int RecentNameSelected = 0;  // its row lit last
  int RecentNamesShown = 0;
  int NavMonth = 0, NavYear = 0;
  int TodayDay = 0;
  std::string MonthCaption;
  std::string NameBeforeEdit;
  std::string NamePicturePath;
  int GlyphSize2 = 0;
};

// View 2's cell inspector: working values of the detail drawings and the
// progression box whose category information is shown.
struct InspectorState {
  float AspectWeight = 0;          // weight of the aspect block being drawn
  float CellFavourableScore = 0;   // scores of the cell or row being drawn
  float CellChallengingScore = 0;
  int LastLTPRow = 0;              // progression box row last shown (0 none)
};

// ---- Picture export (the export windows of both views) and the skinned
// buttons that the export windows and the print dialogs share.

// What the face painters read just before they print a caption or frame.
struct SkinnedButtonParams {
  ColorValue ButtonFrameColor = RgbColor(110, 110, 110);
  int CaptionX = 12;
  int CaptionY = 4;
  int CaptionXOverride = 0;  // one-shot caption x for the next caption; 0 none
  int CaptionBold = 1;
  std::string CaptionFont = "Verdana";
  int CaptionSize = 8;
  ColorValue CaptionColor = RgbColor(110, 110, 110);
  int CaptionGreyOnce = 0;  // one-shot grey caption (view 1's export window)
};

// The picture box whose picture Save writes and the print dialogs print.
struct OutputPictureInfo {
  platform::PictureBox* OutputPicture = nullptr;
};

// View 1's boxes as the export window of view 1 reads them. View 1 fills
// one when its File button opens the export window (see ExportState).
struct View1ExportSource {
  platform::Form* frmCalendarSmall = nullptr;
  platform::PictureBox* Picture2 = nullptr;
  platform::PictureBox* PicHeading = nullptr;
  platform::PictureBox* PicName = nullptr;
  platform::PictureBox* PicCalCenter = nullptr;
  platform::PictureBox* PicCal1 = nullptr;
  platform::PictureBox* PicCalQuad = nullptr;
  platform::PictureBox* PicCalVertScreen = nullptr;
  platform::PictureBox* PicLTBase = nullptr;
  platform::PictureBox* PicLTBak = nullptr;
  int VertListOn = 0;
  int QuadViewOn = 0;
  int QuadSavedYear = 0;   // the displayed year and month when the quad view opened
  int QuadSavedMonth = 0;
  std::function<void()> ShowView;      // show view 1 again as it was (not rebuilt)
  std::function<void()> UnloadView;    // unload view 1 (Exit)
  std::function<void()> EndQuadView;   // view 1 clears its quad-view flag (Exit)
};

// View 2's boxes as the export window of view 2 reads them.
struct View2ExportSource {
  platform::Form* frmCalendar2 = nullptr;
  platform::PictureBox* Picture1 = nullptr;
  platform::PictureBox* PicMultiCal = nullptr;
  int CopyCount = 0;
  std::function<void()> ShowView;
  std::function<void()> UnloadView;
};

// The export windows' program-wide state. The views publish their boxes
// through View1Source / View2Source (set when the view loads; the export
// window calls it each time it opens). The open export window itself is
// kept here so that the print dialogs can show it again.
struct ExportState {
  OutputPictureInfo output;
  int ExportStyle = 0;
  int ExportArrowShown = 0;
  std::string OutputPictureName;
  int PanelHoverCleared = 0;
  int HoverButton = 0;
  int View2ShownStyle = 0;
  SkinnedButtonParams skin;
  std::function<View1ExportSource()> View1Source;
  std::function<View2ExportSource()> View2Source;
  std::shared_ptr<platform::Form> ExportWindow1;  // frmFile of the last opening
  std::shared_ptr<platform::Form> ExportWindow2;  // frmFile2
};

// ---- View 1's item pickers ----------------------------------------------
// The record of the item list last picked and the search box's state (the
// person-choice flags both views read are View2Cursor's).
struct View1Picks {
  int ItemListChangePending = 0;     // 1 from a list pick until an item of it is chosen
  std::string PickedListName;        // name of the list last picked, as listed
  int PickedListNumber = 0;          // 1..12; 0 before the first pick of the run
  std::string PreviousItemList;      // CurrentItemList, ItemListIndex and
  int PreviousItemListIndex = 0;     // SearchItemList as they were at the
  int PreviousSearchItemList = 0;    // last pick (the search box puts them back)
  std::string SearchTerm;            // the search box's picked or confirmed entry
  int SearchHistorySorted = 0;       // 0 file order ("Sort"), 1 sorted ("Stack")
  int AutoCompleteLength = 0;        // characters typed before the last completion
};

// The owner of the shared state of the calendar program.
// ---- Printing (the print dialogs of both views) ----
// The thirteen items of a print settings file, in file order. Places and
// sizes are preview-page pixels (402 x 486 stands for the 8.5 x 11 in sheet).
struct PrintSettingsRecord {
  std::string SettingsName;
  int PaperIndex = 1;
  int UnitIndex = 1;
  float RecordPictureTop = 0;
  float RecordPictureLeft = 0;
  float RecordPictureWidth = 0;
  float RecordPictureHeight = 0;
  int QualityIndex = 4;
  std::string AddedPicturePath;
  float AddedPictureTop = 0;
  float AddedPictureLeft = 0;
  float AddedPictureWidth = 0;
  float AddedPictureHeight = 0;
};

// A box on the preview page in pixels; places and sizes are held in whole
// twips (n/15 px) as the page's controls hold them.
struct PreviewBox {
  double left = 0, top = 0, width = 0, height = 0;
};

// Program-wide print state shared by both print dialogs; it outlives them.
struct PrintDialogState {
  int PreviewPictureWidth = 284;
  float PreviewPictureHeight = 0;
  float PictureAspect = 1;
  int PaperIndex = 1;
  std::array<float, 4> PaperWidths{0, 8.5f, 0, 0};
  std::array<float, 4> PaperHeights{0, 11.0f, 0, 0};
  int UnitIndex = 1;
  std::array<std::string, 6> UnitNames{"", "Inch", "Cent.", "Pixel", "", ""};
  int QualityIndex = 4;
  std::array<std::string, 6> QualityNames{"", "Draft", "Low", "Medium", "High", ""};
  float PictureTopInches = 1.0f;
  float PictureLeftInches = 1.25f;
  float PictureWidthInches = 6.0f;
  float PictureHeightInches = 6.0f;
  float PreviewPageWidth = 402;
  float PreviewPageHeight = 486;
  float PagePixelsPerInchX = 402.0f / 8.5f;
  float PagePixelsPerInchY = 486.0f / 11.0f;
  float InchesPerPixelX = 8.5f / 402.0f;
  float InchesPerPixelY = 11.0f / 486.0f;
  int PreviewPictureLeft = 59;
  int PreviewPictureTop = 44;
  int CloseUpView = 0;
  int PlacementRow = 0;
  int PlacementRowHover = 0;
  int SliderKeepOpen = 0;
  float DisplayValue = 0;
  float PreviousDisplayValue = 0;
  float AdjustDirection = 0;
  int AdjusterHeld = 0;
  int AdjusterPressed = 0;
  int MouseHeld = 0;
  int PointerMoved = 0;
  int StretchActive = 0;
  float StretchHandleX = 0, StretchHandleY = 0;
  float SliderFraction = 0;
  int SliderThumbHeld = 0;
  int SliderGrabY = 0;
  // Size in pixels of the picture being printed (OutputPicture).
  int outputWidth = 0, outputHeight = 0;
  // The calendar picture (PicPrintFile) on the preview page, and whether
  // its selection frame and stretch handle are shown.
  PreviewBox picture;
  bool SelectionFrameShown = false;
  // The record items that are copies, not live values: the calendar
  // picture's place as last taken, and the added picture's file and box
  // (each dialog keeps its own added picture, PicPicture1).
  // The added picture's path is the print dialogs' own (the person picture
  // window keeps its path apart).
  PrintSettingsRecord record;
  // The dialogs of the last opening of each view (frmPrintFile).
  std::shared_ptr<platform::Form> PrintWindow1, PrintWindow2;
  // The printer of the run, made at the first print job.
  std::shared_ptr<platform::Printer> printer;
};

struct AppState {
  Preferences prefs;
  BackgroundState background;
  TipState tips;
  InputState input;
  ButtonStates buttons;
  WheelState wheel;
  ShownAspect shown;
  PeopleState people;
  RecentLists recent;
  ItemSelection items;
  CalendarDate date;
  ViewState view;
  WordTables words;
  ColorTables colors;
  // The engine's state: aspect definitions, coefficient table, natal and
  // moving positions, the rating tables, BirthDataKnown.
  EngineState engine;
  View1Mode view1;
  CentrePanelState centre;
  ItemCodeList itemCodes;
  WindowPositions places;
  View2Layout view2;
  View2Buttons view2Buttons;
  View2Cursor view2Cursor;
  InspectorState inspector;
  // Picture export: output picture, chosen style, hover flags, skinned buttons.
  ExportState exporting;
  BirthEntryState birth;
  PeopleWindowState peopleWindows;
  View1Picks picks;
  // The print dialogs: placement, quality, units, settings record.
  PrintDialogState printing;
};

}  // namespace jyx
