// Another user of the machine (nobody) has made, before this user's
// programs start, every folder of this user's name where their copies would
// meet: jyx-<uid> in the test's own temporary folder (TMPDIR), in the cache
// folder (XDG_CACHE_HOME, a folder of the test's) and in /tmp. The session's
// runtime folder is unset. /tmp/jyx-<uid> is shared by every test on the
// machine and is not given away: the programs a test starts see a folder of
// nobody's there instead, in a view of the file system of their own, which
// enterInChild() makes in the started process just before it runs the
// program (the programs that one starts share it). That needs root and mount
// namespaces; available() says whether the test has them.
#pragma once
#include <optional>
#include <string>

#include "support/PrivateTempFolder.h"

namespace testsupport {

class TakenMeetingFolders {
 public:
  TakenMeetingFolders();
  TakenMeetingFolders(const TakenMeetingFolders&) = delete;
  TakenMeetingFolders& operator=(const TakenMeetingFolders&) = delete;

  bool available() const { return available_; }
  // In the child process of a start, before the program runs: system calls
  // only. A child that cannot have its own view ends with status 125.
  void enterInChild() const;

 private:
  bool enter() const;

  PrivateTempFolder temp_;
  std::optional<ScopedEnv> cache_;
  std::string standIn_;     // nobody's folder, seen at systemMeeting_
  std::string systemMeeting_;  // /tmp/jyx-<uid>
  bool available_ = false;
};

}  // namespace testsupport
