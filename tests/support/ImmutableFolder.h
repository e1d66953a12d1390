// A folder made read-only for everyone, root too (chattr +i: nothing is
// made, removed or renamed in it), for as long as this lives; writable
// again after. made() is false where its file system cannot do it.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

class ImmutableFolder {
 public:
  explicit ImmutableFolder(const std::filesystem::path& folder) : folder_(folder.string()) {
    made_ = std::system(("chattr +i '" + folder_ + "' 2>/dev/null").c_str()) == 0;
  }
  ~ImmutableFolder() {
    if (made_) [[maybe_unused]] int r = std::system(("chattr -i '" + folder_ + "'").c_str());
  }
  ImmutableFolder(const ImmutableFolder&) = delete;
  ImmutableFolder& operator=(const ImmutableFolder&) = delete;
  bool made() const { return made_; }

 private:
  std::string folder_;
  bool made_ = false;
};

}  // namespace testsupport
