// Times what the birth-data window does for one pick of a U.S. city, in a
// temporary program folder holding the built resource pack and the place
// tables: the city list of the U.S.A. fetched from the pack (a new pack
// process each time) and listed, the picked city looked up in the list
// fetched again, and the daylight-saving finder with its own fetches.
// Goal: under 100 ms a pick.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "calendar/birthdata/DstFinder.h"
#include "calendar/birthdata/Places.h"
#include "calendar/startup/PackClients.h"
#include "platform/runtime/Files.h"

namespace fs = std::filesystem;

namespace {
double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int picks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const fs::path folder = fs::temp_directory_path() / ("jyx-bench-birthdata-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::copy_file(fs::path(JYX_PROGRAM_FOLDER) / "JyxRes", folder / "JyxRes", fs::copy_options::overwrite_existing);
  for (const auto& e : fs::directory_iterator(fs::path(JYX_SOURCE_DIR) / "resources" / "JYX")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("BAS-", 0) == 0) fs::copy_file(e.path(), folder / name.substr(4), fs::copy_options::overwrite_existing);
  }
  platform::SetProgramFolder(folder);
  platform::WriteAllBytes(folder / "CheckMain.qzv", "1\r\n");  // the packs serve while the calendar runs
  const jyx::PackRequest pack = [](const std::string& name) { jyx::RequestPackResources({name}); };

  std::vector<double> list, lookup, dst, pick, total;
  for (int i = 0; i < picks; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    const jyx::CityListing cities = jyx::ListCities("USA", pack);
    const auto t1 = std::chrono::steady_clock::now();
    std::string entryState;
    const auto found = jyx::FindCityData(" Phoenix,  AZ", "AZ", "USA", pack, &entryState);
    const auto t2 = std::chrono::steady_clock::now();
    jyx::DstBirthFields person{"U.S.A.", "AZ", "Phoenix", "1970", "7", "1", "3", "00", "PM", ""};
    jyx::DstResults results;
    jyx::FindBirthDST(person, results, pack);
    const auto t3 = std::chrono::steady_clock::now();
    if (cities.count < 500 || !found || person.DST != "0 Hr") {
      std::fprintf(stderr, "unexpected result: %d cities, found %d, DST '%s'\n", cities.count, bool(found),
                   person.DST.c_str());
      return 1;
    }
    list.push_back(Ms(t0, t1));
    lookup.push_back(Ms(t1, t2));
    dst.push_back(Ms(t2, t3));
    pick.push_back(Ms(t1, t3));
    total.push_back(Ms(t0, t3));
  }
  fs::remove_all(folder);
  auto report = [](const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-28s median %7.1f ms   min %7.1f ms   max %7.1f ms\n", what, v[v.size() / 2], v.front(), v.back());
  };
  std::printf("U.S. city pick (Phoenix, AZ, 1970), %d picks:\n", picks);
  report("city list fetch and list", list);
  report("FindCityData", lookup);
  report("FindBirthDST", dst);
  report("pick (lookup and DST)", pick);
  report("list and pick", total);
  std::printf("goal: list and pick under 100 ms\n");
  return 0;
}
