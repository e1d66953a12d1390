// The birth-data window in a temporary program folder with the built packs
// and the first-run files, driven through its handlers: what a new or edited
// person leaves in the data files, the name checks, the city and typed-place
// steps, the daylight-saving row, stepping back, and the mended faults.
#include <gtest/gtest.h>

#include <QEvent>
#include <algorithm>
#include <filesystem>

#include "EditNameFixture.h"
#include "calendar/birthdata/Places.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "support/WindowTestMain.h"

using editnametest::EditNameFixture;
using jyx::frmEditName;

namespace {

std::string Record(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& f : fields) out += f + "\r\n";
  return out + "---------------------\r\n";
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Notes when the watched control is hidden.
class HideWatcher : public QObject {
 public:
  HideWatcher(QObject* parent, bool* hidden) : QObject(parent), hidden_(hidden) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide) *hidden_ = true;
    return false;
  }

 private:
  bool* hidden_;
};

// Next until the step is reached.
void NextTo(frmEditName& f, int step) {
  for (int guard = 0; guard < 12 && f.app.birth.EditStep < step; ++guard) f.NextStep();
}

}  // namespace

TEST(EditNameWindow, OpensOnTheNameStepOfANewPerson) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  const jyx::AppState& app = f.app;
  EXPECT_EQ(app.birth.EditStep, 0);
  EXPECT_EQ(app.view.ActiveWindow, 4);
  EXPECT_EQ(app.view.Busy, 0);
  EXPECT_EQ(app.people.EditPerson, jyx::PersonRecord{});
  EXPECT_EQ(app.people.SavedPerson.Name, "Marianne Holloway");
  EXPECT_EQ(app.people.SavedPerson.City, "Washington");
  EXPECT_EQ(f.TxtName->Text(), "");
  EXPECT_TRUE(f.CmdNext->isVisible());
  EXPECT_FALSE(f.CmdBack->isEnabled());
  EXPECT_FALSE(f.CmdDone->isVisible());
  EXPECT_FALSE(f.PicYears->isVisible());
  EXPECT_EQ(f.width(), 654);
  EXPECT_EQ(app.words.EditCaptions[1], "NEW  NAME");
  // The hidden day grid holds January 1950 and the hour grid hour 1 lit.
  EXPECT_EQ(app.birth.DaysInPickerMonth, 31);
  EXPECT_EQ(platform::FromQRgb(f.PicHours->Image().pixel(2, 2)), app.colors.PickerSelectColor);

  fx.typeName("robin vale");
  EXPECT_EQ(f.TxtName->Text(), "Robin Vale");
  EXPECT_TRUE(f.CmdNext->isEnabled());
  EXPECT_EQ(app.birth.NameFormDirty, 1);
}

TEST(EditNameWindow, EditNameOpensWithThePersonAndShowsDone) {
  EditNameFixture fx;
  frmEditName& f = fx.open(1);
  EXPECT_EQ(f.app.people.EditPerson, f.app.people.CurrentPerson);
  EXPECT_EQ(f.TxtName->Text(), "Marianne Holloway");
  EXPECT_EQ(f.app.words.EditCaptions[2], "EDIT  NAME");
  // The load resets what the name rule set; Done shows once the name passed.
  EXPECT_EQ(f.app.birth.NameFormDirty, 0);
}

TEST(EditNameWindow, DoneAtTheTimeQuestionStoresAPersonWithoutBirthTimeOrPlace) {
  EditNameFixture fx;
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  const std::string namesBefore = fx.folder.read("Names.qzv");
  frmEditName& f = fx.open(0);
  fx.typeName("Robin Vale");
  f.NextStep();
  EXPECT_EQ(f.app.birth.EditStep, 1);
  EXPECT_TRUE(f.TxtName->Locked());
  fx.pickYear(1965);
  fx.pickMonth(3);
  fx.pickDay(5);
  ASSERT_EQ(f.app.birth.EditStep, 4);
  EXPECT_TRUE(f.CmdDone->isVisible());
  EXPECT_TRUE(f.PicArrow->isVisible());
  f.lblDone_MouseUp();

  const std::string record = Record({"Robin Vale", "1965", "3", "Mar", "5", "12", "00", "PM", "> No Country",
                                     "> No State", "> No City", "45N00", "75W00", "5", "0 Hr"});
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore + record);
  EXPECT_EQ(fx.folder.read("Names.qzv"), namesBefore + "Robin Vale\r\n");
  EXPECT_EQ(fx.folder.read("ActiveData.qzv"), record);
  EXPECT_EQ(fx.program->app.people.CurrentPerson.Name, "Robin Vale");
  EXPECT_EQ(fx.program->app.birth.NewNameSaved, 1);
  EXPECT_EQ(fx.program->app.view.ActiveWindow, 3);
  EXPECT_EQ(fx.program->windows.standInCalls.back(), "openPersonChooser 0");
  EXPECT_EQ(jyx::OpenBirthDataWindow(*fx.program), nullptr);
  // The person picture window was not shown, so it is not asked for.
  for (const std::string& call : fx.program->windows.standInCalls) EXPECT_EQ(call.find("showNamePicture"), std::string::npos);
}

