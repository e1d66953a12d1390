// places_gen: writes the place tables and city lists under resources/.
//   places_gen extract <city-timezones>/data/cityMap.json   (refreshes source/)
//   places_gen [repository folder]                          (writes the tables)
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/places/PlaceData.h"

// Either refreshes the gazetteer extract and stops, or builds the whole model in memory before it
// writes the first table, so a build that fails leaves the tables on disk as they were. Errors and
// notes go to stderr, the list of written files to stdout.
int main(int argc, char** argv) {
  using namespace places;
  std::string error;
  Inputs in = Inputs::Defaults();
  if (argc == 3 && std::string(argv[1]) == "extract") {
    if (!ExtractCityTimezones(argv[2], in.citySource, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  // Without an argument the folder is four steps up from the extract: source, places, tools, then
  // the repository itself.
  const std::filesystem::path repo =
      argc > 1 ? std::filesystem::path(argv[1]) : in.citySource.parent_path().parent_path().parent_path().parent_path();
  auto model = BuildPlaceModel(in, error);
  if (!model) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const auto& n : model->notes) std::fprintf(stderr, "note: %s\n", n.c_str());
  for (const auto& [rel, bytes] : RenderPlaceFiles(*model, in)) {
    const auto path = repo / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    std::printf("%s: %zu bytes\n", rel.c_str(), bytes.size());
  }
  return 0;
}
