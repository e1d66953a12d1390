// frmEditName: the country and city steps, a typed birth place with its
// state, coordinates, zone and daylight saving, and the daylight-saving row.
#include "calendar/birthdata/BirthEntryRules.h"
#include "calendar/birthdata/DstFinder.h"
#include "calendar/birthdata/Places.h"
#include "calendar/birthdata/frmEditName.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::RGB;
using platform::Trim;
using namespace editname;

namespace {
// The fold expression takes widgets of different classes in one call and hides them from left to
// right.
template <class... W>
void HideAll(W*... w) {
  (w->setVisible(false), ...);
}
template <class... W>
void ShowAll(W*... w) {
  (w->setVisible(true), ...);
}
// The box's list replaced by the entries, its text left empty.
template <class Entries>
void FillEntries(platform::ComboBox* box, const Entries& entries) {
  // The text is emptied last, so the step that reads the box finds it blank until the user picks
  // or types something.
  box->Clear();
  for (const auto& entry : entries) box->AddItem(entry);
  box->SetText("");
}
}  // namespace

// Entries get a leading blank for display, which is why the click handlers trim the text before
// they use it as a country name.
void frmEditName::fillCountryLists() {
  ListCountries->Clear();
  for (const std::string& c : ReadCountries()) ListCountries->AddItem(" " + c);
  ListNations->Clear();
  for (const std::string& c : MajorCountryEntries()) ListNations->AddItem(" " + c);
  app.birth.CountryListExpanded = 0;
  // Without the tables the lists stay empty and Next would only build this
  // step again: the user is told why.
  const std::string missing = MissingPlaceTablesMessage(MissingCountryTables());
  if (!missing.empty()) platform::MsgBox(missing, platform::vbOKOnly, app.words.MessageTitles[1]);
}

void frmEditName::CountryStep() {
  PersonRecord& e = app.people.EditPerson;
  HideAll(CmdDone, PicAmPm);
  // The AM/PM step ends here, so a blank choice gets its default before the value is shown.
  if (Trim(e.AmPm).empty()) e.AmPm = kDefaultAmPm;
  showAmPmValue();
  PicBirthCountryHead->SetVisible(true);
  fillCountryLists();
  ShowAll(ListNations, ListCountries, CmdExpandListCountry);
}

// A typed place taken into the person is dropped for the place the person
// had: only an edited person has a place of its own to return to.
void frmEditName::dropTypedPlace() {
  BirthEntryState& b = app.birth;
  // A listed city leaves PlaceEntryStarted at 0, so it passes through here untouched.
  if (b.PlaceEntryStarted != 1) return;
  PersonRecord& e = app.people.EditPerson;
  const bool editing = b.EditMode == "Edit Name";
  b.PlaceEntryStarted = 0;
  e.City = editing ? app.people.SavedPerson.City : "";
  e.State = editing ? app.people.SavedPerson.State : "";
  // Stage 0 makes PlaceDetailsStep look up the restored city instead of going on with the typed
  // one.
  b.PlaceEntryStage = 0;
  showPlaceLine(PlaceLine(e.City, e.State));
}

void frmEditName::CityStep() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  const PersonRecord& saved = app.people.SavedPerson;
  const bool editing = b.EditMode == "Edit Name";
  CmdDone->SetVisible(false);
  // The typed place goes first, because the tests below look at the stage and the city that are
  // left after it.
  dropTypedPlace();
  // Cities cannot be listed without a country, so the wizard steps back to 7 and puts the focus on
  // the country list.
  if (Trim(e.Country).empty()) {
    b.EditStep = 7;
    NextStep();
    ListCountries->SetFocus();
    return;
  }
  if (editing) {
    // An edited person gets back a saved value where the record is blank: the state while a typed
    // place is under way, the city otherwise.
    if (b.PlaceEntryStage > 0 && Trim(e.State).empty()) e.State = saved.State;
    if (b.PlaceEntryStage <= 0 && Trim(e.City).empty()) e.City = saved.City;
  }
  PicBirthDSTHead->SetVisible(false);
  PicBirthCountryHead->SetVisible(true);
  b.EditStep = 9;
  HideAll(PicAddCity, ListCountries, CmdExpandListCountry, cmboState, PicBirthStateHead, ListCities);
  ShowAll(PicBirthCityHead, CmdExpandListCity, CmdAddCity, PicBirthCityData);
  // FindandListCities takes its country from CountryName and CountryCode, so both must be set
  // before the call below.
  b.CountryName = Trim(e.Country);
  // A country without a code row lists no cities (Add City remains), never
  // the cities of the country looked up before.
  b.CountryCode = CodeByPrefix(kNationCodesFile, b.CountryName).value_or("");
  b.DSTChangeCount = 0;
  FindandListCities();
}

