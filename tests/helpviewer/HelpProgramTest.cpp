// The built JyxHelp in a temporary program folder: it runs as one copy per
// folder, a second start ends at once without touching the request, and
// closing leaves one empty line in Help.qzv; whatever another user has made
// where the copies meet, it never runs without that check.
#include <gtest/gtest.h>

#include <QProcess>
#include <QFile>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/ui/SingleInstance.h"
#include "support/PrivateTempFolder.h"
#include "support/TakenMeetingFolders.h"
#include "support/TempProgramFolder.h"

namespace {
// `inChild` runs in the viewer's process before the program does; with
// `keepErrors` its standard error is kept for the test to read.
void StartViewer(QProcess& p, const testsupport::TempProgramFolder& folder, const std::function<void()>& inChild = {},
                 bool keepErrors = false) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.setProgram(QString::fromStdString(folder.file("JyxHelp").string()));
  p.setWorkingDirectory("/");  // the viewer finds its folder by itself
  p.setProcessChannelMode(keepErrors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
  if (inChild) p.setChildProcessModifier(inChild);
  p.start();
  ASSERT_TRUE(p.waitForStarted(5000));
}

// Ends the viewer the way a session end does and waits for it.
void EndViewer(QProcess& p) {
  ::kill(pid_t(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
}

// Waits until the viewer of the folder answers as the running copy.
bool WaitUntilRunning(const testsupport::TempProgramFolder& folder) {
  platform::SingleInstance probe("JyxHelp", folder.path());
  return probe.notifyRunning(10000);
}

// Waits until the process is stopped (a job-control stop): true once it is.
bool WaitUntilStopped(qint64 pid) {
  for (int i = 0; i < 1000; ++i) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    if (afterName >= 0 && line.mid(afterName + 2, 1) == "T") return true;
    ::usleep(10000);
  }
  return false;
}
}  // namespace

TEST(HelpProgram, SecondStartEndsAndClosingClearsTheRequest) {
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  folder.write("Help.qzv", "Entering-Birth-Data.htm\r\n");

  QProcess first;
  StartViewer(first, folder);
  ASSERT_TRUE(WaitUntilRunning(folder));
  EXPECT_EQ(first.state(), QProcess::Running);
  // Reading the request does not clear it; only closing does.
  EXPECT_EQ(folder.read("Help.qzv"), "Entering-Birth-Data.htm\r\n");

  // The calendar asks for another page and starts a second copy.
  folder.write("Help.qzv", "Basic-Items-View.htm\r\n");
  QProcess second;
  StartViewer(second, folder);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(folder.read("Help.qzv"), "Basic-Items-View.htm\r\n");  // untouched
  EXPECT_EQ(first.state(), QProcess::Running);

  // Ending the viewer closes its window the way the close box does.
  EndViewer(first);
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");

  // With the first gone, a new start is the running copy again.
  QProcess third;
  StartViewer(third, folder);
  EXPECT_TRUE(WaitUntilRunning(folder));
  EndViewer(third);
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
}

TEST(HelpProgram, StartsWithoutARequestFileAndLeavesOneEmptyLine) {
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  QProcess viewer;
  StartViewer(viewer, folder);
  ASSERT_TRUE(WaitUntilRunning(folder));
  EndViewer(viewer);
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
}

// The calendar asks for a page and the session ends before the viewer has
// taken either request (it was busy): both wait for it together, and it
// ends all the same, the request cleared as on every close, whichever of
// the two it takes first.
TEST(HelpProgram, EndsWhenTheEndMeetsAPageAskedJustBefore) {
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  folder.write("Help.qzv", "Contents.htm\r\n");
  QProcess viewer;
  StartViewer(viewer, folder);
  ASSERT_TRUE(WaitUntilRunning(folder));
  // Stopped, the viewer stands for one too busy to take what comes.
  ASSERT_EQ(::kill(pid_t(viewer.processId()), SIGSTOP), 0);
  ASSERT_TRUE(WaitUntilStopped(viewer.processId()));
  folder.write("Help.qzv", "FAQ.htm\r\n");
  EXPECT_TRUE(WaitUntilRunning(folder));  // taken as waiting for the busy copy
  ASSERT_EQ(::kill(pid_t(viewer.processId()), SIGTERM), 0);
  ASSERT_EQ(::kill(pid_t(viewer.processId()), SIGCONT), 0);
  EXPECT_TRUE(viewer.waitForFinished(30000)) << "the viewer stays after the request to end";
  EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  if (viewer.state() != QProcess::NotRunning) {
    viewer.kill();
    viewer.waitForFinished(10000);
  }
}

TEST(HelpProgram, CopyLeftBehindByACrashDoesNotBlockTheNextStart) {
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  QProcess crashed;
  StartViewer(crashed, folder);
  ASSERT_TRUE(WaitUntilRunning(folder));
  crashed.kill();  // no chance to clean up its lock or socket
  ASSERT_TRUE(crashed.waitForFinished(10000));

  folder.write("Help.qzv", "FAQ.htm\r\n");
  QProcess next;
  StartViewer(next, folder);
  EXPECT_TRUE(WaitUntilRunning(folder));
  EXPECT_EQ(next.state(), QProcess::Running);
  EndViewer(next);
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
}

// Another user of the machine holds a lock under the name the viewer of
// this program folder takes, where the viewer looks for it: in the user's
// folder of the temporary folder, or in a folder they made there under the
// user's name before the user's first start. Help opens all the same.
TEST(HelpProgram, AnotherUsersLockInTheTemporaryFolderDoesNotStopHelp) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  constexpr uid_t kNobody = 65534;
  for (const bool theirFolder : {false, true}) {
    SCOPED_TRACE(theirFolder ? "in their folder under the user's name" : "in the user's folder");
    testsupport::PrivateTempFolder temp;
    testsupport::TempProgramFolder folder;
    folder.linkProgram("JyxHelp");
    folder.write("Help.qzv", "Contents.htm\r\n");
    ASSERT_EQ(::mkdir(temp.meetingFolder().c_str(), 0700), 0);
    if (theirFolder) ASSERT_EQ(::chown(temp.meetingFolder().c_str(), kNobody, kNobody), 0);
    const std::string lock =
        temp.meetingFolder() + "/" + platform::SingleInstanceKey("JyxHelp", folder.path()).toStdString() + ".lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::fchown(held, kNobody, kNobody), 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    QProcess viewer;
    StartViewer(viewer, folder);
    EXPECT_TRUE(WaitUntilRunning(folder));
    EXPECT_EQ(viewer.state(), QProcess::Running);
    // In the user's folder the viewer's own lock took the name; their
    // folder was left to them.
    struct stat st {};
    ASSERT_EQ(::stat(lock.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, theirFolder ? kNobody : ::geteuid());
    EndViewer(viewer);
    EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
    ::close(held);
  }
}

// Another user has made every folder where the copies would meet (and the
// session gives none). In a program folder of the user's own the copies meet
// there: a second start ends, leaving the request alone. In one that is not
// the user's either, the viewer does not run unchecked: it says why (on the
// standard error, and in a box that a session end closes like every window)
// and ends, having read and written nothing.
TEST(HelpProgram, NeverRunsWithoutTheOneCopyCheck) {
  testsupport::TakenMeetingFolders taken;
  if (!taken.available()) GTEST_SKIP() << "needs root and mount namespaces";
  const auto inChild = [&taken] { taken.enterInChild(); };
  for (const bool usersFolder : {true, false}) {
    SCOPED_TRACE(usersFolder ? "the program folder is the user's" : "the program folder is nobody's");
    testsupport::TempProgramFolder folder;
    folder.linkProgram("JyxHelp");
    folder.write("Help.qzv", "FAQ.htm\r\n");
    if (!usersFolder) ASSERT_EQ(::chown(folder.path().c_str(), 65534, 65534), 0);
    QProcess first;
    StartViewer(first, folder, inChild, true);
    if (!usersFolder) {
      QByteArray said;
      first.setReadChannel(QProcess::StandardError);
      const QByteArray line = "no folder of the user's own for the lock; this copy ends";
      while (said.indexOf(line) < 0 && first.waitForReadyRead(30000)) said += first.readAllStandardError();
      EXPECT_NE(said.indexOf(line), -1) << "the viewer runs without the check";
      EndViewer(first);
      EXPECT_EQ(first.exitCode(), 0);
      EXPECT_EQ(folder.read("Help.qzv"), "FAQ.htm\r\n");
      continue;
    }
    ASSERT_TRUE(WaitUntilRunning(folder));
    const std::string key = platform::SingleInstanceKey("JyxHelp", folder.path()).toStdString();
    EXPECT_TRUE(std::filesystem::exists(folder.file(key + ".lock")));
    EXPECT_TRUE(std::filesystem::is_socket(folder.file(key)));
    folder.write("Help.qzv", "Colors.htm\r\n");
    QProcess second;
    StartViewer(second, folder, inChild);
    ASSERT_TRUE(second.waitForFinished(30000)) << "a second viewer runs";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(folder.read("Help.qzv"), "Colors.htm\r\n");
    EXPECT_EQ(first.state(), QProcess::Running);
    EndViewer(first);
    EXPECT_FALSE(std::filesystem::exists(folder.file(key)));  // the socket went with it
  }
}

// What the copies of a program folder leave where they meet (the lock, and
// the socket of a copy that was killed) goes with the test's program folder.
TEST(HelpProgram, NothingOfAProgramFolderStaysWhereCopiesMeetOnceItGoes) {
  testsupport::PrivateTempFolder temp;
  std::string key;
  {
    testsupport::TempProgramFolder folder;
    folder.linkProgram("JyxHelp");
    key = platform::SingleInstanceKey("JyxHelp", folder.path()).toStdString();
    QProcess killed;
    StartViewer(killed, folder);
    ASSERT_TRUE(WaitUntilRunning(folder));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10000));
    ASSERT_TRUE(std::filesystem::is_socket(temp.meetingFolder() + "/" + key));
    ASSERT_TRUE(std::filesystem::is_regular_file(temp.meetingFolder() + "/" + key + ".lock"));
  }
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(temp.meetingFolder()))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{});
}

