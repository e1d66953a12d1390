// frmEditName, the step-by-step birth-data window: a person's name, birth
// date and time, country, city (listed or typed by hand with its state,
// coordinates, zone and daylight saving), stored by Done. It opens over the
// person chooser showing its 202-pixel name step and unrolls to 442 pixels
// for the later steps. Handlers are public so that tests drive them as the
// controls do.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "calendar/birthdata/PackRequest.h"
#include "calendar/birthdata/WindowPainters.h"
#include "calendar/startup/Program.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace jyx {

// The window's width and the font of its captions and boxes, shared by the
// files that make and work it.
inline constexpr int kEditNameWidth = 654;
inline const platform::FontSpec kArial10Bold{"Arial", 10, true};

class frmEditName : public platform::Form {
 public:
  using PictureBox = platform::PictureBox;
  using Label = platform::Label;

  explicit frmEditName(Program& program);
  ~frmEditName() override;

  Program& program;
  AppState& app;
  // How the city lists and daylight-saving tables are fetched (the pack).
  PackRequest pack;
  // The address the Get City Info Online button opens.
  std::string cityInfoAddress = "https://www.latlong.net/";
  // Seconds of each pause of the window's roll animations.
  double rollPause = 0.02;
  // Runs when the window has unloaded (the registration forgets it).
  std::function<void()> closed;
  // The stored person Edit Name works on when it is not the current one (a
  // record whose birth data cannot be used, mended from the chooser); unset,
  // Edit Name works on the current person. Set before the window loads.
  std::optional<PersonRecord> Edited;

  // ---- Controls ----
  PictureBox* Picture1 = nullptr;
  PictureBox* PicHeading = nullptr;
  PictureBox* PicNameHead = nullptr;
  PictureBox* PicNameText = nullptr;
  platform::TextBox* TxtName = nullptr;

  PictureBox *PicBirthYearHead = nullptr, *PicBirthYearData = nullptr, *PicYears = nullptr;
  PictureBox *PicYearBack = nullptr, *PicYearNext = nullptr;
  PictureBox *PicBirthMonthHead = nullptr, *PicBirthMonthData = nullptr, *PicMonths = nullptr;
  PictureBox *PicBirthDayHead = nullptr, *PicBirthDayData = nullptr, *PicCalendar = nullptr;
  Label *lblBirthYearHead = nullptr, *lblBirthMonthHead = nullptr, *lblBirthDayHead = nullptr;

  PictureBox *PicTimeOfBirth = nullptr, *PicArrow = nullptr, *PicTimeOfBirth2 = nullptr;
  Label *lblTimeOfBirth = nullptr, *lblTimeOfBirth2 = nullptr;
  PictureBox *PicBirthHourHead = nullptr, *PicBirthHourData = nullptr, *PicHours = nullptr;
  PictureBox *PicBirthMinuteHead = nullptr, *PicBirthMinuteData = nullptr, *PicMinutes = nullptr;
  PictureBox *PicAmPm = nullptr, *PicBirthAmPmData = nullptr;
  Label *lblBirthHourHead = nullptr, *lblBirthMinuteHead = nullptr;

  PictureBox *PicBirthCountryHead = nullptr, *PicBirthCountryData = nullptr;
  Label* lblBirthCountryHead = nullptr;
  platform::ListBox *ListCountries = nullptr, *ListNations = nullptr, *ListExpandCountries = nullptr;
  PictureBox *PicBirthCityHead = nullptr, *PicBirthCityData = nullptr, *PicBirthCityLat = nullptr,
             *PicBirthCityLong = nullptr, *PicBirthCityTZ = nullptr, *PicAddCity = nullptr;
  Label* lblBirthCityHead = nullptr;
  platform::TextBox* txtAddCity = nullptr;
  platform::ListBox *CmboCities = nullptr, *ListCities = nullptr, *ListExpandCities = nullptr;

  PictureBox *PicBirthStateHead = nullptr, *PicBirthCityXHead = nullptr, *PicDegree = nullptr,
             *PicMinute = nullptr;
  Label *lblBirthStateHead = nullptr, *lblBirthCityXHead = nullptr, *lblDegree = nullptr, *lblMinute = nullptr;
  platform::ComboBox *cmboState = nullptr, *CmboDegree = nullptr, *CmboMinute = nullptr, *CmboNSEW = nullptr,
                     *CmboTZ = nullptr, *CmboDST = nullptr;
  PictureBox *PicBirthDSTHead = nullptr, *PicBirthDSTData = nullptr, *PicBirthDSTComment = nullptr;
  Label *lblBirthDSTHead = nullptr, *lblBirthDSTComment = nullptr;