TEST(EditNameWindow, AStoredNameIsRefusedAlsoWithATrailingBlank) {
  for (const std::string typed : {"Theo Brandvold", "Theo Brandvold "}) {
    EditNameFixture fx;
    const std::string namesBefore = fx.folder.read("Names.qzv");
    frmEditName& f = fx.open(0);
    fx.typeName(typed);
    f.NextStep();
    ASSERT_EQ(fx.messages.size(), 1u) << typed;
    EXPECT_EQ(fx.messages[0].Prompt, "Name Already Exists!");
    EXPECT_EQ(fx.messages[0].Title, "Filename Problem:");
    EXPECT_EQ(fx.messages[0].Buttons, platform::vbOKOnly);
    EXPECT_EQ(f.app.birth.EditStep, 0);
    EXPECT_FALSE(f.TxtName->Locked());
    EXPECT_TRUE(f.CmdNext->isEnabled());
    EXPECT_FALSE(f.CmdBack->isEnabled());
    EXPECT_EQ(fx.folder.read("Names.qzv"), namesBefore);
  }
  // Another letter case is another name (the name rule lowers nothing).
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("THEO BRANDVOLD");
  f.NextStep();
  EXPECT_TRUE(fx.messages.empty());
  EXPECT_EQ(f.app.birth.EditStep, 1);
}

TEST(EditNameWindow, AnEditedPersonKeepsItsNameButCannotTakeAnothers) {
  EditNameFixture fx;
  frmEditName& f = fx.open(1);
  fx.typeName("Theo Brandvold");
  f.NextStep();
  ASSERT_EQ(fx.messages.size(), 1u);
  EXPECT_EQ(f.app.birth.EditStep, 0);
  // Done on the name step is refused the same way and stores nothing.
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  f.lblDone_MouseUp();
  EXPECT_EQ(fx.messages.size(), 2u);
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore);
  fx.typeName("Marianne Holloway");
  f.NextStep();
  EXPECT_EQ(fx.messages.size(), 2u);
  EXPECT_EQ(f.app.birth.EditStep, 1);
}

TEST(EditNameWindow, AnArizonaCityIn1970HasNoDaylightSaving) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Dana Reyes", 1970, 7, 1, 3, 0, true);
  ASSERT_EQ(f.app.birth.EditStep, 8);
  EXPECT_TRUE(f.ListCountries->isVisible());
  EXPECT_TRUE(f.ListNations->isVisible());
  EXPECT_EQ(f.ListNations->ListCount(), 34);
  ASSERT_TRUE(fx.pick(*f.ListCountries, "U.S.A."));
  EXPECT_EQ(f.app.birth.CountryCode, "USA");
  EXPECT_EQ(f.app.birth.EditStep, 9);
  ASSERT_TRUE(fx.pick(*f.CmboCities, "Phoenix,  AZ"));
  const jyx::PersonRecord& e = f.app.people.EditPerson;
  EXPECT_EQ(e.City, "Phoenix");
  EXPECT_EQ(e.State, "AZ");
  EXPECT_FALSE(e.Lat.empty());
  EXPECT_EQ(e.DST, "0 Hr");
  EXPECT_FALSE(f.PicBirthDSTComment->isVisible());
  EXPECT_TRUE(f.CmdBirthDSTChange->isVisible());
  EXPECT_EQ(f.app.birth.EditStep, 10);
  f.NextStep();
  EXPECT_EQ(f.app.birth.EditStep, 11);
  EXPECT_TRUE(f.CmdDone->isVisible());
  f.NextStep();  // step 11 is built again
  EXPECT_EQ(f.app.birth.EditStep, 11);
  f.lblDone_MouseUp();
  EXPECT_TRUE(EndsWith(fx.folder.read("BirthData.qzv"),
                       Record({"Dana Reyes", "1970", "7", "Jul", "1", "3", "00", "PM", "U.S.A.", "AZ", "Phoenix",
                               e.Lat, e.Long, e.TZ, "0 Hr"})));
  EXPECT_TRUE(fx.leftoverCityLists().empty());
}

