// The pack request files: the input (cut at form feeds) becomes CheckMain.qzv,
// ResSel.qzv, EphSel.qzv and Eph-Range-Extract.qzv, and both packs serve
// them; the rest deciphers under the resource key, as a "CRC-" resource is.
#include <vector>

#include "FuzzSupport.h"
#include "packs/ClsRC.h"
#include "packs/PackProtocol.h"
#include "packs/PackServer.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzzsupport::Folder();
  const auto parts = fuzzsupport::Parts(fuzzsupport::Text(data, size), 5);
  fuzzsupport::Write(kGateFile, parts[0]);
  fuzzsupport::Write(kResourceRequestFile, parts[1]);
  fuzzsupport::Write(kEphemerisRequestFile, parts[2]);
  fuzzsupport::Write(kEphemerisModeFile, parts[3]);
  ServeResourceRequest(folder.path());
  ServeEphemerisRequest(folder.path());
  // A name the pack serves never leads out of the folder.
  for (const std::string& line : platform::LineReader(parts[1]).readAllLines())
    if (IsServableName(line) && !IsSafeFileName(ProducedFileName(line))) __builtin_trap();
  std::vector<std::uint8_t> bytes(parts[4].begin(), parts[4].end());
  clsRC rc;
  rc.DByte(bytes, std::string(kResourceKey));
  rc.DByte(bytes, parts[0]);
  // What the packs produced goes, so the next input starts from an empty folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    std::filesystem::remove_all(entry.path());
  return 0;
}
