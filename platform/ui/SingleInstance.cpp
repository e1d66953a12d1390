#include "platform/ui/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ui/Dialogs.h"

namespace platform {

namespace {
constexpr char Message[] = "front\n";  // a later copy's request
constexpr char Answer[] = "done\n";    // the running copy has handled it
// How long a later copy waits for the answer: a running copy busy for longer
// finds the message waiting when it is free again.
constexpr int AnswerWaitMs = 1000;

// The socket address of a path; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return true;
}

// The folder opened, when it is a folder (not a link to one) of the user's
// own that may hold the lock; -1 otherwise. With `make`, a folder the copy
// makes is made (closed to others) when it is not there yet.
int openMeetingFolder(const MeetingFolder& folder, bool make) {
  const std::string path = folder.path.string();
  if (make && folder.kind == MeetingFolder::Kind::Made && ::mkdir(path.c_str(), 0700) != 0 && errno == ENOENT) {
    // The cache folder itself may not be there yet.
    const std::string parent = folder.path.parent_path().string();
    if (::mkdir(parent.c_str(), 0700) == 0 || errno == EEXIST) ::mkdir(path.c_str(), 0700);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  bool own = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
  if (own && (st.st_mode & 077) != 0) {
    switch (folder.kind) {
      case MeetingFolder::Kind::Given: own = false; break;
      // A folder of the copies' own found open is closed.
      case MeetingFolder::Kind::Made: own = ::fchmod(fd, 0700) == 0; break;
      case MeetingFolder::Kind::ProgramFolder: break;
    }
  }
  if (!own) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A regular file of the user's own under that name, opened (-1 when there
// is none). With `create`, one is made when nothing has the name.
int openOwnLockFile(int folderFd, const std::string& name, bool create, struct stat& st) {
  const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) return fd;
  ::close(fd);
  return -1;
}

// Whether a copy holds the user's lock of that name in the folder.
bool lockHeldIn(int folderFd, const std::string& name) {
  struct stat st {};
  const int fd = openOwnLockFile(folderFd, name, false, st);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);  // lets go of it when it was free
  return held;
}

enum class LockTaken { Taken, Held, Failed };

// Takes the lock of that name in the folder into `lockFd`. The system holds
// the lock for the process and lets it go when the process ends however it
// ends, so a lock is never stale; nothing is written or flushed to take it.
// The user's own file stays (removing it would let a copy that opened it
// before lock another file of the same name); a file found replaced under
// its name after the lock is let go.
LockTaken takeLock(int folderFd, const std::string& name, int& lockFd) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    struct stat st {};
    const int fd = openOwnLockFile(folderFd, name, true, st);
    if (fd >= 0) {
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return LockTaken::Held;  // a copy of the user's runs
        return LockTaken::Failed;
      }
      // Still the file of that name: not replaced while it was opened.
      struct stat named {};
      if (::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == st.st_dev &&
          named.st_ino == st.st_ino) {
        lockFd = fd;
        return LockTaken::Taken;
      }
      ::close(fd);
      continue;
    }
    // Anything else of that name (another user's file, a link) holds
    // nothing back: it is replaced.
    if (::unlinkat(folderFd, name.c_str(), 0) != 0 && errno != ENOENT) break;
  }
  return LockTaken::Failed;
}

bool isOwnSocket(int folderFd, const std::string& name) {
  struct stat st {};
  return ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(st.st_mode) &&
         st.st_uid == ::geteuid();
}

// The copies that listen now: their sockets go when the process ends
// through std::quick_exit. Never destroyed, so that it outlives them all.
std::vector<SingleInstance*>& listeningCopies() {
  static auto* copies = new std::vector<SingleInstance*>;
  return *copies;
}
}  // namespace

SingleInstance::SingleInstance(const QString& programName, const std::filesystem::path& programFolder,
                               QObject* parent)
    : QObject(parent),
      key_(SingleInstanceKey(programName, programFolder)),
      programTitle_(programName.toStdString()),
      programFolder_(programFolder),
      lockName_(QFile::encodeName(key_ + QStringLiteral(".lock")).toStdString()),
      socketName_(QFile::encodeName(key_).toStdString()) {}

