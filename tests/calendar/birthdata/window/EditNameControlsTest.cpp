// The birth-data window's painters and button rule, and its country and city
// lists: what a press, a move and a release draw, the gradient of the faces,
// the heading's backgrounds, the expanded lists and the major lists.
#include <gtest/gtest.h>

#include "EditNameFixture.h"
#include "calendar/birthdata/WindowPainters.h"
#include "calendar/paintkit/WindowGradient.h"
#include "platform/ui/Canvas.h"

using editnametest::EditNameFixture;
using jyx::frmEditName;

namespace {
platform::Color At(const platform::Canvas& c, int x, int y) { return c.Point(x, y); }
}  // namespace

TEST(WindowGradient, BandsSchemesAndReverse) {
  platform::Canvas c(10, 40);
  const jyx::Gradient ramp = jyx::Gradient::Greys(255, 191);
  jyx::DrawVertGradient1(c, 0, 0, 0, 10, 23, 0, 1, ramp);
  EXPECT_EQ(At(c, 5, 0), platform::Grey(255));
  EXPECT_EQ(At(c, 5, 23), platform::Grey(191));
  // The band at i = 23 is the last: the painting kit's bands end before the
  // next band's row, so row 24 is untouched (the canvas's white).
  c.Line(0, 24, 9, 39, platform::RGB(1, 2, 3), platform::LineMode::BoxFill);
  jyx::DrawVertGradient1(c, 0, 0, 0, 10, 23, 0, 1, ramp);
  EXPECT_EQ(At(c, 5, 23), platform::Grey(191));
  EXPECT_EQ(At(c, 5, 24), platform::RGB(1, 2, 3));
  jyx::DrawVertGradient1(c, 0, 0, 0, 10, 23, 1, 1, ramp);
  EXPECT_EQ(At(c, 5, 0), platform::Grey(191));
  EXPECT_EQ(At(c, 5, 23), platform::Grey(255));
  struct Scheme {
    int scheme;
    platform::Color top, bottom;
  };
  const Scheme schemes[] = {{1, platform::RGB(170, 220, 255), platform::RGB(230, 200, 255)},
                            {2, platform::RGB(247, 250, 250), platform::RGB(187, 190, 190)},
                            {3, platform::RGB(200, 230, 250), platform::RGB(193, 178, 243)},
                            {4, platform::RGB(180, 255, 240), platform::RGB(30, 220, 170)}};
  for (const Scheme& s : schemes) {
    jyx::DrawVertGradient1(c, s.scheme, 0, 0, 10, 30, 0, 2, ramp);
    EXPECT_EQ(At(c, 5, 0), s.top) << s.scheme;
    EXPECT_EQ(At(c, 5, 31), s.bottom) << s.scheme;
  }
}