// ---- Country picks ----

void frmEditName::ListCountries_Click() {
  BirthEntryState& b = app.birth;
  // A negative index means that no row is chosen, and the step must not move on.
  if (ListCountries->ListIndex() < 0) return;
  b.EditStep = 9;
  HideAll(ListCountries, CmdExpandListCountry, ListCities);
  ShowAll(PicBirthCityHead, CmdExpandListCity, CmdAddCity);
  b.CountryName = Trim(ListCountries->Text());
  app.people.EditPerson.Country = b.CountryName;
  b.CountryCode = CodeByPrefix(kNationCodesFile, b.CountryName).value_or("");
  FindandListCities();
}

// The expanded list gives the same result as the short one: name, record and code are set
// together, and the cities follow.
void frmEditName::ListExpandCountries_Click() {
  BirthEntryState& b = app.birth;
  if (ListExpandCountries->ListIndex() < 0) return;
  b.CountryName = Trim(ListExpandCountries->Text());
  app.people.EditPerson.Country = b.CountryName;
  b.CountryCode = CodeByPrefix(kNationCodesFile, b.CountryName).value_or("");
  FindandListCities();
}

void frmEditName::ListNations_Click() {
  BirthEntryState& b = app.birth;
  if (ListNations->ListIndex() < 0) return;
  HideAll(ListCountries, CmdExpandListCountry);
  ShowAll(PicBirthCityHead, CmdAddCity);
  b.CountryName = Trim(ListNations->Text());
  // The list may show a shortened name such as "Czech Repub.", so the table's full name replaces
  // it before FindandListCities copies CountryName into the record.
  if (auto choice = CodeByElevenChars(b.CountryName)) {
    b.CountryCode = choice->code;
    b.CountryName = choice->name;
    app.people.EditPerson.Country = choice->name;
  } else {
    // With the code emptied, no cities are listed, where the old code would bring up those of the
    // country chosen before.
    b.CountryCode.clear();
  }
  FindandListCities();
}

void frmEditName::CmdExpandListCountry_MouseDown() { ButtonDown(*CmdExpandListCountry, *lblExpandListCountry); }

void frmEditName::CmdExpandListCountry_MouseMove() {
  ButtonHover(*CmdExpandListCountry, *lblExpandListCountry, app.birth.ExpandCountryHover);
}

// Releasing the mouse on the button itself only lights it again; the list is expanded by the
// label's handler below.
void frmEditName::CmdExpandListCountry_MouseUp() {
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdExpandListCountry, *lblExpandListCountry, app.birth.ExpandCountryHover);
}

// Replaces both country lists by one wide list in three columns. It is filled anew on each press,
// and ListExpandCountries_Click takes the pick.
void frmEditName::lblExpandListCountry_MouseUp() {
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdExpandListCountry, *lblExpandListCountry, app.birth.ExpandCountryHover);
  app.birth.CountryListExpanded = 1;
  HideAll(ListNations, ListCountries, CmdExpandListCountry);
  ListExpandCountries->Clear();
  ListExpandCountries->SetColumns(3);
  ListExpandCountries->Move(36, 162, 583, 249);
  ListExpandCountries->SetFont({"Arial", 10, true});
  ListExpandCountries->SetForeColor(RGB(60, 60, 60));
  for (const std::string& c : ReadCountries()) ListExpandCountries->AddItem(" " + c);
  ListExpandCountries->SetVisible(true);
  ListExpandCountries->Refresh();
}

// ---- City lists ----

