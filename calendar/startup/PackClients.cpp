#include "calendar/startup/PackClients.h"

#include <array>

#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "packs/PackProtocol.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

namespace {
constexpr std::string_view kResourcePack = "JyxRes";
constexpr std::string_view kEphemerisPack = "JyxEph";
constexpr std::string_view kHelpViewer = "JyxHelp";
constexpr std::string_view kHelpRequestFile = "Help.qzv";
int packTimeoutMs = 15000;
std::array<platform::RunResult, 2> lastRuns = {platform::RunResult::Finished, platform::RunResult::Finished};
// For each pack, the first place met since the last telling where a request
// could not go because something a file cannot replace stands there.
std::array<BlockedPlace, 2> blockedPlaces;
// For each pack, whether a file it is asked through could not be written
// since the last telling (the store told why); and whether the start could
// not open the gate so.
std::array<bool, 2> askingUnwritten = {false, false};
bool gateUnwritten = false;

bool writeLine(std::string_view file, std::string_view line) {
  return platform::WriteRequestFile(platform::DataPath(file), std::string(line) + "\r\n");
}

// Writes a file the pack is asked through. One that cannot be written (its
// path too long, the disk full) is told by the store, as every file the
// program could not write, once a run and together with what else the start
// could not write; the pack is not asked.
bool writeAsking(Pack pack, std::string_view file, std::string_view bytes) {
  if (platform::WriteRequestFile(platform::DataPath(file), bytes)) return true;
  storedetail::reportRequestFailure(file);
  askingUnwritten[size_t(pack)] = true;
  return false;
}

// True when a file can go in the place of that name in the program folder;
// else the place is kept for the telling (when it is the pack's first).
bool placeFree(Pack pack, std::string_view name, bool answer) {
  const auto path = platform::DataPath(name);
  if (platform::PlaceTakesAFile(path)) return true;
  BlockedPlace& first = blockedPlaces[size_t(pack)];
  if (first.name.empty()) first = {std::string(name), WhatHoldsThePlace(platform::LastFileError()), answer};
  return false;
}

// The gate and the request file through which the calendar asks the pack.
// A gate the start could not write leaves the pack closed: it is not asked.
bool askingPlacesFree(Pack pack, std::string_view requestFile) {
  if (gateUnwritten) {
    askingUnwritten[size_t(pack)] = true;
    return false;
  }
  return placeFree(pack, kGateFile, false) && placeFree(pack, requestFile, false);
}

// Runs the pack and waits for its end; how it went is kept for the telling.
// A run that did not end well (a crash, an error, a hang ended) leaves none
// of the answers it began: the file under each answer's name and the pack's
// hidden scratch copies of it are removed, so no half-written file is ever
// taken for an answer.
platform::RunResult runPack(Pack pack, const std::vector<std::string>& answers) {
  const platform::RunResult run =
      platform::RunProgramAndWait(pack == Pack::Resources ? kResourcePack : kEphemerisPack, packTimeoutMs);
  lastRuns[size_t(pack)] = run;
  if (run != platform::RunResult::Finished)
    for (const std::string& a : answers) {
      platform::DeleteFile(platform::DataPath(a));
      platform::RemoveScratchCopiesOf(platform::DataPath(a));
    }
  return run;
}
}  // namespace

void SetPackTimeoutMs(int milliseconds) { packTimeoutMs = milliseconds; }

platform::RunResult LastPackRun(Pack pack) { return lastRuns[size_t(pack)]; }

void OpenPackGate() {
  // A place the gate cannot go (a folder, a pipe or a device there) is left
  // as it stands: every request of the packs meets it, and the build's box
  // tells it once.
  gateUnwritten = false;
  if (!platform::PlaceTakesAFile(platform::DataPath(kGateFile))) return;
  platform::LineWriter gate;
  gate.text("1");
  gateUnwritten = !storedetail::writeRequestFile(kGateFile, gate);
}

std::filesystem::path PackFileName(std::string_view requested) {
  return platform::DataPath(ProducedFileName(requested));
}