TEST(EditNameWindow, ACanadianCityThroughChangeReplacesTheRecordInPlace) {
  EditNameFixture fx;
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  const std::string namesBefore = fx.folder.read("Names.qzv");
  frmEditName& f = fx.open(1);
  NextTo(f, 8);
  ASSERT_EQ(f.app.birth.EditStep, 8);
  ASSERT_TRUE(fx.pick(*f.ListCountries, "Canada"));
  EXPECT_EQ(f.app.birth.CountryCode, "CAN");
  ASSERT_TRUE(fx.pick(*f.CmboCities, "Toronto,  ONT"));
  EXPECT_EQ(f.app.people.EditPerson.State, "ONT");
  EXPECT_TRUE(f.CmdDone->isVisible());
  const std::string found = f.app.people.EditPerson.DST;

  // First press: the note with the value found; Cancel keeps it.
  fx.answer = platform::vbCancel;
  f.lblBirthDSTChange_MouseUp();
  ASSERT_EQ(fx.messages.size(), 1u);
  EXPECT_EQ(fx.messages[0].Prompt, "The DST value of " + found +
                                       " appears to be correct.\r\nClick on Cancel if no change is desired.\r\n"
                                       "To change DST, click OK and click again on Change.\r\n");
  EXPECT_EQ(fx.messages[0].Title, "Note:");
  EXPECT_EQ(f.app.people.EditPerson.DST, found);
  fx.answer = platform::vbOK;
  f.lblBirthDSTChange_MouseUp();
  EXPECT_EQ(fx.messages.size(), 2u);
  EXPECT_EQ(f.app.people.EditPerson.DST, "1 Hr.");
  f.lblBirthDSTChange_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.DST, "2 Hr.");
  f.lblBirthDSTChange_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.DST, "0 Hr.");
  f.lblBirthDSTChange_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.DST, "1 Hr.");
  EXPECT_EQ(fx.messages.size(), 2u);

  const jyx::PersonRecord e = f.app.people.EditPerson;
  fx.program->app.prefs.NamePictureShown = 1;
  f.lblDone_MouseUp();
  const auto& calls = fx.program->windows.standInCalls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "showNamePicture 1"), calls.end());
  const std::string oldRecord = Record({"Marianne Holloway", "1977", "7", "Jul", "7", "7", "00", "AM", "U.S.A.",
                                        "DC", "Washington", "38N53", "77W00", "5", "1 Hr"});
  const std::string newRecord = Record({"Marianne Holloway", "1977", "7", "Jul", "7", "7", "00", "AM", "Canada",
                                        "ONT", "Toronto", e.Lat, e.Long, e.TZ, "1 Hr."});
  ASSERT_EQ(birthBefore.rfind(oldRecord, 0), 0u);
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), newRecord + birthBefore.substr(oldRecord.size()));
  EXPECT_EQ(fx.folder.read("Names.qzv"), namesBefore);
  EXPECT_EQ(fx.folder.read("ActiveData.qzv"), newRecord);
  EXPECT_EQ(fx.program->app.birth.NewNameSaved, 0);
  EXPECT_TRUE(fx.leftoverCityLists().empty());
}

