#include "platform/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr char Message[] = "front\n";

// The socket address of a path; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return true;
}
}  // namespace

QString SingleInstanceKey(const QString& programName, const std::filesystem::path& programFolder) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(programFolder, ec);
  if (ec) folder = programFolder;
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(folder.string()),
                                                     QCryptographicHash::Sha1).toHex().left(16);
  return programName + QLatin1Char('-') + QString::fromLatin1(digest);
}

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), key_(std::move(key)) {}

SingleInstance::~SingleInstance() {
  while (!callers_.empty()) dropCaller(callers_.back().get());
  if (listenFd_ >= 0) {
    delete listening_;
    ::close(listenFd_);
    // The socket goes with the copy that listened on it.
    ::unlink(socketPath().constData());
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

QByteArray SingleInstance::socketPath() const {
  return QFile::encodeName(QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + key_);
}

bool SingleInstance::claim() {
  if (lockFd_ >= 0) return true;
  // The system holds the lock for the process and lets it go when the
  // process ends however it ends, so a lock is never stale; nothing is
  // written or flushed to take it. The file itself stays (removing it would
  // let a copy that opened it before lock another file of the same name).
  const QByteArray path = QFile::encodeName(QDir::temp().filePath(key_ + QStringLiteral(".lock")));
  // An existing file is opened as it is: one another user left in the
  // shared temporary folder may not be opened for creating.
  int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  lockFd_ = fd;
  return true;
}

void SingleInstance::listen() {
  if (lockFd_ < 0 || listenFd_ >= 0) return;
  const QByteArray path = socketPath();
  sockaddr_un address;
  if (!addressOf(path, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // A socket left behind by a copy that did not end cleanly is ours to
  // replace: we hold the lock.
  ::unlink(path.constData());
  // Only this user may connect: the socket is closed to others before it
  // takes any connection.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    ::unlink(path.constData());
    return;
  }
  listenFd_ = fd;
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
  // Each whole line is a message.
  for (qsizetype end; (end = caller->received.indexOf('\n')) >= 0;) {
    const QByteArray line = caller->received.left(end);
    caller->received.remove(0, end + 1);
    if (line.startsWith("front")) emit activationRequested();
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

bool SingleInstance::notifyRunning(int timeoutMs) {
  sockaddr_un address;
  if (!addressOf(socketPath(), address)) return false;
  QDeadlineTimer deadline(timeoutMs);
  do {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // A local connection is made at once, or refused (nobody listening yet,
    // or a queue that is full).
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      const ssize_t n = ::send(fd, Message, sizeof Message - 1, MSG_NOSIGNAL);
      sent = n == ssize_t(sizeof Message - 1);
    }
    ::close(fd);
    if (sent) return true;
    // The running copy may still be starting to listen.
    QThread::msleep(50);
  } while (!deadline.hasExpired());
  return false;
}

}  // namespace platform
