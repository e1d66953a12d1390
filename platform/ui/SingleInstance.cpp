#include "platform/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr char Message[] = "front\n";
}

QString SingleInstanceKey(const QString& programName, const std::filesystem::path& programFolder) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(programFolder, ec);
  if (ec) folder = programFolder;
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(folder.string()),
                                                     QCryptographicHash::Sha1).toHex().left(16);
  return programName + QLatin1Char('-') + QString::fromLatin1(digest);
}

SingleInstance::SingleInstance(QString key, QObject* parent) : QObject(parent), key_(std::move(key)) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lockFd_ >= 0) ::close(lockFd_);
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
  if (lockFd_ < 0 || server_.isListening()) return;
  // A socket left behind by a copy that did not end cleanly is ours to replace.
  QLocalServer::removeServer(key_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(key_);
}

bool SingleInstance::notifyRunning(int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  do {
    QLocalSocket socket;
    socket.connectToServer(key_);
    if (socket.waitForConnected(qMax(1, int(qMin<qint64>(500, deadline.remainingTime()))))) {
      socket.write(Message);
      bool sent = socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      if (sent) return true;
    }
    // The running copy may still be starting to listen.
    QThread::msleep(50);
  } while (!deadline.hasExpired());
  return false;
}

void SingleInstance::onNewConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine())
        if (socket->readLine().startsWith("front")) emit activationRequested();
    });
  }
}

}  // namespace platform