// A temporary folder whose path is longer than a socket's address can hold:
// the running viewer is still reached, and a second start ends.
TEST(HelpProgram, ALongTemporaryFolderStillReachesTheRunningViewer) {
  testsupport::PrivateTempFolder temp(120);
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  folder.write("Help.qzv", "Colors.htm\r\n");
  QProcess first;
  StartViewer(first, folder);
  ASSERT_TRUE(WaitUntilRunning(folder));  // it answered: it took the message

  folder.write("Help.qzv", "FAQ.htm\r\n");
  QProcess second;
  StartViewer(second, folder);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(folder.read("Help.qzv"), "FAQ.htm\r\n");  // untouched by the second
  EndViewer(first);
}

// The viewer shows pages and the About box; it never prints and talks to no
// network: neither of Qt's libraries for those is loaded at its start.
TEST(HelpProgram, StartsWithoutQtsPrintingAndNetworkLibraries) {
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  folder.write("Help.qzv", "Contents.htm\r\n");
  QProcess viewer;
  StartViewer(viewer, folder);
  ASSERT_TRUE(WaitUntilRunning(folder));
  QFile maps(QStringLiteral("/proc/%1/maps").arg(viewer.processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the maps of the running viewer were read";
  EXPECT_FALSE(mapped.contains("libQt6PrintSupport"));
  EXPECT_FALSE(mapped.contains("libQt6Network"));
  EndViewer(viewer);
}