void frmEditName::FindandListCities() {
  // Country picks, the city step and failed city look-ups all come here, so it sets the step to 9
  // and hides what any of them may have left on screen.
  BirthEntryState& b = app.birth;
  b.EditStep = 9;
  HideAll(PicBirthCityData, PicBirthCityLat, PicBirthCityLong, PicBirthCityTZ, PicMinutes, PicAmPm, ListNations,
       ListCountries, ListExpandCountries);
  ShowAll(PicBirthMinuteHead, PicBirthMinuteData, PicBirthCityHead, CmdExpandListCity, CmdAddCity);
  // The record follows CountryName, so a caller that changes the country must set that field, not
  // the record alone.
  app.people.EditPerson.Country = b.CountryName;
  PicBirthCountryData->Move(183, 290, 200, 24);
  showValue(*PicBirthCountryData, b.CountryName, 6, 3, 10);

  CmboCities->Clear();
  CityListing listing;
  // The qualifier is needed because the window has a list box of the same name, which would hide
  // the function. Without a country code the listing stays empty, and so does the box.
  if (!b.CountryCode.empty()) listing = jyx::ListCities(b.CountryCode, pack);
  for (const std::string& entry : listing.entries) CmboCities->AddItem(entry);
  CmboCities->SetVisible(true);
  CmboCities->SetFocus();
  // The expand button was shown above and is settled here, once the listing tells whether there is
  // more to show.
  CmdExpandListCity->SetVisible(listing.showExpandCityList);

  ListCities->SetVisible(false);
  if (IsMajorCountry(b.CountryName)) {
    ListCities->Clear();
    std::optional<MajorCityListing> major;
    if (!b.CountryCode.empty()) major = ListMajorCities(b.CountryName, b.CountryCode, pack);
    // A major country without a code or a listing still shows its box, empty and with the default
    // size, so entries of an earlier country cannot remain.
    MajorCityListing shown = major.value_or(MajorCityListing{});
    ListCities->SetColumns(shown.twoColumns ? 2 : 1);
    ListCities->Move(shown.left, 130, shown.width, shown.height);
    for (const std::string& entry : shown.entries) ListCities->AddItem(entry);
    ListCities->SetVisible(true);
  }
}

// Looks up SelectedCityEntry with the record's state and the country code, and takes the place
// into the record. On false the record keeps its old coordinates, so callers must list the cities
// again instead of going on.
bool frmEditName::FindCityData() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.EditStep = 10;
  std::string entryState;
  const auto found = jyx::FindCityData(b.SelectedCityEntry, e.State, b.CountryCode, pack, &entryState);
  // The state read from the entry is stored before the result is tested, so it changes even when
  // the city is not found.
  b.CityEntryState = entryState;
  if (!found) return false;
  // The pick handlers put the raw list entry in City, and the looked-up name replaces it here. The
  // finder and the place line need that plain name.
  e.City = found->City;
  e.State = found->State;
  e.Lat = found->Lat;
  e.Long = found->Long;
  e.TZ = found->TZ;
  b.CityLatText = e.Lat;
  b.CityLongText = e.Long;
  b.CityZoneText = e.TZ;
  showCityData();
  return true;
}

void frmEditName::showCityData() {
  const PersonRecord& e = app.people.EditPerson;
  showValue(*PicBirthCityLat, e.Lat, 6, 4, 9);
  showValue(*PicBirthCityLong, e.Long, 6, 4, 9);
  showValue(*PicBirthCityTZ, TimeZoneText(e.TZ), 6, 4, 9);
  PicBirthCityData->Move(183, 321, 200, 24);
  showValue(*PicBirthCityData, PlaceLine(e.City, e.State), 6, 4, 9);
}

void frmEditName::showPlaceLine(const std::string& text) { showValue(*PicBirthCityData, text, 6, 3, 9); }

void frmEditName::runDstFinder() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  // Both structs are filled by position. Every field here is text, so an exchanged pair would
  // compile and give wrong answers; keep the order of DstBirthFields.
  DstBirthFields fields{e.Country, e.State, e.City, e.Year, e.Monthnumber, e.Day, e.Hour, e.Min, e.AmPm, e.DST};
  DstResults results;
  FindBirthDST(fields, results, pack);
  // DST goes in with the other fields and comes back, so a country the finder does not know keeps
  // the value the record had.
  e.DST = fields.DST;
  b.DstFound = results.DstFound;
  b.DstRuleFlag = results.DstRuleFlag;
  b.DstPlaceListed = results.DstPlaceListed;
  b.DstStateName = results.DstStateName;
}