TEST(EditNameWindow, ATypedPlaceWithAQuarterHourZone) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Asha Rao");
  ASSERT_TRUE(fx.pick(*f.ListCountries, "India"));
  f.lblAddCity_MouseUp();
  EXPECT_EQ(f.app.birth.AddCityMode, 1);
  EXPECT_TRUE(f.PicAddCity->isVisible());
  f.txtAddCity->SetText("Hill Station");
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 1);
  EXPECT_TRUE(f.PicArrow->isVisible());
  f.PicArrow_MouseUp();  // the city, and at once the latitude (no states)
  EXPECT_EQ(f.app.people.EditPerson.City, "Hill Station");
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 3);
  EXPECT_EQ(f.lblBirthCityXHead->Caption(), "Latitude");
  EXPECT_EQ(f.CmboDegree->ListCount(), 76);

  // A hemisphere without the minutes: the arrow refuses and focuses.
  f.CmboDegree->SetText("30");
  ASSERT_TRUE(fx.pick(*f.CmboNSEW, " N"));
  EXPECT_TRUE(f.PicArrow->isVisible());
  f.PicArrow_MouseUp();
  EXPECT_EQ(f.CmboNSEW->Text(), "");
  EXPECT_FALSE(f.PicArrow->isVisible());
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 3);

  f.CmboMinute->SetText("5");
  f.CmboNSEW->SetText("n");
  EXPECT_EQ(f.CmboNSEW->Text(), "N");
  EXPECT_TRUE(f.PicArrow->isVisible());
  f.PicArrow_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.Lat, "30N5");
  EXPECT_EQ(f.lblBirthCityXHead->Caption(), "Longitude");
  EXPECT_EQ(f.CmboDegree->ListCount(), 180);

  f.CmboDegree->SetText("181");
  EXPECT_EQ(f.CmboDegree->Text(), "179");
  f.CmboDegree->SetText("78");
  f.CmboMinute->SetText("4");
  ASSERT_TRUE(fx.pick(*f.CmboNSEW, " E"));
  f.PicArrow_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.Long, "78E4");
  EXPECT_EQ(f.lblBirthCityXHead->Caption(), "Time Zone");
  EXPECT_EQ(f.CmboTZ->ListCount(), 34);

  // Typing into the zone box empties it: the zone is chosen from the list.
  f.CmboTZ->SetText("5");
  EXPECT_EQ(f.CmboTZ->Text(), "");
  ASSERT_TRUE(fx.pick(*f.CmboTZ, " 05.45 hr E"));
  f.PicArrow_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.TZ, "-5.75");
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 6);
  ASSERT_TRUE(fx.pick(*f.CmboDST, " 0 Hr."));
  f.PicArrow_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.DST, "0 Hr.");
  EXPECT_EQ(f.app.birth.EditStep, 10);
  f.NextStep();
  EXPECT_EQ(f.app.birth.EditStep, 11);
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 0);
  f.lblDone_MouseUp();
  EXPECT_TRUE(EndsWith(fx.folder.read("BirthData.qzv"),
                       Record({"Asha Rao", "1977", "7", "Jul", "7", "7", "00", "AM", "India", "", "Hill Station",
                               "30N5", "78E4", "-5.75", "0 Hr."})));
  EXPECT_TRUE(fx.leftoverCityLists().empty());
}

TEST(EditNameWindow, BackFromTheMonthAndTheYearSteps) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("Lee Park");
  f.NextStep();
  fx.pickYear(1988);
  ASSERT_EQ(f.app.birth.EditStep, 2);
  EXPECT_TRUE(f.PicMonths->isVisible());
  f.lblBack_MouseUp();
  EXPECT_EQ(f.app.birth.EditStep, 1);
  EXPECT_TRUE(f.PicYears->isVisible());
  EXPECT_FALSE(f.PicMonths->isVisible());
  EXPECT_TRUE(f.PicYearNext->isVisible());
  EXPECT_EQ(f.app.birth.YearCellColumn, 8);  // 1988 stays lit
  EXPECT_EQ(f.app.birth.YearCellRow, 3);
  f.lblBack_MouseUp();
  EXPECT_EQ(f.app.birth.EditStep, 0);
  EXPECT_FALSE(f.PicYears->isVisible());
  EXPECT_FALSE(f.TxtName->Locked());
  EXPECT_FALSE(f.CmdBack->isEnabled());
  EXPECT_TRUE(f.CmdNext->isEnabled());
  EXPECT_EQ(f.app.people.EditPerson.Year, "1988");
}

TEST(EditNameWindow, BackRepaintsTheDayAndMinuteGrids) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("Kim Ode");
  f.NextStep();
  fx.pickYear(1965);
  fx.pickMonth(1);
  fx.pickDay(31);
  // Back to the month step, April chosen: 31 becomes 30.
  f.lblBack_MouseUp();
  f.lblBack_MouseUp();
  ASSERT_EQ(f.app.birth.EditStep, 2);
  fx.pickMonth(4);
  EXPECT_EQ(f.app.people.EditPerson.Day, "30");
  EXPECT_EQ(f.app.birth.PickerDay, 30);
  // No minute chosen: the minute grid shows without a lit cell.
  fx.pickDay(30);
  f.PicArrow_MouseUp();
  fx.pickHour(9);
  f.NextStep();
  EXPECT_EQ(f.app.people.EditPerson.Min, "00");
  f.lblBack_MouseUp();
  EXPECT_EQ(f.app.birth.EditStep, 6);
  EXPECT_TRUE(f.PicMinutes->isVisible());
}