  // Picture-box buttons and their caption labels.
  PictureBox *CmdHelp = nullptr, *CmdCancel = nullptr, *CmdBack = nullptr, *CmdNext = nullptr,
             *CmdDone = nullptr, *PicGetCityDataOnline = nullptr, *CmdExpandListCountry = nullptr,
             *CmdExpandListCity = nullptr, *CmdAddCity = nullptr, *CmdBirthDSTChange = nullptr,
             *CmdVerifyDSTonline = nullptr;
  Label *lblHelp = nullptr, *lblCancel = nullptr, *lblBack = nullptr, *lblNext = nullptr, *lblDone = nullptr,
        *lblGetCityDataOnline = nullptr, *lblExpandListCountry = nullptr, *lblExpandListCity = nullptr,
        *lblAddCity = nullptr, *lblBirthDSTChange = nullptr, *lblVerifyDSTonline = nullptr;

  // ---- Opening and closing ----
  void Form_Load();
  void Form_Unload();

  // ---- Painters ----
  // The button face of box/caption in a face; Back and Next get their
  // enabled state on the name step.
  void PaintEditButton(PictureBox& box, Label& caption, Face face);
  // The arrow button in the state of the arrow flags.
  void ButArrow();
  // The heading with the next background and the title of the mode.
  void HeadingTitle();
  // The window's region and its three frames at a height.
  void SetWindowHeight(int height, bool tileBackground);

  // ---- Buttons ----
  void ButtonDown(PictureBox& box, Label& caption);
  void ButtonHover(PictureBox& box, Label& caption, int& flag);
  // The window's lit buttons (the command row, the place buttons and the
  // step arrow) back to normal, but the one `under` (its face or its
  // caption) belongs to.
  void ButtonsOff(const QWidget* under);
  void ButtonLit(PictureBox& box, Label& caption, int& flag);
  void lblDone_MouseUp();
  void lblCancel_MouseUp();
  void CmdCancel_MouseUp();  // the top strip: clear, roll up, leave
  void lblHelp_MouseUp();
  void lblNext_MouseUp();
  void lblBack_MouseUp();
  // Back's landings, one a step (EditStep after the step back).
  void backToNameStep();
  void backToYearStep();
  void backToMonthStep();
  void backToDayStep();
  void backToTimeQuestion();
  void backToHourStep();
  void backToMinuteStep();
  void backToAmPmStep();
  void backToCountryStep();
  void backToCityStep();
  void backToPlaceDetails();
  void settleTypedPlace();
  void lblBirthDSTChange_MouseUp();
  void lblGetCityDataOnline_MouseUp();
  void lblExpandListCountry_MouseUp();
  // Expand List's top strip: pressed, lit, and lit again on the release.
  void CmdExpandListCountry_MouseDown();
  void CmdExpandListCountry_MouseMove();
  void CmdExpandListCountry_MouseUp();
  void lblExpandListCity_MouseUp();
  void lblAddCity_MouseUp();
  void Picture1_MouseMove(int Button);

  // ---- Step machine ----
  void NextStep();
  void NextPart1();
  void NextPart2();
  void DayStep();
  void TimeQuestionStep();
  void HourStep();
  void MinuteStep();
  void AmPmStep();
  void CountryStep();
  void CityStep();
  void PlaceDetailsStep();
  void EndStep();
  // PlaceDetailsStep's stages: the city held, or a typed place's parts.
  void placeListedCity();
  void placeTypedCity();
  void placeTypedState();
  void placeTypedLatitude();
  void placeTypedLongitude();
  void placeTypedZone();
  void placeTypedDst();
  // Back to the city step with the focus on that control.
  void stayAtCityStep(QWidget* focus);

  // ---- Name ----
  void TxtName_Change();
  void TxtName_GotFocus();

