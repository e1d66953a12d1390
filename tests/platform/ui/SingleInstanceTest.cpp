// One running copy per user and program folder: where the lock and the
// socket lie, that a later copy brings the first to the front whatever the
// temporary folder's path, and that nothing another user leaves holds a copy
// back or is talked to.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ui/SingleInstance.h"
#include "platform/ui/Waits.h"
#include "support/PrivateTempFolder.h"
#include "support/TempProgramFolder.h"

using namespace platform;
using testsupport::PrivateTempFolder;
using testsupport::ScopedEnv;

namespace {
constexpr uid_t kOtherUser = 65534;  // nobody

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

// A socket bound and listening at `path` (made through the folder, so any
// path fits), or -1.
int ListenAt(const std::string& path) {
  const size_t slash = path.rfind('/');
  const int folder = ::open(path.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  const std::string name = path.substr(slash + 1);
  std::snprintf(a.sun_path, sizeof a.sun_path, "/proc/self/fd/%d/%s", folder, name.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 4) == 0;
  ::close(folder);
  if (!ok) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Runs events until `done` holds (at most about two seconds).
template <class F>
bool WaitFor(F done) {
  for (int i = 0; i < 200 && !done(); ++i) WaitWithEvents(0.01);
  return done();
}

bool Root() { return ::geteuid() == 0; }

// A later copy finds `first` running: it hands its request over (the first
// comes to the front once) and is told to end.
void ExpectALaterCopyToBringItForward(SingleInstance& first, const QString& name, const std::string& folder) {
  int activated = 0;
  const auto connection = QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activated; });
  SingleInstance later(name, folder);
  EXPECT_FALSE(later.claimOrNotify(3000));
  EXPECT_TRUE(WaitFor([&] { return activated == 1; }));
  QObject::disconnect(connection);
}
}  // namespace

TEST(SingleInstance, ASecondCopyActivatesTheFirstAndAStaleSocketIsTakenOver) {
  PrivateTempFolder temp;
  QTemporaryDir program;
  const QString name = "ui-test";
  const std::string folder = program.path().toStdString();
  const QString key = SingleInstanceKey(name, folder);
  // A socket left by a copy that ended without cleaning up does not hold
  // the next copy back.
  ASSERT_EQ(::mkdir(temp.meetingFolder().c_str(), 0700), 0);
  const int stale = ListenAt(temp.meetingFolder() + "/" + key.toStdString());
  ASSERT_GE(stale, 0);
  ::close(stale);
  ASSERT_TRUE(Exists(temp.meetingFolder() + "/" + key.toStdString()));

  SingleInstance first(name, folder);
  ASSERT_TRUE(first.claim());
  first.listen();
  ExpectALaterCopyToBringItForward(first, name, folder);
}

TEST(SingleInstance, TheSocketIsTheUsersAloneAndGoesWithTheCopy) {
  PrivateTempFolder temp;
  QTemporaryDir program;
  const QString name = "ui-test-own";
  const std::string folder = program.path().toStdString();
  const QString key = SingleInstanceKey(name, folder);
  const std::string socket = temp.meetingFolder() + "/" + key.toStdString();
  {
    SingleInstance first(name, folder);
    ASSERT_TRUE(first.claim());
    first.listen();
    // The folder and what lies in it: the user's, closed to everyone else.
    const struct stat folder = StatOf(temp.meetingFolder());
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_uid, ::geteuid());
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    const struct stat lock = StatOf(temp.meetingFolder() + "/" + key.toStdString() + ".lock");
    EXPECT_TRUE(S_ISREG(lock.st_mode));
    EXPECT_EQ(lock.st_mode & 077, 0u);
    const struct stat s = StatOf(socket);
    ASSERT_TRUE(S_ISSOCK(s.st_mode));
    EXPECT_EQ(s.st_uid, ::geteuid());
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    // Nothing in the shared temporary folder itself.
    EXPECT_FALSE(Exists(temp.path() + "/" + key.toStdString()));
    EXPECT_FALSE(Exists(temp.path() + "/" + key.toStdString() + ".lock"));
  }
  EXPECT_FALSE(Exists(socket));
}

