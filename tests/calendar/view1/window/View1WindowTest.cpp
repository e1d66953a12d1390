// View 1 offscreen in a temporary program folder with the built packs and
// the first-run files, driven through its handlers in each size: the load,
// steps, overviews, the size switch, the day boxes, the menus and the exits,
// asserting what the window shows and the files it writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>

#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/TipTable.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "support/WindowTest.h"
#include "../integration/View1Fixture.h"

using jyx::frmCalendarSmall;
using platform::RGB;

namespace {

using view1test::ProgramEnded;

class View1Test : public view1test::View1Fixture {
 protected:
  // The window without its screens and pickers' steps: a test puts in the
  // ones it watches.
  frmCalendarSmall& open(int viewMode) {
    frmCalendarSmall& w = View1Fixture::open(viewMode);
    w.hooks = {};
    return w;
  }

  // The colour classes a day box or bar can show.
  std::set<platform::Color> ratingColours() {
    std::set<platform::Color> s;
    for (int k = 1; k <= 7; ++k) s.insert(platform::Color(app().colors.RatingColors[size_t(k)]));
    return s;
  }
};

int countPictureBoxes(QWidget* w) {
  // The window layer's controls have no meta-object of their own: count by C++ type.
  int n = 0;
  for (QWidget* c : w->findChildren<QWidget*>()) n += dynamic_cast<platform::PictureBox*>(c) != nullptr;
  return n;
}
}  // namespace

TEST_F(View1Test, LoadsInEachSizeAndShowsTheSavedMonthForThePerson) {
  struct Case {
    int mode;
    int w, h;
    bool longTerm;
  };
  for (Case c : {Case{0, 433, 460, false}, Case{1, 433, 593, true}, Case{2, 800, 599, true}}) {
    SCOPED_TRACE(c.mode);
    app().view.FirstShow = 1;
    frmCalendarSmall& w = open(c.mode);
    EXPECT_EQ(w.width(), c.w);
    EXPECT_EQ(w.height(), c.h);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(app().view.Busy, 0);
    EXPECT_EQ(app().view.FirstShow, 2);
    EXPECT_EQ(app().view.StartupPhase, 2);
    EXPECT_EQ(app().view.ActiveWindow, 1);
    // PlanData.qzv holds August 2007.
    EXPECT_EQ(w.lblMonthSel->Caption(), "AUG");
    EXPECT_EQ(w.lblYearSelect->Caption(), "2007");
    EXPECT_EQ(w.lblCalMonth->Caption(), "AUGUST  2007    ");
    EXPECT_EQ(w.lblName->Caption(), app().people.CurrentPerson.Name);
    EXPECT_EQ(w.lblSpecific->Caption(), "Communication");
    EXPECT_EQ(app().date.DaysInMonth, 31);
    // Boxes 1..31 in their cells, painted in the rating colours.
    const auto colours = ratingColours();
    for (int d = 1; d <= 31; ++d) {
      ASSERT_TRUE(w.PicDayBox(d).Visible()) << d;
      EXPECT_TRUE(colours.count(w.PicDayBox(d).Point(25, 8)) || colours.count(w.PicDayBox(d).Point(25, 28))) << d;
    }
    EXPECT_EQ(w.PicDayBox(1).Left(), 151);  // 1 August 2007 is a Wednesday
    // Grey cells before the 1st, grid lines in grey 50.
    EXPECT_EQ(w.PicCal1->Point(20, 60), RGB(210, 210, 210));
    EXPECT_EQ(w.PicCal1->Point(51, 100), RGB(50, 50, 50));
    EXPECT_EQ(w.PicLTBase->Visible(), c.longTerm);
    if (c.longTerm) {
      EXPECT_EQ(w.lblLTYear->Caption(), "2007");
      for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(colours.count(w.PicLTTmonth(n).Point(12, 6)) || colours.count(w.PicLTTmonth(n).Point(12, 18))) << n;
        EXPECT_TRUE(colours.count(w.PicLTPmonth(n).Point(12, 6)) || colours.count(w.PicLTPmonth(n).Point(12, 18))) << n;
      }
    }
    EXPECT_EQ(w.PicMenu5->Visible(), c.mode == 2);
    EXPECT_EQ(w.picItemBase->Visible(), c.mode == 2);
  }
}

TEST_F(View1Test, ASecondLoadAddsNoElements) {
  frmCalendarSmall& first = open(1);
  const int boxes = countPictureBoxes(&first);
  first.CalSetup();  // a build loads the day boxes again: none is added
  EXPECT_EQ(countPictureBoxes(&first), boxes);
  frmCalendarSmall& second = open(1);
  EXPECT_EQ(countPictureBoxes(&second), boxes);
  EXPECT_EQ(second.PicDayBox.UBound(), 31);
  EXPECT_EQ(second.PicLTTmonth.UBound(), 12);
}

TEST_F(View1Test, MonthYearAndCaptionStepsStayInTheRange) {
  frmCalendarSmall& w = open(0);
  w.PicMonthNext_MouseDown(1, 0, 0, 0);
  w.PicMonthNext_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.lblMonthSel->Caption(), "SEP");
  EXPECT_EQ(app().date.DisplayedMonthText(), " 9");
  EXPECT_EQ(app().date.DaysInMonth, 30);
  EXPECT_FALSE(w.PicDayBox(31).Visible());
  w.lblCalMonth_MouseUp(2, 0, 0, 0);  // right click: back
  EXPECT_EQ(w.lblMonthSel->Caption(), "AUG");
  w.PicYearNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().date.DisplayedYearText(), "2008");
  EXPECT_EQ(w.lblCalMonth->Caption(), "AUGUST  2008    ");

  // The end of the stored range: December 2050 steps no further.
  app().date.ShowYear(2050);
  app().date.ShowMonth(12);
  app().view.Busy = 1;
  w.Create_Calendar1();
  w.PicMonthNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().view1.OutOfRange, 1);
  EXPECT_EQ(app().date.DisplayedYearText(), "2050");
  EXPECT_EQ(w.lblCalMonth->Caption(), "DECEMBER  2050    ");
  w.PicYearNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().view1.OutOfRange, 1);
  EXPECT_EQ(app().date.DisplayedYear, 2050);
  // A refused step is refused again from a fresh state; an allowed one clears it.
  w.PicMonthBack_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().view1.OutOfRange, 0);
  EXPECT_EQ(w.lblCalMonth->Caption(), "NOVEMBER  2050    ");
}

TEST_F(View1Test, TodayShowsTodaysMonthAndFramesTheDay) {
  frmCalendarSmall& w = open(0);
  w.PicCurrent_MouseDown(1, 0, 0, 0);
  w.PicCurrent_MouseUp(1, 0, 0, 0);
  const platform::DateParts today = platform::Today();
  EXPECT_EQ(app().date.DisplayedYear, today.year);
  EXPECT_EQ(app().date.DisplayedMonth, today.month);
  EXPECT_EQ(w.PicDayBox(today.day).Point(2, 2), RGB(150, 225, 255));
  if (today.day > 1) EXPECT_NE(w.PicDayBox(1).Point(2, 2), RGB(150, 225, 255));
  // Another month shows no frame.
  w.PicMonthNext_MouseDown(1, 0, 0, 0);
  for (int d = 1; d <= app().date.DaysInMonth; ++d) EXPECT_NE(w.PicDayBox(d).Point(2, 2), RGB(150, 225, 255)) << d;
}

TEST_F(View1Test, MonthStripPicksAndRefusesOutsideTheRange) {
  frmCalendarSmall& w = open(1);
  w.lblMonthSel_MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(w.PicMonthBak->Visible());
  EXPECT_FALSE(w.PicDateExit->Visible());
  w.PicMonthRange_MouseUp(5, 1, 0, 0, 0);  // a release without its press picks nothing
  EXPECT_EQ(w.lblMonthSel->Caption(), "AUG");
  w.PicMonthRange_MouseDown(3, 1, 0, 0, 0);
  EXPECT_EQ(w.PicMonthRange(3).Point(10, 10), RGB(85, 250, 195));  // pressed
  w.PicMonthRange_MouseUp(3, 1, 0, 0, 0);
  EXPECT_EQ(w.PicMonthRange(3).Point(10, 10), RGB(195, 245, 235));  // normal again
  EXPECT_EQ(w.lblMonthSel->Caption(), "MAR");
  EXPECT_EQ(w.lblCalMonth->Caption(), "MARCH  2007    ");
  EXPECT_TRUE(w.PicMonthBak->Visible());  // the strip stays open
  w.PicRangeExit_MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(w.PicMonthBak->Visible());
  EXPECT_TRUE(w.PicDateExit->Visible());
}

