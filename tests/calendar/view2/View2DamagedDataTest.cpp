// View 2 opened on damaged data: a displayed month that is no month of the
// range, and a person whose birth date the engine cannot place.
#include <QCoreApplication>

#include "View2Fixture.h"
#include "calendar/engine/Ephemeris.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/startup/StartView.h"
#include "calendar/startup/Store.h"
#include "calendar/view2/View2Rules.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Dialogs.h"

using namespace view2test;
using jyx::frmCalendar2;
using MB = jyx::frmCalendar2::MenuButton;

namespace {

// Today's month clamped into the stored range, as the window opens on it.
std::pair<int, int> todayInRange(const jyx::EphemerisRange& r) {
  const platform::DateParts t = platform::Today();
  if (t.year > r.LastYear || (t.year == r.LastYear && t.month > r.LastMonth)) return {r.LastYear, r.LastMonth};
  if (t.year < r.FirstYear || (t.year == r.FirstYear && t.month < r.FirstMonth)) return {r.FirstYear, r.FirstMonth};
  return {t.year, t.month};
}

}  // namespace

TEST_F(View2Fixture, AMonthOfPlanDataThatIsNoMonthOfTheRangeOpensOnToday) {
  struct Case {
    const char* year;
    const char* month;
  };
  const Case cases[] = {{"2007", "99"}, {"2007", "1e300"}, {"2007", "-3e9"}, {"2007", "abc"}, {"2007", "14"},
                        {"2007", "-1"}, {"2007", ""},      {"1e300", "8"},  {"3000", "8"}};
  const auto [wantYear, wantMonth] = todayInRange(program->ephemeris.range);
  for (const Case& c : cases) {
    // The long-term grid opens on the same date (two rows suffice there).
    for (const int longTerm : {0, 1}) {
      if (longTerm == 1 && &c - cases > 1) continue;
      SCOPED_TRACE(std::string("year \"") + c.year + "\" month \"" + c.month + "\"" +
                   (longTerm ? " long-term" : ""));
      jyx::AppState& a = app();
      // As LoadPlanData reads the two lines.
      a.date.ShowYear(jyx::PlanDataNumber(c.year), jyx::Spelling::Bare);
      a.date.ShowMonth(jyx::PlanDataNumber(c.month), jyx::Spelling::Bare);
      a.prefs.LongTermView = longTerm;
      frmCalendar2& v = *jyx::OpenView2(*program);
      EXPECT_EQ(a.date.DisplayedYear, wantYear);
      EXPECT_EQ(a.date.DisplayedMonth, wantMonth);
      EXPECT_EQ(a.date.DisplayedMonthText(), " " + std::to_string(wantMonth));
      if (longTerm == 0) {
        EXPECT_EQ(v.CalMonth2->Caption(), a.words.MonthNames[wantMonth] + "  " + std::to_string(wantYear));
        // The month is rated, and the steps work again.
        for (int c2 = 1; c2 <= 10; ++c2) EXPECT_GE(a.engine.DayRatings(c2, 1), 1) << c2;
        for (int c2 = 1; c2 <= 10; ++c2) EXPECT_GE(a.engine.LTTRatings(c2, wantMonth), 1) << c2;
        v.lblCmdBack_MouseDown(1, 0, 20, 10);
        v.lblCmdBack_MouseUp(1, 0, 20, 10);
        const int back = wantMonth == 1 ? 12 : wantMonth - 1;
        EXPECT_EQ(a.date.DisplayedMonth, back);
      } else {
        EXPECT_EQ(v.CalMonth2->Caption(), std::to_string(wantYear));
      }
      jyx::CloseView2(*program);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// A person whose year the engine cannot place: view 2 shows an unrated
// month (every day neutral) and tells the user once.
TEST_F(View2Fixture, APersonWhoseYearCannotBePlacedGetsAnUnratedMonthAndOneMessage) {
  for (const char* year : {"0", "1", "1000", "9999", "-5", "", "1e300"}) {
    SCOPED_TRACE(std::string("year \"") + year + "\"");
    std::vector<std::string> told;
    platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
      told.push_back(r.Prompt);
      EXPECT_EQ(r.Title, "Birth Data Problem:");
      return platform::vbOK;
    });
    jyx::AppState& a = app();
    a.people.CurrentPerson.Name = std::string("Person born ") + year;
    a.people.CurrentPerson.Year = year;
    a.people.UnusableBirthDataTold.reset();
    open({.year = 2007, .month = 8});
    EXPECT_EQ(a.engine.NatalUsable, 0);
    for (int c = 1; c <= 10; ++c)
      for (int d = 1; d <= 31; ++d) ASSERT_EQ(a.engine.DayRatings(c, d), 0) << "category " << c << " day " << d;
    for (int c = 1; c <= 10; ++c)
      for (int m = 1; m <= 12; ++m) ASSERT_EQ(a.engine.LTTRatings(c, m), 0) << "category " << c << " month " << m;
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], jyx::UnusableBirthDataMessage(a.people.CurrentPerson.Name));
    // The next month is shown unrated too, without another message.
    w->lblCmdNext_MouseDown(1, 0, 20, 10);
    w->lblCmdNext_MouseUp(1, 0, 20, 10);
    EXPECT_EQ(a.date.DisplayedMonth, 9);
    EXPECT_EQ(told.size(), 1u);
    jyx::CloseView2(*program);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
