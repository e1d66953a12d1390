#include "calendar/startup/PackClients.h"

#include <array>

#include "calendar/startup/Store.h"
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

bool writeLine(std::string_view file, std::string_view line) {
  return platform::WriteRequestFile(platform::DataPath(file), std::string(line) + "\r\n");
}

// Runs the pack and waits for its end; how it went is kept for the telling.
platform::RunResult runPack(Pack pack) {
  const platform::RunResult run =
      platform::RunProgramAndWait(pack == Pack::Resources ? kResourcePack : kEphemerisPack, packTimeoutMs);
  lastRuns[size_t(pack)] = run;
  return run;
}
}  // namespace

void SetPackTimeoutMs(int milliseconds) { packTimeoutMs = milliseconds; }

platform::RunResult LastPackRun(Pack pack) { return lastRuns[size_t(pack)]; }

std::filesystem::path PackFileName(std::string_view requested) {
  return platform::DataPath(ProducedFileName(requested));
}

platform::RunResult RequestPackResources(const std::vector<std::string>& ResourceRequestList) {
  std::vector<std::string> names;
  for (const std::string& n : ResourceRequestList)
    if (IsServableName(n)) names.push_back(n);
  if (names.empty()) return platform::RunResult::NotFound;

  platform::LineWriter request;
  for (const std::string& n : names) request.text(n);
  platform::WriteRequestFile(platform::DataPath(kResourceRequestFile), request.bytes());
  const platform::RunResult run = runPack(Pack::Resources);
  writeLine(kResourceRequestFile, "");
  if (run == platform::RunResult::TimedOut) {
    // The pack was ended mid-way: no half-written file may be taken for a
    // produced one.
    for (const std::string& n : names) {
      platform::DeleteFile(PackFileName(n));
      if (IsEncipheredName(n)) platform::DeleteFile(platform::DataPath(n));
    }
  }
  return run;
}

bool RequestEphemerisRange() {
  // A range file found after the request is the pack's answer to it, never
  // one an earlier run left (the pack writes the file only for a range
  // request; nothing but the start-up reads it).
  const auto rangeFile = platform::DataPath(kEphemerisRangeFile);
  if (!platform::DeleteFile(rangeFile) || !writeLine(kEphemerisModeFile, "1")) return false;
  const platform::RunResult run = runPack(Pack::Ephemeris);
  if (run == platform::RunResult::TimedOut) platform::DeleteFile(rangeFile);
  return run == platform::RunResult::Finished && platform::FileExists(rangeFile);
}

std::optional<std::string> RequestEphemerisResource(const std::string& resourceName) {
  if (!IsSafeFileName(resourceName)) return std::nullopt;
  writeLine(kEphemerisRequestFile, resourceName);
  const platform::RunResult run = runPack(Pack::Ephemeris);
  writeLine(kEphemerisRequestFile, "");
  const auto produced = platform::DataPath(resourceName);
  if (run != platform::RunResult::Finished) {
    if (run == platform::RunResult::TimedOut) platform::DeleteFile(produced);
    return std::nullopt;
  }
  if (!platform::FileExists(produced)) return std::nullopt;
  std::string text = platform::ReadAllBytes(produced);
  platform::DeleteFile(produced);
  return text;
}

EphemerisFetch PackEphemerisFetch() {
  return [](const std::string& name) { return RequestEphemerisResource(name); };
}

std::string PackProblemMessage(Pack pack, platform::RunResult run) {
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
  if (pack == Pack::Ephemeris)
    return "The ephemeris cannot be read: JyxEph, which hands out the planet positions, " + why +
           ". The calendar is shown without ratings.";
  return "The pictures and lists cannot be read: JyxRes, which hands out the calendar's pictures, item lists and "
         "place tables, " + why + ". The calendar is shown without them.";
}

void TellIfPacksCannotRun(PackProblemsTold& told, const EphemerisLoader& eph) {
  // A read-only program folder, already named, is why the packs cannot run.
  if (ProgramFolderReadOnlyTold()) return;
  const platform::RunResult resources = LastPackRun(Pack::Resources);
  if (!told.resources && resources != platform::RunResult::Finished) {
    told.resources = true;
    platform::MsgBox(PackProblemMessage(Pack::Resources, resources), platform::vbOKOnly + platform::vbExclamation,
                     "Resource Problem:");
  }
  if (told.ephemeris) return;
  // No range read, the pack's last run gone wrong, or no month handed out
  // because the pack finds its gate closed (a folder in the gate file's
  // place). A single month the pack lacks is not this case.
  const platform::RunResult ephemeris = LastPackRun(Pack::Ephemeris);
  const bool gateOpen = platform::FileExists(platform::DataPath(kGateFile));
  if (RangeHasMonths(eph.range) && ephemeris == platform::RunResult::Finished && (eph.dataMissing == 0 || gateOpen))
    return;
  told.ephemeris = true;
  platform::MsgBox(PackProblemMessage(Pack::Ephemeris, ephemeris), platform::vbOKOnly + platform::vbExclamation,
                   "Ephemeris Problem:");
}

void ShowHelpPage(const std::string& pageName) {
  writeLine(kHelpRequestFile, pageName);
  platform::StartProgram(kHelpViewer);
}

bool ExtractResFile(std::string_view resourceName, const std::filesystem::path& path) {
  auto bytes = platform::ResourceBytes(resourceName);
  if (!bytes) return false;
  return platform::WriteAllBytes(path, std::string_view(bytes->constData(), size_t(bytes->size())));
}

bool ShellOpen(std::string_view target, int /*showCommand*/) {
  if (target.empty()) return false;
  return platform::OpenWebAddress(target);
}

}  // namespace jyx
