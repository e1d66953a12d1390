// View 1 with its screens and pickers on a private Xvfb, saved as
// build/screenshots/view1-*.png: each text screen, the agenda, the day list,
// the legend, the pickers and the comparison as the real window shows them,
// with sampled pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <set>

#include "calendar/startup/ExitProgram.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/pickers/PickerPainters.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Waits.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"

using jyx::frmCalendarSmall;
using platform::RGB;

namespace {
bool haveX = false;

QImage grab(frmCalendarSmall& w, const char* name) {
  for (int i = 0; i < 5; ++i) platform::WaitWithEvents(0.05);
  QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(
      QRect(w.pos(), w.size()));
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/" + name + ".png";
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

platform::Color at(const QImage& shot, frmCalendarSmall& w, QWidget* c, int x, int y) {
  return platform::FromQRgb(shot.pixel(c->mapTo(&w, QPoint(x, y))));
}

// Pixels of an area of a control within `tolerance` of a colour.
int near(const QImage& shot, frmCalendarSmall& w, QWidget* c, QRect r, platform::Color colour, int tolerance) {
  int n = 0;
  const QRgb want = platform::ToQRgb(colour);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = shot.pixel(c->mapTo(&w, QPoint(x, y)));
      if (std::abs(qRed(p) - qRed(want)) + std::abs(qGreen(p) - qGreen(want)) + std::abs(qBlue(p) - qBlue(want)) <=
          tolerance)
        ++n;
    }
  return n;
}

// A day of the displayed month with at least two influences (else one).
int dayWithInfluences(jyx::AppState& a) {
  int one = 1;
  for (int day = 1; day <= a.date.DaysInMonth; ++day) {
    const int n = int(a.engine.DailyAspects(a.items.CurrentCategory, day, 1, 6));
    if (n >= 2) return day;
    if (n == 1 && one == 1) one = day;
  }
  return one;
}

constexpr platform::Color kEasy = RGB(150, 250, 180), kHard = RGB(255, 200, 215);

class View1PanelShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    program = testsupport::makeLoadedProgram();
    jyx::RegisterView1Windows(*program);
  }
  frmCalendarSmall& open(int mode) {
    testsupport::pointerOffTheWindows();
    program->app.prefs.ViewMode = mode;
    program->app.view.FirstShow = 1;
    program->windows.openView1(*program);
    return *jyx::OpenView1Window(*program);
  }
  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
};
}  // namespace

TEST_F(View1PanelShots, TextScreensAgendaDayListAndLegend) {
  frmCalendarSmall& w = open(2);
  jyx::AppState& a = program->app;
  const int d = dayWithInfluences(a);
  w.PicDayBox_MouseUp(d, 1, 0, 20, 10);
  QImage shot = grab(w, "view1-text-day");
  EXPECT_EQ(at(shot, w, w.PicCalText, 0, 100), RGB(50, 50, 50));  // the panel's outline
  // The influence bars at the right of the heading, one per influence.
  EXPECT_GT(near(shot, w, w.PicCalText, QRect(290, 15, 60, 30), kEasy, 0) +
                near(shot, w, w.PicCalText, QRect(290, 15, 60, 30), kHard, 0),
            10);

  w.PicTextNext->MouseUp(1, 0, 5, 5);
  shot = grab(w, "view1-text-influence");
  EXPECT_EQ(a.centre.TextScreenNumber, 2);
  EXPECT_GT(near(shot, w, w.PicCalText, QRect(2, 60, 345, 150), RGB(235, 255, 225), 0) +
                near(shot, w, w.PicCalText, QRect(2, 60, 345, 150), RGB(255, 235, 240), 0),
            1000);  // the body in the influence's tint
  w.CentrePanelExit();

  // A long-term transit month: the first item of the list whose category
  // has one in the displayed year is chosen.
  int month = 0;
  std::set<int> tried{a.items.CurrentCategory};
  for (int i = 0; i < w.ListItems->ListCount() && month == 0; ++i) {
    if (!tried.insert(w.ListItemsCodes[size_t(i + 1)]).second) continue;
    w.ListItems->SetListIndex(i);
    w.ListItems->MouseUp(1, 0, 5, 5);
    for (int m = 1; m <= 12 && month == 0; ++m)
      if (int(a.engine.LTTAspects(a.items.CurrentCategory, m, 1, 6)) > 0) month = m;
  }
  ASSERT_GT(month, 0);
  w.PicLTTmonth_MouseUp(month, 1, 0, 5, 5);
  shot = grab(w, "view1-text-ltt");
  EXPECT_TRUE(w.PicCalText->Visible());
  EXPECT_EQ(at(shot, w, w.PicCalText, 0, 100), RGB(50, 50, 50));
  // The month's bars at the right of the heading.
  EXPECT_GT(near(shot, w, w.PicCalText, QRect(290, 15, 60, 30), kEasy, 0) +
                near(shot, w, w.PicCalText, QRect(290, 15, 60, 30), kHard, 0),
            10);
  w.CentrePanelExit();

  folder.write("Agenda-2007-08-09.qzv", "Dentist 9:30\r\nCall Ann about the trip\r\n");
  w.PicDayBox_MouseUp(9, 2, 0, 20, 10);
  shot = grab(w, "view1-agenda");
  EXPECT_EQ(at(shot, w, w.PicCalAgenda, 0, 100), RGB(0, 0, 0));  // the black frame
  EXPECT_GT(near(shot, w, w.TxtAgenda, QRect(0, 0, 150, 18), RGB(0, 0, 0), 200), 20);  // the note
  w.CentrePanelExit();

  w.PicCalVertIcon_MouseUp(1, 0, 5, 5);
  shot = grab(w, "view1-daylist");
  ASSERT_EQ(a.centre.VertListOn, 1);
  EXPECT_EQ(w.lblCalVertMonth->Caption(), "AUGUST  2007");
  EXPECT_GT(near(shot, w, w.PicCalVertScreen, QRect(0, 22, 340, 220), kEasy, 0) +
                near(shot, w, w.PicCalVertScreen, QRect(0, 22, 340, 220), kHard, 0),
            50);
  w.CentrePanelExit();

  w.PicDayBox_MouseMove(d, 0, 0, 20, 10);
  shot = grab(w, "view1-legend");
  ASSERT_TRUE(w.PicTextItem->Visible());
  EXPECT_GT(near(shot, w, w.PicTextItem, QRect(0, 0, w.PicTextItem->Width(), w.PicTextItem->Height()), kEasy, 0) +
                near(shot, w, w.PicTextItem, QRect(0, 0, w.PicTextItem->Width(), w.PicTextItem->Height()), kHard, 0),
            10);
}

