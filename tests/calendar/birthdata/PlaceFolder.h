// A program folder holding the restored place tables, with a stand-in for the
// resource pack that serves the city lists and daylight-saving tables from
// the source tree the way JyxRes writes them, counting its requests.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/birthdata/PackRequest.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

namespace testsupport {

inline std::filesystem::path SourceResources() { return std::filesystem::path(JYX_SOURCE_DIR) / "resources"; }

inline std::string SourceResource(const std::string& relative) {
  return platform::ReadAllBytes(SourceResources() / relative);
}

class PlaceFolder {
 public:
  PlaceFolder() {
    for (const auto& e : std::filesystem::directory_iterator(SourceResources() / "JYX")) {
      const std::string name = e.path().filename().string();
      if (name.rfind("BAS-", 0) == 0) folder.write(name.substr(4), platform::ReadAllBytes(e.path()));
    }
  }
  // What the pack does for one request.
  jyx::PackRequest pack() {
    return [this](const std::string& name) {
      requests.push_back(name);
      const bool enciphered = name.rfind("CRC-", 0) == 0;
      const std::string file = enciphered ? name.substr(4) : name;
      const auto from = SourceResources() / "JyxRes" / (enciphered ? "enciphered/" + file : file);
      if (std::filesystem::exists(from)) folder.write(file, platform::ReadAllBytes(from));
    };
  }
  bool has(const std::string& name) const { return std::filesystem::exists(folder.file(name)); }

  TempProgramFolder folder;
  std::vector<std::string> requests;
};

}  // namespace testsupport