SingleInstance::~SingleInstance() {
  while (!callers_.empty()) dropCaller(callers_.back().get());
  if (listenFd_ >= 0) {
    auto& copies = listeningCopies();
    copies.erase(std::remove(copies.begin(), copies.end(), this), copies.end());
    delete listening_;
    ::close(listenFd_);
    // The socket goes with the copy that listened on it.
    ::unlinkat(folderFd_, socketName_.c_str(), 0);
  }
  if (lockFd_ >= 0) ::close(lockFd_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

void SingleInstance::removeSocketsAtQuickExit() {
  for (const SingleInstance* copy : listeningCopies()) ::unlinkat(copy->folderFd_, copy->socketName_.c_str(), 0);
}

void SingleInstance::warn(const std::string& what) const {
  std::fprintf(stderr, "%s: %s\n", QFile::encodeName(key_).constData(), what.c_str());
}

void SingleInstance::setProgramTitle(const std::string& title) { programTitle_ = title; }

void SingleInstance::tellNowhereToMeet() const {
  const std::string message =
      NoMeetingFolderMessage(programTitle_, MeetingFolders(programFolder_), MeetingFoldersHeldByOthers(programFolder_));
  MsgBoxShown(message, vbOKOnly + vbCritical, "Start Problem:");
}

void SingleInstance::useFolder(int fd, const std::string& path) {
  if (folderFd_ >= 0 && folderFd_ != fd) ::close(folderFd_);
  folderFd_ = fd;
  folderPath_ = path;
}

QByteArray SingleInstance::socketAddress() const {
  // Through the open folder: short whatever the folder's path, and always
  // the folder that was checked.
  static const bool throughProc = ::access("/proc/self/fd", X_OK) == 0;
  if (throughProc) return QByteArray("/proc/self/fd/") + QByteArray::number(folderFd_) + '/' + socketName_.c_str();
  return QByteArray::fromStdString(folderPath_ + "/" + socketName_);
}

bool SingleInstance::findRunning() {
  if (lockFd_ >= 0) return true;  // this copy is the running one
  // Only folders already there: a copy runs in none that is not.
  for (const MeetingFolder& folder : MeetingFolders(programFolder_)) {
    const int fd = openMeetingFolder(folder, false);
    if (fd < 0) continue;
    if (lockHeldIn(fd, lockName_)) {
      useFolder(fd, folder.path.string());
      return true;
    }
    ::close(fd);
  }
  return false;
}

SingleInstance::Claim SingleInstance::tryClaim() {
  if (lockFd_ >= 0) return Claim::Held;
  // A copy that found the folders above its own taken by another user runs
  // further down the list; they may be free by now.
  if (findRunning()) return Claim::Running;
  for (const MeetingFolder& folder : MeetingFolders(programFolder_)) {
    const int fd = openMeetingFolder(folder, true);
    if (fd < 0) continue;
    switch (takeLock(fd, lockName_, lockFd_)) {
      case LockTaken::Taken:
        useFolder(fd, folder.path.string());
        return Claim::Held;
      case LockTaken::Held:  // a copy took it a moment ago
        useFolder(fd, folder.path.string());
        return Claim::Running;
      case LockTaken::Failed:
        ::close(fd);
        break;
    }
  }
  return Claim::NoFolder;
}

bool SingleInstance::claimOrNotify(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    switch (tryClaim()) {
      case Claim::Held:
        return true;
      case Claim::NoFolder:
        warn("no folder of the user's own for the lock; this copy ends");
        tellNowhereToMeet();
        return false;
      case Claim::Running:
        if (tell()) return false;
        break;
    }
    // Not listening yet (still starting), or ended without taking it (its
    // lock goes with it): try again.
    if (deadline.hasExpired()) {
      warn("a copy holds the lock in " + folderPath_ + " but does not answer; this copy ends");
      return false;
    }
    QThread::msleep(50);
  }
}

bool SingleInstance::claim() { return tryClaim() == Claim::Held; }

void SingleInstance::listen() {
  if (lockFd_ < 0 || listenFd_ >= 0) return;
  const QByteArray address = socketAddress();
  sockaddr_un where;
  if (!addressOf(address, where)) {
    warn("the socket's address " + address.toStdString() + " is too long; later copies cannot reach this one");
    return;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // Whatever lies under the socket's name is ours to replace: we hold the
  // lock (a socket left by a copy that did not end cleanly, or one that is
  // not the user's own).
  ::unlinkat(folderFd_, socketName_.c_str(), 0);
  // Only this user may connect: the socket is closed to others before it
  // takes any connection.
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 ||
      ::fchmodat(folderFd_, socketName_.c_str(), S_IRUSR | S_IWUSR, 0) != 0 || ::listen(fd, 8) != 0) {
    warn("no socket in " + folderPath_ + " (" + std::strerror(errno) + "); later copies cannot reach this one");
    if (fd >= 0) ::close(fd);
    ::unlinkat(folderFd_, socketName_.c_str(), 0);
    return;
  }
  listenFd_ = fd;
  static const int removedAtQuickExit = std::at_quick_exit(removeSocketsAtQuickExit);
  (void)removedAtQuickExit;
  listeningCopies().push_back(this);
  listening_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::takeCallers);
}

