#include "calendar/startup/RestoreDefaultFiles.h"

#include "calendar/startup/PackClients.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using namespace storedetail;
using platform::DataPath;

namespace {
constexpr std::string_view kNewNames = "NewNames.qzv";
constexpr std::string_view kNewBirthData = "NewBirthData.qzv";
constexpr std::string_view kNameImages = "NameImages";
constexpr int kRecordLines = 16;

// Writes the bytes of a default-file resource as its target file (a user's
// file kept elsewhere written through its link); one that cannot be
// written is told.
void writeDefault(std::string_view resourceName) {
  if (auto bytes = platform::ResourceBytes(resourceName)) {
    const std::string target = restoreTargetOf(resourceName);
    if (!platform::ReplaceFileBytes(DataPath(target), std::string_view(bytes->constData(), size_t(bytes->size())),
                                    false, linksOf(target)))
      reportSaveFailure(target, platform::LastFileError());
  }
}
}  // namespace

const std::array<std::string_view, kRestoreCount + 1>& restoreTable() {
  static const std::array<std::string_view, kRestoreCount + 1> table = {
      "",
      "BAS-ActiveCategoryEvent.qzv",
      "BAS-ActiveData.qzv",
      "BAS-ActiveEventNumber.qzv",
      "BAS-ActiveSelectItem.qzv",
      "BAS-ActiveSpecificEvent.qzv",
      "BAS-BirthData.qzv",
      "BAS-Cal1-SearchBarData.qzv",
      "BAS-CmboItemCheck.qzv",
      "BAS-Names.qzv",
      "BAS-PlanData.qzv",
      "BAS-Pref.qzv",
      "BAS-RecentItems.qzv",
      "BAS-RecentNames.qzv",
      "BAS-SpecificEvents.qzv",
      "BAS-TipCheckCalSmall.qzv",
      "BAS-CityStates.qzv",
      "BAS-Countries.qzv",
      "BAS-CountriesUsingDst.qzv",
      "BAS-Countries-Without-DST.qzv",
      "BAS-Country-Codes.qzv",
      "BAS-DST-Canada-Exceptions.qzv",
      "BAS-Major-Countries.qzv",
      "BAS-Nation-Codes.qzv",
  };
  return table;
}

std::string restoreTargetOf(std::string_view resourceName) {
  return platform::Trim(resourceName.size() > 4 ? resourceName.substr(4) : std::string_view());
}

namespace {
std::size_t valuesIn(const std::vector<std::string>& lines) {
  std::size_t n = 0;
  for (const std::string& line : lines)
    if (!platform::Trim(line).empty()) ++n;
  return n;
}

// Rewrites a person file through its Tmp copy with `kept`, unless that would
// hold fewer values than the file holds now: a tidy never drops what the
// user typed, so such a file is kept as it was (and no Tmp copy is made).
void rewriteUnlessShrunk(std::string_view fileName, const std::vector<std::string>& lines,
                         const std::vector<std::string>& kept) {
  if (kept.empty() || valuesIn(kept) < valuesIn(lines)) return;
  platform::LineWriter out;
  for (const std::string& line : kept) out.text(line);
  rewriteThroughTmp(fileName, out);
}
}  // namespace

void tidyNamesFile() {
  const std::vector<std::string> lines = readLines(files::Names);
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (std::string name = lineValue(line); !platform::Trim(name).empty()) kept.push_back(std::move(name));
  rewriteUnlessShrunk(files::Names, lines, kept);
}

void tidyBirthDataFile() {
  const std::vector<std::string> lines = readLines(files::BirthData);
  std::vector<std::string> kept;
  for (size_t i = 0; i < lines.size() / kRecordLines * kRecordLines; ++i) kept.push_back(lineValue(lines[i]));
  rewriteUnlessShrunk(files::BirthData, lines, kept);
}

void importNewPersons() {
  const std::vector<std::string> names = readLines(kNewNames);
  const std::vector<std::string> records = readLines(kNewBirthData);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string listedName = lineValue(names[i]);
    if (listedName.empty()) break;
    const size_t first = i * kRecordLines;
    // A name whose record is missing or cut short invents no person.
    if (first + kRecordLines > records.size()) break;
    PersonRecord imported;
    for (int n = 1; n <= PersonRecord::kFieldCount; ++n) imported.field(n) = lineValue(records[first + n - 1]);
    if (NameExistsInNames(imported.Name)) continue;
    // Each imported person is stored whole or not at all.
    PersonFilesSave save;
    AppendBirthData(imported);
    platform::LineWriter name;
    name.text(listedName);
    appendToFile(files::Names, name);
    if (!save.Commit()) break;
  }
}

