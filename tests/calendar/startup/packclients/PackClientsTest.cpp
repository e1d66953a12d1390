#include <gtest/gtest.h>
#include <swephexp.h>

#include <QApplication>
#include <QImage>
#include <QDesktopServices>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <sys/stat.h>

#include "calendar/engine/Ephemeris.h"
#include "calendar/startup/InitProgram.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/PictureTables.h"
#include "calendar/startup/Store.h"
#include "packs/PackFixtures.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "support/HangGuard.h"
#include "support/OutsideFolder.h"

using namespace jyx;
using packtest::FolderFiles;
using Files = std::set<std::string>;

namespace {
std::string fixture(const std::string& relative) {
  return platform::ReadAllBytes(std::filesystem::path(JYX_FIXTURE_DIR) / relative);
}

// Apparent geocentric tropical longitudes from Swiss Ephemeris (Moshier).
std::array<double, 10> sweLongitudes(int y, int m, int d) {
  static const int bodies[10] = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,  SE_MARS,
                                 SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
  std::array<double, 10> out{};
  for (int k = 0; k < 10; ++k) {
    double xx[6];
    char serr[AS_MAXCH];
    EXPECT_GE(swe_calc_ut(swe_julday(y, m, d, 0.0, SE_GREG_CAL), bodies[k], SEFLG_MOSEPH, xx, serr), 0);
    out[k] = xx[0];
  }
  return out;
}
// Three decimals are stored, so a field is within 0.0005 degree; read back in
// single precision it may be off by half a float step more (below 2e-5 at 360).
constexpr double kStoredTolerance = 0.0005 + 2e-5;
double angularDistance(double a, double b) {
  double d = std::fabs(a - b);
  return std::min(d, 360.0 - d);
}

// A pack that hangs is stopped after a short wait; every other run, however
// busy the machine (a sanitized pack beside other builds takes seconds), ends
// long before its longer wait is up, so only a hanging pack is ever told as
// one that did not finish in time.
constexpr int kHangingPackTimeoutMs = 500;
constexpr int kServingPackTimeoutMs = 120000;

class PackClients : public ::testing::Test {
 protected:
  void SetUp() override {
    packtest::OpenGate(folder);
    SetPackTimeoutMs(kServingPackTimeoutMs);
  }
  void TearDown() override { SetPackTimeoutMs(15000); }
  testsupport::TempProgramFolder folder;
};
}  // namespace

TEST_F(PackClients, ResourceRequestLeavesTheProducedFilesAndAnEmptyRequest) {
  packtest::LinkProgramAs(folder, JYX_FIXTURE_JYXRES, "JyxRes");
  const std::vector<std::string> names = {"Items.qzv", "ZC01.gif", "CRC-Texture-001.jpg", "CRC-chartwheel07.jpg  ",
                                          "CRC-SolDstPerUsa.qzv"};
  EXPECT_EQ(RequestPackResources(names), platform::RunResult::Finished);
  EXPECT_EQ(folder.read("ResSel.qzv"), "\r\n");
  EXPECT_EQ(PackFileName("CRC-chartwheel07.jpg  "), folder.file("chartwheel07.jpg"));
  EXPECT_EQ(platform::ReadAllBytes(PackFileName("CRC-Texture-001.jpg")), fixture("enciphered/Texture-001.jpg"));
  EXPECT_EQ(platform::ReadAllBytes(PackFileName("Items.qzv")), fixture("Items.qzv"));
  for (const auto& n : names) EXPECT_TRUE(platform::DeleteFile(PackFileName(n))) << n;  // the caller's part
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv"}));
}

