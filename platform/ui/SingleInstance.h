// One running copy of a program per program folder. The first copy holds a
// lock and listens on a local socket; a later copy finds the lock taken, asks
// the running copy to come to the front and ends.
//
// The socket is a plain Unix socket in the temporary folder, named by the
// key (where Qt's local sockets of that name lie), taken with the system's
// own calls: a program that only needs this is spared loading Qt's network
// library and the libraries it brings at every start.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace platform {

// The name under which the copies of one program folder meet.
QString SingleInstanceKey(const QString& programName, const std::filesystem::path& programFolder);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString key, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when no other copy runs: this copy then holds the lock until it is
  // destroyed.
  bool claim();
  // Starts taking the messages of later copies (once there is a window to
  // bring to the front). Later copies wait for it a while.
  void listen();
  // Asks the running copy to come to the front; true when it took the
  // message. Waits at most timeoutMs for a copy that is still starting.
  bool notifyRunning(int timeoutMs = 5000);

 signals:
  void activationRequested();

 private:
  // A later copy connected: what it has sent so far.
  struct Caller {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray received;
  };
  QByteArray socketPath() const;
  void takeCallers();
  void readFrom(Caller* caller);
  void dropCaller(Caller* caller);

  QString key_;
  int lockFd_ = -1;    // holds the lock while open
  int listenFd_ = -1;  // the listening socket, once listening
  QSocketNotifier* listening_ = nullptr;
  std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace platform
