// Helpers of the pack tests: the fixture resource pack, the gate, and the
// files of a program folder.
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "support/TempProgramFolder.h"

namespace packtest {

// Puts a built program into the folder under the given name (a hard link or
// a copy: a program finds its folder from its own path).
inline void LinkProgramAs(const testsupport::TempProgramFolder& folder, const std::filesystem::path& built,
                          std::string_view asName) {
  std::error_code ec;
  std::filesystem::create_hard_link(built, folder.file(asName), ec);
  if (ec) std::filesystem::copy_file(built, folder.file(asName), std::filesystem::copy_options::overwrite_existing);
}

inline void OpenGate(const testsupport::TempProgramFolder& folder) { folder.write("CheckMain.qzv", "1\r\n"); }

// The names of the files in the folder, the programs left out.
inline std::set<std::string> FolderFiles(const testsupport::TempProgramFolder& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    std::string n = e.path().filename().string();
    if (n != "JyxRes" && n != "JyxEph" && n != "JyxHelp") names.insert(n);
  }
  return names;
}

// The body of a pack that dies mid-answer: it begins every answer it is asked
// for ("half an answer" under the answer's name and under the hidden scratch
// name a writer uses beside it, ScratchStemOf: its CRC-32 is the one gzip
// keeps; for an enciphered name the copy under the
// requested name too) and then crashes. As JyxRes it answers ResSel.qzv,
// as JyxEph the range or the named ephemeris text.
inline constexpr const char* kPackDyingMidAnswer = R"sh(crc() { printf %s "$1" | gzip -c | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' \n'; }
half() { printf 'half an answer' > "$1"; printf 'half an answer' > ".jyx$(crc "$1").Ab12Cd"; }
if [ "${0##*/}" = JyxRes ]; then
  while IFS= read -r l || [ -n "$l" ]; do
    l=$(printf %s "$l" | tr -d '\r')
    case "$l" in
      CRC*) half "$l"; half "$(printf %s "${l#????}" | sed 's/^ *//; s/ *$//')" ;;
      ?*) half "$l" ;;
    esac
  done < ResSel.qzv
elif [ "$(head -c 1 Eph-Range-Extract.qzv 2>/dev/null)" = 1 ]; then
  half Eph-Range.qzv
else
  n=$(head -n 1 EphSel.qzv | tr -d '\r')
  [ -n "$n" ] && half "$n"
fi
kill -SEGV $$)sh";

// A shell script standing in for a program (a pack that hangs, fails, ...).
inline void WriteScriptProgram(const testsupport::TempProgramFolder& folder, std::string_view name,
                               std::string_view body) {
  folder.write(name, "#!/bin/sh\n" + std::string(body) + "\n");
  std::filesystem::permissions(folder.file(name), std::filesystem::perms::owner_all);
}

}  // namespace packtest