// A batch asks the pack once for all its names; the fetches while it lives
// take its pictures (a name twice too), only a name outside it starts the
// pack again, and no produced file is left behind.
TEST_F(PackClients, PictureBatchStartsThePackOnce) {
  packtest::LinkProgramAs(folder, JYX_FIXTURE_JYXRES, "JyxResServer");
  packtest::WriteScriptProgram(folder, "JyxRes", "echo start >> starts.log\nexec ./JyxResServer");
  const auto starts = [&] {
    const std::string log = folder.read("starts.log");
    return std::count(log.begin(), log.end(), '\n');
  };
  {
    const PackPictureBatch batch({"ZC01.gif", "CRC-chartwheel07.jpg", "ZC01.gif", "", "ZC99.gif"});
    EXPECT_EQ(starts(), 1);
    const std::vector<QImage> first = fetchPackPictures({"ZC01.gif", "ZC99.gif", "CRC-chartwheel07.jpg"});
    const std::vector<QImage> again = fetchPackPictures({"ZC01.gif"});
    EXPECT_EQ(starts(), 1);
    EXPECT_EQ(first[0].size(), QSize(1, 1));
    EXPECT_TRUE(first[1].isNull());  // not in the pack
    EXPECT_EQ(again[0], first[0]);
    fetchPackPictures({"Items.qzv"});  // outside the batch
    EXPECT_EQ(starts(), 2);
  }
  EXPECT_EQ(fetchPackPictures({"ZC01.gif"})[0].size(), QSize(1, 1));
  EXPECT_EQ(starts(), 3);
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv", "starts.log", "JyxResServer"}));
}

TEST_F(PackClients, ResourceRequestFailuresLeaveNoProducedFile) {
  // Only names that stay in the folder are asked for.
  folder.write("ResSel.qzv", "\r\n");
  EXPECT_EQ(RequestPackResources({"../Items.qzv", "CRC-"}), platform::RunResult::NotFound);
  EXPECT_EQ(folder.read("ResSel.qzv"), "\r\n");
  // No pack in the folder.
  EXPECT_EQ(RequestPackResources({"Items.qzv"}), platform::RunResult::NotFound);
  EXPECT_FALSE(platform::FileExists(folder.file("Items.qzv")));
  EXPECT_EQ(folder.read("ResSel.qzv"), "\r\n");
  // A pack that hangs after writing half a file: ended, the half file deleted.
  packtest::WriteScriptProgram(folder, "JyxRes", "printf half > Items.qzv; printf enc > CRC-Star-001.jpg; exec sleep 30");
  SetPackTimeoutMs(kHangingPackTimeoutMs);
  EXPECT_EQ(RequestPackResources({"Items.qzv", "CRC-Star-001.jpg"}), platform::RunResult::TimedOut);
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv"}));
  EXPECT_EQ(folder.read("ResSel.qzv"), "\r\n");
}

TEST_F(PackClients, EphemerisRangeAndDataModes) {
  folder.linkProgram("JyxEph");
  ASSERT_TRUE(RequestEphemerisRange());
  EXPECT_EQ(folder.read("Eph-Range-Extract.qzv"), "2\r\n");
  auto range = ParseEphemerisRange(folder.read("Eph-Range.qzv"));
  EXPECT_EQ((std::array{range.FirstYear, range.FirstMonth, range.LastYear, range.LastMonth}),
            (std::array{1900, 1, 2050, 12}));

  auto text = RequestEphemerisResource("Y2005.EPC");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(folder.read("EphSel.qzv"), "\r\n");
  EXPECT_FALSE(platform::FileExists(folder.file("Y2005.EPC")));
  EXPECT_EQ(platform::BaseProviderRc4(kEphKey, *text).substr(0, 6), "M   1 ");
  EXPECT_FALSE(RequestEphemerisResource("Y2051.EPC").has_value());
}

TEST_F(PackClients, LoadEphMonthMarch2005MatchesSwissEphemeris) {
  folder.linkProgram("JyxEph");
  folder.write("Eph-Range-Extract.qzv", "2\r\n");
  EphemerisLoader eph(PackEphemerisFetch());
  eph.range = {1900, 1, 2050, 12};
  ASSERT_EQ(eph.LoadEphMonth(2005, 3), EphLoadResult::Loaded);
  EXPECT_EQ(eph.dataMissing, 0);
  EXPECT_FALSE(platform::FileExists(folder.file("M2005-03.EPC")));
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(platform::Val(eph.EphRecords[day].substr(0, 5)), day);
    const auto parsed = eph.ParseEphDay(day);
    const auto expected = sweLongitudes(2005, 3, day);
    for (int k = 1; k <= 10; ++k)
      EXPECT_LE(angularDistance(parsed[k], expected[k - 1]), kStoredTolerance) << "day " << day << " planet " << k;
  }
  EXPECT_TRUE(eph.EphRecords[32].empty());

  ASSERT_EQ(eph.LoadEphYear(2005), EphLoadResult::Loaded);  // month records: the 15th at 0h UT
  for (int m = 1; m <= 12; ++m) {
    const auto expected = sweLongitudes(2005, m, 15);
    for (int k = 1; k <= 10; ++k)
      EXPECT_LE(angularDistance(ReadEphField(eph.EphRecords[m], k), expected[k - 1]), kStoredTolerance)
          << "month " << m << " planet " << k;
  }
}

namespace {
// A pack in the folder that cannot serve: a script of that body, or a file
// of those bytes without permission to run it.
struct BrokenPack {
  const char* what;
  const char* script;       // nullptr: no such script
  const char* bytes;        // a file of these bytes (with `runnable`), when no script
  bool runnable;
  platform::RunResult run;  // how its run goes
};
const BrokenPack kBrokenPacks[] = {
    {"no pack", nullptr, nullptr, false, platform::RunResult::NotFound},
    {"not executable", nullptr, "#!/bin/sh\nexit 0\n", false, platform::RunResult::NotStarted},
    {"an empty file", nullptr, "", true, platform::RunResult::NotStarted},
    {"not a program", nullptr, "MZ not a program of this system", true, platform::RunResult::NotStarted},
    {"crashes", "kill -SEGV $$", nullptr, false, platform::RunResult::Failed},
    {"ends with an error", "exit 3", nullptr, false, platform::RunResult::Failed},
    {"hangs", "exec sleep 30", nullptr, false, platform::RunResult::TimedOut},
    {"dies mid-answer", packtest::kPackDyingMidAnswer, nullptr, false, platform::RunResult::Failed},
};
// The wait for a run of the row's pack: short only where it hangs.
int packTimeoutMs(const BrokenPack& b) {
  return b.run == platform::RunResult::TimedOut ? kHangingPackTimeoutMs : kServingPackTimeoutMs;
}
void layBrokenPack(const testsupport::TempProgramFolder& folder, const char* pack, const BrokenPack& b) {
  platform::DeleteFile(folder.file(pack));
  if (b.script) packtest::WriteScriptProgram(folder, pack, b.script);
  if (!b.bytes) return;
  folder.write(pack, b.bytes);
  std::filesystem::permissions(folder.file(pack), b.runnable ? std::filesystem::perms::owner_all
                                                            : std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::owner_write);
}
}  // namespace

// A range file left by an earlier run is never taken for the answer of a
// pack that cannot serve, nor is what a pack that dies mid-answer began:
// the request says no and leaves no range file, the start has no range,
// and the pack's run is kept as it went.
TEST_F(PackClients, AnEarlierRunsRangeIsNoAnswerOfAPackThatCannotServe) {
  folder.linkProgram("JyxEph");
  ASSERT_TRUE(RequestEphemerisRange());
  EXPECT_EQ(LastPackRun(Pack::Ephemeris), platform::RunResult::Finished);
  const std::string range = folder.read("Eph-Range.qzv");
  ASSERT_FALSE(range.empty());
  for (const BrokenPack& b : kBrokenPacks) {
    folder.write("Eph-Range.qzv", range);
    layBrokenPack(folder, "JyxEph", b);
    SetPackTimeoutMs(packTimeoutMs(b));
    EXPECT_FALSE(RequestEphemerisRange()) << b.what;
    EXPECT_EQ(LastPackRun(Pack::Ephemeris), b.run) << b.what;
    EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "Eph-Range-Extract.qzv"})) << b.what;
    EXPECT_EQ(folder.read("CheckMain.qzv"), "1\r\n") << b.what;
  }
  // A pack that runs but finds its gate closed answers nothing either.
  folder.write("Eph-Range.qzv", range);
  platform::DeleteFile(folder.file("JyxEph"));
  folder.linkProgram("JyxEph");
  folder.write("CheckMain.qzv", "0\r\n");
  SetPackTimeoutMs(kServingPackTimeoutMs);
  EXPECT_FALSE(RequestEphemerisRange());
  EXPECT_EQ(LastPackRun(Pack::Ephemeris), platform::RunResult::Finished);
}

// A resource request to a pack that cannot serve says how its run went and
// leaves no produced file, nor any part of one.
TEST_F(PackClients, AResourcePackThatCannotServeSaysHowItsRunWent) {
  for (const BrokenPack& b : kBrokenPacks) {
    layBrokenPack(folder, "JyxRes", b);
    SetPackTimeoutMs(packTimeoutMs(b));
    EXPECT_EQ(RequestPackResources({"Items.qzv", "CRC-Star-001.jpg"}), b.run) << b.what;
    EXPECT_EQ(LastPackRun(Pack::Resources), b.run) << b.what;
    EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv"})) << b.what;
  }
}

TEST_F(PackClients, EphemerisFailuresLeaveTheMonthWithoutData) {
  EphemerisLoader eph(PackEphemerisFetch());
  eph.range = {1900, 1, 2050, 12};
  std::vector<BrokenPack> cases(std::begin(kBrokenPacks), std::end(kBrokenPacks));
  cases.push_back({"hangs after half a file", "printf partial > M2005-03.EPC; exec sleep 30", nullptr, false,
                   platform::RunResult::TimedOut});
  cases.push_back({"no produced file", "exit 0", nullptr, false, platform::RunResult::Finished});
  cases.push_back({"text that does not decipher", "printf 'not an ephemeris text' > M2005-03.EPC", nullptr, false,
                   platform::RunResult::Finished});
  for (const BrokenPack& c : cases) {
    layBrokenPack(folder, "JyxEph", c);
    SetPackTimeoutMs(packTimeoutMs(c));
    eph.EphRecords[5] = "stale record of another month";
    EXPECT_EQ(eph.LoadEphMonth(2005, 3), EphLoadResult::NoData) << c.what;
    EXPECT_EQ(LastPackRun(Pack::Ephemeris), c.run) << c.what;
    EXPECT_EQ(eph.dataMissing, 1) << c.what;
    EXPECT_TRUE(eph.EphRecords[5].empty()) << c.what;
    EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "EphSel.qzv"})) << c.what;
    EXPECT_EQ(folder.read("EphSel.qzv"), "\r\n") << c.what;
  }
}

// After a build the user is told, once, of a pack that cannot serve, met
// at the start (the range file of an earlier run in the folder) or at a
// later request (a month step, a picture): the box names the pack and why.
// A pack that serves is never told.
TEST_F(PackClients, APackThatCannotServeIsToldOnceAfterABuild) {
  std::vector<platform::MessageBoxRequest> told;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    told.push_back(r);
    return int(platform::vbOK);
  });
  const std::map<platform::RunResult, std::string> why = {
      {platform::RunResult::NotFound, "is missing from the program folder"},
      {platform::RunResult::NotStarted,
       "is in the program folder but cannot be started: it is not a program this computer can run"},
      {platform::RunResult::Failed, "ended abnormally (it crashed or stopped with an error)"},
      {platform::RunResult::TimedOut, "did not finish in time and was stopped"},
  };
  for (const char* pack : {"JyxEph", "JyxRes"}) {
    for (const BrokenPack& b : kBrokenPacks) {
      for (const bool afterStart : {false, true}) {
        const std::string where = std::string(pack) + " " + b.what + (afterStart ? " after the start" : " at the start");
        for (const char* good : {"JyxEph", "JyxRes"}) {
          platform::DeleteFile(folder.file(good));
          folder.linkProgram(good);
        }
        folder.write("Eph-Range.qzv", "2000\r\n1\r\n2011\r\n7\r\n  ");  // an earlier run's
        told.clear();
        PackProblemsTold toldOf;
        EphemerisLoader eph(PackEphemerisFetch());
        // Each run waits as long as its pack needs: the short wait is only
        // for the row's pack once it hangs, never for the one that serves.
        bool laid = false;
        const auto asking = [&](const char* asked) {
          SetPackTimeoutMs(laid && std::string(asked) == pack ? packTimeoutMs(b) : kServingPackTimeoutMs);
        };
        const auto breakPack = [&] {
          layBrokenPack(folder, pack, b);
          laid = true;
        };
        // The start as the initialiser and the first build make it.
        auto start = [&] {
          asking("JyxEph");
          eph.range = RequestEphemerisRange() ? readEphemerisRangeFile() : EphemerisRange{};
          asking("JyxRes");
          RequestPackResources({"Items.qzv"});
          asking("JyxEph");
          eph.LoadEphMonth(2005, 3);
          TellIfPacksCannotRun(toldOf, eph);
        };
        // A month step, and a picture fetched.
        auto later = [&] {
          asking("JyxEph");
          eph.LoadEphMonth(2005, 4);
          asking("JyxRes");
          RequestPackResources({"ZC01.gif"});
          TellIfPacksCannotRun(toldOf, eph);
        };
        if (afterStart) {
          start();
          EXPECT_TRUE(told.empty()) << where << ": " << told.front().Prompt;
          breakPack();
          later();
        } else {
          breakPack();
          start();
        }
        ASSERT_EQ(told.size(), 1u) << where;
        const bool ephemeris = std::string(pack) == "JyxEph";
        EXPECT_EQ(told[0].Title, ephemeris ? "Ephemeris Problem:" : "Resource Problem:") << where;
        EXPECT_EQ(told[0].Prompt,
                  ephemeris ? "The ephemeris cannot be read: JyxEph, which hands out the planet positions, " +
                                  why.at(b.run) + ". The calendar is shown without ratings."
                            : "The pictures and lists cannot be read: JyxRes, which hands out the calendar's "
                              "pictures, item lists and place tables, " +
                                  why.at(b.run) + ". The calendar is shown without them.")
            << where;
        later();
        EXPECT_EQ(told.size(), 1u) << where << ": said again";
        platform::DeleteFile(folder.file("Items.qzv"));
        platform::DeleteFile(folder.file("ZC01.gif"));
      }
    }
  }
  platform::SetMessageBoxAnswerer({});
}

// A folder (or a pipe) where a request goes, its answer or a file the
// calendar asks the pack through: that request does not go and does not
// start the pack, the place is left as it stands, and after the build the
// user is told once what stands where, never that the pack is missing. A
// folder in the gate's place stops both packs and is said once.
TEST_F(PackClients, APlaceWhereARequestCannotGoIsToldAsItIs) {
  std::vector<platform::MessageBoxRequest> told;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    told.push_back(r);
    return int(platform::vbOK);
  });
  const std::string ephemeris = "The ephemeris cannot be read: JyxEph, which hands out the planet positions, ";
  const std::string resources =
      "The pictures and lists cannot be read: JyxRes, which hands out the calendar's pictures, item lists and place "
      "tables, ";
  const auto answer = [](const std::string& place) {
    return "cannot hand out its answer: a folder named " + place + " stands in the program folder where the answer goes";
  };
  const auto asked = [](const std::string& place) {
    return "cannot be asked: a folder named " + place +
           " stands in the program folder in place of the file through which the calendar asks it";
  };
  const std::string withoutRatings = ". The calendar is shown without ratings.";
  const std::string withoutThem = ". The calendar is shown without them.";
  struct Row {
    std::string place;
    bool folder;  // else a pipe
    int ephemerisStarts, resourceStarts;
    const char* title;
    std::string said;
  };
  const Row rows[] = {
      {"Eph-Range.qzv", true, 0, 1, "Ephemeris Problem:", ephemeris + answer("Eph-Range.qzv") + withoutRatings},
      {"M2005-03.EPC", true, 1, 1, "Ephemeris Problem:", ephemeris + answer("M2005-03.EPC") + withoutRatings},
      {"Eph-Range-Extract.qzv", true, 0, 1, "Ephemeris Problem:",
       ephemeris + asked("Eph-Range-Extract.qzv") + withoutRatings},
      {"EphSel.qzv", true, 1, 1, "Ephemeris Problem:", ephemeris + asked("EphSel.qzv") + withoutRatings},
      {"Items.qzv", true, 2, 0, "Resource Problem:", resources + answer("Items.qzv") + withoutThem},
      {"ResSel.qzv", true, 2, 0, "Resource Problem:", resources + asked("ResSel.qzv") + withoutThem},
      {"CheckMain.qzv", true, 0, 0, "Ephemeris Problem:", ephemeris + asked("CheckMain.qzv") + withoutRatings},
      {"Items.qzv", false, 2, 0, "Resource Problem:",
       resources + "cannot hand out its answer: a pipe named Items.qzv stands in the program folder where the answer "
                   "goes" + withoutThem},
      {"EphSel.qzv", false, 1, 1, "Ephemeris Problem:",
       ephemeris + "cannot be asked: a pipe named EphSel.qzv stands in the program folder in place of the file through "
                   "which the calendar asks it" + withoutRatings},
      {"CheckMain.qzv", false, 0, 0, "Ephemeris Problem:",
       ephemeris + "cannot be asked: a pipe named CheckMain.qzv stands in the program folder in place of the file "
                   "through which the calendar asks it" + withoutRatings},
  };
  for (const Row& row : rows) {
    const std::string where = row.place + (row.folder ? " a folder" : " a pipe");
    testsupport::TempProgramFolder f;
    packtest::OpenGate(f);
    packtest::LinkProgramAs(f, JYX_FIXTURE_JYXRES, "JyxResServer");
    packtest::WriteScriptProgram(f, "JyxRes", "echo start >> res.log\nexec ./JyxResServer");
    f.linkProgram("JyxEph");
    std::filesystem::rename(f.file("JyxEph"), f.file("JyxEphServer"));
    packtest::WriteScriptProgram(f, "JyxEph", "echo start >> eph.log\nexec ./JyxEphServer");
    // Both packs have served well before: what is said comes from the place.
    ASSERT_TRUE(RequestEphemerisRange()) << where;
    ASSERT_EQ(RequestPackResources({"ZC01.gif"}), platform::RunResult::Finished) << where;
    for (const char* done : {"Eph-Range.qzv", "ZC01.gif", "eph.log", "res.log"}) platform::DeleteFile(f.file(done));
    platform::DeleteFile(f.file(row.place));
    if (row.folder)
      std::filesystem::create_directories(f.file(row.place) / "kept");
    else
      ASSERT_EQ(mkfifo(f.file(row.place).c_str(), 0600), 0) << where;

    told.clear();
    PackProblemsTold toldOf;
    EphemerisLoader eph(PackEphemerisFetch());
    eph.range = RequestEphemerisRange() ? readEphemerisRangeFile() : EphemerisRange{};
    RequestPackResources({"Items.qzv"});
    eph.LoadEphMonth(2005, 3);
    TellIfPacksCannotRun(toldOf, eph);
    const auto starts = [&](const char* log) {
      const std::string lines = f.read(log);
      return int(std::count(lines.begin(), lines.end(), '\n'));
    };
    EXPECT_EQ(starts("eph.log"), row.ephemerisStarts) << where;
    EXPECT_EQ(starts("res.log"), row.resourceStarts) << where;
    ASSERT_EQ(told.size(), 1u) << where;
    EXPECT_EQ(told[0].Title, row.title) << where;
    EXPECT_EQ(told[0].Prompt, row.said) << where;
    // A later build meets the same place: nothing is said again.
    eph.LoadEphMonth(2005, 4);
    RequestPackResources({"Items.qzv"});
    TellIfPacksCannotRun(toldOf, eph);
    EXPECT_EQ(told.size(), 1u) << where << ": said again";
    std::error_code ec;
    const auto stands = std::filesystem::symlink_status(f.file(row.place), ec).type();
    EXPECT_EQ(stands, row.folder ? std::filesystem::file_type::directory : std::filesystem::file_type::fifo) << where;
  }
  platform::SetMessageBoxAnswerer({});
}

TEST_F(PackClients, EphemerisRequestNeverTouchesAFileOutsideTheFolder) {
  folder.linkProgram("JyxEph");
  const auto victim = folder.path().parent_path() / (folder.path().filename().string() + "-victim.EPC");
  platform::WriteAllBytes(victim, "keep me");
  EXPECT_FALSE(RequestEphemerisResource("../" + victim.filename().string()).has_value());
  EXPECT_EQ(platform::ReadAllBytes(victim), "keep me");
  platform::DeleteFile(victim);
}

TEST_F(PackClients, ShowHelpPageWritesTheRequestAndDoesNotWait) {
  ShowHelpPage("Contents.htm");  // no viewer: nothing happens, nothing fails
  EXPECT_EQ(folder.read("Help.qzv"), "Contents.htm\r\n");
  packtest::WriteScriptProgram(folder, "JyxHelp", "cat Help.qzv > seen.txt");
  ShowHelpPage("Entering-Birth-Data.htm");
  for (int i = 0; i < 100 && folder.read("seen.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(folder.read("seen.txt"), "Entering-Birth-Data.htm\r\n");
}

// A pipe where the help request goes: the request never waits on it and
// leaves it as it stands, the viewer is started all the same, and the user
// is told once a run, neither at the next request nor at the exit.
TEST_F(PackClients, AHelpRequestWhosePlaceIsAPipeIsToldOnce) {
  ASSERT_EQ(mkfifo(folder.file("Help.qzv").c_str(), 0600), 0);
  packtest::WriteScriptProgram(folder, "JyxHelp", "echo started > seen.txt");
  std::vector<std::string> told;
  SetSaveFailureReporter([&](const std::vector<std::string>& f) { told.push_back(SaveFailureMessage(f)); });
  testsupport::HangGuard guard(std::chrono::seconds(60));
  guard.step("a help request into a pipe");
  ShowHelpPage("Contents.htm");
  for (int i = 0; i < 100 && folder.read("seen.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(folder.read("seen.txt"), "started\n");
  ShowHelpPage("Entering-Birth-Data.htm");
  AppState app;
  guard.step("the exit's files with a pipe at Help.qzv");
  {
    SaveFailureBatch batch;
    saveExitFiles(app);
  }
  SetSaveFailureReporter({});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0],
            "The file Help.qzv could not be saved (a pipe of that name stands in its place). It is left as it stands.");
  EXPECT_EQ(std::filesystem::symlink_status(folder.file("Help.qzv")).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(folder.read("CheckMain.qzv"), "0\r\n");
}

TEST_F(PackClients, ExtractResFileWritesTheOwnResourceWhole) {
  folder.write("tmp", std::string(100, 'x'));
  EXPECT_TRUE(ExtractResFile("NATAL-sample.QZV", folder.file("tmp")));
  EXPECT_EQ(folder.read("tmp"), "Sun 10.5\r\nMoon 200.25\r\n");
  EXPECT_FALSE(ExtractResFile("No-Such.qzv", folder.file("other")));
  EXPECT_FALSE(platform::FileExists(folder.file("other")));
}

// The scratch file is the calendar's own: a link in its place, to a file of
// the user's outside the folder or to none, is replaced by the resource,
// and the file it leads to is neither written nor made. So are the
// produced files' places after a request, and the help request's.
TEST_F(PackClients, OwnFilesReplaceALinkAndNeverWriteWhereItLeads) {
  testsupport::OutsideFolder out;
  out.write("notes.txt", "LINKED\r\n");
  for (const char* place : {"tmp", "ED-Natal-Coded.qzv"}) {
    for (const bool toAFile : {true, false}) {
      SCOPED_TRACE(std::string(place) + (toAFile ? " linked to a file" : " linked to no file"));
      std::filesystem::remove(folder.file(place));
      std::filesystem::create_symlink(out.file(toAFile ? "notes.txt" : "missing.txt"), folder.file(place));
      EXPECT_TRUE(ExtractResFile("NATAL-sample.QZV", folder.file(place)));
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.file(place))));
      EXPECT_EQ(folder.read(place), "Sun 10.5\r\nMoon 200.25\r\n");
      EXPECT_EQ(out.read("notes.txt"), "LINKED\r\n");
      EXPECT_EQ(out.names(), std::vector<std::string>{"notes.txt"});
    }
  }
  // The help request and the resource request's answers.
  packtest::LinkProgramAs(folder, JYX_FIXTURE_JYXRES, "JyxRes");
  std::filesystem::create_symlink(out.file("notes.txt"), folder.file("Help.qzv"));
  std::filesystem::create_symlink(out.file("missing.txt"), folder.file("ResSel.qzv"));
  std::filesystem::create_symlink(out.file("notes.txt"), folder.file("Items.qzv"));
  ShowHelpPage("Contents.htm");
  EXPECT_EQ(folder.read("Help.qzv"), "Contents.htm\r\n");
  RequestPackResources({"Items.qzv"});
  EXPECT_EQ(folder.read("ResSel.qzv"), "\r\n");
  EXPECT_GT(platform::FileLength(folder.file("Items.qzv")), 0);
  for (const char* place : {"Help.qzv", "ResSel.qzv", "Items.qzv"})
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.file(place)))) << place;
  EXPECT_EQ(out.read("notes.txt"), "LINKED\r\n");
  EXPECT_EQ(out.names(), std::vector<std::string>{"notes.txt"});
}

namespace {
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};
}  // namespace

TEST_F(PackClients, ShellOpenHandsTheAddressOn) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("jyxtest"), &catcher, "open");
  EXPECT_TRUE(ShellOpen("jyxtest://support/page", 0));
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_EQ(catcher.opened.front().toString(), QStringLiteral("jyxtest://support/page"));
  EXPECT_FALSE(ShellOpen("", 1));
  QDesktopServices::unsetUrlHandler(QStringLiteral("jyxtest"));
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  swe_close();
  return rc;
}

#include "PackClientsTest.moc"
