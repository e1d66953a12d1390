#include "calendar/startup/RestoreDefaultFiles.h"

#include <functional>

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
// written is told. True when it was written.
bool writeDefault(std::string_view resourceName) {
  const auto bytes = platform::ResourceBytes(resourceName);
  if (!bytes) return false;
  const std::string target = restoreTargetOf(resourceName);
  if (platform::ReplaceFileBytes(DataPath(target), std::string_view(bytes->constData(), size_t(bytes->size())),
                                 false, linksOf(target)))
    return true;
  reportSaveFailure(target, platform::LastFileError());
  return false;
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
// leads to nothing among them): the first run's rule for entries 1 to 13.
bool holdsNothing(std::string_view fileName) { return platform::FileLength(DataPath(fileName)) <= 0; }

// The person-picture folder, made where none is.
void makePictureFolder() {
  const auto pictures = DataPath(kNameImages);
  std::error_code ec;
  if (!platform::fs::is_directory(pictures, ec)) platform::MakeFolder(pictures);
}

// F1tipRun.qzv as the restore leaves it: the F1 help box on.
bool writeF1Default() {
  platform::LineWriter f1;
  f1.text("1000000000");
  return writeFile(files::F1tipRun, f1);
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

// The lists the user empties himself (every person deleted, every recent
// name or item taken off): empty, such a list is what he left, not a file
// to restore.
bool emptyIsTheUsers(std::string_view fileName) {
  for (std::string_view list : {files::BirthData, files::Names, files::RecentItems, files::RecentNames})
    if (list == fileName) return true;
  return false;
}

// Writes a file's default (`write`) where a start that cannot record the
// restore finds it missing (no file there, or nothing that reads as one),
// or empty where an empty file holds nothing to read (a setting, a table);
// a file written is named in `restored`.
void restoreWhereWanted(std::string_view fileName, const std::function<bool()>& write, MissingFilesRestored& restored) {
  const long long length = platform::FileLength(DataPath(fileName));
  if (length > 0 || (length == 0 && emptyIsTheUsers(fileName))) return;
  if (write()) (length < 0 ? restored.missing : restored.empty).emplace_back(fileName);
}

// "A", "A, B": the files named one after the other.
std::string fileList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  return list;
}

// What the start's box says of a restore that could not record itself and
// restored only what it found missing: the files it wrote, and why.
std::string missingFilesNote(const MissingFilesRestored& restored) {
  std::string note = "The default files are kept as they are until " + std::string(files::InstallCheck) +
                     " can be saved.";
  if (restored.missing.empty() && restored.empty.empty()) return note + " No file was missing, and none has been restored.";
  if (!restored.missing.empty())
    note += " " + fileList(restored.missing) +
            (restored.missing.size() == 1 ? " was missing and has been restored." : " were missing and have been restored.");
  if (!restored.empty.empty())
    note += " " + fileList(restored.empty) +
            (restored.empty.size() == 1 ? " was empty and has been given its default."
                                        : " were empty and have been given their defaults.");
  return note;
}

// A pending restore that does not run: where a default file is missing,
// the start's box says so, and that nobody is current where the current
// person's file is one of them (no box says it again).
FirstRunRestore defaultsNotSetUp() {
  FirstRunRestore run;
  const auto& table = restoreTable();
  bool missing = false;
  for (int e = 1; e <= kRestoreCount; ++e)
    missing = missing || platform::FileLength(DataPath(restoreTargetOf(table[e]))) < 0;
  if (!missing) return run;
  run.nobodyCurrent = holdsNothing(files::ActiveData) && WhatStandsInPlaceOf(files::ActiveData).empty();
  run.note = "The default files cannot be set up until " + std::string(files::InstallCheck) + " can be saved" +
             (run.nobodyCurrent ? ", so no person is current." : ".");
  return run;
}
}  // namespace

void RestoreDefaultFiles(Program& program) {
  const auto& table = restoreTable();
  program.intro.IntroProgressCount = 0;
  for (int e = 1; e <= kRestoreKeepCount; ++e)
    if (holdsNothing(restoreTargetOf(table[e]))) writeDefault(table[e]);

  tidyNamesFile();
  tidyBirthDataFile();

  // The handover file is made empty where none is; a place that cannot
  // take it (a folder, a pipe or a device there, or a link that leads to no
  // file, at whose end nothing is made) is told and skipped.
  if (!platform::MakeEmptyFile(DataPath(kNewNames))) reportSaveFailure(kNewNames);
  if (platform::FileLength(DataPath(kNewNames)) > 0) importNewPersons();

  makePictureFolder();

  for (int e = kRestoreKeepCount + 1; e <= kRestoreCount; ++e) writeDefault(table[e]);

  writeF1Default();
}

MissingFilesRestored RestoreMissingFiles(Program& program) {
  const auto& table = restoreTable();
  program.intro.IntroProgressCount = 0;
  MissingFilesRestored restored;
  for (int e = 1; e <= kRestoreCount; ++e)
    restoreWhereWanted(restoreTargetOf(table[e]), [&] { return writeDefault(table[e]); }, restored);
  makePictureFolder();
  restoreWhereWanted(files::F1tipRun, writeF1Default, restored);
  return restored;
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
  // A marker the folder itself refuses (read-only, full, its path too
  // long): the restore's files would not stay either.
  if (!recorded && !placeTaken) return defaultsNotSetUp();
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
      run.note = missingFilesNote(RestoreMissingFiles(program));
  }
  run.ran = true;
  if (recorded) {
    platform::LineWriter done;
    done.number(1);
    writeFile(files::InstallCheck, done);
  } else if (whole) {
    run.note = "The default files have been set up. Until " + std::string(files::InstallCheck) +
               " can be saved, each start restores only the files that are missing and keeps the others as they "
               "are.";
  }
  return run;
}

}  // namespace jyx
