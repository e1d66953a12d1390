// Where the copies of a program that runs once per user and program folder
// meet (SingleInstance), and the name they meet under.
#pragma once
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The name under which the copies of one program folder meet: the
// program's name, "-" and 16 hex digits naming the folder (its path with
// every link resolved, so that each way of reaching it gives one name).
QString SingleInstanceKey(const QString& programName, const std::filesystem::path& programFolder);

// A folder where the copies of a program folder may meet, and how it is
// taken: one the session gives (used only when it is the user's own and
// closed to others), one the copy makes closed to others (an existing one
// of the user's own is closed), or the program folder (used when it is the
// user's own; its modes are the user's to choose: whoever may write in it
// may rewrite every data file there anyway).
struct MeetingFolder {
  enum class Kind { Given, Made, ProgramFolder };
  std::filesystem::path path;
  Kind kind;
};

// The folders in the order they are tried, from the environment as it
// stands: the session's runtime folder ($XDG_RUNTIME_DIR), jyx-<uid> in the
// temporary folder, in /tmp and in the user's cache folder, and last the
// program folder, which is the user's and is what the key names.
std::vector<MeetingFolder> MeetingFolders(const std::filesystem::path& programFolder);

// A folder of that list that another user holds: it is there (or a link is
// there in its place) and is not the user's own. `owner` is the holder's
// user name (or "user " and the number when the system has no name for it).
struct HeldMeetingFolder {
  std::filesystem::path path;
  MeetingFolder::Kind kind;
  std::string owner;
};
std::vector<HeldMeetingFolder> MeetingFoldersHeldByOthers(const std::filesystem::path& programFolder);

// What a copy that found no folder of the user's own to meet in tells the
// user (in the screen's code, UTF-8, a folder by its own bytes; CR LF
// between lines): that `program` cannot start and why, each lock folder
// another user holds with its holder (the only folders it offers for
// removal), that the program folder (or the session's folder) belongs to
// another user when it does, and the ways out (a copy of the program
// folder where that is one). Without a held folder, the folders tried are
// named instead.
std::string NoMeetingFolderMessage(std::string_view program, const std::vector<MeetingFolder>& tried,
                                   const std::vector<HeldMeetingFolder>& held);

}  // namespace platform