void SingleInstance::takeCallers() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;  // none waiting any more (or a caller gone before it was taken)
    }
    auto caller = std::make_unique<Caller>();
    caller->fd = fd;
    caller->notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    Caller* c = caller.get();
    connect(c->notifier, &QSocketNotifier::activated, this, [this, c] { readFrom(c); });
    callers_.push_back(std::move(caller));
    // What it sent before it was taken is there to read already.
    readFrom(c);
  }
}

void SingleInstance::readFrom(Caller* caller) {
  char buffer[256];
  bool ended = false;
  for (;;) {
    const ssize_t n = ::read(caller->fd, buffer, sizeof buffer);
    if (n > 0) {
      caller->received.append(buffer, qsizetype(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    break;
  }
  // Each whole line is a message; each request handled is answered.
  const int fd = caller->fd;
  for (qsizetype end; (end = caller->received.indexOf('\n')) >= 0;) {
    const QByteArray line = caller->received.left(end);
    caller->received.remove(0, end + 1);
    if (!line.startsWith("front")) continue;
    emit activationRequested();
    // The front window may have let events run: the caller may be gone.
    const bool kept = std::any_of(callers_.begin(), callers_.end(), [&](const auto& c) { return c.get() == caller; });
    if (!kept) return;
    [[maybe_unused]] const ssize_t sent = ::send(fd, Answer, sizeof Answer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  if (ended) dropCaller(caller);
}

void SingleInstance::dropCaller(Caller* caller) {
  for (auto it = callers_.begin(); it != callers_.end(); ++it) {
    if (it->get() != caller) continue;
    caller->notifier->setEnabled(false);
    // The notifier may be the one whose signal runs now.
    caller->notifier->deleteLater();
    ::close(caller->fd);
    callers_.erase(it);
    return;
  }
}

bool SingleInstance::tell() {
  if (folderFd_ < 0 || !isOwnSocket(folderFd_, socketName_)) return false;
  sockaddr_un address;
  if (!addressOf(socketAddress(), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  // A local connection is made at once, or refused (nobody listening yet,
  // or a queue that is full). Only a copy of the same user is told.
  ucred peer {};
  socklen_t peerSize = sizeof peer;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::geteuid() ||
      ::send(fd, Message, sizeof Message - 1, MSG_NOSIGNAL) != ssize_t(sizeof Message - 1)) {
    ::close(fd);
    return false;
  }
  // The answer comes once the running copy has handled the message; a copy
  // that ends first closes the connection without one.
  const QDeadlineTimer answerBy(AnswerWaitMs);
  bool taken = true;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, int(std::max<qint64>(answerBy.remainingTime(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;  // busy: the message waits for it
    char buffer[16];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    taken = n > 0;
    break;
  }
  ::close(fd);
  return taken;
}

bool SingleInstance::notifyRunning(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  for (;;) {
    if (findRunning() && tell()) return true;
    if (deadline.hasExpired()) return false;
    // The running copy may still be starting to listen.
    QThread::msleep(50);
  }
}

}  // namespace platform
