// The sweep run on the names list window twice at once: the build's own
// programs on both sides, the click gestures of two rows of the list, which
// must show no difference at all (no hint taken for one, however the taps
// and the clicks after a rest fall; its jobs start though the sweep's file
// has gone since it started), and the build's programs against a folder
// that brings its own people, one of them renamed, the whole window, which
// must show the list's steps with the control's name, the picture pair and
// a difference picture whose red lies on that person's row alone, and every
// click gesture of every control with the files read after it, and after
// each click gesture of a row (which builds view 1 for its person) the keys
// F1, F2 and a letter, each read with the files. A row of the list loads
// its person whether it is clicked at its centre, at its top or bottom row
// after the rest, or tapped: the sweep's records of those four show one
// screen and one folder.
//
// And the sweep's tick step alone on one control of view 2's Astro View,
// named on the command line (GROUP/CONTROL): the check box found on the
// screen where the balloon stands, reached and ticked, which sets that
// tip's flag alone; and reached again in a run of its own and
// double-clicked, which sets it too.
//
// And the boxes typed into as their windows open (the person chooser's
// names box, the birth-data entry's name box), named on the command line,
// the typing alone: the same programs on both sides show no difference,
// each box's step read with its files, on the window that opened.
//
// Each sweep does only what its test reads (--only, --phases), a few jobs
// at a time: the tests run beside the on-screen journeys on a machine that
// may have two processors.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The build's programs in a folder of their own, with the shipped people
// but Nalini Varadan (in no recent list) renamed: she stays fifth in the
// names list.
void MakeRenamedFolder(const fs::path& folder) {
  for (const char* program : {"JYX", "JyxRes", "JyxEph", "JyxHelp"}) {
    std::error_code ec;
    fs::create_hard_link(testsupport::BuiltProgramFolder() / program, folder / program, ec);
    if (ec) fs::copy_file(testsupport::BuiltProgramFolder() / program, folder / program);
  }
  const fs::path shipped = fs::path(JYX_SOURCE_DIR) / "resources/JYX";
  for (const char* file : {"Names.qzv", "BirthData.qzv"})
    platform::WriteAllBytes(folder / file, Replaced(platform::ReadAllBytes(shipped / ("BAS-" + std::string(file))),
                                                    "Nalini Varadan", "Nalini Varadana"));
}

// A sweep of `only`, doing `phases`, `jobs` of its jobs at a time (each a
// program run with an X server of its own).
QProcess* StartSweep(const fs::path& before, const fs::path& after, const fs::path& out, const QString& only,
                     const QString& phases, int jobs, const fs::path& sweepProgram = SWEEP_PATH) {
  auto* sweep = new QProcess;
  sweep->setProcessChannelMode(QProcess::SeparateChannels);
  sweep->start(QString::fromStdString(sweepProgram.string()),
               {QString::fromStdString(before.string()), QString::fromStdString(after.string()), "--out",
                QString::fromStdString(out.string()), "--only", only, "--phases", phases, "--jobs",
                QString::number(jobs)});
  return sweep;
}

// The built programs swept against themselves over `only` (StartSweep): the
// sweep ends well and finds no difference. False when it did not end.
bool TheSameProgramsShowNothing(const fs::path& out, const QString& only, const QString& phases, int jobs) {
  std::unique_ptr<QProcess> sweep(
      StartSweep(testsupport::BuiltProgramFolder(), testsupport::BuiltProgramFolder(), out, only, phases, jobs));
  if (!sweep->waitForFinished(540000)) {
    ADD_FAILURE() << "the sweep did not end";
    return false;
  }
  const std::string report = sweep->readAllStandardOutput().toStdString();
  EXPECT_EQ(sweep->exitCode(), 0) << report << sweep->readAllStandardError().toStdString();
  EXPECT_EQ(report.rfind("0 differing steps at 0 controls;", 0), 0u) << report;
  return true;
}

