// The built calendar itself: a start in an empty program folder, then a
// second start while the first runs, which must end at once and write
// nothing; also with a temporary folder whose path no socket address holds
// and a lock that another user holds there, and with every folder where the
// copies would meet taken by another user.
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <functional>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "StartupFixture.h"
#include "platform/ui/SingleInstance.h"
#include "support/PrivateTempFolder.h"
#include "support/TakenMeetingFolders.h"

using startuptest::ProgramFolder;

namespace {
// Every file with its content and modification time. A file the first copy
// deletes while the folder is read (a pack's produced file it has taken in)
// is left out, as if read a moment later.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> snapshot(
    const testsupport::TempProgramFolder& folder) {
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    std::error_code ec;
    if (!e.is_regular_file(ec)) continue;
    const auto written = e.last_write_time(ec);
    if (ec) continue;
    files[e.path().filename().string()] = {folder.read(e.path().filename().string()), written};
  }
  return files;
}

QProcess* startCalendar(const testsupport::TempProgramFolder& folder, QObject* parent,
                        const std::function<void()>& inChild) {
  auto* jyx = new QProcess(parent);
  if (inChild) jyx->setChildProcessModifier(inChild);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  jyx->setProcessEnvironment(env);
  jyx->setWorkingDirectory("/");  // no path depends on the current folder
  jyx->start(QString::fromStdString(folder.file("JYX").string()), {});
  return jyx;
}

// The first start runs the whole start-up; the second ends at once and
// writes nothing.
// `inChild` runs in each copy's process before the program does.
void ExpectTheSecondCopyToEndWhileTheFirstRuns(const ProgramFolder& folder,
                                               const std::function<void()>& inChild = {}) {
  QObject owner;
  QProcess* first = startCalendar(folder, &owner, inChild);
  ASSERT_TRUE(first->waitForStarted(5000));
  // The last file the start-up writes before the start view opens.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(folder.file("RecentNamesSort.qzv")) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(std::filesystem::exists(folder.file("RecentNamesSort.qzv")));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(folder.read("InstallCheck.qzv"), " 1 \r\n");
  EXPECT_EQ(folder.read("CheckMain.qzv"), "1\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder.file("Items.qzv")));

  // The first copy has settled (its first calendar fetched and built) when
  // the folder stays unchanged for a while.
  auto before = snapshot(folder);
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    auto now = snapshot(folder);
    if (now == before) break;
    before = std::move(now);
  }
  QProcess* second = startCalendar(folder, &owner, inChild);
  // A generous bound: the second copy starts a whole Qt application, and a
  // loaded machine may take seconds for that alone.
  ASSERT_TRUE(second->waitForFinished(60000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  const auto after = snapshot(folder);
  for (const auto& [name, value] : after)
    EXPECT_TRUE(before.count(name) && before.at(name) == value) << "changed while the second copy ran: " << name;
  for (const auto& [name, value] : before) EXPECT_TRUE(after.count(name)) << "gone while the second copy ran: " << name;
  EXPECT_EQ(first->state(), QProcess::Running);

  first->kill();
  first->waitForFinished(5000);
}
}  // namespace

TEST(SecondCopy, EndsAtOnceAndWritesNothingWhileTheFirstRuns) {
  ProgramFolder folder(false);
  folder.linkProgram("JYX");
  folder.linkProgram("JyxRes");
  folder.linkProgram("JyxEph");
  ExpectTheSecondCopyToEndWhileTheFirstRuns(folder);
}

// A temporary folder of 120 bytes, and (as root) a lock held by another
// user under the name the calendar of this folder takes, in the user's
// folder there where the calendar looks for it: the first copy runs all the
// same, and the second still reaches it.
TEST(SecondCopy, ALongTemporaryFolderAndAnotherUsersLockThereChangeNothing) {
  testsupport::PrivateTempFolder temp(120);
  ProgramFolder folder(false);
  folder.linkProgram("JYX");
  folder.linkProgram("JyxRes");
  folder.linkProgram("JyxEph");
  int held = -1;
  if (::geteuid() == 0) {
    ASSERT_EQ(::mkdir(temp.meetingFolder().c_str(), 0700), 0);
    const std::string lock =
        temp.meetingFolder() + "/" + platform::SingleInstanceKey("JYX", folder.path()).toStdString() + ".lock";
    held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::fchown(held, 65534, 65534), 0);  // nobody's
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  }
  ExpectTheSecondCopyToEndWhileTheFirstRuns(folder);
  if (held >= 0) ::close(held);
}

// Another user has made every folder where the copies would meet (and the
// session gives none): the copies meet in the program folder, and a second
// start still ends at once while the first runs.
TEST(SecondCopy, EndsAtOnceWhenAnotherUserHasTakenEveryFolderWhereCopiesMeet) {
  testsupport::TakenMeetingFolders taken;
  if (!taken.available()) GTEST_SKIP() << "needs root and mount namespaces";
  ProgramFolder folder(false);
  folder.linkProgram("JYX");
  folder.linkProgram("JyxRes");
  folder.linkProgram("JyxEph");
  ExpectTheSecondCopyToEndWhileTheFirstRuns(folder, [&taken] { taken.enterInChild(); });
  const std::string key = platform::SingleInstanceKey("JYX", folder.path()).toStdString();
  EXPECT_TRUE(std::filesystem::exists(folder.file(key + ".lock")));
}
