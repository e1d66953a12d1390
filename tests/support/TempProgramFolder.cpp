#include "support/TempProgramFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/runtime/Files.h"

namespace testsupport {

std::filesystem::path BuiltProgramFolder() { return JYX_PROGRAM_FOLDER; }

TempProgramFolder::TempProgramFolder() {
  std::string templ = (std::filesystem::temp_directory_path() / "jyx-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = templ;
  previous_ = platform::ProgramFolder();
  platform::SetProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  platform::SetProgramFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempProgramFolder::linkProgram(std::string_view programName) const {
  // A hard link or a copy, never a symbolic link: a program finds its folder
  // from its own resolved path, which must be this folder.
  auto from = BuiltProgramFolder() / std::string(programName);
  std::error_code ec;
  std::filesystem::create_hard_link(from, file(programName), ec);
  if (ec) std::filesystem::copy_file(from, file(programName), std::filesystem::copy_options::overwrite_existing);
}

void TempProgramFolder::write(std::string_view name, std::string_view bytes) const {
  platform::WriteAllBytes(file(name), bytes);
}

std::string TempProgramFolder::read(std::string_view name) const { return platform::ReadAllBytes(file(name)); }

}  // namespace testsupport