TEST_F(View1Test, QuadOverviewOpensStepsAndClosesBackToTheSavedMonth) {
  frmCalendarSmall& w = open(2);
  w.lblCmdQuad_MouseDown(1, 0, 0, 0);
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().view1.QuadViewOn, 1);
  EXPECT_EQ(app().view1.QuadFirstMonth, 5);  // August: May to August
  EXPECT_TRUE(w.PicCalQuad->Visible());
  EXPECT_EQ(w.PicQuadDate->Top(), 459);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(w.PicCalQuadMonth(k).Visible());
    EXPECT_EQ(w.PicCalQuadMonth(k).Point(0, 50), RGB(0, 0, 0));  // outline
  }
  EXPECT_EQ(w.PicCalQuadMonth(1).Point(5, 20), RGB(240, 240, 240));  // weekday band
  w.PicQuadDateNext_MouseDown(1, 0, 0, 0);
  w.PicQuadDateNext_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().view1.QuadFirstMonth, 9);
  w.PicQuadDateNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().view1.QuadFirstMonth, 1);
  EXPECT_EQ(app().date.DisplayedYearText(), "2008");
  EXPECT_EQ(w.lblMonthSel->Caption(), "AUG");  // the caption keeps the month before the overview
  // The month arrows refuse while the overview is open.
  w.PicMonthNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().view1.QuadViewOn, 1);
  // A left click on tile 2 opens February 2008.
  w.PicCalQuadMonth_MouseUp(2, 1, 0, 0, 0);
  EXPECT_EQ(app().view1.QuadViewOn, 0);
  EXPECT_FALSE(w.PicCalQuad->Visible());
  EXPECT_EQ(w.lblCalMonth->Caption(), "FEBRUARY  2008    ");
  EXPECT_TRUE(w.PicCal1->isEnabled());
  // Opening again and closing with the button returns to the saved month.
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  w.PicQuadDateBack_MouseDown(1, 0, 0, 0);
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.lblCalMonth->Caption(), "FEBRUARY  2008    ");
}

TEST_F(View1Test, TheQuadNavigatorsArrowsLightUnderThePointer) {
  frmCalendarSmall& w = open(1);
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().view1.QuadViewOn, 1);
  const platform::Color lit = platform::Color(app().colors.HoverColor);
  w.PicQuadDateNext_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicQuadDateNext->Point(2, 2), lit);
  w.PicQuadDateBack_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicQuadDateBack->Point(2, 2), lit);
  EXPECT_NE(w.PicQuadDateNext->Point(2, 2), lit);
  w.PicQuadDate_MouseMove();
  EXPECT_NE(w.PicQuadDateBack->Point(2, 2), lit);
}

TEST_F(View1Test, YearOverviewShowsTwelveRowsAndOpensARow) {
  frmCalendarSmall& w = open(2);
  w.lblCmdYear_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().view1.YearViewOn, 1);
  EXPECT_TRUE(w.PicCalYear->Visible());
  EXPECT_EQ(w.lblMonthSel->Caption(), "");
  EXPECT_EQ(app().view1.YearViewRated, 13);
  const auto colours = ratingColours();
  int coloured = 0;
  for (int m = 1; m <= 12; ++m) coloured += colours.count(w.PicCalYearMonth->Point(10 * 15 + 35, 17 * m - 8)) ? 1 : 0;
  EXPECT_GE(coloured, 10);
  w.PicYearNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(app().date.DisplayedYear, 2008);
  w.PicCalYearMonth_MouseMove(0, 0, 100, 17 * 3 - 8);
  EXPECT_EQ(app().view1.YearHoverMonth, 3);
  w.PicCalYearMonth_MouseUp(1, 0, 100, 17 * 3 - 8);
  EXPECT_EQ(app().view1.YearViewOn, 0);
  EXPECT_EQ(w.lblCalMonth->Caption(), "MARCH  2008    ");
}

TEST_F(View1Test, SizeSwitchStepsForwardAndBack) {
  frmCalendarSmall& w = open(0);
  w.PicM2_MouseDown(1, 0, 0, 0);
  w.PicM2_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().prefs.ViewMode, 1);
  EXPECT_EQ(w.height(), 593);
  EXPECT_TRUE(w.PicLTBase->Visible());
  EXPECT_EQ(w.PicLTBase->Top(), 360);
  w.PicM2_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().prefs.ViewMode, 2);
  EXPECT_EQ(w.width(), 800);
  EXPECT_EQ(w.PicFormControl->Left(), 735);
  EXPECT_EQ(app().items.ItemListIndex, 2);
  EXPECT_EQ(file("Cal1-SearchBarData.qzv"), " 0 \r\n 2 \r\n 0 \r\n");
  w.PicM2_MouseUp(2, 0, 0, 0);  // right: back to Enhanced
  EXPECT_EQ(app().prefs.ViewMode, 1);
  w.PicM2_MouseUp(1, 0, 0, 0);
  w.PicM2_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().prefs.ViewMode, 0);
  EXPECT_EQ(w.height(), 460);
  EXPECT_FALSE(w.PicLTBase->Visible());
}

TEST_F(View1Test, DayBoxHoverFillsTheLegendOncePerBoxAndClicksOpenTheScreens) {
  frmCalendarSmall& w = open(2);
  std::vector<int> legends;
  int texts = 0, agendas = 0;
  w.hooks.PicTextItemFill = [&](frmCalendarSmall&, int, int day) { legends.push_back(day); };
  w.hooks.ShowCalTextDay = [&](frmCalendarSmall&) { ++texts; };
  w.hooks.ShowCalAgenda = [&](frmCalendarSmall&) { ++agendas; };
  for (int d : {5, 5, 6, 5}) w.PicDayBox_MouseMove(d, 0, 0, 10, 10);
  EXPECT_EQ(legends, (std::vector<int>{5, 6, 5}));
  // A middle click changes nothing of the centre panel.
  w.PicDayBox_MouseUp(7, 4, 0, 10, 10);
  EXPECT_EQ(app().centre.CentrePanelOpen, 0);
  EXPECT_TRUE(w.ListItems->isEnabled());
  w.PicDayBox_MouseDown(7, 1, 0, 10, 10);
  w.PicDayBox_MouseUp(7, 1, 0, 10, 10);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(app().date.SelectedDay, 7);
  EXPECT_EQ(app().centre.TextPanelOpen, 1);
  EXPECT_TRUE(w.PicCalText->Visible());
  EXPECT_FALSE(w.ListItems->isEnabled());
  EXPECT_EQ(w.lblName->ForeColor(), RGB(120, 120, 120));
  w.CentrePanelExit();
  EXPECT_TRUE(w.ListItems->isEnabled());
  w.PicDayBox_MouseUp(8, 2, 0, 10, 10);
  EXPECT_EQ(agendas, 1);
  EXPECT_EQ(app().centre.AgendaMode, 1);
}

TEST_F(View1Test, AgendaNotesAreKeptWhenTheAgendaLeavesTheirDayAndBlankNotesGo) {
  frmCalendarSmall& w = open(0);
  auto note = [&](int y, int m, int d) { return platform::ReadAllBytes(jyx::AgendaNotePath(y, m, d)); };
  auto exists = [&](int y, int m, int d) { return std::filesystem::exists(jyx::AgendaNotePath(y, m, d)); };
  int saved = 0;
  w.hooks.SaveAgendaNote = [&](frmCalendarSmall&) { ++saved; };
  // A right click on day 8 opens its agenda; a right click on day 9 keeps
  // day 8's note.
  w.PicDayBox_MouseUp(8, 2, 0, 10, 10);
  EXPECT_EQ(w.TxtAgenda->Text(), "");
  w.TxtAgenda->SetText("Dentist at 10");
  w.PicDayBox_MouseUp(9, 2, 0, 10, 10);
  EXPECT_EQ(note(2007, 8, 8), "Dentist at 10\r\n");
  EXPECT_EQ(saved, 1);
  // Unchanged: nothing written.
  w.PicDayBox_MouseUp(8, 2, 0, 10, 10);
  EXPECT_EQ(w.TxtAgenda->Text(), "Dentist at 10");
  w.PicDayBox_MouseUp(9, 2, 0, 10, 10);
  EXPECT_EQ(saved, 1);
  // A month step of the agenda keeps day 9's note.
  w.TxtAgenda->SetText("Call Anna");
  w.PicAgendaNext_MouseDown(1, 0, 0, 0);
  w.PicAgendaNext_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(note(2007, 8, 9), "Call Anna\r\n");
  EXPECT_EQ(app().date.DisplayedMonth, 9);
  EXPECT_EQ(app().centre.AgendaMode, 1);
  // Back in August, day 8 in the strip (cell 8: x 70..79), erased to blanks
  // and closed: its file goes.
  w.PicAgendaBack_MouseDown(1, 0, 0, 0);
  w.PicAgendaBack_MouseUp(1, 0, 0, 0);
  w.PicCalDayRange_MouseDown(1, 0, 75, 10);
  EXPECT_EQ(app().date.SelectedDay, 8);
  EXPECT_EQ(w.TxtAgenda->Text(), "Dentist at 10");
  w.TxtAgenda->SetText("   ");
  w.AgendaExit();
  EXPECT_FALSE(exists(2007, 8, 8));
  EXPECT_TRUE(exists(2007, 8, 9));
  EXPECT_EQ(app().centre.AgendaMode, 0);
  EXPECT_FALSE(w.PicCalAgenda->Visible());
  // A right click in the strip deletes that day's note.
  w.PicAgendaBut_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().date.SelectedDay, 1);
  w.PicCalDayRange_MouseDown(2, 0, 85, 10);
  EXPECT_FALSE(exists(2007, 8, 9));
  // Past the last day's cell: nothing.
  w.PicCalDayRange_MouseDown(2, 0, 315, 10);
  EXPECT_EQ(app().date.SelectedDay, 9);
  // A note longer than 1500 characters is cut.
  w.TxtAgenda->SetText(std::string(1600, 'a'));
  EXPECT_EQ(w.TxtAgenda->Text().size(), 1500u);
}

