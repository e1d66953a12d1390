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

void RestoreDefaultFiles(Program& program) {
  const auto& table = restoreTable();
  program.intro.IntroProgressCount = 0;
  for (int e = 1; e <= kRestoreKeepCount; ++e)
    if (platform::FileLength(DataPath(restoreTargetOf(table[e]))) <= 0) writeDefault(table[e]);

  tidyNamesFile();
  tidyBirthDataFile();

  // The handover file is made empty where none is; a place that cannot
  // take it (a folder, a pipe or a device there, or a link that leads to no
  // file, at whose end nothing is made) is told and skipped.
  if (!platform::MakeEmptyFile(DataPath(kNewNames))) reportSaveFailure(kNewNames);
  if (platform::FileLength(DataPath(kNewNames)) > 0) importNewPersons();

  const auto pictures = DataPath(kNameImages);
  std::error_code ec;
  if (!platform::fs::is_directory(pictures, ec)) platform::MakeFolder(pictures);

  for (int e = kRestoreKeepCount + 1; e <= kRestoreCount; ++e) writeDefault(table[e]);

  platform::LineWriter f1;
  f1.text("1000000000");
  writeFile(files::F1tipRun, f1);
}

bool firstRunPending() {
  platform::LineReader in = platform::LineReader::FromFile(DataPath(files::InstallCheck));
  std::string first;
  if (!in.readItem(first)) return true;
  return platform::Val(first) == 0;
}

bool runFirstRunRestore(Program& program) {
  if (!firstRunPending()) return false;
  // The restore runs only where it can record that it ran: a marker that
  // cannot be written (a folder in its place, a read-only folder) would have
  // it run again at every start, over the user's settings. The failed write
  // is reported, with its cause, once. A link that leads to nothing holds
  // no marker, as no file does: the restore runs, and the link, which is
  // not written through, is told (the restore then runs at each start until
  // the link leads to a file or goes).
  const bool brokenLink = platform::PlaceError(DataPath(files::InstallCheck)) == platform::kDanglingLinkError;
  platform::LineWriter pending;
  pending.text("0");
  const bool recorded = writeFile(files::InstallCheck, pending);
  if (!recorded && !brokenLink) return false;
  {
    SaveFailureBatch failures;  // the files the restore could not write, told together
    RestoreDefaultFiles(program);
  }
  platform::LineWriter done;
  done.number(1);
  if (recorded) writeFile(files::InstallCheck, done);
  return true;
}

}  // namespace jyx