void frmEditName::showDstRow() {
  BirthEntryState& b = app.birth;
  // The note follows the finder's answer of this pick, never an earlier one.
  const auto note = DstNoteText(DstResults{b.DstFound, b.DstRuleFlag, b.DstPlaceListed, b.DstStateName});
  lblBirthDSTComment->SetCaption(note.value_or(""));
  PicBirthDSTComment->SetVisible(note.has_value());
  CmdVerifyDSTonline->SetVisible(note.has_value());
  PicBirthDSTHead->SetVisible(true);
  showValue(*PicBirthDSTData, app.people.EditPerson.DST, 8, 3, 10);
  // The change button starts afresh for the new value, with its count and hover cleared before it
  // is painted.
  b.DSTChangeCount = 0;
  CmdBirthDSTChange->SetVisible(true);
  b.DSTChangeHover = 0;
  PaintEditButton(*CmdBirthDSTChange, *lblBirthDSTChange, FaceOf(0, app.buttons.ButtonPressed));
}

// The city step's place details, one stage at a time (PlaceEntryStage):
// the city held looked up, or a typed place's city, state, latitude,
// longitude, zone and daylight saving.
void frmEditName::PlaceDetailsStep() {
  BirthEntryState& b = app.birth;
  b.EditStep = 10;
  HideAll(CmdDone, CmdExpandListCity, ListExpandCities, ListCities, CmboCities, CmdAddCity);
  PicBirthCityData->SetVisible(true);
  // Stage 7 means that the typed place is complete, and larger values are brought down to it.
  b.PlaceEntryStage = std::min(b.PlaceEntryStage, 7);
  // The typed stages set this to 1 again, so after stage 0 it stays 0 and dropTypedPlace leaves a
  // listed city alone.
  b.PlaceEntryStarted = 0;
  // Add City was pressed but nothing typed: the wizard stays at step 9 with the box focused.
  if (b.AddCityMode == 1 && txtAddCity->Text().empty()) {
    txtAddCity->SetFocus();
    b.PlaceEntryStage = 0;
    b.EditStep = 9;
    return;
  }
  switch (b.PlaceEntryStage) {
    case 0: placeListedCity(); break;
    case 1: placeTypedCity(); break;
    case 2: placeTypedState(); break;
    case 3: placeTypedLatitude(); break;
    case 4: placeTypedLongitude(); break;
    case 5: placeTypedZone(); break;
    case 6: placeTypedDst(); break;
    // A complete typed place asks nothing more, but stays marked as typed so that a return to the
    // city step can drop it.
    default: b.PlaceEntryStarted = 1; break;
  }
}

// Undoes the step to 10 that PlaceDetailsStep made. The caller chooses the stage at which the next
// pass goes on.
void frmEditName::stayAtCityStep(QWidget* focus) {
  app.birth.EditStep = 9;
  focus->setFocus();
}

// The city held (listed or stored): its place line, coordinates, zone and
// daylight saving looked up. A city the full list does not hold (or no
// city): the wizard stays at the city step with its list focused rather
// than keep stale coordinates.
void frmEditName::placeListedCity() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  if (Trim(e.City).empty()) {
    ShowAll(CmboCities, CmdAddCity);
    stayAtCityStep(CmboCities);
    return;
  }
  b.PlaceText = PlaceLine(e.City, e.State);
  showPlaceLine(b.PlaceText);
  // FindCityData reads the entry, not the record's city, so the place line is handed to it in this
  // field.
  b.SelectedCityEntry = b.PlaceText;
  if (!FindCityData()) {
    FindandListCities();
    stayAtCityStep(CmboCities);
    return;
  }
  // The finder needs the city and state that the look-up has just stored, and the row shows the
  // finder's answer, so this order must stay.
  runDstFinder();
  showDstRow();
  CmdDone->SetVisible(false);
}

