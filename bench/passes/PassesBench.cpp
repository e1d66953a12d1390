// Times the month passes as the calendar builders run them, each with the
// ephemeris pack started from a program folder and awaited:
// - view 1: DrawDayBoxesCal1 into 31 day boxes (one month text);
// - view 2: LoadEphMonth, then DrawMultiViewDaysCal2 for the ten category
//   rows and the moon row (pending window events run after every day);
// - view 2 with its long-term panel: the same, then RateLTTMonthsCal2 (the
//   year text), DrawLTTMonthsCal2, RateLTPMonthsCal2 (two charts) and
//   DrawLTPMonthsCal2.
// Then the same two months with the texts held in memory after a first
// fetch, which is what the passes cost beyond the pack's start.
// Prints the median, the fastest and the slowest of the runs.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "calendar/engine/NatalInput.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/SharedTables.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "support/TempProgramFolder.h"

namespace {

struct Boxes {
  std::vector<std::unique_ptr<platform::Canvas>> owned;
  jyx::BoxList list{nullptr};
  Boxes(int count, int w, int h) {
    for (int i = 1; i <= count; ++i) {
      owned.push_back(std::make_unique<platform::Canvas>(w, h));
      list.push_back(owned.back().get());
    }
  }
};

void report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%s, %zu runs: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n", what, ms.size(), ms[ms.size() / 2],
              ms.front(), ms.back());
}

std::vector<double> timeRuns(int runs, const std::function<void(int year, int month)>& run) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const int year = 1990 + i % 40, month = 1 + i % 12;
    const auto t0 = std::chrono::steady_clock::now();
    run(year, month);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  platform::UiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;

  namespace fs = std::filesystem;
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxEph");
  folder.write("CheckMain.qzv", "1\r\n");
  folder.write("Eph-Range-Extract.qzv", "2\r\n");

  // The calendar's tables and a person born 14 May 1968, 7:05 AM, 45N30 73W35.
  jyx::AppState state;
  jyx::InitWordTables(state.words, state.people.EditPerson);
  state.words.CategoryNamesCopy = state.words.CategoryNames;
  jyx::initColorTables(state.colors);
  state.prefs.MoonAspectsOn = 1;
  state.people.CurrentPerson = {"Bench Person", "1968", "5", "May", "14", "7", "05", "AM", "Canada", "Quebec",
                                "Montreal", "45N30", "73W35", "5", "1 Hr"};
  state.items.CurrentCategory = 3;
  state.items.CurrentItemCategory = state.words.CategoryNames[3];
  auto engine = std::make_unique<jyx::EngineState>();
  if (jyx::LoadNatalDataLines(platform::ReadAllBytes(fs::path(JYX_SOURCE_DIR) / "resources/JYX/ED-Natal-Coded"),
                              engine->Coefficients) != jyx::CoefficientLoad::Ok) {
    std::fprintf(stderr, "coefficient table not loaded\n");
    return 1;
  }
  jyx::BirthFields person = jyx::BirthFieldsOf(state.people.CurrentPerson);
  jyx::ComputeNatalPositions(*engine, person);

  jyx::EphemerisLoader eph(jyx::PackEphemerisFetch());
  eph.range = {1900, 1, 2050, 12};
  jyx::PassContext ctx{state, *engine, eph};
  Boxes dayBoxes(31, 50, 34), rows(10, 14 * 31 + 1, 21), ltt(10, 15, 21), ltp(10, 15, 21);
  platform::Canvas moon(14 * 31 + 1, 20);
  auto show = [&](int year, int month) {
    state.date.DisplayedYear = year;
    state.date.DisplayedMonth = month;
    state.date.DaysInMonth = platform::DaysInMonth(year, month);
  };
  int failures = 0;
  auto monthGrid = [&](int year, int month) {
    show(year, month);
    if (eph.LoadEphMonth(year, month) != jyx::EphLoadResult::Loaded) ++failures;
    for (int c = 1; c <= 10; ++c) {
      engine->RatingCategory = c;
      jyx::DrawMultiViewDaysCal2(ctx, rows.list, &moon, nullptr);
    }
  };

  report("View 1 month (DrawDayBoxesCal1, pack start included)", timeRuns(runs, [&](int year, int month) {
           show(year, month);
           engine->RatingCategory = state.items.CurrentCategory;
           jyx::DrawDayBoxesCal1(ctx, dayBoxes.list);
           if (eph.dataMissing) ++failures;
         }));
  report("View 2 month of ten categories (LoadEphMonth + 10 rows)", timeRuns(runs, monthGrid));
  report("View 2 month with its long-term panel", timeRuns(runs, [&](int year, int month) {
           monthGrid(year, month);
           jyx::RateLTTMonthsCal2(ctx);
           jyx::DrawLTTMonthsCal2(ctx, ltt.list);
           jyx::RateLTPMonthsCal2(ctx);
           jyx::DrawLTPMonthsCal2(ctx, ltp.list);
         }));

  // The same passes with each text fetched from the pack once and then held
  // in memory: what the passes cost beyond the pack's start.
  std::map<std::string, std::optional<std::string>> held;
  auto packFetch = jyx::PackEphemerisFetch();
  eph.setFetch([&](const std::string& name) {
    auto it = held.find(name);
    if (it == held.end()) it = held.emplace(name, packFetch(name)).first;
    return it->second;
  });
  for (int i = 0; i < runs; ++i) {
    eph.LoadEphMonth(1990 + i % 40, 1 + i % 12);
    eph.LoadEphYear(1990 + i % 40);
  }
  report("View 1 month, texts held in memory", timeRuns(runs, [&](int year, int month) {
           show(year, month);
           engine->RatingCategory = state.items.CurrentCategory;
           jyx::DrawDayBoxesCal1(ctx, dayBoxes.list);
         }));
  report("View 2 month of ten categories, texts held in memory", timeRuns(runs, monthGrid));
  if (failures) {
    std::fprintf(stderr, "%d loads found no data\n", failures);
    return 1;
  }
  return 0;
}