  // ---- Grids ----
  void PicYears_MouseDown(float X, float Y);
  void PicYears_MouseUp();
  void PicYearBack_MouseDown();
  void PicYearBack_MouseUp();
  void PicYearNext_MouseDown();
  void PicYearNext_MouseUp();
  void PicMonths_MouseDown(float X, float Y);
  void PicMonths_MouseUp();
  void PicCalendar_MouseDown(float X, float Y);
  void PicCalendar_MouseUp();
  void PicArrow_MouseDown();
  void PicArrow_MouseMove();
  void PicArrow_MouseUp();
  void PicHours_MouseDown(float X, float Y);
  void PicHours_MouseUp();
  void PicMinutes_MouseDown(float X, float Y);
  void PicMinutes_MouseUp();
  void PicAmPm_MouseDown(float Y);
  void PicAmPm_MouseUp();

  // ---- Places ----
  void ListCountries_Click();
  void ListExpandCountries_Click();
  void ListNations_Click();
  void FindandListCities();
  // Looks the held city up; false when the full list has no such city.
  bool FindCityData();
  void ListCities_Click();
  void CmboCities_Click();
  void CmboCities_KeyDown(int& KeyCode);
  void ListExpandCities_Click();
  void txtAddCity_Change();
  void CmboDegree_Change();
  void CmboMinute_Change();
  void CmboNSEW_Change();
  void CmboNSEW_Click();
  void cmboState_Click();
  void CmboTZ_Change();
  void CmboTZ_Click();
  void CmboDST_Change();
  void CmboDST_Click();
  void DegreeKeyPress(platform::ComboBox& box, int& KeyAscii);

 private:
  void buildControls();
  void makeNameRows();
  void makeDateRows();
  void makeTimeRows();
  void makePlaceRows();
  void makeDetailRows();
  void makeButtons();
  void wireButtons();
  void wireEvents();
  // Every move over a control of the window, the buttons' own faces and
  // captions among them, ends with ButtonsOff.
  void LitButtonsFollowThePointer();
  void drawPickersAhead();
  void fillCountryLists();
  void showDayGrid(bool dayDefault);
  std::string applyFilter(platform::TextBox& box, std::string (*rule)(std::string_view));
  void applyCheck(platform::ComboBox& box, const std::string& checked);
  void pickListedCity(const std::string& entry);
  void dropTypedPlace();
  void drawYearPage();
  void drawYearCell(int column, int row, bool lit);
  void drawMonthLabels();
  void drawMonthGridLines();
  // A month cell's fill: its width and height, and the step from one
  // column to the next. The grid shows the month held in cells 43 x 24 a
  // column 43 apart; a press lights 42 x 23 a column 44 apart.
  struct MonthCellLook {
    int width, height, columnStep;
  };
  static constexpr MonthCellLook kMonthCellShown{43, 24, 43};
  static constexpr MonthCellLook kMonthCellPressed{42, 23, 44};
  void drawMonthCell(int month, bool lit, const MonthCellLook& look);
  void drawDayGrid();
  void drawDayCell(int day, bool lit);
  void drawHourGrid();
  void drawHourCell(int hour, bool lit);
  void drawMinuteGrid();
  void drawMinuteCell(int minute);
  void drawAmPmGrid();
  void showValue(PictureBox& box, const std::string& text, int x, int y, double points);
  void showAmPmValue();
  void showPlaceLine(const std::string& text);
  void showCityData();
  void runDstFinder();
  void showDstRow();
  void bringUpArrow(int left, int top);
  void hidePlaceInputs();
  bool nameTaken(const std::string& name) const;
  // The window's three rounded frames on Picture1, their bottoms at those
  // rows; DrawWidth is left at 1.
  void drawWindowFrames(int width, double bottom1, double bottom2, double bottom3);
  void rollOpen();
  void rollShut();
  void leaveToChooser();
  bool inComboCheck_ = false;
  // The last press on a grid met a cell: only then does the release move on.
  bool gridPressHit_ = false;
  bool changing_ = false;
};

// Fills program.windows.openBirthData and mendBirthData: a fresh window
// each opening, over the person chooser, in the mode the chooser asks for
// (0 New Name, 1 Edit Name; a mend is Edit Name of the stored person given).
// The window returns to the chooser through openPersonChooser.
void RegisterBirthDataWindows(Program& program);
// The birth-data window open for this program, or null.
frmEditName* OpenBirthDataWindow(Program& program);

}  // namespace jyx
