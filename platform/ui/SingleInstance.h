// One running copy of a program per user and program folder. The first copy
// holds a lock and listens on a local socket; a later copy finds the lock
// taken, hands its request to the running copy (which comes to the front)
// and ends.
//
// The lock and the socket lie in a folder that only the user can write to
// (MeetingFolders.h): the session's runtime folder ($XDG_RUNTIME_DIR) when it
// is the user's own and closed to others, else a folder of the user's own
// that the copy makes closed to others (0700) and checks: jyx-<uid> in the
// temporary folder, in /tmp, then in the user's cache folder; and where
// another user has taken all of these, the program folder itself, which is
// the user's and is what the copies' key names. A folder that is not the
// user's own, or a link to one, is never entered. Nobody else can put a lock
// or a socket there; one found there that is not the user's own anyway is
// replaced, never waited on. The folder is held open and the socket
// addressed through it, so the address fits whatever the folder's path.
//
// A later copy looks for a held lock in every one of these folders before
// it takes one in the first that serves, so a copy that had to go further
// down the list is found all the same when the folders above it come free.
// Where no folder of the user's own can be had at all, a copy does not run:
// two copies on one program folder could overwrite each other's files. It
// says so on the standard error and in a message box that names the
// folders another user holds and the ways out, and ends once the box is
// answered.
//
// The socket goes with the copy: when it is destroyed, and when the process
// ends through std::quick_exit (the calendar's exit routine ends it so,
// without running any window's close handling). The lock file stays, one
// per program name and folder: removing it would let a copy that opened it
// just before lock a file nobody else finds.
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

#include "platform/process/MeetingFolders.h"

class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  SingleInstance(const QString& programName, const std::filesystem::path& programFolder,
                 QObject* parent = nullptr);
  ~SingleInstance() override;

  // The name the user knows the program by, for what a copy tells the user
  // (the program's name until set).
  void setProgramTitle(const std::string& title);
  // The start of a copy: true when this copy is the one to run (it holds the
  // lock); false when a running copy took its request and this copy is to
  // end. A copy that holds the lock but does not answer within timeoutMs
  // does not take the request either: this copy ends, saying why on the
  // standard error. Where no folder of the user's own can hold the lock,
  // this copy ends: it says so there too, and in a message box (Start
  // Problem:) that returns once answered.
  bool claimOrNotify(int timeoutMs = 5000);
  // True when no other copy runs: this copy then holds the lock until it is
  // destroyed. False when another copy holds it, or no folder can.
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
  enum class Claim { Held, Running, NoFolder };

  Claim tryClaim();
  // Opens the folder where a copy holds the lock; false when none does.
  bool findRunning();
  void useFolder(int fd, const std::string& path);
  QByteArray socketAddress() const;
  // One message to the running copy: true when it took it (answered, or
  // still busy once the answer is due); false when there is no socket of the
  // user's own to take it, or the copy ended without taking it.
  bool tell();
  void takeCallers();
  void readFrom(Caller* caller);
  void dropCaller(Caller* caller);
  void warn(const std::string& what) const;
  // The message box of a copy that has no folder to meet in.
  void tellNowhereToMeet() const;
  static void removeSocketsAtQuickExit();

  QString key_;
  std::string programTitle_;
  std::filesystem::path programFolder_;
  std::string lockName_, socketName_;
  std::string folderPath_;  // the folder the lock and socket lie in
  int folderFd_ = -1;       // that folder, held open
  int lockFd_ = -1;         // holds the lock while open
  int listenFd_ = -1;       // the listening socket, once listening
  QSocketNotifier* listening_ = nullptr;
  std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace platform