// A city typed by hand: the city kept; the state asked for where the
// country has states.
void frmEditName::placeTypedCity() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  const std::string country = Trim(e.Country);
  b.PlaceEntryStarted = 1;
  HideAll(PicAddCity, PicArrow);
  // Stored trimmed: a blank typed after the city would otherwise stay in
  // the record and in every line that shows the place.
  if (!Trim(txtAddCity->Text()).empty()) e.City = Trim(txtAddCity->Text());
  showPlaceLine(e.City);
  ShowAll(PicBirthCityData, PicBirthCountryData);
  b.CountryHasStates = CountryHasStates(country) ? 1 : 0;
  if (b.CountryHasStates == 1) {
    PicBirthStateHead->SetVisible(true);
    cmboState->Clear();
    for (const std::string& s : StateEntries(country)) cmboState->AddItem(s);
    // With no state yet the box holds two blanks, so tests for a missing state must trim the text.
    cmboState->SetText("  " + e.State);
    cmboState->SetVisible(true);
    if (!Trim(e.State).empty()) b.PlaceText = PlaceLine(e.City, e.State);
    Picture1->SetFocus();
    // The stage waits at 2 for the user's state. Step 9 lets the next advance come back to
    // PlaceDetailsStep.
    b.PlaceEntryStage = 2;
    b.EditStep = 9;
    return;
  }
  HideAll(cmboState, PicBirthStateHead);
  b.PlaceText = e.City;
  b.PlaceEntryStage = 2;
  b.EditStep = 9;
  // Without states there is nothing to wait for, so the wizard runs straight on to stage 2, which
  // skips its state test and asks for the latitude.
  NextStep();
}

// The state taken; the latitude asked for.
void frmEditName::placeTypedState() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.PlaceEntryStarted = 1;
  if (Trim(cmboState->Text()).empty() && b.CountryHasStates == 1) {
    cmboState->SetVisible(true);
    // Stage 1 makes the next pass run placeTypedCity, which fills the state box again. A pick from
    // the box sets stage 2 itself and so comes directly here.
    b.PlaceEntryStage = 1;
    stayAtCityStep(cmboState);
    return;
  }
  if (b.CountryHasStates == 1) e.State = Trim(cmboState->Text());
  HideAll(PicBirthStateHead, cmboState);
  b.PlaceText = b.CountryHasStates == 1 ? PlaceLine(e.City, e.State) : e.City;
  showPlaceLine(b.PlaceText);
  // The same three boxes serve latitude and longitude; the caption, the entries and the stage tell
  // them apart.
  lblBirthCityXHead->SetCaption("Latitude");
  PicBirthCityXHead->SetVisible(true);
  FillEntries(CmboDegree, DegreeEntries(kLatitudeStage));
  FillEntries(CmboMinute, MinuteEntries());
  FillEntries(CmboNSEW, HemisphereEntries(kLatitudeStage));
  ShowAll(CmboDegree, CmboMinute, CmboNSEW, PicDegree, PicMinute);
  // The box checks read this stage: at 3, typed degrees of 80 become 75 and the letter must be N
  // or S.
  b.PlaceEntryStage = 3;
  b.EditStep = 9;
}

// The latitude taken; the longitude asked for.
void frmEditName::placeTypedLatitude() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.PlaceEntryStarted = 1;
  ShowAll(CmboDegree, PicDegree, CmboMinute, PicMinute, CmboNSEW);
  // One blank part is enough to keep the stage, since a coordinate needs degrees, minutes and a
  // letter.
  if (Trim(CmboDegree->Text()).empty() || Trim(CmboMinute->Text()).empty() || Trim(CmboNSEW->Text()).empty()) {
    b.PlaceEntryStage = 3;
    stayAtCityStep(CmboDegree);
    return;
  }
  // 45, N and 5 give "45N5". The boxes must be read before they are filled again below, which
  // empties their texts.
  b.CityLatText = CoordinateText(CmboDegree->Text(), CmboNSEW->Text(), CmboMinute->Text());
  e.Lat = b.CityLatText;
  showValue(*PicBirthCityLat, e.Lat, 6, 4, 9);
  lblBirthCityXHead->SetCaption("Longitude");
  FillEntries(CmboDegree, DegreeEntries(kLongitudeStage));
  FillEntries(CmboMinute, MinuteEntries());
  FillEntries(CmboNSEW, HemisphereEntries(kLongitudeStage));
  ShowAll(CmboDegree, CmboMinute, CmboNSEW);
  // From here on the checks allow degrees up to 179 and the letters E and W.
  b.PlaceEntryStage = 4;
  b.EditStep = 9;
}