TEST_F(View1PanelShots, PickersAndComparison) {
  frmCalendarSmall& w = open(2);
  jyx::AppState& a = program->app;
  // The recent names under the name label with its balloon and the
  // side-window button above the name box.
  a.tips.TipsOn = 1;
  w.lblName->MouseMove(0, 0, 5, 5);
  w.PicRecentNames1->MouseMove(0, 0, 20, 5);  // row 1 lit
  QImage names = grab(w, "view1-recent-names");
  ASSERT_TRUE(w.PicRecentNames1->Visible());
  EXPECT_TRUE(w.PicImageListShow->Visible());
  EXPECT_TRUE(w.PicToolTip->Visible());
  EXPECT_EQ(w.PicRecentNames1->Point(150, 8), RGB(220, 215, 255));  // the lit row, under the balloon
  EXPECT_EQ(at(names, w, w.PicImageListShow, 0, 0), RGB(0, 0, 0));  // the button's frame
  // The balloon stands in front of the popup: a tip is there to be read.
  const QPoint row = w.PicRecentNames1->mapTo(&w, QPoint(100, 20));
  EXPECT_EQ(QApplication::widgetAt(w.mapToGlobal(row)), static_cast<QWidget*>(w.PicToolTip));
  a.tips.TipsOn = 0;
  w.PicToolTip->SetVisible(false);
  w.Picture1->MouseMove(0, 0, 5, 5);

  w.lblSpecific->MouseMove(0, 0, 5, 5);
  w.PicRecentItems->MouseMove(0, 0, 20, 20);  // row 2 lit
  QImage shot = grab(w, "view1-recent-items");
  ASSERT_TRUE(w.PicRecentItems->Visible());
  EXPECT_EQ(at(shot, w, w.PicRecentItems, 150, 20), RGB(220, 215, 255));  // the lit row
  EXPECT_EQ(at(shot, w, w.PicRecentItems, 170, 8), RGB(245, 245, 245));   // a row's back
  EXPECT_TRUE(w.PicPlanets->Visible());
  // The F1 box (on at the first start) left of the popup leaves the dot
  // strip in front of it: the first row's dot shows.
  EXPECT_TRUE(w.PicMisc->Visible());
  const QPoint dot = w.PicPlanets->mapTo(&w, QPoint(12, 9));
  EXPECT_EQ(QApplication::widgetAt(w.mapToGlobal(dot)), static_cast<QWidget*>(w.PicPlanets));
  EXPECT_EQ(at(shot, w, w.PicPlanets, 12, 9), w.PicPlanets->Point(12, 9));
  w.Picture1_MouseMove(0, 0, 5, 5);

  w.lblSpecific->MouseUp(1, 0, 5, 5);
  shot = grab(w, "view1-items-db");
  ASSERT_TRUE(w.LstItemsDB->Visible());
  EXPECT_GT(near(shot, w, w.PicHeading2, QRect(0, 0, w.PicHeading2->width(), w.PicHeading2->height()),
                 RGB(240, 240, 240), 0),
            1000);
  EXPECT_EQ(at(shot, w, w.LstItemsDB, w.LstItemsDB->width() - 30, 50), RGB(225, 230, 255));
  w.LstItemsDB->MouseMove(0, 0, 5, 5);
  w.Picture1_MouseMove(0, 0, 5, 5);

  w.lblName->MouseUp(1, 0, 5, 5);
  shot = grab(w, "view1-names-db");
  ASSERT_TRUE(w.LstNamesDB->Visible());
  EXPECT_EQ(at(shot, w, w.LstNamesDB, w.LstNamesDB->width() - 30, 200), RGB(225, 230, 255));
  w.LstNamesDB->MouseMove(0, 0, 5, 5);
  w.Picture1_MouseMove(0, 0, 5, 5);

  w.lblCatSel(3).MouseMove(0, 0, 50, 5);
  shot = grab(w, "view1-catsel");
  EXPECT_EQ(at(shot, w, &w.PicCatSel(3), 60, 9), a.colors.HoverColor);  // the lit button
  EXPECT_EQ(at(shot, w, &w.PicCatSel(1), 5, 9), jyx::view1::CatSelButtonColors[1]);  // button 1's strip
  EXPECT_EQ(at(shot, w, &w.PicCatSel(1), 0, 0), RGB(60, 60, 60));  // its frame

  // Compare, then a second person: calendar 1 frozen at the left.
  a.tips.TipsOn = 1;
  w.lblCmdCompare_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(a.view1.CompareOn, 1);
  w.lblName->MouseUp(1, 0, 5, 5);
  const std::string first = a.people.CurrentPerson.Name;
  for (int i = 0; i < w.LstNamesDB->ListCount(); ++i)
    if (platform::Trim(w.LstNamesDB->List(i)) != first) {
      w.LstNamesDB->SetListIndex(i);
      break;
    }
  w.LstNamesDB->MouseUp(1, 0, 5, 5);
  shot = grab(w, "view1-compare");
  EXPECT_NE(a.people.CurrentPerson.Name, first);
  EXPECT_EQ(at(shot, w, w.PicEmptyBox2, 100, 50), RGB(220, 220, 220));
  EXPECT_GT(near(shot, w, w.PicEmptyBox2, QRect(13, 10, 160, 18), RGB(60, 60, 60), 30), 20);  // its heading
  EXPECT_EQ(w.Picture2->Left(), 403);
  EXPECT_EQ(w.lblName->Caption(), a.people.CurrentPerson.Name);
  w.hooks.EndCompare(w);
  EXPECT_EQ(a.people.CurrentPerson.Name, first);
  EXPECT_EQ(a.tips.TipsOn, 1);  // the balloons come back with Close
}