TEST(EditNameWindowFaults, TheDayIsClampedNotTheDayHeldBefore) {
  EditNameFixture fx;
  jyx::PersonRecord& p = fx.program->app.people.CurrentPerson;
  p.Year = "1976";
  p.Monthnumber = "2";
  p.Monthname = "Feb";
  p.Day = "29";
  frmEditName& f = fx.open(1);
  f.NextStep();
  EXPECT_EQ(f.app.birth.EditStep, 1);
  fx.pickYear(1977);
  f.NextStep();  // the day step of February 1977
  EXPECT_EQ(f.app.birth.EditStep, 3);
  EXPECT_EQ(f.app.birth.DaysInPickerMonth, 28);
  EXPECT_EQ(f.app.people.EditPerson.Day, "28");
  // 1976 kept: 29 stays.
  EditNameFixture fx2;
  jyx::PersonRecord& p2 = fx2.program->app.people.CurrentPerson;
  p2.Year = "1976", p2.Monthnumber = "2", p2.Monthname = "Feb", p2.Day = "29";
  frmEditName& g = fx2.open(1);
  NextTo(g, 3);
  EXPECT_EQ(g.app.people.EditPerson.Day, "29");
}

TEST(EditNameWindowFaults, PressesBeyondTheGridCellsWriteNothing) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("Ola Berg");
  f.NextStep();
  fx.pickYear(1980);
  f.PicMonths_MouseDown(88, 10);
  f.PicMonths_MouseDown(10, 150);
  f.PicMonths_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.Monthnumber, "");
  EXPECT_EQ(f.app.birth.EditStep, 2);
  fx.pickMonth(2);
  // Back on the month grid with February held: a press off the cells does
  // not move on either.
  f.lblBack_MouseUp();
  ASSERT_EQ(f.app.birth.EditStep, 2);
  f.PicMonths_MouseDown(88, 10);
  f.PicMonths_MouseUp();
  EXPECT_EQ(f.app.birth.EditStep, 2);
  EXPECT_EQ(f.app.people.EditPerson.Monthnumber, "2");
  fx.pickMonth(2);
  fx.pickDay(3);
  f.PicArrow_MouseUp();
  f.PicHours_MouseDown(40, 150);
  f.PicHours_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.Hour, "");
  EXPECT_EQ(f.app.birth.EditStep, 5);
  fx.pickHour(12);
  f.PicMinutes_MouseDown(10, 150);
  f.PicMinutes_MouseUp();
  EXPECT_EQ(f.app.people.EditPerson.Min, "");
  EXPECT_EQ(f.app.birth.EditStep, 6);
}

TEST(EditNameWindowFaults, ANewPersonDoesNotTakeTheShownPersonsPlace) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Ivo Marsh");
  fx.typePlace("U.S.A.", "Smalltown");  // the typed city is taken; the state is asked
  EXPECT_EQ(f.app.people.EditPerson.City, "Smalltown");
  EXPECT_TRUE(f.cmboState->isVisible());
  EXPECT_GT(f.cmboState->ListCount(), 40);
  f.lblBack_MouseUp();  // the stages keep the city step: back to the country
  EXPECT_EQ(f.app.birth.EditStep, 8);
  EXPECT_EQ(f.app.people.EditPerson.City, "");
  EXPECT_EQ(f.app.people.EditPerson.State, "");
  f.NextStep();  // the country held: its city step, still without a city
  EXPECT_EQ(f.app.birth.EditStep, 9);
  EXPECT_EQ(f.app.people.EditPerson.City, "");
  f.NextStep();  // no city: stays at the city step
  EXPECT_EQ(f.app.birth.EditStep, 9);
  EXPECT_TRUE(f.CmboCities->isVisible());
}

TEST(EditNameWindowFaults, ACountryWithoutACodeListsNoCities) {
  EditNameFixture fx;
  // A code table without Iceland's row.
  std::string codes = fx.folder.read("Nation-Codes.qzv");
  const size_t row = codes.find("ISL Iceland\r\n");
  ASSERT_NE(row, std::string::npos);
  codes.erase(row, std::string("ISL Iceland\r\n").size());
  fx.folder.write("Nation-Codes.qzv", codes);
  const std::string codeless = "Iceland";
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Uma Kent");
  ASSERT_TRUE(fx.pick(*f.ListCountries, "U.S.A."));
  EXPECT_GT(f.CmboCities->ListCount(), 500);
  f.lblBack_MouseUp();
  ASSERT_EQ(f.app.birth.EditStep, 8);
  ASSERT_TRUE(fx.pick(*f.ListCountries, codeless));
  EXPECT_EQ(f.app.birth.CountryCode, "");
  EXPECT_EQ(f.CmboCities->ListCount(), 0);
  EXPECT_TRUE(f.CmdAddCity->isVisible());
}

