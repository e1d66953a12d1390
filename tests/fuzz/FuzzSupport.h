// What the fuzz targets share: the input as text, one program folder for the
// whole run, and the input cut into parts for targets that read several files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

namespace fuzzsupport {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The program folder of the run; it is removed when the fuzzer exits.
inline testsupport::TempProgramFolder& Folder() {
  static testsupport::TempProgramFolder folder;
  return folder;
}

inline void Write(std::string_view fileName, std::string_view bytes) {
  platform::WriteAllBytes(platform::DataPath(fileName), bytes);
}

// The input cut at each form feed into at most `count` parts (the missing
// ones empty), so that one input can fill several files; a real file without
// form feeds is its first part whole.
inline std::vector<std::string> Parts(std::string_view input, std::size_t count) {
  std::vector<std::string> parts(count);
  std::size_t part = 0;
  for (char c : input) {
    if (c == '\f' && part + 1 < count) {
      ++part;
      continue;
    }
    parts[part] += c;
  }
  return parts;
}

}  // namespace fuzzsupport
