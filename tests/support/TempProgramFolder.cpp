/*
 * Sets up a program folder for a test and clears up after it. The constructor makes the folder and
 * points the platform's program folder at it; the destructor puts the previous one back, then
 * removes the meeting files and the folder. The linkProgram calls fill it from the built programs
 * or from another folder.
 */
#include "support/TempProgramFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/process/MeetingFolders.h"
#include "platform/runtime/Files.h"

namespace testsupport {

std::filesystem::path BuiltProgramFolder() {
  const char* given = std::getenv("JYX_TEST_PROGRAMS");
  // An empty variable counts as unset.
  return given && given[0] ? std::filesystem::path(given) : std::filesystem::path(JYX_PROGRAM_FOLDER);
}

TempProgramFolder::TempProgramFolder() {
  std::string templ = (std::filesystem::temp_directory_path() / "jyx-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in templ, so path_ is taken only afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = templ;
  // Kept for the destructor, so folders that overlap must go in the reverse order of their making.
  previous_ = platform::ProgramFolder();
  platform::SetProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  platform::SetProgramFolder(previous_);
  RemoveMeetingFiles(path_);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void RemoveMeetingFiles(const std::filesystem::path& programFolder) {
  // Every key of the folder, whatever the program's name, ends with "-" and
  // the digits that name the folder.
  const std::string named = platform::SingleInstanceKey(QString(), programFolder).toStdString();
  const auto endsWith = [](const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  };
  for (const platform::MeetingFolder& folder : platform::MeetingFolders(programFolder)) {
    if (folder.kind == platform::MeetingFolder::Kind::ProgramFolder) continue;
    struct stat st {};
    // lstat does not follow links, so a link standing here is passed over, as is another user's
    // folder.
    if (::lstat(folder.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    std::error_code ec;
    // Gathered first, so that nothing is removed from the folder while the iterator walks it.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path, ec)) {
      const std::string name = entry.path().filename().string();
      // If named is "-42", "JYX-42" and "JYX-42.lock" are taken but "JYX-142" is not, as the dash
      // belongs to the ending.
      if (endsWith(name, named) || endsWith(name, named + ".lock")) left.push_back(entry.path());
    }
    for (const auto& file : left) std::filesystem::remove(file, ec);
  }
}

void TempProgramFolder::linkProgram(std::string_view programName) const {
  linkProgram(programName, BuiltProgramFolder());
}

void TempProgramFolder::linkProgram(std::string_view programName, const std::filesystem::path& from) const {
  // A hard link or a copy, never a symbolic link: a program finds its folder
  // from its own resolved path, which must be this folder.
  const auto program = from / std::string(programName);
  std::error_code ec;
  std::filesystem::create_hard_link(program, file(programName), ec);
  // A hard link cannot cross file systems; the copy can, and throws if it fails.
  if (ec) std::filesystem::copy_file(program, file(programName), std::filesystem::copy_options::overwrite_existing);
}

void TempProgramFolder::write(std::string_view name, std::string_view bytes) const {
  platform::WriteAllBytes(file(name), bytes);
}

std::string TempProgramFolder::read(std::string_view name) const { return platform::ReadAllBytes(file(name)); }

}  // namespace testsupport
