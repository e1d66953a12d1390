// One running copy of a program per user and program folder. The first copy
// holds a lock and listens on a local socket; a later copy finds the lock
// taken, hands its request to the running copy (which comes to the front)
// and ends.
//
// The lock and the socket lie in a folder that only the user can write to:
// the session's runtime folder ($XDG_RUNTIME_DIR) when it is the user's own
// and closed to others, else a folder of the user's own that the copy makes
// closed to others (0700) and checks: jyx-<uid> in the temporary folder, in
// /tmp, then in the user's cache folder. Nobody else can put a lock or a
// socket there; one found there that is not the user's own anyway is
// replaced, never waited on. The folder is held open and the socket
// addressed through it, so the address fits whatever the folder's path.
//
// The socket is a plain Unix socket taken with the system's own calls: a
// program that only needs this is spared loading Qt's network library and
// the libraries it brings at every start.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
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

  // The start of a copy: true when this copy is the one to run (it holds the
  // lock); false when a running copy took its request and this copy is to
  // end. A copy that holds the lock but does not answer within timeoutMs
  // does not take the request either: this copy ends, saying why on the
  // standard error. Where no folder of the user's own can be had, the copy
  // runs without the check and says so there too.
  bool claimOrNotify(int timeoutMs = 5000);
  // True when no other copy runs: this copy then holds the lock until it is
  // destroyed.
  bool claim();
  // Starts taking the messages of later copies; they are answered once the
  // event loop runs. A socket that cannot be made is said on the standard
  // error.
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

  bool openFolder();
  QByteArray socketAddress() const;
  // One message to the running copy: true when it took it (answered, or
  // still busy once the answer is due); false when there is no socket of the
  // user's own to take it, or the copy ended without taking it.
  bool tell();
  void takeCallers();
  void readFrom(Caller* caller);
  void dropCaller(Caller* caller);
  void warn(const std::string& what) const;

  QString key_;
  std::string lockName_, socketName_;
  std::string folderPath_;  // the folder the lock and socket lie in
  int folderFd_ = -1;       // that folder, held open
  bool folderTried_ = false;
  bool unguarded_ = false;  // no folder of the user's own: no check
  int lockFd_ = -1;         // holds the lock while open
  int listenFd_ = -1;       // the listening socket, once listening
  QSocketNotifier* listening_ = nullptr;
  std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace platform
