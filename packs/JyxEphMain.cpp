// JyxEph, the ephemeris pack: writes its range file or the ephemeris text named
// in EphSel.qzv into its own folder, as stored (enciphered), and ends. No window.
#include "packs/PackServer.h"
#include "platform/runtime/Files.h"

int main() {
  try {
    jyx::ServeEphemerisRequest(platform::ProgramFolder());
  } catch (const std::exception&) {
    return 1;
  }
  return 0;
}