TEST(EditNameButtons, PressHoverAndReleaseFaces) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  const jyx::AppState& app = f.app;
  const platform::Color pressed = app.colors.PickerSelectColor, lit = app.colors.HoverColor;
  // The load's face: white, the grey ramp from row 2 over 24 rows, framed in
  // RGB(60,60,60).
  EXPECT_EQ(At(*f.CmdHelp, 0, 0), platform::RGB(60, 60, 60));
  EXPECT_EQ(At(*f.CmdHelp, 10, 1), platform::Grey(255));
  EXPECT_EQ(At(*f.CmdHelp, 130, 13), platform::Grey(226));  // 255 - 64 x 11 / 24 = 225.7
  EXPECT_EQ(At(*f.CmdHelp, 10, 24), platform::Grey(196));   // row 24: 255 - 64 x 22 / 24 = 196.3

  // Help held: a move over Cancel changes nothing.
  f.lblHelp->MouseDown(1, 0, 5, 5);
  EXPECT_EQ(app.buttons.ButtonPressed, 1);
  EXPECT_EQ(At(*f.CmdHelp, 10, 10), pressed);
  f.lblCancel->MouseMove(1, 0, 5, 5);
  EXPECT_EQ(app.birth.CancelHover, 0);
  EXPECT_EQ(At(*f.CmdCancel, 10, 13), platform::Grey(226));  // still the load's face
  f.lblHelp->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(app.buttons.ButtonPressed, 0);
  EXPECT_EQ(At(*f.CmdHelp, 10, 10), lit);
  EXPECT_EQ(fx.folder.read("Help.qzv"), "Entering-Birth-Data.htm\r\n");

  // Moving over Cancel now lights it and returns Help to normal.
  f.lblCancel->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(At(*f.CmdCancel, 10, 10), lit);
  EXPECT_EQ(app.birth.HelpButtonHover, 0);
  EXPECT_EQ(At(*f.CmdHelp, 10, 1), platform::Grey(253));  // row 1 of the ramp 255 -> 191

  // Next keeps its pressed face after the release until the background is met.
  fx.typeName("Ada Holm");
  f.lblNext->MouseDown(1, 0, 5, 5);
  f.lblNext->MouseUp(1, 0, 5, 5);
  EXPECT_EQ(app.birth.EditStep, 1);
  EXPECT_EQ(At(*f.CmdNext, 10, 10), pressed);
  f.Picture1->MouseMove(0, 0, 400, 150);  // a move over the background
  EXPECT_EQ(At(*f.CmdCancel, 10, 1), platform::Grey(253));  // row 1 of the ramp 255 -> 191
  EXPECT_EQ(app.birth.CancelHover, 0);

  // Done's caption lights while the button is held.
  f.lblBack->MouseUp(1, 0, 5, 5);  // back to the name step
  ASSERT_EQ(app.birth.EditStep, 0);
  f.lblDone->MouseDown(1, 0, 5, 5);
  EXPECT_EQ(At(*f.CmdDone, 10, 10), pressed);
  f.lblDone->MouseMove(1, 0, 6, 6);
  EXPECT_EQ(At(*f.CmdDone, 10, 10), lit);
  EXPECT_EQ(app.buttons.ButtonPressed, 0);
}

TEST(EditNameButtons, NextFollowsTheNameOnTheNameStep) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("   ");
  f.app.birth.NameFormDirty = 0;
  f.PaintEditButton(*f.CmdNext, *f.lblNext, jyx::Face::Normal);
  EXPECT_FALSE(f.CmdNext->isEnabled());
  // A blank name does not leave the name step, whatever enabled Next.
  f.NextStep();
  EXPECT_EQ(f.app.birth.EditStep, 0);
  fx.typeName("Bo");
  f.app.birth.NameFormDirty = 0;
  f.PaintEditButton(*f.CmdNext, *f.lblNext, jyx::Face::Normal);
  EXPECT_TRUE(f.CmdNext->isEnabled());
  EXPECT_TRUE(f.lblNext->isEnabled());
}

TEST(EditNameButtons, EachHeadingPressShowsTheNextBackground) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  std::vector<int> flags{f.app.birth.HeadingTitleFlag};
  for (int i = 0; i < 4; ++i) {
    f.PicHeading->MouseDown(1, 0, 5, 5);
    flags.push_back(f.app.birth.HeadingTitleFlag);
  }
  const int first = flags[0];
  for (int i = 1; i < 5; ++i) EXPECT_EQ(flags[size_t(i)], (first + i - 1) % 4 + 1) << i;
  EXPECT_EQ(f.app.words.EditCaptions[1], "NEW  NAME");
}

TEST(EditNameButtons, TheArrowFaces) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  f.PicArrow_MouseDown();
  EXPECT_EQ(At(*f.PicArrow, 2, 22), platform::RGB(85, 250, 195));
  EXPECT_EQ(At(*f.PicArrow, 10, 12), platform::RGB(175, 208, 240));  // the triangle
  f.PicArrow_MouseUp();  // not at the time question: only lit
  EXPECT_EQ(At(*f.PicArrow, 2, 22), f.app.colors.HoverColor);
  EXPECT_EQ(f.app.birth.EditStep, 0);
  f.Picture1->MouseMove(0, 0, 400, 150);  // a move over the background
  EXPECT_EQ(At(*f.PicArrow, 2, 0), platform::RGB(0, 0, 0));  // frame
  EXPECT_EQ(At(*f.PicArrow, 2, 1), platform::RGB(240, 240, 240));
  EXPECT_TRUE(f.PicArrow->isVisible());
}