TEST_F(View1Test, LongTermBarsOpenTheirTextOnlyOnALeftRelease) {
  frmCalendarSmall& w = open(2);
  int opened = 0;
  w.hooks.ShowCalTextLTTMonth = [&](frmCalendarSmall&) { ++opened; };
  w.PicLTTmonth_MouseUp(4, 2, 0, 0, 0);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(w.ListItems->isEnabled());  // nothing opened, nothing disabled
  w.PicLTTmonth_MouseUp(4, 1, 0, 0, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(app().centre.LTTTextShown, 1);
  EXPECT_EQ(app().centre.LTTMonthPicked, 4);
  EXPECT_FALSE(w.ListItems->isEnabled());
}

TEST_F(View1Test, ANewBackgroundTextureReachesTheSideWindows) {
  frmCalendarSmall& w = open(1);
  app().prefs.FixedTextureOn = 0;
  const int before = app().background.BackgroundTexture;
  program->windows.standInCalls.clear();
  w.PicBackgdMenuBut_MouseUp(2, 1, 0, 0, 0);
  EXPECT_NE(app().background.BackgroundTexture, before);
  EXPECT_EQ(program->windows.standInCalls, std::vector<std::string>{"repaintSidePanels"});
  // A fixed texture is not changed, and neither are the side windows.
  app().prefs.FixedTextureOn = 1;
  program->windows.standInCalls.clear();
  w.PicBackgdMenuBut_MouseUp(2, 1, 0, 0, 0);
  EXPECT_TRUE(program->windows.standInCalls.empty());
}

TEST_F(View1Test, OptionsMenuTogglesTipsAndHelpWritesItsRequest) {
  frmCalendarSmall& w = open(1);
  w.lblCmdOptions_MouseUp(1, 0, 0, 0);
  EXPECT_TRUE(w.PicBackgdMenu->Visible());
  EXPECT_EQ(w.PicBackgdMenu->Top(), w.Picture1->Top() + 328);
  EXPECT_EQ(w.PicBackgdMenuBut(5).Top(), 50);
  const int before = app().tips.TipsOn;
  w.PicBackgdMenuBut_MouseUp(4, 1, 0, 0, 0);
  EXPECT_EQ(app().tips.TipsOn, before == 1 ? 0 : 1);
  EXPECT_EQ(app().tips.TipChecked[7], app().tips.TipsOn == 1 ? 0 : 1);
  w.lblCmdHelp_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(file("Help.qzv"), "Contents.htm\r\n");
}

TEST_F(View1Test, BasicSavesTheSelectionsAndOpensView2) {
  frmCalendarSmall& w = open(0);
  int view2 = 0;
  program->windows.openView2 = [&](jyx::Program&) { ++view2; };
  w.PicMonthNext_MouseDown(1, 0, 0, 0);
  w.lblCmdBasic_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(file("PlanData.qzv"), "2007\r\n 9\r\n");
  EXPECT_EQ(file("Cal1-SearchBarData.qzv"), " 0 \r\n 2 \r\n 2 \r\n");
  EXPECT_EQ(file("CmboItemCheck.qzv"), " 0 \r\nCommunication\r\n");
  const std::string pref = file("Pref.qzv");
  EXPECT_EQ(pref.substr(0, 15), " 1 \r\n 0 \r\n 0 \r\n");  // StartView 1, View2Active 0, Main
  EXPECT_EQ(view2, 1);
  EXPECT_FALSE(w.isVisible());
  // From the year overview, a year on: the overview's year and the month
  // shown before it (painting the overview's rows leaves the shown month).
  frmCalendarSmall& year = open(0);
  year.lblCmdYear_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(app().view1.YearViewOn, 1);
  year.PicYearNext_MouseDown(1, 0, 0, 0);
  year.PicYearNext_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(year.lblYearSelect->Caption(), "2008");
  year.lblCmdBasic_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(file("PlanData.qzv"), "2008\r\n9\r\n");  // the month as read: its blank dropped
  EXPECT_EQ(view2, 2);
}

TEST_F(View1Test, NameAndFileHideView1AndOpenTheirWindows) {
  frmCalendarSmall& w = open(0);
  std::vector<std::string> opened;
  program->windows.openPersonChooser = [&](jyx::Program&, int from) { opened.push_back("chooser " + std::to_string(from)); };
  program->windows.openExportView1 = [&](jyx::Program&) { opened.push_back("export"); };
  w.lblCmdName_MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(app().view.ActiveWindow, 3);
  EXPECT_EQ(app().view.Busy, 1);
  // The chooser's OK rebuilds view 1 through the program's entry.
  program->windows.rebuildView(*program, 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(app().view.Busy, 0);
  w.lblCmdFile_MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(opened, (std::vector<std::string>{"chooser 1", "export"}));
}

// The load and the Name button compute the current person's chart as every
// window does: an empty or "0" minute becomes "00" in the current person,
// and the positions are the same.
TEST_F(View1Test, TheLoadAndTheNameButtonComputeTheChartAsEveryWindowDoes) {
  app().people.CurrentPerson.Min = "00";
  jyx::ComputeNatalPositions(app());
  const auto expected = app().engine.NatalPositions;

  app().people.CurrentPerson.Min = "";
  app().engine.NatalPositions.fill(0);
  frmCalendarSmall& w = open(0);
  EXPECT_EQ(app().people.CurrentPerson.Min, "00") << "at the load";
  EXPECT_EQ(app().engine.NatalPositions, expected) << "at the load";

  app().people.CurrentPerson.Min = "0";
  app().engine.NatalPositions.fill(0);
  program->windows.openPersonChooser = [](jyx::Program&, int) {};
  w.lblCmdName_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(app().people.CurrentPerson.Min, "00") << "at the Name button";
  EXPECT_EQ(app().engine.NatalPositions, expected) << "at the Name button";
}

TEST_F(View1Test, AWindowThatIsStillAStandInLeavesView1Shown) {
  frmCalendarSmall& w = open(0);
  using Release = void (frmCalendarSmall::*)(int, int, float, float);
  const std::pair<int, Release> commands[] = {{1, &frmCalendarSmall::lblCmdName_MouseUp},
                                              {2, &frmCalendarSmall::lblCmdFile_MouseUp},
                                              {3, &frmCalendarSmall::lblCmdBasic_MouseUp}};
  for (auto [command, release] : commands) {
    (w.*release)(1, 0, 0, 0);
    EXPECT_TRUE(w.isVisible()) << command;
    EXPECT_EQ(app().view.Busy, 0) << command;
  }
  const auto& calls = program->windows.standInCalls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"openPersonChooser 1", "openExportView1", "openView2"}));
}

TEST_F(View1Test, ExitRestoresAnOpenOverviewsMonthAndSavesTheFiles) {
  frmCalendarSmall& w = open(2);
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  w.PicQuadDateNext_MouseDown(1, 0, 0, 0);
  w.PicQuadDateNext_MouseDown(1, 0, 0, 0);  // into 2008
  EXPECT_THROW(w.lblCmdExit2_MouseUp(1, 0, 0, 0), ProgramEnded);
  EXPECT_EQ(file("PlanData.qzv"), "2007\r\n 8\r\n");
  const std::string pref = file("Pref.qzv");
  EXPECT_EQ(pref.substr(0, 15), " 1 \r\n 0 \r\n 2 \r\n");
  // The window-control strip's close button ends the program the same way.
  frmCalendarSmall& again = open(0);
  again.PicMonthBack_MouseDown(1, 0, 0, 0);
  EXPECT_THROW(again.PicFormControlBut_MouseUp(2, 1, 0, 0, 0), ProgramEnded);
  EXPECT_EQ(file("PlanData.qzv"), "2007\r\n 7\r\n");
}

TEST_F(View1Test, DamagedSelectionFilesAreReplacedAndEveryPhaseCompletes) {
  platform::WriteAllBytes(folder.file("PlanData.qzv"), "2007\r\n 14\r\n");
  platform::WriteAllBytes(folder.file("Cal1-SearchBarData.qzv"), " 0 \r\n 40 \r\n -3 \r\n");
  platform::WriteAllBytes(folder.file("ActiveEventNumber.qzv"), " 11 \r\n");
  frmCalendarSmall& w = open(7);  // a ViewMode outside 0..2 reads as Main
  EXPECT_EQ(app().prefs.ViewMode, 0);
  EXPECT_EQ(w.height(), 460);
  EXPECT_EQ(app().view.Busy, 0);
  EXPECT_TRUE(w.isEnabled());
  const platform::DateParts today = platform::Today();
  EXPECT_EQ(app().date.DisplayedMonth, today.month);
  EXPECT_EQ(w.lblMonthSel->Caption(), jyx::view1::MonthSelCaption(app().words.MonthNames[size_t(today.month)]));
  EXPECT_EQ(app().items.ItemListIndex, 2);
  EXPECT_EQ(app().items.ItemListPosition, 2);
  EXPECT_EQ(app().items.ActiveEventNumber, 1);
  EXPECT_EQ(app().items.CurrentItemCategory, app().words.CategoryNames[1]);
}

// A year or month with stray characters after its number opens on the month
// the number names; the caption and the file then hold the number alone.
TEST_F(View1Test, ASavedDateWithStrayCharactersShowsAndSavesItsNumber) {
  platform::WriteAllBytes(folder.file("PlanData.qzv"), "2007.4abc\r\n 8x \r\n");
  frmCalendarSmall& w = open(0);
  EXPECT_EQ(w.lblYearSelect->Caption(), "2007");
  EXPECT_EQ(w.lblMonthSel->Caption(), "AUG");
  program->windows.openView2 = [](jyx::Program&) {};
  w.lblCmdBasic_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(file("PlanData.qzv"), "2007\r\n8\r\n");
}

