/*
 * Gives the meeting folders to another user in two ways: those under the test's own temporary
 * folder are made and given away outright, while the one in /tmp is only covered by a bind mount.
 * The constructor prepares the folders and tries the mount once; a started process makes it again
 * through enterInChild().
 */
#include "support/TakenMeetingFolders.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
constexpr uid_t kNobody = 65534;

// A folder of nobody's, closed to everyone else, as another user makes it.
bool MakeNobodys(const std::string& path) {
  return ::mkdir(path.c_str(), 0700) == 0 && ::chown(path.c_str(), kNobody, kNobody) == 0;
}
}  // namespace

TakenMeetingFolders::TakenMeetingFolders() {
  if (::geteuid() != 0) return;  // only root gives a folder away
  const std::string own = "jyx-" + std::to_string(::geteuid());
  const std::string cache = temp_.path() + "/cache";
  standIn_ = temp_.path() + "/system-" + own;
  systemMeeting_ = "/tmp/" + own;
  ::mkdir(systemMeeting_.c_str(), 0700);  // where the stand-in is seen; the user's own
  if (!MakeNobodys(temp_.meetingFolder()) || ::mkdir(cache.c_str(), 0700) != 0 ||
      !MakeNobodys(cache + "/" + own) || !MakeNobodys(standIn_))
    return;
  cache_.emplace("XDG_CACHE_HOME", cache);
  // Tried in a child, as unshare() would move the test process itself into the new view.
  const pid_t probe = ::fork();
  if (probe == 0) ::_exit(enter() ? 0 : 1);
  int status = 0;
  available_ = probe > 0 && ::waitpid(probe, &status, 0) == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TakenMeetingFolders::enter() const {
  struct stat seen {};
  // Made private first, so that the bind mount does not spread to the machine's own view.
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(standIn_.c_str(), systemMeeting_.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::lstat(systemMeeting_.c_str(), &seen) == 0 && seen.st_uid == kNobody;
}

void TakenMeetingFolders::enterInChild() const {
  if (!enter()) ::_exit(125);
}

}  // namespace testsupport