TEST(EditNameWindowFaults, AHeldCityTheListLacksKeepsTheCityStep) {
  struct Case {
    std::string city;
  };
  for (const Case& c : {Case{"Nowhereville"}, Case{""}}) {
    EditNameFixture fx;
    fx.program->app.people.CurrentPerson.City = c.city;
    frmEditName& f = fx.open(1);
    const jyx::PersonRecord before = f.app.people.EditPerson;
    NextTo(f, 10);
    EXPECT_EQ(f.app.birth.EditStep, 9) << c.city;
    EXPECT_TRUE(f.CmboCities->isVisible()) << c.city;
    EXPECT_EQ(f.app.people.EditPerson.Lat, before.Lat) << c.city;
    EXPECT_FALSE(f.CmdBirthDSTChange->isVisible()) << c.city;
  }
}

TEST(EditNameWindowFaults, TheDaylightSavingNoteFollowsTheLatestPick) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Noor Hale", 1990, 7, 1, 3, 0, true);
  ASSERT_TRUE(fx.pick(*f.ListCountries, "Canada"));
  ASSERT_TRUE(fx.pick(*f.CmboCities, "Thunder Bay,  ONT"));
  EXPECT_TRUE(f.PicBirthDSTComment->isVisible());
  EXPECT_EQ(f.lblBirthDSTComment->Caption(), "Note:  Not all places in " + f.app.birth.DstStateName +
                                                 " used DST.  Needs verification.");
  f.lblBack_MouseUp();
  ASSERT_EQ(f.app.birth.EditStep, 9);
  ASSERT_TRUE(fx.pick(*f.CmboCities, "Regina,  SASK"));
  EXPECT_FALSE(f.PicBirthDSTComment->isVisible());
  EXPECT_EQ(f.lblBirthDSTComment->Caption(), "");
}

TEST(EditNameWindowFaults, CancelDropsAHalfTypedPlaceForTheNextOpening) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Pia Lund");
  fx.typePlace("India", "Hill Station");
  ASSERT_EQ(f.app.birth.PlaceEntryStage, 3);
  ASSERT_EQ(f.app.birth.AddCityMode, 1);
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  f.lblCancel_MouseUp();
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore);
  EXPECT_EQ(fx.program->app.people.CurrentPerson.Name, "Marianne Holloway");
  frmEditName& g = fx.open(1);
  EXPECT_EQ(g.app.birth.PlaceEntryStage, 0);
  EXPECT_EQ(g.app.birth.AddCityMode, 0);
  EXPECT_EQ(g.app.birth.PlaceEntryStarted, 0);
  // The held city is looked up again at Next from the city step.
  NextTo(g, 10);
  EXPECT_EQ(g.app.birth.EditStep, 10);
  EXPECT_EQ(g.app.people.EditPerson.City, "Washington");
}

int main(int argc, char** argv) { return testsupport::RunWindowTests(argc, argv); }