TEST_F(View1Test, ItemListsHoldTheCurrentSectionWithTheirCategories) {
  frmCalendarSmall& w = open(0);
  EXPECT_EQ(app().items.CurrentItemList, "Popular Items");
  ASSERT_GT(app().itemCodes.ItemListCount, 0);
  EXPECT_EQ(w.CmboItem->ListCount(), app().itemCodes.ItemListCount);
  EXPECT_EQ(w.ListItems->ListCount(), app().itemCodes.ItemListCount);
  EXPECT_EQ(int(app().itemCodes.ItemCodes.size()), app().itemCodes.ItemListCount + 1);
  for (int k = 1; k <= app().itemCodes.ItemListCount; ++k) {
    EXPECT_GE(app().itemCodes.ItemCodes[size_t(k)], 1);
    EXPECT_LE(app().itemCodes.ItemCodes[size_t(k)], 10);
  }
  EXPECT_EQ(w.CmboItem->List(0).front(), ' ');  // one blank and the item text, as every filler writes it
  EXPECT_EQ(w.ListItems->List(0), w.CmboItem->List(0));
  EXPECT_EQ(w.CmboCategory->ListCount(), 12);
  EXPECT_EQ(w.CmboCategory->List(0).front(), ' ');
}

TEST_F(View1Test, ABuildAskedForDuringABuildReturnsAtOnce) {
  frmCalendarSmall& w = open(0);
  // A timer fires inside the build's event passes (the reveal's waits) and
  // asks for a second build, as the names list window would.
  int nestedBusy = -1;
  QTimer::singleShot(0, [&] {
    w.Create_Calendar1();
    nestedBusy = app().view.Busy;  // still the first build's
  });
  app().view.FirstShow = 1;
  app().view.Busy = 1;
  w.Create_Calendar1();
  EXPECT_EQ(nestedBusy, 1);
  EXPECT_EQ(app().view.Busy, 0);
}

TEST_F(View1Test, LeftOverButtonFlagsDoNotPaintTheFirstFacesPressed) {
  app().buttons.ButtonPressed = 1;
  frmCalendarSmall& w = open(2);
  for (platform::PictureBox* face : {w.CmdName, w.CmdOptions, w.CmdQuad, w.CmdCompare, w.CmdSearchItemOK}) {
    EXPECT_NE(face->Point(5, 12), RGB(85, 250, 195));
    EXPECT_NE(face->Point(5, 12), platform::Color(app().colors.HoverColor));
  }
  EXPECT_EQ(app().buttons.ButtonPressed, 0);
}

TEST_F(View1Test, F1TogglesTheHelpBoxAndF2ThePersonPicture) {
  frmCalendarSmall& w = open(0);
  app().tips.TipsOn = 0;
  app().tips.F1TipShown[1] = 0;
  app().prefs.NamePictureShown = 0;
  // Over the name label the F1 key opens the box of topic 7.
  w.lblName->MouseMove(0, 0, 5, 5);
  EXPECT_EQ(app().tips.F1TipContext, 7);
  int key = 112;
  w.Picture1_KeyUp(key, 0);
  EXPECT_EQ(app().tips.F1TipShown[1], 1);
  EXPECT_TRUE(w.PicMisc->Visible());
  EXPECT_EQ(app().input.LastKey, 112);
  // Over the month grid the topic is left behind and the box closes.
  w.PicCal1->MouseMove(0, 0, 100, 100);
  EXPECT_EQ(app().tips.F1TipContext, 0);
  EXPECT_FALSE(w.PicMisc->Visible());
  key = 113;
  w.Picture1_KeyUp(key, 0);
  EXPECT_EQ(app().prefs.NamePictureShown, 1);
  EXPECT_EQ(program->windows.standInCalls.back(), "showNamePicture 1");
  // With tips on a key only switches the help off.
  app().tips.TipsOn = 1;
  w.Picture1_KeyUp(key, 0);
  EXPECT_EQ(app().prefs.NamePictureShown, 1);
  EXPECT_EQ(app().tips.F1TipShown[1], 0);
  EXPECT_FALSE(w.PicMisc->Visible());
}

TEST_F(View1Test, DayListOpensFromItsIconAndIsRedrawnByMonthSteps) {
  frmCalendarSmall& w = open(2);
  int draws = 0, texts = 0;
  w.hooks.DrawCalVertList = [&](frmCalendarSmall& f) {
    ++draws;
    for (int d = 1; d <= 31; ++d) f.app().centre.VertListDay[size_t(d)] = 3 + 12 * (d - 1);
  };
  w.hooks.ShowCalTextDay = [&](frmCalendarSmall&) { ++texts; };
  // A right click on the icon opens nothing and leaves the lists usable.
  w.PicCalVertIcon_MouseUp(2, 0, 0, 0);
  EXPECT_EQ(app().centre.VertListOn, 0);
  EXPECT_TRUE(w.ListItems->isEnabled());
  w.PicCalVertIcon_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(app().centre.VertListOn, 1);
  EXPECT_TRUE(w.PicCalVertScreen->Visible());
  EXPECT_FALSE(w.PicCal1->Visible());
  EXPECT_FALSE(w.ListItems->isEnabled());
  w.PicMonthNext_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(w.lblCalVertMonth->Caption(), "SEPTEMBER  2007");
  EXPECT_EQ(app().centre.VertListTop, -1);
  // Above the first block: nothing; a day's block opens its text.
  w.PicCalVert2_MouseUp(1, 0, 0, 1);
  EXPECT_EQ(texts, 0);
  w.PicCalVert2_MouseUp(1, 0, 0, 3 + 12 * 4 + 5);
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(app().date.SelectedDay, 5);
  EXPECT_EQ(app().centre.CentrePanelOpen, 2);
}

TEST_F(View1Test, TextPagingShowsTheAspectScreensInTurn) {
  frmCalendarSmall& w = open(0);
  std::vector<int> shown;
  w.hooks.ShowCalTextDay = [&](frmCalendarSmall& f) { shown.push_back(f.app().centre.TextScreenNumber); };
  w.hooks.ShowCalTextDayInfluences = w.hooks.ShowCalTextDay;
  w.PicDayBox_MouseUp(10, 1, 0, 5, 5);
  const int n = int(app().engine.DailyAspects(app().items.CurrentCategory, 10, 1, 6));
  for (int k = 0; k <= n; ++k) w.TextPage(+1);
  ASSERT_EQ(int(shown.size()), n + 2);
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 1);  // round to the summary
  w.TextPage(-1);
  EXPECT_EQ(shown.back(), n + 1);
}

TEST_F(View1Test, ADayTextOpenedFromTheListGoesBackToTheList) {
  frmCalendarSmall& w = open(1);
  int listShows = 0;
  w.hooks.DrawCalVertList = [&](frmCalendarSmall& f) {
    for (int d = 1; d <= 31; ++d) f.app().centre.VertListDay[size_t(d)] = 3 + 12 * (d - 1);
  };
  w.hooks.ShowCalVertScreen = [&](frmCalendarSmall&) { ++listShows; };
  w.PicCalVertIcon_MouseUp(1, 0, 0, 0);
  w.PicCalVert2_MouseUp(1, 0, 0, 20);
  EXPECT_TRUE(w.PicCalText->Visible());
  w.TextOrAgendaExit();
  EXPECT_FALSE(w.PicCalText->Visible());
  EXPECT_TRUE(w.PicCalVertScreen->Visible());
  EXPECT_EQ(listShows, 2);
  EXPECT_EQ(app().centre.VertListOn, 1);
  // The list alone again: no text or agenda is open, and the list's level
  // still holds the long-term bars' clicks off.
  EXPECT_EQ(app().centre.CentrePanelOpen, 0);
  EXPECT_EQ(app().centre.CentrePanelLevel, 1);
  int monthTexts = 0;
  w.hooks.ShowCalTextLTTMonth = [&](frmCalendarSmall&) { ++monthTexts; };
  w.PicLTTmonth_MouseUp(4, 1, 0, 5, 5);
  EXPECT_EQ(monthTexts, 0);
  w.CentrePanelExit();  // the list's own exit: the grid is back
  EXPECT_TRUE(w.PicCal1->Visible());
  EXPECT_EQ(app().centre.VertListOn, 0);
  w.PicLTTmonth_MouseUp(4, 1, 0, 5, 5);
  EXPECT_EQ(monthTexts, 1);
}

TEST_F(View1Test, DayBoxTipShowsUntilItIsTickedOff) {
  frmCalendarSmall& w = open(0);
  app().tips.TipsOn = 1;
  app().tips.TipChecked[1] = 0;
  w.PicDayBox_MouseMove(3, 0, 0, 5, 5);
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_EQ(app().tips.TipName, "PicDayBox");
  app().tips.TipChecked[1] = 1;
  w.PicDayBox_MouseMove(4, 0, 0, 5, 5);
  EXPECT_FALSE(w.PicToolTip->Visible());
  app().tips.TipsOn = 0;
  w.PicDayBox_MouseMove(5, 0, 0, 5, 5);
  EXPECT_FALSE(w.PicToolTip->Visible());
}

