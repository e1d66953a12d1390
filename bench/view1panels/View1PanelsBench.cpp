// Times view 1's panels as a user meets them, offscreen:
// - the day list of a 31-day month with three influences every day
//   (DrawCalVertList and ShowCalVertScreen);
// - screen 1 of a day text with three influences (ShowCalTextDay);
// - completion of one key over the shipped item catalogue ("Items A - Z");
// - the Items Database popup filled with the A - Z list (a sorted list box).
// Prints the median, the fastest and the slowest of the runs; the goal is
// every median under 20 ms.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "PanelHost.h"
#include "calendar/view1/ItemLists.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/TextScreens.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"

namespace {

template <class F>
void timeIt(const char* what, int runs, F&& f) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f(i);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%s, %d runs: median %.3f ms, fastest %.3f ms, slowest %.3f ms%s\n", what, runs, ms[ms.size() / 2],
              ms.front(), ms.back(), ms[ms.size() / 2] < 20 ? "" : "  (over the 20 ms goal)");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::UiApplication app(argc, argv);

  view1test::PanelHost h;
  h.rateMonth();
  auto& a = h.app.engine.DailyAspects;
  for (int d = 1; d <= 31; ++d) {
    a(5, d, 1, 6) = 3;
    for (int s = 1; s <= 3; ++s) {
      a(5, d, s, 1) = float(1 + (d + s) % 6);
      a(5, d, s, 2) = float(1 + (d * s) % 5);
      a(5, d, s, 3) = 5;
      a(5, d, s, 4) = float((d + s) % 4);
    }
  }
  timeIt("day list, 31 days x 3 influences", 50, [&](int) { h.openDayList(); });
  timeIt("day text screen 1, 3 influences", 50, [&](int i) { h.openDayText(1 + i % 31); });

  const std::string items =
      platform::ReadAllBytes(std::filesystem::path(JYX_SOURCE_DIR) / "resources/JyxRes/Items.qzv");
  const auto names = jyx::ParseItemListNames(items);
  const auto catalogue = jyx::ParseItemListSection(items, names.empty() ? "" : names[0]);
  std::vector<std::string> entries;
  for (const auto& item : catalogue.items) entries.push_back(item.text);
  std::printf("catalogue: %zu entries\n", entries.size());
  const char* typed[] = {"b", "be", "bel", "s", "st", "a", "ab", "m"};
  timeIt("completion of one key over the catalogue", 200,
         [&](int i) { (void)jyx::view1::AutoComplete(entries, typed[i % 8]); });

  timeIt("Items Database popup filled with the A - Z list", 20, [&](int) {
    h.LstItemsDB->Clear();
    for (const std::string& e : entries) h.LstItemsDB->AddItem(" " + e);
  });
  return 0;
}