namespace {
// Whether a file of the program folder is missing or empty (a link that
// leads to nothing among them).
bool holdsNothing(std::string_view fileName) { return platform::FileLength(DataPath(fileName)) <= 0; }

// The person-picture folder, made where none is.
void makePictureFolder() {
  const auto pictures = DataPath(kNameImages);
  std::error_code ec;
  if (!platform::fs::is_directory(pictures, ec)) platform::MakeFolder(pictures);
}

// F1tipRun.qzv as the restore leaves it: the F1 help box on.
void writeF1Default() {
  platform::LineWriter f1;
  f1.text("1000000000");
  writeFile(files::F1tipRun, f1);
}

// Whether the restore has run in this folder before, as its files show: a
// file it writes stands there with content. The first restore writes them
// all, so every start after it finds them.
bool restoredFilesStand() {
  const auto& table = restoreTable();
  for (int e = 1; e <= kRestoreCount; ++e)
    if (!holdsNothing(restoreTargetOf(table[e]))) return true;
  return !holdsNothing(files::F1tipRun);
}

// The restore's start: the progress count from 0, and the default files of
// entries 1 to `last` written where they are missing or empty.
void writeMissingDefaults(Program& program, int last) {
  const auto& table = restoreTable();
  program.intro.IntroProgressCount = 0;
  for (int e = 1; e <= last; ++e)
    if (holdsNothing(restoreTargetOf(table[e]))) writeDefault(table[e]);
}
}  // namespace

void RestoreDefaultFiles(Program& program) {
  writeMissingDefaults(program, kRestoreKeepCount);

  tidyNamesFile();
  tidyBirthDataFile();

  // The handover file is made empty where none is; a place that cannot
  // take it (a folder, a pipe or a device there, or a link that leads to no
  // file, at whose end nothing is made) is told and skipped.
  if (!platform::MakeEmptyFile(DataPath(kNewNames))) reportSaveFailure(kNewNames);
  if (platform::FileLength(DataPath(kNewNames)) > 0) importNewPersons();

  makePictureFolder();

  const auto& table = restoreTable();
  for (int e = kRestoreKeepCount + 1; e <= kRestoreCount; ++e) writeDefault(table[e]);

  writeF1Default();
}

void RestoreMissingFiles(Program& program) {
  writeMissingDefaults(program, kRestoreCount);
  makePictureFolder();
  if (holdsNothing(files::F1tipRun)) writeF1Default();
}

bool firstRunPending() {
  platform::LineReader in = platform::LineReader::FromFile(DataPath(files::InstallCheck));
  std::string first;
  if (!in.readItem(first)) return true;
  return platform::Val(first) == 0;
}

FirstRunRestore runFirstRunRestore(Program& program) {
  FirstRunRestore run;
  if (!firstRunPending()) return run;
  // Something other than a file in the marker's place (a folder, a pipe, a
  // device, a link that leads to nothing) keeps the marker from being
  // written; the failed write is told, with its cause.
  const bool placeTaken = platform::PlaceError(DataPath(files::InstallCheck)) != 0;
  platform::LineWriter pending;
  pending.text("0");
  const bool recorded = writeFile(files::InstallCheck, pending);
  // A marker the folder itself refuses (read-only, full): the restore's
  // files would not stay either.
  if (!recorded && !placeTaken) return run;
  // A restore that cannot record that it ran runs whole once, where none
  // of its files stands yet; after it, the files it wrote tell that it ran,
  // and the restore writes only the files that are missing, never over
  // what the user has chosen since (the tips, the F1 switch).
  const bool whole = recorded || !restoredFilesStand();
  {
    SaveFailureBatch failures;  // the files the restore could not write, told together
    if (whole)
      RestoreDefaultFiles(program);
    else
      RestoreMissingFiles(program);
  }
  run.ran = true;
  if (recorded) {
    platform::LineWriter done;
    done.number(1);
    writeFile(files::InstallCheck, done);
  } else {
    const std::string marker(files::InstallCheck);
    run.note = whole ? "The default files have been set up. Until " + marker +
                           " can be saved, each start restores only the files that are missing and keeps the "
                           "others as they are."
                     : "The default files are kept as they are until " + marker +
                           " can be saved: only files that were missing have been restored.";
  }
  return run;
}

}  // namespace jyx