// The longitude taken; the time zone asked for.
void frmEditName::placeTypedLongitude() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.PlaceEntryStarted = 1;
  if (Trim(CmboDegree->Text()).empty() || Trim(CmboMinute->Text()).empty() || Trim(CmboNSEW->Text()).empty()) {
    b.PlaceEntryStage = 4;
    stayAtCityStep(CmboDegree);
    return;
  }
  // The boxes are hidden only after the blank test, so that an incomplete longitude can still be
  // corrected. Hiding them leaves their texts readable below.
  HideAll(CmboDegree, PicDegree, CmboMinute, PicMinute, CmboNSEW);
  b.CityLongText = CoordinateText(CmboDegree->Text(), CmboNSEW->Text(), CmboMinute->Text());
  e.Long = b.CityLongText;
  showValue(*PicBirthCityLong, e.Long, 6, 4, 9);
  lblBirthCityXHead->SetCaption("Time Zone");
  // The zone is picked from a list of its own, so the coordinate boxes are not used again for this
  // place.
  FillEntries(CmboTZ, ZoneEntries());
  CmboTZ->SetVisible(true);
  b.PlaceEntryStage = 5;
  b.EditStep = 9;
}

// The time zone taken; daylight saving asked for.
void frmEditName::placeTypedZone() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.PlaceEntryStarted = 1;
  if (Trim(CmboTZ->Text()).empty()) {
    b.PlaceEntryStage = 5;
    stayAtCityStep(CmboTZ);
    return;
  }
  // " 05.45 hr E" is five and three quarter hours east: -5.75.
  b.CityZoneText = ZoneTextFromEntry(CmboTZ->Text());
  e.TZ = b.CityZoneText;
  // The row shows the zone in words, "TZ 5.75 Hr. E.", while the record holds the signed number.
  showValue(*PicBirthCityTZ, TypedZoneDisplay(CmboTZ->Text()), 6, 4, 9);
  // This also hides the daylight-saving heading, so it must come before that heading is shown for
  // the next question.
  hidePlaceInputs();
  PicBirthDSTHead->SetVisible(true);
  FillEntries(CmboDST, DstEntries());
  CmboDST->SetVisible(true);
  b.PlaceEntryStage = 6;
  b.EditStep = 9;
}

// Daylight saving taken: the typed place is complete.
void frmEditName::placeTypedDst() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.PlaceEntryStarted = 1;
  // As in the zone stage, the hiding comes first, because the heading shown below is among the
  // widgets it hides.
  hidePlaceInputs();
  CmdBirthDSTChange->SetVisible(false);
  PicBirthDSTHead->SetVisible(true);
  e.DST = Trim(CmboDST->Text());
  showValue(*PicBirthDSTData, e.DST, 8, 3, 10);
  b.DSTChangeCount = 0;
  CmdDone->SetVisible(false);
  b.PlaceEntryStage = 7;
  // Step 10 ends the round of stages; the earlier ones went back to 9 to be called again.
  b.EditStep = 10;
}

// Clears the inputs of a typed place together with the daylight-saving row and note that a listed
// city may have left. Callers then show what their stage needs.
void frmEditName::hidePlaceInputs() {
  HideAll(PicBirthCityXHead, CmboDegree, PicDegree, CmboMinute, PicMinute, CmboNSEW, CmboTZ, CmboDST,
       PicBirthStateHead, cmboState, PicBirthDSTHead, PicBirthDSTData, CmdBirthDSTChange, PicBirthDSTComment,
       CmdVerifyDSTonline);
}

// ---- City picks ----

void frmEditName::ListCities_Click() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  if (ListCities->ListIndex() < 0) return;
  b.EditStep = 10;
  HideAll(CmboCities, CmdExpandListCity, CmdAddCity, ListExpandCities);
  b.SelectedCityEntry = Trim(ListCities->Text());
  e.City = b.SelectedCityEntry;
  ListCities->SetVisible(false);
  // The major-city list shows a city in its own form. A match gives the entry and the state under
  // which the full list holds it.
  const MajorCityPick pick = FindMajorCity(b.SelectedCityEntry, b.CountryCode, pack);
  if (pick.matched) b.SelectedCityEntry = pick.selectedCityEntry;
  // Without a match the state is emptied, so the state of the place before does not go into the
  // look-up.
  e.State = pick.matched ? pick.state : "";
  if (!FindCityData()) {
    // The city box was hidden above, and this call brings it back before it takes the focus.
    FindandListCities();
    b.EditStep = 9;
    CmboCities->SetFocus();
    return;
  }
  runDstFinder();
  showDstRow();
}

