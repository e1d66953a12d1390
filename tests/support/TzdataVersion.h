// The place and daylight-saving tables are generated from the installed tz
// database. A generator can only reproduce them from the release they were
// made with; this tells whether that release is the installed one.
#pragma once
#include <filesystem>
#include <string>

#include "platform/runtime/Files.h"

namespace testsupport {

// The release recorded beside the generators ("2026f").
inline std::string CommittedTzdataVersion() {
  const std::string text = platform::ReadAllBytes(std::filesystem::path(JYX_SOURCE_DIR) / "tools/tzfile/TZDATA_VERSION");
  return platform::Trim(text.substr(0, text.find('\n')));
}

// The installed release, from the first line of tzdata.zi ("# version 2026f").
inline std::string InstalledTzdataVersion() {
  const std::string text = platform::ReadAllBytes("/usr/share/zoneinfo/tzdata.zi");
  const std::string prefix = "# version ";
  if (text.rfind(prefix, 0) != 0) return {};
  return text.substr(prefix.size(), text.find('\n') - prefix.size());
}

}  // namespace testsupport