platform::RunResult RequestPackResources(const std::vector<std::string>& ResourceRequestList) {
  if (!askingPlacesFree(Pack::Resources, kResourceRequestFile)) return platform::RunResult::NotFound;
  std::vector<std::string> names;
  std::vector<std::string> answers;
  for (const std::string& n : ResourceRequestList) {
    if (!IsServableName(n) || !placeFree(Pack::Resources, ProducedFileName(n), true)) continue;
    names.push_back(n);
    answers.push_back(ProducedFileName(n));
    // The enciphered copy a pack may first write under the requested name.
    if (IsEncipheredName(n)) answers.push_back(n);
  }
  if (names.empty()) return platform::RunResult::NotFound;

  platform::LineWriter request;
  for (const std::string& n : names) request.text(n);
  if (!writeAsking(Pack::Resources, kResourceRequestFile, request.bytes())) return platform::RunResult::NotFound;
  const platform::RunResult run = runPack(Pack::Resources, answers);
  writeLine(kResourceRequestFile, "");
  return run;
}

bool RequestEphemerisRange() {
  const std::string rangeName(kEphemerisRangeFile);
  if (!askingPlacesFree(Pack::Ephemeris, kEphemerisModeFile) || !placeFree(Pack::Ephemeris, rangeName, true))
    return false;
  // A range file found after the request is the pack's answer to it, never
  // one an earlier run left (the pack writes the file only for a range
  // request; nothing but the start-up reads it).
  const auto rangeFile = platform::DataPath(rangeName);
  if (!platform::DeleteFile(rangeFile) || !writeAsking(Pack::Ephemeris, kEphemerisModeFile, "1\r\n")) return false;
  const platform::RunResult run = runPack(Pack::Ephemeris, {rangeName});
  return run == platform::RunResult::Finished && platform::FileExists(rangeFile);
}

std::optional<std::string> RequestEphemerisResource(const std::string& resourceName) {
  if (!IsSafeFileName(resourceName)) return std::nullopt;
  if (!askingPlacesFree(Pack::Ephemeris, kEphemerisRequestFile) || !placeFree(Pack::Ephemeris, resourceName, true))
    return std::nullopt;
  if (!writeAsking(Pack::Ephemeris, kEphemerisRequestFile, resourceName + "\r\n")) return std::nullopt;
  const platform::RunResult run = runPack(Pack::Ephemeris, {resourceName});
  writeLine(kEphemerisRequestFile, "");
  const auto produced = platform::DataPath(resourceName);
  if (run != platform::RunResult::Finished || !platform::FileExists(produced)) return std::nullopt;
  std::string text = platform::ReadAllBytes(produced);
  platform::DeleteFile(produced);
  return text;
}

EphemerisFetch PackEphemerisFetch() {
  return [](const std::string& name) { return RequestEphemerisResource(name); };
}

std::string PackProblemMessage(Pack pack, platform::RunResult run, const BlockedPlace& blocked) {
  std::string why;
  switch (run) {
    case platform::RunResult::NotFound: why = "is missing from the program folder"; break;
    case platform::RunResult::NotStarted:
      why = "is in the program folder but cannot be started: it is not a program this computer can run";
      break;
    case platform::RunResult::Failed: why = "ended abnormally (it crashed or stopped with an error)"; break;
    case platform::RunResult::TimedOut: why = "did not finish in time and was stopped"; break;
    case platform::RunResult::Finished: why = "is missing from the program folder or could not run"; break;
  }
  // A run that went well says nothing of why the pack could not serve; a
  // place where its request could not go does.
  if (run == platform::RunResult::Finished && !blocked.name.empty()) {
    const std::string where =
        blocked.answer ? "where the answer goes" : "in place of the file through which the calendar asks it";
    why = std::string(blocked.answer ? "cannot hand out its answer: " : "cannot be asked: ") +
          (!blocked.holder.empty()
               ? blocked.holder + " named " + blocked.name + " stands in the program folder " + where
               : blocked.name + " in the program folder, " + where + ", is not a file");
  }
  if (pack == Pack::Ephemeris)
    return "The ephemeris cannot be read: JyxEph, which hands out the planet positions, " + why +
           ". The calendar is shown without ratings.";
  return "The pictures and lists cannot be read: JyxRes, which hands out the calendar's pictures, item lists and "
         "place tables, " + why + ". The calendar is shown without them.";
}