void frmEditName::CmboCities_Click() {
  // The index test keeps typed text out: a pick is taken only when a row of the list is chosen.
  if (CmboCities->ListIndex() >= 0) pickListedCity(Trim(CmboCities->Text()));
}

// A key in the city box lets go of the city taken from the list; Delete and
// Return do nothing more.
void frmEditName::CmboCities_KeyDown(int& KeyCode) {
  app.birth.SelectedCityEntry.clear();
  if (KeyCode == platform::Key::Delete || KeyCode == platform::Key::Return) KeyCode = 0;
}

void frmEditName::ListExpandCities_Click() {
  if (ListExpandCities->ListIndex() >= 0) pickListedCity(Trim(ListExpandCities->Text()));
}

// A pick in the full or the expanded city list: "City,  ST" or "City".
void frmEditName::pickListedCity(const std::string& entry) {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.EditStep = 10;
  HideAll(CmdExpandListCity, CmdAddCity, ListExpandCities, ListCities, CmboCities);
  b.SelectedCityEntry = entry;
  const size_t comma = entry.find(',');
  // "Gary,  IN" gives the state "IN", and an entry without a comma gives a blank state. The
  // look-up needs it in the record.
  b.CityEntryState = comma == std::string::npos ? "" : Trim(entry.substr(comma + 1));
  // City holds the whole entry, state included, until FindCityData replaces it by the city's own
  // name.
  e.City = b.SelectedCityEntry;
  e.State = b.CityEntryState;
  if (!FindCityData()) {
    FindandListCities();
    b.EditStep = 9;
    return;
  }
  runDstFinder();
  showDstRow();
  // When a person is edited, Done is offered at once, since the place now has its coordinates,
  // zone and daylight saving.
  if (b.EditMode == "Edit Name") CmdDone->SetVisible(true);
}

void frmEditName::lblExpandListCity_MouseUp() {
  BirthEntryState& b = app.birth;
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdExpandListCity, *lblExpandListCity, b.ExpandCityHover);
  HideAll(CmboCities, ListCities, CmdExpandListCity, CmdAddCity);
  b.CityListExpanded = 1;
  ListExpandCities->Clear();
  ListExpandCities->SetColumns(3);
  ListExpandCities->Move(36, 162, 583, 249);
  ListExpandCities->SetVisible(true);
  // The expanded list looks the code up in another table than the country picks. If the name is
  // not there, the present code stays in use; later look-ups use whichever code is left here.
  if (auto code = CodeByPrefix(kCountryCodesFile, b.CountryName)) b.CountryCode = *code;
  b.EditStep = 9;
  app.people.EditPerson.City = b.SelectedCityEntry;
  if (!b.CountryCode.empty())
    for (const std::string& entry : jyx::ListCities(b.CountryCode, pack).entries) ListExpandCities->AddItem(entry);
}

void frmEditName::lblAddCity_MouseUp() {
  BirthEntryState& b = app.birth;
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdAddCity, *lblAddCity, b.AddCityHover);
  b.AddCityMode = 1;
  // Stage 0 holds until a letter is typed. With AddCityMode at 1, PlaceDetailsStep then refuses to
  // go on from an empty box.
  b.PlaceEntryStage = 0;
  HideAll(CmdExpandListCity, CmdAddCity, ListExpandCities, ListCities, CmboCities);
  PicAddCity->SetVisible(true);
  txtAddCity->SetText("");
  PicGetCityDataOnline->SetVisible(true);
  txtAddCity->SetFocus();
}

void frmEditName::txtAddCity_Change() {
  if (changing_) return;
  BirthEntryState& b = app.birth;
  const std::string w = applyFilter(*txtAddCity, FilterCityText);
  if (!CityTextComplete(w)) {
    b.PlaceEntryStage = 0;
  } else {
    // Stage 1 sends the next pass to placeTypedCity, and the arrow beside the box lets the user go
    // there.
    b.PlaceEntryStage = 1;
    bringUpArrow(389, 321);
  }
  txtAddCity->SetFocus();
}