// The part of the report about one control: its heading line and the lines
// under it.
std::string ReportOf(const std::string& report, const std::string& heading) {
  const size_t at = report.find("\n" + heading + "\n");
  if (at == std::string::npos) return {};
  const size_t end = report.find("\n", report.find("\n", at + 1) + 1);
  size_t stop = end;
  while (stop != std::string::npos && stop + 1 < report.size() && report[stop + 1] == ' ')
    stop = report.find("\n", stop + 1);
  return report.substr(at + 1, stop == std::string::npos ? std::string::npos : stop - at);
}

TEST(Sweep, TheSameProgramsShowNothingAndARenamedPersonShowsHerRow) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "no Xvfb";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root = dir.path().toStdString(), renamed = root / "renamed";
  fs::create_directories(renamed);
  MakeRenamedFolder(renamed);

  // The same programs' sweep is started from a copy of the sweep that goes
  // as soon as it runs, as a build replaces the sweep while one runs: its
  // jobs, each the sweep again, still start. Its four jobs (a row a side)
  // run two at a time, the other's six (two click parts and the hover a
  // side) all at once: they end about together, eight program runs at most
  // at a time.
  const fs::path copy = root / "sweep";
  fs::copy_file(SWEEP_PATH, copy);
  std::unique_ptr<QProcess> same(StartSweep(testsupport::BuiltProgramFolder(), testsupport::BuiltProgramFolder(),
                                            root / "same",
                                            "names/LstNamesDBsidebar(row 1),names/LstNamesDBsidebar(row 4)", "click",
                                            2, copy));
  ASSERT_TRUE(same->waitForStarted());
  fs::remove(copy);
  std::unique_ptr<QProcess> other(
      StartSweep(testsupport::BuiltProgramFolder(), renamed, root / "other", "names", "hover,click,keys", 6));
  ASSERT_TRUE(same->waitForFinished(540000));
  ASSERT_TRUE(other->waitForFinished(540000));
  const std::string sameReport = same->readAllStandardOutput().toStdString();
  const std::string otherReport = other->readAllStandardOutput().toStdString();

  EXPECT_EQ(same->exitCode(), 0) << sameReport << same->readAllStandardError().toStdString();
  EXPECT_EQ(sameReport.rfind("0 differing steps at 0 controls;", 0), 0u) << sameReport;

  ASSERT_EQ(other->exitCode(), 1) << otherReport << other->readAllStandardError().toStdString();
  // The first start reads the folder's people (and writes its copies of
  // them).
  const std::string first = ReportOf("\n" + otherReport, "first-start  first-start");
  EXPECT_NE(first.find("files differ: BirthData.qzv, BirthDataTmp.qzv, Names.qzv, NamesTmp.qzv\n"), std::string::npos)
      << otherReport;
  // The first row of the list, hovered in small steps at its centre: the
  // pictures of both sides and their difference.
  const std::string row = ReportOf("\n" + otherReport, "names  LstNamesDBsidebar(row 1)");
  ASSERT_FALSE(row.empty()) << otherReport;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(row, m,
                                std::regex("  steps-centre: screen differs[^\n]*\n    before (\\S+)\n    after  (\\S+)\n"
                                           "    diff   (\\S+)\n")))
      << row;
  const QImage before(QString::fromStdString(m[1])), after(QString::fromStdString(m[2])),
      diff(QString::fromStdString(m[3]));
  ASSERT_FALSE(before.isNull());
  ASSERT_FALSE(after.isNull());
  ASSERT_FALSE(diff.isNull());
  EXPECT_EQ(before.size(), after.size());
  // The red of the difference picture: the renamed person's row, one text
  // line high, and nothing else.
  int top = diff.height(), bottom = -1, red = 0;
  for (int y = 0; y < diff.height(); ++y)
    for (int x = 0; x < diff.width(); ++x)
      if (diff.pixel(x, y) == qRgb(255, 0, 0)) {
        ++red;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GT(red, 20);
  EXPECT_LE(bottom - top + 1, 15) << "rows " << top << " to " << bottom;

  // Every control's click gestures, each with its pictures and the files
  // read after it (the renamed person's files differ from the start).
  for (const char* control :
       {"LstNamesDBsidebar(row 1)", "LstNamesDBsidebar(row 4)", "LstNamesDBsidebar", "PicNameList"}) {
    const std::string part = ReportOf("\n" + otherReport, std::string("names  ") + control);
    for (const char* gesture : {"click", "rest-steps-top", "rest-steps-bottom"}) {
      EXPECT_TRUE(std::regex_search(part, std::regex(std::string("\n  ") + gesture + ": screen differs[^\n]*\n    before \\S+\n    after  \\S+\n")))
          << control << " " << gesture << "\n" << part;
    }
    for (const char* gesture :
         {"click", "rest-steps-top-click", "rest-steps-bottom-click", "tap", "double-click", "drag"}) {
      EXPECT_TRUE(std::regex_search(
          part, std::regex(std::string("\n  ") + gesture + ": screen differs[^\n]*; files differ: BirthData.qzv")))
          << control << " " << gesture << "\n" << part;
      // The keys after a row's pick, each read with the files; none after
      // the other controls' gestures.
      const bool row = std::string(control).find("(row") != std::string::npos;
      for (const char* key : {"F1", "F2", "letter"})
        EXPECT_EQ(std::regex_search(part, std::regex(std::string("\n  ") + gesture + "-" + key +
                                                     ": screen differs[^\n]*; files differ: BirthData.qzv")),
                  row)
            << control << " " << gesture << "-" << key << "\n" << part;
    }
  }

  // One side's records of a row: the four click gestures, one screen and
  // one folder.
  for (const char* row : {"LstNamesDBsidebar_row_1_", "LstNamesDBsidebar_row_4_"}) {
    std::map<std::string, fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "same" / "before" / "names")) {
      const std::string name = entry.path().filename().string();
      for (const char* gesture : {"click", "rest-steps-top-click", "rest-steps-bottom-click", "tap"})
        if (std::regex_match(name, std::regex(std::string("\\d+-") + row + "-" + gesture + "\\.png")))
          found[gesture] = entry.path();
    }
    ASSERT_EQ(found.size(), 4u) << row;
    const std::string click = platform::ReadAllBytes(found["click"]);
    const std::string clickFiles = platform::ReadAllBytes(fs::path(found["click"]).replace_extension(".files"));
    EXPECT_FALSE(click.empty());
    for (const auto& [gesture, picture] : found) {
      EXPECT_EQ(platform::ReadAllBytes(picture), click) << row << " " << gesture;
      EXPECT_EQ(platform::ReadAllBytes(fs::path(picture).replace_extension(".files")), clickFiles) << row << " " << gesture;
    }
  }
}

