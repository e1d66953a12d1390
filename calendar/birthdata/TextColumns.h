// Fixed-column reading of table lines: columns count from 1, and what lies
// beyond the end of a line is empty.
#pragma once
#include <string>
#include <string_view>

namespace jyx {

inline std::string Columns(std::string_view s, size_t first, size_t count = std::string_view::npos) {
  if (first == 0 || first - 1 >= s.size()) return {};
  return std::string(s.substr(first - 1, count));
}

}  // namespace jyx