TEST(SingleInstance, EachLaterCopyActivatesOnceWhateverPiecesItsMessageComesIn) {
  PrivateTempFolder temp;
  QTemporaryDir program;
  const QString name = "ui-test-pieces";
  const std::string folder = program.path().toStdString();
  const QString key = SingleInstanceKey(name, folder);
  SingleInstance first(name, folder);
  ASSERT_TRUE(first.claim());
  first.listen();
  int activated = 0;
  QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activated; });
  // A copy of another build may write its message in two pieces.
  const int pieces = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  const std::string path = temp.meetingFolder() + "/" + key.toStdString();
  ASSERT_LT(path.size(), sizeof a.sun_path);
  std::strcpy(a.sun_path, path.c_str());
  ASSERT_EQ(::connect(pieces, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::write(pieces, "fro", 3), 3);
  for (int i = 0; i < 10; ++i) WaitWithEvents(0.01);
  EXPECT_EQ(activated, 0);
  ASSERT_EQ(::write(pieces, "nt\n", 3), 3);
  EXPECT_TRUE(WaitFor([&] { return activated == 1; }));
  // It is answered once the message has been handled.
  char answer[8] = {};
  EXPECT_EQ(::read(pieces, answer, sizeof answer), 5);
  EXPECT_STREQ(answer, "done\n");
  ::close(pieces);
  // Two more copies, one after the other.
  SingleInstance second(name, folder), third(name, folder);
  EXPECT_FALSE(second.claim());
  EXPECT_TRUE(second.notifyRunning(2000));
  EXPECT_TRUE(third.notifyRunning(2000));
  EXPECT_TRUE(WaitFor([&] { return activated == 3; }));
}

// The folder the copies meet in: the runtime folder only when it is the
// user's own and closed to others; else jyx-<uid> in the temporary folder.
TEST(SingleInstance, TheCopiesMeetInAFolderOnlyTheUserCanWriteTo) {
  struct Case {
    const char* what;
    mode_t mode;
    bool otherUser;  // the runtime folder belongs to someone else
    bool link;       // the runtime folder given is a link to one of the user's
    bool used;       // the copies meet there
  };
  const Case cases[] = {
      {"a runtime folder of the user's own", 0700, false, false, true},
      {"a runtime folder others may enter", 0755, false, false, false},
      {"a runtime folder anyone may write to", 0777, false, false, false},
      {"another user's runtime folder", 0700, true, false, false},
      {"a link to a runtime folder", 0700, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.otherUser && !Root()) continue;  // only root gives a folder away
    PrivateTempFolder temp;
    const std::string runtime = temp.path() + "/run";
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(runtime.c_str(), c.mode), 0);
    if (c.otherUser) {
      ASSERT_EQ(::chown(runtime.c_str(), kOtherUser, kOtherUser), 0);
    }
    std::string given = runtime;
    if (c.link) {
      given = temp.path() + "/run-link";
      ASSERT_EQ(::symlink(runtime.c_str(), given.c_str()), 0);
    }
    ScopedEnv env("XDG_RUNTIME_DIR", given);
    QTemporaryDir program;
    const QString name = "ui-test-folder";
    const std::string folder = program.path().toStdString();
    SingleInstance first(name, folder);
    ASSERT_TRUE(first.claim());
    first.listen();
    const std::string key = SingleInstanceKey(name, folder).toStdString();
    EXPECT_EQ(Exists(runtime + "/" + key + ".lock"), c.used);
    EXPECT_EQ(Exists(runtime + "/" + key), c.used);
    EXPECT_EQ(Exists(temp.meetingFolder() + "/" + key + ".lock"), !c.used);
    EXPECT_EQ(Exists(temp.meetingFolder() + "/" + key), !c.used);
    ExpectALaterCopyToBringItForward(first, name, folder);
  }
}