// A job's steps as its record file holds them: each step's id to its
// fields (id, control, gesture, picture, area, masks, files, note, changed).
std::map<std::string, std::vector<std::string>> StepsOf(const fs::path& job) {
  std::map<std::string, std::vector<std::string>> steps;
  std::istringstream in(platform::ReadAllBytes(job / "steps.tsv"));
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
      fields.push_back(line.substr(at, tab - at));
    fields.push_back(line.substr(at));
    fields.resize(9);
    steps[fields[0]] = fields;
  }
  return steps;
}

TEST(Sweep, TheTickFindsTheBalloonsCheckBoxWhereItStandsAndTicksIt) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "no Xvfb";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path out = fs::path(dir.path().toStdString()) / "tick";
  ASSERT_TRUE(TheSameProgramsShowNothing(out, "view2-astro/PicYearBack", "tick", 2));

  for (const char* side : {"before", "after"}) {
    const fs::path job = out / side / "view2-astro" / "click-0";
    const auto steps = StepsOf(job);
    // Where the balloon stood and the check box in it.
    ASSERT_TRUE(steps.count("PicYearBack/tick-reach")) << side;
    const std::string& where = steps.at("PicYearBack/tick-reach")[7];
    std::smatch m;
    const std::regex place("the check box at (\\d+),(\\d+) of the balloon at (\\d+),(\\d+) (\\d+)x(\\d+)");
    ASSERT_TRUE(std::regex_match(where, m, place)) << side << ": " << where;
    const QRect balloon(std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6]));
    EXPECT_TRUE(balloon.contains(std::stoi(m[1]), std::stoi(m[2]))) << side << ": " << where;
    // The picture at the check box: its outline ring around the pointer,
    // the window standing alone in the picture.
    const QImage reached(QString::fromStdString((job / steps.at("PicYearBack/tick-reach")[3]).string()));
    ASSERT_FALSE(reached.isNull()) << side;
    for (const auto& [dx, dy] : {std::pair{-6, -6}, std::pair{6, -6}, std::pair{-6, 6}, std::pair{6, 6}})
      EXPECT_EQ(reached.pixel(std::stoi(m[1]) + dx, std::stoi(m[2]) + dy) & 0xffffffu, 0x503c28u) << side;
    // The click on it ticked tip 43 (line 44): tips stay on, no other
    // flag is set.
    ASSERT_TRUE(steps.count("PicYearBack/tick")) << side;
    const auto& tick = steps.at("PicYearBack/tick");
    EXPECT_EQ(tick[7], "") << side;
    ASSERT_FALSE(tick[8].empty()) << side << ": the tick changed no file";
    const std::string flags = platform::ReadAllBytes(job / tick[8] / "TipCheckCalSmall.qzv");
    std::string expected = " 1 \r\n";
    for (int n = 1; n <= 50; ++n) expected += n == 43 ? " 1 \r\n" : " 0 \r\n";
    EXPECT_EQ(flags, expected) << side;
    // A double click on it, in a run of its own, ticks it as well, and its
    // second click ticks the note that follows the tip (flag 40).
    ASSERT_TRUE(steps.count("PicYearBack/tick-double-reach")) << side;
    ASSERT_TRUE(steps.count("PicYearBack/tick-double")) << side;
    const auto& twice = steps.at("PicYearBack/tick-double");
    EXPECT_EQ(twice[7], "") << side;
    ASSERT_FALSE(twice[8].empty()) << side << ": the double click changed no file";
    const std::string flagsAfter = platform::ReadAllBytes(job / twice[8] / "TipCheckCalSmall.qzv");
    EXPECT_EQ(flagsAfter.substr(5 * 43, 5), " 1 \r\n") << side << ": tip 43 not ticked\n" << flagsAfter;
    EXPECT_EQ(flagsAfter.substr(5 * 40, 5), " 1 \r\n") << side << ": the note not ticked\n" << flagsAfter;
  }
}