TEST_F(View1Test, ItemLinesOutsideTheTenCategoriesAreSkippedAndAnEmptyListNamesNoSection) {
  std::string items;
  for (int n = 1; n <= 12; ++n) items += "List " + std::to_string(n) + "\r\n";
  items += "-----\r\nList 2 \r\n04 Love, and more\r\n00 Nothing\r\n11 Too far\r\n10 Career\r\n-----\r\n";
  folder.write("Items.qzv", items);
  folder.write("ActiveCategoryEvent.qzv", "List 2\r\n");
  frmCalendarSmall& w = open(0);
  ASSERT_EQ(app().itemCodes.ItemListCount, 2);
  EXPECT_EQ(w.CmboItem->List(0), " Love, and more");  // whole lines, never split at a comma
  EXPECT_EQ(w.CmboItem->List(1), " Career");
  EXPECT_EQ(app().itemCodes.ItemCodes, (std::vector<int>{0, 4, 10}));
  EXPECT_EQ(w.CmboCategory->List(1), " List 2");

  folder.write("ActiveCategoryEvent.qzv", "\r\n");
  frmCalendarSmall& again = open(0);
  EXPECT_EQ(app().itemCodes.ItemListCount, 0);
  EXPECT_EQ(again.ListItems->ListCount(), 0);
}

TEST_F(View1Test, AClickOnTheYearOverviewBeforeARowWasLitOpensNothing) {
  frmCalendarSmall& w = open(0);
  w.lblCmdYear_MouseUp(1, 0, 0, 0);
  app().view1.YearHoverMonth = 0;
  w.PicCalYearMonth_MouseUp(1, 0, 100, 1);
  EXPECT_EQ(app().view1.YearViewOn, 1);
  EXPECT_TRUE(w.PicCalYear->Visible());
}

TEST_F(View1Test, TheChoosersReturnRecomputesTheLongTermBars) {
  frmCalendarSmall& w = open(1);
  app().view1.LongTermRedraw = 0;
  w.PicLTTmonth(6).Line(0, 0, 24, 23, RGB(1, 2, 3), platform::LineMode::BoxFill);  // the previous person's bar
  program->windows.rebuildView(*program, 1);
  EXPECT_NE(w.PicLTTmonth(6).Point(12, 6), RGB(1, 2, 3));  // painted anew
  EXPECT_EQ(app().view1.LongTermRedraw, 0);
  EXPECT_TRUE(w.PicLTBak->Visible());
  // Other views are passed on to their own entry.
  program->windows.rebuildView(*program, 2);
  EXPECT_EQ(program->windows.standInCalls.back(), "rebuildView 2");
}

TEST_F(View1Test, ThePersonPictureIsPlacedBesideView1OnlyTheFirstTime) {
  app().prefs.NamePictureShown = 1;
  frmCalendarSmall& w = open(0);
  EXPECT_EQ(app().places.NamePicturePlaced, 1);
  EXPECT_EQ(app().places.NamePictureTop, w.TopTwips() - 400);
  EXPECT_EQ(app().places.NamePictureLeft, w.LeftTwips() - 3620);
  EXPECT_EQ(program->windows.standInCalls.back(), "showNamePicture 1");
  app().places.NamePictureTop = 123;  // moved by the user
  open(1);
  EXPECT_EQ(app().places.NamePictureTop, 123);
  app().prefs.NamePictureShown = 0;
  open(0);
  EXPECT_EQ(program->windows.standInCalls.back(), "showNamePicture 0");
}

TEST_F(View1Test, TheDayListScrollBarMovesTheListAndStopsAtTheArrows) {
  frmCalendarSmall& w = open(0);
  app().centre.ScrollRatio = 2.0f;
  // A press released at once: one step of 6 pixels.
  QTimer::singleShot(0, [&] { w.PicScrollDown_MouseUp(1, 0, 0, 0); });
  w.PicScrollDown_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(w.PicScrollBut->Top(), 28);
  EXPECT_EQ(w.PicCalVert2->Top(), -13);  // offset (28 - 22) x 2, one above
  EXPECT_EQ(app().centre.VertListTop, -13);
  // Held for about half a second: the steps at 0, 0.2, 0.32 and 0.44 s (the
  // exact schedule is a table of the logic test; a loaded machine may
  // deliver the release a little late).
  QTimer::singleShot(500, [&] { w.PicScrollDown_MouseUp(1, 0, 0, 0); });
  w.PicScrollDown_MouseDown(1, 0, 0, 0);
  EXPECT_GE(w.PicScrollBut->Top(), 28 + 4 * 6);
  EXPECT_LE(w.PicScrollBut->Top(), 28 + 6 * 6);
  EXPECT_EQ(w.PicScrollBut->Top() % 6, 28 % 6);
  // The thumb stops above the down arrow, and below the up arrow.
  w.PicScrollBut->SetTop(158);
  QTimer::singleShot(0, [&] { w.PicScrollDown_MouseUp(1, 0, 0, 0); });
  w.PicScrollDown_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(w.PicScrollBut->Top(), 161);
  w.PicScrollBut->SetTop(25);
  QTimer::singleShot(0, [&] { w.PicScrollUp_MouseUp(1, 0, 0, 0); });
  w.PicScrollUp_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(w.PicScrollBut->Top(), 22);
  EXPECT_EQ(app().centre.VertListTop, -1);
}

TEST_F(View1Test, TheMenuBaseHoverReturnsLitButtonsToNormal) {
  frmCalendarSmall& w = open(1);
  w.lblCmdHelp_MouseMove(0, 0, 0, 0);  // Help lit
  EXPECT_EQ(w.CmdHelp->Point(5, 12), platform::Color(app().colors.HoverColor));
  w.PicM2_MouseMove(0, 0, 5, 5);  // the size button lit
  EXPECT_EQ(w.ViewSizeButtonHover, 1);
  w.PicMenuBase->MouseMove(0, 0, 5, 5);  // as the window's move reaches it
  EXPECT_NE(w.CmdHelp->Point(5, 12), platform::Color(app().colors.HoverColor));
  EXPECT_EQ(w.Menu2Hover[4], 0);
  EXPECT_EQ(w.ViewSizeButtonHover, 0);
  EXPECT_EQ(w.PicMonthSel->Point(5, 18), RGB(195, 245, 235));
}

// A lit menu button goes back to normal whichever other control of the
// window the pointer comes to: every control but the buttons of the menu
// rows and the search buttons (their faces and captions), day boxes the
// build loaded and panels not shown yet among them. Full size, Help lit
// before each move.
TEST_F(View1Test, AMoveOverAnyOtherControlReturnsTheLitMenuButtonToNormal) {
  frmCalendarSmall& w = open(2);
  const platform::Color lit(app().colors.HoverColor);
  std::set<const QWidget*> rowButtons;
  for (const auto& [face, caption] : std::vector<std::pair<QWidget*, QWidget*>>{
           {w.CmdName, w.lblCmdName}, {w.CmdFile, w.lblCmdFile}, {w.CmdBasic, w.lblCmdBasic},
           {w.CmdHelp, w.lblCmdHelp}, {w.CmdOptions, w.lblCmdOptions}, {w.CmdExit2, w.lblCmdExit2},
           {w.CmdQuad, w.lblCmdQuad}, {w.CmdYear, w.lblCmdYear}, {w.CmdSearch, w.lblCmdSearch},
           {w.CmdCompare, w.lblCmdCompare}, {w.PicSearch1, w.lblSearch1},
           {w.CmdSearchHistorySort, w.lblSearchHistorySort}, {w.CmdSearchItemCancel, w.lblSearchItemCancel},
           {w.CmdSearchItemOK, w.lblSearchItemOK}})
    rowButtons.insert({face, caption});
  for (int n = 1; n <= 12; ++n) rowButtons.insert({&w.PicCatSel(n), &w.lblCatSel(n)});
  QList<QWidget*> controls = w.findChildren<QWidget*>();
  controls.append(&w);
  int moved = 0;
  for (QWidget* c : controls) {
    auto* events = dynamic_cast<platform::ControlEvents*>(c);
    if (!events || rowButtons.count(c)) continue;
    const QPoint at = c == &w ? QPoint() : c->mapTo(&w, QPoint());
    SCOPED_TRACE("the control at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + ", " +
                 std::to_string(c->width()) + " x " + std::to_string(c->height()));
    w.lblCmdHelp->MouseMove(0, 0, 5, 5);
    ASSERT_EQ(w.CmdHelp->Point(5, 12), lit);
    ASSERT_TRUE(events->MouseMove) << "a control the pointer's moves reach nothing";
    events->MouseMove(0, 0, 1, 1);
    EXPECT_NE(w.CmdHelp->Point(5, 12), lit);
    ++moved;
  }
  EXPECT_GT(moved, 100);
}

namespace {
// Every tip flag cleared, no tip pending, the box hidden.
void freshTips(jyx::AppState& a, frmCalendarSmall& w) {
  a.tips.TipsOn = 1;
  for (int k = 1; k <= 50; ++k) a.tips.TipChecked[size_t(k)] = 0;
  a.tips.TipPending = 0;
  a.tips.TipArea = 0;
  w.PicToolTip->SetVisible(false);
}
}  // namespace

