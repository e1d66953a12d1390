// A save of several files stopped at one of its steps, as a kill stops the
// program there: the save runs in a child process, which ends right before
// the step named, leaving the program folder as such a kill leaves it.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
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

// The whole journal of a set of files replaced together, as a save stopped
// after its journal leaves it (this version's or an earlier one's, whose
// journals were the same): a line "place<TAB>new content" for each file,
// then the end line that counts those lines and holds their CRC-32 (zip's
// and PNG's) in eight hex digits.
inline std::string WholeJournal(const std::vector<std::pair<std::string, std::string>>& moves) {
  std::string body;
  for (const auto& [place, source] : moves) body += place + "\t" + source + "\r\n";
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : body) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", ~crc);
  return body + "end\t" + std::to_string(moves.size()) + "\t" + hex + "\r\n";
}

}  // namespace testsupport