void TellIfPacksCannotRun(PackProblemsTold& told, const EphemerisLoader& eph) {
  // The places met since the last telling are told now or not at all.
  const std::array<BlockedPlace, 2> blocked = blockedPlaces;
  blockedPlaces = {};
  const std::array<bool, 2> unwritten = askingUnwritten;
  askingUnwritten = {false, false};
  // A read-only program folder, already named, is why the packs cannot run.
  if (ProgramFolderReadOnlyTold()) return;
  // A pack asked through a file that could not be written: the store has
  // told why, and that is why the pack cannot serve.
  if (unwritten[size_t(Pack::Resources)]) told.resources = true;
  if (unwritten[size_t(Pack::Ephemeris)]) told.ephemeris = true;
  const BlockedPlace& resourcesBlocked = blocked[size_t(Pack::Resources)];
  const BlockedPlace& ephemerisBlocked = blocked[size_t(Pack::Ephemeris)];
  const platform::RunResult resources = LastPackRun(Pack::Resources);
  const platform::RunResult ephemeris = LastPackRun(Pack::Ephemeris);
  // One place that stops both packs (the gate) is said once, by the
  // ephemeris's box.
  const bool saidByEphemeris = !told.ephemeris && resources == platform::RunResult::Finished &&
                               ephemeris == platform::RunResult::Finished && !resourcesBlocked.name.empty() &&
                               resourcesBlocked.name == ephemerisBlocked.name;
  if (!told.resources && (resources != platform::RunResult::Finished || !resourcesBlocked.name.empty())) {
    told.resources = true;
    if (!saidByEphemeris) {
      if (resources == platform::RunResult::Finished) NoteRequestPlaceTold(resourcesBlocked.name);
      platform::MsgBox(PackProblemMessage(Pack::Resources, resources, resourcesBlocked),
                       platform::vbOKOnly + platform::vbExclamation, "Resource Problem:");
    }
  }
  if (told.ephemeris) return;
  // No range read, the pack's last run gone wrong, a place its request
  // could not go, or no month handed out because the pack finds its gate
  // closed (the gate file removed). A single month the pack lacks is not
  // this case.
  const bool gateOpen = platform::FileExists(platform::DataPath(kGateFile));
  if (RangeHasMonths(eph.range) && ephemeris == platform::RunResult::Finished && ephemerisBlocked.name.empty() &&
      (eph.dataMissing == 0 || gateOpen))
    return;
  told.ephemeris = true;
  if (ephemeris == platform::RunResult::Finished && !ephemerisBlocked.name.empty())
    NoteRequestPlaceTold(ephemerisBlocked.name);
  platform::MsgBox(PackProblemMessage(Pack::Ephemeris, ephemeris, ephemerisBlocked),
                   platform::vbOKOnly + platform::vbExclamation, "Ephemeris Problem:");
}

void ShowHelpPage(const std::string& pageName) {
  // A place the request cannot go is told once; the viewer then opens at
  // its contents.
  if (!writeLine(kHelpRequestFile, pageName)) storedetail::reportRequestFailure(kHelpRequestFile);
  platform::StartProgram(kHelpViewer);
}

bool ExtractResFile(std::string_view resourceName, const std::filesystem::path& path) {
  auto bytes = platform::ResourceBytes(resourceName);
  if (!bytes) return false;
  // A scratch file of the program's own: a link in its place is replaced,
  // never written through.
  return platform::WriteOwnFile(path, std::string_view(bytes->constData(), size_t(bytes->size())));
}

bool ShellOpen(std::string_view target, int /*showCommand*/) {
  if (target.empty()) return false;
  return platform::OpenWebAddress(target);
}

}  // namespace jyx