// The AM/PM grid lights the value that Next keeps and step 8 stores, on
// every way into the grid: a blank AmPm shows PM, as it is stored.
TEST(EditNameWindowFaults, TheLitAmPmRowIsTheValueStored) {
  struct Case {
    int mode;            // 0 New Name, 1 Edit Name
    std::string amPm;    // the edited person's AmPm
    bool minuteByClick;  // into the grid by a minute click, else by Next
    int litRow;          // 1 AM, 2 PM
    std::string stored;
  };
  const Case cases[] = {
      {0, "", true, 2, "PM"},  {0, "", false, 2, "PM"},  {1, "AM", true, 1, "AM"},
      {1, "AM", false, 1, "AM"}, {1, "PM", true, 2, "PM"}, {1, "PM", false, 2, "PM"},
  };
  for (const Case& c : cases) {
    EditNameFixture fx;
    fx.program->app.people.CurrentPerson.AmPm = c.amPm;
    frmEditName& f = fx.open(c.mode);
    if (c.mode == 0) fx.typeName("Ann Lowe");
    f.NextStep();
    fx.pickYear(1980);
    fx.pickMonth(5);
    fx.pickDay(9);
    f.PicArrow_MouseUp();
    fx.pickHour(2);
    if (c.minuteByClick) {
      fx.pickMinute(30);
    } else {
      f.PicMinutes_MouseDown(35.0f * 0 + 10, 25.0f * 3 + 10);  // minute 30 pressed, then Next
      f.NextStep();
    }
    ASSERT_EQ(f.app.birth.EditStep, 7) << c.amPm << c.minuteByClick;
    ASSERT_TRUE(f.PicAmPm->isVisible());
    const platform::Color lit = f.app.colors.PickerSelectColor;
    const platform::Color am = f.PicAmPm->Point(2, 2), pm = f.PicAmPm->Point(2, 26);
    EXPECT_EQ(am == lit, c.litRow == 1) << c.mode << " '" << c.amPm << "' " << c.minuteByClick;
    EXPECT_EQ(pm == lit, c.litRow == 2) << c.mode << " '" << c.amPm << "' " << c.minuteByClick;
    f.NextStep();  // keeps the value shown
    EXPECT_EQ(f.app.birth.EditStep, 8);
    EXPECT_EQ(f.app.people.EditPerson.AmPm, c.stored) << c.mode << " '" << c.amPm << "' " << c.minuteByClick;
    EXPECT_EQ(f.app.people.EditPerson.Min, "30");
    // Back shows the grid as it was left, the stored row lit.
    f.lblBack_MouseUp();
    ASSERT_EQ(f.app.birth.EditStep, 7);
    EXPECT_EQ(f.PicAmPm->Point(2, 26) == lit, c.stored == "PM");
    EXPECT_EQ(f.PicAmPm->Point(2, 2) == lit, c.stored == "AM");
  }
}

// A press on the other row lights it and writes it; the grid stays shown
// under the held button so that the release reaches it.
TEST(EditNameWindowFaults, APressOnTheAmPmGridKeepsItShownForTheRelease) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("Ben Hale");
  f.NextStep();
  fx.pickYear(1980);
  fx.pickMonth(5);
  fx.pickDay(9);
  f.PicArrow_MouseUp();
  fx.pickHour(2);
  fx.pickMinute(30);
  bool hidden = false;
  f.PicAmPm->installEventFilter(new HideWatcher(f.PicAmPm, &hidden));
  f.PicAmPm_MouseDown(5);
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(f.PicAmPm->isVisible());
  EXPECT_EQ(f.app.people.EditPerson.AmPm, "AM");
  EXPECT_EQ(f.PicAmPm->Point(2, 2), f.app.colors.PickerSelectColor);
  EXPECT_NE(f.PicAmPm->Point(2, 26), f.app.colors.PickerSelectColor);
  f.PicAmPm_MouseUp();
  EXPECT_EQ(f.app.birth.EditStep, 8);
  EXPECT_EQ(f.app.people.EditPerson.AmPm, "AM");
}

TEST(EditNameWindowFaults, ATypedCityIsStoredTrimmed) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Asha Rao");
  fx.typePlace("India", "Hill Station ");
  ASSERT_EQ(f.app.birth.PlaceEntryStage, 3);
  EXPECT_EQ(f.app.people.EditPerson.City, "Hill Station");
}

// Without a country table the country step says so each time it is built;
// Back and Cancel work as ever.
TEST(EditNameWindowFaults, MissingCountryTablesAreReported) {
  struct Case {
    std::vector<std::string> removed;
    std::string prompt;
  };
  const std::string tail = " missing from the program folder.\r\nThe country of birth cannot be chosen; use Back or Cancel.";
  const Case cases[] = {
      {{"Countries.qzv"}, "The place table Countries.qzv is" + tail},
      {{"Major-Countries.qzv"}, "The place table Major-Countries.qzv is" + tail},
      {{"Countries.qzv", "Major-Countries.qzv"}, "The place tables Countries.qzv and Major-Countries.qzv are" + tail},
  };
  for (const Case& c : cases) {
    EditNameFixture fx;
    for (const std::string& file : c.removed) std::filesystem::remove(fx.folder.file(file));
    frmEditName& f = fx.open(0);
    fx.walkToCountry("Cleo Dunn");
    ASSERT_EQ(f.app.birth.EditStep, 8);
    ASSERT_EQ(fx.messages.size(), 1u) << c.prompt;
    EXPECT_EQ(fx.messages[0].Prompt, c.prompt);
    EXPECT_EQ(fx.messages[0].Title, "Note:");
    EXPECT_EQ(fx.messages[0].Buttons, platform::vbOKOnly);
    f.NextStep();  // no country: the step is built again and says so again
    EXPECT_EQ(f.app.birth.EditStep, 8);
    EXPECT_EQ(fx.messages.size(), 2u);
    f.lblBack_MouseUp();
    EXPECT_EQ(f.app.birth.EditStep, 7);
    EXPECT_TRUE(f.PicAmPm->isVisible());
    const std::string birthBefore = fx.folder.read("BirthData.qzv");
    f.lblCancel_MouseUp();
    EXPECT_EQ(jyx::OpenBirthDataWindow(*fx.program), nullptr);
    EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore);
    EXPECT_EQ(fx.messages.size(), 2u);
  }
  // With both tables there is nothing to say.
  EditNameFixture fx;
  fx.open(0);
  fx.walkToCountry("Cleo Dunn");
  EXPECT_TRUE(fx.messages.empty());
}