TEST_F(View1Test, EveryHoverWithATipShowsItsBalloonOnceAndNotWhenTickedOrOff) {
  frmCalendarSmall& w = open(1);
  struct Case {
    const char* tip;
    std::function<void()> hover;
  };
  const Case cases[] = {
      {"PicMonthNext", [&] { w.PicMonthNext_MouseMove(0, 0, 0, 0); }},
      {"PicMonthBack", [&] { w.PicMonthBack_MouseMove(0, 0, 0, 0); }},
      {"PicYearNext", [&] { w.PicYearNext_MouseMove(0, 0, 0, 0); }},
      {"PicYearBack", [&] { w.PicYearBack_MouseMove(0, 0, 0, 0); }},
      {"PicCalendar", [&] { w.PicCurrent_MouseMove(0, 0, 0, 0); }},
      {"MonthSel", [&] { w.lblMonthSel_MouseMove(0, 0, 0, 0); }},
      {"RangeMonthExit", [&] { w.PicRangeExit_MouseMove(); }},
      {"PicDateExit", [&] { w.PicDateExit_MouseMove(); }},
      {"PicAgenda", [&] { w.PicAgendaBut_MouseMove(0, 0, 0, 0); }},
      {"PicCalVert", [&] { w.PicButCalVert_MouseMove(0, 0, 0, 0); }},
      {"PicM2", [&] { w.PicM2_MouseMove(0, 0, 5, 5); }},
      {"PicTextBack", [&] { w.PicTextBack_MouseMove(0, 0, 0, 0); }},
      {"PicTextNext", [&] { w.PicTextNext_MouseMove(0, 0, 0, 0); }},
      {"PicTextBackDay", [&] { w.PicTextBackDay_MouseMove(0, 0, 0, 0); }},
      {"PicTextNextDay", [&] { w.PicTextNextDay_MouseMove(0, 0, 0, 0); }},
      {"PicCalTextBar", [&] { w.PicCalText_MouseMove(0, 0, 330, 10); }},
      {"CalDayRange", [&] { w.PicCalDayRange_MouseMove(0, 0, 15, 20); }},
      {"TxtAgenda", [&] { w.TxtAgenda_MouseMove(); }},
      {"CalVertInfluences", [&] { w.PicCalVert2_MouseMove(0, 0, 100, 30); }},
      {"CalVertStrength", [&] { w.PicCalVert2_MouseMove(0, 0, 300, 30); }},
      {"Background", [&] { w.Picture1_MouseMove(0, 0, 200, 150); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    // Reset the lit flags a previous hover left (each lights once per entry).
    w.PicMenuBase_MouseMove();
    w.DateExitHover = w.AgendaButtonHover = w.VertButtonHover = w.CurrentButtonHover = 0;
    w.ViewSizeButtonHover = 0;
    freshTips(app(), w);
    c.hover();
    EXPECT_TRUE(w.PicToolTip->Visible());
    EXPECT_EQ(app().tips.TipName, c.tip);
    EXPECT_EQ(app().tips.TipPending, 1);
    // Ticked off: the same hover leaves the box hidden.
    w.PicMenuBase_MouseMove();
    w.DateExitHover = w.AgendaButtonHover = w.VertButtonHover = w.CurrentButtonHover = 0;
    w.ViewSizeButtonHover = 0;
    freshTips(app(), w);
    app().tips.TipChecked[size_t(jyx::TipNumber(c.tip))] = 1;
    c.hover();
    EXPECT_FALSE(w.PicToolTip->Visible());
    // Tips off: nothing asked for.
    freshTips(app(), w);
    app().tips.TipsOn = 0;
    app().tips.TipName.clear();
    c.hover();
    EXPECT_FALSE(w.PicToolTip->Visible());
    EXPECT_TRUE(app().tips.TipName.empty());
  }
}

TEST_F(View1Test, ATipShowsOncePerEntryIntoItsArea) {
  frmCalendarSmall& w = open(0);
  freshTips(app(), w);
  w.PicMonthNext_MouseMove(0, 0, 0, 0);
  ASSERT_TRUE(w.PicToolTip->Visible());
  w.PicToolTip->SetVisible(false);
  w.PicMonthNext_MouseMove(0, 0, 0, 0);  // still in the area: not asked again
  EXPECT_FALSE(w.PicToolTip->Visible());
  w.PicMonthBack_MouseMove(0, 0, 0, 0);  // the back arrow after the next arrow: a new area
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_EQ(app().tips.TipName, "PicMonthBack");
  // From the today button the back arrow keeps the area and shows nothing
  // while that tip is pending.
  freshTips(app(), w);
  w.PicCurrent_MouseMove(0, 0, 0, 0);
  ASSERT_EQ(app().tips.TipName, "PicCalendar");
  w.PicToolTip->SetVisible(false);
  w.PicMonthBack_MouseMove(0, 0, 0, 0);
  EXPECT_FALSE(w.PicToolTip->Visible());
  EXPECT_EQ(app().tips.TipArea, 7);
  // The day strip asks only left of its last day.
  freshTips(app(), w);
  app().date.DaysInMonth = 30;
  w.PicCalDayRange_MouseMove(0, 0, 301, 20);
  EXPECT_FALSE(w.PicToolTip->Visible());
  w.PicCalDayRange_MouseMove(0, 0, 300, 20);
  EXPECT_TRUE(w.PicToolTip->Visible());
  // The background tip: every second move over the canvas asks again.
  freshTips(app(), w);
  w.Picture1_MouseMove(0, 0, 200, 150);
  EXPECT_TRUE(w.PicToolTip->Visible());
  w.Picture1_MouseMove(0, 0, 210, 150);
  EXPECT_EQ(app().tips.TipPending, 0);
  w.Picture1_MouseMove(0, 0, 220, 150);
  EXPECT_EQ(app().tips.TipPending, 1);
  EXPECT_EQ(app().tips.TipPointerX, 220);
  // While a build runs the canvas shows no tip and leaves the arrows lit.
  freshTips(app(), w);
  w.PicMonthNext_MouseMove(0, 0, 0, 0);
  freshTips(app(), w);
  app().view.Busy = 1;
  w.Picture1_MouseMove(0, 0, 200, 150);
  app().view.Busy = 0;
  EXPECT_FALSE(w.PicToolTip->Visible());
  EXPECT_EQ(w.PicMonthNext->Point(2, 2), platform::Color(app().colors.HoverColor));
}

TEST_F(View1Test, HoverAndPressFacesOfTheDateBarStripAndCentrePanels) {
  frmCalendarSmall& w = open(1);
  app().tips.TipsOn = 0;
  const platform::Color lit = platform::Color(app().colors.HoverColor);
  const platform::Color pressed = RGB(85, 250, 195);
  // The agenda button: lit, pressed, normal again once another button lights.
  w.PicAgendaBut_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicAgendaBut->Point(20, 2), lit);
  EXPECT_EQ(w.PicAgendaBut->Point(0, 5), RGB(0, 0, 0));
  w.PicButCalVert_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicButCalVert->Point(2, 2), lit);
  EXPECT_EQ(w.PicAgendaBut->Point(20, 2), RGB(195, 240, 245));
  w.PicAgendaBut_MouseDown(1, 0, 0, 0);
  EXPECT_EQ(w.PicAgendaBut->Point(20, 2), pressed);
  w.PicAgendaBut_MouseMove(0, 0, 0, 0);  // no lighting while pressed
  EXPECT_EQ(w.PicAgendaBut->Point(20, 2), pressed);
  w.PicAgendaBut_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.PicAgendaBut->Point(20, 2), RGB(195, 240, 245));
  w.AgendaExit();
  // The month selector lights, the strip's cells light one at a time.
  w.PicMonthSel_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicMonthSel->Point(20, 18), RGB(215, 210, 255));
  w.lblMonthSel_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicMonthSel->Point(3, 18), lit);
  w.lblMonthSel_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(w.PicMonthSel->Point(3, 18), RGB(195, 245, 235));
  w.PicMonthRange_MouseMove(3, 0, 0, 5, 5);
  EXPECT_EQ(w.PicMonthRange(3).Point(10, 18), RGB(215, 210, 255));
  w.PicMonthRange_MouseMove(5, 0, 0, 5, 5);
  EXPECT_EQ(w.PicMonthRange(5).Point(10, 18), RGB(215, 210, 255));
  EXPECT_EQ(w.PicMonthRange(3).Point(10, 18), RGB(195, 245, 235));
  EXPECT_EQ(w.PicMonthRange(3).Point(0, 10), RGB(0, 0, 0));
  w.PicMonthBak_MouseMove();
  w.PicRangeExit_MouseMove();
  EXPECT_EQ(w.PicRangeExit->Point(2, 2), lit);
  EXPECT_EQ(w.PicMonthRange(5).Point(10, 18), RGB(195, 245, 235));  // the lit cell goes back
  w.PicRangeExit_MouseDown();
  EXPECT_EQ(w.PicRangeExit->Point(2, 2), pressed);
  w.PicRangeExit_MouseUp(1, 0, 0, 0);
  // The text panel's arrows: the hovered one lit, the others normal.
  w.PicTextNext_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicTextNext->Point(2, 2), lit);
  w.PicTextBack_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicTextBack->Point(2, 2), lit);
  EXPECT_EQ(w.PicTextNext->Point(2, 2), RGB(240, 240, 240));
  w.PicTextExit_MouseMove();
  EXPECT_EQ(w.PicTextExit->Point(2, 2), lit);
  EXPECT_EQ(w.PicTextBack->Point(2, 2), RGB(240, 240, 240));
  w.PicCalText_MouseMove(0, 0, 100, 100);  // the panel returns them all to normal
  EXPECT_EQ(w.PicTextExit->Point(2, 2), RGB(240, 240, 240));
  // The agenda's arrows and close button.
  w.PicAgendaBack_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicAgendaBack->Point(2, 2), lit);
  w.PicAgendaNext_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicAgendaNext->Point(2, 2), lit);
  EXPECT_EQ(w.PicAgendaBack->Point(2, 2), RGB(240, 240, 240));
  w.PicAgendaExit_MouseMove();
  EXPECT_EQ(w.PicAgendaExit->Point(2, 2), lit);
  EXPECT_EQ(w.PicAgendaNext->Point(2, 2), RGB(240, 240, 240));
  w.PicCalAgenda_MouseMove();
  EXPECT_EQ(w.PicAgendaExit->Point(2, 2), RGB(240, 240, 240));
  // The day list's scroll arrows; the centre panel returns every lit
  // arrow and close button to normal.
  w.PicScrollDown_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicScrollDown->Point(2, 2), lit);
  w.PicScrollUp_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.PicScrollUp->Point(2, 2), lit);
  w.PicTextBackDay_MouseMove(0, 0, 0, 0);
  ASSERT_EQ(w.PicTextBackDay->Point(2, 2), lit);
  w.PicCalCenter_MouseMove();
  EXPECT_EQ(w.PicTextBackDay->Point(2, 2), RGB(240, 240, 240));
  EXPECT_EQ(w.PicScrollUp->Point(2, 2), RGB(240, 240, 240));
  EXPECT_EQ(w.ScrollHover, 0);
  // The date-bar exit lights once per entry; the background returns it.
  w.PicDateExit_MouseMove();
  EXPECT_EQ(w.PicDateExit->Point(2, 2), lit);
  EXPECT_EQ(w.DateExitHover, 1);
  w.Picture1_MouseMove(0, 0, 200, 150);
  EXPECT_NE(w.PicDateExit->Point(2, 2), lit);
  EXPECT_EQ(w.DateExitHover, 0);
  // The window-control strip: lit under the pointer, pressed until released.
  w.PicFormControlBut_MouseMove(2, 0);
  EXPECT_EQ(w.PicFormControlBut(2).Point(2, 2), RGB(215, 200, 240));
  EXPECT_EQ(w.PicFormControlBut(1).Point(2, 2), RGB(235, 235, 235));
  EXPECT_EQ(w.PicFormControlBut(2).Point(0, 8), RGB(0, 0, 0));
  w.PicFormControlBut_MouseDown(1, 1);
  EXPECT_EQ(w.PicFormControlBut(1).Point(2, 2), RGB(90, 250, 200));
  // The options menu's entries: lit under the pointer, pressed, normal
  // again over the menu.
  w.lblCmdOptions_MouseUp(1, 0, 0, 0);
  ASSERT_TRUE(w.PicBackgdMenu->Visible());
  w.PicBackgdMenuBut.MouseMove(2, 0, 0, 50, 10);
  EXPECT_EQ(w.PicBackgdMenuBut(2).Point(104, 16), RGB(215, 210, 255));
  w.PicBackgdMenuBut.MouseMove(3, 0, 0, 50, 10);
  EXPECT_EQ(w.PicBackgdMenuBut(2).Point(104, 16), RGB(240, 240, 240));
  w.PicBackgdMenuBut.MouseDown(3, 1, 0, 50, 10);
  EXPECT_EQ(w.PicBackgdMenuBut(3).Point(104, 16), RGB(90, 250, 200));
  EXPECT_EQ(w.PicBackgdMenuBut(3).Point(0, 10), RGB(50, 50, 50));
  w.PicBackgdMenu->MouseMove(0, 0, 2, 2);
  EXPECT_EQ(w.PicBackgdMenuBut(3).Point(104, 16), RGB(240, 240, 240));
  w.PicFormControlBut_MouseMove(2, 1);  // no lighting while one is pressed
  EXPECT_EQ(w.PicFormControlBut(2).Point(2, 2), RGB(215, 200, 240));
  EXPECT_EQ(w.PicFormControlBut(1).Point(2, 2), RGB(90, 250, 200));
}

