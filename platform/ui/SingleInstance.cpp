#include "platform/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace platform {

QString SingleInstance::SocketName(const QString& name) {
  // One running copy per user and program folder: copies in other folders
  // (tests, a second installation) do not meet.
  QByteArray folder = QDir(QCoreApplication::applicationDirPath()).canonicalPath().toUtf8();
  QString hash = QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Md5).toHex().left(12));
  return QStringLiteral("%1-%2-%3").arg(name).arg(getuid()).arg(hash);
}

SingleInstance::SingleInstance(const QString& name) {
  const QString socket = SocketName(name);
  {
    QLocalSocket probe;
    probe.connectToServer(socket);
    if (probe.waitForConnected(500)) {
      probe.write("activate\n");
      probe.flush();
      probe.waitForBytesWritten(500);
      probe.disconnectFromServer();
      first_ = false;
      return;
    }
  }
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socket)) {
    // A socket file left by a copy that crashed: nobody answered, so take it.
    QLocalServer::removeServer(socket);
    server_->listen(socket);
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* c = server_->nextPendingConnection()) {
      QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
      QObject::connect(c, &QLocalSocket::readyRead, this, [this, c] {
        if (c->readAll().contains("activate") && Activate) Activate();
      });
      if (c->bytesAvailable() > 0 && c->readAll().contains("activate") && Activate) Activate();
    }
  });
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform
