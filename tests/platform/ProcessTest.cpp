/*
 * Runs small shell scripts from a temporary program folder to check how programs are started,
 * waited for and reported on, then checks web addresses and the message shown when no folder can
 * hold the lock. The script tests write a script, set its permission bits and start it by its bare
 * name. What happened is read from the return value, from files the script leaves in the folder,
 * or from /proc, which ties these tests to Linux. Qt is set up in main before the tests run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/MeetingFolders.h"
#include "platform/process/Process.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using namespace platform;

TEST(Process, MissingProgramIsReportedNotFound) {
  testsupport::TempProgramFolder folder;
  EXPECT_EQ(RunProgramAndWait("NoSuchPack"), RunResult::NotFound);
  EXPECT_FALSE(StartProgram("NoSuchPack"));
}

TEST(Process, RunsInTheProgramFolderAndTimesOut) {
  testsupport::TempProgramFolder folder;
  // The script writes to a relative path, so ran.txt turns up in the folder only if that folder is
  // the script's working directory.
  folder.write("writer", "#!/bin/sh\necho done > ran.txt\n");
  std::filesystem::permissions(folder.file("writer"), std::filesystem::perms::owner_all);
  EXPECT_EQ(RunProgramAndWait("writer"), RunResult::Finished);
  EXPECT_EQ(folder.read("ran.txt"), "done\n");

  // exec turns the shell itself into the sleep, so the script is one process and ending it leaves
  // no sleeping child behind.
  folder.write("hang", "#!/bin/sh\nexec sleep 30\n");
  std::filesystem::permissions(folder.file("hang"), std::filesystem::perms::owner_all);
  EXPECT_EQ(RunProgramAndWait("hang", 300), RunResult::TimedOut);
}

// A program started without waiting runs in the program folder, in a
// session of its own, and once it has ended it is gone (no zombie is left).
TEST(Process, StartedProgramRunsOnItsOwnAndIsCollected) {
  testsupport::TempProgramFolder folder;
  // Fields 1 and 6 of the stat line are the process id and the session id. Cutting at blanks works
  // because the name in field 2, viewer, has none. The rename makes started.txt appear with its
  // whole line, so the polling below cannot read half of it.
  folder.write("viewer", "#!/bin/sh\ncut -d' ' -f1,6 /proc/$$/stat > started.tmp\nmv started.tmp started.txt\n");
  std::filesystem::permissions(folder.file("viewer"), std::filesystem::perms::owner_all);
  ASSERT_TRUE(StartProgram("viewer"));
  std::string started;
  // Gives the script about three seconds, 300 turns of 10 ms, and stops early once the line is
  // there.
  for (int i = 0; i < 300 && started.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (std::filesystem::exists(folder.file("started.txt"))) started = folder.read("started.txt");
  }
  int pid = 0, session = 0;
  ASSERT_EQ(std::sscanf(started.c_str(), "%d %d", &pid, &session), 2) << started;
  // A session's id is the process id of its creator, so equal numbers mean the script leads its
  // own session.
  EXPECT_EQ(session, pid);
  const std::string proc = "/proc/" + std::to_string(pid);
  // An ended process keeps its /proc entry until its parent collects it, so a vanished entry shows
  // both.
  for (int i = 0; i < 300 && std::filesystem::exists(proc); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(std::filesystem::exists(proc));
}

TEST(Process, HowAProgramEndedIsReported) {
  testsupport::TempProgramFolder folder;
  struct Case {
    // Serves as file name, argument and failure label. A name with blanks has to be taken whole to
    // be found.
    const char* name;
    const char* script;
    bool executable;
    RunResult expected;
  } cases[] = {
      {"ends", "#!/bin/sh\nexit 0\n", true, RunResult::Finished},
      {"fails", "#!/bin/sh\nexit 3\n", true, RunResult::Failed},  // ended with an error
      {"killed", "#!/bin/sh\nkill -9 $$\n", true, RunResult::Failed},
      {"crashes", "#!/bin/sh\nkill -SEGV $$\n", true, RunResult::Failed},
      {"plain", "#!/bin/sh\nexit 0\n", false, RunResult::NotStarted},  // not executable
      {"empty", "", true, RunResult::NotStarted},
      {"not a program", "\x7f" "ELF garbage that no system runs", true, RunResult::NotStarted},
  };
  for (const Case& c : cases) {
    folder.write(c.name, c.script);
    std::filesystem::permissions(folder.file(c.name), c.executable ? std::filesystem::perms::owner_all
                                                                  : std::filesystem::perms::owner_read |
                                                                        std::filesystem::perms::owner_write);
    EXPECT_EQ(RunProgramAndWait(c.name, 5000), c.expected) << c.name;
  }
}

TEST(Process, WebAddressAnswererSeesTheAddressAndNoBrowserStarts) {
  std::vector<std::string> asked;
  SetWebAddressAnswerer([&](std::string_view address) {
    asked.emplace_back(address);
    return false;
  });
  EXPECT_FALSE(OpenWebAddress("https://example.org/a b"));
  // The lambda refers to asked, so it has to be taken out before asked goes out of scope. The
  // EXPECT above carries on after a failure and so cannot skip this.
  SetWebAddressAnswerer(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "https://example.org/a b");
}

int main(int argc, char** argv) {
  // Tests defined below main run too, because TEST registers them during static initialisation,
  // before main starts.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// What a copy with nowhere to meet says, by who holds which folder: only
// the lock folders made for the meeting are offered for removal; the
// program folder (which holds every data file) and the session's folder are
// named as another user's, the program folder with the copy of it that
// will start; with no folder held, the folders tried are named.
TEST(MeetingFolders, TheNowhereToMeetMessageOffersOnlyLockFoldersForRemoval) {
  using Kind = MeetingFolder::Kind;
  const std::string head =
      "JYX cannot start. It keeps a small lock in a folder of your own, so that only one copy works on the files of "
      "its program folder at a time, and no folder where it could keep it can be used.";
  const HeldMeetingFolder madeTmp{"/tmp/jyx-1000", Kind::Made, "root"};
  const HeldMeetingFolder madeCache{"/home/u/.cache/jyx-1000", Kind::Made, "nobody"};
  const HeldMeetingFolder program{"/srv/calendar", Kind::ProgramFolder, "ann"};
  const HeldMeetingFolder session{"/run/user/1000", Kind::Given, "root"};
  const std::string removal = "Another user holds these folders, which are made for such locks:";
  const std::string programLine = "\r\nThe program folder /srv/calendar belongs to another user (ann), so the lock "
                                  "cannot be kept there; a copy of the program folder in a folder of your own will "
                                  "start.";
  const std::string askOwner = "\r\nTo start it, ask the owner of one of these lock folders, or the administrator, to "
                               "remove it, or set TMPDIR to a folder of your own.";
  const struct {
    const char* what;
    // The last row holds the session's folder first, yet its message names the lock folder before
    // it.
    std::vector<HeldMeetingFolder> held;
    std::string said;
  } rows[] = {
      {"lock folders", {madeTmp, madeCache},
       head + " " + removal + "\r\n    /tmp/jyx-1000 (held by root)\r\n    /home/u/.cache/jyx-1000 (held by nobody)" +
           askOwner},
      {"a lock folder and the program folder", {madeTmp, program},
       head + " " + removal + "\r\n    /tmp/jyx-1000 (held by root)" + programLine + askOwner},
      {"the program folder alone", {program},
       head + programLine + "\r\nTo start it, set TMPDIR to a folder of your own."},
      {"the session's folder and a lock folder", {session, madeTmp},
       head + " " + removal + "\r\n    /tmp/jyx-1000 (held by root)\r\nThe session's folder /run/user/1000 belongs "
                              "to another user (root), so the lock cannot be kept there." + askOwner},
  };
  // The same for each row, whatever that row holds: the expected texts follow held, and the tried
  // folders are listed only in the last check, where held is empty.
  const std::vector<MeetingFolder> tried = {{"/tmp/jyx-1000", Kind::Made}, {"/srv/calendar", Kind::ProgramFolder}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(NoMeetingFolderMessage("JYX", tried, row.held), row.said);
  }
  EXPECT_EQ(NoMeetingFolderMessage("JYX", tried, {}),
            head + " It tried these:\r\n    /tmp/jyx-1000\r\n    the program folder /srv/calendar\r\nMake sure that you "
                   "can make and write one of them, or set TMPDIR to a folder of your own, then start it again.");
}
