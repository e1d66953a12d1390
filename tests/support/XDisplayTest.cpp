// Many test programs start their private X servers at the same moment: each
// must end up on a display of its own, served by its own Xvfb.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/XDisplay.h"

namespace {

struct Report {
  int ok = 0;
  int server = 0;
  char display[16] = {};
};

bool xvfbInstalled() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

}  // namespace

TEST(XDisplay, ServersStartedTogetherEachGetTheirOwnDisplay) {
  if (!xvfbInstalled()) GTEST_SKIP() << "no Xvfb";
  constexpr int kPrograms = 12;
  int go[2], reports[2], stop[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(reports), 0);
  ASSERT_EQ(pipe(stop), 0);
  std::vector<pid_t> programs;
  for (int i = 0; i < kPrograms; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // One test program: wait for the start, take a server, report it, and
      // keep it until the checks are done.
      close(go[1]), close(reports[0]), close(stop[1]);
      char c;
      if (read(go[0], &c, 1) != 1) _exit(2);
      Report r;
      r.ok = testsupport::EnsureXDisplay() ? 1 : 0;
      r.server = testsupport::PrivateXServerProcess();
      if (const char* d = std::getenv("DISPLAY")) std::snprintf(r.display, sizeof r.display, "%s", d);
      if (write(reports[1], &r, sizeof r) != sizeof r) _exit(3);
      while (read(stop[0], &c, 1) > 0) {
      }
      testsupport::StopPrivateXServer();
      _exit(0);
    }
    programs.push_back(pid);
  }
  close(go[0]), close(reports[1]), close(stop[0]);
  const std::string start(kPrograms, 'g');
  ASSERT_EQ(write(go[1], start.data(), start.size()), ssize_t(start.size()));  // all at once
  close(go[1]);

  std::vector<Report> got;
  Report r;
  while (int(got.size()) < kPrograms && read(reports[0], &r, sizeof r) == ssize_t(sizeof r)) got.push_back(r);
  ASSERT_EQ(int(got.size()), kPrograms);
  std::set<std::string> displays;
  std::set<int> servers;
  for (const Report& g : got) {
    EXPECT_EQ(g.ok, 1) << g.display;
    EXPECT_GT(g.server, 0) << g.display;
    displays.insert(g.display);
    servers.insert(g.server);
    // While every program holds its server, its display is answered by its
    // own server and no other.
    EXPECT_EQ(testsupport::XDisplayServerProcess(g.display), g.server) << g.display;
  }
  EXPECT_EQ(int(displays.size()), kPrograms);
  EXPECT_EQ(int(servers.size()), kPrograms);

  close(stop[1]);
  for (pid_t pid : programs) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  close(reports[0]);
}

TEST(XDisplay, NamesOfNoLocalDisplayHaveNoServer) {
  for (const char* display : {static_cast<const char*>(nullptr), "", "localhost:0", ":", ":x", ":1x", ":65000"})
    EXPECT_EQ(testsupport::XDisplayServerProcess(display), 0) << (display ? display : "null");
}

// A server that takes a client's connection and never reads it (as an Xvfb
// started among many at once sometimes does) does not answer; a private
// Xvfb does.
TEST(XDisplay, AServerThatNeverReadsItsClientsDoesNotAnswer) {
  const std::string number = std::to_string(5000 + getpid() % 1000);
  const std::string path = "/tmp/.X11-unix/X" + number;
  mkdir("/tmp/.X11-unix", 01777);
  std::vector<int> listeners;
  for (const std::string& name : {std::string(1, '\0') + path, path}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + (name[0] == '\0' ? 0 : 1));
    unlink(path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0) << name.substr(1);
    ASSERT_EQ(listen(fd, 4), 0);
    listeners.push_back(fd);
  }
  EXPECT_FALSE(testsupport::XServerAnswersSetup((":" + number).c_str(), 300));
  for (int fd : listeners) close(fd);
  unlink(path.c_str());

  if (!xvfbInstalled()) GTEST_SKIP() << "no Xvfb";
  ASSERT_TRUE(testsupport::EnsureXDisplay());
  EXPECT_TRUE(testsupport::XServerAnswersSetup(std::getenv("DISPLAY"), 10000));
  testsupport::StopPrivateXServer();
}
