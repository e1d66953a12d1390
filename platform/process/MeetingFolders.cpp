/*
 * Works out where copies of a program can meet, under which name, and what to tell the user when
 * no place will do. MeetingFolders only lists candidates in order of preference; nothing here
 * creates or locks them. MeetingFoldersHeldByOthers walks that same list and keeps the entries
 * with a foreign owner, and NoMeetingFolderMessage words its advice by the kind of each held
 * folder.
 */
#include "platform/process/MeetingFolders.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/Files.h"

namespace platform {

namespace {
// Accepts a path whose last parts do not exist yet. When resolving fails, the path is used as
// given instead of raising an error.
std::filesystem::path resolvedFolder(const std::filesystem::path& programFolder) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(programFolder, ec);
  return ec ? programFolder : folder;
}
}  // namespace

QString SingleInstanceKey(const QString& programName, const std::filesystem::path& programFolder) {
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(resolvedFolder(programFolder).string()),
                                                     QCryptographicHash::Sha1).toHex().left(16);
  return programName + QLatin1Char('-') + QString::fromLatin1(digest);
}

std::vector<MeetingFolder> MeetingFolders(const std::filesystem::path& programFolder) {
  using Kind = MeetingFolder::Kind;
  std::vector<MeetingFolder> folders;
  // The effective user is also the one ownership is compared with below; user 1000 gets
  // "jyx-1000".
  const std::string own = "jyx-" + std::to_string(::geteuid());
  // Only an absolute path counts, since a relative one would mean a different folder for each
  // working directory. An unset or empty variable adds no entry.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
    folders.push_back({runtime, Kind::Given});
  // Cleaning drops a trailing slash, so "/tmp/" compares equal to "/tmp" below and the same folder
  // is not listed twice.
  const std::string temp = QFile::encodeName(QDir::cleanPath(QDir::tempPath())).toStdString();
  folders.push_back({temp + "/" + own, Kind::Made});
  if (temp != "/tmp") folders.push_back({"/tmp/" + own, Kind::Made});
  std::string cache;
  if (const char* c = std::getenv("XDG_CACHE_HOME"); c && c[0] == '/')
    cache = c;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    cache = std::string(home) + "/.cache";
  if (!cache.empty()) folders.push_back({cache + "/" + own, Kind::Made});
  // Added unconditionally, so the list is never empty, and last, so it is the final choice.
  folders.push_back({resolvedFolder(programFolder), Kind::ProgramFolder});
  return folders;
}

namespace {
// The user's name, or "user " and the number when the system has none.
std::string userName(uid_t uid) {
  passwd entry {};
  passwd* found = nullptr;
  char buffer[1024];
  // The call also returns 0 when the user has no entry, hence the test of found. A failure, such
  // as an entry too long for the buffer, falls through to the number. The name points into buffer
  // and is copied into the result before buffer goes away.
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name && found->pw_name[0])
    return found->pw_name;
  return "user " + std::to_string(uid);
}

// A path as the message shows it: by its own bytes.
std::string shown(const std::filesystem::path& path) { return PathShown(path); }

std::string describe(const std::filesystem::path& path, MeetingFolder::Kind kind) {
  return kind == MeetingFolder::Kind::ProgramFolder ? "the program folder " + shown(path) : shown(path);
}
}  // namespace

std::vector<HeldMeetingFolder> MeetingFoldersHeldByOthers(const std::filesystem::path& programFolder) {
  std::vector<HeldMeetingFolder> held;
  for (const MeetingFolder& folder : MeetingFolders(programFolder)) {
    struct stat st {};
    // lstat judges a link by its own owner, not by that of its target. A path that is missing or
    // cannot be examined is left out rather than reported.
    if (::lstat(folder.path.c_str(), &st) != 0 || st.st_uid == ::geteuid()) continue;
    held.push_back({folder.path, folder.kind, userName(st.st_uid)});
  }
  return held;
}

std::string NoMeetingFolderMessage(std::string_view program, const std::vector<MeetingFolder>& tried,
                                   const std::vector<HeldMeetingFolder>& held) {
  using Kind = MeetingFolder::Kind;
  std::string text = std::string(program) +
                     " cannot start. It keeps a small lock in a folder of your own, so that only one copy works on "
                     "the files of its program folder at a time, and no folder where it could keep it can be used.";
  // With no foreign owner to name, the message lists what was tried and ends here; the rest relies
  // on held having at least one entry.
  if (held.empty()) {
    text += " It tried these:";
    for (const MeetingFolder& f : tried) text += "\r\n    " + describe(f.path, f.kind);
    text += "\r\nMake sure that you can make and write one of them, or set TMPDIR to a folder of your own, "
            "then start it again.";
    return text;
  }
  // Only the folders made for such locks may be removed; the program folder
  // holds every data file, and the session's folder is the system's.
  bool madeHeld = false;
  // Decides both the list of lock folders and the closing advice, so removal is suggested only
  // when a folder of kind Made was listed.
  for (const HeldMeetingFolder& h : held) madeHeld = madeHeld || h.kind == Kind::Made;
  if (madeHeld) {
    text += " Another user holds these folders, which are made for such locks:";
    for (const HeldMeetingFolder& h : held)
      if (h.kind == Kind::Made) text += "\r\n    " + shown(h.path) + " (held by " + h.owner + ")";
  }
  // Made folders are already listed above, so this pass gives each remaining one its own sentence.
  // Only for the program folder does copying it elsewhere help.
  for (const HeldMeetingFolder& h : held) {
    if (h.kind == Kind::Made) continue;
    const bool programFolder = h.kind == Kind::ProgramFolder;
    text += "\r\n" + std::string(programFolder ? "The program folder " : "The session's folder ") + shown(h.path) +
            " belongs to another user (" + h.owner + "), so the lock cannot be kept there" +
            (programFolder ? "; a copy of the program folder in a folder of your own will start." : ".");
  }
  text += madeHeld ? "\r\nTo start it, ask the owner of one of these lock folders, or the administrator, to remove "
                     "it, or set TMPDIR to a folder of your own."
                   : "\r\nTo start it, set TMPDIR to a folder of your own.";
  return text;
}

}  // namespace platform