// However long the temporary folder's path, the socket is reached: a later
// copy brings the first to the front.
TEST(SingleInstance, ALongTemporaryFolderStillBringsTheFirstCopyToTheFront) {
  PrivateTempFolder temp(120);
  ASSERT_EQ(temp.path().size(), 120u);
  QTemporaryDir program;
  const QString name = "ui-test-long";
  const std::string folder = program.path().toStdString();
  const QString key = SingleInstanceKey(name, folder);
  SingleInstance first(name, folder);
  ASSERT_TRUE(first.claim());
  first.listen();
  ASSERT_TRUE(S_ISSOCK(StatOf(temp.meetingFolder() + "/" + key.toStdString()).st_mode));
  ExpectALaterCopyToBringItForward(first, name, folder);
}

// What another user leaves where the copies might look: a lock held in the
// shared temporary folder under the name copies once used, the folder the
// copies would make there, or a lock of their name in the folder itself.
// None keeps the first copy from running.
TEST(SingleInstance, AnotherUsersLockNeverHoldsACopyBack) {
  if (!Root()) GTEST_SKIP() << "giving a file to another user needs root";
  enum class Left { LockInTheTemporaryFolder, TheMeetingFolder, LockInTheMeetingFolder };
  for (Left left : {Left::LockInTheTemporaryFolder, Left::TheMeetingFolder, Left::LockInTheMeetingFolder}) {
    SCOPED_TRACE(int(left));
    PrivateTempFolder temp;
    QTemporaryDir program;
    const QString name = "JyxHelp";
    const std::string folder = program.path().toStdString();
    const QString key = SingleInstanceKey(name, folder);
    std::string lockPath = temp.path() + "/" + key.toStdString() + ".lock";
    if (left == Left::TheMeetingFolder) {
      ASSERT_EQ(::mkdir(temp.meetingFolder().c_str(), 0700), 0);
      ASSERT_EQ(::chown(temp.meetingFolder().c_str(), kOtherUser, kOtherUser), 0);
      lockPath = temp.meetingFolder() + "/" + key.toStdString() + ".lock";
    }
    if (left == Left::LockInTheMeetingFolder) {
      ASSERT_EQ(::mkdir(temp.meetingFolder().c_str(), 0700), 0);
      lockPath = temp.meetingFolder() + "/" + key.toStdString() + ".lock";
    }
    const int held = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::fchown(held, kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    SingleInstance first(name, folder);
    EXPECT_TRUE(first.claimOrNotify(3000));
    first.listen();
    ExpectALaterCopyToBringItForward(first, name, folder);
    ::close(held);
    // The meeting folder another user made is left to them; the copies met
    // in a folder of their user's own elsewhere (in /tmp).
    if (left == Left::TheMeetingFolder) {
      EXPECT_EQ(StatOf(temp.meetingFolder()).st_uid, kOtherUser);
      const std::string elsewhere = "/tmp/jyx-" + std::to_string(::geteuid()) + "/" + key.toStdString() + ".lock";
      EXPECT_TRUE(Exists(elsewhere));
      ::unlink(elsewhere.c_str());
    }
  }
}

// The user's folder in the temporary folder as it may stand before the
// user's first start: made by another user, a link another user made to a
// folder of the user's, or the user's own but open to everyone. Only a real
// folder of the user's own is used, and closed to others first; else the
// copies meet in the user's folder in /tmp.
TEST(SingleInstance, TheFolderInTheTemporaryFolderIsUsedOnlyWhenItIsTheUsersOwn) {
  if (!Root()) GTEST_SKIP() << "giving a folder to another user needs root";
  enum class Found { TheirFolder, TheirLink, OpenToAll };
  struct Case {
    const char* what;
    Found found;
    bool used;
  };
  const Case cases[] = {
      {"another user's folder", Found::TheirFolder, false},
      {"another user's link to a folder of the user's", Found::TheirLink, false},
      {"the user's folder open to everyone", Found::OpenToAll, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrivateTempFolder temp;
    const std::string meeting = temp.meetingFolder(), target = temp.path() + "/target";
    switch (c.found) {
      case Found::TheirFolder:
        ASSERT_EQ(::mkdir(meeting.c_str(), 0700), 0);
        ASSERT_EQ(::chown(meeting.c_str(), kOtherUser, kOtherUser), 0);
        break;
      case Found::TheirLink:
        ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
        ASSERT_EQ(::symlink(target.c_str(), meeting.c_str()), 0);
        ASSERT_EQ(::lchown(meeting.c_str(), kOtherUser, kOtherUser), 0);
        break;
      case Found::OpenToAll:
        ASSERT_EQ(::mkdir(meeting.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(meeting.c_str(), 0777), 0);
        break;
    }
    QTemporaryDir program;
    const QString name = "ui-test-made";
    const std::string folder = program.path().toStdString();
    const std::string lock = SingleInstanceKey(name, folder).toStdString() + ".lock";
    SingleInstance first(name, folder);
    ASSERT_TRUE(first.claim());
    first.listen();
    EXPECT_EQ(Exists(meeting + "/" + lock), c.used);
    EXPECT_FALSE(Exists(target + "/" + lock));
    EXPECT_EQ(Exists("/tmp/jyx-" + std::to_string(::geteuid()) + "/" + lock), !c.used);
    if (c.used) EXPECT_EQ(StatOf(meeting).st_mode & 0777, 0700u);
    ExpectALaterCopyToBringItForward(first, name, folder);
    testsupport::RemoveMeetingFiles(folder);
  }
}

// The copies met further down the list because another user had made the
// user's folder in the temporary folder; once that folder is gone, a later
// copy still finds the first where it runs, and makes no folder of its own.
TEST(SingleInstance, ACopyThatMetFurtherDownIsFoundWhenTheFolderAboveComesFree) {
  if (!Root()) GTEST_SKIP() << "giving a folder to another user needs root";
  PrivateTempFolder temp;
  QTemporaryDir program;
  const QString name = "ui-test-freed";
  const std::string folder = program.path().toStdString();
  ASSERT_EQ(::mkdir(temp.meetingFolder().c_str(), 0700), 0);
  ASSERT_EQ(::chown(temp.meetingFolder().c_str(), kOtherUser, kOtherUser), 0);
  SingleInstance first(name, folder);
  ASSERT_TRUE(first.claim());
  first.listen();
  ASSERT_EQ(::rmdir(temp.meetingFolder().c_str()), 0);  // taken away by its maker
  ExpectALaterCopyToBringItForward(first, name, folder);
  EXPECT_FALSE(Exists(temp.meetingFolder()));
  testsupport::RemoveMeetingFiles(folder);  // the lock in /tmp
}

// A socket of the copies' name that is not the user's own is never talked
// to, and never waited on as if it were the running copy.
TEST(SingleInstance, AnotherUsersSocketIsNeverTalkedTo) {
  if (!Root()) GTEST_SKIP() << "giving a socket to another user needs root";
  PrivateTempFolder temp;
  QTemporaryDir program;
  const QString name = "ui-test-socket";
  const std::string folder = program.path().toStdString();
  const QString key = SingleInstanceKey(name, folder);
  SingleInstance first(name, folder);
  ASSERT_TRUE(first.claim());  // holds the lock, not listening yet
  const std::string path = temp.meetingFolder() + "/" + key.toStdString();
  const int stranger = ListenAt(path);
  ASSERT_GE(stranger, 0);
  ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
  SingleInstance second(name, folder);
  EXPECT_FALSE(second.notifyRunning(300));
  EXPECT_LT(::accept(stranger, nullptr, nullptr), 0) << "the stranger's socket was connected to";
  // Once the first copy listens, the name is its own socket again.
  first.listen();
  EXPECT_EQ(StatOf(path).st_uid, ::geteuid());
  ExpectALaterCopyToBringItForward(first, name, folder);
  ::close(stranger);
}