void frmEditName::bringUpArrow(int left, int top) {
  PicArrow->Move(left, top, 25, 24);
  // The arrow's old press and hover states are cleared before ButArrow runs, and raising it
  // afterwards puts it above the neighbouring widgets.
  app.birth.ArrowButtonDown = 0;
  app.birth.ArrowButtonHover = 0;
  app.birth.ArrowDirection = 1;
  ButArrow();
  PicArrow->SetVisible(true);
  PicArrow->raise();
}

// ---- Coordinate, zone and daylight-saving boxes ----

void frmEditName::DegreeKeyPress(platform::ComboBox& box, int& KeyAscii) {
  if (DegreeKeyAccepted(KeyAscii)) return;
  // The key still reaches the box; its Change then sees the emptied text.
  inComboCheck_ = true;
  box.SetText("");
  inComboCheck_ = false;
  box.SetFocus();
}

void frmEditName::CmboDegree_Change() {
  if (inComboCheck_) return;
  // The limit depends on the stage: a typed 181 becomes 179 for the longitude, while the latitude
  // stops at 75.
  applyCheck(*CmboDegree, CheckDegreeText(app.birth.PlaceEntryStage, CmboDegree->Text()));
}

// Writes what a box's checks leave of its typed text and keeps the focus
// there.
void frmEditName::applyCheck(platform::ComboBox& box, const std::string& checked) {
  // Text that passes is not written back, so the box is left alone while the user types valid
  // digits.
  if (checked == box.Text()) return;
  inComboCheck_ = true;
  box.SetText(checked);
  inComboCheck_ = false;
  box.SetFocus();
}

void frmEditName::CmboMinute_Change() {
  if (inComboCheck_) return;
  applyCheck(*CmboMinute, CheckMinuteText(CmboMinute->Text()));
}

void frmEditName::CmboNSEW_Change() {
  if (inComboCheck_) return;
  const int stage = app.birth.PlaceEntryStage;
  const std::string w = CheckHemisphereText(stage, CmboNSEW->Text());
  applyCheck(*CmboNSEW, w);
  // The arrow waits until degrees and minutes are filled too, since the stage would turn back an
  // incomplete coordinate.
  if ((stage == kLatitudeStage || stage == kLongitudeStage) && !w.empty() && !Trim(CmboDegree->Text()).empty() &&
      !Trim(CmboMinute->Text()).empty())
    bringUpArrow(531, 351);
}

void frmEditName::CmboNSEW_Click() {
  const int stage = app.birth.PlaceEntryStage;
  // A picked letter brings the arrow without looking at the other boxes; the latitude and
  // longitude stages test them for blanks.
  if (stage == kLatitudeStage || stage == kLongitudeStage) bringUpArrow(531, 351);
}

void frmEditName::cmboState_Click() {
  app.people.EditPerson.State = Trim(cmboState->Text());
  // Stage 2 takes the state just picked, also after a pass that had gone back to stage 1 for want
  // of one.
  app.birth.PlaceEntryStage = 2;
  bringUpArrow(248, 352);
}

void frmEditName::CmboTZ_Change() {
  if (inComboCheck_) return;
  // The zone can only be chosen from the list.
  inComboCheck_ = true;
  CmboTZ->SetText("");
  inComboCheck_ = false;
  // With the typed text gone there is no zone to take, so the arrow goes as well until an entry is
  // clicked.
  PicArrow->SetVisible(false);
}

void frmEditName::CmboTZ_Click() {
  if (!Trim(CmboTZ->Text()).empty()) bringUpArrow(389, 352);
}

void frmEditName::CmboDST_Change() {
  if (inComboCheck_) return;
  // Typed text is emptied here as in the zone box, so the value stored by placeTypedDst comes from
  // the offered entries.
  inComboCheck_ = true;
  CmboDST->SetText("");
  inComboCheck_ = false;
  CmboDST->SetFocus();
  PicArrow->SetVisible(false);
}

void frmEditName::CmboDST_Click() {
  // The arrow appears for an entry with text, and the following pass at stage 6 stores it as the
  // person's DST.
  if (!Trim(CmboDST->Text()).empty()) bringUpArrow(316, 352);
}

}  // namespace jyx