TEST(EditNameLists, ExpandedCountryListAndTheMajorCountries) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Eli Moss");
  f.lblExpandListCountry_MouseUp();
  EXPECT_EQ(f.app.birth.CountryListExpanded, 1);
  EXPECT_TRUE(f.ListExpandCountries->isVisible());
  EXPECT_FALSE(f.ListCountries->isVisible());
  EXPECT_EQ(f.ListExpandCountries->ListCount(), 182);
  EXPECT_EQ(f.ListExpandCountries->Columns(), 3);
  ASSERT_TRUE(fx.pick(*f.ListExpandCountries, "Niger"));  // Niger, never Nigeria
  EXPECT_EQ(f.app.birth.CountryCode, "NER");
  EXPECT_EQ(f.app.birth.EditStep, 9);
  EXPECT_FALSE(f.ListExpandCountries->isVisible());

  f.lblBack_MouseUp();
  ASSERT_EQ(f.app.birth.EditStep, 8);
  ASSERT_TRUE(fx.pick(*f.ListNations, "Czech Repub."));
  EXPECT_EQ(f.app.people.EditPerson.Country, "Czech Republic");
  EXPECT_EQ(f.app.birth.CountryCode, "CZE");
  EXPECT_TRUE(f.ListCities->isVisible());
  EXPECT_GT(f.ListCities->ListCount(), 0);
  // A major city picked in its list is looked up in the full list.
  ASSERT_TRUE(fx.pick(*f.ListCities, "Prague"));
  EXPECT_EQ(f.app.people.EditPerson.City, "Prague");
  EXPECT_FALSE(f.app.people.EditPerson.Lat.empty());
  EXPECT_EQ(f.app.birth.EditStep, 10);
  EXPECT_FALSE(f.CmdDone->isVisible());
  EXPECT_TRUE(fx.leftoverCityLists().empty());
}

TEST(EditNameLists, ExpandedCityListAndTheCityKeys) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Rue Vance");
  ASSERT_TRUE(fx.pick(*f.ListCountries, "U.S.A."));
  EXPECT_TRUE(f.CmdExpandListCity->isVisible());  // 40 cities or more
  f.app.birth.SelectedCityEntry = "held";
  int key = 'a';
  f.CmboCities->KeyDown(key, 0);
  EXPECT_EQ(f.app.birth.SelectedCityEntry, "");
  f.lblExpandListCity_MouseUp();
  EXPECT_TRUE(f.ListExpandCities->isVisible());
  EXPECT_FALSE(f.CmboCities->isVisible());
  EXPECT_EQ(f.ListExpandCities->ListCount(), f.CmboCities->ListCount());
  ASSERT_TRUE(fx.pick(*f.ListExpandCities, "Tampa,  FL"));
  EXPECT_EQ(f.app.people.EditPerson.City, "Tampa");
  EXPECT_EQ(f.app.people.EditPerson.State, "FL");
  EXPECT_EQ(f.app.birth.CityEntryState, "FL");
  EXPECT_EQ(f.app.birth.EditStep, 10);
  EXPECT_TRUE(fx.leftoverCityLists().empty());
}

