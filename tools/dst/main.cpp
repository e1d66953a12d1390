// dst_gen: writes the daylight-saving tables under resources/JyxRes/enciphered/.
//   dst_gen [repository folder]
#include <cstdio>
#include <fstream>

#include "tools/dst/DstTables.h"

int main(int argc, char** argv) {
  std::string error;
  places::Inputs in = places::Inputs::Defaults();
  // Without an argument the repository is the folder four levels above the city source file:
  // /r/a/b/c/list gives /r.
  const std::filesystem::path repo =
      argc > 1 ? std::filesystem::path(argv[1]) : in.citySource.parent_path().parent_path().parent_path().parent_path();
  auto pm = places::BuildPlaceModel(in, error);
  // If either step fails, m is empty and error holds the reason. No file is touched until the
  // whole model stands.
  auto m = pm ? dst::BuildDstModel(*pm, in, error) : std::nullopt;
  if (!m) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const auto& n : m->notes) std::fprintf(stderr, "note: %s\n", n.c_str());
  for (const auto& [rel, bytes] : dst::RenderDstFiles(*m)) {
    const auto path = repo / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    std::printf("%s: %zu bytes\n", rel.c_str(), bytes.size());
  }
  return 0;
}
