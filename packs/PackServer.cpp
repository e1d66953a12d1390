#include "packs/PackServer.h"

#include <string>

#include "packs/PackProtocol.h"
#include "platform/resources/Embedded.h"
#include "platform/runtime/AppError.h"
#include "platform/runtime/Files.h"

namespace jyx {

namespace fs = std::filesystem;

bool ExtractResource(std::string_view name, const fs::path& folder) {
  if (!IsSafeFileName(name)) return false;
  auto bytes = platform::EmbeddedResource(name);
  if (!bytes) return false;
  return platform::ReplaceFileBytes(folder / std::string(name), *bytes);
}

bool ExtractCipheredResource(std::string_view name, const fs::path& folder, std::unique_ptr<clsRC>& cipher) {
  if (!IsServableName(name)) return false;
  // A resource name never ends in blanks; the request line may.
  auto bytes = platform::EmbeddedResource(platform::RTrim(name));
  if (!bytes) return false;
  const fs::path target = folder / ProducedFileName(name);
  // The enciphered copy goes under a scratch name of this pack's own: two
  // packs serving the folder at once never read or delete each other's.
  const fs::path source = platform::WriteScratchFile(folder, ProducedFileName(name), *bytes);
  if (source.empty()) return false;
  if (!cipher) cipher = std::make_unique<clsRC>();
  bool written = true;
  try {
    cipher->DFile(source.string(), target.string(), std::string(kResourceKey));
  } catch (const platform::AppError&) {
    written = false;
  }
  platform::DeleteFile(source);
  return written && platform::FileExists(target);
}

void ServeResourceRequest(const fs::path& folder) {
  if (!GateOpen(folder)) return;
  const fs::path request = folder / std::string(kResourceRequestFile);
  if (FirstLineOf(request).empty()) return;
  std::unique_ptr<clsRC> cipher;
  for (const std::string& line : platform::LineReader::FromFile(request).readAllLines()) {
    if (line.empty()) continue;  // an empty line after the first names nothing
    if (IsEncipheredName(line))
      ExtractCipheredResource(line, folder, cipher);
    else
      ExtractResource(line, folder);
  }
}

void ServeEphemerisRequest(const fs::path& folder) {
  if (!GateOpen(folder)) return;
  const fs::path mode = folder / std::string(kEphemerisModeFile);
  if (FirstItemOf(mode) == "1") {
    ExtractResource(kEphemerisRangeFile, folder);
    platform::ReplaceFileBytes(mode, "2\r\n");
    return;
  }
  const std::string name = FirstLineOf(folder / std::string(kEphemerisRequestFile));
  if (name.empty()) return;
  ExtractResource(name, folder);
}

}  // namespace jyx