TEST(EditNameLists, TheStateOfATypedPlace) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Jo Fenn");
  fx.typePlace("U.S.A.", "Smalltown");
  ASSERT_EQ(f.app.birth.PlaceEntryStage, 2);
  // Next without a state asks for it again.
  f.NextStep();
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 1);
  EXPECT_EQ(f.app.birth.EditStep, 9);
  ASSERT_TRUE(fx.pick(*f.cmboState, " OH"));
  EXPECT_EQ(f.app.people.EditPerson.State, "OH");
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 2);
  EXPECT_TRUE(f.PicArrow->isVisible());
  EXPECT_EQ(f.PicArrow->Left(), 248);
  f.PicArrow_MouseUp();
  EXPECT_EQ(f.app.birth.PlaceEntryStage, 3);
  EXPECT_FALSE(f.cmboState->isVisible());
  // Typed degrees: a letter empties the box.
  int key = 'x';
  f.DegreeKeyPress(*f.CmboDegree, key);
  EXPECT_EQ(f.CmboDegree->Text(), "");
  f.CmboDegree->SetText("80");
  EXPECT_EQ(f.CmboDegree->Text(), "75");
  f.CmboMinute->SetText("75");
  EXPECT_EQ(f.CmboMinute->Text(), "59");
  f.CmboNSEW->SetText("E");  // not a latitude letter
  EXPECT_EQ(f.CmboNSEW->Text(), "");
  f.CmboNSEW->SetText("s");
  EXPECT_EQ(f.CmboNSEW->Text(), "S");
  EXPECT_EQ(f.PicArrow->Left(), 531);
  EXPECT_EQ(f.PicArrow->Top(), 351);
}

TEST(EditNameWindowEdits, DoneRightAfterTheNameStepKeepsTheOtherFields) {
  EditNameFixture fx;
  frmEditName& f = fx.open(1);
  const jyx::PersonRecord before = fx.program->app.people.CurrentPerson;
  fx.typeName("Marianne Holloway-Reed");
  EXPECT_TRUE(f.CmdDone->isVisible());
  f.lblDone_MouseUp();
  jyx::PersonRecord expected = before;
  expected.Name = "Marianne Holloway-Reed";
  EXPECT_EQ(fx.program->app.people.CurrentPerson, expected);
  const std::string names = fx.folder.read("Names.qzv");
  EXPECT_EQ(names.find("Marianne Holloway\r\n"), std::string::npos);
  EXPECT_NE(names.find("Marianne Holloway-Reed\r\n"), std::string::npos);
  EXPECT_EQ(fx.program->app.birth.NewNameSaved, 0);
}

TEST(EditNameWindowEdits, AnEditedPersonWithoutARecordIsStoredAsNew) {
  EditNameFixture fx;
  fx.program->app.people.CurrentPerson.Name = "Nobody Stored";
  frmEditName& f = fx.open(1);
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  f.lblDone_MouseUp();
  EXPECT_EQ(fx.program->app.birth.NewNameSaved, 1);
  EXPECT_NE(fx.folder.read("BirthData.qzv").find("Nobody Stored\r\n"), std::string::npos);
  EXPECT_GT(fx.folder.read("BirthData.qzv").size(), birthBefore.size());
}

TEST(EditNameWindowEdits, CancelsTopStripRollsUpAndStoresNothing) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.typeName("Tam Lowe");
  f.NextStep();
  const std::string birthBefore = fx.folder.read("BirthData.qzv");
  f.CmdCancel_MouseUp();
  EXPECT_EQ(fx.program->app.view.ActiveWindow, 3);
  EXPECT_EQ(fx.program->app.birth.EditStep, 0);
  EXPECT_EQ(fx.folder.read("BirthData.qzv"), birthBefore);
  EXPECT_EQ(fx.program->windows.standInCalls.back(), "openPersonChooser 0");
  EXPECT_EQ(jyx::OpenBirthDataWindow(*fx.program), nullptr);
}

TEST(EditNameWindowEdits, ABlankCountryKeepsTheCountryStep) {
  EditNameFixture fx;
  frmEditName& f = fx.open(0);
  fx.walkToCountry("Vi Arne");
  ASSERT_EQ(f.app.birth.EditStep, 8);
  f.NextStep();
  EXPECT_EQ(f.app.birth.EditStep, 8);
  EXPECT_TRUE(f.ListCountries->isVisible());
}