TEST(Sweep, TheBoxesTypedIntoAsTheirWindowsOpenShowTheSameTwice) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "no Xvfb";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path out = fs::path(dir.path().toStdString()) / "typed";
  ASSERT_TRUE(TheSameProgramsShowNothing(out, "chooser/CmboName,birthdata-name/TxtName", "type", 4));

  for (const char* side : {"before", "after"})
    for (const auto& [group, box] : {std::pair{"chooser", "CmboName"}, std::pair{"birthdata-name", "TxtName"}}) {
      const fs::path job = out / side / group / "type-0";
      const auto steps = StepsOf(job);
      const std::string id = std::string(box) + "/type-at-open";
      ASSERT_TRUE(steps.count(id)) << side << " " << group;
      const auto& step = steps.at(id);
      // Typed into (no note of a window that did not come), read with the
      // folder's files, on the window that opened: the chooser and the
      // birth-data entry are as large.
      EXPECT_EQ(step[7], "") << side << " " << group;
      EXPECT_FALSE(platform::ReadAllBytes(job / step[6]).empty()) << side << " " << group;
      const QImage typed(QString::fromStdString((job / step[3]).string()));
      EXPECT_EQ(typed.size(), QSize(654, 442)) << side << " " << group;
    }
}

}  // namespace
