#include "calendar/startup/PackClients.h"

#include "packs/PackProtocol.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"

namespace jyx {

namespace {
constexpr std::string_view kResourcePack = "JyxRes";
constexpr std::string_view kEphemerisPack = "JyxEph";
constexpr std::string_view kHelpViewer = "JyxHelp";
constexpr std::string_view kHelpRequestFile = "Help.qzv";
int packTimeoutMs = 15000;

void writeLine(std::string_view file, std::string_view line) {
  platform::WriteRequestFile(platform::DataPath(file), std::string(line) + "\r\n");
}
}  // namespace

void SetPackTimeoutMs(int milliseconds) { packTimeoutMs = milliseconds; }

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
  const platform::RunResult run = platform::RunProgramAndWait(kResourcePack, packTimeoutMs);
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
  writeLine(kEphemerisModeFile, "1");
  platform::RunProgramAndWait(kEphemerisPack, packTimeoutMs);
  return platform::FileExists(platform::DataPath(kEphemerisRangeFile));
}

std::optional<std::string> RequestEphemerisResource(const std::string& resourceName) {
  if (!IsSafeFileName(resourceName)) return std::nullopt;
  writeLine(kEphemerisRequestFile, resourceName);
  const platform::RunResult run = platform::RunProgramAndWait(kEphemerisPack, packTimeoutMs);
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