TEST_F(View1PanelShots, SearchBox) {
  frmCalendarSmall& w = open(1);
  // The toggle's note and balloon under the search bar, the toggle lit.
  program->app.tips.TipsOn = 1;
  w.PicSearchBar->MouseMove(0, 0, 100, 38);
  w.lblItemCat->MouseMove(0, 0, 5, 5);
  QImage bar = grab(w, "view1-search-bar-note");
  ASSERT_TRUE(w.PicTip(1).Visible());
  EXPECT_EQ(at(bar, w, &w.PicTip(1), w.PicTip(1).ScaleWidth() - 2, 3), RGB(235, 235, 250));
  EXPECT_GT(near(bar, w, &w.PicTip(1), QRect(8, 2, 100, 14), RGB(80, 90, 90), 60), 20);  // its text
  EXPECT_TRUE(w.PicToolTip->Visible());
  program->app.tips.TipsOn = 0;
  w.PicSearchBar->MouseMove(0, 0, 100, 38);

  w.hooks.OpenSearchBox(w);
  w.CmboSearchItem->SetText("be");
  int key = 'E';
  w.CmboSearchItem->KeyUp(key, 0);
  const QImage shot = grab(w, "view1-search");
  ASSERT_TRUE(w.PicSearchBox->Visible());
  EXPECT_EQ(w.CmboSearchItem->Text().substr(0, 2), "Be");
  EXPECT_GT(w.LstSearchItems->ListCount(), 1);
  EXPECT_GT(near(shot, w, w.PicSearchBox, QRect(9, 5, 120, 16), RGB(80, 80, 80), 40), 20);  // its heading
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
