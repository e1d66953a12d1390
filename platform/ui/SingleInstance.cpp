#include "platform/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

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
  if (lock_) lock_->unlock();
}

bool SingleInstance::claim() {
  auto lock = std::make_unique<QLockFile>(QDir::temp().filePath(key_ + QStringLiteral(".lock")));
  // A lock is stale only when its process is gone, never by age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  return true;
}

void SingleInstance::listen() {
  if (!lock_ || server_.isListening()) return;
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
