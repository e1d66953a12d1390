// A temporary folder of the test's own as the temporary folder of the test
// and of the programs it starts (TMPDIR), with no session runtime folder
// (XDG_RUNTIME_DIR unset): the one-copy checks then meet in
// <folder>/jyx-<uid>. Both variables are restored when it goes.
#pragma once
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// An environment variable set (or unset, with nullopt) for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class PrivateTempFolder {
 public:
  // pathLength > 0: a folder inside whose path is exactly that many bytes
  // long (a long path, as some systems give their users).
  explicit PrivateTempFolder(size_t pathLength = 0) : path_(base_.path().toStdString()) {
    if (pathLength > path_.size() + 1) {
      path_ += '/';
      path_.resize(pathLength, 'x');
      ::mkdir(path_.c_str(), 0700);
    }
    tmp_.emplace("TMPDIR", path_);
  }
  const std::string& path() const { return path_; }
  // Where the one-copy checks of this user meet.
  std::string meetingFolder() const { return path_ + "/jyx-" + std::to_string(::geteuid()); }

 private:
  QTemporaryDir base_;
  std::string path_;
  ScopedEnv runtime_{"XDG_RUNTIME_DIR", std::nullopt};
  std::optional<ScopedEnv> tmp_;
};

}  // namespace testsupport
