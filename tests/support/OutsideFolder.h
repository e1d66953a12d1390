// A temporary folder apart from the program folder, where a user keeps
// files that links in the program folder lead to; removed with what it
// holds when it goes.
#pragma once
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/runtime/Files.h"

namespace testsupport {

class OutsideFolder {
 public:
  // In the temporary folder, or under `base` (another file system, say).
  explicit OutsideFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string templ = (base / "jyx-outside-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = templ;
  }
  ~OutsideFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  OutsideFolder(const OutsideFolder&) = delete;
  OutsideFolder& operator=(const OutsideFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(std::string_view name) const { return path_ / std::string(name); }
  void write(std::string_view name, std::string_view bytes) const { platform::WriteAllBytes(file(name), bytes); }
  std::string read(std::string_view name) const { return platform::ReadAllBytes(file(name)); }
  // The names of what the folder holds, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::filesystem::path path_;
};

// The hidden files of a folder (a writer's scratch files, ScratchStemOf),
// by name.
inline std::vector<std::string> HiddenFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string()[0] == '.') out.push_back(e.path().filename().string());
  return out;
}

}  // namespace testsupport
