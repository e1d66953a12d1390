// A fresh, empty program folder for one test. It becomes the program folder
// of the code under test while it lives, and can hold the built programs so that the calendar's requests start them there.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

// Lines as the data files hold them, each ended by CR LF.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) (out += l) += "\r\n";
  return out;
}

class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(std::string_view name) const { return path_ / std::string(name); }
  // Puts a built program (JYX, JyxRes, JyxEph, JyxHelp) into the folder.
  void linkProgram(std::string_view programName) const;
  // Puts that program of another program folder into this one.
  void linkProgram(std::string_view programName, const std::filesystem::path& from) const;
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Removes what the copies of the programs of `programFolder` left where
// such copies meet (MeetingFolders): each program's lock, and the socket of
// one that was killed. A program folder's destructor does it; the folder's
// own files go with the folder.
void RemoveMeetingFiles(const std::filesystem::path& programFolder);

// The folder of the programs the on-screen journeys drive: where the build
// puts them, or the folder JYX_TEST_PROGRAMS names (the CI's journeys drive
// the sanitized build's programs so).
std::filesystem::path BuiltProgramFolder();

}  // namespace testsupport
