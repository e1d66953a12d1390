#include "StartupFixture.h"

#include <algorithm>
#include <unistd.h>

#include "platform/resources/Resources.h"

namespace startuptest {

ProgramFolder::ProgramFolder(bool withPacks) {
  if (!withPacks) return;
  linkProgram("JyxRes");
  linkProgram("JyxEph");
  write("CheckMain.qzv", "1\r\n");
}

std::unique_ptr<jyx::Program> makeProgram(double introWaitSeconds) {
  static int made = 0;
  auto program = std::make_unique<jyx::Program>();
  program->instanceName = "JYX-test-" + std::to_string(getpid()) + "-" + std::to_string(++made);
  program->introWaitSeconds = introWaitSeconds;
  return program;
}

std::string resourceText(std::string_view name) { return platform::ResourceString(name).value_or(""); }

std::vector<std::string> fileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace startuptest
