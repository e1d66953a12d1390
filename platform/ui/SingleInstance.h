// The single-instance check: a second copy of a program asks the running
// copy to come to the front and ends.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
 public:
  // Looks for a running copy of the program `name` (per user and program
  // folder, on a local socket). When one answers, it is asked to come to
  // the front and IsFirst() is false: the caller ends. Otherwise this copy
  // becomes the running one and listens for later copies.
  explicit SingleInstance(const QString& name);
  ~SingleInstance() override;

  bool IsFirst() const { return first_; }
  // Runs in the running copy when a later copy starts (bring the main
  // window to the front here).
  std::function<void()> Activate;

  // The local socket name used for `name`.
  static QString SocketName(const QString& name);

 private:
  bool first_ = true;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace platform
