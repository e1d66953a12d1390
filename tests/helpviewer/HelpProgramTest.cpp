// The built JyxHelp in a temporary program folder: it runs as one copy per
// folder, a second start ends at once without touching the request, and
// closing leaves one empty line in Help.qzv.
#include <gtest/gtest.h>

#include <QProcess>
#include <QFile>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/ui/SingleInstance.h"
#include "support/PrivateTempFolder.h"
#include "support/TempProgramFolder.h"

namespace {
void StartViewer(QProcess& p, const testsupport::TempProgramFolder& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.setProgram(QString::fromStdString(folder.file("JyxHelp").string()));
  p.setWorkingDirectory("/");  // the viewer finds its folder by itself
  p.setProcessChannelMode(QProcess::ForwardedChannels);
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
  platform::SingleInstance probe(platform::SingleInstanceKey("JyxHelp", folder.path()));
  return probe.notifyRunning(10000);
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

// Another user of the machine holds a lock in the shared temporary folder
// under the name that the viewer of this program folder could be expected to
// take there: help opens all the same.
TEST(HelpProgram, AnotherUsersLockInTheTemporaryFolderDoesNotStopHelp) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  testsupport::PrivateTempFolder temp;
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  folder.write("Help.qzv", "Contents.htm\r\n");
  const std::string lock =
      temp.path() + "/" + platform::SingleInstanceKey("JyxHelp", folder.path()).toStdString() + ".lock";
  const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::fchown(held, 65534, 65534), 0);  // nobody's
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

  QProcess viewer;
  StartViewer(viewer, folder);
  EXPECT_TRUE(WaitUntilRunning(folder));
  EXPECT_EQ(viewer.state(), QProcess::Running);
  EndViewer(viewer);
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  ::close(held);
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
