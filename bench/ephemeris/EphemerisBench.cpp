// Times LoadEphMonth as the calendar runs it: the request file written, the
// ephemeris pack started from a program folder and awaited, the produced file
// read, deciphered, deleted and split, then the ten longitudes of every day
// parsed. Prints the median, the fastest and the slowest of the runs.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "calendar/engine/Ephemeris.h"
#include "calendar/startup/PackClients.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;

  namespace fs = std::filesystem;
  std::string templ = (fs::temp_directory_path() / "jyx-bench-XXXXXX").string();
  if (!mkdtemp(templ.data())) return 1;
  const fs::path folder = templ;
  std::error_code ec;
  fs::create_hard_link(fs::path(JYX_PROGRAM_FOLDER) / "JyxEph", folder / "JyxEph", ec);
  if (ec) fs::copy_file(fs::path(JYX_PROGRAM_FOLDER) / "JyxEph", folder / "JyxEph");
  platform::SetProgramFolder(folder);
  platform::WriteAllBytes(folder / "CheckMain.qzv", "1\r\n");
  platform::WriteAllBytes(folder / "Eph-Range-Extract.qzv", "2\r\n");

  jyx::EphemerisLoader eph(jyx::PackEphemerisFetch());
  eph.range = {1900, 1, 2050, 12};
  std::vector<double> ms;
  float checksum = 0;
  for (int i = 0; i < runs; ++i) {
    const int year = 1990 + i % 40, month = 1 + i % 12;
    const auto t0 = std::chrono::steady_clock::now();
    const auto result = eph.LoadEphMonth(year, month);
    for (int d = 1; d <= platform::DaysInMonth(year, month); ++d) checksum += eph.ParseEphDay(d)[1];
    const auto t1 = std::chrono::steady_clock::now();
    if (result != jyx::EphLoadResult::Loaded) {
      std::fprintf(stderr, "M%d-%02d not loaded\n", year, month);
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  fs::remove_all(folder, ec);
  std::sort(ms.begin(), ms.end());
  std::printf("LoadEphMonth with pack start, %d runs: median %.2f ms, fastest %.2f ms, slowest %.2f ms (checksum %.1f)\n",
              runs, ms[ms.size() / 2], ms.front(), ms.back(), checksum);
  return 0;
}
