// The person chooser with 1,000 persons: its load without the reveal's
// waits, and the names box filled from Names.qzv alone. Prints the medians
// in milliseconds. Run: build/bench/bench_people [rounds]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/paintkit/PersonLists.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/people/frmName.h"
#include "calendar/startup/Store.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "support/WindowTest.h"

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double millis(F f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  platform::UiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  testsupport::WindowTestFolder folder;
  auto program = testsupport::makeLoadedProgram();
  // 1,000 persons: the restored ones and generated ones after them.
  std::string names = folder.read("Names.qzv"), birth = folder.read("BirthData.qzv");
  const std::string record = "1970\r\n3\r\nMar\r\n5\r\n3\r\n05\r\nPM\r\nU.S.A.\r\nOH\r\nDayton\r\n39N45\r\n84W12\r\n5\r\n0 "
                             "Hr\r\n---------------------\r\n";
  int count = 0;
  for (const char c : names) count += c == '\n';
  for (int i = count; i < 1000; ++i) {
    const std::string name = "Person " + std::to_string(100000 + i * 7919 % 1000);
    names += name + "\r\n";
    birth += name + "\r\n" + record;
  }
  folder.write("Names.qzv", names);
  folder.write("BirthData.qzv", birth);

  jyx::PeopleWindows& people = jyx::RegisterPeopleWindows(*program);
  people.RollStepWait = 0;
  std::vector<double> loads, fills;
  for (int r = 0; r < rounds; ++r) {
    loads.push_back(millis([&] { people.OpenPersonChooser(1); }));
    people.CloseChooser();
    QApplication::processEvents();
    platform::ComboBox box(nullptr, platform::ComboStyle::DropDownCombo);
    box.SetSorted(true);
    fills.push_back(millis([&] {
      // As the chooser fills it: the rows with the stored names behind them.
      std::vector<std::string> shown;
      for (const jyx::PersonRow& row : jyx::NamesBoxRows(jyx::readNamesFile())) shown.push_back(row.shown);
      box.AddItems(shown);
    }));
  }
  std::printf("persons: 1000, rounds: %d\n", rounds);
  std::printf("chooser load without waits: median %.2f ms\n", median(loads));
  std::printf("names box fill: median %.2f ms\n", median(fills));
  return 0;
}
