/*
 * Prepares the folder and Program a start-up test runs with, and reads back resources and file
 * names for its comparisons.
 */
#include "StartupFixture.h"

#include <algorithm>

#include "platform/resources/Resources.h"
#include "support/WindowTest.h"

namespace startuptest {

ProgramFolder::ProgramFolder(bool withPacks) {
  // Without packs the gate file CheckMain.qzv is not written either.
  if (!withPacks) return;
  linkProgram("JyxRes");
  linkProgram("JyxEph");
  write("CheckMain.qzv", "1\r\n");
}

std::unique_ptr<jyx::Program> makeProgram(double introWaitSeconds) {
  auto program = testsupport::makeTestProgram();
  program->introWaitSeconds = introWaitSeconds;
  return program;
}

std::string resourceText(std::string_view name) {
  const auto bytes = platform::ResourceBytes(name);
  return bytes ? bytes->toStdString() : std::string();
}

std::vector<std::string> fileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // directory_iterator gives entries in no specified order, so only the sorted list can be
  // compared with a fixed one.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace startuptest