TEST_F(View1Test, TheCalendarPanelsCloseThePopupsAndRunTheirLastStepOncePerVisit) {
  frmCalendarSmall& w = open(1);
  w.PicMenuBase->SetVisible(true);
  w.PicRecentItems->SetVisible(true);
  w.PicCal1_MouseMove();
  EXPECT_FALSE(w.PicMenuBase->Visible());
  EXPECT_FALSE(w.PicRecentItems->Visible());
  EXPECT_EQ(w.CalPanelHover, 1);
  w.PicCalBak_MouseMove();  // the background panel: the grid's flag cleared, its own set
  EXPECT_EQ(w.CalPanelHover, 0);
  EXPECT_EQ(w.CalBakHover, 1);
  w.PicCalCenter_MouseMove();
  EXPECT_EQ(w.CalBakHover, 0);
  // The heading strip hides the menu panels of the Enhanced size.
  w.PicMenuBase->SetVisible(true);
  w.Picture2_MouseMove();
  EXPECT_FALSE(w.PicMenuBase->Visible());
  // Over the month caption in the Full size the menu base and date bar come back.
  frmCalendarSmall& full = open(2);
  full.PicMenuBase->SetVisible(false);
  full.lblCalMonth_MouseMove();
  EXPECT_TRUE(full.PicMenuBase->Visible());
  EXPECT_TRUE(full.PicMenuDate->Visible());
  EXPECT_FALSE(full.PicSearchBar->Visible());
}

TEST_F(View1Test, TheLongTermPanelNamesItsRowsAndMonthColumns) {
  frmCalendarSmall& w = open(1);
  const auto& months = app().words.MonthAbbreviations;
  auto tip = [&] { return w.PicLTBak->toolTip().toStdString(); };
  w.PicLTBak_MouseMove(0, 0, 60, 10);
  EXPECT_EQ(tip(), "  " + months[1] + "  ");
  w.PicLTBak_MouseMove(0, 0, 340, 10);
  EXPECT_EQ(tip(), "  " + months[12] + "  ");
  w.PicLTBak_MouseMove(0, 0, 30, 30);
  EXPECT_EQ(tip(), "  " + app().words.LTHeadings2[1] + "  ");
  w.PicLTBak_MouseMove(0, 0, 30, 60);
  EXPECT_EQ(tip(), "  " + app().words.LTHeadings2[2] + "  ");
  w.PicLTBak_MouseMove(0, 0, 20, 10);  // the year caption's column: none
  EXPECT_EQ(tip(), "");
}

TEST_F(View1Test, DraggingTheBackgroundMovesTheWindowAndRecordsItsPlace) {
  frmCalendarSmall& w = open(0);
  QApplication::processEvents();
  const QPoint start = w.pos();
  app().places.View1PosSaved = 0;
  QWidget* canvas = w.Picture1;
  // A point of the bare background (the border area around the panels).
  QPoint grip(-1, -1);
  for (int y = 40; y < canvas->height() && grip.x() < 0; y += 3)
    for (int x = 1; x < canvas->width(); x += 3)
      if (!canvas->childAt(x, y) && !canvas->childAt(x + 1, y + 1)) {
        grip = {x, y};
        break;
      }
  ASSERT_GE(grip.x(), 0);
  // The pointer's path in screen pixels: the window moves under it, so each
  // event's place in the window is taken from where the window stands then.
  QWindow* handle = w.windowHandle();
  const QPoint pressed = handle->mapToGlobal(canvas->mapTo(&w, grip));
  auto at = [&](QPoint d) { return handle->mapFromGlobal(pressed + d); };
  QTest::mousePress(handle, Qt::LeftButton, {}, at({0, 0}));
  QTest::mouseMove(handle, at({1, 1}));    // the canvas move starts the drag
  QTest::mouseMove(handle, at({31, 21}));  // 31 right, 21 down from the press
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at({31, 21}));
  QApplication::processEvents();
  // The pressed point stayed under the pointer.
  EXPECT_EQ(w.pos(), start + QPoint(31, 21));
  EXPECT_EQ(app().places.View1PosSaved, 1);
  EXPECT_EQ(app().places.View1DragLeft, w.LeftTwips());
  EXPECT_EQ(app().places.View1DragTop, w.TopTwips());
  // The next load of view 1 in the run opens at the dragged place.
  for (int mode : {0, 1, 2}) {
    frmCalendarSmall& again = open(mode);
    EXPECT_EQ(again.LeftTwips(), app().places.View1DragLeft) << mode;
    EXPECT_EQ(again.TopTwips(), app().places.View1DragTop) << mode;
  }
  // A load asked to restore the kept place opens there, once.
  app().places.View1PosSaved = 0;
  app().places.RestoreWindowPos = 1;
  app().places.View1Left = 1500;
  app().places.View1Top = 900;
  frmCalendarSmall& restored = open(1);
  EXPECT_EQ(restored.LeftTwips(), 1500);
  EXPECT_EQ(restored.TopTwips(), 900);
  EXPECT_EQ(app().places.RestoreWindowPos, 0);
}

