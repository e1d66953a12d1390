#include "platform/resources/Embedded.h"

#include <cstdint>
#include <cstring>

// The table the build assembles into a program that carries resources: a
// count, then per resource the offsets (from the table's start) of its name
// (NUL-terminated) and of its bytes, and its size, each 64 bits. A program
// without resources has no table.
extern "C" {
extern const unsigned char jyx_embedded_table[] __attribute__((weak));
}

namespace platform {

namespace {
struct Entry {
  std::string_view name, bytes;
};

uint64_t Word(size_t index) {
  uint64_t v;
  std::memcpy(&v, jyx_embedded_table + index * 8, 8);
  return v;
}

size_t Count() { return jyx_embedded_table ? size_t(Word(0)) : 0; }

Entry At(size_t i) {
  const char* base = reinterpret_cast<const char*>(jyx_embedded_table);
  return {std::string_view(base + Word(1 + 3 * i)),
          std::string_view(base + Word(2 + 3 * i), size_t(Word(3 + 3 * i)))};
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}
}  // namespace

std::optional<std::string_view> EmbeddedResource(std::string_view name) {
  const size_t n = Count();
  for (size_t i = 0; i < n; ++i)
    if (At(i).name == name) return At(i).bytes;
  for (size_t i = 0; i < n; ++i)
    if (SameIgnoringCase(At(i).name, name)) return At(i).bytes;
  return std::nullopt;
}

}  // namespace platform
