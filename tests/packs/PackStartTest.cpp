// How the built packs start: a pack is started for every request the
// calendar makes (twelve for the year overview), so its start is kept to
// the least: one file mapped at a fixed address, nothing to relocate or load,
// and the code that runs before main gathered in one place.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"

namespace {
// What a start of the program has to do, read from its ELF headers.
struct StartShape {
  bool read = false;
  uint16_t type = 0;             // ET_EXEC: at a fixed address
  bool interpreter = false;      // PT_INTERP: a dynamic loader runs first
  bool dynamic = false;          // PT_DYNAMIC: relocations or libraries
  std::vector<uint64_t> starts;  // the static constructors (.init_array)
};

StartShape ReadStartShape(const std::filesystem::path& program) {
  StartShape shape;
  const std::string bytes = platform::ReadAllBytes(program);
  if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) return shape;
  Elf64_Ehdr header;
  std::memcpy(&header, bytes.data(), sizeof header);
  shape.type = header.e_type;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    const size_t at = header.e_phoff + size_t(i) * header.e_phentsize;
    if (at + sizeof segment > bytes.size()) return shape;
    std::memcpy(&segment, bytes.data() + at, sizeof segment);
    shape.interpreter |= segment.p_type == PT_INTERP;
    shape.dynamic |= segment.p_type == PT_DYNAMIC;
  }
  for (int i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section;
    const size_t at = header.e_shoff + size_t(i) * header.e_shentsize;
    if (at + sizeof section > bytes.size()) return shape;
    std::memcpy(&section, bytes.data() + at, sizeof section);
    if (section.sh_type != SHT_INIT_ARRAY || section.sh_offset + section.sh_size > bytes.size()) continue;
    for (size_t k = 0; k + 8 <= section.sh_size; k += 8) {
      uint64_t start = 0;
      std::memcpy(&start, bytes.data() + section.sh_offset + k, 8);
      shape.starts.push_back(start);
    }
  }
  shape.read = true;
  return shape;
}
}  // namespace

TEST(PackStart, EachPackIsOneFileAtAFixedAddressWithItsStartUpCodeTogether) {
#ifdef JYX_PACKS_DYNAMIC
  GTEST_SKIP() << "this build links the packs with the sanitizers' shared runtime";
#endif
  for (const char* pack : {"JyxEph", "JyxRes"}) {
    const StartShape shape = ReadStartShape(std::filesystem::path(JYX_PROGRAM_FOLDER) / pack);
    ASSERT_TRUE(shape.read) << pack;
    EXPECT_EQ(shape.type, ET_EXEC) << pack << ": placed at a fixed address, nothing to relocate";
    EXPECT_FALSE(shape.interpreter) << pack << ": no dynamic loader";
    EXPECT_FALSE(shape.dynamic) << pack << ": no libraries, no relocations";
    // The constructors run before main lie together, within 4 KiB (the C
    // runtime's own one aside), not each on the page of its file's code.
    ASSERT_GE(shape.starts.size(), 3u) << pack;
    std::vector<uint64_t> starts = shape.starts;
    std::sort(starts.begin(), starts.end());
    const uint64_t spread = std::min(starts[starts.size() - 2] - starts.front(), starts.back() - starts[1]);
    EXPECT_LT(spread, 4096u) << pack << ": " << starts.size() << " constructors spread over " << spread << " bytes";
  }
}