TEST_F(View1Test, LongTermBarsAreRatedForTheCurrentItemsCategory) {
  // The default item's category has no long-term influence in 2007 (all of
  // its bars are neutral, as in view 2); the bars of other categories are
  // rated by the same passes and show their classes.
  frmCalendarSmall& w = open(1);
  std::set<platform::Color> seen;
  std::array<std::vector<platform::Color>, 11> rows;
  for (int k = 1; k <= 10; ++k) {
    app().items.CurrentItemCategory = app().words.CategoryNames[size_t(k)];
    app().items.CurrentCategory = k;
    app().view1.LongTermRedraw = 1;
    app().view.Busy = 1;
    w.Create_Calendar1();
    for (int n = 1; n <= 12; ++n)
      for (platform::PictureBox* bar : {&w.PicLTTmonth(n), &w.PicLTPmonth(n)}) {
        rows[size_t(k)].push_back(bar->Point(12, 6));
        seen.insert(bar->Point(12, 6));
      }
  }
  EXPECT_GE(seen.size(), 4u);  // several classes over the ten categories
  int differing = 0;
  for (int k = 2; k <= 10; ++k) differing += rows[size_t(k)] != rows[1];
  EXPECT_EQ(differing, 9);  // each category has bars of its own
  const auto colours = ratingColours();
  for (platform::Color c : seen) EXPECT_TRUE(colours.count(c)) << std::hex << c;
}

TEST_F(View1Test, ABackgroundMoveAfterAMinimiseShowsTheSideWindowsThatAreOn) {
  frmCalendarSmall& w = open(0);
  // A move over the background gives it the keys (F2 after it works).
  w.activateWindow();
  w.ListItems->setFocus();
  w.Picture1_MouseMove(0, 0, 200, 150);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w.Picture1));
  // Side windows that a minimise can hide; shown again through the entries.
  bool pictureHidden = false, listHidden = false;
  program->windows.namePictureHidden = [&](jyx::Program&) { return pictureHidden; };
  program->windows.namesListHidden = [&](jyx::Program&) { return listHidden; };
  program->windows.showNamePicture = [&](jyx::Program&, bool show) { pictureHidden = !show; };
  program->windows.showNamesList = [&](jyx::Program&, bool show) { listHidden = !show; };
  struct Case {
    int pictureOn, listOn;
    bool pictureAfter, listAfter;  // hidden after the move
  };
  const Case cases[] = {{1, 1, false, false}, {1, 0, false, true}, {0, 1, true, false}, {0, 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictureOn << c.listOn);
    app().prefs.NamePictureShown = c.pictureOn;
    app().prefs.NamesListShown = c.listOn;
    w.PicFormControlBut_MouseDown(1, 1);
    w.PicFormControlBut_MouseUp(1, 1, 0, 0, 0);  // minimise: both hidden
    EXPECT_TRUE(pictureHidden);
    EXPECT_TRUE(listHidden);
    w.showNormal();
    w.Picture1_MouseMove(0, 0, 200, 150);
    EXPECT_EQ(pictureHidden, c.pictureAfter);
    EXPECT_EQ(listHidden, c.listAfter);
  }
  // While a build runs a background move still shows them (its first steps
  // do not look at the busy flag).
  app().prefs.NamePictureShown = 1;
  pictureHidden = true;
  app().view.Busy = 1;
  w.Picture1_MouseMove(0, 0, 200, 150);
  EXPECT_FALSE(pictureHidden);
  app().view.Busy = 0;
}

TEST_F(View1Test, ThePictureWindowsHelpTipHidesOverTheBackgroundGridCentreAndName) {
  frmCalendarSmall& w = open(1);
  int hidden = 0;
  program->windows.hideFormTip = [&](jyx::Program&) { ++hidden; };
  struct Case {
    const char* area;
    std::function<void()> move;
    bool whileBusy;  // hides it even while a build runs
  };
  const Case cases[] = {
      {"background", [&] { w.Picture1_MouseMove(0, 0, 200, 150); }, true},
      {"month grid", [&] { w.PicCal1_MouseMove(); }, false},
      {"centre panel", [&] { w.PicCalCenter_MouseMove(); }, true},
      {"person box", [&] { w.PicName_MouseMove(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    hidden = 0;
    c.move();
    EXPECT_EQ(hidden, 1);
    app().view.Busy = 1;
    c.move();
    app().view.Busy = 0;
    EXPECT_EQ(hidden, c.whileBusy ? 2 : 1);
  }
  // With a text open the person box stops after hiding it.
  app().centre.TextPanelOpen = 1;
  hidden = 0;
  w.PicName_MouseMove();
  EXPECT_EQ(hidden, 1);
  app().centre.TextPanelOpen = 0;
}

TEST_F(View1Test, TheTextPanelSwitchesTheTipBoxOffLeftOfTheBars) {
  frmCalendarSmall& w = open(0);
  w.PicDayBox_MouseDown(7, 1, 0, 10, 10);
  w.PicDayBox_MouseUp(7, 1, 0, 10, 10);
  ASSERT_TRUE(w.PicCalText->Visible());
  freshTips(app(), w);
  w.PicCalText_MouseMove(0, 0, 330, 10);  // over the bars
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_TRUE(w.PicToolTip->Enabled());
  struct Case {
    float x, y;
    bool enabled;
  };
  // x 315 is still left of the bars; below the strip the box only hides.
  const Case cases[] = {{315, 10, false}, {100, 49, false}, {100, 60, true}, {330, 60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    freshTips(app(), w);
    w.PicCalText_MouseMove(0, 0, 330, 10);
    app().tips.TipPending = 1;
    w.PicCalText_MouseMove(0, 0, c.x, c.y);
    EXPECT_FALSE(w.PicToolTip->Visible());
    EXPECT_EQ(w.PicToolTip->Enabled(), c.enabled);
    EXPECT_EQ(app().tips.TipPending, 0);
  }
  // The next tip shown takes clicks again.
  freshTips(app(), w);
  w.PicCalText_MouseMove(0, 0, 100, 10);
  ASSERT_FALSE(w.PicToolTip->Enabled());
  w.PicCalText_MouseMove(0, 0, 330, 10);
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_TRUE(w.PicToolTip->Enabled());
}

TEST_F(View1Test, ChangeTextureStepsThroughTheFiveTexturesUnlessHeld) {
  frmCalendarSmall& w = open(0);
  w.lblCmdOptions_MouseUp(1, 0, 0, 0);
  app().prefs.FixedTextureOn = 0;
  struct Case {
    const char* before;
    int button;
    const char* after;
  };
  // Left steps up, right steps down, round at both ends; a middle release
  // keeps the texture.
  const Case cases[] = {{"Texture-003", 1, "Texture-004"}, {"Texture-005", 1, "Texture-001"},
                        {"Texture-001", 2, "Texture-005"}, {"Texture-004", 2, "Texture-003"},
                        {"Texture-002", 4, "Texture-002"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    app().background.TextureName = c.before;
    program->windows.standInCalls.clear();
    w.PicBackgdMenuBut_MouseUp(2, c.button, 0, 0, 0);
    EXPECT_EQ(app().background.TextureName, c.after);
    EXPECT_EQ(app().background.BackgroundTexture, c.after[10] - '0');
    // The side windows take the texture as well.
    EXPECT_EQ(program->windows.standInCalls, (std::vector<std::string>{"repaintSidePanels"}));
  }
  // The background shows the texture chosen: another texture, other pixels.
  app().background.TextureName = "Texture-001";
  w.PicBackgdMenuBut_MouseUp(2, 1, 0, 0, 0);
  const platform::Color second = w.Picture1->Point(20, 300);
  w.PicBackgdMenuBut_MouseUp(2, 1, 0, 0, 0);
  EXPECT_NE(w.Picture1->Point(20, 300), second);
  // Held: the texture stays.
  app().prefs.FixedTextureOn = 1;
  w.PicBackgdMenuBut_MouseUp(2, 1, 0, 0, 0);
  EXPECT_EQ(app().background.TextureName, "Texture-003");
}

TEST_F(View1Test, APressOnTheBackgroundEndsAThumbDragWhoseReleaseWasLost) {
  frmCalendarSmall& w = open(0);
  w.PicScrollBut->SetTop(60);
  w.PicScrollBut->MouseDown(1, 0, 5, 5);  // the thumb taken; its release is lost
  w.PicScrollBut_MouseMove(1, 0, 5, 20);
  EXPECT_EQ(w.PicScrollBut->Top(), 61);  // dragging
  w.Picture1_MouseDown(1, 0, 200, 150);
  EXPECT_EQ(w.ThumbDragActive, 0);
  EXPECT_EQ(w.ThumbDragStartY, 0);
  w.PicScrollBut_MouseMove(0, 0, 5, 20);
  EXPECT_EQ(w.PicScrollBut->Top(), 61);  // no longer follows the pointer
}

TEST_F(View1Test, AMoveOverTheWindowsMarginsRecordsItsPlaceButNotTheDraggedFlag) {
  frmCalendarSmall& w = open(1);
  w.move(w.pos() + QPoint(15, 10));
  app().places.View1PosSaved = 0;
  app().places.View1Top = app().places.View1Left = 0;
  app().places.View1DragTop = app().places.View1DragLeft = 0;
  w.Form_MouseMove(0, 0, 2, 2);
  EXPECT_EQ(app().places.View1Top, w.TopTwips());
  EXPECT_EQ(app().places.View1Left, w.LeftTwips());
  EXPECT_EQ(app().places.View1DragTop, w.TopTwips());
  EXPECT_EQ(app().places.View1DragLeft, w.LeftTwips());
  EXPECT_EQ(app().places.View1PosSaved, 0);  // only a drag by the background keeps the place for the run
}
