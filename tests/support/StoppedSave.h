// A save of several files stopped at one of its steps, as a kill stops the
// program there: the save runs in a child process, which ends right before
// the step named, leaving the program folder as such a kill leaves it.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"

namespace testsupport {

// The steps the save goes through, in order, run to its end here.
inline std::vector<std::string> StepsOfSave(const std::function<void()>& save) {
  std::vector<std::string> steps;
  platform::SetFileSetStepHook([&](const std::string& step) {
    steps.push_back(step);
    return 0;
  });
  save();
  platform::SetFileSetStepHook({});
  return steps;
}

// Runs the save in a child process that ends right before `step`; true when
// it ended there (false also when the save never came to that step).
inline bool RunSaveStoppedBefore(const std::string& step, const std::function<void()>& save) {
  const pid_t pid = fork();
  if (pid == 0) {
    platform::SetFileSetStepHook([&](const std::string& s) {
      if (s == step) _exit(0);
      return 0;
    });
    save();
    _exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