// A record edited by hand that no chart can be read from, opened from the
// chooser to be mended: the window shows the fields that read and empties
// the others, Done refuses to store it while a field still cannot be read,
// and the record stepped through takes the damaged one's place, every other
// record and name byte for byte as it was.
TEST(EditNameWindow, ADamagedRecordIsMendedInPlace) {
  EditNameFixture fx;
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  const std::string namesBefore = fx.folder.read("Names.qzv");
  const std::string activeBefore = fx.folder.read("ActiveData.qzv");
  const std::string damaged = Record({"Odd Person", "abcd", "13", "Jan", "45", "99", "00", "XM", "Canada", "NS",
                                      "Halifax", "9X9Q", "abc", "zz", "0 Hr"});
  fx.folder.write("BirthData.qzv", birthBefore + damaged);
  fx.folder.write("Names.qzv", namesBefore + "Odd Person\r\n");
  const auto stored = jyx::BirthDataRecordNamed("Odd Person");
  ASSERT_TRUE(stored);
  fx.program->windows.mendBirthData(*fx.program, *stored);
  frmEditName* opened = jyx::OpenBirthDataWindow(*fx.program);
  ASSERT_TRUE(opened);
  frmEditName& f = *opened;
  f.rollPause = 0;
  EXPECT_EQ(f.app.birth.EditMode, "Edit Name");
  EXPECT_EQ(f.TxtName->Text(), "Odd Person");
  const jyx::PersonRecord readable{"Odd Person", "", "", "", "", "", "00", "", "Canada", "NS", "Halifax",
                                   "", "", "", "0 Hr"};
  EXPECT_EQ(f.app.people.EditPerson, readable);
  EXPECT_EQ(f.app.people.SavedPerson.Name, "Odd Person");
  EXPECT_EQ(f.app.people.SavedPerson.Year, "");
  // The current person is not the one mended.
  EXPECT_EQ(f.app.people.CurrentPerson.Name, "Marianne Holloway");

  // Done at once: the fields that did not read are still missing.
  f.lblDone_MouseUp();
  ASSERT_EQ(fx.messages.size(), 1u);
  EXPECT_EQ(fx.messages[0].Prompt,
            "The birth data of Odd Person cannot be stored yet: the birth date is not one the calendar can "
            "place.\r\nStep on with Next and choose it.");
  EXPECT_EQ(fx.messages[0].Title, "Note:");
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore + damaged);
  EXPECT_EQ(fx.folder.read("ActiveData.qzv"), activeBefore);
  EXPECT_EQ(jyx::OpenBirthDataWindow(*fx.program), &f);

  // Stepped through: the date, the time and the place chosen anew.
  fx.walkToCountry("Odd Person", 1961, 3, 5, 3, 5, true);
  ASSERT_EQ(f.app.birth.EditStep, 8);
  ASSERT_TRUE(fx.pick(*f.ListCountries, "Canada"));
  ASSERT_TRUE(fx.pick(*f.CmboCities, "Halifax,  NS"));
  NextTo(f, 11);
  f.lblDone_MouseUp();
  ASSERT_EQ(fx.messages.size(), 1u) << fx.messages.back().Prompt;
  const jyx::PersonRecord& e = f.app.people.EditPerson;
  const std::string mended = Record({"Odd Person", "1961", "3", "Mar", "5", "3", "05", "PM", "Canada", "NS",
                                     "Halifax", "44N39", "63W36", e.TZ, e.DST});
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore + mended);
  EXPECT_EQ(fx.folder.read("Names.qzv"), namesBefore + "Odd Person\r\n");
  // Mended, the person is current and saved as such.
  EXPECT_EQ(fx.folder.read("ActiveData.qzv"), mended);
  EXPECT_EQ(jyx::PersonRecordFault(fx.program->app, f.app.people.CurrentPerson), jyx::BirthDataFault::None);
}
