// A program folder for the start-up tests: a fresh temporary folder, with
// the built packs in it when asked and the gate of the packs open.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "calendar/startup/Program.h"
#include "support/TempProgramFolder.h"

namespace startuptest {

struct ProgramFolder : testsupport::TempProgramFolder {
  explicit ProgramFolder(bool withPacks);
};

// A Program for a test: its own single-instance name (tests run side by
// side), and no wait on the splash unless asked.
std::unique_ptr<jyx::Program> makeProgram(double introWaitSeconds = 0.0);

// The bytes of one of the calendar's own resources ("" when missing).
std::string resourceText(std::string_view name);

// The names of the files of the folder, sorted.
std::vector<std::string> fileNames(const std::filesystem::path& folder);

}  // namespace startuptest
